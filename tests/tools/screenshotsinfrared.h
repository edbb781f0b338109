#pragma once

class MainWindow;
class QWidget;
class TestUserQuestion;

// The infrared receiver and emitter dialogs and the older touch screens
// with IP, on the screenshot project's first module of each type.
namespace InfraredShots {

QWidget* receiverDialog(MainWindow& window);
// type: 50 (XOLM02) or 55 (XOLM04).
QWidget* touchScreenDialog(MainWindow& window, int type);
// With a few codes on the outputs, the first output's open and its first
// code pressed.
QWidget* emitterDialog(MainWindow& window);
// The box the emitter dialog shows when the test of a code fails.
QWidget* codeTestFailedBox(MainWindow& window, TestUserQuestion& answers);

} // namespace InfraredShots
