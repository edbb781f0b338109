/*
 * Turns parameter objects into fixed-size table rows of a project and back, and picks the row
 * layout for each kind of owner. routeFor maps an owner to a table, a format byte and a layout; an
 * encoder fills a byte array for that layout, and toTableRecord copies it into a block allocated
 * for the table. On the way back recordAt copies a row out, and the decoder checks its size, and
 * its format where there is one, before it reads. A decoder that returns false leaves the caller's
 * objects untouched. Encoder and decoder repeat byte positions and byte order by hand, so they
 * must change together.
 */
#include "core/project/myparamdatarecord.h"

#include "core/foundation/mylogrepeats.h"
#include "core/params/myparamdalislave.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamxhumo.h"
#include "core/params/qbaseparam.h"
#include "core/params/qparambacklight.h"
#include "core/params/qparambacklightvoken.h"
#include "core/params/qparamdimmer.h"
#include "core/params/qparamledcolor.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinksetorder.h"
#include "core/params/qparamlinkxpolu.h"
#include "core/params/qparamnepobt.h"
#include "core/params/qparamrsbus.h"
#include "core/params/qparamsensor.h"
#include "core/params/qparamsound.h"
#include "core/params/qparamvoken.h"
#include "core/params/qparamvokenout.h"
#include "core/project/qobxtools.h"
#include "core/project/qzv2tablemanager.h"

#include <QDebug>
#include <QSet>
#include <QTime>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace MyParamDataRecord {

namespace {

using namespace MyObxFileTables56;

// A record buffer of a table's size with its used flag and format byte.
QByteArray newParamRecord(ZvTable56 table, int format, quint8 used = 1)
{
    // The zero fill matters: bytes that an encoder leaves alone read back as false, as the number
    // 0 or, in a table byte, as "no reference".
    QByteArray record(qZV2_TableManager::GetStructSize(table, 0), '\0');
    record[0] = char(used);
    // A negative format is for tables whose rows carry no format byte; byte 1 then stays 0.
    if (format >= 0)
        record[1] = char(format);
    return record;
}

quint8* paramBytes(QByteArray& record)
{
    // The non-const data() detaches the array first, so writes do not reach another copy. The
    // pointer is good only until the array is resized or detached again.
    return reinterpret_cast<quint8*>(record.data());
}

const quint8* paramBytes(const QByteArray& record)
{
    return reinterpret_cast<const quint8*>(record.constData());
}

// The gate that the decoders pass first: once the size matches the table, the fixed positions
// below can be read. The table and format alone do not identify a layout. Klod, Wind and
// LinkCamera all use TableParametre16 with format 0, so the caller must choose the decoder by
// owner, as routeFor does.
bool isParamRecordOf(const QByteArray& record, ZvTable56 table, int format)
{
    if (record.size() != qZV2_TableManager::GetStructSize(table, 0))
        return false;
    // The size test has to come first, because at(1) needs a record of at least two bytes.
    return format < 0 || quint8(record.at(1)) == quint8(format);
}

void putParamTime(quint8* at, const QTime& time)
{
    // An invalid time is stored as 00:00:00, so the row always holds a time that getParamTime
    // accepts.
    const QTime valid = time.isValid() ? time : QTime(0, 0);
    at[0] = quint8(valid.hour());
    at[1] = quint8(valid.minute());
    at[2] = quint8(valid.second());
}

// Fails on bytes such as hour 24 or minute 60 and then leaves time unchanged.
bool getParamTime(const quint8* at, QTime& time)
{
    if (!QTime::isValid(at[0], at[1], at[2]))
        return false;
    time = QTime(at[0], at[1], at[2]);
    return true;
}

// Writes three bytes; the alpha channel is not stored, so a colour reads back opaque.
void putParamRgb(quint8* at, const QColor& color)
{
    at[0] = quint8(color.red());
    at[1] = quint8(color.green());
    at[2] = quint8(color.blue());
}

QColor getParamRgb(const quint8* at)
{
    return QColor(at[0], at[1], at[2]);
}

// Out of range writes 0 with the codec's warning; the set-point and
// regulation encoders check the range first and report it instead.
bool putParamTemp(quint8* at, double value)
{
    bool ok = false;
    const QPair<quint8, quint8> bytes = QObxTools::doubleToZvTemp(value, &ok);
    at[0] = bytes.first;
    at[1] = bytes.second;
    return ok;
}

double getParamTemp(const quint8* at)
{
    return QObxTools::zvTempToDouble(at[0], at[1]);
}

// A 16-bit reference: table byte and LE offset at separate places; -1 none.
void putParamTableRef(quint8* tableAt, quint8* offsetAt, quint8 table, int offset)
{
    // Both parts are zeroed, so no stale offset stays behind a zero table byte. An offset has to
    // fit 16 bits, since the cast below keeps only the low ones; the hasValidReferences overloads
    // refuse larger values.
    if (offset < 0) {
        *tableAt = 0;
        qToLittleEndian<quint16>(0, offsetAt);
        return;
    }
    *tableAt = table;
    qToLittleEndian<quint16>(quint16(offset), offsetAt);
}

// -1 for table byte 0; false for another table than the expected one.
bool getParamTableRef(const quint8* tableAt, const quint8* offsetAt, quint8 table, int& offset)
{
    // Only the table byte decides whether there is a reference. With a table byte of 0 the offset
    // bytes are ignored, while the expected table with offset 0 gives 0 and not -1.
    if (*tableAt == 0) {
        offset = -1;
        return true;
    }
    if (*tableAt != table)
        return false;
    offset = qFromLittleEndian<quint16>(offsetAt);
    return true;
}

// A text field of len bytes inside a record buffer.
void putParamText(quint8* at, int len, const QString& text, const QTextCodec* codec)
{
    QObxTools::setTextFromQstring(text, reinterpret_cast<char*>(at), len, codec);
}

QString getParamText(const quint8* at, int len, const QTextCodec* codec)
{
    return QObxTools::getQStringFromText(reinterpret_cast<const char*>(at), len, codec);
}

const QTextCodec* paramCodecOr(const QTextCodec* codec)
{
    // Lets a caller pass null to get the default codec.
    return codec ? codec : QObxTools::defaultCodec();
}

bool isParamOwnerType(int value, std::initializer_list<int> list)
{
    for (int item : list) {
        if (item == value)
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------- routing

bool isPoluxFamily(int moduleType)
{
    // These types are also in the Klod list of routeFor. They share that row with the others but
    // pack the beep setting into the mode byte, which encodeKlod and decodeKlod need to know.
    return isParamOwnerType(moduleType, {42, 60, 69});
}

// Chooses where the parameters of an owner are stored. Table 0 with Layout::Inline means that two
// bytes in the owner's own row are enough, Layout::Reference that the owner points at a row of the
// given table, and a default Route that there is nothing to store for this type. A format of -1
// marks a table without a format byte.
Route routeFor(const Owner& owner)
{
    auto route = [](quint8 table, int format, Layout layout) { return Route{table, format, layout}; };
    switch (owner.kind) {
    case OwnerKind::Module: {
        const int t = owner.moduleType;
        if (t == 38 || t == 41)
            return route(TableParametre48, 1, Layout::Voken01);
        if (isParamOwnerType(t, {2, 3, 4, 5, 42, 60, 69, 65, 66, 67, 76, 77, 78, 79}))
            return route(TableParametre16, 0, Layout::Klod);
        if (t == 35)
            return route(TableParametre127, 6, Layout::OptSound);
        if (t == 50 || t == 55)
            return route(TableParamTolm, -1, Layout::TolmParam);
        if (t == 39)
            return route(TableParametre16, 3, Layout::ModuleFan);
        if (t == 22)
            return route(TableParametre16, 2, Layout::RsParam);
        if (t == 30)
            return route(TableParametre16, 4, Layout::Nepobt);
        if (isParamOwnerType(t, {24, 46, 47, 92}))
            return route(0, -1, Layout::Inline);
        return Route{};
    }
    case OwnerKind::Io:
        switch (owner.ioType) {
        case 42: return route(TableParametre32, 0, Layout::LightingDriver);
        case 46: return route(TableParametre8, 0, Layout::Rgbw);
        case 41: return route(TableParametre16, 0, Layout::Wind);
        case 29: return route(TableParamDyn, 2, Layout::DaliIo);
        case 3: return route(TableParamDimmer, -1, Layout::Dimmer);
        case 25: return route(TableParamDmxIo, -1, Layout::DmxIo);
        case 9: return route(TableParametre32, 2, Layout::IrReceiver);
        case 20: return route(TableParametre48, 2, Layout::VokenOut);
        case 60: return route(TableParametre8, 2, Layout::KlodLed);
        case 26:
        case 27: return route(TableParametre48, 0, Layout::Iodp);
        case 8: return route(TableParametre127, 4, Layout::Sonde);
        case 2:
        case 53:
        case 23:
        case 34:
        case 15:
        case 18:
        case 6: return route(0, -1, Layout::Inline);
        default: return Route{};
        }
    case OwnerKind::LinkOutput:
        switch (owner.paramKind) {
        case QBaseParam::ParamKindNone: return route(0, -1, Layout::Inline);
        case QBaseParam::ParamKindLinkXpolu: return route(TableParametre8, 0, Layout::LinkColor);
        case QBaseParam::ParamKindLinkIr:
            // An infrared link has a row only when its output is an I/O. Otherwise the break leads
            // to the message and the Unhandled route after the switch, as it does for a text link
            // whose action type is not 11.
            if (owner.outputIsIo)
                return route(TableCodeIr, -1, Layout::Reference);
            break;
        case QBaseParam::ParamKindLinkCamera: return route(TableParametre16, 0, Layout::LinkCamera);
        case QBaseParam::ParamKindLinkDmx: return route(TableParamLinkDmx, -1, Layout::LinkDmx);
        case QBaseParam::ParamKindLinkSetOrder: return route(TableParametre8, 1, Layout::SetOrder);
        case QBaseParam::ParamKindLinkStation: return route(TableStation, -1, Layout::Reference);
        case QBaseParam::ParamKindLinkText:
            if (owner.actionType == 11)
                return route(TableTextesIO, -1, Layout::Reference);
            break;
        default: break;
        }
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamdatarecord [ERROR] type of link param not").noquote()
            << "[ERROR] type of link param not handled, unable to create data";
        return route(0, -1, Layout::Unhandled);
    case OwnerKind::LinkInput:
        // The order counts: the two parameter kinds are tested before action type 25, so an
        // environment or access link keeps its own row even with that action type. The test for no
        // parameter comes last for the same reason, or such links of type 25 would turn into
        // inline ones.
        if (owner.paramKind == QBaseParam::ParamKindLinkEnv)
            return route(TableParametre16, 22, Layout::LinkEnv);
        if (owner.paramKind == QBaseParam::ParamKindLinkAccessCtrl)
            return route(TableParametre127, 24, Layout::LinkAccessCard);
        if (owner.actionType == 25)
            return route(TableFunctions, -1, Layout::Reference);
        if (owner.paramKind == QBaseParam::ParamKindNone)
            return route(0, -1, Layout::Inline);
        return route(0, -1, Layout::Unhandled);
    case OwnerKind::Regulation:
        return route(TableParametre16, 5, Layout::RomRegul);
    }
    return Route{};
}

// Copies a built record into a block from the table manager and returns it as a raw pointer, or
// null when no block could be allocated.
void* toTableRecord(ZvTable56 table, const QByteArray& record)
{
    void* block = qZV2_TableManager::allocateTablePtr(table);
    if (!block)
        return nullptr;
    const int size = qZV2_TableManager::GetStructSize(table, 0);
    // The smaller size limits the copy, so neither a short record is read past its end nor the
    // block written past its own.
    std::memcpy(block, record.constData(), size_t(qMin(size, record.size())));
    return block;
}

// Returns an empty array for an unknown table number or a missing row. The decoders reject an
// empty array by its size, so the result can be passed to them without a test.
QByteArray recordAt(const qZV2_TableManager& tables, quint8 table, quint16 offset)
{
    ZvTable56 known;
    if (!qZV2_TableManager::validateTableNumber(table, known))
        return QByteArray();
    const void* item = tables.getItemInObx(known, offset);
    if (!item)
        return QByteArray();
    // This constructor copies the bytes, so the result stays valid when the table changes later.
    return QByteArray(static_cast<const char*>(item), qZV2_TableManager::GetStructSize(known, 0));
}

// Table 0 stands for "no reference" and TableQtData is excluded as well, so neither counts as a
// valid target.
bool isValidReference(const qZV2_TableManager& tables, quint8 table, quint16 offset)
{
    if (table == 0 || table == TableQtData)
        return false;
    // The offset is compared with the row count before the row is fetched.
    return offset < tables.GetTableCount(ZvTable56(table)) && tables.getItemInObx(ZvTable56(table), offset);
}

// Collects the offsets of a linked list of rows, in which each row stores the offset of the next
// one at nextFieldOffset. Offset 0 ends the list, so first equal to 0 gives an empty chain.
QVector<quint16> followChain(const qZV2_TableManager& tables, quint8 table, quint16 first, int nextFieldOffset)
{
    QVector<quint16> chain;
    if (table == 0 || table == TableQtData || tables.GetTableCount(ZvTable56(table)) == 0)
        return chain;
    const int size = qZV2_TableManager::GetStructSize(ZvTable56(table), 0);
    // The next field is two bytes wide and must lie fully inside the row, or the read in the loop
    // would run past it.
    if (nextFieldOffset < 0 || nextFieldOffset + 2 > size)
        return chain;
    QSet<quint16> seen;
    quint16 offset = first;
    // The set stops a list that loops back on itself: 3 to 7 to 3 gives 3, 7 and ends. A missing
    // row also ends the walk, and the offsets found so far are kept.
    while (offset != 0 && !seen.contains(offset)) {
        const void* item = tables.getItemInObx(ZvTable56(table), offset);
        if (!item)
            break;
        seen.insert(offset);
        chain.append(offset);
        offset = qFromLittleEndian<quint16>(static_cast<const quint8*>(item) + nextFieldOffset);
    }
    return chain;
}

// Both limits are included. NaN fails both comparisons and is refused too.
bool isZvTemperature(double value)
{
    return value >= -127.0 && value <= 127.0;
}

// Checks the range before writing, so a refused offset leaves the record as it was instead of
// storing 0.
bool encodeRegulationOffset(double offset, TLinkTemperatureV3& record)
{
    if (!isZvTemperature(offset))
        return false;
    return putParamTemp(record.regulationOffset, offset);
}

namespace {

// A negative offset means "none" and passes. The upper limit is tested before the cast, because
// 65537 cut to 16 bits would become 1 and could pass as another row.
bool isValidOptionalReference(const qZV2_TableManager& tables, quint8 table, int offset)
{
    return offset < 0 || (offset <= 0xFFFF && isValidReference(tables, table, quint16(offset)));
}

} // namespace

// Meant to run before encodeSonde, which writes the offsets without looking at the tables. One bad
// day profile, default profile or dependency is enough for false.
bool hasValidReferences(const qZV2_TableManager& tables, const SondeValues& values)
{
    for (int day = 0; day < SondeDays; ++day) {
        if (!isValidOptionalReference(tables, TablePlage, values.heatingProfiles[size_t(day)])
            || !isValidOptionalReference(tables, TablePlage, values.coolingProfiles[size_t(day)]))
            return false;
    }
    return isValidOptionalReference(tables, TablePlage, values.defaultHeatingProfile)
           && isValidOptionalReference(tables, TablePlage, values.defaultCoolingProfile)
           && isValidOptionalReference(tables, TableDepend, values.firstDependency);
}

bool hasValidReferences(const qZV2_TableManager& tables, const SoundValues& values)
{
    // Entries of -1 pass, since an output without a station group and an input without an emitter
    // are both allowed.
    for (int offset : values.stationGroupOffsets) {
        if (!isValidOptionalReference(tables, TableStationGroup, offset))
            return false;
    }
    for (int offset : values.emitterOffsets) {
        if (!isValidOptionalReference(tables, TableInputs, offset))
            return false;
    }
    return true;
}

bool hasValidReferences(const qZV2_TableManager& tables, const VokenOutValues& values)
{
    // The driven output is checked whatever the function type is, although encodeVokenOut writes
    // it only for some types.
    return isValidOptionalReference(tables, TableInputs, values.drivenOutputOffset)
           && isValidOptionalReference(tables, TablePictList, values.firstPictListOffset);
}

// ---------------------------------------------------------------- module records

QByteArray encodeKlod(const QParamBacklight& param, bool poluxFamily, quint8 beep)
{
    // Each time takes three bytes from the start of a four-byte slot, so bytes 7 and 11 stay 0.
    QByteArray record = newParamRecord(TableParametre16, 0);
    quint8* b = paramBytes(record);
    putParamTime(b + 4, param.getStartNight());
    putParamTime(b + 8, param.getEndNight());
    quint8 mode = quint8(param.getNightIntensityMode());
    // The beep value sits above the two mode bits: mode 1 with beep 2 gives 1 | 8 = 9. The mode
    // must stay within 0 to 3 to keep clear of it, and beep has six bits, so up to 63.
    if (poluxFamily)
        mode = quint8(mode | (beep << 2));
    b[12] = mode;
    b[13] = param.getNightOffPercent();
    b[14] = param.getNightOnPercent();
    b[15] = param.getDayOffPercent();
    b[16] = param.getDayOnPercent();
    return record;
}

bool decodeKlod(const QByteArray& record, bool poluxFamily, QParamBacklight& param, quint8& beep)
{
    if (!isParamRecordOf(record, TableParametre16, 0))
        return false;
    const quint8* b = paramBytes(record);
    QTime start;
    QTime end;
    if (!getParamTime(b + 4, start) || !getParamTime(b + 8, end))
        return false;
    // Starts from a copy of the caller's object, so settings that the row does not hold are kept.
    // The copy is assigned back only at the end. Most decoders below follow this pattern.
    QParamBacklight read(param);
    read.setStartNight(start);
    read.setEndNight(end);
    // Undoes the packing of encodeKlod: 9 gives mode 9 & 3 = 1 and, further down, beep 9 >> 2 = 2.
    // For the other modules the whole byte is the mode and beep is 0.
    read.setNightIntensityModeFromRaw(poluxFamily ? quint8(b[12] & 0x03) : b[12]);
    read.setNightOffPercent(b[13]);
    read.setNightOnPercent(b[14]);
    read.setDayOffPercent(b[15]);
    read.setDayOnPercent(b[16]);
    param = read;
    beep = poluxFamily ? quint8(b[12] >> 2) : 0;
    return true;
}

QByteArray encodeVoken01(const QParamVoken& param, const VokenModuleValues& values)
{
    const QParamBacklightVoken& bl = param.getParamBl();
    QByteArray record = newParamRecord(TableParametre48, 1);
    quint8* b = paramBytes(record);
    // The function bytes start at byte 4 and byte 10 is taken by the flags, so there is room for
    // six.
    for (size_t i = 0; i < values.outputFunctions.size(); ++i)
        b[4 + i] = values.outputFunctions[i];
    // Bit 0 holds the opposite of getDediVar, while bit 2 holds the first-push flag as it is. With
    // both settings on, the byte is 0x04; with both off it is 0x01.
    b[10] = quint8((param.getDediVar() ? 0 : 0x01) | (param.getHandleFirstPush() ? 0x04 : 0));
    b[11] = bl.getIdlePercent();
    b[12] = bl.getDayOnPercent();
    // The field is one byte wide. Without the limit a time-out of 300 s would be stored as 44;
    // here it becomes 255, with a warning.
    if (bl.getIdleTimeoutSec() > 255) {
        MY_LOG_REPEATS(QtWarningMsg, "myparamdatarecord Idle time-out does not fit",
            QStringLiteral("Idle time-out of %1 s does not fit the LCD push-button record. Forced to 255.")
                .arg(int(bl.getIdleTimeoutSec())));
        b[13] = 255;
    } else {
        b[13] = quint8(bl.getIdleTimeoutSec());
    }
    b[14] = bl.getVarSpeed300us();
    putParamRgb(b + 16, param.getTextColor());
    putParamRgb(b + 20, param.getBorderColor());
    putParamRgb(b + 24, param.getBackColor());
    const int type = int(bl.getScreenSaverType());
    // The on flag is first derived from the time-out alone; the None type below can still clear
    // it.
    b[28] = bl.getScreensaverTimeoutSec() != 0 ? 1 : 0;
    if (type >= 1 && type <= 5) {
        // The row counts the saver types from 0 and the parameter object from 1, so type 3 is
        // stored as 2. decodeVoken01 adds the 1 again.
        b[29] = quint8(type - 1);
    } else {
        // "None" switches the screensaver off; the type byte keeps the clock.
        if (type == QParamBacklightVoken::ScreenSaverNone)
            b[28] = 0;
        else
            MY_LOG_REPEATS(QtWarningMsg, "myparamdatarecord Unhandled value for Standby_Mode",
                QStringLiteral("Unhandled value from Zv2 structure for Standby_Mode %1. Forced to AnalogClock.")
                    .arg(int(type)));
        b[29] = 1;
    }
    b[30] = bl.getScreensaverPercent();
    // The picture reference is written for the personalized saver only. With other types bytes 31
    // to 33 stay 0 and decodeVoken01 does not look at them.
    if (type == QParamBacklightVoken::ScreenSaverPersonalized) {
        b[31] = TablePictures;
        qToLittleEndian<quint16>(values.screensaverPictureOffset, b + 32);
    }
    qToLittleEndian<quint16>(bl.getScreensaverTimeoutSec(), b + 34);
    b[37] = quint8(bl.getNightIntensityMode());
    b[38] = bl.getNightOnPercent();
    b[39] = quint8(param.getCollectionValue());
    putParamTime(b + 40, bl.getStartNight());
    putParamTime(b + 44, bl.getEndNight());
    const QList<quint8> saverParam = bl.getScreensaverParam();
    // The list may hold fewer than two values; missing ones are stored as 0. Values after the
    // second have no place in the row.
    b[48] = saverParam.size() > 0 ? saverParam.at(0) : 0;
    b[49] = saverParam.size() > 1 ? saverParam.at(1) : 0;
    // Derived from the collection value in byte 39. decodeVoken01 does not read it, so a change to
    // one byte must keep the other in step.
    b[50] = param.getCollectionValue() != 0 ? 1 : 0;
    return record;
}

bool decodeVoken01(const QByteArray& record, QParamVoken& param, VokenModuleValues& values)
{
    if (!isParamRecordOf(record, TableParametre48, 1))
        return false;
    const quint8* b = paramBytes(record);
    QTime start;
    QTime end;
    // Everything that can make the row unusable is tested before values are built. The limit of 4
    // on byte 29 keeps the cast below within types 1 to 5, and byte 39 must name a known
    // collection.
    if (!getParamTime(b + 40, start) || !getParamTime(b + 44, end) || b[29] > 4
        || b[39] > QJalenCollection::CollectionFlat)
        return false;
    const quint16 saverTimeout = qFromLittleEndian<quint16>(b + 34);
    QParamBacklightVoken::EnumScreenSaverType type = QParamBacklightVoken::EnumScreenSaverType(b[29] + 1);
    // Only "None" writes the screensaver off with a time-out set.
    if (b[28] == 0 && saverTimeout != 0)
        type = QParamBacklightVoken::ScreenSaverNone;
    VokenModuleValues readValues;
    if (type == QParamBacklightVoken::ScreenSaverPersonalized) {
        // A personalized saver needs its picture, so another table byte here rejects the whole
        // row.
        if (b[31] != TablePictures)
            return false;
        readValues.screensaverPictureOffset = qFromLittleEndian<quint16>(b + 32);
    }
    for (size_t i = 0; i < readValues.outputFunctions.size(); ++i)
        readValues.outputFunctions[i] = b[4 + i];

    // Two copies are needed because the backlight settings form an object of their own inside the
    // parameter. It is changed separately and put back with setParamBl before param is assigned.
    QParamVoken read(param);
    QParamBacklightVoken bl(param.getParamBl());
    read.setDediVar((b[10] & 0x01) == 0);
    read.setHandleFirstPush((b[10] & 0x04) != 0);
    bl.setIdlePercent(b[11]);
    bl.setDayOnPercent(b[12]);
    bl.setIdleTimeoutSec(b[13]);
    bl.setVarSpeed300us(b[14]);
    read.setTextColor(getParamRgb(b + 16));
    read.setBorderColor(getParamRgb(b + 20));
    read.setBackColor(getParamRgb(b + 24));
    bl.setScreenSaverType(type);
    bl.setScreensaverPercent(b[30]);
    bl.setScreensaverTimeoutSec(saverTimeout);
    bl.setNightIntensityModeFromRaw(b[37]);
    bl.setNightOnPercent(b[38]);
    read.setCollectionValue(QJalenCollection::EnumType(b[39]));
    bl.setStartNight(start);
    bl.setEndNight(end);
    bl.setScreensaverParam(QList<quint8>{b[48], b[49]});
    read.setParamBl(bl);
    param = read;
    values = readValues;
    return true;
}

QByteArray encodeScreensaverPicture(const QString& name, const QTextCodec* codec)
{
    QByteArray record = newParamRecord(TablePictures, -1);
    SPicturesV1 picture{};
    picture.used = 1;
    QObxTools::setTextFromQstring(name, picture.name, int(sizeof(picture.name)), paramCodecOr(codec));
    // The array has the size of a TablePictures row, and the copy relies on SPicturesV1 not being
    // larger than that. The used flag comes from the structure, which overwrites the byte set by
    // newParamRecord.
    std::memcpy(record.data(), &picture, sizeof(picture));
    return record;
}

QByteArray encodeOptSound(const QParamSound& param, const SoundValues& values, const QTextCodec* codec)
{
    QByteArray record = newParamRecord(TableParametre127, 6);
    quint8* b = paramBytes(record);
    for (int i = 0; i < QParamSound::AuxCount; ++i)
        b[4 + i] = param.getAuxEnable(i) ? 1 : 0;
    // Outputs beyond SoundOutputMax are not stored. Outputs that the list does not reach keep
    // table byte 0.
    const int outputs = qMin(values.stationGroupOffsets.size(), SoundOutputMax);
    for (int i = 0; i < outputs; ++i) {
        const int offset = values.stationGroupOffsets.at(i);
        // An output without a group is marked with TableStation and offset 0. For the list 5, -1
        // the table bytes are TableStationGroup and TableStation, and the offset bytes from 12 on
        // are 5, 0, 0, 0.
        b[8 + i] = offset >= 0 ? quint8(TableStationGroup) : quint8(TableStation);
        qToLittleEndian<quint16>(offset >= 0 ? quint16(offset) : 0, b + 12 + 2 * i);
    }
    for (int i = 0; i < QParamSound::AuxCount; ++i) {
        // The names are 16 bytes wide and start at byte 20: input 1 has its name at byte 36, its
        // emitter's table byte at 117 and the offset at 122.
        putParamText(b + 20 + 16 * i, 16, param.getAuxName(i), paramCodecOr(codec));
        putParamTableRef(b + 116 + i, b + 120 + 2 * i, TableInputs, values.emitterOffsets[size_t(i)]);
    }
    return record;
}

bool decodeOptSound(const QByteArray& record, QParamSound& param, SoundValues& values, const QTextCodec* codec)
{
    if (!isParamRecordOf(record, TableParametre127, 6))
        return false;
    const quint8* b = paramBytes(record);
    SoundValues readValues;
    // Reads the full number of outputs, so a list that was shorter when written comes back at full
    // length, filled up with -1. A table byte other than the three known ones rejects the row.
    for (int i = 0; i < SoundOutputMax; ++i) {
        if (b[8 + i] == TableStationGroup)
            readValues.stationGroupOffsets.append(qFromLittleEndian<quint16>(b + 12 + 2 * i));
        else if (b[8 + i] == TableStation || b[8 + i] == 0)
            readValues.stationGroupOffsets.append(-1);
        else
            return false;
    }
    for (int i = 0; i < QParamSound::AuxCount; ++i) {
        if (!getParamTableRef(b + 116 + i, b + 120 + 2 * i, TableInputs, readValues.emitterOffsets[size_t(i)]))
            return false;
    }
    // param is changed only from here on, after the last test that can fail, because this decoder
    // works on the caller's object directly and not on a copy.
    for (int i = 0; i < QParamSound::AuxCount; ++i) {
        param.setAuxEnable(i, b[4 + i] != 0);
        param.setAuxName(i, getParamText(b + 20 + 16 * i, 16, paramCodecOr(codec)));
    }
    values = readValues;
    return true;
}

QByteArray encodeModuleFan(const MyParamXhumo& param)
{
    QByteArray record = newParamRecord(TableParametre16, 3);
    quint8* b = paramBytes(record);
    const quint8 speeds[] = {param.getSpeedOffset1(), param.getSpeedOffset2(), param.getSpeedOffset3()};
    for (int i = 0; i < 3; ++i) {
        // A speed is stored as tens and units in two bytes: 37 becomes 3 and 7. The tens byte can
        // go up to 25, for 255.
        b[4 + 2 * i] = quint8(speeds[i] / 10);
        b[5 + 2 * i] = quint8(speeds[i] % 10);
    }
    // Heating is bit 1 and cooling bit 0, so "disabled for heating only" gives 2 and both give 3.
    // Byte 12 is skipped between the second and the third mode byte.
    auto modeByte = [](bool heat, bool cool) { return quint8((heat ? 0x02 : 0) | (cool ? 0x01 : 0)); };
    b[10] = modeByte(param.getDisableInAbsenceHeat(), param.getDisableInAbsenceCool());
    b[11] = modeByte(param.getDisableInGelHeat(), param.getDisableInGelCool());
    b[13] = modeByte(param.getDisableInAutoComfortHeat(), param.getDisableInAutoComfortCool());
    return record;
}

bool decodeModuleFan(const QByteArray& record, MyParamXhumo& param)
{
    if (!isParamRecordOf(record, TableParametre16, 3))
        return false;
    const quint8* b = paramBytes(record);
    MyParamXhumo read(param);
    // Joins tens and units again, 3 and 7 to 37. A row may hold larger digits, such as 99 and 9,
    // and the limit then gives 255 instead of a wrapped value.
    read.setSpeedOffset1(quint8(qMin(255, b[4] * 10 + b[5])));
    read.setSpeedOffset2(quint8(qMin(255, b[6] * 10 + b[7])));
    read.setSpeedOffset3(quint8(qMin(255, b[8] * 10 + b[9])));
    read.setDisableInAbsenceHeat(b[10] & 0x02);
    read.setDisableInAbsenceCool(b[10] & 0x01);
    read.setDisableInGelHeat(b[11] & 0x02);
    read.setDisableInGelCool(b[11] & 0x01);
    read.setDisableInAutoComfortHeat(b[13] & 0x02);
    read.setDisableInAutoComfortCool(b[13] & 0x01);
    param = read;
    return true;
}

QByteArray encodeRsParam(const QParamRsBus& param)
{
    QByteArray record = newParamRecord(TableParametre16, 2);
    quint8* b = paramBytes(record);
    const quint32 baud = param.getBaudRate();
    b[4] = quint8(param.getMode());
    b[5] = quint8(baud & 0xFF);
    b[6] = quint8((baud >> 8) & 0xFF);
    // The two upper bytes are swapped compared with plain little-endian order. For 115200, which
    // is 0x0001C200, bytes 5 to 8 hold 00, C2, 00, 01. decodeRsParam uses the same order, so this
    // must not be replaced by a normal endian call.
    b[8] = quint8((baud >> 16) & 0xFF);
    b[7] = quint8((baud >> 24) & 0xFF);
    b[9] = param.getNumberOfBits();
    b[10] = quint8(param.getParity());
    b[11] = param.getStopBits();
    b[12] = param.getExtendedMode() ? 1 : 0;
    return record;
}

bool decodeRsParam(const QByteArray& record, QParamRsBus& param)
{
    if (!isParamRecordOf(record, TableParametre16, 2))
        return false;
    const quint8* b = paramBytes(record);
    QParamRsBus::EnumMode mode;
    QParamRsBus::EnumParity parity;
    // Mode and parity are checked because they become enum values. The number of bits and the stop
    // bits are taken over as they stand.
    if (!QParamRsBus::validateMode(b[4], mode) || !QParamRsBus::validateParity(b[10], parity))
        return false;
    QParamRsBus read(param);
    read.setMode(mode);
    read.setBaudRate(quint32(b[5]) | (quint32(b[6]) << 8) | (quint32(b[8]) << 16) | (quint32(b[7]) << 24));
    read.setNumberOfBits(b[9]);
    read.setParity(parity);
    read.setStopBits(b[11]);
    read.setExtendedMode(b[12] != 0);
    param = read;
    return true;
}

QByteArray encodeNepobt(const QParamNepobt& param)
{
    QByteArray record = newParamRecord(TableParametre16, 4);
    quint8* b = paramBytes(record);
    // The four low bits are always set; the settings use bits 4, 5 and 6. With only getRetourBas
    // on, the byte is 0x2F. decodeNepobt reads the three setting bits and ignores the rest.
    b[4] = quint8(0x0F | (param.getRetourHaut() ? 0x10 : 0) | (param.getRetourBas() ? 0x20 : 0)
                  | (param.getNoIntensityCheck() ? 0x40 : 0));
    // The intensity is calculated from the parameter and written three times. decodeNepobt skips
    // these bytes, since the value follows from settings that it does read.
    const quint8 intensity = param.calcIntensity();
    b[5] = intensity;
    b[6] = intensity;
    b[7] = intensity;
    // Stored in twentieths of the parameter's unit, high byte first: 30 becomes 600 and is written
    // as 02, 58 in hex. The field has 16 bits, so 3276 is the largest value that fits.
    qToBigEndian<quint16>(quint16(param.getUpTimeout() * 20u), b + 8);
    qToBigEndian<quint16>(quint16(param.getDownTimeout() * 20u), b + 10);
    b[12] = param.getSensitivity();
    b[13] = param.getVoltage();
    b[14] = param.getWatt();
    return record;
}

bool decodeNepobt(const QByteArray& record, QParamNepobt& param)
{
    if (!isParamRecordOf(record, TableParametre16, 4))
        return false;
    const quint8* b = paramBytes(record);
    QParamNepobt read(param);
    read.setRetourHaut(b[4] & 0x10);
    read.setRetourBas(b[4] & 0x20);
    read.setNoIntensityCheck(b[4] & 0x40);
    // Divides by the same 20 as the encoder. A stored value that is not a multiple of 20 is
    // rounded down, for example 610 to 30.
    read.setTimeUp(quint16(qFromBigEndian<quint16>(b + 8) / 20u));
    read.setTimeDown(quint16(qFromBigEndian<quint16>(b + 10) / 20u));
    read.setSensitivity(b[12]);
    read.setVoltage(b[13]);
    read.setWatt(b[14]);
    param = read;
    return true;
}

// ---------------------------------------------------------------- I/O records

bool LightingDriverValues::operator==(const LightingDriverValues& o) const
{
    // Compares the same eight fields that encodeLightingDriver writes, so equal values give equal
    // rows. A new field belongs in both places.
    return driverAddress == o.driverAddress && driverVersion == o.driverVersion && useMemo == o.useMemo
           && memoValue == o.memoValue && minimum == o.minimum && maximum == o.maximum
           && driverAway == o.driverAway && current == o.current;
}

QByteArray encodeLightingDriver(const LightingDriverValues& values)
{
    QByteArray record = newParamRecord(TableParametre32, 0);
    quint8* b = paramBytes(record);
    // The address is stored high byte first, unlike most offsets in these rows: 0x00012345 is
    // written as 00, 01, 23, 45.
    qToBigEndian<quint32>(values.driverAddress, b + 4);
    b[8] = values.driverVersion;
    b[9] = values.useMemo ? 1 : 0;
    b[10] = values.memoValue;
    b[11] = values.minimum;
    b[12] = values.maximum;
    b[13] = values.driverAway ? 1 : 0;
    b[14] = values.current;
    return record;
}

bool decodeLightingDriver(const QByteArray& record, LightingDriverValues& values)
{
    if (!isParamRecordOf(record, TableParametre32, 0))
        return false;
    const quint8* b = paramBytes(record);
    // Starts from fresh values instead of the caller's, since each field is set from the row and
    // nothing has to be carried over.
    LightingDriverValues read;
    read.driverAddress = qFromBigEndian<quint32>(b + 4);
    read.driverVersion = b[8];
    read.useMemo = b[9] != 0;
    read.memoValue = b[10];
    read.minimum = b[11];
    read.maximum = b[12];
    read.driverAway = b[13] != 0;
    read.current = b[14];
    values = read;
    return true;
}

bool RgbwValues::operator==(const RgbwValues& o) const
{
    return minimum == o.minimum && maximum == o.maximum && useMemo == o.useMemo;
}

QByteArray encodeRgbw(const RgbwValues& values)
{
    QByteArray record = newParamRecord(TableParametre8, 0);
    quint8* b = paramBytes(record);
    b[4] = values.minimum;
    b[5] = values.maximum;
    b[6] = values.useMemo ? 1 : 0;
    return record;
}

bool decodeRgbw(const QByteArray& record, RgbwValues& values)
{
    if (!isParamRecordOf(record, TableParametre8, 0))
        return false;
    const quint8* b = paramBytes(record);
    // The braces fill the fields in the order in which RgbwValues declares them, so reordering
    // that structure would silently swap values here.
    values = RgbwValues{b[4], b[5], b[6] != 0};
    return true;
}

bool WindValues::operator==(const WindValues& o) const
{
    return useCorrection == o.useCorrection && correction == o.correction && refreshPeriod == o.refreshPeriod
           && useSpeedAlert == o.useSpeedAlert && speedAlert == o.speedAlert && useAngleAlert == o.useAngleAlert
           && angleAlert == o.angleAlert;
}

QByteArray encodeWind(const WindValues& values)
{
    QByteArray record = newParamRecord(TableParametre16, 0);
    quint8* b = paramBytes(record);
    b[4] = values.useCorrection ? 1 : 0;
    // The three 32-bit values are stored high byte first and start at odd or even bytes without
    // padding, at 5, 11 and 16. The endian calls accept such unaligned addresses; a plain quint32
    // write would not be portable.
    qToBigEndian<quint32>(values.correction, b + 5);
    b[9] = values.refreshPeriod;
    b[10] = values.useSpeedAlert ? 1 : 0;
    qToBigEndian<quint32>(values.speedAlert, b + 11);
    b[15] = values.useAngleAlert ? 1 : 0;
    qToBigEndian<quint32>(values.angleAlert, b + 16);
    return record;
}

bool decodeWind(const QByteArray& record, WindValues& values)
{
    if (!isParamRecordOf(record, TableParametre16, 0))
        return false;
    const quint8* b = paramBytes(record);
    WindValues read;
    read.useCorrection = b[4] != 0;
    read.correction = qFromBigEndian<quint32>(b + 5);
    read.refreshPeriod = b[9];
    read.useSpeedAlert = b[10] != 0;
    read.speedAlert = qFromBigEndian<quint32>(b + 11);
    read.useAngleAlert = b[15] != 0;
    read.angleAlert = qFromBigEndian<quint32>(b + 16);
    values = read;
    return true;
}

QByteArray encodeIrReceiver(const std::array<bool, IrReceiverKeys>& longPush)
{
    QByteArray record = newParamRecord(TableParametre32, 2);
    quint8* b = paramBytes(record);
    // One byte per key, starting at byte 4. The decoder takes a byte other than 0 as true.
    for (int i = 0; i < IrReceiverKeys; ++i)
        b[4 + i] = longPush[size_t(i)] ? 1 : 0;
    return record;
}

bool decodeIrReceiver(const QByteArray& record, std::array<bool, IrReceiverKeys>& longPush)
{
    if (!isParamRecordOf(record, TableParametre32, 2))
        return false;
    const quint8* b = paramBytes(record);
    for (int i = 0; i < IrReceiverKeys; ++i)
        longPush[size_t(i)] = b[4 + i] != 0;
    return true;
}

QByteArray encodeDaliIo(const MyParamDaliSlave& param)
{
    // This layout is written through a packed structure instead of byte positions. The braces zero
    // it first, so fields not set below are 0 in the row.
    SParamDaliIOV2 r{};
    r.used = 1;
    r.format = 2;
    r.daliType = quint8(param.getDaliType());
    r.daliVersion = param.getDaliVersion();
    r.daliSubVersion = param.getDaliSubVersion();
    r.resetValue = param.getResetValue();
    const quint64 ean = param.getDaliEAN();
    // The number is stored in six bytes, low byte first: 0x112233445566 puts 0x66 in ean[0] and
    // 0x11 in ean[5]. Bits above the 48th are not kept.
    for (int i = 0; i < 6; ++i)
        r.ean[i] = quint8((ean >> (8 * i)) & 0xFF);
    r.minValue = param.getMinValue();
    r.maxValue = param.getMaxValue();
    r.serial = qToLittleEndian(param.getDaliSerial());
    r.fadeRate = param.getDaliFadeRate();
    r.fadeTime = param.getDaliFadeTime();
    r.rememberLast = param.getRememberLastValue() ? 1 : 0;
    r.daliAddress = param.getDaliAddress();
    r.physicalMin = param.getPhysicalMin();
    r.sysFailure = param.getSysFailure();
    r.linearCurve = param.getDaliCurve() == MyZvEnum::DaliCurveLinear ? 1 : 0;
    // The record is as long as the structure and not as the table row. decodeDaliIo accepts it
    // only if both sizes agree, so structure and table definition must change together.
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof(r)));
}

bool decodeDaliIo(const QByteArray& record, MyParamDaliSlave& param)
{
    if (!isParamRecordOf(record, TableParamDyn, 2))
        return false;
    SParamDaliIOV2 r;
    // Copying into a local structure avoids reading the byte array through a pointer of another
    // type, which would break aliasing and alignment rules.
    std::memcpy(&r, record.constData(), sizeof(r));
    quint64 ean = 0;
    for (int i = 0; i < 6; ++i)
        ean |= quint64(r.ean[i]) << (8 * i);
    MyParamDaliSlave read(param);
    read.setDaliType(MyZvEnum::DaliType(r.daliType));
    read.setDaliVersion(r.daliVersion);
    read.setDaliSubVersion(r.daliSubVersion);
    read.setResetValue(r.resetValue);
    read.setDaliEAN(ean);
    read.setMinValue(r.minValue);
    read.setMaxValue(r.maxValue);
    read.setDaliSerial(qFromLittleEndian(r.serial));
    read.setDaliFadeRate(r.fadeRate);
    read.setDaliFadeTime(r.fadeTime);
    read.setRememberLastValue(r.rememberLast != 0);
    read.setDaliAddress(r.daliAddress);
    read.setPhysicalMin(r.physicalMin);
    read.setSysFailure(r.sysFailure);
    // Only 1 selects the linear curve; another value is taken as logarithmic.
    read.setDaliCurve(r.linearCurve == 1 ? MyZvEnum::DaliCurveLinear : MyZvEnum::DaliCurveLogarithmic);
    param = read;
    return true;
}

QByteArray encodeDimmer(const QParamDimmer& param)
{
    SParamDimmerV2 r{};
    r.used = 1;
    r.useMemo = param.getUseMemo();
    r.memoValue = param.getValMemo();
    r.minimum = param.getValMin();
    r.outMode = quint8(param.getOutMode());
    r.maximum = param.getValMax();
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof(r)));
}

bool decodeDimmer(const QByteArray& record, QParamDimmer& param)
{
    if (!isParamRecordOf(record, TableParamDimmer, -1))
        return false;
    SParamDimmerV2 r;
    std::memcpy(&r, record.constData(), sizeof(r));
    QParamDimmer::OutMode mode;
    // The output mode is the one value here that can be refused. The test comes before the copy of
    // param is made, so a bad mode changes nothing.
    if (!QParamDimmer::validateOutMode(r.outMode, mode))
        return false;
    QParamDimmer read(param);
    read.setUseMemo(r.useMemo);
    read.setValMemo(r.memoValue);
    read.setValMin(r.minimum);
    read.setOutMode(mode);
    read.setValMax(r.maximum);
    param = read;
    return true;
}

bool DmxChannel::operator==(const DmxChannel& o) const
{
    return type == o.type && minimum == o.minimum && maximum == o.maximum && name == o.name;
}

QByteArray encodeDmxIo(const DmxIoValues& values, const QTextCodec* sDataCodec)
{
    SParamDMXIOV1 r{};
    r.used = 1;
    // The count is stored as given, even when the channel list is shorter or longer. With a count
    // of 4 and two channels, decodeDmxIo returns four, the last two read from zeroed fields.
    r.channelCount = values.channelCount;
    r.baseAddress = qToLittleEndian(values.baseAddress);
    // Channels beyond DmxIoChannelMax have no place in the arrays of the structure and are not
    // stored.
    const int written = qMin(values.channels.size(), DmxIoChannelMax);
    for (int i = 0; i < written; ++i) {
        const DmxChannel& channel = values.channels.at(i);
        r.type[i] = channel.type;
        r.minimum[i] = channel.minimum;
        r.maximum[i] = channel.maximum;
        QObxTools::setTextFromQstring(channel.name, r.name[i], 8, paramCodecOr(sDataCodec));
    }
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof(r)));
}

bool decodeDmxIo(const QByteArray& record, DmxIoValues& values, const QTextCodec* sDataCodec)
{
    if (!isParamRecordOf(record, TableParamDmxIo, -1))
        return false;
    SParamDMXIOV1 r;
    std::memcpy(&r, record.constData(), sizeof(r));
    DmxIoValues read;
    read.channelCount = r.channelCount;
    read.baseAddress = qFromLittleEndian(r.baseAddress);
    // The count in the row may be larger than the arrays, so the loop is limited; channelCount
    // itself is still reported unchanged.
    const int count = qMin(int(r.channelCount), DmxIoChannelMax);
    for (int i = 0; i < count; ++i) {
        DmxChannel channel;
        channel.type = r.type[i];
        channel.minimum = r.minimum[i];
        channel.maximum = r.maximum[i];
        channel.name = QObxTools::getQStringFromText(r.name[i], 8, paramCodecOr(sDataCodec));
        read.channels.append(channel);
    }
    values = read;
    return true;
}

// The function types whose output reference is worth storing: 2, 3 and 6 to 10. Types 4 and 5 are
// not among them.
bool vokenOutDrivesOutput(quint8 functionType)
{
    return functionType == 2 || functionType == 3 || (functionType >= 6 && functionType <= 10);
}

QByteArray encodeVokenOut(const QParamVokenOut& param, const VokenOutValues& values)
{
    QByteArray record = newParamRecord(TableParametre48, 2);
    quint8* b = paramBytes(record);
    b[4] = param.getShowLabel() ? 1 : 0;
    b[5] = param.getShowValue() ? 1 : 0;
    // Stored the other way round: 1 means not transparent. A zeroed row therefore reads as
    // transparent.
    b[8] = param.getTransparency() ? 0 : 1;
    b[10] = quint8(param.getTextSize());
    b[11] = quint8(int(param.getAlign()));
    // For a function that drives no output the reference is left at 0, even if an offset is set,
    // so it reads back as -1.
    if (vokenOutDrivesOutput(values.functionType) && values.drivenOutputOffset >= 0) {
        b[14] = TableInputs;
        qToLittleEndian<quint16>(quint16(values.drivenOutputOffset), b + 16);
    }
    if (values.firstPictListOffset >= 0) {
        b[15] = TablePictList;
        qToLittleEndian<quint16>(quint16(values.firstPictListOffset), b + 18);
    }
    return record;
}

bool decodeVokenOut(const QByteArray& record, QParamVokenOut& param, VokenOutValues& values)
{
    if (!isParamRecordOf(record, TableParametre48, 2))
        return false;
    const quint8* b = paramBytes(record);
    VokenOutValues read;
    // The function type is not part of this row. It is carried over from the caller's values, or
    // the assignment at the end would reset it.
    read.functionType = values.functionType;
    if (!getParamTableRef(b + 14, b + 16, TableInputs, read.drivenOutputOffset)
        || !getParamTableRef(b + 15, b + 18, TablePictList, read.firstPictListOffset))
        return false;
    // The byte becomes an enum value below, so a size above the largest font rejects the row. The
    // alignment is a set of flags and is taken without a test.
    if (b[10] > MyVokenFrame::FontBig)
        return false;
    QParamVokenOut out(param);
    out.setShowLabel(b[4] != 0);
    out.setShowValue(b[5] != 0);
    out.setTransparency(b[8] == 0);
    out.setTextSize(MyVokenFrame::FrameFont(b[10]));
    out.setAlign(QFlags<MyVokenFrame::FrameAlign>(QFlag(int(b[11]))));
    param = out;
    values = read;
    return true;
}

QByteArray encodeKlodLed(const QParamLedColor& param)
{
    QByteArray record = newParamRecord(TableParametre8, 2);
    quint8* b = paramBytes(record);
    putParamRgb(b + 4, param.getOnColor());
    // Bytes 7 and 11 follow the two colours and are always 100. decodeKlodLed does not read them.
    b[7] = 100;
    putParamRgb(b + 8, param.getOffColor());
    b[11] = 100;
    return record;
}

bool decodeKlodLed(const QByteArray& record, QParamLedColor& param)
{
    if (!isParamRecordOf(record, TableParametre8, 2))
        return false;
    const quint8* b = paramBytes(record);
    param.setOnColor(getParamRgb(b + 4));
    param.setOffColor(getParamRgb(b + 8));
    return true;
}

bool PulseValues::operator==(const PulseValues& o) const
{
    return pulseType == o.pulseType && sigma == o.sigma && pulseReference == o.pulseReference
           && unitReference == o.unitReference && timeReference == o.timeReference && unit == o.unit;
}

QByteArray encodeIodp(const PulseValues& values, const QTextCodec* sDataCodec)
{
    QByteArray record = newParamRecord(TableParametre48, 0);
    quint8* b = paramBytes(record);
    b[4] = values.pulseType;
    b[5] = values.sigma;
    qToLittleEndian<quint16>(values.pulseReference, b + 6);
    qToLittleEndian<quint16>(values.unitReference, b + 8);
    qToLittleEndian<quint16>(values.timeReference, b + 10);
    // The unit text takes bytes 36 to 51. Bytes 12 to 35 are not used by this layout and stay 0.
    putParamText(b + 36, 16, values.unit, paramCodecOr(sDataCodec));
    return record;
}

bool decodeIodp(const QByteArray& record, PulseValues& values, const QTextCodec* sDataCodec)
{
    if (!isParamRecordOf(record, TableParametre48, 0))
        return false;
    const quint8* b = paramBytes(record);
    PulseValues read;
    read.pulseType = b[4];
    read.sigma = b[5];
    read.pulseReference = qFromLittleEndian<quint16>(b + 6);
    read.unitReference = qFromLittleEndian<quint16>(b + 8);
    read.timeReference = qFromLittleEndian<quint16>(b + 10);
    read.unit = getParamText(b + 36, 16, paramCodecOr(sDataCodec));
    values = read;
    return true;
}

bool SondeValues::operator==(const SondeValues& o) const
{
    // Covers only the row references. The temperatures and modes of a sensor are in QParamSensor
    // and are not compared here.
    return heatingProfiles == o.heatingProfiles && coolingProfiles == o.coolingProfiles
           && defaultHeatingProfile == o.defaultHeatingProfile && defaultCoolingProfile == o.defaultCoolingProfile
           && firstDependency == o.firstDependency;
}

// The row starts its week one day away from the sensor's: with seven days, sensor day 0 is stored
// at 1 and day 6 at 0.
int sondeRecordDay(int sensorDay)
{
    return (sensorDay + 1) % SondeDays;
}

// The inverse of sondeRecordDay. SondeDays is added before the 1 is taken away so that record day
// 0 gives 6 and not a negative index.
int sondeSensorDay(int recordDay)
{
    return (recordDay + SondeDays - 1) % SondeDays;
}

namespace {

// Supported regulation modes 0-3 and 5-7 as bits 0-6 of the sensor record.
constexpr MyZvEnum::ModeRegulation sondeModeBits[] = {
    MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix,
    MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry, MyZvEnum::ModeFan,
};

} // namespace

QByteArray encodeSonde(const QParamSensor& param, const SondeValues& values)
{
    QByteArray record = newParamRecord(TableParametre127, 4);
    quint8* b = paramBytes(record);
    for (int day = 0; day < SondeDays; ++day) {
        const int at = sondeRecordDay(day);
        // Four blocks run side by side: heating table bytes from 4, cooling table bytes from 11,
        // heating offsets from 18 and cooling offsets from 32. For sensor day 0, at is 1, so the
        // heating profile uses byte 5 and bytes 20 and 21.
        putParamTableRef(b + 4 + at, b + 18 + 2 * at, TablePlage, values.heatingProfiles[size_t(day)]);
        putParamTableRef(b + 11 + at, b + 32 + 2 * at, TablePlage, values.coolingProfiles[size_t(day)]);
    }
    putParamTableRef(b + 46, b + 48, TablePlage, values.defaultHeatingProfile);
    putParamTableRef(b + 47, b + 50, TablePlage, values.defaultCoolingProfile);
    // The result of putParamTemp is not used for the sensor temperatures, so a value out of range
    // is stored as 0 and the encoding goes on.
    putParamTemp(b + 53, param.getCompensation());
    putParamTemp(b + 56, param.getHysterese());
    putParamTemp(b + 59, param.getMinTempHeat());
    putParamTemp(b + 62, param.getMinTempCool());
    putParamTemp(b + 65, param.getMaxTempHeat());
    putParamTemp(b + 68, param.getMaxTempCool());
    // The dependency table byte is written even without a chain.
    b[70] = TableDepend;
    // With the table byte always set, an offset of 0 is what says "no dependency". decodeSonde
    // therefore treats 0 as none here, which getParamTableRef would not do.
    qToLittleEndian<quint16>(values.firstDependency >= 0 ? quint16(values.firstDependency) : 0, b + 72);
    b[79] = 1;
    b[80] = quint8(param.getHideModeRegul());
    b[81] = quint8(param.getHideModeTemp());
    putParamTemp(b + 86, param.getSetPointIncrement());
    // The byte holds the opposite of the setting: 1 means that the sensor does not return to its
    // profile at midnight.
    b[88] = param.getReturnToProfileAtMidnight() ? 0 : 1;
    quint32 modes = 0;
    // The position in sondeModeBits is the bit number. Off, mix and fan give bits 0, 3 and 6, so 1
    // + 8 + 64 = 73. Reordering the array would change the meaning of stored rows.
    for (size_t bit = 0; bit < sizeof(sondeModeBits) / sizeof(sondeModeBits[0]); ++bit) {
        if (param.getSupportedRegulMode().contains(sondeModeBits[bit]))
            modes |= 1u << bit;
    }
    qToLittleEndian<quint32>(modes, b + 92);
    return record;
}

bool decodeSonde(const QByteArray& record, QParamSensor& param, SondeValues& values)
{
    if (!isParamRecordOf(record, TableParametre127, 4))
        return false;
    const quint8* b = paramBytes(record);
    SondeValues read;
    for (int at = 0; at < SondeDays; ++at) {
        // The loop runs over days as the row counts them and converts each to the sensor's day,
        // the reverse of the loop in encodeSonde.
        const size_t day = size_t(sondeSensorDay(at));
        if (!getParamTableRef(b + 4 + at, b + 18 + 2 * at, TablePlage, read.heatingProfiles[day])
            || !getParamTableRef(b + 11 + at, b + 32 + 2 * at, TablePlage, read.coolingProfiles[day]))
            return false;
    }
    if (!getParamTableRef(b + 46, b + 48, TablePlage, read.defaultHeatingProfile)
        || !getParamTableRef(b + 47, b + 50, TablePlage, read.defaultCoolingProfile))
        return false;
    // A row with table byte 0 is also accepted; it means no dependency, whatever the offset says.
    if (b[70] != TableDepend && b[70] != 0)
        return false;
    const quint16 firstDependency = qFromLittleEndian<quint16>(b + 72);
    read.firstDependency = b[70] == TableDepend && firstDependency != 0 ? int(firstDependency) : -1;

    QParamSensor sensor(param);
    sensor.setCompensation(getParamTemp(b + 53));
    sensor.setHysterese(getParamTemp(b + 56));
    sensor.setMinTempHeat(getParamTemp(b + 59));
    sensor.setMinTempCool(getParamTemp(b + 62));
    sensor.setMaxTempHeat(getParamTemp(b + 65));
    sensor.setMaxTempCool(getParamTemp(b + 68));
    sensor.setHideModeRegul(QParamSensor::ConfigModeRegulMasks(QFlag(int(b[80]))));
    sensor.setHideModeTemp(QParamSensor::ConfigModeTempMasks(QFlag(int(b[81]))));
    sensor.setSetPointIncrement(getParamTemp(b + 86));
    // Only 1 means "no return"; any other byte returns to the profile.
    sensor.setReturnToProfileAtMidnight(b[88] != 1);
    const quint32 modes = qFromLittleEndian<quint32>(b + 92);
    QSet<MyZvEnum::ModeRegulation> supported;
    // Bits without an entry in sondeModeBits are ignored. The set starts empty, so the modes
    // replace those of the caller's sensor and are not added to them.
    for (size_t bit = 0; bit < sizeof(sondeModeBits) / sizeof(sondeModeBits[0]); ++bit) {
        if (modes & (1u << bit))
            supported.insert(sondeModeBits[bit]);
    }
    sensor.setSupportedRegulMode(supported);
    param = sensor;
    values = read;
    return true;
}

// Returns the raw mask without decoding the row, including bits that decodeSonde would ignore.
// Only the record size is tested, not the format, so the caller must know that it holds a sensor
// row. A wrong size gives 0, the same as a row without modes.
quint32 sondeRegulModeMask(const QByteArray& record)
{
    if (!isParamRecordOf(record, TableParametre127, -1))
        return 0;
    return qFromLittleEndian<quint32>(paramBytes(record) + 92);
}

// ---------------------------------------------------------------- link records

QByteArray encodeLinkColor(const QParamLinkXpolu& param)
{
    // The last argument sets the used byte to 0, where the other encoders leave it at 1.
    // decodeLinkColor looks only at size and format, so it accepts the row either way.
    QByteArray record = newParamRecord(TableParametre8, 0, 0);
    putParamRgb(paramBytes(record) + 4, param.getSelectedColor());
    return record;
}

bool decodeLinkColor(const QByteArray& record, QParamLinkXpolu& param)
{
    if (!isParamRecordOf(record, TableParametre8, 0))
        return false;
    param.setSelectedColor(getParamRgb(paramBytes(record) + 4));
    return true;
}

QByteArray encodeLinkCamera(bool hasCameraIo, quint16 offset)
{
    QByteArray record = newParamRecord(TableParametre16, 0);
    quint8* b = paramBytes(record);
    // The table byte tells the two sources apart: the camera of an I/O is found through
    // TableInputs, another one through TableCameraList. The offset counts rows of the chosen
    // table.
    b[4] = hasCameraIo ? quint8(TableInputs) : quint8(TableCameraList);
    qToLittleEndian<quint16>(offset, b + 6);
    return record;
}

bool decodeLinkCamera(const QByteArray& record, quint8& table, quint16& offset)
{
    if (!isParamRecordOf(record, TableParametre16, 0))
        return false;
    const quint8* b = paramBytes(record);
    // A camera link must point somewhere, so table byte 0 is refused here, unlike in
    // getParamTableRef.
    if (b[4] != TableInputs && b[4] != TableCameraList)
        return false;
    table = b[4];
    offset = qFromLittleEndian<quint16>(b + 6);
    return true;
}

QByteArray encodeLinkDmx(const QParamLinkDmx& param)
{
    SParamLinkDMXV1 r{};
    r.used = 1;
    r.mask = qToLittleEndian<quint16>(param.getDmxMask());
    // Both limits are needed: getMaxChannels is what the parameter offers, and the size of the
    // array is what the row can hold.
    for (int i = 0; i < param.getMaxChannels() && i < int(sizeof(r.values)); ++i)
        r.values[i] = param.getChannelValue(i);
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof(r)));
}

bool decodeLinkDmx(const QByteArray& record, QParamLinkDmx& param)
{
    if (!isParamRecordOf(record, TableParamLinkDmx, -1))
        return false;
    SParamLinkDMXV1 r;
    std::memcpy(&r, record.constData(), sizeof(r));
    QParamLinkDmx read(param);
    // The row has 16 bits for the mask, but the parameter takes a quint8, so only the low byte is
    // used.
    read.setDmxMask(quint8(qFromLittleEndian(r.mask) & 0xFF));
    for (int i = 0; i < read.getMaxChannels() && i < int(sizeof(r.values)); ++i)
        read.setChannelValue(i, r.values[i]);
    param = read;
    return true;
}

// Builds the same row as encodeLinkDmx from a plain mask and list, for a scene that has no link
// parameter. Missing values stay 0.
QByteArray encodeSceneDmx(quint8 mask, const QList<quint8>& values)
{
    SParamLinkDMXV1 r{};
    r.used = 1;
    r.mask = qToLittleEndian<quint16>(mask);
    for (int i = 0; i < values.size(); ++i) {
        // Leaves the loop at the first value too many, so the message appears once per call and
        // the values before it are kept.
        if (i >= QParamLinkDmx::m_MAXCHAN) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamdatarecord Dmx data value out of range").noquote()
                << "Dmx data value out of range";
            break;
        }
        r.values[i] = values.at(i);
    }
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof(r)));
}

bool encodeSetOrder(const QParamLinkSetOrder& param, QByteArray& record)
{
    // Both set points are tested before the row is built, because putParamTemp would store 0 for a
    // value out of range. On false, record keeps its old content.
    if (!isZvTemperature(param.getSetPointHeating()) || !isZvTemperature(param.getSetPointCooling()))
        return false;
    QByteArray built = newParamRecord(TableParametre8, 1);
    quint8* b = paramBytes(built);
    b[4] = quint8(int(param.getModeRegulMask()));
    // Each temperature takes two bytes: 5 and 6 for heating, 7 and 8 for cooling.
    putParamTemp(b + 5, param.getSetPointHeating());
    putParamTemp(b + 7, param.getSetPointCooling());
    record = built;
    return true;
}

bool decodeSetOrder(const QByteArray& record, QParamLinkSetOrder& param)
{
    if (!isParamRecordOf(record, TableParametre8, 1))
        return false;
    const quint8* b = paramBytes(record);
    QParamLinkSetOrder read(param);
    read.setModeRegulMask(QParamLinkSetOrder::validateModeRegulMask(b[4]));
    read.setSetPointHeating(getParamTemp(b + 5));
    read.setSetPointCooling(getParamTemp(b + 7));
    param = read;
    return true;
}

QByteArray encodeLinkEnv(const MyParamLinkEnv& param)
{
    QByteArray record = newParamRecord(TableParametre16, 22);
    quint8* b = paramBytes(record);
    // setDoubleValue does not change param here; it writes the value into the three bytes passed
    // to it. getDouble turns the three back into a number in decodeLinkEnv.
    param.setDoubleValue(param.analogDoubleFrom(), b[4], b[5], b[6]);
    param.setDoubleValue(param.analogDoubleTo(), b[7], b[8], b[9]);
    // The integer limits are stored high byte first, unlike the offsets in the other link rows.
    qToBigEndian<quint16>(param.analogUintFrom(), b + 10);
    qToBigEndian<quint16>(param.analogUintTo(), b + 12);
    b[14] = param.getUseWindAngle() ? 1 : 0;
    return record;
}

bool decodeLinkEnv(const QByteArray& record, MyParamLinkEnv& param)
{
    if (!isParamRecordOf(record, TableParametre16, 22))
        return false;
    const quint8* b = paramBytes(record);
    MyParamLinkEnv read(param);
    read.setAnalogDoubleFrom(MyParamLinkEnv::getDouble(b[4], b[5], b[6]));
    read.setAnalogDoubleTo(MyParamLinkEnv::getDouble(b[7], b[8], b[9]));
    read.setAnalogUintFrom(qFromBigEndian<quint16>(b + 10));
    read.setAnalogUintTo(qFromBigEndian<quint16>(b + 12));
    read.setUseWindAngle(b[14] != 0);
    param = read;
    return true;
}

bool encodeLinkAccessCard(const MyParamLinkAccessCtrl& param, QByteArray& record)
{
    const QByteArray uuid = param.getUuid();
    // A number that is too long is refused and not cut, since a shortened one would stand for a
    // different card.
    if (uuid.size() > AccessCardMax)
        return false;
    QByteArray built = newParamRecord(TableParametre127, 24);
    // The length goes in front because the number may contain zero bytes, so its end could not be
    // found otherwise. An empty number is stored as length 0.
    built[4] = char(uuid.size());
    std::memcpy(built.data() + 5, uuid.constData(), size_t(uuid.size()));
    record = built;
    return true;
}

bool decodeLinkAccessCard(const QByteArray& record, MyParamLinkAccessCtrl& param)
{
    if (!isParamRecordOf(record, TableParametre127, 24))
        return false;
    const int length = quint8(record.at(4));
    // The length comes from the row, so it is tested against the limit and against the bytes that
    // are there. Without the second test, mid would quietly return a shorter number.
    if (length > AccessCardMax || 5 + length > record.size())
        return false;
    param.setUuid(record.mid(5, length));
    return true;
}

bool encodeRomRegul(const RegulValues& values, QByteArray& record)
{
    if (!isZvTemperature(values.maxTemperature) || !isZvTemperature(values.minTemperature))
        return false;
    QByteArray built = newParamRecord(TableParametre16, 5);
    quint8* b = paramBytes(built);
    // Period, maximum and minimum follow each other in two-byte fields from byte 9; bytes 4 to 8
    // stay 0.
    qToLittleEndian<quint16>(values.period, b + 9);
    putParamTemp(b + 11, values.maxTemperature);
    putParamTemp(b + 13, values.minTemperature);
    record = built;
    return true;
}

bool decodeRomRegul(const QByteArray& record, RegulValues& values)
{
    if (!isParamRecordOf(record, TableParametre16, 5))
        return false;
    const quint8* b = paramBytes(record);
    // The order in the braces is period, maximum, minimum and must match the declaration of
    // RegulValues.
    values = RegulValues{qFromLittleEndian<quint16>(b + 9), getParamTemp(b + 11), getParamTemp(b + 13)};
    return true;
}

// ---------------------------------------------------------------- inline bytes

InlineBytes inlineMovModule(quint8 sensitivity)
{
    return {sensitivity, 0};
}

InlineBytes inlineMonElecModule(int frequencySetting)
{
    // Only setting 1 is stored as 1; another setting becomes 0.
    return {quint8(frequencySetting == 1 ? 1 : 0), 0};
}

InlineBytes inlineTriElecModule(int frequencySetting, quint8 wiring)
{
    return {quint8(frequencySetting == 1 ? 1 : 0), wiring};
}

InlineBytes inlineXkromaModule(quint8 operatingMode)
{
    return {operatingMode, 0};
}

InlineBytes inlineInput(bool inverted, quint8 longPush)
{
    return {quint8(inverted ? 1 : 0), longPush};
}

InlineBytes inlineOut10V(bool memoMode, bool mode1To10V, quint8 maxDimLevel)
{
    // Two flags share the first byte: memo mode is bit 0 and the 1 to 10 V mode bit 1, so both on
    // give 3.
    return {quint8((memoMode ? 0x01 : 0) | (mode1To10V ? 0x02 : 0)), maxDimLevel};
}

InlineBytes inlineMovIo(bool inverted, bool lightLed)
{
    return {quint8((inverted ? 0x01 : 0) | (lightLed ? 0x02 : 0)), 0};
}

// Squeezes two colours into one byte, three bits each. Shades are lost: a component from 128 up
// counts as on, a lower one as off.
InlineBytes inlineOutputC8(const QColor& offColor, const QColor& onColor)
{
    auto bits = [](const QColor& color, int shift) {
        return quint8(((color.red() >= 128 ? 1 : 0) | (color.green() >= 128 ? 2 : 0) | (color.blue() >= 128 ? 4 : 0))
                      << shift);
    };
    // The off colour uses bits 1 to 3 and the on colour bits 4 to 6. Red for off and green for on
    // give 2 | 32 = 34.
    return {quint8(bits(offColor, 1) | bits(onColor, 4)), 0};
}

InlineBytes inlineSound(quint8 balance, quint8 maxVolume)
{
    return {balance, maxVolume};
}

InlineBytes inlineNepo(quint32 downTimeoutMs, quint32 upTimeoutMs)
{
    // Stored in steps of two seconds, rounded down: 30000 ms gives 15 and 3999 ms gives 1. The
    // limit of 255, or 510 s, keeps longer times from wrapping to short ones. The down time comes
    // first.
    return {quint8(qMin<quint32>(downTimeoutMs / 2000u, 255u)), quint8(qMin<quint32>(upTimeoutMs / 2000u, 255u))};
}

InlineBytes inlineLinkOutput(quint8 data1, quint8 data2)
{
    return {data1, data2};
}

InlineBytes inlineLinkInput(qint8 value1, qint8 value2)
{
    // Negative values keep their bit pattern, so -1 is stored as 255; a reader has to cast back to
    // qint8.
    return {quint8(value1), quint8(value2)};
}

namespace {

QColor outputC8Color(quint8 firstByte, int shift)
{
    // The shift must be the one used in inlineOutputC8. For 34, shift 1 leaves 1, which is red,
    // and shift 4 leaves 2, which is green. Components come back as 0 or 255 only.
    const int bits = (firstByte >> shift) & 0x07;
    return QColor(bits & 1 ? 255 : 0, bits & 2 ? 255 : 0, bits & 4 ? 255 : 0);
}

} // namespace

QColor outputC8OffColor(quint8 firstByte)
{
    return outputC8Color(firstByte, 1);
}

QColor outputC8OnColor(quint8 firstByte)
{
    return outputC8Color(firstByte, 4);
}

// Reverses one byte of inlineNepo: 15 gives 30000 ms. The product is at most 510000, so it fits
// easily.
quint32 nepoTimeoutMs(quint8 units)
{
    return quint32(units) * 2000u;
}

} // namespace MyParamDataRecord
