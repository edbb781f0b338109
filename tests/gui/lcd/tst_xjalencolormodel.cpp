/*
 * Checks the list model of 33 named colour pairs and the 32 x 32 sample it draws for them. data()
 * answers the display role with the name and the decoration role with a pixmap in the pair's
 * background and text colours. The other roles tried here, and indexes outside the list, give an
 * invalid QVariant.
 */
#include "gui/lcd/xjalencolormodel.h"
#include "support/testmain.h"

#include <QPixmap>
#include <QtTest>

class TstXjalenColorModel : public QObject
{
    Q_OBJECT

private slots:
    void rows();
    void sample_data();
    void sample();
    void otherRolesAndIndexes();
};

// The parent argument makes no difference: a valid index as parent also reports 33 rows. Positions
// start at 0, so the last colour, Smart Dwell, is at 32.
void TstXjalenColorModel::rows()
{
    XjalenColorModel model;
    QCOMPARE(model.rowCount(), 33);
    QCOMPARE(model.rowCount(model.index(3)), 33);
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Pure Black"));
    QCOMPARE(model.data(model.index(13), Qt::DisplayRole).toString(), QStringLiteral("Homegrown"));
    QCOMPARE(model.getColorManager().getPosition(QStringLiteral("Smart Dwell")), 32);
}

void TstXjalenColorModel::sample_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::newRow("Pure White") << 4 << QColor(255, 255, 255) << QColor(0, 0, 0);
    QTest::newRow("Jumping Hero") << 31 << QColor(0, 0, 255) << QColor(255, 0, 0);
}

void TstXjalenColorModel::sample()
{
    QFETCH(int, row);
    QFETCH(QColor, background);
    QFETCH(QColor, foreground);
    XjalenColorModel model;
    const QVariant decoration = model.data(model.index(row), Qt::DecorationRole);
    QVERIFY(decoration.canConvert<QPixmap>());
    const QImage image = decoration.value<QPixmap>().toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixelColor(0, 0), background);
    QCOMPARE(image.pixelColor(31, 31), background);
    // The centred "Aa" in the foreground colour, nothing else.
    int drawn = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Counts blended edge pixels of the letters too, while the check on x below looks at
            // the pure foreground colour alone.
            if (colour != background)
                ++drawn;
            if (colour == foreground)
                QVERIFY(x > 2 && x < 29);
        }
    }
    // A low bound proves that text was drawn without depending on the exact shape of the letters.
    QVERIFY(drawn > 20);
}

void TstXjalenColorModel::otherRolesAndIndexes()
{
    XjalenColorModel model;
    QVERIFY(!model.data(model.index(0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(0), Qt::EditRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.index(40), Qt::DisplayRole).isValid());
}

AMBERVAULT_TEST_WIDGETS(TstXjalenColorModel)
#include "tst_xjalencolormodel.moc"
