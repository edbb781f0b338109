/*
 * Judges the group box by grabbed images. Without a pixmap it must match a QGroupBox drawn by
 * QCommonStyle; with one, the title must move right by the space the icon takes. That move is
 * measured between two images of the same title, so the style's own title margin cancels out.
 */
#include "gui/widgets/mygroupboxicon.h"
#include "support/testmain.h"

#include <QCommonStyle>
#include <QtTest>

namespace GroupBoxIconTest {

const QSize boxSize(220, 90);

// Red title text on white, so the title's pixels stand apart from the frame.
void paintTitleRed(QWidget& box)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    palette.setColor(QPalette::Window, Qt::white);
    box.setPalette(palette);
    box.resize(boxSize);
}

bool isTitlePixel(const QColor& colour)
{
    // Loose enough for the softened edges of letters but not for white or the blue icon: (255,
    // 100, 100) counts, (255, 180, 180) and (0, 0, 255) do not.
    return colour.red() > 150 && colour.green() < 110 && colour.blue() < 110;
}

// Leftmost column holding a title pixel in the title line, -1 when none.
int titleStart(const QImage& image, int lineHeight)
{
    // Columns form the outer loop, so the first hit is the leftmost one over the whole line
    // height. lineHeight must not exceed the height of the image.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < lineHeight; ++y) {
            if (isTitlePixel(image.pixelColor(x, y)))
                return x;
        }
    }
    return -1;
}

} // namespace GroupBoxIconTest

class TestMyGroupBoxIcon : public QObject
{
    Q_OBJECT

private slots:
    void withoutPixmapDrawsLikeTheCommonStyle_data();
    void withoutPixmapDrawsLikeTheCommonStyle();
    void pixmapShiftsTheTitle_data();
    void pixmapShiftsTheTitle();
};

void TestMyGroupBoxIcon::withoutPixmapDrawsLikeTheCommonStyle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("flat");
    QTest::newRow("titled") << QStringLiteral("Inputs") << false;
    QTest::newRow("no title") << QString() << false;
    QTest::newRow("flat") << QStringLiteral("Outputs") << true;
}

void TestMyGroupBoxIcon::withoutPixmapDrawsLikeTheCommonStyle()
{
    QFETCH(QString, title);
    QFETCH(bool, flat);

    // setStyle takes no ownership, so the style is declared before the box that uses it and is
    // destroyed after it.
    QCommonStyle common;
    QGroupBox reference(title);
    reference.setStyle(&common);
    reference.setFlat(flat);
    reference.resize(GroupBoxIconTest::boxSize);
    MyGroupBoxIcon box(title);
    box.setFlat(flat);
    box.resize(GroupBoxIconTest::boxSize);
    QVERIFY(box.getPixmap().isNull());
    QCOMPARE(box.grab().toImage(), reference.grab().toImage());
}

void TestMyGroupBoxIcon::pixmapShiftsTheTitle_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("leftSpace");
    QTest::addColumn<int>("rightSpace");
    QTest::addColumn<int>("shift");

    // Only the width of the pixmap counts here: 0 + 0 + 16 + 0 = 16.
    QTest::newRow("pixmap only") << 0 << 0 << 0 << 16;
    // Offset, left space, pixmap and right space add up: 6 + 2 + 16 + 3 = 27.
    QTest::newRow("offset and spaces") << 6 << 2 << 3 << 27;
}

void TestMyGroupBoxIcon::pixmapShiftsTheTitle()
{
    QFETCH(int, offset);
    QFETCH(int, leftSpace);
    QFETCH(int, rightSpace);
    QFETCH(int, shift);

    MyGroupBoxIcon plain(QStringLiteral("Temperature"));
    GroupBoxIconTest::paintTitleRed(plain);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    MyGroupBoxIcon box(QStringLiteral("Temperature"));
    GroupBoxIconTest::paintTitleRed(box);
    box.setPixmap(blue);
    box.setOffset(offset);
    box.setLeftSpace(leftSpace);
    box.setRightSpace(rightSpace);
    QCOMPARE(box.getOffset(), offset);
    QCOMPARE(box.getLeftSpace(), leftSpace);
    QCOMPARE(box.getRightSpace(), rightSpace);
    QCOMPARE(box.getPixmap().width(), 16);

    // The title line is as high as the taller of icon and font, so the scan covers the title
    // wherever it is centred in that line.
    const int lineHeight = qMax(16, QFontMetrics(box.font()).height());
    const QImage without = plain.grab().toImage();
    const QImage with = box.grab().toImage();
    const int start = GroupBoxIconTest::titleStart(without, lineHeight);
    // A start of -1 means no title was found, and the shift measured from it would mean nothing.
    QVERIFY(start >= 0);
    QCOMPARE(GroupBoxIconTest::titleStart(with, lineHeight), start + shift);

    // The icon stands centred in its area, which hides the frame line with
    // the window colour.
    const int iconLeft = offset + leftSpace;
    // With offset 6 and left space 2 the icon covers columns 8 to 23, and column 16 is tested.
    QCOMPARE(with.pixelColor(iconLeft + 8, 8), QColor(Qt::blue));
    // The first column behind the icon's area, 27 in the second row, must no longer be blue.
    QVERIFY(with.pixelColor(offset + leftSpace + 16 + rightSpace, 8) != QColor(Qt::blue));
    for (int y = 0; y < 16; ++y) {
        // With no space on a side there is no empty column there to test. In the second row
        // columns 6 and 24 must be white at all 16 heights; a frame line showing through would
        // break that.
        if (leftSpace > 0)
            QCOMPARE(with.pixelColor(offset, y), QColor(Qt::white));
        if (rightSpace > 0)
            QCOMPARE(with.pixelColor(iconLeft + 16, y), QColor(Qt::white));
    }
}

AMBERVAULT_TEST_WIDGETS(TestMyGroupBoxIcon)
#include "tst_mygroupboxicon.moc"
