#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QTime>

class MyByteReader;

// When a new-generation master restarts itself: a period given by a
// granularity and a value, and for the calendar rhythms the time of day.
class MyParamPeriodicReset
{
public:
    // Stored as one byte in the master's parameters; the numbers never change.
    enum Granularity : quint8 {
        GranularityUndefined = 0,
        GranularityHours = 1,    // every value hours
        GranularityDays = 2,     // every value days
        GranularityMonths = 3,   // after value months
        GranularityMinutely = 4,
        GranularityHourly = 5,
        GranularityDaily = 6,
        GranularityMonthly = 7,  // value is the day of the month
        GranularityWeekly = 8,   // value is the week day
        GranularityYearly = 9,   // value is the month
    };

    MyParamPeriodicReset() = default;

    bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    const quint8& getInterval(Granularity& granularity) const;
    void setInterval(const quint32& value, const Granularity& granularity);
    const QTime& getExecutionHour() const { return m_executionHour; }
    void setExecutionHour(const QTime& hour);
    // The hour and minute bytes as stored: a time out of range is carried
    // and written back as it came.
    void setStoredExecutionHour(quint8 hour, quint8 minute);
    quint8 getStoredHour() const;
    quint8 getStoredMinute() const;

    static Granularity validateGranularity(quint8 raw, bool* ok = nullptr);
    static QString getGranularityHumanString(const Granularity& granularity);
    static bool isRepeatValueRequired(const Granularity& granularity);
    static bool canCustomExecHour(const Granularity& granularity);

    bool operator==(const MyParamPeriodicReset& other) const;
    bool operator!=(const MyParamPeriodicReset& other) const { return !(*this == other); }
    bool operator==(const MyParamPeriodicReset* other) const;
    bool operator!=(const MyParamPeriodicReset* other) const { return !(*this == other); }
    MyParamPeriodicReset(const MyParamPeriodicReset& other) = default;
    MyParamPeriodicReset& operator=(const MyParamPeriodicReset& other) = default;
    MyParamPeriodicReset& operator=(const MyParamPeriodicReset* other);

    static QString metatypeName();
    static void registerMetaType();

private:
    bool m_enabled = false;
    Granularity m_granularity = GranularityUndefined;
    quint8 m_value = 0;
    QTime m_executionHour = QTime(3, 0);
    // Only read when the execution hour is invalid; all bits set as -1.
    quint8 m_storedHour = 0xFF;
    quint8 m_storedMinute = 0xFF;
};

QDataStream& operator<<(QDataStream& out, const MyParamPeriodicReset& param);
QDataStream& operator>>(QDataStream& in, MyParamPeriodicReset& param);
MyByteReader& operator>>(MyByteReader& in, MyParamPeriodicReset& param);

Q_DECLARE_METATYPE(MyParamPeriodicReset)
Q_DECLARE_METATYPE(MyParamPeriodicReset*)
Q_DECLARE_METATYPE(const MyParamPeriodicReset*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamPeriodicReset>)
