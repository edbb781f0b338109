/*
 * Exercises the settings dialog of the XOLM02 and XOLM04 screens, from the values it shows on
 * opening to what OK, Cancel and "Apply now" do with them. init() prepares one module with known
 * names, access code, volume and address, and most tests open the dialog on it without a
 * connection. Typed fields are judged one by one as they change, then again when OK is pressed,
 * and only a fully accepted dialog writes to the module. The last two tests use a separate project
 * connected to a fake master, so the dialog can read and set the network state of an emulated
 * device. Even there, questions to the user are answered and recorded through the shared rig.
 */
#include "app/modules/mymoduleinfowidget.h"
#include "app/modules/xolm02form.h"
#include "app/sensors/sensorsrig.h"
#include "core/com/myxolm02networkexchange.h"
#include "core/io/qinputio.h"
#include "core/modules/ip/qxolm02module.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using namespace ObjectEditorsTest;

// Lets the enum travel through the data table of okAppliesAfterAMismatch(), since addColumn and
// QFETCH need a type known to QVariant. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MyUserQuestion::Button)

namespace Xolm02FormTest {

// These two strings are compared character for character with the field's style sheet, so a change
// of colour or spacing in the dialog must be repeated here.
const QString xolm02Editing = QStringLiteral("QLineEdit {background-color:#FFEFD5;}");
const QString xolm02Refused = QStringLiteral("QLineEdit {background-color:#FFA07A;}");

QLineEdit* xolm02InfoName(QDialog& dialog)
{
    return child<MyModuleInfoWidget>(dialog, "gbModuleInfo")->findChild<QLineEdit*>();
}

// The Delete key empties the field before typing, so an empty text really clears it. The refusal
// tests rely on this for their empty address and empty code.
void xolm02Type(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

QPushButton* xolm02Button(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, "buttonBoxOkCancel")->button(which);
}

// On the box's indicator: a click past the end of its text does nothing.
void xolm02Tick(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// The icon is recognised by the "iconName" property on the label, not by its pixels; a label
// without that property gives an empty string.
QString xolm02Icon(QDialog& dialog, const char* label)
{
    return child<QLabel>(dialog, label)->property("iconName").toString();
}

// Writes straight to the module's parameters, past the dialog's checks. An empty text yields a
// null address, as used for the DHCP case.
void xolm02StoreNetwork(QXolm02Module* module, bool dhcp, const QString& ip)
{
    module->getParamRef().setUseDhcp(dhcp);
    module->getParamRef().setHostAdress(QHostAddress(ip));
}

} // namespace Xolm02FormTest

using namespace Xolm02FormTest;

// Unless a test builds its own connected rig, it works on m_module, which init() has just created
// with the same known values.
class TestXolm02Form : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, ahead of any init(), so the types are registered before a
    // communication rig is created.
    void initTestCase() { TestTreatComPcRig::registerTypes(); }
    void init()
    {
        m_rig.reset(new ObjectEditorsRig);
        m_module = dynamic_cast<QXolm02Module*>(m_rig->addModule(QBaseModuleDefs::XOLM04, 0x120));
        // A failed check in init() makes QtTest skip the test itself, so the tests can use
        // m_module without checking it again.
        QVERIFY(m_module);
        m_module->setModuleName(QStringLiteral("Hall screen"));
        for (int n = 0; n < 4; ++n)
            m_module->getIo(n)->setIoName(QStringLiteral("Input %1").arg(n + 1));
        // The LEDs are I/Os 10 to 13 but are numbered from 1 in their names: I/O 10 becomes "Led
        // 1" and I/O 13 "Led 4".
        for (int n = 10; n < 14; ++n)
            m_module->getIo(n)->setIoName(QStringLiteral("Led %1").arg(n - 9));
        m_module->getIo(20)->setIoName(QStringLiteral("Lock"));
        // Only the third input has long push set, so a check box wired to the wrong input shows
        // up.
        dynamic_cast<QInputIo*>(m_module->getIo(2))->setLongPush(true);
        // A code below 1000 shows whether the dialog pads it to four digits.
        m_module->getParamRef().setAccesCode(42);
        m_module->getParamRef().setSpeakerVolume(35);
        xolm02StoreNetwork(m_module, false, QStringLiteral("192.168.1.40"));
    }
    void cleanup() { m_rig.reset(); }

    void opensWithTheModule()
    {
        // Opened from an LED, the dialog must still show the whole module and not just that I/O.
        xolm02form dialog(nullptr, m_module->getIo(11), m_rig->manager.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings of XOLM04"));
        QCOMPARE(xolm02InfoName(dialog)->text(), QStringLiteral("Hall screen"));
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(dialog.getLineEdit(n)->text(), QStringLiteral("Input %1").arg(n + 1));
            QCOMPARE(dialog.getCheckBoxLong(n)->isChecked(), n == 2);
            // getLineEdit() is addressed by I/O number, so the LED fields answer to 10 to 13 and
            // not to 4 to 7.
            QCOMPARE(dialog.getLineEdit(n + 10)->text(), QStringLiteral("Led %1").arg(n + 1));
        }
        // Numbers without a field give null: 4 lies between the inputs and the LEDs, and I/O 10 is
        // an LED, which has no long-push box.
        QVERIFY(!dialog.getLineEdit(4));
        QVERIFY(!dialog.getCheckBoxLong(10));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditScreenLock")->text(), QStringLiteral("Lock"));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditCode")->text(), QStringLiteral("0042"));
        QCOMPARE(child<QLineEdit>(dialog, "lineEditCode")->toolTip(), QStringLiteral("A 4-digit code"));
        QVERIFY(!child<QCheckBox>(dialog, "checkBoxUseDHPC")->isChecked());
        QCOMPARE(child<QLineEdit>(dialog, "lineEditIpAdr")->text(), QStringLiteral("192.168.1.40"));
        // Loading the address must not count as an edit, so the field has no colour yet.
        QCOMPARE(child<QLineEdit>(dialog, "lineEditIpAdr")->styleSheet(), QString());
        QVERIFY(!child<QGroupBox>(dialog, "groupBoxVolume")->isHidden());
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxSpeakerVolume")->value(), 35);
        // As long as no device has answered, both states show the question icon and the current
        // address reads 0.0.0.0.
        QCOMPARE(xolm02Icon(dialog, "lbCableState"), QStringLiteral(":/Icons/InterroAway"));
        QCOMPARE(xolm02Icon(dialog, "lbDhcpState"), QStringLiteral(":/Icons/InterroAway"));
        QCOMPARE(child<QLabel>(dialog, "labelCurrentIpAddressData")->text(), QStringLiteral("0.0.0.0"));
        // The timer already runs after construction, before the dialog is ever shown, with a
        // period of ten seconds.
        QVERIFY(dialog.refreshStatusTimer().isActive());
        QCOMPARE(dialog.refreshStatusTimer().interval(), 10000);
        // Not connected: no read.
        QCOMPARE(dialog.exchange()->getStep(), int(MyXolm02NetworkExchange::StepIdle));
    }

    void dhcpEmptiesAndDisablesTheAddress()
    {
        xolm02StoreNetwork(m_module, true, QString());
        xolm02form dialog(nullptr, m_module->getIo(0), m_rig->manager.get());
        auto* ip = child<QLineEdit>(dialog, "lineEditIpAdr");
        QVERIFY(child<QCheckBox>(dialog, "checkBoxUseDHPC")->isChecked());
        QCOMPARE(ip->text(), QString());
        QVERIFY(!ip->isEnabled());
        // An empty address is no obstacle to applying while DHCP is on, since the address field is
        // then out of use.
        QVERIFY(child<QPushButton>(dialog, "pushButtonApply")->isEnabled());
    }

    void judgesTheAccessCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("okEnabled");
        QTest::newRow("one digit") << "7" << false;
        QTest::newRow("three digits") << "123" << false;
        QTest::newRow("four digits") << "1234" << true;
        // "12ab" is four characters long, so a check of the length alone would enable OK if the
        // letters got into the field.
        QTest::newRow("letters refused") << "12ab" << false;
    }
    void judgesTheAccessCode()
    {
        QFETCH(QString, typed);
        QFETCH(bool, okEnabled);
        xolm02form dialog(nullptr, m_module->getIo(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* code = child<QLineEdit>(dialog, "lineEditCode");
        xolm02Type(code, typed);
        QCOMPARE(xolm02Button(dialog, QDialogButtonBox::Ok)->isEnabled(), okEnabled);
        // Colour and button have to agree: the editing colour goes with an enabled OK, the refusal
        // colour with a disabled one.
        QCOMPARE(code->styleSheet(), okEnabled ? xolm02Editing : xolm02Refused);
    }

    // Each handler decides OK from its own field: ticking DHCP clears the
    // address colour but leaves OK as the address left it; an acceptable
    // code enables it again.
    void okFollowsTheLastHandler()
    {
        xolm02form dialog(nullptr, m_module->getIo(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ip = child<QLineEdit>(dialog, "lineEditIpAdr");
        // An unfinished address blocks both ways of using it, OK and "Apply now".
        xolm02Type(ip, QStringLiteral("10.0"));
        QCOMPARE(ip->styleSheet(), xolm02Refused);
        QVERIFY(!xolm02Button(dialog, QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonApply")->isEnabled());
        xolm02Tick(child<QCheckBox>(dialog, "checkBoxUseDHPC"));
        QCOMPARE(ip->styleSheet(), QString());
        QVERIFY(!ip->isEnabled());
        QVERIFY(!xolm02Button(dialog, QDialogButtonBox::Ok)->isEnabled());
        // Ticking DHCP frees "Apply now" although OK stays blocked, so the two buttons are not
        // switched together.
        QVERIFY(child<QPushButton>(dialog, "pushButtonApply")->isEnabled());
        // The code's handler looks only at the code: 5555 is acceptable, so OK comes back without
        // the address being judged again.
        xolm02Type(child<QLineEdit>(dialog, "lineEditCode"), QStringLiteral("5555"));
        QVERIFY(xolm02Button(dialog, QDialogButtonBox::Ok)->isEnabled());
    }

    void okWritesTheModule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<int>("volume");
        QTest::newRow("XOLM04, fixed address") << 55 << false << 60;
        QTest::newRow("XOLM04, dhcp") << 55 << true << 60;
        // The volume column holds the value expected after the save. The test sets 60 in every
        // row, but the XOLM02 hides its volume group and must keep the 35 stored beforehand.
        QTest::newRow("XOLM02 keeps the volume") << 50 << false << 35;
    }
    void okWritesTheModule()
    {
        QFETCH(int, type);
        QFETCH(bool, dhcp);
        QFETCH(int, volume);
        auto* module = m_module;
        // The prepared module is an XOLM04, so the XOLM02 row adds its own at another address and
        // gives it the same volume and network values.
        if (type == 50) {
            module = dynamic_cast<QXolm02Module*>(m_rig->addModule(QBaseModuleDefs::XOLM02, 0x121));
            QVERIFY(module);
            module->getParamRef().setSpeakerVolume(35);
            xolm02StoreNetwork(module, false, QStringLiteral("192.168.1.40"));
        }
        xolm02form dialog(nullptr, module->getIo(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(child<QGroupBox>(dialog, "groupBoxVolume")->isHidden(), type == 50);
        xolm02Type(xolm02InfoName(dialog), QStringLiteral("Kitchen screen"));
        xolm02Type(dialog.getLineEdit(1), QStringLiteral("Door"));
        // Long push is off for this input in the prepared module, so one click switches it on.
        QTest::mouseClick(dialog.getCheckBoxLong(1), Qt::LeftButton);
        xolm02Type(dialog.getLineEdit(13), QStringLiteral("Alarm led"));
        xolm02Type(child<QLineEdit>(dialog, "lineEditScreenLock"), QStringLiteral("Child lock"));
        xolm02Type(child<QLineEdit>(dialog, "lineEditCode"), QStringLiteral("0815"));
        // Set from code, so it works on the hidden box too; that is how the XOLM02 row shows that
        // a changed but hidden volume is ignored.
        child<QSpinBox>(dialog, "spinBoxSpeakerVolume")->setValue(60);
        // The address has to be typed before DHCP is ticked, because ticking disables the field.
        xolm02Type(child<QLineEdit>(dialog, "lineEditIpAdr"), QStringLiteral("10.1.2.3"));
        if (dhcp)
            xolm02Tick(child<QCheckBox>(dialog, "checkBoxUseDHPC"));
        QTest::mouseClick(xolm02Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Accepting must stop the periodic status refresh.
        QVERIFY(!dialog.refreshStatusTimer().isActive());
        QCOMPARE(module->getModuleName(), QStringLiteral("Kitchen screen"));
        QCOMPARE(module->getIo(1)->getIoName(), QStringLiteral("Door"));
        QVERIFY(dynamic_cast<QInputIo*>(module->getIo(1))->getLongPush() != 0);
        QCOMPARE(module->getIo(13)->getIoName(), QStringLiteral("Alarm led"));
        QCOMPARE(module->getIo(20)->getIoName(), QStringLiteral("Child lock"));
        // The leading zero is padding only: "0815" is read as decimal and stored as 815.
        QCOMPARE(module->getParamConst().getAccessCode(), quint16(815));
        QCOMPARE(int(module->getParamConst().getSpeakerVolume()), volume);
        QCOMPARE(module->getParamConst().getUseDhcp(), dhcp);
        QCOMPARE(module->getParamConst().getHostAdress(),
                 dhcp ? QHostAddress() : QHostAddress(QStringLiteral("10.1.2.3")));
        // Without a connection there is no device state to compare with, so OK closes without a
        // question.
        QVERIFY(m_rig->answers.asked.isEmpty());
    }

    // A refused OK writes nothing, not even the module name, and the
    // status refresh goes on.
    void refusedOkWritesNothing_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focused");
        // Each row has one bad field and one good one, and names the message and the field that
        // should receive the focus.
        QTest::newRow("empty address") << QString() << "1111" << "IP address" << "invalid format" << "lineEditIpAdr";
        QTest::newRow("two-digit code") << "10.0.0.9" << "12" << "Access code"
                                        << "The access code must have four digits." << "lineEditCode";
        QTest::newRow("empty code") << "10.0.0.9" << QString() << "Access code"
                                    << "The access code must have four digits." << "lineEditCode";
    }
    void refusedOkWritesNothing()
    {
        QFETCH(QString, ip);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, focused);
        // The whole project is serialised before the dialog opens, so the comparison at the end
        // also catches writes to values not checked one by one.
        const QByteArray before = SensorsTest::projectBytes(*m_rig->project);
        xolm02form dialog(nullptr, m_module->getIo(0), m_rig->manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The name is valid in itself; it would reach the module if OK stored anything before
        // checking all fields.
        xolm02Type(xolm02InfoName(dialog), QStringLiteral("Renamed"));
        // The valid field last: each field's handler alone decides the OK button.
        if (ip.isEmpty())
            xolm02Type(child<QLineEdit>(dialog, "lineEditIpAdr"), ip);
        xolm02Type(child<QLineEdit>(dialog, "lineEditCode"), code);
        if (!ip.isEmpty())
            xolm02Type(child<QLineEdit>(dialog, "lineEditIpAdr"), ip);
        xolm02Type(dialog.getLineEdit(0), QStringLiteral("Not written"));
        // The answer must be queued before the click, since the question is asked and answered
        // while the click is being handled.
        m_rig->answers.addAnswer(MyUserQuestion::Ok);
        QTest::mouseClick(xolm02Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, title);
        QCOMPARE(m_rig->answers.asked.first().text, text);
        QVERIFY(dialog.isVisible());
        QCOMPARE(m_module->getModuleName(), QStringLiteral("Hall screen"));
        QCOMPARE(m_module->getIo(0)->getIoName(), QStringLiteral("Input 1"));
        QVERIFY(dialog.refreshStatusTimer().isActive());
        // The last typing was in the first input's name field, so the focus can only be here if
        // the refusal moved it.
        QVERIFY(child<QLineEdit>(dialog, qPrintable(focused))->hasFocus());
        QCOMPARE(SensorsTest::projectBytes(*m_rig->project), before);
    }

    // The code is masked until the reveal button is pressed.
    void accessCodeIsMasked()
    {
        m_module->getParamRef().setAccesCode(42);
        xolm02form dialog(nullptr, m_module->getIo(0), m_rig->manager.get());
        auto* code = child<QLineEdit>(dialog, "lineEditCode");
        QCOMPARE(code->text(), QStringLiteral("0042"));
        // Masking changes only what is drawn; text() still returns the real digits, as the line
        // above shows.
        QCOMPARE(code->echoMode(), QLineEdit::Password);
        auto* reveal = child<QToolButton>(dialog, "toolButtonShowCode");
        QTest::mouseClick(reveal, Qt::LeftButton);
        QCOMPARE(code->echoMode(), QLineEdit::Normal);
        // The button works as a toggle, so a second click hides the code again.
        QTest::mouseClick(reveal, Qt::LeftButton);
        QCOMPARE(code->echoMode(), QLineEdit::Password);
    }

    // A speaker volume beyond its box is kept as stored until the box is edited.
    void volumeBeyondTheBoxKept_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("typed"); // -1: untouched
        QTest::addColumn<int>("written");
        // A spin box clamps a value beyond its range, so writing its content back blindly would
        // lower the stored volume. An untouched box must therefore leave the module's own value in
        // place.
        QTest::newRow("255 untouched") << 255 << -1 << 255;
        QTest::newRow("101 untouched") << 101 << -1 << 101;
        QTest::newRow("100 untouched") << 100 << -1 << 100;
        QTest::newRow("200 edited to 60") << 200 << 60 << 60;
        // Zero is a genuine edit, which is why -1 and not 0 marks the untouched rows.
        QTest::newRow("200 edited to 0") << 200 << 0 << 0;
    }
    void volumeBeyondTheBoxKept()
    {
        QFETCH(int, volume);
        QFETCH(int, typed);
        QFETCH(int, written);
        m_module->getParamRef().setSpeakerVolume(quint8(volume));
        xolm02form dialog(nullptr, m_module->getIo(0), m_rig->manager.get());
        if (typed >= 0)
            child<QSpinBox>(dialog, "spinBoxSpeakerVolume")->setValue(typed);
        QTest::mouseClick(xolm02Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(m_module->getParamConst().getSpeakerVolume()), written);
        // The same OK also writes the access code, and the padded "0042" must return as 42.
        QCOMPARE(int(m_module->getParamConst().getAccessCode()), 42);
    }

    void cancelWritesNothing()
    {
        xolm02form dialog(nullptr, m_module->getIo(0), m_rig->manager.get());
        // Valid edits are made first, so the checks below show that Cancel discards them and not
        // that there was nothing to write.
        xolm02Type(xolm02InfoName(dialog), QStringLiteral("Other"));
        xolm02Type(dialog.getLineEdit(0), QStringLiteral("Other"));
        QTest::mouseClick(xolm02Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(m_module->getModuleName(), QStringLiteral("Hall screen"));
        QCOMPARE(m_module->getIo(0)->getIoName(), QStringLiteral("Input 1"));
    }

    void refusesToOpen_data()
    {
        QTest::addColumn<bool>("withManager");
        QTest::addColumn<bool>("otherModule");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no task manager") << false << false << "No MyTreatComPc provided, abort opening";
        // Here the manager is present and only the module type is wrong, so each row triggers
        // exactly one of the two refusals.
        QTest::newRow("another module") << true << true << "Unable to convert QBaseModule to QXolm02Module";
    }
    void refusesToOpen()
    {
        QFETCH(bool, withManager);
        QFETCH(bool, otherModule);
        QFETCH(QString, warning);
        QBaseModule* other = m_rig->addModule(QBaseModuleDefs::XFOSI01, 0x122);
        // Registered before the constructor, where the message may already be raised; if it never
        // appears, QtTest reports a failure.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        xolm02form dialog(nullptr, otherModule ? other->getIo(0) : m_module->getIo(0),
                          withManager ? m_rig->manager.get() : nullptr);
        // exec() has to return by itself, because nothing in this test closes the dialog.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(m_rig->answers.asked.isEmpty());
    }

    // Behind a fake master: the status group shows the device, OK finds the
    // project differs, Yes applies, reads back and closes the dialog.
    void okAppliesAfterAMismatch_data()
    {
        QTest::addColumn<MyUserQuestion::Button>("answer");
        QTest::newRow("yes applies") << MyUserQuestion::Yes;
        QTest::newRow("no closes") << MyUserQuestion::No;
    }
    void okAppliesAfterAMismatch()
    {
        QFETCH(MyUserQuestion::Button, answer);
        // This rig has its own project and manager; m_module plays no part here, while m_rig still
        // supplies the answers to questions.
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        auto* module = dynamic_cast<QXolm02Module*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XOLM02, 0x123, QVersionNumber(32, 0, 1)));
        QVERIFY(module);
        xolm02StoreNetwork(module, false, QStringLiteral("192.168.1.60"));
        // The emulated device takes the address of the project's module, so requests for that
        // module reach it. It is set up before the connection is opened.
        FakeMaster::EmulatedModule& screen = com.master->addLightModule(module->getAbsoluteAdr());
        screen.versionText = "PROG C 4.1.0";
        screen.ethSettable = true;
        screen.ethDhcp = true;
        screen.ethAddressAnswer = QByteArray::fromHex("0300c0a80105ffffff00");
        QVERIFY(com.open());
        // Declared after the rig, so the dialog is destroyed before the manager it uses.
        xolm02form dialog(nullptr, module->getIo(0), com.manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // OK can only compare once the device state has arrived, so the test waits until the first
        // read is complete and the exchange is at rest.
        QVERIFY(waitForTreatComPc([&]() { return dialog.exchange()->hasDeviceState() && !dialog.exchange()->isActive(); },
                                  3000));
        QCOMPARE(xolm02Icon(dialog, "lbCableState"), QStringLiteral(":/Icons/YesVGreen"));
        QCOMPARE(xolm02Icon(dialog, "lbDhcpState"), QStringLiteral(":/Icons/YesVGreen"));
        QCOMPARE(child<QLabel>(dialog, "labelCurrentIpAddressData")->text(), QStringLiteral("192.168.1.5"));
        // The version comes from the device's answer, 4.1.0, and not from the 32.0.1 with which
        // the module was created.
        QCOMPARE(child<MyModuleInfoWidget>(dialog, "gbModuleInfo")->getVersion(), QVersionNumber(4, 1, 0));

        m_rig->answers.addAnswer(answer);
        // A spare answer in case a second question is asked; the later check that only one was
        // recorded shows that it stays unused.
        m_rig->answers.addAnswer(MyUserQuestion::No);
        QTest::mouseClick(xolm02Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(m_rig->answers.asked.size(), 1);
        QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Missmatch configuration"));
        QVERIFY(m_rig->answers.asked.first().text.contains(QStringLiteral("configuration.<br>This operation")));
        // With Yes the dialog closes only after the values have been sent and read back, which
        // needs the event loop to run, so acceptance is waited for in both rows.
        QVERIFY(waitForTreatComPc([&]() { return dialog.result() == QDialog::Accepted; }, 3000));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(m_rig->answers.asked.size(), 1);
        FakeMaster::EmulatedModule* emulated = com.master->emulatedModule(module->getAbsoluteAdr());
        if (answer == MyUserQuestion::Yes) {
            // The order counts as well as the content: the address goes out first and the DHCP
            // setting second, after which the device has DHCP off.
            QCOMPARE(emulated->ethSets,
                     (QList<QByteArray>{QByteArray::fromHex("0300c0a8013c"), QByteArray::fromHex("0a00")}));
            QVERIFY(!emulated->ethDhcp);
        } else {
            // No still accepts the dialog but sends nothing, so the device keeps its settings.
            QVERIFY(emulated->ethSets.isEmpty());
        }
        // Either way the project's address stands: applying copies from the project to the device,
        // not the other way round.
        QCOMPARE(module->getParamConst().getHostAdress(), QHostAddress(QStringLiteral("192.168.1.60")));
    }

    // "Apply now" with DHCP ticked sends 0.0.0.0, then the flag 1.
    void applyNowSendsTheFields()
    {
        TestTreatComPcRig com;
        QVERIFY(com.create(true));
        auto* module = dynamic_cast<QXolm02Module*>(
            com.project->CreateModuleItem(QBaseModuleDefs::XOLM04, 0x124, QVersionNumber(31)));
        QVERIFY(module);
        // The project holds a fixed address with DHCP off, so DHCP can only reach the device from
        // the ticked box.
        xolm02StoreNetwork(module, false, QStringLiteral("192.168.1.60"));
        FakeMaster::EmulatedModule& screen = com.master->addLightModule(module->getAbsoluteAdr());
        screen.ethSettable = true;
        QVERIFY(com.open());
        xolm02form dialog(nullptr, module->getIo(0), com.manager.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        xolm02Tick(child<QCheckBox>(dialog, "checkBoxUseDHPC"));
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonApply"), Qt::LeftButton);
        FakeMaster::EmulatedModule* emulated = com.master->emulatedModule(module->getAbsoluteAdr());
        // The two settings go out one after the other through the event loop, so the test waits
        // for both before comparing their order.
        QVERIFY(waitForTreatComPc([&]() { return emulated->ethSets.size() == 2; }, 3000));
        QCOMPARE(emulated->ethSets,
                 (QList<QByteArray>{QByteArray::fromHex("030000000000"), QByteArray::fromHex("0a01")}));
        // The second setting is not the end of the exchange; the test also waits for it to return
        // to idle and release its binding before the dialog is destroyed.
        QVERIFY(waitForTreatComPc([&]() { return dialog.exchange()->getStep() == MyXolm02NetworkExchange::StepIdle
                                              && !dialog.exchange()->isBound(); },
                                  3000));
        // Nothing is written by "Apply now" itself.
        QVERIFY(!module->getParamConst().getUseDhcp());
    }

private:
    std::unique_ptr<ObjectEditorsRig> m_rig;
    // Not owned here: it refers to the module added through m_rig and is replaced by each init(),
    // so it must not be used after cleanup().
    QXolm02Module* m_module = nullptr;
};

AMBERVAULT_TEST_WIDGETS(TestXolm02Form)
#include "tst_xolm02form.moc"
