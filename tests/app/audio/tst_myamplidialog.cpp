/*
 * Works the amplifier's settings dialog and checks what it shows when opened and what it writes
 * back on OK or leaves alone on Cancel. init() builds a fresh rig holding a master and an
 * amplifier with four outputs, and cleanup() drops it again. The editing tests first set values on
 * the module, then open the dialog, change widgets found by object name, close it and read the
 * module. The status tests instead emit the connection and status signals of the rig by hand and
 * watch the panel follow.
 */
#include "app/audio/myamplidialog.h"
#include "app/objects/objecteditorsrig.h"
#include "core/audio/mystationgroupclass.h"
#include "core/io/qfyroio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/params/qparamsound.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

using namespace ObjectEditorsTest;

namespace AmpliDialogTest {

// The form numbers its widgets from 1, so the prefix "cbAux" with n 2 looks up "cbAux2". The
// module counts from 0: widget n belongs to output or auxiliary n - 1 in all the tests below.
template <typename T>
T* nth(QDialog& dialog, const char* prefix, int n)
{
    // The name is put together at run time, so a widget renamed in the form shows up only when a
    // test runs, not when it is built.
    return child<T>(dialog, QByteArray(prefix) + QByteArray::number(n));
}

// Gives the entries in list order, so comparing the result checks order and number as well as
// wording. An empty box gives an empty list.
QStringList texts(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

// Selecting first makes the typed keys replace the old text instead of adding to it. An empty text
// sends no key and leaves the field as it was, so this helper cannot clear a field.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Selects the entry with the text, as the user would from the list.
void choose(QComboBox* box, const QString& text)
{
    // findText() wants the whole entry, case included, and gives -1 when nothing matches.
    const int index = box->findText(text);
    // A failed check returns from this helper only: the test is marked as failed, but its caller
    // runs on with the old selection.
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

} // namespace AmpliDialogTest

using namespace AmpliDialogTest;

// QtTest runs each private slot as a test, and one with a _data twin once per row. init() and
// cleanup() surround every such run, so no row sees what another row changed in the module.
class TestMyAmpliDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheModule();
    void sameModuleFromAnyOutput_data();
    void sameModuleFromAnyOutput();
    void withoutEmittersOnlyNone();
    void emitterChoice_data();
    void emitterChoice();
    void emittersOfEveryMasterInProjectOrder();
    void untickedAuxiliaryKeepsItsEntries();
    void stationGroups_data();
    void stationGroups();
    void outputValues_data();
    void outputValues();
    void cancelChangesNothing();
    void statusFollowsTheConnection();
    void statusOfThisModuleOnlyRefreshes();
    void withoutTaskManagerStillEdits();

private:
    // The dialog gets no parent, so the returned pointer is its only owner. Held as a local of the
    // test, it is destroyed before cleanup() drops the project and manager it was given.
    std::unique_ptr<MyAmpliDialog> open(int output = 0);
    // Null when the index holds something other than a sound output. The tests use the result
    // unchecked and keep to 0 to 3, the range that init() checks.
    QSoundIo* output(int index) const { return dynamic_cast<QSoundIo*>(m_module->getIo(index)); }
    // An emitter module under the master; its first output is named name.
    QFyroIo* addEmitter(QBaseModule* master, quint32 serial, const QString& name);

    // Supplies the project and the manager. The two pointers below are borrowed from it: they hold
    // only from init() to cleanup() and are not deleted here.
    std::unique_ptr<ObjectEditorsRig> m_rig;
    QAmpliModule* m_module = nullptr;
    QBaseModule* m_master = nullptr;
};

// When a QVERIFY fails here, QtTest skips the test function, so the tests use both module pointers
// without checking them again.
void TestMyAmpliDialog::init()
{
    MyStatusData::registerMetaType();
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_master = m_rig->addModule(QBaseModuleDefs::XJERV02, 100);
    m_module = dynamic_cast<QAmpliModule*>(m_rig->addModule(QBaseModuleDefs::XSONA01, 35));
    QVERIFY(m_master);
    QVERIFY(m_module);
    // The amplifier is put under the master only once both are known to exist.
    m_module->assignNewParentModule(m_master);
    // The loops from 1 to 4 in the tests rely on this count.
    QCOMPARE(m_module->getNumberOfIo(), 4);
}

void TestMyAmpliDialog::cleanup()
{
    // Cleared before the rig goes, so that no member is left pointing at one of its modules.
    m_module = nullptr;
    m_master = nullptr;
    m_rig.reset();
}

std::unique_ptr<MyAmpliDialog> TestMyAmpliDialog::open(int index)
{
    return std::make_unique<MyAmpliDialog>(nullptr, output(index), m_rig->project.get(), m_rig->manager.get());
}

// Gives null when the module cannot be added or has no emitter output, and each caller checks for
// that. The serial is the first number of the address in the lists: serial 37 named "TV" reads "TV
// [37-19-1]".
QFyroIo* TestMyAmpliDialog::addEmitter(QBaseModule* master, quint32 serial, const QString& name)
{
    QBaseModule* module = m_rig->addModule(QBaseModuleDefs::XFYRO01, serial);
    if (!module)
        return nullptr;
    module->assignNewParentModule(master);
    auto* emitter = ObjectEditorsRig::io<QFyroIo>(module, QBaseIoDefs::TypeFyroIo);
    if (emitter)
        emitter->setIoName(name);
    return emitter;
}

void TestMyAmpliDialog::loadsTheModule()
{
    // Set before open(), because the test looks at what the dialog loaded by itself, without any
    // later signal.
    m_module->setModuleName(QStringLiteral("Living amp"));
    auto dialog = open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of %1").arg(m_module->getRefName()));
    QCOMPARE(dialog->size(), QSize(655, 572));
    QVERIFY(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentWidget()->objectName(), QStringLiteral("tabSettings"));
    QCOMPARE(child<QLineEdit>(*dialog, "editModuleName")->text(), QStringLiteral("Living amp"));
    QCOMPARE(child<QLabel>(*dialog, "lblModuleTypeValue")->text(), m_module->getRefName());
    QCOMPARE(child<QLabel>(*dialog, "lblModuleVersionValue")->text(), m_module->getVersionInString());
    QCOMPARE(child<QLabel>(*dialog, "lblModuleAddrValue")->text(), QStringLiteral("35"));
    for (int n = 1; n <= 4; ++n) {
        // The tick's label is a fixed "Aux. 1" and so on, while the field beside it holds the name
        // stored in the module.
        QCOMPARE(nth<QCheckBox>(*dialog, "cbAux", n)->text(), QStringLiteral("Aux. %1").arg(n));
        QCOMPARE(nth<QLineEdit>(*dialog, "editAux", n)->text(), m_module->getParamConst().getAuxName(n - 1));
        QCOMPARE(nth<QLabel>(*dialog, "lblHp", n)->text(), QStringLiteral("#%1").arg(n));
        QCOMPARE(nth<QLineEdit>(*dialog, "editNameHp", n)->text(), output(n - 1)->getIoName());
        const QSpinBox* volume = nth<QSpinBox>(*dialog, "sbMaxVol", n);
        QCOMPARE(volume->minimum(), 0);
        QCOMPARE(volume->maximum(), 100);
        // The balance runs from 0 on the left to 200 on the right with 100 as centre, so a page
        // step of 20 is a tenth of the way.
        const QSlider* balance = nth<QSlider>(*dialog, "sliderBalance", n);
        QCOMPARE(balance->minimum(), 0);
        QCOMPARE(balance->maximum(), 200);
        QCOMPARE(balance->pageStep(), 20);
        QCOMPARE(balance->value(), int(output(n - 1)->getBalance()));
    }
}

void TestMyAmpliDialog::sameModuleFromAnyOutput_data()
{
    QTest::addColumn<int>("opened");
    QTest::newRow("output 1") << 0;
    QTest::newRow("output 3") << 2;
}

// Whatever output it is opened for, the dialog shows and writes all four.
void TestMyAmpliDialog::sameModuleFromAnyOutput()
{
    QFETCH(int, opened);
    // Each output gets values of its own, from "Room 1" with 10 to "Room 4" with 40, so a field
    // filled from the wrong output is noticed.
    for (int i = 0; i < 4; ++i) {
        output(i)->setIoName(QStringLiteral("Room %1").arg(i + 1));
        output(i)->setMaxVolume(quint8(10 * (i + 1)));
    }
    m_module->getParamRef().setAuxName(0, QStringLiteral("TV"));
    auto dialog = open(opened);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(nth<QLineEdit>(*dialog, "editNameHp", n)->text(), QStringLiteral("Room %1").arg(n));
        QCOMPARE(nth<QSpinBox>(*dialog, "sbMaxVol", n)->value(), 10 * n);
    }
    QCOMPARE(nth<QLineEdit>(*dialog, "editAux", 1)->text(), QStringLiteral("TV"));
    typeInto(child<QLineEdit>(*dialog, "editModuleName"), QStringLiteral("Amp"));
    // Output 4 is in neither row the one the dialog was opened for, so its new name arrives only
    // if the other outputs are written too.
    typeInto(nth<QLineEdit>(*dialog, "editNameHp", 4), QStringLiteral("Terrace"));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Amp"));
    QCOMPARE(output(3)->getIoName(), QStringLiteral("Terrace"));
    QCOMPARE(output(0)->getIoName(), QStringLiteral("Room 1"));
}

void TestMyAmpliDialog::withoutEmittersOnlyNone()
{
    // The rig holds just a master and an amplifier at this point, which leaves each list with its
    // fixed first entry.
    auto dialog = open();
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(texts(nth<QComboBox>(*dialog, "cbIrAux", n)), QStringList{"None"});
    // Flips every tick, whatever its state, so that "None" is also saved for auxiliaries whose
    // tick was changed.
    for (int n = 1; n <= 4; ++n)
        nth<QCheckBox>(*dialog, "cbAux", n)->click();
    press(*dialog, QDialogButtonBox::Ok);
    // The cast gives both sides of QCOMPARE the same pointer type.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_module->getParamConst().getEmitter(i), static_cast<QFyroIo*>(nullptr));
}

void TestMyAmpliDialog::emitterChoice_data()
{
    // An empty choice leaves the list as it was loaded. kept tells whether the TV emitter is still
    // stored at the end and false means that none is, so a row that saves a different emitter
    // would need another column.
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("kept");
    QTest::newRow("kept on OK") << QString() << true << true;
    QTest::newRow("None on OK removes it") << "None" << true << false;
    QTest::newRow("None on Cancel keeps it") << "None" << false << true;
    QTest::newRow("other on Cancel keeps it") << "Hifi [38-19-1]" << false << true;
}

void TestMyAmpliDialog::emitterChoice()
{
    QFETCH(QString, choice);
    QFETCH(bool, ok);
    QFETCH(bool, kept);
    QFyroIo* tv = addEmitter(m_master, 37, QStringLiteral("TV"));
    QFyroIo* hifi = addEmitter(m_master, 38, QStringLiteral("Hifi"));
    QVERIFY(tv && hifi);
    // Index 1 is auxiliary 2. It has to be enabled, since the list of an unticked auxiliary is
    // greyed out.
    m_module->getParamRef().setAuxEnable(1, true);
    m_module->getParamRef().setEmitter(1, tv);
    auto dialog = open();
    QComboBox* box = nth<QComboBox>(*dialog, "cbIrAux", 2);
    QVERIFY(box->isEnabled());
    QCOMPARE(box->currentText(), QStringLiteral("TV [37-19-1]"));
    // Auxiliary 1 was given no emitter, so this catches a dialog that loads one choice into all
    // the lists.
    QCOMPARE(nth<QComboBox>(*dialog, "cbIrAux", 1)->currentText(), QStringLiteral("None"));
    if (!choice.isEmpty())
        choose(box, choice);
    press(*dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    // In both Cancel rows tv has to survive although the list had moved away from it; "None" with
    // OK leaves null.
    QCOMPARE(m_module->getParamConst().getEmitter(1), kept ? tv : nullptr);
}

// Every emitter output of the project is offered, whatever its master, in
// project order and under the same text in all four lists; an emitter that
// is no longer in the project shows and is saved as "None".
void TestMyAmpliDialog::emittersOfEveryMasterInProjectOrder()
{
    QBaseModule* otherMaster = m_rig->addModule(QBaseModuleDefs::XJERV02, 200);
    QVERIFY(otherMaster);
    // Garage is added before TV but sits under another master. A list that put the amplifier's own
    // master first would therefore come out in the wrong order.
    QVERIFY(addEmitter(otherMaster, 51, QStringLiteral("Garage")));
    QFyroIo* tv = addEmitter(m_master, 52, QStringLiteral("TV"));
    QVERIFY(tv);
    // Plays the removed emitter: it is made here and not through the project, yet auxiliary 1 is
    // pointed at it. Being declared before the dialog, it outlives it, and OK then replaces the
    // stored pointer by null.
    QFyroIo gone(m_module, 0);
    for (int i = 0; i < 4; ++i)
        m_module->getParamRef().setAuxEnable(i, true);
    m_module->getParamRef().setEmitter(0, &gone);
    m_module->getParamRef().setEmitter(3, tv);

    // The expected list is worked out from the project: "None", then each emitter output met while
    // walking the modules and their outputs in order.
    QStringList expected{"None"};
    for (QBaseModule* module : m_rig->project->getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            if (module->getIo(i)->getQBaseIoType() == QBaseIoDefs::TypeFyroIo)
                expected.append(module->getIo(i)->getNameWithAddress(false, false, false));
        }
    }
    // Without these three checks the comparison could pass on a walk that found no emitter at all,
    // or on an order that does not tell the two masters apart.
    QVERIFY(expected.contains("Garage [51-19-1]"));
    QVERIFY(expected.contains("TV [52-19-1]"));
    QVERIFY(expected.indexOf("Garage [51-19-1]") < expected.indexOf("TV [52-19-1]"));

    auto dialog = open();
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(texts(nth<QComboBox>(*dialog, "cbIrAux", n)), expected);
    // A stored emitter that matches no entry falls back to "None", unlike an unknown station
    // group, which leaves its list without a selection.
    QCOMPARE(nth<QComboBox>(*dialog, "cbIrAux", 1)->currentText(), QStringLiteral("None"));
    QCOMPARE(nth<QComboBox>(*dialog, "cbIrAux", 4)->currentText(), QStringLiteral("TV [52-19-1]"));
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(m_module->getParamConst().getEmitter(0), static_cast<QFyroIo*>(nullptr));
    QCOMPARE(m_module->getParamConst().getEmitter(3), tv);
}

void TestMyAmpliDialog::untickedAuxiliaryKeepsItsEntries()
{
    QFyroIo* tv = addEmitter(m_master, 37, QStringLiteral("TV"));
    QVERIFY(tv);
    // A reference into the module and not a copy, so the checks after OK read the saved values
    // through it.
    QParamSound& param = m_module->getParamRef();
    param.setAuxEnable(2, false);
    param.setAuxName(2, QStringLiteral("Turntable"));
    param.setEmitter(2, tv);
    auto dialog = open();
    QCheckBox* tick = nth<QCheckBox>(*dialog, "cbAux", 3);
    QLineEdit* name = nth<QLineEdit>(*dialog, "editAux", 3);
    QComboBox* emitter = nth<QComboBox>(*dialog, "cbIrAux", 3);
    QVERIFY(!tick->isChecked());
    QVERIFY(!name->isEnabled());
    QVERIFY(!emitter->isEnabled());
    // Greyed-out fields still show what is stored.
    QCOMPARE(name->text(), QStringLiteral("Turntable"));
    QCOMPARE(emitter->currentText(), QStringLiteral("TV [37-19-1]"));
    // The click lands near the left edge, on the box itself. A check box reacts only over its
    // indicator and label, and the middle of a wide one may be neither.
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(2, tick->height() / 2));
    QVERIFY(tick->isChecked());
    QVERIFY(name->isEnabled());
    QVERIFY(emitter->isEnabled());
    // The other auxiliaries are left alone.
    QCOMPARE(nth<QLineEdit>(*dialog, "editAux", 4)->isEnabled(), param.getAuxEnable(3));
    // The second click takes the tick away again, so OK saves a disabled auxiliary whose name and
    // emitter both have to be kept.
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(2, tick->height() / 2));
    QVERIFY(!name->isEnabled());
    QVERIFY(!emitter->isEnabled());
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(!param.getAuxEnable(2));
    QCOMPARE(param.getAuxName(2), QStringLiteral("Turntable"));
    QCOMPARE(param.getEmitter(2), tv);
}

void TestMyAmpliDialog::stationGroups_data()
{
    QTest::addColumn<QStringList>("groups");
    // The output's group id: an index into groups, -1 for 0, -2 for an id no group carries.
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("saved"); // as group above
    QTest::newRow("no group, all") << QStringList() << -1 << "All the stations" << QString() << -1;
    QTest::newRow("group shown and kept") << QStringList{"Jazz", "News"} << 1 << "News" << QString() << 1;
    // Starts from id 0, picks "Jazz" and expects index 0 of groups, which is the id that "Jazz"
    // was stored under.
    QTest::newRow("group chosen") << QStringList{"Jazz", "News"} << -1 << "All the stations" << "Jazz" << 0;
    QTest::newRow("all chosen") << QStringList{"Jazz", "News"} << 0 << "Jazz" << "All the stations" << -1;
    // With nothing selected, OK stores 0, the id that stands for all the stations.
    QTest::newRow("unknown id shows nothing, saves 0") << QStringList{"Jazz"} << -2 << "" << QString() << -1;
}

void TestMyAmpliDialog::stationGroups()
{
    QFETCH(QStringList, groups);
    QFETCH(int, group);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(int, saved);
    MyGlobalData& global = m_rig->project->getGlobalData();
    // Each new group goes first: add in reverse to keep the table in list order.
    QHash<QString, int> ids;
    for (int i = groups.size() - 1; i >= 0; --i)
        ids.insert(groups[i], global.addStationGroup(groups[i]));
    QStringList tableOrder{"All the stations"};
    MyStationGroupClass stored;
    // The expected entries are read back from the stored table. The lookup returns false past the
    // last group, which ends the loop.
    for (int i = 0; global.getStationGroupByOffset(stored, i); ++i)
        tableOrder.append(stored.getName());
    // Turns a value of the data table into an id: -1 gives 0, -2 gives 999, and 1 with the groups
    // Jazz and News gives the id of News.
    auto idOf = [&](int index) { return index == -1 ? 0 : index == -2 ? 999 : ids.value(groups[index]); };
    output(1)->setStationGroupId(quint16(idOf(group)));

    auto dialog = open();
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(texts(nth<QComboBox>(*dialog, "cbStation", n)), tableOrder);
    QComboBox* box = nth<QComboBox>(*dialog, "cbStation", 2);
    QCOMPARE(box->currentText(), shown);
    // An empty text could also come from an entry without a name, so the missing selection is
    // checked by its index as well.
    QCOMPARE(box->currentIndex() < 0, group == -2);
    if (!chosen.isEmpty())
        choose(box, chosen);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(output(1)->getStationGroupId()), idOf(saved));
}

void TestMyAmpliDialog::outputValues_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("balance");
    // The rows reach both ends of the volume and of the balance. The highest value, 200, still
    // fits the quint8 that the outputs are set with.
    QTest::newRow("centre") << 100 << 100;
    QTest::newRow("balance left, volume 0") << 0 << 0;
    QTest::newRow("balance right") << 55 << 200;
}

void TestMyAmpliDialog::outputValues()
{
    QFETCH(int, volume);
    QFETCH(int, balance);
    // No row expects 150 or 80, so finding either at the end means that the edit was not saved.
    output(2)->setBalance(quint8(150));
    output(2)->setMaxVolume(quint8(80));
    auto dialog = open();
    QSlider* slider = nth<QSlider>(*dialog, "sliderBalance", 3);
    QSpinBox* spin = nth<QSpinBox>(*dialog, "sbMaxVol", 3);
    QCOMPARE(slider->value(), 150);
    QCOMPARE(spin->value(), 80);
    // Home and End slide to the ends; the spin box takes the value as typed.
    slider->setFocus();
    // The centre has no key of its own: for 100 the slider first goes to 200 with End and is then
    // set back in code.
    QTest::keyClick(slider, balance == 0 ? Qt::Key_Home : Qt::Key_End);
    if (balance == 100)
        slider->setValue(100);
    QCOMPARE(slider->value(), balance);
    // Without this the digits would be typed into the 80 already there and could run past the
    // maximum of 100.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(volume));
    QCOMPARE(spin->value(), volume);
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(int(output(2)->getBalance()), balance);
    QCOMPARE(int(output(2)->getMaxVolume()), volume);
}

void TestMyAmpliDialog::cancelChangesNothing()
{
    QFyroIo* tv = addEmitter(m_master, 37, QStringLiteral("TV"));
    QVERIFY(tv);
    const int jazz = m_rig->project->getGlobalData().addStationGroup(QStringLiteral("Jazz"));
    m_module->setModuleName(QStringLiteral("Amp"));
    output(0)->setIoName(QStringLiteral("Kitchen"));
    auto dialog = open();
    typeInto(child<QLineEdit>(*dialog, "editModuleName"), QStringLiteral("Other"));
    typeInto(nth<QLineEdit>(*dialog, "editNameHp", 1), QStringLiteral("Other"));
    // The tick comes before the typing, because the name field of an unticked auxiliary is
    // disabled.
    nth<QCheckBox>(*dialog, "cbAux", 1)->click();
    typeInto(nth<QLineEdit>(*dialog, "editAux", 1), QStringLiteral("Other"));
    choose(nth<QComboBox>(*dialog, "cbIrAux", 1), QStringLiteral("TV [37-19-1]"));
    choose(nth<QComboBox>(*dialog, "cbStation", 1), QStringLiteral("Jazz"));
    nth<QSpinBox>(*dialog, "sbMaxVol", 1)->setValue(3);
    nth<QSlider>(*dialog, "sliderBalance", 1)->setValue(7);
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_module->getModuleName(), QStringLiteral("Amp"));
    QCOMPARE(output(0)->getIoName(), QStringLiteral("Kitchen"));
    // From here on the expected values are not ones this test set: they are what the module had
    // after init(), such as the name "Aux 1" and 100 for volume and balance.
    QVERIFY(!m_module->getParamConst().getAuxEnable(0));
    QCOMPARE(m_module->getParamConst().getAuxName(0), QStringLiteral("Aux 1"));
    QCOMPARE(m_module->getParamConst().getEmitter(0), static_cast<QFyroIo*>(nullptr));
    QVERIFY(int(output(0)->getStationGroupId()) != jazz);
    QCOMPARE(int(output(0)->getMaxVolume()), 100);
    QCOMPARE(int(output(0)->getBalance()), 100);
}

// The panel follows the connection without reopening the dialog: enabled
// with no message line while connected, else disabled with the red message.
void TestMyAmpliDialog::statusFollowsTheConnection()
{
    auto dialog = open();
    auto* status = dialog->findChild<MyStatusListWidget*>();
    QVERIFY(status);
    QVERIFY(child<QWidget>(*dialog, "scrollAreaStatus")->isAncestorOf(status));
    auto* line = status->findChild<QLabel*>(QStringLiteral("lbMessage"));
    QVERIFY(line);
    const QString message = "Ambervault is not connected to your installation.";
    // The panel starts out disabled, so the first pass checks the opening state without sending a
    // signal. The second pass switches it on, and the third, finding it enabled, sends the signal
    // that switches it off.
    for (bool connected : {false, true, false}) {
        if (connected || status->isEnabled())
            emit m_rig->manager->connectStateChanged(connected, connected ? MyZvFtdi::SessionState(6) : MyZvFtdi::SessionClosed, QString());
        QCOMPARE(status->isEnabled(), connected);
        // isHidden() reports the label's own flag. isVisible() would be false in every pass, as
        // the dialog is never shown here.
        QCOMPARE(line->isHidden(), connected);
        QCOMPARE(line->text(), connected ? QString() : message);
        QCOMPARE(line->styleSheet().contains("#ff0000"), !connected);
        QCOMPARE(status->toolTip(), connected ? QString() : "<font color=red>" + message + "</font>");
    }
}

void TestMyAmpliDialog::statusOfThisModuleOnlyRefreshes()
{
    auto dialog = open();
    auto* volume = dialog->findChild<QLabel*>(QStringLiteral("lbVolumeValue"));
    QVERIFY(volume);
    QCOMPARE(volume->text(), QStringLiteral("-"));
    QSoundIo* io = output(0);
    // The output holds 42 before any signal is sent, so a refresh set off by the wrong signal
    // would turn "-" into "42%".
    io->setInitialStatus(true);
    io->setPowerValue(42);
    auto other = QSharedPointer<MyStatusData>::create();
    // An address one off from the module's, and after it a null status: both have to be passed
    // over without a refresh.
    other->setAdrAbsolue(m_module->getAbsoluteAdr() + 1);
    emit m_rig->project->moduleStatusChanged(other, false);
    emit m_rig->project->moduleStatusChanged(QSharedPointer<MyStatusData>(), false);
    QCOMPARE(volume->text(), QStringLiteral("-"));
    // Only the address is filled in, as the 42 is read from the output. The label is checked
    // straight after the emit, so the refresh must not be put off to the event loop.
    auto mine = QSharedPointer<MyStatusData>::create();
    mine->setAdrAbsolue(m_module->getAbsoluteAdr());
    emit m_rig->project->moduleStatusChanged(mine, false);
    QCOMPARE(volume->text(), QStringLiteral("42%"));
}

// Without a task manager the status panel stays disabled and the module is
// still edited.
void TestMyAmpliDialog::withoutTaskManagerStillEdits()
{
    // Built directly, because open() passes the rig's manager every time.
    MyAmpliDialog dialog(nullptr, output(1), m_rig->project.get(), nullptr);
    auto* status = dialog.findChild<MyStatusListWidget*>();
    QVERIFY(status);
    QVERIFY(!status->isEnabled());
    typeInto(nth<QLineEdit>(dialog, "editNameHp", 2), QStringLiteral("Bath"));
    press(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(output(1)->getIoName(), QStringLiteral("Bath"));
}

AMBERVAULT_TEST_WIDGETS(TestMyAmpliDialog)
#include "tst_myamplidialog.moc"
