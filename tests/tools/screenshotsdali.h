#pragma once

class MainWindow;
class QWidget;

// The DALI interface module's dialogs, filled with slaves of their own.
namespace DaliShots {

// Two slaves side by side, the values that differ in red.
QWidget* compareDialog();
// The parameter editor of one slave.
QWidget* creatorDialog();
// The module dialog with its table of slaves, or its three lists.
QWidget* moduleDialog(MainWindow& window, bool lists);
// The settings of one slave of the module.
QWidget* slaveDialog(MainWindow& window);

} // namespace DaliShots
