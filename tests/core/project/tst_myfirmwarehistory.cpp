#include "core/project/myfirmwarehistory.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyFirmwareHistory : public QObject
{
    Q_OBJECT

private slots:
    void erraticRxBuffer_data();
    void erraticRxBuffer();
    void erraticRxBufferOfEveryType();
    void corruptibleSerial_data();
    void corruptibleSerial();
};

namespace {
using FirmwareType = QBaseModuleDefs::ModuleType;

// The receive-buffer table: first fixed version and first affected version
// (0: from the first) per type; every other type has neither.
QHash<int, QPair<int, int>> erraticRxBufferTable()
{
    QHash<int, QPair<int, int>> table;
    for (int type : {2, 3, 4, 5})
        table.insert(type, {32, 0});
    for (int type : {65, 66, 67, 68})
        table.insert(type, {16, 0});
    table.insert(30, {11, 0});
    table.insert(37, {10, 0});
    for (int type : {7, 24})
        table.insert(type, {8, 0});
    table.insert(36, {5, 0});
    table.insert(10, {4, 0});
    for (int type : {13, 76, 77, 78, 79})
        table.insert(type, {3, 0});
    for (int type : {23, 31, 39, 40, 70})
        table.insert(type, {2, 0});
    for (int type : {1, 6, 8, 11, 12, 14, 15, 27, 33, 34, 41, 42, 60, 69})
        table.insert(type, {255, 0});
    table.insert(9, {255, 32});
    table.insert(35, {255, 6});
    table.insert(38, {255, 65});
    return table;
}
} // namespace

void TestMyFirmwareHistory::erraticRxBuffer_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("affected");
    QTest::addColumn<int>("firstFixed");

    QTest::newRow("XVEDA01 31") << 9 << "31" << false << 255;
    QTest::newRow("XVEDA01 32") << 9 << "32" << true << 255;
    QTest::newRow("XVEDA01 254") << 9 << "254" << true << 255;
    QTest::newRow("XVEDA01 255") << 9 << "255" << false << 255;
    QTest::newRow("XVEDA01 empty") << 9 << "" << false << 255;
    QTest::newRow("push button 31") << 2 << "31" << true << 32;
    QTest::newRow("push button 32") << 2 << "32" << false << 32;
    QTest::newRow("push button 31.9") << 2 << "31.9" << true << 32;
    QTest::newRow("push button 32.0 above 32") << 2 << "32.0" << false << 32;
    QTest::newRow("push button empty") << 2 << "" << true << 32;
    QTest::newRow("XSONA01 5") << 35 << "5" << false << 255;
    QTest::newRow("XSONA01 6") << 35 << "6" << true << 255;
    QTest::newRow("XVOKEN 64") << 38 << "64" << false << 255;
    QTest::newRow("XVOKEN 65") << 38 << "65" << true << 255;
    QTest::newRow("XQUMA08 254") << 1 << "254" << true << 255;
    QTest::newRow("XJOR01 never") << 20 << "1" << false << 0;
    QTest::newRow("XJOR01 empty") << 20 << "" << false << 0;
    QTest::newRow("XJERV05 never") << 103 << "0" << false << 0;
}

void TestMyFirmwareHistory::erraticRxBuffer()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(bool, affected);
    QFETCH(int, firstFixed);
    QVersionNumber fixed(99, 99);
    QCOMPARE(MyFirmwareHistory::moduleHasErraticRxBuffer(FirmwareType(type), QVersionNumber::fromString(version), fixed),
             affected);
    QCOMPARE(fixed, QVersionNumber(firstFixed));
}

void TestMyFirmwareHistory::erraticRxBufferOfEveryType()
{
    const QHash<int, QPair<int, int>> table = erraticRxBufferTable();
    for (int type = 0; type < 256; ++type) {
        const QPair<int, int> row = table.value(type, {0, 0});
        QVersionNumber fixed;
        const auto ask = [&](int version) {
            return MyFirmwareHistory::moduleHasErraticRxBuffer(FirmwareType(type), QVersionNumber(version), fixed);
        };
        const QByteArray where = "type " + QByteArray::number(type);
        if (row.first == 0) {
            QVERIFY2(!ask(0) && !ask(254) && !ask(255), where.constData());
        } else {
            QVERIFY2(ask(row.first - 1), where.constData());
            QVERIFY2(!ask(row.first), where.constData());
            QVERIFY2(ask(row.second), where.constData());
            if (row.second > 0)
                QVERIFY2(!ask(row.second - 1), where.constData());
        }
        QVERIFY2(fixed == QVersionNumber(row.first), where.constData());
    }
}

void TestMyFirmwareHistory::corruptibleSerial_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("affected");
    QTest::addColumn<int>("firstFixed");

    QTest::newRow("XEXA02 3") << 36 << "3" << true << 4;
    QTest::newRow("XEXA02 4") << 36 << "4" << false << 4;
    QTest::newRow("XEXA02 empty") << 36 << "" << true << 4;
    QTest::newRow("XFOSI01 2") << 13 << "2" << true << 3;
    QTest::newRow("XFOSI01 3") << 13 << "3" << false << 3;
    QTest::newRow("push button") << 2 << "1" << false << 0;
    QTest::newRow("XVEDA01") << 9 << "40" << false << 0;
}

void TestMyFirmwareHistory::corruptibleSerial()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(bool, affected);
    QFETCH(int, firstFixed);
    QVersionNumber fixed(99, 99);
    QCOMPARE(
        MyFirmwareHistory::moduleHasCorruptibleSerial(FirmwareType(type), QVersionNumber::fromString(version), fixed),
        affected);
    QCOMPARE(fixed, QVersionNumber(firstFixed));
}

AMBERVAULT_TEST_APPLESS(TestMyFirmwareHistory)
#include "tst_myfirmwarehistory.moc"
