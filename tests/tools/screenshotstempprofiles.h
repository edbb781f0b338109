#pragma once

class QIniSettings;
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
// The sensor window of a thermostat with a slave, on a task manager never
// connected: Monday's heating and cooling profiles, or the "Status" tab.
QWidget* sensorWindow(QIniSettings& settings, bool statusTab);

} // namespace TempProfileShots
