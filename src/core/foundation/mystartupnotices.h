#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the program repaired while starting (settings values dropped, the
// images database set aside and made anew) is told on screen, not only in the
// log: core keeps each notice here, and the main window, once shown, takes
// them into its one box of notices. A repair made later in the run reaches
// the window the same way, through the kept callback. Each repair is told
// once per run.
class MyStartupNotices
{
public:
    // Keeps notice for the window unless a notice of key was kept this run.
    static void add(const QString& key, const QString& notice);
    // The notices kept since the last take, in the order they came.
    static QStringList take();
    // Called each time a notice is kept, on the thread that keeps it and under
    // the notices' lock: it only posts the take to its own thread. Empty, as
    // at first: the notices wait for the next take.
    static void setNoticeKept(std::function<void()> kept);
    // Forgets what this run told (tests only: each test is a start of its own).
    static void forgetForTest();
};
