/*
 * Compares cached icons with icons that Qt builds from the same paths, image by image over several
 * sizes, modes and states. The paths are gathered by walking the resource folders, which
 * initTestCase has to register first. A last test uses cache keys to show that a repeated request
 * gives the stored icon again.
 */
#include "gui/widgets/myiconcache.h"

#include "support/testmain.h"
#include "support/testresources.h"

#include <QDirIterator>
#include <QIcon>
#include <QtTest>

// The cache's icons must be Qt's own icons of the same paths: the trees, menus
// and dialogs show them, and the tests compare what they show with QIcon(path).
class TestMyIconCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsQt_data();
    void sameAsQt();
    void madeOnce();
};

void TestMyIconCache::initTestCase()
{
    initAmbervaultResources();
}

void TestMyIconCache::sameAsQt_data()
{
    QTest::addColumn<QString>("path");
    for (const char* folder : {":/Icons", ":/PrgIcons", ":/Images"}) {
        // Takes the files directly in each folder; subfolders are not entered.
        QDirIterator it(QString::fromLatin1(folder), QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path)) << path;
        }
    }
    // Paths without an image count too: the cache has to answer them just as QIcon does.
    QTest::newRow("missing resource") << QStringLiteral(":/Icons/NoSuchIcon");
    QTest::newRow("empty path") << QString();
}

void TestMyIconCache::sameAsQt()
{
    QFETCH(QString, path);
    const QIcon cached = MyIconCache::icon(path);
    const QIcon qt(path);
    QCOMPARE(cached.isNull(), qt.isNull());
    QCOMPARE(cached.availableSizes(), qt.availableSizes());
    for (int size : {16, 22, 32, 64}) {
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (QIcon::State state : {QIcon::Off, QIcon::On}) {
                const QString where = QStringLiteral("%1 px, mode %2, state %3").arg(size).arg(mode).arg(state);
                // Pixels are compared because two icons built separately have different cache keys
                // even when they look alike.
                QVERIFY2(cached.pixmap(size, mode, state).toImage() == qt.pixmap(size, mode, state).toImage(),
                         qPrintable(where));
            }
        }
    }
}

void TestMyIconCache::madeOnce()
{
    const QString path = QStringLiteral(":/Icons/DefaultIco");
    const QIcon first = MyIconCache::icon(path);
    QVERIFY(!first.isNull());
    // Copies of a QIcon share its cache key, while a newly built one gets another, so equal keys
    // mean that no second icon was made.
    QCOMPARE(MyIconCache::icon(path).cacheKey(), first.cacheKey());
    // Rules out a cache that would answer different paths with one and the same icon.
    QVERIFY(MyIconCache::icon(QStringLiteral(":/Icons/zvicon")).cacheKey() != first.cacheKey());
}

AMBERVAULT_TEST_WIDGETS(TestMyIconCache)
#include "tst_myiconcache.moc"
