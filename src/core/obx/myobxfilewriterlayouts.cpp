#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "core/project/mytolmrecord.h"
#include "core/project/qobxtools.h"

#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

using LayoutsTables = MyObxFileTables56::ZvTable56;

// The touch screen as the class its type announces, null for another type or class.
MyBaseTouchScreenModule* layoutsTouchScreen(QBaseModule* module, bool warn)
{
    if (!module)
        return nullptr;
    switch (int(module->getModuleType())) {
    case QBaseModuleDefs::XOLM02:
    case QBaseModuleDefs::XOLM04:
        if (auto* screen = dynamic_cast<QXolm02Module*>(module))
            return screen;
        if (warn)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlayouts Unable to convert QBaseModule to")
                << "Unable to convert QBaseModule to QXolm02Module";
        return nullptr;
    case QBaseModuleDefs::XOLM05:
        if (auto* screen = dynamic_cast<MyXolm05Module*>(module))
            return screen;
        if (warn)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterlayouts Unable to convert QBaseModule to")
                << "Unable to convert QBaseModule to MyXolm05Module";
        return nullptr;
    default:
        return nullptr;
    }
}

// Appends one page entry, or fills the reserved one; its index.
int layoutsPageEntry(qZV2_TableManager& tables, int reservedIndex, quint8 itemTable, quint16 itemIndex)
{
    MyObxFileTables56::STOLM_ScreenData* record = nullptr;
    int index = reservedIndex;
    if (reservedIndex > 0) {
        record = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
            tables.getItemInObx(LayoutsTables::TableXolm02ScreenDetail, quint16(reservedIndex)));
    }
    if (!record) {
        record = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
            qZV2_TableManager::allocateTablePtr(LayoutsTables::TableXolm02ScreenDetail));
        index = tables.AddInTable(LayoutsTables::TableXolm02ScreenDetail, record, 0);
        if (index < 0)
            return 0;
    }
    std::memset(record, 0, sizeof(*record));
    record->used = 1;
    record->objectTable = itemTable;
    record->objectOffset = qToLittleEndian(itemIndex);
    return index;
}

void layoutsLinkEntry(qZV2_TableManager& tables, int previous, int next)
{
    auto* record = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
        tables.getItemInObx(LayoutsTables::TableXolm02ScreenDetail, quint16(previous)));
    if (record)
        record->next = qToLittleEndian(quint16(next));
}

} // namespace

int MyObxFileWriter::writeSensorPage(const QList<MyAbstractObject*>& page, int firstIndex)
{
    if (page.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlayouts No sensor in temperature layout")
            << "No sensor in temperature layout";
        return 0;
    }
    int first = 0;
    int previous = 0;
    for (const MyAbstractObject* handle : page) {
        quint8 itemTable = 0;
        quint16 itemIndex = 0;
        if (handle && handle->getType() == MyAbstractObject::AbstractIo && handle->getIoData()) {
            itemTable = MyObxFileTables56::TableInputs;
            itemIndex = quint16(handle->getIoData()->zv2_getOffset());
        } else if (handle && handle->getType() == MyAbstractObject::AbstractZone && handle->getZoneData()) {
            itemTable = MyObxFileTables56::TableZone;
            itemIndex = m_tables.getIoZv2TableOffsetFromUsn(handle->getZoneData()->getExtendedAddr()).second;
        } else {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlayouts Temperature layout item is")
                << "Temperature layout item is neither a sensor nor a zone, skipped";
            continue;
        }
        const int index = layoutsPageEntry(m_tables, first == 0 ? firstIndex : 0, itemTable, itemIndex);
        if (index == 0)
            continue;
        if (first == 0)
            first = index;
        else
            layoutsLinkEntry(m_tables, previous, index);
        previous = index;
    }
    return first;
}

int MyObxFileWriter::writeClockPage(const QList<QHorlObj*>& page, int firstIndex)
{
    if (page.isEmpty()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlayouts No clock in clock layout")
            << "No clock in clock layout";
        return 0;
    }
    int first = 0;
    int previous = 0;
    for (const QHorlObj* clock : page) {
        if (!clock)
            continue;
        const int index = layoutsPageEntry(m_tables, first == 0 ? firstIndex : 0, MyObxFileTables56::TableHorloge,
                                           quint16(clock->zv2_getOffset()));
        if (index == 0)
            continue;
        if (first == 0)
            first = index;
        else
            layoutsLinkEntry(m_tables, previous, index);
        previous = index;
    }
    return first;
}

void MyObxFileWriter::createScreenLayouList(const QTextCodec* codec)
{
    bool defaultUsed = false;
    for (QBaseModule* module : m_project.getModuleList()) {
        const MyBaseTouchScreenModule* screen = layoutsTouchScreen(module, false);
        if (screen && screen->isDefaultScreenLayout()) {
            defaultUsed = true;
            break;
        }
    }
    // The default layout's places: 48[1], 49[1] and 49[2], whether used or not.
    m_tables.AddInTable(LayoutsTables::TableXolm02Screen,
                        qZV2_TableManager::allocateTablePtr(LayoutsTables::TableXolm02Screen), 0);
    m_tables.AddInTable(LayoutsTables::TableXolm02ScreenDetail,
                        qZV2_TableManager::allocateTablePtr(LayoutsTables::TableXolm02ScreenDetail), 0);
    m_tables.AddInTable(LayoutsTables::TableXolm02ScreenDetail,
                        qZV2_TableManager::allocateTablePtr(LayoutsTables::TableXolm02ScreenDetail), 0);
    if (defaultUsed) {
        m_project.createDefaultTftLayout();
        createScreenLayouList(nullptr, codec);
    }
    for (QBaseModule* module : m_project.getModuleList()) {
        const MyBaseTouchScreenModule* screen = layoutsTouchScreen(module, false);
        if (screen && !screen->isDefaultScreenLayout())
            createScreenLayouList(module, codec);
    }
}

void MyObxFileWriter::createScreenLayouList(QBaseModule* module, const QTextCodec* codec)
{
    const QTextCodec* textCodec = codec ? codec : QObxTools::defaultCodec();
    if (!module) {
        // The project's house with the project's default pages, in the reserved places.
        MyHouseLayout tree;
        tree = m_project.getHouseLayoutRef();
        const int houseIndex = 1;
        auto* house = static_cast<MyObxFileTables56::STOLM_Screen*>(
            m_tables.getItemInObx(LayoutsTables::TableXolm02Screen, quint16(houseIndex)));
        if (!house) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlayouts Error room list not found")
                << "Error room list not found";
            return;
        }
        std::memset(house, 0, sizeof(*house));
        house->used = 1;
        house->detailTable = LayoutsTables::TableXolm02ScreenDetail;
        QObxTools::setTextFromQstring(MyTolmRecord::defaultDisplayScreenName(), house->name, int(sizeof(house->name)),
                                      textCodec);
        tree.setZv2_houseOffset(houseIndex);
        if (!writeScreenTree(tree, houseIndex, codec))
            return;
        writeSensorPage(m_project.getDefaultTempLayout(), 1);
        writeClockPage(m_project.getDefaultClockLayout(), 2);
        return;
    }

    const int type = int(module->getModuleType());
    if (type != QBaseModuleDefs::XOLM02 && type != QBaseModuleDefs::XOLM04 && type != QBaseModuleDefs::XOLM05) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilewriterlayouts Error room list not found")
            << "Error room list not found";
        return;
    }
    MyBaseTouchScreenModule* screen = layoutsTouchScreen(module, true);
    if (!screen)
        return;
    MyTolmRecord::ScreenValues values;
    values.name = MyTolmRecord::displayScreenName(module->getModuleName());
    const int houseIndex = appendRecordBytes(LayoutsTables::TableXolm02Screen, MyTolmRecord::encodeScreen(values, codec));
    if (houseIndex <= 0)
        return;
    MyHouseLayout& tree = screen->getScreenLayout();
    tree.setZv2_houseOffset(houseIndex);
    auto* xolm05 = dynamic_cast<MyXolm05Module*>(module);
    if (xolm05)
        xolm05->setZv2_houseLayoutOffset(houseIndex);
    if (!writeScreenTree(tree, houseIndex, codec))
        return;
    const int temperatureIndex = writeSensorPage(screen->getTemperatureLayout(), 0);
    const int clockIndex = writeClockPage(screen->getClockLayout(), 0);
    if (auto* xolm02 = dynamic_cast<QXolm02Module*>(module)) {
        xolm02->setZv2_temperatureLayoutOffset(temperatureIndex);
        xolm02->setZv2_clockLayoutOffset(clockIndex);
    } else if (xolm05) {
        xolm05->setZv2_temperatureLayoutOffset(temperatureIndex);
        xolm05->setZv2_clockLayoutOffset(clockIndex);
    }
}
