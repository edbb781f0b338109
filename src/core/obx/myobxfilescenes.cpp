// Atmosphere groups, their outputs, scenes and scene actions in the master
// tables 25, 19, 11 and 26, with the texts (24), stations (33) and DMX values
// (46) that actions refer to.

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtextoutputio.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"

#include <QSet>
#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

// Names are written with a limit of 64 and read with 63, so the last byte of the field is not
// taken as part of a name.
constexpr int SceneNameFieldSysobj = 64;
constexpr int SceneNameReadSysobj = 63;
// These action codes need more than a plain copy, because their record refers to another table.
// Text and station actions keep the table number and offset in params, DMX actions in data.
// Reading and writing have to agree on this.
constexpr quint8 SceneActSendTextSysobj = 18;
constexpr quint8 SceneActSetFrequencySysobj = 36;
constexpr quint8 SceneActSetStationSysobj = 37;
constexpr quint8 SceneActDmxSysobj = 71;
// A scene without actions names this first action, which no record has.
constexpr quint16 SceneNoFirstActSysobj = 65535;

// Joins the two bytes of a reference held in an action, low byte first: 44 and 1 give 44 + 256 =
// 300. createAmbianceList() splits offsets the opposite way.
quint16 sceneRefOffset(quint8 low, quint8 high)
{
    return quint16(low | (high << 8));
}

// The table of a group output record: variables and system variables have
// their own tables, every other output is an input/output record.
MyObxFileTables56::ZvTable56 sceneOutputTable(const QBaseIo& io)
{
    // The result belongs with the offset from the same I/O's zv2_getOffset(): the pair is stored
    // in the member record and resolved again through sysObjectAtZv2Place().
    switch (int(io.getQBaseIoType())) {
    case 16:
        return MyObxFileTables56::TableVariable;
    case 17:
        return MyObxFileTables56::TableVariableSysteme;
    default:
        return MyObxFileTables56::TableInputs;
    }
}

// The cast is unchecked, so Record has to be the structure of the given table. The new record
// belongs to no table until the caller passes it to AddInTable().
template <typename Record>
Record* newSceneRecord(MyObxFileTables56::ZvTable56 table)
{
    return static_cast<Record*>(qZV2_TableManager::allocateTablePtr(table));
}

} // namespace

// ---------------------------------------------------------------- fillers

bool MyObxFileTablesFiller56::fillObject(QAmbGroupObj& group, const MyObxFileTables56::SAmbianceGroupV2& record,
                                         const QTextCodec* codec)
{
    // Sets the name and graph alone. The group's outputs and scenes sit in other tables and are
    // attached by CreateAmbianceObjects().
    group.setName(QObxTools::getQStringFromText(record.name, SceneNameReadSysobj, codec));
    group.setGraph(record.graph);
    return true;
}

// The references to the output list stay 0 here. createAmbianceList() fills them in once the
// members are stored and their offsets are known.
bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SAmbianceGroupV2& record, const QAmbGroupObj& group, const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = group.getGraph();
    QObxTools::setTextFromQstring(group.getName(), record.name, SceneNameFieldSysobj, codec);
    return true;
}

// Builds one member of a group's output list. next stays 0, which ends the list, until a following
// member is stored and linked.
bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SAmbianceListV2& record, MyObxFileTables56::ZvTable56 table, unsigned short offset)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.outTable = quint8(table);
    record.outOffset = qToLittleEndian<quint16>(offset);
    return true;
}

// Takes over what the scene record holds by itself. The room, the table offset and the actions
// need lookups and are set by CreateAmbianceObjects().
bool MyObxFileTablesFiller56::fillObject(QAmbScene& scene, const MyObxFileTables56::SAmbianceV3& record, const QTextCodec* codec)
{
    scene.setName(QObxTools::getQStringFromText(record.name, SceneNameReadSysobj, codec));
    scene.setGraph(record.graph);
    for (int i = 0; i < 4; ++i)
        scene.setImage(i, qFromLittleEndian<quint16>(record.images[i]));
    return true;
}

// A scene names its group, not the reverse, so groupOffset is what brings the scene back to its
// group on reading. roomOffset is left at 0 for the caller to set afterwards, since the record is
// cleared here first.
bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SAmbianceV3& record, const QAmbScene& scene, unsigned short groupOffset,
                                        unsigned short firstAct, const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.graph = scene.getGraph();
    for (int i = 0; i < 4; ++i)
        record.images[i] = qToLittleEndian<quint16>(scene.getImage(i));
    record.groupTable = MyObxFileTables56::TableAmbianceGroup;
    record.groupOffset = qToLittleEndian<quint16>(groupOffset);
    record.actionTable = MyObxFileTables56::TableAmbianceAct;
    record.firstAction = qToLittleEndian<quint16>(firstAct);
    QObxTools::setTextFromQstring(scene.getName(), record.name, SceneNameFieldSysobj, codec);
    return true;
}

// Copies the action as stored. For actions that refer to a text, a station or DMX values, the
// copied bytes are still table references, and the caller resolves them after this call.
bool MyObxFileTablesFiller56::fillObject(MySceneItemData& item, const MyObxFileTables56::SAmbianceActV2& record)
{
    item.setAction(record.action);
    for (int i = 0; i < MySceneItemData::ParamCount; ++i)
        item.setParam(record.params[i], i);
    for (int i = 0; i < MySceneItemData::DataCount; ++i)
        item.setData(record.data[i], i);
    // The two durations take two bytes each and need the byte order conversion; their modes are
    // single bytes and do not.
    item.setTempo(qFromLittleEndian<quint16>(record.timerDuration));
    item.setModeTempo(record.timerMode);
    item.setDelay(qFromLittleEndian<quint16>(record.delay));
    item.setModeDelay(record.delayMode);
    return true;
}

// Writes params and data as they are in the item, so table references must have been put into it
// before. next stays 0 until the following action is stored.
bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SAmbianceActV2& record, const MySceneItemData& item)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.action = item.getAction();
    record.delayMode = item.getModeDelay();
    record.timerMode = item.getModeTempo();
    record.timerDuration = qToLittleEndian<quint16>(item.getTempo());
    record.delay = qToLittleEndian<quint16>(item.getDelay());
    for (int i = 0; i < MySceneItemData::ParamCount; ++i)
        record.params[i] = item.getParam(i);
    for (int i = 0; i < MySceneItemData::DataCount; ++i)
        record.data[i] = item.getData(i);
    return true;
}

// ---------------------------------------------------------------- reading

bool MyObxFileReader::CreateAmbianceObjects()
{
    // One codec serves the names and the action texts alike, so both come out in the same
    // character set.
    const QTextCodec* codec = m_tables.getMainCodec();
    MyGlobalData& global = m_project.getGlobalData();
    myObxConversionInfo& report = m_project.getConversionInfoRef();

    // The scenes of each group in table order, and the station ids by table
    // offset: one pass each instead of a scan per group or per action.
    QHash<quint16, QVector<quint16>> scenesByGroup;
    const int sceneCount = m_tables.GetTableCount(MyObxFileTables56::TableAmbiance);
    for (int k = 0; k < sceneCount; ++k) {
        const auto* scene = static_cast<const MyObxFileTables56::SAmbianceV3*>(m_tables.getItemInObx(MyObxFileTables56::TableAmbiance, quint16(k)));
        // Unused records are dropped here, once for all groups. If scenes 1, 2 and 5 name groups
        // 3, 3 and 4, the map holds 1 and 2 under 3, and 5 under 4.
        if (scene && scene->used)
            scenesByGroup[qFromLittleEndian<quint16>(scene->groupOffset)].append(quint16(k));
    }
    QHash<int, int> stationIdByOffset;
    // Goes from the last station to the first because insert() replaces an earlier entry: when two
    // stations share an offset, the one with the lowest index stays.
    for (int i = global.getStationCount() - 1; i >= 0; --i) {
        MyStationClass station;
        if (global.getStationByOffset(station, i))
            stationIdByOffset.insert(station.getZv2Offset(), station.getId());
    }

    const int groupCount = m_tables.GetTableCount(MyObxFileTables56::TableAmbianceGroup);
    for (int g = 0; g < groupCount; ++g) {
        const auto* groupRecord = static_cast<const MyObxFileTables56::SAmbianceGroupV2*>(m_tables.getItemInObx(MyObxFileTables56::TableAmbianceGroup, quint16(g)));
        if (!groupRecord || !groupRecord->used)
            continue;
        // The group joins the project's list before its outputs and scenes are read, so a damaged
        // chain further down shortens the group but does not remove it.
        auto* group = new QAmbGroupObj();
        MyObxFileTablesFiller56::fillObject(*group, *groupRecord, codec);
        m_project.getAmbGroupList().append(group);

        QSet<quint16> seenMembers;
        quint16 member = qFromLittleEndian<quint16>(groupRecord->firstOutput);
        // Offset 0 ends the list. The set stops a list that leads back to a member already read,
        // which would otherwise run forever.
        while (member != 0 && !seenMembers.contains(member)) {
            seenMembers.insert(member);
            const auto* memberRecord = static_cast<const MyObxFileTables56::SAmbianceListV2*>(m_tables.getItemInObx(MyObxFileTables56::TableAmbianceList, member));
            if (!memberRecord || !takeChainRecord(MyObxFileTables56::TableAmbianceList, member))
                break;
            // A member whose object cannot be found, or is not an I/O, is left out, and the list
            // is followed further through its next.
            if (auto* io = dynamic_cast<QBaseIo*>(
                    sysObjectAtZv2Place(memberRecord->outTable, qFromLittleEndian<quint16>(memberRecord->outOffset))))
                group->addIoInList(io);
            member = qFromLittleEndian<quint16>(memberRecord->next);
        }

        // The records behind these offsets were found and in use when the map was built, so
        // sceneRecord is used without another test for null.
        for (quint16 k : scenesByGroup.value(quint16(g))) {
            const auto* sceneRecord = static_cast<const MyObxFileTables56::SAmbianceV3*>(m_tables.getItemInObx(MyObxFileTables56::TableAmbiance, k));
            auto* scene = new QAmbScene(group);
            MyObxFileTablesFiller56::fillObject(*scene, *sceneRecord, codec);
            scene->zv2_setOffset(k);
            group->appendScene(scene);
            const int roomIndex = qFromLittleEndian<quint16>(sceneRecord->roomOffset);
            // The test avoids giving the scene a default room id for an unknown room; it then
            // keeps the one it was created with.
            if (m_roomMap.contains(roomIndex))
                scene->setRoomId(m_roomMap.value(roomIndex));

            const QString warningHead = tr("Warning atmosphere") + QStringLiteral(": \" ") + group->getName()
                                        + QStringLiteral("\" ");
            bool lengthReported = false;
            QSet<quint16> seenActs;
            int position = 0;
            // A scene saved without actions starts at 65535. The lookup finds no record there, so
            // the loop ends on its first pass and the scene stays as created.
            quint16 act = qFromLittleEndian<quint16>(sceneRecord->firstAction);
            // A chain that comes back to an action it has read ends there.
            while (act != 0 && !seenActs.contains(act)) {
                seenActs.insert(act);
                const auto* actRecord = static_cast<const MyObxFileTables56::SAmbianceActV2*>(m_tables.getItemInObx(MyObxFileTables56::TableAmbianceAct, act));
                if (!actRecord) {
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilescenes ERROR : invalid structAct at")
                        << "ERROR : invalid structAct at offset" << act;
                    break;
                }
                if (!takeChainRecord(MyObxFileTables56::TableAmbianceAct, act))
                    break;
                // Actions are matched by their position in the chain to the items the scene
                // already has; none is created here. With 3 items and 5 actions, the last two find
                // no item, which gives one report for the scene, and the walk goes on.
                MySceneItemData* item =
                    position < scene->getAmbianceDataCount() ? scene->getSceneItemData(position) : nullptr;
                if (!item) {
                    if (!lengthReported) {
                        lengthReported = true;
                        report.addError(myObxConversionInfo::ErrAmbiance, myObxConversionInfo::LevelWarning,
                                        warningHead + tr("Errors with data! Please verify this atmosphere."),
                                        QStringLiteral("Actindex error at offset: %1").arg(act).toUtf8(), 0, false);
                    }
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes ERROR at offset of actIndex")
                        << "ERROR at offset of actIndex :" << act;
                } else if (actRecord->action == SceneActSendTextSysobj) {
                    // A text action whose text cannot be found is left out
                    // alone: the item keeps its defaults, the opening goes on.
                    const quint16 textOffset = sceneRefOffset(actRecord->params[1], actRecord->params[2]);
                    const auto* text = actRecord->params[0] == MyObxFileTables56::TableTextes
                                           ? static_cast<const MyObxFileTables56::SStrV1*>(m_tables.getItemInObx(MyObxFileTables56::TableTextes, textOffset))
                                           : nullptr;
                    if (actRecord->params[0] != MyObxFileTables56::TableTextes)
                        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilescenes Ambiance Act param[0] !=")
                            << "Ambiance Act param[0] != TEXTLIST" << actRecord->params[0];
                    else if (!text)
                        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes text not found") << "text not found";
                    if (!text) {
                        report.addError(myObxConversionInfo::ErrAmbiance, myObxConversionInfo::LevelWarning,
                                        warningHead + tr("A send-text action names no text; it was left out."),
                                        QStringLiteral("Text action error at offset: %1").arg(act).toUtf8(), 0,
                                        false);
                    } else {
                        // Copied only when the text was found. Otherwise the item would carry the
                        // send-text action with nothing to send.
                        MyObxFileTablesFiller56::fillObject(*item, *actRecord);
                        // The text is read with the codec the writer stores it with.
                        QExplicitlySharedDataPointer<MyTextItem> textItem =
                            global.addText(QObxTools::getQStringFromText(text->text, int(sizeof(text->text)), codec));
                        item->setText(textItem);
                        // The output at the same position as the action gets the same shared text
                        // item. If it is not a text output, the item in the scene still keeps its
                        // text.
                        if (auto* output = dynamic_cast<QTextOutputIo*>(group->getAmbianceOutput(position)))
                            output->addTextItem(textItem);
                        else
                            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilescenes QTextOutputIo not found in")
                                << "QTextOutputIo not found in ambiance";
                    }
                } else {
                    // The plain copy comes first and the references are resolved after it, so an
                    // action whose reference fails still has its stored fields.
                    MyObxFileTablesFiller56::fillObject(*item, *actRecord);
                    switch (actRecord->action) {
                    case SceneActSetFrequencySysobj:
                    case SceneActSetStationSysobj:
                        if (actRecord->params[0] == MyObxFileTables56::TableStation) {
                            // An offset that belongs to no station gives -1, and this id is set on
                            // the item as well, so it does not keep an unrelated station.
                            const int id = stationIdByOffset.value(
                                sceneRefOffset(actRecord->params[1], actRecord->params[2]), -1);
                            if (id < 0)
                                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes Station not found")
                                    << "Station not found";
                            item->setIdStation(id);
                        } else {
                            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes Error: bad table found (STATION")
                                    .noquote()
                                << "Error: bad table found (STATION expected) in ambiance " + scene->getName();
                        }
                        break;
                    case SceneActDmxSysobj:
                        // DMX actions keep their reference in data instead of params, in the same
                        // order of table, low byte and high byte.
                        if (actRecord->data[0] == MyObxFileTables56::TableParamLinkDmx) {
                            const auto* dmx = static_cast<const MyObxFileTables56::SParamLinkDMXV1*>(m_tables.getItemInObx(
                                MyObxFileTables56::TableParamLinkDmx, sceneRefOffset(actRecord->data[1], actRecord->data[2])));
                            if (dmx) {
                                // The stored mask has 16 bits and the item takes the low eight:
                                // 0x01FF becomes 0xFF. The values are copied with a fixed length
                                // of 8, so zero bytes among them do not cut the array short.
                                item->setDmxMask(quint8(qFromLittleEndian<quint16>(dmx->mask)));
                                item->setDmxValue(QByteArray(reinterpret_cast<const char*>(dmx->values), 8));
                            } else {
                                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes param link dmx not found")
                                    << "param link dmx not found";
                            }
                        } else {
                            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes Error: bad table found (DMX").noquote()
                                << "Error: bad table found (DMX expected) in ambiance " + scene->getName();
                        }
                        break;
                    default:
                        break;
                    }
                }
                // Reached also when the action had no item or its text was missing. position goes
                // up in those cases too, so the following actions stay with their own outputs.
                act = qFromLittleEndian<quint16>(actRecord->next);
                ++position;
            }
        }
    }
    return true;
}

// ---------------------------------------------------------------- writing

bool MyObxFileWriter::createAmbianceList(const QTextCodec* codec)
{
    // Writes each group, then its output list, then its scenes with their actions. The offsets of
    // I/Os, stations and rooms are read from their objects on the way, so these must have been
    // settled earlier in the save.
    MyGlobalData& global = m_project.getGlobalData();
    const MyHouseLayout& house = m_project.getHouseLayoutRef();

    for (QAmbGroupObj* group : m_project.getAmbGroupList()) {
        if (!group)
            continue;
        auto* groupRecord = newSceneRecord<MyObxFileTables56::SAmbianceGroupV2>(MyObxFileTables56::TableAmbianceGroup);
        MyObxFileTablesFiller56::fillTable(*groupRecord, *group, codec);
        const int g = m_tables.AddInTable(MyObxFileTables56::TableAmbianceGroup, groupRecord, 0);
        if (g < 0)
            continue;
        // Kept before the scenes are written, and g is passed to each scene record as its group. A
        // group that could not be added is skipped with its outputs and scenes, which would have
        // nothing to refer to.
        group->setZv2Offset(g);

        // 0 stands for an empty list, which the reader takes as no outputs.
        quint16 firstMember = 0;
        MyObxFileTables56::SAmbianceListV2* previousMember = nullptr;
        for (int i = 0; i < group->getNumberOfIo(); ++i) {
            const QBaseIo* io = group->getAmbianceOutput(i);
            if (!io)
                continue;
            auto* member = newSceneRecord<MyObxFileTables56::SAmbianceListV2>(MyObxFileTables56::TableAmbianceList);
            MyObxFileTablesFiller56::fillTable(*member, sceneOutputTable(*io), quint16(io->zv2_getOffset()));
            const int offset = m_tables.AddInTable(MyObxFileTables56::TableAmbianceList, member, 0);
            if (offset < 0)
                continue;
            if (firstMember == 0)
                firstMember = quint16(offset);
            // The earlier member is already in the table and is changed through the pointer kept
            // from its creation. This relies on the table holding that very record, as do the
            // changes to groupRecord and previousAct.
            if (previousMember)
                previousMember->next = qToLittleEndian<quint16>(quint16(offset));
            previousMember = member;
        }
        groupRecord->listTable = MyObxFileTables56::TableAmbianceList;
        groupRecord->firstOutput = qToLittleEndian<quint16>(firstMember);

        for (int s = 0; s < group->getAmbianceCount(); ++s) {
            QAmbScene* scene = group->getAmbianceListItem(s);
            if (!scene)
                continue;
            // An empty action chain is marked with 65535, unlike the output list above, which uses
            // 0.
            quint16 firstAct = SceneNoFirstActSysobj;
            MyObxFileTables56::SAmbianceActV2* previousAct = nullptr;
            // Writes one record per item, in order, because the reader finds the item again by
            // counting records.
            for (int p = 0; p < scene->getAmbianceDataCount(); ++p) {
                MySceneItemData* item = scene->getSceneItemData(p);
                // An action that cannot be written is written empty, so the
                // later ones stay on their outputs.
                bool writeEmpty = false;
                if (!item) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes Error Ambiance act not found")
                        << "Error Ambiance act not found ";
                    writeEmpty = true;
                } else if (item->getAction() == SceneActSetStationSysobj
                           || (item->getAction() == SceneActSetFrequencySysobj && item->getParam(0) == MyObxFileTables56::TableStation)) {
                    // The item holds a station id, but the file holds the station's table offset,
                    // so the id is translated here. A frequency action comes this way only if its
                    // first param names the station table; otherwise its params are written
                    // unchanged.
                    const int offset = global.getzv2OffsetFromId(MyGlobalData::TableStation, item->getIdStation());
                    if (offset < 0) {
                        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilescenes Station not found") << "Station not found";
                        writeEmpty = true;
                    } else {
                        // The reference is put into the project's own item, from which fillTable()
                        // then copies it. Offset 300 gives 44 in param 1 and 1 in param 2, as
                        // sceneRefOffset() expects.
                        item->setParam(MyObxFileTables56::TableStation, 0);
                        item->setParam(quint8(offset & 0xFF), 1);
                        item->setParam(quint8((offset >> 8) & 0xFF), 2);
                    }
                } else if (item->getAction() == SceneActDmxSysobj) {
                    QList<quint8> values;
                    // char may be signed, so the conversion brings a value such as 200 back from
                    // -56.
                    for (char value : item->getDmxValue())
                        values.append(quint8(value));
                    const QByteArray dmx = MyParamDataRecord::encodeSceneDmx(item->getDmxMask(), values);
                    // The values are stored before the action, because the action has to carry
                    // their offset. If they cannot be added, the action is written empty and does
                    // not point at a missing record.
                    const int offset = m_tables.AddInTable(
                        MyObxFileTables56::TableParamLinkDmx, MyParamDataRecord::toTableRecord(MyObxFileTables56::TableParamLinkDmx, dmx), 0);
                    if (offset < 0) {
                        writeEmpty = true;
                    } else {
                        item->setData(MyObxFileTables56::TableParamLinkDmx, 0);
                        item->setData(quint8(offset & 0xFF), 1);
                        item->setData(quint8((offset >> 8) & 0xFF), 2);
                    }
                } else if (item->getAction() == SceneActSendTextSysobj) {
                    // Never a text action without its text record: one without
                    // text sends an empty text.
                    QString text;
                    if (item->getText())
                        text = item->getText()->getCurrentText();
                    else
                        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilescenes Text is empty") << "Text is empty";
                    // The text gets its record first, for the same reason as the DMX values. An
                    // empty string is stored too and gives the action a real offset.
                    const int offset = m_tables.zv2_addSstrItem(text);
                    if (offset < 0) {
                        writeEmpty = true;
                    } else {
                        item->setParam(MyObxFileTables56::TableTextes, 0);
                        item->setParam(quint8(offset & 0xFF), 1);
                        item->setParam(quint8((offset >> 8) & 0xFF), 2);
                    }
                }
                auto* actRecord = newSceneRecord<MyObxFileTables56::SAmbianceActV2>(MyObxFileTables56::TableAmbianceAct);
                // writeEmpty is true whenever item is null, so the pointer is not followed in that
                // case. A default MySceneItemData fills the place of the action that cannot be
                // written.
                MyObxFileTablesFiller56::fillTable(*actRecord, writeEmpty ? MySceneItemData() : *item);
                const int offset = m_tables.AddInTable(MyObxFileTables56::TableAmbianceAct, actRecord, 0);
                if (offset < 0)
                    continue;
                // Set by the first action that was really stored. If adding one fails, the next
                // stored action is linked to the last good one, or becomes the first itself.
                if (firstAct == SceneNoFirstActSysobj)
                    firstAct = quint16(offset);
                if (previousAct)
                    previousAct->next = qToLittleEndian<quint16>(quint16(offset));
                previousAct = actRecord;
            }
            // The scene record comes after its actions because it has to name the first of them.
            auto* sceneRecord = newSceneRecord<MyObxFileTables56::SAmbianceV3>(MyObxFileTables56::TableAmbiance);
            MyObxFileTablesFiller56::fillTable(*sceneRecord, *scene, quint16(g), firstAct, codec);
            // Set after fillTable(), which clears the record and would erase the room again.
            sceneRecord->roomOffset = qToLittleEndian<quint16>(house.getZv2_roomOffset(scene->getRoomId()));
            const int offset = m_tables.AddInTable(MyObxFileTables56::TableAmbiance, sceneRecord, 0);
            // A scene that could not be added keeps its former offset, and the remaining scenes
            // are still written.
            if (offset >= 0)
                scene->zv2_setOffset(offset);
        }
    }
    return true;
}
