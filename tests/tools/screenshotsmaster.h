#pragma once

class MyObxManager;
class QIniSettings;
class QWidget;

// The master dialog's parts over a master of a project of their own: its I/O
// list editors and the periodic restart box.
namespace MasterShots {

QWidget* ioList(int ioType);
QWidget* periodicReset();
// The master dialog of the project's first XJERV02, not connected, on the given page.
QWidget* masterDialog(QIniSettings& settings, MyObxManager* project, const char* page);
// The network master dialog of the project's first XUPOK02, not connected, on the given page.
QWidget* networkMasterDialog(QIniSettings& settings, MyObxManager* project, const char* page);

} // namespace MasterShots
