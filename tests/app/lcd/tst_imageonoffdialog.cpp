/*
 * Checks an image chooser that starts from one or two image keys, offers official and imported
 * images in two lists and returns the chosen keys. Each test gets a new image store with the
 * defaults, one official image and two imported ones, and load() must be called before the lists
 * are read. In the two-image form a key changes through a drop on its label, in the one-image form
 * through a click in a list. Key 0 means that no image was chosen, even when a label shows a
 * default picture.
 */
#include "app/lcd/imageonoffdialog.h"
#include "gui/lcd/imageslistwidget.h"
#include "gui/lcd/lcddesignerimages.h"
#include "support/testmain.h"

#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// Sends the enter event and then the drop straight to the target, as in a real drag, where a
// widget gets a drop only after accepting the enter. The payload is the image key as decimal text.
// The result tells whether the enter was accepted; the drop is sent in either case.
bool dropImageOnOffTest(QWidget* target, const QByteArray& payload)
{
    QMimeData mime;
    mime.setData(QStringLiteral("imageIdx"), payload);
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted state afterwards must come from the receiver.
    enter.ignore();
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return enter.isAccepted();
}

} // namespace

// The image chooser of the screen designers: its lists, drop targets and
// preview in the two-image and the one-image form.
class TstImageOnOffDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void twoImageFormStartsFromTheKeys();
    void dropSetsOneKey_data();
    void dropSetsOneKey();
    void previewShowsTheSize();
    void oneImageFormHidesTheTargets();

private:
    std::unique_ptr<LcdDesignerImages> m_images;
    quint32 m_lamp = 0;
    quint32 m_user = 0;
};

void TstImageOnOffDialog::init()
{
    m_images = std::make_unique<LcdDesignerImages>();
    m_images->addVokenDefaults();
    // The keys are assigned by the store, so the tests keep them instead of assuming numbers.
    m_lamp = m_images->add("lamp.bmp", 60, 30, {FILTER_B6});
    m_user = m_images->add("garden.png", 100, 90, {}, DEVICE_VOKEN, CATEGORY_USER_IMAGES);
    m_images->add("wide.png", 200, 90, {}, DEVICE_VOKEN, CATEGORY_USER_IMAGES);
}

void TstImageOnOffDialog::cleanup()
{
    m_images.reset();
}

void TstImageOnOffDialog::twoImageFormStartsFromTheKeys()
{
    ImageOnOffDialog dialog(m_lamp, 0, XvokenDimensions::GridB6);
    dialog.load();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Image selection"));
    QCOMPARE(dialog.findChild<QTabWidget*>("tabWidget")->currentIndex(), 0);
    auto* official = dialog.findChild<ImagesListWidget*>("systemImagesListWidget");
    auto* imported = dialog.findChild<ImagesListWidget*>("userImagesListWidget");
    QVERIFY(official->getDraggable());
    // The defaults for this size come first, off before on, and then the added image.
    QCOMPARE(official->getImageIndices(),
             (QList<quint32>{m_images->defaultOff.value(FILTER_B6), m_images->defaultOn.value(FILTER_B6), m_lamp}));
    // Only the 100x90 image is offered for this grid. The 200x90 one is missing here, while the B1
    // and screensaver forms list both.
    QCOMPARE(imported->getImageIndices(), QList<quint32>{m_user});
    // The on label shows the lamp at its own shape, the off label the default.
    QCOMPARE(dialog.findChild<QLabel*>("lblImageOn")->pixmap(Qt::ReturnByValue).size(), QSize(48, 24));
    // The default fills the 48x48 label. The 60x30 lamp above keeps its 2:1 shape: at a width of
    // 48 its height is 30 * 48 / 60 = 24.
    QCOMPARE(dialog.findChild<QLabel*>("lblImageOff")->pixmap(Qt::ReturnByValue).size(), QSize(48, 48));
    QCOMPARE(dialog.getOnImageIdx(), m_lamp);
    QCOMPARE(dialog.getOffImageIdx(), 0u);
}

void TstImageOnOffDialog::dropSetsOneKey_data()
{
    // The payload is deliberately not a number. It is used only for the second drop, after a valid
    // key has been dropped.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("off");
    QTest::newRow("on") << "lblImageOn" << QByteArray("lamp") << true << false;
    QTest::newRow("off") << "lblImageOff" << QByteArray("lamp") << false << true;
    QTest::newRow("elsewhere") << "lblPreview" << QByteArray("lamp") << false << false;
}

void TstImageOnOffDialog::dropSetsOneKey()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, payload);
    QFETCH(bool, on);
    QFETCH(bool, off);
    // Two different start keys show at once if a drop changes the wrong one.
    ImageOnOffDialog dialog(5, 6, XvokenDimensions::GridB4);
    dialog.load();
    auto* label = dialog.findChild<QLabel*>(target);
    dropImageOnOffTest(label, QByteArray::number(m_lamp));
    QCOMPARE(dialog.getOnImageIdx(), on ? m_lamp : 5u);
    QCOMPARE(dialog.getOffImageIdx(), off ? m_lamp : 6u);
    // The larger grid scales the 60x30 lamp to 64x32. The preview label is left out, as a drop
    // there sets nothing.
    if (on || off)
        QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), QSize(64, 32));
    // A drop without a number stores no image.
    if (on) {
        // The label accepts the drag by its format alone, and text that is no number ends as key
        // 0, replacing the lamp.
        QVERIFY(dropImageOnOffTest(label, payload));
        QCOMPARE(dialog.getOnImageIdx(), 0u);
    }
}

void TstImageOnOffDialog::previewShowsTheSize()
{
    ImageOnOffDialog dialog(0, 0, XvokenDimensions::GridB1);
    dialog.load();
    auto* size = dialog.findChild<QLabel*>("labelSize");
    // The dialog is never shown in this test, so isVisible would be false in any case. isHidden
    // reads the label's own state.
    QVERIFY(size->isHidden());
    auto* imported = dialog.findChild<ImagesListWidget*>("userImagesListWidget");
    QCOMPARE(imported->count(), 2);
    imported->setCurrentRow(1);
    QCOMPARE(size->text(), QStringLiteral("Image size: (200x90)"));
    QVERIFY(!size->isHidden());
    // The 200x90 image is fitted to a width of 128: 90 * 128 / 200 = 57.6, cut to 57.
    QCOMPARE(dialog.findChild<QLabel*>("lblPreview")->pixmap(Qt::ReturnByValue).size(), QSize(128, 57));
    // Not from one of the lists: ignored.
    dialog.setPreviewImage(0);
    QCOMPARE(size->text(), QStringLiteral("Image size: (200x90)"));
}

void TstImageOnOffDialog::oneImageFormHidesTheTargets()
{
    ImageOnOffDialog dialog(m_user, XvokenDimensions::GridScreensaver);
    dialog.load();
    dialog.resize(700, 500);
    dialog.show();
    // The click below needs a window that is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.findChild<QGroupBox*>("gbImage")->isVisible());
    auto* imported = dialog.findChild<ImagesListWidget*>("userImagesListWidget");
    QVERIFY(!imported->getDraggable());
    // The imported images are on the second tab, which must be in front before an item's rectangle
    // can be clicked.
    dialog.findChild<QTabWidget*>("tabWidget")->setCurrentIndex(1);
    QCOMPARE(imported->count(), 2);
    // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(imported->viewport(), Qt::LeftButton, {}, imported->visualItemRect(imported->item(1)).center());
    // A single click both chooses the image and shows its size. The off key stays at 0 in this
    // form.
    QCOMPARE(dialog.getOnImageIdx(), imported->getImageIndex(1));
    QCOMPARE(dialog.findChild<QLabel*>("labelSize")->text(), QStringLiteral("Image size: (200x90)"));
    QCOMPARE(dialog.getOffImageIdx(), 0u);
}

AMBERVAULT_TEST_WIDGETS(TstImageOnOffDialog)
#include "tst_imageonoffdialog.moc"
