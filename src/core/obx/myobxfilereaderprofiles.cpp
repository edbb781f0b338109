/*
 * Creates the temperature profiles from their records and connects them to the sensors.
 * createProfileObjects has to run first, because addPlageAndDependenciesToSensor translates table
 * indexes into the ids of profiles already held by the global data. That second step also needs
 * the object map filled, as slave sensors are looked up there. initializeSetPoints comes last: it
 * turns the ids stored on each sensor into shared profile pointers and derives the set points for
 * the current day and time.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/myparamglobal.h"
#include "core/params/mytempioslave.h"
#include "core/params/qparamsensor.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/tempprofiles/myioextractor.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QtDebug>
#include <QtEndian>

#include <cstddef>

namespace {

// The records of a chain from first; a chain that runs into a missing record
// or back into itself is cut there with a log line naming the table.
QVector<quint16> followProfileChain(const qZV2_TableManager& tables, MyObxFileTables56::ZvTable56 table,
                                    quint16 first, int nextFieldOffset)
{
    // The walk itself happens in followChain; the rest of this function only finds out why the
    // chain ended, so that a cut can be logged.
    const QVector<quint16> chain = MyParamDataRecord::followChain(tables, table, first, nextFieldOffset);
    if (first == 0)
        return chain;
    // A start index other than 0 with nothing read means that the first record itself could not be
    // found.
    if (chain.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderprofiles Chain of table").noquote()
            << "Chain of table" << int(table) << "starts at missing record" << first;
        return chain;
    }
    // Reads the link of the last record again. With chain 4, 7, 9, a link of 0 in record 9 is a
    // regular end, a link of 7 is a loop, and a link of 12 names a record that could not be read.
    const auto* last = static_cast<const quint8*>(tables.getItemInObx(table, chain.last()));
    const quint16 next = last ? qFromLittleEndian<quint16>(last + nextFieldOffset) : 0;
    if (next == 0)
        return chain;
    if (chain.contains(next))
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderprofiles Chain of table (39)").noquote()
            << "Chain of table" << int(table) << "loops back to record" << next << "- cut";
    else
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderprofiles Chain of table (41)").noquote()
            << "Chain of table" << int(table) << "names missing record" << next << "- cut";
    return chain;
}

// The profile id of a table 15 index; index 0 is the blank record: none.
int profileIdOfIndex(const MyGlobalData& data, int index)
{
    // Callers store the -1 on the sensor, and initializeSetPoints skips ids below 0.
    if (index <= 0)
        return -1;
    return data.getIdFromZv2Offset(MyGlobalData::TableTempProfile, index);
}

} // namespace

// Reads one profile per record in use, together with its chain of time slots. Damaged slots cost
// only themselves or the rest of their chain, and the result is true in every case.
bool MyObxFileReader::createProfileObjects()
{
    using namespace MyObxFileTables56;
    const QTextCodec* codec = m_tables.getMainCodec();
    MyGlobalData& data = m_project.getGlobalData();
    const int count = m_tables.GetTableCount(TablePlage);
    for (int index = 0; index < count; ++index) {
        const auto* record = static_cast<const SPlageV2*>(m_tables.getItemInObx(TablePlage, quint16(index)));
        if (!record || record->used != 1)
            continue;
        QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
        MyObxFileTablesFiller56::fillObject(*profile, *record, codec);
        // The table index must be on the profile, since sensor records name profiles by that index
        // and profileIdOfIndex searches for it.
        profile->zv2_setOffset(index);
        // The pointer type does not detach on write, so the slots added below go to this same
        // item.
        data.addProfile(profile);

        // Every slot written is read back: the chain ends at 0, at a slot not
        // in use, at a missing record or where it would loop.
        const QVector<quint16> chain =
            takeChain(TableListePlage, followProfileChain(m_tables, TableListePlage, qFromLittleEndian(record->firstSlot),
                                                          int(offsetof(SPlageListV2, next))));
        for (quint16 slotIndex : chain) {
            const auto* slot = static_cast<const SPlageListV2*>(m_tables.getItemInObx(TableListePlage, slotIndex));
            // A slot not in use ends the chain, whereas a slot with an unusable begin time is
            // skipped and the ones after it are still read.
            if (slot->used != 1)
                break;
            MyTempPlageItem plage;
            if (!MyObxFileTablesFiller56::fillObject(plage, *slot)) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderprofiles Plage").noquote()
                    << "Plage" << slotIndex << "of profile" << profile->getName() << "has no valid begin time, skipped";
                continue;
            }
            profile->addPlage(plage);
        }
    }
    return true;
}

// Stores the week's profile ids and the slave sensors on one sensor. The result is false when no
// usable sensor record exists, and nothing has been changed on the sensor then; a sensor without
// slaves, or with some that cannot be resolved, still gives true.
bool MyObxFileReader::addPlageAndDependenciesToSensor(QTempIo* sensor)
{
    using namespace MyObxFileTables56;
    if (!sensor)
        return false;
    const QPair<unsigned char, unsigned short> place =
        m_tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(sensor->getExtendedAddr()));
    // A place in any other table gives an empty record and so ends in the same "not found" exit.
    const QByteArray record =
        place.first == TableParametre127 ? MyParamDataRecord::recordAt(m_tables, place.first, place.second)
                                          : QByteArray();
    if (record.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderprofiles ParamSonde not found") << "ParamSonde not found";
        return false;
    }
    if (quint8(record.at(0)) != 1)
        return false;
    // decodeSonde fills this as well, but only the raw indexes in values are needed here.
    QParamSensor unused;
    MyParamDataRecord::SondeValues values;
    if (!MyParamDataRecord::decodeSonde(record, unused, values)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderprofiles Unreadable sensor record").noquote()
            << "Unreadable sensor record" << place.second << "of" << sensor->getIoName()
            << ": week profiles and slaves not read";
        return false;
    }

    const MyGlobalData& data = m_project.getGlobalData();
    // Relies on WeekComfort being the last slot: the slots below it index the two arrays, and
    // WeekComfort itself takes the default profiles.
    for (int slot = 0; slot <= int(MyZvEnum::WeekComfort); ++slot) {
        const auto entry = static_cast<MyZvEnum::OneWeekOfProfile>(slot);
        const bool comfort = entry == MyZvEnum::WeekComfort;
        const int heating = comfort ? values.defaultHeatingProfile : values.heatingProfiles[size_t(slot)];
        const int cooling = comfort ? values.defaultCoolingProfile : values.coolingProfiles[size_t(slot)];
        // Written even when the record names no profile, so an earlier id is replaced by -1.
        sensor->zv2_setHeatingProfileId(profileIdOfIndex(data, heating), entry);
        sensor->zv2_setCoolingProfileId(profileIdOfIndex(data, cooling), entry);
    }

    if (values.firstDependency <= 0)
        return true;
    const QVector<quint16> chain = takeChain(
        TableDepend, followProfileChain(m_tables, TableDepend, quint16(values.firstDependency),
                                        int(offsetof(SDependV3, next))));
    for (quint16 dependIndex : chain) {
        const auto* depend = static_cast<const SDependV3*>(m_tables.getItemInObx(TableDepend, dependIndex));
        if (depend->used == 0)
            break;
        // A slave is named by table and index. That pair is first translated to a USN, where 0
        // means none, and the USN then finds the object created earlier.
        const quint16 slaveIndex = qFromLittleEndian(depend->slaveOffset);
        const unsigned long long usn =
            m_tables.getUsnFromIoZv2TableOffset(static_cast<ZvTable56>(depend->slaveTable), slaveIndex);
        MyZvObject* object = usn != 0 ? m_objectMap.value(usn, nullptr) : nullptr;
        if (!object) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderprofiles Error : USN not found for ZV2").noquote()
                << "Error : USN not found for ZV2 Offset" << int(depend->slaveTable) << "-" << slaveIndex;
            continue;
        }
        // The cast alone would also accept classes derived from QTempIo, so the type is compared
        // too; other objects are passed over without a log line.
        auto* slaveSensor = dynamic_cast<QTempIo*>(object);
        if (!slaveSensor || slaveSensor->getQBaseIoType() != QBaseIoDefs::TypeTempIo)
            continue;
        MyTempIoSlave slave;
        if (MyObxFileTablesFiller56::fillObject(slave, *depend, slaveSensor))
            sensor->AddDependSensor(slave);
    }
    return true;
}

// Needs the profile ids already stored on the sensors. An id that is negative or finds no profile
// leaves the matching assignment and current set point as they were.
void MyObxFileReader::initializeSetPoints()
{
    // Taken once, so weekday and time belong together and all sensors use the same moment even if
    // midnight passes during the loop.
    const QDateTime now = MyDateTime::currentDateTime();
    const MyParamGlobal& global = m_project.getParamGlobalConst();
    const MyGlobalData& data = m_project.getGlobalData();
    // Qt counts Monday as 1 and Sunday as 7, while the slots start at 0: a Wednesday gives 3 - 1 =
    // 2.
    const auto today = static_cast<MyZvEnum::OneWeekOfProfile>(now.date().dayOfWeek() - 1);

    // The sensors the extra-data walk found, else the project's own walk.
    QList<QTempIo*> sensors;
    // The flag decides, not the length of the list, so a walk that found no sensors is not
    // repeated. The swap also empties the member, which keeps its pointers from being used again
    // in a later call.
    if (m_setPointSensorsFound)
        sensors.swap(m_setPointSensors);
    else
        sensors = MyIoExtractor<QTempIo, QBaseIoDefs::TypeTempIo>(&m_project).getIos();
    m_setPointSensorsFound = false;
    for (QTempIo* sensor : qAsConst(sensors)) {
        // An increment of 0 or 0.05 is replaced by the project default, while 0.5 is kept.
        if (sensor->getSetPointIncrement() < 0.1f) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderprofiles restore default increment set")
                    .noquote()
                    .nospace()
                << "restore default increment set point for " << sensor->getIoName();
            sensor->setSetPointIncrement(float(global.getDefautIncStep()));
        }
        for (int slot = 0; slot <= int(MyZvEnum::WeekComfort); ++slot) {
            const auto entry = static_cast<MyZvEnum::OneWeekOfProfile>(slot);
            const int heating = sensor->zv2_getHeatingProfileId(entry);
            // 0 is a valid profile id, so only negative ids count as none.
            const QExplicitlySharedDataPointer<MyTempProfileItem> heatingProfile =
                heating >= 0 ? data.getProfilePtr(heating) : QExplicitlySharedDataPointer<MyTempProfileItem>();
            if (heatingProfile)
                sensor->assignHeatingProfile(entry, heatingProfile);
            const int cooling = sensor->zv2_getCoolingProfileId(entry);
            const QExplicitlySharedDataPointer<MyTempProfileItem> coolingProfile =
                cooling >= 0 ? data.getProfilePtr(cooling) : QExplicitlySharedDataPointer<MyTempProfileItem>();
            if (coolingProfile)
                sensor->assignCoolingProfile(entry, coolingProfile);
        }
        // The loop above only assigned the profiles; the value in force now is read from today's
        // profile at the current time.
        const int heatingToday = sensor->zv2_getHeatingProfileId(today);
        if (heatingToday >= 0) {
            if (const auto profile = data.getProfilePtr(heatingToday))
                sensor->setCurrentHeatSetPoint(float(profile->getSetPointAt(now.time())));
        }
        const int coolingToday = sensor->zv2_getCoolingProfileId(today);
        if (coolingToday >= 0) {
            if (const auto profile = data.getProfilePtr(coolingToday))
                sensor->setCurrentCoolSetPoint(float(profile->getSetPointAt(now.time())));
        }
        // Absence and frost values come from the global parameters for every sensor, with or
        // without a profile.
        sensor->setAbscenceHeatSetPoint(float(global.getTempAbsenceHeat()));
        sensor->setAbscenceCoolSetPoint(float(global.getTempAbsenceCool()));
        sensor->setFrostSetPoint(float(global.getTempFrost()));
    }
}
