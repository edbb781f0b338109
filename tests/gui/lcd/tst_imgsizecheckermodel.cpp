/*
 * Checks which of five screen layouts an image size fits, using a list model with one row per
 * layout. determineFormat() either judges a size against all layouts and announces one layout
 * change, or judges a single layout and returns the answer without a signal. The resulting flags
 * drive isFormatValid(), isFormatInvalid() and the row icons, while the row texts stay fixed.
 */
#include "gui/lcd/imgsizecheckermodel.h"
#include "support/testmain.h"

#include <QIcon>
#include <QSignalSpy>
#include <QtTest>

class TstImgSizeCheckerModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fits_data();
    void fits();
    void texts_data();
    void texts();
    void iconsFollowTheFlags();
    void oneFormatSignalsNothing();
    void rowsAreOnlyEnabled();
};

void TstImgSizeCheckerModel::initTestCase()
{
    Q_INIT_RESOURCE(ambervault);
}

// Limits are inclusive: 104 x 118 still fits B6, while 105 x 118 does not and gives 11101. Width
// and height must both fit, so 321 x 10 fits nothing, and 0 x 0 fits everything.
void TstImgSizeCheckerModel::fits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("expected");   // B1, B2, B4, B6, Screensaver
    QTest::addColumn<bool>("invalid");
    QTest::newRow("318x238") << QSize(318, 238) << "10001" << false;
    QTest::newRow("319x238 screensaver only") << QSize(319, 238) << "00001" << false;
    QTest::newRow("104x118") << QSize(104, 118) << "11111" << false;
    QTest::newRow("105x118") << QSize(105, 118) << "11101" << false;
    QTest::newRow("321x10") << QSize(321, 10) << "00000" << true;
    QTest::newRow("0x0") << QSize(0, 0) << "11111" << false;
}

void TstImgSizeCheckerModel::fits()
{
    QFETCH(QSize, size);
    QFETCH(QString, expected);
    QFETCH(bool, invalid);
    ImgSizeCheckerModel model;
    // Before a size is judged no layout counts as fitting, so a new model is invalid.
    QVERIFY(model.isFormatInvalid());
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    model.determineFormat(size);
    QCOMPARE(layouts.count(), 1);
    QString flags;
    for (int grid = 0; grid < 5; ++grid)
        flags += model.isFormatValid(XvokenDimensions::GridSize(grid)) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(flags, expected);
    QCOMPARE(model.isFormatInvalid(), invalid);
    // A second image replaces every flag.
    model.determineFormat(320, 240);
    QCOMPARE(layouts.count(), 2);
    QVERIFY(model.isFormatValid(XvokenDimensions::GridScreensaver));
    QVERIFY(!model.isFormatValid(XvokenDimensions::GridB1));
}

// The size in brackets is the layout's limit, not that of the judged image, so it is the same
// before and after determineFormat().
void TstImgSizeCheckerModel::texts_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("B1") << 0 << "B1 (318x238)";
    QTest::newRow("B2") << 1 << "B2 (158x238)";
    QTest::newRow("B4") << 2 << "B4 (158x118)";
    QTest::newRow("B6") << 3 << "B6 (104x118)";
    QTest::newRow("Screensaver") << 4 << "Screensaver (320x240)";
}

void TstImgSizeCheckerModel::texts()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    ImgSizeCheckerModel model;
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.data(model.index(row), Qt::DisplayRole).toString(), text);
    model.determineFormat(1, 1);
    QCOMPARE(model.data(model.index(row), Qt::DisplayRole).toString(), text);
    QVERIFY(!model.data(model.index(row), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(row), Qt::EditRole).isValid());
}

// 200 x 200 fits B1 and the screensaver but is wider than the 158 pixels of B4. QIcon has no
// equality operator, so icons are compared as rendered 16 x 16 images.
void TstImgSizeCheckerModel::iconsFollowTheFlags()
{
    ImgSizeCheckerModel model;
    model.determineFormat(200, 200);
    const auto iconKey = [&model](int row) {
        return model.data(model.index(row), Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    };
    const QImage yes = QIcon(QStringLiteral(":/Icons/YesVGreen")).pixmap(16, 16).toImage();
    const QImage no = QIcon(QStringLiteral(":/Icons/NoXRed")).pixmap(16, 16).toImage();
    QVERIFY(!yes.isNull());
    // If both icons looked alike, the comparisons below could not tell a fitting layout from
    // another.
    QVERIFY(yes != no);
    QCOMPARE(iconKey(0), yes);
    QCOMPARE(iconKey(2), no);
    QCOMPARE(iconKey(4), yes);
}

// This overload takes the layout as its first argument. 159 is one pixel too wide for B4, but B6
// fits, and one fitting layout is enough to make isFormatInvalid() false.
void TstImgSizeCheckerModel::oneFormatSignalsNothing()
{
    ImgSizeCheckerModel model;
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    QVERIFY(model.determineFormat(XvokenDimensions::GridB6, 104, 118));
    QVERIFY(!model.determineFormat(XvokenDimensions::GridB4, 159, 1));
    QCOMPARE(layouts.count(), 0);
    QVERIFY(model.isFormatValid(XvokenDimensions::GridB6));
    QVERIFY(!model.isFormatValid(XvokenDimensions::GridB4));
    QVERIFY(!model.isFormatInvalid());
}

// Rows carry no selectable or editable flag, so the list is for display only.
void TstImgSizeCheckerModel::rowsAreOnlyEnabled()
{
    ImgSizeCheckerModel model;
    QCOMPARE(model.flags(model.index(0)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(model.index(4)), Qt::ItemFlags(Qt::ItemIsEnabled));
}

AMBERVAULT_TEST_WIDGETS(TstImgSizeCheckerModel)
#include "tst_imgsizecheckermodel.moc"
