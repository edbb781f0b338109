#pragma once

#include "core/lcd/myvokenmenu.h"

#include <QString>
#include <QStringList>

class MyXhumoComboIo;
class QTempIo;
class QVokenOutIo;

// The screen of a fan-coil unit: the modes of the sensor that regulates it,
// its fan speed, the temperature and the set point with minus and plus.
class MyVokenMenuXhumo01 : public MyVokenMenu
{
public:
    MyVokenMenuXhumo01(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output);

    static QStringList getSpecialImagesFileName() { return m_specialImageList; }
    static QString getTemperatureString(const QTempIo* io);
    static QString getSpeedString(const MyXhumoComboIo* io);
    static QString getSetPointString(const QTempIo* io);
    static QString getModeTempString(const QTempIo* io);
    static QString getModeRegulString(const QTempIo* io);
    static QString getImageNameOverview(const MyXhumoComboIo* io);
    static bool updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module);

private:
    static const QStringList m_specialImageList;
};
