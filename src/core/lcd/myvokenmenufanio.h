#pragma once

#include "core/lcd/myvokenmenu.h"

#include <QString>
#include <QStringList>

class MyFanIo;
class QVokenOutIo;

// The screen of a ventilation fan: minus, speed and plus, full height.
class MyVokenMenuFanIo : public MyVokenMenu
{
public:
    MyVokenMenuFanIo(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output);

    static QStringList getSpecialImagesFileName() { return m_specialImageList; }
    static QString getSpeedString(const MyFanIo* io);
    static QString getImageNameOverview(const MyFanIo* io);
    static bool updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module);

private:
    static const QStringList m_specialImageList;
};
