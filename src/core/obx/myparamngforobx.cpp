#include "core/obx/myparamngforobx.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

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

bool MyParamNgForObx::readParamNgBytes(QDataStream& in, QByteArray& bytes)
{
    return readParamNgBytesOf(in, bytes);
}

bool MyParamNgForObx::readParamNgBytes(MyByteReader& in, QByteArray& bytes)
{
    return readParamNgBytesOf(in, bytes);
}

template <typename Stream>
bool MyParamNgForObx::readParamNgBytesOf(Stream& in, QByteArray& bytes)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return false;
    if (length == 0xFFFFFFFFu) {
        bytes = QByteArray();
        return true;
    }
    if (qint64(length) > MyStreamTools::bytesLeft(in)) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    QByteArray read(int(length), Qt::Uninitialized);
    if (length > 0 && in.readRawData(read.data(), int(length)) != int(length)) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        return false;
    }
    bytes.swap(read);
    return true;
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

template <typename Stream>
void MyParamNgForObx::deSerializeFrom(Stream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1, 2});
    if (versionRead == MyStreamTools::VersionUnknown)
        qDebug() << "!! version of MyParamNgForObx not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    qint32 moduleAdr = 0;
    qint32 typeIo = 0;
    qint32 offsetIo = 0;
    in >> moduleAdr >> typeIo >> offsetIo;
    QByteArray data;
    if (version == 1) {
        readParamNgBytes(in, data);
    } else {
        // Version 2: a plain length, then the bytes. The length is checked
        // against what is left before anything is sized.
        qint32 length = 0;
        in >> length;
        if (in.status() == QDataStream::Ok) {
            if (length < 0) {
                MyStreamTools::fail(in, QDataStream::ReadCorruptData);
            } else if (qint64(length) > MyStreamTools::bytesLeft(in)) {
                MyStreamTools::fail(in, QDataStream::ReadPastEnd);
            } else {
                data.resize(length);
                if (length > 0 && in.readRawData(data.data(), length) != length)
                    MyStreamTools::fail(in, QDataStream::ReadPastEnd);
            }
        }
    }
    if (in.status() != QDataStream::Ok)
        return;
    if (!isTypeIoValue(typeIo)) {
        qWarning().noquote() << "MyParamNgForObx: Unhandled IO type" << typeIo << "for module"
                             << hexAddress(quint32(moduleAdr));
        MyStreamTools::fail(in, QDataStream::ReadCorruptData);
        return;
    }
    m_moduleAdr = quint32(moduleAdr);
    m_typeIo = QBaseIoDefs::TypeIo(typeIo);
    m_offsetIo = quint32(offsetIo);
    m_data.swap(data);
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
