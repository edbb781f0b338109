#include "core/io/qbaseiodefs.h"
#include "support/testmain.h"

#include <QHash>
#include <QtTest>

#include <limits>

namespace {

// Every display name, letter for letter; values missing here have none.
const QHash<int, QString>& expectedNames()
{
    static const QHash<int, QString> names = {
        {0, "Unknown"},
        {1, "Relay"},
        {2, "Push-button"},
        {3, "Dimmable output"},
        {4, "Input text"},
        {5, "Output text"},
        {6, "Shutter"},
        {7, "Low-voltage shutter"},
        {8, "Temperature sensor"},
        {9, "Infrared input"},
        {10, "LED indicator"},
        {12, "Fan regulator"},
        {13, "Mechanical ventilation"},
        {14, "Camera"},
        {15, "8-color LED indicator"},
        {16, "Variable"},
        {17, "System variable"},
        {18, "Sound output"},
        {19, "Infrared emitter"},
        {20, "VOKEN ouput"},
        {21, "0-10V input"},
        {23, "0-10V output"},
        {24, "Electric power sensor"},
        {25, "DMX-512 output"},
        {26, "Pulse sensor"},
        {27, "Combined pulse sensor"},
        {29, "DALI output"},
        {31, "Video display"},
        {34, "Motion sensor"},
        {36, "Luminosity sensor"},
        {37, "Humidity sensor"},
        {38, "Pressure sensor"},
        {39, "Air quality sensor"},
        {40, "Access control input"},
        {41, "Wind sensor"},
        {42, "Low-voltage dimmable output"},
        {44, "Scene"},
        {45, "Clock"},
        {46, "RGBW output"},
        {49, "Gesture sensor"},
        {50, "Temperature Profile"},
        {51, "Power supply io"},
        {52, "Basic temporized relay"},
        {53, "Basic input io"},
        {54, "Airco swing output"},
        {55, "Device status"},
        {56, "0-100% input"},
        {57, "Analog input"},
        {58, "Card access token"},
        {59, "Link"},
        {60, "RGB LED indicator"},
        {61, "Cloud notification"},
        {62, "Cloud status"},
        {63, "Ethernet status"},
        {64, "Memory status"},
        {65, "Storage status"},
        {66, "CPU status"},
        {67, "ZV bus GW status"},
        {68, "Temperature zone"},
    };
    return names;
}

} // namespace

class TestQBaseIoDefs : public QObject
{
    Q_OBJECT

private slots:
    void humanName_data();
    void humanName();
    void outOfByteRangeHasNoName_data();
    void outOfByteRangeHasNoName();
    void subTypes();
};

void TestQBaseIoDefs::humanName_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    for (int value = 0; value <= 255; ++value)
        QTest::addRow("%d", value) << value << expectedNames().value(value);
}

void TestQBaseIoDefs::humanName()
{
    QFETCH(int, value);
    QFETCH(QString, expected);

    const QString name = QBaseIoDefs::getHumanName(static_cast<QBaseIoDefs::TypeIo>(value));
    QCOMPARE(name, expected);
    QCOMPARE(name.isNull(), expected.isNull());
}

void TestQBaseIoDefs::outOfByteRangeHasNoName_data()
{
    QTest::addColumn<int>("value");

    QTest::newRow("-1") << -1;
    QTest::newRow("-68") << -68;
    QTest::newRow("-256") << -256;
    QTest::newRow("int minimum") << std::numeric_limits<int>::min();
    QTest::newRow("256") << 256;
    QTest::newRow("256 + relay") << 257;
    QTest::newRow("int maximum") << std::numeric_limits<int>::max();
}

void TestQBaseIoDefs::outOfByteRangeHasNoName()
{
    QFETCH(int, value);

    const QString name = QBaseIoDefs::getHumanName(static_cast<QBaseIoDefs::TypeIo>(value));
    QVERIFY2(name.isNull(), qPrintable(name));
}

void TestQBaseIoDefs::subTypes()
{
    // The subtype is stored in the I/O parameter block: the numbers never change.
    QCOMPARE(int(QBaseIoDefs::SubTypeStandard), 0);
    QCOMPARE(int(QBaseIoDefs::SubTypeReserved1), 1);
    QCOMPARE(int(QBaseIoDefs::SubTypeModbus), 2);
    QCOMPARE(int(QBaseIoDefs::SubTypeReserved3), 3);
    const QMetaEnum subTypes = QMetaEnum::fromType<QBaseIoDefs::SubTypeIo>();
    QCOMPARE(subTypes.keyCount(), 4);
    QCOMPARE(QByteArray(subTypes.valueToKey(2)), QByteArray("SubTypeModbus"));
}

AMBERVAULT_TEST_APPLESS(TestQBaseIoDefs)
#include "tst_qbaseiodefs.moc"
