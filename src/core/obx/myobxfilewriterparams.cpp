/*
 * Writes the parameters of a module or an input/output next to its own record. CreateParamTables
 * picks the module or the I/O path from the owner's table, and a switch on the numeric type then
 * picks the class and filler. The bytes end up in one of two places: a separate record in a
 * parameter table, to which the owner's record then refers, or the two reference bytes of the
 * owner's record itself. The place of a separate record is also registered in m_tables under the
 * owner's address. The picture pass finds records through that registration, so it has to run
 * after this code.
 */
#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mybvokio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mywindio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/family/mybasekemal0xmodule.h"
#include "core/modules/family/mybasemiro0xmodule.h"
#include "core/modules/family/mybasepoluxmodule.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"

#include <QCoreApplication>
#include <QtDebug>

#include <cstring>

namespace {

// Where the parameter reference of an owner record lies: the table byte,
// then the record index low byte first.
struct ObxParamReference
{
    // Both pointers lead into the owner's record, so a write through them changes that record
    // directly and they are valid only as long as it is.
    quint8* table = nullptr;
    quint8* offset = nullptr;
};

// The record arrives as raw bytes, and the table alone tells which layout it has: TModule for
// TableModules, TIn for any other value. CreateParamTables lets only TableModules and TableInputs
// through, which keeps the second cast correct.
ObxParamReference obxParamReferenceOf(MyObxFileTables56::ZvTable56 ownerTable, char* record)
{
    if (ownerTable == MyObxFileTables56::TableModules) {
        auto* module = reinterpret_cast<TModule*>(record);
        return {&module->paramTable, module->paramOffset};
    }
    auto* io = reinterpret_cast<TIn*>(record);
    return {&io->paramTable, io->paramOffset};
}

} // namespace

// Fills a Record, stores it in the given table and makes the owner's record refer to it. Fill is a
// callable that takes a Record& and returns whether it could be filled. The result is true only
// when the record is stored and both the reference and the registration are set.
template<typename Record, typename Fill>
bool MyObxFileWriter::addParamRecord(ZvTable56 ownerTable, MyZvObject& owner, char* ownerRecord, ZvTable56 table,
                                     Fill fill)
{
    // The braces zero the record, so fields the filler does not touch are written as 0 instead of
    // stack garbage.
    Record param{};
    // Filling a local copy first means that a failed fill takes no block from the table and leaves
    // the owner's record as it was.
    if (!fill(param))
        return false;
    void* block = m_tables.newRecord(table);
    if (!block)
        return false;
    // Record and the table's own record size may differ, so the smaller one limits the copy. A
    // 16-byte Record in a 20-byte table copies 16 bytes, and a 20-byte Record in a 16-byte table
    // also copies 16, so neither block is overrun.
    std::memcpy(block, &param, qMin(sizeof(Record), size_t(qZV2_TableManager::GetStructSize(table, 0))));
    const int index = m_tables.AddInTable(table, block, 0);
    // The owner's reference is written only after this check, so it never names a record the table
    // refused.
    if (index < 0)
        return false;
    const ObxParamReference reference = obxParamReferenceOf(ownerTable, ownerRecord);
    *reference.table = quint8(table);
    // The index is split by hand, which keeps the byte order independent of the machine. Index 300
    // is 0x012C: offset[0] gets 0x2C and offset[1] gets 0x01.
    reference.offset[0] = quint8(index & 0xFF);
    reference.offset[1] = quint8((index >> 8) & 0xFF);
    // The same table and index are kept under the owner's address, so that later steps can find
    // the record and patch it without decoding the owner's bytes. paramRecordWriterPictures
    // depends on this entry.
    m_tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(owner.getExtendedAddr()),
                                          qMakePair(quint8(table), quint16(index)));
    return true;
}

// The owner's table and its class must agree: a TableModules owner that is no QBaseModule, or a
// TableInputs owner that is no QBaseIo, gives false. So do a null owner, a null record and any
// other table.
bool MyObxFileWriter::CreateParamTables(const ZvTable56& ownerTable, MyZvObject* owner, char* record,
                                        const QTextCodec* codec)
{
    if (!owner || !record)
        return false;
    if (ownerTable == MyObxFileTables56::TableModules) {
        auto* module = dynamic_cast<QBaseModule*>(owner);
        return module && createModuleParamRecord(*module, record, codec);
    }
    if (ownerTable == MyObxFileTables56::TableInputs) {
        auto* io = dynamic_cast<QBaseIo*>(owner);
        return io && createIoParamRecord(*io, record, codec);
    }
    return false;
}

// Each listed type casts the module to its class before anything is written, so a module whose
// type number and class disagree gives false and leaves the record unchanged.
bool MyObxFileWriter::createModuleParamRecord(QBaseModule& module, char* record, const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    using Filler = MyObxFileTablesFiller56;
    // These are the same two bytes that addParamRecord uses for the index. The types that fill
    // them directly store their parameters here and get neither a table record nor a registration
    // in m_tables.
    unsigned char* inlineBytes = reinterpret_cast<TModule*>(record)->paramOffset;
    const int type = int(module.getModuleType());
    switch (type) {
    case 2:
    case 3:
    case 4:
    case 5: {
        // fillTable is overloaded, so the class cast to here decides which filler runs. The
        // neighbouring families share SData16V4 and TableParametre16 but need their own cast to
        // reach their own layout.
        auto* family = dynamic_cast<MyBaseBxModule*>(&module);
        return family
               && addParamRecord<SData16V4>(TableModules, module, record, TableParametre16,
                                            [family](SData16V4& r) { return Filler::fillTable(r, *family); });
    }
    case 65:
    case 66:
    case 67: {
        auto* family = dynamic_cast<MyBaseMiro0xModule*>(&module);
        return family
               && addParamRecord<SData16V4>(TableModules, module, record, TableParametre16,
                                            [family](SData16V4& r) { return Filler::fillTable(r, *family); });
    }
    case 76:
    case 77:
    case 78:
    case 79: {
        auto* family = dynamic_cast<MyBaseKemal0xModule*>(&module);
        return family
               && addParamRecord<SData16V4>(TableModules, module, record, TableParametre16,
                                            [family](SData16V4& r) { return Filler::fillTable(r, *family); });
    }
    case 42:
    case 60:
    case 69: {
        auto* family = dynamic_cast<MyBasePoluxModule*>(&module);
        return family
               && addParamRecord<SData16V4>(TableModules, module, record, TableParametre16,
                                            [family](SData16V4& r) { return Filler::fillTable(r, *family); });
    }
    case 39: {
        auto* fan = dynamic_cast<QFanModule*>(&module);
        return fan && addParamRecord<SData16V4>(TableModules, module, record, TableParametre16, [fan](SData16V4& r) {
                   return Filler::fillTable(r, *fan);
               });
    }
    case 22: {
        auto* lino = dynamic_cast<QLino_01Module*>(&module);
        return lino && addParamRecord<SData16V4>(TableModules, module, record, TableParametre16, [lino](SData16V4& r) {
                   return Filler::fillTable(r, *lino);
               });
    }
    case 30: {
        auto* shutter = dynamic_cast<QNepobtModule*>(&module);
        return shutter
               && addParamRecord<SData16V4>(TableModules, module, record, TableParametre16,
                                            [shutter](SData16V4& r) { return Filler::fillTable(r, *shutter); });
    }
    case 24: {
        auto* mov = dynamic_cast<QMovModule*>(&module);
        // The comma expression clears both bytes, then yields the filler's result. The order
        // matters, as clearing afterwards would wipe the parameters; clearing first keeps old
        // bytes from showing through where the filler sets nothing.
        return mov && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *mov));
    }
    case 46: {
        auto* meter = dynamic_cast<QMonElecModule*>(&module);
        return meter && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *meter));
    }
    case 47: {
        auto* meter = dynamic_cast<QTriElecModule*>(&module);
        return meter && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *meter));
    }
    case 92: {
        auto* kroma = dynamic_cast<MyXkroma01Module*>(&module);
        return kroma && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *kroma));
    }
    case 35: {
        auto* amplifier = dynamic_cast<QAmpliModule*>(&module);
        // The amplifier is the one module type here whose filler needs the text codec passed in by
        // the caller.
        return amplifier
               && addParamRecord<SOptSoundV4>(TableModules, module, record, TableParametre127,
                                              [amplifier, codec](SOptSoundV4& r) {
                                                  return Filler::fillTable(r, *amplifier, codec);
                                              });
    }
    case 50:
    case 55: {
        auto* screen = dynamic_cast<QXolm02Module*>(&module);
        return screen
               && addParamRecord<STOLM_ParamV3>(TableModules, module, record, TableParamTolm,
                                                [screen](STOLM_ParamV3& r) { return Filler::fillTable(r, *screen); });
    }
    case 38:
    case 41: {
        auto* voken = dynamic_cast<MyBaseVokenModule*>(&module);
        // The picture pass later patches this record with the screensaver picture, and it accepts
        // only a place in TableParametre48. Moving these parameters to another table would make
        // that lookup return null.
        return voken
               && addParamRecord<SParamVOKEN01V4>(TableModules, module, record, TableParametre48,
                                                  [voken](SParamVOKEN01V4& r) { return Filler::fillTable(r, *voken); });
    }
    // A type without a case counts as success, so the caller sees no failure, and the reference
    // bytes keep whatever they held before.
    default:
        // The masters' and the smart detector's records are never written.
        return true;
    }
}

// Works like createModuleParamRecord, but on a TIn record and with TableInputs as the owner table
// for every reference it sets.
bool MyObxFileWriter::createIoParamRecord(QBaseIo& io, char* record, const QTextCodec* codec)
{
    using namespace MyObxFileTables56;
    using Filler = MyObxFileTablesFiller56;
    unsigned char* inlineBytes = reinterpret_cast<TIn*>(record)->paramOffset;
    // The I/O fillers that write text take this codec from the tables, not the one passed by the
    // caller, which stays unused here.
    const QTextCodec* sDataCodec = m_tables.getSDataCodec();
    Q_UNUSED(codec)
    switch (int(io.getQBaseIoType())) {
    case 42: {
        auto* driver = dynamic_cast<MyBvokIo*>(&io);
        return driver && addParamRecord<SData32V4>(TableInputs, io, record, TableParametre32, [driver](SData32V4& r) {
                   return Filler::fillTable(r, *driver);
               });
    }
    case 46: {
        auto* rgbw = dynamic_cast<MyRgbwIo*>(&io);
        return rgbw && addParamRecord<SData8V4>(TableInputs, io, record, TableParametre8, [rgbw](SData8V4& r) {
                   return Filler::fillTable(r, *rgbw);
               });
    }
    case 41: {
        auto* wind = dynamic_cast<MyWindIo*>(&io);
        return wind && addParamRecord<SData16V4>(TableInputs, io, record, TableParametre16, [wind](SData16V4& r) {
                   return Filler::fillTable(r, *wind);
               });
    }
    case 29: {
        auto* dali = dynamic_cast<QDaliIo*>(&io);
        // The filler takes the parameter object rather than the I/O itself, as it also does for
        // the dimmer below.
        return dali
               && addParamRecord<SParamDaliIOV2>(TableInputs, io, record, TableParamDyn, [dali](SParamDaliIOV2& r) {
                      return Filler::fillTable(r, dali->getDaliParamConst());
                  });
    }
    case 3: {
        auto* dimmer = dynamic_cast<QDimIo*>(&io);
        return dimmer
               && addParamRecord<SParamDimmerV2>(
                   TableInputs, io, record, TableParamDimmer,
                   [dimmer](SParamDimmerV2& r) { return Filler::fillTable(r, dimmer->getDimParamConst()); });
    }
    case 25: {
        auto* dmx = dynamic_cast<QDmxIo*>(&io);
        return dmx
               && addParamRecord<SParamDMXIOV1>(
                   TableInputs, io, record, TableParamDmxIo,
                   [dmx, sDataCodec](SParamDMXIOV1& r) { return Filler::fillTable(r, *dmx, sDataCodec); });
    }
    case 9: {
        auto* ir = dynamic_cast<QIrIo*>(&io);
        return ir && addParamRecord<SData32V4>(TableInputs, io, record, TableParametre32, [ir](SData32V4& r) {
                   return Filler::fillTable(r, *ir);
               });
    }
    case 60: {
        auto* led = dynamic_cast<QPoluIo*>(&io);
        return led && addParamRecord<SData8V4>(TableInputs, io, record, TableParametre8, [led](SData8V4& r) {
                   return Filler::fillTable(r, *led);
               });
    }
    case 26: {
        auto* pulse = dynamic_cast<QPulseIo*>(&io);
        return pulse
               && addParamRecord<SData48V4>(
                   TableInputs, io, record, TableParametre48,
                   [pulse, sDataCodec](SData48V4& r) { return Filler::fillTable(r, *pulse, sDataCodec); });
    }
    case 27: {
        auto* combination = dynamic_cast<QPulseCombinationIo*>(&io);
        return combination
               && addParamRecord<SData48V4>(
                   TableInputs, io, record, TableParametre48,
                   [combination, sDataCodec](SData48V4& r) { return Filler::fillTable(r, *combination, sDataCodec); });
    }
    case 2:
    case 53: {
        auto* input = dynamic_cast<QInputIo*>(&io);
        // Same inline scheme as for modules: clear the two bytes, then fill them. A failed cast
        // stops at the && before the bytes are cleared.
        return input && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *input));
    }
    case 23: {
        auto* out = dynamic_cast<QOut10VIo*>(&io);
        return out && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *out));
    }
    case 34: {
        auto* mov = dynamic_cast<QMovIo*>(&io);
        return mov && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *mov));
    }
    case 15: {
        auto* led = dynamic_cast<QOutputC8Io*>(&io);
        return led && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *led));
    }
    case 18: {
        auto* sound = dynamic_cast<QSoundIo*>(&io);
        return sound && (std::memset(inlineBytes, 0, 2), Filler::fillTable(inlineBytes, *sound));
    }
    case 6: {
        auto* shutter = dynamic_cast<QNepoIo*>(&io);
        if (!shutter)
            return false;
        std::memset(inlineBytes, 0, 2);
        // False from this filler is taken to mean that the travel time was cut to the limit. The
        // bytes have been handled by then, so the user gets a warning, and false still goes back
        // to the caller.
        if (Filler::fillTable(inlineBytes, *shutter))
            return true;
        reportShutterTimeCut(*shutter);
        return false;
    }
    case 8: {
        auto* sensor = dynamic_cast<QTempIo*>(&io);
        // TableParametre127 also receives the amplifier's SOptSoundV4. Different layouts can go to
        // one table because addParamRecord limits its copy to the table's record size.
        return sensor
               && addParamRecord<SParamSondeV4>(TableInputs, io, record, TableParametre127,
                                                [sensor](SParamSondeV4& r) { return Filler::fillTable(r, *sensor); });
    }
    case 20: {
        auto* output = dynamic_cast<QVokenOutIo*>(&io);
        // createPictureAndPictureList later writes the first picture list entry into this record
        // and finds it through the registration made by addParamRecord. Without the record, it
        // stops handling the outputs of that module.
        return output
               && addParamRecord<SParamVOKENOUTV4>(TableInputs, io, record, TableParametre48,
                                                   [output](SParamVOKENOUTV4& r) { return Filler::fillTable(r, *output); });
    }
    default:
        return true;
    }
}

// Tells of the cut travel time twice: once in the log, and once, translated, in the save report
// for the user.
void MyObxFileWriter::reportShutterTimeCut(const QBaseIo& shutter)
{
    const QString name = shutter.getNameWithAddress(false, true, false);
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterparams Travel time of").noquote()
        << "Travel time of" << name << "above 510 s, 510 s written";
    // The report carries the shutter's extended address along with the text, so the entry
    // identifies the object as well as naming it.
    addSaveReport(myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning,
                  QCoreApplication::translate("MyObxFileWriter",
                                              "The travel time of %1 is longer than 510 s. It has been saved as 510 s.")
                      .arg(name),
                  shutter.getExtendedAddr());
}
