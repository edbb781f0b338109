// Radio stations (table 33), station groups (35) and their members (34), the
// amplifier's options record (table 28, kind 6) with its extra data, the
// amplifier outputs' run-time station lists and the web radios of QtData.

#include "core/audio/mywebradioitem.h"
#include "core/foundation/mylogrepeats.h"
#include "core/io/qfyroio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/qamplimodule.h"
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

constexpr int StationNameFieldSysobj = 64;
constexpr int StationNameReadSysobj = 63;
constexpr int AuxNameFieldSysobj = 16;
constexpr int AuxNameReadSysobj = 15;
static_assert(AuxNameReadSysobj == AuxNameFieldSysobj - 1, "an auxiliary name leaves its field's last byte");
constexpr quint8 OptSoundKindSysobj = 6;
// A group without stations names this first member, which no record has.
constexpr quint16 StationGroupNoMemberSysobj = 65535;
constexpr int AmpliModuleTypeSysobj = 35;

template <typename Record>
Record* newStationRecord(MyObxFileTables56::ZvTable56 table)
{
    return static_cast<Record*>(qZV2_TableManager::allocateTablePtr(table));
}

// The amplifier's options record, found through the place the module-parameter
// writer recorded under the module's address; null when there is none or the
// record there is of another kind.
MyObxFileTables56::SOptSoundV4* findOptSoundRecord(const qZV2_TableManager& tables, const QBaseModule& module)
{
    const QPair<unsigned char, unsigned short> place =
        tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(module.getExtendedAddr()));
    if (place.first != MyObxFileTables56::TableParametre127)
        return nullptr;
    auto* record = static_cast<MyObxFileTables56::SOptSoundV4*>(
        tables.getItemInObx(MyObxFileTables56::TableParametre127, place.second));
    if (!record || record->kind != OptSoundKindSysobj)
        return nullptr;
    return record;
}

} // namespace

// ---------------------------------------------------------------- fillers

bool MyObxFileTablesFiller56::fillObject(MyStationClass& station, const MyObxFileTables56::SStationV2& record,
                                         const QTextCodec* codec)
{
    if (!record.used)
        return false;
    station.setName(QObxTools::getQStringFromText(record.name, StationNameReadSysobj, codec));
    station.setFreq(QObxTools::zvFreqToDouble(record.freqWhole, qFromLittleEndian<quint16>(record.freqFraction)));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SStationV2& record, const MyStationClass& station,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    const QPair<quint8, quint16> frequency = QObxTools::doubleToZvFreq(station.getFreq());
    record.freqWhole = frequency.first;
    record.freqFraction = qToLittleEndian<quint16>(frequency.second);
    QObxTools::setTextFromQstring(station.getName(), record.name, StationNameFieldSysobj, codec);
    return true;
}

bool MyObxFileTablesFiller56::fillObject(MyStationGroupClass& group, const MyObxFileTables56::SStationGroupV2& record,
                                         const QTextCodec* codec)
{
    if (!record.used)
        return false;
    group.name = QObxTools::getQStringFromText(record.name, StationNameReadSysobj, codec);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SStationGroupV2& record, const MyStationGroupClass& group,
                                        unsigned short firstMember, const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.listTable = MyObxFileTables56::TableStationList;
    record.firstList = qToLittleEndian<quint16>(firstMember);
    QObxTools::setTextFromQstring(group.getName(), record.name, StationNameFieldSysobj, codec);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SStationListV2& record, const MyStationClass& station)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.stationTable = MyObxFileTables56::TableStation;
    record.stationOffset = qToLittleEndian<quint16>(quint16(station.getZv2Offset()));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SOptSoundV4& record, const QAmpliModule& module,
                                        const QTextCodec* codec)
{
    // The shared record codec, without references: the extra-data writer
    // adds the station groups and emitters once they have their offsets.
    const QByteArray bytes =
        MyParamDataRecord::encodeOptSound(module.getParamConst(), MyParamDataRecord::SoundValues(), codec);
    std::memset(&record, 0, sizeof(record));
    std::memcpy(&record, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof(record)))));
    record.used = 1;
    record.kind = OptSoundKindSysobj;
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QAmpliModule& module, const MyObxFileTables56::SOptSoundV4& record,
                                         const QTextCodec* codec)
{
    QParamSound& param = module.getParamRef();
    QString names[QParamSound::AuxCount];
    for (int i = 0; i < QParamSound::AuxCount; ++i)
        names[i] = QObxTools::getQStringFromText(record.auxNames[i], AuxNameReadSysobj, codec);
    for (int i = 0; i < QParamSound::AuxCount; ++i) {
        param.setAuxEnable(i, record.auxEnable[i] == 1);
        param.setAuxName(i, names[i]);
    }
    return true;
}

// ---------------------------------------------------------------- reading

bool MyObxFileReader::CreateStationObjects()
{
    const QTextCodec* codec = m_tables.getMainCodec();
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableStation);
    for (int i = 0; i < count; ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SStationV2*>(
            m_tables.getItemInObx(MyObxFileTables56::TableStation, quint16(i)));
        MyStationClass station;
        if (!record || !MyObxFileTablesFiller56::fillObject(station, *record, codec))
            continue;
        station.setZv2Offset(i);
        m_project.getGlobalData().addStation(station);
    }
    return true;
}

bool MyObxFileReader::CreateStationGroupObjects()
{
    const QTextCodec* codec = m_tables.getMainCodec();
    MyGlobalData& global = m_project.getGlobalData();
    QHash<int, int> stationIdByOffset;
    for (int i = global.getStationCount() - 1; i >= 0; --i) {
        MyStationClass station;
        if (global.getStationByOffset(station, i))
            stationIdByOffset.insert(station.getZv2Offset(), station.getId());
    }

    const int count = m_tables.GetTableCount(MyObxFileTables56::TableStationGroup);
    for (int i = 0; i < count; ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SStationGroupV2*>(
            m_tables.getItemInObx(MyObxFileTables56::TableStationGroup, quint16(i)));
        MyStationGroupClass group;
        if (!record || !MyObxFileTablesFiller56::fillObject(group, *record, codec))
            continue;
        group.zv2Offset = i;
        QSet<quint16> seen;
        quint16 member = qFromLittleEndian<quint16>(record->firstList);
        // The chain ends at a missing record and at a record already read.
        while (member != 0 && !seen.contains(member)) {
            seen.insert(member);
            const auto* memberRecord = static_cast<const MyObxFileTables56::SStationListV2*>(
                m_tables.getItemInObx(MyObxFileTables56::TableStationList, member));
            if (!memberRecord || !takeChainRecord(MyObxFileTables56::TableStationList, member))
                break;
            const int id = stationIdByOffset.value(qFromLittleEndian<quint16>(memberRecord->stationOffset), -1);
            if (id > 0)
                group.stationIds.append(id);
            member = qFromLittleEndian<quint16>(memberRecord->next);
        }
        global.addStationGroup(group);
    }
    return true;
}

bool MyObxFileReader::addXsonaExtraParam(QBaseModule* module)
{
    const MyObxFileTables56::SOptSoundV4* record = module ? findOptSoundRecord(m_tables, *module) : nullptr;
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilestations Error in XSONA01 parameter")
            << " Error in XSONA01 parameter ";
        return false;
    }
    auto* amplifier = dynamic_cast<QAmpliModule*>(module);
    if (!amplifier) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilestations Unable to convert QBaseModule to")
            << "Unable to convert QBaseModule to QAmpliModule";
        return false;
    }
    for (int i = 0; i < QParamSound::AuxCount; ++i) {
        if (record->emitterTable[i] != MyObxFileTables56::TableInputs)
            continue;
        MyZvObject* object = sysObjectAtZv2Place(MyObxFileTables56::TableInputs,
                                                 qFromLittleEndian<quint16>(record->emitterOffset[i]));
        if (!object)
            continue;
        auto* io = dynamic_cast<QBaseIo*>(object);
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilestations Xfyro not found") << "Xfyro not found";
            continue;
        }
        if (int(io->getQBaseIoType()) != 19) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilestations io is not a fyro io") << "io is not a fyro io";
            continue;
        }
        auto* emitter = dynamic_cast<QFyroIo*>(io);
        if (!emitter) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilestations Unable to convert QBaseIo to")
                << "Unable to convert QBaseIo to QFyroIo";
            continue;
        }
        amplifier->getParamRef().setEmitter(i, emitter);
    }
    const MyGlobalData& global = m_project.getGlobalData();
    for (int o = 0; o < MyParamDataRecord::SoundOutputMax; ++o) {
        auto* output = dynamic_cast<QSoundIo*>(amplifier->getIo(o));
        if (!output) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilestations Error SoundIo not found")
                << " Error SoundIo not found ";
            return false;
        }
        const quint16 offset = qFromLittleEndian<quint16>(record->stationGroupOffset[o]);
        int id = 0;
        if (offset != 0) {
            id = global.getIdFromZv2Offset(MyGlobalData::TableStationGroup, offset);
            if (id < 0)
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilestations Error id of station group not")
                    << " Error id of station group not found in globaldata";
        }
        output->setStationGroupId(quint16(id));
    }
    return true;
}

void MyObxFileReader::initializeXsonaModule(QBaseModule* module)
{
    auto* amplifier = dynamic_cast<QAmpliModule*>(module);
    const MyGlobalData& global = m_project.getGlobalData();
    if (!amplifier || global.getStationCount() == 0)
        return;
    for (int o = 0; o < MyParamDataRecord::SoundOutputMax; ++o) {
        auto* output = dynamic_cast<QSoundIo*>(amplifier->getIo(o));
        if (!output)
            continue;
        output->clearRunTimeFrequencyList();
        MyStationGroupClass group;
        MyStationClass station;
        if (global.getStationGroupById(group, output->getStationGroupId())) {
            for (int id : group.stationIds) {
                if (global.getStationById(station, id))
                    output->addRunTimeStation(station);
            }
        } else {
            for (int i = 0; i < global.getStationCount(); ++i) {
                if (global.getStationByOffset(station, i))
                    output->addRunTimeStation(station);
            }
        }
    }
}

void MyObxFileReader::initializeModule(QBaseModule* module)
{
    if (module && int(module->getModuleType()) == AmpliModuleTypeSysobj)
        initializeXsonaModule(module);
}

void MyObxFileReader::loadWebradios()
{
    // The store hands them out most recently stored first; the project keeps
    // the order in which they were saved, so a save after an opening writes
    // the same list.
    const QList<QVariant> values = m_tables.getQtDataItems(QString::fromLatin1(MyWebradioItem::metatypeName()));
    for (auto it = values.crbegin(); it != values.crend(); ++it) {
        if (!it->canConvert<MyWebradioItem>())
            continue;
        m_project.getGlobalData().addWebradio(
            QExplicitlySharedDataPointer<MyWebradioItem>(new MyWebradioItem(it->value<MyWebradioItem>())));
    }
}

// ---------------------------------------------------------------- writing

bool MyObxFileWriter::createStationList(const QTextCodec* codec)
{
    MyGlobalData& global = m_project.getGlobalData();
    for (int i = 0; i < global.getItemCount(MyGlobalData::TableStation); ++i) {
        MyStationClass station;
        if (!global.getStationByOffset(station, i))
            continue;
        auto* record = newStationRecord<MyObxFileTables56::SStationV2>(MyObxFileTables56::TableStation);
        MyObxFileTablesFiller56::fillTable(*record, station, codec);
        const int offset = m_tables.AddInTable(MyObxFileTables56::TableStation, record, 0);
        station.setZv2Offset(offset);
        global.refreshStationByOffset(station, i);
    }
    return true;
}

bool MyObxFileWriter::createStationGroupAndList(const QTextCodec* codec)
{
    MyGlobalData& global = m_project.getGlobalData();
    // List positions by station id: one pass instead of a scan per member.
    QHash<int, int> stationPositionById;
    for (int i = global.getStationCount() - 1; i >= 0; --i)
        stationPositionById.insert(global.getStationIdByOffset(i), i);

    for (int i = 0; i < global.getItemCount(MyGlobalData::TableStationGroup); ++i) {
        MyStationGroupClass group;
        if (!global.getStationGroupByOffset(group, i))
            continue;
        quint16 firstMember = StationGroupNoMemberSysobj;
        MyObxFileTables56::SStationListV2* previous = nullptr;
        for (int id : group.stationIds) {
            MyStationClass station;
            if (!global.getStationByOffset(station, stationPositionById.value(id, -1)))
                continue;
            auto* member = newStationRecord<MyObxFileTables56::SStationListV2>(MyObxFileTables56::TableStationList);
            MyObxFileTablesFiller56::fillTable(*member, station);
            const int offset = m_tables.AddInTable(MyObxFileTables56::TableStationList, member, 0);
            if (offset < 0)
                continue;
            if (firstMember == StationGroupNoMemberSysobj)
                firstMember = quint16(offset);
            if (previous)
                previous->next = qToLittleEndian<quint16>(quint16(offset));
            previous = member;
        }
        auto* record = newStationRecord<MyObxFileTables56::SStationGroupV2>(MyObxFileTables56::TableStationGroup);
        MyObxFileTablesFiller56::fillTable(*record, group, firstMember, codec);
        group.zv2Offset = m_tables.AddInTable(MyObxFileTables56::TableStationGroup, record, 0);
        global.refreshStationGroupByOffset(group, i);
    }
    return true;
}

bool MyObxFileWriter::createXsonaExtraParam(QBaseModule* module)
{
    MyObxFileTables56::SOptSoundV4* record = module ? findOptSoundRecord(m_tables, *module) : nullptr;
    if (!record) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilestations Error in XSONA01 parameter")
            << " Error in XSONA01 parameter ";
        return false;
    }
    auto* amplifier = dynamic_cast<QAmpliModule*>(module);
    if (!amplifier) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilestations Unable to convert QBaseModule to")
            << "Unable to convert QBaseModule to QAmpliModule";
        return false;
    }
    for (int i = 0; i < QParamSound::AuxCount; ++i) {
        const QFyroIo* emitter = amplifier->getParamConst().getEmitter(i);
        record->emitterTable[i] = emitter ? quint8(MyObxFileTables56::TableInputs) : 0;
        record->emitterOffset[i] = qToLittleEndian<quint16>(emitter ? quint16(emitter->zv2_getOffset()) : 0);
    }
    const MyGlobalData& global = m_project.getGlobalData();
    const int outputs = qMin(amplifier->getNumberOfIo(), MyParamDataRecord::SoundOutputMax);
    for (int o = 0; o < outputs; ++o) {
        const auto* output = dynamic_cast<const QSoundIo*>(amplifier->getIo(o));
        if (!output) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilestations Unable to convert QBaseIo to")
                << "Unable to convert QBaseIo to QSoundIo";
            return false;
        }
        MyStationGroupClass group;
        const bool hasGroup = global.getStationGroup(group, output->getStationGroupId());
        record->stationGroupTable[o] =
            quint8(hasGroup ? MyObxFileTables56::TableStationGroup : MyObxFileTables56::TableStation);
        record->stationGroupOffset[o] = qToLittleEndian<quint16>(hasGroup ? quint16(group.zv2Offset) : 0);
    }
    return true;
}
