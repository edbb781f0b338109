/*
 * Checks the row widget of one register: its label, its insert button, its context menu and the
 * signals that carry the register. Registers come from reg(), QSignalSpy objects record the
 * signals, and chooseMenuEntry() works the menu from a timer. initTestCase() registers the
 * register type before the other tests, because test rows and recorded signals carry registers in
 * a QVariant.
 */
#include "gui/scripting/mymodbusluawidget.h"

#include "support/testmain.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace TstMyModBusLuaWidget {

using Reg = MyModbusRegItem;
using Enums = MyModbusLuaEnums;

// The description comes last here, unlike in the constructor, so that it can be left out. The
// number of registers, items, decides whether the label shows one address or a range.
MyModBusModel reg(const QString& name, Reg::EnumModbusRegType type, unsigned int address, int items,
                  const QString& description = QString())
{
    return MyModBusModel(address, name, type, Enums::RegisterAccessNormal, description, items,
                         Enums::DataFormat16Bits);
}

// Filled in by the timer callback of chooseMenuEntry(). It stays empty when no menu was open,
// which disabledRow() relies on.
struct MenuSeen
{
    QStringList texts;
    int icons = 0;
};

// Requests the row's context menu and chooses the entry named entry (empty:
// closes it); tells what the menu showed.
std::shared_ptr<MenuSeen> chooseMenuEntry(MyModBusLuaWidget& widget, const QString& entry)
{
    // The callback holds its own share of the record, so the record stays alive even if the timer
    // fires after this function has returned.
    auto seen = std::make_shared<MenuSeen>();
    // The timer is started before the signal is emitted. A menu that runs its own event loop would
    // hold up the emit until it is closed, so whatever chooses and closes has to be waiting
    // already.
    QTimer::singleShot(0, [seen, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            seen->texts << action->text();
            // Counts the entries that have an icon, so a menu of two entries with icons gives 2.
            seen->icons += action->icon().isNull() ? 0 : 1;
            if (action->text() == entry)
                chosen = action;
        }
        if (chosen)
            chosen->trigger();
        // Closing is done whether or not an entry was chosen. It ends the menu's event loop, if it
        // runs one, and lets the emit return.
        menu->close();
    });
    // Under the policy Qt::CustomContextMenu a right click leads to this signal, so emitting it
    // directly stands for the click. The point is in the widget's own coordinates.
    emit widget.customContextMenuRequested(QPoint(5, 5));
    // Gives the timer its chance to run when no menu loop did so. Otherwise the callback could
    // still be pending when the record is read.
    QCoreApplication::processEvents();
    return seen;
}

} // namespace TstMyModBusLuaWidget

using namespace TstMyModBusLuaWidget;

class TestMyModBusLuaWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MyModBusModel::registerMetaType(); }
    void form();
    void label_data();
    void label();
    void insertButton();
    void contextMenu_data();
    void contextMenu();
    void disabledRow();
    void signalsCarryTheHeldRegister();
};

void TestMyModBusLuaWidget::form()
{
    MyModBusLuaWidget widget(reg(QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding, 1, 1), nullptr);
    QCOMPARE(widget.objectName(), QStringLiteral("MyModBusLuaWidget"));
    QCOMPARE(widget.contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(widget.size(), QSize(400, 22));
    auto* button = widget.findChild<QPushButton*>(QStringLiteral("pushButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Insert at cursor position"));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // A layout is a QObject child of the widget it is set on, so it can be found by name as a
    // widget is.
    QVERIFY(widget.findChild<QLayout*>(QStringLiteral("horizontalLayout")));
    QCOMPARE(widget.layout()->contentsMargins().top(), 0);
    QCOMPARE(widget.layout()->contentsMargins().bottom(), 0);
}

void TestMyModBusLuaWidget::label_data()
{
    QTest::addColumn<MyModBusModel>("model");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // The range ends at address + items - 1: 40 + 2 - 1 = 41, and for the 16 coils 100 + 16 - 1 =
    // 115. The numbers are decimal, padded to four digits, and a single item shows no range.
    QTest::newRow("two registers") << reg("mb_temp", Reg::ModbusRegTypeHolding, 40, 2, "Room") << "mb_temp [H0040-H0041]"
                                   << "Room";
    QTest::newRow("one coil, no description") << reg("mb_x", Reg::ModbusRegTypeCoil, 7, 1) << "mb_x [C0007]" << "";
    QTest::newRow("16 coils") << reg("mb_c", Reg::ModbusRegTypeCoil, 100, 16, "Bank") << "mb_c [C0100-C0115]" << "Bank";
}

void TestMyModBusLuaWidget::label()
{
    QFETCH(MyModBusModel, model);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    MyModBusLuaWidget widget(model, nullptr);
    auto* name = widget.findChild<QLabel*>(QStringLiteral("modBusNameLabel"));
    QCOMPARE(name->text(), text);
    QCOMPARE(name->toolTip(), toolTip);
    QCOMPARE(widget.model(), model);
}

void TestMyModBusLuaWidget::insertButton()
{
    const MyModBusModel model = reg(QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding, 3, 1);
    MyModBusLuaWidget widget(model, nullptr);
    QSignalSpy inserted(&widget, &MyModBusLuaWidget::insertModBusName);
    widget.setEnabled(false);
    // The button is off, but its slot does not look at the flag.
    QVERIFY(!widget.findChild<QPushButton*>(QStringLiteral("pushButton"))->isEnabled());
    // This direct call is expected to emit even while the button is off. Together with the click
    // after switching it on again that makes two signals, and index 1 is the one from the click.
    widget.on_pushButton_clicked();
    widget.setEnabled(true);
    QTest::mouseClick(widget.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted.at(1).at(0).value<MyModBusModel>(), model);
}

void TestMyModBusLuaWidget::contextMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("edits");
    QTest::addColumn<int>("deletes");

    // Each row gives the expected number of signals: the chosen entry sends one of its own kind
    // and none of the other, and closing the menu sends none.
    QTest::newRow("edit") << "Edit ModBus" << 1 << 0;
    QTest::newRow("delete") << "Delete ModBus" << 0 << 1;
    QTest::newRow("closed") << "" << 0 << 0;
}

void TestMyModBusLuaWidget::contextMenu()
{
    QFETCH(QString, entry);
    QFETCH(int, edits);
    QFETCH(int, deletes);

    MyModBusModel model = reg(QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding, 3, 1);
    MyModBusLuaWidget widget(model, nullptr);
    widget.show();
    QSignalSpy edited(&widget, &MyModBusLuaWidget::editModBus);
    QSignalSpy deleted(&widget, &MyModBusLuaWidget::deleteModBus);
    const auto seen = chooseMenuEntry(widget, entry);
    QCOMPARE(seen->texts, (QStringList{QStringLiteral("Edit ModBus"), QStringLiteral("Delete ModBus")}));
    QCOMPARE(seen->icons, 2);
    QCOMPARE(edited.size(), edits);
    QCOMPARE(deleted.size(), deletes);
    // The spies are listed by pointer because a QSignalSpy cannot be copied. In the row "closed"
    // both are empty and no register is compared.
    for (const QSignalSpy* spy : {&edited, &deleted})
        if (!spy->isEmpty())
            QCOMPARE(spy->at(0).at(0).value<MyModBusModel>(), model);
}

void TestMyModBusLuaWidget::disabledRow()
{
    MyModBusLuaWidget widget(reg(QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding, 3, 1), nullptr);
    widget.show();
    widget.setEnabled(false);
    // The row itself stays enabled after setEnabled(false), while its children are switched off:
    // the label here, the button in insertButton().
    QVERIFY(widget.isEnabled());
    QVERIFY(!widget.findChild<QLabel*>(QStringLiteral("modBusNameLabel"))->isEnabled());
    QSignalSpy edited(&widget, &MyModBusLuaWidget::editModBus);
    QSignalSpy deleted(&widget, &MyModBusLuaWidget::deleteModBus);
    // The request is still made, but no menu may open, so the helper finds no popup and returns no
    // texts.
    QVERIFY(chooseMenuEntry(widget, QStringLiteral("Edit ModBus"))->texts.isEmpty());
    // The edit and delete slots stay silent on a disabled row, unlike on_pushButton_clicked(),
    // which still emits.
    widget.cb_editModBus();
    widget.cb_deleteModBus();
    QCOMPARE(edited.size(), 0);
    QCOMPARE(deleted.size(), 0);
}

void TestMyModBusLuaWidget::signalsCarryTheHeldRegister()
{
    MyModBusLuaWidget widget(reg(QStringLiteral("mb_a"), Reg::ModbusRegTypeHolding, 3, 1), nullptr);
    MyModBusModel replaced = reg(QStringLiteral("mb_b"), Reg::ModbusRegTypeHolding, 10, 2);
    // The replacement covers addresses 10 and 11, and the extension stands for the second one.
    replaced.addExtension(MyModBusModel(11, QStringLiteral("mb_bext1"), Reg::ModbusRegTypeExtension,
                                        Enums::RegisterAccessNormal, QString(), 1, Enums::DataFormat16Bits));
    // Replaces the register after construction. From here on the three signals must carry the new
    // one.
    widget.setModel(replaced);
    QSignalSpy edited(&widget, &MyModBusLuaWidget::editModBus);
    QSignalSpy deleted(&widget, &MyModBusLuaWidget::deleteModBus);
    QSignalSpy inserted(&widget, &MyModBusLuaWidget::insertModBusName);
    widget.cb_editModBus();
    widget.cb_deleteModBus();
    widget.on_pushButton_clicked();
    for (const QSignalSpy* spy : {&edited, &deleted, &inserted}) {
        const auto carried = spy->at(0).at(0).value<MyModBusModel>();
        QCOMPARE(carried, replaced);
        // The extensions are counted on their own, so that the check does not depend on what the
        // comparison above looks at.
        QCOMPARE(carried.getExtensionsConst().size(), 1);
    }
    QCOMPARE(widget.model(), replaced);
    // The label keeps its construction text.
    QCOMPARE(widget.findChild<QLabel*>(QStringLiteral("modBusNameLabel"))->text(), QStringLiteral("mb_a [H0003]"));
}

AMBERVAULT_TEST_WIDGETS(TestMyModBusLuaWidget)
#include "tst_mymodbusluawidget.moc"
