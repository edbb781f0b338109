#include "app/transfer/myscanform.h"
#include "core/com/myframedec.h"
#include "core/com/myzvcomdevice.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "core/transfer/mysendmodulejobs.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace tstmyscanform {

constexpr quint32 SfMasterAddress = 0x54000123; // an XJERV04
// In the project and on the bus; the first answers each question twice.
constexpr quint32 SfTwiceAddress = 0x0F000011;   // XQUMA04
constexpr quint32 SfPresentAddress = 0x03000022; // XKEP02
// In the project, not on the bus.
constexpr quint32 SfAwayAddress = 0x0F000033;
// On the bus only: they speak up while the scan runs; the first from its loader.
constexpr quint32 SfLoaderAddress = 0x0A000044; // XRULA01
constexpr quint32 SfNewAddress = 0x17000055;    // XKOLA01
constexpr quint8 SfReadAbsoluteAddress = 54;
constexpr quint8 SfAskVersion = 34;
constexpr quint8 SfHello = 50;

QList<quint32> addressesOf(const QList<MyScannedCardInfo>& cards)
{
    QList<quint32> addresses;
    for (const MyScannedCardInfo& card : cards)
        addresses << card.getAbsAddr();
    return addresses;
}

} // namespace tstmyscanform

using namespace tstmyscanform;

class TstMyScanForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scanListsEachModuleOnceInCategoryOrder();
    void undecodedHelloIsCountedAndSkipped();
    void cancelDuringScanStopsIt();
    void silentMasterNamesTheFailedStep();
    void lostMasterNamesTheFailedStep();
    void refusesWithoutConnectedMaster_data();
    void refusesWithoutConnectedMaster();

private:
    bool openRig();
    std::unique_ptr<MyScanForm> showForm();
    QDialogButtonBox* buttons(MyScanForm& form) const { return form.findChild<QDialogButtonBox*>("buttonBox"); }
    QString text(MyScanForm& form, const char* name) const { return form.findChild<QLabel*>(name)->text(); }
    // The project's master as the scan names it.
    QString masterText() const
    {
        return MySendModuleJobs::moduleText(m_rig->project->getModuleFromAddress(SfMasterAddress));
    }
    bool waitForEnd(MyScanForm& form);
    // Commands the fake received, in order, with the module address of those sent to a module.
    QStringList sent() const;

    std::unique_ptr<TestTreatComPcRig> m_rig;
    std::unique_ptr<TestUserQuestion> m_answers;
};

void TstMyScanForm::init()
{
    TestTreatComPcRig::registerTypes();
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
    m_rig = std::make_unique<TestTreatComPcRig>();
    QVERIFY(m_rig->create());
    MyObxManager& project = *m_rig->project;
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV04, SfMasterAddress, QVersionNumber(2));
    QVERIFY(master);
    for (quint32 address : {SfTwiceAddress, SfPresentAddress, SfAwayAddress}) {
        QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::ModuleType(address >> 24), address,
                                                       QVersionNumber(2));
        QVERIFY(module);
        module->assignNewParentModule(master);
    }
    project.setModified(false);

    FakeMaster& fake = *m_rig->master;
    fake.setAbsoluteAddress(SfMasterAddress);
    FakeMaster::EmulatedModule& twice = fake.addLightModule(SfTwiceAddress);
    twice.localAddress = 0x11;
    twice.helloVersion = 7;
    twice.helloRepeats = 2;
    FakeMaster::EmulatedModule& present = fake.addLightModule(SfPresentAddress);
    present.localAddress = 0x22;
    present.helloVersion = 3;
    fake.addBusHello(SfLoaderAddress, FakeMaster::helloData(0x44, 5, true));
    fake.addBusHello(SfNewAddress, FakeMaster::helloData(0x55, 9));
}

void TstMyScanForm::cleanup()
{
    m_rig.reset();
    m_answers.reset();
}

bool TstMyScanForm::openRig()
{
    if (!m_rig->master->listen())
        return false;
    m_rig->manager->setRetryTickMs(2);
    m_rig->manager->setRetryFloorMs(10);
    MyZvComDevice device;
    device.setUrl(m_rig->master->tcpUrl(), MyZvComDevice::TargetLan, true);
    device.setModType(MyZvComDevice::MODXJERV04);
    device.setSerial(SfMasterAddress);
    if (!m_rig->manager->joinUrl(device))
        return false;
    return waitForTreatComPc([this] { return m_rig->manager->getSessionState() == MyZvFtdi::SessionOpened; }, 5000);
}

std::unique_ptr<MyScanForm> TstMyScanForm::showForm()
{
    auto form = std::make_unique<MyScanForm>(nullptr, Qt::Dialog, m_rig->manager.get());
    form->show();
    return form;
}

bool TstMyScanForm::waitForEnd(MyScanForm& form)
{
    return waitForTreatComPc(
        [&] { return !buttons(form)->button(QDialogButtonBox::Cancel) || buttons(form)->button(QDialogButtonBox::Ok); },
        10000);
}

QStringList TstMyScanForm::sent() const
{
    QStringList commands;
    for (const FakeMasterFrame& frame : m_rig->master->receivedFrames()) {
        if (frame.command == 1)
            continue;
        commands << (frame.rxType == 3 ? QStringLiteral("%1>%2").arg(frame.command).arg(frame.rxAddr, 8, 16, QLatin1Char('0'))
                                       : QString::number(frame.command));
    }
    return commands;
}

void TstMyScanForm::scanListsEachModuleOnceInCategoryOrder()
{
    QVERIFY(openRig());
    m_rig->master->clearReceived();
    auto form = showForm();
    QVERIFY(waitForEnd(*form));

    // The firmware tool's questions: the master's version, then each module of
    // the project under the master in address order, a silent one with the
    // step's two retries. A loaded machine may retry an answered question
    // too, so repeats are folded before the order is compared.
    const QStringList questions = sent();
    QStringList asked;
    for (const QString& question : questions) {
        if (asked.isEmpty() || asked.last() != question)
            asked << question;
    }
    QCOMPARE(asked, QStringList({"34", "54>03000022", "54>0f000011", "54>0f000033"}));
    QCOMPARE(questions.count(QStringLiteral("54>0f000033")), 3);
    const QList<MyScannedCardInfo> found = form->getScannedModuleList();
    // The fake master answers the silent module's question with its own
    // hello: the master is not listed among its bus's modules.
    QCOMPARE(addressesOf(found), QList<quint32>({SfLoaderAddress, SfTwiceAddress, SfPresentAddress, SfNewAddress}));
    QCOMPARE(found.at(0).getLoaderMode(), true);
    // A module in its loader runs no firmware version.
    QCOMPARE(found.at(0).getVersion(), QVersionNumber(0));
    QCOMPARE(found.at(0).getLocAddr(), quint16(0x44));
    QCOMPARE(found.at(1).getVersion(), QVersionNumber(7));
    QCOMPARE(found.at(1).getLoaderMode(), false);

    auto* tree = form->findChild<QTreeWidget*>("treeModules");
    QVERIFY(tree->isVisible());
    QCOMPARE(tree->topLevelItemCount(), 4);
    const QTreeWidgetItem* loader = tree->topLevelItem(0);
    QCOMPARE(loader->text(0), QBaseModuleDefs::getRefName(SfLoaderAddress, QVersionNumber(0)));
    QCOMPARE(loader->text(1), QStringLiteral("0A000044"));
    QCOMPARE(loader->text(2), QStringLiteral("0044"));
    QCOMPARE(loader->text(3), QStringLiteral("0"));
    QCOMPARE(loader->text(4), QStringLiteral("Yes"));
    QCOMPARE(tree->topLevelItem(1)->text(3), QStringLiteral("7"));
    QCOMPARE(tree->topLevelItem(1)->text(4), QStringLiteral("No"));
    QCOMPARE(text(*form, "labelCount"), QStringLiteral("Modules found: 4"));
    QCOMPARE(text(*form, "labelStatus"), QStringLiteral("Scan done."));
    auto* progress = form->findChild<QProgressBar*>("progressBar");
    QCOMPARE(progress->maximum(), 4);
    QCOMPARE(progress->value(), 4);

    // The scan only reads: the project is as it was.
    QVERIFY(!m_rig->project->isModified());
    QCOMPARE(m_rig->project->getModuleFromAddress(SfAwayAddress)->isAway(), false);
    QCOMPARE(m_rig->project->getModuleFromAddress(SfTwiceAddress)->getVersion(), QVersionNumber(2));

    QTest::mouseClick(buttons(*form)->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(form->getScannedModuleList().size(), 4);
}

void TstMyScanForm::undecodedHelloIsCountedAndSkipped()
{
    m_rig->master->addBusHello(0x13000066, QByteArray::fromHex("0066"));
    QVERIFY(openRig());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Hello answer not decoded, skipped: 2 data bytes from 13000066$"));
    auto form = showForm();
    QVERIFY(waitForEnd(*form));
    QVERIFY(buttons(*form)->button(QDialogButtonBox::Ok));
    QCOMPARE(text(*form, "labelCount"), QStringLiteral("Modules found: 4 - Answers not understood: 1"));
    QVERIFY(!addressesOf(form->getScannedModuleList()).contains(0x13000066));
}

void TstMyScanForm::cancelDuringScanStopsIt()
{
    QVERIFY(openRig());
    // The modules' answers are on their way when Cancel is pressed.
    m_rig->master->setCommandFault(SfReadAbsoluteAddress, FakeMaster::delay(150));
    QSignalSpy frames(m_rig->manager.get(), &MyTreatComPc::transfertFrame);
    auto form = showForm();
    QVERIFY(waitForTreatComPc([&] { return m_rig->master->receivedFrames(SfReadAbsoluteAddress).size() == 1; }, 5000));
    QVERIFY(form->isScanning());
    QTest::mouseClick(buttons(*form)->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QVERIFY(!form->isVisible());
    QVERIFY(!form->isScanning());
    // The request is no longer pending: nothing is sent again.
    QVERIFY(!m_rig->manager->isRetryTimerActive());
    const QString count = text(*form, "labelCount");
    frames.clear();
    // The dialog may go at once; the late hello must then reach nothing.
    form.reset();
    const auto helloArrived = [&] {
        for (const QList<QVariant>& arguments : frames) {
            if (arguments.at(0).value<MyFrameDec>().getCommand() == SfHello)
                return true;
        }
        return false;
    };
    QVERIFY(waitForTreatComPc(helloArrived, 5000));
    runForTreatComPc(50);
    QCOMPARE(count, QStringLiteral("Modules found: 2"));
    QCOMPARE(m_rig->master->receivedFrames(SfReadAbsoluteAddress).size(), 1);
    QVERIFY(!m_rig->project->isModified());
    QCOMPARE(m_rig->project->getModuleFromAddress(SfAwayAddress)->isAway(), false);
}

void TstMyScanForm::silentMasterNamesTheFailedStep()
{
    QVERIFY(openRig());
    m_rig->master->clearReceived();
    m_rig->master->setCommandFault(SfAskVersion, FakeMaster::drop());
    auto form = showForm();
    QVERIFY(waitForEnd(*form));
    // The step's own retries: sent once, then three times again.
    QCOMPARE(m_rig->master->receivedFrames(SfAskVersion).size(), 4);
    QCOMPARE(text(*form, "labelStatus"),
             QStringLiteral("No answer from the master at the step \"Requesting Master version...\""));
    QCOMPARE(buttons(*form)->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    QTest::mouseClick(buttons(*form)->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QVERIFY(form->getScannedModuleList().isEmpty());
    QVERIFY(!m_rig->project->isModified());
}

void TstMyScanForm::lostMasterNamesTheFailedStep()
{
    QVERIFY(openRig());
    // The link goes when the first module is asked.
    m_rig->master->setCommandFault(SfReadAbsoluteAddress, FakeMaster::close());
    auto form = showForm();
    QVERIFY(waitForEnd(*form));
    const QString status = text(*form, "labelStatus");
    const QString lost = QStringLiteral("The connection to %1 was lost at the step \"Requesting module diagnostic info (1/3)...\"")
                             .arg(masterText());
    QVERIFY2(status.startsWith(lost), qPrintable(status));
    QVERIFY2(status.endsWith(". Its bus was not scanned."), qPrintable(status));
    QCOMPARE(buttons(*form)->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    QVERIFY(form->isVisible());
    QVERIFY(!form->isScanning());
    // Told in the scan's window alone: no box, and the main window is told it was told.
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(m_rig->manager->takeSessionFailureTold());
    QVERIFY(!m_rig->project->isModified());
}

void TstMyScanForm::refusesWithoutConnectedMaster_data()
{
    QTest::addColumn<QString>("session");
    QTest::addColumn<bool>("named");
    QTest::newRow("no task manager") << "none" << false;
    QTest::newRow("never connected") << "never" << false;
    QTest::newRow("connection closed") << "closed" << true;
}

// Without a connected master the scan says so in its own window, naming the
// master and that its bus was not scanned, and offers Close alone.
void TstMyScanForm::refusesWithoutConnectedMaster()
{
    QFETCH(QString, session);
    QFETCH(bool, named);
    if (session == "closed") {
        QVERIFY(openRig());
        m_rig->master->closeAll();
        QVERIFY(waitForTreatComPc([this] { return !m_rig->manager->isConnected(); }, 5000));
        m_rig->master->clearReceived();
        m_rig->manager->takeSessionFailureTold();
    }
    MyScanForm form(nullptr, Qt::Dialog, session != "none" ? m_rig->manager.get() : nullptr);
    QSignalSpy finished(&form, &QDialog::finished);
    form.show();
    QVERIFY(waitForTreatComPc(
        [&] { return buttons(form)->standardButtons() == QDialogButtonBox::StandardButtons(QDialogButtonBox::Close); },
        5000));
    const QString master = named ? masterText() : QStringLiteral("The master");
    QCOMPARE(text(form, "labelStatus"),
             QStringLiteral("%1 is not connected: connect to it before scanning its bus. Its bus was not scanned.")
                 .arg(master));
    QVERIFY(m_answers->asked.isEmpty());
    QVERIFY(form.isVisible());
    QCOMPARE(finished.size(), 0);
    QVERIFY(!form.isScanning());
    QVERIFY(m_rig->master->receivedFrames().isEmpty());
    QTest::mouseClick(buttons(form)->button(QDialogButtonBox::Close), Qt::LeftButton);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!form.isVisible());
}

AMBERVAULT_TEST_WIDGETS(TstMyScanForm)
#include "tst_myscanform.moc"
