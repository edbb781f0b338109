#include "core/params/mycardaccessitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QIODevice>
#include <QMetaEnum>

namespace {

const qint32 CardVersion = 2;

// Reads length raw bytes, refusing a length that the stream cannot hold
// before anything is allocated.
bool readRawBytesMyCardAccessItem(QDataStream& in, qint32 length, QByteArray& bytes)
{
    if (length < 0) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    const QIODevice* device = in.device();
    if (!device || device->bytesAvailable() < length) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    QByteArray read(length, Qt::Uninitialized);
    if (length > 0 && in.readRawData(read.data(), length) != length) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    bytes = read;
    return true;
}

void writeSizedBytes(QDataStream& out, const QByteArray& bytes)
{
    out << qint32(bytes.size());
    if (!bytes.isEmpty())
        out.writeRawData(bytes.constData(), bytes.size());
}

} // namespace

MyCardAccessItem::MyCardAccessItem()
    : MyCardAccessItem(Q_UINT64_C(0xFFFFFFFFFFFFFFFF), 0xFFFFFFFFu)
{
}

MyCardAccessItem::MyCardAccessItem(const quint64& parentExtendedAddress, const quint32& number)
    : MyZvIoObject(parentExtendedAddress, QBaseIoDefs::TypeCardAccessItem, number)
{
    registerMetaType();
}

MyCardAccessItem::~MyCardAccessItem() = default;

QByteArray MyCardAccessItem::getUuid() const
{
    QByteArray key;
    key.reserve(m_id.size() + 1);
    key.append(char(quint32(m_busSource) & 0xFF));
    key.append(m_id);
    return key;
}

QString MyCardAccessItem::idText(const QByteArray& id)
{
    const int end = id.indexOf('\0');
    const QByteArray text = end < 0 ? id : id.left(end);
    for (const char c : text) {
        if (c < 0x20 || c > 0x7e)
            return QString::fromLatin1(id.toHex().toUpper());
    }
    return QString::fromLatin1(text);
}

bool MyCardAccessItem::validateBusSource(quint8 raw, BusSource& source)
{
    switch (raw) {
    case BusWire1:
    case BusWiegand:
        source = BusSource(raw);
        return true;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycardaccessitem Bad bus source") << "Bad bus source" << raw;
        return false;
    }
}

void MyCardAccessItem::serialize(QDataStream& out) const
{
    out << CardVersion;
    writeSizedBytes(out, m_id);
    writeSizedBytes(out, m_name.toUtf8());
    out << qint32(m_busSource);
    MyZvIoObject::serialize(out);
}

void MyCardAccessItem::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1, CardVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycardaccessitem Unable to extract version of")
            << "Unable to extract version of MyCardAccessItem!!";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycardaccessitem version of MyCardAccessItem not")
            << "!! version of MyCardAccessItem not handled" << version;
        return;
    }

    // Everything, the embedded identity included, is read before anything is set.
    QByteArray id;
    QString name;
    qint32 bus = 0;
    if (version == 1) {
        in >> id;
        if (in.status() == QDataStream::Ok)
            MyStreamTools::readQStringField(in, name, "card name");
        in >> bus;
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycardaccessitem Unable to extract")
                << "Unable to extract MyCardAccessItem in version" << version << "!!";
            return;
        }
        // A name ends at its first zero and holds what UTF-8 keeps, as in the current form.
        const int zero = name.indexOf(QChar(0));
        if (zero >= 0)
            name.truncate(zero);
        name = MyStreamTools::asStoredInUtf8(name);
    } else {
        qint32 idLength = 0;
        in >> idLength;
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycardaccessitem Unable to extract")
                << "Unable to extract MyCardAccessItem in version" << version << "!!";
            return;
        }
        // From here a failure speaks through the stream's status only.
        if (!readRawBytesMyCardAccessItem(in, idLength, id))
            return;
        qint32 nameLength = 0;
        in >> nameLength;
        QByteArray nameBytes;
        if (in.status() != QDataStream::Ok || !readRawBytesMyCardAccessItem(in, nameLength, nameBytes))
            return;
        const int zero = nameBytes.indexOf('\0');
        name = QString::fromUtf8(zero < 0 ? nameBytes : nameBytes.left(zero));
        in >> bus;
        if (in.status() != QDataStream::Ok)
            return;
    }

    // A bus a newer reader names is carried as stored, and written back.
    BusSource source = BusSource(bus);
    if (!validateBusSource(quint8(bus & 0xFF), source)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycardaccessitem Bus source of MyCardAccessItem")
            << (version == 1 ? "Bus source of MyCardAccessItem is not handled"
                             : "Bu source of MyCardAccessItem is not handled")
            << bus;
    }

    MyZvIoObject identity(*this);
    if (version == CardVersion) {
        identity.MyZvIoObject::deSerialize(in);
        if (in.status() != QDataStream::Ok)
            return;
    }
    m_id = id;
    m_name = name;
    m_busSource = source;
    MyZvIoObject::operator=(identity);
}

bool MyCardAccessItem::operator==(const MyCardAccessItem& other) const
{
    return m_id == other.m_id && m_name == other.m_name && m_busSource == other.m_busSource
           && MyZvIoObject::operator==(other);
}

bool MyCardAccessItem::operator==(const MyCardAccessItem* other) const
{
    return other && *this == *other;
}

MyCardAccessItem& MyCardAccessItem::operator=(const MyCardAccessItem& other)
{
    MyZvIoObject::operator=(other);
    m_id = other.m_id;
    m_name = other.m_name;
    m_busSource = other.m_busSource;
    return *this;
}

QString MyCardAccessItem::metatypeName()
{
    return QStringLiteral("MyCardAccessItem");
}

void MyCardAccessItem::registerMetaType()
{
    if (!MyMetaType::registerType<MyCardAccessItem, MyMetaType::RecordForms>("MyCardAccessItem"))
        return;
    MyMetaType::registerAs<QList<QPair<MyCardAccessItem, QDateTime>>>("QList<QPair<MyCardAccessItem,QDateTime>>");
}

QDataStream& operator<<(QDataStream& out, const MyCardAccessItem& item)
{
    item.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyCardAccessItem& item)
{
    item.deSerialize(in);
    return in;
}

QDebug operator<<(QDebug debug, const MyCardAccessItem& item)
{
    // Identifiers are binary, so they go to the log in hexadecimal.
    QDebugStateSaver saver(debug);
    const char* bus = QMetaEnum::fromType<MyCardAccessItem::BusSource>().valueToKey(item.getBusSource());
    debug.nospace().noquote() << "(UUID:" << item.getUuid().toHex() << ")(ID:" << item.getId().toHex()
                              << ")(, name:" << item.getName() << ")(@" << (bus ? bus : "") << ")";
    return debug;
}
