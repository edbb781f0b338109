#include "core/audio/mystationclass.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

namespace {
constexpr qint32 StationVersion = 1;
// Frequencies typed by hand and read back from doubles differ in the last digits.
constexpr double FreqTolerance = 0.01;
} // namespace

QString MyStationClass::getNameWithFreq() const
{
    // One pass, so that a name holding "%2" is shown as typed.
    return QStringLiteral("%1 [%2MHz]").arg(m_name, QString::number(m_freq, 'f', 2));
}

bool MyStationClass::operator==(const MyStationClass& other) const
{
    return m_id == other.m_id
        && !(qAbs(m_freq - other.m_freq) > FreqTolerance)
        && m_zv2Offset == other.m_zv2Offset
        && m_name == other.m_name;
}

bool MyStationClass::operator==(const MyStationClass* other) const
{
    return other && *this == *other;
}

MyStationClass& MyStationClass::operator=(const MyStationClass* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyStationClass::registerMetaType()
{
    MyMetaType::registerType<MyStationClass, MyMetaType::RecordForms>("MyStationClass");
}

QDataStream& operator<<(QDataStream& out, const MyStationClass& station)
{
    out << StationVersion << qint32(station.getId()) << qint32(station.getZv2Offset())
        << station.getFreq() << station.getName();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyStationClass& station)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {StationVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mystationclass version of MyStationClass not")
            << "!! version of MyStationClass not handled" << quint32(version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;
    qint32 id = 0;
    qint32 offset = 0;
    double freq = 0.0;
    QString name;
    in >> id >> offset >> freq >> name;
    // A cut record leaves the station as it was.
    if (in.status() != QDataStream::Ok)
        return in;
    station.setId(id);
    station.setZv2Offset(offset);
    station.setFreq(freq);
    station.setName(name);
    return in;
}

QDataStream& operator>>(QDataStream& in, QList<MyStationClass>& stations)
{
    stations.clear();
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        MyStationClass station;
        in >> station;
        if (in.status() != QDataStream::Ok) {
            stations.clear();
            break;
        }
        stations.append(station);
    }
    return in;
}

QDebug operator<<(QDebug debug, const MyStationClass& station)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "(:" << station.getId() << ", zv2 offset:" << station.getZv2Offset()
                              << ", Freq:" << station.getFreq() << ", name.:" << station.getName() << ")";
    return debug;
}
