#pragma once

#include <QSharedPointer>

class MyBaseVokenModule;
class MyVokenScreenLayout;

// Computes the screen layout of an LCD push-button module from the functions
// of its LCD outputs: one menu per output that opens a device, then the main
// menu when the screen has tiles.
class MyVokenMenuGenerator
{
public:
    // Null when the module is null or has nothing to display.
    static QSharedPointer<MyVokenScreenLayout> generateScreenLayout(const MyBaseVokenModule* module);
};
