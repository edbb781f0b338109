/*
 * Tests a colour swatch that reports mouse presses and can change its own colour through two modal
 * pickers, one with named colours and one for free RGB values. A TestUserQuestion stands in for
 * the user: a driver is installed under the picker's name, gets the dialog, acts on it and returns
 * the dialog's result, where 0 means cancelled. The checks then look at the returned colour, the
 * style sheet, or both.
 */
#include "gui/widgets/qcolorshape.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QColorDialog>
#include <QDialog>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace ColorShapeTest {

// The swatches of a named-colour picker, in grid order, with their cells.
struct PickerCell
{
    // The swatch is part of the dialog, so this pointer is for use inside the driver; row and
    // column can be read later.
    QColorShape* swatch;
    int row;
    int column;
};

QList<PickerCell> cellsOf(QObject* picker)
{
    QList<PickerCell> cells;
    auto* grid = qobject_cast<QGridLayout*>(qobject_cast<QDialog*>(picker)->layout());
    for (int i = 0; i < grid->count(); ++i) {
        auto* swatch = qobject_cast<QColorShape*>(grid->itemAt(i)->widget());
        // The grid may hold other items as well, and these are passed over, so an index into the
        // result counts swatches, not grid items.
        if (!swatch)
            continue;
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        cells.append({swatch, row, column});
    }
    return cells;
}

} // namespace ColorShapeTest

using namespace ColorShapeTest;

class TestQColorShape : public QObject
{
    Q_OBJECT

private slots:
    void showsColourInStyleSheet();
    void everyPressIsReported();
    void namedPickerMarksCurrentColour();
    void namedPickerChoiceApplied_data();
    void namedPickerChoiceApplied();
    void namedPickerSkipsUnknownNames();
    void rgbPickerChoiceApplied_data();
    void rgbPickerChoiceApplied();
};

void TestQColorShape::showsColourInStyleSheet()
{
    QColorShape shape(nullptr);
    shape.setColor(QColor(0x12, 0xab, 0xef));
    QCOMPARE(shape.styleSheet(), QStringLiteral("background-color: #12abef;\nborder: 1px solid black;"));
    QCOMPARE(shape.getColor(), QColor(0x12, 0xab, 0xef));
}

void TestQColorShape::everyPressIsReported()
{
    QColorShape shape(nullptr);
    QSignalSpy clicked(&shape, &QColorShape::clicked);
    // A press with the right button and no release is enough, so the signal depends neither on the
    // left button nor on a full click.
    QTest::mousePress(&shape, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QColorShape*>(), &shape);
}

void TestQColorShape::namedPickerMarksCurrentColour()
{
    QColorShape shape(nullptr);
    shape.setColor(Qt::red);
    TestUserQuestion answers;
    answers.install();
    QStringList borders;
    answers.setDriver(QLatin1String(QColorShape::NamedPickerName), [&](QObject* picker) {
        // Section 1 onwards drops the first line, the background colour, and keeps the border that
        // marks the current choice.
        for (const PickerCell& cell : cellsOf(picker))
            borders << cell.swatch->styleSheet().section(QLatin1Char('\n'), 1);
        return 0;
    });
    // The driver returned 0, so the colour from before comes back.
    QCOMPARE(shape.selectSetCustomColor(), QColor(Qt::red));
    QCOMPARE(borders.size(), 8);
    // Red comes first in the picker and is the current colour, so it alone has the thick border.
    QCOMPARE(borders.at(0), QStringLiteral("border: 3px double black"));
    for (int i = 1; i < borders.size(); ++i)
        QCOMPARE(borders.at(i), QStringLiteral("border: 1px double black"));
}

void TestQColorShape::namedPickerChoiceApplied_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("white chosen") << 3 << QColor(Qt::white);
    // The name green gives #008000, while Qt::green would be #00ff00.
    QTest::newRow("green is the SVG green") << 1 << QColor(0, 0x80, 0);
    QTest::newRow("cancelled") << -1 << QColor(Qt::blue);
}

void TestQColorShape::namedPickerChoiceApplied()
{
    QFETCH(int, clicked);
    QFETCH(QColor, shown);
    QColorShape shape(nullptr);
    shape.setColor(Qt::blue);
    TestUserQuestion answers;
    answers.install();
    answers.setDriver(QLatin1String(QColorShape::NamedPickerName), [&](QObject* picker) {
        auto* dialog = qobject_cast<QDialog*>(picker);
        if (clicked < 0)
            return 0;
        // Pressing a swatch must close the dialog by itself. Its own result is passed on, so the
        // choice counts only if the press accepted it.
        QTest::mousePress(cellsOf(picker).at(clicked).swatch, Qt::LeftButton);
        return dialog->result();
    });
    QCOMPARE(shape.selectSetCustomColor(), shown);
    QCOMPARE(shape.styleSheet(), QStringLiteral("background-color: %1;\nborder: 1px solid black;").arg(shown.name()));
}

void TestQColorShape::namedPickerSkipsUnknownNames()
{
    QColorShape shape(nullptr);
    TestUserQuestion answers;
    answers.install();
    QList<PickerCell> cells;
    answers.setDriver(QLatin1String(QColorShape::NamedPickerName), [&](QObject* picker) {
        cells = cellsOf(picker);
        return 0;
    });
    QTest::ignoreMessage(QtDebugMsg, "Unknown color  \"nocolour\"");
    QColor colour(Qt::blue);
    // The unknown name is logged and left out, and the picker still opens with the other two. On a
    // cancel the colour passed in stays blue.
    QVERIFY(!shape.selectCustomColor({"red", "nocolour", "green"}, colour));
    QCOMPARE(colour, QColor(Qt::blue));
    QCOMPARE(cells.size(), 2);
    QCOMPARE(cells.at(1).row, 1);
    QCOMPARE(cells.at(1).column, 0);
    // An empty list shows nothing.
    answers.dialogsRun.clear();
    // The record of dialogs was cleared just before, so an empty one now shows that no picker was
    // opened.
    QVERIFY(!shape.selectCustomColor({}, colour));
    QVERIFY(answers.dialogsRun.isEmpty());
}

void TestQColorShape::rgbPickerChoiceApplied_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QColor>("shown");
    QTest::newRow("accepted") << true << QColor(10, 20, 30);
    QTest::newRow("rejected") << false << QColor(Qt::red);
}

void TestQColorShape::rgbPickerChoiceApplied()
{
    QFETCH(bool, accept);
    QFETCH(QColor, shown);
    QColorShape shape(nullptr);
    shape.setColor(Qt::red);
    TestUserQuestion answers;
    answers.install();
    QColor started;
    answers.setDriver(QLatin1String(QColorShape::RgbPickerName), [&](QObject* picker) {
        auto* dialog = qobject_cast<QColorDialog*>(picker);
        // Read before the next line changes it, to check that the picker opens on the shape's
        // present colour.
        started = dialog->currentColor();
        // Set in both cases, so the rejected row shows that a colour picked and then cancelled is
        // thrown away.
        dialog->setCurrentColor(QColor(10, 20, 30));
        if (!accept)
            return 0;
        // QColorDialog fills in its selected colour on acceptance, so returning 1 alone would not
        // be enough for code that reads it.
        dialog->accept();
        return 1;
    });
    QCOMPARE(shape.selectSetRGBColor(), shown);
    QCOMPARE(started, QColor(Qt::red));
}

AMBERVAULT_TEST_WIDGETS(TestQColorShape)
#include "tst_qcolorshape.moc"
