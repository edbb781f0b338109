#include "core/params/myparambacklightxolmng.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyParamBacklightXolmNg eveningBacklightTstBacklight()
{
    MyParamBacklightXolmNg param;
    param.setStartNight(QTime(21, 30, 0));
    param.setEndNight(QTime(7, 15, 5));
    param.setScreenSaverDelay(QTime(0, 2, 30));
    param.setPercentageNight(20);
    param.setPercentageDay(100);
    param.setProximityDetection(true);
    param.setIntensityMode(MyParamBacklightXolmNg::NightIntensityUser);
    param.setBrightnessMode(MyParamBacklightXolmNg::BrightnessAutomatic);
    param.setScreensaverMode(MyParamBacklightXolmNg::ScreenSaverNone);
    return param;
}

// Version 2: end, start and delay as hour, minute, second bytes, then day,
// night, proximity and the three modes.
const char* const EveningBacklightHexTstBacklight =
    "00000002" "070f05" "151e00" "00021e" "64" "14" "01" "00000002" "00000002" "00000000";

int messageCountTstBacklight = 0;

void countMessagesTstBacklight(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++messageCountTstBacklight;
}

} // namespace

class TestMyParamBacklightXolmNg : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void descriptions();
    void comparison();
    void pointerForms();
    void streamForm();
    void readsVersionOne();
    void outOfRangeTimeBytesGiveNullTimes();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void registeredNames();
};

void TestMyParamBacklightXolmNg::defaults()
{
    const MyParamBacklightXolmNg param;
    QCOMPARE(param.getStartNight(), QTime(22, 0, 0));
    QCOMPARE(param.getEndNight(), QTime(6, 0, 0));
    QCOMPARE(param.getScreenSaverDelay(), QTime(0, 5, 0));
    QCOMPARE(param.getPercentageNight(), quint8(50));
    QCOMPARE(param.getPercentageDay(), quint8(90));
    QCOMPARE(param.getProximityDetection(), false);
    QCOMPARE(int(param.getIntensityMode()), 1);
    QCOMPARE(int(param.getBrightnessMode()), 0);
    QCOMPARE(int(param.getScreensaverMode()), 1);
}

void TestMyParamBacklightXolmNg::descriptions()
{
    const auto intensity = MyParamBacklightXolmNg::getNightIntensityModeEnumDescription();
    QCOMPARE(intensity.size(), 2);
    QCOMPARE(int(intensity.value(QStringLiteral("Astronomical"))), 1);
    QCOMPARE(int(intensity.value(QStringLiteral("User"))), 2);
    const auto saver = MyParamBacklightXolmNg::getScreensaverModeEnumDescription();
    QCOMPARE(saver.size(), 2);
    QCOMPARE(int(saver.value(QStringLiteral("No screensaver"), MyParamBacklightXolmNg::ScreenSaverBlackScreen)), 0);
    QCOMPARE(int(saver.value(QStringLiteral("Black screen"))), 1);
}

void TestMyParamBacklightXolmNg::comparison()
{
    const MyParamBacklightXolmNg base = eveningBacklightTstBacklight();
    MyParamBacklightXolmNg other = base;
    QVERIFY(other == base);
    other.setScreenSaverDelay(QTime(0, 2, 31));
    QVERIFY(other != base);
    other = base;
    other.setBrightnessMode(MyParamBacklightXolmNg::BrightnessConstant);
    QVERIFY(other != base);
    other = base;
    other.setPercentageDay(99);
    QVERIFY(other != base);
}

void TestMyParamBacklightXolmNg::pointerForms()
{
    TestRecords::checkPointerForms(eveningBacklightTstBacklight());
}

void TestMyParamBacklightXolmNg::streamForm()
{
    QCOMPARE(TestStreams::streamed(eveningBacklightTstBacklight()).toHex(), QByteArray(EveningBacklightHexTstBacklight));
    QDataStream::Status status = QDataStream::Ok;
    const MyParamBacklightXolmNg read =
        TestStreams::readInto(QByteArray::fromHex(EveningBacklightHexTstBacklight), MyParamBacklightXolmNg(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read, eveningBacklightTstBacklight());
}

void TestMyParamBacklightXolmNg::readsVersionOne()
{
    const QByteArray version1 = TestStreams::written([](QDataStream& out) {
        out << qint32(1) << QTime(7, 15, 5) << QTime(21, 30) << QTime(0, 2, 30) << qint8(100) << qint8(20) << true
            << qint32(2) << qint32(2) << qint32(0);
    });
    QDataStream::Status status = QDataStream::Ok;
    const MyParamBacklightXolmNg read = TestStreams::readInto(version1, MyParamBacklightXolmNg(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read, eveningBacklightTstBacklight());
}

void TestMyParamBacklightXolmNg::outOfRangeTimeBytesGiveNullTimes()
{
    MyParamBacklightXolmNg param;
    param.setStartNight(QTime());
    const QByteArray bytes = TestStreams::streamed(param);
    // A null time is written as three -1 bytes.
    QCOMPARE(bytes.mid(7, 3).toHex(), QByteArray("ffffff"));
    QDataStream::Status status = QDataStream::Ok;
    const MyParamBacklightXolmNg read = TestStreams::readInto(bytes, MyParamBacklightXolmNg(), status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read.getStartNight().isNull());

    QByteArray minute60 = QByteArray::fromHex(EveningBacklightHexTstBacklight);
    minute60[5] = 60;
    const MyParamBacklightXolmNg readBad = TestStreams::readInto(minute60, MyParamBacklightXolmNg(), status);
    QVERIFY(readBad.getEndNight().isNull());
    QCOMPARE(readBad.getStartNight(), QTime(21, 30));
}

void TestMyParamBacklightXolmNg::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");

    const QByteArray golden = QByteArray::fromHex(EveningBacklightHexTstBacklight);
    QTest::newRow("version 3, no log") << QByteArray::fromHex("00000003") + golden.mid(4)
                                       << int(QDataStream::ReadCorruptData);
    QTest::newRow("cut in the modes") << golden.left(golden.size() - 2) << int(QDataStream::ReadPastEnd);
}

void TestMyParamBacklightXolmNg::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);

    messageCountTstBacklight = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countMessagesTstBacklight);
    QDataStream::Status got = QDataStream::Ok;
    const MyParamBacklightXolmNg read = TestStreams::readInto(bytes, MyParamBacklightXolmNg(), got);
    qInstallMessageHandler(previous);
    QCOMPARE(messageCountTstBacklight, 0);
    QCOMPARE(int(got), status);
    QCOMPARE(read, MyParamBacklightXolmNg());
}

void TestMyParamBacklightXolmNg::registeredNames()
{
    MyParamBacklightXolmNg::registerMetaType();
    QVERIFY(QMetaType::type("MyParamBacklightXolmNg") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyParamBacklightXolmNg>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<QPair<MyParamBacklightXolmNg,QDateTime>>") != QMetaType::UnknownType);
    TestRecords::checkStreamsWhenNameKnownEarly(eveningBacklightTstBacklight(), "MyParamBacklightXolmNg");
}

AMBERVAULT_TEST_APPLESS(TestMyParamBacklightXolmNg)
#include "tst_myparambacklightxolmng.moc"
