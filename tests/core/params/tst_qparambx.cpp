#include "core/params/qparambx.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

using BeepMode = QParamBx::BeepMode;

Q_DECLARE_METATYPE(QParamBx)

namespace {

// Every field away from its default, to see that a refused read keeps them.
QParamBx nonDefaultQParamBx()
{
    QParamBx param;
    param.setStartNight(QTime(21, 30, 15));
    param.setEndNight(QTime(5, 45));
    param.setNightOffPercent(10);
    param.setNightOnPercent(20);
    param.setDayOnPercent(80);
    param.setDayOffPercent(70);
    param.setNightIntensityMode(QParamBacklight::UserNight);
    param.setBeepValue(QParamBx::Beep);
    return param;
}

// The backlight part of nonDefault(), then the beep mode.
const char* const nonDefaultHex = "049d4258" "013bdb60" "0a" "14" "50" "46" "02" "02";

QByteArray version2Bytes()
{
    return QByteArray::fromHex(QByteArray("00000002") + nonDefaultHex);
}

// Version 1 carries one more byte behind the beep mode.
QByteArray version1Bytes()
{
    return QByteArray::fromHex(QByteArray("00000001") + nonDefaultHex + "ee");
}

QParamBx read(const QByteArray& bytes, QDataStream::Status* status = nullptr, qint64* consumed = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QParamBx param = nonDefaultQParamBx();
    param.setBeepValue(QParamBx::Tick);
    in >> param;
    if (status)
        *status = in.status();
    if (consumed)
        *consumed = in.device()->pos();
    return param;
}

} // namespace

class TestQParamBx : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void validateBeepMode_data();
    void validateBeepMode();
    void beepDescription();
    void comparison_data();
    void comparison();
    void assignmentCopiesBeepAndBacklight();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void readsVersion1_data();
    void readsVersion1();
    void readerRefuses_data();
    void readerRefuses();
    void outOfRangeBytesFallBack();
};

void TestQParamBx::defaults()
{
    const QParamBx param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getBeepValue(), QParamBx::SoundDisabled);
    QVERIFY(static_cast<const QParamBacklight&>(param) == QParamBacklight());
}

void TestQParamBx::validateBeepMode_data()
{
    QTest::addColumn<quint8>("raw");
    QTest::addColumn<int>("mode");

    QTest::newRow("0") << quint8(0) << 0;
    QTest::newRow("1") << quint8(1) << 1;
    QTest::newRow("2, the last") << quint8(2) << 2;
    QTest::newRow("3, above") << quint8(3) << 0;
    QTest::newRow("255") << quint8(255) << 0;
}

void TestQParamBx::validateBeepMode()
{
    QFETCH(quint8, raw);
    QFETCH(int, mode);

    QCOMPARE(int(QParamBx::validateBeepModeEnum(raw)), mode);
}

void TestQParamBx::beepDescription()
{
    const QMap<QString, BeepMode> description = QParamBx::getBeepEnumDescription();
    QCOMPARE(description.size(), 3);
    QCOMPARE(description.value("Sound disabled", BeepMode(-1)), QParamBx::SoundDisabled);
    QCOMPARE(description.value("Tick", BeepMode(-1)), QParamBx::Tick);
    QCOMPARE(description.value("Beep", BeepMode(-1)), QParamBx::Beep);
    QCOMPARE(int(QParamBx::SoundDisabled), 0);
    QCOMPARE(int(QParamBx::Tick), 1);
    QCOMPARE(int(QParamBx::Beep), 2);
}

void TestQParamBx::comparison_data()
{
    QTest::addColumn<QParamBx>("other");
    QTest::addColumn<bool>("equal");

    QParamBx beep = nonDefaultQParamBx();
    beep.setBeepValue(QParamBx::Tick);
    QParamBx backlight = nonDefaultQParamBx();
    backlight.setDayOffPercent(71);
    QParamBx mode = nonDefaultQParamBx();
    mode.setNightIntensityMode(QParamBacklight::NoNightChange);
    QParamBx version = nonDefaultQParamBx();
    version.setVersion(2);

    QTest::newRow("same") << nonDefaultQParamBx() << true;
    QTest::newRow("beep mode") << beep << false;
    QTest::newRow("backlight percentage") << backlight << false;
    QTest::newRow("night mode") << mode << false;
    QTest::newRow("version of the base") << version << false;
}

void TestQParamBx::comparison()
{
    QFETCH(QParamBx, other);
    QFETCH(bool, equal);

    QCOMPARE(other == nonDefaultQParamBx(), equal);
    QCOMPARE(other != nonDefaultQParamBx(), !equal);
    QParamBx assigned;
    assigned = other;
    QVERIFY(assigned == other);
}

void TestQParamBx::assignmentCopiesBeepAndBacklight()
{
    QParamBx source = nonDefaultQParamBx();
    source.setVersion(9);
    QParamBx target;
    QParamBx& result = (target = source);
    QCOMPARE(&result, &target);
    QCOMPARE(target.getBeepValue(), QParamBx::Beep);
    QCOMPARE(target.getVersion(), quint32(9));
    QCOMPARE(target.getStartNight(), QTime(21, 30, 15));
    QCOMPARE(target.getDayOffPercent(), quint8(70));

    QParamBx& self = target;
    target = self;
    QVERIFY(target == source);
}

void TestQParamBx::pointerForms()
{
    TestRecords::checkPointerForms(nonDefaultQParamBx());
}

void TestQParamBx::streamForm_data()
{
    QTest::addColumn<QParamBx>("param");
    QTest::addColumn<QByteArray>("bytes");

    QParamBx owned;
    owned.setBeepValue(QParamBx::Tick);

    // Version, start, end, night off, night on, day on, day off, mode, beep.
    QTest::newRow("as the owners build it")
        << owned << QByteArray::fromHex("00000002" "04b87f00" "01499700" "32" "32" "5a" "5a" "00" "01");
    QTest::newRow("beep, user night") << nonDefaultQParamBx() << version2Bytes();
}

void TestQParamBx::streamForm()
{
    QFETCH(QParamBx, param);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(param).toHex(), bytes.toHex());

    QDataStream::Status status = QDataStream::ReadCorruptData;
    qint64 consumed = 0;
    const QParamBx back = read(bytes, &status, &consumed);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(consumed, qint64(bytes.size()));
    QVERIFY(back == param);
}

void TestQParamBx::readsVersion1_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("consumed");

    // The record is followed by bytes of the next one, which stay unread.
    QTest::newRow("version 2") << version2Bytes() + QByteArray::fromHex("abcd") << qint64(18);
    QTest::newRow("version 1") << version1Bytes() + QByteArray::fromHex("abcd") << qint64(19);
}

void TestQParamBx::readsVersion1()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, consumed);

    QDataStream::Status status = QDataStream::ReadCorruptData;
    qint64 position = 0;
    const QParamBx param = read(bytes, &status, &position);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(position, consumed);
    QVERIFY(param == nonDefaultQParamBx());
}

void TestQParamBx::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<QString>("log");

    const QString unexpected = QStringLiteral("Unexpected class version unable to read param ! Got class version : ");
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << qint64(0) << "";
    QTest::newRow("version cut") << version2Bytes().left(2) << int(QDataStream::ReadPastEnd) << qint64(2) << "";
    QTest::newRow("version 2, times only") << version2Bytes().left(12) << int(QDataStream::ReadPastEnd)
                                           << qint64(12) << "";
    QTest::newRow("version 2, beep missing") << version2Bytes().left(17) << int(QDataStream::ReadPastEnd)
                                             << qint64(17) << "";
    QTest::newRow("version 1, spare byte missing") << version1Bytes().left(18) << int(QDataStream::ReadPastEnd)
                                                   << qint64(18) << "";
    QTest::newRow("version 3") << QByteArray::fromHex(QByteArray("00000003") + nonDefaultHex)
        << int(QDataStream::ReadCorruptData)
                               << qint64(4) << unexpected + "3";
    QTest::newRow("version 0") << QByteArray::fromHex(QByteArray("00000000") + nonDefaultHex)
        << int(QDataStream::ReadCorruptData)
                               << qint64(4) << unexpected + "0";
}

void TestQParamBx::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(qint64, consumed);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    QDataStream::Status readStatus = QDataStream::Ok;
    qint64 position = 0;
    const QParamBx param = read(bytes, &readStatus, &position);
    QCOMPARE(int(readStatus), status);
    QCOMPARE(position, consumed);
    QParamBx expected = nonDefaultQParamBx();
    expected.setBeepValue(QParamBx::Tick);
    QVERIFY(param == expected);
}

void TestQParamBx::outOfRangeBytesFallBack()
{
    // An unknown beep mode is silence without a word; an unknown night mode
    // warns.
    QByteArray bytes = version2Bytes();
    bytes[16] = 7;
    bytes[17] = 3;
    QTest::ignoreMessage(QtWarningMsg,
                         "Unhandled value from Zv2 structure for intensityMode 7. Forced to NoNightChange.");
    QDataStream::Status status = QDataStream::ReadCorruptData;
    const QParamBx param = read(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(param.getBeepValue(), QParamBx::SoundDisabled);
    QCOMPARE(param.getNightIntensityMode(), QParamBacklight::NoNightChange);
    QCOMPARE(param.getDayOffPercent(), quint8(70));
}

AMBERVAULT_TEST_APPLESS(TestQParamBx)
#include "tst_qparambx.moc"
