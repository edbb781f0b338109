#include "core/modbus/mymodbustcpmanager.h"
#include "support/testmain.h"
#include "support/testmodbusslave.h"

#include <QModbusReply>
#include <QModbusTcpClient>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace TstModBusTcpManager {

// What the manager hands over, read while the reply is alive.
struct UpdateTcpManager
{
    QModbusDataUnit::RegisterType type = QModbusDataUnit::Invalid;
    int start = -1;
    QVector<quint16> values;
    QModbusDevice::Error error = QModbusDevice::NoError;
};

struct RecorderTcpManager
{
    explicit RecorderTcpManager(MyModBusTcpManager& manager)
    {
        QObject::connect(&manager, &MyModBusTcpManager::modBusUpdate, [this](QModbusReply* reply) {
            UpdateTcpManager update;
            update.type = reply->result().registerType();
            update.start = reply->result().startAddress();
            update.values = reply->result().values();
            update.error = reply->error();
            updates.append(update);
            replies.append(reply);
        });
    }
    QList<UpdateTcpManager> updates;
    // Each turns null once the manager has deleted its reply.
    QList<QPointer<QModbusReply>> replies;
};

using ValuesTcpManager = QVector<quint16>;

} // namespace TstModBusTcpManager

using namespace TstModBusTcpManager;


class TestMyModBusTcpManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reads_data();
    void reads();
    void holdingWriteIsReadBack();
    void coilsFromABitArray();
    void discreteWriteIsRefusedAndTheReadSent();
    void stateTextsInOrder();
    void serverStoppedGivesTheErrorText();
    void urlWithoutPortTakesTheModbusPort();
    void invalidUrlSignalsNothing();
    void nothingIsSentWithoutADevice();
    void unfinishedReplyEndsAtItsDeadline_data();
    void unfinishedReplyEndsAtItsDeadline();
    void destructionSignalsNothing();

private:
    bool connectToSlave();

    TestModbusSlave* m_slave = nullptr;
    MyModBusTcpManager* m_manager = nullptr;
};

void TestMyModBusTcpManager::init()
{
    m_slave = new TestModbusSlave(1, 32);
    QVERIFY(m_slave->start());
    m_manager = new MyModBusTcpManager();
}

void TestMyModBusTcpManager::cleanup()
{
    delete m_manager;
    m_manager = nullptr;
    delete m_slave;
    m_slave = nullptr;
}

bool TestMyModBusTcpManager::connectToSlave()
{
    if (!m_manager->connectModBusDevice(m_slave->url()))
        return false;
    return TestMain::waitFor([this] { return m_manager->isConnected(); }, 5000);
}

void TestMyModBusTcpManager::reads_data()
{
    QTest::addColumn<QModbusDataUnit::RegisterType>("type");
    QTest::addColumn<int>("start");
    QTest::addColumn<ValuesTcpManager>("expected");

    QTest::newRow("holding") << QModbusDataUnit::HoldingRegisters << 2 << ValuesTcpManager{0x1234, 0, 0xFFFF};
    QTest::newRow("input") << QModbusDataUnit::InputRegisters << 3 << ValuesTcpManager{77, 78, 0};
    QTest::newRow("coil") << QModbusDataUnit::Coils << 5 << ValuesTcpManager{1, 0, 1};
    QTest::newRow("discrete") << QModbusDataUnit::DiscreteInputs << 6 << ValuesTcpManager{0, 1, 1};
}

void TestMyModBusTcpManager::reads()
{
    QFETCH(QModbusDataUnit::RegisterType, type);
    QFETCH(int, start);
    QFETCH(ValuesTcpManager, expected);

    for (int i = 0; i < expected.size(); ++i)
        m_slave->setValue(type, quint16(start + i), expected.at(i));
    QVERIFY(connectToSlave());
    RecorderTcpManager recorder(*m_manager);
    switch (type) {
    case QModbusDataUnit::HoldingRegisters: m_manager->readHoldingRegisterRequest(1, start, 3); break;
    case QModbusDataUnit::InputRegisters: m_manager->readInputRegisterRequest(1, start, 3); break;
    case QModbusDataUnit::Coils: m_manager->readCoilRequest(1, start, 3); break;
    default: m_manager->readDiscreteInputRequest(1, start, 3); break;
    }
    QTRY_COMPARE(recorder.updates.size(), 1);
    QCOMPARE(recorder.updates.at(0).error, QModbusDevice::NoError);
    QCOMPARE(recorder.updates.at(0).type, type);
    QCOMPARE(recorder.updates.at(0).start, start);
    QCOMPARE(recorder.updates.at(0).values, expected);
}

void TestMyModBusTcpManager::holdingWriteIsReadBack()
{
    QVERIFY(connectToSlave());
    RecorderTcpManager recorder(*m_manager);
    m_manager->writeHoldingRegisterRequest(1, 4, {10, 11});
    QTRY_COMPARE(recorder.updates.size(), 2);
    for (const UpdateTcpManager& update : qAsConst(recorder.updates)) {
        QCOMPARE(update.error, QModbusDevice::NoError);
        QCOMPARE(update.type, QModbusDataUnit::HoldingRegisters);
        QCOMPARE(update.start, 4);
        QCOMPARE(update.values, (ValuesTcpManager{10, 11}));
    }
    QCOMPARE(m_slave->value(QModbusDataUnit::HoldingRegisters, 5), quint16(11));
    QTRY_VERIFY(recorder.replies.at(0).isNull() && recorder.replies.at(1).isNull());
}

void TestMyModBusTcpManager::coilsFromABitArray()
{
    // Coils beyond the 11 bits are written 0, whatever they held.
    m_slave->setValue(QModbusDataUnit::Coils, 13, 1);
    QVERIFY(connectToSlave());
    RecorderTcpManager recorder(*m_manager);
    QBitArray bits(11);
    bits.setBit(0);
    bits.setBit(3);
    bits.setBit(10);
    m_manager->writecoilRegisterRequest(1, 2, 16, bits);
    QTRY_COMPARE(recorder.updates.size(), 2);
    const ValuesTcpManager expected{1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    QCOMPARE(recorder.updates.at(1).type, QModbusDataUnit::Coils);
    QCOMPARE(recorder.updates.at(1).values, expected);
    QCOMPARE(m_slave->value(QModbusDataUnit::Coils, 2 + 10), quint16(1));
    QCOMPARE(m_slave->value(QModbusDataUnit::Coils, 13), quint16(0));
}

void TestMyModBusTcpManager::discreteWriteIsRefusedAndTheReadSent()
{
    m_slave->setValue(QModbusDataUnit::DiscreteInputs, 1, 1);
    QVERIFY(connectToSlave());
    RecorderTcpManager recorder(*m_manager);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Read Error: \".+\"$")));
    m_manager->writeDiscreteInputRegisterRequest(1, 0, {1, 0});
    QTRY_COMPARE(recorder.updates.size(), 1);
    QCOMPARE(recorder.updates.at(0).error, QModbusDevice::NoError);
    QCOMPARE(recorder.updates.at(0).type, QModbusDataUnit::DiscreteInputs);
    QCOMPARE(recorder.updates.at(0).values, (ValuesTcpManager{0, 1}));
}

void TestMyModBusTcpManager::stateTextsInOrder()
{
    QSignalSpy states(m_manager, &MyModBusTcpManager::connectStateChanged);
    const QString url = m_slave->url().toString();
    QVERIFY(connectToSlave());
    // Replacing the device closes the old connection first.
    TestModbusSlave second;
    QVERIFY(second.start());
    QVERIFY(m_manager->connectModBusDevice(second.url()));
    QTRY_VERIFY(m_manager->isConnected());

    QStringList messages;
    QList<bool> connected;
    for (const QList<QVariant>& state : qAsConst(states)) {
        connected << state.at(0).toBool();
        messages << state.at(2).toString();
    }
    const QString secondUrl = second.url().toString();
    QCOMPARE(messages, (QStringList{QStringLiteral("connecting on %1 ...").arg(url),
                                    QStringLiteral("connected on %1").arg(url),
                                    QStringLiteral("disconnecting from %1 ...").arg(url),
                                    QStringLiteral("disconnect from %1").arg(url),
                                    QStringLiteral("connecting on %1 ...").arg(secondUrl),
                                    QStringLiteral("connected on %1").arg(secondUrl)}));
    QCOMPARE(connected, (QList<bool>{false, true, false, false, false, true}));
    QCOMPARE(states.at(1).at(1).value<QModbusDevice::State>(), QModbusDevice::ConnectedState);

    // Disconnecting cuts the device from the manager: no more texts.
    states.clear();
    m_manager->disConnectModBusDevice();
    QTRY_COMPARE(m_manager->device()->state(), QModbusDevice::UnconnectedState);
    QVERIFY(!m_manager->isConnected());
    QCOMPARE(states.size(), 0);
}

void TestMyModBusTcpManager::serverStoppedGivesTheErrorText()
{
    QVERIFY(connectToSlave());
    QSignalSpy states(m_manager, &MyModBusTcpManager::connectStateChanged);
    m_slave->stop();
    QTRY_VERIFY(!m_manager->isConnected());
    QTRY_VERIFY(!states.isEmpty());
    const QString errorText = m_manager->device()->errorString();
    QVERIFY(!errorText.isEmpty());
    bool errorSignalled = false;
    for (const QList<QVariant>& state : qAsConst(states))
        errorSignalled = errorSignalled || state.at(2).toString() == errorText;
    QVERIFY2(errorSignalled, qPrintable(errorText));
}

void TestMyModBusTcpManager::urlWithoutPortTakesTheModbusPort()
{
    m_manager->connectModBusDevice(QUrl(QStringLiteral("tcp://127.0.0.1")));
    QCOMPARE(m_manager->device()->connectionParameter(QModbusDevice::NetworkPortParameter).toInt(), 502);
    QCOMPARE(m_manager->device()->connectionParameter(QModbusDevice::NetworkAddressParameter).toString(),
             QStringLiteral("127.0.0.1"));
    m_manager->connectModBusDevice(m_slave->url());
    QCOMPARE(m_manager->device()->connectionParameter(QModbusDevice::NetworkPortParameter).toInt(),
             int(m_slave->port()));
    QCOMPARE(qobject_cast<const QModbusClient*>(m_manager->device())->timeout(), 2000);
    QCOMPARE(qobject_cast<const QModbusClient*>(m_manager->device())->numberOfRetries(), 2);
}

void TestMyModBusTcpManager::invalidUrlSignalsNothing()
{
    QSignalSpy states(m_manager, &MyModBusTcpManager::connectStateChanged);
    const QUrl url(QStringLiteral("tcp://[::1"));
    QVERIFY(!url.isValid());
    QTest::ignoreMessage(QtWarningMsg, "invalid url");
    m_manager->connectModBusDevice(url);
    QTest::qWait(50);
    QCOMPARE(states.size(), 0);
    QVERIFY(!m_manager->isConnected());
}

void TestMyModBusTcpManager::nothingIsSentWithoutADevice()
{
    RecorderTcpManager recorder(*m_manager);
    QSignalSpy states(m_manager, &MyModBusTcpManager::connectStateChanged);
    m_manager->readHoldingRegisterRequest(1, 0, 1);
    m_manager->writeHoldingRegisterRequest(1, 0, {1});
    m_manager->writecoilRegisterRequest(1, 0, 1, QBitArray(1, true));
    m_manager->disConnectModBusDevice();
    QVERIFY(!m_manager->isConnected());
    QVERIFY(!m_manager->device());
    QTest::qWait(20);
    QCOMPARE(recorder.updates.size(), 0);
    QCOMPARE(states.size(), 0);
}

void TestMyModBusTcpManager::unfinishedReplyEndsAtItsDeadline_data()
{
    // Every reply: transaction id (replaced by the peer), protocol 0, length,
    // unit 1, then what the row sends of a holding-register read reply.
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("short frame") << QByteArray::fromHex("0000000000090103060001");
    QTest::newRow("header only") << QByteArray::fromHex("00000000000901");
    QTest::newRow("length 0") << QByteArray::fromHex("00000000000001");
    QTest::newRow("length 65535") << QByteArray::fromHex("00000000ffff0103ff0001");
    QTest::newRow("function code only") << QByteArray::fromHex("0000000000090103");
    QTest::newRow("no reply") << QByteArray();
}

void TestMyModBusTcpManager::unfinishedReplyEndsAtItsDeadline()
{
    QFETCH(QByteArray, reply);
    TestModbusRawPeer peer;
    QVERIFY(peer.start());
    peer.setReply(reply);
    constexpr int TimeoutMs = 100;
    m_manager->setRequestTimeout(TimeoutMs);
    QVERIFY(m_manager->connectModBusDevice(peer.url()));
    QTRY_VERIFY(m_manager->isConnected());
    RecorderTcpManager recorder(*m_manager);
    QElapsedTimer clock;
    clock.start();
    m_manager->readHoldingRegisterRequest(1, 0, 3);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.updates.size(), 1, TestMain::scaledMs(60000));
    // The deadline is the timeout times the three tries.
    QVERIFY2(clock.elapsed() < TestMain::pastDeadlineMs(3 * TimeoutMs), qPrintable(QString::number(clock.elapsed())));
    QVERIFY(recorder.updates.at(0).error != QModbusDevice::NoError);
    QTRY_VERIFY(recorder.replies.at(0).isNull());
    // Nothing more for it, even if the framework ends it later.
    QTest::qWait(5 * TimeoutMs);
    QCOMPARE(recorder.updates.size(), 1);
    QVERIFY(peer.requestCount() >= 1);
}

void TestMyModBusTcpManager::destructionSignalsNothing()
{
    TestModbusRawPeer peer;
    QVERIFY(peer.start());
    QVERIFY(m_manager->connectModBusDevice(peer.url()));
    QTRY_VERIFY(m_manager->isConnected());
    RecorderTcpManager recorder(*m_manager);
    QSignalSpy states(m_manager, &MyModBusTcpManager::connectStateChanged);
    m_manager->readHoldingRegisterRequest(1, 0, 3);
    QTRY_COMPARE(peer.requestCount(), 1);
    delete m_manager;
    m_manager = nullptr;
    QCOMPARE(states.size(), 0);
    QCOMPARE(recorder.updates.size(), 0);
}

AMBERVAULT_TEST_GUILESS(TestMyModBusTcpManager)
#include "tst_mymodbustcpmanager.moc"
