#include "app/mainwindow/mainwindow.h"
#include "app/audio/mystationmanagementdialog.h"
#include "app/transfer/myresetmoduleform.h"
#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"
#include "support/testwindowmasters.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Outside any namespace: the resource's initialiser is a global function.
inline void tstMainWindowRestartInitResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace tstmainwindowrestart {

constexpr quint32 FirstMaster = 0x54000301;
constexpr quint32 SecondMaster = 0x54000302;
constexpr quint8 ResetCommand = 37;
constexpr int Wait = 10000;

// The masters' sessions as the restart action finds them.
enum Reach {
    BothConnected = 0,
    SecondNotConnected = 1,
};

// A window on a project of two masters served by fake masters, a relay
// module under each; every fake emulates both modules, so a restart sent
// through the wrong session would be answered too.
struct RestartRig
{
    RestartRig()
    {
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        first.setAbsoluteAddress(FirstMaster);
        second.setAbsoluteAddress(SecondMaster);
    }

    QBaseModule* addModule(quint32 serial, QBaseModule* master)
    {
        QBaseModule* module = project()->CreateModuleItem(QBaseModuleDefs::XMIRE01, serial, QVersionNumber(2));
        if (module)
            module->assignNewParentModule(master);
        return module;
    }

    // With an amplifier under the master of that address, when given, and
    // with another before it under the other master when asked.
    void build(quint32 amplifierMaster = 0, bool otherMastersFirst = false)
    {
        window = std::make_unique<MainWindow>();
        masterOne = addServedMaster(*project(), FirstMaster, first.tcpUrl());
        masterTwo = addServedMaster(*project(), SecondMaster, second.tcpUrl());
        QVERIFY(masterOne && masterTwo);
        project()->getParamGlobal().setMultiMaster(true);
        moduleOne = addModule(0x311, masterOne);
        moduleTwo = addModule(0x312, masterTwo);
        QVERIFY(moduleOne && moduleTwo);
        for (FakeMaster* fake : {&first, &second}) {
            fake->addModule(moduleOne->getAbsoluteAdr());
            fake->addModule(moduleTwo->getAbsoluteAdr());
        }
        if (amplifierMaster != 0 && otherMastersFirst) {
            otherAmplifier = project()->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x122, QVersionNumber(1));
            QVERIFY(otherAmplifier);
            otherAmplifier->assignNewParentModule(amplifierMaster == FirstMaster ? masterTwo : masterOne);
            for (FakeMaster* fake : {&first, &second})
                fake->addModule(otherAmplifier->getAbsoluteAdr()).amplifier = true;
        }
        if (amplifierMaster != 0) {
            amplifier = project()->CreateModuleItem(QBaseModuleDefs::XSONA01, 0x123, QVersionNumber(1));
            QVERIFY(amplifier);
            amplifier->assignNewParentModule(amplifierMaster == FirstMaster ? masterOne : masterTwo);
            for (FakeMaster* fake : {&first, &second})
                fake->addModule(amplifier->getAbsoluteAdr()).amplifier = true;
        }
        window->obxAfterReadStuff();
        project()->setModified(false);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    MyObxManager* project() const { return window->getObxManager(); }
    bool connectMaster(quint32 address)
    {
        return connectServedMaster(*window, address == FirstMaster ? first : second, address, Wait);
    }

    TestUserQuestion answers;
    FakeMaster first;
    FakeMaster second;
    std::unique_ptr<MainWindow> window;
    MyBaseJervNgModule* masterOne = nullptr;
    MyBaseJervNgModule* masterTwo = nullptr;
    QBaseModule* moduleOne = nullptr;
    QBaseModule* moduleTwo = nullptr;
    QBaseModule* amplifier = nullptr;
    QBaseModule* otherAmplifier = nullptr;
};

QString refName(quint32 address)
{
    return QBaseModuleDefs::getRefNameWithAdr(address, QVersionNumber());
}

class TstMainWindowRestart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restartGoesThroughItsMaster_data();
    void restartGoesThroughItsMaster();
    void tunerGoesThroughItsMaster_data();
    void tunerGoesThroughItsMaster();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<RestartRig> m_rig;
};

void TstMainWindowRestart::initTestCase()
{
    tstMainWindowRestartInitResources();
}

void TstMainWindowRestart::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    QIniSettings settings;
    settings.setComSearchPortType(QFlags<MyZvFtdi::SearchFlag>(QFlag(0)));
    MyResetModuleForm::setAnswerWaitMs(300);
    m_rig = std::make_unique<RestartRig>();
    m_rig->answers.install();
}

void TstMainWindowRestart::cleanup()
{
    m_rig.reset();
    MyResetModuleForm::setAnswerWaitMs(MyResetModuleForm::DefaultAnswerWaitMs);
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMainWindowRestart::restartGoesThroughItsMaster_data()
{
    QTest::addColumn<bool>("ofSecond");
    QTest::addColumn<int>("reach");
    QTest::addColumn<int>("fault");
    // The last line of the log; %1 the module, %2 its master.
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("module of the first master")
        << false << int(BothConnected) << int(FakeMaster::NoFault) << "Module %1 has acknowledged a command";
    QTest::newRow("module of the second master")
        << true << int(BothConnected) << int(FakeMaster::NoFault) << "Module %1 has acknowledged a command";
    QTest::newRow("module silent") << true << int(BothConnected) << int(FakeMaster::Drop)
                                   << "No answer from module %1 through master %2";
    QTest::newRow("restart refused") << true << int(BothConnected) << int(FakeMaster::Nack)
                                     << "Module %1 refused the restart (error 13)";
    QTest::newRow("its master not connected")
        << true << int(SecondNotConnected) << int(FakeMaster::NoFault)
        << "Unable to send reset to module %1 : %3";
}

// Each module goes through its own master's session, and a silence or a
// refusal is named in the dialog's log.
void TstMainWindowRestart::restartGoesThroughItsMaster()
{
    QFETCH(bool, ofSecond);
    QFETCH(int, reach);
    QFETCH(int, fault);
    QFETCH(QString, lastLine);
    m_rig->build();
    QVERIFY(m_rig->connectMaster(FirstMaster));
    if (reach == BothConnected)
        QVERIFY(m_rig->connectMaster(SecondMaster));
    QBaseModule* module = ofSecond ? m_rig->moduleTwo : m_rig->moduleOne;
    QBaseModule* master = ofSecond ? m_rig->masterTwo : m_rig->masterOne;
    FakeMaster& own = ofSecond ? m_rig->second : m_rig->first;
    FakeMaster& other = ofSecond ? m_rig->first : m_rig->second;
    FakeMaster::Fault given;
    given.kind = FakeMaster::FaultKind(fault);
    given.nackCode = 13;
    own.setCommandFault(ResetCommand, given);
    const QString moduleText = refName(module->getAbsoluteAdr());
    const QString expected =
        QString(lastLine)
            .replace(QLatin1String("%1"), moduleText)
            .replace(QLatin1String("%2"), refName(master->getAbsoluteAdr()))
            .replace(QLatin1String("%3"),
                     m_rig->window->getTaskManager(master->getAbsoluteAdr())->getErrorText(MyTreatComPc::ComFailure));

    QStringList log;
    m_rig->answers.setDriver("MyResetModuleForm", [&](QObject* object) {
        auto* dialog = qobject_cast<QDialog*>(object);
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("leAbsAddr"));
        field->setText(QStringLiteral("%1").arg(module->getAbsoluteAdr(), 8, 16, QLatin1Char('0')));
        dialog->findChild<QRadioButton*>(QStringLiteral("radHard"))->setChecked(true);
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Apply), Qt::LeftButton);
        auto* pane = dialog->findChild<QPlainTextEdit*>(QStringLiteral("teLog"));
        const bool told =
            TestMain::waitFor([&] { return pane->toPlainText().split(QLatin1Char('\n')).last() == expected; }, Wait);
        log = pane->toPlainText().split(QLatin1Char('\n'));
        if (!told)
            qWarning() << "not told:" << log;
        return int(QDialog::Rejected);
    });
    m_rig->window->findChild<QAction*>(QStringLiteral("actionRestartModule"))->trigger();
    QCOMPARE(m_rig->answers.dialogsRun, QStringList({"MyResetModuleForm"}));
    QVERIFY(!log.isEmpty());
    QCOMPARE(log.first(), QStringLiteral("Send reset to %1").arg(moduleText));
    QCOMPARE(log.last(), expected);
    // Nothing reaches the other master, whatever the fate of the restart.
    QVERIFY(other.receivedFrames(ResetCommand).isEmpty());
    QCOMPARE(own.receivedFrames(ResetCommand).size(), reach == BothConnected ? 1 : 0);
}

void TstMainWindowRestart::tunerGoesThroughItsMaster_data()
{
    QTest::addColumn<bool>("ofSecond");
    QTest::addColumn<int>("reach");
    QTest::addColumn<bool>("chosenLater");
    QTest::newRow("amplifier of the first master") << false << int(BothConnected) << false;
    QTest::newRow("amplifier of the second master") << true << int(BothConnected) << false;
    QTest::newRow("its master not connected") << true << int(SecondNotConnected) << false;
    // The dialog opens on another master's amplifier; the one chosen then
    // takes its own master's session.
    QTest::newRow("amplifier of the first master, chosen after the second's") << false << int(BothConnected) << true;
    QTest::newRow("amplifier of the second master, chosen after the first's") << true << int(BothConnected) << true;
}

// "Station control" drives each amplifier's tuner through its own master's
// session: an output chosen, then its sound switched on.
void TstMainWindowRestart::tunerGoesThroughItsMaster()
{
    QFETCH(bool, ofSecond);
    QFETCH(int, reach);
    QFETCH(bool, chosenLater);
    m_rig->build(ofSecond ? SecondMaster : FirstMaster, chosenLater);
    QVERIFY(m_rig->connectMaster(FirstMaster));
    if (reach == BothConnected)
        QVERIFY(m_rig->connectMaster(SecondMaster));
    FakeMaster& own = ofSecond ? m_rig->second : m_rig->first;
    FakeMaster& other = ofSecond ? m_rig->first : m_rig->second;
    own.clearReceived();
    other.clearReceived();
    const bool reachable = reach == BothConnected;

    bool played = false;
    bool switchedOff = !chosenLater;
    m_rig->answers.setDriver("MyStationManagementDialog", [&](QObject* object) {
        auto* dialog = qobject_cast<MyStationManagementDialog*>(object);
        const auto button = [dialog](const char* name) { return dialog->findChild<QPushButton*>(QLatin1String(name)); };
        if (chosenLater) {
            auto* modules = dialog->findChild<QComboBox*>(QStringLiteral("cbModules"));
            const int index = modules->findText(m_rig->amplifier->getModuleNameWithAdr(false, false));
            if (modules->currentText() != m_rig->otherAmplifier->getModuleNameWithAdr(false, false) || index < 0)
                return int(QDialog::Rejected);
            modules->setCurrentIndex(index);
            // The outputs of the amplifier left are switched off first, through its own master.
            if (!TestMain::waitFor([&] { return modules->isEnabled(); }, Wait))
                return int(QDialog::Rejected);
            switchedOff = !other.receivedFrames(MyFrameDecEnum::COSOUND).isEmpty()
                && own.receivedFrames(MyFrameDecEnum::COSOUND).isEmpty();
            own.clearReceived();
            other.clearReceived();
        }
        QTest::mouseClick(button("btnHp1"), Qt::LeftButton);
        // Choosing the output reads its state.
        const bool read = TestMain::waitFor(
            [&] { return button("btnPlay")->isEnabled() && !own.receivedFrames(MyFrameDecEnum::COSOUND).isEmpty(); },
            reachable ? Wait : 500);
        if (read != reachable)
            qWarning() << "output read:" << read;
        QTest::qWait(100);
        QTest::mouseClick(button("btnPlay"), Qt::LeftButton);
        // The seek buttons come with the sound.
        played = TestMain::waitFor([&] { return button("btnNext")->isEnabled(); }, reachable ? Wait : 500);
        return int(QDialog::Rejected);
    });
    m_rig->window->findChild<QAction*>(QStringLiteral("actionStation_management"))->trigger();
    QCOMPARE(m_rig->answers.dialogsRun, QStringList({"MyStationManagementDialog"}));
    QVERIFY(switchedOff);
    // Nothing reaches the other master, whatever the master's session.
    QVERIFY(other.receivedFrames(MyFrameDecEnum::COSOUND).isEmpty());
    QCOMPARE(own.receivedFrames(MyFrameDecEnum::COSOUND).isEmpty(), !reachable);
    if (reachable) {
        QVERIFY(played);
        QVERIFY(m_rig->answers.asked.isEmpty());
        return;
    }
    // Its master not connected: told at each action, never taken for done.
    QStringList told;
    for (const MyUserQuestion::Question& question : m_rig->answers.asked)
        told << question.title + ": " + question.text;
    const QString expected = QStringLiteral("Tuner: XSONA01: its master is not connected.");
    QCOMPARE(told, QStringList({expected, expected}));
}

AMBERVAULT_TEST_WIDGETS(TstMainWindowRestart)

} // namespace tstmainwindowrestart

#include "tst_mainwindowrestart.moc"
