#include "core/obx/myparamngforobx.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>
#include <QMetaEnum>
#include <QSet>

void MyParamNgForObx::clear()
{
    m_moduleAdr = 0;
    m_typeIo = QBaseIoDefs::TypeUnknown;
    m_offsetIo = 0;
    m_data.clear();
}

bool MyParamNgForObx::operator==(const MyParamNgForObx& other) const
{
    return m_moduleAdr == other.m_moduleAdr && m_typeIo == other.m_typeIo && m_offsetIo == other.m_offsetIo
           && m_data == other.m_data;
}

void MyParamNgForObx::registerMetaType()
{
    MyMetaType::registerType<MyParamNgForObx, MyMetaType::RecordForms>(metatypeName());
}

void MyParamNgForObx::prepareBlockStream(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::BigEndian);
}

QString MyParamNgForObx::hexAddress(quint32 address)
{
    return QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
}

QBaseIo* MyParamNgForObx::ioOfBlock(const QBaseModule& module, QBaseIoDefs::TypeIo type, int offset)
{
    if (QBaseIo* io = module.getIo(type, offset))
        return io;
    const int count = module.getNumberOfIo();
    for (int index = 0; index < count; ++index) {
        QBaseIo* io = module.getIo(index);
        if (io && io->getQBaseIoType() == type && module.getIoTypeIndex(io) == offset)
            return io;
    }
    return nullptr;
}

bool MyParamNgForObx::isTypeIoValue(qint32 value)
{
    // Gathered once: finding a value's key walks every key, and each block
    // asks. Values below 256 are answered from a table.
    static const struct TypeIoValues
    {
        bool small[256] = {};
        QSet<qint32> others;
        TypeIoValues()
        {
            const QMetaEnum typeIo = QMetaEnum::fromType<QBaseIoDefs::TypeIo>();
            for (int i = 0; i < typeIo.keyCount(); ++i) {
                const qint32 key = typeIo.value(i);
                if (key >= 0 && key < 256)
                    small[key] = true;
                else
                    others.insert(key);
            }
        }
    } values;
    return value >= 0 && value < 256 ? values.small[value] : values.others.contains(value);
}

namespace {

// The bytes of a block: a length checked against what is left, then the
// bytes, copied into a byte array or pointed at. A null array has no bytes
// to point at: its view is null.
template <typename In>
bool takeBytesMyParamNgForObx(In& in, int length, QByteArray& bytes)
{
    QByteArray read(length, Qt::Uninitialized);
    if (length > 0 && in.readRawData(read.data(), length) != length)
        return false;
    bytes.swap(read);
    return true;
}

bool takeBytesMyParamNgForObx(MyByteReader& in, int length, MyParamNgForObx::View& view)
{
    view.data = in.current();
    view.size = length;
    return in.skipRawData(length) == length;
}

void setNullMyParamNgForObx(QByteArray& bytes)
{
    bytes = QByteArray();
}

void setNullMyParamNgForObx(MyParamNgForObx::View& view)
{
    view.data = nullptr;
    view.size = 0;
}

// The framework's byte-array form: a length, all ones for a null array, then
// the bytes. A length past what is left fails the stream, bytes untouched.
template <typename Stream, typename Bytes>
void takeFrameworkBytesMyParamNgForObx(Stream& in, Bytes& bytes)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return;
    if (length == 0xFFFFFFFFu)
        setNullMyParamNgForObx(bytes);
    else if (qint64(length) > MyStreamTools::bytesLeft(in))
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
    else if (!takeBytesMyParamNgForObx(in, int(length), bytes))
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
}

} // namespace

bool MyParamNgForObx::readParamNgBytes(QDataStream& in, QByteArray& bytes)
{
    takeFrameworkBytesMyParamNgForObx(in, bytes);
    return in.status() == QDataStream::Ok;
}

bool MyParamNgForObx::readParamNgBytes(MyByteReader& in, QByteArray& bytes)
{
    takeFrameworkBytesMyParamNgForObx(in, bytes);
    return in.status() == QDataStream::Ok;
}

void MyParamNgForObx::serialize(QDataStream& out) const
{
    out << qint32(1) << qint32(m_moduleAdr) << qint32(m_typeIo) << qint32(m_offsetIo) << m_data;
}

void MyParamNgForObx::deSerialize(QDataStream& in)
{
    deSerializeFrom(in);
}

void MyParamNgForObx::deSerialize(MyByteReader& in)
{
    deSerializeFrom(in);
}

void MyParamNgForObx::deSerializeView(MyByteReader& in, View& view)
{
    // A whole block of a known version and I/O type, its bytes all there,
    // is taken at once; any other goes the general way with its checks.
    constexpr int head = 5 * 4;
    if (in.status() == QDataStream::Ok && in.bytesLeft() >= head) {
        const char* at = in.current();
        const qint32 version = qFromBigEndian<qint32>(at);
        const qint32 type = qFromBigEndian<qint32>(at + 8);
        const quint32 length = qFromBigEndian<quint32>(at + 16);
        const bool sized = version == 1 ? length != 0xFFFFFFFFu : version == 2 && qint32(length) >= 0;
        if (sized && qint64(length) <= in.bytesLeft() - head && isTypeIoValue(type)) {
            view.moduleAdr = qFromBigEndian<quint32>(at + 4);
            view.typeIo = QBaseIoDefs::TypeIo(type);
            view.offsetIo = qFromBigEndian<quint32>(at + 12);
            view.data = at + head;
            view.size = int(length);
            in.skipRawData(head + int(length));
            return;
        }
    }
    quint32 moduleAdr = 0;
    QBaseIoDefs::TypeIo typeIo = QBaseIoDefs::TypeUnknown;
    quint32 offsetIo = 0;
    View bytes;
    if (!readBlock(in, moduleAdr, typeIo, offsetIo, bytes))
        return;
    view = bytes;
    view.moduleAdr = moduleAdr;
    view.typeIo = typeIo;
    view.offsetIo = offsetIo;
}

template <typename Stream>
void MyParamNgForObx::deSerializeFrom(Stream& in)
{
    quint32 moduleAdr = 0;
    QBaseIoDefs::TypeIo typeIo = QBaseIoDefs::TypeUnknown;
    quint32 offsetIo = 0;
    QByteArray data;
    if (!readBlock(in, moduleAdr, typeIo, offsetIo, data))
        return;
    m_moduleAdr = moduleAdr;
    m_typeIo = typeIo;
    m_offsetIo = offsetIo;
    m_data.swap(data);
}

template <typename Stream, typename Bytes>
bool MyParamNgForObx::readBlock(Stream& in, quint32& moduleAdr, QBaseIoDefs::TypeIo& typeIo, quint32& offsetIo,
                                Bytes& bytes)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1, 2});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamngforobx version of MyParamNgForObx not")
            << "!! version of MyParamNgForObx not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return false;
    qint32 address = 0;
    qint32 type = 0;
    qint32 offset = 0;
    in >> address >> type >> offset;
    if (version == 1) {
        takeFrameworkBytesMyParamNgForObx(in, bytes);
    } else {
        // Version 2: a plain length, then the bytes. The length is checked
        // against what is left before anything is sized.
        qint32 length = 0;
        in >> length;
        if (in.status() == QDataStream::Ok) {
            if (length < 0)
                MyStreamTools::fail(in, QDataStream::ReadCorruptData);
            else if (qint64(length) > MyStreamTools::bytesLeft(in))
                MyStreamTools::fail(in, QDataStream::ReadPastEnd);
            else if (!takeBytesMyParamNgForObx(in, length, bytes))
                MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        }
    }
    if (in.status() != QDataStream::Ok)
        return false;
    if (!isTypeIoValue(type)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamngforobx MyParamNgForObx: Unhandled IO").noquote()
            << "MyParamNgForObx: Unhandled IO type" << type << "for module" << hexAddress(quint32(address));
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return false;
    }
    moduleAdr = quint32(address);
    typeIo = QBaseIoDefs::TypeIo(type);
    offsetIo = quint32(offset);
    return true;
}

QDataStream& operator<<(QDataStream& out, const MyParamNgForObx& record)
{
    record.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamNgForObx& record)
{
    record.deSerialize(in);
    return in;
}
