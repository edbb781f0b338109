#include "core/io/mydimlevel.h"
#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemoduledefs.h"
#include "gui/trees/treedisplayutils.h"
#include "support/testmain.h"
#include "support/testresources.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

// Walks the program's sources for resource paths and checks that each one is
// in the resources and looks the way its name promises, so a name added to
// the code without a picture, or a picture copied onto its neighbour, fails.
namespace IconResourcesTest {

// What each "%1" family of the code is filled with, as the code fills it.
QStringList familyValues(const QString& pattern)
{
    if (pattern.endsWith(QLatin1String("DimIco%1")) || pattern.endsWith(QLatin1String("Out10VIco%1"))
        || pattern.endsWith(QLatin1String("Out10v%1"))) {
        QStringList steps;
        for (int level = 0; level <= 100; ++level) {
            const QString step = MyDimLevel::getStepText(quint8(level));
            if (!steps.contains(step))
                steps << step;
        }
        return steps;
    }
    if (pattern.contains(QLatin1String("Speed%1")))
        return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    if (pattern == QLatin1String(":/PrgIcons/DaliDt%1Ico")) {
        QStringList types;
        for (int type = 0; type <= 8; ++type)
            types << QString::number(type);
        return types;
    }
    // The red/green check box's disabled pictures.
    if (pattern.endsWith(QLatin1String("Red%1")) || pattern.endsWith(QLatin1String("Green%1"))
        || pattern.endsWith(QLatin1String("Fat%1")))
        return {QString(), QStringLiteral("Gray")};
    return {};
}

struct SourcePaths
{
    QStringList paths;        // every path, families expanded, sorted
    QStringList families;     // the "%1" patterns
    QStringList unknownFamilies;
    int filesRead = 0;
};

const SourcePaths& sourcePaths()
{
    static const SourcePaths found = [] {
        SourcePaths result;
        const QRegularExpression pathPattern(
            QStringLiteral(":/(?:Icons|PrgIcons|Images|misc|XVOKEN)/[A-Za-z0-9_%./-]*"));
        // From this file's own folder: the data finder tries the build folder
        // first, which in a checkout named "src" is the checkout itself.
        const QString sources = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../../src");
        QDirIterator it(sources, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        QSet<QString> paths;
        QSet<QString> families;
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++result.filesRead;
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = pathPattern.globalMatch(text);
            while (matches.hasNext()) {
                QString path = matches.next().captured(0);
                // A sentence's full stop is no part of a name.
                while (path.endsWith(QLatin1Char('.')))
                    path.chop(1);
                if (!path.contains(QLatin1String("%1"))) {
                    paths.insert(path);
                    continue;
                }
                families.insert(path);
                const QStringList values = familyValues(path);
                if (values.isEmpty())
                    result.unknownFamilies << path;
                for (const QString& value : values)
                    paths.insert(QString(path).replace(QLatin1String("%1"), value));
            }
        }
        result.paths = paths.values();
        result.paths.sort();
        result.families = families.values();
        result.families.sort();
        result.unknownFamilies.removeDuplicates();
        return result;
    }();
    return found;
}

bool isPicturePath(const QString& path)
{
    return path.startsWith(QLatin1String(":/Icons/")) || path.startsWith(QLatin1String(":/PrgIcons/"))
        || path.startsWith(QLatin1String(":/Images/"));
}

// The picture as the trees draw it at their smallest, on a white row.
QImage rendered(const QString& path)
{
    QImage image(QSize(16, 16), QImage::Format_ARGB32);
    image.fill(Qt::white);
    const QPixmap pixmap = QIcon(path).pixmap(QSize(16, 16));
    if (pixmap.isNull())
        return QImage();
    QPainter painter(&image);
    painter.drawPixmap(0, 0, pixmap);
    return image;
}

// Pixels whose colour differs by more than a quarter of the scale in some
// channel: what an eye tells apart at a glance.
int clearlyDifferentPixels(const QImage& one, const QImage& other)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            const int channel = qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
            count += channel > 64 ? 1 : 0;
        }
    }
    return count;
}

// Two pictures of one family must differ in at least this many of the 256
// pixels of a 16-pixel icon (about 5 %); a badge digit changes one or two.
constexpr int MinDifferentPixels = 12;

// The first pair of paths drawn alike at 16 pixels, as "<path> looks like
// <path> (N pixels differ)"; neighbours only for a scale of levels, whose
// steps are one gauge pixel apart. Empty when all are told apart.
QString lookAlike(const QStringList& paths, bool scale = false)
{
    QList<QImage> images;
    for (const QString& path : paths) {
        images << rendered(path);
        if (images.last().isNull())
            return path + QStringLiteral(" does not render");
    }
    for (int i = 0; i < images.size(); ++i) {
        for (int j = i + 1; j < (scale ? qMin(i + 2, int(images.size())) : images.size()); ++j) {
            const int differ = clearlyDifferentPixels(images.at(i), images.at(j));
            if (differ < (scale ? 1 : MinDifferentPixels))
                return QStringLiteral("%1 looks like %2 (%3 pixels differ)").arg(paths.at(j), paths.at(i)).arg(differ);
        }
    }
    return QString();
}

struct TableFamily
{
    QString pattern;
    QStringList members;
    bool scale = false;   // a gauge of levels
};

// The "%1" rows of the icon table, each expanded to its values.
QList<TableFamily> tableFamilies()
{
    QList<TableFamily> families;
    QFile table(QFINDTESTDATA("../../../resources/icons/icons.tsv"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return families;
    while (!table.atEnd()) {
        const QStringList fields = QString::fromUtf8(table.readLine()).trimmed().split(QLatin1Char('\t'));
        if (fields.size() != 5 || fields.at(0).startsWith(QLatin1Char('#')) || !fields.at(0).contains(QLatin1String("%1")))
            continue;
        TableFamily family;
        family.pattern = QStringLiteral(":/") + fields.at(0);
        family.scale = fields.at(3).startsWith(QLatin1String("level="));
        for (const QString& value : fields.at(4).split(QLatin1Char(',')))
            family.members << QString(family.pattern).replace(QLatin1String("%1"), value);
        families << family;
    }
    return families;
}

// Every icon path the trees can ask for, through their own table functions.
QStringList treeIconPaths(bool ioTypes)
{
    QSet<QString> paths;
    if (ioTypes) {
        for (int type = 0; type <= 255; ++type)
            paths.insert(TreeDisplayUtils::getIconName(QBaseIoDefs::TypeIo(type)));
    } else {
        for (int type = 0; type <= 255; ++type) {
            for (int variant = 0; variant <= 255; ++variant)
                paths.insert(TreeDisplayUtils::getIconName(QBaseModuleDefs::ModuleType(type),
                                                           static_cast<unsigned char>(variant)));
        }
    }
    paths.remove(QString());
    QStringList sorted = paths.values();
    sorted.sort();
    return sorted;
}

} // namespace IconResourcesTest

class TestIconResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theWalkFindsTheSources();
    void everyPathLoads_data();
    void everyPathLoads();
    void onAndOffDiffer_data();
    void onAndOffDiffer();
    void familyMembersDiffer_data();
    void familyMembersDiffer();
    void treeKindsLookApart_data();
    void treeKindsLookApart();
};

void TestIconResources::initTestCase()
{
    initAmbervaultResources();
}

// Guards the walk itself: a wrong folder or pattern would leave every table
// below empty, and an empty table passes.
void TestIconResources::theWalkFindsTheSources()
{
    const IconResourcesTest::SourcePaths& found = IconResourcesTest::sourcePaths();
    QVERIFY2(found.unknownFamilies.isEmpty(),
             qPrintable(QStringLiteral("tell familyValues() what fills ") + found.unknownFamilies.join(u' ')));
    QVERIFY(found.filesRead > 100);
    QVERIFY(found.paths.contains(QStringLiteral(":/Icons/DefaultIco")));             // C++ source
    QVERIFY(found.paths.contains(QStringLiteral(":/PrgIcons/OpenTangoIco")));        // Designer form
    QVERIFY(found.paths.contains(QStringLiteral(":/Icons/DimIco050")));              // a family
    QVERIFY(found.paths.contains(QStringLiteral(":/Icons/NoXRedGray")));             // style sheet
    QVERIFY(found.families.contains(QStringLiteral(":/PrgIcons/DaliDt%1Ico")));
}

void TestIconResources::everyPathLoads_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : IconResourcesTest::sourcePaths().paths)
        QTest::newRow(qPrintable(path)) << path;
}

void TestIconResources::everyPathLoads()
{
    QFETCH(QString, path);
    if (path.endsWith(QLatin1Char('/'))) {
        // A folder the code lists, such as a set of wallpapers.
        QVERIFY2(!QDir(path).entryList(QDir::Files).isEmpty(), "no files in the resource folder");
        return;
    }
    QVERIFY2(QFile::exists(path), "not in the resources");
    if (!IconResourcesTest::isPicturePath(path)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.size() > 0, "empty resource");
        return;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(!QIcon(path).pixmap(QSize(16, 16)).isNull());
}

void TestIconResources::onAndOffDiffer_data()
{
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    const QStringList& paths = IconResourcesTest::sourcePaths().paths;
    int pairs = 0;
    for (const QString& path : paths) {
        QString partner;
        const int off = path.lastIndexOf(QLatin1String("Off"));
        if (off > 0)
            partner = QString(path).replace(off, 3, QStringLiteral("On"));
        else if (path.endsWith(QLatin1String("Gray")))
            partner = path.chopped(4);   // a disabled picture against its enabled one
        if (partner.isEmpty() || !paths.contains(partner))
            continue;
        QTest::newRow(qPrintable(path)) << path << partner;
        ++pairs;
    }
    QVERIFY(pairs > 50);
}

void TestIconResources::onAndOffDiffer()
{
    QFETCH(QString, off);
    QFETCH(QString, on);
    const QImage offImage = IconResourcesTest::rendered(off);
    QVERIFY(!offImage.isNull());
    QVERIFY2(offImage != IconResourcesTest::rendered(on), qPrintable(off + QStringLiteral(" looks like ") + on));
}

void TestIconResources::familyMembersDiffer_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<bool>("scale");
    for (const QString& family : IconResourcesTest::sourcePaths().families) {
        QStringList members;
        for (const QString& value : IconResourcesTest::familyValues(family))
            members << QString(family).replace(QLatin1String("%1"), value);
        // The dimming families' off level is named apart in the code.
        const QString offLevel = QString(family).replace(QLatin1String("%1"), QStringLiteral("000"));
        const bool scale = QFile::exists(offLevel);
        if (scale)
            members.prepend(offLevel);
        QTest::newRow(qPrintable(family)) << members << scale;
    }
    const QList<IconResourcesTest::TableFamily> table = IconResourcesTest::tableFamilies();
    QVERIFY(table.size() > 20);
    for (const IconResourcesTest::TableFamily& family : table) {
        if (family.members.size() >= 2)
            QTest::newRow(qPrintable(QStringLiteral("table ") + family.pattern)) << family.members << family.scale;
    }
}

void TestIconResources::familyMembersDiffer()
{
    QFETCH(QStringList, members);
    QFETCH(bool, scale);
    QVERIFY(members.size() >= 2);
    const QString failure = IconResourcesTest::lookAlike(members, scale);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestIconResources::treeKindsLookApart_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("I/O types") << IconResourcesTest::treeIconPaths(true);
    QTest::newRow("module types and variants") << IconResourcesTest::treeIconPaths(false);
}

// Each I/O kind and each module model whose table gives a name of its own must
// be told apart in the trees by its picture, not only by its text.
void TestIconResources::treeKindsLookApart()
{
    QFETCH(QStringList, paths);
    QVERIFY(paths.size() > 40);
    const QString failure = IconResourcesTest::lookAlike(paths);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

AMBERVAULT_TEST_WIDGETS(TestIconResources)
#include "tst_iconresources.moc"
