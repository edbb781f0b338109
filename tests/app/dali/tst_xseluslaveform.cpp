/*
 * Drives the xseluslaveform dialog with synthesized keys and clicks and checks what reaches the
 * QDaliIo record it was opened on. Each test runs on a new project, module and question recorder
 * built by init(), then calls addSlave() to put one slave with known values on the module. The
 * dialog's messages are not shown to a user but read back from m_answers, so a test can tell a
 * refusal from an accepted edit. The _data functions supply the rows for the test of the same
 * name. The last test reaches the dialog through XseluForm instead of constructing it directly.
 */
#include "app/dali/mydalislavecompareform.h"
#include "app/dali/xseluform.h"
#include "app/dali/xseluslaveform.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qdaliio.h"
#include "core/modules/bus/qselumodule.h"
#include "core/project/myobxmanager.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace XseluSlaveFormTest {

// Serial of the module made in init(). The second module in refusals() takes 0x23, so the two
// differ within one project.
constexpr quint32 SlaveSerial = 0x22;

// Finds a descendant by type and object name. A missing child ends the whole run through qFatal,
// because QVERIFY cannot return from a function that yields a value; callers can therefore use the
// result unchecked. Renaming a widget in the dialog breaks the lookup here.
template <typename T>
T* slaveChild(QWidget& parent, const char* name)
{
    T* widget = parent.findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QSpinBox* slaveSpin(QWidget& dialog, const char* name) { return slaveChild<QSpinBox>(dialog, name); }

// QDialogButtonBox::button() gives null when the box lacks that standard button, so ask only for
// buttons the dialog has.
QPushButton* slaveButton(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    return slaveChild<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

// Enters a value as a user would, so the field's own limits and editing signals take part.
// Selecting first makes the digits replace the old text: with 250 shown, typing 60 must give 60
// and not digits added to 250.
void slaveTypeValue(QSpinBox* box, int value)
{
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
}

} // namespace XseluSlaveFormTest

using namespace XseluSlaveFormTest;

class TestXseluSlaveForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestTreatComPcRig::registerTypes(); }
    void init();
    void cleanup();
    void opensWithTheSlave();
    void deviceTypes_data();
    void deviceTypes();
    void levelsOnOk_data();
    void levelsOnOk();
    void cancelWritesNothing();
    void cancelLock();
    void refusals_data();
    void refusals();
    void editSlaveFromTheInterfaceDialog_data();
    void editSlaveFromTheInterfaceDialog();

private:
    QDaliIo* addSlave(quint8 physicalMin = 30);

    TestTreatComPcRig m_rig;
    // Set in init() from the project's new module and never deleted here; cleanup() clears it once
    // the rig is gone.
    QSeluModule* m_module = nullptr;
    // Collects the messages asked and the dialogs run. It is replaced for every test and data row,
    // so the counts in the checks start from zero.
    std::unique_ptr<TestUserQuestion> m_answers;
};

// When a check fails here, QtTest skips the test function, which is why the tests use m_module
// without testing it.
void TestXseluSlaveForm::init()
{
    QVERIFY(m_rig.create(true));
    m_module = dynamic_cast<QSeluModule*>(
        m_rig.project->CreateModuleItem(QBaseModuleDefs::XSELU01, SlaveSerial, QVersionNumber(3, 1)));
    QVERIFY(m_module);
    m_answers = std::make_unique<TestUserQuestion>();
    m_answers->install();
}

void TestXseluSlaveForm::cleanup()
{
    // Torn down in the reverse order of init(): the recorder goes before the rig it was installed
    // on top of.
    m_answers.reset();
    m_rig.destroy();
    m_module = nullptr;
}

// Adds a slave whose levels already obey the dialog's rules: minimum 40 is not below the default
// physical minimum 30, and maximum 250 is above it. The three levels differ from each other and
// from the field limits 0 and 255, so a swapped or unfilled field shows up.
QDaliIo* TestXseluSlaveForm::addSlave(quint8 physicalMin)
{
    auto* io = static_cast<QDaliIo*>(m_module->createDynamicIo(QBaseIoDefs::TypeDaliIo, 0));
    MyParamDaliSlave param;
    param.setDaliType(MyZvEnum::TypeLED);
    param.setDaliAddress(12);
    param.setDaliEAN(0x0000A1B2C3D4E5F6ull);
    param.setDaliSerial(0x00C0FFEE);
    param.setPhysicalMin(physicalMin);
    param.setMaxValue(250);
    param.setMinValue(40);
    param.setResetValue(100);
    param.setRememberLastValue(false);
    // The record is assigned through the reference, so the I/O itself changes and a dialog built
    // afterwards reads these values.
    io->getDaliParamRef() = param;
    io->setIoName(QStringLiteral("Kitchen"));
    return io;
}

void TestXseluSlaveForm::opensWithTheSlave()
{
    QDaliIo* io = addSlave();
    xseluslaveform dialog(nullptr, io, m_rig.manager.get());
    QCOMPARE(dialog.objectName(), QStringLiteral("xseluslaveform"));
    QCOMPARE(dialog.windowTitle(), QString());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(slaveChild<QLineEdit>(dialog, "lineEditIoName")->text(), QStringLiteral("Kitchen"));
    QCOMPARE(slaveSpin(dialog, "spinBoxMax")->value(), 250);
    QCOMPARE(slaveSpin(dialog, "spinBoxMin")->value(), 40);
    QCOMPARE(slaveSpin(dialog, "spinBoxReset")->value(), 100);
    // The field goes up to 255 although the range label checked below ends at 254; the "maximum
    // 255" row of levelsOnOk() depends on that extra step.
    QCOMPARE(slaveSpin(dialog, "spinBoxMax")->maximum(), 255);
    QCOMPARE(slaveSpin(dialog, "spinBoxMin")->minimum(), 0);
    QVERIFY(!slaveChild<QCheckBox>(dialog, "checkBoxMemo")->isChecked());
    QCOMPARE(slaveChild<QLabel>(dialog, "lbTypeDesc")->text(), QStringLiteral("LED (DT6) @ 12"));
    QVERIFY(!slaveChild<QLabel>(dialog, "lbTypeIco")->pixmap(Qt::ReturnByValue).isNull());
    // The lower end is the slave's physical minimum, 30 from addSlave(), not its configured
    // minimum of 40.
    QCOMPARE(slaveChild<QLabel>(dialog, "labelDimmingRange")->text(), QStringLiteral("Dimming range: 30 - 254"));

    auto* tabs = slaveChild<QTabWidget>(dialog, "tabWidget");
    QCOMPARE(tabs->currentIndex(), 0);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles.append(tabs->tabText(i));
    QCOMPARE(titles, (QStringList{"Settings", "Info", "Status", "Voice assistant"}));
    auto* info = dialog.findChild<MyDaliSlaveCompareForm*>();
    QVERIFY(info);
    // findChild() also returns child objects that are separate top-level windows, so being found
    // does not prove that the form is embedded in the tab.
    QVERIFY(!info->isWindow());
    QVERIFY(tabs->widget(1)->isAncestorOf(info));
    auto* status = dialog.findChild<MyStatusListWidget*>();
    QVERIFY(status);
    QVERIFY(tabs->widget(2)->isAncestorOf(status));
    auto* voice = dialog.findChild<MyVoiceAssistantIoConfigForm*>();
    QVERIFY(voice);
    QVERIFY(tabs->widget(3)->isAncestorOf(voice));
    QVERIFY(!dialog.getDisableCancel());
    QCOMPARE(m_answers->asked.size(), 0);
}

void TestXseluSlaveForm::deviceTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    // The position in the list is the device type: index 6 gives "LED" and the icon
    // :/PrgIcons/DaliDt6Ico. A new entry must go at the end or the numbers shift.
    const QStringList texts{"TL", "ER", "DIS", "LV", "PHASE", "DAC", "LED", "SW", "RGB"};
    for (int type = 0; type < texts.size(); ++type)
        QTest::addRow("DT%d", type) << type << texts.at(type) << QStringLiteral(":/PrgIcons/DaliDt%1Ico").arg(type);
    // Nine is the first type past the list and 255 the largest a quint8 holds; both must fall back
    // to the generic text and icon, while the label still shows the real number, as in "DALI (DT9)
    // @ 5".
    QTest::newRow("DT9") << 9 << "DALI" << ":/PrgIcons/DaliUnknownIco";
    QTest::newRow("255") << 255 << "DALI" << ":/PrgIcons/DaliUnknownIco";
}

void TestXseluSlaveForm::deviceTypes()
{
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QDaliIo* io = addSlave();
    // Type and address are set before the dialog is built, since the label is checked right after
    // construction.
    io->getDaliParamRef().setDaliType(MyZvEnum::DaliType(type));
    io->getDaliParamRef().setDaliAddress(5);
    xseluslaveform dialog(nullptr, io, m_rig.manager.get());
    QCOMPARE(dialog.getDeviceTypeStr(quint8(type)), text);
    QCOMPARE(dialog.getIconPath(quint8(type)), icon);
    QCOMPARE(slaveChild<QLabel>(dialog, "lbTypeDesc")->text(), QStringLiteral("%1 (DT%2) @ 5").arg(text).arg(type));
    // A pixmap is null when its path cannot be loaded, so this proves that the icon exists in the
    // resources and not only that the path is spelled as expected.
    QVERIFY(!QPixmap(icon).isNull());
}

// A row fills either the refusal columns or the stored levels. An empty message marks an accepted
// row, and stored lists maximum, minimum and reset in that order.
void TestXseluSlaveForm::levelsOnOk_data()
{
    QTest::addColumn<int>("physicalMin");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("reset");
    // Refused: the message and the field focused with the value it then shows.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("shown");
    // Accepted: the record's levels.
    QTest::addColumn<QList<int>>("stored");
    QTest::newRow("maximum equal to minimum")
        << 30 << 100 << 100 << 0 << "The maximum value (100) must be higher than the minimum value (100)!"
        << "spinBoxMax" << 100 << QList<int>{};
    QTest::newRow("minimum above maximum")
        << 30 << 60 << 70 << 0 << "The maximum value (60) must be higher than the minimum value (70)!"
        << "spinBoxMax" << 60 << QList<int>{};
    // The field ends up showing 30, not the typed 29: the refusal also moves the value to the
    // nearest allowed one.
    QTest::newRow("minimum one below the physical minimum")
        << 30 << 200 << 29 << 0 << "The minimum value can not be lower than the minimum physical value (30)!"
        << "spinBoxMin" << 30 << QList<int>{};
    // Zero is exempt from the physical minimum, but 1 lies between 0 and 2 and is refused, with
    // the field then showing 2.
    QTest::newRow("reset 1 with physical minimum 2")
        << 2 << 200 << 2 << 1 << "The reset value must be 0 or higher than the minimum physical value (2)!"
        << "spinBoxReset" << 2 << QList<int>{};
    QTest::newRow("reset 0 whatever the physical minimum")
        << 30 << 200 << 30 << 0 << "" << "" << 0 << QList<int>{200, 30, 0};
    QTest::newRow("maximum 255") << 1 << 255 << 1 << 10 << "" << "" << 0 << QList<int>{255, 1, 10};
    QTest::newRow("reset above the maximum is held at it")
        << 30 << 200 << 50 << 220 << "" << "" << 0 << QList<int>{200, 50, 200};
    // Reset 20 passes the check against physical minimum 10, so there is no message, but it is
    // below minimum 50 and is stored as 50.
    QTest::newRow("reset between physical minimum and minimum is raised")
        << 10 << 200 << 50 << 20 << "" << "" << 0 << QList<int>{200, 50, 50};
}

void TestXseluSlaveForm::levelsOnOk()
{
    QFETCH(int, physicalMin);
    QFETCH(int, max);
    QFETCH(int, min);
    QFETCH(int, reset);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    QFETCH(int, shown);
    QFETCH(QList<int>, stored);
    QDaliIo* io = addSlave(quint8(physicalMin));
    // A copy, not a reference: the later comparison needs the values from before the dialog
    // touched the record.
    const MyParamDaliSlave before = io->getDaliParamConst();
    xseluslaveform dialog(nullptr, io, m_rig.manager.get());
    dialog.show();
    auto* name = slaveChild<QLineEdit>(dialog, "lineEditIoName");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Pantry"));
    slaveTypeValue(slaveSpin(dialog, "spinBoxMax"), max);
    slaveTypeValue(slaveSpin(dialog, "spinBoxMin"), min);
    slaveTypeValue(slaveSpin(dialog, "spinBoxReset"), reset);
    // addSlave() stores false, so a single click must leave true in the record.
    QTest::mouseClick(slaveChild<QCheckBox>(dialog, "checkBoxMemo"), Qt::LeftButton);
    QTest::mouseClick(slaveButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    if (!message.isEmpty()) {
        QCOMPARE(m_answers->asked.size(), 1);
        QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
        QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
        QCOMPARE(m_answers->asked.first().text, message);
        QVERIFY(dialog.isVisible());
        QSpinBox* box = slaveSpin(dialog, qPrintable(focused));
        // Focus may sit on the spin box or on the line edit inside it, so both count.
        QVERIFY(dialog.focusWidget() == box || box->isAncestorOf(dialog.focusWidget()));
        QCOMPARE(box->value(), shown);
        // A refusal writes nothing at all: the typed name "Pantry" is valid by itself, yet the I/O
        // keeps its old one.
        QVERIFY(io->getDaliParamConst() == before);
        QCOMPARE(io->getIoName(), QStringLiteral("Kitchen"));
        return;
    }
    QCOMPARE(m_answers->asked.size(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    const MyParamDaliSlave& param = io->getDaliParamConst();
    QCOMPARE((QList<int>{param.getMaxValue(), param.getMinValue(), param.getResetValue()}), stored);
    QVERIFY(param.getRememberLastValue());
    QCOMPARE(int(param.getPhysicalMin()), physicalMin);
    QCOMPARE(io->getIoName(), QStringLiteral("Pantry"));
}

void TestXseluSlaveForm::cancelWritesNothing()
{
    QDaliIo* io = addSlave();
    // Setting up the project and slave may have marked it modified; clearing the flag makes the
    // last check speak for the dialog alone.
    m_rig.project->setModified(false);
    const MyParamDaliSlave before = io->getDaliParamConst();
    xseluslaveform dialog(nullptr, io, m_rig.manager.get());
    dialog.show();
    slaveChild<QLineEdit>(dialog, "lineEditIoName")->setText(QStringLiteral("Pantry"));
    // Both 120 and the reset value 0 would be accepted on OK, so it is Cancel and not a refusal
    // that keeps the record unchanged.
    slaveTypeValue(slaveSpin(dialog, "spinBoxMax"), 120);
    slaveTypeValue(slaveSpin(dialog, "spinBoxReset"), 0);
    QTest::mouseClick(slaveButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(io->getDaliParamConst() == before);
    QCOMPARE(io->getIoName(), QStringLiteral("Kitchen"));
    QVERIFY(!m_rig.project->isModified());
}

// Locked, neither Cancel, Escape nor the close button ends the dialog; OK still does.
void TestXseluSlaveForm::cancelLock()
{
    QDaliIo* io = addSlave();
    xseluslaveform dialog(nullptr, io, m_rig.manager.get());
    dialog.setDisableCancel(true);
    QVERIFY(dialog.getDisableCancel());
    QVERIFY(!slaveButton(dialog, QDialogButtonBox::Cancel)->isEnabled());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    // QWidget::close() returns false when the close event is ignored, which is how the lock shows
    // itself here.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    dialog.reject();
    QVERIFY(dialog.isVisible());
    slaveTypeValue(slaveSpin(dialog, "spinBoxMax"), 180);
    QTest::mouseClick(slaveButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(int(io->getDaliParamConst().getMaxValue()), 180);

    // Unlocked again, Escape closes it.
    dialog.setDisableCancel(false);
    QVERIFY(slaveButton(dialog, QDialogButtonBox::Cancel)->isEnabled());
    // The same dialog is shown again with Accepted left as its result, so Rejected below can only
    // come from this Escape.
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Without a Cancel button the lock is not taken.
    slaveChild<QDialogButtonBox>(dialog, "buttonBox")->setStandardButtons(QDialogButtonBox::Ok);
    // With only OK left, button(Cancel) is null. The request is then ignored and the getter stays
    // false, so a dialog cannot report a lock it did not take.
    dialog.setDisableCancel(true);
    QVERIFY(!dialog.getDisableCancel());
}

void TestXseluSlaveForm::refusals_data()
{
    // Selects the faulty argument: 0 passes a null I/O, 1 a null manager, and 2 an I/O taken from
    // another kind of module.
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("text");
    QTest::newRow("no I/O") << 0 << "Invalid Io.";
    QTest::newRow("no task manager") << 1 << "Please open a communication port.";
    QTest::newRow("not a DALI output") << 2 << "Invalid Io.";
}

void TestXseluSlaveForm::refusals()
{
    QFETCH(int, given);
    QFETCH(QString, text);
    QBaseIo* io = given == 2 ? m_rig.project->CreateModuleItem(QBaseModuleDefs::ModuleType(39), 0x23,
                                                              QVersionNumber(1))->getIo(0)
                             : static_cast<QBaseIo*>(addSlave());
    xseluslaveform dialog(nullptr, given == 0 ? nullptr : io, given == 1 ? nullptr : m_rig.manager.get());
    // Checked before show(), so the message has to come from the constructor.
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconCritical);
    QCOMPARE(m_answers->asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers->asked.first().text, text);
    dialog.show();
    // The dialog closes itself after being shown; waiting leaves room for that to happen through
    // the event loop.
    QVERIFY(TestMain::waitFor([&dialog] { return !dialog.isVisible(); }));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // OK on a dialog that could not open writes nothing.
    dialog.accept();
    // QDialog::accept() would normally set Accepted, so an unchanged Rejected shows that the call
    // had no effect.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestXseluSlaveForm::editSlaveFromTheInterfaceDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// The interface dialog's "Edit slave" opens this dialog on the slave of the
// row, with the task manager of its master.
void TestXseluSlaveForm::editSlaveFromTheInterfaceDialog()
{
    QFETCH(bool, accept);
    QDaliIo* io = addSlave();
    XseluForm form(nullptr, m_module, m_rig.manager.get(), m_rig.project.get());
    QString shownName;
    // The driver stands in for the user and is found by the dialog's object name. The name it
    // reads is kept in shownName and compared after the call, because QCOMPARE cannot return from
    // a lambda that yields a value.
    m_answers->setDriver(QStringLiteral("xseluslaveform"), [&shownName, accept](QObject* dialog) {
        auto* slave = static_cast<xseluslaveform*>(dialog);
        auto* name = slaveChild<QLineEdit>(*slave, "lineEditIoName");
        shownName = name->text();
        name->setText(QStringLiteral("Pantry"));
        slaveTypeValue(slaveSpin(*slave, "spinBoxMax"), 200);
        // click() runs the button's handler at once, so result() is already final on the next
        // line.
        slaveButton(*slave, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return slave->result();
    });
    form.cb_actionMapperInt_editSlave(0);
    QCOMPARE(m_answers->dialogsRun, QStringList{"xseluslaveform"});
    QCOMPARE(shownName, QStringLiteral("Kitchen"));
    // The interface dialog's own OK keeps what the slave dialog stored.
    form.accept();
    // In the cancelled row the values are still those of addSlave(), even though the interface
    // dialog itself was accepted.
    QCOMPARE(io->getIoName(), accept ? QStringLiteral("Pantry") : QStringLiteral("Kitchen"));
    QCOMPARE(int(io->getDaliParamConst().getMaxValue()), accept ? 200 : 250);
}

AMBERVAULT_TEST_WIDGETS(TestXseluSlaveForm)
#include "tst_xseluslaveform.moc"
