#include "core/io/mydevicestatusio.h"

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
    in >> version;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyDeviceStatusIo" << getIoName(false) << "parameters !!";
        return;
    }
    if (version != 1 && version != 2) {
        qWarning() << "Version" << version << "of MyDeviceStatusIo" << getIoName(false) << "parameters not handled !!";
        return;
    }

    quint8 count = 0;
    in >> count;
    QHash<qint64, MyEventLogItem> log;
    bool eventsOk = in.status() == QDataStream::Ok;
    for (int i = 0; i < count && eventsOk; ++i) {
        qint64 key = 0;
        in >> key;
        // Nothing gives the length of an event in a layout the item does not
        // know; reading on would misread what follows, so the record is refused.
        const QByteArray itemVersion = in.device() ? in.device()->peek(4) : QByteArray();
        if (itemVersion.size() == 4 && itemVersion != QByteArray::fromHex("00000001")) {
            eventsOk = false;
            break;
        }
        MyEventLogItem event;
        in >> event;
        eventsOk = in.status() == QDataStream::Ok;
        if (eventsOk)
            log.insert(key, event);
    }
    if (!eventsOk) {
        qWarning() << "Unable to extract MyDeviceStatusIo" << getIoName(false) << "parameters in version" << version
                   << "!!";
        return;
    }
    setEvent(log);

    if (version == 2) {
        qint8 versionEnabled = 0;
        qint8 serialEnabled = 0;
        qint8 errorEnabled = 0;
        in >> versionEnabled >> serialEnabled >> errorEnabled;
        if (in.status() != QDataStream::Ok) {
            qWarning() << "Unable to extract MyDeviceStatusIo" << getIoName(false) << "parameters in version"
                       << version << "!!";
            return;
        }
        setFeatureVersionEnabled(versionEnabled != 0);
        setFeatureSerialEnabled(serialEnabled != 0);
        setFeatureErrorEnabled(errorEnabled != 0);
    }
    QBaseIo::deSerializeParam(in);
}
