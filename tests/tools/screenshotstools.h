#pragma once

class MainWindow;
class QWidget;

// The master tools: the module list of a master with a replacement pending,
// the replace dialog, the module restart with its log, the login generator.
namespace MasterToolShots {

QWidget* moduleList();
QWidget* replaceModule();
QWidget* restartModule(MainWindow& window);
QWidget* loginGenerator();

} // namespace MasterToolShots
