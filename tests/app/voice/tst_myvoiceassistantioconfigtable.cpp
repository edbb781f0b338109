/*
 * Checks the voice-assistant I/O table from the outside: the tests find its child widgets by
 * object name, type, click or move the current cell, and read the result back through the view's
 * model or getData(). Around each test function, init() builds a project with four named objects
 * and loads them into a new table, and cleanup() drops both. The view's model is a sort and filter
 * proxy, so the helpers see rows as they are shown, not as loaded. Columns are addressed by
 * number: 0 is the hidden id, 1 the name, 2 the enabled box, 3 the kind and 4 the name for the
 * assistant. An edit counts as finished once the current cell has moved elsewhere.
 */
#include "app/voice/myvoiceassistantioconfigtable.h"

#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/project/myobxmanager.h"
#include "gui/voice/mycombovatypedelegate.h"
#include "gui/widgets/mycheckboxdelegate.h"
#include "support/testmain.h"
#include "support/testvoiceassistant.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace VoiceTableTest {

// The ids of the rows the view shows, top to bottom.
QList<quint64> shownIds(QTableView* view)
{
    // Reading through the view's own model makes the list follow the current filter and sort
    // order. Column 0 is hidden in the view but still present in the model.
    QList<quint64> ids;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        ids.append(view->model()->index(row, 0).data().toULongLong());
    return ids;
}

// The view's index of the row whose name column starts with the text.
QModelIndex rowOf(QTableView* view, const QString& name, int column)
{
    // The first shown row with the prefix wins, so a name given to this helper has to be unique
    // among the loaded rows. Rows can move or vanish after an edit, a sort or a filter change,
    // which is why the tests look a row up again for most steps.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->model()->index(row, 1).data().toString().startsWith(name))
            return view->model()->index(row, column);
    }
    // A row that is filtered out gives an invalid index. Its data() is an empty QVariant, so a
    // text comparison on it fails instead of crashing.
    return QModelIndex();
}

} // namespace VoiceTableTest

using namespace VoiceTableTest;
using TestVoiceAssistant::voiceParam;

class TestMyVoiceAssistantIoConfigTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each of the test slots below, so no test sees the
    // edits, filter or sorting of another.
    void init();
    void cleanup();
    void formAndSettings();
    void filterEverywhereMatchesTheId();
    void filterByColumn();
    void groupByTypeRestoresIdOrder();
    void kindEditorOffersTheRowsKinds();
    void thermostatRowStoresTheDefault();
    void oneClickTogglesEnabled();

private:
    // Looked up on every call because init() replaces the table; a stored pointer would dangle in
    // the next test.
    QTableView* view() const { return m_table->findChild<QTableView*>(QStringLiteral("tableView")); }
    QBaseIo* relay(int index) const { return m_module->getIo(QBaseIoDefs::TypeTorIo, index); }

    // Declared before the table, so that the table is also destroyed first when the members go
    // without cleanup().
    std::unique_ptr<MyObxManager> m_project;
    std::unique_ptr<MyVoiceAssistantIoConfigTable> m_table;
    // Plain pointers to objects obtained with the help of m_project. They are not deleted here,
    // and the next init() overwrites them.
    QBaseModule* m_module = nullptr;
    QBaseModule* m_inputs = nullptr;
    QAmbScene* m_scene = nullptr;
};

void TestMyVoiceAssistantIoConfigTable::init()
{
    m_project = std::make_unique<MyObxManager>();
    m_module = m_project->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x31, QVersionNumber(2));
    m_inputs = m_project->CreateModuleItem(QBaseModuleDefs::XQUMA08, 0x32, QVersionNumber(2));
    // A failed check in init() makes Qt Test skip the test function, so the tests can use both
    // modules without testing for null.
    QVERIFY(m_module && m_inputs);
    // Both relay names contain "light", but just the kitchen relay is also loaded with the kind
    // Light. filterByColumn() relies on this difference for its row counts.
    relay(0)->setIoName(QStringLiteral("Kitchen light"));
    relay(1)->setIoName(QStringLiteral("Hall light"));
    m_inputs->getIo(QBaseIoDefs::TypeInputIo, 0)->setIoName(QStringLiteral("Window contact"));
    m_scene = TestVoiceAssistant::addScene(*m_project, QStringLiteral("Evening"), 1);

    m_table = std::make_unique<MyVoiceAssistantIoConfigTable>();
    // The rows are given out of id order, scene first and relay 1 before relay 0, so an ordered
    // view proves that it was sorted. The hall relay gets the kind Thermostat, which its editor
    // does not offer; thermostatRowStoresTheDefault() needs that.
    m_table->loadData({
        MyVoiceAssistantIoData(MyAbstractObject(m_scene), voiceParam(false, MyZvEnum::VA_SCENE, QString())),
        MyVoiceAssistantIoData(MyAbstractObject(relay(1)), voiceParam(true, MyZvEnum::VA_THERMOSTAT, "Hall")),
        MyVoiceAssistantIoData(MyAbstractObject(relay(0)), voiceParam(false, MyZvEnum::VA_LIGHT, QString())),
        MyVoiceAssistantIoData(MyAbstractObject(m_inputs->getIo(QBaseIoDefs::TypeInputIo, 0)),
                               voiceParam(true, MyZvEnum::VA_CONTACT_SENSOR, "Window")),
    });
    // oneClickTogglesEnabled() takes the position of its click from the laid out view, so the
    // table has to be shown.
    m_table->show();
}

void TestMyVoiceAssistantIoConfigTable::cleanup()
{
    // The table goes before the project because it was loaded with objects that come from it.
    m_table.reset();
    m_project.reset();
}

void TestMyVoiceAssistantIoConfigTable::formAndSettings()
{
    // A second, unloaded table shows the defaults without the effect of init(), which has already
    // loaded and shown m_table.
    MyVoiceAssistantIoConfigTable fresh;
    QCOMPARE(fresh.objectName(), QStringLiteral("MyVoiceAssistantIoConfigTable"));
    QCOMPARE(fresh.size(), QSize(600, 300));
    QCOMPARE(fresh.minimumSize(), QSize(600, 0));
    QCOMPARE(fresh.rowCount(), 0);
    // The default object name must not stick: a name set later replaces it.
    MyVoiceAssistantIoConfigTable named;
    named.setObjectName(QStringLiteral("voiceTab"));
    QCOMPARE(named.objectName(), QStringLiteral("voiceTab"));

    auto* search = m_table->findChild<QHBoxLayout*>(QStringLiteral("layoutSearch"));
    QVERIFY(search);
    // Order and stretch are checked pairwise. Of the spare width the search field takes two parts
    // and the column choice one; the widgets with stretch 0 get none.
    const QStringList order = {"pbSortId", "line", "leFilter", "cbFilterType", "buttonBoxCloudVoice"};
    const QList<int> stretches = {0, 0, 2, 1, 0};
    for (int i = 0; i < order.size(); ++i) {
        QCOMPARE(search->itemAt(i)->widget()->objectName(), order.at(i));
        QCOMPARE(search->stretch(i), stretches.at(i));
    }
    QCOMPARE(m_table->findChild<QPushButton*>("pbSortId")->text(), QStringLiteral("Group by type"));
    QCOMPARE(m_table->findChild<QLineEdit*>("leFilter")->placeholderText(), QStringLiteral("Search"));
    auto* help = m_table->findChild<QDialogButtonBox*>("buttonBoxCloudVoice");
    QCOMPARE(help->standardButtons(), QDialogButtonBox::Help);
    QVERIFY(help->centerButtons());

    auto* combo = m_table->findChild<QComboBox*>("cbFilterType");
    QCOMPARE(combo->count(), 4);
    const QStringList texts = {"Everywhere", "Zorvanis", "Type", "Name for voice assistant"};
    // The item data is the proxy's key column. In QSortFilterProxyModel -1 means all columns,
    // which includes the hidden id; the enabled column 2 has no entry of its own.
    const QList<int> columns = {-1, 1, 3, 4};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(combo->itemText(i), texts.at(i));
        QCOMPARE(combo->itemData(i).toInt(), columns.at(i));
    }
    QCOMPARE(combo->currentIndex(), 0);

    QTableView* table = view();
    // With this trigger an editor opens as soon as the current cell changes. The editing tests
    // depend on it: they call setCurrentIndex() and expect the editor to be there.
    QCOMPARE(table->editTriggers(), QAbstractItemView::CurrentChanged);
    QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
    QVERIFY(table->alternatingRowColors());
    QVERIFY(table->isSortingEnabled());
    QVERIFY(!table->wordWrap());
    QVERIFY(table->isColumnHidden(0));
    QVERIFY(!table->verticalHeader()->isVisible());
    QVERIFY(table->horizontalHeader()->stretchLastSection());
    QCOMPARE(table->horizontalHeader()->textElideMode(), Qt::ElideMiddle);
    QVERIFY(qobject_cast<MyCheckBoxDelegate*>(table->itemDelegateForColumn(2)));
    QVERIFY(qobject_cast<MyComboVaTypeDelegate*>(table->itemDelegateForColumn(3)));
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(table->model());
    QVERIFY(proxy);
    QCOMPARE(proxy->filterCaseSensitivity(), Qt::CaseInsensitive);
    QCOMPARE(proxy->sortCaseSensitivity(), Qt::CaseInsensitive);
    QVERIFY(proxy->dynamicSortFilter());
    QVERIFY(proxy->isRecursiveFilteringEnabled());
    QCOMPARE(proxy->filterKeyColumn(), -1);
    // Sorting by the hidden id column is the starting state, and the one that "pbSortId" has to
    // bring back.
    QCOMPARE(proxy->sortColumn(), 0);
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(m_table->rowCount(), 4);
    QCOMPARE(table->model()->rowCount(), 4);
}

void TestMyVoiceAssistantIoConfigTable::filterEverywhereMatchesTheId()
{
    // The id is computed with default voice parameters, while the loaded row has a kind and the
    // name "Hall". Finding it among the keys shows that the id comes from the object and not from
    // its parameters.
    const quint64 id = MyVoiceAssistantIoData(MyAbstractObject(relay(1)), MyParamVoiceControl()).getId();
    QVERIFY(m_table->getData().contains(id));
    // The id's decimal text is shown nowhere but in the hidden column.
    QTest::keyClicks(m_table->findChild<QLineEdit*>("leFilter"), QString::number(id));
    QCOMPARE(shownIds(view()), QList<quint64>{id});
    // Searched in the names only, it matches nothing.
    m_table->findChild<QComboBox*>("cbFilterType")->setCurrentIndex(1);
    QCOMPARE(view()->model()->rowCount(), 0);
}

void TestMyVoiceAssistantIoConfigTable::filterByColumn()
{
    // The text is typed in capitals, so each match below also proves that case is ignored.
    auto* filter = m_table->findChild<QLineEdit*>("leFilter");
    auto* combo = m_table->findChild<QComboBox*>("cbFilterType");
    QTest::keyClicks(filter, QStringLiteral("LIGHT"));
    // Everywhere: both relay names and the kind "Light" of the kitchen relay.
    QCOMPARE(view()->model()->rowCount(), 2);
    // Entry 2 searches column 3. The kitchen relay's kind is Light and the hall relay's is
    // Thermostat, so one of the two rows remains.
    combo->setCurrentIndex(2);
    QCOMPARE(view()->model()->rowCount(), 1);
    QVERIFY(rowOf(view(), "Kitchen light", 1).isValid());
    // Entry 3 searches column 4, where the loaded names are "Hall", "Window" and two empty ones;
    // none contains the text.
    combo->setCurrentIndex(3);
    QCOMPARE(view()->model()->rowCount(), 0);
    // An empty filter lets all rows through, although the column choice still stands at column 4.
    filter->clear();
    QCOMPARE(view()->model()->rowCount(), 4);
}

void TestMyVoiceAssistantIoConfigTable::groupByTypeRestoresIdOrder()
{
    // The keys are sorted here as numbers, so the comparison does not depend on the order in which
    // getData() returns them.
    QList<quint64> sorted = m_table->getData().keys();
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(shownIds(view()), sorted);
    // Relays (1), then the input (2), then the scene (44).
    QVERIFY(view()->model()->index(3, 1).data().toString() == QStringLiteral("Evening"));
    // Descending by assistant name puts "Window" on top, whereas the id order starts with a relay,
    // so the two lists must differ before the button is clicked.
    view()->horizontalHeader()->setSortIndicator(4, Qt::DescendingOrder);
    QVERIFY(shownIds(view()) != sorted);
    QTest::mouseClick(m_table->findChild<QPushButton*>("pbSortId"), Qt::LeftButton);
    QCOMPARE(shownIds(view()), sorted);
    QCOMPARE(view()->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(view()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
}

void TestMyVoiceAssistantIoConfigTable::kindEditorOffersTheRowsKinds()
{
    // Making the kind cell current opens its editor, which the next step finds as the combo box
    // inside the view.
    view()->setCurrentIndex(rowOf(view(), "Window contact", 3));
    auto* combo = view()->findChild<QComboBox*>();
    QVERIFY(combo);
    const QStringList names = {"Contact sensor", "Doorbell", "Motion detector"};
    QCOMPARE(combo->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(combo->itemText(i), names.at(i));
        QCOMPARE(combo->itemData(i, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    QCOMPARE(combo->currentText(), QStringLiteral("Contact sensor"));
    combo->setCurrentIndex(1);
    // Leaving the cell closes the editor. The choice must be in getData() afterwards, not just in
    // the displayed text.
    view()->setCurrentIndex(rowOf(view(), "Window contact", 1));
    const quint64 id = rowOf(view(), "Window contact", 0).data().toULongLong();
    QCOMPARE(m_table->getData().value(id).getParam().getVoiceAssistantType(), MyZvEnum::VA_DOORBELL);
}

void TestMyVoiceAssistantIoConfigTable::thermostatRowStoresTheDefault()
{
    QCOMPARE(rowOf(view(), "Hall light", 3).data().toString(), QStringLiteral("Thermostat"));
    view()->setCurrentIndex(rowOf(view(), "Hall light", 3));
    auto* combo = view()->findChild<QComboBox*>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("Light"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Outlet"));
    // No entry matches the stored Thermostat, so nothing is preselected.
    QCOMPARE(combo->currentIndex(), -1);
    // Leaving without a choice still changes the row: from Thermostat, through an editor at index
    // -1, to Light, the first kind offered.
    view()->setCurrentIndex(rowOf(view(), "Hall light", 1));
    QCOMPARE(rowOf(view(), "Hall light", 3).data().toString(), QStringLiteral("Light"));
    // The bold font is read from the name cell, not from the kind cell that was edited.
    QVERIFY(rowOf(view(), "Hall light", 1).data(Qt::FontRole).value<QFont>().bold());
}

void TestMyVoiceAssistantIoConfigTable::oneClickTogglesEnabled()
{
    // The kitchen relay was loaded disabled and without a name.
    const QModelIndex enabled = rowOf(view(), "Kitchen light", 2);
    // Item views take mouse events on their viewport, and visualRect() is in viewport coordinates,
    // so the click has to go there and not to the view itself.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, view()->visualRect(enabled).center());
    QCOMPARE(view()->currentIndex(), enabled);
    view()->setCurrentIndex(rowOf(view(), "Kitchen light", 1));
    QCOMPARE(rowOf(view(), "Kitchen light", 2).data(Qt::EditRole), QVariant(true));
    // Enabling a row without an assistant name fills in the object's own name.
    QCOMPARE(rowOf(view(), "Kitchen light", 4).data().toString(), QStringLiteral("Kitchen light"));
    // Once more: disabled again, the name kept.
    view()->setCurrentIndex(rowOf(view(), "Kitchen light", 2));
    // No mouse is used this time: entering the enabled cell and leaving it is enough to turn true
    // into false.
    view()->setCurrentIndex(rowOf(view(), "Kitchen light", 1));
    QCOMPARE(rowOf(view(), "Kitchen light", 2).data(Qt::EditRole), QVariant(false));
    QCOMPARE(rowOf(view(), "Kitchen light", 4).data().toString(), QStringLiteral("Kitchen light"));
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
AMBERVAULT_TEST_WIDGETS(TestMyVoiceAssistantIoConfigTable)
#include "tst_myvoiceassistantioconfigtable.moc"
