#pragma once

class QGroupBox;

// What the object editors' forms share.
namespace MyObjectEditorTools {

// Group boxes with a bold title keep their contents in normal weight.
void unboldGroupContents(QGroupBox* box);

} // namespace MyObjectEditorTools
