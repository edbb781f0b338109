/*
 * Checks a table model with one row of five columns per MyModbusRegStatus. A row is identified by
 * kind, register type and address together, which getId packs into a single number; loadStatuses
 * skips a record whose identity is already there, and updateStatus uses the identity to find the
 * row to change. Value and error are the two fields that change afterwards, through updateStatus
 * or setData, with one dataChanged per changed cell. Errors and register names are shown as
 * formatted text, while Qt::UserRole gives the raw numbers.
 */
#include "core/status/mymodbusregstatus.h"
#include "gui/status/mymodbusregstatusmodel.h"
#include "support/testmain.h"

#include "gui/status/statustablecheck.h"

#include <QSignalSpy>
#include <QtTest>

namespace ModbusRegStatusModelTest {

// value and error default to 0, which is the no-error state, so a test about identity can leave
// them out.
MyModbusRegStatus record(MyZvEnum::EnumThirdPartySensorRegisterType zvReg, MyModbusRegItem::EnumModbusRegType type,
                         quint16 address, quint16 value = 0, int error = 0)
{
    MyModbusRegStatus status;
    status.setZvReg(zvReg);
    status.setType(type);
    status.setAddress(address);
    status.setValue(value);
    status.setError(MyModbusRegItem::ModBusError(error));
    return status;
}

// Reads a row as display texts. A cell without a value becomes an empty text, so this alone cannot
// tell the two apart.
QStringList row(const QAbstractItemModel& model, int r)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.data(model.index(r, column)).toString();
    return cells;
}

} // namespace ModbusRegStatusModelTest

using namespace ModbusRegStatusModelTest;

// No model is shared: a slot that needs one builds it, so the tests do not depend on each other's
// order once initTestCase has registered the types.
class TestMyModbusRegStatusModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void headersAndShape();
    void cellRoles();
    void shortRegNameString_data();
    void shortRegNameString();
    void getId();
    void stateLook_data();
    void stateLook();
    void setData_data();
    void setData();
    void updateStatus_data();
    void updateStatus();
};

// Runs once before the tests, including when a single test is chosen on the command line.
void TestMyModbusRegStatusModel::initTestCase()
{
    // QSignalSpy reads the arguments of layoutChanged.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    MyModbusRegStatus::registerMetaType();
}

void TestMyModbusRegStatusModel::rows_data()
{
    QTest::addColumn<QList<MyModbusRegStatus>>("records");
    QTest::addColumn<QList<QStringList>>("shown");

    const auto temp = MyZvEnum::RegisterMeasuredTemp;
    const auto setPoint = MyZvEnum::RegisterSetPoint;
    // Value and error differ but take no part in the comparison, so the second record is still a
    // duplicate and its 999 is lost.
    QTest::newRow("same kind, type and address: the first wins")
        << QList<MyModbusRegStatus>{record(temp, MyModbusRegItem::ModbusRegTypeHolding, 10, 215, 0),
                                    record(temp, MyModbusRegItem::ModbusRegTypeHolding, 10, 999, 224)}
        << QList<QStringList>{{"zv_temperature", "Holding", "H0010", "215", "No error (0)"}};
    QTest::newRow("same address under two kinds")
        << QList<MyModbusRegStatus>{record(temp, MyModbusRegItem::ModbusRegTypeHolding, 10, 215, 0),
                                    record(setPoint, MyModbusRegItem::ModbusRegTypeHolding, 10, 215, 0)}
        << QList<QStringList>{{"zv_temperature", "Holding", "H0010", "215", "No error (0)"},
                              {"zv_setpoint", "Holding", "H0010", "215", "No error (0)"}};
    // Error codes are written as two hexadecimal digits: 227 is 14 * 16 + 3, hence E3, and 2
    // becomes 02.
    QTest::newRow("same address under two types")
        << QList<MyModbusRegStatus>{record(temp, MyModbusRegItem::ModbusRegTypeInput, 7, 1, 227),
                                    record(temp, MyModbusRegItem::ModbusRegTypeCoil, 7, 0, 2)}
        << QList<QStringList>{{"zv_temperature", "Input", "I0007", "1", "E3-UNKNOWN"},
                              {"zv_temperature", "Coil", "C0007", "0", "02-ILLEGAL DATA ADDRESS"}};
    // Four digits is the least width, not the greatest: 7 is padded to 0007 while 12345 keeps all
    // five. 65535 is the largest value 16 bits hold.
    QTest::newRow("five digits are not cut")
        << QList<MyModbusRegStatus>{record(setPoint, MyModbusRegItem::ModbusRegTypeHolding, 12345, 65535, 228)}
        << QList<QStringList>{{"zv_setpoint", "Holding", "H12345", "65535", "E4-INTERFACE AWAY"}};
    // A register without a type still gets a row, with a question mark in place of the letter.
    QTest::newRow("no type set")
        << QList<MyModbusRegStatus>{record(temp, MyModbusRegItem::ModbusRegTypeNone, 11)}
        << QList<QStringList>{{"zv_temperature", "No type set", "?0011", "0", "No error (0)"}};
    // A kind without a name leaves the first cell empty but does not drop the record.
    QTest::newRow("kind 0 has no name")
        << QList<MyModbusRegStatus>{record(MyZvEnum::RegisterUnknown, MyModbusRegItem::ModbusRegTypeDiscreteInput, 3)}
        << QList<QStringList>{{"", "Discrete Input", "D0003", "0", "No error (0)"}};
}

void TestMyModbusRegStatusModel::rows()
{
    QFETCH(QList<MyModbusRegStatus>, records);
    QFETCH(QList<QStringList>, shown);
    MyModbusRegStatusModel model;
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.loadStatuses(records);
    QCOMPARE(layout.count(), 1);
    QCOMPARE(model.rowCount(), shown.size());
    for (int r = 0; r < shown.size(); ++r)
        QCOMPARE(row(model, r), shown.at(r));

    // Loading the same records again adds nothing and keeps what is shown.
    model.loadStatuses(records);
    QCOMPARE(model.rowCount(), shown.size());
    QCOMPARE(row(model, 0), shown.first());
}

void TestMyModbusRegStatusModel::headersAndShape()
{
    MyModbusRegStatusModel model(nullptr, {record(MyZvEnum::RegisterSetPoint, MyModbusRegItem::ModbusRegTypeHolding, 1)});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    const QStringList headers{"", "Type", "Address", "Value", "State"};
    for (int column = 0; column < 5; ++column)
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), headers.at(column));
    // The loop above would also pass for an empty string; this shows that the first column has no
    // header value at all.
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Kind")));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Type"));
    // Row 1 is one past the end of a model with a single record.
    QVERIFY(!model.data(model.index(1, 0)).isValid());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TestMyModbusRegStatusModel::cellRoles()
{
    // 40001 is above 32767, so a signed 16-bit type would turn it negative. 513 is 0x0201, and
    // with its two bytes swapped it would read 258.
    const MyModbusRegStatusModel model(
        nullptr, {record(MyZvEnum::RegisterSetPoint, MyModbusRegItem::ModbusRegTypeInput, 40001, 513, 224)});
    const QList<int> alignments{int(Qt::AlignCenter), int(Qt::AlignCenter), int(Qt::AlignRight | Qt::AlignVCenter),
                                int(Qt::AlignCenter), int(Qt::AlignLeft | Qt::AlignVCenter)};
    for (int column = 0; column < 5; ++column) {
        const QModelIndex index = model.index(0, column);
        QCOMPARE(model.data(index, Qt::TextAlignmentRole).toInt(), alignments.at(column));
        QCOMPARE(model.flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QVERIFY(!model.data(index, Qt::EditRole).isValid());
        QVERIFY(!model.data(index, Qt::CheckStateRole).isValid());
        // The state column is left out because its look depends on the error; stateLook covers it.
        if (column != 4)
            QCOMPARE(StatusTableCheck::look(model, index), QStringLiteral("no icon no font"));
    }
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toInt(), int(MyZvEnum::RegisterSetPoint));
    // Address and value come back as 16-bit numbers, without the letter and padding of the display
    // text.
    QCOMPARE(model.data(model.index(0, 2), Qt::UserRole), QVariant::fromValue<quint16>(40001));
    QCOMPARE(model.data(model.index(0, 3), Qt::UserRole), QVariant::fromValue<quint16>(513));
    QCOMPARE(model.data(model.index(0, 4), Qt::UserRole).toInt(), 224);
}

// Letter by type number: H, I, C and D for 1 to 4, E for 255 and a question mark for 0.
void TestMyModbusRegStatusModel::shortRegNameString_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("name");

    QTest::newRow("holding 7") << 1 << 7 << "H0007";
    QTest::newRow("input 30001") << 2 << 30001 << "I30001";
    QTest::newRow("coil 0") << 3 << 0 << "C0000";
    QTest::newRow("discrete input 9999") << 4 << 9999 << "D9999";
    QTest::newRow("extension 11") << 255 << 11 << "E0011";
    QTest::newRow("no type 11") << 0 << 11 << "?0011";
    QTest::newRow("holding 65535") << 1 << 65535 << "H65535";
    // A number outside the known types gives an empty name, not even the digits, unlike type 0.
    QTest::newRow("unknown type") << 5 << 11 << "";
}

void TestMyModbusRegStatusModel::shortRegNameString()
{
    QFETCH(int, type);
    QFETCH(int, address);
    QFETCH(QString, name);
    QCOMPARE(MyModbusRegStatusModel::shortRegNameString(MyModbusRegItem::EnumModbusRegType(type),
                                                        static_cast<unsigned short>(address)),
             name);
}

void TestMyModbusRegStatusModel::getId()
{
    // The id holds the kind in the top byte, the type in the next and the address in the low 16
    // bits: 2, 2 and 0x1234 give 0x02021234.
    QCOMPARE(MyModbusRegStatusModel::getId(MyZvEnum::RegisterSetPoint, MyModbusRegItem::ModbusRegTypeInput, 0x1234),
             0x02021234ul);
    // The widest type and address fill their bits completely, 0xFF and 0xFFFF, without spilling
    // into the kind, 0x28.
    QCOMPARE(MyModbusRegStatusModel::getId(MyZvEnum::RegisterAllButTxOnChange, MyModbusRegItem::ModbusRegTypeExtension,
                                           0xFFFF),
             0x28FFFFFFul);
    // The overload for a record uses the same three fields: the value 5 and the error 3 leave no
    // trace in 0x0101000A.
    QCOMPARE(MyModbusRegStatusModel::getId(record(MyZvEnum::RegisterMeasuredTemp, MyModbusRegItem::ModbusRegTypeHolding,
                                                  10, 5, 3)),
             0x0101000Aul);
}

void TestMyModbusRegStatusModel::stateLook_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("look");

    QTest::newRow("0") << 0 << "No error (0)" << "tick w50";
    QTest::newRow("1") << 1 << "01-ILLEGAL FUNCTION" << "cross bold red";
    // The code is hexadecimal here as well, so decimal 11 shows as 0B.
    QTest::newRow("11") << 11 << "0B-GATEWAY TARGET DEVICE FAILED TO RESPOND" << "cross bold red";
    // A code without a name of its own still shows its number.
    QTest::newRow("227 unknown") << 227 << "E3-UNKNOWN" << "cross bold red";
    QTest::newRow("228 interface away") << 228 << "E4-INTERFACE AWAY" << "cross bold red";
}

void TestMyModbusRegStatusModel::stateLook()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QFETCH(QString, look);
    const MyModbusRegStatusModel model(
        nullptr, {record(MyZvEnum::RegisterFanSpeed, MyModbusRegItem::ModbusRegTypeHolding, 4, 2, error)});
    QCOMPARE(model.data(model.index(0, 4)).toString(), text);
    QCOMPARE(StatusTableCheck::look(model, model.index(0, 4)), look);
}

void TestMyModbusRegStatusModel::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("warning");
    // value3 and state4 are the texts of columns 3 and 4 after the call, whether or not it stored
    // anything.
    QTest::addColumn<QString>("value3");
    QTest::addColumn<QString>("state4");

    QTest::newRow("value") << 3 << QVariant(321) << int(Qt::UserRole) << true << QString() << "321" << "No error (0)";
    // 70000 - 65536 = 4464: the number is narrowed to 16 bits and then stored, without a warning.
    QTest::newRow("value past 16 bits keeps the low ones")
        << 3 << QVariant(70000) << int(Qt::UserRole) << true << QString() << "4464" << "No error (0)";
    QTest::newRow("same value") << 3 << QVariant::fromValue<quint16>(100) << int(Qt::UserRole) << false << QString()
                                << "100" << "No error (0)";
    // 65636 is narrowed to 100 before the comparison, so it equals the stored value and counts as
    // no change.
    QTest::newRow("same value once cut") << 3 << QVariant(65536 + 100) << int(Qt::UserRole) << false << QString()
                                         << "100" << "No error (0)";
    QTest::newRow("error") << 4 << QVariant(228) << int(Qt::UserRole) << true << QString() << "100"
                           << "E4-INTERFACE AWAY";
    // Either the number or the enumeration value is accepted. MbErrorNoReply is shown with the
    // code E0, which is 224.
    QTest::newRow("error as the enumeration")
        << 4 << QVariant::fromValue(MyModbusRegItem::MbErrorNoReply) << int(Qt::UserRole) << true << QString() << "100"
        << "E0-NO REPLY";
    QTest::newRow("same error") << 4 << QVariant(0) << int(Qt::UserRole) << false << QString() << "100"
                                << "No error (0)";
    QTest::newRow("error of text") << 4 << QVariant("lost") << int(Qt::UserRole) << false
                                   << "Unexpected new value : got QString - expected : MyModbusRegItem::ModBusError"
                                   << "100" << "No error (0)";
    // Errors are checked rather than narrowed: a number that is no listed error is refused with a
    // warning, even though its type fits.
    QTest::newRow("error not listed") << 4 << QVariant(300) << int(Qt::UserRole) << false
                                      << "Unexpected new value : got int - expected : MyModbusRegItem::ModBusError"
                                      << "100" << "No error (0)";
    QTest::newRow("display role") << 3 << QVariant(5) << int(Qt::DisplayRole) << false << QString() << "100"
                                  << "No error (0)";
    // Address and kind belong to the id, so changing them in place would break the lookup in
    // updateStatus.
    QTest::newRow("address column") << 2 << QVariant(5) << int(Qt::UserRole) << false << QString() << "100"
                                    << "No error (0)";
    QTest::newRow("kind column") << 0 << QVariant(2) << int(Qt::UserRole) << false << QString() << "100"
                                 << "No error (0)";
}

void TestMyModbusRegStatusModel::setData()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, stored);
    QFETCH(QString, warning);
    QFETCH(QString, value3);
    QFETCH(QString, state4);
    MyModbusRegStatusModel model(nullptr,
                                 {record(MyZvEnum::RegisterMeasuredTemp, MyModbusRegItem::ModbusRegTypeHolding, 10, 100)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Announced before the call; an announced warning that does not come also fails the test.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    QCOMPARE(model.setData(model.index(0, column), value, role), stored);
    // Views redraw on this signal, so it must come with a stored value and stay away otherwise.
    QCOMPARE(changed.count(), stored ? 1 : 0);
    if (stored)
        QCOMPARE(changed.first().at(0).toModelIndex(), model.index(0, column));
    // Both changeable columns are read after each write, so a write to one that also altered the
    // other would fail.
    QCOMPARE(model.data(model.index(0, 3)).toString(), value3);
    QCOMPARE(model.data(model.index(0, 4)).toString(), state4);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("H0010"));
}

void TestMyModbusRegStatusModel::updateStatus_data()
{
    QTest::addColumn<MyModbusRegStatus>("update");
    QTest::addColumn<QList<int>>("changedColumns");
    QTest::addColumn<QStringList>("second"); // the second row afterwards

    const auto setPoint = MyZvEnum::RegisterSetPoint;
    // What the second row shows when the update changes nothing; its error 227 is displayed as E3.
    const QStringList before{"zv_setpoint", "Holding", "H0010", "7", "E3-UNKNOWN"};
    // Kind and address match the second row but the type does not, so there is no match.
    QTest::newRow("id not shown") << record(setPoint, MyModbusRegItem::ModbusRegTypeInput, 10, 1, 0) << QList<int>{}
                                  << before;
    QTest::newRow("kind not shown") << record(MyZvEnum::RegisterFanSpeed, MyModbusRegItem::ModbusRegTypeHolding, 10, 1, 0)
                                    << QList<int>{} << before;
    // The row is found, yet equal values raise no signal.
    QTest::newRow("same value and error") << record(setPoint, MyModbusRegItem::ModbusRegTypeHolding, 10, 7, 227)
                                          << QList<int>{} << before;
    QTest::newRow("value only") << record(setPoint, MyModbusRegItem::ModbusRegTypeHolding, 10, 8, 227) << QList<int>{3}
                                << QStringList{"zv_setpoint", "Holding", "H0010", "8", "E3-UNKNOWN"};
    // The value is reported before the error, as two signals of one cell each.
    QTest::newRow("value and error") << record(setPoint, MyModbusRegItem::ModbusRegTypeHolding, 10, 9, 0)
                                     << QList<int>{3, 4}
                                     << QStringList{"zv_setpoint", "Holding", "H0010", "9", "No error (0)"};
}

void TestMyModbusRegStatusModel::updateStatus()
{
    QFETCH(MyModbusRegStatus, update);
    QFETCH(QList<int>, changedColumns);
    QFETCH(QStringList, second);
    // The two records share type and address and differ in kind, so an update that overlooked the
    // kind would change row 0.
    MyModbusRegStatusModel model(
        nullptr, {record(MyZvEnum::RegisterMeasuredTemp, MyModbusRegItem::ModbusRegTypeHolding, 10, 5, 0),
                  record(MyZvEnum::RegisterSetPoint, MyModbusRegItem::ModbusRegTypeHolding, 10, 7, 227)});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    model.updateStatus(update);

    QCOMPARE(changed.count(), changedColumns.size());
    for (int n = 0; n < changed.count(); ++n) {
        QCOMPARE(changed.at(n).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(n).at(0).toModelIndex().column(), changedColumns.at(n));
    }
    QCOMPARE(row(model, 1), second);
    QCOMPARE(row(model, 0), (QStringList{"zv_temperature", "Holding", "H0010", "5", "No error (0)"}));
    // The id form reaches the same row.
    model.updateStatus(MyModbusRegStatusModel::getId(MyZvEnum::RegisterSetPoint, MyModbusRegItem::ModbusRegTypeHolding, 10),
                       70, MyModbusRegItem::MbErrorAcknowledge);
    // The id is 0x0201000A here: kind 2, type 1, address 10. Value and error are passed as
    // separate arguments.
    QCOMPARE(row(model, 1), (QStringList{"zv_setpoint", "Holding", "H0010", "70", "05-ACKNOWLEDGE"}));
}

AMBERVAULT_TEST_WIDGETS(TestMyModbusRegStatusModel)
#include "tst_mymodbusregstatusmodel.moc"
