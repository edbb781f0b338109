/*
 * Checks the catalogue of colour themes: lookup by position, by name and by colour pair, and what
 * append, replace and clear do to it. All tests share one manager, and init() refills it before
 * each test function and each data row, so a test may change the themes freely. The expected
 * numbers hang together: 33 themes at positions 0 to 32, so adding or removing a theme means
 * changing them in several tests.
 */
#include "core/lcd/colorinimanager.h"
#include "support/testmain.h"

#include <QtTest>

class TstColorIniManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void catalogue_data();
    void catalogue();
    void everyThemeIsComplete();
    void themeNameFromColors_data();
    void themeNameFromColors();
    void unknownNames_data();
    void unknownNames();
    void appendKnownNameReplacesColours();
    void appendNewNameGoesLast();
    void replaceOutsideChangesNothing_data();
    void replaceOutsideChangesNothing();
    void clear();

private:
    ColorIniManager m_themes;
};

// QtTest calls this before every row. The tests that append or replace rely on it to bring the 33
// themes and their colours back for the next one.
void TstColorIniManager::init()
{
    m_themes.init();
}

// Rows cover both ends and some positions between. Dried Humus at 11 and Homegrown at 13 have the
// same colours on purpose: they can be told apart by name but not by colour.
void TstColorIniManager::catalogue_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("foreground");
    QTest::newRow("first") << 0 << "Pure Black" << "#000000" << "#ffffff";
    QTest::newRow("Pure White") << 4 << "Pure White" << "#ffffff" << "#000000";
    QTest::newRow("Dried Humus") << 11 << "Dried Humus" << "#837a5b" << "#4c0e28";
    QTest::newRow("Homegrown") << 13 << "Homegrown" << "#837a5b" << "#4c0e28";
    QTest::newRow("Underwater Blue") << 22 << "Underwater Blue" << "#156d92" << "#202334";
    QTest::newRow("last") << 32 << "Smart Dwell" << "#4078b7" << "#ffffff";
}

void TstColorIniManager::catalogue()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, background);
    QFETCH(QString, foreground);
    QCOMPARE(m_themes.getNumberOfColors(), 33);
    QCOMPARE(m_themes.getColorName(position), name);
    // Position to name and name to position have to be inverse to each other.
    QCOMPARE(m_themes.getPosition(name), position);
    QVERIFY(m_themes.contains(name));
    QCOMPARE(m_themes.getBackgroundColor(name), QColor(background));
    QCOMPARE(m_themes.getForegroundColor(name), QColor(foreground));
    // The pair must agree with the two single getters above.
    QCOMPARE(m_themes.getColorPair(name).background, QColor(background));
    QCOMPARE(m_themes.getColorPair(name).foreground, QColor(foreground));
}

void TstColorIniManager::everyThemeIsComplete()
{
    // Collecting the names in a set finds duplicates: two themes of one name would leave 32
    // entries instead of 33.
    QSet<QString> names;
    for (int i = 0; i < m_themes.getNumberOfColors(); ++i) {
        const QString name = m_themes.getColorName(i);
        QVERIFY2(m_themes.getBackgroundColor(name).isValid(), qPrintable(name));
        QVERIFY2(m_themes.getForegroundColor(name).isValid(), qPrintable(name));
        names.insert(name);
    }
    QCOMPARE(names.size(), 33);
}

// The upper-case hex digits give the same QColor as the lower-case ones in the catalogue, so the
// search compares colours and not text.
void TstColorIniManager::themeNameFromColors_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("expected");
    // Positions 11 and 13 both match; the lower one wins.
    QTest::newRow("shared colours give the first") << "#837A5B" << "#4C0E28" << "Dried Humus";
    QTest::newRow("Pure White") << "#FFFFFF" << "#000000" << "Pure White";
    // The reverse of the Pure White pair, so background and foreground aren't interchangeable in
    // the search.
    QTest::newRow("swapped colours") << "#000000" << "#FFFFFF" << "Pure Black";
    QTest::newRow("no theme has them") << "#123456" << "#654321" << QString();
}

void TstColorIniManager::themeNameFromColors()
{
    QFETCH(QString, background);
    QFETCH(QString, foreground);
    QFETCH(QString, expected);
    QCOMPARE(m_themes.getThemeNameFromColors(QColor(background), QColor(foreground)), expected);
}

// Names have to match exactly: neither case nor surrounding spaces are forgiven.
void TstColorIniManager::unknownNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << "pure black";
    QTest::newRow("trailing space") << "Pure Black ";
    QTest::newRow("empty") << QString();
}

// An unknown name is reported by position -1 and by invalid colours, never by the colours of some
// default theme.
void TstColorIniManager::unknownNames()
{
    QFETCH(QString, name);
    QCOMPARE(m_themes.getPosition(name), -1);
    QVERIFY(!m_themes.contains(name));
    QVERIFY(!m_themes.getBackgroundColor(name).isValid());
    QVERIFY(!m_themes.getForegroundColor(name).isValid());
    QVERIFY(!m_themes.getColorPair(name).background.isValid());
    QVERIFY(!m_themes.getColorPair(name).foreground.isValid());
}

// Appending a name that exists overwrites its colours in place: the count stays 33 and Lychee
// stays at 16.
void TstColorIniManager::appendKnownNameReplacesColours()
{
    m_themes.append(QStringLiteral("Lychee"), QColor(1, 2, 3), QColor(4, 5, 6));
    QCOMPARE(m_themes.getNumberOfColors(), 33);
    QCOMPARE(m_themes.getPosition(QStringLiteral("Lychee")), 16);
    QCOMPARE(m_themes.getBackgroundColor(QStringLiteral("Lychee")), QColor(1, 2, 3));
    QCOMPARE(m_themes.getThemeNameFromColors(QColor(1, 2, 3), QColor(4, 5, 6)), QStringLiteral("Lychee"));
    // No theme may have this pair once Lychee has its new colours. Dried Humus uses the same two
    // colours the other way round and so doesn't match.
    QCOMPARE(m_themes.getThemeNameFromColors(QColor("#4C0E28"), QColor("#837A5B")), QString());
}

void TstColorIniManager::appendNewNameGoesLast()
{
    m_themes.append(QStringLiteral("Night"), QColor(1, 1, 1), QColor(9, 9, 9));
    QCOMPARE(m_themes.getNumberOfColors(), 34);
    // The new theme takes the old count, 33, as its position.
    QCOMPARE(m_themes.getPosition(QStringLiteral("Night")), 33);
    QCOMPARE(m_themes.getForegroundColor(QStringLiteral("Night")), QColor(9, 9, 9));
}

// The two positions just outside the valid range of 0 to 32.
void TstColorIniManager::replaceOutsideChangesNothing_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("-1") << -1;
    QTest::newRow("33") << 33;
}

void TstColorIniManager::replaceOutsideChangesNothing()
{
    QFETCH(int, position);
    m_themes.replace(position, QColor(1, 2, 3), QColor(4, 5, 6));
    QCOMPARE(m_themes.getNumberOfColors(), 33);
    QCOMPARE(m_themes.getThemeNameFromColors(QColor(1, 2, 3), QColor(4, 5, 6)), QString());
    // The same call at the last valid position does take effect, which shows that the empty result
    // above came from the position and not from the search.
    m_themes.replace(32, QColor(1, 2, 3), QColor(4, 5, 6));
    QCOMPARE(m_themes.getThemeNameFromColors(QColor(1, 2, 3), QColor(4, 5, 6)), QStringLiteral("Smart Dwell"));
}

// An empty catalogue answers a colour search with an empty name, even for the pair of Pure Black,
// and init() can fill it again.
void TstColorIniManager::clear()
{
    m_themes.clear();
    QCOMPARE(m_themes.getNumberOfColors(), 0);
    QCOMPARE(m_themes.getThemeNameFromColors(QColor("#000000"), QColor("#FFFFFF")), QString());
    m_themes.init();
    QCOMPARE(m_themes.getNumberOfColors(), 33);
}

AMBERVAULT_TEST_GUILESS(TstColorIniManager)
#include "tst_colorinimanager.moc"
