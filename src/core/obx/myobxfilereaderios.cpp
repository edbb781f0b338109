/*
 * Turns the I/O records of the file into the project's I/O objects. CreateModIoObjects goes
 * through the module records, finds each project module by absolute address and hands it to the
 * reader for its type. The readers fill I/Os the module already has, or create them, and enter
 * them through registerIoRecord in the tables and in m_objectMap, where later steps look them up
 * by USN. Parameters come from a separate table or from the I/O record itself. Modules and rooms
 * must be loaded first, and initializeXhumoTempIo needs the regulation links as well.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mybvokio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mywindio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepobtio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxdowncast.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"

#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <QTime>
#include <QtDebug>
#include <QtEndian>

namespace {

// As firstInOffset it means that the module has no I/O records, as nextInOffset that the chain
// ends.
constexpr quint16 ObxIoNone = 0xFFFF;

// Joins the two bytes low byte first: 0x2C and 0x01 give 44 + 256 = 300. The result is at most
// 65535, so the later casts to quint16 lose nothing. It is an index only when paramTable is not 0.
int ioParamIndex(const TIn* record)
{
    return record->paramOffset[0] + 256 * record->paramOffset[1];
}

// One unit is two seconds, so 30 gives one minute. The largest byte, 255, gives 8 minutes 30
// seconds, far from the end of the day where a QTime would become invalid.
QTime obxTravelTime(quint8 units)
{
    return QTime::fromMSecsSinceStartOfDay(int(units) * 2000);
}

} // namespace

// Fetches a parameter record as the type the caller names, or null. The size comparison keeps a
// caller from reading past the end of a record when its type does not belong to the table, but it
// cannot tell apart two layouts of equal size.
template<typename Record>
const Record* MyObxFileReader::paramRecordAt(quint8 table, int index) const
{
    ZvTable56 known;
    // The range is tested before the cast below, since 65536 would otherwise turn into index 0 and
    // give a wrong record.
    if (index < 0 || index > 0xFFFF || !qZV2_TableManager::validateTableNumber(table, known))
        return nullptr;
    // The store allocates records of the table's own size.
    if (qZV2_TableManager::GetStructSize(known, 0) != int(sizeof(Record)))
        return nullptr;
    return static_cast<const Record*>(m_tables.getItemInObx(known, quint16(index)));
}

// Tests the raw type byte of a record before it is cast to TypeIo. Accepted are 0 to 68 without
// the numbers listed: 22 is refused, 23 passes and 69 is out of range.
bool MyObxFileReader::isValidDynamicIoType(int type)
{
    if (type < 0 || type > 68)
        return false;
    switch (type) {
    case 22:
    case 28:
    case 30:
    case 32:
    case 33:
    case 35:
    case 43:
    case 47:
    case 48: return false;
    default: return true;
    }
}

// Ties an I/O to its record: the I/O learns its offset, the tables learn the place for its USN,
// and m_objectMap leads from the USN back to the object. Without the last entry, addParamExtraData
// could not link a voken output to this I/O.
void MyObxFileReader::registerIoRecord(QBaseIo* io, int index)
{
    io->zv2_setOffset(index);
    m_tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(io->getExtendedAddr()),
                                       qMakePair(MyObxFileTables56::TableInputs, quint16(index)));
    m_objectMap.insert(io->getExtendedAddr(), io);
}

// The record names its room by offset in the file, and m_roomMap translates that into the room's
// id. An offset that is not in the map leaves the I/O's room as it was.
void MyObxFileReader::setIoRoomFromRecord(QBaseIo* io, const TIn* record)
{
    const auto room = m_roomMap.constFind(int(qFromLittleEndian<quint16>(record->roomOffset)));
    if (room != m_roomMap.cend())
        io->setRoomId(int(room.value()));
}

// The general reader alone can stop the walk with false. When one of the special readers fails,
// its module stays incomplete and the walk goes on with the next record.
bool MyObxFileReader::CreateModIoObjects()
{
    // Each I/O record is registered once below.
    const int ioRecords = m_tables.GetTableCount(MyObxFileTables56::TableInputs);
    m_tables.reserveIoPlaces(ioRecords);
    m_objectMap.reserve(m_objectMap.size() + ioRecords);
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableModules);
    for (int offset = 0; offset < count; ++offset) {
        const auto* record =
            static_cast<const TModule*>(m_tables.getItemInObx(MyObxFileTables56::TableModules, quint16(offset)));
        // Unused slots stay in the table, so they are skipped here rather than ending the loop.
        if (!record || record->used == 0)
            continue;
        QBaseModule* module = m_project.getModuleFromAddress(qFromLittleEndian<quint32>(record->absoluteAdr));
        if (!module)
            continue;
        // The low byte alone selects the reader: a stored type of 0x0107 is handled as 7.
        switch (qFromLittleEndian<quint16>(record->moduleType) & 0xFF) {
        case 7:
        case 34: CreateNepoIoObject(record, module); break;
        case 23: createXkolaIoObject(record, module); break;
        case 30: CreateNepoBtIoObject(record, module); break;
        case 31: CreateIn10VObject(record, module); break;
        case 52: createDmxIoObject(record, module); break;
        case 63: createDaliIoObject(record, module); break;
        case 74: createLuxa02IoObject(record, module); break;
        case 90: createVedaloIoObject(record, module); break;
        default:
            if (!readGeneralIoObjects(record, module))
                return false;
            break;
        }
    }
    return true;
}

// A module's fixed I/Os as they stood before its records were read. By
// number (the lowest position first where numbers repeat) only when a record
// is not at its position: most modules never need the hash.
struct MyObxFileReader::FixedIoLookup
{
    // Copies the pointers before any record is read, so dynamic I/Os created from the records
    // cannot be found by number and mistaken for fixed ones.
    explicit FixedIoLookup(const QBaseModule& module)
    {
        const int count = module.getNumberOfIo();
        ios.reserve(count);
        for (int i = 0; i < count; ++i)
            ios.append(module.getIo(i));
    }

    QBaseIo* byNumber(int number)
    {
        // The hash is built at the first request and then kept for the remaining records of the
        // module.
        if (!built) {
            // Runs backwards because a later insert replaces an earlier one. If positions 2 and 5
            // both carry number 7, position 5 is inserted first and position 2 then takes its
            // place.
            for (int i = ios.size() - 1; i >= 0; --i) {
                if (QBaseIo* fixed = ios.at(i))
                    numbered.insert(fixed->getIoNum(), fixed);
            }
            built = true;
        }
        return numbered.value(number, nullptr);
    }

    // The first 64 pointers fit in the object itself, so a module with no more I/Os than that
    // needs no heap memory for the copy.
    QVarLengthArray<QBaseIo*, 64> ios;
    QHash<int, QBaseIo*> numbered;
    bool built = false;
};

// Reads the I/O records of a module that has no reader of its own. A module without records is a
// success. A false result comes from a record with a broken parameter reference and ends
// CreateModIoObjects too.
bool MyObxFileReader::readGeneralIoObjects(const TModule* record, QBaseModule* module)
{
    const quint16 first = qFromLittleEndian<quint16>(record->firstInOffset);
    if (first == ObxIoNone)
        return true;
    int index = first;
    auto* io = static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, first));
    const QTextCodec* codec = m_tables.getMainCodec();
    // Must be made before the loop, while the module still holds nothing but its fixed I/Os.
    FixedIoLookup fixedIos(*module);
    while (io) {
        if (!readGeneralIoRecord(module, io, index, codec, fixedIos))
            return false;
        // The call also moves index on, so index and io name the same record when the next round
        // registers it.
        io = m_tables.getNextTIn(&index, 0);
    }
    return true;
}

// Bit 0 of the flags tells a dynamic I/O, which is created here, from a fixed one, which the
// module already has. A record for which no I/O can be found or made is skipped with true, so the
// rest of the module is still read. False is kept for a parameter table or line that does not
// exist.
bool MyObxFileReader::readGeneralIoRecord(QBaseModule* module, TIn* record, int index, const QTextCodec* codec,
                                          FixedIoLookup& fixedIos)
{
    const int number = qFromLittleEndian<quint16>(record->ioNum);
    QBaseIo* io = nullptr;
    if (record->flags & 0x01) {
        // Checked before the cast, because the byte comes straight from the file and need not be a
        // value of the enum.
        if (!isValidDynamicIoType(record->ioType)) {
            MY_LOG_REPEATS_STREAM(QtCriticalMsg, "myobxfilereaderios DynamicIo : bad QBaseIoType")
                << "DynamicIo : bad QBaseIoType !!" << int(record->ioType);
            return true;
        }
        io = module->createDynamicIo(QBaseIoDefs::TypeIo(record->ioType), quint32(number));
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtCriticalMsg, "myobxfilereaderios DynamicIo has not been")
                << "DynamicIo has not been instantiated with type" << int(record->ioType);
            return true;
        }
    } else {
        // Most modules number their I/Os by position; those that do not
        // (the XJERV05's relays and shutters) are found by number.
        io = module->getIo(number);
        // With number 5, the I/O at position 5 is taken if it carries number 5. If that position
        // is empty or holds number 12, the search by number follows.
        if (!io || io->getIoNum() != number)
            io = fixedIos.byNumber(number);
        // A record whose number fits no fixed I/O is passed over without a message.
        if (!io)
            return true;
    }
    registerIoRecord(io, index);
    io->setDataFromStruct(record, codec);
    setIoRoomFromRecord(io, record);

    // Table 0 means that the paramOffset bytes are the parameters themselves. Any other value
    // makes them an index into that table.
    if (record->paramTable != 0) {
        myObxConversionInfo& report = m_project.getConversionInfoRef();
        const QString name = io->getNameWithAddress(false, true, false);
        ZvTable56 table;
        // Without a known table the index has no meaning, so the problem goes into the conversion
        // report for the user and reading stops.
        if (!qZV2_TableManager::validateTableNumber(record->paramTable, table)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderios Unable to convert Data[0] to").noquote()
                << "Unable to convert Data[0] to Table enum " << int(record->paramTable);
            report.addError(
                myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning,
                tr("The item %1 uses an unknown type of parameters (%2) ! Abort.").arg(name).arg(record->paramTable),
                QByteArray(), static_cast<unsigned long>(io->getExtendedAddr()), false);
            return false;
        }
        const int paramIndex = ioParamIndex(record);
        // Tested before the place is stored below, so that the stored place names a record that
        // exists.
        if (!m_tables.getItemInObx(table, quint16(paramIndex))) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderios Invalid offset").noquote()
                << "Invalid offset " << QString::number(paramIndex, 16).rightJustified(4, QLatin1Char('0'))
                << " for Table enum " << int(table);
            report.addError(myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning,
                            tr("Parameters of the item %1 are broken. The line %2 of table %3 is missing ! Abort.")
                                .arg(name)
                                .arg(paramIndex)
                                .arg(int(table)),
                            QByteArray(), static_cast<unsigned long>(io->getExtendedAddr()), false);
            return false;
        }
        // Stored whether or not the parameters are accepted afterwards, because addParamExtraData
        // finds the record of a voken output through this place.
        m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(io->getExtendedAddr()),
                                              qMakePair(record->paramTable, quint16(paramIndex)));
        // A false result does not stop the reading: the I/O is already registered and has its name
        // and room.
        readIoParamRecord(io, record);
    } else {
        readIoInlineParams(io, record);
    }

    // The fan regulator of a fan-coil module shows its speeds by default.
    if (module->getModuleType() == 39 && io->getQBaseIoType() == QBaseIoDefs::TypeXhumoComboIo) {
        // Only slots with image 0 are filled, so choices saved in the file survive: 0, 300, 0, 0
        // becomes 107, 300, 221, 222.
        const quint16 defaults[] = {107, 106, 221, 222};
        for (int slot = 0; slot < 4; ++slot) {
            if (io->getImage(slot) == 0)
                io->setImage(defaults[slot], slot);
        }
    }
    return true;
}

// Fills an I/O from its parameter record. The I/O type selects the class, the table and the record
// layout, and all three must agree with the file. If one does not, the chain of conditions stops
// before fillObject, the I/O keeps the values it has and the result is false. A new I/O type needs
// a case here, or its parameters are ignored.
bool MyObxFileReader::readIoParamRecord(QBaseIo* io, const TIn* record)
{
    using namespace MyObxFileTables56;
    using Filler = MyObxFileTablesFiller56;
    const quint8 table = record->paramTable;
    const int index = ioParamIndex(record);
    // Text inside parameter records is decoded with this codec, while the I/O records themselves
    // are read with the main codec.
    const QTextCodec* sDataCodec = m_tables.getSDataCodec();
    switch (int(io->getQBaseIoType())) {
    case 46: {
        auto* rgbw = dynamic_cast<MyRgbwIo*>(io);
        const auto* param = table == TableParametre8 ? paramRecordAt<SData8V4>(table, index) : nullptr;
        return rgbw && param && Filler::fillObject(*rgbw, *param);
    }
    case 60: {
        // Reads the same table and layout as case 46; the class of the object selects the
        // fillObject overload.
        auto* led = dynamic_cast<QPoluIo*>(io);
        const auto* param = table == TableParametre8 ? paramRecordAt<SData8V4>(table, index) : nullptr;
        return led && param && Filler::fillObject(*led, *param);
    }
    case 41: {
        auto* wind = dynamic_cast<MyWindIo*>(io);
        const auto* param = table == TableParametre16 ? paramRecordAt<SData16V4>(table, index) : nullptr;
        return wind && param && Filler::fillObject(*wind, *param);
    }
    case 9: {
        auto* ir = dynamic_cast<QIrIo*>(io);
        const auto* param = table == TableParametre32 ? paramRecordAt<SData32V4>(table, index) : nullptr;
        return ir && param && Filler::fillObject(*ir, *param);
    }
    case 42: {
        auto* driver = dynamic_cast<MyBvokIo*>(io);
        const auto* param = table == TableParametre32 ? paramRecordAt<SData32V4>(table, index) : nullptr;
        return driver && param && Filler::fillObject(*driver, *param);
    }
    case 3: {
        // Here, as for Dali below, the target is the parameter object inside the I/O and not the
        // I/O itself.
        auto* dimmer = dynamic_cast<QDimIo*>(io);
        const auto* param = table == TableParamDimmer ? paramRecordAt<SParamDimmerV2>(table, index) : nullptr;
        return dimmer && param && Filler::fillObject(dimmer->getDimParamRef(), *param);
    }
    case 29: {
        auto* dali = dynamic_cast<QDaliIo*>(io);
        const auto* param = table == TableParamDyn ? paramRecordAt<SParamDaliIOV2>(table, index) : nullptr;
        return dali && param && Filler::fillObject(dali->getDaliParamRef(), *param);
    }
    case 25: {
        auto* dmx = dynamic_cast<QDmxIo*>(io);
        const auto* param = table == TableParamDmxIo ? paramRecordAt<SParamDMXIOV1>(table, index) : nullptr;
        return dmx && param && Filler::fillObject(*dmx, *param, sDataCodec);
    }
    case 26: {
        auto* pulse = dynamic_cast<QPulseIo*>(io);
        const auto* param = table == TableParametre48 ? paramRecordAt<SData48V4>(table, index) : nullptr;
        return pulse && param && Filler::fillObject(*pulse, *param, sDataCodec);
    }
    case 27: {
        auto* combination = dynamic_cast<QPulseCombinationIo*>(io);
        const auto* param = table == TableParametre48 ? paramRecordAt<SData48V4>(table, index) : nullptr;
        return combination && param && Filler::fillObject(*combination, *param, sDataCodec);
    }
    case 8: {
        auto* sensor = dynamic_cast<QTempIo*>(io);
        const auto* param = table == TableParametre127 ? paramRecordAt<SParamSondeV4>(table, index) : nullptr;
        if (!sensor || !param || !Filler::fillObject(*sensor, *param))
            return false;
        // Reached only when the table is TableParametre127, since param would be null otherwise,
        // so the constant and the record's table byte are the same value.
        m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(sensor->getExtendedAddr()),
                                              qMakePair(quint8(TableParametre127), quint16(index)));
        return true;
    }
    case 20: {
        auto* output = dynamic_cast<QVokenOutIo*>(io);
        // This table also holds the pulse records, read above as SData48V4. The I/O type decides
        // which layout applies, as the table number cannot.
        const auto* param = table == TableParametre48 ? paramRecordAt<SParamVOKENOUTV4>(table, index) : nullptr;
        return output && param && Filler::fillObject(*output, *param);
    }
    default:
        return false;
    }
}

// Counterpart of readIoParamRecord for records with parameter table 0. The filler gets a bare
// pointer into the record without a length, so it must know for itself how many bytes belong to
// the parameters. Types without inline parameters give false, which the caller does not treat as
// an error.
bool MyObxFileReader::readIoInlineParams(QBaseIo* io, const TIn* record)
{
    using Filler = MyObxFileTablesFiller56;
    const unsigned char* data = record->paramOffset;
    switch (int(io->getQBaseIoType())) {
    case 2:
    case 53: {
        // Most records of a project are inputs, of a handful of classes.
        thread_local MyObxDowncastMemo<QInputIo, QBaseIo> asInput;
        // The memo lives on from call to call, so it can reuse what it learned about a class.
        // Being thread_local, it is not shared between threads and needs no lock.
        QInputIo* input = asInput(io);
        return input && Filler::fillObject(*input, data);
    }
    case 23: {
        auto* out = dynamic_cast<QOut10VIo*>(io);
        return out && Filler::fillObject(*out, data);
    }
    case 34: {
        auto* mov = dynamic_cast<QMovIo*>(io);
        return mov && Filler::fillObject(*mov, data);
    }
    case 15: {
        auto* led = dynamic_cast<QOutputC8Io*>(io);
        return led && Filler::fillObject(*led, data);
    }
    case 18: {
        auto* sound = dynamic_cast<QSoundIo*>(io);
        return sound && Filler::fillObject(*sound, data);
    }
    case 6: {
        auto* shutter = dynamic_cast<QNepoIo*>(io);
        return shutter && Filler::fillObject(*shutter, data);
    }
    default: return false;
    }
}

// Each shutter takes two consecutive records, the even one for moving up and the odd one for
// moving down. The name, room and other data come from the up record; the down record adds its
// travel time. On a failure the shutters read so far stay registered.
bool MyObxFileReader::CreateNepoIoObject(const TModule* record, QBaseModule* module)
{
    const int first = qFromLittleEndian<quint16>(record->firstInOffset);
    // Two records per shutter, with 8 as the upper limit: three shutters give 6 records, and five
    // would still give 8.
    const int records = qMin(2 * module->getNumberOfIo(), 8);
    const QTextCodec* codec = m_tables.getMainCodec();
    QNepoIo* shutter = nullptr;
    for (int i = 0; i < records; ++i) {
        // Kept as int so that a sum above 65535 is noticed by the test below instead of wrapping
        // round to the start of the table.
        const int index = first + i;
        auto* io = index <= 0xFFFF
                       ? static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, quint16(index)))
                       : nullptr;
        // The local address shows whether the record still belongs to this module. Without the
        // test, a module with too few records would take over those of its neighbour.
        if (!io || qFromLittleEndian<quint16>(io->localAdr) != module->getLocalAdr()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios ERROR IO NEPO not found")
                << "ERROR IO NEPO not found";
            return false;
        }
        // Records 4 and 5 both give k = 2: record 4 selects the shutter and sets its up time,
        // record 5 finds it still in shutter and sets the down time.
        const int k = i / 2;
        if (i % 2 == 0) {
            shutter = dynamic_cast<QNepoIo*>(module->getIo(k));
            if (!shutter) {
                MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderios Unable to convert QBaseIo to")
                    << "Unable to convert QBaseIo to QNepoIo";
                return false;
            }
            // The record carries 2k; the name belongs to I/O k.
            const quint16 stored = io->ioNum;
            // The number is changed in the stored record itself, because setDataFromStruct reads
            // it from there. For the shutter at k = 3 the record holds 6 and shows 3 during the
            // call.
            io->ioNum = qToLittleEndian<quint16>(quint16(k));
            shutter->setDataFromStruct(io, codec);
            // The stored value was never converted, so it goes back as it is, and later users of
            // the record see the number from the file.
            io->ioNum = stored;
            registerIoRecord(shutter, index);
            setIoRoomFromRecord(shutter, io);
            shutter->setUpTimeout(obxTravelTime(io->paramOffset[0]));
        } else if (shutter) {
            // Only the place is stored for the second record. The offset in the shutter and the
            // entry in m_objectMap remain those made for the up record.
            m_tables.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(shutter->getExtendedAddr()),
                                               qMakePair(MyObxFileTables56::TableInputs, quint16(index)));
            shutter->setDownTimeout(obxTravelTime(io->paramOffset[0]));
        }
    }
    return true;
}

// Reads the single shutter of this module from one record. The record must exist and carry the
// module's local address, and the module's first I/O must be a QNepobtIo; otherwise nothing is
// changed.
bool MyObxFileReader::CreateNepoBtIoObject(const TModule* record, QBaseModule* module)
{
    const quint16 first = qFromLittleEndian<quint16>(record->firstInOffset);
    auto* io = static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, first));
    if (!io || qFromLittleEndian<quint16>(io->localAdr) != module->getLocalAdr()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios ERROR IO NEPO not found") << "ERROR IO NEPO not found";
        return false;
    }
    auto* shutter = dynamic_cast<QNepobtIo*>(module->getIo(0));
    if (!shutter) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereaderios Unable to convert QBaseIo to")
            << "Unable to convert QBaseIo to QNepobtIo";
        return false;
    }
    // Sets the number in the stored record to that of the module's first I/O, before
    // setDataFromStruct reads it. Zero is the same in either byte order, so no conversion is
    // needed.
    io->ioNum = 0;
    shutter->setDataFromStruct(io, m_tables.getMainCodec());
    registerIoRecord(shutter, first);
    setIoRoomFromRecord(shutter, io);
    return true;
}

// Expects a fixed layout: the fan at first, two records that are not read, then the relays from
// first + 3. With first = 100 the relays start at 103. If a relay is missing, the fan and the
// relays before it stay registered.
bool MyObxFileReader::createXkolaIoObject(const TModule* record, QBaseModule* module)
{
    const int first = qFromLittleEndian<quint16>(record->firstInOffset);
    const QTextCodec* codec = m_tables.getMainCodec();
    // Gives null for an index beyond the table's range, for a missing record and for one with
    // another local address, so the callers need a single test.
    auto recordAt = [this, module](int index) -> TIn* {
        auto* io = index <= 0xFFFF
                       ? static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, quint16(index)))
                       : nullptr;
        return io && qFromLittleEndian<quint16>(io->localAdr) == module->getLocalAdr() ? io : nullptr;
    };
    TIn* fanRecord = recordAt(first);
    // Counted within its type: this is the first fan I/O, whatever its position among all I/Os of
    // the module.
    QBaseIo* fan = module->getIo(QBaseIoDefs::TypeFanIo, 0);
    if (!fanRecord || !fan) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios io Not found or local adr is")
            << "io Not found or local adr is different";
        return false;
    }
    registerIoRecord(fan, first);
    fan->setDataFromStruct(fanRecord, codec);
    // Applied after setDataFromStruct, so that images from the record are already in place and
    // only empty slots are filled: 0, 0, 300, 0 becomes 107, 106, 300, 107.
    const quint16 defaults[] = {107, 106, 107, 107};
    for (int slot = 0; slot < 4; ++slot) {
        if (fan->getImage(slot) == 0)
            fan->setImage(defaults[slot], slot);
    }
    setIoRoomFromRecord(fan, fanRecord);
    // Two placeholder records follow the fan.
    const int relays = module->getNumberOfIo(QBaseIoDefs::TypeTorIo);
    for (int k = 0; k < relays; ++k) {
        // The record is found by position, the relay by its count within its type, so both must be
        // in the same order.
        TIn* relayRecord = recordAt(first + 3 + k);
        QBaseIo* relay = module->getIo(QBaseIoDefs::TypeTorIo, k);
        if (!relayRecord || !relay) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios io Not found or local adr is")
                << "io Not found or local adr is different";
            return false;
        }
        registerIoRecord(relay, first + 3 + k);
        relay->setDataFromStruct(relayRecord, codec);
        setIoRoomFromRecord(relay, relayRecord);
    }
    return true;
}

// One I/O record serves two objects: the analogue input, and the temperature I/O if the parameter
// record names a sensor record. The input is registered before the parameters are checked, so it
// stays known to later steps even when this returns false.
bool MyObxFileReader::CreateIn10VObject(const TModule* record, QBaseModule* module)
{
    const quint16 first = qFromLittleEndian<quint16>(record->firstInOffset);
    auto* io = static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, first));
    auto* in10V = dynamic_cast<QIn10VModule*>(module);
    QIn10VIo* analog = in10V ? in10V->getAnalogIo() : nullptr;
    if (!io || !analog) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios In10V input not found") << "In10V input not found";
        return false;
    }
    const QTextCodec* codec = m_tables.getMainCodec();
    analog->setDataFromStruct(io, codec);
    registerIoRecord(analog, first);

    ZvTable56 table;
    // Tested apart from paramRecordAt, which gives null for an unknown table as well, so that the
    // two cases get different messages.
    if (!qZV2_TableManager::validateTableNumber(io->paramTable, table)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios Unable to convert Data[0] to (484)")
            << "Unable to convert Data[0] to Table enum " << int(io->paramTable);
        return false;
    }
    const int paramIndex = ioParamIndex(io);
    const auto* param = paramRecordAt<MyObxFileTables56::SData32V4>(io->paramTable, paramIndex);
    if (!param) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios parameters not found")
            << "parameters not found " << int(table);
        return false;
    }
    // The parameters go into the module, not into the analogue I/O. A refusal ends the reading
    // before the type, the parameter place and the room are set.
    if (!MyObxFileTablesFiller56::fillObject(*in10V, *param, m_tables.getSDataCodec()))
        return false;
    // The I/O record's mode byte decides over the parameter record's.
    in10V->setConfigurationType(io->moduleConfig == MyObxFileTablesFiller56::AnalogModeTemperature
                                    ? In10VTypes::TypeIn10VSensor
                                    : In10VTypes::TypeIn10VIo);
    m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(analog->getExtendedAddr()),
                                          qMakePair(io->paramTable, quint16(paramIndex)));
    setIoRoomFromRecord(analog, io);

    const auto* bytes = reinterpret_cast<const quint8*>(param);
    // The sensor is optional: any other table byte means that there is none, and the module is
    // complete at this point.
    if (bytes[MyObxFileTablesFiller56::AnalogSensorTableAt] != MyObxFileTables56::TableParametre127)
        return true;
    const quint16 sensorOffset = qFromLittleEndian<quint16>(bytes + MyObxFileTablesFiller56::AnalogSensorOffsetAt);
    QTempIo* temperature = in10V->getTemperatureIo();
    const auto* sensorRecord =
        paramRecordAt<MyObxFileTables56::SParamSondeV4>(MyObxFileTables56::TableParametre127, sensorOffset);
    // The analogue input is finished by now, so false here concerns the temperature I/O alone.
    if (!temperature || !sensorRecord)
        return false;
    // Takes the general data from the input's record, since the temperature I/O has no record of
    // its own. The sensor values follow from the second record.
    temperature->setDataFromStruct(io, codec);
    // A record the filler refuses leaves the sensor's defaults.
    MyObxFileTablesFiller56::fillObject(*temperature, *sensorRecord);
    m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(temperature->getExtendedAddr()),
                                          qMakePair(quint8(MyObxFileTables56::TableParametre127), sensorOffset));
    setIoRoomFromRecord(temperature, io);
    return true;
}

// Reads consecutive records, starting at first, for as long as they carry the local address of the
// first one. The module creates the I/Os itself through appendIo. A DMX I/O whose parameter record
// is missing or refused still exists and is registered.
bool MyObxFileReader::readDmxIoRecords(const TModule* record, QBaseModule* module, bool luxa02)
{
    const quint16 first = qFromLittleEndian<quint16>(record->firstInOffset);
    // A DMX interface without outputs is written without records, the
    // XLUXA02 as the older interface.
    if (first == ObxIoNone)
        return true;
    auto* io = static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, first));
    if (!io) {
        // The flag changes nothing but the text of this message; which class creates the I/Os is
        // found by the casts below.
        if (luxa02)
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios Dmx input not found") << "Dmx input not found";
        else
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios Dmx input not found (533)").noquote()
                << "Dmx input not found" << first << module->getModuleName()
                << QStringLiteral("0x%1").arg(module->getAbsoluteAdr(), 8, 16, QLatin1Char('0'));
        return false;
    }
    const QTextCodec* codec = m_tables.getMainCodec();
    // Left in file byte order, which is enough because it is compared for equality with values in
    // the same order.
    const quint16 localAdr = io->localAdr;
    int index = first;
    while (io && io->localAdr == localAdr) {
        // A record without a parameter table creates no I/O, but it does not end the run either.
        if (io->paramTable != 0) {
            QDmxIo* dmx = nullptr;
            if (auto* luxa = dynamic_cast<MyLuxa02Module*>(module))
                dmx = luxa->appendIo(io, codec);
            else if (auto* dmxModule = dynamic_cast<QDmxModule*>(module))
                dmx = dmxModule->appendIo(io, codec);
            if (dmx) {
                registerIoRecord(dmx, index);
                // The parameter place is stored for this table alone, and before the record is
                // read, so it is there even if the filler refuses the record.
                if (io->paramTable == MyObxFileTables56::TableParamDmxIo) {
                    const int paramIndex = ioParamIndex(io);
                    m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(dmx->getExtendedAddr()),
                                                          qMakePair(io->paramTable, quint16(paramIndex)));
                    const auto* param =
                        paramRecordAt<MyObxFileTables56::SParamDMXIOV1>(MyObxFileTables56::TableParamDmxIo, paramIndex);
                    if (param && MyObxFileTablesFiller56::fillObject(*dmx, *param, m_tables.getSDataCodec()))
                        setIoRoomFromRecord(dmx, io);
                }
            }
        }
        // index is an int, so after 65535 it becomes 65536 and the loop ends. As a quint16 it
        // would go back to 0 and start the table again.
        if (++index > 0xFFFF)
            break;
        io = static_cast<TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, quint16(index)));
    }
    return true;
}

bool MyObxFileReader::createDmxIoObject(const TModule* record, QBaseModule* module)
{
    return readDmxIoRecords(record, module, false);
}

bool MyObxFileReader::createLuxa02IoObject(const TModule* record, QBaseModule* module)
{
    return readDmxIoRecords(record, module, true);
}

namespace {

// Walks a nextIo chain from first: at most MaxChainedIoRecords records, each
// visited once; every stop that is not the chain's end is logged.
template<typename Visit>
void walkObxIoChain(const qZV2_TableManager& tables, int first, const char* kind, Visit visit)
{
    // Offsets already visited; a chain that comes back to one of them would otherwise create its
    // I/Os again.
    QSet<int> seen;
    int index = first;
    int followed = 0;
    while (true) {
        auto* io = static_cast<TIn*>(tables.getItemInObx(MyObxFileTables56::TableInputs, quint16(index)));
        // Callers have checked the first record and later offsets are tested below, so this is a
        // last guard and logs nothing.
        if (!io)
            return;
        // Entered before the next offset is examined, so a record that names itself is recognised
        // too.
        seen.insert(index);
        // Runs before the link is read, so visit must leave nextInOffset as it is.
        visit(io, index);
        const quint16 next = qFromLittleEndian<quint16>(io->nextInOffset);
        if (next == ObxIoNone)
            return;
        // Counts the links, with the first record already visited. With a limit of 3, the third
        // record is visited, followed reaches 3 and the walk stops. A chain of exactly 3 records
        // has already returned at its end mark.
        if (++followed >= MyObxFileReader::MaxChainedIoRecords) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios Loop reading %1 Io > %2").noquote()
                << QStringLiteral("Loop reading %1 Io > %2").arg(kind).arg(MyObxFileReader::MaxChainedIoRecords);
            return;
        }
        // Tested before the link is followed, so that a link beyond the table is logged and not
        // just dropped.
        if (next >= tables.GetTableCount(MyObxFileTables56::TableInputs)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios %1 Io chain names the missing").noquote()
                << QStringLiteral("%1 Io chain names the missing record %2, stopped").arg(kind).arg(next);
            return;
        }
        if (seen.contains(next)) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios %1 Io chain loops back to record").noquote()
                << QStringLiteral("%1 Io chain loops back to record %2, stopped").arg(kind).arg(next);
            return;
        }
        index = next;
    }
}

} // namespace

// Creates one I/O for each record of the chain that starts at the module's first record. That
// record must exist and carry the module's local address before anything is created.
bool MyObxFileReader::createDaliIoObject(const TModule* record, QBaseModule* module)
{
    const quint16 first = qFromLittleEndian<quint16>(record->firstInOffset);
    const auto* io = static_cast<const TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, first));
    if (!io) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios Dali input not found") << "Dali input not found";
        return false;
    }
    if (qFromLittleEndian<quint16>(io->localAdr) != module->getLocalAdr()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios No slave/IO associated to this")
            << "No slave/IO associated to this XSELU01 module";
        return false;
    }
    const QTextCodec* codec = m_tables.getMainCodec();
    walkObxIoChain(m_tables, first, "Dali", [&](TIn* chained, int index) {
        auto* dali = new QDaliIo(module, int(qFromLittleEndian<quint16>(chained->ioNum)));
        dali->setDataFromStruct(chained, codec);
        registerIoRecord(dali, index);
        module->addDynamicIo(dali);
        // The I/O is already part of the module here. Missing or refused parameters leave it with
        // its defaults and without a stored parameter place, and the chain goes on.
        if (chained->paramTable == MyObxFileTables56::TableParamDyn) {
            const int paramIndex = ioParamIndex(chained);
            const auto* param =
                paramRecordAt<MyObxFileTables56::SParamDaliIOV2>(MyObxFileTables56::TableParamDyn, paramIndex);
            if (param && MyObxFileTablesFiller56::fillObject(dali->getDaliParamRef(), *param)) {
                m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(dali->getExtendedAddr()),
                                                      qMakePair(chained->paramTable, quint16(paramIndex)));
                setIoRoomFromRecord(dali, chained);
            }
        }
    });
    return true;
}

// Works like createDaliIoObject, but needs the concrete module class, because the drivers are
// added with addBvokIo. The cast is therefore checked together with the first record, before any
// driver is created.
bool MyObxFileReader::createVedaloIoObject(const TModule* record, QBaseModule* module)
{
    auto* vedalo = dynamic_cast<MyVedalo01Module*>(module);
    const quint16 first = qFromLittleEndian<quint16>(record->firstInOffset);
    const auto* io = static_cast<const TIn*>(m_tables.getItemInObx(MyObxFileTables56::TableInputs, first));
    if (!io || !vedalo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios XBVOK input not found") << "XBVOK input not found";
        return false;
    }
    if (qFromLittleEndian<quint16>(io->localAdr) != module->getLocalAdr()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfilereaderios No slave/IO associated to this")
            << "No slave/IO associated to this XVEDALO01 module";
        return false;
    }
    const QTextCodec* codec = m_tables.getMainCodec();
    walkObxIoChain(m_tables, first, "XBVOK", [&](TIn* chained, int index) {
        // Each driver keeps the number it was saved with, gaps included.
        auto* driver = new MyBvokIo(module, int(qFromLittleEndian<quint16>(chained->ioNum)));
        // The offset given by the walk is the record's real place in the table, which need not
        // follow the one before it.
        registerIoRecord(driver, index);
        driver->setDataFromStruct(chained, codec);
        vedalo->addBvokIo(driver);
        if (chained->paramTable == MyObxFileTables56::TableParametre32) {
            const int paramIndex = ioParamIndex(chained);
            const auto* param =
                paramRecordAt<MyObxFileTables56::SData32V4>(MyObxFileTables56::TableParametre32, paramIndex);
            // The place is stored after the filler has accepted the record, so a driver with
            // refused parameters has none.
            if (param && MyObxFileTablesFiller56::fillObject(*driver, *param)) {
                m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(driver->getExtendedAddr()),
                                                      qMakePair(chained->paramTable, quint16(paramIndex)));
                setIoRoomFromRecord(driver, chained);
            }
        }
    });
    return true;
}

// Gives each XHUMO01 fan coil the sensor that regulates it. The file is not read here: the
// relation is taken from the sensors' regulation links, so these must be complete before the call.
// A fan coil without such a sensor is left unchanged.
void MyObxFileReader::initializeXhumoTempIo()
{
    const QList<QBaseModule*> fanCoils = m_project.getModuleListByModType(QBaseModuleDefs::XHUMO01);
    if (fanCoils.isEmpty())
        return;
    // Collected once for the whole project, so the modules are not searched again for each fan
    // coil.
    QList<QTempIo*> sensors;
    for (QBaseModule* module : m_project.getModuleList()) {
        const int count = module->getNumberOfIo(QBaseIoDefs::TypeTempIo);
        for (int i = 0; i < count; ++i) {
            if (auto* sensor = dynamic_cast<QTempIo*>(module->getIo(QBaseIoDefs::TypeTempIo, i)))
                sensors.append(sensor);
        }
    }
    for (QBaseModule* module : fanCoils) {
        auto* fanCoil = dynamic_cast<QFanModule*>(module);
        QBaseIo* regulator = module->getIo(QBaseIoDefs::TypeXhumoComboIo, 0);
        // A module of this type without the expected class or without a regulator I/O cannot be
        // matched and is passed over.
        if (!fanCoil || !regulator)
            continue;
        for (QTempIo* sensor : sensors) {
            bool regulates = false;
            for (const QRegulationLink* link : sensor->getRegulationList()) {
                // Compares the objects themselves, so the link must point to the very I/O that the
                // module holds. Null links are skipped.
                if (link && link->getOutputIo() == regulator) {
                    regulates = true;
                    break;
                }
            }
            if (regulates) {
                // The first match in project order is taken. If two sensors regulate the same fan
                // coil, the one from the earlier module wins.
                fanCoil->setRelatedTempIo(sensor);
                break;
            }
        }
    }
}
