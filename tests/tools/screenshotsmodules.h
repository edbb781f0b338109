#pragma once

class QWidget;

// The module transformation dialog on each of its kinds, over a project of
// its own that holds modules of every kind, with a choice made.
namespace ModuleTransformShots {

QWidget* transformDialog(int kind);

} // namespace ModuleTransformShots
