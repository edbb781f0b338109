#include "core/params/myparamperiodicreset.h"

#include "support/testmain.h"
#include "support/teststreams.h"
#include "support/testrecords.h"

#include <QtTest>

using Granularity = MyParamPeriodicReset::Granularity;

namespace {

MyParamPeriodicReset makeReset(bool enabled, quint32 value, Granularity granularity, const QTime& hour)
{
    MyParamPeriodicReset reset;
    reset.setEnabled(enabled);
    reset.setInterval(value, granularity);
    reset.setExecutionHour(hour);
    return reset;
}

// Every field away from its default, to see that a refused read keeps them.
MyParamPeriodicReset nonDefaultMyParamPeriodicReset()
{
    return makeReset(true, 17, MyParamPeriodicReset::GranularityDays, QTime(22, 15));
}

} // namespace

class TestMyParamPeriodicReset : public QObject
{
    Q_OBJECT

private slots:
    void variantMadeBeforeRegistrationStillStreams();
    void defaults();
    void setIntervalKeepsTheLowByte_data();
    void setIntervalKeepsTheLowByte();
    void granularityRules_data();
    void granularityRules();
    void comparison_data();
    void comparison();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void readerRefuses_data();
    void readerRefuses();
    void outOfRangeHourReadsAsInvalidTime();
    void registeredNames();
};

void TestMyParamPeriodicReset::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(nonDefaultMyParamPeriodicReset(), "MyParamPeriodicReset");
}

void TestMyParamPeriodicReset::defaults()
{
    const MyParamPeriodicReset reset;
    Granularity granularity = MyParamPeriodicReset::GranularityYearly;
    QCOMPARE(reset.getEnabled(), false);
    QCOMPARE(reset.getInterval(granularity), quint8(0));
    QCOMPARE(granularity, MyParamPeriodicReset::GranularityUndefined);
    QCOMPARE(reset.getExecutionHour(), QTime(3, 0, 0, 0));
}

void TestMyParamPeriodicReset::setIntervalKeepsTheLowByte_data()
{
    QTest::addColumn<quint32>("given");
    QTest::addColumn<quint8>("stored");

    QTest::newRow("zero") << quint32(0) << quint8(0);
    QTest::newRow("at the byte's maximum") << quint32(255) << quint8(255);
    QTest::newRow("one above") << quint32(256) << quint8(0);
    QTest::newRow("300") << quint32(300) << quint8(44);
    QTest::newRow("largest") << quint32(0xFFFFFFFF) << quint8(255);
}

void TestMyParamPeriodicReset::setIntervalKeepsTheLowByte()
{
    QFETCH(quint32, given);
    QFETCH(quint8, stored);

    MyParamPeriodicReset reset;
    reset.setInterval(given, MyParamPeriodicReset::GranularityMonthly);
    Granularity granularity = MyParamPeriodicReset::GranularityUndefined;
    QCOMPARE(reset.getInterval(granularity), stored);
    QCOMPARE(granularity, MyParamPeriodicReset::GranularityMonthly);
}

void TestMyParamPeriodicReset::granularityRules_data()
{
    QTest::addColumn<quint8>("raw");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valueRequired");
    QTest::addColumn<bool>("ownHour");

    QTest::newRow("0") << quint8(0) << true << "Undefined" << false << false;
    QTest::newRow("1") << quint8(1) << true << "Hours" << true << false;
    QTest::newRow("2") << quint8(2) << true << "Days" << true << false;
    QTest::newRow("3") << quint8(3) << true << "Months" << true << false;
    QTest::newRow("4") << quint8(4) << true << "Minutely" << false << false;
    QTest::newRow("5") << quint8(5) << true << "Hourly" << false << false;
    QTest::newRow("6") << quint8(6) << true << "Daily" << false << true;
    QTest::newRow("7") << quint8(7) << true << "Monthly" << true << true;
    QTest::newRow("8") << quint8(8) << true << "Weekly" << true << true;
    QTest::newRow("9, the last") << quint8(9) << true << "Yearly" << true << true;
    QTest::newRow("10, above") << quint8(10) << false << "" << true << true;
    QTest::newRow("255") << quint8(255) << false << "" << true << true;
}

void TestMyParamPeriodicReset::granularityRules()
{
    QFETCH(quint8, raw);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    QFETCH(bool, valueRequired);
    QFETCH(bool, ownHour);

    bool ok = !valid;
    const Granularity validated = MyParamPeriodicReset::validateGranularity(raw, &ok);
    QCOMPARE(ok, valid);
    QCOMPARE(quint8(validated), valid ? raw : quint8(0));
    QCOMPARE(MyParamPeriodicReset::validateGranularity(raw, nullptr), validated);

    const Granularity granularity = Granularity(raw);
    QCOMPARE(MyParamPeriodicReset::getGranularityHumanString(granularity), text);
    QCOMPARE(MyParamPeriodicReset::isRepeatValueRequired(granularity), valueRequired);
    QCOMPARE(MyParamPeriodicReset::canCustomExecHour(granularity), ownHour);
}

void TestMyParamPeriodicReset::comparison_data()
{
    QTest::addColumn<MyParamPeriodicReset>("other");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << nonDefaultMyParamPeriodicReset() << true;
    QTest::newRow("enabled") << makeReset(false, 17, MyParamPeriodicReset::GranularityDays, QTime(22, 15))
                             << false;
    QTest::newRow("value") << makeReset(true, 18, MyParamPeriodicReset::GranularityDays, QTime(22, 15))
                           << false;
    QTest::newRow("granularity")
        << makeReset(true, 17, MyParamPeriodicReset::GranularityHours, QTime(22, 15)) << false;
    QTest::newRow("hour") << makeReset(true, 17, MyParamPeriodicReset::GranularityDays, QTime(22, 16))
                          << false;
}

void TestMyParamPeriodicReset::comparison()
{
    QFETCH(MyParamPeriodicReset, other);
    QFETCH(bool, equal);

    QCOMPARE(other == nonDefaultMyParamPeriodicReset(), equal);
    QCOMPARE(other != nonDefaultMyParamPeriodicReset(), !equal);
    MyParamPeriodicReset assigned;
    assigned = other;
    QVERIFY(assigned == other);
}

void TestMyParamPeriodicReset::pointerForms()
{
    TestRecords::checkPointerForms(nonDefaultMyParamPeriodicReset());
}

void TestMyParamPeriodicReset::streamForm_data()
{
    QTest::addColumn<MyParamPeriodicReset>("reset");
    QTest::addColumn<QByteArray>("bytes");

    // Version, enabled, value, granularity, hour, minute.
    QTest::newRow("defaults") << MyParamPeriodicReset() << QByteArray::fromHex("00000001" "00" "00" "00" "03" "00");
    QTest::newRow("weekly on Wednesday at 04:30")
        << makeReset(true, 3, MyParamPeriodicReset::GranularityWeekly, QTime(4, 30))
        << QByteArray::fromHex("00000001" "01" "03" "08" "04" "1e");
    QTest::newRow("value above 127")
        << makeReset(false, 200, MyParamPeriodicReset::GranularityYearly, QTime(23, 59))
        << QByteArray::fromHex("00000001" "00" "c8" "09" "17" "3b");
    QTest::newRow("invalid hour")
        << makeReset(true, 1, MyParamPeriodicReset::GranularityHours, QTime())
        << QByteArray::fromHex("00000001" "01" "01" "01" "ff" "ff");
}

void TestMyParamPeriodicReset::streamForm()
{
    QFETCH(MyParamPeriodicReset, reset);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(reset).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamPeriodicReset back = nonDefaultMyParamPeriodicReset();
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == reset);
}

void TestMyParamPeriodicReset::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<QString>("log");

    const QByteArray good = QByteArray::fromHex("00000001" "01" "03" "08" "04" "1e");
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << qint64(0) << "";
    QTest::newRow("version cut") << good.left(3) << int(QDataStream::ReadPastEnd) << qint64(3) << "";
    QTest::newRow("version only") << good.left(4) << int(QDataStream::ReadPastEnd) << qint64(4) << "";
    QTest::newRow("minute missing") << good.left(8) << int(QDataStream::ReadPastEnd) << qint64(8) << "";
    // The fields of an unknown version stay in the stream.
    QTest::newRow("version 2") << QByteArray::fromHex("00000002" "01" "03" "08" "04" "1e")
                               << int(QDataStream::ReadCorruptData) << qint64(4)
                               << "!! version of MyParamPeriodicReset not handled 2";
    QTest::newRow("version 0") << QByteArray::fromHex("00000000") << int(QDataStream::ReadCorruptData) << qint64(4)
                               << "!! version of MyParamPeriodicReset not handled 0";
}

void TestMyParamPeriodicReset::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(qint64, consumed);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamPeriodicReset reset = nonDefaultMyParamPeriodicReset();
    in >> reset;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(in.device()->pos(), consumed);
    QVERIFY(reset == nonDefaultMyParamPeriodicReset());
    QCOMPARE(reset.getExecutionHour(), QTime(22, 15));
}

void TestMyParamPeriodicReset::outOfRangeHourReadsAsInvalidTime()
{
    const QByteArray bytes = QByteArray::fromHex("00000001" "01" "02" "06" "19" "00");
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamPeriodicReset reset;
    in >> reset;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(!reset.getExecutionHour().isValid());
    Granularity granularity = MyParamPeriodicReset::GranularityUndefined;
    QCOMPARE(reset.getInterval(granularity), quint8(2));
    QCOMPARE(granularity, MyParamPeriodicReset::GranularityDaily);
    QCOMPARE(reset.getEnabled(), true);
}

void TestMyParamPeriodicReset::registeredNames()
{
    MyParamPeriodicReset::registerMetaType();
    QCOMPARE(MyParamPeriodicReset::metatypeName(), QString("MyParamPeriodicReset"));
    // Looked up by name before anything else asks for these type ids.
    const int pointer = QMetaType::type("MyParamPeriodicReset*");
    const int constPointer = QMetaType::type("const MyParamPeriodicReset*");
    const int shared = QMetaType::type("QSharedPointer<MyParamPeriodicReset>");
    QCOMPARE(pointer, qMetaTypeId<MyParamPeriodicReset*>());
    QCOMPARE(constPointer, qMetaTypeId<const MyParamPeriodicReset*>());
    QCOMPARE(shared, qMetaTypeId<QSharedPointer<MyParamPeriodicReset>>());
    QVERIFY(pointer != QMetaType::UnknownType);
}

AMBERVAULT_TEST_APPLESS(TestMyParamPeriodicReset)
#include "tst_myparamperiodicreset.moc"
