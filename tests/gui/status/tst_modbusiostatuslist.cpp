/*
 * Checks how the status list presents a relay I/O driven over Modbus: which widgets share its box,
 * how a status reaches them, and whether the tables keep their full height. Each test creates a
 * project, adds a relay through TestModbusStatusIo and builds a MyStatusListWidget over the I/Os.
 * The helper functions then find the widgets in the relay's box and read table cells through the
 * view's model. Control runs from cb_moduleStatusUpDate to the project's moduleStatusChanged
 * signal, whose handler in the test refreshes the list.
 */
#include "core/io/mytormodbusio.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymodbusregstatus.h"
#include "core/status/mystatusdata.h"
#include "gui/status/myluascriptstatuswidget.h"
#include "gui/status/mymodbusiostatuswidget.h"
#include "gui/status/mystatuslistwidget.h"
#include "gui/status/mytoriostatuswidget.h"
#include "gui/widgets/mygroupboxicon.h"
#include "support/testmain.h"
#include "support/testmodbusstatusio.h"

#include "gui/status/statuswidgetcheck.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTableView>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtTest>

// A generic Modbus I/O in the status list of its device: its register and
// script tables join its own widget in its box, and pushes through the
// project's dispatch reach all three.
namespace ModbusIoStatusListTest {

using TestModbusStatusIo::luaItem;
using TestModbusStatusIo::reg;

// Gathers the module's I/Os in index order. The list holds plain pointers and takes no ownership.
QList<MyZvIoObject*> iosOf(const QBaseModule& module)
{
    QList<MyZvIoObject*> objects;
    for (int n = 0; n < module.getNumberOfIo(); ++n)
        objects.append(module.getIo(n));
    return objects;
}

// The status widgets inside the box titled by the I/O's name, in layout order.
QList<MyBaseStatusWidget*> widgetsInBoxOf(const MyStatusListWidget& list, const QBaseIo& io)
{
    // The title is matched with contains(), so it may hold more than the name. Layout items that
    // are not status widgets, such as spacers, make the cast yield null and are skipped. The
    // result is empty when no box matches.
    QList<MyBaseStatusWidget*> widgets;
    for (const MyGroupBoxIcon* box : list.findChildren<MyGroupBoxIcon*>()) {
        if (!box->title().contains(io.getIoName()))
            continue;
        const QLayout* layout = box->layout();
        for (int n = 0; n < layout->count(); ++n) {
            if (auto* widget = qobject_cast<MyBaseStatusWidget*>(layout->itemAt(n)->widget()))
                widgets.append(widget);
        }
    }
    return widgets;
}

// Both table widgets name their view "tableView", so the search has to start from one widget and
// not from the whole list. Rows and columns count from 0.
QString cell(const QWidget& widget, int row, int column)
{
    const QAbstractItemModel* model = widget.findChild<QTableView*>(QStringLiteral("tableView"))->model();
    return model->data(model->index(row, column)).toString();
}

} // namespace ModbusIoStatusListTest

using namespace ModbusIoStatusListTest;

class TestModbusIoStatusList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxOfAModbusIo_data();
    void boxOfAModbusIo();
    void pushReachesAllThree();
    void tablesKeepTheirRowsInTheBox();
};

// The register and script statuses travel as lists inside QVariants, so their types are registered
// along with the status that carries them.
void TestModbusIoStatusList::initTestCase()
{
    MyStatusData::registerMetaType();
    MyModbusRegStatus::registerMetaType();
    MyLuaScriptStatus::registerMetaType();
}

// The two tables need both the broadcast flag and the Modbus sub-type. The second and third rows
// each take one condition away and expect the relay widget alone.
void TestModbusIoStatusList::boxOfAModbusIo_data()
{
    QTest::addColumn<bool>("broadcast");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QStringList>("widgets");

    QTest::newRow("generic Modbus I/O broadcasting its values")
        << true << int(QBaseIoDefs::SubTypeModbus)
        << QStringList{"MyTorIoStatusWidget", "MyModbusIoStatusWidget", "MyLuaScriptStatusWidget"};
    QTest::newRow("without the broadcast flag") << false << int(QBaseIoDefs::SubTypeModbus)
                                                << QStringList{"MyTorIoStatusWidget"};
    QTest::newRow("another sub-type") << true << int(QBaseIoDefs::SubTypeStandard)
                                      << QStringList{"MyTorIoStatusWidget"};
}

void TestModbusIoStatusList::boxOfAModbusIo()
{
    QFETCH(bool, broadcast);
    QFETCH(int, subType);
    QFETCH(QStringList, widgets);
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(project, TestModbusStatusIo::sampleItems(), broadcast);
    // Set before the list is constructed, since the widgets are examined as the constructor leaves
    // them.
    relay->setSubTypeIo(QBaseIoDefs::SubTypeIo(subType));
    QList<MyZvIoObject*> objects = iosOf(*relay->getModule());
    // Must come before the list is built. It swallows one matching warning, and the test fails if
    // that warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^IO has not status")));
    MyStatusListWidget list(nullptr, objects);

    const QList<MyBaseStatusWidget*> inBox = widgetsInBoxOf(list, *relay);
    QStringList classes;
    // Takes the class name at run time through the meta-object, so the comparison covers both the
    // kind of each widget and its order.
    for (const MyBaseStatusWidget* widget : inBox)
        classes << QString::fromLatin1(widget->metaObject()->className());
    QCOMPARE(classes, widgets);
    QCOMPARE(list.findChildren<MyGroupBoxIcon*>().size(), 1);
    // first() is valid here: the comparison above has passed, and each expected list has at least
    // one name.
    const auto* layout = static_cast<const QBoxLayout*>(inBox.first()->parentWidget()->layout());
    // With several widgets, each layout item but the last has stretch 1 and the last has 0. A
    // widget on its own gets no stretch at all.
    for (int n = 0; n < layout->count(); ++n)
        QCOMPARE(layout->stretch(n), widgets.size() > 1 && n < layout->count() - 1 ? 1 : 0);
    // The list's widgets never show their buttons.
    list.show();
    // The list has to be shown first, because in an unshown window isVisible() is false for each
    // button and the check would prove nothing.
    for (const MyBaseStatusWidget* widget : inBox) {
        for (const QPushButton* button : widget->findChildren<QPushButton*>())
            QVERIFY(!button->isVisible());
    }
}

// One push carries a relay state, a register value and a script result. The cells are read before
// and after it, so a change can be told from a value that was there already.
void TestModbusIoStatusList::pushReachesAllThree()
{
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(project, TestModbusStatusIo::sampleItems());
    const QBaseModule* module = relay->getModule();
    QList<MyZvIoObject*> objects = iosOf(*module);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^IO has not status")));
    MyStatusListWidget list(nullptr, objects);
    int refreshes = 0;
    // Passing the list as context ends the connection when the list is destroyed. The address
    // filter counts statuses of the relay's own module and no others.
    connect(&project, &MyObxManager::moduleStatusChanged, &list, [&](QSharedPointer<MyStatusData> status, bool) {
        if (status->getAdrAbsolue() == module->getAbsoluteAdr()) {
            ++refreshes;
            list.refresh();
        }
    });
    const QList<MyBaseStatusWidget*> inBox = widgetsInBoxOf(list, *relay);
    // Guards the at(1) and at(2) below, which need three widgets.
    QCOMPARE(inBox.size(), 3);
    const QWidget& registers = *inBox.at(1);
    const QWidget& scripts = *inBox.at(2);
    // Rows in kind order: the error's input and coil registers, then the relay state's two.
    QCOMPARE(cell(registers, 2, 2), QStringLiteral("H0010"));
    QCOMPARE(cell(registers, 2, 3), QStringLiteral("1"));
    QCOMPARE(cell(registers, 2, 4), QStringLiteral("No error (0)"));
    QCOMPARE(StatusWidgetCheck::shown(*inBox.at(0), "lbStateValue"), QStringLiteral("-"));

    // Register, type and address together point at row 2 of the table: holding register 10 is the
    // one shown as H0010. Its cells held 1 and "No error (0)" and must change to 513 and the error
    // text.
    MyModbusRegStatus value;
    value.setZvReg(MyZvEnum::RegisterRelayState);
    value.setType(MyModbusRegItem::ModbusRegTypeHolding);
    value.setAddress(10);
    value.setValue(513);
    value.setError(MyModbusRegItem::MbErrorInterfaceAway);
    // The input script fails and the output script does not, so rows 2 and 3 of the script table
    // must end up different.
    MyLuaScriptStatus script;
    script.setZvReg(MyZvEnum::RegisterRelayState);
    script.setInError(MyLuaModbusItem::LuaScriptErrorInvalid);
    script.setInErrorStr(QStringLiteral("line 2: unexpected symbol"));
    script.setOutError(MyLuaModbusItem::LuaScriptErrorNone);
    MyStatusData push;
    push.setType(QBaseIoDefs::TypeTorIo);
    // The same address that the handler above filters on; with another one the refresh would not
    // be counted.
    push.setAdrAbsolue(module->getAbsoluteAdr());
    push.appendStatusItem(qMakePair(0, QVariant(true)));
    push.appendStatusItem(qMakePair(0, QVariant::fromValue(QList<MyModbusRegStatus>{value})));
    push.appendStatusItem(qMakePair(0, QVariant::fromValue(QList<MyLuaScriptStatus>{script})));
    // The checks follow without running an event loop, so the handler must have been called before
    // this returns.
    project.cb_moduleStatusUpDate(push, false);

    QCOMPARE(refreshes, 1);
    QCOMPARE(StatusWidgetCheck::shown(*inBox.at(0), "lbStateValue"), QStringLiteral("On"));
    QCOMPARE(cell(registers, 2, 3), QStringLiteral("513"));
    QCOMPARE(cell(registers, 2, 4), QStringLiteral("E4-INTERFACE AWAY"));
    // The neighbouring row keeps its own address after the push.
    QCOMPARE(cell(registers, 3, 2), QStringLiteral("H0011"));
    QCOMPARE(cell(scripts, 2, 1), QStringLiteral("Invalid script"));
    QCOMPARE(cell(scripts, 2, 2), QStringLiteral("line 2: unexpected symbol"));
    QCOMPARE(cell(scripts, 3, 1), QStringLiteral("No error"));

    // The same push again changes nothing, so nothing is refreshed.
    project.cb_moduleStatusUpDate(push, false);
    QCOMPARE(refreshes, 1);
}

void TestModbusIoStatusList::tablesKeepTheirRowsInTheBox()
{
    MyObxManager project;
    MyTorModbusIo* relay = TestModbusStatusIo::addRelay(project, TestModbusStatusIo::sampleItems());
    // Just the relay this time, not all I/Os of the module; the warning is still expected.
    QList<MyZvIoObject*> objects{relay};
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^IO has not status")));
    MyStatusListWidget list(nullptr, objects);
    list.resize(700, 300);
    list.show();
    // Heights mean little until the window is exposed and its layout has been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The relay's widget shares the box by stretch; the tables still show every row.
    const QList<QTableView*> tables = list.findChildren<QTableView*>(QStringLiteral("tableView"));
    QCOMPARE(tables.size(), 2);
    for (const QTableView* table : tables) {
        // Retries, as the layout may still settle after exposure. A table below its maximum height
        // would have been squeezed by the other widgets.
        QTRY_COMPARE(table->height(), table->maximumHeight());
        // The viewport leaves out the header and the frame, so the sum of the row heights must fit
        // into it; a larger sum would mean that some rows need scrolling.
        int rows = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            rows += table->rowHeight(row);
        QVERIFY2(rows <= table->viewport()->height(), qPrintable(QStringLiteral("%1 rows in %2 pixels")
                                                                      .arg(rows)
                                                                      .arg(table->viewport()->height())));
    }
}

// The moc include below has to follow the class, whose Q_OBJECT code is generated from this .cpp.
AMBERVAULT_TEST_WIDGETS(TestModbusIoStatusList)
#include "tst_modbusiostatuslist.moc"
