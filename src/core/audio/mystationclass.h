#pragma once

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

// One FM station of the project's station table, as the tables, the dialogs
// and the tuner links pass it around by value.
class MyStationClass
{
public:
    MyStationClass() = default;

    void setId(const int& id) { m_id = id; }
    const int& getId() const { return m_id; }
    void setZv2Offset(const int& offset) { m_zv2Offset = offset; }
    const int& getZv2Offset() const { return m_zv2Offset; }
    void setFreq(const double& freq) { m_freq = freq; }
    const double& getFreq() const { return m_freq; }
    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }

    QString getNameWithFreq() const;

    bool operator==(const MyStationClass& other) const;
    bool operator!=(const MyStationClass& other) const { return !(*this == other); }
    bool operator==(const MyStationClass* other) const;
    bool operator!=(const MyStationClass* other) const { return !(*this == other); }
    MyStationClass(const MyStationClass& other) = default;
    MyStationClass& operator=(const MyStationClass& other) = default;
    MyStationClass& operator=(const MyStationClass* other);

    static void registerMetaType();

private:
    int m_id = -1;
    int m_zv2Offset = -1;
    double m_freq = 0.0;
    QString m_name;
};

QDataStream& operator<<(QDataStream& out, const MyStationClass& station);
QDataStream& operator>>(QDataStream& in, MyStationClass& station);
// The framework's list form (count, then each record), without reserving room
// for a count read from outside data: a damaged count cannot allocate.
QDataStream& operator>>(QDataStream& in, QList<MyStationClass>& stations);
QDebug operator<<(QDebug debug, const MyStationClass& station);

Q_DECLARE_METATYPE(MyStationClass)
Q_DECLARE_METATYPE(MyStationClass*)
Q_DECLARE_METATYPE(const MyStationClass*)
Q_DECLARE_METATYPE(QSharedPointer<MyStationClass>)
