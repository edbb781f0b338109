#include "core/io/mydevicestatusio.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

#include <algorithm>

MyDeviceStatusIo::MyDeviceStatusIo(QBaseModule* module, int ioNumber)
    : QBaseIo(module, QBaseIoDefs::TypeDeviceStatusIo, ioNumber)
{
    // Not offered on touch screens, in restore, in simulation or for following.
    setEnableForScreen(false);
    setEnableForRestore(false);
    setEnableForSimulation(false);
    m_isFollowable = false;
    setHiddenScreen(true);
    setImage(235, 0);
    setImage(235, 1);
    setIconOff(QStringLiteral(":/Icons/SettingsVertIco"));
    setIconOn(QStringLiteral(":/Icons/SettingsRougeIco"));
}

MyDeviceStatusIo::~MyDeviceStatusIo() = default;

bool MyDeviceStatusIo::isUsable() const
{
    return getFeatureVersionEnabled() || getFeatureSerialEnabled() || getFeatureErrorEnabled();
}

void MyDeviceStatusIo::addEvent(const MyEventLogItem& event)
{
    m_eventLog.insert(event.getTimestamp(), event);
    if (event.getTimestamp() > m_lastEventKey)
        m_lastEventKey = event.getTimestamp();
}

void MyDeviceStatusIo::addEvent(const QList<MyEventLogItem>& events)
{
    for (const MyEventLogItem& event : events)
        addEvent(event);
}

void MyDeviceStatusIo::addEvent(const QHash<qint64, MyEventLogItem>& events)
{
    for (auto it = events.constBegin(); it != events.constEnd(); ++it) {
        if (it.key() > m_lastEventKey)
            m_lastEventKey = it.key();
        m_eventLog.insert(it.key(), it.value());
    }
}

void MyDeviceStatusIo::setEvent(const MyEventLogItem& event)
{
    m_eventLog.clear();
    addEvent(event);
}

void MyDeviceStatusIo::setEvent(const QList<MyEventLogItem>& events)
{
    m_eventLog.clear();
    addEvent(events);
}

void MyDeviceStatusIo::setEvent(const QHash<qint64, MyEventLogItem>& events)
{
    m_eventLog.clear();
    addEvent(events);
}

MyEventLogItem MyDeviceStatusIo::getLastEvent() const
{
    return m_eventLog.value(m_lastEventKey);
}

void MyDeviceStatusIo::clearEvents()
{
    resetStatus();
}

void MyDeviceStatusIo::resetStatus()
{
    setInitialStatus(false);
    m_eventLog.clear();
    m_lastEventKey = 0;
}

bool MyDeviceStatusIo::getIconStatus() const
{
    const auto it = m_eventLog.constFind(m_lastEventKey);
    return it != m_eventLog.constEnd() && it->getLevelStatus() != MyEventLogItem::LvlNormal;
}

QString MyDeviceStatusIo::getLabelStatus() const
{
    if (m_eventLog.isEmpty())
        return QStringLiteral("Ok");
    const auto it = m_eventLog.constFind(m_lastEventKey);
    if (it == m_eventLog.constEnd())
        return QStringLiteral("??");
    const QByteArray& data = it->getData();
    const int end = data.indexOf('\0');
    return QString::fromLatin1(end < 0 ? data : data.left(end));
}

MyCondition::ConditionResult MyDeviceStatusIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                               const QVariant& value) const
{
    Q_UNUSED(action)
    Q_UNUSED(value)
    return MyCondition::CondNotApplicable;
}

void MyDeviceStatusIo::serializeParam(QDataStream& out) const
{
    // The count is one byte: beyond it, keep the newest events, so the count
    // always matches what follows and the latest event survives. Oldest first
    // gives the same bytes for the same log on every run.
    QList<qint64> keys = m_eventLog.keys();
    std::sort(keys.begin(), keys.end());
    if (keys.size() > MaxStoredEvents)
        keys = keys.mid(keys.size() - MaxStoredEvents);

    out << ParamVersion << quint8(keys.size());
    for (const qint64 key : qAsConst(keys))
        out << key << m_eventLog.value(key);
    out << qint8(m_featureVersionEnabled ? 1 : 0) << qint8(m_featureSerialEnabled ? 1 : 0)
        << qint8(m_featureErrorEnabled ? 1 : 0);
    QBaseIo::serializeParam(out);
}

void MyDeviceStatusIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "MyDeviceStatusIo", version, {1, 2}))
        return;

    // Everything is read before anything is set; the base block comes last,
    // so the log and the flags are applied only once it was read too.
    quint8 count = 0;
    in >> count;
    QHash<qint64, MyEventLogItem> log;
    // An event of a version the item does not read marks the stream corrupt:
    // nothing gives its length, so neither it nor what follows can be read.
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint64 key = 0;
        MyEventLogItem event;
        in >> key >> event;
        if (in.status() == QDataStream::Ok)
            log.insert(key, event);
    }
    qint8 versionEnabled = m_featureVersionEnabled ? 1 : 0;
    qint8 serialEnabled = m_featureSerialEnabled ? 1 : 0;
    qint8 errorEnabled = m_featureErrorEnabled ? 1 : 0;
    if (version == 2 && in.status() == QDataStream::Ok)
        in >> versionEnabled >> serialEnabled >> errorEnabled;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydevicestatusio Unable to extract")
            << "Unable to extract MyDeviceStatusIo" << getIoName(false) << "parameters in version" << version << "!!";
        return;
    }
    QBaseIo::deSerializeParam(in);
    if (in.status() != QDataStream::Ok)
        return;
    setEvent(log);
    setFeatureVersionEnabled(versionEnabled != 0);
    setFeatureSerialEnabled(serialEnabled != 0);
    setFeatureErrorEnabled(errorEnabled != 0);
}
