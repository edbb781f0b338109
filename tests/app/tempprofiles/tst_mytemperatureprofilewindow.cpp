/*
 * Drives the temperature profile window the way a user would and compares what it shows and what
 * it stores with short texts. A fixture builds a project, opens the window on it and answers its
 * question boxes from a queue, so the answers have to be queued before the step that raises the
 * question. A small script language turns one line of text into menu actions, typing and drawn
 * ranges. Afterwards the name field, menu, enabled controls, chart and stored profiles are
 * flattened to strings, which lets one data row state a whole outcome. Two tests also write the
 * project to memory and read it back, to compare names and slots after the trip through the file
 * format.
 */
#include "app/tempprofiles/mytemperatureprofilewindow.h"
#include "core/foundation/mylogrepeats.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperatureaxisx.h"
#include "gui/charts/mytemperatureaxisy.h"
#include "gui/charts/mytemperaturechart.h"
#include "gui/charts/mytemperaturetableview.h"
#include "gui/charts/profileprojectfixture.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCodec>
#include <QVBoxLayout>
#include <QtTest>

using namespace ChartsTestSupport;
using namespace ProfileProjectFixture;

// Qt Test carries data columns as QVariant, so the enum has to be a known metatype before
// addColumn<B>() and QFETCH can use it. With this in place Qt accepts QList<B> columns too.
Q_DECLARE_METATYPE(MyUserQuestion::Button)

namespace ProfileWindowTest {

using B = MyUserQuestion::Button;

// The question texts are compared whole, so a changed word in the window's messages has to be
// changed here as well.
const QString SaveQuestion = QStringLiteral("Do you want to save profile modifications ?");
const QString UsedQuestion = QStringLiteral("This profile is currently used by at least one temperature sensor. If you "
                                            "click 'Yes', this profile will be removed everywhere.");
const QString FlushQuestion = QStringLiteral("Do you want to remove everything from the chart?");
const QString NoProfileText = QStringLiteral("Please insert a profile in 'Profile' menu before trying to edit it.");

// Profiles are counted from 1 here, as in their names, while menu positions and profileAt() count
// from 0.
QString slotsOfProfile(int n)
{
    return describeSlots(slotsOf(n));
}

// "Profile n#n/10n: slots" of the fixture's profiles.
QString stored(int n)
{
    // stored(1) gives "Profile 1#2/10: ..." and stored(3) gives "Profile 3#4/30: ...". The text
    // has the same shape as an entry of describeProfiles(), so the lists can be compared directly.
    return QStringLiteral("Profile %1#%2/%3: %4").arg(n).arg(n + 1).arg(10 * n).arg(slotsOfProfile(n));
}

// The window on a project of profiles and five sensors, shown, with its
// boxes answered by a script.
struct WindowFixture : ProfileProject
{
    // The position is handed on to load() and counts from 0. Some rows pass one outside the list
    // on purpose, so it is not checked here.
    explicit WindowFixture(int profileCount, int position = 0)
        : ProfileProject(profileCount)
    {
        // Installed before the window exists, so that no question can open a real box and leave
        // the test waiting for a user.
        answers.install();
        window = std::make_unique<MyTemperatureProfileWindow>(project.get());
        // With animations on, series and axes would still be moving while a test reads them.
        chartView()->chart()->setAnimationOptions(QtCharts::QChart::NoAnimation);
        window->load(position);
        window->show();
    }

    // Finds a widget, action or layout by its object name. Those names are part of what the tests
    // rely on: renaming one in the form breaks the lookup at run time, not at compile time.
    template <class T>
    T* child(const char* name) const
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        // Callers mostly use the pointer at once, so this warning is what names the missing child
        // just before the test goes down.
        if (!found)
            qWarning() << "no child" << name;
        return found;
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QLineEdit* nameField() const { return child<QLineEdit>("editNewProfile"); }
    MyTemperatureChartView* chartView() const { return child<MyTemperatureChartView>("chartView"); }
    MyTemperatureTableView* tableView() const { return child<MyTemperatureTableView>("tableView"); }
    // Returns the chart view's own model, so a range added through it appears in the chart and in
    // the table.
    MyTemperatureProfileModel& model() const { return *chartView()->getModel(); }
    QMenu* allProfiles() const { return child<QMenu>("menuOther_profiles"); }

    QStringList menuEntries() const
    {
        // Keeps the order of the menu, which is also the order that choose() counts in.
        QStringList texts;
        for (QAction* entry : allProfiles()->actions())
            texts << entry->text();
        return texts;
    }
    // Enabled controls, upper case when enabled: Save, Remove, Flush, All
    // profiles, Parameters, Editing (name field, chart and table together).
    QString states() const
    {
        // The name field stands for all three editing controls in the last letter. An unchanged,
        // listed profile with ranges reads "sRFAPE": everything is on except Save.
        const bool editing = nameField()->isEnabled();
        // The three have to be switched together. If they differ, the sentence returned matches
        // none of the six-letter expectations, so the comparison fails and says why.
        if (chartView()->isEnabled() != editing || tableView()->isEnabled() != editing)
            return QStringLiteral("name field, chart and table differ");
        QString text;
        const QList<QPair<QChar, bool>> flags = {
            {'s', action("actionSave")->isEnabled()},
            {'r', action("actionRemove")->isEnabled()},
            {'f', action("actionFlush_chart")->isEnabled()},
            {'a', allProfiles()->isEnabled()},
            {'p', child<QMenu>("menuParameters")->isEnabled()},
            {'e', editing}};
        for (const auto& flag : flags)
            text += flag.second ? flag.first.toUpper() : flag.first;
        return text;
    }
    QStringList askedTexts() const
    {
        QStringList texts;
        for (const MyUserQuestion::Question& question : answers.asked)
            texts << question.text;
        return texts;
    }
    // Reads the ranges in the form used for storing, so the chart and a stored profile can be
    // compared as the same kind of text.
    QString chartSlots() const { return describeSlots(model().convertToObxFormat()); }

    // Replaces the name as a user types it.
    void typeName(const QString& text)
    {
        // With the old name selected, the first key replaces it. An empty text sends no keys at
        // all, so Backspace is needed there to delete the selection.
        nameField()->selectAll();
        if (text.isEmpty())
            QTest::keyClick(nameField(), Qt::Key_Backspace);
        else
            QTest::keyClicks(nameField(), text);
    }
    // A range drawn with the mouse reaches the model as a range with rules.
    void draw(const QString& range) { model().addSeries(makeRange(model(), range), false); }
    // The entry counts from 0 and must exist: value() gives null outside the list, and the result
    // is used at once.
    void choose(int entry) { allProfiles()->actions().value(entry)->trigger(); }

    // Runs "new; draw 8-17@21; name Living; choose 0; save; remove; flush; ok;
    // close; escape; cancel", each step as the user does it.
    void run(const QString& script)
    {
        // Empty parts are skipped, so an empty script does nothing and a trailing semicolon is
        // harmless.
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // The first word picks the step and everything after the first space is its argument,
            // so a name may contain spaces. "draw 8-17@21" splits into "draw" and "8-17@21"; a
            // bare "name" leaves an empty argument, which clears the name field.
            const QString word = step.trimmed().section(QLatin1Char(' '), 0, 0);
            const QString argument = step.trimmed().section(QLatin1Char(' '), 1);
            if (word == QLatin1String("new"))
                action("actionNew")->trigger();
            else if (word == QLatin1String("save"))
                action("actionSave")->trigger();
            else if (word == QLatin1String("remove"))
                action("actionRemove")->trigger();
            else if (word == QLatin1String("flush"))
                action("actionFlush_chart")->trigger();
            else if (word == QLatin1String("draw"))
                draw(argument);
            else if (word == QLatin1String("name"))
                typeName(argument);
            else if (word == QLatin1String("choose"))
                choose(argument.toInt());
            else if (word == QLatin1String("ok"))
                child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            else if (word == QLatin1String("cancel"))
                child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
            else if (word == QLatin1String("close"))
                window->close();
            else if (word == QLatin1String("escape"))
                QTest::keyClick(window.get(), Qt::Key_Escape);
            else
                qWarning() << "unknown step" << step;
        }
    }

    // Plays back the queued answers in order and records each question in "asked", which
    // askedTexts() reads.
    TestUserQuestion answers;
    // Declared last so that it is destroyed first: the window goes while the answers and the
    // project in the base class still exist.
    std::unique_ptr<MyTemperatureProfileWindow> window;
};

// "0:00@18 7:02:30@21" as slots.
QList<MyTempPlageItem> slotsFromText(const QString& text)
{
    // Two colons in the start time select the format with seconds, one colon the format without.
    // "7:02:30@21" is read with H:mm:ss and "0:00@18" with H:mm; a time that does not fit its
    // format would become an invalid QTime.
    QList<QPair<QTime, double>> entries;
    for (const QString& entry : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString begin = entry.section(QLatin1Char('@'), 0, 0);
        const QString format = begin.count(QLatin1Char(':')) == 2 ? QStringLiteral("H:mm:ss") : QStringLiteral("H:mm");
        entries.append({QTime::fromString(begin, format), entry.section(QLatin1Char('@'), 1).toDouble()});
    }
    // A throwaway profile without a name converts the entries into slots, so the tests need not
    // build slot objects themselves.
    return TestObxProject::newProfile(QString(), entries)->getPlages();
}

// Slots as "0:00:00@18 7:02:30@21", seconds included.
QString slotsWithSeconds(const QList<MyTempPlageItem>& plages)
{
    // Needed where a start such as 8:00:30 must not pass for 8:00. Temperatures print without
    // trailing zeros, as "21" or "-0.5", so the expected texts are written the same way.
    QStringList texts;
    for (const MyTempPlageItem& slot : plages)
        texts << QStringLiteral("%1@%2").arg(slot.getTimeBegin().toString(QStringLiteral("H:mm:ss")),
                                            QString::number(slot.getTemperature(), 'g', 6));
    return texts.join(QLatin1Char(' '));
}

// The project written to a file and read back.
std::unique_ptr<MyObxManager> reopened(MyObxManager& project)
{
    QBuffer file;
    // Goes through memory, so no file is left on disk. Null means that writing or reading failed;
    // callers check for it before they use the project.
    file.open(QIODevice::WriteOnly);
    if (!MyObxFileWriter(project).saveObxToDisk(file, QStringLiteral("Profiles"), true, true, true))
        return nullptr;
    auto opened = std::make_unique<MyObxManager>();
    // A second buffer over the written bytes starts reading at the beginning, which saves
    // reopening and rewinding the first one.
    QBuffer input;
    input.setData(file.data());
    input.open(QIODevice::ReadOnly);
    MyObxFileReader reader(*opened);
    if (!reader.openObx(input, QStringLiteral("profiles.obx"), false))
        return nullptr;
    return opened;
}

// What a 64-byte name field keeps, found by encoding one more code point at a time.
QString fileKeeps(const QString& text, int codePage)
{
    // The limit counts bytes in the project's code page, not characters, so the text is really
    // encoded. The code page has to be one Qt has a codec for, because the pointer is used
    // unchecked.
    const QTextCodec* codec = QTextCodec::codecForName(QStringLiteral("Windows-%1").arg(codePage).toLatin1());
    QString kept;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is taken as one step of two units, so the result can never end in half
        // a character.
        const int width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString longer = kept + text.mid(i, width);
        // The whole prefix is encoded again each time, and the loop stops at the first character
        // that takes it past 63 bytes. Later characters are not tried, even if a shorter one would
        // still fit: the result is a prefix of the text, never a selection from it.
        if (codec->fromUnicode(longer).size() > 63)
            break;
        kept = longer;
        i += width;
    }
    return kept;
}

} // namespace ProfileWindowTest

using namespace ProfileWindowTest;

// A test with a _data partner runs once for each row of that partner, and its QFETCH names must
// match the column names. Each run builds its own project and window, so no row depends on
// another.
class TestMyTemperatureProfileWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, not once for the
    // class.
    void init();
    void form();
    void parameterActionsDriveTheView_data();
    void parameterActionsDriveTheView();
    void noProfileGuard_data();
    void noProfileGuard();
    void flows_data();
    void flows();
    void removeUsedProfile_data();
    void removeUsedProfile();
    void flushResetsTheAxis_data();
    void flushResetsTheAxis();
    void autoScaleFollowsAddedRanges_data();
    void autoScaleFollowsAddedRanges();
    void closing_data();
    void closing();
    void tableAndChartSelectTogether();
    void readableAtTheDefaultSize();
    void savedListReopensFromTheFile();
    void storedProfileSavedAsStored_data();
    void storedProfileSavedAsStored();
    void nameFieldTakesWhatTheFileKeeps_data();
    void nameFieldTakesWhatTheFileKeeps();
    void slotsTheChartCannotShowKeptOnRename_data();
    void slotsTheChartCannotShowKeptOnRename();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyTemperatureProfileWindow::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

// Pins the form: object names, layout nesting, stretch factors, texts and default ticks. The other
// tests find their controls by these names, so a failure here often explains failures further
// down.
void TestMyTemperatureProfileWindow::form()
{
    WindowFixture f(2);
    MyTemperatureProfileWindow& w = *f.window;
    QCOMPARE(w.objectName(), QStringLiteral("MyTemperatureProfileWindow"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Add/Edit"));
    QCOMPARE(w.size(), QSize(1300, 721));
    auto* top = f.child<QVBoxLayout>("verticalLayout_2");
    auto* rows = f.child<QVBoxLayout>("verticalLayout");
    QVERIFY(top && rows);
    QCOMPARE(top->itemAt(0)->layout(), rows);
    // The chart row takes 29 of 32 stretch parts, so extra height goes almost entirely to the
    // chart. The additional parentheses keep the commas inside the braces from being read as
    // separate QCOMPARE arguments.
    QCOMPARE((QList<int>{rows->stretch(0), rows->stretch(1), rows->stretch(2), rows->stretch(3)}),
             (QList<int>{1, 1, 29, 1}));
    // The menu bar sits in the first row; it is not the dialog's own.
    auto* menuRow = f.child<QHBoxLayout>("horizontalLayout_25");
    QCOMPARE(rows->itemAt(0)->layout(), menuRow);
    QCOMPARE(menuRow->itemAt(0)->widget(), f.child<QMenuBar>("menubar"));
    QVERIFY(!w.layout()->menuBar());
    auto* nameRow = f.child<QHBoxLayout>("horizontalLayout_12");
    QCOMPARE(rows->itemAt(1)->layout(), nameRow);
    QCOMPARE(nameRow->itemAt(0)->widget(), f.child<QLabel>("label"));
    QCOMPARE(nameRow->itemAt(1)->widget(), f.nameField());
    // The third item is a spacer. With stretches 1, 3 and 6 it takes most of the spare width, so
    // the name field does not run across the whole window.
    QVERIFY(nameRow->itemAt(2)->spacerItem());
    QCOMPARE((QList<int>{nameRow->stretch(0), nameRow->stretch(1), nameRow->stretch(2)}), (QList<int>{1, 3, 6}));
    QCOMPARE(f.child<QLabel>("label")->text(), QStringLiteral("Profile name"));
    QCOMPARE(f.nameField()->placeholderText(), QStringLiteral("Insert profile name"));
    auto* chartRow = f.child<QHBoxLayout>("horizontalLayout_3");
    QCOMPARE(rows->itemAt(2)->layout(), chartRow);
    QCOMPARE(chartRow->itemAt(0)->widget(), f.chartView());
    QCOMPARE(chartRow->itemAt(1)->widget(), f.tableView());
    // Chart and table share the width three to one. readableAtTheDefaultSize() depends on this
    // split to have both the hour labels and the table columns fit.
    QCOMPARE((QList<int>{chartRow->stretch(0), chartRow->stretch(1)}), (QList<int>{3, 1}));
    MyTemperatureTableView* table = f.tableView();
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QVERIFY(!table->verticalHeader()->isVisible());
    QCOMPARE(rows->itemAt(3)->widget(), f.child<QDialogButtonBox>("buttonBox"));
    QCOMPARE(f.child<QDialogButtonBox>("buttonBox")->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    // Menus and actions in order, with their texts.
    auto texts = [](const QWidget* menu) {
        QStringList list;
        // Writes each action as "objectName=text" and a separator as "|". A submenu's own action
        // has no object name, which is why entries such as "=&All profiles" start with the equals
        // sign.
        for (QAction* action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("|") : action->objectName() + '=' + action->text());
        return list;
    };
    QCOMPARE(texts(f.child<QMenuBar>("menubar")),
             (QStringList{"=&Profile", "=P&arameters"}));
    // Equal texts would not prove which menu an entry opens, so the link to the menu object is
    // checked separately.
    QCOMPARE(f.child<QMenuBar>("menubar")->actions().at(0)->menu(), f.child<QMenu>("menuProfile_2"));
    QCOMPARE(texts(f.child<QMenu>("menuProfile_2")),
             (QStringList{"actionNew=&New", "actionSave=&Save", "actionRemove=&Remove", "|",
                          "actionFlush_chart=&Flush chart", "|", "=&All profiles"}));
    QCOMPARE(f.child<QMenu>("menuProfile_2")->actions().last()->menu(), f.allProfiles());
    QCOMPARE(texts(f.child<QMenu>("menuParameters")), (QStringList{"=&T° scale", "=&Cursor resolution"}));
    QCOMPARE(texts(f.child<QMenu>("menuT_scale")),
             (QStringList{"action0_30_C=0 - 30 °C", "action_20_80_C=-20 - 80 °C", "action0_100_C=0 - 100 °C", "|",
                          "actionAuto=Auto"}));
    QCOMPARE(texts(f.child<QMenu>("menuCursor_resolution")), (QStringList{"=X-axis", "=Y-axis"}));
    QCOMPARE(texts(f.child<QMenu>("menuX_axis")), (QStringList{"action5_min=5 min", "action15_min=15 min"}));
    QCOMPARE(texts(f.child<QMenu>("menuY_axis")), (QStringList{"action1_C=1 °C", "action5_C=5 °C"}));
    for (const char* name : {"action0_30_C", "action_20_80_C", "action0_100_C", "actionAuto", "action5_min",
                             "action15_min", "action1_C", "action5_C"}) {
        // Both checks print the action's name on failure, as the loop would otherwise not tell
        // which of the eight failed.
        QVERIFY2(f.action(name)->isCheckable(), name);
        QVERIFY2(f.action(name)->actionGroup()->isExclusive(), name);
    }
    // A new view: Auto, 5 min and 1 °C ticked.
    QCOMPARE(f.action("actionAuto")->actionGroup()->checkedAction(), f.action("actionAuto"));
    QCOMPARE(f.action("action5_min")->actionGroup()->checkedAction(), f.action("action5_min"));
    QCOMPARE(f.action("action1_C")->actionGroup()->checkedAction(), f.action("action1_C"));
    // Profile entries: plain actions of one exclusive group, in list order.
    QCOMPARE(f.menuEntries(), (QStringList{"Profile 1", "Profile 2"}));
    QActionGroup* group = f.allProfiles()->actions().at(0)->actionGroup();
    QVERIFY(group && group->isExclusive());
    // Comparing the two lists whole checks membership and order at once: no entry is left out of
    // the group and no old one lingers in it.
    QCOMPARE(group->actions(), f.allProfiles()->actions());
    QVERIFY(!f.allProfiles()->actions().at(0)->isCheckable());
}

void TestMyTemperatureProfileWindow::parameterActionsDriveTheView_data()
{
    // Each row changes one of three settings and expects the other two at their defaults, which
    // shows that the groups do not disturb each other. The scale travels as an int, so its enum
    // needs no metatype.
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<int>("scale");
    // Holds the cursor step on the time axis in minutes, 5 or 15, in spite of its name.
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("degrees");

    QTest::newRow("0 - 30") << "action0_30_C" << int(AxisScale0To30) << 5 << 1;
    QTest::newRow("-20 - 80") << "action_20_80_C" << int(AxisScaleMinus20To80) << 5 << 1;
    QTest::newRow("0 - 100") << "action0_100_C" << int(AxisScale0To100) << 5 << 1;
    QTest::newRow("15 min") << "action15_min" << int(AxisScaleAuto) << 15 << 1;
    QTest::newRow("5 °C") << "action5_C" << int(AxisScaleAuto) << 5 << 5;
}

void TestMyTemperatureProfileWindow::parameterActionsDriveTheView()
{
    QFETCH(QString, actionName);
    QFETCH(int, scale);
    QFETCH(int, hours);
    QFETCH(int, degrees);
    WindowFixture f(1);
    QAction* chosen = f.action(qPrintable(actionName));
    chosen->trigger();
    // Checks the tick in the menu as well as the view's value, because either could change without
    // the other.
    QVERIFY(chosen->isChecked());
    QCOMPARE(chosen->actionGroup()->checkedAction(), chosen);
    QCOMPARE(int(f.chartView()->getAxisScale()), scale);
    QCOMPARE(f.chartView()->getHourResolution(), hours);
    QCOMPARE(f.chartView()->getTemperatureResolution(), degrees);
    // Back to the defaults.
    for (const char* name : {"actionAuto", "action5_min", "action1_C"})
        f.action(name)->trigger();
    QCOMPARE(f.chartView()->getAxisScale(), AxisScaleAuto);
    QCOMPARE(f.chartView()->getHourResolution(), 5);
    QCOMPARE(f.chartView()->getTemperatureResolution(), 1);
    // Choosing the default in the same group has to take the tick away from the action tried
    // before.
    QVERIFY(!chosen->isChecked());
}

void TestMyTemperatureProfileWindow::noProfileGuard_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("messages");

    // The first three rows click each editing control in an empty project. The last row is the
    // counter-check: with a profile loaded, the same click on the chart must stay silent.
    QTest::newRow("name field") << "editNewProfile" << 0 << 1;
    QTest::newRow("chart") << "chartView" << 0 << 1;
    QTest::newRow("table") << "tableView" << 0 << 1;
    QTest::newRow("chart with a profile") << "chartView" << 1 << 0;
}

void TestMyTemperatureProfileWindow::noProfileGuard()
{
    QFETCH(QString, widget);
    QFETCH(int, profiles);
    QFETCH(int, messages);
    WindowFixture f(profiles);
    // The widgets need their final geometry before a click at their centre means anything.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    if (profiles == 0) {
        // With nothing to edit all six groups are off. New and the menu that holds it have to stay
        // on, or there would be no way to get a first profile.
        QCOMPARE(f.states(), QStringLiteral("srfape"));
        QVERIFY(f.action("actionNew")->isEnabled());
        QVERIFY(f.child<QMenu>("menuProfile_2")->isEnabled());
        QCOMPARE(f.menuEntries(), QStringList());
        QCOMPARE(f.nameField()->text(), QString());
    }
    auto* target = f.child<QWidget>(qPrintable(widget));
    auto* area = qobject_cast<QAbstractScrollArea*>(target);
    // A user's click lands on the scroll areas' viewports.
    QWidget* clicked = area ? area->viewport() : target;
    // Queued for all rows. In the row with a profile no question comes, so the answer is simply
    // left over.
    f.answers.addAnswer(B::Ok);
    // In an empty project the clicked control is disabled, as the state text has just shown, yet
    // the click must still bring up the message.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->rect().center());
    QCOMPARE(f.answers.asked.size(), messages);
    if (messages) {
        QCOMPARE(f.answers.asked.at(0).title, QStringLiteral("No loaded profile"));
        QCOMPARE(f.answers.asked.at(0).text, NoProfileText);
        QCOMPARE(f.answers.asked.at(0).icon, MyUserQuestion::IconWarning);
        QCOMPARE(f.answers.asked.at(0).buttons, MyUserQuestion::Buttons(MyUserQuestion::Ok));
    }
    // The click changed nothing.
    QVERIFY(!f.model().hasPreview());
    // Also covers the row with a profile, where the name shown must still be that of the first
    // one.
    QCOMPARE(f.nameField()->text(), profiles ? QStringLiteral("Profile 1") : QString());
    QVERIFY(!f.project->isModified());
}

void TestMyTemperatureProfileWindow::flows_data()
{
    // A row reads as: project size, position to load, script, queued answers, then what is
    // expected of the questions, name field, menu, states, chart and project. The menu and the
    // project list saved profiles, while the name field and chart may hold unsaved edits; many
    // rows turn on that difference.
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<B>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QStringList>("stored");

    // Drawing 8-17@21 on an empty chart fills the rest of the day with 0 °C: one range before 8:00
    // and one from 17:00 on.
    const QString newSlots = QStringLiteral("0:00@0 8:00@21 17:00@0");
    const QStringList two = {stored(1), stored(2)};
    const QStringList three = {stored(1), stored(2), stored(3)};
    const QStringList noQuestion;
    const QStringList saveQuestion = {SaveQuestion};
    // Typed empty lists, so that the streamed value has exactly the type of its column. Qt Test
    // rejects a value of another type.
    const QList<B> none;

    QTest::newRow("opened at the first") << 2 << 0 << "" << none << noQuestion << "Profile 1"
                                         << QStringList{"Profile 1", "Profile 2"} << "sRFAPE" << slotsOfProfile(1)
                                         << two;
    // Positions count from 0, so load(2) opens the third profile.
    QTest::newRow("load(2) of 3") << 3 << 2 << "" << none << noQuestion << "Profile 3"
                                  << QStringList{"Profile 1", "Profile 2", "Profile 3"} << "sRFAPE"
                                  << slotsOfProfile(3) << three;
    // A position past the end falls back to the first profile instead of leaving the window empty.
    // The next row expects the same for a negative position.
    QTest::newRow("load(5) of 3") << 3 << 5 << "" << none << noQuestion << "Profile 1"
                                  << QStringList{"Profile 1", "Profile 2", "Profile 3"} << "sRFAPE"
                                  << slotsOfProfile(1) << three;
    QTest::newRow("load(-1) of 2 lists the project") << 2 << -1 << "" << none << noQuestion << "Profile 1"
                                                     << QStringList{"Profile 1", "Profile 2"} << "sRFAPE"
                                                     << slotsOfProfile(1) << two;
    // A new profile is a draft: it has a name and can be saved, but the menu and the project do
    // not list it yet, and Remove stays off. Flush is off because its chart is empty.
    QTest::newRow("New on 2") << 2 << 0 << "new" << none << noQuestion << "Profile 3"
                              << QStringList{"Profile 1", "Profile 2"} << "SrfAPE" << "" << two;
    // "All profiles" is off as well here, as there is no saved profile to choose.
    QTest::newRow("New without profiles") << 0 << 0 << "new" << none << noQuestion << "Profile 1" << QStringList{}
                                          << "SrfaPE" << "" << QStringList{};
    // The fixture's two profiles carry the ids 2 and 3, so the saved draft gets 4. Its last number
    // is 0, unlike the 10 and 20 of the fixture's profiles.
    QTest::newRow("New then Save") << 2 << 0 << "new; draw 8-17@21; save" << none << noQuestion << "Profile 3"
                                   << QStringList{"Profile 1", "Profile 2", "Profile 3"} << "sRFAPE" << newSlots
                                   << (two + QStringList{"Profile 3#4/0: " + newSlots});
    // A draft without ranges can be saved and is stored with an empty slot list. Remove then comes
    // on, while Flush stays off.
    QTest::newRow("New without profiles, then Save") << 0 << 0 << "new; save" << none << noQuestion << "Profile 1"
                                                     << QStringList{"Profile 1"} << "sRfAPE" << ""
                                                     << QStringList{"Profile 1#2/0: "};
    // The dropped draft leaves nothing behind, so the second one is called "Profile 3" again and
    // its chart is empty.
    QTest::newRow("New twice, No") << 2 << 0 << "new; draw 8-17@21; new" << QList<B>{B::No} << saveQuestion
                                   << "Profile 3" << QStringList{"Profile 1", "Profile 2"} << "SrfAPE" << "" << two;
    // An untouched draft already counts as unsaved: the second New asks, although nothing was
    // drawn or typed.
    QTest::newRow("New twice without profiles, No") << 0 << 0 << "new; new" << QList<B>{B::No} << saveQuestion
                                                    << "Profile 1" << QStringList{} << "SrfaPE" << ""
                                                    << QStringList{};
    // Entry 1 is "Profile 2". With Yes the draft is stored first, and then the chosen profile is
    // loaded, so the name and chart belong to Profile 2 while the project has gained the draft.
    QTest::newRow("New, draw, choose, Yes")
        << 2 << 0 << "new; draw 8-17@21; choose 1" << QList<B>{B::Yes} << saveQuestion << "Profile 2"
        << QStringList{"Profile 1", "Profile 2", "Profile 3"} << "sRFAPE" << slotsOfProfile(2)
        << (two + QStringList{"Profile 3#4/0: " + newSlots});
    // After the question the window must save into the chosen profile, not into the draft again.
    // Drawing 8-17@30 keeps Profile 2's 17 °C before 8:00 and goes on with its 18 °C from 17:00.
    QTest::newRow("New, draw, choose, Yes; the chosen one saved")
        << 2 << 0 << "new; draw 8-17@21; choose 1; draw 8-17@30; save" << QList<B>{B::Yes} << saveQuestion
        << "Profile 2" << QStringList{"Profile 1", "Profile 2", "Profile 3"} << "sRFAPE"
        << "0:00@17 8:00@30 17:00@18"
        << QStringList{stored(1), "Profile 2#3/20: 0:00@17 8:00@30 17:00@18", "Profile 3#4/0: " + newSlots};
    QTest::newRow("New, draw, choose, No") << 2 << 0 << "new; draw 8-17@21; choose 0" << QList<B>{B::No}
                                           << saveQuestion << "Profile 1" << QStringList{"Profile 1", "Profile 2"}
                                           << "sRFAPE" << slotsOfProfile(1) << two;
    // Once the draft is dropped, a later Save changes Profile 1 in place under its old id. A
    // leftover "this is new" state would add a third profile here.
    QTest::newRow("New, draw, choose, No; the chosen one saved in place")
        << 2 << 0 << "new; draw 8-17@21; choose 0; draw 8-17@30; save" << QList<B>{B::No} << saveQuestion
        << "Profile 1" << QStringList{"Profile 1", "Profile 2"} << "sRFAPE" << "0:00@16 8:00@30 17:00@17"
        << QStringList{"Profile 1#2/10: 0:00@16 8:00@30 17:00@17", stored(2)};
    // No drops the drawn range and the typed name together.
    QTest::newRow("edit, choose another, No") << 2 << 0 << "draw 8-17@30; name Living; choose 1" << QList<B>{B::No}
                                              << saveQuestion << "Profile 2"
                                              << QStringList{"Profile 1", "Profile 2"} << "sRFAPE"
                                              << slotsOfProfile(2) << two;
    // Going back to the first profile has to load it from the project, so the edits dropped a step
    // earlier must not show up again. One question is expected, since the second choice finds
    // nothing unsaved.
    QTest::newRow("edit, choose another, No, choose it again")
        << 2 << 0 << "draw 8-17@30; name Living; choose 1; choose 0" << QList<B>{B::No} << saveQuestion
        << "Profile 1" << QStringList{"Profile 1", "Profile 2"} << "sRFAPE" << slotsOfProfile(1) << two;
    // The entry in the menu takes the new name at once, while the id and offset, 2 and 10, stay
    // those of the edited profile.
    QTest::newRow("edit, choose another, Yes") << 2 << 0 << "draw 8-17@30; name Living; choose 1"
                                               << QList<B>{B::Yes} << saveQuestion << "Profile 2"
                                               << QStringList{"Living", "Profile 2"} << "sRFAPE"
                                               << slotsOfProfile(2)
                                               << QStringList{"Living#2/10: 0:00@16 8:00@30 17:00@17", stored(2)};
    // Choosing the profile that is already open is no switch: no question, no reload, and the
    // drawn range is still there to save.
    QTest::newRow("the same entry again") << 2 << 0 << "draw 8-17@30; choose 0" << none << noQuestion << "Profile 1"
                                          << QStringList{"Profile 1", "Profile 2"} << "SRFAPE"
                                          << "0:00@16 8:00@30 17:00@17" << two;
    // Cancel calls off the switch, so the edited profile stays open with Save on, and the menu
    // still shows its stored name.
    QTest::newRow("Cancel in the question") << 2 << 0 << "draw 8-17@30; name Living; choose 1"
                                            << QList<B>{B::Cancel} << saveQuestion << "Living"
                                            << QStringList{"Profile 1", "Profile 2"} << "SRFAPE"
                                            << "0:00@16 8:00@30 17:00@17" << two;
    // No answer is queued, and the outcome has to be that of Cancel: the edit is kept and no draft
    // is started.
    QTest::newRow("question closed unanswered") << 2 << 0 << "draw 8-17@30; new" << none << saveQuestion
                                                << "Profile 1" << QStringList{"Profile 1", "Profile 2"} << "SRFAPE"
                                                << "0:00@16 8:00@30 17:00@17" << two;
    // Renaming keeps id, offset and slots. Sensors use profiles, so the entry must stay the same
    // profile under another name.
    QTest::newRow("rename and Save") << 2 << 1 << "name Office; save" << none << noQuestion << "Office"
                                     << QStringList{"Profile 1", "Office"} << "sRFAPE" << slotsOfProfile(2)
                                     << QStringList{stored(1), "Office#3/20: " + slotsOfProfile(2)};
    // The typed name lives in the field alone until Save; the menu and the project keep the old
    // one.
    QTest::newRow("rename without Save") << 2 << 1 << "name Office" << none << noQuestion << "Office"
                                         << QStringList{"Profile 1", "Profile 2"} << "SRFAPE" << slotsOfProfile(2)
                                         << two;
    // An empty name is accepted and stored. The menu then has an entry without text, and the
    // description starts directly with "#3/20".
    QTest::newRow("an empty name saved") << 2 << 1 << "name; save" << none << noQuestion << ""
                                         << QStringList{"Profile 1", ""} << "sRFAPE" << slotsOfProfile(2)
                                         << QStringList{stored(1), "#3/20: " + slotsOfProfile(2)};
    // After a removal the last profile of the list is shown, Profile 3, and not the one that moved
    // into the free place.
    QTest::newRow("remove the first of three") << 3 << 0 << "remove" << none << noQuestion << "Profile 3"
                                               << QStringList{"Profile 2", "Profile 3"} << "sRFAPE"
                                               << slotsOfProfile(3) << QStringList{stored(2), stored(3)};
    // Unsaved changes of a removed profile go with it, so no save question is asked first.
    QTest::newRow("remove a changed one") << 3 << 1 << "draw 8-17@30; remove" << none << noQuestion << "Profile 3"
                                          << QStringList{"Profile 1", "Profile 3"} << "sRFAPE"
                                          << slotsOfProfile(3) << QStringList{stored(1), stored(3)};
    // Removing the last profile brings the window back to the state of an empty project, with an
    // empty name and all six groups off.
    QTest::newRow("remove the only one") << 1 << 0 << "remove" << none << noQuestion << "" << QStringList{}
                                         << "srfape" << "" << QStringList{};
    // The id is not used again: the removed profile had 2, the new one gets 3. The name follows
    // the number of profiles instead and starts over at "Profile 1".
    QTest::newRow("remove the only one, then New") << 1 << 0 << "remove; new; draw 8-17@21; save" << none
                                                   << noQuestion << "Profile 1" << QStringList{"Profile 1"}
                                                   << "sRFAPE" << newSlots
                                                   << QStringList{"Profile 1#3/0: " + newSlots};
    QTest::newRow("Flush, No") << 2 << 0 << "flush" << QList<B>{B::No} << QStringList{FlushQuestion} << "Profile 1"
                               << QStringList{"Profile 1", "Profile 2"} << "sRFAPE" << slotsOfProfile(1) << two;
    // Flushing changes the chart alone; the stored slots are emptied by the Save that follows. The
    // profile itself stays, with its id and offset.
    QTest::newRow("Flush, Yes, Save") << 2 << 0 << "flush; save" << QList<B>{B::Yes} << QStringList{FlushQuestion}
                                      << "Profile 1" << QStringList{"Profile 1", "Profile 2"} << "sRfAPE" << ""
                                      << QStringList{"Profile 1#2/10: ", stored(2)};
}

void TestMyTemperatureProfileWindow::flows()
{
    QFETCH(int, profiles);
    QFETCH(int, position);
    QFETCH(QString, script);
    QFETCH(QList<B>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, name);
    QFETCH(QStringList, menu);
    QFETCH(QString, states);
    QFETCH(QString, chart);
    QFETCH(QStringList, stored);
    WindowFixture f(profiles, position);
    // All answers are queued before the script starts, because a question comes up in the middle
    // of a step.
    for (B answer : answers)
        f.answers.addAnswer(answer);
    f.run(script);
    QCOMPARE(f.askedTexts(), asked);
    QCOMPARE(f.nameField()->text(), name);
    QCOMPARE(f.menuEntries(), menu);
    QCOMPARE(f.states(), states);
    QCOMPARE(f.chartSlots(), chart);
    // One series and one row per range. A leftover series from an earlier profile or a preview
    // would make the counts differ.
    QCOMPARE(f.chartView()->chart()->series().size(), f.model().size());
    QCOMPARE(f.tableView()->model()->rowCount(), f.model().size());
    QCOMPARE(describeProfiles(*f.project), stored);
    QVERIFY(f.window->isVisible());
}

void TestMyTemperatureProfileWindow::removeUsedProfile_data()
{
    QTest::addColumn<B>("answer");
    QTest::addColumn<QStringList>("stored");
    // Says whether the removed profile is still in use afterwards. The test applies it to the
    // heating slot for Monday and to the cooling slot for the comfort week alike.
    QTest::addColumn<bool>("heatsOnMonday");
    QTest::addColumn<int>("modified");

    QTest::newRow("No") << B::No << QStringList{stored(1), stored(2), stored(3)} << true << 0;
    // Once per temperature sensor.
    QTest::newRow("Yes") << B::Yes << QStringList{stored(1), stored(3)} << false << 5;
}

void TestMyTemperatureProfileWindow::removeUsedProfile()
{
    QFETCH(B, answer);
    QFETCH(QStringList, stored);
    QFETCH(bool, heatsOnMonday);
    QFETCH(int, modified);
    // Opens the second of three profiles, the one that is about to be removed.
    WindowFixture f(3, 1);
    // Sensor 2 uses the open profile in two places, one for heating and one for cooling. The third
    // use points to Profile 1 and must survive the removal.
    f.useAsHeating(2, 1, MyZvEnum::WeekMonday);
    f.useAsCooling(2, 1, MyZvEnum::WeekComfort);
    f.useAsCooling(2, 0, MyZvEnum::WeekSunday);
    // Created after the assignments above, so that the count holds just the signals of the
    // removal.
    QSignalSpy modifiedSpy(f.project.get(), &MyObxManager::modified);
    f.answers.addAnswer(answer);
    if (answer == B::Yes) {
        // Each call covers one message, and Qt Test fails the test if an announced message does
        // not come. Four calls therefore demand four such lines. With No, none are announced.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^removeProfileFrom.* : profile is now [AB] \\d+$"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^removeProfileFrom.* : profile is now [AB] \\d+$"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^removeProfileFrom.* : profile is now [AB] \\d+$"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^removeProfileFrom.* : profile is now [AB] \\d+$"));
    }
    f.run("remove");
    QCOMPARE(f.answers.asked.size(), 1);
    QCOMPARE(f.answers.asked.at(0).title, QStringLiteral("Warning"));
    QCOMPARE(f.answers.asked.at(0).text, UsedQuestion);
    QCOMPARE(f.answers.asked.at(0).buttons, MyUserQuestion::Yes | MyUserQuestion::No);
    QCOMPARE(describeProfiles(*f.project), stored);
    QCOMPARE(modifiedSpy.count(), modified);
    // An out-parameter the getters ask for; the checks look at the returned pointer instead.
    bool found = false;
    QCOMPARE(bool(f.sensors.at(2)->getHeatingProfile(MyZvEnum::WeekMonday, found)), heatsOnMonday);
    QCOMPARE(bool(f.sensors.at(2)->getCoolingProfile(MyZvEnum::WeekComfort, found)), heatsOnMonday);
    QCOMPARE(f.sensors.at(2)->getCoolingProfile(MyZvEnum::WeekSunday, found)->getName(), QStringLiteral("Profile 1"));
    // The last remaining profile is shown under its own name, saved.
    QCOMPARE(f.nameField()->text(), heatsOnMonday ? QStringLiteral("Profile 2") : QStringLiteral("Profile 3"));
    QCOMPARE(f.chartSlots(), heatsOnMonday ? slotsOfProfile(2) : slotsOfProfile(3));
    QCOMPARE(f.states(), QStringLiteral("sRFAPE"));
}

void TestMyTemperatureProfileWindow::flushResetsTheAxis_data()
{
    QTest::addColumn<QString>("scaleAction");

    // Starts once from the automatic scale and twice from fixed ones, because the reset must not
    // depend on the scale chosen.
    QTest::newRow("Auto") << "actionAuto";
    QTest::newRow("0 - 100") << "action0_100_C";
    QTest::newRow("-20 - 80") << "action_20_80_C";
}

void TestMyTemperatureProfileWindow::flushResetsTheAxis()
{
    QFETCH(QString, scaleAction);
    WindowFixture f(2);
    f.action(qPrintable(scaleAction))->trigger();
    f.answers.addAnswer(B::Yes);
    f.run("flush");
    QCOMPARE(f.answers.asked.at(0).title, QStringLiteral("Flush chart"));
    QCOMPARE(f.answers.asked.at(0).buttons, MyUserQuestion::Yes | MyUserQuestion::No);
    QVERIFY(f.model().isEmpty());
    // Save comes on and Flush goes off, but Remove stays on: an emptied profile is still a stored
    // profile.
    QCOMPARE(f.states(), QStringLiteral("SRfAPE"));
    const MyTemperatureAxisY* y = f.chartView()->getTemperatureChart()->getTemperatureAxisY();
    QCOMPARE((QList<double>{y->min(), y->max()}), (QList<double>{0, 30}));
    // Flushing is an unsaved edit, so the project still holds both profiles with their slots.
    QCOMPARE(describeProfiles(*f.project), (QStringList{stored(1), stored(2)}));
}

void TestMyTemperatureProfileWindow::autoScaleFollowsAddedRanges_data()
{
    QTest::addColumn<QString>("scaleAction");
    QTest::addColumn<QList<double>>("axis");

    // A 45 °C range widens the automatic axis from its 0 to 30 to -10 to 60. A fixed scale stays
    // as it was, even though the range then lies above it.
    QTest::newRow("Auto") << "actionAuto" << QList<double>{-10, 60};
    QTest::newRow("0 - 30") << "action0_30_C" << QList<double>{0, 30};
}

void TestMyTemperatureProfileWindow::autoScaleFollowsAddedRanges()
{
    QFETCH(QString, scaleAction);
    QFETCH(QList<double>, axis);
    WindowFixture f(0);
    // Editing needs an open profile, so the empty project gets a draft first. Its chart holds no
    // other ranges that could influence the axis.
    f.run("new");
    f.action(qPrintable(scaleAction))->trigger();
    f.run("draw 8-17@45");
    const MyTemperatureAxisY* y = f.chartView()->getTemperatureChart()->getTemperatureAxisY();
    QCOMPARE((QList<double>{y->min(), y->max()}), axis);
    QCOMPARE(f.states(), QStringLiteral("SrFaPE"));
}

void TestMyTemperatureProfileWindow::closing_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<B>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("stored");

    const QStringList untouched = {stored(1), stored(2)};
    // Profile 1 has 16 °C before the drawn range and 17 °C after it, which gives the three slots.
    const QStringList edited = {"Profile 1#2/10: 0:00@16 8:00@30 17:00@17", stored(2)};
    // Ints, so that they match the int column; the enumerators themselves would have another type.
    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    QTest::newRow("Ok, nothing to save") << 2 << "ok" << QList<B>{} << 0 << false << accepted << untouched;
    // Cancel in the question keeps the window open with the edit unsaved. With Yes and No the
    // window closes as accepted, and they differ only in what is stored.
    QTest::newRow("Ok, Cancel") << 2 << "draw 8-17@30; ok" << QList<B>{B::Cancel} << 1 << true << rejected << untouched;
    QTest::newRow("Ok, No") << 2 << "draw 8-17@30; ok" << QList<B>{B::No} << 1 << false << accepted << untouched;
    QTest::newRow("Ok, Yes") << 2 << "draw 8-17@30; ok" << QList<B>{B::Yes} << 1 << false << accepted << edited;
    // Closing by the frame asks like Ok does, but it ends as rejected whatever the answer. A
    // caller cannot tell from the result whether something was saved.
    QTest::newRow("frame, Cancel") << 2 << "draw 8-17@30; close" << QList<B>{B::Cancel} << 1 << true << rejected
                                   << untouched;
    QTest::newRow("frame, No") << 2 << "draw 8-17@30; close" << QList<B>{B::No} << 1 << false << rejected << untouched;
    QTest::newRow("frame, Yes") << 2 << "draw 8-17@30; close" << QList<B>{B::Yes} << 1 << false << rejected << edited;
    // Escape and the Cancel button drop the edit without a question.
    QTest::newRow("Escape") << 2 << "draw 8-17@30; escape" << QList<B>{} << 0 << false << rejected << untouched;
    QTest::newRow("Cancel") << 2 << "draw 8-17@30; cancel" << QList<B>{} << 0 << false << rejected << untouched;
    // Rejecting undoes no earlier Save: the drawn range stays stored, and just the name typed
    // afterwards is lost.
    QTest::newRow("Escape keeps what was saved") << 2 << "draw 8-17@30; save; name X; escape" << QList<B>{} << 0
                                                 << false << rejected << edited;
    // Emptying the chart as the last profile leaves is no change to save:
    // there is no profile left to save it to.
    QTest::newRow("Ok after removing the only one") << 1 << "remove; ok" << QList<B>{} << 0 << false << accepted
                                                    << QStringList{};
}

void TestMyTemperatureProfileWindow::closing()
{
    QFETCH(int, profiles);
    QFETCH(QString, script);
    QFETCH(QList<B>, answers);
    QFETCH(int, questions);
    QFETCH(bool, open);
    QFETCH(int, result);
    QFETCH(QStringList, stored);
    WindowFixture f(profiles);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Gives the result a known start, so that rows in which the window stays open have a value to
    // compare.
    f.window->setResult(QDialog::Rejected);
    for (B answer : answers)
        f.answers.addAnswer(answer);
    f.run(script);
    QCOMPARE(f.answers.asked.size(), questions);
    if (questions)
        QCOMPARE(f.answers.asked.at(0).text, SaveQuestion);
    QCOMPARE(f.window->isVisible(), open);
    QCOMPARE(f.window->result(), result);
    QCOMPARE(describeProfiles(*f.project), stored);
}

// Follows the selection in both directions: from a click in the table to the model, from the model
// to the table, and from the table's activated() signal to the model.
void TestMyTemperatureProfileWindow::tableAndChartSelectTogether()
{
    WindowFixture f(1);
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    MyTemperatureTableView* table = f.tableView();
    // Row 2 is the third range of the profile. The click position is taken from its visible
    // rectangle, which is why the window had to be exposed first.
    const QModelIndex row2 = f.model().index(2, 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(row2).center());
    QCOMPARE(f.model().getIndexOfSelectedSeries(), 2);
    f.model().select(1);
    QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 1);
    // Emitted by hand, because the key or click that activates a row depends on the platform.
    emit table->activated(f.model().index(0, 0));
    QCOMPARE(f.model().getIndexOfSelectedSeries(), 0);
    // Selecting saves nothing and asks nothing.
    QCOMPARE(f.states(), QStringLiteral("sRFAPE"));
}

void TestMyTemperatureProfileWindow::readableAtTheDefaultSize()
{
    WindowFixture f(1);
    // Six one-hour ranges with a negative temperature cut the day into many short pieces. That
    // gives the table many rows and wide texts, the hard case for the column widths.
    f.run("draw 1-2@-12; draw 3-4@-12; draw 5-6@-12; draw 7-8@-12; draw 9-10@-12; draw 11-12@-12");
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Drawing must not have made the window grow, or the width checks below would prove nothing
    // about the default size.
    QCOMPARE(f.window->size(), QSize(1300, 721));
    // The chart lays itself out some time after the window appears, so the test waits for a real
    // plot width before it reads the labels.
    QVERIFY(TestMain::waitFor([&f] { return f.chartView()->chart()->plotArea().width() > 500; }));
    QCoreApplication::processEvents();
    QSet<QString> labels;
    for (QGraphicsItem* item : f.chartView()->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item))
            labels.insert(text->toPlainText());
    }
    // All 25 hour labels, 0h to 24h, have to be there in full. An ellipsis in any text of the
    // scene means that the chart has shortened it.
    for (int hour = 0; hour <= 24; ++hour)
        QVERIFY2(labels.contains(QStringLiteral("%1h").arg(hour)), qPrintable(QString::number(hour)));
    for (const QString& label : labels)
        QVERIFY2(!label.contains(QStringLiteral("...")), qPrintable(label));
    QCOMPARE(f.chartView()->getTemperatureChart()->getTemperatureAxisX()->labelsAngle(), 0);
    MyTemperatureTableView* table = f.tableView();
    // QTableView makes sizeHintForColumn() protected, while the base class has it public. The call
    // through the base pointer still reaches the table's own version.
    for (int column = 0; column < 3; ++column)
        QVERIFY(table->columnWidth(column) >= static_cast<QAbstractItemView*>(table)->sizeHintForColumn(column));
    // The right edge of the third column lies within the viewport, so the table needs no sideways
    // scrolling.
    QVERIFY(table->columnViewportPosition(2) + table->columnWidth(2) <= table->viewport()->width());
}

void TestMyTemperatureProfileWindow::savedListReopensFromTheFile()
{
    WindowFixture f(3);
    // Removing Profile 1 leaves the ids 3 and 4, so the new Kitchen gets 5 and goes to the end.
    // Entry 0 is now the former Profile 2, which becomes Office; its range 6-22@19 keeps 17 °C
    // before and 18 °C after.
    f.run("remove; new; draw 8-17@21; name Kitchen; save; choose 0; name Office; draw 6-22@19; save");
    const QStringList expected = {"Office#3/20: 0:00@17 6:00@19 22:00@18", stored(3),
                                  "Kitchen#5/0: 0:00@0 8:00@21 17:00@0"};
    QCOMPARE(describeProfiles(*f.project), expected);

    const std::unique_ptr<MyObxManager> opened = reopened(*f.project);
    QVERIFY(opened);
    QStringList names;
    QStringList slotTexts;
    for (const ProfilePointer& profile : opened->getGlobalData().getProfiles()) {
        names << profile->getName();
        slotTexts << describeSlots(profile->getPlages());
    }
    // Ids and table offsets are numbered again when the file is written and read.
    QCOMPARE(names, (QStringList{"Office", "Profile 3", "Kitchen"}));
    // Names and slots are compared without the numbers, in the order of the project.
    QCOMPARE(slotTexts, (QStringList{"0:00@17 6:00@19 22:00@18", slotsOfProfile(3), "0:00@0 8:00@21 17:00@0"}));
}

void TestMyTemperatureProfileWindow::storedProfileSavedAsStored_data()
{
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("plages");
    // Each slot list runs once per cursor step. The step is appended to the row name, as row names
    // should tell the runs apart.
    for (const char* resolution : {"action5_min", "action15_min"}) {
        const QString at = QStringLiteral(", ") + (QLatin1String(resolution) == QLatin1String("action5_min")
                                                       ? QStringLiteral("5 min")
                                                       : QStringLiteral("15 min"));
        const auto row = [&](const char* name, const char* plages) {
            QTest::newRow(qPrintable(QLatin1String(name) + at)) << QString::fromLatin1(resolution) << plages;
        };
        // 7:02 lies on neither cursor grid, so a chart that snapped stored starts to the grid
        // would move it.
        row("a start off the grid", "0:00@18 7:02@21 17:00@18");
        row("one minute after midnight", "0:00@18 0:01@21");
        // 7:05 and 22:20 lie on the 5 minute grid but not on the 15 minute one, so the two steps
        // could behave differently here.
        row("off the quarter hours", "0:00@18 7:05@21 22:20@18");
        // The last range is one minute long, from 23:59 to the end of the day.
        row("the last minute", "0:00@18 12:34@21 23:59@17");
        row("every start off the grid", "0:00@16 0:07@18 6:53@21 13:11@19.5 21:58@17");
    }
}

// A stored profile, chosen again, renamed and saved keeps its slots exactly,
// whatever the cursor grid: loading it adds no 0 °C range.
void TestMyTemperatureProfileWindow::storedProfileSavedAsStored()
{
    QFETCH(QString, resolution);
    QFETCH(QString, plages);
    WindowFixture f(2, 0);
    f.action(qPrintable(resolution))->trigger();
    // Set in the project while Profile 1 is open, so the window first meets these slots when the
    // profile is chosen below.
    f.profileAt(1)->setPlages(slotsFromText(plages));
    // Checks the test's own conversion first, so that a later difference can be put down to the
    // window.
    QCOMPARE(describeSlots(f.profileAt(1)->getPlages()), plages);
    f.run("choose 1");
    QCOMPARE(f.chartSlots(), plages);
    // Loading alone must not count as a change; Save stays off even for starts off the grid.
    QCOMPARE(f.states(), QStringLiteral("sRFAPE"));
    f.run("name Renamed; save");
    QCOMPARE(describeProfiles(*f.project), (QStringList{stored(1), "Renamed#3/20: " + plages}));
    // Leaving and coming back shows the slots as stored, not what the chart still had in memory.
    f.run("choose 0; choose 1");
    QCOMPARE(f.chartSlots(), plages);
}

void TestMyTemperatureProfileWindow::nameFieldTakesWhatTheFileKeeps_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QString>("how"); // "type", "paste", or "insert at start" into the 63-letter name
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");

    // The longest name that fits: 63 letters of one byte each.
    const QString letters63(63, QLatin1Char('a'));
    // The last of 64 keys is refused and the 63 letters before it stay.
    QTest::newRow("64 letters typed") << 1252 << "type" << QString(64, QLatin1Char('a')) << letters63;
    QTest::newRow("63 letters typed") << 1252 << "type" << letters63 << letters63;
    QTest::newRow("70 letters pasted") << 1252 << "paste" << QString(70, QLatin1Char('b'))
                                       << QString(63, QLatin1Char('b'));
    // This letter takes one byte in Windows-1252 but two in UTF-8, so 63 of them fit only if the
    // field counts in the project's code page. The Cyrillic row checks the same for Windows-1251.
    QTest::newRow("64 accented letters") << 1252 << "paste" << QString(64, QChar(0xE9)) << QString(63, QChar(0xE9));
    QTest::newRow("64 Cyrillic letters") << 1251 << "paste" << QString(64, QChar(0x416)) << QString(63, QChar(0x416));
    // One code point beyond the 16-bit range, which QString holds as two units.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // The code page has no such character, and how many bytes its replacement takes is up to the
    // codec. The expected name is therefore computed with fileKeeps().
    QTest::newRow("a surrogate pair at the limit") << 1252 << "paste" << QString(62, QLatin1Char('a')) + pair + "z"
                                                   << fileKeeps(QString(62, QLatin1Char('a')) + pair + "z", 1252);
    // An edit inside a full name is refused: nothing after the cursor is lost.
    QTest::newRow("a letter inserted before a full name") << 1252 << "insert at start" << "X" << letters63;
}

// The name field holds no more than the project file keeps of a name: what
// is saved, written and read back is what the field shows.
void TestMyTemperatureProfileWindow::nameFieldTakesWhatTheFileKeeps()
{
    QFETCH(int, codePage);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    // Guards the rows themselves: what is kept cannot be longer than what was entered. The
    // exception is the insert row, whose text is a single letter added to a full name.
    QVERIFY(kept.size() <= text.size() || how == QLatin1String("insert at start"));
    // A name must not end in the first half of a surrogate pair.
    QVERIFY(kept.isEmpty() || !kept.at(kept.size() - 1).isHighSurrogate());

    // Built by hand instead of with WindowFixture, whose constructor creates the window at once.
    // Here the code page has to be set before the window exists.
    ProfileProject project(2);
    project.project->getParamGlobal().setCharsetFromRaw(quint16(codePage));
    TestUserQuestion answers;
    answers.install();
    MyTemperatureProfileWindow window(project.project.get());
    window.load(1);
    window.show();
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("editNewProfile"));
    // Selects the old name, so that each of the three ways of entering starts by replacing it.
    field->selectAll();
    if (how == QLatin1String("type")) {
        QTest::keyClicks(field, text);
    } else if (how == QLatin1String("paste")) {
        // Arrives as one insertion, so the field has to cut the text to fit. Typed keys can be
        // refused one at a time.
        field->insert(text);
    } else {
        // Fills the field to its limit first; the key then comes at the start of a full name.
        field->insert(QString(63, QLatin1Char('a')));
        field->setCursorPosition(0);
        QTest::keyClicks(field, text);
    }
    QCOMPARE(field->text(), kept);
    window.findChild<QAction*>(QStringLiteral("actionSave"))->trigger();
    // Load(1) opened the second profile, so that is where the name has to arrive.
    QCOMPARE(project.profileAt(1)->getName(), kept);

    // Read back whole: a character the code page lacks comes back as the code
    // page writes it, the length is kept.
    const std::unique_ptr<MyObxManager> opened = reopened(*project.project);
    QVERIFY(opened);
    QStringList names;
    for (const ProfilePointer& profile : opened->getGlobalData().getProfiles())
        names << profile->getName();
    const QTextCodec* codec = QTextCodec::codecForName(QStringLiteral("Windows-%1").arg(codePage).toLatin1());
    // Encoding and decoding the kept name gives what the file can return. For letters the code
    // page has, that is the name itself.
    QCOMPARE(names, (QStringList{"Profile 1", codec->toUnicode(codec->fromUnicode(kept))}));
}

void TestMyTemperatureProfileWindow::slotsTheChartCannotShowKeptOnRename_data()
{
    QTest::addColumn<QString>("plages");
    QTest::addColumn<QString>("chart"); // what the chart shows of them
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<B>>("answers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved"); // the slots afterwards, empty: as stored

    // Two things here are beyond the chart: the start at 8:00:30, which it shows as 8:00, and the
    // 127 °C, which it shows as 100.
    const QString seconds = QStringLiteral("0:00@-0.5 6:30@21.5 8:00:30@19 17:00@127");
    // The chart holds set points up to 100 °C.
    const QString secondsShown = QStringLiteral("0:00@-0.5 6:30@21.5 8:00@19 17:00@100");
    const QString late = QStringLiteral("7:00@20");
    // The chart begins at midnight, so it puts a 0 °C range in front that the stored profile does
    // not have. Saving that range would change what is stored.
    const QString lateShown = QStringLiteral("0:00@0 7:00@20");
    const QList<B> none;
    const QList<B> yes{B::Yes};
    // An empty last column stands for "unchanged": the test then compares with the slots read
    // before the window loaded them.
    QTest::newRow("a start with seconds, renamed, Save")
        << seconds << secondsShown << "name Renamed; save" << none << "Renamed" << "";
    QTest::newRow("a start with seconds, renamed, OK, Yes")
        << seconds << secondsShown << "name Renamed; ok" << yes << "Renamed" << "";
    QTest::newRow("a first slot after midnight, renamed, Save")
        << late << lateShown << "name Renamed; save" << none << "Renamed" << "";
    QTest::newRow("a first slot after midnight, renamed, OK, Yes")
        << late << lateShown << "name Renamed; ok" << yes << "Renamed" << "";
    // The save comes from the question on switching profiles, a third way into saving next to Save
    // and Ok.
    QTest::newRow("a first slot after midnight, renamed, another chosen, Yes")
        << late << lateShown << "name Renamed; choose 0" << yes << "Renamed" << "";
    // After the first Save the window still has to know the stored slots, or the second rename
    // would write the chart's version of them.
    QTest::newRow("renamed and saved twice")
        << seconds << secondsShown << "name First; save; name Second; save" << none << "Second" << "";
    QTest::newRow("chosen again, then renamed")
        << late << lateShown << "choose 0; choose 1; name Renamed; save" << none << "Renamed" << "";
    // A change on the chart is saved as the chart shows it; the ranges still
    // shown as loaded keep their stored slots.
    QTest::newRow("a range drawn, Save")
        << late << lateShown << "draw 20-24@18; save" << none << "Profile 2" << "0:00:00@0 7:00:00@20 20:00:00@18";
    // The new range starts at 20:00. The ranges before it were not touched, so they keep 8:00:30
    // and 127 although the chart shows 8:00 and 100.
    QTest::newRow("a range drawn beside a start with seconds")
        << seconds << secondsShown << "draw 20-24@18; save" << none << "Profile 2"
        << "0:00:00@-0.5 6:30:00@21.5 8:00:30@19 17:00:00@127 20:00:00@18";
    QTest::newRow("a range drawn after a rename was saved")
        << seconds << secondsShown << "name Renamed; save; draw 20-24@18; save" << none << "Renamed"
        << "0:00:00@-0.5 6:30:00@21.5 8:00:30@19 17:00:00@127 20:00:00@18";
    // Drawing over the range replaces its stored slot, so the start becomes 8:00:00 with 22 °C.
    // The untouched 17:00 slot still keeps its 127.
    QTest::newRow("the range with seconds drawn over")
        << seconds << secondsShown << "draw 8-17@22; save" << none << "Profile 2"
        << "0:00:00@-0.5 6:30:00@21.5 8:00:00@22 17:00:00@127";
    // The reverse case: the 127 gives way to the drawn 30, while the start with seconds stays.
    QTest::newRow("the range beyond the chart drawn over")
        << seconds << secondsShown << "draw 17-24@30; save" << none << "Profile 2"
        << "0:00:00@-0.5 6:30:00@21.5 8:00:30@19 17:00:00@30";
    // The second range splits the first: 18 °C from 20:00, 10 °C from 21:00 and 18 °C again from
    // 22:00. The untouched stored slots have to survive both saves.
    QTest::newRow("two ranges drawn, saved twice")
        << seconds << secondsShown << "draw 20-24@18; save; draw 21-22@10; save" << none << "Profile 2"
        << "0:00:00@-0.5 6:30:00@21.5 8:00:30@19 17:00:00@127 20:00:00@18 21:00:00@10 22:00:00@18";
}

// Renaming a stored profile writes its name only: slots the chart shows
// otherwise (seconds, the hours before a first slot after midnight) stay as
// stored until the chart itself is changed.
void TestMyTemperatureProfileWindow::slotsTheChartCannotShowKeptOnRename()
{
    QFETCH(QString, plages);
    QFETCH(QString, chart);
    QFETCH(QString, script);
    QFETCH(QList<B>, answers);
    QFETCH(QString, name);
    QFETCH(QString, saved);
    WindowFixture f(2, 0);
    for (B answer : answers)
        f.answers.addAnswer(answer);
    f.profileAt(1)->setPlages(slotsFromText(plages));
    // Taken before the window loads the profile, so it is a record of the slots independent of
    // chart and model.
    const QString stored = slotsWithSeconds(f.profileAt(1)->getPlages());
    // Set back by one day, so that a save which renewed the time would be noticed however fast the
    // test runs.
    const QDateTime stamp = f.profileAt(1)->getLastProfileUpdateTime().addDays(-1);
    f.profileAt(1)->setLastProfileUpdateTime(stamp);
    // The profile is chosen after its slots were replaced, since the chart takes them over on
    // loading.
    f.run("choose 1");
    QCOMPARE(f.chartSlots(), chart);
    QCOMPARE(f.states(), QStringLiteral("sRFAPE"));
    f.run(script);
    // Rows with a queued answer expect exactly one save question, the others none.
    QCOMPARE(f.askedTexts(), answers.isEmpty() ? QStringList() : QStringList{SaveQuestion});
    QCOMPARE(f.profileAt(1)->getName(), name);
    QCOMPARE(f.profileAt(0)->getName(), QStringLiteral("Profile 1"));
    QCOMPARE(describeSlots(f.profileAt(0)->getPlages()), slotsOfProfile(1));
    // Changing just the name still has to mark the project as modified, or the rename could be
    // lost on closing it.
    QVERIFY(f.project->isModified());
    if (saved.isEmpty()) {
        QCOMPARE(slotsWithSeconds(f.profileAt(1)->getPlages()), stored);
        // A rename leaves the update time alone along with the slots. The rows that change slots
        // do not check the time.
        QCOMPARE(f.profileAt(1)->getLastProfileUpdateTime(), stamp);
    } else {
        QCOMPARE(slotsWithSeconds(f.profileAt(1)->getPlages()), saved);
    }
}

// The test class sits in a .cpp file with Q_OBJECT, so the moc output has to be included below it;
// Qt Test finds the test slots through that meta-object.
AMBERVAULT_TEST_WIDGETS(TestMyTemperatureProfileWindow)
#include "tst_mytemperatureprofilewindow.moc"

