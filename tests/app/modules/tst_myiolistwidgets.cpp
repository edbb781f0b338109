/*
 * Tests the three list editors for relay outputs, inputs and shutters, which show one row per I/O
 * and are read back through getters by row index. IoSet owns the I/Os and hands the editor a list
 * of pointers; helpers then reach the cells through the grid layout, because their position is
 * what the tests know. Grid row 0 holds the titles, so the I/O with index 0 sits in grid row 1,
 * and a spacer follows the last one. Typing changes the widgets and the getters but not the I/Os.
 * Indexes without a row must give neutral answers, which the tests check for empty and for filled
 * lists.
 */
#include "app/modules/myinputiolistwidget.h"
#include "app/modules/mynepoiolistwidget.h"
#include "app/modules/mytoriolistwidget.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qtorio.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimeEdit>

#include <memory>
#include <vector>

namespace IoListWidgetsTest {

// Owns the I/Os an editor reads, since the editor keeps none of them.
template <typename Io>
struct IoSet {
    // Holding pointers keeps each I/O at the same address while the vector grows, so the raw
    // pointers in list stay valid as long as the set lives.
    std::vector<std::unique_ptr<Io>> owned;
    QList<const Io*> list;

    Io* add(const QString& name)
    {
        // The size is read before the element is added, so the first I/O gets number 0, matching
        // its place in list.
        owned.emplace_back(new Io(nullptr, int(owned.size())));
        owned.back()->setIoName(name);
        list.append(owned.back().get());
        // The pointer is returned for setting further values in the same statement; the set
        // remains the owner.
        return owned.back().get();
    }
};

QWidget* cellAt(QWidget& editor, int gridRow, int column)
{
    auto* grid = editor.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    // Gives null for an empty cell and also for a spacer, whose layout item has no widget. gridRow
    // counts the title row as 0.
    QLayoutItem* item = grid ? grid->itemAtPosition(gridRow, column) : nullptr;
    return item ? item->widget() : nullptr;
}

QString textAt(QWidget& editor, int gridRow, int column)
{
    auto* label = qobject_cast<QLabel*>(cellAt(editor, gridRow, column));
    // The marker text keeps a missing label apart from an empty one, which is what the title of
    // column 0 is.
    return label ? label->text() : QStringLiteral("<no label>");
}

QStringList redRows(QWidget& editor, int count)
{
    QStringList rows;
    for (int k = 1; k <= count; ++k) {
        auto* label = qobject_cast<QLabel*>(cellAt(editor, k, 0));
        // The style sheet must match exactly; a marked row with any further styling would not be
        // counted.
        if (label && label->styleSheet() == QLatin1String("color: red;"))
            rows.append(label->text());
    }
    return rows;
}

void typeInto(QWidget& editor, int gridRow, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(cellAt(editor, gridRow, 1));
    // A failed check leaves only this helper, and the calling test runs on with the test already
    // marked as failed.
    QVERIFY(edit);
    edit->selectAll();
    // Deleting the selection is a step of its own, because typing an empty text sends no key and
    // would leave the old name in place.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace IoListWidgetsTest

using namespace IoListWidgetsTest;

class TestMyIoListWidgets : public QObject
{
    Q_OBJECT

private slots:
    void headers_data();
    void headers();
    void emptyListAnswersMissingRows();
    void relayRows();
    void relayConsumption_data();
    void relayConsumption();
    void relayLineEnable();
    void inputRows_data();
    void inputRows();
    void inputFlagsEnabling_data();
    void inputFlagsEnabling();
    void shutterTimes_data();
    void shutterTimes();
    void shutterLineEnable();
    void editedRowIsMarked_data();
    void editedRowIsMarked();
    void namesComeBackAsTyped_data();
    void namesComeBackAsTyped();
    void gettersOutOfRange_data();
    void gettersOutOfRange();
};

void TestMyIoListWidgets::headers_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QStringList>("titles");
    // The first title is an empty label above the row numbers; the order of the others is the
    // order of the grid columns.
    QTest::newRow("relay") << "relay" << QStringList{"", "Name", "Consumption", "Operating time"};
    QTest::newRow("input") << "input" << QStringList{"", "Name", "Long push", "Inverted"};
    QTest::newRow("shutter") << "shutter" << QStringList{"", "Name", "Rise time", "Down time"};
}

void TestMyIoListWidgets::headers()
{
    QFETCH(QString, editor);
    QFETCH(QStringList, titles);
    // One pointer to the base class is enough, since the titles are read through the grid and not
    // through the editors' own methods.
    std::unique_ptr<QWidget> widget;
    if (editor == "relay")
        widget.reset(new MyTorIoListWidget(nullptr, {}, nullptr, true));
    else if (editor == "input")
        widget.reset(new MyInputIoListWidget(nullptr, {}, nullptr, true, true));
    else
        widget.reset(new MyNepoIoListWidget(nullptr, {}, nullptr));
    for (int column = 0; column < titles.size(); ++column) {
        QCOMPARE(textAt(*widget, 0, column), titles.at(column));
        auto* header = qobject_cast<QLabel*>(cellAt(*widget, 0, column));
        QVERIFY(header->maximumHeight() <= 24);
        // On the font weight scale up to 99, 50 is the normal weight, so the titles are not bold.
        QCOMPARE(header->font().weight(), 50);
    }
    auto* grid = widget->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    QCOMPARE(grid->columnStretch(1), 1);
    // With no I/O the grid has just the title row and the row of the spacer.
    QVERIFY(widget->findChild<QScrollArea*>()->widgetResizable());
    // Nothing under "Operating time", "Inverted" or "Down time" but the kind's cells.
    QCOMPARE(grid->rowCount(), 2);
    // The spacer takes the row after the last I/O, which is row 1 when the list is empty.
    QVERIFY(grid->itemAtPosition(1, 0)->spacerItem());
}

void TestMyIoListWidgets::emptyListAnswersMissingRows()
{
    MyTorIoListWidget relays(nullptr, {}, nullptr, true);
    MyInputIoListWidget inputs(nullptr, {}, nullptr, true, true);
    MyNepoIoListWidget shutters(nullptr, {}, nullptr);
    QCOMPARE(relays.getIoName(0), QString());
    QCOMPARE(relays.getConsumption(0), 0);
    QCOMPARE(inputs.getIoName(0), QString());
    QVERIFY(!inputs.getLongPush(0));
    QVERIFY(!inputs.getInverted(0));
    QCOMPARE(shutters.getIoName(0), QString());
    // Missing times come back as an invalid QTime rather than 00:00, because 00:00 is a time a
    // user can really set.
    QVERIFY(!shutters.getUpTime(0).isValid());
    QVERIFY(!shutters.getDownTime(0).isValid());
}

void TestMyIoListWidgets::relayRows()
{
    IoSet<QTorIo> relays;
    relays.add("Kitchen")->setConso(60);
    relays.add("Hall")->setConso(2000);
    MyTorIoListWidget editor(nullptr, relays.list, nullptr, true);
    // The number shown starts at 1 while the getters start at 0: "#1" belongs to getIoName(0).
    QCOMPARE(textAt(editor, 1, 0), QStringLiteral("#1"));
    QCOMPARE(textAt(editor, 2, 0), QStringLiteral("#2"));
    QCOMPARE(editor.getIoName(0), QStringLiteral("Kitchen"));
    QCOMPARE(editor.getIoName(1), QStringLiteral("Hall"));
    QCOMPARE(editor.getConsumption(0), 60);
    QCOMPARE(editor.getConsumption(1), 2000);
    auto* spin = qobject_cast<QSpinBox*>(cellAt(editor, 1, 2));
    QCOMPARE(spin->suffix(), QStringLiteral(" W"));
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 34463);
    // Relay rows leave the column under "Operating time" without a widget, so code that walks the
    // columns has to stop at 2 or check for null.
    QVERIFY(!cellAt(editor, 1, 3));
    // Two relays fill rows 1 and 2, which moves the spacer to row 3.
    QVERIFY(editor.findChild<QGridLayout*>(QStringLiteral("gridLayout"))->itemAtPosition(3, 0)->spacerItem());
    // The editor never writes into the outputs.
    spin->setValue(100);
    typeInto(editor, 1, "Cellar");
    QCOMPARE(editor.getConsumption(0), 100);
    QCOMPARE(editor.getIoName(0), QStringLiteral("Cellar"));
    // Typing 100 W and a new name must leave the relay at 60 W and "Kitchen"; storing the values
    // is up to whoever reads the getters.
    QCOMPARE(relays.owned[0]->getConso(), quint16(60));
    QCOMPARE(relays.owned[0]->getIoName(false), QStringLiteral("Kitchen"));
}

void TestMyIoListWidgets::relayConsumption_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("shown");
    QTest::newRow("zero") << 0 << true << 0;
    // 34463 is the upper end of the spin box, so 34464 in the next row is the first value that is
    // cut. A relay stores 16 bits, which makes 65535 the largest value that can arrive.
    QTest::newRow("highest") << 34463 << true << 34463;
    QTest::newRow("above the range is clamped") << 34464 << true << 34463;
    QTest::newRow("largest stored") << 65535 << true << 34463;
    // Greying the box does not reset it, so the getter still gives back what was stored.
    QTest::newRow("greyed keeps the value") << 1500 << false << 1500;
}

void TestMyIoListWidgets::relayConsumption()
{
    QFETCH(int, stored);
    QFETCH(bool, enabled);
    QFETCH(int, shown);
    IoSet<QTorIo> relays;
    relays.add("Relay")->setConso(quint16(stored));
    MyTorIoListWidget editor(nullptr, relays.list, nullptr, enabled);
    QCOMPARE(editor.getConsumption(0), shown);
    auto* spin = qobject_cast<QSpinBox*>(cellAt(editor, 1, 2));
    QCOMPARE(spin->isEnabled(), enabled);
    // The constructor's flag concerns the consumption alone; the name of the same row remains
    // editable.
    QVERIFY(cellAt(editor, 1, 1)->isEnabled());
}

void TestMyIoListWidgets::relayLineEnable()
{
    IoSet<QTorIo> relays;
    relays.add("One");
    relays.add("Two");
    MyTorIoListWidget editor(nullptr, relays.list, nullptr, true);
    editor.setLineEnable(1, false);
    // Covers the number, the name and the consumption, the three cells of a relay row that hold a
    // widget. Index 1 must grey grid row 2 and leave row 1 as it was.
    for (int column = 0; column <= 2; ++column) {
        QVERIFY(cellAt(editor, 1, column)->isEnabled());
        QVERIFY(!cellAt(editor, 2, column)->isEnabled());
    }
    editor.setLineEnable(1, true);
    QVERIFY(cellAt(editor, 2, 2)->isEnabled());
    editor.setLineEnable(5, false); // no such row: nothing happens
    editor.setLineEnable(-1, false);
    // A call with an index outside the list must not fall through to some existing row.
    QVERIFY(cellAt(editor, 1, 1)->isEnabled());
}

void TestMyIoListWidgets::inputRows_data()
{
    QTest::addColumn<quint8>("longPush");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("plain") << quint8(0) << false;
    QTest::newRow("long push") << quint8(8) << false;
    // The long push is stored as a whole byte but shown as a tick, so both 1 and 8 tick the box.
    QTest::newRow("any non-zero byte is a long push") << quint8(1) << true;
    QTest::newRow("inverted") << quint8(0) << true;
}

void TestMyIoListWidgets::inputRows()
{
    QFETCH(quint8, longPush);
    QFETCH(bool, inverted);
    IoSet<QInputIo> inputs;
    // The first input is left at its defaults, so an editor that mixed up its rows would show the
    // second one's flags here.
    inputs.add("First");
    QInputIo* io = inputs.add("Second");
    io->setLongPush(longPush);
    io->setInverted(inverted);
    MyInputIoListWidget editor(nullptr, inputs.list, nullptr, true, true);
    QVERIFY(!editor.getLongPush(0));
    QVERIFY(!editor.getInverted(0));
    QCOMPARE(editor.getIoName(1), QStringLiteral("Second"));
    QCOMPARE(editor.getLongPush(1), longPush != 0);
    QCOMPARE(editor.getInverted(1), inverted);
    auto* grid = editor.findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    for (int column = 2; column <= 3; ++column) {
        auto* box = qobject_cast<QCheckBox*>(cellAt(editor, 2, column));
        QVERIFY(box);
        // The column titles already name the flags, so the boxes carry no text of their own and
        // sit in the middle under the title.
        QVERIFY(box->text().isEmpty());
        QVERIFY(grid->itemAtPosition(2, column)->alignment() & Qt::AlignHCenter);
    }
    // Clicking the boxes is what the owning dialog reads back.
    QTest::keyClick(cellAt(editor, 1, 2), Qt::Key_Space);
    // The space key toggles a focused or unfocused check box just as a user would, from off to on
    // here.
    QTest::keyClick(cellAt(editor, 1, 3), Qt::Key_Space);
    QVERIFY(editor.getLongPush(0));
    QVERIFY(editor.getInverted(0));
    // The ticks live in the editor only; the input still has its old byte and flag.
    QCOMPARE(inputs.owned[0]->getLongPush(), quint8(0));
    QVERIFY(!inputs.owned[0]->getInverted());
}

void TestMyIoListWidgets::inputFlagsEnabling_data()
{
    QTest::addColumn<bool>("longPushEnabled");
    QTest::addColumn<bool>("invertedEnabled");
    // The two flags are independent, so all four combinations are tried.
    QTest::newRow("both") << true << true;
    QTest::newRow("long push only") << true << false;
    QTest::newRow("inverted only") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestMyIoListWidgets::inputFlagsEnabling()
{
    QFETCH(bool, longPushEnabled);
    QFETCH(bool, invertedEnabled);
    IoSet<QInputIo> inputs;
    inputs.add("A");
    inputs.add("B");
    MyInputIoListWidget editor(nullptr, inputs.list, nullptr, longPushEnabled, invertedEnabled);
    // Both rows are checked, since the flags given to the constructor apply to the whole column
    // and not to a single I/O. Names stay editable in all cases.
    for (int row = 1; row <= 2; ++row) {
        QCOMPARE(cellAt(editor, row, 2)->isEnabled(), longPushEnabled);
        QCOMPARE(cellAt(editor, row, 3)->isEnabled(), invertedEnabled);
        QVERIFY(cellAt(editor, row, 1)->isEnabled());
    }
}

void TestMyIoListWidgets::shutterTimes_data()
{
    QTest::addColumn<QTime>("up");
    QTest::addColumn<QTime>("down");
    QTest::addColumn<QTime>("shownUp");
    QTest::addColumn<QTime>("shownDown");
    QTest::newRow("plain") << QTime(0, 0, 45) << QTime(0, 1, 30) << QTime(0, 0, 45) << QTime(0, 1, 30);
    QTest::newRow("zero") << QTime(0, 0) << QTime(0, 0) << QTime(0, 0) << QTime(0, 0);
    QTest::newRow("ten minutes") << QTime(0, 10) << QTime(0, 10) << QTime(0, 10) << QTime(0, 10);
    // Ten minutes is the upper end: one second more and a full hour both come out as exactly
    // 0:10:00.
    QTest::newRow("above ten minutes is clamped") << QTime(0, 10, 1) << QTime(1, 0) << QTime(0, 10) << QTime(0, 10);
    // QTimeEdit ignores an invalid time, so the field keeps the value it had before, which is ten
    // minutes.
    QTest::newRow("invalid keeps ten minutes") << QTime() << QTime(0, 2) << QTime(0, 10) << QTime(0, 2);
}

void TestMyIoListWidgets::shutterTimes()
{
    QFETCH(QTime, up);
    QFETCH(QTime, down);
    QFETCH(QTime, shownUp);
    QFETCH(QTime, shownDown);
    IoSet<QNepoIo> shutters;
    QNepoIo* io = shutters.add("Blind");
    io->setUpTimeout(up);
    io->setDownTimeout(down);
    MyNepoIoListWidget editor(nullptr, shutters.list, nullptr);
    QCOMPARE(editor.getUpTime(0), shownUp);
    QCOMPARE(editor.getDownTime(0), shownDown);
    for (int column = 2; column <= 3; ++column) {
        auto* edit = qobject_cast<QTimeEdit*>(cellAt(editor, 1, column));
        // The format has no hours, which is enough because the range ends at ten minutes.
        QCOMPARE(edit->displayFormat(), QStringLiteral("mm:ss"));
        QCOMPARE(edit->minimumTime(), QTime(0, 0));
        QCOMPARE(edit->maximumTime(), QTime(0, 10));
    }
    auto* upEdit = qobject_cast<QTimeEdit*>(cellAt(editor, 1, 2));
    upEdit->setTime(QTime(0, 3, 7));
    QCOMPARE(editor.getUpTime(0), QTime(0, 3, 7));
    // Compares with the time that was stored, not the one shown, so it also proves that clamping
    // does not write back into the shutter.
    QCOMPARE(io->getUpTimeout(), up);
}

void TestMyIoListWidgets::shutterLineEnable()
{
    IoSet<QNepoIo> shutters;
    shutters.add("One");
    MyNepoIoListWidget editor(nullptr, shutters.list, nullptr);
    editor.setLineEnable(0, false);
    // A shutter row has widgets in all four columns, one more than a relay row, and each must
    // follow the switch.
    for (int column = 0; column <= 3; ++column)
        QVERIFY(!cellAt(editor, 1, column)->isEnabled());
    editor.setLineEnable(0, true);
    for (int column = 0; column <= 3; ++column)
        QVERIFY(cellAt(editor, 1, column)->isEnabled());
}

void TestMyIoListWidgets::editedRowIsMarked_data()
{
    QTest::addColumn<int>("edited");
    QTest::addColumn<QStringList>("red");
    QTest::newRow("first") << 0 << QStringList{"#1"};
    // Index 19 is the last of twenty rows and carries the number "#20"; it is also the row that
    // needs scrolling.
    QTest::newRow("last") << 19 << QStringList{"#20"};
    // -1 stands for an I/O that is not in the list. No row may then be marked.
    QTest::newRow("not in the list") << -1 << QStringList();
}

void TestMyIoListWidgets::editedRowIsMarked()
{
    QFETCH(int, edited);
    QFETCH(QStringList, red);
    IoSet<QTorIo> relays;
    IoSet<QInputIo> inputs;
    IoSet<QNepoIo> shutters;
    for (int i = 0; i < 20; ++i) {
        relays.add(QStringLiteral("Relay %1").arg(i));
        inputs.add(QStringLiteral("Input %1").arg(i));
        shutters.add(QStringLiteral("Shutter %1").arg(i));
    }
    // One foreign relay serves all three editors, since each takes the edited I/O as a QBaseIo
    // pointer whatever its own kind.
    QTorIo stranger(nullptr, 99);
    // The cast gives both branches of the choice a common type; a negative index must not reach
    // at().
    const QBaseIo* editedRelay = edited < 0 ? static_cast<const QBaseIo*>(&stranger) : relays.list.at(edited);
    const QBaseIo* editedInput = edited < 0 ? static_cast<const QBaseIo*>(&stranger) : inputs.list.at(edited);
    const QBaseIo* editedShutter = edited < 0 ? static_cast<const QBaseIo*>(&stranger) : shutters.list.at(edited);

    // The consumption boxes are greyed here, which must not stop the name field of the marked row
    // from taking the focus.
    MyTorIoListWidget relayEditor(nullptr, relays.list, editedRelay, false);
    MyInputIoListWidget inputEditor(nullptr, inputs.list, editedInput, true, true);
    MyNepoIoListWidget shutterEditor(nullptr, shutters.list, editedShutter);
    QWidget* editors[] = {&relayEditor, &inputEditor, &shutterEditor};
    for (QWidget* editor : editors) {
        // Twenty rows do not fit into 200 pixels, so the last one is visible only if the editor
        // scrolls to it.
        editor->resize(300, 200);
        editor->show();
        // The checks on focus and scrolling wait until the window is really on screen and has its
        // final layout.
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QCOMPARE(redRows(*editor, 20), red);
        // Without a marked row there is nothing to focus or scroll to.
        if (edited < 0)
            continue;
        // focusWidget() gives the child that would get the keys in this window, so the check also
        // holds when the window is not the active one.
        QCOMPARE(editor->focusWidget(), cellAt(*editor, edited + 1, 1));
        // The marked row is scrolled into the visible part of the list.
        auto* area = editor->findChild<QScrollArea*>();
        QWidget* label = cellAt(*editor, edited + 1, 0);
        // Maps the label's top left corner into the viewport. A row scrolled out above gives a
        // negative y, one below gives a y of at least the viewport's height.
        const QPoint inViewport = label->mapTo(area->viewport(), QPoint(0, 0));
        QVERIFY2(inViewport.y() >= 0 && inViewport.y() < area->viewport()->height(),
                 qPrintable(QString::number(inViewport.y())));
        editor->hide();
    }
}

void TestMyIoListWidgets::namesComeBackAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    // Leading and trailing blanks belong to the name; the editors must not trim them.
    QTest::newRow("blanks kept") << "  Living room  ";
    QTest::newRow("long") << QString(200, QLatin1Char('x'));
    QTest::newRow("symbols") << "Hall #2 (north) / 50%";
}

void TestMyIoListWidgets::namesComeBackAsTyped()
{
    QFETCH(QString, typed);
    IoSet<QTorIo> relays;
    // Each I/O starts with another name, so a getter that returned the stored name instead of the
    // typed one would fail.
    relays.add("Old");
    IoSet<QInputIo> inputs;
    inputs.add("Old");
    IoSet<QNepoIo> shutters;
    shutters.add("Old");
    MyTorIoListWidget relayEditor(nullptr, relays.list, nullptr, true);
    MyInputIoListWidget inputEditor(nullptr, inputs.list, nullptr, true, true);
    MyNepoIoListWidget shutterEditor(nullptr, shutters.list, nullptr);
    typeInto(relayEditor, 1, typed);
    typeInto(inputEditor, 1, typed);
    typeInto(shutterEditor, 1, typed);
    QCOMPARE(relayEditor.getIoName(0), typed);
    QCOMPARE(inputEditor.getIoName(0), typed);
    QCOMPARE(shutterEditor.getIoName(0), typed);
}

void TestMyIoListWidgets::gettersOutOfRange_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("below zero") << -1;
    // The lists below hold two I/Os with indexes 0 and 1, so 2 is the first index without a row.
    QTest::newRow("one past the end") << 2;
    QTest::newRow("far past the end") << 1000;
}

void TestMyIoListWidgets::gettersOutOfRange()
{
    QFETCH(int, row);
    IoSet<QTorIo> relays;
    IoSet<QInputIo> inputs;
    IoSet<QNepoIo> shutters;
    for (int i = 0; i < 2; ++i) {
        // These values differ from the neutral answers, so a getter that fell back to the nearest
        // row would return 10, true or one minute and be caught.
        relays.add("R")->setConso(10);
        inputs.add("I")->setInverted(true);
        shutters.add("S")->setUpTimeout(QTime(0, 1));
    }
    MyTorIoListWidget relayEditor(nullptr, relays.list, nullptr, true);
    MyInputIoListWidget inputEditor(nullptr, inputs.list, nullptr, true, true);
    MyNepoIoListWidget shutterEditor(nullptr, shutters.list, nullptr);
    QCOMPARE(relayEditor.getIoName(row), QString());
    QCOMPARE(relayEditor.getConsumption(row), 0);
    QCOMPARE(inputEditor.getIoName(row), QString());
    QVERIFY(!inputEditor.getInverted(row));
    QVERIFY(!inputEditor.getLongPush(row));
    QCOMPARE(shutterEditor.getIoName(row), QString());
    QVERIFY(!shutterEditor.getUpTime(row).isValid());
    QVERIFY(!shutterEditor.getDownTime(row).isValid());
}

AMBERVAULT_TEST_WIDGETS(TestMyIoListWidgets)
#include "tst_myiolistwidgets.moc"
