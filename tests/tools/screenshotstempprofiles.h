#pragma once

class QWidget;

// The temperature profile windows, each on a small project of its own.
namespace TempProfileShots {

// The copy dialog opened from Sunday's chart.
QWidget* profileCopyDialog();
// The slave dialog over three sensors, two of them masters with a slave.
QWidget* slaveDialog();
// The profiles window: a profile of four ranges shown with a range selected,
// or the state without any profile.
QWidget* profilesWindow(bool withProfiles);

} // namespace TempProfileShots
