#pragma once

#include "core/io/qbaseio.h"
#include "core/status/myeventlogitem.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// Status output of a device behind an interface module (typically Modbus):
// its event log keyed by time stamp, its reported version and serial, and
// which of these the device provides. Shows the latest event.
class MyDeviceStatusIo : public QBaseIo
{
    Q_DECLARE_TR_FUNCTIONS(MyDeviceStatusIo)

public:
    MyDeviceStatusIo(QBaseModule* module, int ioNumber);
    ~MyDeviceStatusIo() override;

    bool getIconStatus() const override;
    QString getLabelStatus() const override;
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const override;
    void serializeParam(QDataStream& out) const override;
    void deSerializeParam(QDataStream& in) override;
    void resetStatus() override;

    virtual void setFeatureVersionEnabled(bool enabled) { m_featureVersionEnabled = enabled; }
    virtual void setFeatureSerialEnabled(bool enabled) { m_featureSerialEnabled = enabled; }
    virtual void setFeatureErrorEnabled(bool enabled) { m_featureErrorEnabled = enabled; }
    virtual bool getFeatureVersionEnabled() const { return m_featureVersionEnabled; }
    virtual bool getFeatureSerialEnabled() const { return m_featureSerialEnabled; }
    virtual bool getFeatureErrorEnabled() const { return m_featureErrorEnabled; }

    bool isUsable() const;

    void setExtVersion(const QByteArray& version) { m_extVersion = version; }
    QByteArray getExtVersion() const { return m_extVersion; }
    void setExtserial(const QByteArray& serial) { m_extSerial = serial; }
    QByteArray getExtSerial() const { return m_extSerial; }

    void addEvent(const MyEventLogItem& event);
    void addEvent(const QList<MyEventLogItem>& events);
    void addEvent(const QHash<qint64, MyEventLogItem>& events);
    // Empty the log first; the last event key is kept.
    void setEvent(const MyEventLogItem& event);
    void setEvent(const QList<MyEventLogItem>& events);
    void setEvent(const QHash<qint64, MyEventLogItem>& events);
    bool hasEvents() const { return !m_eventLog.isEmpty(); }
    MyEventLogItem getLastEvent() const;
    const QHash<qint64, MyEventLogItem>& getEvents() const { return m_eventLog; }
    qint64 getLastEventKey() const { return m_lastEventKey; }
    void clearEvents();

    static constexpr qint32 ParamVersion = 2;
    // The record counts its events in one byte.
    static constexpr int MaxStoredEvents = 255;

private:
    qint64 m_lastEventKey = 0;
    QHash<qint64, MyEventLogItem> m_eventLog;
    QByteArray m_extVersion;
    QByteArray m_extSerial;
    bool m_featureVersionEnabled = false;
    bool m_featureSerialEnabled = false;
    bool m_featureErrorEnabled = false;
};
