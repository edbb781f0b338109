// The script runner: runs one Lua script for the program in a process of its
// own, with hard limits (see MyLuaRunner).
#include "core/scripting/myluarunner.h"

int main()
{
    return MyLuaRunner::childMain();
}
