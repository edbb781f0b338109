/*
 * Converts temperature profiles, their time slots, sensor parameters and links to slave sensors to
 * and from file records. A reader that returns false has left its target unchanged, so the caller
 * can drop the record and go on. Writers clear the whole record before filling it, which leaves no
 * stray bytes in unused fields. Numbers that refer to other records are not resolved here: the
 * caller passes in the sensor when reading, and the table and index when writing.
 */
#include "core/obx/myobxfiletablesfiller56.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/params/mytempioslave.h"
#include "core/params/qparamsensor.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"
#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QSet>
#include <QTextCodec>
#include <QTime>
#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

// Profile names: a 64-byte field, at most 63 bytes of text.
constexpr int ProfileNameReadBytes = MyTempProfileItem::MaxNameBytes;
constexpr int ProfileNameFieldBytes = ProfileNameReadBytes + 1;

// Reader and writer both come through here, so without a codec names are UTF-8 in both directions.
const QTextCodec* profileNameCodec(const QTextCodec* codec)
{
    return codec ? codec : QTextCodec::codecForName("UTF-8");
}

QByteArray sondeRecordBytes(const MyObxFileTables56::SParamSondeV4& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// The regulation modes a sensor offers when its record names none it knows.
QSet<MyZvEnum::ModeRegulation> defaultSondeRegulModes(const QTempIo& sensor)
{
    const QBaseModule* module = sensor.getModule();
    // This module type gets its own automatic, dry and fan modes in place of the mixed mode. A
    // sensor without a module takes the general set below.
    if (module && module->getModuleType() == QBaseModuleDefs::MODBUS_HVAC)
        return {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeAutoHvac,
                MyZvEnum::ModeDry, MyZvEnum::ModeFan};
    return {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix};
}

} // namespace

bool MyObxFileTablesFiller56::fillObject(MyTempProfileItem& profile, const MyObxFileTables56::SPlageV2& record,
                                         const QTextCodec* codec)
{
    if (record.used == 0)
        return false;
    profile.setName(QObxTools::getQStringFromText(record.name, ProfileNameReadBytes, profileNameCodec(codec)));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SPlageV2& record, const MyTempProfileItem& profile,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    QObxTools::setTextFromQstring(profile.getName(), record.name, ProfileNameFieldBytes, profileNameCodec(codec));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(MyTempPlageItem& plage, const MyObxFileTables56::SPlageListV2& record)
{
    // Stricter than the profile reader above: a slot needs exactly 1 here, while a profile accepts
    // any value but 0.
    if (record.used != 1)
        return false;
    // A damaged begin time would break the slots' time order.
    if (!QTime::isValid(record.hour, record.minute, record.second))
        return false;
    plage.setTemperature(QObxTools::zvTempToDouble(record.setPoint[0], record.setPoint[1]));
    plage.setTimeBegin(QTime(record.hour, record.minute, record.second));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SPlageListV2& record, const MyTempPlageItem& plage)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    // An invalid begin time is written as midnight. Its hour() would be -1, stored as 255, and the
    // reader would then refuse the slot.
    const QTime begin = plage.getTimeBegin().isValid() ? plage.getTimeBegin() : QTime(0, 0);
    record.hour = quint8(begin.hour());
    record.minute = quint8(begin.minute());
    record.second = quint8(begin.second());
    bool ok = false;
    const QPair<quint8, quint8> setPoint = QObxTools::doubleToZvTemp(plage.getTemperature(), &ok);
    // The used flag and the time are already set at this point, so after false the record is only
    // half filled and must not be stored.
    if (!ok)
        return false;
    record.setPoint[0] = setPoint.first;
    record.setPoint[1] = setPoint.second;
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QTempIo& sensor, const MyObxFileTables56::SParamSondeV4& record)
{
    QParamSensor* target = sensor.getParamSensor();
    if (!target) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerprofiles Sensor without parameters,").noquote()
            << "Sensor without parameters, record not read:" << sensor.getIoName();
        return false;
    }
    const QByteArray bytes = sondeRecordBytes(record);
    // Decoding goes into a copy that replaces the live parameters only at the end, so a record
    // that fails halfway cannot leave them partly changed.
    QParamSensor param(*target);
    MyParamDataRecord::SondeValues ignored;
    if (!MyParamDataRecord::decodeSonde(bytes, param, ignored)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerprofiles Unreadable sensor record,").noquote()
            << "Unreadable sensor record, parameters kept:" << sensor.getIoName();
        return false;
    }
    // Three cases follow. A non-zero mask with known modes keeps the decoded set; a mask of 0
    // takes the four older modes, whatever the module; a non-zero mask that yields no known mode
    // falls back on the module's defaults.
    QSet<MyZvEnum::ModeRegulation> modes = param.getSupportedRegulMode();
    // Older files leave the mask 0: off, heating, cooling and mixed (15).
    if (MyParamDataRecord::sondeRegulModeMask(bytes) == 0)
        modes = {MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix};
    // A mask of 0 never gets here with an empty set, as the step before has just filled it.
    if (modes.isEmpty())
        modes = defaultSondeRegulModes(sensor);
    param.setSupportedRegulMode(modes);
    *target = param;
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SParamSondeV4& record, const QTempIo& sensor)
{
    const QParamSensor* source = sensor.getParamSensorConst();
    // A sensor without parameters is written with those of a default QParamSensor, so the record
    // is filled in either case.
    const QByteArray bytes = MyParamDataRecord::encodeSonde(source ? *source : QParamSensor(),
                                                            MyParamDataRecord::SondeValues());
    std::memset(&record, 0, sizeof(record));
    // The smaller of the two sizes is copied: short input leaves zeros at the end, and long input
    // cannot run past the record.
    std::memcpy(&record, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof(record)))));
    return true;
}

// The slave's table and offset in the record are not read here; the caller must already have
// turned them into the sensor pointer, and null is refused before anything is set.
bool MyObxFileTablesFiller56::fillObject(MyTempIoSlave& slave, const MyObxFileTables56::SDependV3& record,
                                         QTempIo* sensor)
{
    if (!sensor) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerprofiles Invalid QTempIo as dependency")
            << "Invalid QTempIo as dependency";
        return false;
    }
    slave.setSlaveTempIo(sensor);
    // Any non-zero byte counts as set, although the writer stores only 0 or 1.
    slave.setPropagateSetpoint(record.propagateSetPoint != 0);
    slave.setPropagateTempMode(record.propagateTempMode != 0);
    slave.setPropagateRegulMode(record.propagateRegulationMode != 0);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SDependV3& record, const MyTempIoSlave& slave,
                                        const MyObxFileTables56::ZvTable56& table, const quint16& index)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.slaveTable = quint8(table);
    // Stored low byte first whatever the machine: index 258 becomes the bytes 2 and 1.
    record.slaveOffset = qToLittleEndian<quint16>(index);
    record.propagateSetPoint = slave.getPropagateSetpoint() ? 1 : 0;
    record.propagateTempMode = slave.getPropagateTempMode() ? 1 : 0;
    record.propagateRegulationMode = slave.getPropagateRegulMode() ? 1 : 0;
    return true;
}
