#pragma once

#include "core/lcd/myvokenmenu.h"

#include <QCoreApplication>

#include <cstddef>

// The screen at rest: a background in the partition colour and one tile per
// button position (1, 2, 4 or 6), each showing what its LCD output was given.
class MyVokenMenuMain : public MyVokenMenu
{
    Q_DECLARE_TR_FUNCTIONS(MyVokenMenuMain)

public:
    MyVokenMenuMain(int& frameCounter, const MyBaseVokenModule* module);

    void createFramesForB1(const MyBaseVokenModule* module, int& frameCounter);
    void createFramesForB2(const MyBaseVokenModule* module, int& frameCounter);
    void createFramesForB4(const MyBaseVokenModule* module, int& frameCounter);
    void createFramesForB6(const MyBaseVokenModule* module, int& frameCounter);
    // The background frame.
    void fillMainFrameForButtons(const MyBaseVokenModule* module, int& frameCounter);
    // A tile's content from the LCD output and the key of its index.
    static void fillCommonProp(QSharedPointer<MyVokenFrame>& frame, const MyBaseVokenModule* module, int index);
    // Refreshes a plain-button tile from live status; true when it changed.
    static bool updateFrameData(QSharedPointer<MyVokenFrame> frame);

private:
    struct Tile {
        int x;
        int y;
        int width;
        int height;
    };
    template<std::size_t Count>
    void createTiles(const MyBaseVokenModule* module, int& frameCounter, const Tile (&tiles)[Count]);
};
