/*
 * Checks a list widget in four areas: looking up a row by its data, offering key presses to an
 * owner, reporting drag moves, and painting the picture of a dragged item. The first three run
 * from data tables whose last columns hold the expected outcome. Signals are caught by lambdas
 * that count calls and note what was passed, and the counts are compared once the triggering call
 * has returned. Drag moves go through a small subclass that makes the protected handler callable.
 */
#include "gui/widgets/mylistwidget.h"

#include "support/testmain.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace MyListWidgetFixtures {

// Drag events reach a widget only while the system runs a drag: the test
// calls the handler itself.
class DragProbeList : public MyListWidget
{
public:
    DragProbeList()
        : MyListWidget(nullptr)
    {
    }
    using MyListWidget::dragMoveEvent;
};

} // namespace MyListWidgetFixtures

class TestMyListWidget : public QObject
{
    Q_OBJECT

private slots:
    void findData_data();
    void findData();
    void keys_data();
    void keys();
    void dragMove_data();
    void dragMove();
    void dragImage();
};

void TestMyListWidget::findData_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QVariant>("wanted");
    QTest::addColumn<int>("row");

    QTest::newRow("empty list") << QVariantList() << QVariant(7) << -1;
    // A failed search gives -1, whether the list is empty or just lacks the value.
    QTest::newRow("no match") << QVariantList({1, 2}) << QVariant(7) << -1;
    // The value 7 sits in rows 1 and 3; the search has to stop at row 1.
    QTest::newRow("two matches give the lower row") << QVariantList({1, 7, 3, 7}) << QVariant(7) << 1;
    // The string "7" and the number 7 are equal as variants, because QVariant converts between the
    // two before comparing. A lookup that also compared types would give -1 here.
    QTest::newRow("variant equality across types") << QVariantList({QString("7")}) << QVariant(7) << 0;
}

void TestMyListWidget::findData()
{
    QFETCH(QVariantList, values);
    QFETCH(QVariant, wanted);
    QFETCH(int, row);

    MyListWidget list(nullptr);
    for (const QVariant& value : values) {
        // Giving the list as parent appends the item and hands over ownership, so the row numbers
        // follow the order of the values.
        auto* item = new QListWidgetItem(QStringLiteral("x"), &list);
        item->setData(Qt::UserRole, value);
    }
    QCOMPARE(list.findData(Qt::UserRole, wanted), row);
}

void TestMyListWidget::keys_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("passedBack");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<int>("rowAfter");

    QTest::newRow("owner keeps the key") << true << false << 1 << 0;
    QTest::newRow("owner passes the key back") << true << true << 1 << 1;
    // Being current is not enough for the signal: with row 0 current but unselected, nothing is
    // emitted and the Down key moves to row 1 as in a plain list.
    QTest::newRow("current not selected: plain list") << false << false << 0 << 1;
}

void TestMyListWidget::keys()
{
    QFETCH(bool, selected);
    QFETCH(bool, passedBack);
    QFETCH(int, emitted);
    QFETCH(int, rowAfter);

    MyListWidget list(nullptr);
    list.addItems({"a", "b", "c"});
    // NoUpdate moves the current row without touching the selection, which is how the unselected
    // case comes about.
    list.setCurrentRow(0, selected ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
    int received = 0;
    // Passing the event back from inside the handler is what lets the list move on; without that
    // call the row stays at 0.
    connect(&list, &MyListWidget::keyPressSignal, &list, [&](QKeyEvent* event, QListWidgetItem* item) {
        ++received;
        QCOMPARE(item->text(), QStringLiteral("a"));
        if (passedBack)
            list.processIgnoredKeyPress(event);
    });
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(received, emitted);
    QCOMPARE(list.currentRow(), rowAfter);
}

void TestMyListWidget::dragMove_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("emitted");

    QTest::newRow("text from another program") << "text/plain" << 0;
    QTest::newRow("a row of a list widget") << "application/x-listwidget" << 1;
}

void TestMyListWidget::dragMove()
{
    QFETCH(QString, format);
    QFETCH(int, emitted);

    MyListWidgetFixtures::DragProbeList list;
    list.addItems({"a", "b"});
    list.resize(200, 200);
    int seen = 0;
    QListWidgetItem* under = nullptr;
    connect(&list, &MyListWidget::dragMoveSignal, &list, [&](QListWidgetItem* item, QDragMoveEvent*) {
        ++seen;
        under = item;
    });
    QMimeData mime;
    mime.setData(format, QByteArray("x"));
    // The point must lie inside the first row, since the signal is expected to carry the item
    // under the pointer.
    const QPoint onFirst = list.visualItemRect(list.item(0)).center();
    QDragMoveEvent event(onFirst, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The refused format has to log exactly this text, leading space included; an expected message
    // that never arrives fails the test.
    if (emitted == 0)
        QTest::ignoreMessage(QtDebugMsg, " not a drop from a tablewidget");
    list.dragMoveEvent(&event);
    QCOMPARE(seen, emitted);
    if (emitted > 0)
        QCOMPARE(under, list.item(0));
}

void TestMyListWidget::dragImage()
{
    QListWidgetItem item(QStringLiteral("Kitchen"));
    QPixmap red(16, 16);
    red.fill(Qt::red);
    item.setIcon(QIcon(red));
    // The item belongs to no list, so the picture has to come from the item alone.
    const QImage image = MyListWidget::dragImage(item);
    // The size is fixed at 186 by 20, whatever the length of the text.
    QCOMPARE(image.size(), QSize(186, 20));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Pixel (8, 8) is in the middle of the 16 pixel icon. An icon drawn from the left edge covers
    // columns 0 to 15, so column 17 must show the transparent background, as must the far corner
    // at (185, 19).
    QCOMPARE(image.pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(image.pixelColor(185, 19).alpha(), 0);
    QCOMPARE(image.pixelColor(17, 10).alpha(), 0);
}

AMBERVAULT_TEST_WIDGETS(TestMyListWidget)
#include "tst_mylistwidget.moc"
