#pragma once

#include <QString>
#include <QStringList>

// What the program repaired while starting (settings values dropped, the
// images database set aside and made anew) is told on screen, not only in the
// log: core keeps each notice here, and the main window, once shown, takes
// them into its one box of notices. Each repair is told once per run.
class MyStartupNotices
{
public:
    // Keeps notice for the window unless a notice of key was kept this run.
    static void add(const QString& key, const QString& notice);
    // The notices kept since the last take, in the order they came.
    static QStringList take();
    // Forgets what this run told (tests only: each test is a start of its own).
    static void forgetForTest();
};
