#include "app/objects/myrestoreform.h"
#include "core/foundation/qnodedata.h"
#include "core/objects/qvarobj.h"
#include "gui/trees/mytreewidget.h"
#include "objecteditorsrig.h"
#include "support/testmain.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace ObjectEditorsTest;

namespace RestoreFormTest {

MyTreeWidget* tree(QDialog& dialog)
{
    return child<MyTreeWidget>(dialog, "treeRestored");
}

QBaseIo* ioOf(QTreeWidgetItem* item)
{
    QBaseIo* io = nullptr;
    const QNodeData* record = item->data(0, MyTreeWidget::NodeDataRole).value<QNodeData*>();
    return record && record->getData(&io) ? io : nullptr;
}

// The shown row of an I/O, top level or under a module, hidden or not.
QTreeWidgetItem* rowOf(QDialog& dialog, const QBaseIo* io)
{
    QTreeWidgetItemIterator it(tree(dialog));
    for (; *it; ++it) {
        if (ioOf(*it) == io)
            return *it;
    }
    return nullptr;
}

QLabel* cell(QDialog& dialog, const QBaseIo* io, int column)
{
    QTreeWidgetItem* item = rowOf(dialog, io);
    return item ? qobject_cast<QLabel*>(tree(dialog)->itemWidget(item, column)) : nullptr;
}

bool isGreen(QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage() == QIcon(":/Icons/YesVGreen").pixmap(64, 64).toImage();
}

bool isRed(QLabel* label)
{
    return label->pixmap(Qt::ReturnByValue).toImage() == QIcon(":/Icons/NoXRed").pixmap(64, 64).toImage();
}

void clickCell(QDialog& dialog, const QBaseIo* io, int column)
{
    MyTreeWidget* view = tree(dialog);
    QTreeWidgetItem* item = rowOf(dialog, io);
    QVERIFY(item);
    view->scrollToItem(item);
    const QRect row = view->visualItemRect(item);
    const int x = view->header()->sectionViewportPosition(column) + view->header()->sectionSize(column) / 2;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, row.center().y()));
}

} // namespace RestoreFormTest

using namespace RestoreFormTest;

class TestMyRestoreForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void listsEligibleIosByName();
    void restoreCellTogglesAndOkWrites();
    void unavailableRestoreIgnoresClicks();
    void choicesFollowIntoTheModuleView();
    void hiddenAndCollapsedRowsAreWritten();
    void filterIgnoresCase();
    void noVariablesNoVariablesRow();
    void cancelWritesNothing();

private:
    std::unique_ptr<MyRestoreForm> open();

    std::unique_ptr<ObjectEditorsRig> m_rig;
    QWidget m_parent;
    QBaseModule* m_relays = nullptr;
    QBaseModule* m_inputs = nullptr;
    QVarObj* m_variable = nullptr;
};

void TestMyRestoreForm::init()
{
    m_rig = std::make_unique<ObjectEditorsRig>();
    m_relays = m_rig->addModule(QBaseModuleDefs::XMIRE01, 1);
    m_inputs = m_rig->addModule(QBaseModuleDefs::XRULA01, 2);
    QVERIFY(m_relays && m_inputs);
    for (int i = 0; i < m_relays->getNumberOfIo(); ++i)
        m_relays->getIo(i)->setIoName(QString("Relay %1").arg(QChar('A' + i)));
    m_variable = new QVarObj(4);
    m_variable->setIoName("Holiday");
    m_rig->project->getVariableList().append(m_variable);
}

void TestMyRestoreForm::cleanup()
{
    m_rig.reset();
}

std::unique_ptr<MyRestoreForm> TestMyRestoreForm::open()
{
    auto dialog = std::make_unique<MyRestoreForm>(&m_parent, m_rig->project.get());
    dialog->show();
    return dialog;
}

void TestMyRestoreForm::refusals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("no parent") << 0 << "Restore Form : Unexpected error occurred (nullptr)";
    QTest::newRow("XJERV04 master") << 1 << "Function not yet available for XJERV02/03/04/05 !";
    QTest::newRow("empty project") << 2 << "Application is empty !";
}

void TestMyRestoreForm::refusals()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    MyObxManager empty;
    if (kind == 1)
        QVERIFY(m_rig->addModule(QBaseModuleDefs::XJERV04, 5));
    const bool restoredBefore = m_relays->getIo(0)->isRestored();
    MyRestoreForm dialog(kind == 0 ? nullptr : &m_parent, kind == 2 ? &empty : m_rig->project.get());
    dialog.show();
    QVERIFY(refusedWith(*m_rig, dialog, "Error", text));
    QCOMPARE(m_relays->getIo(0)->isRestored(), restoredBefore);
}

void TestMyRestoreForm::listsEligibleIosByName()
{
    auto dialog = open();
    QCOMPARE(dialog->windowTitle(), QString("Power failure restoring"));
    QTreeWidgetItem* header = tree(*dialog)->headerItem();
    QCOMPARE(header->text(1), QString("Restore"));
    QCOMPARE(header->text(2), QString("Simulation"));
    QVERIFY(child<QRadioButton>(*dialog, "byName")->isChecked());
    QCOMPARE(child<QLineEdit>(*dialog, "lineEdit")->placeholderText(), QString("Name I/O ..."));
    int eligible = 1; // the variable
    for (QBaseModule* module : {m_relays, m_inputs}) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            QBaseIo* io = module->getIo(i);
            const bool listed = io->isEnableForRestore() || io->isEnableForSimulation();
            eligible += listed ? 1 : 0;
            QCOMPARE(rowOf(*dialog, io) != nullptr, listed);
        }
    }
    QCOMPARE(tree(*dialog)->topLevelItemCount(), eligible);
    // One flat list, sorted by the texts shown.
    for (int i = 1; i < tree(*dialog)->topLevelItemCount(); ++i)
        QVERIFY(tree(*dialog)->topLevelItem(i - 1)->text(0) <= tree(*dialog)->topLevelItem(i)->text(0));
    QVERIFY(rowOf(*dialog, m_variable));
}

void TestMyRestoreForm::restoreCellTogglesAndOkWrites()
{
    QBaseIo* relay = m_relays->getIo(0);
    relay->setRestored(false);
    relay->setSimulation(true);
    auto dialog = open();
    QLabel* restore = cell(*dialog, relay, 1);
    QVERIFY(restore && isRed(restore));
    QVERIFY(restore->toolTip().isEmpty());
    QVERIFY(isGreen(cell(*dialog, relay, 2)));
    clickCell(*dialog, relay, 1);
    QVERIFY(isGreen(cell(*dialog, relay, 1)));
    clickCell(*dialog, relay, 1);
    QVERIFY(isRed(cell(*dialog, relay, 1)));
    clickCell(*dialog, relay, 1);
    clickCell(*dialog, relay, 2);
    // Clicks in the name column change nothing.
    clickCell(*dialog, relay, 0);
    QVERIFY(!relay->isRestored());
    press(*dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(relay->isRestored());
    QVERIFY(!relay->isSimulation());
}

void TestMyRestoreForm::unavailableRestoreIgnoresClicks()
{
    QBaseIo* relay = m_relays->getIo(1);
    relay->setEnableForRestore(false);
    relay->setSimulation(false);
    auto dialog = open();
    QLabel* restore = cell(*dialog, relay, 1);
    QVERIFY(isRed(restore));
    QVERIFY(!restore->isEnabled());
    QCOMPARE(restore->toolTip(), QString("Restore not available for this item"));
    clickCell(*dialog, relay, 1);
    QVERIFY(isRed(cell(*dialog, relay, 1)));
    clickCell(*dialog, relay, 2);
    QVERIFY(isGreen(cell(*dialog, relay, 2)));
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(!relay->isRestored());
    QVERIFY(relay->isSimulation());
}

void TestMyRestoreForm::choicesFollowIntoTheModuleView()
{
    QBaseIo* relay = m_relays->getIo(2);
    relay->setRestored(false);
    auto dialog = open();
    clickCell(*dialog, relay, 1);
    QTest::mouseClick(child<QRadioButton>(*dialog, "byModule"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    MyTreeWidget* view = tree(*dialog);
    // Modules in project order, then the variables; the sensor module, whose
    // only I/O allows neither choice, has no row.
    QCOMPARE(view->topLevelItemCount(), 2);
    QCOMPARE(view->topLevelItem(1)->text(0), QString("Variables"));
    QCOMPARE(view->topLevelItem(1)->childCount(), 1);
    QVERIFY(!view->topLevelItem(0)->isExpanded());
    QCOMPARE(rowOf(*dialog, relay)->parent(), view->topLevelItem(0));
    QVERIFY(isGreen(cell(*dialog, relay, 1)));
    view->topLevelItem(0)->setExpanded(true);
    clickCell(*dialog, relay, 1);
    QVERIFY(isRed(cell(*dialog, relay, 1)));
    QTest::mouseClick(child<QRadioButton>(*dialog, "byName"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QVERIFY(isRed(cell(*dialog, relay, 1)));
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(!relay->isRestored());
}

void TestMyRestoreForm::hiddenAndCollapsedRowsAreWritten()
{
    QBaseIo* hidden = m_relays->getIo(0);
    QBaseIo* collapsed = m_relays->getIo(1);
    hidden->setRestored(false);
    collapsed->setRestored(false);
    auto dialog = open();
    clickCell(*dialog, hidden, 1);
    QTest::keyClicks(child<QLineEdit>(*dialog, "lineEdit"), "Relay B");
    QVERIFY(rowOf(*dialog, hidden)->isHidden());
    clickCell(*dialog, collapsed, 1);
    QTest::mouseClick(child<QRadioButton>(*dialog, "byModule"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QCOMPARE(child<QLineEdit>(*dialog, "lineEdit")->text(), QString());
    tree(*dialog)->collapseAll();
    press(*dialog, QDialogButtonBox::Ok);
    QVERIFY(hidden->isRestored());
    QVERIFY(collapsed->isRestored());
}

void TestMyRestoreForm::filterIgnoresCase()
{
    auto dialog = open();
    QTest::mouseClick(child<QRadioButton>(*dialog, "byModule"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::keyClicks(child<QLineEdit>(*dialog, "lineEdit"), "LAY C");
    QVERIFY(child<QRadioButton>(*dialog, "byName")->isChecked());
    MyTreeWidget* view = tree(*dialog);
    int shown = 0;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = view->topLevelItem(i);
        const bool match = ioOf(item)->getIoName().toLower().contains("lay c");
        QCOMPARE(!item->isHidden(), match);
        shown += match ? 1 : 0;
    }
    QCOMPARE(shown, 1);
    // An emptied box shows every row again.
    QTest::keyClick(child<QLineEdit>(*dialog, "lineEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(child<QLineEdit>(*dialog, "lineEdit"), Qt::Key_Delete);
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        QVERIFY(!view->topLevelItem(i)->isHidden());
}

void TestMyRestoreForm::noVariablesNoVariablesRow()
{
    delete m_rig->project->getVariableList().takeFirst();
    // A module whose I/Os allow neither is shown in neither view.
    for (int i = 0; i < m_inputs->getNumberOfIo(); ++i) {
        m_inputs->getIo(i)->setEnableForRestore(false);
        m_inputs->getIo(i)->setEnableForSimulation(false);
    }
    auto dialog = open();
    QTest::mouseClick(child<QRadioButton>(*dialog, "byModule"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QCOMPARE(tree(*dialog)->topLevelItemCount(), 1);
    QCOMPARE(tree(*dialog)->topLevelItem(0)->childCount(), m_relays->getNumberOfIo());
}

void TestMyRestoreForm::cancelWritesNothing()
{
    QBaseIo* relay = m_relays->getIo(0);
    relay->setRestored(true);
    relay->setSimulation(false);
    m_variable->setSimulation(false);
    auto dialog = open();
    clickCell(*dialog, relay, 1);
    clickCell(*dialog, relay, 2);
    clickCell(*dialog, m_variable, 2);
    press(*dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(relay->isRestored());
    QVERIFY(!relay->isSimulation());
    QVERIFY(!m_variable->isSimulation());
}

AMBERVAULT_TEST_WIDGETS(TestMyRestoreForm)
#include "tst_myrestoreform.moc"
