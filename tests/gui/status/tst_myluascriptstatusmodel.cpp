/*
 * Checks a table model that turns a list of MyLuaScriptStatus records into three columns and two
 * rows per record, the input side on the even row and the output side on the odd row below it.
 * Record n thus fills rows 2n and 2n+1. loadStatuses keeps one record per kind; after that
 * updateStatus and setData change states and texts in place. Display text comes from the display
 * role and the raw value from Qt::UserRole, which is also the role that setData accepts.
 * QSignalSpy objects count the signals that views depend on.
 */
#include "core/status/myluascriptstatus.h"
#include "gui/status/myluascriptstatusmodel.h"
#include "support/testmain.h"

#include "gui/status/statustablecheck.h"

#include <QSignalSpy>
#include <QtTest>

namespace LuaScriptStatusModelTest {

// Takes the states as plain numbers, so that data rows can hold int columns, and casts them to the
// enumeration here.
MyLuaScriptStatus record(MyZvEnum::EnumThirdPartySensorRegisterType zvReg, int inError, const QString& inText,
                         int outError, const QString& outText)
{
    MyLuaScriptStatus status;
    status.setZvReg(zvReg);
    status.setInError(MyLuaModbusItem::LuaScriptError(inError));
    status.setInErrorStr(inText);
    status.setOutError(MyLuaModbusItem::LuaScriptError(outError));
    status.setOutErrorStr(outText);
    return status;
}

// A temperature pair (rows 0 and 1) and a set-point pair (rows 2 and 3).
QList<MyLuaScriptStatus> twoKinds()
{
    return {record(MyZvEnum::RegisterMeasuredTemp, 1, QStringLiteral("ok in"), 2, QStringLiteral("line 3")),
            record(MyZvEnum::RegisterSetPoint, 3, QStringLiteral("two values"), 4, QString())};
}

// toString turns an invalid variant into an empty text, so a cell that must have no value is
// checked with model.data and isValid instead.
QString cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

} // namespace LuaScriptStatusModelTest

using namespace LuaScriptStatusModelTest;

class TestMyLuaScriptStatusModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cellsOfTwoKinds_data();
    void cellsOfTwoKinds();
    void headersAndShape();
    void firstRecordOfAKindWins();
    void stateLook_data();
    void stateLook();
    void setData_data();
    void setData();
    void updateStatus_data();
    void updateStatus();
    void updateFromRecord();
};

// QtTest calls this slot once before the other tests, so the types are known to the meta-type
// system before a spy or a variant needs them.
void TestMyLuaScriptStatusModel::initTestCase()
{
    // QSignalSpy reads the arguments of layoutChanged.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    MyLuaScriptStatus::registerMetaType();
}

// raw holds what Qt::UserRole returns: the kind and the state as numbers, and the text as it is.
// Both rows of a record carry the same kind; just the direction in the display text differs.
void TestMyLuaScriptStatusModel::cellsOfTwoKinds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("display");
    QTest::addColumn<QVariantList>("raw");

    QTest::newRow("input row of the first kind")
        << 0 << QStringList{"Lua script to zv_temperature", "No error", "ok in"}
        << QVariantList{int(MyZvEnum::RegisterMeasuredTemp), 1, "ok in"};
    QTest::newRow("output row of the first kind")
        << 1 << QStringList{"zv_temperature to Lua script", "Invalid script", "line 3"}
        << QVariantList{int(MyZvEnum::RegisterMeasuredTemp), 2, "line 3"};
    // Row 2 belongs to record 2 / 2 = 1, and its even number makes it the input side.
    QTest::newRow("input row of the second kind")
        << 2 << QStringList{"Lua script to zv_setpoint", "Unexpected returned values", "two values"}
        << QVariantList{int(MyZvEnum::RegisterSetPoint), 3, "two values"};
    QTest::newRow("output row of the second kind")
        << 3 << QStringList{"zv_setpoint to Lua script", "No script set", ""}
        << QVariantList{int(MyZvEnum::RegisterSetPoint), 4, ""};
}

void TestMyLuaScriptStatusModel::cellsOfTwoKinds()
{
    QFETCH(int, row);
    QFETCH(QStringList, display);
    QFETCH(QVariantList, raw);
    const MyLuaScriptStatusModel model(nullptr, twoKinds());
    for (int column = 0; column < 3; ++column) {
        QCOMPARE(cell(model, row, column), display.at(column));
        QCOMPARE(model.data(model.index(row, column), Qt::UserRole), raw.at(column));
        QCOMPARE(model.flags(model.index(row, column)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QVERIFY(!model.data(model.index(row, column), Qt::EditRole).isValid());
        QVERIFY(!model.data(model.index(row, column), Qt::CheckStateRole).isValid());
    }
    QCOMPARE(model.data(model.index(row, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.data(model.index(row, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QCOMPARE(model.data(model.index(row, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    // Only the state column is drawn by its state.
    QCOMPARE(StatusTableCheck::look(model, model.index(row, 0)), QStringLiteral("no icon no font"));
    QCOMPARE(StatusTableCheck::look(model, model.index(row, 2)), QStringLiteral("no icon no font"));
}

void TestMyLuaScriptStatusModel::headersAndShape()
{
    MyLuaScriptStatusModel model(nullptr, twoKinds());
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 3);
    // A cell has no children, as in any flat table; a nonzero count would make a tree view treat
    // it as a branch.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Type"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Error code"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Error description"));
    QVERIFY(!model.headerData(3, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::UserRole).isValid());
    QVERIFY(!model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Kind")));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Type"));
    // Past the last record: nothing, and nothing stored.
    QVERIFY(!model.data(model.index(4, 0)).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    // Column, value and role would be accepted on a row that exists, so the refusal can come from
    // the row alone.
    QVERIFY(!model.setData(model.index(4, 1), 1, Qt::UserRole));
}

void TestMyLuaScriptStatusModel::firstRecordOfAKindWins()
{
    MyLuaScriptStatusModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.loadStatuses({record(MyZvEnum::RegisterMeasuredTemp, 1, QStringLiteral("first"), 1, QString()),
                        record(MyZvEnum::RegisterMeasuredTemp, 2, QStringLiteral("second"), 2, QString())});
    // One signal for the whole list, not one per record.
    QCOMPARE(layout.count(), 1);
    QCOMPARE(model.rowCount(), 2);
    // The second record has the same kind and is dropped with all its values; it does not
    // overwrite the first.
    QCOMPARE(cell(model, 0, 2), QStringLiteral("first"));

    // A later load keeps the rows shown and adds only the new kinds.
    model.loadStatuses({record(MyZvEnum::RegisterSetPoint, 3, QStringLiteral("new"), 3, QString()),
                        record(MyZvEnum::RegisterMeasuredTemp, 4, QStringLiteral("third"), 4, QString())});
    QCOMPARE(layout.count(), 2);
    QCOMPARE(model.rowCount(), 4);
    // getData counts records, rowCount counts rows: two records make four rows.
    QCOMPARE(model.getData().size(), 2);
    QCOMPARE(cell(model, 0, 2), QStringLiteral("first"));
    // The new kind stands first in the list loaded but is appended after the existing rows, so
    // rows already shown keep their numbers.
    QCOMPARE(cell(model, 2, 0), QStringLiteral("Lua script to zv_setpoint"));
    QCOMPARE(cell(model, 2, 2), QStringLiteral("new"));
}

void TestMyLuaScriptStatusModel::stateLook_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("look");

    // 0 is drawn like a failure; just state 1 gets the tick.
    QTest::newRow("0 unknown") << 0 << "Unknown state" << "cross bold red";
    QTest::newRow("1 no error") << 1 << "No error" << "tick w50";
    QTest::newRow("2 invalid") << 2 << "Invalid script" << "cross bold red";
    QTest::newRow("3 bad return") << 3 << "Unexpected returned values" << "cross bold red";
    QTest::newRow("4 no script") << 4 << "No script set" << "cross bold red";
}

void TestMyLuaScriptStatusModel::stateLook()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, look);
    // The input state on the even row, the output state on the odd row.
    const MyLuaScriptStatusModel model(nullptr, {record(MyZvEnum::RegisterFanSpeed, state, QString(), state, QString())});
    for (int row : {0, 1}) {
        QCOMPARE(cell(model, row, 1), text);
        QCOMPARE(StatusTableCheck::look(model, model.index(row, 1)), look);
    }
}

void TestMyLuaScriptStatusModel::setData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("shown"); // columns 1 and 2 of rows 0 and 1 afterwards

    // What the four cells hold before the write. Refused writes expect it unchanged.
    const QStringList before{"No error", "ok in", "Invalid script", "line 3"};
    QTest::newRow("input state") << 0 << 1 << QVariant(3) << int(Qt::UserRole) << true << QString()
                                 << QStringList{"Unexpected returned values", "ok in", "Invalid script", "line 3"};
    // A variant may hold the enumeration itself or, as in the row above, its number.
    QTest::newRow("output state as the enumeration")
        << 1 << 1 << QVariant::fromValue(MyLuaModbusItem::LuaScriptErrorNone) << int(Qt::UserRole) << true
        << QString() << QStringList{"No error", "ok in", "No error", "line 3"};
    QTest::newRow("output text") << 1 << 2 << QVariant("new text") << int(Qt::UserRole) << true << QString()
                                 << QStringList{"No error", "ok in", "Invalid script", "new text"};
    // Writing the stored value again returns false and emits nothing, so false does not
    // necessarily mean an error.
    QTest::newRow("same state") << 0 << 1 << QVariant(1) << int(Qt::UserRole) << false << QString() << before;
    QTest::newRow("same text") << 0 << 2 << QVariant("ok in") << int(Qt::UserRole) << false << QString() << before;
    QTest::newRow("display role") << 0 << 2 << QVariant("x") << int(Qt::DisplayRole) << false << QString() << before;
    QTest::newRow("edit role") << 0 << 1 << QVariant(2) << int(Qt::EditRole) << false << QString() << before;
    // The kind identifies the record and is not writable, even with the role that the other
    // columns accept.
    QTest::newRow("kind column") << 0 << 0 << QVariant(int(MyZvEnum::RegisterSetPoint)) << int(Qt::UserRole)
                                 << false << QString() << before;
    // A text cannot become a state; the warning names the type the variant had.
    QTest::newRow("state of text")
        << 0 << 1 << QVariant("broken") << int(Qt::UserRole) << false
        << "Unexpected new value : got QString - expected : MyLuaModbusItem::LuaScriptError" << before;
    // 300 is an int but no listed state, so the type alone is not enough. The warning has the same
    // wording and still names int.
    QTest::newRow("state out of range")
        << 1 << 1 << QVariant(300) << int(Qt::UserRole) << false
        << "Unexpected new value : got int - expected : MyLuaModbusItem::LuaScriptError" << before;
}

void TestMyLuaScriptStatusModel::setData()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, stored);
    QFETCH(QString, warning);
    QFETCH(QStringList, shown);
    MyLuaScriptStatusModel model(nullptr, {twoKinds().first()});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The message has to be announced before the call that logs it. QtTest also fails the test if
    // it does not arrive, so this checks the warning as well as silencing it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    QCOMPARE(model.setData(model.index(row, column), value, role), stored);
    QCOMPARE(changed.count(), stored ? 1 : 0);
    if (stored) {
        // Top left and bottom right are the same index: one cell is reported, not the row.
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(row, column));
        QCOMPARE(changed.first().at(1).toModelIndex(), model.index(row, column));
    }
    // The outer parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{cell(model, 0, 1), cell(model, 0, 2), cell(model, 1, 1), cell(model, 1, 2)}), shown);
}

void TestMyLuaScriptStatusModel::updateStatus_data()
{
    QTest::addColumn<int>("zvReg");
    QTest::addColumn<QVariantList>("update"); // input state, input text, output state, output text
    QTest::addColumn<QList<int>>("changedRows");
    QTest::addColumn<QList<int>>("changedColumns");
    QTest::addColumn<QStringList>("shown"); // columns 1 and 2 of the set point's rows

    const QStringList before{"Unexpected returned values", "two values", "No script set", ""};
    // Updates do not add rows: a kind that was not loaded is passed over without a signal.
    QTest::newRow("kind not shown") << int(MyZvEnum::RegisterFanSpeed) << QVariantList{1, "a", 1, "b"}
                                    << QList<int>{} << QList<int>{} << before;
    QTest::newRow("same values") << int(MyZvEnum::RegisterSetPoint) << QVariantList{3, "two values", 4, ""}
                                 << QList<int>{} << QList<int>{} << before;
    // The output state goes from 4 to 1 and the other three values are equal, so the one signal is
    // for row 3, column 1.
    QTest::newRow("output state only") << int(MyZvEnum::RegisterSetPoint) << QVariantList{3, "two values", 1, ""}
                                       << QList<int>{3} << QList<int>{1}
                                       << QStringList{"Unexpected returned values", "two values", "No error", ""};
    // Signals come cell by cell, in row order and then column order: (2,1), (2,2), (3,1), (3,2).
    QTest::newRow("every cell") << int(MyZvEnum::RegisterSetPoint) << QVariantList{1, "fine", 2, "bad"}
                                << QList<int>{2, 2, 3, 3} << QList<int>{1, 2, 1, 2}
                                << QStringList{"No error", "fine", "Invalid script", "bad"};
}

void TestMyLuaScriptStatusModel::updateStatus()
{
    QFETCH(int, zvReg);
    QFETCH(QVariantList, update);
    QFETCH(QList<int>, changedRows);
    QFETCH(QList<int>, changedColumns);
    QFETCH(QStringList, shown);
    MyLuaScriptStatusModel model(nullptr, twoKinds());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.updateStatus(MyZvEnum::EnumThirdPartySensorRegisterType(zvReg),
                       MyLuaModbusItem::LuaScriptError(update.at(0).toInt()), update.at(1).toString(),
                       MyLuaModbusItem::LuaScriptError(update.at(2).toInt()), update.at(3).toString());

    // This must come before the loop: QCOMPARE leaves the test on a mismatch, so at(n) below stays
    // inside changedRows.
    QCOMPARE(changed.count(), changedRows.size());
    for (int n = 0; n < changed.count(); ++n) {
        const QModelIndex index = changed.at(n).at(0).toModelIndex();
        QCOMPARE(index.row(), changedRows.at(n));
        QCOMPARE(index.column(), changedColumns.at(n));
    }
    QCOMPARE((QStringList{cell(model, 2, 1), cell(model, 2, 2), cell(model, 3, 1), cell(model, 3, 2)}), shown);
    // The temperature's rows never move.
    QCOMPARE(cell(model, 0, 2), QStringLiteral("ok in"));
    QCOMPARE(cell(model, 1, 1), QStringLiteral("Invalid script"));
}

void TestMyLuaScriptStatusModel::updateFromRecord()
{
    MyLuaScriptStatusModel model(nullptr, twoKinds());
    // The overload for a whole record finds its rows by kind. State 0 is accepted as a value, and
    // the hyphen is plain text here, not a sign for an empty cell.
    model.updateStatus(record(MyZvEnum::RegisterMeasuredTemp, 0, QStringLiteral("lost"), 1, QStringLiteral("-")));
    QCOMPARE(cell(model, 0, 1), QStringLiteral("Unknown state"));
    QCOMPARE(cell(model, 0, 2), QStringLiteral("lost"));
    QCOMPARE(cell(model, 1, 1), QStringLiteral("No error"));
    QCOMPARE(cell(model, 1, 2), QStringLiteral("-"));
    // The record behind the rows has changed too, not just the text of the cell.
    QCOMPARE(model.getData().first().getInErrorStr(), QStringLiteral("lost"));
}

AMBERVAULT_TEST_WIDGETS(TestMyLuaScriptStatusModel)
#include "tst_myluascriptstatusmodel.moc"
