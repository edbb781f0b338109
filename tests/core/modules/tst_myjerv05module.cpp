#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qtorio.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/status/mystatusdata.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/teststreams.h"

#include <QSet>
#include <QtTest>

namespace {

const quint32 AdrMyJerv05Test = (quint32(QBaseModuleDefs::XJERV05) << 24) | 0x000777;

// A link whose output I/O the test sets.
class OutputLinkMyJerv05Test : public TestLinkBase
{
public:
    explicit OutputLinkMyJerv05Test(QBaseIo* output)
        : TestLinkBase(++s_serial)
        , m_output(output)
    {
    }
    QBaseIo* getOutputIo() const override { return m_output; }

private:
    QBaseIo* m_output;
    static inline quint32 s_serial = 0;
};

// Name and number of each relay, then of each shutter.
QStringList outputsMyJerv05Test(const MyJerv05Module& module)
{
    QStringList outputs;
    for (const QBaseIoDefs::TypeIo type : {QBaseIoDefs::TypeTorIo, QBaseIoDefs::TypeNepoIo}) {
        for (int i = 0; i < module.getNumberOfIo(type); ++i) {
            const QBaseIo* io = module.getIo(type, i);
            outputs.append(QStringLiteral("%1 #%2").arg(io->getIoName()).arg(io->getIoNum()));
        }
    }
    return outputs;
}

// Every I/O of the module has a number of its own.
bool numbersUniqueMyJerv05Test(const MyJerv05Module& module)
{
    QSet<int> numbers;
    for (int i = 0; i < module.getNumberOfIo(); ++i)
        numbers.insert(module.getIo(i)->getIoNum());
    return numbers.size() == module.getNumberOfIo();
}

QByteArray writtenMyJerv05Test(const QBaseModule& module)
{
    return TestStreams::written([&module](QDataStream& out) { module.serializeParam(out); });
}

} // namespace

// The XJERV05 master's relays that pairs of turn into shutters: names and
// numbers through every change, links that would be lost, the stored count.
class TestMyJerv05Module : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newModule();
    void allocationCounts_data();
    void allocationCounts();
    void reallocationSequence();
    void pushesAndReadOutsByNumber_data();
    void pushesAndReadOutsByNumber();
    void outputsKeepTheirObjects();
    void removalOfLinkedOutputs();
    void paramBlock_data();
    void paramBlock();
};

void TestMyJerv05Module::initTestCase()
{
    MyStatusData::registerMetaType();
}

void TestMyJerv05Module::newModule()
{
    MyJerv05Module module(AdrMyJerv05Test, QVersionNumber(14));
    QCOMPARE(module.getModuleType(), QBaseModuleDefs::XJERV05);
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/Xjerv03"));
    QCOMPARE(MyJerv05Module::getMenuIcon(), QStringLiteral(":/Icons/Xjerv03"));
    QCOMPARE(module.getNumberOfShutterIo(), quint8(0));
    QCOMPARE(module.getNumberOfIo(), 25);
    QCOMPARE(MyJerv05Module::getMaxNumberOfRelays(), 4);
    QCOMPARE(MyJerv05Module::getMaxNumberOfShutter(), 1);
    QCOMPARE(outputsMyJerv05Test(module),
             (QStringList{"Relay output 1 #17", "Relay output 2 #18", "Relay output 3 #19", "Relay output 4 #20"}));
    QVERIFY(numbersUniqueMyJerv05Test(module));
}

void TestMyJerv05Module::allocationCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("relays");
    QTest::addColumn<int>("shutters");
    QTest::newRow("0") << 0 << 0 << 4 << 0;
    QTest::newRow("1") << 1 << 1 << 2 << 1;
    QTest::newRow("2") << 2 << 2 << 0 << 2;
    QTest::newRow("5 acts as 2") << 5 << 2 << 0 << 2;
    QTest::newRow("255 acts as 2") << 255 << 2 << 0 << 2;
}

void TestMyJerv05Module::allocationCounts()
{
    QFETCH(int, count);
    QFETCH(int, stored);
    QFETCH(int, relays);
    QFETCH(int, shutters);
    MyJerv05Module module(AdrMyJerv05Test, QVersionNumber(14));
    QVERIFY(module.setNumberOfShutterIo(quint8(count)));
    QCOMPARE(int(module.getNumberOfShutterIo()), stored);
    QCOMPARE(module.getNumberOfXpedaIoToAllocate(), relays);
    QCOMPARE(module.getNumberOfShutterIoToAllocate(), shutters);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeTorIo), relays);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeNepoIo), shutters);
    QCOMPARE(module.getNumberOfIo(), 16 + relays + shutters + 5);
}

void TestMyJerv05Module::reallocationSequence()
{
    // Each relay or shutter takes the module's I/O count when it is made, as
    // the masters and other programs number them.
    MyJerv05Module module(AdrMyJerv05Test, QVersionNumber(14));
    struct Step
    {
        int shutters;
        QStringList outputs; // after this step of the sequence
        QStringList read;    // of a new module reading the block written then
    };
    const QStringList fresh{"Relay output 1 #17", "Relay output 2 #18", "Relay output 3 #19", "Relay output 4 #20"};
    const QStringList oneShutter{"Relay output 1 #17", "Relay output 2 #18", "Shutter output 1 #23"};
    const QStringList twoShutters{"Shutter output 1 #21", "Shutter output 2 #22"};
    const QList<Step> steps{
        {1, oneShutter, oneShutter},
        {0, {"Relay output 1 #17", "Relay output 2 #18", "Relay output 3 #23", "Relay output 4 #24"}, fresh},
        {2, twoShutters, twoShutters},
        {1, {"Relay output 1 #22", "Relay output 2 #23", "Shutter output 1 #21"}, oneShutter},
        {2, {"Shutter output 1 #21", "Shutter output 2 #22"}, twoShutters},
        {0, {"Relay output 1 #21", "Relay output 2 #22", "Relay output 3 #23", "Relay output 4 #24"}, fresh},
    };
    for (const Step& step : steps) {
        QVERIFY(module.setNumberOfShutterIo(quint8(step.shutters)));
        QCOMPARE(outputsMyJerv05Test(module), step.outputs);
        // The status I/Os keep theirs, after the outputs in the flat index.
        const int cloudAt = 16 + module.getNumberOfIo(QBaseIoDefs::TypeTorIo)
            + module.getNumberOfIo(QBaseIoDefs::TypeNepoIo);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(module.getIo(cloudAt + i)->getIoNum()), 21 + i);

        QTest::ignoreMessage(QtInfoMsg, "Password of MyBaseJervNgModule is been dropped!");
        const QByteArray block = writtenMyJerv05Test(module);
        MyJerv05Module read(AdrMyJerv05Test, QVersionNumber(14));
        QDataStream in(block);
        in.setVersion(QDataStream::Qt_5_15);
        read.deSerializeParam(in);
        QCOMPARE(outputsMyJerv05Test(read), step.read);
    }
}

void TestMyJerv05Module::pushesAndReadOutsByNumber_data()
{
    QTest::addColumn<int>("shutters");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("type"); // of the I/O the number reaches

    QTest::newRow("input 3") << 0 << 3 << int(QBaseIoDefs::TypeInputIo);
    QTest::newRow("relay 20") << 0 << 20 << int(QBaseIoDefs::TypeTorIo);
    // The shutter wins over the memory I/O of the same number.
    QTest::newRow("one shutter, 23") << 1 << 23 << int(QBaseIoDefs::TypeNepoIo);
    QTest::newRow("two shutters, 21") << 2 << 21 << int(QBaseIoDefs::TypeNepoIo);
    QTest::newRow("two shutters, 22") << 2 << 22 << int(QBaseIoDefs::TypeNepoIo);
}

void TestMyJerv05Module::pushesAndReadOutsByNumber()
{
    QFETCH(int, shutters);
    QFETCH(int, number);
    QFETCH(int, type);

    MyJerv05Module module(AdrMyJerv05Test, QVersionNumber(14));
    QVERIFY(module.setNumberOfShutterIo(quint8(shutters)));
    QBaseIo* target = nullptr;
    for (int i = 0; i < module.getNumberOfIo(QBaseIoDefs::TypeIo(type)); ++i) {
        QBaseIo* io = module.getIo(QBaseIoDefs::TypeIo(type), i);
        if (int(io->getIoNum()) == number)
            target = io;
    }
    QVERIFY(target);

    QVariant value;
    if (type == QBaseIoDefs::TypeInputIo)
        value = QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_LONG, true));
    else if (type == QBaseIoDefs::TypeNepoIo)
        value = QVariant::fromValue(MyZvEnum::NepoOutputStatus(1));
    else
        value = QVariant(true);
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeUnknown);
    push.setAdrAbsolue(AdrMyJerv05Test);
    push.setIoStatusList({{number, value}});
    const MyStatusData answer = module.updateStatus(push);
    QCOMPARE(answer.getIoStatusList().size(), 1);
    QVERIFY(target->isInitialStatusReceived());

    // The read-out keys the I/O by the same number.
    const MyStatusData readOut = module.getStatus(MyZvEnum::StatusAll);
    bool found = false;
    for (const QPair<int, QVariant>& pair : readOut.getIoStatusList())
        found = found || pair.first == number;
    QVERIFY(found);
}

void TestMyJerv05Module::outputsKeepTheirObjects()
{
    MyJerv05Module module(AdrMyJerv05Test, QVersionNumber(14));
    QBaseIo* first = module.getIo(QBaseIoDefs::TypeTorIo, 0);
    QBaseIo* second = module.getIo(QBaseIoDefs::TypeTorIo, 1);
    module.setNumberOfShutterIo(1);
    QBaseIo* shutter = module.getIo(QBaseIoDefs::TypeNepoIo, 0);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeTorIo, 0), first);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeTorIo, 1), second);
    QCOMPARE(module.getIo(16), first);
    QCOMPARE(module.getIo(18), shutter);
    QCOMPARE(module.getIoTypeIndex(shutter), 0);
    module.setNumberOfShutterIo(2);
    QCOMPARE(module.getIo(QBaseIoDefs::TypeNepoIo, 0), shutter);
}

void TestMyJerv05Module::removalOfLinkedOutputs()
{
    MyJerv05Module module(AdrMyJerv05Test, QVersionNumber(14));
    QBaseIo* relay1 = module.getIo(QBaseIoDefs::TypeTorIo, 0);
    QBaseIo* relay3 = module.getIo(QBaseIoDefs::TypeTorIo, 2);
    QBaseIo* relay4 = module.getIo(QBaseIoDefs::TypeTorIo, 3);

    QCOMPARE(module.getIosRemovedBy(0), QList<QBaseIo*>());
    QCOMPARE(module.getIosRemovedBy(1), (QList<QBaseIo*>{relay3, relay4}));
    QCOMPARE(module.getIosRemovedBy(2).size(), 4);
    QVERIFY(module.getLinkedIosRemovedBy(2).isEmpty());

    // Relay 4 owns a link; an input drives relay 3; relay 1 stays and may hold links.
    relay4->addLink(new TestLinkBase(900));
    auto* driving = new OutputLinkMyJerv05Test(relay3);
    module.getIo(0)->addLink(driving);
    relay1->addLink(new TestLinkBase(901));
    QCOMPARE(module.getLinkedIosRemovedBy(1), (QList<QBaseIo*>{relay3, relay4}));

    const char warning[] = "MyJerv05Module: shutter count not changed, outputs to delete hold links";
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!module.setNumberOfShutterIo(1));
    QCOMPARE(module.getNumberOfShutterIo(), quint8(0));
    QCOMPARE(module.getIo(QBaseIoDefs::TypeTorIo, 3), relay4);

    QList<QList<QBaseIo*>> asked;
    QTest::ignoreMessage(QtWarningMsg, warning);
    QVERIFY(!module.setNumberOfShutterIo(1, [&asked](const QList<QBaseIo*>& linked) {
        asked.append(linked);
        return false;
    }));
    QCOMPARE(asked, (QList<QList<QBaseIo*>>{{relay3, relay4}}));
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeTorIo), 4);

    QVERIFY(module.setNumberOfShutterIo(1, [&asked](const QList<QBaseIo*>& linked) {
        asked.append(linked);
        return true;
    }));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(module.getNumberOfShutterIo(), quint8(1));
    QCOMPARE(module.getIo(QBaseIoDefs::TypeTorIo, 0), relay1);
    // Whoever confirmed removes the links to what is gone.
    QVERIFY(module.getIo(0)->deleteLink(driving));

    // Nothing linked among what goes: no question.
    QVERIFY(module.setNumberOfShutterIo(0));
    QCOMPARE(asked.size(), 2);
}

void TestMyJerv05Module::paramBlock_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("shutters");
    QTest::addColumn<bool>("baseRead");
    QTest::addColumn<int>("status");

    QTest::newRow("version 3, one shutter") << QByteArray::fromHex("00000003" "01") << QString() << 1 << true
                                            << int(QDataStream::Ok);
    QTest::newRow("version 2, one shutter") << QByteArray::fromHex("00000002" "01") << QString() << 1 << true
                                            << int(QDataStream::Ok);
    QTest::newRow("version 3, count 5") << QByteArray::fromHex("00000003" "05") << QString() << 2 << true
                                        << int(QDataStream::Ok);
    QTest::newRow("version 1: base block only")
        << QByteArray() << QStringLiteral("MyJerv05Module::deSerializeParam : unhandled old version. Rollback.") << 0
        << true << int(QDataStream::Ok);
    QTest::newRow("version 4") << QByteArray::fromHex("00000004" "01")
                               << QStringLiteral("MyJerv05Module: Unexpected version, unable to read param") << 0
                               << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("no count") << QByteArray::fromHex("00000003")
                              << QStringLiteral("MyJerv05Module : Unable to deSerializeParam data") << 0 << false
                              << int(QDataStream::ReadPastEnd);
    QTest::newRow("no version") << QByteArray::fromHex("0000")
                                << QStringLiteral("MyJerv05Module : Unable to deSerializeParam version") << 0
                                << false << int(QDataStream::ReadCorruptData);
}

void TestMyJerv05Module::paramBlock()
{
    QFETCH(QByteArray, head);
    QFETCH(QString, warning);
    QFETCH(int, shutters);
    QFETCH(bool, baseRead);
    QFETCH(int, status);

    // New-generation block of version 1, IP module block, built-in module block.
    const QByteArray base = QByteArray::fromHex("00000001") + TestStreams::streamed(MyParamPeriodicReset())
        + QByteArray::fromHex("00000001" "00000001" "00000000" "00000000" "01");
    QByteArray block = head;
    if (head.size() > 4 || head.isEmpty())
        block += base;

    MyJerv05Module module(AdrMyJerv05Test, QVersionNumber(14));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QDataStream in(block);
    in.setVersion(QDataStream::Qt_5_15);
    module.deSerializeParam(in);
    QCOMPARE(int(in.status()), status);
    QCOMPARE(int(module.getNumberOfShutterIo()), shutters);
    QCOMPARE(module.getNumberOfIo(QBaseIoDefs::TypeNepoIo), shutters);
    QCOMPARE(module.getBuiltIn(), baseRead);
    if (baseRead)
        QVERIFY(in.atEnd());
}

AMBERVAULT_TEST_APPLESS(TestMyJerv05Module)
#include "tst_myjerv05module.moc"
