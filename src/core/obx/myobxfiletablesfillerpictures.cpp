/*
 * Moves LCD push-button modules, their outputs, picture names and picture list entries between
 * objects in memory and fixed-size file records. The fillTable overloads write a record from an
 * object and the fillObject overloads do the reverse. For modules and outputs the layout itself
 * belongs to MyParamDataRecord; the code here patches single bytes around its encode and decode
 * calls. On reading, bytes out of range are replaced before the decode, mostly with the value the
 * object already holds, so one bad field does not cost the rest of the record. References to
 * pictures and shown objects are written as 0 or handed on as raw offsets, to be joined up in
 * another pass.
 */
#include "core/obx/myobxfiletablesfiller56.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseiodefs.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"

#include <QTextCodec>
#include <QTime>
#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

// Outputs are numbered 0 to 5, and the same number indexes values.outputFunctions when reading and
// when writing.
constexpr int VokenOutputCountFiller = 6;
constexpr quint8 VokenModuleKindFiller = 1;
constexpr quint8 VokenOutputKindFiller = 2;
// Byte offsets in the module record.
constexpr int VokenSaverCodeAtFiller = 29;
constexpr int VokenSaverPictureTableAtFiller = 31;
// The picture reference takes two bytes, 32 and 33, which is why the writer clears both.
constexpr int VokenSaverPictureAtFiller = 32;
constexpr int VokenCollectionAtFiller = 39;
// Each night time is three bytes, hour, minute and second: 40 to 42 for the start and 44 to 46 for
// the end.
constexpr int VokenNightStartAtFiller = 40;
constexpr int VokenNightEndAtFiller = 44;
constexpr quint8 VokenLastSaverCodeFiller = 4;
constexpr quint8 VokenPictureSaverCodeFiller = 3;
// Byte offsets in the output record.
constexpr int VokenOutShownTableAtFiller = 14;
constexpr int VokenOutPictTableAtFiller = 15;
constexpr int VokenOutTextSizeAtFiller = 10;
constexpr int VokenOutAlignAtFiller = 11;

QByteArray vokenRecordBytesFiller(const MyObxFileTables56::SData48V4& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// Clearing first leaves zeros in the tail when the bytes are shorter than the record; longer input
// is cut at the record's size.
void vokenRecordFromBytesFiller(MyObxFileTables56::SData48V4& record, const QByteArray& bytes)
{
    std::memset(&record, 0, sizeof(record));
    std::memcpy(&record, bytes.constData(), size_t(qMin(bytes.size(), int(sizeof(record)))));
}

// Gives null when the module yields no output of this type under the number, so callers must test
// the result.
QVokenOutIo* vokenOutputFiller(const MyBaseVokenModule& module, int number)
{
    return dynamic_cast<QVokenOutIo*>(module.getIo(QBaseIoDefs::TypeVokenOutIo, number));
}

// A night time the record cannot hold keeps the module's.
void keepValidVokenTimeFiller(QByteArray& bytes, int at, const QTime& current)
{
    // Three bytes from this position are read and perhaps rewritten, so at + 2 must lie inside the
    // array.
    auto* b = reinterpret_cast<quint8*>(bytes.data()) + at;
    if (QTime::isValid(b[0], b[1], b[2]))
        return;
    MY_LOG_REPEATS(QtWarningMsg, "myobxfiletablesfillerpictures Invalid night time",
                   QString::asprintf("Invalid night time %d:%d:%d in an LCD push-button record, time kept.", b[0],
                                     b[1], b[2]));
    // The module's own time can be invalid too. Midnight then stands in, because hour() of an
    // invalid QTime is -1 and would be stored as 255.
    const QTime kept = current.isValid() ? current : QTime(0, 0);
    b[0] = quint8(kept.hour());
    b[1] = quint8(kept.minute());
    b[2] = quint8(kept.second());
}

// The low four bits hold the horizontal part and the high four the vertical part, and each must
// have exactly one of its three allowed bits set. For example 33 splits into 1 and 32 and passes,
// while 49 splits into 1 and 48 and fails, as does 0.
bool isVokenFrameAlignFiller(quint8 align)
{
    const quint8 horizontal = align & 0x0F;
    const quint8 vertical = align & 0xF0;
    return (horizontal == 1 || horizontal == 2 || horizontal == 4) && (vertical == 16 || vertical == 32 || vertical == 64);
}

} // namespace

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SParamVOKEN01V4& record, const MyBaseVokenModule& module)
{
    MyParamDataRecord::VokenModuleValues values;
    for (int n = 0; n < VokenOutputCountFiller; ++n) {
        const QVokenOutIo* output = vokenOutputFiller(module, n);
        // A missing output is written as function 0 instead of being skipped, so the other outputs
        // keep their positions.
        values.outputFunctions[size_t(n)] = output ? quint8(output->getOutputFunctionType()) : 0;
    }
    QByteArray bytes = MyParamDataRecord::encodeVoken01(module.getParamConst(), values);
    // The screensaver picture is referred to by the picture writer.
    bytes[VokenSaverPictureTableAtFiller] = 0;
    bytes[VokenSaverPictureAtFiller] = 0;
    bytes[VokenSaverPictureAtFiller + 1] = 0;
    vokenRecordFromBytesFiller(record, bytes);
    return true;
}

// Works in a fixed order: mend the bytes, decode them into the parameters, then set the outputs
// and the collection. The result is true even when the decode fails, so a caller learns of an
// unread record from the log only; outputs and collection are then left alone.
bool MyObxFileTablesFiller56::fillObject(MyBaseVokenModule& module, const MyObxFileTables56::SParamVOKEN01V4& record)
{
    // Mended in a buffer of the record's own size, so every index is checked
    // against it when compiled.
    quint8 b[sizeof(record)];
    std::memcpy(b, &record, sizeof(record));
    QParamVoken& param = module.getParamRef();
    // Readers take the layout from the owner, not from the kind byte.
    b[1] = VokenModuleKindFiller;
    // Codes 0 to 4 pass unchanged; a 5, for instance, is logged and becomes 1.
    if (b[VokenSaverCodeAtFiller] > VokenLastSaverCodeFiller) {
        MY_LOG_REPEATS(QtWarningMsg, "myobxfiletablesfillerpictures Unhandled value for Standby_Mode",
                       QString::asprintf("Unhandled value from Zv2 structure for Standby_Mode %d. Forced to "
                                         "AnalogClock.",
                                         int(b[VokenSaverCodeAtFiller])));
        b[VokenSaverCodeAtFiller] = 1;
    }
    // The screensaver picture itself is read by the extra-data pass.
    if (b[VokenSaverCodeAtFiller] == VokenPictureSaverCodeFiller)
        b[VokenSaverPictureTableAtFiller] = MyObxFileTables56::TablePictures;
    const quint8 storedCollection = b[VokenCollectionAtFiller];
    // Starts from the module's present collection; the variable is used further down only if the
    // stored byte is recognised.
    QJalenCollection::EnumType collection = param.getCollectionValue();
    const bool knownCollection = MyBaseVokenModule::validateCollection(storedCollection, collection);
    if (!knownCollection) {
        MY_LOG_REPEATS(QtWarningMsg, "myobxfiletablesfillerpictures Unhandled colour collection",
                       QString::asprintf("Unhandled colour collection %d in an LCD push-button record, "
                                         "collection kept.",
                                         int(storedCollection)));
        // The decode still runs over this byte, so it gets the present collection in place of the
        // unknown number.
        b[VokenCollectionAtFiller] = quint8(param.getCollectionValue());
    }
    // This copies the mended buffer; a later change to b would not reach the decode.
    QByteArray bytes(reinterpret_cast<const char*>(b), int(sizeof(b)));
    keepValidVokenTimeFiller(bytes, VokenNightStartAtFiller, param.getParamBl().getStartNight());
    keepValidVokenTimeFiller(bytes, VokenNightEndAtFiller, param.getParamBl().getEndNight());

    MyParamDataRecord::VokenModuleValues values;
    if (!MyParamDataRecord::decodeVoken01(bytes, param, values)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerpictures LCD push-button record of")
            << "LCD push-button record of" << module.getModuleNameWithAdr(false, false) << "not read";
        return true;
    }
    for (int n = 0; n < VokenOutputCountFiller; ++n) {
        if (QVokenOutIo* output = vokenOutputFiller(module, n))
            output->setTypeOutput(values.outputFunctions[size_t(n)]);
    }
    // Done through the module, not just its parameters, and only once the decode has succeeded.
    if (knownCollection)
        module.setCollection(collection);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SParamVOKENOUTV4& record, const QVokenOutIo& output)
{
    // No shown object and no picture chain here: both are written later.
    MyParamDataRecord::VokenOutValues values;
    vokenRecordFromBytesFiller(record, MyParamDataRecord::encodeVokenOut(*output.getOutParamConst(), values));
    return true;
}

// As with the module record, a failed decode is logged and still returns true.
bool MyObxFileTablesFiller56::fillObject(QVokenOutIo& output, const MyObxFileTables56::SParamVOKENOUTV4& record)
{
    QByteArray bytes = vokenRecordBytesFiller(record);
    auto* b = reinterpret_cast<quint8*>(bytes.data());
    QParamVokenOut& param = *output.getOutParamRef();
    b[1] = VokenOutputKindFiller;
    // The shown object is resolved by the extra-data pass from the record.
    b[VokenOutShownTableAtFiller] = 0;
    // Table 0 means no picture and is accepted silently; any other table than the picture list is
    // logged and turned into 0.
    if (b[VokenOutPictTableAtFiller] != 0 && b[VokenOutPictTableAtFiller] != MyObxFileTables56::TablePictList) {
        MY_LOG_REPEATS(QtWarningMsg, "myobxfiletablesfillerpictures Picture list of an LCD output in table",
                       QString::asprintf("Picture list of an LCD output in table %d, not %d: no picture.",
                                         int(b[VokenOutPictTableAtFiller]), int(MyObxFileTables56::TablePictList)));
        b[VokenOutPictTableAtFiller] = 0;
    }
    // A text size or an alignment out of range keeps the output's own.
    if (b[VokenOutTextSizeAtFiller] > MyVokenFrame::FontBig)
        b[VokenOutTextSizeAtFiller] = quint8(param.getTextSize());
    // Must be read before the decode, which writes into the same param. Unlike the text size, a
    // bad alignment is not mended in the bytes but put back afterwards.
    const QFlags<MyVokenFrame::FrameAlign> align = param.getAlign();
    const bool knownAlign = isVokenFrameAlignFiller(b[VokenOutAlignAtFiller]);

    MyParamDataRecord::VokenOutValues values;
    if (!MyParamDataRecord::decodeVokenOut(bytes, param, values)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerpictures LCD output record of")
            << "LCD output record of" << output.getIoName() << "not read";
        return true;
    }
    if (!knownAlign)
        param.setAlign(align);
    // Only the offset of the first list entry is kept here, not the pictures; zero or a negative
    // value is stored as 0, meaning none.
    param.setZv2_pictList_Offset(values.firstPictListOffset > 0 ? quint16(values.firstPictListOffset) : 0);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SPicturesV1& record, const QString& name, const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    QObxTools::setTextFromQstring(name, record.name, int(sizeof(record.name)), codec);
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QString& name, const MyObxFileTables56::SPicturesV1& record, const QTextCodec* codec)
{
    // The search stops one byte before the end of the field, so a name without a terminator is
    // still read within bounds, less its last byte. With no codec the bytes are taken as UTF-8.
    const int length = int(qstrnlen(record.name, sizeof(record.name) - 1));
    name = codec ? codec->toUnicode(record.name, length) : QString::fromUtf8(record.name, length);
    return true;
}

// Both numbers are stored as 16-bit little-endian values, so they must lie between 0 and 65535.
// The entry is written with next at 0, so this call links nothing after it.
bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SPictListV1& record, const int& fatPosition, const int& pictureIndex)
{
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.pictureTable = MyObxFileTables56::TablePictures;
    record.pictureOffset = qToLittleEndian(quint16(pictureIndex));
    record.position = qToLittleEndian(quint16(fatPosition));
    record.next = 0;
    return true;
}

// Hands back only the position and the picture index. The used flag, the table and next are not
// looked at, so code that walks a chain must take them from the record itself.
bool MyObxFileTablesFiller56::fillObject(int& fatPosition, int& pictureIndex, const MyObxFileTables56::SPictListV1& record)
{
    fatPosition = qFromLittleEndian(record.position);
    pictureIndex = qFromLittleEndian(record.pictureOffset);
    return true;
}
