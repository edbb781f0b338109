#include "core/params/myparamlinkaccessctrl.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QtTest>

class TestMyParamLinkAccessCtrl : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void equalityAndAssignment();
    void golden_data();
    void golden();
    void unknownVersionLeavesUuid();
    void debugText();
};

void TestMyParamLinkAccessCtrl::defaults()
{
    const MyParamLinkAccessCtrl param;
    QCOMPARE(param.getParamType(), qint32(QBaseParam::ParamKindLinkAccessCtrl));
    QVERIFY(param.getUuid().isEmpty());
}

void TestMyParamLinkAccessCtrl::equalityAndAssignment()
{
    MyParamLinkAccessCtrl a;
    a.setUuid(QByteArray::fromHex("0101020304"));
    MyParamLinkAccessCtrl b;
    QVERIFY(a != b);
    QVERIFY(!(a == &b));
    b = a;
    QVERIFY(a == b);
    QVERIFY(a == &b);
    QVERIFY(!(a == static_cast<const MyParamLinkAccessCtrl*>(nullptr)));
}

void TestMyParamLinkAccessCtrl::golden_data()
{
    QTest::addColumn<QByteArray>("uuid");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("00000001ffffffff");
    QTest::newRow("key") << QByteArray::fromHex("0101020304") << QByteArray::fromHex("00000001000000050101020304");
}

void TestMyParamLinkAccessCtrl::golden()
{
    QFETCH(QByteArray, uuid);
    QFETCH(QByteArray, bytes);
    MyParamLinkAccessCtrl param;
    param.setUuid(uuid);
    QCOMPARE(TestStreams::streamed(param).toHex(), bytes.toHex());

    MyParamLinkAccessCtrl read;
    read.setUuid("old");
    QDataStream in(bytes);
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.getUuid(), uuid);
}

void TestMyParamLinkAccessCtrl::unknownVersionLeavesUuid()
{
    MyParamLinkAccessCtrl read;
    read.setUuid("keep");
    QTest::ignoreMessage(QtWarningMsg, "!! version of MyParamLinkAccessCtrl not handled 2");
    QDataStream in(QByteArray::fromHex("00000002000000010a"));
    in >> read;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QCOMPARE(read.getUuid(), QByteArray("keep"));
}

void TestMyParamLinkAccessCtrl::debugText()
{
    MyParamLinkAccessCtrl param;
    param.setUuid(QByteArray::fromHex("01ab"));
    QString text;
    QDebug(&text) << param;
    QCOMPARE(text, QStringLiteral("(User:01ab) "));
}

AMBERVAULT_TEST_APPLESS(TestMyParamLinkAccessCtrl)
#include "tst_myparamlinkaccessctrl.moc"
