#include "core/doorstation/mydoorstationscanner.h"

#include "core/com/myframedec.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr quint8 ScannerMasterType = 93; // XUPOK02

// Every line the program logs while a scanner test runs.
QStringList scannerLogLines;
void scannerLogHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    scannerLogLines << message;
}

QSharedPointer<MyDoorBirdItem> scannerStation(const QString& mac)
{
    QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
    item->setModelType(QStringLiteral("D2101V"));
    item->setHostName(QStringLiteral("bha-") + mac);
    item->setIp(QHostAddress(QStringLiteral("192.168.1.60")));
    item->setMAC(mac);
    item->setListOfButton({{QStringLiteral("101"), 0}});
    item->setButtonCountMax(1);
    item->addUser({QStringLiteral("ghjk0001"), QStringLiteral("Secret-1")});
    return item;
}

// A reply (module type, sub-command, entries), each entry a device type and a record.
QByteArray scannerReply(quint8 sub, const QList<QSharedPointer<MyDoorBirdItem>>& items, qint32 extraType = -1)
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << ScannerMasterType << sub << qint32(items.size() + (extraType >= 0 ? 1 : 0));
    for (const auto& item : items)
        stream << qint32(1) << static_cast<const MyDoorStationItem&>(*item);
    if (extraType >= 0)
        stream << extraType;
    return data;
}

} // namespace

class TestMyDoorstationScanner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutConnectionNothingIsSent();
    void scanSendsItsRequestAndRefusesASecond();
    void scanListEndsTheTaskBeforeTheStations();
    void loginsCarryTheRecordsAndEndOnTheInformation();
    void wrongPasswordEndsTheLoginWithAnError_data();
    void wrongPasswordEndsTheLoginWithAnError();
    void refusalEndsTheTaskAtOnce_data();
    void refusalEndsTheTaskAtOnce();
    void replyOfAnotherModuleTypeLetsTheTimerRunOut();
    void replyOfAnotherModuleOfTheSameTypeIsIgnored();
    void unansweredButtonSearchEndsWithTheTaskManagersText();
    void unknownDeviceTypeStopsTheReadKeepingEarlierEntries();
    void entryThatIsNoDoorStationIsLeftOut_data();
    void entryThatIsNoDoorStationIsLeftOut();
    void loginListReadsBackAsWritten();

private:
    // Replies to the module's COASKDATA (type, sub) with a frame of command and data.
    // sender: the absolute address the reply comes from, the module's when 0.
    void answer(quint8 sub, quint8 command, const QByteArray& data, quint32 sender = 0);

    std::unique_ptr<TestTreatComPcRig> m_rig;
    QBaseModule* m_module = nullptr;
};

void TestMyDoorstationScanner::init()
{
    MyDoorstationScanner::setTimeoutsMs(400, 3000);
    m_rig = std::make_unique<TestTreatComPcRig>();
    QVERIFY(m_rig->create(true));
    m_module = m_rig->project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x21, QVersionNumber(1));
    QVERIFY(m_module);
}

void TestMyDoorstationScanner::cleanup()
{
    m_rig.reset();
    MyDoorstationScanner::setTimeoutsMs(MyDoorstationScanner::DefaultScanTimeoutMs,
                                        MyDoorstationScanner::DefaultLongTimeoutMs);
}

void TestMyDoorstationScanner::answer(quint8 sub, quint8 command, const QByteArray& data, quint32 sender)
{
    FakeMasterFrame request;
    request.addressFormat = 0x18;
    request.txType = quint8(m_rig->manager->getPcComType());
    request.rxType = 3;
    request.rxAddr = sender != 0 ? sender : m_module->getAbsoluteAdr();
    QByteArray prefix;
    prefix.append(char(ScannerMasterType)).append(char(sub));
    m_rig->master->setScriptFor(MyFrameDecEnum::COASKDATA, prefix,
                                {FakeMaster::moduleReplyTo(request, command, data).toWire()});
}

void TestMyDoorstationScanner::withoutConnectionNothingIsSent()
{
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QSignalSpy started(&scanner, &MyDoorstationScanner::scanDoorStationStarted);
    QSignalSpy errors(&scanner, &MyDoorstationScanner::scanError);
    QTest::ignoreMessage(QtWarningMsg, "Not connected to XJERV, abort");
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QCOMPARE(started.count(), 0);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!scanner.isActive());
    QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskNone);
}

void TestMyDoorstationScanner::scanSendsItsRequestAndRefusesASecond()
{
    QVERIFY(m_rig->open());
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QSignalSpy started(&scanner, &MyDoorstationScanner::scanDoorStationStarted);
    QSignalSpy errors(&scanner, &MyDoorstationScanner::scanError);
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QCOMPARE(started.count(), 1);
    QVERIFY(scanner.isActive());
    QVERIFY(waitForTreatComPc([this] { return !m_rig->master->receivedFrames(MyFrameDecEnum::COASKDATA).isEmpty(); },
                              3000));
    const FakeMasterFrame sent = m_rig->master->receivedFrames(MyFrameDecEnum::COASKDATA).first();
    QCOMPARE(sent.data, QByteArray::fromHex("5d0c"));
    QCOMPARE(sent.rxAddr, m_module->getAbsoluteAdr());
    QVERIFY(sent.ackRequested);
    // The push-button search would send the same bytes; while the scan runs it is refused.
    scanner.cb_myDoorStationScanForm_startPushButtonSearch();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("A task is already in progress!"));
    runForTreatComPc(30);
    QCOMPARE(m_rig->master->receivedFrames(MyFrameDecEnum::COASKDATA).size(), 1);
}

void TestMyDoorstationScanner::scanListEndsTheTaskBeforeTheStations()
{
    QVERIFY(m_rig->open());
    answer(12, MyFrameDecEnum::CODATA,
           scannerReply(13, {scannerStation(QStringLiteral("1CCAE3700001")),
                             scannerStation(QStringLiteral("1CCAE3700002"))}));
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QStringList order;
    connect(&scanner, &MyDoorstationScanner::scanDoorStationEnded, this, [&order] { order << "ended"; });
    connect(&scanner, &MyDoorstationScanner::doorStationFound, this,
            [&order](QSharedPointer<MyDoorStationItem> item) { order << item->getMAC(); });
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QVERIFY(waitForTreatComPc([&order] { return order.size() == 3; }, 3000));
    QCOMPARE(order, QStringList({"ended", "1CCAE3700001", "1CCAE3700002"}));
    QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskEnded);
    QVERIFY(!scanner.isActive());
}

void TestMyDoorstationScanner::loginsCarryTheRecordsAndEndOnTheInformation()
{
    QVERIFY(m_rig->open());
    const auto first = scannerStation(QStringLiteral("1CCAE3700001"));
    const auto second = scannerStation(QStringLiteral("1CCAE3700002"));
    answer(13, MyFrameDecEnum::CODATA, scannerReply(15, {second}));
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QStringList order;
    QList<QSharedPointer<MyDoorStationItem>> info;
    connect(&scanner, &MyDoorstationScanner::pbSendLoginStart, this, [&order] { order << "start"; });
    connect(&scanner, &MyDoorstationScanner::pbSendLoginEnd, this, [&order] { order << "end"; });
    connect(&scanner, &MyDoorstationScanner::doorStationInfo, this,
            [&order, &info](QList<QSharedPointer<MyDoorStationItem>> items) {
                order << "info";
                info = items;
            });
    scannerLogLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(scannerLogHandler);
    scanner.cb_myDoorStationScanForm_pbSendLogins({first, second});
    const bool ended = waitForTreatComPc([&order] { return order.size() == 3; }, 3000);
    qInstallMessageHandler(previous);
    QVERIFY(ended);
    QCOMPARE(order, QStringList({"start", "end", "info"}));
    // Neither the login sent nor the information received reaches the program log.
    const QString logged = scannerLogLines.join(QLatin1Char('\n'));
    for (const QByteArray& secret : {QByteArray("Secret-1"), QByteArray("ghjk0001")}) {
        QVERIFY2(!logged.contains(QString::fromLatin1(secret)), qPrintable(logged));
        QVERIFY(!logged.contains(QString::fromLatin1(secret.toHex()), Qt::CaseInsensitive));
        // As the records stream it: UTF-16, big-endian.
        QByteArray utf16;
        for (const char c : secret)
            utf16.append('\0').append(c);
        QVERIFY(!logged.contains(QString::fromLatin1(utf16.toHex()), Qt::CaseInsensitive));
    }
    QCOMPARE(info.size(), 1);
    QCOMPARE(*info.first(), static_cast<const MyDoorStationItem&>(*second));

    QByteArray expected;
    QDataStream stream(&expected, QIODevice::WriteOnly);
    stream << ScannerMasterType << quint8(13) << qint32(2) << qint32(1)
           << static_cast<const MyDoorStationItem&>(*first) << qint32(1)
           << static_cast<const MyDoorStationItem&>(*second);
    QCOMPARE(m_rig->master->receivedFrames(MyFrameDecEnum::COASKDATA).first().data, expected);
}

void TestMyDoorstationScanner::wrongPasswordEndsTheLoginWithAnError_data()
{
    QTest::addColumn<bool>("login");
    QTest::newRow("during the logins") << true;
    QTest::newRow("during a scan") << false;
}

void TestMyDoorstationScanner::wrongPasswordEndsTheLoginWithAnError()
{
    QFETCH(bool, login);
    QVERIFY(m_rig->open());
    answer(login ? 13 : 12, MyFrameDecEnum::CONACK, QByteArray(1, char(23)));
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QStringList order;
    connect(&scanner, &MyDoorstationScanner::pbSendLoginEnd, this, [&order] { order << "end"; });
    connect(&scanner, &MyDoorstationScanner::scanError, this, [&order](QString text) { order << text; });
    if (login)
        scanner.cb_myDoorStationScanForm_pbSendLogins({scannerStation(QStringLiteral("1CCAE3700001"))});
    else
        scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QVERIFY(waitForTreatComPc([&order] { return order.contains("Wrong username/password!"); }, 3000));
    if (login) {
        QCOMPARE(order, QStringList({"end", "Wrong username/password!"}));
        QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskEnded);
    } else {
        QCOMPARE(order, QStringList({"Wrong username/password!"}));
        QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskScan);
        QVERIFY(scanner.isActive());
    }
}

void TestMyDoorstationScanner::refusalEndsTheTaskAtOnce_data()
{
    QTest::addColumn<bool>("login");
    QTest::newRow("the logins") << true;
    QTest::newRow("a scan") << false;
}

// Any other refusal ends the request's retries: the task ends with it, not
// at its timer.
void TestMyDoorstationScanner::refusalEndsTheTaskAtOnce()
{
    QFETCH(bool, login);
    QVERIFY(m_rig->open());
    answer(login ? 13 : 12, MyFrameDecEnum::CONACK, QByteArray(1, char(MyFrameDecEnum::ERRPARAM)));
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QStringList told;
    connect(&scanner, &MyDoorstationScanner::scanError, this, [&told](QString text) { told << text; });
    connect(&scanner, &MyDoorstationScanner::timeout, this, [&told] { told << "timeout"; });
    if (login)
        scanner.cb_myDoorStationScanForm_pbSendLogins({scannerStation(QStringLiteral("1CCAE3700001"))});
    else
        scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QVERIFY(waitForTreatComPc([&told] { return !told.isEmpty(); }, 2000));
    QCOMPARE(told, QStringList(QStringLiteral("%1 refused the request (error %2).")
                                   .arg(m_module->getModuleNameWithAdr(false, false))
                                   .arg(int(MyFrameDecEnum::ERRPARAM))));
    QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskEnded);
    QVERIFY(!scanner.isActive());
}

void TestMyDoorstationScanner::replyOfAnotherModuleTypeLetsTheTimerRunOut()
{
    QVERIFY(m_rig->open());
    QByteArray reply = scannerReply(13, {});
    reply[0] = char(72);
    answer(12, MyFrameDecEnum::CODATA, reply);
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QSignalSpy ended(&scanner, &MyDoorstationScanner::scanDoorStationEnded);
    QSignalSpy timedOut(&scanner, &MyDoorstationScanner::timeout);
    QTest::ignoreMessage(QtWarningMsg, "Time out during task 1");
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QVERIFY(waitForTreatComPc([&timedOut] { return timedOut.count() == 1; }, 3000));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskEnded);
}

// A second network master of the same type answering with a list is not the
// scanned one: its stations are not taken and the scan times out.
void TestMyDoorstationScanner::replyOfAnotherModuleOfTheSameTypeIsIgnored()
{
    QVERIFY(m_rig->open());
    QBaseModule* other = m_rig->project->CreateModuleItem(QBaseModuleDefs::XUPOK02, 0x22, QVersionNumber(1));
    QVERIFY(other);
    QVERIFY(other->getAbsoluteAdr() != m_module->getAbsoluteAdr());
    answer(12, MyFrameDecEnum::CODATA, scannerReply(13, {scannerStation(QStringLiteral("1CCAE3700001"))}),
           other->getAbsoluteAdr());
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QSignalSpy ended(&scanner, &MyDoorstationScanner::scanDoorStationEnded);
    QSignalSpy found(&scanner, &MyDoorstationScanner::doorStationFound);
    QSignalSpy timedOut(&scanner, &MyDoorstationScanner::timeout);
    QTest::ignoreMessage(QtWarningMsg, "Time out during task 1");
    scanner.cb_myDoorStationScanForm_startDoorStationScan();
    QVERIFY(waitForTreatComPc([&timedOut] { return timedOut.count() == 1; }, 3000));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(found.count(), 0);
}

void TestMyDoorstationScanner::unansweredButtonSearchEndsWithTheTaskManagersText()
{
    QVERIFY(m_rig->open());
    m_rig->master->setCommandFault(MyFrameDecEnum::COASKDATA, FakeMaster::drop());
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QSignalSpy errors(&scanner, &MyDoorstationScanner::scanError);
    QSignalSpy timedOut(&scanner, &MyDoorstationScanner::timeout);
    scanner.cb_myDoorStationScanForm_startPushButtonSearch();
    QVERIFY(waitForTreatComPc([&errors] { return errors.count() == 1; }, 5000));
    // In plain words, naming the module: not the task manager's raw "Error Task No Answer".
    QCOMPARE(errors.first().first().toString(), m_module->getModuleNameWithAdr(false, false) + " did not answer.");
    QCOMPARE(timedOut.count(), 0);
    QCOMPARE(scanner.currentTask(), MyDoorstationScanner::TaskEnded);
}

void TestMyDoorstationScanner::unknownDeviceTypeStopsTheReadKeepingEarlierEntries()
{
    QVERIFY(m_rig->open());
    answer(13, MyFrameDecEnum::CODATA, scannerReply(15, {scannerStation(QStringLiteral("1CCAE3700001"))}, 7));
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QList<QSharedPointer<MyDoorStationItem>> info;
    bool got = false;
    connect(&scanner, &MyDoorstationScanner::doorStationInfo, this,
            [&info, &got](QList<QSharedPointer<MyDoorStationItem>> items) {
                info = items;
                got = true;
            });
    scanner.cb_myDoorStationScanForm_pbSendLogins({scannerStation(QStringLiteral("1CCAE3700001"))});
    QVERIFY(waitForTreatComPc([&got] { return got; }, 3000));
    QCOMPARE(info.size(), 1);
    QCOMPARE(info.first()->getMAC(), QStringLiteral("1CCAE3700001"));
}

void TestMyDoorstationScanner::entryThatIsNoDoorStationIsLeftOut_data()
{
    QTest::addColumn<quint8>("sub");
    QTest::addColumn<qint8>("recordType");
    for (const quint8 sub : {quint8(13), quint8(15)}) {
        const char* reply = sub == 13 ? "scan list" : "login information";
        QTest::newRow(qPrintable(QStringLiteral("%1, record of no type").arg(reply))) << sub << qint8(0);
        QTest::newRow(qPrintable(QStringLiteral("%1, record of type 7").arg(reply))) << sub << qint8(7);
        QTest::newRow(qPrintable(QStringLiteral("%1, record of type -1").arg(reply))) << sub << qint8(-1);
    }
}

// An entry that says "door station" over a record of another type: that one
// entry is left out and told, the entries after it are read.
void TestMyDoorstationScanner::entryThatIsNoDoorStationIsLeftOut()
{
    QFETCH(quint8, sub);
    QFETCH(qint8, recordType);
    QVERIFY(m_rig->open());
    const auto first = scannerStation(QStringLiteral("1CCAE3700001"));
    const auto other = scannerStation(QStringLiteral("1CCAE3700002"));
    const auto third = scannerStation(QStringLiteral("1CCAE3700003"));
    QByteArray data = scannerReply(sub, {first, other, third});
    // The second record's type byte follows its version word.
    QByteArray record;
    {
        QDataStream stream(&record, QIODevice::WriteOnly);
        stream << static_cast<const MyDoorStationItem&>(*other);
    }
    const int at = data.indexOf(record);
    QVERIFY(at > 0);
    data[at + 4] = char(recordType);
    answer(sub == 13 ? 12 : 13, MyFrameDecEnum::CODATA, data);
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    QStringList read;
    bool done = false;
    connect(&scanner, &MyDoorstationScanner::doorStationFound, this,
            [&read](QSharedPointer<MyDoorStationItem> item) { read << item->getMAC(); });
    connect(&scanner, &MyDoorstationScanner::doorStationInfo, this,
            [&read, &done](QList<QSharedPointer<MyDoorStationItem>> items) {
                for (const auto& item : items)
                    read << item->getMAC();
                done = true;
            });
    QStringList told;
    connect(&scanner, &MyDoorstationScanner::entriesLeftOut, this, [&told](const QString& text) { told << text; });
    scannerLogLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(scannerLogHandler);
    if (sub == 13)
        scanner.cb_myDoorStationScanForm_startDoorStationScan();
    else
        scanner.cb_myDoorStationScanForm_pbSendLogins({first});
    const bool ended = waitForTreatComPc([&] { return sub == 13 ? read.size() == 2 : done; }, 3000);
    QTest::qWait(0);
    qInstallMessageHandler(previous);
    QVERIFY(ended);
    QCOMPARE(read, QStringList({"1CCAE3700001", "1CCAE3700003"}));
    QVERIFY2(scannerLogLines.contains(
                 "Door station entry 2 (1CCAE3700002) does not read as a door station: it is left out"),
             qPrintable(scannerLogLines.join('\n')));
    // Told once for the reply, for the window to show, naming the entry.
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String("2 (1CCAE3700002)")), qPrintable(told.first()));
}

// The login list holds door stations only, so the master reads it as it was
// written; what is no door station is told and not sent.
void TestMyDoorstationScanner::loginListReadsBackAsWritten()
{
    QVERIFY(m_rig->open());
    const auto first = scannerStation(QStringLiteral("1CCAE3700001"));
    const auto second = scannerStation(QStringLiteral("1CCAE3700002"));
    const auto unknown = scannerStation(QStringLiteral("1CCAE3700009"));
    unknown->setDeviceType(MyDoorStationItem::DoorStationUnknown);
    answer(13, MyFrameDecEnum::CODATA, scannerReply(15, {first}));
    MyDoorstationScanner scanner(nullptr, *m_rig->manager, *m_module);
    bool got = false;
    connect(&scanner, &MyDoorstationScanner::doorStationInfo, this,
            [&got](QList<QSharedPointer<MyDoorStationItem>>) { got = true; });
    QStringList told;
    connect(&scanner, &MyDoorstationScanner::entriesLeftOut, this, [&told](const QString& text) { told << text; });
    scannerLogLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(scannerLogHandler);
    scanner.cb_myDoorStationScanForm_pbSendLogins({first, unknown, {}, second});
    const bool ended = waitForTreatComPc([&got] { return got; }, 3000);
    qInstallMessageHandler(previous);
    QVERIFY(ended);
    QVERIFY(scannerLogLines.contains("Door station 1CCAE3700009 is no door station of a known type: its login is "
                                     "not sent"));
    QVERIFY(scannerLogLines.contains("Door station (none) is no door station of a known type: its login is not sent"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QLatin1String("1CCAE3700009, (none)")), qPrintable(told.first()));

    const QByteArray sent = m_rig->master->receivedFrames(MyFrameDecEnum::COASKDATA).first().data;
    QDataStream in(sent);
    quint8 type = 0;
    quint8 sub = 0;
    qint32 count = 0;
    in >> type >> sub >> count;
    QCOMPARE(count, 2);
    QList<QSharedPointer<MyDoorStationItem>> read;
    for (qint32 i = 0; i < count; ++i) {
        qint32 device = 0;
        in >> device;
        QCOMPARE(device, qint32(MyDoorStationItem::DoorStationDoorBird));
        QSharedPointer<MyDoorBirdItem> item(new MyDoorBirdItem);
        in >> *item;
        QCOMPARE(in.status(), QDataStream::Ok);
        read << item;
    }
    QVERIFY(in.atEnd());
    QCOMPARE(*read.at(0), static_cast<const MyDoorStationItem&>(*first));
    QCOMPARE(*read.at(1), static_cast<const MyDoorStationItem&>(*second));
}

AMBERVAULT_TEST_GUILESS(TestMyDoorstationScanner)
#include "tst_mydoorstationscanner.moc"
