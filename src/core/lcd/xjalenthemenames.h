#pragma once

class ColorIniManager;
class MyObxManager;

// The colour theme names of a project's colour LCD push-buttons, once the
// project was read: the file keeps the module's colours, and the name is
// taken from the theme that has them.
namespace XjalenThemeNames {

// For every module of type 41: a stored theme name whose colours are the
// module's background and border colours is kept (two themes may share their
// colours); otherwise the first theme with those colours names it, and a
// module whose colours no theme has keeps its name after a debug line.
void resolve(MyObxManager* project, const ColorIniManager& themes);

} // namespace XjalenThemeNames
