#pragma once

#include <memory>

class MainWindow;

// The program's start once the application object exists: the splash while the
// images database is prepared, then the main window, shown before any box of
// its start: those come over it, one after the other, once the event loop runs.
class MyProgramStart
{
public:
    static std::unique_ptr<MainWindow> showMainWindow();
    // Before any file is written: a write past the file size limit (ulimit -f)
    // fails as a short write, told by the save, instead of ending the program.
    static void prepareProcess();
};
