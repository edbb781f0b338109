#pragma once

class QWidget;

// The module transformation dialog on each of its kinds, over a project of
// its own that holds modules of every kind, with a choice made.
namespace ModuleTransformShots {

QWidget* transformDialog(int kind);

} // namespace ModuleTransformShots

class MainWindow;

// The input and output module dialogs over the first module of the type in
// the window's generated project, opened from its first I/O, on one tab.
namespace IoModuleDialogShots {

QWidget* moduleDialog(MainWindow& window, int moduleType, int tab = 0);

} // namespace IoModuleDialogShots
