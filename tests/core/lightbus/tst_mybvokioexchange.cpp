#include "core/com/myframedec.h"
#include "core/io/mybvokio.h"
#include "core/lightbus/mybvokioexchange.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QVersionNumber>
#include <QtEndian>

namespace BvokIoExchangeTest {

constexpr quint32 VedaloAdr = 0x5A000042;
constexpr quint32 DriverAdr = 0x51001234;

QByteArray bvokBe32(quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

} // namespace BvokIoExchangeTest

using namespace BvokIoExchangeTest;

class TestMyBvokIoExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lightOnText_data();
    void lightOnText();
    void versionThroughTheModule();
    void counterRead_data();
    void counterRead();
    void resetThenRead();
    void loaderEndsTheSequence();
    void anotherModulesFramesAreIgnored();
    void fakeLightBusModuleAnswers_data();
    void fakeLightBusModuleAnswers();

private:
    FakeMasterFrame requestToModule() const;
    QStringList sentToModule() const;
    bool waitIdle(MyBvokIoExchange& exchange);

    TestTreatComPcRig m_rig;
    MyVedalo01Module* m_module = nullptr;
    MyBvokIo* m_driver = nullptr;
};

void TestMyBvokIoExchange::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestMyBvokIoExchange::init()
{
    QVERIFY(m_rig.create(true));
    m_module = new MyVedalo01Module(VedaloAdr, QVersionNumber(2));
    m_rig.project->addModule(m_module);
    m_driver = new MyBvokIo(m_module, 0);
    m_driver->setAddress(DriverAdr);
    m_driver->setVersion(QVersionNumber(1));
    m_module->addBvokIo(m_driver);
    m_rig.master->addLightModule(VedaloAdr).gateway = true;
    FakeMaster::EmulatedModule& driver = m_rig.master->addLightModule(DriverAdr);
    driver.helloVersion = 7;
    driver.localAddress = 0x5100;
    QVERIFY(m_rig.open());
}

void TestMyBvokIoExchange::cleanup()
{
    m_rig.destroy();
    m_module = nullptr;
    m_driver = nullptr;
}

FakeMasterFrame TestMyBvokIoExchange::requestToModule() const
{
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.rxType = 3;
    request.rxAddr = VedaloAdr;
    request.txType = quint8(m_rig.manager->getPcComType());
    return request;
}

QStringList TestMyBvokIoExchange::sentToModule() const
{
    QStringList sent;
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames()) {
        if (frame.rxAddr == VedaloAdr)
            sent.append(QString::number(frame.command) + ":"
                        + QString::fromLatin1(frame.command == MyFrameDecEnum::COFRAMECOPY ? QByteArray("inner")
                                                                                          : frame.data.toHex()));
    }
    return sent;
}

bool TestMyBvokIoExchange::waitIdle(MyBvokIoExchange& exchange)
{
    return waitForTreatComPc([&] { return exchange.getTaskIndex() == MyBvokIoExchange::TaskIdle; }, 5000);
}

void TestMyBvokIoExchange::lightOnText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("a day, an hour, a minute, a second") << 90061 << "1 days 01:01:01";
    QTest::newRow("nothing") << 0 << "0 days 00:00:00";
    QTest::newRow("three days") << 3 * 86400 + 59 << "3 days 00:00:59";
}

void TestMyBvokIoExchange::lightOnText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(MyBvokIoExchange::lightOnText(seconds), text);
}

// The module's hello, then the driver's own through a frame copy.
void TestMyBvokIoExchange::versionThroughTheModule()
{
    MyBvokIoExchange exchange(m_rig.manager.get(), m_driver, m_module);
    QSignalSpy versions(&exchange, &MyBvokIoExchange::driverVersionRead);
    QSignalSpy ended(&exchange, &MyBvokIoExchange::ended);
    exchange.start(MyBvokIoExchange::ModeReadVersion);
    QVERIFY(waitIdle(exchange));
    QCOMPARE(m_driver->getVersion(), QVersionNumber(7));
    QCOMPARE(versions.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(1).toString(), QString());
    QCOMPARE(sentToModule(), QStringList({"52:", "45:inner"}));
    const QList<FakeMasterFrame> copies = m_rig.master->receivedFrames(MyFrameDecEnum::COFRAMECOPY);
    QCOMPARE(copies.size(), 1);
    QVERIFY(!copies.first().ackRequested);
    // The driver's hello answered the copy, which asks no acknowledge: it is not sent again.
    QVERIFY(!m_rig.manager->isRetryTimerActive());
}

void TestMyBvokIoExchange::counterRead_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("message");
    QTest::newRow("the driver's") << DriverAdr << 90061 << "";
    QTest::newRow("another driver's") << quint32(0x51000001) << 5 << "Error: reply received from the wrong device";
}

void TestMyBvokIoExchange::counterRead()
{
    QFETCH(quint32, address);
    QFETCH(int, seconds);
    QFETCH(QString, message);
    m_rig.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5a04"),
                               {FakeMaster::moduleReplyTo(requestToModule(), MyFrameDecEnum::CODATA,
                                                          QByteArray::fromHex("5a04") + bvokBe32(address)
                                                              + bvokBe32(quint32(seconds)))
                                    .toWire()});
    MyBvokIoExchange exchange(m_rig.manager.get(), m_driver, m_module);
    QSignalSpy read(&exchange, &MyBvokIoExchange::lightOnRead);
    QSignalSpy ended(&exchange, &MyBvokIoExchange::ended);
    exchange.start(MyBvokIoExchange::ModeReadCounter);
    QVERIFY(waitIdle(exchange));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(1).toString(), message);
    QCOMPARE(read.count(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty())
        QCOMPARE(read.first().first().toInt(), seconds);
    QCOMPARE(sentToModule(), QStringList({"52:", "29:5a0451001234"}));
}

// The reset's acknowledge reads the counter again.
void TestMyBvokIoExchange::resetThenRead()
{
    m_rig.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5a05"),
                               {FakeMaster::moduleReplyTo(requestToModule(), MyFrameDecEnum::COACKN, QByteArray())
                                    .toWire()});
    m_rig.master->setScriptFor(MyFrameDecEnum::COASKDATA, QByteArray::fromHex("5a04"),
                               {FakeMaster::moduleReplyTo(requestToModule(), MyFrameDecEnum::CODATA,
                                                          QByteArray::fromHex("5a04") + bvokBe32(DriverAdr)
                                                              + bvokBe32(0))
                                    .toWire()});
    MyBvokIoExchange exchange(m_rig.manager.get(), m_driver, m_module);
    QSignalSpy read(&exchange, &MyBvokIoExchange::lightOnRead);
    exchange.start(MyBvokIoExchange::ModeResetCounter);
    QVERIFY(waitIdle(exchange));
    QCOMPARE(read.count(), 1);
    QCOMPARE(sentToModule(), QStringList({"52:", "29:5a0551001234", "29:5a0451001234"}));
}

void TestMyBvokIoExchange::loaderEndsTheSequence()
{
    m_rig.master->emulatedModule(VedaloAdr)->loaderMode = true;
    MyBvokIoExchange exchange(m_rig.manager.get(), m_driver, m_module);
    QSignalSpy ended(&exchange, &MyBvokIoExchange::ended);
    exchange.start(MyBvokIoExchange::ModeReadVersion);
    QVERIFY(waitIdle(exchange));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(1).toString(), QStringLiteral("Error: XVEDALO is in loader mode"));
    QCOMPARE(m_driver->getVersion(), QVersionNumber(1));
    QCOMPARE(sentToModule(), QStringList{"52:"});
}

// A hello from another module is not the LED-driver module's: the sequence
// waits for its own.
void TestMyBvokIoExchange::anotherModulesFramesAreIgnored()
{
    MyBvokIoExchange exchange(m_rig.manager.get(), m_driver, m_module);
    QSignalSpy ended(&exchange, &MyBvokIoExchange::ended);
    exchange.start(MyBvokIoExchange::ModeReadVersion, true);
    MyFrameDec hello;
    hello.setAddresses(MyFrameDecEnum::TXRX_MODULE, quint32(VedaloAdr + 1), MyFrameDecEnum::TXRX_PC, quint32(0));
    hello.setCommand(MyFrameDecEnum::COHELLO, QByteArray("5a01LDR"));
    exchange.cb_formTreatFrame(hello);
    QCOMPARE(exchange.getTaskIndex(), int(MyBvokIoExchange::TaskModuleHello));
    QCOMPARE(ended.count(), 0);
    QVERIFY(waitIdle(exchange));
    QCOMPARE(m_driver->getVersion(), QVersionNumber(7));
    QCOMPARE(ended.count(), 1);
}

// The light-bus module a fake master emulates for the sweeps answers the
// driver's light-on read in the layout the exchange decodes, and clears it
// on a reset.
void TestMyBvokIoExchange::fakeLightBusModuleAnswers_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<qint32>("seconds");
    QTest::newRow("a driver of its own") << true << qint32(86399);
    QTest::newRow("any other driver") << false << qint32(0);
}

void TestMyBvokIoExchange::fakeLightBusModuleAnswers()
{
    QFETCH(bool, listed);
    QFETCH(qint32, seconds);
    FakeMaster::EmulatedModule* module = m_rig.master->addBusModule(VedaloAdr, 90, 2);
    QVERIFY(module);
    module->gateway = true;
    if (listed)
        module->lightOnSeconds.insert(DriverAdr, seconds);
    const qint32 expected = listed ? seconds : module->otherLightOnSeconds;
    MyBvokIoExchange exchange(m_rig.manager.get(), m_driver, m_module);
    QSignalSpy read(&exchange, &MyBvokIoExchange::lightOnRead);
    QSignalSpy ended(&exchange, &MyBvokIoExchange::ended);
    exchange.start(MyBvokIoExchange::ModeReadCounter);
    QVERIFY(waitIdle(exchange));
    QCOMPARE(read.count(), 1);
    QCOMPARE(read.first().first().value<qint32>(), expected);
    exchange.start(MyBvokIoExchange::ModeResetCounter);
    QVERIFY(waitIdle(exchange));
    QCOMPARE(read.count(), 2);
    QCOMPARE(read.last().first().value<qint32>(), qint32(0));
    QCOMPARE(ended.count(), 2);
    QCOMPARE(ended.last().first().value<MyTreatComPc::returnOfTaskStatus>(), MyTreatComPc::TaskOk);
    QCOMPARE(m_driver->getVersion(), QVersionNumber(1));
}

AMBERVAULT_TEST_GUILESS(TestMyBvokIoExchange)
#include "tst_mybvokioexchange.moc"
