/*
 * Checks a tree widget that holds a search bar and an inner tree, both fetched by object name. A
 * slash, whether it comes through the inner tree's key signal or is typed on the widget itself,
 * flips the bar between shown and hidden. Other keys leave the bar alone and come back from the
 * signal unaccepted. Each test builds its own widget, so no bar state carries over from one to the
 * next.
 */
#include "gui/trees/mysearchtreewidget.h"

#include "support/testmain.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace SearchTreeWidgetFixtures {

QWidget* barOf(MySearchTreeWidget& widget)
{
    return widget.findChild<QWidget*>(QStringLiteral("widSearch"));
}

MyTreeWidget* innerOf(MySearchTreeWidget& widget)
{
    return widget.findChild<MyTreeWidget*>(QStringLiteral("treeWidget"));
}

// A key as the inner tree reports it; true when the handler accepted it.
bool reportKey(MySearchTreeWidget& widget, int key, const QString& text)
{
    // The event can live on the stack because a directly connected slot runs before emit returns.
    // It starts out accepted, so a false result means that a slot called ignore() on it.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    event.setAccepted(true);
    emit innerOf(widget)->keyPressSignal(&event, nullptr);
    return event.isAccepted();
}

} // namespace SearchTreeWidgetFixtures

class TestMySearchTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void slashInTheInnerTreeToggles();
    void otherKeysTravelOn_data();
    void otherKeysTravelOn();
    void slashOnTheWidgetItself();
    void barHasNoBehaviour();
};

void TestMySearchTreeWidget::form()
{
    using namespace SearchTreeWidgetFixtures;
    MySearchTreeWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("MySearchTreeWidget"));
    QCOMPARE(widget.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(widget.size(), QSize(400, 300));
    QVERIFY(innerOf(widget));
    QVERIFY(innerOf(widget)->isHeaderHidden());
    QCOMPARE(innerOf(widget)->headerItem()->text(0), QStringLiteral("1"));
    QCOMPARE(widget.findChild<QPushButton*>(QStringLiteral("pushButton"))->text(), QStringLiteral("PushButton"));
    QVERIFY(widget.findChild<QLineEdit*>(QStringLiteral("leSearch")));
    // isHidden() tells whether the bar itself was hidden, so it works although the widget is never
    // shown here; isVisible() would be false in any case.
    QVERIFY(!barOf(widget)->isHidden());
}

void TestMySearchTreeWidget::slashInTheInnerTreeToggles()
{
    using namespace SearchTreeWidgetFixtures;
    MySearchTreeWidget widget;
    widget.show();
    // hasFocus() is true only inside the active window, so the window must be active before the
    // focus check below means anything.
    QApplication::setActiveWindow(&widget);
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    // Focus starts in the line edit, so that finding it in the inner tree after the slash cannot
    // come from the initial state.
    widget.findChild<QLineEdit*>(QStringLiteral("leSearch"))->setFocus();
    QVERIFY(reportKey(widget, Qt::Key_Slash, QStringLiteral("/")));
    QVERIFY(barOf(widget)->isHidden());
    QVERIFY(innerOf(widget)->hasFocus());
    QVERIFY(reportKey(widget, Qt::Key_Slash, QStringLiteral("/")));
    QVERIFY(!barOf(widget)->isHidden());
    QVERIFY(reportKey(widget, Qt::Key_Slash, QStringLiteral("/")));
    QVERIFY(barOf(widget)->isHidden());
}

void TestMySearchTreeWidget::otherKeysTravelOn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << int(Qt::Key_A) << "a";
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << "\\";
    QTest::newRow("escape") << int(Qt::Key_Escape) << "";
}

void TestMySearchTreeWidget::otherKeysTravelOn()
{
    using namespace SearchTreeWidgetFixtures;
    QFETCH(int, key);
    QFETCH(QString, text);
    MySearchTreeWidget widget;
    QVERIFY(!reportKey(widget, key, text));
    QVERIFY(!barOf(widget)->isHidden());
}

void TestMySearchTreeWidget::slashOnTheWidgetItself()
{
    using namespace SearchTreeWidgetFixtures;
    MySearchTreeWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTest::keyClick(&widget, Qt::Key_Slash, Qt::NoModifier);
    QVERIFY(barOf(widget)->isHidden());
    QTest::keyClick(&widget, Qt::Key_Slash, Qt::NoModifier);
    QVERIFY(!barOf(widget)->isHidden());
    // Other keys take the tree's own handling.
    QTest::keyClick(&widget, Qt::Key_A, Qt::NoModifier);
    QVERIFY(!barOf(widget)->isHidden());
}

void TestMySearchTreeWidget::barHasNoBehaviour()
{
    using namespace SearchTreeWidgetFixtures;
    MySearchTreeWidget widget;
    innerOf(widget)->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral("kept"))));
    QSignalSpy changed(innerOf(widget)->model(), &QAbstractItemModel::dataChanged);
    QTest::keyClicks(widget.findChild<QLineEdit*>(QStringLiteral("leSearch")), QStringLiteral("kept"));
    QTest::mouseClick(widget.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    QCOMPARE(innerOf(widget)->topLevelItemCount(), 1);
    // The outer widget is a tree too; its count of 0 shows that the item went to the inner tree
    // alone.
    QCOMPARE(widget.topLevelItemCount(), 0);
    QCOMPARE(changed.count(), 0);
}

AMBERVAULT_TEST_WIDGETS(TestMySearchTreeWidget)
#include "tst_mysearchtreewidget.moc"
