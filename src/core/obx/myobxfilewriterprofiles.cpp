/*
 * Writes temperature profiles with their time slots, and builds the parameter record of a
 * temperature sensor that refers to them. createPlageAndPlageList stores the profiles and notes
 * each one's table index in the profile object. addStructPlageAndDependencies turns the sensor's
 * profile ids into those indexes, so it needs the profiles written first. It also chains the slave
 * sensors, whose own places must already be known to m_tables.
 */
#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/params/mytempioslave.h"
#include "core/params/qparamsensor.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

// The table 15 index of the profile with that id; -1 when none.
int profileIndexOfId(const MyGlobalData& data, int id)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    // A negative id is never looked up. An offset of 0 or less also counts as no profile, which
    // covers the -1 set when a profile could not be written.
    if (id < 0 || !data.getProfile(profile, id) || !profile || profile->zv2_getOffset() <= 0)
        return -1;
    return profile->zv2_getOffset();
}

} // namespace

// Returns true in any case; a profile or slot that could not be written is only logged.
bool MyObxFileWriter::createPlageAndPlageList(const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    MyGlobalData& data = m_project.getGlobalData();
    const int count = data.getItemCount(MyGlobalData::TableTempProfile);
    for (int position = 0; position < count; ++position) {
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        if (!data.getProfileByOffset(profile, position) || !profile) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterprofiles Unable to get Profile")
                << "Unable to get Profile" << position;
            continue;
        }
        auto* record = static_cast<SPlageV2*>(qZV2_TableManager::allocateTablePtr(TablePlage));
        MyObxFileTablesFiller56::fillTable(*record, *profile, codec);
        const int index = m_tables.AddInTable(TablePlage, record, 0);
        if (index < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterprofiles Profile").noquote()
                << "Profile" << profile->getName() << "not written: table full";
            // Clears any index left in the object, so that sensors get -1 for this profile and not
            // the place of some other record.
            profile->zv2_setOffset(-1);
            continue;
        }
        profile->zv2_setOffset(index);

        // Each written slot is linked from the one written before it; a slot
        // that cannot be written leaves its neighbours linked to each other.
        int previous = -1;
        for (int j = 0; j < profile->getPlageCount(); ++j) {
            bool ok = false;
            const MyTempPlageItem plage = profile->getPlage(j, ok);
            if (!ok) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterprofiles Unable to get plage").noquote()
                    << "Unable to get plage" << j << "of profile" << profile->getName();
                break;
            }
            auto* slot = static_cast<SPlageListV2*>(qZV2_TableManager::allocateTablePtr(TableListePlage));
            if (!MyObxFileTablesFiller56::fillTable(*slot, plage)) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterprofiles Unable to fill SPlageList table").noquote()
                    << "Unable to fill SPlageList table" << j << "of profile" << profile->getName();
                qZV2_TableManager::freeTablePtr(slot);
                // A slot that cannot be filled is skipped, while a slot that cannot be read or
                // stored ends the loop for this profile.
                continue;
            }
            const int slotIndex = m_tables.AddInTable(TableListePlage, slot, 0);
            if (slotIndex < 0) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterprofiles Plage").noquote()
                    << "Plage" << j << "of profile" << profile->getName() << "not written: table full";
                break;
            }
            const quint16 link = qToLittleEndian(quint16(slotIndex));
            // The first written slot is linked from the profile, later ones from the slot before.
            // If slot 1 of 0, 1, 2 cannot be filled, the profile points to slot 0, and slot 0
            // points straight to slot 2.
            if (previous < 0)
                static_cast<SPlageV2*>(m_tables.getItemInObx(TablePlage, quint16(index)))->firstSlot = link;
            else
                static_cast<SPlageListV2*>(m_tables.getItemInObx(TableListePlage, quint16(previous)))->next = link;
            previous = slotIndex;
        }
    }
    return true;
}

// Gathers all indexes in values first and writes the record in one go at the end; a null sensor or
// record is ignored.
void MyObxFileWriter::addStructPlageAndDependencies(QTempIo* sensor, MyObxFileTables56::SParamSondeV4* record)
{
    using namespace MyObxFileTables56;
    if (!sensor || !record)
        return;
    const MyGlobalData& data = m_project.getGlobalData();
    MyParamDataRecord::SondeValues values;
    for (int day = 0; day < MyParamDataRecord::SondeDays; ++day) {
        const auto entry = static_cast<MyZvEnum::OneWeekOfProfile>(day);
        values.heatingProfiles[size_t(day)] = profileIndexOfId(data, sensor->zv2_getHeatingProfileId(entry));
        values.coolingProfiles[size_t(day)] = profileIndexOfId(data, sensor->zv2_getCoolingProfileId(entry));
    }
    // The default profiles come from the WeekComfort entry, through a different getter than the
    // daily ones above.
    values.defaultHeatingProfile = profileIndexOfId(data, sensor->getHeatingProfileId(MyZvEnum::WeekComfort));
    values.defaultCoolingProfile = profileIndexOfId(data, sensor->getCoolingProfileId(MyZvEnum::WeekComfort));

    int previous = -1;
    for (int n = 0; n < sensor->getDependeciesCount(); ++n) {
        MyTempIoSlave* slave = sensor->getDependencySensor(n);
        if (!slave)
            continue;
        // A slave may know its sensor only by address. It is then looked up in the project, and
        // the result is kept in the slave for later use; an address that leads to no temperature
        // sensor is skipped.
        if (!slave->getSlaveTempIo()) {
            auto* found = dynamic_cast<QTempIo*>(
                m_project.getZvIoObjectFromExtendedAddress(slave->getSlaveTempIoExtAddr()));
            if (!found || found->getQBaseIoType() != QBaseIoDefs::TypeTempIo)
                continue;
            slave->setSlaveTempIo(found);
        }
        const QPair<ZvTable56, unsigned short> place = m_tables.getIoZv2TableOffsetFromUsn(
            static_cast<unsigned long>(slave->getSlaveTempIo()->getExtendedAddr()));
        // Table 255 means that the slave has no registered place, so there is nothing to refer to.
        // The check comes before the allocation, which leaves no record to free.
        if (quint8(place.first) == 255)
            continue;
        auto* depend = static_cast<SDependV3*>(qZV2_TableManager::allocateTablePtr(TableDepend));
        MyObxFileTablesFiller56::fillTable(*depend, *slave, place.first, place.second);
        const int index = m_tables.AddInTable(TableDepend, depend, 0);
        if (index < 0) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterprofiles Slave sensor of").noquote()
                << "Slave sensor of" << sensor->getIoName() << "not written: table full";
            break;
        }
        // The head of the chain goes into values because the sensor's record is not built yet;
        // later links are written into the stored entry before.
        if (previous < 0)
            values.firstDependency = index;
        else
            static_cast<SDependV3*>(m_tables.getItemInObx(TableDepend, quint16(previous)))->next =
                qToLittleEndian(quint16(index));
        previous = index;
    }

    const QParamSensor* param = sensor->getParamSensorConst();
    // A sensor without parameters is encoded with default ones, so its profiles and slaves are
    // still written.
    const QByteArray bytes = MyParamDataRecord::encodeSonde(param ? *param : QParamSensor(), values);
    // The copy is limited to the shorter of the two sizes; if the encoding is shorter, the tail of
    // the record keeps its earlier bytes.
    std::memcpy(record, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof(*record)))));
}
