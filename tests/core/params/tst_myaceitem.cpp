#include "core/params/myaceitem.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyAceItem operatorAccountTstAce()
{
    MyAceItem item;
    item.setUserName(QStringLiteral("admin"));
    item.setHashedPassword(QByteArray::fromHex("01020304"), QByteArrayLiteral("ab"));
    item.setService(0x11);
    item.setPermission(MyAceItem::PermissionOperator);
    return item;
}

// Its frame form, worked out by hand (big-endian).
const char* const OperatorAccountHexTstAce =
    "00000003"                                  // version 3
    "0000000a" "00610064006d0069006e"           // "admin"
    "00000004" "01020304"                       // hash
    "00000002" "6162"                           // salt "ab"
    "00000011"                                  // services
    "00000002";                                 // operator

} // namespace

class TestMyAceItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void validatePermission_data();
    void validatePermission();
    void comparison();
    void pointerForms();
    void goldenFrame();
    void olderVersionsBecomeAdministrators();
    void plainPasswordOfVersionOneIsNeverAHash();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void debugText();
    void variantMadeBeforeRegistrationStillStreams();
};

void TestMyAceItem::defaults()
{
    const MyAceItem item;
    QVERIFY(item.getUserName().isEmpty());
    QVERIFY(item.getHashedPassword().isEmpty());
    QVERIFY(item.getSalt().isEmpty());
    QCOMPARE(item.getServices(), quint32(0));
    QCOMPARE(item.getPermission(), MyAceItem::PermissionNone);
    QCOMPARE(item.isNewPasswordNeeded(), false);
    QVERIFY(QMetaType::type("MyAceItem") != QMetaType::UnknownType);
}

void TestMyAceItem::validatePermission_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("permission");
    QTest::addColumn<bool>("ok");

    QTest::newRow("0") << quint32(0) << 0 << true;
    QTest::newRow("1") << quint32(1) << 1 << true;
    QTest::newRow("2") << quint32(2) << 2 << true;
    QTest::newRow("3") << quint32(3) << 3 << true;
    QTest::newRow("4") << quint32(4) << 0 << false;
    QTest::newRow("all ones") << quint32(0xFFFFFFFF) << 0 << false;
}

void TestMyAceItem::validatePermission()
{
    QFETCH(quint32, raw);
    QFETCH(int, permission);
    QFETCH(bool, ok);

    bool gotOk = !ok;
    QCOMPARE(int(MyAceItem::validatePermission(raw, &gotOk)), permission);
    QCOMPARE(gotOk, ok);
    QCOMPARE(int(MyAceItem::validatePermission(raw, nullptr)), permission);
}

void TestMyAceItem::comparison()
{
    const MyAceItem base = operatorAccountTstAce();
    MyAceItem other = base;
    QVERIFY(other == base);
    other.setHashedPassword(base.getHashedPassword(), QByteArrayLiteral("ac"));
    QVERIFY(other != base);
    other = base;
    other.setService(0x10);
    QVERIFY(other != base);
    other = base;
    other.setPermission(MyAceItem::PermissionAdmin);
    QVERIFY(other != base);
    other = base;
    other.setUserName(QStringLiteral("Admin"));
    QVERIFY(other != base);
}

void TestMyAceItem::pointerForms()
{
    TestRecords::checkPointerForms(operatorAccountTstAce());
}

void TestMyAceItem::goldenFrame()
{
    QCOMPARE(TestStreams::streamed(operatorAccountTstAce()).toHex(), QByteArray(OperatorAccountHexTstAce));
    QDataStream::Status status = QDataStream::Ok;
    const MyAceItem read = TestStreams::readInto(QByteArray::fromHex(OperatorAccountHexTstAce), MyAceItem(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read, operatorAccountTstAce());
}

void TestMyAceItem::olderVersionsBecomeAdministrators()
{
    const QByteArray version2 = TestStreams::written([](QDataStream& out) {
        out << qint32(2) << QStringLiteral("old") << QByteArrayLiteral("hash") << QByteArrayLiteral("salt")
            << qint32(3);
    });
    QDataStream::Status status = QDataStream::Ok;
    const MyAceItem read = TestStreams::readInto(version2, MyAceItem(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getUserName(), QStringLiteral("old"));
    QCOMPARE(read.getHashedPassword(), QByteArrayLiteral("hash"));
    QCOMPARE(read.getSalt(), QByteArrayLiteral("salt"));
    QCOMPARE(read.getServices(), quint32(3));
    QCOMPARE(read.getPermission(), MyAceItem::PermissionAdmin);
    QCOMPARE(read.isNewPasswordNeeded(), false);
}

void TestMyAceItem::plainPasswordOfVersionOneIsNeverAHash()
{
    const QByteArray version1 = TestStreams::written([](QDataStream& out) {
        out << qint32(1) << QStringLiteral("legacy") << QStringLiteral("cl\u00e9ar\u20ac") << qint32(5);
    });
    MyAceItem target = operatorAccountTstAce();
    QDataStream::Status status = QDataStream::Ok;
    const MyAceItem read = TestStreams::readInto(version1, target, status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getUserName(), QStringLiteral("legacy"));
    QCOMPARE(read.getServices(), quint32(5));
    QCOMPARE(read.getPermission(), MyAceItem::PermissionAdmin);
    QVERIFY(read.getHashedPassword().isEmpty());
    QVERIFY(read.getSalt().isEmpty());
    QCOMPARE(read.isNewPasswordNeeded(), true);
    // What goes back to the master carries no trace of the clear text.
    const QByteArray sent = TestStreams::streamed(read);
    QVERIFY(!sent.contains("cl"));
    QVERIFY(!sent.contains(QStringLiteral("cl\u00e9ar").toLatin1()));

    MyAceItem renewed = read;
    renewed.setHashedPassword(QByteArrayLiteral("newhash"), QByteArrayLiteral("newsalt"));
    QCOMPARE(renewed.isNewPasswordNeeded(), false);
}

void TestMyAceItem::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    const QByteArray golden = QByteArray::fromHex(OperatorAccountHexTstAce);
    QTest::newRow("version 0") << QByteArray::fromHex("00000000") + golden.mid(4)
                               << int(QDataStream::ReadCorruptData) << "!! version of MyAceItem not handled 0";
    QTest::newRow("version 4") << QByteArray::fromHex("00000004") + golden.mid(4)
                               << int(QDataStream::ReadCorruptData) << "!! version of MyAceItem not handled 4";
    QTest::newRow("cut in the salt") << golden.left(30) << int(QDataStream::ReadPastEnd) << QString();
    QTest::newRow("cut in the permission") << golden.left(golden.size() - 2) << int(QDataStream::ReadPastEnd)
                                           << QString();
    QTest::newRow("name longer than the data") << QByteArray::fromHex("00000003" "7ffffffe")
                                               << int(QDataStream::ReadPastEnd) << QString();
}

void TestMyAceItem::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);

    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(log));
    MyAceItem before;
    before.setUserName(QStringLiteral("kept"));
    before.setPermission(MyAceItem::PermissionReadOnly);
    QDataStream::Status got = QDataStream::Ok;
    const MyAceItem after = TestStreams::readInto(bytes, before, got);
    QCOMPARE(int(got), status);
    QCOMPARE(after, before);
}

void TestMyAceItem::debugText()
{
    QString text;
    QDebug(&text) << operatorAccountTstAce();
    QCOMPARE(text, QStringLiteral("(User:admin, Password:<set>, Salt:<set>, permission:PermissionOperator, "
                                  "service:0x11) "));
}

void TestMyAceItem::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(operatorAccountTstAce(), "MyAceItem");
}

AMBERVAULT_TEST_APPLESS(TestMyAceItem)
#include "tst_myaceitem.moc"
