/*
 * Drives the settings dialogs of two environment sensor models, one with four I/Os and one with
 * three, against a fresh rig of project, master and task manager. Each test adds a module with
 * numbered I/O names, opens a dialog through one of its I/Os, works the widgets by object name and
 * then reads the module back. The dialog fills its edits when it is built, so a test prepares the
 * module first and treats later changes to it as hidden from the dialog. Refusals are raised in
 * the constructor and collected by the rig instead of stopping the run.
 */
#include "app/sensors/xpero01form.h"
#include "app/sensors/xpero02form.h"
#include "app/voice/myvoiceassistantioconfigform.h"
#include "core/io/myhumidityio.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypero02module.h"
#include "sensorsrig.h"
#include "support/testmain.h"

#include <QGroupBox>
#include <QTabWidget>

using namespace SensorsTest;

namespace Pero01FormTest {

// One dialog of either model, opened through the module's I/O at index.
std::unique_ptr<MyModuleDialogFrame> openFor(int model, QBaseIo* io, MyTreatComPc* manager)
{
    // A model other than XPERO02 gets the four-sensor dialog. The dialog has no parent widget, so
    // the returned pointer is its only owner, and the model asked for need not match the module
    // behind io, which otherModelIsRefused relies on.
    if (model == QBaseModuleDefs::XPERO02)
        return std::make_unique<Xpero02Form>(nullptr, io, manager);
    return std::make_unique<xpero01form>(nullptr, io, manager);
}

// The name edits of a model in the module's I/O order.
QStringList editNames(int model)
{
    // A name's position is the I/O index, so edits[i] belongs to getIo(i). The two models differ
    // here: humidity is index 1 in XPERO01 but index 2 in XPERO02. The strings must match the
    // widgets' object names letter for letter.
    if (model == QBaseModuleDefs::XPERO02)
        return {"le_coName", "le_tempName", "le_humidiyName"};
    return {"le_ioTempName", "le_ioHumName", "le_ioPreName", "le_ioLuxName"};
}

} // namespace Pero01FormTest

using namespace Pero01FormTest;

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, and init and cleanup run around each row, not just once per function.
class TestXpero01Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheModule_data();
    void opensOnTheModule();
    void formsOfBothModels();
    void refusals_data();
    void refusals();
    void otherModelIsRefused_data();
    void otherModelIsRefused();
    void okWritesEveryName_data();
    void okWritesEveryName();
    void cancelAndCloseWriteNothing_data();
    void cancelAndCloseWriteNothing();
    void voiceEntryWrittenOnOk_data();
    void voiceEntryWrittenOnOk();
    void statusFollowsTheConnection();
    void onlyPushesOfThisModuleRefresh();

private:
    // Adds a module of the given model and names its I/Os. The result can be null, which the tests
    // that take the model from a table check first.
    QBaseModule* add(int model);

    // Replaced for each row, so names, connection state and recorded questions do not leak from
    // one row into the next.
    std::unique_ptr<ObjectEditorsRig> m_rig;
};

void TestXpero01Form::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
}

void TestXpero01Form::cleanup()
{
    // The test function has returned by now and its local dialog is gone, so nothing still points
    // at the manager or project being destroyed.
    m_rig.reset();
}

QBaseModule* TestXpero01Form::add(int model)
{
    // The tables carry the model as a plain int, hence the conversion back to the enum here.
    QBaseModule* module = addUnderMaster(*m_rig, QBaseModuleDefs::ModuleType(model));
    // Index 0 becomes "Sensor 1", index 3 "Sensor 4". The null test sits in the loop condition, so
    // a failed add skips the naming and returns null.
    for (int i = 0; module && i < module->getNumberOfIo(); ++i)
        module->getIo(i)->setIoName(QStringLiteral("Sensor %1").arg(i + 1));
    return module;
}

void TestXpero01Form::opensOnTheModule_data()
{
    QTest::addColumn<int>("model");
    // Index of the I/O the dialog is opened through, which is also the index of the one edit
    // expected in red.
    QTest::addColumn<int>("opened");
    QTest::newRow("XPERO01 from humidity") << int(QBaseModuleDefs::XPERO01) << 1;
    QTest::newRow("XPERO01 from luminosity") << int(QBaseModuleDefs::XPERO01) << 3;
    QTest::newRow("XPERO02 from air quality") << int(QBaseModuleDefs::XPERO02) << 0;
    QTest::newRow("XPERO02 from temperature") << int(QBaseModuleDefs::XPERO02) << 1;
}

// The red edit marks the I/O the dialog came through; the status tab lists
// every I/O in the module's order; only the temperature reaches the voice tab.
void TestXpero01Form::opensOnTheModule()
{
    QFETCH(int, model);
    QFETCH(int, opened);
    QBaseModule* module = add(model);
    QVERIFY(module);
    module->setModuleName(QStringLiteral("Hall sensor"));
    auto dialog = openFor(model, module->getIo(opened), m_rig->manager.get());
    // An empty question list shows that the constructor accepted the I/O, manager and project.
    QVERIFY(m_rig->answers.asked.isEmpty());
    const QStringList edits = editNames(model);
    // Checked before the loop, because the loop uses the same index for both the edit names and
    // the module's I/Os.
    QCOMPARE(module->getNumberOfIo(), edits.size());
    QList<QBaseIo*> ios;
    for (int i = 0; i < edits.size(); ++i) {
        auto* edit = child<QLineEdit>(*dialog, edits[i].toLatin1());
        QCOMPARE(edit->text(), QStringLiteral("Sensor %1").arg(i + 1));
        // With opened = 3 only le_ioLuxName is red, and edits 0 to 2 must have an empty style
        // sheet, not merely another colour.
        QCOMPARE(edit->styleSheet(), i == opened ? QStringLiteral("color: red;") : QString());
        QCOMPARE(dialog->getLineEdit(module->getIo(i)->getQBaseIoType()), edit);
        ios.append(module->getIo(i));
    }
    // A type the module does not have yields null. The cast gives both sides of QCOMPARE the same
    // pointer type.
    QCOMPARE(dialog->getLineEdit(QBaseIoDefs::TypeWindIo), static_cast<QLineEdit*>(nullptr));
    QCOMPARE(statusEntries(*dialog), addressesOf(ios));
    QCOMPARE(voiceRows(*dialog), 1);
    QCOMPARE(child<QLineEdit>(*dialog, "editName")->text(), QStringLiteral("Hall sensor"));
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabCfg"));
    QVERIFY(dialog->windowTitle().isEmpty());
    QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    // Building the dialog must not show it; that is left to the caller.
    QVERIFY(dialog->isVisible() == false);
}

void TestXpero01Form::formsOfBothModels()
{
    QBaseModule* first = add(QBaseModuleDefs::XPERO01);
    xpero01form one(nullptr, first->getIo(0), m_rig->manager.get());
    QCOMPARE(one.size(), QSize(480, 460));
    QCOMPARE(child<QLabel>(one, "lb_humidity_2")->text(), QStringLiteral("Humidity"));
    QCOMPARE(child<QLabel>(one, "lb_lux")->text(), QStringLiteral("Luminosity"));
    // Both modules live in one rig at the same time, so the second is added with an explicit third
    // argument that add() leaves out.
    QBaseModule* second = addUnderMaster(*m_rig, QBaseModuleDefs::XPERO02, 36);
    Xpero02Form two(nullptr, second->getIo(0), m_rig->manager.get());
    QCOMPARE(child<QLabel>(two, "lb_co")->text(), QStringLiteral("CO2"));
    const QStringList tabs{"Settings", "Status", "Voice assistant"};
    // The casts give the braced list one element type; pointers to two different dialog classes
    // would not deduce.
    for (QDialog* dialog : {static_cast<QDialog*>(&one), static_cast<QDialog*>(&two)}) {
        auto* tabWidget = child<QTabWidget>(*dialog, "tabWidget");
        QCOMPARE(tabWidget->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tabWidget->tabText(i), tabs[i]);
            QVERIFY(!tabWidget->tabIcon(i).isNull());
        }
        QCOMPARE(child<QGroupBox>(*dialog, "gbModuleInfo")->title(), QStringLiteral("Module settings"));
    }
}

void TestXpero01Form::refusals_data()
{
    QTest::addColumn<bool>("withIo");
    // The value is the index into the managers array in the test body.
    QTest::addColumn<int>("manager"); // 0 none, 1 without project, 2 the rig's
    QTest::addColumn<QString>("text");
    QTest::newRow("no I/O") << false << 2 << "Invalid Io.";
    // Both the I/O and the manager are missing, and only the I/O text is expected, which fixes the
    // order of the checks.
    QTest::newRow("no I/O comes first") << false << 0 << "Invalid Io.";
    QTest::newRow("no task manager") << true << 0 << "Please open a communication port.";
    QTest::newRow("no project") << true << 1 << "No OBX file opened.";
}

// Each refusal is one critical box, then the dialog closes rejected and
// nothing was written, not even the module name.
void TestXpero01Form::refusals()
{
    QFETCH(bool, withIo);
    QFETCH(int, manager);
    QFETCH(QString, text);
    QBaseModule* module = add(QBaseModuleDefs::XPERO01);
    module->setModuleName(QStringLiteral("Kept"));
    // Declared ahead of the dialog so that it is destroyed after it.
    MyTreatComPc bare(*m_rig->settings, nullptr);
    MyTreatComPc* managers[] = {nullptr, &bare, m_rig->manager.get()};
    xpero01form dialog(nullptr, withIo ? module->getIo(0) : nullptr, managers[manager]);
    // Counted before show(), so the question must already have come from the constructor, and just
    // one even when several conditions fail.
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(int(m_rig->answers.asked.first().icon), int(MyUserQuestion::IconCritical));
    QCOMPARE(m_rig->answers.asked.first().buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, QStringLiteral("Error"), text));
    QCOMPARE(module->getModuleName(), QStringLiteral("Kept"));
}

void TestXpero01Form::otherModelIsRefused_data()
{
    QTest::addColumn<int>("dialogModel");
    QTest::addColumn<int>("moduleModel");
    QTest::newRow("wind sensor in XPERO01") << int(QBaseModuleDefs::XPERO01) << int(QBaseModuleDefs::XSIRO01);
    QTest::newRow("XPERO02 in XPERO01") << int(QBaseModuleDefs::XPERO01) << int(QBaseModuleDefs::XPERO02);
    QTest::newRow("XPERO01 in XPERO02") << int(QBaseModuleDefs::XPERO02) << int(QBaseModuleDefs::XPERO01);
}

void TestXpero01Form::otherModelIsRefused()
{
    QFETCH(int, dialogModel);
    QFETCH(int, moduleModel);
    QBaseModule* module = add(moduleModel);
    QVERIFY(module);
    const QString name = module->getIo(0)->getIoName();
    // The dialog type comes from one column and the I/O from the other, so the I/O and manager are
    // both valid and only the pairing is wrong.
    auto dialog = openFor(dialogModel, module->getIo(0), m_rig->manager.get());
    dialog->show();
    QVERIFY(refusedWith(*m_rig, *dialog, QStringLiteral("Error"), QStringLiteral("Invalid module.")));
    QCOMPARE(module->getIo(0)->getIoName(), name);
}

void TestXpero01Form::okWritesEveryName_data()
{
    QTest::addColumn<int>("model");
    // Index into editNames(model), so 2 with XPERO01 is le_ioPreName.
    QTest::addColumn<int>("edited"); // -1: none
    QTest::addColumn<QString>("typed");
    QTest::newRow("XPERO01 unchanged") << int(QBaseModuleDefs::XPERO01) << -1 << QString();
    QTest::newRow("XPERO01 pressure renamed") << int(QBaseModuleDefs::XPERO01) << 2 << "Barometer";
    // An emptied edit is a valid name: the I/O ends up with an empty string and does not fall back
    // to "Sensor 2".
    QTest::newRow("XPERO01 humidity cleared") << int(QBaseModuleDefs::XPERO01) << 1 << "";
    QTest::newRow("XPERO02 air renamed") << int(QBaseModuleDefs::XPERO02) << 0 << "Air";
}

// OK writes the module name and every I/O name, changed or not.
void TestXpero01Form::okWritesEveryName()
{
    QFETCH(int, model);
    QFETCH(int, edited);
    QFETCH(QString, typed);
    QBaseModule* module = add(model);
    auto dialog = openFor(model, module->getIo(0), m_rig->manager.get());
    const QStringList edits = editNames(model);
    // Names set behind the dialog's back show it writes what it shows.
    for (int i = 0; i < edits.size(); ++i)
        module->getIo(i)->setIoName(QStringLiteral("stale"));
    module->setModuleName(QStringLiteral("stale"));
    // Row "unchanged" has -1, which must not be used as an index.
    if (edited >= 0)
        typeInto(child<QLineEdit>(*dialog, edits[edited].toLatin1()), typed);
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Hall"));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(module->getModuleName(), QStringLiteral("Hall"));
    // For edited = 2, I/Os 0, 1 and 3 go from "stale" back to "Sensor 1", "Sensor 2" and "Sensor
    // 4", the texts read when the dialog opened, while I/O 2 becomes "Barometer".
    for (int i = 0; i < edits.size(); ++i)
        QCOMPARE(module->getIo(i)->getIoName(), i == edited ? typed : QStringLiteral("Sensor %1").arg(i + 1));
}

void TestXpero01Form::cancelAndCloseWriteNothing_data()
{
    QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 close button
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close") << 2;
}

void TestXpero01Form::cancelAndCloseWriteNothing()
{
    QFETCH(int, how);
    QBaseModule* module = add(QBaseModuleDefs::XPERO01);
    QBaseIo* temperature = module->getIo(0);
    // Kept as a value from before the dialog opens, so the later comparison does not look at the
    // object being edited.
    const MyParamVoiceControl voice = temperature->getParamVoiceControl();
    auto dialog = openFor(QBaseModuleDefs::XPERO01, temperature, m_rig->manager.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    typeInto(child<QLineEdit>(*dialog, "le_ioTempName"), QStringLiteral("Other"));
    typeInto(child<QLineEdit>(*dialog, "editName"), QStringLiteral("Other"));
    QVERIFY(toggleVoiceEntry(*dialog));
    // Cleared after the preparation and the edits, so a set flag at the end can only come from
    // leaving the dialog.
    m_rig->project->setModified(false);
    const QString moduleName = module->getModuleName();
    if (how == 0)
        press(*dialog, QDialogButtonBox::Cancel);
    else if (how == 1)
        QTest::keyClick(child<QLineEdit>(*dialog, "le_ioTempName"), Qt::Key_Escape);
    else
        dialog->close();
    // Rejected is also the result of a dialog that was never finished, so the visibility check
    // below is needed to show that it really closed.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(temperature->getIoName(), QStringLiteral("Sensor 1"));
    QVERIFY(temperature->getParamVoiceControl() == voice);
    QCOMPARE(module->getModuleName(), moduleName);
    QVERIFY(!m_rig->project->isModified());
}

void TestXpero01Form::voiceEntryWrittenOnOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// Only OK hands the voice-assistant edit to the I/O; the voice form then
// marks the project modified, the frame itself never does.
void TestXpero01Form::voiceEntryWrittenOnOk()
{
    QFETCH(bool, ok);
    QBaseModule* module = add(QBaseModuleDefs::XPERO02);
    // The dialog is opened through I/O 0 but the voice entry belongs to I/O 1, so the voice tab
    // has to work for the module's temperature and not for the I/O that was opened.
    QBaseIo* temperature = module->getIo(1);
    const MyParamVoiceControl before = temperature->getParamVoiceControl();
    auto dialog = openFor(QBaseModuleDefs::XPERO02, module->getIo(0), m_rig->manager.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(toggleVoiceEntry(*dialog));
    m_rig->project->setModified(false);
    press(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    // One line covers both rows: after OK the parameters must differ from before, after Cancel
    // they must be equal.
    QCOMPARE(temperature->getParamVoiceControl() == before, !ok);
    QCOMPARE(m_rig->project->isModified(), ok);
}

void TestXpero01Form::statusFollowsTheConnection()
{
    QBaseModule* module = add(QBaseModuleDefs::XPERO02);
    auto dialog = openFor(QBaseModuleDefs::XPERO02, module->getIo(2), m_rig->manager.get());
    QVERIFY(showsConnection(*dialog, false));
    // The connection changes while the dialog is already open, so it has to react to the change
    // and cannot rely on what it read at construction.
    setConnected(*m_rig, true);
    QVERIFY(showsConnection(*dialog, true));
    setConnected(*m_rig, false);
    QVERIFY(showsConnection(*dialog, false));
}

void TestXpero01Form::onlyPushesOfThisModuleRefresh()
{
    QBaseModule* module = add(QBaseModuleDefs::XPERO01);
    auto dialog = openFor(QBaseModuleDefs::XPERO01, module->getIo(0), m_rig->manager.get());
    auto shown = [&dialog]() { return statusTexts(*dialog); };
    const QStringList before = shown();
    // Guards the I/O order as well: index 1 must be the humidity, or the cast gives null and the
    // test stops.
    auto* humidity = dynamic_cast<MyHumidityIo*>(module->getIo(1));
    QVERIFY(humidity);
    humidity->setInitialStatus(true);
    // The value changes in the I/O at once, but the dialog must keep its old texts until a push
    // for its own module arrives.
    humidity->setStatus(57.5);
    // One above the module's own address, so the dialog has to compare addresses and not refresh
    // on just any push.
    pushStatus(*m_rig, module->getAbsoluteAdr() + 1);
    // A push without status data must be ignored, and the pointer must not be followed.
    emit m_rig->project->moduleStatusChanged(QSharedPointer<MyStatusData>(), false);
    QCOMPARE(shown(), before);
    // The same push with the matching address makes the waiting 57.5 visible.
    pushStatus(*m_rig, module->getAbsoluteAdr());
    QVERIFY(shown() != before);
}

AMBERVAULT_TEST_WIDGETS(TestXpero01Form)
#include "tst_xpero01form.moc"
