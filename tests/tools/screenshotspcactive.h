#pragma once

class QWidget;

// The main window in PC-active mode: its project's master served by a fake
// master on 127.0.0.1, live status icons and tagged inputs; and the mode's
// help box as a connected user sees it.
namespace PcActiveShots {

QWidget* mainWindowInPcActive();
// The help box the window last asked; null when none was asked.
QWidget* helpBox();

} // namespace PcActiveShots
