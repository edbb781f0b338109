#include "core/com/myframedecenum.h"
#include "support/testmain.h"

#include <QMetaEnum>
#include <QtTest>

class TstMyFrameDecEnum : public QObject
{
    Q_OBJECT

    using E = MyFrameDecEnum;

private slots:
    void commandTableHoldsTheCodes();
    void commandTableGaps_data();
    void commandTableGaps();
    void commandNames_data();
    void commandNames();
    void commandMapIsACopy();
    void conackErrorsByReflection();
    void flagSetsByReflection_data();
    void flagSetsByReflection();
};

void TstMyFrameDecEnum::commandTableHoldsTheCodes()
{
    const QMap<E::HDR_Command, QString> map = E::getCommandMap();
    QCOMPARE(map.size(), 130);
    QCOMPARE(map.firstKey(), E::CONONE);
    QCOMPARE(map.lastKey(), E::COANY);
    for (int code = 0; code < 256; ++code)
        QCOMPARE(E::isKnownCommand(quint8(code)), map.contains(E::HDR_Command(code)));
}

void TstMyFrameDecEnum::commandTableGaps_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("10-15") << 10 << 15;
    QTest::newRow("59-63") << 59 << 63;
    QTest::newRow("76-79") << 76 << 79;
    QTest::newRow("82-95") << 82 << 95;
    QTest::newRow("126-127") << 126 << 127;
    QTest::newRow("160-254") << 160 << 254;
}

void TstMyFrameDecEnum::commandTableGaps()
{
    QFETCH(int, first);
    QFETCH(int, last);
    const QMap<E::HDR_Command, QString> map = E::getCommandMap();
    QVERIFY(map.contains(E::HDR_Command(first - 1)));
    QVERIFY(map.contains(E::HDR_Command(last + 1)));
    for (int code = first; code <= last; ++code)
        QVERIFY2(!map.contains(E::HDR_Command(code)), qPrintable(QString::number(code)));
}

void TstMyFrameDecEnum::commandNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "CONONE";
    QTest::newRow("9") << 9 << "CODEBUGLVL";
    QTest::newRow("10") << 10 << "MyFrameDec: unknown command : 10";
    QTest::newRow("16") << 16 << "COWRITEMEM";
    QTest::newRow("34") << 34 << "COASKVERSION";
    QTest::newRow("45") << 45 << "COFRAMECOPY";
    QTest::newRow("58") << 58 << "CODIDRESET";
    QTest::newRow("64") << 64 << "COREADPARAM";
    QTest::newRow("75") << 75 << "COPARAMMOD10V";
    QTest::newRow("81") << 81 << "COLINKLOOPNG";
    QTest::newRow("96") << 96 << "COTOGGLEOUTPUT";
    QTest::newRow("117") << 117 << "COPASSWORD";
    QTest::newRow("120") << 120 << "COGIVEPASSWORD";
    QTest::newRow("125") << 125 << "CODYNACT";
    QTest::newRow("128") << 128 << "COREADSTATE";
    QTest::newRow("159") << 159 << "CORGB";
    QTest::newRow("200") << 200 << "MyFrameDec: unknown command : 200";
    QTest::newRow("255") << 255 << "COANY";
    QTest::newRow("256") << 256 << "MyFrameDec: unknown command : 256";
    QTest::newRow("-1") << -1 << "MyFrameDec: unknown command : -1";
}

void TstMyFrameDecEnum::commandNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(E::getCommandName(E::HDR_Command(code)), name);
}

void TstMyFrameDecEnum::commandMapIsACopy()
{
    QMap<E::HDR_Command, QString> map = E::getCommandMap();
    map.remove(E::COASKVERSION);
    map.insert(E::HDR_Command(10), "CHANGED");
    QCOMPARE(E::getCommandMap().size(), 130);
    QCOMPARE(E::getCommandName(E::COASKVERSION), QString("COASKVERSION"));
    QCOMPARE(E::getCommandName(E::HDR_Command(10)), QString("MyFrameDec: unknown command : 10"));
}

void TstMyFrameDecEnum::conackErrorsByReflection()
{
    const QMetaEnum errors = QMetaEnum::fromType<E::CONACK_Error>();
    QVERIFY(!errors.isFlag());
    QCOMPARE(errors.keyCount(), 71);
    for (int i = 0; i < errors.keyCount(); ++i)
        QCOMPARE(errors.value(i), i + 1);
    QCOMPARE(errors.key(0), "ERRADDRESS");
    QCOMPARE(errors.valueToKey(28), "ERRBUSY");
    QCOMPARE(errors.valueToKey(50), "ERR_IR_TIMEOUT");
    QCOMPARE(errors.valueToKey(61), "ERRTEMPLINK");
    QCOMPARE(errors.key(70), "ERRBADAPP");
    QCOMPARE(errors.enclosingMetaObject(), &MyFrameDecEnum::staticMetaObject);
}

void TstMyFrameDecEnum::flagSetsByReflection_data()
{
    QTest::addColumn<QByteArray>("flagName");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("IpTypes") << QByteArray("IpTypes")
                             << QStringList {"ETH_IP4_OLD", "ETH_IP4", "ETH_IP4LL", "ETH_IP6", "ETH_IP6LL", "ETH_ISANSWER"}
                             << QList<int> {0, 1, 2, 4, 8, 128};
    QTest::newRow("GR_Masks") << QByteArray("GR_Masks")
                              << QStringList {"GR_MASK_SHORT", "GR_MASK_LONG", "GR_MASK_CHANGE", "GR_MASK_STAT"}
                              << QList<int> {1, 2, 4, 8};
}

void TstMyFrameDecEnum::flagSetsByReflection()
{
    QFETCH(QByteArray, flagName);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, values);

    const QMetaObject& meta = MyFrameDecEnum::staticMetaObject;
    const int index = meta.indexOfEnumerator(flagName.constData());
    QVERIFY(index >= 0);
    const QMetaEnum flags = meta.enumerator(index);
    QVERIFY(flags.isFlag());
    QCOMPARE(flags.keyCount(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(QString::fromLatin1(flags.key(i)), keys.at(i));
        QCOMPARE(flags.value(i), values.at(i));
    }
    QCOMPARE(QMetaEnum::fromType<E::GR_Masks>().valueToKeys(E::GR_MASK_SHORT | E::GR_MASK_STAT),
             QByteArray("GR_MASK_SHORT|GR_MASK_STAT"));
}

AMBERVAULT_TEST_APPLESS(TstMyFrameDecEnum)
#include "tst_myframedecenum.moc"
