/*
 * Checks what link_form and condition_form write back on Ok, and that a refused Ok followed by
 * Cancel leaves no trace. Each test builds its own project, installs TestUserQuestion to collect
 * the message boxes, opens the dialog on a link or on some conditions and presses its buttons. The
 * link tests judge the outcome by comparing link fields, saved bytes and reopened projects, the
 * condition tests by the dialog's result, its messages and the stored record. Rows that name a
 * link do so by its index in TestObxProject::everyLink, so the tables here and the generated
 * project belong together.
 */
#include "app/links/condition_form.h"
#include "app/links/linkform.h"
#include "core/foundation/mydatetime.h"
#include "core/io/myanaloginputio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/qbaseio.h"
#include "core/links/mycondition.h"
#include "core/links/mylinkeditorchecks.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "gui/links/myconditionitemdata.h"
#include "gui/widgets/myradiobuttonlistwidget.h"
#include "support/testlinks.h"
#include "support/testmain.h"
#include "support/testobxproject.h"
#include "support/testuserquestion.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Every link of the generated full project opened in the link editor and
// accepted untouched, and every refusal of the editor followed by Cancel:
// the project saved to bytes is compared with a second generated project
// (or with its own bytes before), then saved, opened again and compared.
class TestLinkFormRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, not once per class, so each row starts
    // with the clock set and the next one cannot inherit it.
    void init();
    void cleanup();
    void untouchedOk_data();
    void untouchedOk();
    void refusedOkThenCancel_data();
    void refusedOkThenCancel();
    void newLinkRefusedThenCancel_data();
    void newLinkRefusedThenCancel();
    void conditionRowWithoutRecordRefused_data();
    void conditionRowWithoutRecordRefused();
    void conditionWithoutValueEditor_data();
    void conditionWithoutValueEditor();
};

namespace LinkFormRoundTripTest {

// Stored as int in the test table and compared by value. Refused means that Ok leaves the form
// open after a box; NotOpened that the form goes away by itself with the result Rejected.
enum Outcome { Accepted, Refused, NotOpened };

template <typename T>
T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// Takes a QDialog because link_form and condition_form both name their button box buttonBox.
// click() sends the button's signals, so the dialog's own handling of Ok or Cancel runs.
void press(QDialog& form, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(form, "buttonBox")->button(which)->click();
}

// Finds the action by the command in each radio button's "data" property, not by its text. If no
// button carries the command, nothing is clicked and the form keeps its present action.
void choose(link_form& form, QBaseLinkDefs::EnumCommand command)
{
    for (QRadioButton* button : child<MyRadioButtonListWidget>(form, "actionList")->radioButtons()) {
        if (button->property("data") == QVariant::fromValue(command))
            button->click();
    }
}

const QString TextTooLong = QStringLiteral("The text is too long. Maximum 124 characters allowed!");

} // namespace LinkFormRoundTripTest

namespace rt = LinkFormRoundTripTest;

void TestLinkFormRoundTrip::init()
{
    // With a fixed time, two projects generated one after the other, and two saves of one project,
    // cannot differ because the clock moved on.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
}

void TestLinkFormRoundTrip::cleanup()
{
    MyDateTime::clearFixed();
}

void TestLinkFormRoundTrip::untouchedOk_data()
{
    // index counts in the list that TestObxProject::everyLink returns, so a change to the
    // generated project's links means renumbering the rows here. box is read only for refused
    // links.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("outcome");
    // The type of action OK stores where the editor normalises it, -1 when kept.
    QTest::addColumn<int>("typeAction");
    QTest::addColumn<QString>("box");

    // The row's name starts with the index in two digits: index 3 gives "03 push to relay,
    // camera...", so a failing row names its link.
    const auto row = [](int index, const char* name, rt::Outcome outcome, int typeAction, const QString& box = QString()) {
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(index, 2, 10, QLatin1Char('0')).arg(QLatin1String(name))))
            << index << int(outcome) << typeAction << box;
    };
    row(0, "push to relay, invert (9): refused with a box naming it", rt::Refused, -1,
        MyLinkEditorChecks::notYetHandledText(QBaseLinkDefs::CMDINVERSE));
    row(1, "push to relay, colour", rt::Accepted, -1);
    row(2, "push to IR emitter, On with a code record: record kept", rt::Accepted, -1);
    row(3, "push to relay, camera: the editor does not open on a relay", rt::NotOpened, -1);
    row(4, "push to relay, door-station camera: not opened either", rt::NotOpened, -1);
    row(5, "push to DMX output, On with a DMX record: record kept", rt::Accepted, -1);
    row(6, "push to amplifier, On with a station record: record kept", rt::Accepted, -1);
    row(7, "push to DALI output, data byte kept", rt::Accepted, -1);
    // Push inputs keep a stored type of action their push modes cannot show
    // until the push modes or the command are changed.
    row(8, "push, type of action 25 (function): kept", rt::Accepted, -1);
    row(9, "push to group, type of action 0: kept", rt::Accepted, -1);
    row(10, "push to scene, type of action 0: kept", rt::Accepted, -1);
    row(11, "push to variable, type of action 0: kept", rt::Accepted, -1);
    row(12, "push to system variable, type of action 0: kept", rt::Accepted, -1);
    row(13, "push to notification, type of action 0: kept", rt::Accepted, -1);
    row(14, "push to zone, set point heating: type of action 0 kept", rt::Accepted, -1);
    row(15, "push to zone, set points: type of action 0 kept", rt::Accepted, -1);
    row(16, "push to zone, temperature mode: type of action 0 kept", rt::Accepted, -1);
    row(17, "push to zone, regulation mode: type of action 0 kept", rt::Accepted, -1);
    row(18, "push to zone, increase: type of action 0 kept", rt::Accepted, -1);
    row(19, "push to text output, type of action 11 and text record kept", rt::Accepted, -1);
    row(20, "relay on change to relay", rt::Accepted, -1);
    row(21, "relay on change to group", rt::Accepted, -1);
    row(22, "relay on change to zone", rt::Accepted, -1);
    // Here a value replaces -1: untouchedOk writes it into the expected project too, so only this
    // change of the link is tolerated.
    row(23, "text input, type of action 0: normalised to start of push (1)", rt::Accepted, QBaseLink::DEBCOURT);
    row(24, "0-10 V to notification without comparison: command and type kept", rt::Accepted, -1);
    row(25, "0-10 V to dimmer through an analogue function: function kept", rt::Accepted, -1);
    row(26, "access control, card not in the list: card kept, type of action 0 normalised to 1", rt::Accepted,
        QBaseLink::DEBCOURT);
    row(27, "luminosity to relay", rt::Accepted, -1);
    row(28, "luminosity to group", rt::Accepted, -1);
    row(29, "RGBW output on change to relay", rt::Accepted, -1);
    // Outputs and variables used as inputs store their On / Off / change choice.
    row(30, "RGBW output to group, type of action 0: normalised to On (30)", rt::Accepted, QBaseLink::TA_OUTPUT_SET);
    // A push-button of a later module: a timer on a relay, and a relay whose
    // record comes after the DMX interface's.
    row(31, "push to relay, timer of 125 s", rt::Accepted, -1);
    row(32, "push to the last module's relay", rt::Accepted, -1);
    // A gesture input with no gesture chosen, which its list does not offer.
    row(33, "touch screen's gesture to relay, no gesture: refused", rt::Refused, -1,
        QStringLiteral("Please select a gesture"));
    row(34, "variable to system variable, type of action 0: normalised to On (30)", rt::Accepted,
        QBaseLink::TA_OUTPUT_SET);
    row(35, "variable on change to variable", rt::Accepted, -1);
    // Clocks and periodic objects fire at the start (1).
    row(36, "clock to relay, type of action 0: normalised to 1", rt::Accepted, QBaseLink::DEBCOURT);
    row(37, "clock to group, type of action 0: normalised to 1", rt::Accepted, QBaseLink::DEBCOURT);
    row(38, "clock to zone, type of action 0: normalised to 1", rt::Accepted, QBaseLink::DEBCOURT);
    row(39, "clock to notification, type of action 0: normalised to 1", rt::Accepted, QBaseLink::DEBCOURT);
    row(40, "periodic to variable, type of action 0: normalised to 1", rt::Accepted, QBaseLink::DEBCOURT);
    row(41, "periodic to scene, type of action 0: normalised to 1", rt::Accepted, QBaseLink::DEBCOURT);
    row(42, "periodic to relay, type of action 0: normalised to 1", rt::Accepted, QBaseLink::DEBCOURT);
    // A periodic link with a condition that OK refuses.
    row(43, "periodic to DMX output, switching with no channel: refused", rt::Refused, -1,
        QStringLiteral("Please select a least one DMX channel"));
    // Periodic DMX links at the start (1): switching the RGBW output's colour
    // part, a colour value on the DMX interface's RGB item, and a colour
    // cycle on a DMX output whose green and blue do not follow its red.
    row(44, "periodic to RGBW output, switching its colour part", rt::Accepted, -1);
    row(45, "periodic to the DMX interface's RGB item, colour value", rt::Accepted, -1);
    row(46, "periodic to DMX output, colour cycle its channels do not allow: refused", rt::Refused, -1,
        QStringLiteral("The color cycle is not allowed!\nPlease check DMX channels!"));
}

void TestLinkFormRoundTrip::untouchedOk()
{
    QFETCH(int, index);
    QFETCH(int, outcome);
    QFETCH(int, typeAction);
    QFETCH(QString, box);
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    const std::unique_ptr<MyObxManager> expected = TestObxProject::everythingProject(project.get());
    const QList<QBaseLink*> links = TestObxProject::everyLink(*project);
    // Each generated link has its row.
    QCOMPARE(links.size(), 47);
    // The two projects have to agree before the form opens; otherwise a difference found at the
    // end would say nothing about the editor.
    QCOMPARE(TestObxProject::compareLinks(*expected, *project), QString());
    QBaseLink* link = links.at(index);
    // Link 23, for example, is generated with type of action 0 and stored by Ok as DEBCOURT, so
    // the same value goes into the expected copy. setTypeAction has to accept it, or the row fails
    // here.
    if (typeAction >= 0)
        QVERIFY(TestObxProject::everyLink(*expected).at(index)->setTypeAction(QBaseLink::EnumTypeAction(typeAction)));

    // Installed before the form is built, so that a box raised while the link is loaded is counted
    // as well.
    TestUserQuestion answers;
    answers.install();
    {
        // The form lives in its own block and is gone before the projects are compared, so
        // whatever its destruction might write is included.
        link_form form(nullptr, link, project.get());
        form.show();
        if (outcome == rt::NotOpened) {
            // The form may close through the event loop after show() has returned, hence the wait
            // and not a plain check.
            QTRY_VERIFY(!form.isVisible());
            QCOMPARE(form.result(), int(QDialog::Rejected));
        } else {
            rt::press(form, QDialogButtonBox::Ok);
            if (outcome == rt::Refused) {
                // A refusal keeps the dialog open with exactly one box; Cancel then closes it, and
                // the comparison after the block must find the link as generated, since refused
                // rows carry type of action -1.
                QVERIFY(form.isVisible());
                QCOMPARE(answers.asked.size(), 1);
                QCOMPARE(answers.asked.last().text, box);
                rt::press(form, QDialogButtonBox::Cancel);
                QCOMPARE(form.result(), int(QDialog::Rejected));
            } else {
                QCOMPARE(answers.asked.size(), 0);
                QCOMPARE(form.result(), int(QDialog::Accepted));
            }
        }
    }
    QCOMPARE(TestObxProject::compareLinks(*expected, *project), QString());
    QCOMPARE(TestObxProject::unchangedDifference(*project, *expected), QString());
}

void TestLinkFormRoundTrip::refusedOkThenCancel_data()
{
    QTest::addColumn<int>("index");
    // A small command language read by refusedOkThenCancel: a prefix ending in a colon is followed
    // by the text to type, "dmx" and "no comparison" name a change of the form, and an empty
    // string presses Ok on the untouched link.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("box");
    // One character over the limit, the shortest text that must be refused.
    const QString tooLong(MyLinkEditorChecks::MaxTextLength + 1, QLatin1Char('x'));
    QTest::newRow("invert command") << 0 << QString() << MyLinkEditorChecks::notYetHandledText(9);
    // Start-camera links on a relay output, which does not offer the action.
    QTest::newRow("action not offered for the output") << 3 << QString() << MyLinkEditorChecks::notOfferedText(80);
    QTest::newRow("action not offered, second link") << 4 << QString() << MyLinkEditorChecks::notOfferedText(80);
    QTest::newRow("text output too long, push mode changed") << 19 << QStringLiteral("text output:") + tooLong
                                                             << rt::TextTooLong;
    QTest::newRow("text output empty") << 19 << QStringLiteral("text output:")
                                       << QStringLiteral("Please select or type a text in text combo");
    QTest::newRow("text input too long") << 23 << QStringLiteral("text input:") + tooLong << rt::TextTooLong;
    QTest::newRow("text input empty") << 23 << QStringLiteral("text input:")
                                      << QStringLiteral("Please select or write a text in text combo");
    QTest::newRow("0-10 V comparison removed, no function") << 24 << QStringLiteral("no comparison")
                                                            << QStringLiteral("Please select a function");
    QTest::newRow("DMX command without channel") << 5 << QStringLiteral("dmx")
                                                 << QStringLiteral("Please select a least one DMX channel");
}

void TestLinkFormRoundTrip::refusedOkThenCancel()
{
    QFETCH(int, index);
    QFETCH(QString, edit);
    QFETCH(QString, box);
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    QBaseLink* link = TestObxProject::everyLink(*project).at(index);
    if (edit == QLatin1String("no comparison")) {
        // A 0-10 V link stored with "Between 20..70".
        link->setTypeAction(QBaseLink::TA_VALUE_BETWEEN);
        link->setInputValue1(20);
        link->setInputValue2(70);
    }
    // Taken after the link has been prepared, so the stored 20..70 belongs to the starting state.
    // Bytes, fields and modified flag are kept separately since each is compared on its own later.
    const QByteArray before = TestObxProject::savedBytes(*project);
    const QString fieldsBefore = TestObxProject::linkFields(*project, *link);
    const bool modified = project->isModified();

    TestUserQuestion answers;
    answers.install();
    link_form form(nullptr, link, project.get());
    form.show();
    if (edit.startsWith(QLatin1String("text output:"))) {
        // The push mode changes too: the input's settings are not written either.
        rt::child<QCheckBox>(form, "cbHandleLongPush")->click();
        // 12 is the length of "text output:", as 11 is that of "text input:" below; the rest is
        // the text to type, which may be empty.
        rt::child<QComboBox>(form, "comboBoxHandleOfText")->setCurrentText(edit.mid(12));
    } else if (edit.startsWith(QLatin1String("text input:"))) {
        rt::child<QComboBox>(form, "comboInputText")->setCurrentText(edit.mid(11));
    } else if (edit == QLatin1String("no comparison")) {
        // Shows that the comparison was loaded before it is removed: index 70 stands for the value
        // 70 set above.
        QCOMPARE(rt::child<QComboBox>(form, "comboValue2")->currentIndex(), 70);
        // An exclusive radio button that is checked cannot be unchecked, so the exclusiveness is
        // switched off first. With no comparison and no function selected, Ok asks for a function.
        rt::child<QRadioButton>(form, "rbBetween")->setAutoExclusive(false);
        rt::child<QRadioButton>(form, "rbBetween")->setChecked(false);
        rt::child<QComboBox>(form, "comboBoxFunction")->setCurrentIndex(-1);
    } else if (edit == QLatin1String("dmx")) {
        // The command is chosen first, and only then are channels 1 to 8 cleared, so a channel
        // checked by that choice is cleared too.
        rt::choose(form, QBaseLinkDefs::CMDDMXON);
        for (int channel = 1; channel <= 8; ++channel) {
            auto* box = rt::child<QCheckBox>(form, qPrintable(QStringLiteral("checkBoxChannel%1").arg(channel)));
            box->setChecked(false);
        }
    }
    // Pressed with no event loop run since show(): links 3 and 4, which untouchedOk sees closing
    // by themselves, are still open at this point.
    rt::press(form, QDialogButtonBox::Ok);
    // Refused: the dialog stays open with the entries, and nothing is written.
    QVERIFY(form.isVisible());
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.last().text, box);
    // Compared twice, here after the refused Ok and again after Cancel, so that a value written by
    // either step shows up.
    QCOMPARE(TestObxProject::linkFields(*project, *link), fieldsBefore);
    QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(*project)), QString());
    rt::press(form, QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(TestObxProject::linkFields(*project, *link), fieldsBefore);
    QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(*project)), QString());
    // Compared with its own earlier value, as the preparation of the link may have set the flag.
    QCOMPARE(project->isModified(), modified);
    // The project is both sides of the comparison: it is saved, opened again and measured against
    // itself.
    QCOMPARE(TestObxProject::reopenedDifference(*project, *project), QString());
}

void TestLinkFormRoundTrip::newLinkRefusedThenCancel_data()
{
    // Links made in the full project for the refusals its own links do not reach.
    QTest::addColumn<int>("inputType");
    QTest::addColumn<int>("outputType");
    QTest::addColumn<QString>("box");
    QTest::newRow("gesture not chosen") << int(QBaseIoDefs::TypeGestureIo) << int(QBaseIoDefs::TypeTorIo)
                                        << QStringLiteral("Please select a gesture");
    QTest::newRow("camera not chosen") << int(QBaseIoDefs::TypeInputIo) << int(QBaseIoDefs::TypeVideoIo)
                                       << QStringLiteral("Please select a camera");
    QTest::newRow("access card not chosen") << int(QBaseIoDefs::TypeAccessCtrlIo) << int(QBaseIoDefs::TypeTorIo)
                                            << QStringLiteral("Please select an access card");
}

void TestLinkFormRoundTrip::newLinkRefusedThenCancel()
{
    QFETCH(int, inputType);
    QFETCH(int, outputType);
    QFETCH(QString, box);
    const std::unique_ptr<MyObxManager> project = TestObxProject::everythingProject();
    // Walks the project from the start with GetNextBaseIo(true) and goes on with false; the
    // project keeps the position, so two walks must not overlap. Gives null when no object has the
    // type.
    const auto firstOfType = [&project](int type) {
        for (QBaseIo* io = project->GetNextBaseIo(true); io; io = project->GetNextBaseIo(false)) {
            if (int(io->getQBaseIoType()) == type)
                return io;
        }
        return static_cast<QBaseIo*>(nullptr);
    };
    QBaseIo* input = firstOfType(inputType);
    QBaseIo* output = firstOfType(outputType);
    QVERIFY(input && output);
    QBaseLink* link = project->CreateNewLinkItem(input, output);
    QVERIFY(link);
    if (outputType == QBaseIoDefs::TypeVideoIo)
        link->setAction(QBaseLinkDefs::CMDSTARTCAMERA);
    // From here the link hangs on the input and is saved with the project; the reference bytes are
    // therefore taken after this step.
    QVERIFY(input->addLink(link));
    const QByteArray before = TestObxProject::savedBytes(*project);
    const QString fieldsBefore = TestObxProject::linkFields(*project, *link);

    TestUserQuestion answers;
    answers.install();
    link_form form(nullptr, link, project.get());
    form.show();
    QVERIFY(form.isVisible());
    // The camera combo is the fallback because its row differs by output type, while its input is
    // an ordinary TypeInputIo.
    const char* choice = inputType == QBaseIoDefs::TypeGestureIo     ? "comboGesture"
                         : inputType == QBaseIoDefs::TypeAccessCtrlIo ? "comboAccessCard"
                                                                      : "comboBoxSelectCamera";
    // Removes a selection the form may have made by itself, so that the choice is certain to be
    // unmade at Ok.
    rt::child<QComboBox>(form, choice)->setCurrentIndex(-1);
    rt::press(form, QDialogButtonBox::Ok);
    QVERIFY(form.isVisible());
    // last() needs a non-empty list; with no box the empty string makes the comparison fail with a
    // readable message.
    QCOMPARE(answers.asked.isEmpty() ? QString() : answers.asked.last().text, box);
    rt::press(form, QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(TestObxProject::linkFields(*project, *link), fieldsBefore);
    QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(*project)), QString());
    QCOMPARE(TestObxProject::reopenedDifference(*project, *project), QString());
}

void TestLinkFormRoundTrip::conditionRowWithoutRecordRefused_data()
{
    QTest::addColumn<int>("ioType");
    QTest::newRow("0-100 % input") << int(QBaseIoDefs::TypePercentInputIo);
    QTest::newRow("analogue input") << int(QBaseIoDefs::TypeAnalogInputIo);
}

void TestLinkFormRoundTrip::conditionRowWithoutRecordRefused()
{
    QFETCH(int, ioType);
    // A row on such an input has actions but no value editor: its record has
    // no valid action, and OK names the row instead of storing action 255.
    MyObxManager project;
    std::unique_ptr<QBaseIo> input;
    if (ioType == QBaseIoDefs::TypePercentInputIo)
        input = std::make_unique<MyPercentInputIo>(nullptr, 1);
    else
        input = std::make_unique<MyAnalogInputIo>(nullptr, 1);
    input->setIoName(QStringLiteral("Tank level"));
    // The input and the relay are declared before the form and so outlive the conditions made from
    // their pointers.
    auto relay = TestLinks::ioOfType(QBaseIoDefs::TypeTorIo, nullptr, 2);
    relay->setIoName(QStringLiteral("Pump"));
    TestUserQuestion answers;
    answers.install();
    condition_form form(nullptr, &project);
    // The relay takes row 0 and passes, the input takes row 1 and stops Ok. The form then makes
    // the refused row the current one, which is why row 1 is expected below.
    form.addConditions({MyCondition(relay.get()), MyCondition(input.get())});
    QCOMPARE(form.getConditionCount(), 2);
    form.show();
    // Conditions never given an action are new ones, not stored rows to keep.
    rt::press(form, QDialogButtonBox::Ok);
    QVERIFY(form.isVisible());
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.last().text,
             QStringLiteral("The condition on \"Tank level\" cannot be stored: no value can be set for it.\n"
                            "Please choose another condition or remove this one."));
    QCOMPARE(rt::child<QTableWidget>(form, "tableCondition")->currentRow(), 1);
    rt::press(form, QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

void TestLinkFormRoundTrip::conditionWithoutValueEditor_data()
{
    QTest::addColumn<int>("ioType");
    // "list" adds the condition with the mouse, "fresh" hands over one without an action, "stored"
    // one with a filled record. The loop gives two inputs times three ways, 6 rows, and the relay
    // adds a seventh.
    QTest::addColumn<QString>("how");
    for (const int type : {int(QBaseIoDefs::TypePercentInputIo), int(QBaseIoDefs::TypeAnalogInputIo)}) {
        const char* name = type == QBaseIoDefs::TypePercentInputIo ? "0-100 % input" : "analogue input";
        QTest::addRow("%s, added from the list", name) << type << "list";
        QTest::addRow("%s, handed over without an action", name) << type << "fresh";
        QTest::addRow("%s, stored", name) << type << "stored";
    }
    // A new condition on a relay starts with the first action offered.
    QTest::newRow("relay, handed over without an action") << int(QBaseIoDefs::TypeTorIo) << "fresh";
}

// No editor gives a value to a condition on such an input: a new condition,
// added from the lists or handed over without an action, is refused at OK,
// naming it, while a stored one goes back with its bytes.
void TestLinkFormRoundTrip::conditionWithoutValueEditor()
{
    QFETCH(int, ioType);
    QFETCH(QString, how);
    const bool stored = how == QLatin1String("stored");
    // A generic Modbus device holding the input beside a relay.
    MyObxManager project;
    project.clear();
    QBaseModule* device = project.CreateModuleItem(QBaseModuleDefs::MODBUS, 0xF1000001, QVersionNumber(1));
    QVERIFY(device);
    QBaseIo* relay = device->createDynamicIo(QBaseIoDefs::TypeTorIo, 0);
    // In the relay row ioType is TypeTorIo as well, so the device gets two relays and the first
    // one, at 0, is tested.
    QBaseIo* other = device->createDynamicIo(QBaseIoDefs::TypeIo(ioType), 1);
    QVERIFY(relay && other);
    device->addDynamicIo({relay, other});
    QBaseIo* input = ioType == QBaseIoDefs::TypeTorIo ? relay : other;
    input->setIoName(QStringLiteral("Tank level"));
    // The braces zero the whole record. Values are put in the middle and in the last of the 12
    // compared bytes, so a record shortened or rebuilt with zeros would be noticed.
    MyCondition::structConditionData record{};
    record.conditionAction = MyCondition::CondActValueHigher;
    record.data[5] = 42;
    record.data[6] = 7;
    record.data[11] = 0xA5;

    TestUserQuestion answers;
    answers.install();
    condition_form form(nullptr, &project);
    if (stored) {
        MyCondition condition(input);
        condition.setConditionData(record);
        form.addConditions({condition});
    } else if (how == QLatin1String("fresh")) {
        form.addConditions({MyCondition(input)});
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The form is already exposed, which the mouse positions depend on. The tab has to be current
    // and the item scrolled into view before its rectangle is taken in viewport coordinates.
    if (how == QLatin1String("list")) {
        auto* tabs = rt::child<QTabWidget>(form, "tabCondition");
        tabs->setCurrentWidget(rt::child<QWidget>(form, "tabSensor"));
        auto* list = rt::child<QListWidget>(form, "listSensorWidget");
        const QList<QListWidgetItem*> items = list->findItems(QStringLiteral("Tank level"), Qt::MatchContains);
        QCOMPARE(items.size(), 1);
        list->scrollToItem(items.first());
        const QPoint at = list->visualItemRect(items.first()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(form.getConditionCount(), 1);
    rt::press(form, QDialogButtonBox::Ok);
    if (stored) {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(answers.asked.isEmpty());
        const MyCondition* written = form.getCondition(0);
        QVERIFY(written);
        QCOMPARE(int(written->getConditionDataConst().conditionAction), int(record.conditionAction));
        // Wrapped in QByteArray to compare the full 12 bytes, zeros included, and not up to the
        // first zero.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(written->getConditionDataConst().data), 12),
                 QByteArray(reinterpret_cast<const char*>(record.data), 12));
        return;
    }
    // For the relay Ok succeeds, because the row starts with an offered action; the stored action
    // must be one from getQMap().
    if (ioType == QBaseIoDefs::TypeTorIo) {
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(answers.asked.isEmpty());
        const MyCondition* written = form.getCondition(0);
        QVERIFY(written);
        QVERIFY(written->getQMap().values().contains(written->getConditionDataConst().conditionAction));
        return;
    }
    QVERIFY(form.isVisible());
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(answers.asked.last().text,
             QStringLiteral("The condition on \"%1\" cannot be stored: no value can be set for it.\n"
                            "Please choose another condition or remove this one.")
                 .arg(MyCondition(input).getInputName(false, false, false)));
    // The expected text above is built with getInputName(), so this makes sure that the name given
    // to the input really appears in it.
    QVERIFY(answers.asked.last().text.contains(QLatin1String("Tank level")));
    QCOMPARE(rt::child<QTableWidget>(form, "tableCondition")->currentRow(), 0);
    rt::press(form, QDialogButtonBox::Cancel);
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

AMBERVAULT_TEST_WIDGETS(TestLinkFormRoundTrip)
#include "tst_linkformroundtrip.moc"
