/*
 * Tests ImagesListWidget by filling a small images database, loading the list from it and reading
 * the rows back. Each load overload is covered: by device, by category and from the flat image
 * manager, with pictures that should be kept next to ones that fail a single condition. The other
 * tests append rows by hand to check image keys, mouse presses and the drag data.
 */
#include "core/lcd/xjalenflatmanager.h"
#include "gui/lcd/imageslistwidget.h"
#include "gui/lcd/lcddesignerimages.h"
#include "support/testmain.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QStringList namesImagesListTest(const ImagesListWidget& list)
{
    QStringList names;
    // The name is read from the tool tip because loaded items have no text of their own.
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->toolTip();
    return names;
}

} // namespace

// The icon list of the image choosers: which images each load keeps, their
// order, and what a press does in either mode.
class TstImagesListWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void deviceImagesOfALayout_data();
    void deviceImagesOfALayout();
    void layoutWithoutFilterLeavesTheListEmpty();
    void userImagesOfAnySizeThatFits();
    void namesSortAsPlainStrings();
    void indicesByRow();
    void flatImagesOfTheSize();
    void pressInClickModeReportsTheImage();
    void mimeDataCarriesTheKeyInDecimal();

private:
    // Holds the database the loads read from, so pictures must be added to it before load() is
    // called.
    std::unique_ptr<LcdDesignerImages> m_images;
};

void TstImagesListWidget::init()
{
    // Qt Test calls this before every test function and every data row, so no picture carries
    // over.
    m_images = std::make_unique<LcdDesignerImages>();
}

void TstImagesListWidget::cleanup()
{
    // Without this, the next init() would build its new database before the assignment destroyed
    // the old one.
    m_images.reset();
}

void TstImagesListWidget::deviceImagesOfALayout_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("names");
    // The numbers are cast to XvokenDimensions::GridSize in the test.
    QTest::newRow("B6") << 3 << QStringList{"b6.bmp"};
    QTest::newRow("B4") << 2 << QStringList{"b4.bmp", "both.bmp"};
    QTest::newRow("screensaver") << 4 << QStringList{"saver.bmp"};
}

void TstImagesListWidget::deviceImagesOfALayout()
{
    QFETCH(int, size);
    QFETCH(QStringList, names);
    m_images->add("b6.bmp", 104, 118, {FILTER_B6});
    // One pixel wider than b6.bmp, which is enough to be left out.
    m_images->add("b6big.bmp", 105, 118, {FILTER_B6});
    m_images->add("b4.bmp", 150, 100, {FILTER_B4});
    m_images->add("both.bmp", 100, 100, {FILTER_B4, FILTER_ON});
    m_images->add("saver.bmp", 320, 240, {FILTER_SCREENSAVER});
    // Has both layout filters but belongs to another device, so no row expects it.
    m_images->add("jalen.bmp", 100, 100, {FILTER_B6, FILTER_B4}, DEVICE_JALEN);
    ImagesListWidget list;
    list.load(DEVICE_VOKEN, XvokenDimensions::GridSize(size));
    QCOMPARE(namesImagesListTest(list), names);
    QVERIFY(!list.item(0)->icon().isNull());
    QVERIFY(list.item(0)->text().isEmpty());
}

void TstImagesListWidget::layoutWithoutFilterLeavesTheListEmpty()
{
    m_images->add("b6.bmp", 104, 118, {FILTER_B6});
    ImagesListWidget list;
    // The text must match exactly, and the test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "GridSize not handled for ImageFiltersPK 6");
    list.load(DEVICE_VOKEN, XvokenDimensions::GridNone);
    QCOMPARE(list.count(), 0);
}

void TstImagesListWidget::userImagesOfAnySizeThatFits()
{
    m_images->add("garden.png", 318, 238, {}, DEVICE_VOKEN, CATEGORY_USER_IMAGES);
    // 318 x 238 still fits B1 and 319 does not; system.png fits but is in the wrong category.
    m_images->add("huge.png", 319, 238, {}, DEVICE_VOKEN, CATEGORY_USER_IMAGES);
    m_images->add("system.png", 50, 50, {FILTER_B1});
    ImagesListWidget list;
    list.load(CATEGORY_USER_IMAGES, XvokenDimensions::GridB1);
    QCOMPARE(namesImagesListTest(list), QStringList{"garden.png"});
}

void TstImagesListWidget::namesSortAsPlainStrings()
{
    for (const char* name : {"b.png", "0100.png", "Z.png", "0010.png"})
        m_images->add(name, 10, 10, {}, DEVICE_VOKEN, CATEGORY_USER_IMAGES);
    ImagesListWidget list;
    list.load(CATEGORY_USER_IMAGES, XvokenDimensions::GridB6);
    // Order follows character codes: digits, then capitals, then small letters, so "Z" comes
    // before "b".
    QCOMPARE(namesImagesListTest(list), (QStringList{"0010.png", "0100.png", "Z.png", "b.png"}));
}

void TstImagesListWidget::indicesByRow()
{
    ImagesListWidget list;
    list.append(57, QStringLiteral("a"), QPixmap());
    list.addItem(QStringLiteral("plain item"));
    list.append(3, QStringLiteral("c"), QPixmap());
    QCOMPARE(list.getImageIndex(0), 57u);
    QCOMPARE(list.getImageIndex(1), 0u);
    QCOMPARE(list.getImageIndex(7), 0u);
    // The item without a key keeps its place as 0, so positions in the list still match rows. A
    // row past the end, such as 7 above, also gives 0.
    QCOMPARE(list.getImageIndices(), (QList<quint32>{57, 0, 3}));
}

void TstImagesListWidget::flatImagesOfTheSize()
{
    m_images->add("lamp.png", 158, 118, {FILTER_FLAT, FILTER_B4}, DEVICE_JALEN);
    m_images->add("fan.png", 158, 118, {FILTER_FLAT, FILTER_B4}, DEVICE_JALEN);
    m_images->add("0_jalen_default_on.png", 158, 118, {FILTER_FLAT, FILTER_B4}, DEVICE_JALEN);
    // Same name as the first picture but for B6, so "lamp.png" must appear only once.
    m_images->add("lamp.png", 104, 118, {FILTER_FLAT, FILTER_B6}, DEVICE_JALEN);
    XjalenFlatManager flats;
    flats.generatePixmaps(QStringLiteral("Pure Black"), Qt::black, Qt::white);
    ImagesListWidget list;
    list.load(flats, XvokenDimensions::GridB4);
    QCOMPARE(namesImagesListTest(list), (QStringList{"fan.png", "lamp.png"}));
    // The size shows that row 1 is the B4 lamp and not the 104 x 118 one.
    QCOMPARE(list.item(1)->icon().availableSizes().value(0), QSize(158, 118));
}

void TstImagesListWidget::pressInClickModeReportsTheImage()
{
    ImagesListWidget list;
    list.setDraggable(false);
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::red);
    list.append(11, QStringLiteral("a"), pixmap);
    list.append(22, QStringLiteral("b"), pixmap);
    list.resize(400, 300);
    list.show();
    // The list is shown first so that its items are laid out and visualItemRect() gives real
    // positions. Those are viewport coordinates, which is why the clicks go to the viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicked(&list, &ImagesListWidget::imageClicked);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().at(0).toUInt(), 22u);
    QCOMPARE(list.currentRow(), 1);
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, list.visualItemRect(list.item(0)).center());
    // The count stays at 1: a right click reports no image.
    QCOMPARE(clicked.count(), 1);
}

void TstImagesListWidget::mimeDataCarriesTheKeyInDecimal()
{
    // The caller owns the returned object.
    std::unique_ptr<QMimeData> mime(ImagesListWidget::createMimeData(57));
    QCOMPARE(mime->formats(), QStringList{"imageIdx"});
    QCOMPARE(mime->data("imageIdx"), QByteArray("57"));
    QCOMPARE(ImagesListWidget::readMimeData(mime.get()), 57u);
    QMimeData other;
    // Data that isn't a number reads as 0, the same answer as for no data at all.
    other.setData("imageIdx", "x1");
    QCOMPARE(ImagesListWidget::readMimeData(&other), 0u);
    QCOMPARE(ImagesListWidget::readMimeData(nullptr), 0u);
}

AMBERVAULT_TEST_WIDGETS(TstImagesListWidget)
#include "tst_imageslistwidget.moc"
