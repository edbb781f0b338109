/*
 * Checks pixel by pixel that white is turned fully transparent in a pixmap while other colours
 * stay as they are. Each data row names one pixel of the same 10 by 10 drawing, which the test
 * builds afresh, and the value expected there.
 */
#include "core/lcd/imageprocessor.h"
#include "support/testmain.h"

#include <QPainter>
#include <QPixmap>
#include <QtTest>

class TstImageProcessor : public QObject
{
    Q_OBJECT

private slots:
    void makeTransparent_data();
    void makeTransparent();
};

void TstImageProcessor::makeTransparent_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("expected");
    // White background, a black frame, white inside the frame and one
    // half-transparent white pixel: the key colour goes wherever it is.
    QTest::newRow("background") << QPoint(0, 0) << QRgb(0);
    QTest::newRow("background far corner") << QPoint(9, 9) << QRgb(0);
    QTest::newRow("drawing") << QPoint(2, 2) << qRgb(0, 0, 0);
    QTest::newRow("white inside the drawing") << QPoint(4, 4) << QRgb(0);
    QTest::newRow("white with its own alpha") << QPoint(8, 1) << QRgb(0);
    // One step away in red is enough to keep a pixel, so the key colour is matched without
    // tolerance.
    QTest::newRow("near white stays") << QPoint(1, 8) << qRgb(254, 255, 255);
}

void TstImageProcessor::makeTransparent()
{
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, expected);
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // Draws the four sides of a square from 2 to 7, which leaves white pixels at 3 to 6 inside it.
    for (int i = 2; i < 8; ++i) {
        image.setPixel(i, 2, qRgb(0, 0, 0));
        image.setPixel(i, 7, qRgb(0, 0, 0));
        image.setPixel(2, i, qRgb(0, 0, 0));
        image.setPixel(7, i, qRgb(0, 0, 0));
    }
    image.setPixel(8, 1, qRgba(255, 255, 255, 100));
    image.setPixel(1, 8, qRgb(254, 255, 255));
    const QPixmap result = ImageProcessor::makeTransparent(QPixmap::fromImage(image));
    QVERIFY(result.hasAlphaChannel());
    QCOMPARE(result.size(), QSize(10, 10));
    // Converting to plain ARGB32 gives a known layout to compare with, whatever format the pixmap
    // uses inside.
    QCOMPARE(result.toImage().convertToFormat(QImage::Format_ARGB32).pixel(pixel), expected);
}

AMBERVAULT_TEST_WIDGETS(TstImageProcessor)
#include "tst_imageprocessor.moc"
