/*
 * Tests the version comparison and the file helpers of Utils on real files in temporary folders.
 * The comparison treats missing segments as zeros, and the searches for firmware, changelogs and
 * licenses return a full path, or a null string when nothing fits. Some of them also use a version
 * argument that they overwrite, so tests give it a telling value beforehand to see whether it was
 * replaced, reset or left alone. The last group copies and lists folder trees. Every test creates
 * its own folders, so the slots do not depend on each other's files.
 */
#include "core/foundation/mylogrepeats.h"
#include "support/testmain.h"

#include <QtTest>

#include <QDir>
#include <QTemporaryDir>

#include "core/foundation/utils.h"
#include "support/testfiles.h"

class TestUtilsVersion : public QObject
{
    Q_OBJECT

private:
    // Builds the expected path from the folder and the name without looking at the disk, so it
    // works the same whether or not the file exists.
    static QString absolute(const QTemporaryDir& dir, const QString& name)
    {
        return QFileInfo(QDir(dir.path()), name).absoluteFilePath();
    }

    // Keeps the order of the list, so comparing the names also checks how the search sorted them.
    static QStringList names(const QFileInfoList& files)
    {
        QStringList result;
        for (const QFileInfo& file : files)
            result << file.fileName();
        return result;
    }

private slots:
    // Each case meets its lines' whole burst, whatever case ran before.
    void init() { MyLogRepeats::forgetBudgetsForTest(); }
    // When the segment counts differ the result must be exactly -1, 0 or 1. With equal counts only
    // the sign is fixed.
    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("signOnly"); // the framework's difference, not just 1

        QTest::newRow("shorter equals padded") << "1.2" << "1.2.0" << 0 << false;
        QTest::newRow("padded equals shorter") << "1.2.0" << "1.2" << 0 << false;
        QTest::newRow("two zero segments more") << "1.2.0.0" << "1.2" << 0 << false;
        // An empty string parses to a version without segments; padded with zeros it equals 0.0.
        QTest::newRow("empty equals zeros") << "" << "0.0" << 0 << false;
        QTest::newRow("identical") << "3.4.5" << "3.4.5" << 0 << false;
        QTest::newRow("longer newer by extra") << "1.2" << "1.2.1" << -1 << false;
        QTest::newRow("extra segment on a") << "1.2.0.1" << "1.2" << 1 << false;
        // The first differing segment decides, 3 against 2, and the extra 9 is not looked at.
        QTest::newRow("shared segment decides") << "1.3" << "1.2.9" << 1 << false;
        QTest::newRow("shared segment decides b") << "1.2" << "1.3.0" << -1 << false;
        // As text "1.10" would come before "1.9.9"; as numbers 10 is greater than 9.
        QTest::newRow("numeric not textual") << "1.10" << "1.9.9" << 1 << false;
        QTest::newRow("empty older") << "" << "1" << -1 << false;
        QTest::newRow("same length newer") << "2.0.0" << "1.9.9" << 1 << true;
        QTest::newRow("same length older") << "1.9" << "1.10" << -1 << true;
    }

    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QFETCH(bool, signOnly);

        const int result = Utils::compareVersion(QVersionNumber::fromString(a), QVersionNumber::fromString(b));
        // Reduces any difference to its sign: 5 gives 1 - 0 = 1, -5 gives 0 - 1 = -1, and 0 stays
        // 0.
        if (signOnly)
            QCOMPARE((result > 0) - (result < 0), expected);
        else
            QCOMPARE(result, expected);
    }

    // Comparing versions of different lengths logs two lines, the question and the outcome. Each
    // has to be registered before the call, and one that fails to appear fails the test.
    void compareVersionLogsTheLongerNewer()
    {
        QTest::ignoreMessage(QtInfoMsg, "1.2 ?= 1.2.1");
        QTest::ignoreMessage(QtInfoMsg, "1.2 < 1.2.1");
        QCOMPARE(Utils::compareVersion(QVersionNumber(1, 2), QVersionNumber(1, 2, 1)), -1);

        QTest::ignoreMessage(QtInfoMsg, "1.2.0 ?= 1.2");
        QTest::ignoreMessage(QtInfoMsg, "1.2.0 == 1.2");
        QCOMPARE(Utils::compareVersion(QVersionNumber(1, 2, 0), QVersionNumber(1, 2)), 0);
    }

    void highestFileIsGreatestVersion()
    {
        QTemporaryDir dir;
        TestFiles::write(dir.path(), "XJERV04-1.9.bin", "a");
        TestFiles::write(dir.path(), "XJERV04-1.10.bin", "b");
        TestFiles::write(dir.path(), "XJERV04-1.9.bin.md5", "c");
        TestFiles::write(dir.path(), "OTHER-7.0.bin", "d");

        // By name 1.9 comes first; the greater version is 1.10.
        QVersionNumber version(9, 9);
        // The version goes in as 9.9, above every matching file, and comes out as 1.10: the old
        // value is no limit, it is simply replaced. OTHER-7.0.bin has a greater version but the
        // wrong prefix.
        QCOMPARE(Utils::getHighestFileVersionInPath(dir.path(), "XJERV04-", ".bin", version),
                 absolute(dir, "XJERV04-1.10.bin"));
        QCOMPARE(version, QVersionNumber(1, 10));

        // With no suffix the checksum companion matches, sorts first and is skipped.
        version = QVersionNumber();
        QCOMPARE(Utils::getHighestFileVersionInPath(dir.path(), "XJERV04-", "", version),
                 absolute(dir, "XJERV04-1.10.bin"));
        QCOMPARE(version, QVersionNumber(1, 10));
    }

    // All rows search with an empty suffix, so endings such as .tar stay in the text after the
    // version and must not disturb it.
    void highestFileVersionRows_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QVersionNumber>("version");
        // By name 9.0.0 would win, since "9" sorts after "1"; by number 10 wins.
        QTest::newRow("9.0.0 against 10.0.0") << QStringList{"X-9.0.0.tar", "X-10.0.0.tar"} << "X-10.0.0.tar"
                                              << QVersionNumber(10, 0, 0);
        QTest::newRow("10.0.0 against 9.9.9") << QStringList{"X-10.0.0", "X-9.9.9"} << "X-10.0.0"
                                              << QVersionNumber(10, 0, 0);
        // With equal versions the name that sorts last is taken, which makes the result
        // independent of the order in which the folder lists its files.
        QTest::newRow("equal versions: first name descending") << QStringList{"X-2.0.0-a", "X-2.0.0-b"} << "X-2.0.0-b"
                                                                << QVersionNumber(2, 0, 0);
        // "zeta" holds no version and so counts as lower than 0.1, although its name sorts later.
        QTest::newRow("unversioned loses to a version") << QStringList{"X-zeta", "X-0.1"} << "X-0.1"
                                                        << QVersionNumber(0, 1);
    }

    void highestFileVersionRows()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        QFETCH(QVersionNumber, version);
        QTemporaryDir dir;
        for (const QString& name : names)
            TestFiles::write(dir.path(), name, "x");
        QVersionNumber found;
        QCOMPARE(Utils::getHighestFileVersionInPath(dir.path(), "X-", "", found), absolute(dir, expected));
        QCOMPARE(found, version);
    }

    // The prefix is given in lower case but also matches MOD-2.0.bin. The path comes back with the
    // file's own spelling.
    void highestFileIgnoresCase()
    {
        QTemporaryDir dir;
        TestFiles::write(dir.path(), "mod-1.0.bin");
        TestFiles::write(dir.path(), "MOD-2.0.bin");

        QVersionNumber version;
        QCOMPARE(Utils::getHighestFileVersionInPath(dir.path(), "mod-", ".bin", version),
                 absolute(dir, "MOD-2.0.bin"));
        QCOMPARE(version, QVersionNumber(2, 0));
    }

    void highestFileEdgeCases()
    {
        QTemporaryDir dir;
        TestFiles::write(dir.path(), "XJERV04-beta.bin");
        TestFiles::write(dir.path(), "ONLY-1.0.md5");

        QVersionNumber version(1, 2, 3);
        // A file whose name holds no version is still returned when it is the only match, and the
        // version is reset to null.
        QCOMPARE(Utils::getHighestFileVersionInPath(dir.path(), "XJERV04-", ".bin", version),
                 absolute(dir, "XJERV04-beta.bin"));
        QVERIFY(version.isNull());

        version = QVersionNumber(1, 2, 3);
        // The only match is a checksum file, which is skipped, so the result is the same as for no
        // match at all: null path, null version.
        QVERIFY(Utils::getHighestFileVersionInPath(dir.path(), "ONLY-", "", version).isNull());
        QVERIFY(version.isNull());

        version = QVersionNumber(1, 2, 3);
        QVERIFY(Utils::getHighestFileVersionInPath(dir.path(), "NONE-", ".bin", version).isNull());
        QVERIFY(version.isNull());

        // A missing folder leaves the version as it was.
        version = QVersionNumber(1, 2, 3);
        QVERIFY(Utils::getHighestFileVersionInPath(dir.filePath("missing"), "XJERV04-", ".bin", version).isNull());
        QCOMPARE(version, QVersionNumber(1, 2, 3));
    }

    // Here the version is also an input. A null version asks for the highest file, any other for
    // exactly that version. The names write it with underscores, so v02_01_05 is 2.1.5, and the
    // .txt file is left out in spite of its 4.0.0.
    void highestMhx()
    {
        QTemporaryDir dir;
        TestFiles::write(dir.path(), "Master-v02_01_05.mhx");
        TestFiles::write(dir.path(), "Master-v02_01_04.mhx");
        TestFiles::write(dir.path(), "Master-v03_00_00.mhx");
        TestFiles::write(dir.path(), "Master-v04_00_00.txt");
        const QString folder = QDir(dir.path()).path();

        QVersionNumber version(2, 1, 5);
        // 3.0.0 is in the folder too, but the requested 2.1.5 is what must be returned.
        QCOMPARE(Utils::getHighestMhxVersionInPath(dir.path(), version), folder + "/Master-v02_01_05.mhx");
        QCOMPARE(version, QVersionNumber(2, 1, 5));

        version = QVersionNumber();
        QCOMPARE(Utils::getHighestMhxVersionInPath(dir.path(), version), folder + "/Master-v03_00_00.mhx");
        QCOMPARE(version, QVersionNumber(3, 0, 0));

        // No file is version 2.2, and the lower 2.1.5 is not offered instead. The version is then
        // set to 0.0.0, which has three segments and so is not the null version.
        version = QVersionNumber(2, 2);
        QVERIFY(Utils::getHighestMhxVersionInPath(dir.path(), version).isNull());
        QCOMPARE(version, QVersionNumber(0, 0, 0));

        version = QVersionNumber(2, 1, 5);
        // A folder that does not exist returns before the version is touched, unlike a folder
        // without a match.
        QVERIFY(Utils::getHighestMhxVersionInPath(dir.filePath("missing"), version).isNull());
        QCOMPARE(version, QVersionNumber(2, 1, 5));
    }

    // The module name is part of the searched name, so the 9.9 of another module does not win over
    // 1.1.
    void changelog()
    {
        QTemporaryDir dir;
        TestFiles::write(dir.path(), "changelog-XJERV04-1.0.md");
        TestFiles::write(dir.path(), "changelog-XJERV04-1.1.md");
        TestFiles::write(dir.path(), "changelog-ZZZ-9.9.md");

        QCOMPARE(Utils::getFirmwareChangelogInPath(dir.path(), "XJERV04"), absolute(dir, "changelog-XJERV04-1.1.md"));
        QVERIFY(Utils::getFirmwareChangelogInPath(dir.path(), "NOPE").isNull());
        QVERIFY(Utils::getFirmwareChangelogInPath(dir.filePath("missing"), "XJERV04").isNull());
    }

    // The module name is turned to lower case before the folder is looked up: XJERV04 finds
    // xjerv04-licenses.
    void licensesUseLowerCaseFolder()
    {
        QTemporaryDir dir;
        TestFiles::write(dir.path(), "xjerv04-licenses/license.manifest", "zlib\n");
        TestFiles::write(dir.path(), "ABC-licenses/license.manifest", "gpl\n");
        TestFiles::write(dir.path(), "empty-licenses/other.txt");

        QCOMPARE(Utils::getLicensesInPath(dir.path(), "XJERV04"),
                 absolute(dir, "xjerv04-licenses/license.manifest"));
        // The folder on disk is in upper case while the lookup uses abc-licenses, so it is not
        // found. This expectation relies on a case-sensitive file system.
        QVERIFY(Utils::getLicensesInPath(dir.path(), "ABC").isNull());
        // The folder exists but has no license.manifest; the folder alone is not enough.
        QVERIFY(Utils::getLicensesInPath(dir.path(), "empty").isNull());
        QVERIFY(Utils::getLicensesInPath(dir.path(), "missing").isNull());
    }

    // Each entry is appended to the temporary folder's path, which is why the non-empty ones start
    // with a slash. A path to a folder lists its files, anything else is matched as a name or
    // wildcard.
    void searchFileInPath_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QStringList>("expected");

        // The sub-folder and its inner.txt are missing from the expected list, so the search
        // neither goes down nor returns folders.
        QTest::newRow("folder lists its files") << "" << QStringList{"A.txt", "b.txt", "c.log"};
        QTest::newRow("wildcard") << "/*.txt" << QStringList{"A.txt", "b.txt"};
        QTest::newRow("one file") << "/c.log" << QStringList{"c.log"};
        QTest::newRow("sub-folder") << "/sub" << QStringList{"inner.txt"};
        QTest::newRow("no match") << "/*.bin" << QStringList{};
        QTest::newRow("missing folder") << "/missing/*.txt" << QStringList{};
    }

    void searchFileInPath()
    {
        QFETCH(QString, relativePath);
        QFETCH(QStringList, expected);

        QTemporaryDir dir;
        // The files are created out of order, so the expected lists also show that the result is
        // sorted.
        TestFiles::write(dir.path(), "b.txt");
        TestFiles::write(dir.path(), "A.txt");
        TestFiles::write(dir.path(), "c.log");
        TestFiles::write(dir.path(), "sub/inner.txt");

        QCOMPARE(names(Utils::searchFileInPath(dir.path() + relativePath)), expected);
    }

    // Files already in the destination win at every depth, while missing files and folders are
    // added. The contents say "old" or "new" to show which side each file came from.
    void pathCopyKeepsExistingFiles()
    {
        QTemporaryDir source;
        QTemporaryDir destination;
        TestFiles::write(source.path(), "a.txt", "new a");
        TestFiles::write(source.path(), "b.txt", "new b");
        TestFiles::write(source.path(), "sub/c.txt", "new c");
        TestFiles::write(source.path(), "sub/deeper/d.txt", "new d");
        TestFiles::write(destination.path(), "a.txt", "old a");
        TestFiles::write(destination.path(), "sub/c.txt", "old c");

        // The destination comes first and the source second; swapping them would copy the wrong
        // way.
        pathCopy(destination.path(), source.path());

        QCOMPARE(TestFiles::read(destination.filePath("a.txt")), QByteArray("old a"));
        QCOMPARE(TestFiles::read(destination.filePath("b.txt")), QByteArray("new b"));
        QCOMPARE(TestFiles::read(destination.filePath("sub/c.txt")), QByteArray("old c"));
        QCOMPARE(TestFiles::read(destination.filePath("sub/deeper/d.txt")), QByteArray("new d"));
    }

    // Neither "new" nor "new/folder" exists, so the copy has to create both levels before the
    // first file is written.
    void pathCopyCreatesMissingDestination()
    {
        QTemporaryDir source;
        QTemporaryDir root;
        TestFiles::write(source.path(), "top.txt", "top");
        TestFiles::write(source.path(), "sub/inner.txt", "inner");
        const QString destination = root.filePath("new/folder");

        pathCopy(destination, source.path());

        QCOMPARE(TestFiles::read(destination + "/top.txt"), QByteArray("top"));
        QCOMPARE(TestFiles::read(destination + "/sub/inner.txt"), QByteArray("inner"));
    }

    // The destination lies inside the source, so a copy that met its own output while walking the
    // tree would go down without end. The missing backup/backup shows that the destination is not
    // copied into itself.
    void pathCopyIntoItsOwnSubFolderEnds()
    {
        QTemporaryDir source;
        TestFiles::write(source.path(), "a.txt", "a");
        TestFiles::write(source.path(), "sub/b.txt", "b");

        pathCopy(source.filePath("backup"), source.path());

        QCOMPARE(TestFiles::read(source.filePath("backup/a.txt")), QByteArray("a"));
        QCOMPARE(TestFiles::read(source.filePath("backup/sub/b.txt")), QByteArray("b"));
        QVERIFY(!QFileInfo::exists(source.filePath("backup/backup")));
    }

    // A missing source is logged and nothing is created, not even an empty destination.
    void pathCopyFromMissingSource()
    {
        QTemporaryDir root;
        QTest::ignoreMessage(QtDebugMsg, "!dir.exists()");
        pathCopy(root.filePath("destination"), root.filePath("missing"));
        QVERIFY(!QFileInfo::exists(root.filePath("destination")));
    }

    // Every level adds one "  |-" in front of the name, so deep.txt, two folders down, has two of
    // them and top.txt none. Qt Test accepts the registered messages in any order, so this proves
    // that each line appears, not the sequence.
    void showPathListLogsTheTree()
    {
        QTemporaryDir dir;
        TestFiles::write(dir.path(), "top.txt");
        TestFiles::write(dir.path(), "sub/inner.txt");
        TestFiles::write(dir.path(), "sub/deeper/deep.txt");

        QTest::ignoreMessage(QtDebugMsg, qPrintable("showPathList of " + dir.path() + " :"));
        QTest::ignoreMessage(QtDebugMsg, "Dir sub");
        QTest::ignoreMessage(QtDebugMsg, "  |-Dir deeper");
        QTest::ignoreMessage(QtDebugMsg, "  |-  |-deep.txt");
        QTest::ignoreMessage(QtDebugMsg, "  |-inner.txt");
        QTest::ignoreMessage(QtDebugMsg, "top.txt");
        QTest::ignoreMessage(QtDebugMsg, "==========END========== showPathList");
        showPathList(dir.path());

        // For a missing folder this message has to come out as well, registered separately for the
        // second call.
        QTest::ignoreMessage(QtDebugMsg, "!dir.exists()");
        showPathList(dir.filePath("missing"));
    }
};

AMBERVAULT_TEST_APPLESS(TestUtilsVersion)
#include "tst_utilsversion.moc"
