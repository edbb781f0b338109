#pragma once

class QWidget;

// The master dialog's parts over a master of a project of their own: its I/O
// list editors and the periodic restart box.
namespace MasterShots {

QWidget* ioList(int ioType);
QWidget* periodicReset();

} // namespace MasterShots
