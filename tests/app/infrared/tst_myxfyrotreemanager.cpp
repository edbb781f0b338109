/*
 * Checks a manager that fills a QTreeWidget with a top row for each output of a module and a child
 * row for each IR code of that output. Each test starts from a new project with three outputs: the
 * first lists C, an unknown id and A, the second lists nothing and the third lists B. The manager
 * is built from the module, the tree and the project, and the tests compare its items with the
 * rows. The tests that build a tree end with deleteAll while tree, module and project still exist.
 */
#include "app/infrared/myxfyrobaseitem.h"
#include "app/infrared/myxfyrotreemanager.h"
#include "core/io/qfyroio.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QTreeWidget>
#include <QtTest>

namespace XfyroTreeTest {

MyCodeIrClass treeCode(const QString& name, int type)
{
    MyCodeIrClass code;
    code.setName(name);
    code.setCodeAction(quint16(type));
    return code;
}

// Reads only the direct children and only column 0.
QStringList treeChildTexts(const QTreeWidgetItem* row)
{
    QStringList texts;
    for (int i = 0; i < row->childCount(); ++i)
        texts.append(row->child(i)->text(0));
    return texts;
}

} // namespace XfyroTreeTest

using namespace XfyroTreeTest;

class TestMyXfyroTreeManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_project = std::make_unique<MyObxManager>();
        // A module of another type gives null, and the failed check then keeps the test from
        // running.
        m_module = dynamic_cast<QFyroModule*>(
            m_project->CreateModuleItem(QBaseModuleDefs::XFYRO01, 0x711, QVersionNumber(1)));
        QVERIFY(m_module);
        MyGlobalData& tables = m_project->getGlobalData();
        // addIrCode returns the id under which the table keeps the code, and the outputs refer to
        // codes by that id.
        const int a = tables.addIrCode(treeCode(QStringLiteral("A"), 1));
        const int b = tables.addIrCode(treeCode(QStringLiteral("B"), 2));
        const int c = tables.addIrCode(treeCode(QStringLiteral("C"), 6));
        auto* out0 = static_cast<QFyroIo*>(m_module->getIo(0));
        // The order C, A differs from the table's order A, B, C, so the tests can tell which of
        // the two the rows follow. The id 4242 is not in the table.
        out0->addIrcodeIo(c);
        out0->addIrcodeIo(4242);
        out0->addIrcodeIo(a);
        static_cast<QFyroIo*>(m_module->getIo(2))->addIrcodeIo(b);
    }
    void cleanup() { m_project.reset(); }

    // Rows in the list's order; an id missing from the table gets none.
    void buildsOneRowPerOutputAndCode()
    {
        QTreeWidget tree;
        MyXfyroTreeManager manager(m_module, &tree, m_project.get());
        QCOMPARE(tree.topLevelItemCount(), 3);
        QCOMPARE(manager.getOutputItems().size(), 3);
        QCOMPARE(treeChildTexts(tree.topLevelItem(0)), (QStringList{"C", "A"}));
        QCOMPARE(treeChildTexts(tree.topLevelItem(1)), QStringList());
        QCOMPARE(treeChildTexts(tree.topLevelItem(2)), QStringList{"B"});
        for (int i = 0; i < 3; ++i) {
            QTreeWidgetItem* row = tree.topLevelItem(i);
            QVERIFY(!row->isExpanded());
            auto* item = dynamic_cast<MyXfyroItemIo*>(MyXfyroTreeManager::itemOf(row));
            QVERIFY(item);
            // The item must point to the module's own output, not to a copy.
            QCOMPARE(item->getPIo(), m_module->getIo(i));
            QCOMPARE(row->text(0), m_module->getIo(i)->getNameWithAddress(false, false, false));
            QCOMPARE(manager.getParentTreeWidgetItem(item), row);
        }
        auto* code = dynamic_cast<MyXfyroItemCodeIr*>(MyXfyroTreeManager::itemOf(tree.topLevelItem(0)->child(0)));
        QVERIFY(code);
        QCOMPARE(code->getNodeType(), int(MyXfyroBaseItem::NodeIrCode));
        QCOMPARE(code->getParentItem(), MyXfyroTreeManager::itemOf(tree.topLevelItem(0)));
        QCOMPARE(code->getPIrCode().getName(), QStringLiteral("C"));
        // Only top rows are searched.
        QVERIFY(!manager.getParentTreeWidgetItem(code));
        // Empties the tree, so it has to run while the tree is still alive.
        manager.deleteAll();
    }

    void addedCodesComeLastInOrder()
    {
        QTreeWidget tree;
        MyXfyroTreeManager manager(m_module, &tree, m_project.get());
        MyXfyroBaseItem* out2 = manager.getOutputItems().at(2);
        // The third output already has B, so the new codes must follow it in the order of the
        // calls.
        manager.AddIrCode(out2, treeCode(QStringLiteral("New 1"), 37));
        manager.AddIrCode(out2, treeCode(QStringLiteral("New 2"), 37));
        QCOMPARE(treeChildTexts(tree.topLevelItem(2)), (QStringList{"B", "New 1", "New 2"}));
        // Adding a code opens the row of its output and leaves the others closed.
        QVERIFY(tree.topLevelItem(2)->isExpanded());
        QVERIFY(!tree.topLevelItem(0)->isExpanded());
        QTest::ignoreMessage(QtDebugMsg, "Parent treeWidgetItem not found");
        // A code's item is no valid parent, because only top rows are searched. AddIrCode then
        // logs the message announced above and returns null.
        MyXfyroBaseItem* code = MyXfyroTreeManager::itemOf(tree.topLevelItem(2)->child(0));
        QVERIFY(!manager.AddIrCode(code, treeCode(QStringLiteral("Lost"), 37)));
        manager.deleteAll();
        QCOMPARE(tree.topLevelItemCount(), 0);
    }

    void codeItemKeepsItsOwnCopy_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("stored");
        QTest::newRow("next") << 6 << 6;
        // The type 12 is stored as 37, the value for a type that is not defined, while a known one
        // such as 6 is kept.
        QTest::newRow("unknown becomes not defined") << 12 << 37;
    }
    void codeItemKeepsItsOwnCopy()
    {
        QFETCH(int, type);
        QFETCH(int, stored);
        // Built without a parent or a tree, since only the item's own data is tested.
        MyXfyroItemCodeIr item(nullptr, treeCode(QStringLiteral("Old"), 1));
        item.setIrCodeName(QStringLiteral("New"));
        item.setIrCodeAction(MyCodeIrClass::EnumCodeIrType(type));
        QCOMPARE(item.getPIrCode().getName(), QStringLiteral("New"));
        QCOMPARE(int(item.getPIrCode().getCodeAction()), stored);
        QCOMPARE(item.getNodeName(), QStringLiteral("New"));
        MyCodeIrClass inTable;
        // Offset 0 is A, the first code added in init. Its name must be untouched by the changes
        // to the item.
        QVERIFY(m_project->getGlobalData().getIrCodeByOffset(inTable, 0));
        QCOMPARE(inTable.getName(), QStringLiteral("A"));
    }

private:
    std::unique_ptr<MyObxManager> m_project;
    // Borrowed: nothing here deletes it, and init sets it anew for each test.
    QFyroModule* m_module = nullptr;
};

AMBERVAULT_TEST_WIDGETS(TestMyXfyroTreeManager)
#include "tst_myxfyrotreemanager.moc"
