#include "core/params/myparamvoicecontrol.h"

#include "core/foundation/mybytereader.h"
#include "core/foundation/mybytewriter.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr qint32 VoiceControlVersion = 1;
// Version, use flag, type byte and the length of an empty name.
constexpr qint64 MinRecordSizeMyParamVoiceControl = 4 + 1 + 1 + 4;

template <typename Stream>
bool failMyParamVoiceControl(Stream& in, QDataStream::Status status)
{
    in.setStatus(status);
    return false;
}

qint64 peekHeadMyParamVoiceControl(QDataStream& in, char (&head)[4])
{
    QIODevice* device = in.device();
    return device ? device->peek(head, sizeof(head)) : -1;
}

qint64 peekHeadMyParamVoiceControl(MyByteReader& in, char (&head)[4])
{
    return in.peek(head, sizeof(head));
}

// The framework's text reader sizes its buffer from the announced length, so
// a damaged length is refused here before the reader sees it.
template <typename Stream>
bool textFits(Stream& in)
{
    // Into a local array: every I/O's parameters hold such a text.
    char head[4];
    if (peekHeadMyParamVoiceControl(in, head) < qint64(sizeof(head)))
        return failMyParamVoiceControl(in, QDataStream::ReadPastEnd);
    const quint32 length = in.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(head)
                                                                    : qFromLittleEndian<quint32>(head);
    if (length == 0xFFFFFFFFu) // null text
        return true;
    if (qint64(length) > MyStreamTools::bytesLeft(in) - 4)
        return failMyParamVoiceControl(in, QDataStream::ReadPastEnd);
    return true;
}

template <typename Stream>
Stream& readMyParamVoiceControl(Stream& in, MyParamVoiceControl& param)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {VoiceControlVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamvoicecontrol version of MyParamVoiceControl")
            << "!! version of MyParamVoiceControl not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    quint8 use = 0;
    quint8 type = 0;
    QString name;
    in >> use >> type;
    if (in.status() != QDataStream::Ok || !textFits(in))
        return in;
    if (!MyStreamTools::readQStringField(in, name, "voice name"))
        return in;
    param.setUseVoiceControl(use != 0);
    param.setVoiceAssistantType(MyParamVoiceControl::storedType(type));
    param.setFriendlyName(std::move(name));
    return in;
}

} // namespace

bool MyParamVoiceControl::operator==(const MyParamVoiceControl& other) const
{
    return getUseVoiceControl() == other.getUseVoiceControl()
        && getVoiceAssistantType() == other.getVoiceAssistantType()
        && getFriendlyName() == other.getFriendlyName();
}

bool MyParamVoiceControl::operator==(const MyParamVoiceControl* other) const
{
    return other && *this == *other;
}

MyParamVoiceControl& MyParamVoiceControl::operator=(const MyParamVoiceControl* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

qint64 MyParamVoiceControl::readCurrentForm(const char* data, qint64 size)
{
    // Version, use flag, type byte, name length, then the name's UTF-16.
    if (size < MinRecordSizeMyParamVoiceControl || qFromBigEndian<qint32>(data) != VoiceControlVersion)
        return 0;
    const MyZvEnum::VoiceAssistType type = storedType(quint8(data[5]));
    const quint32 length = qFromBigEndian<quint32>(data + 6);
    qint64 taken = MinRecordSizeMyParamVoiceControl;
    if (length == 0xFFFFFFFFu) {
        m_friendlyName = QString();
    } else if (length == 0) {
        // Shared, as the readers' empty text.
        static const QString emptyName = QString(QLatin1String(""));
        m_friendlyName = emptyName;
    } else {
        if ((length & 1u) || qint64(length) > size - taken)
            return 0;
        const int units = int(length / 2);
        QString name(units, Qt::Uninitialized);
        qFromBigEndian<quint16>(data + taken, units, name.data());
        m_friendlyName = std::move(name);
        taken += qint64(length);
    }
    m_useVoiceControl = data[4] != 0;
    m_voiceAssistType = type;
    return taken;
}

MyZvEnum::VoiceAssistType MyParamVoiceControl::storedType(quint8 raw)
{
    // The type's 32 bits hold any byte: one a newer assistant names is kept.
    return MyZvEnum::VoiceAssistType(raw);
}

QString MyParamVoiceControl::metatypeName()
{
    return QStringLiteral("MyParamVoiceControl");
}

void MyParamVoiceControl::registerMetaType()
{
    MyMetaType::registerType<MyParamVoiceControl, MyMetaType::RecordForms>("MyParamVoiceControl");
}

namespace {

template <typename Stream>
Stream& writeMyParamVoiceControl(Stream& out, const MyParamVoiceControl& param)
{
    out << VoiceControlVersion << qint8(param.getUseVoiceControl() ? 1 : 0)
        << qint8(param.getVoiceAssistantType()) << param.getFriendlyName();
    return out;
}

} // namespace

QDataStream& operator<<(QDataStream& out, const MyParamVoiceControl& param)
{
    return writeMyParamVoiceControl(out, param);
}

MyByteWriter& operator<<(MyByteWriter& out, const MyParamVoiceControl& param)
{
    return writeMyParamVoiceControl(out, param);
}

QDataStream& operator>>(QDataStream& in, MyParamVoiceControl& param)
{
    return readMyParamVoiceControl(in, param);
}

MyByteReader& operator>>(MyByteReader& in, MyParamVoiceControl& param)
{
    return readMyParamVoiceControl(in, param);
}

QDataStream& operator<<(QDataStream& out, const QList<MyParamVoiceControl>& list)
{
    out << quint32(list.size());
    for (const MyParamVoiceControl& param : list)
        out << param;
    return out;
}

QDataStream& operator>>(QDataStream& in, QList<MyParamVoiceControl>& list)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return in;
    QIODevice* device = in.device();
    if (qint64(count) > device->bytesAvailable() / MinRecordSizeMyParamVoiceControl) {
        in.setStatus(QDataStream::ReadPastEnd);
        return in;
    }
    QList<MyParamVoiceControl> read;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        MyParamVoiceControl param;
        in >> param;
        if (in.status() != QDataStream::Ok)
            return in;
        read.append(param);
    }
    list = read;
    return in;
}
