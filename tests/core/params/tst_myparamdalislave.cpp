#include "core/params/myparamdalislave.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

#include <functional>

namespace {

const char* const ExtractFailedMyParamDaliSlave = "operator>> Unable to extract IO NG parameters";

MyParamDaliSlave nonDefaultMyParamDaliSlave()
{
    MyParamDaliSlave param;
    param.setMaxValue(200);
    param.setMinValue(10);
    param.setResetValue(100);
    param.setRememberLastValue(false);
    param.setPhysicalMin(5);
    param.setSysFailure(254);
    param.setDaliType(MyZvEnum::TypeLED);
    param.setDaliVersion(2);
    param.setDaliSubVersion(3);
    param.setDaliEAN(Q_UINT64_C(0x8123456789abcdef));
    param.setDaliSerial(0x89abcdef);
    param.setDaliAddress(63);
    param.setDaliFadeTime(7);
    param.setDaliFadeRate(12);
    param.setDaliCurve(MyZvEnum::DaliCurveLinear);
    param.setDaliGroup(0x8001);
    return param;
}

// The stream form of nonDefault(): version, max, min, reset, remember, physical
// minimum, system failure, type, version, sub-version, EAN, address, serial,
// fade time, fade rate, curve, groups.
const QByteArray NonDefaultBytes = QByteArray::fromHex(
    "00000001" "c8" "0a" "64" "00" "05" "fe" "06" "02" "03" "8123456789abcdef"
    "3f" "89abcdef" "07" "0c" "01" "8001");

QByteArray overwrittenMyParamDaliSlave(QByteArray bytes, int position, const QByteArray& with)
{
    return bytes.replace(position, with.size(), with);
}

using Change = std::function<void(MyParamDaliSlave&)>;

} // namespace

// The record itself is no meta-type; the test tables need it as a column.
Q_DECLARE_METATYPE(MyParamDaliSlave)
Q_DECLARE_METATYPE(Change)

class TestMyParamDaliSlave : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void levelInterlocks_data();
    void levelInterlocks();
    void groupMask_data();
    void groupMask();
    void comparison_data();
    void comparison();
    void assignmentCopiesWithoutInterlocks();
    void pointerForms();
    void streamForm_data();
    void streamForm();
    void versionZeroReadsNothing();
    void readerRefuses_data();
    void readerRefuses();
    void readerSettlesLevels_data();
    void readerSettlesLevels();
};

void TestMyParamDaliSlave::defaults()
{
    const MyParamDaliSlave param;
    QCOMPARE(param.getParamType(), qint32(QBaseParam::ParamKindNone));
    QCOMPARE(param.getDaliType(), MyZvEnum::TypeTL);
    QCOMPARE(param.getDaliVersion(), quint8(0));
    QCOMPARE(param.getDaliSubVersion(), quint8(0));
    QCOMPARE(param.getDaliEAN(), quint64(0));
    QCOMPARE(param.getDaliSerial(), quint32(0));
    QCOMPARE(param.getPhysicalMin(), quint8(1));
    QCOMPARE(param.getDaliAddress(), quint8(0));
    QCOMPARE(param.getDaliGroup(), quint16(0));
    QCOMPARE(param.getSysFailure(), quint8(1));
    QCOMPARE(param.getResetValue(), quint8(0));
    QCOMPARE(param.getDaliFadeRate(), quint8(0));
    QCOMPARE(param.getDaliFadeTime(), quint8(0));
    QCOMPARE(param.getDaliCurve(), MyZvEnum::DaliCurveLogarithmic);
    QCOMPARE(param.getMinValue(), quint8(1));
    QCOMPARE(param.getMaxValue(), quint8(254));
    QCOMPARE(param.getRememberLastValue(), true);
}

void TestMyParamDaliSlave::levelInterlocks_data()
{
    // Every row starts from minimum 10, maximum 200, the given reset level
    // and physical minimum 5, then calls one setter.
    QTest::addColumn<int>("startReset");
    QTest::addColumn<QString>("setter");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("reset");
    QTest::addColumn<int>("physical");

    QTest::newRow("reset 0 means off") << 100 << "reset" << 0 << 10 << 200 << 0 << 5;
    QTest::newRow("reset below the minimum") << 100 << "reset" << 5 << 10 << 200 << 10 << 5;
    QTest::newRow("reset at the minimum") << 100 << "reset" << 10 << 10 << 200 << 10 << 5;
    QTest::newRow("reset inside") << 100 << "reset" << 100 << 10 << 200 << 100 << 5;
    QTest::newRow("reset at the maximum") << 100 << "reset" << 200 << 10 << 200 << 200 << 5;
    QTest::newRow("reset above the maximum") << 100 << "reset" << 250 << 10 << 200 << 200 << 5;

    QTest::newRow("max above the reset") << 100 << "max" << 150 << 10 << 150 << 100 << 5;
    QTest::newRow("max at the reset") << 100 << "max" << 100 << 10 << 100 << 100 << 5;
    QTest::newRow("max below the reset") << 100 << "max" << 50 << 10 << 50 << 50 << 5;
    QTest::newRow("max at the minimum") << 100 << "max" << 10 << 10 << 10 << 10 << 5;
    QTest::newRow("max below the minimum") << 100 << "max" << 9 << 9 << 9 << 9 << 5;
    QTest::newRow("max 0") << 100 << "max" << 0 << 0 << 0 << 0 << 5;

    QTest::newRow("min below the reset") << 100 << "min" << 60 << 60 << 200 << 100 << 5;
    QTest::newRow("min at the reset") << 100 << "min" << 100 << 100 << 200 << 100 << 5;
    QTest::newRow("min above the reset") << 100 << "min" << 101 << 101 << 200 << 101 << 5;
    QTest::newRow("min at the maximum") << 100 << "min" << 200 << 200 << 200 << 200 << 5;
    QTest::newRow("min above the maximum") << 100 << "min" << 201 << 201 << 201 << 201 << 5;
    QTest::newRow("min lowered") << 100 << "min" << 0 << 0 << 200 << 100 << 5;

    QTest::newRow("physical below the minimum") << 100 << "physical" << 9 << 10 << 200 << 100 << 9;
    QTest::newRow("physical at the minimum") << 100 << "physical" << 10 << 10 << 200 << 100 << 10;
    QTest::newRow("physical above the minimum") << 100 << "physical" << 20 << 20 << 200 << 100 << 20;
    QTest::newRow("physical above the reset") << 100 << "physical" << 150 << 150 << 200 << 150 << 150;
    QTest::newRow("physical above the maximum") << 100 << "physical" << 220 << 220 << 220 << 220 << 220;

    // Reset level 0 (off) is valid whatever the minimum and stays when the
    // minimum is raised.
    QTest::newRow("min raised, reset off") << 0 << "min" << 60 << 60 << 200 << 0 << 5;
    QTest::newRow("physical raised, reset off") << 0 << "physical" << 20 << 20 << 200 << 0 << 20;
}

void TestMyParamDaliSlave::levelInterlocks()
{
    QFETCH(int, startReset);
    QFETCH(QString, setter);
    QFETCH(int, value);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, reset);
    QFETCH(int, physical);

    MyParamDaliSlave param;
    param.setMinValue(10);
    param.setMaxValue(200);
    param.setResetValue(quint8(startReset));
    param.setPhysicalMin(5);
    QCOMPARE(param.getMinValue(), quint8(10));
    QCOMPARE(int(param.getResetValue()), startReset);

    const quint8 byte = quint8(value);
    if (setter == "reset")
        param.setResetValue(byte);
    else if (setter == "max")
        param.setMaxValue(byte);
    else if (setter == "min")
        param.setMinValue(byte);
    else
        param.setPhysicalMin(byte);

    QCOMPARE(int(param.getMinValue()), min);
    QCOMPARE(int(param.getMaxValue()), max);
    QCOMPARE(int(param.getResetValue()), reset);
    QCOMPARE(int(param.getPhysicalMin()), physical);
}

void TestMyParamDaliSlave::groupMask_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("afterSet");
    QTest::addColumn<int>("afterReset");

    // Starting from groups 2 and 9 (0x0102).
    QTest::newRow("group -1") << -1 << false << 0x0102 << 0x0102;
    QTest::newRow("group 0") << 0 << false << 0x0102 << 0x0102;
    QTest::newRow("group 1") << 1 << true << 0x0103 << 0x0102;
    QTest::newRow("group 2, already set") << 2 << true << 0x0102 << 0x0100;
    QTest::newRow("group 16") << 16 << true << 0x8102 << 0x0102;
    QTest::newRow("group 17") << 17 << false << 0x0102 << 0x0102;
}

void TestMyParamDaliSlave::groupMask()
{
    QFETCH(int, group);
    QFETCH(bool, accepted);
    QFETCH(int, afterSet);
    QFETCH(int, afterReset);

    MyParamDaliSlave param;
    param.setDaliGroup(0x0102);
    QCOMPARE(param.setGroupMask(group), accepted);
    QCOMPARE(int(param.getDaliGroup()), afterSet);

    param.setDaliGroup(0x0102);
    QCOMPARE(param.resetGroupMask(group), accepted);
    QCOMPARE(int(param.getDaliGroup()), afterReset);
}

void TestMyParamDaliSlave::comparison_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("readOnlyEqual");

    QTest::newRow("nothing") << Change([](MyParamDaliSlave&) {}) << true;
    QTest::newRow("maximum") << Change([](MyParamDaliSlave& p) { p.setMaxValue(199); }) << true;
    QTest::newRow("minimum") << Change([](MyParamDaliSlave& p) { p.setMinValue(11); }) << true;
    QTest::newRow("reset") << Change([](MyParamDaliSlave& p) { p.setResetValue(0); }) << true;
    QTest::newRow("remember") << Change([](MyParamDaliSlave& p) { p.setRememberLastValue(true); }) << true;
    QTest::newRow("system failure") << Change([](MyParamDaliSlave& p) { p.setSysFailure(1); }) << true;
    QTest::newRow("address") << Change([](MyParamDaliSlave& p) { p.setDaliAddress(0); }) << true;
    QTest::newRow("fade time") << Change([](MyParamDaliSlave& p) { p.setDaliFadeTime(0); }) << true;
    QTest::newRow("fade rate") << Change([](MyParamDaliSlave& p) { p.setDaliFadeRate(0); }) << true;
    QTest::newRow("curve") << Change([](MyParamDaliSlave& p) { p.setDaliCurve(MyZvEnum::DaliCurveLogarithmic); })
                           << true;
    QTest::newRow("groups") << Change([](MyParamDaliSlave& p) { p.setDaliGroup(0x8000); }) << true;
    QTest::newRow("base version") << Change([](MyParamDaliSlave& p) { p.setVersion(3); }) << true;
    QTest::newRow("physical minimum") << Change([](MyParamDaliSlave& p) { p.setPhysicalMin(4); }) << false;
    QTest::newRow("type") << Change([](MyParamDaliSlave& p) { p.setDaliType(MyZvEnum::TypeRGB); }) << false;
    QTest::newRow("version") << Change([](MyParamDaliSlave& p) { p.setDaliVersion(1); }) << false;
    QTest::newRow("sub-version") << Change([](MyParamDaliSlave& p) { p.setDaliSubVersion(1); }) << false;
    QTest::newRow("EAN") << Change([](MyParamDaliSlave& p) { p.setDaliEAN(1); }) << false;
    QTest::newRow("serial") << Change([](MyParamDaliSlave& p) { p.setDaliSerial(1); }) << false;
}

void TestMyParamDaliSlave::comparison()
{
    QFETCH(Change, change);
    QFETCH(bool, readOnlyEqual);

    const MyParamDaliSlave reference = nonDefaultMyParamDaliSlave();
    MyParamDaliSlave changed = nonDefaultMyParamDaliSlave();
    change(changed);
    const bool unchanged = QTest::currentDataTag() == QByteArray("nothing");

    QCOMPARE(changed == reference, unchanged);
    QCOMPARE(changed != reference, !unchanged);
    QCOMPARE(changed.compareReadOnlyParams(reference), readOnlyEqual);
    QCOMPARE(reference.compareReadOnlyParams(changed), readOnlyEqual);
}

void TestMyParamDaliSlave::assignmentCopiesWithoutInterlocks()
{
    // Assignment copies the levels as stored, so it must not run them through
    // the setters of the target (whose own levels would push them around).
    MyParamDaliSlave target;
    target.setMinValue(250);
    target.setVersion(8);
    MyParamDaliSlave source = nonDefaultMyParamDaliSlave();
    source.setVersion(5);
    target = source;
    QVERIFY(target == source);
    QCOMPARE(target.getMinValue(), quint8(10));
    QCOMPARE(target.getMaxValue(), quint8(200));
    QCOMPARE(target.getResetValue(), quint8(100));
    QCOMPARE(target.getVersion(), quint32(5));

    const MyParamDaliSlave copy(source);
    QVERIFY(copy == source);
}

void TestMyParamDaliSlave::pointerForms()
{
    TestRecords::checkPointerForms(nonDefaultMyParamDaliSlave());
}

void TestMyParamDaliSlave::streamForm_data()
{
    QTest::addColumn<MyParamDaliSlave>("param");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("defaults") << MyParamDaliSlave()
                              << QByteArray::fromHex("00000001" "fe" "01" "00" "01" "01" "01" "00" "00" "00"
                                                     "0000000000000000" "00" "00000000" "00" "00" "00" "0000");
    QTest::newRow("every field set") << nonDefaultMyParamDaliSlave() << NonDefaultBytes;
}

void TestMyParamDaliSlave::streamForm()
{
    QFETCH(MyParamDaliSlave, param);
    QFETCH(QByteArray, bytes);

    QCOMPARE(TestStreams::streamed(param).toHex(), bytes.toHex());

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamDaliSlave back;
    back.setMinValue(250);
    back.setDaliType(MyZvEnum::TypeSW);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(back == param);
}

void TestMyParamDaliSlave::versionZeroReadsNothing()
{
    const QByteArray bytes = QByteArray::fromHex("00000000") + NonDefaultBytes.mid(4);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamDaliSlave param = nonDefaultMyParamDaliSlave();
    param.setDaliAddress(1);
    const MyParamDaliSlave before = param;
    in >> param;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(in.device()->pos(), qint64(4));
    QVERIFY(param == before);
}

void TestMyParamDaliSlave::readerRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("logType");
    QTest::addColumn<QString>("log");

    const int none = -1;
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << none << "";
    QTest::newRow("version cut") << NonDefaultBytes.left(3) << int(QDataStream::ReadPastEnd) << none << "";
    QTest::newRow("version only") << NonDefaultBytes.left(4) << int(QDataStream::ReadPastEnd)
                                  << int(QtWarningMsg) << ExtractFailedMyParamDaliSlave;
    QTest::newRow("EAN cut") << NonDefaultBytes.left(17) << int(QDataStream::ReadPastEnd)
                             << int(QtWarningMsg) << ExtractFailedMyParamDaliSlave;
    QTest::newRow("serial cut") << NonDefaultBytes.left(24) << int(QDataStream::ReadPastEnd)
                                << int(QtWarningMsg) << ExtractFailedMyParamDaliSlave;
    QTest::newRow("last byte missing") << NonDefaultBytes.chopped(1) << int(QDataStream::ReadPastEnd)
                                       << int(QtWarningMsg) << ExtractFailedMyParamDaliSlave;
    QTest::newRow("version 2") << overwrittenMyParamDaliSlave(NonDefaultBytes, 0, QByteArray::fromHex("00000002"))
                               << int(QDataStream::ReadCorruptData) << int(QtDebugMsg)
                               << "!! version of MyParamDaliSlave not handled 2";
    QTest::newRow("version -1") << overwrittenMyParamDaliSlave(NonDefaultBytes, 0, QByteArray::fromHex("ffffffff"))
                                << int(QDataStream::ReadCorruptData) << int(QtDebugMsg)
                                << "!! version of MyParamDaliSlave not handled -1";
}

void TestMyParamDaliSlave::readerRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, logType);
    QFETCH(QString, log);

    if (logType >= 0)
        QTest::ignoreMessage(QtMsgType(logType), qPrintable(log));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamDaliSlave param;
    param.setDaliGroup(0x0ff0);
    param.setMinValue(30);
    const MyParamDaliSlave before = param;
    in >> param;
    QCOMPARE(int(in.status()), status);
    QVERIFY(param == before);
    if (status == QDataStream::Ok)
        QCOMPARE(in.device()->pos(), qint64(4));
}

void TestMyParamDaliSlave::readerSettlesLevels_data()
{
    QTest::addColumn<QByteArray>("levels");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("reset");

    // Maximum, minimum, reset as stored; physical minimum 5 follows them.
    QTest::newRow("in order") << QByteArray::fromHex("c80a64") << 10 << 200 << 100;
    QTest::newRow("reset 0 kept") << QByteArray::fromHex("c80a00") << 10 << 200 << 0;
    QTest::newRow("reset above the maximum") << QByteArray::fromHex("c80aff") << 10 << 200 << 200;
    QTest::newRow("reset below the minimum") << QByteArray::fromHex("c80a02") << 10 << 200 << 10;
    QTest::newRow("minimum above the maximum") << QByteArray::fromHex("3264c8") << 100 << 100 << 100;
    QTest::newRow("minimum below the physical minimum") << QByteArray::fromHex("c80203") << 5 << 200 << 5;
}

void TestMyParamDaliSlave::readerSettlesLevels()
{
    QFETCH(QByteArray, levels);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, reset);

    const QByteArray bytes = overwrittenMyParamDaliSlave(NonDefaultBytes, 4, levels);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    MyParamDaliSlave param;
    in >> param;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(int(param.getMinValue()), min);
    QCOMPARE(int(param.getMaxValue()), max);
    QCOMPARE(int(param.getResetValue()), reset);
    QCOMPARE(param.getPhysicalMin(), quint8(5));
}

AMBERVAULT_TEST_APPLESS(TestMyParamDaliSlave)
#include "tst_myparamdalislave.moc"
