#pragma once

#include "core/lcd/myvokenmenu.h"

#include <QString>

class QSoundIo;
class QVokenOutIo;

// The screen of an amplifier's loudspeaker output: source, volume with up
// and down bars, station or frequency, and two pairs of arrows (the upper
// pair for the auxiliary sources, the lower pair for the tuner).
class MyVokenMenuAmpli : public MyVokenMenu
{
public:
    MyVokenMenuAmpli(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output);

    static QString getVolumeString(const QSoundIo* io);
    static QString getSourceString(const QSoundIo* io);
    static QString getFreqString(const QSoundIo* io);
    static QString getImageNameOverview(const QSoundIo* io);
    static bool updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module);
};
