#pragma once

class QWidget;

// The temperature profile helpers of a sensor window, on a small project of
// their own: the profile copy dialog and the slave sensor dialog.
namespace TempProfileShots {

// The copy dialog opened from Sunday's chart.
QWidget* profileCopyDialog();
// The slave dialog over three sensors, two of them masters with a slave.
QWidget* slaveDialog();

} // namespace TempProfileShots
