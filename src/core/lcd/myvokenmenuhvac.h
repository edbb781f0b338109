#pragma once

#include "core/lcd/myvokenmenu.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class MyDeviceStatusIo;
class MyFanIo;
class MySwingIo;
class QTempIo;
class QVokenOutIo;

// The screen of an air-conditioning unit driven over Modbus: modes, fan
// speed, room temperature, vanes, set point with minus and plus, and the
// unit's last error. The fan, vane and error frames exist only when the unit
// offers them.
class MyVokenMenuHvac : public MyVokenMenu
{
    Q_DECLARE_TR_FUNCTIONS(MyVokenMenuHvac)

public:
    MyVokenMenuHvac(int& frameCounter, const MyBaseVokenModule* module, QVokenOutIo* output);

    static QStringList getSpecialImagesFileName() { return m_specialImageList; }
    static QString getTemperatureString(const QTempIo* io);
    static QString getSpeedString(const MyFanIo* io);
    static QString getSwingString(const MySwingIo* io);
    static QString getSetPointString(const QTempIo* io);
    static QString getModeTempString(const QTempIo* io);
    static QString getModeRegulString(const QTempIo* io);
    static QString getImageNameOverview(const QTempIo* io);
    // The last event's text when it is not a normal one, else empty.
    static QString getErrorString(const MyDeviceStatusIo* io);
    static bool updatetFrameData(QSharedPointer<MyVokenFrame> frame, const MyBaseVokenModule* module);

private:
    static const QStringList m_specialImageList;
};
