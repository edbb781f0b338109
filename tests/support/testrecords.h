#pragma once

#include "support/teststreams.h"

#include <QVariant>
#include <QtTest>

// Checks shared by the value records that travel in variants and are copied
// from pointers. Each reports through QtTest; the caller's test stops on the
// first failure only if it has nothing after the call.
namespace TestRecords {

// A variant made before T::registerMetaType() (so the framework knew the name
// first) still streams out and back as T under typeName.
template<typename T>
void checkStreamsWhenNameKnownEarly(const T& value, const char* typeName)
{
    const QVariant early = QVariant::fromValue(value);
    T::registerMetaType();
    const QByteArray bytes = TestStreams::streamed(early);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(QByteArray(back.typeName()), QByteArray(typeName));
    QVERIFY(back.value<T>() == value);
}

// Comparing with and assigning from a pointer work on the pointee; assigning
// the record to itself or from a null pointer changes nothing.
template<typename T>
void checkPointerForms(const T& nonDefault)
{
    const T source = nonDefault;
    T target;
    QVERIFY(target != &source);
    target = &source;
    QVERIFY(target == &source);
    QVERIFY(target != static_cast<const T*>(nullptr));

    target = &target;
    QVERIFY(target == source);
    target = static_cast<const T*>(nullptr);
    QVERIFY(target == source);
}

} // namespace TestRecords
