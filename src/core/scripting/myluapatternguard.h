#pragma once

#include <QtGlobal>

struct lua_State;

// The string library's pattern functions run in C, where no instruction hook
// fires: one backtracking pattern (".-.-.-.-b" on a long subject) can run for
// hours. The guard replaces string.find, match, gmatch and gsub with functions
// that first walk the same matches the library will, counting every matcher
// step, then call the library's own function for the result. The counted walk
// is charged for both runs and stops the script once the charge callback
// refuses. string.rep of an empty text and separator returns at once.
namespace MyLuaPatternGuard {

// Charges matcher steps to the running script; 0 steps marks the start of one
// pattern call. Returns false when a limit is reached: the guard then raises.
using Charge = bool (*)(lua_State* state, quint64 steps);

// Replaces the functions in the string table at the top of the stack.
void install(lua_State* state, Charge charge);

} // namespace MyLuaPatternGuard
