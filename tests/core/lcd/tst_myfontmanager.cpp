/*
 * Checks the static lookups of MyFontManager: font file names, flash base addresses, erase blocks,
 * code page detection and the loading of font files. The table-driven slots take their rows from
 * the matching _data slot and cast plain ints back to the enums, so out-of-range values can be
 * passed as well. QIniSettings is shared state across the whole process, so init() points it at a
 * fresh temporary folder before every row and cleanup() moves it away again. Expected log lines
 * are announced before the call that prints them, because a line that never appears fails the
 * test.
 */
#include "core/foundation/qinisettings.h"
#include "core/lcd/myfontmanager.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TstMyFontManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileNames_data();
    void fileNames();
    void baseAddresses_data();
    void baseAddresses();
    void eraseSectors_data();
    void eraseSectors();
    void eraseSectorsCoverEachFontsRoom();
    void detection_data();
    void detection();
    void codePageValues();
    void validateRaw();
    void getFont();
    void deliveredFontsAreMarked();

private:
    // Owns the folder tree that QIniSettings points into while a case runs. Destroying the object
    // deletes the folder and everything written there.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TstMyFontManager::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Qt Test runs this before every data row, not just once per slot, so no row sees files left by
// another. Only the prog folder is created here; docs and config are handed over as paths alone.
void TstMyFontManager::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QDir().mkpath(m_root->path() + "/prog");
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

void TstMyFontManager::cleanup()
{
    // The settings leave the temporary folder before reset() deletes it; the other order would
    // leave them pointing at a removed path for a moment.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TstMyFontManager::fileNames_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // Columns are code page index, size, module type and expected name. Index 3 stands for 1252,
    // size 2 gives the S7 prefix and type 41 adds XPOLU, hence S7-XPOLU-CP1252-WESTE.raw.
    QTest::newRow("1252 medium 41") << 3 << 2 << 41 << "S7-XPOLU-CP1252-WESTE.raw";
    QTest::newRow("1252 medium 38") << 3 << 2 << 38 << "S7-CP1252-WESTE.raw";
    QTest::newRow("1250 little 38") << 1 << 1 << 38 << "S8-CP1250-CROATIAN.raw";
    QTest::newRow("1257 big 41") << 7 << 3 << 41 << "S6-XPOLU-CP1257-BALTIC.raw";
    QTest::newRow("1251 big 38") << 2 << 3 << 38 << "S6-CP1251-CYRILLIC.raw";
    QTest::newRow("1253, 1254, 1255") << 4 << 1 << 38 << "S8-CP1253-GREEK.raw";
    QTest::newRow("1254") << 5 << 1 << 38 << "S8-CP1254-TURKISH.raw";
    QTest::newRow("1255") << 6 << 1 << 38 << "S8-CP1255-HEBREW.raw";
    QTest::newRow("module 40") << 3 << 2 << 40 << "";
    QTest::newRow("size 0") << 3 << 0 << 38 << "";
    QTest::newRow("code page 0") << 0 << 2 << 38 << "";
    // An index past the last code page does not give an empty result, unlike index 0: the size
    // prefix is still returned. The expected name is therefore not empty and goes through the full
    // path comparison.
    QTest::newRow("code page 8 names no file") << 8 << 2 << 38 << "S7-";
}

void TstMyFontManager::fileNames()
{
    QFETCH(int, codePage);
    QFETCH(int, size);
    QFETCH(int, type);
    QFETCH(QString, name);
    // Only the unknown module type logs a line. The rows with size 0 and code page 0 return an
    // empty name too, but no message is demanded of them.
    if (type == 40)
        QTest::ignoreMessage(QtDebugMsg, "Invalid module type 40");
    const QString result = MyFontManager::getFontFilename(quint16(codePage), MyFontManager::FontSize(size),
                                                          QBaseModuleDefs::ModuleType(type));
    if (name.isEmpty())
        QVERIFY(result.isEmpty());
    else
        QCOMPARE(result, QIniSettings::getModuleFontPath() + QDir::separator() + name);
}

void TstMyFontManager::baseAddresses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("address");
    QTest::newRow("38 little") << 38 << 1 << 0x178000;
    QTest::newRow("38 medium") << 38 << 2 << 0x170000;
    QTest::newRow("38 big") << 38 << 3 << 0x160000;
    QTest::newRow("41 little") << 41 << 1 << 0x0F0000;
    QTest::newRow("41 medium") << 41 << 2 << 0x0E0000;
    QTest::newRow("41 big") << 41 << 3 << 0x0D0000;
    QTest::newRow("38 size 0") << 38 << 0 << -1;
    QTest::newRow("41 size 4") << 41 << 4 << -1;
    QTest::newRow("module 37") << 37 << 1 << -1;
}

void TstMyFontManager::baseAddresses()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(int, address);
    // The module type has to be tested first, because the row for type 37 also expects -1. With a
    // known type and a bad size, such as 38 with size 0, the other message is due.
    if (type == 37)
        QTest::ignoreMessage(QtDebugMsg, "Invalid module type 37");
    else if (address < 0)
        QTest::ignoreMessage(QtDebugMsg, "Invalid sector type");
    QCOMPARE(MyFontManager::getFontBaseAddress(QBaseModuleDefs::ModuleType(type), MyFontManager::FontSize(size)),
             address);
}

void TstMyFontManager::eraseSectors_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<quint32>>("blocks"); // start, KiB, ...
    // The flat list holds pairs of start address and size in KiB. Here 4 KiB at 0x178000 ends at
    // 0x179000, where the second 4 KiB block begins, making 8 KiB in total.
    QTest::newRow("38 little") << 38 << 1 << QList<quint32>({0x178000, 4, 0x179000, 4});
    QTest::newRow("38 medium") << 38 << 2 << QList<quint32>({0x170000, 32});
    QTest::newRow("38 big") << 38 << 3 << QList<quint32>({0x160000, 64});
    QTest::newRow("41 little") << 41 << 1 << QList<quint32>({0xF0000, 64});
    QTest::newRow("41 medium") << 41 << 2 << QList<quint32>({0xE0000, 64});
    QTest::newRow("41 big") << 41 << 3 << QList<quint32>({0xD0000, 64});
    QTest::newRow("size 0") << 38 << 0 << QList<quint32>();
    QTest::newRow("size 4") << 41 << 4 << QList<quint32>();
    QTest::newRow("module 37") << 37 << 1 << QList<quint32>();
}

void TstMyFontManager::eraseSectors()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(QList<quint32>, blocks);
    QHash<quint32, quint32> expected;
    // Stepping by two turns the pairs into the hash that getEraseSectorList returns. An empty list
    // skips the loop, so invalid sizes and modules must yield an empty hash.
    for (int i = 0; i + 1 < blocks.size(); i += 2)
        expected.insert(blocks.at(i), blocks.at(i + 1));
    QCOMPARE(MyFontManager::getEraseSectorList(QBaseModuleDefs::ModuleType(type), MyFontManager::FontSize(size)),
             expected);
}

void TstMyFontManager::eraseSectorsCoverEachFontsRoom()
{
    // Each font's blocks run on from its base and stop short of the next font.
    for (int type : {38, 41}) {
        for (int size = 1; size <= 3; ++size) {
            const auto moduleType = QBaseModuleDefs::ModuleType(type);
            const auto fontSize = MyFontManager::FontSize(size);
            const QHash<quint32, quint32> blocks = MyFontManager::getEraseSectorList(moduleType, fontSize);
            quint32 end = quint32(MyFontManager::getFontBaseAddress(moduleType, fontSize));
            // Hops from block to block, starting at the base address. For type 38 little, end goes
            // 0x178000, 0x179000, 0x17A000 and stops, as no block starts there. The distance of
            // 0x2000 must equal the sum of all sizes; a gap or a stray block would leave the chain
            // shorter than the total.
            while (blocks.contains(end))
                end += blocks.value(end) * 1024;
            quint32 total = 0;
            for (quint32 kib : blocks)
                total += kib * 1024;
            QCOMPARE(end - quint32(MyFontManager::getFontBaseAddress(moduleType, fontSize)), total);
        }
    }
}

void TstMyFontManager::detection_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("font");
    // The result follows the order in which code pages are tried, not their position in the data:
    // cp1257 comes first in the bytes, yet 1250 is returned.
    QTest::newRow("1257 then 1250: 1250 searched first") << QByteArray("xx cp1257 yy cp1250") << 1250 << 1;
    QTest::newRow("capitals not detected") << QByteArray("CP1252") << -1 << 0;
    // The leading zero byte shows that the search must cover the whole array and not stop as a C
    // string would.
    QTest::newRow("1255 inside binary") << QByteArray::fromHex("00ff") + QByteArray("cp1255") + QByteArray(1, '\0') << 1255 << 6;
    QTest::newRow("1256 has no font") << QByteArray("cp1256") << -1 << 0;
    QTest::newRow("empty") << QByteArray() << -1 << 0;
}

void TstMyFontManager::detection()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, windows);
    QFETCH(int, font);
    QCOMPARE(MyFontManager::getCodePageFromQByteArray(bytes), windows);
    QCOMPARE(int(MyFontManager::getFontCodePageFromQByteArray(bytes)), font);
}

void TstMyFontManager::codePageValues()
{
    // The font code page is the position in this list plus one. 1256 has no font and is left out,
    // so 1255 at position 5 gives 6 and 1257 at position 6 gives 7.
    const QList<int> numbers = {1250, 1251, 1252, 1253, 1254, 1255, 1257};
    for (int i = 0; i < numbers.size(); ++i)
        QCOMPARE(int(MyFontManager::getFontCodePageFromCodePageValue(numbers.at(i))), i + 1);
    QCOMPARE(int(MyFontManager::getFontCodePageFromCodePageValue(1256)), 0);
    QCOMPARE(int(MyFontManager::getFontCodePageFromCodePageValue(0)), 0);
    QCOMPARE(MyFontManager::getMaxChunkLength(), 1024);
}

void TstMyFontManager::validateRaw()
{
    // Starts as true so that the rejected value 4 has to write false. The calls then alternate
    // between accepted and rejected values to show that the flag is set both ways; the last one
    // shows that a null flag pointer is allowed.
    bool ok = true;
    QCOMPARE(int(MyFontManager::validateFontSizeFromRaw(4, &ok)), 0);
    QVERIFY(!ok);
    QCOMPARE(int(MyFontManager::validateFontSizeFromRaw(3, &ok)), 3);
    QVERIFY(ok);
    QCOMPARE(int(MyFontManager::validateFontCodePageFromRaw(7, &ok)), 7);
    QVERIFY(ok);
    QCOMPARE(int(MyFontManager::validateFontCodePageFromRaw(8, &ok)), 0);
    QVERIFY(!ok);
    QCOMPARE(int(MyFontManager::validateFontCodePageFromRaw(2, nullptr)), 2);
}

void TstMyFontManager::getFont()
{
    // The explicit length keeps the bytes after the embedded zero: 17 characters of text plus 3
    // binary bytes make 20.
    const QByteArray content("cp1252 font bytes\x00\x01\x02", 20);
    const QString name = MyFontManager::getFontFilename(3, MyFontManager::FontBig, QBaseModuleDefs::XJALEN02);
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Load font: " + name));
    // The quint16 cast selects the overload that takes the Windows number, 1252. getFontFilename
    // above takes the index 3 for the same code page, and the enum overload below must load the
    // same file.
    QCOMPARE(MyFontManager::getFont(quint16(1252), MyFontManager::FontBig, QBaseModuleDefs::XJALEN02), content);
    // Each announced message absorbs one log line, so the second load needs its own.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Load font: " + name));
    QCOMPARE(MyFontManager::getFont(MyFontManager::CodePage1252, MyFontManager::FontBig, QBaseModuleDefs::XJALEN02),
             content);

    QTest::ignoreMessage(QtWarningMsg, "Unhandled CP 1256");
    QVERIFY(MyFontManager::getFont(quint16(1256), MyFontManager::FontBig, QBaseModuleDefs::XJALEN02).isEmpty());
    // File names differ between module types, so the file written for XJALEN02 does not satisfy a
    // request for XVOKEN01.
    const QString missing = MyFontManager::getFontFilename(3, MyFontManager::FontBig, QBaseModuleDefs::XVOKEN01);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("font NotFound " + missing));
    QVERIFY(MyFontManager::getFont(quint16(1252), MyFontManager::FontBig, QBaseModuleDefs::XVOKEN01).isEmpty());
}

AMBERVAULT_TEST_APPLESS(TstMyFontManager)
void TstMyFontManager::deliveredFontsAreMarked()
{
    // The build's own step, into a folder of the test's.
    const QString out = m_root->path() + "/prog/font";
    QProcess cmake;
    // CMake needs the -D definition ahead of -P for the script to see it. The output goes to
    // prog/font under the test root, which is where getFont looks afterwards.
    cmake.start(QStringLiteral(AMBERVAULT_CMAKE_COMMAND),
                {"-DOUT=" + out, "-P", QStringLiteral(AMBERVAULT_PLACEHOLDER_FONTS_SCRIPT)});
    QVERIFY(cmake.waitForFinished(60000));
    QCOMPARE(cmake.exitCode(), 0);
    int files = 0;
    for (quint16 codePage : {1250, 1251, 1252, 1253, 1254, 1255, 1257}) {
        for (auto type : {QBaseModuleDefs::XVOKEN01, QBaseModuleDefs::XJALEN02}) {
            for (auto size : {MyFontManager::FontLittle, MyFontManager::FontMedium, MyFontManager::FontBig}) {
                const QByteArray font = MyFontManager::getFont(codePage, size, type);
                QVERIFY(!font.isEmpty());
                QVERIFY(font.startsWith(MyFontManager::PlaceholderMarker));
                QVERIFY(MyFontManager::isPlaceholderFont(font));
                // Written by mistake, it would not pass for a loaded code page.
                QCOMPARE(MyFontManager::getCodePageFromQByteArray(font.left(256)), -1);
                ++files;
            }
        }
    }
    // 7 code pages times 2 module types times 3 sizes gives 42 files.
    QCOMPARE(files, 42);
    // The counter-example: a long array that starts with a code page name but lacks the marker
    // must not count as a placeholder.
    QVERIFY(!MyFontManager::isPlaceholderFont(QByteArray(4000, 'a').prepend("cp1252 real font")));
}

#include "tst_myfontmanager.moc"
