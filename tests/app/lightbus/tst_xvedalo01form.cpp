/*
 * Drives the settings dialog of a light-bus module through its own widgets and checks the driver
 * table, the edit lists and the module's drivers that result. A test fills m_rig with drivers,
 * opens the dialog, lets a scripted bus master answer the opening check and the scan, presses OK
 * and then reads the module's I/O list. The rig holds the project, the module, the master and the
 * recorded message boxes, while the dialog gets plain pointers into it, so the dialog has to be
 * gone before cleanup() drops the rig. Context menus are run by m_menu, which takes the entry
 * whose text stands in choose.
 */
#include "app/lightbus/xvedalo01form.h"
#include "core/lightbus/mylightbuslists.h"
#include "core/lightbus/mylightbusscan.h"
#include "lightbusrig.h"
#include "support/testmain.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using namespace LightBusTest;

namespace Xvedalo01FormTest {

QStringList vedaloColumn(QTableWidget* table, int column)
{
    // A cell without an item gives an empty string, so the list has one text per row and its index
    // is the row number. Two columns read one after the other can thus be compared row by row.
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

QStringList vedaloItems(QListWidget* list)
{
    // A null list gives no texts, so a comparison with expected entries fails instead of crashing
    // the test run.
    QStringList texts;
    for (int row = 0; list && row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// A right click on the row's item of a list of the editor.
void vedaloRightClick(QListWidget* list, int row)
{
    // Emits the signal directly instead of sending a mouse event. The point is the middle of the
    // item in viewport coordinates, which is where a real right click on that row would land.
    emit list->customContextMenuRequested(list->visualItemRect(list->item(row)).center());
}

} // namespace Xvedalo01FormTest

using namespace Xvedalo01FormTest;

// Qt runs init() and cleanup() around each test function, and around each data row of refusals()
// and openingCheckCorrectsTheVersion(). The rig is therefore new each time, but m_menu is not
// reset there, so a test sets choose before it opens a menu.
class TestXvedalo01Form : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void opensWithoutConnection();
    void rowsKeepTheirCells();
    void openingCheckCorrectsTheVersion_data();
    void openingCheckCorrectsTheVersion();
    void firstScanFillsTheTable();
    void aSerialHoldingTheSeparatorIsOneDriver();
    void anotherModulesHelloChangesNothing();
    void newDriverAddedInTheEditor();
    void nothingFoundMarksEveryDriverAway();
    void missingDriverReplaced();
    void usedDriverCannotBeDeleted();
    void cancelledScanEmptiesTheTable();
    void fakeLightBusModuleScan();

private:
    // The dialog is returned without being shown. It must not outlive m_rig or this object, since
    // it keeps pointers into the first and a menu callback into the second.
    std::unique_ptr<Xvedalo01Form> open();
    // Connected, the opening check done.
    std::unique_ptr<Xvedalo01Form> openConnected(quint8 helloVersion = 2);
    // False when the scan button is disabled before the click, when it stays enabled after it, or
    // when the scan does not come to rest in time.
    bool scan(Xvedalo01Form& dialog, const QList<quint32>& serials);
    void pressOk(Xvedalo01Form& dialog);

    std::unique_ptr<LightBusRig> m_rig;
    MenuScript m_menu;
};

void TestXvedalo01Form::init()
{
    m_rig = std::make_unique<LightBusRig>();
    // A failed check in init() makes Qt skip the test function, so the tests can use the module
    // without checking it again.
    QVERIFY(m_rig->module);
    // This setting is static and not part of the rig, so it outlasts a single test and is written
    // again before each one.
    MyLightBusScan::setScanTimerInterval(2000);
}

void TestXvedalo01Form::cleanup()
{
    // Runs after the test function has returned, when its local dialog is already destroyed and no
    // longer points into the rig.
    m_rig.reset();
}

std::unique_ptr<Xvedalo01Form> TestXvedalo01Form::open()
{
    auto dialog = std::make_unique<Xvedalo01Form>(nullptr, m_rig->module, m_rig->com.manager.get(),
                                                  m_rig->com.project.get());
    // The runner takes the place of a menu that would block until a user clicks. The position is
    // ignored, as m_menu picks by text.
    dialog->setMenuRunner([this](QMenu* menu, const QPoint&) { return m_menu.run(menu); });
    return dialog;
}

std::unique_ptr<Xvedalo01Form> TestXvedalo01Form::openConnected(quint8 helloVersion)
{
    // The connection is made before the dialog is built. In the other order the dialog would open
    // as in opensWithoutConnection(), with its scan button disabled.
    if (!m_rig->connect(helloVersion))
        return nullptr;
    auto dialog = open();
    Xvedalo01Form* shown = dialog.get();
    // Until the opening check is over the dialog may still be waiting for the module's answer. A
    // timeout gives a null pointer, which is why callers verify the result before they use it.
    if (!waitForTreatComPc([shown] { return !shown->scan()->isOpeningCheck(); }, 5000))
        return nullptr;
    return dialog;
}

bool TestXvedalo01Form::scan(Xvedalo01Form& dialog, const QList<quint32>& serials)
{
    // The replies are put in place before the click, because the click starts the scan and the
    // master has to know its answers by then.
    m_rig->scriptScan(serials);
    auto* button = child<QPushButton>(dialog, "pb_scanBVOK");
    if (!button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    // The button going disabled is the sign that the click did start a scan. Without this check
    // the wait below could succeed at once on a dialog that had been idle all along.
    if (button->isEnabled())
        return false;
    // Both conditions are needed: the state may be idle while a scan timer is still held, and the
    // results are read only when neither is left.
    return waitForTreatComPc(
        [&dialog] { return dialog.scan()->getScanState() == MyLightBusScan::StateIdle && !dialog.scan()->hasScanTimer(); },
        5000);
}

void TestXvedalo01Form::pressOk(Xvedalo01Form& dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

void TestXvedalo01Form::refusals_data()
{
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<bool>("withModule");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QString>("text");
    // Each row supplies one object more than the row before, so the texts also fix the order of
    // the checks. Here all three objects are missing and the port is named; in the next row module
    // and project are missing and the module is named.
    QTest::newRow("no task manager, checked first") << false << false << false << "Please open a communication port.";
    QTest::newRow("no module") << true << false << false << "No XVEDALO01 module found.";
    QTest::newRow("no project") << true << true << false << "No OBX file opened.";
}

void TestXvedalo01Form::refusals()
{
    QFETCH(bool, withManager);
    QFETCH(bool, withModule);
    QFETCH(bool, withProject);
    QFETCH(QString, text);
    const QString name = m_rig->module->getModuleName();
    Xvedalo01Form dialog(nullptr, withModule ? m_rig->module : nullptr,
                         withManager ? m_rig->com.manager.get() : nullptr,
                         withProject ? m_rig->com.project.get() : nullptr);
    dialog.show();
    // Exactly one message: the first failed check ends the opening, and the later ones add no box
    // of their own.
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("Error"));
    QCOMPARE(m_rig->answers.asked.first().text, text);
    // The dialog may close itself after show() has returned, so the event loop runs until it is
    // hidden and the result is read after that.
    QVERIFY(TestMain::waitFor([&dialog] { return !dialog.isVisible(); }));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_rig->module->getModuleName(), name);
}

void TestXvedalo01Form::opensWithoutConnection()
{
    m_rig->addDriver(5, QStringLiteral("Kitchen"));
    // The third argument marks the driver as away. Porch still gets a table row like Kitchen, and
    // it is the one entry counted in awayList below.
    m_rig->addDriver(6, QStringLiteral("Porch"), true);
    auto dialog = open();
    auto* scanButton = child<QPushButton>(*dialog, "pb_scanBVOK");
    QVERIFY(!scanButton->isEnabled());
    QCOMPARE(scanButton->toolTip(), QStringLiteral("Open a communication port to scan lighting bus"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings of %1").arg(m_rig->module->getRefName()));
    auto* table = child<QTableWidget>(*dialog, "xbvokioTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(vedaloColumn(table, 0), QStringList({"Kitchen", "Porch"}));
    QCOMPARE(vedaloColumn(table, 1), QStringList({"5", "6"}));
    QCOMPARE(vedaloColumn(table, 3), QStringList({"4", "4"}));
    QCOMPARE(vedaloColumn(table, 4), QStringList({"1, 2", "1, 2"}));
    QCOMPARE(dialog->lists()->awayList.size(), 1);
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->currentIndex(), 0);
    // Opening without a connection sends nothing, so the master has not seen a single frame.
    QVERIFY(m_rig->com.master->receivedFrames().isEmpty());
}

// Sorted rows still hold their own cells.
void TestXvedalo01Form::rowsKeepTheirCells()
{
    m_rig->addDriver(30, QStringLiteral("Zeta"));
    m_rig->addDriver(10, QStringLiteral("Alpha"));
    m_rig->addDriver(20, QStringLiteral("Mid"));
    auto dialog = open();
    auto* table = child<QTableWidget>(*dialog, "xbvokioTable");
    // A QTableWidget with sorting on can move a row as soon as a cell of the sort column is set,
    // and cells set afterwards by the old row number then land beside the wrong name. The test
    // leaves the row order open and checks the pairs, for example that Alpha stands beside 10.
    const QStringList names = vedaloColumn(table, 0);
    const QStringList serials = vedaloColumn(table, 1);
    QCOMPARE(names.size(), 3);
    const QHash<QString, QString> serialOf{{"Zeta", "30"}, {"Alpha", "10"}, {"Mid", "20"}};
    for (int row = 0; row < 3; ++row)
        QCOMPARE(serials.at(row), serialOf.value(names.at(row)));
}

void TestXvedalo01Form::openingCheckCorrectsTheVersion_data()
{
    QTest::addColumn<int>("hello");
    QTest::addColumn<bool>("modified");
    // The rig's module already has version 2, so a hello of 2 changes nothing. A hello of 7 is
    // written to the module, and that marks the project as modified.
    QTest::newRow("same version") << 2 << false;
    QTest::newRow("other version") << 7 << true;
}

void TestXvedalo01Form::openingCheckCorrectsTheVersion()
{
    QFETCH(int, hello);
    QFETCH(bool, modified);
    // Cleared before the dialog opens, so that changes made while the rig was built are not taken
    // for a change made by the check.
    m_rig->com.project->setModified(false);
    auto dialog = openConnected(quint8(hello));
    QVERIFY(dialog);
    QCOMPARE(m_rig->module->getVersion(), QVersionNumber(hello));
    QCOMPARE(m_rig->com.project->isModified(), modified);
    QCOMPARE(m_rig->com.master->receivedFrames(MyFrameDecEnum::COREADLOCALADR).size(), 1);
    QVERIFY(child<QPushButton>(*dialog, "pb_scanBVOK")->isEnabled());
}

// Without driver I/Os every found driver goes to the table; OK numbers them.
void TestXvedalo01Form::firstScanFillsTheTable()
{
    auto dialog = openConnected();
    QVERIFY(dialog);
    // The serials are in no sorted order on purpose of the checks below: after OK driver 0 is 1234
    // and driver 2 is 500, so drivers are numbered as they were found.
    QVERIFY(scan(*dialog, {1234, 77, 500}));
    auto* table = child<QTableWidget>(*dialog, "xbvokioTable");
    QVERIFY(!table->isHidden());
    QCOMPARE(table->rowCount(), 3);
    // Uses findChild() since the list is expected to be absent: with no drivers in the project
    // there is nothing to compare, and the editor is not opened.
    QVERIFY(!dialog->findChild<QListWidget*>(QStringLiteral("listNew")));
    QVERIFY(child<QPushButton>(*dialog, "pb_scanBVOK")->isEnabled());
    auto* tabs = child<QTabWidget>(*dialog, "tabWidget");
    QVERIFY(!tabs->isTabEnabled(2));
    QCOMPARE(tabs->tabToolTip(2),
             QStringLiteral("This dialog must be first closed to be able to the configure voice assistant !"));
    pressOk(*dialog);
    const QList<MyBvokIo*> drivers = m_rig->module->getIoList();
    QCOMPARE(drivers.size(), 3);
    // An address is the type in the upper bits with the serial below it. The default name is the
    // reference name for that address and version 3, followed by the serial, here " #1234".
    const QString model = QBaseModuleDefs::getRefName(DriverType | 1234, QVersionNumber(3));
    QCOMPARE(drivers.at(0)->getIoName(), model + " #1234");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(drivers.at(i)->getIoNum()), i);
    QCOMPARE(drivers.at(2)->getAddress(), DriverType | 500);
}

// Serial 1092 holds the byte 0x44 of the record separator: still one
// driver, at its own address, and no phantom.
void TestXvedalo01Form::aSerialHoldingTheSeparatorIsOneDriver()
{
    auto dialog = openConnected();
    QVERIFY(dialog);
    // 1092 is 0x0444, with the separator value in its low byte, and 0x444444 consists of nothing
    // else. The 7 comes last to show that the records are still read in step after them.
    QVERIFY(scan(*dialog, {1092, 0x444444, 7}));
    QCOMPARE(child<QTableWidget>(*dialog, "xbvokioTable")->rowCount(), 3);
    pressOk(*dialog);
    const QList<MyBvokIo*> drivers = m_rig->module->getIoList();
    QCOMPARE(drivers.size(), 3);
    QCOMPARE(drivers.at(0)->getAddress(), DriverType | 1092);
    QCOMPARE(drivers.at(1)->getAddress(), DriverType | 0x444444);
    QCOMPARE(drivers.at(2)->getAddress(), DriverType | 7);
}

// A hello from another module while the dialog checks its own is not its
// answer: the module's version stays.
void TestXvedalo01Form::anotherModulesHelloChangesNothing()
{
    QVERIFY(m_rig->connect(2));
    // Uses open() and not openConnected(), which would wait until the check is over and leave no
    // time for the foreign hello.
    auto dialog = open();
    MyFrameDec hello;
    hello.setAddresses(MyFrameDecEnum::TXRX_MODULE, quint32(m_rig->module->getAbsoluteAdr() + 1),
                       MyFrameDecEnum::TXRX_PC, quint32(0));
    // Every payload byte is 9, so whichever byte were taken as the version, the module would show
    // 9 instead of 2.
    hello.setCommand(MyFrameDecEnum::COHELLO, QByteArray(12, char(9)));
    // Sets the state by hand, so the frame certainly meets a dialog that is still checking. The
    // frame is then passed straight to the handler, without the master.
    dialog->scan()->setScanState(MyLightBusScan::StateOpeningCheck);
    dialog->scan()->cb_formTreatFrame(hello);
    QCOMPARE(m_rig->module->getVersion(), QVersionNumber(2));
    QCOMPARE(dialog->scan()->getScanState(), int(MyLightBusScan::StateOpeningCheck));
    // The foreign hello must not end the check either: it goes on and finishes by itself, with the
    // version still at 2.
    QVERIFY(waitForTreatComPc([&dialog] { return !dialog->scan()->isOpeningCheck(); }, 5000));
    QCOMPARE(m_rig->module->getVersion(), QVersionNumber(2));
}

// A driver the project lacks waits under "New Items", blue, until added.
void TestXvedalo01Form::newDriverAddedInTheEditor()
{
    m_rig->addDriver(5, QStringLiteral("Kitchen"));
    auto dialog = openConnected();
    QVERIFY(dialog);
    // Driver 5 is known to the project and 9 is not, so one entry goes to the present list and one
    // to the new list.
    QVERIFY(scan(*dialog, {5, 9}));
    auto* table = child<QTableWidget>(*dialog, "xbvokioTable");
    // The editor's lists take the place of the table until pushButtonListOk is clicked, which
    // fills the table again from the edited lists.
    QVERIFY(table->isHidden());
    auto* fresh = child<QListWidget>(*dialog, "listNew");
    auto* present = child<QListWidget>(*dialog, "listPresent");
    QCOMPARE(vedaloItems(present), QStringList{"Kitchen (5)"});
    QCOMPARE(fresh->count(), 1);
    QCOMPARE(fresh->item(0)->foreground().color(), QColor("blue"));
    m_menu.choose = QStringLiteral("Add");
    vedaloRightClick(fresh, 0);
    QCOMPARE(m_menu.texts(), QStringList({"Add", "Add all"}));
    QCOMPARE(fresh->count(), 0);
    QCOMPARE(present->count(), 2);
    QTest::mouseClick(child<QPushButton>(*dialog, "pushButtonListOk"), Qt::LeftButton);
    QVERIFY(!table->isHidden());
    QCOMPARE(table->rowCount(), 2);
    pressOk(*dialog);
    QCOMPARE(m_rig->module->getIoList().size(), 2);
    // The added driver comes after the existing one, so Kitchen keeps its place at index 0.
    QCOMPARE(m_rig->module->getIoList().at(1)->getAddress(), DriverType | 9);
}

void TestXvedalo01Form::nothingFoundMarksEveryDriverAway()
{
    m_rig->addDriver(5, QStringLiteral("Kitchen"));
    m_rig->addDriver(6, QStringLiteral("Porch"));
    auto dialog = openConnected();
    QVERIFY(dialog);
    // A scan without any answer still ends normally, so scan() returns true. The difference shows
    // in the message box and in the missing list.
    QVERIFY(scan(*dialog, {}));
    QCOMPARE(m_rig->answers.asked.size(), 1);
    QCOMPARE(m_rig->answers.asked.first().title, QStringLiteral("No module found"));
    QCOMPARE(m_rig->answers.asked.first().text, QStringLiteral("No module found on lighting bus !"));
    QCOMPARE(vedaloItems(child<QListWidget>(*dialog, "listMissing")), QStringList({"Kitchen (5)", "Porch (6)"}));
    QTest::mouseClick(child<QPushButton>(*dialog, "pushButtonListOk"), Qt::LeftButton);
    pressOk(*dialog);
    // Missing drivers are kept and marked away at OK, not deleted.
    for (MyBvokIo* driver : m_rig->module->getIoList())
        QVERIFY(driver->isAway());
}

// Replace takes the new driver's address: a yellow row with the new serial.
void TestXvedalo01Form::missingDriverReplaced()
{
    MyBvokIo* porch = m_rig->addDriver(10, QStringLiteral("Porch"));
    // Links the driver to something in the project, so that the last check can show that the link
    // survives the exchange.
    m_rig->useDriver(porch);
    auto dialog = openConnected();
    QVERIFY(dialog);
    // Only 20 answers, which makes 10 missing and 20 new: the one situation with something to
    // replace and something to replace it with.
    QVERIFY(scan(*dialog, {20}));
    QCOMPARE(dialog->lists()->newList.size(), 1);
    // A copy, since the exchange empties the new list. The callback below refers to it, so it has
    // to live until the menu has run.
    const QString newName = dialog->lists()->newList.first().getName();
    m_rig->answers.setDriver(QStringLiteral("exchangeXbvokDriver"), [&newName](QObject* shown) {
        auto* choice = qobject_cast<QInputDialog*>(shown);
        // The callback must return a dialog result and cannot use the test macros. A wrong title
        // or wrong choices therefore return 0, which is a rejected dialog, and the list checks
        // further down fail.
        if (!choice || choice->windowTitle() != QStringLiteral("Exchange XBVOK driver")
            || choice->comboBoxItems() != QStringList{newName})
            return 0;
        choice->setTextValue(newName);
        return int(QDialog::Accepted);
    });
    m_menu.choose = QStringLiteral("Replace");
    vedaloRightClick(child<QListWidget>(*dialog, "listMissing"), 0);
    QCOMPARE(m_menu.texts(), QStringList({"Delete", "Replace", "Set as Present"}));
    QCOMPARE(m_rig->answers.dialogsRun, QStringList{"exchangeXbvokDriver"});
    // The entry keeps the old serial in its name and adds the exchange behind it. The module still
    // has the old address until OK.
    QCOMPARE(vedaloItems(child<QListWidget>(*dialog, "listPresent")), QStringList{"Porch (10) (10 -> 20)"});
    QCOMPARE(child<QListWidget>(*dialog, "listMissing")->count(), 0);
    QCOMPARE(child<QListWidget>(*dialog, "listNew")->count(), 0);
    QTest::mouseClick(child<QPushButton>(*dialog, "pushButtonListOk"), Qt::LeftButton);
    auto* table = child<QTableWidget>(*dialog, "xbvokioTable");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("20"));
    QCOMPARE(table->item(0, 0)->background().color(), QColor("lightyellow"));
    QCOMPARE(table->item(0, 1)->toolTip(),
             QStringLiteral("Light driver with address 10 will be replaced by light driver with address 20"));
    pressOk(*dialog);
    // The same object stays in the module and only takes over address and version of the new
    // driver. This is why its name and its links in the project are kept.
    QCOMPARE(m_rig->module->getIoList(), QList<MyBvokIo*>{porch});
    QCOMPARE(porch->getAddress(), DriverType | 20);
    QCOMPARE(porch->getVersion(), QVersionNumber(3));
    QCOMPARE(porch->getIoName(), QStringLiteral("Porch"));
    QVERIFY(m_rig->com.project->isIoUsed(porch));
}

// Edit list from the table: Delete is disabled for a linked driver, and
// Replace is absent without new drivers.
void TestXvedalo01Form::usedDriverCannotBeDeleted()
{
    // Linked is present and in use, Spare is away and unused, so the two right clicks below meet
    // both cases of the Delete entry.
    m_rig->useDriver(m_rig->addDriver(5, QStringLiteral("Linked")));
    m_rig->addDriver(6, QStringLiteral("Spare"), true);
    auto dialog = open();
    auto* table = child<QTableWidget>(*dialog, "xbvokioTable");
    m_menu.choose = QStringLiteral("Edit list");
    emit table->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(m_menu.texts(), QStringList{"Edit list"});
    QVERIFY(table->isHidden());
    QCOMPARE(child<QTabWidget>(*dialog, "tabWidget")->tabToolTip(2),
             QStringLiteral("This dialog must be first closed to be able to configure the voice assistant !"));
    m_menu.choose = QStringLiteral("Delete");
    vedaloRightClick(child<QListWidget>(*dialog, "listPresent"), 0);
    // The recorded entries are those of the last menu alone, here a single disabled Delete. The
    // choice has no effect, and the present list keeps its one driver.
    QCOMPARE(m_menu.shown.size(), 1);
    QVERIFY(!m_menu.shown.first().enabled);
    QCOMPARE(m_menu.shown.first().toolTip, QStringLiteral("Lamp is used in the application"));
    QCOMPARE(dialog->lists()->presentList.size(), 1);
    // The spare one is dropped: it waits in the new list, deleted at OK.
    vedaloRightClick(child<QListWidget>(*dialog, "listMissing"), 0);
    QCOMPARE(m_menu.texts(), QStringList({"Delete", "Set as Present"}));
    QCOMPARE(vedaloItems(child<QListWidget>(*dialog, "listNew")), QStringList{"Spare"});
    QTest::mouseClick(child<QPushButton>(*dialog, "pushButtonListOk"), Qt::LeftButton);
    pressOk(*dialog);
    QCOMPARE(m_rig->module->getIoList().size(), 1);
    QCOMPARE(m_rig->module->getIoList().first()->getIoName(), QStringLiteral("Linked"));
}

void TestXvedalo01Form::cancelledScanEmptiesTheTable()
{
    m_rig->addDriver(5, QStringLiteral("Kitchen"));
    auto dialog = openConnected();
    QVERIFY(dialog);
    // Gives the master no replies for this request, so the scan is still running when the test
    // looks for the cancel button.
    m_rig->com.master->setScriptFor(MyFrameDecEnum::COSETDATA, QByteArray::fromHex("5a06"), {});
    QTest::mouseClick(child<QPushButton>(*dialog, "pb_scanBVOK"), Qt::LeftButton);
    QPushButton* cancelScan = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // The button is found by its text. isVisibleTo() asks whether it would be visible if the
        // dialog were, which matters because this test does not show the dialog.
        if (button->text() == QStringLiteral("Cancel scan") && button->isVisibleTo(dialog.get()))
            cancelScan = button;
    }
    QVERIFY(cancelScan);
    QTest::mouseClick(cancelScan, Qt::LeftButton);
    QVERIFY(!dialog->scan()->hasScanTimer());
    auto* table = child<QTableWidget>(*dialog, "xbvokioTable");
    QVERIFY(!table->isHidden());
    // The table is empty although the project still has Kitchen; the end of the test shows that OK
    // does not carry this over to the module.
    QCOMPARE(table->rowCount(), 0);
    // A second end finds no scan controls.
    QTest::ignoreMessage(QtWarningMsg, "######### END OF SCAN RECEIVED TWICE #########");
    dialog->cb_scanLightBusEndOfTask(MyTreatComPc::TaskError);
    pressOk(*dialog);
    // A cancelled scan proves nothing about the drivers, so Kitchen stays and is not marked away,
    // unlike after a complete scan that finds nothing.
    QCOMPARE(m_rig->module->getIoList().size(), 1);
    QVERIFY(!m_rig->module->getIoList().first()->isAway());
}

// The light-bus module a fake master emulates for the sweeps answers a scan
// with one driver the project lacks, in the layout the dialog decodes; the
// hello carries the stored version, so the opening check changes nothing.
void TestXvedalo01Form::fakeLightBusModuleScan()
{
    QVERIFY(m_rig->connect());
    const QVersionNumber version = m_rig->module->getVersion();
    // The fake gets the module's own address and the first segment of its version, or 0 if the
    // version has no segments, so its hello agrees with the project.
    FakeMaster::EmulatedModule* fake = m_rig->com.master->addBusModule(
        m_rig->module->getAbsoluteAdr(), 90, quint8(version.segmentCount() ? version.segmentAt(0) : 0));
    QVERIFY(fake);
    auto dialog = open();
    Xvedalo01Form* shown = dialog.get();
    QVERIFY(waitForTreatComPc([shown] { return !shown->scan()->isOpeningCheck(); }, 5000));
    QCOMPARE(m_rig->module->getVersion(), version);
    // Clicks the button itself instead of calling scan(), which would script replies of its own in
    // place of those from the emulated module.
    QTest::mouseClick(child<QPushButton>(*dialog, "pb_scanBVOK"), Qt::LeftButton);
    QVERIFY(waitForTreatComPc(
        [shown] { return shown->scan()->getScanState() == MyLightBusScan::StateIdle && !shown->scan()->hasScanTimer(); },
        5000));
    QCOMPARE(fake->lightBusScans, 1);
    QVERIFY(m_rig->answers.asked.isEmpty());
    QCOMPARE(child<QTableWidget>(*dialog, "xbvokioTable")->rowCount(), 1);
    pressOk(*dialog);
    const QList<MyBvokIo*> drivers = m_rig->module->getIoList();
    QCOMPARE(drivers.size(), 1);
    // The pair holds the address first and the version second. The mask keeps the lower 24 bits,
    // the serial that ends the default name.
    const quint32 address = fake->lightBusDrivers.first().first;
    QCOMPARE(drivers.first()->getAddress(), address);
    QCOMPARE(drivers.first()->getIoName(),
             QBaseModuleDefs::getRefName(address, QVersionNumber(fake->lightBusDrivers.first().second))
                 + QStringLiteral(" #%1").arg(address & 0xFFFFFF));
}

AMBERVAULT_TEST_WIDGETS(TestXvedalo01Form)
#include "tst_xvedalo01form.moc"
