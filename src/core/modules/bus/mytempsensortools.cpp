/*
 * Gathers the handling of temperature sensors that bus modules share: set-up, range check,
 * read-out, lookup and pushes. The class keeps no state, so the calling module passes in its
 * sensor or itself. updateSingleSensor reaches the sensor through the module's own getIo, and that
 * method can in turn rely on singleSensorIo.
 */
#include "core/modules/bus/mytempsensortools.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/mybusmoduletools.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

void MyTempSensorTools::setUpSensor(QTempIo& sensor, const QString& name, const QString& icon)
{
    sensor.setImage(32, 0);
    sensor.setImage(165, 1);
    sensor.setImage(164, 2);
    sensor.setIoName(name);
    sensor.setIconOff(icon);
    sensor.setIconOn(icon);
}

QTempIo* MyTempSensorTools::sensorInRange(QTempIo* sensor, int index, int count)
{
    // The sensor is only handed through, so the caller has already fetched it when the range is
    // tested; that fetch must itself cope with a bad index.
    if (index < 0 || index >= count) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytempsensortools QTempio not found, offset out of")
            << "QTempio not found, offset out of range";
        return nullptr;
    }
    return sensor;
}

void MyTempSensorTools::appendStatus(QList<QPair<int, QVariant>>& pairs, const QTempIo* sensor)
{
    if (!sensor || !sensor->isInitialStatusReceived())
        return;
    pairs.append(qMakePair(int(quint8(sensor->getIoNum())),
                           QVariant::fromValue(QRula01Module::getTemperatureFullUpdate(*sensor))));
}

QBaseIo* MyTempSensorTools::singleSensorIo(const QBaseModule& module, QTempIo* sensor,
                                           const QBaseIoDefs::TypeIo& type, int index)
{
    // With a count of 1, index 0 passes and index 1 gives null.
    if (index < 0 || index >= module.getNumberOfIo(type))
        return nullptr;
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeTempIo)
        return nullptr;
    return sensor;
}

int MyTempSensorTools::singleSensorIndex(const QTempIo* sensor, const QBaseIo* io, const char* className)
{
    if (!io)
        return -1;
    if (io->getQBaseIoType() != QBaseIoDefs::TypeTempIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytempsensortools Type of Io not handled in")
            << "Type of Io not handled in" << className << int(io->getQBaseIoType());
        return -1;
    }
    // Identity decides, not type: a temperature sensor of another module gives -1, and so does a
    // null sensor.
    return (sensor && io == sensor) ? 0 : -1;
}

MyStatusData MyTempSensorTools::updateSingleSensor(QBaseModule& module, const MyStatusData& status,
                                                   bool changedOnly)
{
    if (!MyBusModuleTools::acceptPush(module, status))
        return MyStatusData();

    QList<QPair<int, QVariant>> handled;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList()) {
        QBaseIo* io = module.getIo(status.getType(), pair.first);
        if (!io)
            continue;
        if (io->getQBaseIoType() != QBaseIoDefs::TypeTempIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytempsensortools status not handled")
                << " status not handled" << int(status.getType());
            continue;
        }
        auto* sensor = dynamic_cast<QTempIo*>(io);
        if (!sensor) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mytempsensortools sensorIo not found") << "sensorIo not found";
            continue;
        }
        // The update stands on the left because || stops at a true left side. With the operands
        // swapped, a call with changedOnly false would never update the sensor.
        if (sensor->updateStatus(pair.second) || !changedOnly)
            handled.append(pair);
    }

    MyStatusData result;
    result.setType(status.getType());
    // Address and pairs are set together or not at all, so a result without pairs carries just the
    // type.
    if (!handled.isEmpty()) {
        result.setAdrAbsolue(module.getAbsoluteAdr());
        result.setIoStatusList(handled);
    }
    return result;
}
