// The project writer's new-generation parameter blocks: every object's own
// parameter stream as one QtData item "MyParamNgForObx". A block that cannot
// be made is logged and left out and the save goes on; a line the device
// refuses fails the save.

#include "core/foundation/mylogrepeats.h"
#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mybytewriter.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxfiletools.h"
#include "core/obx/myparamngforobx.h"
#include "core/project/myobxmanager.h"

#include <QDataStream>
#include <QIODevice>
#include <QVariant>
#include <QtEndian>
#include <QtDebug>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ObxWriterParamNgDetail {

// The bytes of an object's parameter stream, written as the reader reads
// them; false when the stream reports an error.
template <typename Object>
bool streamParamNgBytes(const Object& object, QByteArray& bytes)
{
    QDataStream out(&bytes, QIODevice::WriteOnly);
    MyParamNgForObx::prepareBlockStream(out);
    object.serializeParam(out);
    return out.status() == QDataStream::Ok;
}

// An I/O's or module's block, written straight into writer, or when nothing
// was written, streamed into streamed; false when the writing reports an
// error.
template <typename Object>
bool paramNgWriterBytes(const Object& object, MyByteWriter& writer, QByteArray& streamed)
{
    writer.clear();
    object.serializeParam(writer);
    if (writer.size() > 0)
        return writer.status() == QDataStream::Ok;
    return streamParamNgBytes(object, streamed);
}

enum class NgLineResult { Written, NotMade, DeviceFailed };

// The bytes a stream writes for a QVariant holding a record before the
// record itself: type, null flag and type name.
QByteArray paramNgVariantHead()
{
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    MyParamNgForObx::prepareBlockStream(out);
    out << quint32(QMetaType::User) << qint8(0) << MyParamNgForObx::metatypeName();
    return head;
}

// Each byte's two lower-case digits.
struct ParamNgHexPairs
{
    char pairs[512];
    ParamNgHexPairs()
    {
        static const char digits[] = "0123456789abcdef";
        for (int byte = 0; byte < 256; ++byte) {
            pairs[2 * byte] = digits[byte >> 4];
            pairs[2 * byte + 1] = digits[byte & 0x0F];
        }
    }
};

char* paramNgHex(char* out, const char* bytes, int size)
{
    static const ParamNgHexPairs hex;
    const char* pairs = hex.pairs;
    int i = 0;
#if defined(__SSE2__)
    // Sixteen bytes a turn: each nibble plus '0', plus 'a' - '0' - 10 above 9.
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i letters = _mm_set1_epi8('a' - '0' - 10);
    const auto digits = [&](__m128i values) {
        return _mm_add_epi8(_mm_add_epi8(values, zero), _mm_and_si128(_mm_cmpgt_epi8(values, nine), letters));
    };
    const auto sixteen = [&](const char* from, char* to) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i high = digits(_mm_and_si128(_mm_srli_epi16(in, 4), nibble));
        const __m128i low = digits(_mm_and_si128(in, nibble));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(high, low));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), _mm_unpackhi_epi8(high, low));
    };
    if (size >= 16) {
        for (; i + 16 <= size; i += 16, out += 32)
            sixteen(bytes + i, out);
        // The last sixteen again, over digits already written the same.
        if (i < size) {
            sixteen(bytes + size - 16, out - 2 * (i - (size - 16)));
            return out + 2 * (size - i);
        }
        return out;
    }
#endif
    // Four bytes a turn: the loop costs as much as a byte's digits.
    for (; i + 4 <= size; i += 4, out += 8) {
        std::memcpy(out, pairs + 2 * quint8(bytes[i]), 2);
        std::memcpy(out + 2, pairs + 2 * quint8(bytes[i + 1]), 2);
        std::memcpy(out + 4, pairs + 2 * quint8(bytes[i + 2]), 2);
        std::memcpy(out + 6, pairs + 2 * quint8(bytes[i + 3]), 2);
    }
    for (; i < size; ++i, out += 2)
        std::memcpy(out, pairs + 2 * quint8(bytes[i]), 2);
    return out;
}

QByteArray paramNgHexOf(const QByteArray& bytes)
{
    QByteArray hex(bytes.size() * 2, Qt::Uninitialized);
    paramNgHex(hex.data(), bytes.constData(), bytes.size());
    return hex;
}

// A block's bytes, from an array or straight from a writer.
struct ParamNgBlock
{
    ParamNgBlock(const QByteArray& bytes)
        : data(bytes.constData())
        , size(bytes.size())
        , null(bytes.isNull())
    {
    }
    explicit ParamNgBlock(const MyByteWriter& writer)
        : data(writer.constData())
        , size(writer.size())
    {
    }

    const char* data = nullptr;
    int size = 0;
    bool null = false;
};

// A record's line put at the end of out. Version 1: version, address, I/O
// type and offset, then the block in the framework's byte-array form (all
// ones for a null array).
void appendParamNgLine(QByteArray& out, quint32 address, QBaseIoDefs::TypeIo type, quint32 offset,
                       const ParamNgBlock& data)
{
    static const QByteArray headHex = paramNgHexOf(paramNgVariantHead());
    constexpr int Words = 5;
    const int start = out.size();
    out.resize(start + headHex.size() + (Words * 4 + data.size) * 2 + 2);
    char* at = out.data() + start;
    std::memcpy(at, headHex.constData(), size_t(headHex.size()));
    at += headHex.size();
    const quint32 words[Words] = {1, address, quint32(type), offset,
                                  data.null ? 0xFFFFFFFFu : quint32(data.size)};
    char wordBytes[Words * 4];
    for (int word = 0; word < Words; ++word)
        qToBigEndian<quint32>(words[word], wordBytes + 4 * word);
    at = paramNgHex(at, wordBytes, Words * 4);
    at = paramNgHex(at, data.data, data.size);
    *at++ = '\r';
    *at = '\n';
}

// The line put into the file's chunk when there is one, else made in a
// buffer reused from line to line and written alone.
NgLineResult writeParamNgLine(QIODevice& device, QByteArray* chunk, quint32 address, QBaseIoDefs::TypeIo type,
                              quint32 offset, const ParamNgBlock& data)
{
    if (chunk) {
        appendParamNgLine(*chunk, address, type, offset, data);
        return MyObxFileWriter::writeObxChunk(device, *chunk, false) ? NgLineResult::Written
                                                                       : NgLineResult::DeviceFailed;
    }
    thread_local QByteArray line;
    // Reserved room stays when the line is emptied.
    line.reserve(1024);
    line.resize(0);
    appendParamNgLine(line, address, type, offset, data);
    return device.write(line) == line.size() ? NgLineResult::Written : NgLineResult::DeviceFailed;
}

// An object's block streamed and handed, with whether the stream stayed
// good, to use while its bytes last; what use answers.
template <typename Object, typename Use>
NgLineResult withParamNgBytes(const Object& object, Use use)
{
    {
        MyObxFileTools::ScratchStream scratch;
        QDataStream& out = scratch.stream();
        MyParamNgForObx::prepareBlockStream(out);
        object.serializeParam(out);
        const QByteArray& written = scratch.bytes();
        if (!written.isEmpty())
            return use(ParamNgBlock(written), out.status() == QDataStream::Ok);
    }
    // Nothing written: streamed again into a new array, whose null or empty
    // form the block keeps.
    QByteArray bytes;
    const bool made = streamParamNgBytes(object, bytes);
    return use(ParamNgBlock(bytes), made);
}

// One object block: type and offset 0. streamError and writeError name the
// failures in the log; false only when the device refused the line.
template <typename Object>
bool writeParamNgObjectBlock(QIODevice& device, QByteArray* chunk, const Object& object, quint32 address,
                             const char* streamError, const char* writeError)
{
    bool made = true;
    const NgLineResult result = withParamNgBytes(object, [&](const ParamNgBlock& bytes, bool good) {
        made = good;
        return good ? writeParamNgLine(device, chunk, address, QBaseIoDefs::TypeUnknown, 0, bytes)
                    : NgLineResult::NotMade;
    });
    if (!made) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterparamng saveObxToDisk").noquote()
            << "saveObxToDisk" << streamError;
        return true;
    }
    if (result != NgLineResult::Written)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterparamng line 239").noquote() << writeError;
    return result != NgLineResult::DeviceFailed;
}

} // namespace ObxWriterParamNgDetail

QByteArray MyObxFileWriter::paramNgLine(const MyParamNgForObx& record)
{
    QByteArray line;
    ObxWriterParamNgDetail::appendParamNgLine(line, record.getModuleAdr(), record.getTypeIo(), record.getOffsetIo(),
                                              record.getData());
    return line;
}

bool MyObxFileWriter::writeParamNgRooms(QIODevice& device)
{
    using namespace ObxWriterParamNgDetail;
    // Floors first, then rooms, each under the key of its house-table record.
    for (const MyRoomObject* room : m_project.getHouseLayoutRef().getAllRoomFloorList()) {
        if (room
            && !writeParamNgObjectBlock(device, m_chunk, *room, room->getParamKey(),
                                        "Unable to serialize room param NewGen",
                                        "Failed to serialize MyParamNgForObx for room"))
            return false;
    }
    return true;
}

bool MyObxFileWriter::writeParamNgForModule(QIODevice& device, const QBaseModule& module)
{
    using namespace ObxWriterParamNgDetail;
    // Reused for every module and I/O.
    thread_local MyByteWriter writer;
    // The module's line goes out whether its block was written well or not.
    QByteArray moduleStreamed;
    paramNgWriterBytes(module, writer, moduleStreamed);
    const NgLineResult moduleLine =
        writeParamNgLine(device, m_chunk, module.getAbsoluteAdr(), QBaseIoDefs::TypeUnknown, 0,
                         writer.size() > 0 ? ParamNgBlock(writer) : ParamNgBlock(moduleStreamed));
    if (moduleLine != NgLineResult::Written) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterparamng Failed to serialize")
            << "Failed to serialize MyParamNgForObx";
        return moduleLine != NgLineResult::DeviceFailed;
    }
    const int count = module.getNumberOfIo();
    for (int index = 0; index < count; ++index) {
        const QBaseIo* io = module.getIo(index);
        if (!io) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterparamng io not found") << "io not found";
            continue;
        }
        if (io->getQBaseIoType() == QBaseIoDefs::TypeDummyIo)
            continue;
        QByteArray streamed;
        if (!paramNgWriterBytes(*io, writer, streamed)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterparamng saveObxToDisk (293)").noquote()
                << "saveObxToDisk"
                << "Unable to serialize IO param NewGen";
            continue;
        }
        const ParamNgBlock bytes = writer.size() > 0 ? ParamNgBlock(writer) : ParamNgBlock(streamed);
        const int typeIndex = module.getIoTypeIndex(io);
        const NgLineResult ioLine =
            typeIndex < 0
                ? NgLineResult::NotMade
                : writeParamNgLine(device, m_chunk, module.getAbsoluteAdr(), io->getQBaseIoType(),
                                   quint32(typeIndex), bytes);
        if (ioLine != NgLineResult::Written)
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfilewriterparamng Failed to serialize")
                << "Failed to serialize MyParamNgForObx of QBaseIo";
        if (ioLine == NgLineResult::DeviceFailed)
            return false;
    }
    return true;
}

bool MyObxFileWriter::writeParamNgObjects(QIODevice& device)
{
    using namespace ObxWriterParamNgDetail;
    if (!m_project.getAmbGroupList().isEmpty()) {
        for (const QAmbScene* scene : m_project.getAllScenes()) {
            if (scene
                && !writeParamNgObjectBlock(device, m_chunk, *scene, scene->getAbsoluteAdr(),
                                            "Unable to serialize scene param NewGen",
                                            "Failed to serialize MyParamNgForObx of QAmbScene"))
                return false;
        }
    }
    for (const QHorlObj* clock : m_project.getClockList()) {
        if (clock
            && !writeParamNgObjectBlock(device, m_chunk, *clock, clock->getAbsoluteAdr(),
                                        "Unable to serialize clock param NewGen",
                                        "Failed to serialize MyParamNgForObx of QHorlObj"))
            return false;
    }
    for (const QMemoObj* memo : m_project.getMemoList()) {
        if (memo
            && !writeParamNgObjectBlock(device, m_chunk, *memo, memo->getAbsoluteAdr(),
                                        "Unable to serialize memo param NewGen",
                                        "Failed to serialize MyParamNgForObx of QMemoObj"))
            return false;
    }
    // Zones in key order, so that two saves write the same bytes; each under
    // the key of its table record, by which the reader finds it again.
    const QHash<unsigned int, QZoneObj*>& zones = m_project.getZoneList();
    QList<unsigned int> keys = zones.keys();
    std::sort(keys.begin(), keys.end());
    for (const unsigned int key : keys) {
        const QZoneObj* zone = zones.value(key);
        if (zone
            && !writeParamNgObjectBlock(device, m_chunk, *zone, zone->getParamKey(),
                                        "Unable to serialize zone param NewGen",
                                        "Failed to serialize MyParamNgForObx of QZoneObj"))
            return false;
    }
    return true;
}
