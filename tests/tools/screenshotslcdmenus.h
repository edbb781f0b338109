#pragma once

class QWidget;

// The screens the LCD push buttons show for their device menus and main menu,
// drawn from the generated layout with the drawn system pictures in their
// frames (frame outlines dotted), one screen per menu.
namespace LcdMenuShots {

QWidget* deviceMenus(bool colour);

} // namespace LcdMenuShots
