#pragma once

class MainWindow;
class QWidget;

// The object editors, filled from the screenshot project of the window (the
// restore dialog, which refuses projects with masters, from one of its own).
namespace ObjectEditorShots {

QWidget* clockEditor(MainWindow& window, bool sunrise);
QWidget* periodicEditor(MainWindow& window);
QWidget* variableEditor(MainWindow& window, bool numeric);
QWidget* regulationLinkEditor(MainWindow& window, bool userDefined = false);
QWidget* restoreSelection(MainWindow& window, bool byModule);
QWidget* followerSelection(MainWindow& window);

} // namespace ObjectEditorShots
