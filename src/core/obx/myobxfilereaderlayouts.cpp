/*
 * Rebuilds the screen layouts of XOLM02 and XOLM04 modules from the tables of the read file. The
 * walk over the module table matches a record to a project module, then takes three entry numbers
 * from its parameter record: one goes to createHouseLayout, the other two head chains of screen
 * entries that become the temperature and the clock page. Both chains end at entry 0, at an entry
 * not in use or at one already visited. Entries name objects by table and offset, so the zones,
 * clocks and I/Os have to exist in the project before this runs.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"

#include <QtDebug>
#include <QtEndian>

namespace {

const MyObxFileTables56::STOLM_ScreenData* layoutsReadEntry(const qZV2_TableManager& tables, int index)
{
    // Entry 0 means no entry. The upper bound matters because the cast below keeps 16 bits:
    // 0x10001 would read entry 1.
    if (index <= 0 || index > 0xFFFF)
        return nullptr;
    return static_cast<const MyObxFileTables56::STOLM_ScreenData*>(
        tables.getItemInObx(MyObxFileTables56::TableXolm02ScreenDetail, quint16(index)));
}

} // namespace

void MyObxFileReader::createTolmLayout()
{
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableModules);
    for (int index = 0; index < count; ++index) {
        const auto* record =
            static_cast<const TModule*>(m_tables.getItemInObx(MyObxFileTables56::TableModules, quint16(index)));
        if (!record || record->used == 0)
            continue;
        const int recordType = qFromLittleEndian(record->moduleType);
        if (recordType != QBaseModuleDefs::XOLM02 && recordType != QBaseModuleDefs::XOLM04)
            continue;
        // One class serves both module types, so the cast does not tell XOLM02 from XOLM04; the
        // type comparison below skips a module whose type differs from its record's.
        auto* module = dynamic_cast<QXolm02Module*>(m_project.getModuleFromAddress(qFromLittleEndian(record->absoluteAdr)));
        if (!module) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlayouts Unable to convert QBaseModule to")
                << "Unable to convert QBaseModule to QXolm02Module";
            continue;
        }
        if (int(module->getModuleType()) != recordType)
            continue;
        // The offset is put together from two bytes, low one first: 0x34, 0x12 gives 0x1234.
        const quint16 paramOffset = quint16(record->paramOffset[0] | (record->paramOffset[1] << 8));
        const auto* param = static_cast<const MyObxFileTables56::STOLM_ParamV3*>(
            m_tables.getItemInObx(MyObxFileTables56::TableParamTolm, paramOffset));
        if (!param)
            continue;
        const quint16 houseIndex = qFromLittleEndian(param->displayOffset);
        // Entry numbers 0 and 1 both select the default layout; the temperature and clock chains
        // are then not read.
        if (houseIndex < 2) {
            module->setDefaultScreenLayout(true);
            continue;
        }
        module->setDefaultScreenLayout(false);
        createHouseLayout(&module->getScreenLayout(), houseIndex);
        module->setTemperatureLayout(createSensorLayout(qFromLittleEndian(param->tempPageOffset)));
        module->setClockLayout(createClockLayout(qFromLittleEndian(param->clockPageOffset)));
    }
}

QList<MyAbstractObject*> MyObxFileReader::createSensorLayout(int index)
{
    QList<MyAbstractObject*> page;
    // Two guards with different tasks: listed drops an object that a second entry names again, so
    // it keeps its first place on the page, while visited ends a chain that returns to an entry,
    // such as 5, 9, 5.
    QSet<const void*> listed;
    QSet<int> visited;
    for (int next = index; next != 0;) {
        if (visited.contains(next)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlayouts Temperature layout chain loops")
                << "Temperature layout chain loops back to entry" << next << ", stopped";
            break;
        }
        visited.insert(next);
        const MyObxFileTables56::STOLM_ScreenData* entry = layoutsReadEntry(m_tables, next);
        if (!entry || entry->used != 1)
            break;
        // Moved on before the item is looked at, so a continue below skips one entry rather than
        // repeating it.
        next = qFromLittleEndian(entry->next);
        const quint8 itemTable = entry->objectTable;
        const quint16 itemIndex = qFromLittleEndian(entry->objectOffset);
        if (itemTable == MyObxFileTables56::TableVariableSysteme)
            continue;
        if (itemTable == MyObxFileTables56::TableInputs) {
            const quint64 usn = m_tables.getUsnFromIoZv2TableOffset(MyObxFileTables56::TableInputs, itemIndex);
            MyZvObject* object = usn != 0 ? m_objectMap.value(usn, nullptr) : nullptr;
            if (!object) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderlayouts Error : USN not found for ZV2").noquote()
                    << "Error : USN not found for ZV2 Offset" << QStringLiteral("%1-%2").arg(itemTable).arg(itemIndex);
                continue;
            }
            auto* io = dynamic_cast<QBaseIo*>(object);
            if (!io) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlayouts Io data not Found. Maybe an")
                    << "Io data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
                continue;
            }
            // The set compares the project's object, not the wrapper, since a new wrapper is made
            // per listing. The wrappers leave with the returned page and are not deleted here.
            if (!listed.contains(io)) {
                listed.insert(io);
                page.append(new MyAbstractObject(io));
            }
        } else if (itemTable == MyObxFileTables56::TableZone) {
            const quint64 usn = m_tables.getUsnFromIoZv2TableOffset(MyObxFileTables56::TableZone, itemIndex);
            // Zones are found by the low 32 bits of their identity; 0 means that the table has no
            // identity for this offset.
            QZoneObj* zone = usn != 0 ? m_project.getZoneFromZvIoAddress(quint32(usn)) : nullptr;
            if (!zone) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlayouts Zone data not Found. Maybe an")
                    << "Zone data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
                continue;
            }
            if (!listed.contains(zone)) {
                listed.insert(zone);
                page.append(new MyAbstractObject(zone));
            }
        } else {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlayouts Item type not handled in")
                << "Item type not handled in temperature layout" << int(itemTable);
        }
    }
    return page;
}

QList<QHorlObj*> MyObxFileReader::createClockLayout(int index)
{
    QList<QHorlObj*> page;
    if (index == 0)
        return page;
    // Clocks are indexed once by offset so that an entry costs one lookup; when two clocks share
    // an offset, the first in the project's list is kept.
    QHash<int, QHorlObj*> clocks;
    for (QHorlObj* clock : m_project.getClockList()) {
        if (clock && !clocks.contains(clock->zv2_getOffset()))
            clocks.insert(clock->zv2_getOffset(), clock);
    }
    QSet<const QHorlObj*> listed;
    QSet<int> visited;
    for (int next = index; next != 0;) {
        if (visited.contains(next)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlayouts Clock layout chain loops back to")
                << "Clock layout chain loops back to entry" << next << ", stopped";
            break;
        }
        visited.insert(next);
        const MyObxFileTables56::STOLM_ScreenData* entry = layoutsReadEntry(m_tables, next);
        if (!entry || entry->used != 1)
            break;
        next = qFromLittleEndian(entry->next);
        const quint16 itemIndex = qFromLittleEndian(entry->objectOffset);
        // Unlike on the temperature page, a system variable entry is not skipped silently:
        // whatever is not a clock is logged and passed over.
        if (entry->objectTable != MyObxFileTables56::TableHorloge) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlayouts Item type not handled in clock")
                << "Item type not handled in clock layout" << int(entry->objectTable);
            continue;
        }
        QHorlObj* clock = clocks.value(itemIndex, nullptr);
        if (!clock) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderlayouts clock data not Found. Maybe an")
                << "clock data not Found. Maybe an unhandled module or obx corruption" << itemIndex;
            continue;
        }
        if (!listed.contains(clock)) {
            listed.insert(clock);
            page.append(clock);
        }
    }
    return page;
}
