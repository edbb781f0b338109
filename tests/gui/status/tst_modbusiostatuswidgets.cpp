/*
 * Feeds a relay object in a fresh project to the two table widgets and compares the cell texts in
 * the view's model. The item lists pass through TestModbusStatusIo::addRelay into the relay, the
 * widget's constructor builds the rows from it, and later pushes are picked up by refresh(). Tests
 * that push therefore go in the order build, push, refresh, compare. They count dataChanged
 * signals as well as comparing texts, because a refresh without news must leave the view alone.
 * The project is declared before the widgets, so it outlives them.
 */
#include "core/io/qbaseio.h"
#include "gui/status/myluascriptstatuswidget.h"
#include "gui/status/mymodbusiostatuswidget.h"
#include "support/testmain.h"
#include "support/testmodbusstatusio.h"
#include "support/teststatusios.h"

#include <QAbstractItemModel>
#include <QHBoxLayout>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <memory>

// The register and script tables of a Modbus I/O, built over a relay of a
// generic Modbus device and read back through their table views.
namespace ModbusIoStatusWidgetsTest {

using TestModbusStatusIo::luaItem;
using TestModbusStatusIo::reg;
using Rows = QList<QStringList>;

const auto Holding = MyModbusRegItem::ModbusRegTypeHolding;
const auto Extension = MyModbusRegItem::ModbusRegTypeExtension;

QTableView* viewOf(const QWidget& widget)
{
    return widget.findChild<QTableView*>(QStringLiteral("tableView"));
}

// Turns the whole model into text so that one comparison covers the cells, their order and the
// number of rows. It reads the model and not the painted view, so the widget need not be shown
// first.
Rows rowsOf(const QWidget& widget)
{
    const QAbstractItemModel* model = viewOf(widget)->model();
    Rows rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->data(model->index(row, column)).toString();
        rows << cells;
    }
    return rows;
}

// Hands out a reference, so a register added through it lands in the relay itself;
// refreshReachesAnExtension relies on that.
MyLuaModbusItem& itemOf(MyTorModbusIo& io, MyZvEnum::EnumThirdPartySensorRegisterType kind)
{
    return io.getLuaItem(kind);
}

} // namespace ModbusIoStatusWidgetsTest

using namespace ModbusIoStatusWidgetsTest;

// QtTest runs these slots in declaration order, and a slot with a _data partner once for each of
// its rows. The tests build their own project on each run, so no readings carry over.
class TestModbusIoStatusWidgets : public QObject
{
    Q_OBJECT

private slots:
    void registerRows_data();
    void registerRows();
    void refreshReachesAnExtension();
    void registerListedTwiceKeepsItsPushedValue();
    void scriptRows_data();
    void scriptRows();
    void scriptRefreshOnlyOnChange();
    void notAModbusIo_data();
    void notAModbusIo();
    void viewSetUp_data();
    void viewSetUp();
    void heightCapped_data();
    void heightCapped();
};

void TestModbusIoStatusWidgets::registerRows_data()
{
    QTest::addColumn<QList<MyLuaModbusItem>>("items");
    QTest::addColumn<Rows>("rows");

    const auto temp = MyZvEnum::RegisterMeasuredTemp;
    const auto setPoint = MyZvEnum::RegisterSetPoint;
    // The extension at 11 takes the Holding label and the letter H from the register before it,
    // but shows its own value, 3.
    QTest::newRow("holding then extension")
        << QList<MyLuaModbusItem>{luaItem(temp, {reg(Holding, 10, 215, 0), reg(Extension, 11, 3, 0)})}
        << Rows{{"zv_temperature", "Holding", "H0010", "215", "No error (0)"},
                {"zv_temperature", "Holding", "H0011", "3", "No error (0)"}};
    // With no register before it there is no type to take over, so the label says so and the
    // address starts with "?". Error 224 is 0xE0, the E0 of the text.
    QTest::newRow("an item starting with an extension")
        << QList<MyLuaModbusItem>{luaItem(temp, {reg(Extension, 11, 4, 224)})}
        << Rows{{"zv_temperature", "No type set", "?0011", "4", "E0-NO REPLY"}};
    // Register 21 follows Holding 20, not Input 1. These registers are made without a value or
    // error, and the defaults show as 0 and E3-UNKNOWN.
    QTest::newRow("an extension after two types takes the nearest")
        << QList<MyLuaModbusItem>{luaItem(temp, {reg(MyModbusRegItem::ModbusRegTypeInput, 1), reg(Holding, 20),
                                                 reg(Extension, 21)})}
        << Rows{{"zv_temperature", "Input", "I0001", "0", "E3-UNKNOWN"},
                {"zv_temperature", "Holding", "H0020", "0", "E3-UNKNOWN"},
                {"zv_temperature", "Holding", "H0021", "0", "E3-UNKNOWN"}};
    // Two entries for Holding 10 give one row, with value 1 and error 0 from the first; the second
    // entry's 2 and 4 do not appear.
    QTest::newRow("one register twice in an item: the first wins")
        << QList<MyLuaModbusItem>{luaItem(temp, {reg(Holding, 10, 1, 0), reg(Holding, 10, 2, 4)})}
        << Rows{{"zv_temperature", "Holding", "H0010", "1", "No error (0)"}};
    // Duplicates are merged within one item only, so the same address in two items gives two rows.
    // The set point comes first in the list but second in the table.
    QTest::newRow("one address under two kinds, in kind order")
        << QList<MyLuaModbusItem>{luaItem(setPoint, {reg(Holding, 10, 5, 0)}), luaItem(temp, {reg(Holding, 10, 5, 0)})}
        << Rows{{"zv_temperature", "Holding", "H0010", "5", "No error (0)"},
                {"zv_setpoint", "Holding", "H0010", "5", "No error (0)"}};
    // Addresses are padded to four digits, as in H0010, but not cut: 12345 keeps all five.
    QTest::newRow("five-digit address") << QList<MyLuaModbusItem>{luaItem(setPoint, {reg(Holding, 12345, 9, 227)})}
                                        << Rows{{"zv_setpoint", "Holding", "H12345", "9", "E3-UNKNOWN"}};
    QTest::newRow("an item without registers") << QList<MyLuaModbusItem>{luaItem(temp, {})} << Rows{};
}

void TestModbusIoStatusWidgets::registerRows()
{
    QFETCH(QList<MyLuaModbusItem>, items);
    QFETCH(Rows, rows);
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(project, items);
    const MyModbusIoStatusWidget widget(nullptr, relay, false, false);
    QCOMPARE(rowsOf(widget), rows);
}

void TestModbusIoStatusWidgets::refreshReachesAnExtension()
{
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(
        project, {luaItem(MyZvEnum::RegisterRelayState, {reg(Holding, 10, 1, 0), reg(Extension, 11, 0, 0)})});
    MyModbusIoStatusWidget widget(nullptr, relay, false, false);
    // Attached after construction, so the signals counted below come from the refreshes alone.
    QSignalSpy changed(viewOf(widget)->model(), &QAbstractItemModel::dataChanged);

    // A push names the extension register by its own type.
    QVERIFY(relay->setRegisterValue(Extension, 11, 77, MyModbusRegItem::MbErrorInterfaceAway));
    widget.refresh();
    QCOMPARE(rowsOf(widget), (Rows{{"zv_relaystate", "Holding", "H0010", "1", "No error (0)"},
                                   {"zv_relaystate", "Holding", "H0011", "77", "E4-INTERFACE AWAY"}}));
    // One signal per changed cell: on the second row the value goes from 0 to 77 (column 3) and
    // the error from none to E4 (column 4). The first row raises none.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), viewOf(widget)->model()->index(1, 3));
    QCOMPARE(changed.at(1).at(0).toModelIndex(), viewOf(widget)->model()->index(1, 4));

    // Nothing new: nothing redrawn.
    widget.refresh();
    QCOMPARE(changed.count(), 2);

    // Registers added after the view was built are not shown.
    itemOf(*relay, MyZvEnum::RegisterRelayState).getModbusZvItemRef().addModbusReg(reg(Holding, 50, 1, 0));
    widget.refresh();
    // refresh() updates the rows it has and adds none, so the relay's third register would need a
    // newly built widget to appear.
    QCOMPARE(rowsOf(widget).size(), 2);
}

// refresh() has to read the same entry the table chose when it was built. If the second entry
// counted too, the row could fall back from 42 to the default reading.
void TestModbusIoStatusWidgets::registerListedTwiceKeepsItsPushedValue()
{
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(
        project, {luaItem(MyZvEnum::RegisterSetPoint, {reg(Holding, 10), reg(Holding, 10)})});
    MyModbusIoStatusWidget widget(nullptr, relay, false, false);
    QSignalSpy changed(viewOf(widget)->model(), &QAbstractItemModel::dataChanged);

    // A push stores into the first entry only; the second keeps "no reading".
    QVERIFY(relay->setRegisterValue(Holding, 10, 42, MyModbusRegItem::MbErrorNone));
    widget.refresh();
    QCOMPARE(rowsOf(widget), (Rows{{"zv_setpoint", "Holding", "H0010", "42", "No error (0)"}}));
    // The value goes from 0 to 42 and the error from E3-UNKNOWN to none, hence two signals. The
    // next refresh() must add none, although the unused duplicate still differs from the row.
    QCOMPARE(changed.count(), 2);
    widget.refresh();
    QCOMPARE(changed.count(), 2);
}

void TestModbusIoStatusWidgets::scriptRows_data()
{
    QTest::addColumn<QString>("scriptIn");
    QTest::addColumn<QString>("scriptOut");
    QTest::addColumn<int>("inError");
    QTest::addColumn<int>("outError");
    QTest::addColumn<Rows>("rows");

    const QString in = QStringLiteral("return zv_value");
    const QString out = QStringLiteral("return modbus_value");
    // Each item gives two rows, the script towards the register first. The stored states read: 0
    // Unknown state, 1 No error, 2 Invalid script, 3 Unexpected returned values.
    QTest::newRow("both scripts set")
        << in << out << 2 << 1
        << Rows{{"Lua script to zv_relaystate", "Invalid script", "in text"},
                {"zv_relaystate to Lua script", "No error", "out text"}};
    // A missing script outranks the stored state: inError 1 would read "No error", but the row
    // says "No script set" and a dash replaces the stored text.
    QTest::newRow("no input script, whatever the stored state")
        << QString() << out << 1 << 3
        << Rows{{"Lua script to zv_relaystate", "No script set", "-"},
                {"zv_relaystate to Lua script", "Unexpected returned values", "out text"}};
    QTest::newRow("no output script")
        << in << QString() << 0 << 1
        << Rows{{"Lua script to zv_relaystate", "Unknown state", "in text"},
                {"zv_relaystate to Lua script", "No script set", "-"}};
    // Blanks and line breaks alone count as no script, so a plain isEmpty() on the text would not
    // be enough.
    QTest::newRow("a script of blanks is no script")
        << QStringLiteral("  \n ") << QString() << 1 << 1
        << Rows{{"Lua script to zv_relaystate", "No script set", "-"},
                {"zv_relaystate to Lua script", "No script set", "-"}};
}

void TestModbusIoStatusWidgets::scriptRows()
{
    QFETCH(QString, scriptIn);
    QFETCH(QString, scriptOut);
    QFETCH(int, inError);
    QFETCH(int, outError);
    QFETCH(Rows, rows);
    MyObxManager project;
    // Both texts are passed even for rows without a script, so an expected dash proves that a
    // stored text was held back, not that there was none.
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(
        project, {luaItem(MyZvEnum::RegisterRelayState, {reg(Holding, 10)}, scriptIn, scriptOut, inError,
                          QStringLiteral("in text"), outError, QStringLiteral("out text"))});
    const MyLuaScriptStatusWidget widget(nullptr, relay, false, false);
    QCOMPARE(rowsOf(widget), rows);
}

void TestModbusIoStatusWidgets::scriptRefreshOnlyOnChange()
{
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(project, TestModbusStatusIo::sampleItems());
    MyLuaScriptStatusWidget widget(nullptr, relay, false, false);
    // An empty last cell is not the same as a dash: the script is set and merely has no error
    // text.
    QCOMPARE(rowsOf(widget), (Rows{{"Lua script to zv_error", "Unexpected returned values", "expected 1 value, got 2"},
                                   {"zv_error to Lua script", "No script set", "-"},
                                   {"Lua script to zv_relaystate", "No error", ""},
                                   {"zv_relaystate to Lua script", "No error", ""}}));
    QSignalSpy changed(viewOf(widget)->model(), &QAbstractItemModel::dataChanged);
    widget.refresh();
    QCOMPARE(changed.count(), 0);

    // The register kind tells the relay which item the status is for. The input side keeps its
    // state and empty text, so the two signals are the state and the text of the last row.
    MyLuaScriptStatus status;
    status.setZvReg(MyZvEnum::RegisterRelayState);
    status.setInError(MyLuaModbusItem::LuaScriptErrorNone);
    status.setOutError(MyLuaModbusItem::LuaScriptErrorInvalid);
    status.setOutErrorStr(QStringLiteral("line 1: syntax"));
    QVERIFY(relay->setLuaScriptStatus(status));
    widget.refresh();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(rowsOf(widget).at(3), (QStringList{"zv_relaystate to Lua script", "Invalid script", "line 1: syntax"}));
}

void TestModbusIoStatusWidgets::notAModbusIo_data()
{
    QTest::addColumn<bool>("withObject");
    QTest::newRow("an I/O of a bus module") << true;
    QTest::newRow("no object") << false;
}

void TestModbusIoStatusWidgets::notAModbusIo()
{
    QFETCH(bool, withObject);
    MyObxManager project;
    const QBaseIo* io = withObject ? TestStatusIos::addIo(project, QBaseIoDefs::TypeTorIo) : nullptr;
    // If addIo returned null here, the first data row would silently repeat the null case.
    QVERIFY(!withObject || io);
    const std::unique_ptr<MyBaseStatusWidget> widgets[] = {
        std::make_unique<MyModbusIoStatusWidget>(nullptr, io, false, false),
        std::make_unique<MyLuaScriptStatusWidget>(nullptr, io, false, false)};
    for (const auto& widget : widgets) {
        // The view and an empty model exist even without a Modbus I/O, so code using them needs no
        // special case.
        QCOMPARE(viewOf(*widget)->model()->rowCount(), 0);
        // The base rows were never placed.
        QVERIFY(!widget->findChild<QHBoxLayout*>(QStringLiteral("baseTopHorizontalLayout")));
        widget->refresh();
        QCOMPARE(viewOf(*widget)->model()->rowCount(), 0);
    }
}

void TestModbusIoStatusWidgets::viewSetUp_data()
{
    QTest::addColumn<bool>("registers");
    QTest::addColumn<QString>("name");
    QTest::newRow("registers") << true << "MyModbusIoStatusWidget";
    QTest::newRow("scripts") << false << "MyLuaScriptStatusWidget";
}

void TestModbusIoStatusWidgets::viewSetUp()
{
    QFETCH(bool, registers);
    QFETCH(QString, name);
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(project, TestModbusStatusIo::sampleItems());
    std::unique_ptr<MyBaseStatusWidget> widget;
    if (registers)
        widget = std::make_unique<MyModbusIoStatusWidget>(nullptr, relay, false, false);
    else
        widget = std::make_unique<MyLuaScriptStatusWidget>(nullptr, relay, false, false);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(widget->windowTitle(), QStringLiteral("Form"));
    // The counterpart of notAModbusIo: over a real Modbus I/O the base rows are placed.
    QVERIFY(widget->findChild<QHBoxLayout*>(QStringLiteral("baseTopHorizontalLayout")));
    QTableView* view = viewOf(*widget);
    QVERIFY(view);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(view->focusPolicy(), Qt::NoFocus);
    QVERIFY(view->horizontalHeader()->isHidden());
    QVERIFY(view->verticalHeader()->isHidden());
    QVERIFY(view->horizontalHeader()->stretchLastSection());
    QVERIFY(view->verticalHeader()->stretchLastSection());
    // QTableView::setModel() takes no ownership, so the model needs the widget as parent to be
    // deleted with it.
    QCOMPARE(view->model()->parent(), widget.get());
    // Flags false: the buttons stay hidden once shown.
    widget->show();
    // Children of a window that is not shown report isVisible() as false anyway, so this check
    // needs the show() before it.
    for (QPushButton* button : widget->findChildren<QPushButton*>())
        QVERIFY(!button->isVisible());
}

void TestModbusIoStatusWidgets::heightCapped_data()
{
    QTest::addColumn<bool>("registers");
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("capped");
    QTest::newRow("one register") << true << 1 << false;
    QTest::newRow("three registers") << true << 3 << false;
    QTest::newRow("sixty registers") << true << 60 << true;
    QTest::newRow("one script pair") << false << 1 << false;
    // Thirty items make sixty rows here, two per item.
    QTest::newRow("thirty script pairs") << false << 30 << true;
}

void TestModbusIoStatusWidgets::heightCapped()
{
    QFETCH(bool, registers);
    QFETCH(int, items);
    QFETCH(bool, capped);
    QList<MyLuaModbusItem> list;
    // Kinds run from 1 to 38 and then repeat: n = 37 gives 38, n = 38 gives 1 again. Thirty script
    // pairs stay within that, each with a kind of its own.
    for (int n = 0; n < items; ++n)
        list << luaItem(MyZvEnum::EnumThirdPartySensorRegisterType(1 + n % 38), {reg(Holding, quint16(n), 1, 0)});
    if (registers && items > 1) {
        // One item of many registers, so the rows are not limited by the kinds.
        QList<MyModbusRegItem> regs;
        // The addresses all differ, so no row is merged away as a duplicate and the table has
        // exactly as many rows as items.
        for (int n = 0; n < items; ++n)
            regs << reg(Holding, quint16(n), 1, 0);
        list = {luaItem(MyZvEnum::RegisterRelayState, regs)};
    }
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(project, list);
    std::unique_ptr<MyBaseStatusWidget> widget;
    if (registers)
        widget = std::make_unique<MyModbusIoStatusWidget>(nullptr, relay, false, false);
    else
        widget = std::make_unique<MyLuaScriptStatusWidget>(nullptr, relay, false, false);
    QTableView* view = viewOf(*widget);
    const int built = view->maximumHeight();
    // Compares two bools: a long table must stop at exactly 220, and a short one must stay clear
    // of it.
    QCOMPARE(built == 220, capped);
    QVERIFY(built <= 220);

    // A window 600 high has room for more than 220, so the view's own maximum is what limits it.
    widget->resize(500, 600);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    widget->refresh();
    // The base pointer has to be cast to the concrete widget for this call. Repeating the sizing
    // after show() must not change the result.
    if (registers)
        static_cast<MyModbusIoStatusWidget*>(widget.get())->verticalResizeTableViewToContents();
    else
        static_cast<MyLuaScriptStatusWidget*>(widget.get())->verticalResizeTableViewToContents();
    // Lets pending layout and resize events run before the heights are read.
    QTest::qWait(200);
    // The same height once shown, whatever size the view took meanwhile.
    QCOMPARE(view->maximumHeight(), built);
    QVERIFY(view->height() <= 220);
    // A short table shows every row without scrolling; a long one scrolls.
    QCOMPARE(view->verticalScrollBar()->isVisible(), capped);
}
// The Q_OBJECT class is defined in this .cpp file, so moc's output is included below, after the
// definition.
AMBERVAULT_TEST_WIDGETS(TestModbusIoStatusWidgets)
#include "tst_modbusiostatuswidgets.moc"
