#pragma once

#include <QFlags>
#include <QtGlobal>

// One rectangular frame of an LCD push-button menu.
class MyVokenFrame
{
public:
    // Text sizes; the module holds one font of each size 1 to 3.
    enum FrameFont : qint32 {
        FontNone = 0,
        FontSmall = 1,
        FontMedium = 2,
        FontBig = 3,
    };

    // The module's own placement bits, not the framework's alignment flags:
    // one horizontal bit combined with one vertical bit.
    enum FrameAlign : qint32 {
        AlignHCenter = 0x01,
        AlignLeft = 0x02,
        AlignRight = 0x04,
        AlignVCenter = 0x10,
        AlignTop = 0x20,
        AlignBottom = 0x40,
    };
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QFlags<MyVokenFrame::FrameAlign>)
