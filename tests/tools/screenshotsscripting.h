#pragma once

class QWidget;

// The Lua script tools: the register definition dialog, and the script
// error box.
namespace ScriptingShots {

QWidget* registerDefinition();
// The same on an empty list: a new register, its address and name to fill.
QWidget* newRegisterDefinition();
QWidget* scriptError();
// The script editor on a fan speed's send script, two registers.
QWidget* scriptEditor();
QWidget* scriptTester();

} // namespace ScriptingShots
