#include "app/transfer/myresetmoduleform.h"

#include "core/com/myframedecenum.h"
#include "core/com/mytreatcompc.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/project/myobxmanager.h"

#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace tstmyresetmoduleform {

constexpr quint8 ResetCommand = 37;
constexpr quint8 AckCommand = 1;
constexpr quint8 DidResetCommand = 58;
// Three modules of the project, made in this order.
constexpr quint32 ZetaAddress = 0x09000101;
constexpr quint32 AlphaAddress = 0x0A000202;
constexpr quint32 MidAddress = 0x5D00009C;
// A module on the bus that the project does not hold.
constexpr quint32 StrangerAddress = 0x0A000555;

template<typename T> T* resetChild(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QLatin1String(name));
}

QStringList logLines(QDialog& dialog)
{
    const QString text = resetChild<QPlainTextEdit>(dialog, "teLog")->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString refName(quint32 address)
{
    return QBaseModuleDefs::getRefNameWithAdr(address, QVersionNumber());
}

QPushButton* applyButton(QDialog& dialog)
{
    return resetChild<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Apply);
}

// The restart frame as the protocol's byte table gives it.
FakeMasterFrame expectedReset(quint32 address, bool soft)
{
    FakeMasterFrame frame;
    frame.sendMode = 1;
    frame.ackRequested = true;
    frame.addressFormat = 0x18;
    frame.priority = 0x60;
    frame.txType = 2;
    frame.txAddr = 0;
    frame.rxType = 3;
    frame.rxAddr = address;
    frame.command = ResetCommand;
    frame.data = soft ? QByteArray(MyFrameDecEnum::GuardWordAllModules) : QByteArray(MyFrameDecEnum::GuardWord);
    return frame;
}

// A frame from a module to the program.
FakeMasterFrame fromModule(quint8 command, quint8 addressFormat, quint32 address, quint8 rxType = 2)
{
    FakeMasterFrame frame;
    frame.sendMode = 1;
    frame.addressFormat = addressFormat;
    frame.priority = 0x40;
    frame.txType = 3;
    frame.txAddr = address;
    frame.rxType = rxType;
    frame.command = command;
    return frame;
}

QList<QByteArray> resetItems(const FakeMaster& fake)
{
    QList<QByteArray> items;
    for (const FakeMaster::Received& received : fake.received()) {
        if (received.valid && received.frame.command == ResetCommand)
            items.append(received.item);
    }
    return items;
}

} // namespace tstmyresetmoduleform

using namespace tstmyresetmoduleform;

class TstMyResetModuleForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formTexts();
    void moduleListSortedFirstMadeCurrent();
    void choosingInTheListWritesLowerCase();
    void typingAnAddress_data();
    void typingAnAddress();
    void restartSentAndReported_data();
    void restartSentAndReported();
    void typedValidAddressIsSent();
    void resetReportsOfAnyModule_data();
    void resetReportsOfAnyModule();
    void acknowledgeOnlyWhilePending();
    void frameThatCannotLeaveIsToldOnce_data();
    void frameThatCannotLeaveIsToldOnce();
    void withoutTaskManagerNothingIsSent();
    void clearEmptiesLogAndPending();

private:
    std::unique_ptr<MyResetModuleForm> makeDialog(bool connected = true);

    std::unique_ptr<TestTreatComPcRig> m_rig;
};

void TstMyResetModuleForm::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TstMyResetModuleForm::init()
{
    m_rig = std::make_unique<TestTreatComPcRig>();
    QVERIFY(m_rig->create());
    const QList<QPair<quint32, QString>> modules = {
        {ZetaAddress, "Zeta"}, {AlphaAddress, "Alpha"}, {MidAddress, "Mid"}};
    for (const auto& entry : modules) {
        QBaseModule* module = m_rig->project->CreateModuleItem(QBaseModuleDefs::ModuleType(entry.first >> 24),
                                                              entry.first, QVersionNumber(1));
        QVERIFY(module);
        module->setModuleName(entry.second);
    }
}

void TstMyResetModuleForm::cleanup()
{
    m_rig.reset();
}

std::unique_ptr<MyResetModuleForm> TstMyResetModuleForm::makeDialog(bool connected)
{
    if (connected && !m_rig->open())
        return nullptr;
    return std::make_unique<MyResetModuleForm>(nullptr, *m_rig->project, m_rig->manager.get());
}

void TstMyResetModuleForm::formTexts()
{
    auto dialog = makeDialog(false);
    QCOMPARE(dialog->objectName(), QString("MyResetModuleForm"));
    QCOMPARE(dialog->windowTitle(), QString("Restart module"));
    QCOMPARE(dialog->size(), QSize(768, 379));
    QCOMPARE(resetChild<QLineEdit>(*dialog, "leAbsAddr")->placeholderText(), QString("5D00009C"));
    QVERIFY(resetChild<QRadioButton>(*dialog, "radSoft")->isChecked());
    QVERIFY(!resetChild<QRadioButton>(*dialog, "radHard")->isChecked());
    QCOMPARE(resetChild<QPushButton>(*dialog, "pbClear")->text(), QString("Clear"));
    auto* soft = resetChild<QLabel>(*dialog, "lbSoftDesc");
    QCOMPARE(soft->textFormat(), Qt::RichText);
    QVERIFY(soft->wordWrap());
    QCOMPARE(soft->text(), QString("Soft restart<br>This is useful for Ethernet module like XJERV02, XJERV04, XUPOK02, "
                                   "XOLM05 to quickly open application from its storage.<br><b>This do not send the "
                                   "currently opened application in Ambervault !!</b><br><i>On non Ethernet module "
                                   "this has the same effect as a hard reset</i>"));
    QCOMPARE(resetChild<QLabel>(*dialog, "lbHardDesc")->text(),
             QString("Hard restart<br>The module will be completely restarted. It is equivalent to removing power "
                     "supply and put it back."));
    QVERIFY(applyButton(*dialog)->isEnabled());
}

void TstMyResetModuleForm::moduleListSortedFirstMadeCurrent()
{
    auto dialog = makeDialog(false);
    auto* list = resetChild<QComboBox>(*dialog, "cbModList");
    QStringList expected;
    for (quint32 address : {AlphaAddress, MidAddress, ZetaAddress}) {
        const QBaseModule* module = m_rig->project->getModuleFromAddress(address);
        expected << module->getModuleNameWithAdr(false, false)
                + QStringLiteral(" [LOC:%1]").arg(module->getLocaleAdrInString(false));
    }
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    QCOMPARE(shown, expected);
    QCOMPARE(list->itemData(0).toUInt(), AlphaAddress);
    QCOMPARE(list->currentIndex(), 2);
    QCOMPARE(resetChild<QLineEdit>(*dialog, "leAbsAddr")->text(), QString("09000101"));
    QVERIFY(resetChild<QLineEdit>(*dialog, "leAbsAddr")->styleSheet().isEmpty());
}

void TstMyResetModuleForm::choosingInTheListWritesLowerCase()
{
    auto dialog = makeDialog(false);
    resetChild<QComboBox>(*dialog, "cbModList")->setCurrentIndex(1);
    QCOMPARE(resetChild<QLineEdit>(*dialog, "leAbsAddr")->text(), QString("5d00009c"));
    QVERIFY(resetChild<QLineEdit>(*dialog, "leAbsAddr")->styleSheet().isEmpty());
}

void TstMyResetModuleForm::typingAnAddress_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("style");
    const QString typing = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
    const QString invalid = QStringLiteral("QLineEdit {background-color:#FFA07A;}");
    QTest::newRow("upper case") << "5D00009C" << 1 << typing;
    QTest::newRow("lower case") << "0a000202" << 0 << typing;
    QTest::newRow("not in the project") << "0A000555" << -1 << typing;
    QTest::newRow("seven digits") << "5D00009" << -1 << invalid;
    QTest::newRow("nine digits") << "5D00009C0" << -1 << invalid;
    QTest::newRow("not hexadecimal") << "5D00009G" << -1 << invalid;
}

void TstMyResetModuleForm::typingAnAddress()
{
    QFETCH(QString, typed);
    QFETCH(int, selected);
    QFETCH(QString, style);
    auto dialog = makeDialog(false);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* field = resetChild<QLineEdit>(*dialog, "leAbsAddr");
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(resetChild<QComboBox>(*dialog, "cbModList")->currentIndex(), selected);
    QCOMPARE(field->styleSheet(), style);
}

void TstMyResetModuleForm::restartSentAndReported_data()
{
    QTest::addColumn<bool>("soft");
    QTest::newRow("soft") << true;
    QTest::newRow("hard") << false;
}

void TstMyResetModuleForm::restartSentAndReported()
{
    QFETCH(bool, soft);
    auto dialog = makeDialog();
    QVERIFY(dialog);
    FakeMaster::EmulatedModule& module = m_rig->master->addModule(MidAddress);
    module.reportsReset = true;
    resetChild<QComboBox>(*dialog, "cbModList")->setCurrentIndex(1);
    resetChild<QRadioButton>(*dialog, soft ? "radSoft" : "radHard")->setChecked(true);
    applyButton(*dialog)->click();
    QVERIFY(dialog->getPendingFrame().isValid());
    QVERIFY(waitForTreatComPc([&] { return logLines(*dialog).size() == 3; }, 5000));

    QCOMPARE(resetItems(*m_rig->master), QList<QByteArray>({expectedReset(MidAddress, soft).toWire()}));
    QCOMPARE(m_rig->master->emulatedModule(MidAddress)->resetGuardWords,
             QList<QByteArray>({soft ? QByteArray(MyFrameDecEnum::GuardWordAllModules) : QByteArray(MyFrameDecEnum::GuardWord)}));
    QCOMPARE(logLines(*dialog), QStringList({"Send reset to " + refName(MidAddress),
                                             "Module " + refName(MidAddress) + " has acknowledged a command",
                                             "Module " + refName(MidAddress) + " has reset"}));
    QVERIFY(!dialog->getPendingFrame().isValid());
}

void TstMyResetModuleForm::typedValidAddressIsSent()
{
    auto dialog = makeDialog();
    QVERIFY(dialog);
    m_rig->master->addModule(StrangerAddress).reportsReset = true;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* field = resetChild<QLineEdit>(*dialog, "leAbsAddr");
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, "0A000555");
    QVERIFY(!field->styleSheet().isEmpty());
    resetChild<QRadioButton>(*dialog, "radHard")->setChecked(true);
    applyButton(*dialog)->click();
    QVERIFY(waitForTreatComPc([&] { return logLines(*dialog).size() == 3; }, 5000));
    QCOMPARE(resetItems(*m_rig->master), QList<QByteArray>({expectedReset(StrangerAddress, false).toWire()}));
    QCOMPARE(logLines(*dialog).last(), "Module " + refName(StrangerAddress) + " has reset");
}

void TstMyResetModuleForm::resetReportsOfAnyModule_data()
{
    QTest::addColumn<int>("addressFormat");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("line");
    QTest::newRow("absolute") << 0x18 << StrangerAddress << "Module " + refName(StrangerAddress) + " has reset";
    QTest::newRow("local") << 0x10 << 37u << "Module with local address 37 has reset";
    QTest::newRow("other format") << 0x08 << 5u << QString();
}

void TstMyResetModuleForm::resetReportsOfAnyModule()
{
    QFETCH(int, addressFormat);
    QFETCH(quint32, address);
    QFETCH(QString, line);
    auto dialog = makeDialog();
    QVERIFY(dialog);
    // A pending restart to a module that never answers.
    m_rig->master->setAutoAck(false);
    applyButton(*dialog)->click();
    QVERIFY(dialog->getPendingFrame().isValid());
    m_rig->master->sendFrameToAll(fromModule(DidResetCommand, quint8(addressFormat), address));
    QVERIFY(waitForTreatComPc([&] { return !dialog->getPendingFrame().isValid(); }, 5000));
    const QStringList expected = line.isEmpty() ? QStringList({"Send reset to " + refName(ZetaAddress)})
                                                : QStringList({"Send reset to " + refName(ZetaAddress), line});
    QCOMPARE(logLines(*dialog), expected);
}

void TstMyResetModuleForm::acknowledgeOnlyWhilePending()
{
    auto dialog = makeDialog();
    QVERIFY(dialog);
    m_rig->master->setAutoAck(false);
    const QString acknowledged = "Module " + refName(MidAddress) + " has acknowledged a command";
    int seen = 0;
    connect(m_rig->manager.get(), &MyTreatComPc::transfertFrame, this, [&seen] { ++seen; });
    const auto inject = [&](const FakeMasterFrame& frame) {
        const int before = seen;
        m_rig->master->sendFrameToAll(frame);
        return waitForTreatComPc([&] { return seen > before; }, 5000);
    };

    // Nothing pending: not logged.
    QVERIFY(inject(fromModule(AckCommand, 0x18, MidAddress)));
    QVERIFY(logLines(*dialog).isEmpty());

    applyButton(*dialog)->click();
    // Addressed to the master: logged, still pending.
    QVERIFY(inject(fromModule(AckCommand, 0x18, MidAddress, 0)));
    QVERIFY(dialog->getPendingFrame().isValid());
    // Addressed to the program: logged, the pending state ends.
    QVERIFY(inject(fromModule(AckCommand, 0x10, 12)));
    QVERIFY(!dialog->getPendingFrame().isValid());
    QVERIFY(inject(fromModule(AckCommand, 0x18, MidAddress)));
    QCOMPARE(logLines(*dialog), QStringList({"Send reset to " + refName(ZetaAddress), acknowledged,
                                             "Module with local address 12 has acknowledged a command"}));
}

void TstMyResetModuleForm::frameThatCannotLeaveIsToldOnce_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("master not connected") << false;
    QTest::newRow("session answering as another master") << true;
}

void TstMyResetModuleForm::frameThatCannotLeaveIsToldOnce()
{
    QFETCH(bool, connected);
    auto dialog = makeDialog(connected);
    MyTreatComPc::ComError cause = MyTreatComPc::ComFailure;
    if (connected) {
        m_rig->manager->setIdentityBinding(true);
        m_rig->manager->refuseSessionIdentity(0x54000999, QStringLiteral("The master on this connection is another."));
        cause = MyTreatComPc::ComIdentityRefused;
    }
    applyButton(*dialog)->click();
    const QString error = m_rig->manager->getErrorText(cause);
    QCOMPARE(logLines(*dialog), QStringList({"Send reset to " + refName(ZetaAddress),
                                             "Unable to send reset to module " + refName(ZetaAddress) + " : " + error}));
}

void TstMyResetModuleForm::withoutTaskManagerNothingIsSent()
{
    MyResetModuleForm dialog(nullptr, *m_rig->project, nullptr);
    QVERIFY(!applyButton(dialog)->isEnabled());
    applyButton(dialog)->click();
    QVERIFY(logLines(dialog).isEmpty());
    QVERIFY(!dialog.getPendingFrame().isValid());
}

void TstMyResetModuleForm::clearEmptiesLogAndPending()
{
    auto dialog = makeDialog();
    QVERIFY(dialog);
    m_rig->master->setAutoAck(false);
    applyButton(*dialog)->click();
    QVERIFY(dialog->getPendingFrame().isValid());
    resetChild<QPushButton>(*dialog, "pbClear")->click();
    QVERIFY(logLines(*dialog).isEmpty());
    QVERIFY(!dialog->getPendingFrame().isValid());
}

AMBERVAULT_TEST_WIDGETS(TstMyResetModuleForm)
#include "tst_myresetmoduleform.moc"
