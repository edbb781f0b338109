/*
 * Tests a kipo01form settings dialog against a QPulseModule with three pulse inputs and a combined
 * sensor, and against an emulated module that answers counter requests. Tests prepare the module
 * first, because the dialog reads it when built, then act on widgets found by name and check the
 * module after OK or Cancel. Message boxes are caught by m_answers, so a test can also prove that
 * none appeared. Traffic with the emulated module starts only in tests that call m_rig.open()
 * before opening the dialog. The last test goes further and sends the settings through a saved
 * project.
 */
#include "app/sensors/kipo01form.h"
#include "core/com/mytreatcompc.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/project/myobxmanager.h"
#include "support/fakemaster.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testtreatcompc.h"
#include "support/testuserquestion.h"
#include "app/objects/objectformfixture.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVersionNumber>

namespace Kipo01FormTest {

using ObjectFormFixture::child;

// Shared by the module under test, the emulated one and the frame count in
// readsTheCountersWhileConnected(). If they differed, the dialog would ask a module that nobody
// emulates.
constexpr quint32 PulseAdr = 0x3D000123;

QStringList kipoTexts(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list.append(box->itemText(i));
    return list;
}

void kipoPress(QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(which), Qt::LeftButton);
}

// QSpinBox::setValue() clamps to the box's range without a word, so a number beyond the maximum
// cannot be entered this way. It does work on a disabled box, which the combination type row of
// checksKeepTheDialogOpen() needs.
void kipoSetSpin(QDialog& dialog, const QByteArray& name, int value)
{
    child<QSpinBox>(dialog, name)->setValue(value);
}

// Picks the entry by its data, not its position, so the order of a list may change. If no entry
// carries the data, findData() gives -1 and the list ends up with no selection instead of failing
// here.
void kipoChoose(QComboBox* box, int data)
{
    box->setCurrentIndex(box->findData(data));
}

} // namespace Kipo01FormTest

using namespace Kipo01FormTest;

namespace TestKipo01FormCarried {

// A reference time this program does not list, as a newer file carries it:
// the input's parameter record is rewritten with the number and read back.
template <typename Io>
void carryRefTimeInto(Io& io, int raw)
{
    QByteArray bytes;
    {
        // The writer lives in its own block, so it is finished before the same bytes are opened
        // for patching.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        io.serializeParam(out);
    }
    QDataStream patch(&bytes, QIODevice::ReadWrite);
    patch.setVersion(QDataStream::Qt_5_15);
    // The time unit is the second 32-bit field of the record, at bytes 4 to 7. Writing a quint32
    // there replaces it in place and leaves the rest of the record alone. If serializeParam() ever
    // puts something before it, this offset has to follow.
    patch.device()->seek(4);
    // The cast lets the test pass numbers above the int range: -1 is written as 4294967295.
    patch << quint32(raw);
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    io.deSerializeParam(in);
}

// Picks the template by the real type of the I/O. An I/O of another type is left as it is, without
// any error.
inline void carryRefTime(QBaseIo* io, int raw)
{
    if (auto* pulse = dynamic_cast<QPulseIo*>(io))
        carryRefTimeInto(*pulse, raw);
    else if (auto* sum = dynamic_cast<QPulseCombinationIo*>(io))
        carryRefTimeInto(*sum, raw);
}

} // namespace TestKipo01FormCarried

class TestKipo01Form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnTheModule();
    void slotsHoldEachInputOnce();
    void unusedInputJoinsTheCombination();
    void combinationMovesUpOnReopening();
    void checksKeepTheDialogOpen_data();
    void checksKeepTheDialogOpen();
    void storedValuesKept_data();
    void storedValuesKept();
    void combinationChecksTheWrittenNumbers_data();
    void combinationChecksTheWrittenNumbers();
    void readsTheCountersWhileConnected_data();
    void readsTheCountersWhileConnected();
    void timeoutEndsTheReading();
    void noTaskManagerRefuses();
    void cancelWritesNothing();
    void timeUnitKeptInTheFile();

private:
    // n counts from 1, as in the widget names, while getIo() counts from 0. The cast gives null
    // for a wrong type, and callers do not check it.
    QPulseIo* input(int n) const { return dynamic_cast<QPulseIo*>(m_module->getIo(n - 1)); }
    // I/O 3 follows the three inputs; its widgets in the dialog carry the number 4.
    QPulseCombinationIo* combined() const { return dynamic_cast<QPulseCombinationIo*>(m_module->getIo(3)); }
    // The dialog gets raw pointers to the module and the manager, so it has to be gone before
    // cleanup() runs. As a local of the test it is.
    std::unique_ptr<kipo01form> open() { return std::make_unique<kipo01form>(nullptr, m_module.get(), m_rig.manager.get()); }
    void configure(int n, int type, int pulses, int value);

    TestTreatComPcRig m_rig;
    // One object for the whole class, so init() must empty its list: boxes from an earlier test
    // would otherwise spoil the counts.
    TestUserQuestion m_answers;
    std::unique_ptr<QPulseModule> m_module;
};

void TestKipo01Form::initTestCase()
{
    TestTreatComPcRig::registerTypes();
}

void TestKipo01Form::init()
{
    // Sets the rig up without opening it; tests that want traffic call m_rig.open() themselves.
    QVERIFY(m_rig.create(false));
    m_answers.asked.clear();
    m_answers.install();
    m_module = std::make_unique<QPulseModule>(PulseAdr, QVersionNumber(1, 0));
    // The names matter beyond the name fields: they are the entries of the combination slots and
    // appear in the missing-value message.
    for (int n = 1; n <= 3; ++n)
        input(n)->setIoName(QStringLiteral("Meter %1").arg(n));
    combined()->setIoName(QStringLiteral("Total"));
    FakeMaster::EmulatedModule& emulated = m_rig.master->addLightModule(PulseAdr);
    emulated.pulseCounter = true;
    // Keyed by input number. readsTheCountersWhileConnected() repeats these figures as its
    // expected values, so both places change together.
    emulated.absoluteCounts = {{1, 1500}, {2, 20}, {3, 7}};
    emulated.partialCounts = {{1, 300}, {2, 4}, {3, 1}};
}

void TestKipo01Form::cleanup()
{
    // Takes the test's handler out again, so that nothing outside a test reaches m_answers. The
    // rig is then destroyed before the module its dialogs worked on.
    MyUserQuestion::install(nullptr);
    m_rig.destroy();
    m_module.reset();
}

// pulses and value are narrowed to 16 bits, so 65535 is the largest number a row can pass; 65536
// would be stored as 0.
void TestKipo01Form::configure(int n, int type, int pulses, int value)
{
    input(n)->setPulseType(type);
    input(n)->setPulseRef(quint16(pulses));
    input(n)->setUnitRef(quint16(value));
}

void TestKipo01Form::opensOnTheModule()
{
    configure(2, MyZvEnum::PulseGas, 100, 1);
    input(2)->setRefType(MyZvEnum::RefTimeHour);
    input(2)->setUnitText(QStringLiteral("m3"));
    auto dialog = open();
    QVERIFY(m_answers.asked.isEmpty());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of %1").arg(m_module->getRefName()));
    // The dialog is never shown in this test, so isHidden() is needed to tell a group hidden on
    // purpose from one that is merely not on screen yet.
    QVERIFY(dialog->findChild<QGroupBox*>(QStringLiteral("groupBoxValue"))->isHidden());
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxType1")),
             QStringList({"Unused", "Input combination", "Water", "Electricity", "Gas", "Fuel oil", "Wind", "Other"}));
    // The combined sensor offers neither "Input combination" nor "Other". storedValuesKept()
    // covers the case where the module holds one of them anyway.
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxType4")),
             QStringList({"Unused", "Water", "Electricity", "Gas", "Fuel oil", "Wind"}));
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxTUnit3")), QStringList({"Second", "Minute", "Hour", "Day"}));
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxPlusOuMoins1")), QStringList({"+", "-"}));
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxSensorName1")),
             QStringList({"Available", "Meter 1", "Meter 2", "Meter 3"}));
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxType2")->currentText(), QStringLiteral("Gas"));
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxTUnit2")->currentText(), QStringLiteral("Hour"));
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxPulses2")->value(), 100);
    QCOMPARE(child<QLineEdit>(*dialog, "lineEditMeasurmentUnit2")->text(), QStringLiteral("m3"));
    // Unused rows and an unused combined sensor take no settings.
    QVERIFY(child<QSpinBox>(*dialog, "spinBoxPulses2")->isEnabled());
    QVERIFY(!child<QSpinBox>(*dialog, "spinBoxPulses1")->isEnabled());
    QVERIFY(!child<QGroupBox>(*dialog, "groupBoxSensorcombination")->isEnabled());
    // The limits differ by input: 1000 pulses for input 1 but 10000 for input 2. A stored 5000 is
    // therefore out of range on the first and in range on the second, which the rows further down
    // depend on.
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxPulses1")->maximum(), 1000);
    QCOMPARE(child<QSpinBox>(*dialog, "spinBoxPulses2")->maximum(), 10000);
    // Giving the combined sensor a type is what enables its group; no OK is needed for that.
    kipoChoose(child<QComboBox>(*dialog, "comboBoxType4"), MyZvEnum::PulseWater);
    QVERIFY(child<QGroupBox>(*dialog, "groupBoxSensorcombination")->isEnabled());
    // The accessor covers the inputs alone: index 3 gives null and not the combined sensor's list.
    QCOMPARE(dialog->getComboType(3), static_cast<QComboBox*>(nullptr));
}

void TestKipo01Form::slotsHoldEachInputOnce()
{
    auto dialog = open();
    auto* first = child<QComboBox>(*dialog, "comboBoxSensorName1");
    kipoChoose(first, 2);
    // An input taken by one slot disappears from the other two but stays in its own list, so it
    // cannot be counted twice.
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxSensorName2")),
             QStringList({"Available", "Meter 1", "Meter 3"}));
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxSensorName3")),
             QStringList({"Available", "Meter 1", "Meter 3"}));
    QCOMPARE(first->currentText(), QStringLiteral("Meter 2"));
    kipoChoose(first, 0);
    // The freed input returns to its place by number, not to the end of the list.
    QCOMPARE(kipoTexts(child<QComboBox>(*dialog, "comboBoxSensorName2")),
             QStringList({"Available", "Meter 1", "Meter 2", "Meter 3"}));
}

void TestKipo01Form::unusedInputJoinsTheCombination()
{
    // Input 1 has the same 1000 pulses and value 1 as the combined sensor. An input with a type of
    // its own must match it, or OK refuses.
    configure(1, MyZvEnum::PulseWater, 1000, 1);
    combined()->setPulseType(MyZvEnum::PulseWater);
    combined()->setPulseRef(1000);
    combined()->setUnitRef(1);
    combined()->setRefType(MyZvEnum::RefTimeMinute);
    combined()->setUnitText(QStringLiteral("L"));
    auto dialog = open();
    // Slot 1 gets input 3, which is still unused, and slot 2 gets input 1. Slot and input numbers
    // differ on purpose, so a mix-up of the two would show.
    kipoChoose(child<QComboBox>(*dialog, "comboBoxSensorName1"), 3);
    kipoChoose(child<QComboBox>(*dialog, "comboBoxSensorName2"), 1);
    // Sign list 1 belongs to slot 2, not slot 1: it stands for the sign between the first two
    // slots. That is why input 1 is subtracted below while input 3, in the first slot, is added.
    kipoChoose(child<QComboBox>(*dialog, "comboBoxPlusOuMoins1"), MyZvEnum::SigmaSubtract);
    kipoPress(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // An unused input in a slot takes its settings from the combined sensor: pulses, value, unit
    // text and time unit are copied, and its type becomes PulseInputCombination. Input 1 already
    // had a type and keeps it.
    QCOMPARE(input(3)->getPulseType(), MyZvEnum::PulseInputCombination);
    QCOMPARE(input(3)->getPulseRef(), quint16(1000));
    QCOMPARE(input(3)->getUnitRef(), quint16(1));
    QCOMPARE(input(3)->getUnitText(), QStringLiteral("L"));
    QCOMPARE(input(3)->getRefType(), MyZvEnum::RefTimeMinute);
    QCOMPARE(input(3)->getSigmaInCombination(), MyZvEnum::SigmaAdd);
    QCOMPARE(input(1)->getSigmaInCombination(), MyZvEnum::SigmaSubtract);
    QCOMPARE(input(1)->getPulseType(), MyZvEnum::PulseWater);
    QCOMPARE(input(2)->getSigmaInCombination(), MyZvEnum::SigmaNone);
    QCOMPARE(int(combined()->getNumberOfInputInCombination()), 2);
}

void TestKipo01Form::combinationMovesUpOnReopening()
{
    // The combined sensor needs a type, otherwise its group stays disabled. Its pulses and value
    // are not set here, and OK accepts that.
    combined()->setPulseType(MyZvEnum::PulseGas);
    {
        auto dialog = open();
        // Slot 1 is left free: input 1 goes to slot 2 and input 2 to slot 3, whose sign is in list
        // 2.
        kipoChoose(child<QComboBox>(*dialog, "comboBoxSensorName2"), 1);
        kipoChoose(child<QComboBox>(*dialog, "comboBoxSensorName3"), 2);
        kipoChoose(child<QComboBox>(*dialog, "comboBoxPlusOuMoins2"), MyZvEnum::SigmaSubtract);
        kipoPress(*dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
    auto dialog = open();
    // The gap is not kept. On reopening the inputs fill the slots from the first one, and the
    // minus sign moves along with input 2, from sign list 2 to sign list 1.
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxSensorName1")->currentData().toInt(), 1);
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxSensorName2")->currentData().toInt(), 2);
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxSensorName3")->currentData().toInt(), 0);
    QCOMPARE(child<QComboBox>(*dialog, "comboBoxPlusOuMoins1")->currentData().toInt(), int(MyZvEnum::SigmaSubtract));
}

void TestKipo01Form::checksKeepTheDialogOpen_data()
{
    // The rows change input 2 only. The combined sensor is fixed at 1000 pulses and value 1 in the
    // test, so 500 or a value of 2 is enough to make a mismatch.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("slot"); // -1: input 2 in no slot
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focused");
    QTest::newRow("value missing") << int(MyZvEnum::PulseGas) << 10 << 0 << -1 << "Enter value"
                                   << "Please enter a value for input Meter 2" << "spinBoxValue2";
    QTest::newRow("pulses missing") << int(MyZvEnum::PulseGas) << 0 << 5 << -1 << "Enter value"
                                    << "Please enter a value for input Meter 2" << "spinBoxPulses2";
    // The type alone does not excuse zeros: an input marked as part of a combination but placed in
    // no slot is still checked for pulses and value.
    QTest::newRow("combination type checked too") << int(MyZvEnum::PulseInputCombination) << 0 << 0 << -1
                                                  << "Enter value" << "Please enter a value for input Meter 2"
                                                  << ""; // its boxes are disabled: no focus to take
    // The slot column counts from 0, so 1 is the second slot. It has its own wording; the first
    // and third slots share the other one.
    QTest::newRow("pulses differ in slot 2") << int(MyZvEnum::PulseGas) << 500 << 1 << 1 << "Error"
                                             << "All inputs in combination must have the same configuration." << "";
    QTest::newRow("pulses differ in slot 1") << int(MyZvEnum::PulseGas) << 500 << 1 << 0 << "Error"
                                             << "All combinations in configuration must have the same configuration."
                                             << "";
    QTest::newRow("value differs in slot 3") << int(MyZvEnum::PulseGas) << 1000 << 2 << 2 << "Error"
                                             << "All combinations in configuration must have the same configuration."
                                             << "";
}

// A failed check shows one box and keeps the dialog open with nothing
// written: not the inputs, not the names, not the module name.
void TestKipo01Form::checksKeepTheDialogOpen()
{
    QFETCH(int, type);
    QFETCH(int, pulses);
    QFETCH(int, value);
    QFETCH(int, slot);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, focused);
    combined()->setPulseType(MyZvEnum::PulseGas);
    combined()->setPulseRef(1000);
    combined()->setUnitRef(1);
    // Read before the dialog opens, as the default name is not known to the test.
    const QString name = m_module->getModuleName();
    auto dialog = open();
    dialog->show();
    // Focus is checked at the end, and a widget gets application focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // Input 1 comes before the failing input 2. If OK wrote the inputs one by one while checking
    // them, this name would already be in the module.
    child<QLineEdit>(*dialog, "linePulseIoName1")->setText(QStringLiteral("Not written"));
    kipoChoose(child<QComboBox>(*dialog, "comboBoxType2"), type);
    kipoSetSpin(*dialog, "spinBoxPulses2", pulses);
    kipoSetSpin(*dialog, "spinBoxValue2", value);
    // The list data is the input number, so 2 puts input 2 in the slot. The entry 0 would mean
    // "Available".
    if (slot >= 0)
        kipoChoose(dialog->getComboCombi(slot), 2);
    child<QLineEdit>(*dialog, "editName")->setText(QStringLiteral("Meters"));
    kipoPress(*dialog, QDialogButtonBox::Ok);
    QVERIFY(dialog->isVisible());
    // Exactly one box: the checks stop at the first failure and do not report several in a row.
    QCOMPARE(m_answers.asked.size(), 1);
    QCOMPARE(m_answers.asked.first().title, title);
    QCOMPARE(m_answers.asked.first().text, text);
    if (!focused.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(input(2)->getPulseType(), MyZvEnum::PulseUnused);
    QCOMPARE(input(2)->getPulseRef(), quint16(0));
    QCOMPARE(input(1)->getIoName(), QStringLiteral("Meter 1"));
    QCOMPARE(combined()->getPulseRef(), quint16(1000));
    QCOMPARE(m_module->getModuleName(), name);
}

void TestKipo01Form::storedValuesKept_data()
{
    QTest::addColumn<int>("io"); // 1 to 3 the inputs, 4 the combined sensor
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");
    // What the list shows for a stored type or time it does not offer; empty for a number box.
    QTest::addColumn<QString>("shown");
    QTest::newRow("combined type other") << 4 << "type" << int(MyZvEnum::PulseOther) << QString("Other");
    QTest::newRow("combined type input combination") << 4 << "type" << int(MyZvEnum::PulseInputCombination) << QString("Input combination");
    QTest::newRow("combined time global optimized") << 4 << "time" << int(MyZvEnum::RefTimeGlobalOptimized) << QString("Global optimized");
    QTest::newRow("input 1 time optimized") << 1 << "time" << int(MyZvEnum::RefTimeOptimized) << QString("optimized");
    QTest::newRow("input 3 time global optimized") << 3 << "time" << int(MyZvEnum::RefTimeGlobalOptimized) << QString("Global optimized");
    // Five times the 1000 that the box of input 1 can hold. On input 2 the same number would fit,
    // so its row uses 65535.
    QTest::newRow("input 1 pulses 5000") << 1 << "pulses" << 5000 << QString();
    QTest::newRow("input 2 pulses 65535") << 2 << "pulses" << 65535 << QString();
    QTest::newRow("combined pulses 10001") << 4 << "pulses" << 10001 << QString();
    QTest::newRow("input 1 value 1001") << 1 << "value" << 1001 << QString();
    QTest::newRow("input 3 value 65535") << 3 << "value" << 65535 << QString();
    QTest::newRow("combined value 5000") << 4 << "value" << 5000 << QString();
    // Times a newer file names (the reader carries them).
    QTest::newRow("input 2 time 7") << 2 << "time" << 7 << QString("Unknown (7)");
    QTest::newRow("combined time 100") << 4 << "time" << 100 << QString("Unknown (100)");
    // 256 does not fit in a byte. Cut down to 8 bits it would become 0, a listed time, and the
    // change would go unnoticed without this row.
    QTest::newRow("input 1 time 256") << 1 << "time" << 256 << QString("Unknown (256)");
    // The column is an int, so the largest 32-bit number is given as -1. The result is read back
    // through int as well, and the two compare equal.
    QTest::newRow("combined time 2^32 - 1") << 4 << "time" << -1 << QString("Unknown (4294967295)");
}

// A value the dialog cannot show (a type or time unit it does not list, a
// number beyond its box) comes back as stored on an untouched OK.
void TestKipo01Form::storedValuesKept()
{
    QFETCH(int, io);
    QFETCH(QString, field);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QPulseIo* pulse = io < 4 ? input(io) : nullptr;
    QPulseCombinationIo* sum = io < 4 ? nullptr : combined();
    // Tells the numbers that setRefType() is used for from those that must be patched into the
    // record. It matters for the "time" rows alone.
    const bool listed = (stored >= 0 && stored <= 3) || stored == 254 || stored == 255;
    // The setters for type and time report success, and that is verified: had one refused the
    // value, the test would compare against a module that never held it.
    if (field == "type")
        QVERIFY(pulse ? pulse->setPulseType(stored) : sum->setPulseType(stored));
    else if (field == "time" && listed)
        QVERIFY(pulse ? pulse->setRefType(stored) : sum->setRefType(stored));
    else if (field == "time")
        TestKipo01FormCarried::carryRefTime(pulse ? static_cast<QBaseIo*>(pulse) : sum, stored);
    else if (field == "pulses")
        pulse ? pulse->setPulseRef(quint16(stored)) : sum->setPulseRef(quint16(stored));
    else
        pulse ? pulse->setUnitRef(quint16(stored)) : sum->setUnitRef(quint16(stored));
    auto dialog = open();
    if (!shown.isEmpty()) {
        // The inputs and the combined sensor share one naming scheme, with 4 for the combined
        // sensor, so the io column can be used directly as the suffix.
        const QString box = field == "type" ? QStringLiteral("comboBoxType%1").arg(io)
                                            : QStringLiteral("comboBoxTUnit%1").arg(io);
        QCOMPARE(dialog->findChild<QComboBox*>(box)->currentText(), shown);
    }
    kipoPress(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // No question is asked although most rows leave pulses or value at zero: an input that stays
    // unused is not checked for missing numbers.
    QVERIFY(m_answers.asked.isEmpty());
    int written = -1;
    if (field == "type")
        written = pulse ? int(pulse->getPulseType()) : int(sum->getPulseType());
    else if (field == "time")
        written = pulse ? int(pulse->getRefType()) : int(sum->getRefType());
    else if (field == "pulses")
        written = pulse ? pulse->getPulseRef() : sum->getPulseRef();
    else
        written = pulse ? pulse->getUnitRef() : sum->getUnitRef();
    QCOMPARE(written, stored);
}

void TestKipo01Form::combinationChecksTheWrittenNumbers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pulses");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("combinedPulses");
    QTest::addColumn<int>("combinedValue");
    QTest::addColumn<QString>("refusal"); // empty: accepted
    // A single input in the combination sits in the first slot when the dialog opens, which is why
    // the refusing rows expect that slot's wording.
    const QString differs = QStringLiteral("All combinations in configuration must have the same configuration.");
    QTest::newRow("pulses 5000 on both") << 1 << 5000 << 1 << 5000 << 1 << QString();
    QTest::newRow("pulses 20000 on both") << 2 << 20000 << 1 << 20000 << 1 << QString();
    QTest::newRow("values 2000 on both") << 3 << 10 << 2000 << 10 << 2000 << QString();
    // The box of input 1 ends at 1000, so it cannot show the stored 5000. Comparing boxes would
    // find 1000 on both sides and accept; comparing the stored numbers refuses.
    QTest::newRow("pulses 5000 against 1000") << 1 << 5000 << 1 << 1000 << 1 << differs;
    QTest::newRow("values 2000 against 3000") << 2 << 10 << 2000 << 10 << 3000 << differs;
}

// The combination check compares the numbers OK writes, not the boxes:
// stored numbers beyond the boxes take part as stored.
void TestKipo01Form::combinationChecksTheWrittenNumbers()
{
    QFETCH(int, n);
    QFETCH(int, pulses);
    QFETCH(int, value);
    QFETCH(int, combinedPulses);
    QFETCH(int, combinedValue);
    QFETCH(QString, refusal);
    configure(n, MyZvEnum::PulseWater, pulses, value);
    combined()->setPulseType(MyZvEnum::PulseWater);
    combined()->setPulseRef(quint16(combinedPulses));
    combined()->setUnitRef(quint16(combinedValue));
    // This call counts inputs from 0, unlike configure(), hence n - 1. The input joins before the
    // dialog is opened, so no widget has to be touched before OK.
    combined()->AddInputInCombination(quint8(n - 1), MyZvEnum::SigmaAdd);
    auto dialog = open();
    kipoPress(*dialog, QDialogButtonBox::Ok);
    if (refusal.isEmpty()) {
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(m_answers.asked.isEmpty());
    } else {
        QCOMPARE(m_answers.asked.size(), 1);
        QCOMPARE(m_answers.asked.first().text, refusal);
        // Rejected is also the result a QDialog starts with, so this shows that OK was not
        // accepted, not that the dialog was closed.
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
    // Checked for both outcomes: an accepted OK must not replace the numbers by what the boxes
    // could hold, and a refused one must not write at all.
    QCOMPARE(int(input(n)->getPulseRef()), pulses);
    QCOMPARE(int(input(n)->getUnitRef()), value);
    QCOMPARE(int(combined()->getPulseRef()), combinedPulses);
    QCOMPARE(int(combined()->getUnitRef()), combinedValue);
}

void TestKipo01Form::readsTheCountersWhileConnected_data()
{
    QTest::addColumn<QList<int>>("configured");
    QTest::addColumn<QStringList>("requests"); // what byte of each counter request, input and kind
    // Without a configured input the list of requests is empty, yet the reading still has to reach
    // its end and the single presence check is still sent.
    QTest::newRow("none configured") << QList<int>() << QStringList();
    QTest::newRow("inputs 1 and 3") << QList<int>{1, 3} << QStringList{"0301 01", "0301 00", "0303 03", "0303 00"};
    QTest::newRow("input 2") << QList<int>{2} << QStringList{"0302 01", "0302 00"};
}

// The presence check first, then two counter requests per configured input;
// the replies land in the inputs' counters.
void TestKipo01Form::readsTheCountersWhileConnected()
{
    QFETCH(QList<int>, configured);
    QFETCH(QStringList, requests);
    for (int n : configured)
        configure(n, MyZvEnum::PulseElectricity, 1000, 1);
    // The port has to be open before the dialog is built, because the dialog starts reading on its
    // own when it opens.
    QVERIFY(m_rig.open());
    auto dialog = open();
    // The replies come in through the event loop, so the test waits for the last step, for five
    // seconds at most.
    QVERIFY(waitForTreatComPc([&dialog] { return dialog->getStep() == kipo01form::StepEnded; }, 5000));
    QStringList seen;
    // Leaves out the first byte, then writes bytes 1 and 2 as one group and the rest as another.
    // "0302 01" is 03 02 followed by 01, with the input number in the second byte.
    for (const QByteArray& request : m_rig.master->emulatedModule(PulseAdr)->pulseRequests)
        seen.append(request.mid(1, 2).toHex() + ' ' + request.mid(3).toHex());
    QCOMPARE(seen, requests);
    int hellos = 0;
    // Counts the presence checks sent to this module's address and skips other frames the master
    // received.
    for (const FakeMasterFrame& frame : m_rig.master->receivedFrames())
        hellos += frame.rxAddr == PulseAdr && frame.command == MyFrameDecEnum::COREADLOCALADR ? 1 : 0;
    QCOMPARE(hellos, 1);
    for (int n : configured) {
        // The figures are those init() put into the emulated module: input 1 has 1500 and 300,
        // input 2 has 20 and 4, input 3 has 7 and 1.
        QCOMPARE(input(n)->getAbsoCounter(), quint64(n == 1 ? 1500 : n == 2 ? 20 : 7));
        QCOMPARE(input(n)->getPulseCounter(), quint64(n == 1 ? 300 : n == 2 ? 4 : 1));
        QCOMPARE(input(n)->getAbsoCounterDate(), QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
    }
    // The label must have left its "-" once input 2 is read. In the rows without input 2 the
    // second half makes the check pass.
    QVERIFY(child<QLabel>(*dialog, "labelAbsoluteCounter2")->text() != QStringLiteral("-") || !configured.contains(2));
}

void TestKipo01Form::timeoutEndsTheReading()
{
    configure(1, MyZvEnum::PulseWater, 10, 1);
    QVERIFY(m_rig.open());
    // Set before the dialog opens; otherwise the presence check could be answered and the reading
    // would move on from StepHello.
    m_rig.master->emulatedModule(PulseAdr)->silent = true;
    auto dialog = open();
    QCOMPARE(dialog->getStep(), int(kipo01form::StepHello));
    QTest::ignoreMessage(QtDebugMsg, "module not found");
    // Calls the task callback directly with the timeout, so the test does not have to sit through
    // a real one.
    dialog->cb_formTaskManager(MyTreatComPc::TaskTimeout);
    QCOMPARE(dialog->getStep(), int(kipo01form::StepEnded));
    // Frames after the end are not followed any more.
    m_rig.master->emulatedModule(PulseAdr)->silent = false;
    // The module may answer again and a frame is announced by hand, but the step must stay at its
    // end and the counter at 0.
    emit m_rig.manager->newFrameReceived(MyFrameDec());
    QCOMPARE(dialog->getStep(), int(kipo01form::StepEnded));
    QCOMPARE(input(1)->getAbsoCounter(), quint64(0));
}

void TestKipo01Form::noTaskManagerRefuses()
{
    kipo01form dialog(nullptr, m_module.get(), nullptr);
    dialog.show();
    // The box has already been asked when show() returns, so no wait is needed for it. Closing the
    // dialog may take the event loop, so that is waited for.
    QCOMPARE(m_answers.asked.size(), 1);
    QCOMPARE(m_answers.asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_answers.asked.first().text, QStringLiteral("Please open a communication port."));
    QVERIFY(TestMain::waitFor([&dialog] { return !dialog.isVisible(); }));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestKipo01Form::cancelWritesNothing()
{
    auto dialog = open();
    kipoChoose(child<QComboBox>(*dialog, "comboBoxType1"), MyZvEnum::PulseWater);
    child<QLineEdit>(*dialog, "linePulseIoName1")->setText(QStringLiteral("Other"));
    child<QLineEdit>(*dialog, "editName")->setText(QStringLiteral("Other"));
    kipoPress(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(input(1)->getIoName(), QStringLiteral("Meter 1"));
    QCOMPARE(input(1)->getPulseType(), MyZvEnum::PulseUnused);
    // The default name is unknown here, so the test only proves that the typed one was not stored.
    QVERIFY(m_module->getModuleName() != QStringLiteral("Other"));
}

// The time unit picked for an input is in the saved file: the dialog shows
// it again on the reopened project.
void TestKipo01Form::timeUnitKeptInTheFile()
{
    MyObxManager project;
    // Given to the project with addModule() and never deleted here. It has the same address as
    // m_module but lives in a project of its own, so the two do not meet.
    auto* module = new QPulseModule(PulseAdr, QVersionNumber(1, 0));
    QVERIFY(project.addModule(module));
    {
        kipo01form dialog(nullptr, module, m_rig.manager.get());
        kipoChoose(child<QComboBox>(dialog, "comboBoxType1"), MyZvEnum::PulseWater);
        // Pulses and value must both be above zero for a typed input, or OK would stop with "Enter
        // value" and nothing would be saved.
        kipoSetSpin(dialog, "spinBoxPulses1", 100);
        kipoSetSpin(dialog, "spinBoxValue1", 1);
        kipoChoose(child<QComboBox>(dialog, "comboBoxTUnit1"), MyZvEnum::RefTimeHour);
        kipoPress(dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_answers.asked.isEmpty());
    }

    // This local hides the member function input(int) for the rest of the test. The data is set
    // before open(), because QBuffer does not accept new data while it is open.
    QBuffer input;
    input.setData(TestObxProject::savedBytes(project));
    QVERIFY(input.open(QIODevice::ReadOnly));
    MyObxManager opened;
    QVERIFY(MyObxFileReader(opened).openObx(input, QStringLiteral("villa.obx"), false));
    // Comes from the second project, so what the dialog shows below can only have come through the
    // saved bytes and not from the module edited above.
    auto* read = dynamic_cast<QPulseModule*>(opened.getModuleFromAddress(PulseAdr));
    QVERIFY(read);
    kipo01form dialog(nullptr, read, m_rig.manager.get());
    QCOMPARE(child<QComboBox>(dialog, "comboBoxType1")->currentText(), QStringLiteral("Water"));
    QCOMPARE(child<QComboBox>(dialog, "comboBoxTUnit1")->currentText(), QStringLiteral("Hour"));
}

AMBERVAULT_TEST_WIDGETS(TestKipo01Form)
#include "tst_kipo01form.moc"
