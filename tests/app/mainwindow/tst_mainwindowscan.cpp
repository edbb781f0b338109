#include "app/mainwindow/mainwindow.h"
#include "app/transfer/mycustomporteditor.h"
#include "app/transfer/mymodulelistform.h"
#include "app/transfer/mymultimasterwidget.h"
#include "app/transfer/myscanform.h"
#include "core/com/myframedec.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/images/mydbutils.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "core/project/mywhereusedsearch.h"
#include "core/foundation/qnodedata.h"
#include "gui/trees/mytreewidget.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace tstmainwindowscan {

constexpr quint32 ScanMasterAddress = 0x54000123; // an XJERV04
constexpr quint32 ScanTwiceAddress = 0x0F000011;   // XQUMA04, answers twice
constexpr quint32 ScanPresentAddress = 0x03000022; // XKEP02
constexpr quint32 ScanAwayAddress = 0x0F000033;    // not on the bus
constexpr quint32 ScanLoaderAddress = 0x0A000044;  // XRULA01, new, in its loader
constexpr quint32 ScanNewAddress = 0x17000055;     // XKOLA01, new
constexpr int ScanRetryTickMs = 10;

long long scanIdOf(const void* object)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(object));
}

QList<quint32> scanAddresses(const QList<MyReplacedCardInfo>& records)
{
    QList<quint32> addresses;
    for (const MyReplacedCardInfo& record : records)
        addresses << record.getAbsAddr();
    std::sort(addresses.begin(), addresses.end());
    return addresses;
}

} // namespace tstmainwindowscan

using namespace tstmainwindowscan;

class TstMainWindowScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scanActionShown();
    void requestWithoutTaskManagerOpensNothing();
    void acceptedScanAddsTheNewModules();
    void cancelledScanChangesNothing();
    void failedScanIsToldOnceInItsWindow_data();
    void failedScanIsToldOnceInItsWindow();
    void scanAddingModulesCostsWhatItAdds_data();
    void scanAddingModulesCostsWhatItAdds();

private:
    void build();
    bool connectAndPcActive();
    QByteArray projectBytes();
    MyMultiMasterWidget* masters() const { return m_window->findChild<MyMultiMasterWidget*>("multimasterWidget"); }
    QAction* action(const char* name) const { return m_window->findChild<QAction*>(QLatin1String(name)); }
    bool inTrees(const QBaseModule* module) const;

    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<TestUserQuestion> m_answers;
    std::unique_ptr<FakeMaster> m_fake;
    std::unique_ptr<MainWindow> m_window;
};

void TstMainWindowScan::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

void TstMainWindowScan::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_fake = std::make_unique<FakeMaster>();
    QVERIFY(m_fake->listen());
    m_fake->setAbsoluteAddress(ScanMasterAddress);
    FakeMaster::EmulatedModule& twice = m_fake->addLightModule(ScanTwiceAddress);
    twice.helloVersion = 7;
    twice.helloRepeats = 2;
    m_fake->addLightModule(ScanPresentAddress).helloVersion = 3;
    m_fake->addBusHello(ScanLoaderAddress, FakeMaster::helloData(0x44, 5, true));
    m_fake->addBusHello(ScanNewAddress, FakeMaster::helloData(0x55, 9));
}

void TstMainWindowScan::cleanup()
{
    MyDateTime::clearFixed();
    m_window.reset();
    m_fake.reset();
    m_answers.reset();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMainWindowScan::build()
{
    m_window = std::make_unique<MainWindow>();
    MyObxManager& project = *m_window->getObxManager();
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        project.CreateModuleItem(QBaseModuleDefs::XJERV04, ScanMasterAddress, QVersionNumber(2)));
    QVERIFY(master);
    MyZvComDevice port;
    port.setUrl(m_fake->tcpUrl(), MyZvComDevice::TargetLan, true);
    port.setSerial(ScanMasterAddress);
    port.setModType(MyCustomPortEditor::convertModTypeToFtModType(QBaseModuleDefs::XJERV04));
    master->setAssociatedPort(port);
    for (quint32 address : {ScanTwiceAddress, ScanPresentAddress, ScanAwayAddress}) {
        QBaseModule* module =
            project.CreateModuleItem(QBaseModuleDefs::ModuleType(address >> 24), address, QVersionNumber(2));
        QVERIFY(module);
        module->assignNewParentModule(master);
    }
    m_window->obxAfterReadStuff();
    // The module not on the bus is given up after its retries: 200 ms a try
    // instead of a second, still far above a loopback answer.
    m_window->getTaskManager(ScanMasterAddress)->setRetryTickMs(TestMain::scaledMs(ScanRetryTickMs));
    project.setModified(false);
    m_answers->asked.clear();
    m_answers->dialogsRun.clear();
}

bool TstMainWindowScan::connectAndPcActive()
{
    emit masters()->requestConnect(ScanMasterAddress, true);
    const bool identified = TestMain::waitFor([this] { return !m_fake->receivedFrames(128).isEmpty(); }, 5000);
    if (!identified)
        return false;
    // The identification keeps the master's version in the project.
    m_window->getObxManager()->setModified(false);
    QIniSettings().setDontShow(QIniSettings::DialogPcActive, true);
    m_window->getSettings().setDontShow(QIniSettings::DialogPcActive, true);
    action("actionPC_Active")->setChecked(true);
    return m_window->isPcActive();
}

QByteArray TstMainWindowScan::projectBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyObxFileWriter(*m_window->getObxManager()).saveObxToDisk(buffer, QStringLiteral("scan"), false, true, false);
    return buffer.data();
}

bool TstMainWindowScan::inTrees(const QBaseModule* module) const
{
    // A module shows through its inputs and outputs.
    for (const char* name : {"inputTree", "outputTree"}) {
        auto* tree = m_window->findChild<MyTreeWidget*>(QLatin1String(name));
        for (int i = 0; tree && i < module->getNumberOfIo(); ++i) {
            if (module->getIo(i) && !tree->findTreewidgetItemToUpdate(scanIdOf(module->getIo(i))).isEmpty())
                return true;
        }
    }
    return false;
}

void TstMainWindowScan::scanActionShown()
{
    build();
    // The masters list shows a request's button once the event loop has run.
    QCoreApplication::processEvents();
    auto* scan = masters()->findChild<QAction*>(QStringLiteral("actionScan"));
    QVERIFY(scan);
    QVERIFY(scan->isVisible());
}

void TstMainWindowScan::requestWithoutTaskManagerOpensNothing()
{
    build();
    emit masters()->requestScan(0x54000999);
    QVERIFY(m_answers->dialogsRun.isEmpty());
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(!m_window->getObxManager()->isModified());
}

void TstMainWindowScan::acceptedScanAddsTheNewModules()
{
    build();
    QVERIFY(connectAndPcActive());
    bool pcActiveWhileScanning = true;
    m_answers->setDriver(QStringLiteral("MyScanForm"), [&](QObject* dialog) {
        auto* form = static_cast<MyScanForm*>(dialog);
        pcActiveWhileScanning = m_window->isPcActive();
        form->show();
        auto* box = form->findChild<QDialogButtonBox*>("buttonBox");
        if (!TestMain::waitFor([box] { return box->button(QDialogButtonBox::Ok) != nullptr; }, 10000))
            return int(QDialog::Rejected);
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return form->result();
    });
    QList<quint32> listedNew;
    QList<quint32> listedPresent;
    QList<quint32> listedAway;
    m_answers->setDriver(QStringLiteral("MyModuleListForm"), [&](QObject* dialog) {
        auto* list = static_cast<MyModuleListForm*>(dialog);
        listedNew = scanAddresses(list->getNewModules());
        listedPresent = scanAddresses(list->getPresentModules());
        listedAway = scanAddresses(list->getAwayModules());
        return int(QDialog::Accepted);
    });
    emit masters()->requestScan(ScanMasterAddress);

    QCOMPARE(m_answers->dialogsRun, QStringList({"MyScanForm", "MyModuleListForm"}));
    QVERIFY(!pcActiveWhileScanning);
    QVERIFY(!m_window->isPcActive());
    QCOMPARE(listedNew, QList<quint32>({ScanLoaderAddress, ScanNewAddress}));
    QCOMPARE(listedPresent, QList<quint32>({ScanPresentAddress, ScanTwiceAddress}));
    QCOMPARE(listedAway, QList<quint32>({ScanAwayAddress}));

    MyObxManager& project = *m_window->getObxManager();
    QVERIFY(project.isModified());
    QBaseModule* master = project.getModuleFromAddress(ScanMasterAddress);
    for (quint32 address : {ScanLoaderAddress, ScanNewAddress}) {
        QBaseModule* found = project.getModuleFromAddress(address);
        QVERIFY2(found, qPrintable(QString::number(address, 16)));
        QCOMPARE(found->getParentModule().second, master);
        QVERIFY(inTrees(found));
    }
    QCOMPARE(project.getModuleFromAddress(ScanTwiceAddress)->getVersion(), QVersionNumber(7));
    QVERIFY(project.getModuleFromAddress(ScanAwayAddress)->isAway());
    // Unlike module handling, a scan writes no module report.
    QVERIFY(QDir(QIniSettings::getTmpPath()).entryList({QStringLiteral("module_report*")}, QDir::Files).isEmpty());

    // Saved and opened again, the new modules are still there.
    const QString path = m_root->filePath(QStringLiteral("scanned.obx"));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(path, false, true, false));
    QVERIFY(m_window->openObxFile(path));
    for (quint32 address : {ScanLoaderAddress, ScanNewAddress}) {
        QBaseModule* reopened = m_window->getObxManager()->getModuleFromAddress(address);
        QVERIFY(reopened);
        QCOMPARE(reopened->getParentModule().second, m_window->getObxManager()->getModuleFromAddress(ScanMasterAddress));
    }
}

void TstMainWindowScan::cancelledScanChangesNothing()
{
    build();
    QVERIFY(connectAndPcActive());
    // The file carries the time it is written at.
    MyDateTime::setFixed(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30)));
    const QByteArray before = projectBytes();
    // The modules' answers are still on their way when Cancel is pressed.
    m_fake->setCommandFault(54, FakeMaster::delay(150));
    bool pcActiveWhileScanning = true;
    m_answers->setDriver(QStringLiteral("MyScanForm"), [&](QObject* dialog) {
        auto* form = static_cast<MyScanForm*>(dialog);
        pcActiveWhileScanning = m_window->isPcActive();
        const int asked = m_fake->receivedFrames(54).size();
        form->show();
        if (!TestMain::waitFor([&] { return m_fake->receivedFrames(54).size() > asked; }, 5000))
            return int(QDialog::Accepted);
        auto* box = form->findChild<QDialogButtonBox*>("buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return form->result();
    });
    QSignalSpy frames(m_window->getTaskManager(ScanMasterAddress), &MyTreatComPc::transfertFrame);
    emit masters()->requestScan(ScanMasterAddress);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyScanForm"}));
    QVERIFY(!pcActiveWhileScanning);
    QVERIFY(!m_window->isPcActive());
    // The late answer comes after the dialog is gone.
    frames.clear();
    QVERIFY(TestMain::waitFor(
        [&] {
            for (const QList<QVariant>& arguments : frames) {
                if (arguments.at(0).value<MyFrameDec>().getCommand() == MyFrameDecEnum::COHELLO)
                    return true;
            }
            return false;
        },
        5000));
    QVERIFY(!m_window->getObxManager()->isModified());
    QCOMPARE(projectBytes(), before);
}

void TstMainWindowScan::failedScanIsToldOnceInItsWindow_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("told");
    QTest::newRow("connection lost while a module is asked")
        << true << "^The connection to .*\\(XJERV04\\) was lost at the step \".*\": .*\\. Its bus was not scanned\\.$";
    QTest::newRow("master not connected")
        << false << "^.*\\(XJERV04\\) is not connected: connect to it before scanning its bus\\. Its bus was not scanned\\.$";
}

// The scan tells its master's lost or missing connection in its own window,
// naming the master and that its bus was not scanned; the main window tells
// it no second time.
void TstMainWindowScan::failedScanIsToldOnceInItsWindow()
{
    QFETCH(bool, connected);
    QFETCH(QString, told);
    build();
    if (connected) {
        QVERIFY(connectAndPcActive());
        // The link goes when the first module is asked.
        m_fake->setCommandFault(54, FakeMaster::close());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^The connection to .* was lost: .*\\(told by its flow\\)$"));
    }
    QString shown;
    m_answers->setDriver(QStringLiteral("MyScanForm"), [&](QObject* dialog) {
        auto* form = static_cast<MyScanForm*>(dialog);
        form->show();
        auto* box = form->findChild<QDialogButtonBox*>("buttonBox");
        if (!TestMain::waitFor([box] { return box->button(QDialogButtonBox::Close) != nullptr; }, 10000))
            return int(QDialog::Rejected);
        shown = form->findChild<QLabel*>("labelStatus")->text();
        QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
        return form->result();
    });
    emit masters()->requestScan(ScanMasterAddress);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyScanForm"}));
    QVERIFY2(QRegularExpression(told).match(shown).hasMatch(), qPrintable(shown));
    QVERIFY(!m_window->getTaskManager(ScanMasterAddress)->isConnected());
    QVERIFY(TestMain::waitFor([this] { return !m_window->sessionErrorBoxDue(); }, TestMain::scaledMs(10000)));
    // The start's "How to connect" help aside, no box.
    QStringList boxes;
    for (const MyUserQuestion::Question& question : m_answers->asked) {
        if (question.title != "Help")
            boxes << question.title + ": " + question.text;
    }
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(" | ")));
    QVERIFY(!m_window->getObxManager()->isModified());
}

void TstMainWindowScan::scanAddingModulesCostsWhatItAdds_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("indexBuilds");
    QTest::newRow("no search tab") << QString() << 0;
    QTest::newRow("a module's search tab") << QStringLiteral("module") << 1;
    QTest::newRow("a command's search tab") << QStringLiteral("command") << 0;
}

// Many modules found by a scan are one change: the project tells it once,
// the where-used index is built only for a search tab that reads it, and the
// module tools follow the modules added.
void TstMainWindowScan::scanAddingModulesCostsWhatItAdds()
{
    QFETCH(QString, tab);
    QFETCH(int, indexBuilds);
    constexpr int added = 40;
    QList<quint32> found;
    for (int i = 0; i < added - 1; ++i) {
        found << (ScanNewAddress + 0x100 + quint32(i));
        m_fake->addBusHello(found.last(), FakeMaster::helloData(quint16(0x100 + i), 9));
    }
    // A camera screen among them: its tool is enabled.
    constexpr quint32 screenAddress = 0x37000077;
    found << screenAddress;
    m_fake->addBusHello(screenAddress, FakeMaster::helloData(0x77, 2));
    build();
    QVERIFY(!action("actionIp_Camera_Management")->isEnabled());
    MyObxManager& project = *m_window->getObxManager();
    QNodeData node(project.getModuleFromAddress(ScanPresentAddress));
    if (tab == QLatin1String("module"))
        m_window->showSearchWidgetForData(&node, false);
    else if (tab == QLatin1String("command"))
        m_window->showSearchWidgetForCommand(QBaseLinkDefs::CMDMAINT);
    auto* tabs = m_window->findChild<QTabWidget*>(QStringLiteral("tabWidgetSearch"));
    QCOMPARE(tabs->count(), tab.isEmpty() ? 0 : 1);
    emit masters()->requestConnect(ScanMasterAddress, true);
    QVERIFY(TestMain::waitFor([this] { return !m_fake->receivedFrames(128).isEmpty(); }, 5000));
    project.setModified(false);

    m_answers->setDriver(QStringLiteral("MyScanForm"), [&](QObject* dialog) {
        auto* form = static_cast<MyScanForm*>(dialog);
        form->show();
        auto* box = form->findChild<QDialogButtonBox*>("buttonBox");
        if (!TestMain::waitFor([box] { return box->button(QDialogButtonBox::Ok) != nullptr; }, 10000))
            return int(QDialog::Rejected);
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return form->result();
    });
    int listed = -1;
    m_answers->setDriver(QStringLiteral("MyModuleListForm"), [&](QObject* dialog) {
        listed = static_cast<MyModuleListForm*>(dialog)->getNewModules().size();
        return int(QDialog::Accepted);
    });
    QSignalSpy modified(&project, &MyObxManager::modified);
    const quint64 builds = MyWhereUsedIndex::buildCount();
    const quint64 examined = myDbUtils::picturesExaminedForTest();
    emit masters()->requestScan(ScanMasterAddress);
    QCOMPARE(m_answers->dialogsRun, QStringList({"MyScanForm", "MyModuleListForm"}));
    QCOMPARE(listed, added + 2);

    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().first().toBool(), true);
    QCOMPARE(int(MyWhereUsedIndex::buildCount() - builds), indexBuilds);
    // Only the new modules' pictures are converted to keys.
    quint64 newPictures = 0;
    for (quint32 address : found + QList<quint32>({ScanLoaderAddress, ScanNewAddress})) {
        const QBaseModule* module = project.getModuleFromAddress(address);
        QVERIFY2(module, qPrintable(QString::number(address, 16)));
        for (int i = 0; i < module->getNumberOfIo(); ++i)
            newPictures += module->getIo(i) ? 4 : 0;
    }
    QVERIFY(newPictures > 0);
    const quint64 work = myDbUtils::picturesExaminedForTest() - examined;
    QVERIFY2(work <= newPictures, qPrintable(QStringLiteral("%1 > %2").arg(work).arg(newPictures)));
    QVERIFY(project.isModified());
    for (quint32 address : qAsConst(found)) {
        const QBaseModule* module = project.getModuleFromAddress(address);
        QVERIFY2(module, qPrintable(QString::number(address, 16)));
        QVERIFY2(module->getNumberOfIo() == 0 || inTrees(module), qPrintable(QString::number(address, 16)));
    }
    QCOMPARE(project.countModulesOfType(QBaseModuleDefs::ModuleType(screenAddress >> 24)), 1);
    QVERIFY(action("actionIp_Camera_Management")->isEnabled());
    QCOMPARE(tabs->count(), tab.isEmpty() ? 0 : 1);
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowScan)
#include "tst_mainwindowscan.moc"
