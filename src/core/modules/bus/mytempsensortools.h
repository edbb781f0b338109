#pragma once

#include "core/io/qbaseiodefs.h"
#include "core/status/mystatusdata.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class QBaseIo;
class QBaseModule;
class QTempIo;

// What the bus module classes with temperature sensors share about them.
class MyTempSensorTools
{
public:
    MyTempSensorTools() = delete;

    // Names the sensor and gives it the pictures of a bus temperature sensor,
    // with one icon for both states.
    static void setUpSensor(QTempIo& sensor, const QString& name, const QString& icon);

    // The sensor at index among count sensors (given when in range); out of
    // range, a negative index included, it is logged and null.
    static QTempIo* sensorInRange(QTempIo* sensor, int index, int count);

    // Appends the read-out of a sensor whose first status came, keyed by the
    // low byte of its I/O number; nothing for null.
    static void appendStatus(QList<QPair<int, QVariant>>& pairs, const QTempIo* sensor);

    // For a module whose one sensor is its only I/O: the sensor as
    // getIo(type, index) finds it, the range being module.getNumberOfIo(type).
    static QBaseIo* singleSensorIo(const QBaseModule& module, QTempIo* sensor, const QBaseIoDefs::TypeIo& type,
                                   int index);
    // 0 for that sensor, -1 for anything else; another type is logged with
    // the class name.
    static int singleSensorIndex(const QTempIo* sensor, const QBaseIo* io, const char* className);
    // Hands each pushed pair that finds the sensor to it. A push for another
    // address is logged and answered with its type alone. Every pair the
    // sensor took is reported, changed or not, so the views follow each push;
    // with changedOnly, only the pairs that changed the sensor.
    static MyStatusData updateSingleSensor(QBaseModule& module, const MyStatusData& status,
                                           bool changedOnly = false);
};
