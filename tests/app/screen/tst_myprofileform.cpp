/*
 * Checks the grid drawn by the profile form, item by item, and the form's two buttons. The items
 * are found by position: drawn() lists them in ascending stacking order, which for items of equal
 * height is the order in which they were added. Indices 0 to 30 are the horizontal lines, 31 to 55
 * the hour lines and 56 to 62 the texts, so an item drawn earlier or in between shifts the later
 * indices.
 */
#include "app/screen/myprofileform.h"
#include "support/testmain.h"

#include <QDialogButtonBox>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QtTest>

namespace ProfileFormTest {

// The scene's items in the order they were drawn.
QList<QGraphicsItem*> drawn(const myProfileForm& form)
{
    return form.scene()->items(Qt::AscendingOrder);
}

} // namespace ProfileFormTest

class TestMyProfileForm : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheGrid()
    {
        myProfileForm form;
        QCOMPARE(form.objectName(), QStringLiteral("myProfileForm"));
        QCOMPARE(form.size(), QSize(682, 406));
        auto* view = form.findChild<QGraphicsView*>("graphicsView");
        QCOMPARE(view->scene(), form.scene());
        QCOMPARE(view->minimumSize(), QSize(650, 360));
        const QList<QGraphicsItem*> items = ProfileFormTest::drawn(form);
        // 31 horizontal lines, 25 hour lines and 7 texts make 63.
        QCOMPARE(items.size(), 63);
        int lines = 0;
        int texts = 0;
        for (QGraphicsItem* item : items) {
            // The cast gives null unless the item has exactly that type, so an item is counted
            // once at most. As 56 and 7 add up to 63, there is no item of another kind.
            lines += qgraphicsitem_cast<QGraphicsLineItem*>(item) ? 1 : 0;
            texts += qgraphicsitem_cast<QGraphicsTextItem*>(item) ? 1 : 0;
        }
        QCOMPARE(lines, 56);
        QCOMPARE(texts, 7);
    }

    void horizontalLines_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QColor>("colour");
        // Step n lies at y = 10 * n, from 0 to 300. The two outer lines are black, and the tested
        // steps divisible by five are dark grey between them.
        QTest::newRow("bottom edge") << 0 << QColor(Qt::black);
        QTest::newRow("step 1") << 1 << QColor(Qt::lightGray);
        QTest::newRow("step 5") << 5 << QColor(Qt::darkGray);
        QTest::newRow("step 25") << 25 << QColor(Qt::darkGray);
        QTest::newRow("step 29") << 29 << QColor(Qt::lightGray);
        QTest::newRow("top edge") << 30 << QColor(Qt::black);
    }
    void horizontalLines()
    {
        QFETCH(int, step);
        QFETCH(QColor, colour);
        myProfileForm form;
        auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(ProfileFormTest::drawn(form).at(step));
        QVERIFY(line);
        QCOMPARE(line->line(), QLineF(20, 10 * step, 620, 10 * step));
        QCOMPARE(line->pen().color(), colour);
    }

    void verticalLines_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<QColor>("colour");
        // Hours are 25 apart and start at 20, so 6h is at 20 + 6 * 25 = 170. The tested hours
        // divisible by six are dark grey.
        QTest::newRow("0h") << 0 << 20.0 << QColor(Qt::darkGray);
        QTest::newRow("1h") << 1 << 45.0 << QColor(Qt::lightGray);
        QTest::newRow("6h") << 6 << 170.0 << QColor(Qt::darkGray);
        QTest::newRow("12h") << 12 << 320.0 << QColor(Qt::darkGray);
        QTest::newRow("18h") << 18 << 470.0 << QColor(Qt::darkGray);
        QTest::newRow("23h") << 23 << 595.0 << QColor(Qt::lightGray);
        QTest::newRow("24h") << 24 << 620.0 << QColor(Qt::darkGray);
    }
    void verticalLines()
    {
        QFETCH(int, hour);
        QFETCH(qreal, x);
        QFETCH(QColor, colour);
        myProfileForm form;
        // The 31 horizontal lines come first, so hour 0 is item 31.
        auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(ProfileFormTest::drawn(form).at(31 + hour));
        QVERIFY(line);
        QCOMPARE(line->line(), QLineF(x, 0, x, 300));
        QCOMPARE(line->pen().color(), colour);
    }

    void marks()
    {
        myProfileForm form;
        const QList<QGraphicsItem*> items = ProfileFormTest::drawn(form);
        const QStringList texts{"0h", "6h", "12h", "18h", "24h", "5", "10"};
        // The hour texts from 6h on start 15 to the left of their line, for example 155 for the
        // line at 170; 0h is at 0 and not at 5.
        const QList<QPointF> places{{0, 310}, {155, 310}, {305, 310}, {455, 310}, {605, 310}, {0, 240}, {0, 190}};
        for (int index = 0; index < texts.size(); ++index) {
            auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(items.at(56 + index));
            QVERIFY(text);
            QCOMPARE(text->toPlainText(), texts.at(index));
            QCOMPARE(text->pos(), places.at(index));
        }
    }

    void buttons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    }
    void buttons()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        myProfileForm form;
        // The form has to be visible first, or the last check would hold even if the click did not
        // close it.
        form.show();
        auto* box = form.findChild<QDialogButtonBox*>("buttonBox");
        QTest::mouseClick(box->button(QDialogButtonBox::StandardButton(button)), Qt::LeftButton);
        QCOMPARE(form.result(), result);
        QVERIFY(!form.isVisible());
    }
};

AMBERVAULT_TEST_WIDGETS(TestMyProfileForm)
#include "tst_myprofileform.moc"
