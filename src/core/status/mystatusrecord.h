#pragma once

#include "core/foundation/mymetatype.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

#include <initializer_list>
#include <type_traits>

class MyByteReader;

// Shared plumbing of the status value records: the small value classes that
// travel inside status pushes as variants and that the I/O objects keep as
// their current status. A record provides a static metatypeName(), the stream
// operators, and declares itself with MY_DECLARE_STATUS_METATYPES after its
// class; its static registerMetaType() then calls MyStatusRecord::registerMetaType.

// Declares a record and the pointer forms that are registered with it. Use at
// global scope, after the class and its stream operators.
#define MY_DECLARE_STATUS_METATYPES(TYPE)   \
    Q_DECLARE_METATYPE(TYPE)                \
    Q_DECLARE_METATYPE(TYPE*)               \
    Q_DECLARE_METATYPE(const TYPE*)         \
    Q_DECLARE_METATYPE(QSharedPointer<TYPE>)

namespace MyStatusRecord {

// Registers record T and its companion types under names built from
// T::metatypeName(), with stream operators for T and QList<T>. The names travel
// inside status pushes, so they must match the master's exactly. Runs once per
// record type and returns false on later calls.
template <typename T>
bool registerMetaType()
{
    // Records register from their constructors: later calls cost a test only.
    static bool done = false;
    if (done)
        return false;
    done = true;
    return MyMetaType::registerType<T, MyMetaType::RecordForms>(QByteArray(T::metatypeName()).constData());
}

// Registers an enumeration or flags type declared inside a record (with Q_ENUM
// or Q_FLAG) under "<record>::<enumName>", e.g. "MyDimIoStatus::DimState".
template <typename E>
int registerEnum(const char* recordName, const char* enumName)
{
    const QByteArray name = QByteArray(recordName) + "::" + enumName;
    MyMetaType::registerAs<E>(name.constData());
    return qMetaTypeId<E>();
}

// Turns a raw number read from the wire into one of the listed members. Any
// other number gives the fallback (the enumeration's unknown member) and false
// through ok, which may be null.
template <typename E, typename Raw>
E validateEnum(Raw raw, std::initializer_list<E> members, E fallback, bool* ok = nullptr)
{
    static_assert(std::is_integral<Raw>::value, "raw value must be an integer");
    for (const E member : members) {
        if (static_cast<qint64>(member) == static_cast<qint64>(raw)) {
            if (ok)
                *ok = true;
            return member;
        }
    }
    if (ok)
        *ok = false;
    return fallback;
}

// The reader's line for a layout version it does not know, at debug level:
// "!! version of <record> not handled <version>".
void logVersionNotHandled(const char* recordName, qint32 version);

// The version at the head of a record, by the one rule of every reader: true
// for one of known; an unknown version is logged with the line above and
// marks the stream corrupt, so the record and every outer reader stop.
bool readRecordVersion(QDataStream& in, qint32& version, std::initializer_list<qint32> known,
                       const char* recordName);
bool readRecordVersion(MyByteReader& in, qint32& version, std::initializer_list<qint32> known,
                       const char* recordName);

// True when a and b differ by no more than tolerance (0.1 for temperatures).
bool fuzzyEqual(double a, double b, double tolerance);

} // namespace MyStatusRecord
