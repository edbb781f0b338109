#pragma once

class QWidget;

// The temperature profiles window on a project of its own: a profile of four
// ranges shown with a range selected, and the state without any profile.
namespace TempProfileShots {

QWidget* profilesWindow(bool withProfiles);

} // namespace TempProfileShots
