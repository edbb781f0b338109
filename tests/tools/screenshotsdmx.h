#pragma once

class MainWindow;
class QWidget;

// The DMX live test dialog synchronised with a DMX module behind a fake
// master: the colour wheel of an RGBW output, or the channel table.
namespace DmxTestShots {

QWidget* dmxTestDialog(MainWindow& window, bool colours);

} // namespace DmxTestShots
