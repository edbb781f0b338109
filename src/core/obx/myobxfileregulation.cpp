// Regulation links of temperature sensors: table 12 "LinkTemperature", one
// record per link chained from the sensor's I/O record, with the regulation
// limits and period in a record of table 13 and the conditions in table 4.

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"

#include <QSet>
#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

using RegulationRecord = MyObxFileTables56::TLinkTemperatureV3;

// Goes into marker7 of a link record once its limits record has been stored. The reading side
// decides by paramTable and does not look at this mark.
constexpr quint8 RegulationParamMark = 7;

// Gives the record as a byte array of its exact size, the form decodeRomRegul() takes. The bytes
// are copied, so the result does not depend on the record staying in memory.
QByteArray regulationLimitBytes(const MyObxFileTables56::SRomRegulV4& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

} // namespace

// ---------------------------------------------------------------- records

bool MyObxFileTablesFiller56::fillObject(QRegulationLink& link, const MyObxFileTables56::TLinkTemperatureV3& record)
{
    link.setAction(int(record.command));
    // Any value other than 0 counts as inverted, while fillTable() writes exactly 1 or 0.
    link.setInvertOutput(record.inverted != 0);
    link.setRegulationOffset(QObxTools::zvTempToFloat(record.regulationOffset[0], record.regulationOffset[1]));
    return true;
}

// Reads the limits and the period together or not at all. When the bytes cannot be decoded the
// link keeps the values it already had, and the result is still true, so an unknown format does
// not cost the link itself.
bool MyObxFileTablesFiller56::fillObject(QRegulationLink& link, const MyObxFileTables56::SRomRegulV4& record)
{
    MyParamDataRecord::RegulValues values;
    if (!MyParamDataRecord::decodeRomRegul(regulationLimitBytes(record), values)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Regulation limits of another")
            << "Regulation limits of another format" << int(record.format) << ": defaults kept";
        return true;
    }
    // The decoded limits are doubles and the link takes floats, so they are narrowed here; the
    // writing side widens them again before encoding.
    link.setMaxRegulationTemp(float(values.maxTemperature));
    link.setMinRegulationTemp(float(values.minTemperature));
    link.setRegulationPeriod(values.period);
    return true;
}

// Fills the part of a link record that comes from the link and its two ends. The chain fields, the
// reference to the limits and the first condition stay 0, and createRegulationLinkTable() sets
// them afterwards. Calling this later on a finished record would wipe them.
bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::TLinkTemperatureV3& record, const QRegulationLink& link,
                                        const unsigned char& inputTable, const unsigned short& inputOffset,
                                        const unsigned char& outputTable, const unsigned short& outputOffset)
{
    // Clearing also sets next to 0, which CreateTemperatureLinkChain() takes as the end of the
    // chain, so a record is a valid last link until another one is joined to it.
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.inTable = inputTable;
    // Offsets are little endian in the file whatever the host: 300, or 0x012C, is stored as the
    // bytes 2C 01.
    record.inOffset = qToLittleEndian<quint16>(inputOffset);
    record.outTable = outputTable;
    record.outOffset = qToLittleEndian<quint16>(outputOffset);
    record.command = quint8(link.getAction());
    if (!MyParamDataRecord::encodeRegulationOffset(double(link.getRegulationOffset()), record)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation bad regulation offset in")
            << " bad regulation offset in temperature link" << link.getRegulationOffset();
        // Both bytes are reset, so nothing from the failed encoding stays in the record. The link
        // is still saved, with zero bytes for its offset.
        record.regulationOffset[0] = 0;
        record.regulationOffset[1] = 0;
    }
    record.inverted = link.getInvertOutput() ? 1 : 0;
    return true;
}

// Encodes into a separate array first and copies at the end, so on failure the record is left as
// it was. The caller has to check the result, since false means there are no limits worth storing.
bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SRomRegulV4& record, const QRegulationLink& link)
{
    MyParamDataRecord::RegulValues values;
    values.period = link.getRegulationPeriod();
    values.maxTemperature = double(link.getMaxRegulationTemp());
    values.minTemperature = double(link.getMinRegulationTemp());
    QByteArray bytes;
    // The size has to match exactly: memcpy() below takes sizeof(record) bytes and would read past
    // the end of a shorter array.
    if (!MyParamDataRecord::encodeRomRegul(values, bytes) || bytes.size() != int(sizeof(record)))
        return false;
    std::memcpy(&record, bytes.constData(), sizeof(record));
    return true;
}

// ---------------------------------------------------------------- reading

QRegulationLink* MyObxFileReader::CreateTemperatureLinkItemFromTLink(MyObxFileTables56::TLinkTemperatureV3* record)
{
    // An unused record gives no link. As with the other failures below, null means that this link
    // is left out; the chain walk goes on to the next record.
    if (!record || !record->used)
        return nullptr;
    if (record->inTable != MyObxFileTables56::TableInputs) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Error input is not a MODIO")
            << "Error input is not a MODIO";
        return nullptr;
    }
    const int inputOffset = qFromLittleEndian(record->inOffset);
    // A record names its sensor by table offset, while m_objectMap is keyed by usn, so the offset
    // is translated first. A usn of 0 means there is no object at that place.
    const quint64 inputUsn = conditionUsnAt(MyObxFileTables56::TableInputs, inputOffset);
    if (inputUsn == 0)
        return nullptr;
    // The cast gives null both for an absent object and for one that is not an I/O, so one test
    // covers the two cases.
    auto* io = dynamic_cast<QBaseIo*>(m_objectMap.value(inputUsn, nullptr));
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation QBaseIo not found at offset")
            << "QBaseIo not found at offset" << inputOffset;
        return nullptr;
    }
    if (io->getQBaseIoType() != QBaseIoDefs::TypeTempIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Error input is not a temperature")
            << "Error input is not a temperature sensor";
        return nullptr;
    }
    auto* sensor = dynamic_cast<QTempIo*>(io);
    if (!sensor) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation input is not a QTempIo") << "input is not a QTempIo";
        return nullptr;
    }

    const int outputOffset = qFromLittleEndian(record->outOffset);
    QRegulationLink* link = nullptr;
    // The output table selects how the offset is resolved and which class the object must have.
    // Each failure returns before the link is created, so the sensor does not receive a link
    // without an output.
    switch (record->outTable) {
    case MyObxFileTables56::TableMemo: {
        // Has to come before m_conditionMemos is read. Memos are found there directly by table
        // offset, without the step through a usn that the other outputs take.
        buildConditionLookups();
        QMemoObj* memo = m_conditionMemos.value(outputOffset, nullptr);
        if (!memo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Memo output not found") << "Memo output not found";
            return nullptr;
        }
        link = new QRegulationLink(&m_project, sensor, memo);
        break;
    }
    case MyObxFileTables56::TableVariable: {
        const quint64 usn = conditionUsnAt(record->outTable, outputOffset);
        if (usn == 0)
            return nullptr;
        auto* variable = dynamic_cast<QVarObj*>(m_objectMap.value(usn, nullptr));
        if (!variable) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Variable output not found")
                << "Variable output not found";
            return nullptr;
        }
        link = new QRegulationLink(&m_project, sensor, variable);
        break;
    }
    case MyObxFileTables56::TableVariableSysteme: {
        // Written for a system-variable output: read back as such.
        const quint64 usn = conditionUsnAt(record->outTable, outputOffset);
        if (usn == 0)
            return nullptr;
        auto* varSys = dynamic_cast<QVarSysObj*>(m_objectMap.value(usn, nullptr));
        if (!varSys) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation System variable output not found")
                << "System variable output not found";
            return nullptr;
        }
        link = new QRegulationLink(&m_project, sensor, varSys);
        break;
    }
    case MyObxFileTables56::TableInputs:
    case MyObxFileTables56::TableTextesIO: {
        // A text output is written with its own I/O record's offset.
        const quint64 usn = conditionUsnAt(MyObxFileTables56::TableInputs, outputOffset);
        if (usn == 0)
            return nullptr;
        auto* output = dynamic_cast<QBaseIo*>(m_objectMap.value(usn, nullptr));
        // TableInputs accepts an output of whatever I/O type, but TableTextesIO must lead to a
        // text output. Without the type test, a wrong offset could tie the link to an unrelated
        // I/O.
        const bool textTable = record->outTable == MyObxFileTables56::TableTextesIO;
        if (!output || (textTable && output->getQBaseIoType() != QBaseIoDefs::TypeStringOutputIo)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Output not found") << "Output not found";
            return nullptr;
        }
        link = new QRegulationLink(&m_project, sensor, output);
        break;
    }
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Type of output not Handled")
            << "Type of output not Handled" << int(record->outTable);
        return nullptr;
    }

    // The link is attached first and completed through the same pointer: action, inversion and
    // offset, then the conditions, then the limits.
    sensor->addRegulationLink(link);
    MyObxFileTablesFiller56::fillObject(*link, *record);
    addConditionToLink(*link, *record);
    // Without a reference to the limits table, or when the record it names is absent, the link is
    // kept with the limits and period it was constructed with.
    if (record->paramTable == MyObxFileTables56::TableParametre16) {
        const auto* limits = static_cast<const MyObxFileTables56::SRomRegulV4*>(m_tables.getItemInObx(
            MyObxFileTables56::TableParametre16, qFromLittleEndian<quint16>(record->paramOffset)));
        if (limits)
            MyObxFileTablesFiller56::fillObject(*link, *limits);
    }
    return link;
}

// Follows the chain that starts at firstOffset until a record's next is 0. A firstOffset of 0
// means no links. ioOffset is the sensor's own record and serves to name the input in the
// warnings.
void MyObxFileReader::CreateTemperatureLinkChain(int ioOffset, int firstOffset)
{
    QSet<int> visited;
    int offset = firstOffset;
    while (offset != 0) {
        const bool revisit = visited.contains(offset);
        // The range is tested before the cast, because 65537 would turn into 1 as a quint16 and
        // fetch an unrelated record. A chain 5, 9, 5 reads records 5 and 9, then stops at the
        // second 5 with the loop warning.
        auto* record = revisit || offset < 0 || offset > 0xFFFF
                           ? nullptr
                           : static_cast<RegulationRecord*>(
                                 m_tables.getItemInObx(MyObxFileTables56::TableLinkTemperature, quint16(offset)));
        if (!record) {
            // The links read so far stay; the rest of the chain cannot be reached.
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileregulation Regulation chain of I/O record").noquote()
                << "Regulation chain of I/O record" << ioOffset
                << (revisit ? "loops back to record" : "names a missing record") << offset << ", stopped";
            // From here on the code only looks for a name to show. An offset out of range gives
            // usn 0, and when no I/O is found the message carries the plain offset instead.
            const quint64 usn =
                ioOffset >= 0 && ioOffset <= 0xFFFF
                    ? m_tables.getUsnFromIoZv2TableOffset(MyObxFileTables56::TableInputs, quint16(ioOffset))
                    : 0;
            const auto* io = dynamic_cast<const QBaseIo*>(m_objectMap.value(usn, nullptr));
            const QString name = io ? io->getIoName() : QString::number(ioOffset);
            m_project.getConversionInfoRef().addError(
                myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning,
                tr("The regulation links of input '%1' could not all be read: the chain is damaged at record %2. The "
                   "following regulation links have been removed.")
                    .arg(name)
                    .arg(offset),
                QByteArray(), static_cast<unsigned long>(io ? io->getExtendedAddr() : 0), false);
            return;
        }
        // Marked as visited before the record is handled, so a record that names itself as next is
        // caught on the following pass.
        visited.insert(offset);
        // A record that takeChainRecord() refuses ends the walk, and no report is added here. The
        // links created before it stay on the sensor.
        if (!takeChainRecord(MyObxFileTables56::TableLinkTemperature, offset))
            return;
        // A record with another command creates no link but still carries the chain, so its next
        // is followed like that of the others.
        if (QRegulationLink::isRegulationCommand(record->command))
            CreateTemperatureLinkItemFromTLink(record);
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Regulation record")
                << "Regulation record" << offset << "with command" << int(record->command) << "passed over";
        offset = qFromLittleEndian(record->next);
    }
}

// ---------------------------------------------------------------- writing

bool MyObxFileWriter::createRegulationLinkTable()
{
    // Writes the regulation links of the temperature sensors as chains headed in the sensors' I/O
    // records. Those I/O records have to be in the tables already, because both the chain heads
    // and the outputs are looked up there. The sensors are gathered first, then written one by
    // one.
    QList<QTempIo*> sensors;
    for (QBaseModule* module : m_project.getModuleList()) {
        if (!module)
            continue;
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            if (io && io->getQBaseIoType() == QBaseIoDefs::TypeTempIo) {
                if (auto* sensor = dynamic_cast<QTempIo*>(io))
                    sensors.append(sensor);
            }
        }
    }

    for (QTempIo* sensor : sensors) {
        // The sensor's own record, written in this save.
        const QPair<ZvTable56, unsigned short> place =
            m_tables.getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(sensor->getExtendedAddr()));
        // The offset means something only within the table returned with it, so a place outside
        // TableInputs is treated as no record, and the sensor's links are not written.
        auto* sensorRecord = place.first == MyObxFileTables56::TableInputs
                                 ? static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, place.second))
                                 : nullptr;
        if (!sensorRecord) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfileregulation Io not found in TLinkTemperature")
                << "Io not found in TLinkTemperature creation";
            continue;
        }
        const QList<QRegulationLink*> links = sensor->getRegulationList();
        if (links.isEmpty())
            continue;
        // One chain head per I/O record: the regulation chain takes it, and
        // the sensor's ordinary links (not written) are reported as lost.
        if (sensor->getNumberOfLink() > 0) {
            const QString name = sensor->getNameWithAddress(false, true, false);
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileregulation Sensor").noquote()
                << "Sensor" << name << "has ordinary and regulation links: only its regulation links are saved";
            addSaveReport(myObxConversionInfo::ErrLink, myObxConversionInfo::LevelWarning,
                          QCoreApplication::translate("MyObxFileWriter",
                                                      "The temperature sensor %1 has ordinary links and regulation "
                                                      "links, and the file keeps only one kind per sensor. Its %2 "
                                                      "ordinary links have not been saved.")
                              .arg(name)
                              .arg(sensor->getNumberOfLink()),
                          sensor->getExtendedAddr());
        }

        // 0 means that no link of this sensor has been stored yet. It fits the reader, for which
        // offset 0 is the end of a chain.
        int previous = 0;
        for (QRegulationLink* link : links) {
            if (!link)
                continue;
            // A negative output table means there is nothing to point at. The link is dropped
            // before a record is allocated, so the table gets no empty entry.
            const int outputTable = link->zv2_getOutputType();
            if (outputTable < 0)
                continue;
            if (const QBaseIo* output = link->getOutputIo()) {
                // Only an output written in this save has a record to point at.
                const QPair<ZvTable56, unsigned short> place =
                    m_tables.getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(output->getExtendedAddr()));
                if (place.first != MyObxFileTables56::TableInputs) {
                    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfileregulation Regulation link of").noquote()
                        << "Regulation link of" << sensor->getIoName()
                        << "drives an output without record, not saved:" << output->getIoName();
                    continue;
                }
            }
            const int offset = m_tables.AddInTable(
                MyObxFileTables56::TableLinkTemperature,
                qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableLinkTemperature), 0);
            // previous is not touched on this path, so the next link that can be stored is joined
            // to the last good one and the chain has no gap.
            if (offset < 0)
                continue;
            // The record went into the table empty and is now completed in place. The pointer is
            // used again after limits and conditions have been added, so it relies on stored
            // records not moving while other tables grow.
            auto* record = static_cast<RegulationRecord*>(
                m_tables.getItemInObx(MyObxFileTables56::TableLinkTemperature, quint16(offset)));
            // Must precede the assignments below, because it clears the whole record, including
            // marker7, paramTable and firstCondition.
            MyObxFileTablesFiller56::fillTable(*record, *link, quint8(MyObxFileTables56::TableInputs),
                                               quint16(link->zv2GetInputNumOffset()), quint8(outputTable),
                                               quint16(link->zv2GetOutputNumOffset()));

            auto* limits = static_cast<MyObxFileTables56::SRomRegulV4*>(
                qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableParametre16));
            // The limits are encoded before they are added to their table. If that fails, the
            // table has not received the record, so it is freed here, and paramTable stays 0,
            // which the reader takes as no limits.
            if (MyObxFileTablesFiller56::fillTable(*limits, *link)) {
                const int limitsOffset = m_tables.AddInTable(MyObxFileTables56::TableParametre16, limits, 0);
                if (limitsOffset >= 0) {
                    record->marker7 = RegulationParamMark;
                    record->paramTable = MyObxFileTables56::TableParametre16;
                    // This form writes the two bytes straight to the address of paramOffset, with
                    // no need for alignment there.
                    qToLittleEndian<quint16>(quint16(limitsOffset), record->paramOffset);
                }
            } else {
                qZV2_TableManager::freeTablePtr(limits);
            }

            // The conditions come after the regulation and limit records.
            record->firstCondition = qToLittleEndian<quint16>(quint16(createConditionTable(link->getListOfCondition())));

            // The first stored link becomes the head in the sensor's record, and later ones are
            // joined to their predecessor. With links at 4, 5 and 6 the sensor points at 4, record
            // 4 at 5 and record 5 at 6, while record 6 keeps next at 0.
            if (previous == 0) {
                sensorRecord->linkTable = MyObxFileTables56::TableLinkTemperature;
                sensorRecord->firstLinkOffset = qToLittleEndian<quint16>(quint16(offset));
            } else if (auto* before = static_cast<RegulationRecord*>(
                           m_tables.getItemInObx(MyObxFileTables56::TableLinkTemperature, quint16(previous)))) {
                before->nextTable = MyObxFileTables56::TableLinkTemperature;
                before->next = qToLittleEndian<quint16>(quint16(offset));
            }
            previous = offset;
        }
    }
    // True even when links were left out; those cases show in the log or in the save report, not
    // in the result.
    return true;
}
