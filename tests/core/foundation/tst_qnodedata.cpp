#include "core/foundation/qnodedata.h"
#include "core/io/qdummyio.h"
#include "core/modules/qdummymodule.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/project/masterrecords.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstring>

class TestQNodeData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ioRecordTakesModuleAddress();
    void variablesReadAsIo();
    void nullObjects();
    void clocksAndPeriodicObjects();
    void extraValues_data();
    void extraValues();
    void translateRoomIdDefaults();
    void viewsShareButNeverFree();
    void comparisons();
    void deepCopyOwnsItsValue();
    void nodeTypeFromIoType_data();
    void nodeTypeFromIoType();

private:
    QDummyModule* m_module = nullptr;
};

void TestQNodeData::init()
{
    TModule record;
    std::memset(&record, 0, sizeof record);
    record.used = 1;
    record.absoluteAdr = 0x09001234;
    record.moduleType = 9;
    m_module = new QDummyModule(&record, nullptr);
}

void TestQNodeData::cleanup()
{
    delete m_module;
    m_module = nullptr;
}

void TestQNodeData::ioRecordTakesModuleAddress()
{
    QDummyIo io(m_module, 3);
    const QNodeData node(&io);
    QCOMPARE(node.getNodeType(), qint32(QNodeData::NodeIo));
    QCOMPARE(node.getDataType(), QNodeData::DataIo);
    QCOMPARE(node.getModuleAbsoluteAdr(), quint32(0x09001234));
    QVERIFY(node.isValid());
    QBaseIo* out = nullptr;
    QVERIFY(node.getData(&out));
    QCOMPARE(out, static_cast<QBaseIo*>(&io));
    QBaseModule* module = nullptr;
    QVERIFY(!node.getData(&module));
    QVERIFY(!module);
}

void TestQNodeData::variablesReadAsIo()
{
    QVarObj variable(7u);
    QTest::ignoreMessage(QtWarningMsg, "no parent for io");
    const QNodeData node(&variable);
    QCOMPARE(node.getDataType(), QNodeData::DataVariable);
    const QNodeData input(QNodeData::NodeInput, node);
    QBaseIo* out = nullptr;
    QVERIFY(input.getData(&out));
    QCOMPARE(out, static_cast<QBaseIo*>(&variable));
}

void TestQNodeData::nullObjects()
{
    const QNodeData io(static_cast<QBaseIo*>(nullptr));
    QCOMPARE(io.getNodeType(), qint32(QNodeData::NodeIo));
    QCOMPARE(io.getDataType(), QNodeData::DataNone);
    QVERIFY(!io.isValid());
    const QNodeData module(static_cast<QBaseModule*>(nullptr));
    QCOMPARE(module.getNodeType(), qint32(QNodeData::NodeModule));
    QCOMPARE(module.getDataType(), QNodeData::DataModule);
    QVERIFY(!module.isValid());
    long long key = 1;
    QVERIFY(module.getData(&key));
    QCOMPARE(key, 0LL);
    QVERIFY(!module.getData(static_cast<long long*>(nullptr)));
}

void TestQNodeData::clocksAndPeriodicObjects()
{
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;

    const QNodeData clockNode(&clock);
    QCOMPARE(clockNode.getNodeType(), qint32(QNodeData::NodeClock));
    QCOMPARE(clockNode.getDataType(), QNodeData::DataClock);
    QCOMPARE(clockNode.getModuleAbsoluteAdr(), 0u);
    QVERIFY(clockNode.isValid());
    QHorlObj* readClock = nullptr;
    QVERIFY(clockNode.getData(&readClock));
    QCOMPARE(readClock, &clock);
    QPeriodicObj* readPeriodic = nullptr;
    QVERIFY(!clockNode.getData(&readPeriodic));
    QCOMPARE(readPeriodic, static_cast<QPeriodicObj*>(nullptr));
    QBaseIo* readIo = nullptr;
    QVERIFY(!clockNode.getData(&readIo));

    const QNodeData periodicNode(&periodic);
    QCOMPARE(periodicNode.getNodeType(), qint32(QNodeData::NodePeriodic));
    QCOMPARE(periodicNode.getDataType(), QNodeData::DataPeriodic);
    QVERIFY(periodicNode.getData(&readPeriodic));
    QCOMPARE(readPeriodic, &periodic);
    readClock = nullptr;
    QVERIFY(!periodicNode.getData(&readClock));
    QCOMPARE(readClock, static_cast<QHorlObj*>(nullptr));

    // With a node type of the tree's choosing and an extra value.
    QNodeData withExtra(21, &clock, QNodeData::ExtraInt);
    QCOMPARE(withExtra.getNodeType(), 21);
    QCOMPARE(withExtra.getDataType(), QNodeData::DataClock);
    QVERIFY(withExtra.setExtraData(7));
    QNodeData copy;
    copy.deepCopy(withExtra);
    QVERIFY(copy.deepCompare(withExtra));
    QVERIFY(copy != withExtra);
    const QNodeData periodicExtra(19, &periodic, QNodeData::ExtraString);
    QCOMPARE(periodicExtra.getNodeExtraType(), QNodeData::ExtraString);
    QVERIFY(periodicExtra.getData(&readPeriodic));

    const QNodeData nullClock(static_cast<QHorlObj*>(nullptr));
    QVERIFY(!nullClock.isValid());
    QVERIFY(!nullClock.getData(&readClock));
}

void TestQNodeData::extraValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("none") << int(QNodeData::ExtraNone);
    QTest::newRow("bool") << int(QNodeData::ExtraBool);
    QTest::newRow("char") << int(QNodeData::ExtraChar);
    QTest::newRow("int") << int(QNodeData::ExtraInt);
    QTest::newRow("string") << int(QNodeData::ExtraString);
    QTest::newRow("above 5") << 6;
}

void TestQNodeData::extraValues()
{
    QFETCH(int, kind);
    QNodeData node(1, QNodeData::EnumExtraDataType(kind));

    // Each setter and getter answers only for its own kind.
    QCOMPARE(node.setExtraData(true), kind == QNodeData::ExtraBool);
    QCOMPARE(node.setExtraData(static_cast<signed char>(-5)), kind == QNodeData::ExtraChar);
    QCOMPARE(node.setExtraData(42), kind == QNodeData::ExtraInt);
    QCOMPARE(node.setExtraData(QStringLiteral("hall")), kind == QNodeData::ExtraString);

    bool b = false;
    signed char c = 0;
    int i = 0;
    QString s;
    QCOMPARE(node.getExtraData(b), kind == QNodeData::ExtraBool);
    QCOMPARE(node.getExtraData(c), kind == QNodeData::ExtraChar);
    QCOMPARE(node.getExtraData(i), kind == QNodeData::ExtraInt);
    QCOMPARE(node.getExtraData(s), kind == QNodeData::ExtraString);
    if (kind == QNodeData::ExtraBool)
        QCOMPARE(b, true);
    if (kind == QNodeData::ExtraChar)
        QCOMPARE(int(c), -5);
    if (kind == QNodeData::ExtraInt)
        QCOMPARE(i, 42);
    if (kind == QNodeData::ExtraString)
        QCOMPARE(s, QStringLiteral("hall"));

    long long key = 0;
    const bool hasValue = kind >= QNodeData::ExtraBool && kind <= QNodeData::ExtraString;
    QCOMPARE(node.getExtraData(key), hasValue);
}

void TestQNodeData::translateRoomIdDefaults()
{
    QNodeData node(1, QNodeData::ExtraTranslateRoomId);
    QNodeData::structTranslateRoomId value;
    value.first = 9;
    QVERIFY(node.getExtraData(value));
    QCOMPARE(value.first, -1);
    QCOMPARE(value.second, -1);
    QCOMPARE(value.third, -1);
    QVERIFY(value.text.isNull());

    QNodeData text(1, QNodeData::ExtraString);
    QTest::ignoreMessage(QtDebugMsg, "ERROR bad type of qNode extradata structTranslateRoomId expected)");
    QVERIFY(!text.setExtraData(value));
}

void TestQNodeData::viewsShareButNeverFree()
{
    auto* owner = new QNodeData(4, QNodeData::ExtraString);
    QVERIFY(owner->setExtraData(QStringLiteral("kitchen")));
    {
        QNodeData view(*owner);
        QNodeData assigned;
        assigned = *owner;
        QVERIFY(view == *owner);
        QVERIFY(assigned == *owner);
        QVERIFY(view.setExtraData(QStringLiteral("garage"))); // writes through to the shared value
    } // views go first and must leave the value alive
    QString value;
    QVERIFY(owner->getExtraData(value));
    QCOMPARE(value, QStringLiteral("garage"));
    delete owner; // frees exactly once (checked under the sanitizer build)
}

void TestQNodeData::comparisons()
{
    QDummyIo io(m_module, 1);
    QNodeData a(QNodeData::NodeOutput, &io, QNodeData::ExtraInt);
    QNodeData b(QNodeData::NodeOutput, &io, QNodeData::ExtraInt);
    QVERIFY(a != b); // different extra values
    QVERIFY(a.deepCompare(b)); // same content, same module address
    QVERIFY(a.setExtraData(3));
    QVERIFY(!a.deepCompare(b));
    QVERIFY(b.setExtraData(3));
    QVERIFY(a.deepCompare(b));
    b.setModuleAbsoluteAdr(0);
    QVERIFY(!a.deepCompare(b));
    QVERIFY(a.deepCompare(a));

    QNodeData none1(2, QNodeData::ExtraNone);
    QNodeData none2(2, QNodeData::ExtraNone);
    QVERIFY(none1 == none2);
    QVERIFY(!none1.compareInnerExtraData(none2));
}

void TestQNodeData::deepCopyOwnsItsValue()
{
    QNodeData copy(9, QNodeData::ExtraBool);
    {
        QNodeData source(3, QNodeData::ExtraString);
        QVERIFY(source.setExtraData(QStringLiteral("porch")));
        source.setModuleAbsoluteAdr(77);
        copy.deepCopy(source);
        QVERIFY(copy.deepCompare(source));
        QVERIFY(copy != source); // its own value
    }
    QString value;
    QVERIFY(copy.getExtraData(value));
    QCOMPARE(value, QStringLiteral("porch"));
    QCOMPARE(copy.getNodeType(), 3);
    QCOMPARE(copy.getModuleAbsoluteAdr(), quint32(77));
}

void TestQNodeData::nodeTypeFromIoType_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("nodeType");
    QTest::newRow("push-button") << 2 << 3;
    QTest::newRow("analog input") << 57 << 3;
    QTest::newRow("relay") << 1 << 4;
    QTest::newRow("rgb led") << 60 << 4;
    QTest::newRow("temperature") << 8 << 9;
    QTest::newRow("infrared") << 9 << 10;
    QTest::newRow("scene") << 44 << 11;
    QTest::newRow("variable") << 16 << 13;
    QTest::newRow("clock") << 45 << 14;
    QTest::newRow("camera") << 14 << 28;
    QTest::newRow("system variable") << 17 << 29;
    QTest::newRow("cloud notification") << 61 << 31;
    QTest::newRow("device status") << 55 << 32;
    QTest::newRow("placeholder") << 11 << 0;
    QTest::newRow("link") << 59 << 0;
    QTest::newRow("cloud status") << 62 << 0;
    QTest::newRow("unknown") << 0 << 0;
    QTest::newRow("beyond") << 200 << 0;
}

void TestQNodeData::nodeTypeFromIoType()
{
    QFETCH(int, ioType);
    QFETCH(int, nodeType);
    QCOMPARE(QNodeData::getNodeTypeFromIoType(QBaseIoDefs::TypeIo(ioType)), nodeType);
}

AMBERVAULT_TEST_GUILESS(TestQNodeData)
#include "tst_qnodedata.moc"
