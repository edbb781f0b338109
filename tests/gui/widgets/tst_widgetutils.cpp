/*
 * Checks two widget helpers with plain QtTest cases: selecting a combo box entry by its integer
 * data, and refreshing a list item from the node stored in it. The data-driven tests take their
 * rows from the slot of the same name ending in _data. The list item tests pass the node as a
 * pointer under Qt::UserRole + 1, then look at the item's text and icon.
 */
#include "core/foundation/qnodedata.h"
#include "core/io/qdummyio.h"
#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"
#include "gui/widgets/widgetutils.h"
#include "support/testmain.h"

#include <QComboBox>
#include <QListWidgetItem>
#include <QtTest>

#include <cstring>

class TestWidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    void setComboVal_data();
    void setComboVal();
    void refreshListItemShowsTheIo();
    void refreshListItemIgnoresOtherNodes_data();
    void refreshListItemIgnoresOtherNodes();
};

void TestWidgetUtils::setComboVal_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 10 << 0;
    QTest::newRow("first of two equal") << 20 << 1;
    QTest::newRow("negative") << -1 << 3;
    QTest::newRow("missing") << 99 << -1;
    // "text" converts to the integer 0, so a lookup that converted without checking the type would
    // wrongly pick index 4.
    QTest::newRow("text data is not a number") << 0 << -1;
}

// The slot hides the free function of the same name, hence the leading :: in the call.
void TestWidgetUtils::setComboVal()
{
    QFETCH(int, value);
    QFETCH(int, index);
    QComboBox combo;
    combo.addItem(QStringLiteral("a"), 10);
    combo.addItem(QStringLiteral("b"), 20);
    combo.addItem(QStringLiteral("c"), 20);
    combo.addItem(QStringLiteral("d"), -1);
    combo.addItem(QStringLiteral("e"), QStringLiteral("text"));
    // Starting on the second 20 means no row passes with the selection left alone: 20 must move it
    // to 1, and 99 must clear it to -1.
    combo.setCurrentIndex(2);
    ::setComboVal(&combo, value);
    QCOMPARE(combo.currentIndex(), index);
}

void TestWidgetUtils::refreshListItemShowsTheIo()
{
    TModule record;
    std::memset(&record, 0, sizeof record);
    record.absoluteAdr = 0x09000001;
    record.moduleType = 9;
    QDummyModule module(&record, nullptr);
    QDummyIo io(&module, 0);
    io.setIoName(QStringLiteral("Terrace light"));

    // The item keeps only this node's address, so the node must outlive the refresh.
    QNodeData node(&io);
    QListWidgetItem item(QStringLiteral("old"));
    item.setData(Qt::UserRole + 1, QVariant::fromValue(&node));
    refreshListItem(&item);
    QCOMPARE(item.text(), QStringLiteral("Terrace light"));
    QVERIFY(!item.icon().isNull());
}

void TestWidgetUtils::refreshListItemIgnoresOtherNodes_data()
{
    QTest::addColumn<int>("nodeType");
    QTest::addColumn<bool>("holdsRecord");
    // The node is still built here but never attached, so the item has no data under the role.
    QTest::newRow("no record") << 17 << false;
    QTest::newRow("module node type") << 2 << true;
    QTest::newRow("generic node without object") << 17 << true;
}

void TestWidgetUtils::refreshListItemIgnoresOtherNodes()
{
    QFETCH(int, nodeType);
    QFETCH(bool, holdsRecord);
    QNodeData node(nodeType, QNodeData::ExtraNone);
    QListWidgetItem item(QStringLiteral("unchanged"));
    if (holdsRecord)
        item.setData(Qt::UserRole + 1, QVariant::fromValue(&node));
    // Must come before the call, and only for rows that log it: QtTest fails a test whose ignored
    // message never arrives.
    if (holdsRecord && nodeType == QNodeData::NodeIo)
        QTest::ignoreMessage(QtCriticalMsg, "[ERRO] Unable to getBaseIoFromNode");
    refreshListItem(&item);
    QCOMPARE(item.text(), QStringLiteral("unchanged"));
    QVERIFY(item.icon().isNull());
}

AMBERVAULT_TEST_WIDGETS(TestWidgetUtils)
#include "tst_widgetutils.moc"
