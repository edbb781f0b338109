/*
 * Turns the module table of a loaded project file into module objects and hands them to the
 * project. The records are walked in table order, and each one passes checks on its type, its
 * address and its support status before a constructor is picked by type number. The new object is
 * then checked against the addresses already taken, filled from a parameter table or from bytes
 * inside the record itself, and only after that added to the project and to m_objectMap. A refused
 * record gets an entry in the conversion report and usually has its used flag cleared, while the
 * walk goes on with the next one.
 */
#include "core/obx/myobxfilereader.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/myridevodazamodule.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/myxhavi0xmodule.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/myxpeda02module.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qb2module.h"
#include "core/modules/bus/qb4module.h"
#include "core/modules/bus/qb6module.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qirmodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qkemal01module.h"
#include "core/modules/bus/qkemal02module.h"
#include "core/modules/bus/qkemal04module.h"
#include "core/modules/bus/qkemal06module.h"
#include "core/modules/bus/qledmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmiro01module.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/modules/bus/qmiro04module.h"
#include "core/modules/bus/qmodbusmodule.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qnepomodule.h"
#include "core/modules/bus/qout10vmodule.h"
#include "core/modules/bus/qpolu02module.h"
#include "core/modules/bus/qpolu04module.h"
#include "core/modules/bus/qpolu06module.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qrula02module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/bus/qwikavmodule.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/modules/bus/qxpedamodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/family/mybasekemal0xmodule.h"
#include "core/modules/family/mybasemiro0xmodule.h"
#include "core/modules/family/mybasepoluxmodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/mybusmoduletools.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/qdummymodule.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"

#include <QTextCodec>
#include <QtEndian>
#include <QtDebug>

#include <array>

namespace {

using ZvTable56Alias = MyObxFileTables56::ZvTable56;
using ObxModuleBuilder = QBaseModule* (*)(QBaseModuleDefs::ModuleType type, const TModule* record,
                                          const QTextCodec* codec);

// Each instantiation is an ordinary function with the ObxModuleBuilder signature, which lets
// constructors of unrelated classes sit in one table. The type parameter stays unnamed because
// these classes take only the record and the codec.
template <typename Module>
QBaseModule* buildObxModule(QBaseModuleDefs::ModuleType, const TModule* record, const QTextCodec* codec)
{
    // The caller owns the returned object until the project accepts it.
    return new Module(record, codec);
}

// For classes that serve several module types.
template <typename Module>
QBaseModule* buildObxTypedModule(QBaseModuleDefs::ModuleType type, const TModule* record, const QTextCodec* codec)
{
    // The type goes to the constructor, so one class can tell its variants apart: types 50 and 55
    // both give a QXolm02Module, and 94 and 95 both give a MyXhavi0xModule.
    return new Module(type, record, codec);
}

// Module type to the class built from its record; null for a type without one.
ObxModuleBuilder obxModuleBuilder(int type)
{
    // A local type with a filling constructor lets the table be a constant that is filled by index
    // once, with no start-up work before the first lookup.
    struct Builders
    {
        // The braces set all 256 slots to null, so a number that gets no assignment below reads as
        // "no class" and not as a stray pointer.
        std::array<ObxModuleBuilder, 256> byType{};
        Builders()
        {
            // The index is the type number stored in the file, so an entry must never be
            // renumbered. A new type needs its line here, the typed builder if its constructor
            // takes the type, and a case in readModuleParameters if it has stored parameters. It
            // must also be absent from the deprecated and unhandled lists, which are consulted
            // before this table.
            byType[1] = &buildObxModule<QQuma08Module>;
            byType[2] = &buildObxModule<QB1Module>;
            byType[3] = &buildObxModule<QB2Module>;
            byType[4] = &buildObxModule<QB4Module>;
            byType[5] = &buildObxModule<QB6Module>;
            byType[6] = &buildObxModule<QMireModule>;
            byType[7] = &buildObxModule<QNepoModule>;
            byType[8] = &buildObxModule<QWikaModule>;
            byType[9] = &buildObxModule<QDimModule>;
            byType[10] = &buildObxModule<QRula01Module>;
            byType[11] = &buildObxTypedModule<QRula02Module>;
            byType[13] = &buildObxModule<QIrModule>;
            byType[14] = &buildObxModule<QLedModule>;
            byType[15] = &buildObxModule<QQuma04Module>;
            byType[22] = &buildObxModule<QLino_01Module>;
            byType[23] = &buildObxModule<QXkolaModule>;
            byType[24] = &buildObxModule<QMovModule>;
            byType[30] = &buildObxModule<QNepobtModule>;
            byType[31] = &buildObxModule<QIn10VModule>;
            byType[34] = &buildObxModule<QWikavModule>;
            byType[35] = &buildObxModule<QAmpliModule>;
            byType[36] = &buildObxModule<QOut10VModule>;
            byType[37] = &buildObxModule<QFyroModule>;
            byType[38] = &buildObxModule<QVoken01Module>;
            byType[39] = &buildObxModule<QFanModule>;
            byType[40] = &buildObxModule<QXpedaModule>;
            byType[41] = &buildObxModule<QJalen02Module>;
            byType[42] = &buildObxModule<QPolu02Module>;
            byType[46] = &buildObxModule<QMonElecModule>;
            byType[47] = &buildObxModule<QTriElecModule>;
            byType[50] = &buildObxTypedModule<QXolm02Module>;
            byType[52] = &buildObxModule<QDmxModule>;
            byType[53] = &buildObxModule<QModBusModule>;
            byType[55] = &buildObxTypedModule<QXolm02Module>;
            byType[60] = &buildObxModule<QPolu04Module>;
            byType[61] = &buildObxModule<QPulseModule>;
            byType[63] = &buildObxModule<QSeluModule>;
            byType[65] = &buildObxModule<QMiro01Module>;
            byType[66] = &buildObxModule<QMiro02Module>;
            byType[67] = &buildObxModule<QMiro04Module>;
            byType[69] = &buildObxModule<QPolu06Module>;
            byType[70] = &buildObxModule<QQuma20Module>;
            byType[73] = &buildObxModule<MySiro01Module>;
            byType[74] = &buildObxModule<MyLuxa02Module>;
            byType[76] = &buildObxModule<QKemal01Module>;
            byType[77] = &buildObxModule<QKemal02Module>;
            byType[78] = &buildObxModule<QKemal04Module>;
            byType[79] = &buildObxModule<QKemal06Module>;
            byType[82] = &buildObxModule<MyJerv02Module>;
            byType[84] = &buildObxModule<MyJerv04Module>;
            byType[85] = &buildObxModule<MyXolm05Module>;
            byType[86] = &buildObxModule<MyPero01Module>;
            byType[87] = &buildObxModule<MyPero02Module>;
            byType[88] = &buildObxModule<MyPaso06Module>;
            byType[90] = &buildObxModule<MyVedalo01Module>;
            byType[92] = &buildObxModule<MyXkroma01Module>;
            byType[93] = &buildObxModule<MyUpok02Module>;
            byType[94] = &buildObxTypedModule<MyXhavi0xModule>;
            byType[95] = &buildObxTypedModule<MyXhavi0xModule>;
            byType[97] = &buildObxModule<MyRamq02Module>;
            byType[100] = &buildObxModule<MyPolutxModule>;
            byType[101] = &buildObxModule<MyPaso07Module>;
            byType[102] = &buildObxModule<MyRidevodazaModule>;
            byType[103] = &buildObxModule<MyJerv05Module>;
            byType[104] = &buildObxModule<MyBato01Module>;
            byType[106] = &buildObxModule<MyXpeda02Module>;
            byType[241] = &buildObxModule<MyGenModbusModule>;
            byType[243] = &buildObxModule<MyAircoModbusModule>;
        }
    };
    // Built on the first call and shared by later ones; the language guarantees a single
    // initialization even with concurrent callers.
    static const Builders builders;
    // The range test comes before the conversion to size_t, since a negative number would turn
    // into a huge index. Type 24 gives the QMovModule builder, 12 gives null from an empty slot,
    // and 256 gives null from the range test.
    return type >= 0 && type < int(builders.byType.size()) ? builders.byType[size_t(type)] : nullptr;
}

// The length is bounded by the size of the field, so a name that fills it completely, with no
// terminating NUL, is still read without running into the next field.
QString obxModuleRecordName(const TModule* record)
{
    return QString::fromUtf8(record->name, int(qstrnlen(record->name, sizeof(record->name))));
}

// This constructor copies the bytes, so clearing the record's used flag afterwards does not change
// what the report was given.
QByteArray obxModuleRecordBytes(const TModule* record)
{
    return QByteArray(reinterpret_cast<const char*>(record), int(sizeof(TModule)));
}

} // namespace

// Types that are dropped with a warning and leave no object behind. CreateModuleItem asks this
// before isUnhandledModuleType, so a number put in both lists would count as deprecated.
bool MyObxFileReader::isDeprecatedModuleType(int type)
{
    switch (type) {
    case 12: case 17: case 19: case 20: case 21: case 26: case 27: case 28: case 33: case 43:
    case 44: case 45: case 49: case 51: case 54: case 58: case 62: case 71: case 72: case 75:
        return true;
    default:
        return false;
    }
}

// Types that have no class of their own here but still get a QDummyModule in the project, unlike
// the deprecated ones. None of these numbers has a builder in the table above; one added there
// would have no effect while the number stays in this list.
bool MyObxFileReader::isUnhandledModuleType(int type)
{
    switch (type) {
    case 25: case 56: case 57: case 59: case 68: case 81: case 83: case 98: case 105: case 107: case 108:
    case 109: case 110: case 242: case 244: case 246: case 247: case 248: case 251: case 252: case 253: case 254:
        return true;
    default:
        return false;
    }
}

// Builds the modules of the whole table. The result is false only when a record cannot be fetched,
// because CreateModuleItem answers true for a record it merely skips. Modules added before such a
// stop remain in the project.
bool MyObxFileReader::CreateModuleObjects()
{
    // Fetched once and passed down, as the same codec serves all the records.
    const QTextCodec* codec = m_tables.getMainCodec();
    // All modules are built under one language: their I/O names are
    // translated once per pattern.
    const MyBusModuleTools::NamesScope names;
    const int count = m_tables.GetTableCount(MyObxFileTables56::TableModules);
    // An upper bound, since a record yields one module at most: with 1 module present and 40
    // records, room is made for 41 even if some of them are skipped.
    m_project.reserveModules(m_project.getModuleList().size() + count);
    for (int offset = 0; offset < count; ++offset) {
        // The record is taken as non-const because CreateModuleItem may clear its used flag.
        auto* record = static_cast<TModule*>(
            m_tables.getItemInObx(MyObxFileTables56::TableModules, static_cast<unsigned short>(offset)));
        if (!CreateModuleItem(record, codec))
            return false;
    }
    return true;
}

// Reports a record whose address is already taken and frees the record. The name comes from the
// record and not from a module object, so this works both after the caller has deleted the new
// object and for an old master that never had one. The taken module is only read.
void MyObxFileReader::refuseDuplicateModule(TModule* record, const QBaseModule* taken)
{
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadermodules Module record").noquote()
        << "Module record" << obxModuleRecordName(record) << "at an address already used by"
        << taken->getModuleNameWithAdr(true, false) << "skipped";
    m_project.getConversionInfoRef().addError(
        myObxConversionInfo::ErrModule, myObxConversionInfo::LevelWarning,
        tr("The module %1 has the address of the module %2. It has been removed from the application.")
            .arg(obxModuleRecordName(record), taken->getModuleNameWithAdr(true, false)),
        obxModuleRecordBytes(record), 0, false);
    record->used = 0;
}

// Handles one record from raw bytes to a module known to the project. The order of the steps
// matters: the type is validated before the address, because one type is exempt from the address
// test, and the deprecated and unhandled lists come before any constructor runs. False means only
// that there was no record; the other outcomes return true so that the walk continues.
bool MyObxFileReader::CreateModuleItem(TModule* record, const QTextCodec* codec)
{
    if (!record)
        return false;
    // An empty slot is normal in the table, so it counts as success and is not reported.
    if (record->used == 0)
        return true;
    myObxConversionInfo& report = m_project.getConversionInfoRef();
    // Multi-byte fields are stored little-endian and are converted before use, which keeps the
    // result the same on any host.
    const quint16 rawType = qFromLittleEndian(record->moduleType);
    QBaseModuleDefs::ModuleType type{};
    // One unreadable module record is left out with its entry; the rest of
    // the project still opens.
    if (!QBaseModuleDefs::validateModuleType(static_cast<quint8>(rawType & 0xFF), type)) {
        // The type was looked up by its low byte, but the log and the report show the full 16-bit
        // value: a stored 0x01FF is looked up as 255 and shown as 511.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadermodules Abort createModule. Unknown")
            << "Abort createModule. Unknown module type" << rawType;
        report.addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelError,
                        tr("The application contains a module of unknown type %1. It has been removed from the "
                           "application.")
                            .arg(rawType),
                        obxModuleRecordBytes(record), 0, false);
        // With used cleared, a later pass over the table would take this record for an empty slot,
        // by the test at the top.
        record->used = 0;
        // Returning false here would make CreateModuleObjects abandon the records that follow.
        return true;
    }
    const int typeNumber = int(type);
    const quint32 absoluteAdr = qFromLittleEndian(record->absoluteAdr);
    // An address of another object kind: the project could never find the
    // module by it, and its parent and children would outlive it.
    if (type != QBaseModuleDefs::XJERV01 && !MyObxManager::isModuleAddress(absoluteAdr)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadermodules Module record (278)").noquote()
            << "Module record" << obxModuleRecordName(record) << "has the address"
            << QStringLiteral("0x%1").arg(absoluteAdr, 8, 16, QLatin1Char('0')) << "of another kind of object, skipped";
        // The address is shown as eight hexadecimal digits padded with zeros, so 0x2A reads
        // 0000002a.
        report.addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelError,
                        tr("The module %1 has an invalid address (%2). It has been removed from the application.")
                            .arg(obxModuleRecordName(record))
                            .arg(absoluteAdr, 8, 16, QLatin1Char('0')),
                        obxModuleRecordBytes(record), 0, false);
        record->used = 0;
        return true;
    }
    // Needed only for the reference name in the two messages below on deprecated and unhandled
    // modules.
    const QVersionNumber version(int(qFromLittleEndian(record->version)));

    // This branch must stay ahead of the deprecated list and the builders, as no object is built
    // from such a record. The address looked up has the type number in its top byte and zeros
    // below, so a type numbered 5 would sit at 0x05000000.
    if (type == QBaseModuleDefs::XJERV01) {
        // A second old master would give a second replacement at the same address.
        if (QBaseModule* taken = m_project.getModuleFromAddress(quint32(QBaseModuleDefs::XJERV04) << 24)) {
            refuseDuplicateModule(record, taken);
            return true;
        }
        // The replacement is made by the project itself, from the type alone: neither the name nor
        // the parameters of the old record are passed to it.
        QBaseModule* master = m_project.CreateModuleItem(QBaseModuleDefs::XJERV04, 0, QVersionNumber());
        // The replacement enters the map like any other module, but only if it was really created.
        if (master)
            m_objectMap.insert(master->getExtendedAddr(), master);
        // Reported whether or not the creation succeeded. The entry carries the extended address
        // of the new master, or 0 when there is none, and no record bytes.
        report.addError(myObxConversionInfo::ErrMasterReplaced, myObxConversionInfo::LevelWarning,
                        tr("The application contains a XJERV01. It has been replaced by a XJERV04."), QByteArray(),
                        master ? static_cast<unsigned long>(master->getExtendedAddr()) : 0, false);
        return true;
    }
    // Tested after the address check, so a deprecated type with a bad address is reported for its
    // address.
    if (isDeprecatedModuleType(typeNumber)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadermodules Module deprecated").noquote()
            << "Module deprecated " << typeNumber;
        report.addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelWarning,
                        tr("The deprecated module (%1-%2) has been removed from the application.")
                            .arg(obxModuleRecordName(record), QBaseModuleDefs::getRefNameWithAdr(absoluteAdr, version)),
                        obxModuleRecordBytes(record), 0, false);
        record->used = 0;
        return true;
    }

    QBaseModule* module = nullptr;
    if (isUnhandledModuleType(typeNumber)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadermodules Module not handled").noquote()
            << "Module not handled " << typeNumber;
        report.addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelWarning,
                        tr("The module is not handled (%1-%2). It has been removed from the application.")
                            .arg(obxModuleRecordName(record), QBaseModuleDefs::getRefNameWithAdr(absoluteAdr, version)),
                        obxModuleRecordBytes(record), 0, false);
        // The placeholder goes on through the same address check, parameter step and addModule
        // call as a real module, although its record is released here.
        module = new QDummyModule(record, codec);
        record->used = 0;
    } else if (type == QBaseModuleDefs::DOORSTATION) {
        // Door stations have no slot in the builder table; their own method may return null, which
        // the test below catches.
        module = createDoorStationModule(record, codec);
    } else {
        // A null builder is not an error at this point: module stays null and the branch below
        // reports it.
        if (const ObxModuleBuilder builder = obxModuleBuilder(typeNumber))
            module = builder(type, record, codec);
    }
    if (!module) {
        // The project's own pseudo-module, a door station without its data
        // and any type without a class.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilereadermodules CreateModuleItem : mModule is")
            << "CreateModuleItem : mModule is finally not allocated. Abort";
        report.addError(myObxConversionInfo::ErrModule, myObxConversionInfo::LevelError,
                        tr("The module %1 of type %2 could not be built. It has been removed from the application.")
                            .arg(obxModuleRecordName(record))
                            .arg(typeNumber),
                        obxModuleRecordBytes(record), 0, false);
        record->used = 0;
        return true;
    }
    // The project finds its modules by address: a second module there would
    // be unreachable, and its parent and child links would name the wrong one.
    if (QBaseModule* taken = m_project.getModuleFromAddress(module->getAbsoluteAdr())) {
        // The new object was never given to the project, so it is deleted here. The taken pointer
        // names the other module and stays valid for the report.
        delete module;
        refuseDuplicateModule(record, taken);
        return true;
    }
    // Parameters are read before the module is added, so the project receives an object that is
    // already filled.
    readModuleParameters(record, module);
    if (!m_project.addModule(module)) {
        // Ownership passes to the project only when addModule succeeds; after a refusal the object
        // still belongs to this function.
        delete module;
        record->used = 0;
        return true;
    }
    // Inserted last, so the map never holds a module that was refused and deleted above. The key
    // is the extended address, whereas the duplicate check used the absolute one.
    m_objectMap.insert(module->getExtendedAddr(), module);
    return true;
}

namespace {

// The module's parameter record when the module record names it in table;
// null otherwise (defaults kept).
template<typename Record>
const Record* moduleParamRecord(const qZV2_TableManager& tables, const TModule* record, quint8 table)
{
    // The caller states which table it can interpret; a record that names another one is not read.
    if (record->paramTable != table)
        return nullptr;
    ZvTable56Alias known;
    // The cast below is valid only if the items of the table are exactly as large as Record, so an
    // unknown table or a different size gives null.
    if (!qZV2_TableManager::validateTableNumber(table, known)
        || qZV2_TableManager::GetStructSize(known, 0) != int(sizeof(Record)))
        return nullptr;
    // The offset is put together byte by byte, low byte first: bytes 0x34 and 0x12 give 0x1234,
    // item 4660 of the table.
    const quint16 offset = quint16(record->paramOffset[0] | (record->paramOffset[1] << 8));
    return static_cast<const Record*>(tables.getItemInObx(known, offset));
}

// Fills a module through the class that holds its family's parameters. The result is false if the
// object is not of that family, if there is no matching parameter record, or if fillObject refuses
// it; fillObject is reached only with both pointers set.
template<typename Family, typename Record>
bool readModuleParamRecordAs(const qZV2_TableManager& tables, const TModule* record, QBaseModule* module, quint8 table)
{
    auto* family = dynamic_cast<Family*>(module);
    const Record* param = moduleParamRecord<Record>(tables, record, table);
    return family && param && MyObxFileTablesFiller56::fillObject(*family, *param);
}

template<typename Family>
bool readModuleInlineParamsAs(const TModule* record, QBaseModule* module)
{
    auto* family = dynamic_cast<Family*>(module);
    // Table number 0 means that the offset bytes are not an offset but the parameter values
    // themselves, so they go to fillObject directly.
    return family && record->paramTable == 0 && MyObxFileTablesFiller56::fillObject(*family, record->paramOffset);
}

} // namespace

// Selects the family class, the record layout and the table by the module's type number. Types
// with a common base share a case, such as 2 to 5. Each row must name a class the builder table
// really produces for that type, or the dynamic_cast fails and the defaults stay.
void MyObxFileReader::readModuleParameters(const TModule* record, QBaseModule* module)
{
    using namespace MyObxFileTables56;
    // Becomes true only when a record of a parameter table was applied; the inline cases and the
    // default leave it false.
    bool read = false;
    switch (int(module->getModuleType())) {
    case 2: case 3: case 4: case 5:
        read = readModuleParamRecordAs<MyBaseBxModule, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 65: case 66: case 67:
        read = readModuleParamRecordAs<MyBaseMiro0xModule, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 76: case 77: case 78: case 79:
        read = readModuleParamRecordAs<MyBaseKemal0xModule, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 42: case 60: case 69:
        read = readModuleParamRecordAs<MyBasePoluxModule, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 22:
        read = readModuleParamRecordAs<QLino_01Module, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 30:
        read = readModuleParamRecordAs<QNepobtModule, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 39:
        read = readModuleParamRecordAs<QFanModule, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 88:
        read = readModuleParamRecordAs<MyPaso06Module, SData16V4>(m_tables, record, module, TableParametre16);
        break;
    case 82: case 84: case 103:
        read = readModuleParamRecordAs<MyBaseJervNgModule, SData127V4>(m_tables, record, module, TableParametre127);
        break;
    case 93:
        read = readModuleParamRecordAs<MyUpok02Module, SData127V4>(m_tables, record, module, TableParametre127);
        break;
    case 24:
        // The result is dropped on purpose of the flag above: these bytes hold values, and
        // recording them as a table offset would point at an unrelated item.
        readModuleInlineParamsAs<QMovModule>(record, module);
        break;
    case 46:
        readModuleInlineParamsAs<QMonElecModule>(record, module);
        break;
    case 47:
        readModuleInlineParamsAs<QTriElecModule>(record, module);
        break;
    case 92:
        readModuleInlineParamsAs<MyXkroma01Module>(record, module);
        break;
    case 35: {
        auto* amplifier = dynamic_cast<QAmpliModule*>(module);
        // Handled apart because fillObject also needs the codec for the texts' data. SOptSoundV4
        // is read from the same table as SData127V4 in other cases, and the size test in
        // moduleParamRecord applies to both layouts.
        const auto* param = moduleParamRecord<SOptSoundV4>(m_tables, record, TableParametre127);
        read = amplifier && param && MyObxFileTablesFiller56::fillObject(*amplifier, *param, m_tables.getSDataCodec());
        break;
    }
    case 50: case 55:
        read = readModuleParamRecordAs<QXolm02Module, STOLM_ParamV3>(m_tables, record, module, TableParamTolm);
        break;
    case 38: case 41:
        read = readModuleParamRecordAs<MyBaseVokenModule, SParamVOKEN01V4>(m_tables, record, module, TableParametre48);
        break;
    default:
        break;
    }
    // Remembers under the module's extended address which table item its parameters came from, as
    // a pair of table number and offset. Nothing is recorded when the module kept its defaults.
    if (read) {
        const quint16 offset = quint16(record->paramOffset[0] | (record->paramOffset[1] << 8));
        m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(module->getExtendedAddr()),
                                              qMakePair(record->paramTable, offset));
    }
}
