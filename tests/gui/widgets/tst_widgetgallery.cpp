/*
 * Checks the helper widgets as they are seen: the indicator images must load at their expected
 * size, and a gallery window holding the widgets must show its texts uncut. The resources are
 * registered first, since both parts draw on them. The gallery is shown before anything is
 * measured, because widths are settled by the layout.
 */
#include "gui/widgets/myelidedlabel.h"
#include "support/testmain.h"
#include "support/testresources.h"
#include "support/widgetgallery.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

// Renders the gallery of helper widgets; with AMBERVAULT_GALLERY_PNG set it is
// also written to that file, for a look at it.
class TestWidgetGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void indicatorImagesResolve_data();
    void indicatorImagesResolve();
    void galleryShowsEveryTextWhole();
};

void TestWidgetGallery::initTestCase()
{
    initAmbervaultResources();
}

void TestWidgetGallery::indicatorImagesResolve_data()
{
    QTest::addColumn<QString>("resource");
    // Each name gives two rows, the plain image and its Gray twin, so a missing disabled-looking
    // variant fails under its own name.
    for (const char* name : {"NoXRed", "YesVGreen", "InterroAwayFat"}) {
        const QString path = QStringLiteral(":/Icons/") + QLatin1String(name);
        QTest::newRow(name) << path;
        QTest::newRow(qPrintable(path + QStringLiteral("Gray"))) << path + QStringLiteral("Gray");
    }
}

void TestWidgetGallery::indicatorImagesResolve()
{
    QFETCH(QString, resource);
    const QPixmap image(resource);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(16, 16));
}

void TestWidgetGallery::galleryShowsEveryTextWhole()
{
    QScopedPointer<QWidget> gallery(createWidgetGallery());
    gallery->show();
    QVERIFY(QTest::qWaitForWindowExposed(gallery.data()));

    const QList<QWidget*> widgets = gallery->findChildren<QWidget*>();
    // Guards the loop below, which would pass without checking anything if the gallery came up
    // nearly empty.
    QVERIFY(widgets.size() > 30);
    for (QWidget* widget : widgets) {
        auto* elided = qobject_cast<MyElidedLabel*>(widget);
        // A label set to elide is meant to be narrower than its text, so only those with eliding
        // off are held to the width rule.
        if (elided && elided->elideMode() != Qt::ElideNone)
            continue;
        const bool hasText = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)
                             || qobject_cast<QGroupBox*>(widget);
        if (!hasText || !widget->isVisible())
            continue;
        // The size hint is the width the whole text asks for; the class name and text in the
        // message tell which widget is too narrow.
        QVERIFY2(widget->width() >= widget->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 \"%2\" is cut off")
                                .arg(QLatin1String(widget->metaObject()->className()),
                                     widget->property("text").toString() + widget->property("title").toString())));
    }

    const QString file = qEnvironmentVariable("AMBERVAULT_GALLERY_PNG");
    // Saved last, after the width checks; a path that cannot be written fails the test.
    if (!file.isEmpty())
        QVERIFY(gallery->grab().save(file));
}

AMBERVAULT_TEST_WIDGETS(TestWidgetGallery)
#include "tst_widgetgallery.moc"
