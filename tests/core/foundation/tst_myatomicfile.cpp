/*
 * Exercises the replacement of a file through a temporary one beside it: open, write, sync, close,
 * rename. One group of tests makes a chosen step fail through TestFailingDisk and checks that the
 * old content and a clean folder remain. Others cover what the new file takes over from the old,
 * names near the length limit, the removal of leftovers and the stamp that tells one state of a
 * file from another. The last test sends the writers that build on MyAtomicFile through the same
 * cases of owner and mode, some as root and some as an ordinary user. Each data row works in a
 * temporary folder of its own.
 */
#include "core/foundation/myatomicfile.h"
#include "core/foundation/utils.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testfailingdisk.h"
#include "support/testfileuser.h"
#include "support/testfiles.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

// A file replaced only whole, once synced: every failing step keeps the old
// file and no temporary one, and says why in the system's words.
class TestMyAtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesAndReplaces_data();
    void writesAndReplaces();
    void failingStepKeepsTheOldFile_data();
    void failingStepKeepsTheOldFile();
    void modes_data();
    void modes();
    void namesNearTheLimit_data();
    void namesNearTheLimit();
    void leftoversOfItsOwnFileOnly_data();
    void leftoversOfItsOwnFileOnly();
    void stampFollowsTheContent();
    void everyWriterKeepsWhatTheFileSystemSays_data();
    void everyWriterKeepsWhatTheFileSystemSays();

private:
    QStringList entries() const
    {
        // Hidden and system entries are listed too, so a temporary file under any name shows up in
        // the comparisons.
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMyAtomicFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestMyAtomicFile::cleanup()
{
    // Deletes the folder after each row, also after a failed one.
    m_dir.reset();
}

void TestMyAtomicFile::writesAndReplaces_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("new file") << false << QByteArray("new content");
    QTest::newRow("replaces") << true << QByteArray("new content");
    QTest::newRow("empty content") << true << QByteArray();
    // 3145735 bytes: several megabytes with an odd rest, so the end does not fall on a block
    // boundary.
    QTest::newRow("large") << true << QByteArray(3 * 1024 * 1024 + 7, 'x');
}

void TestMyAtomicFile::writesAndReplaces()
{
    QFETCH(bool, existing);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir->filePath("villa.obx");
    if (existing)
        TestFiles::write(m_dir->path(), "villa.obx", "old content");
    // On success the reason must not be written to; the marker would show even an assignment of an
    // empty text.
    QString reason = "untouched";
    QVERIFY(MyAtomicFile::writeFile(path, bytes, &reason));
    QCOMPARE(reason, QString("untouched"));
    QCOMPARE(TestFiles::read(path), bytes);
    QCOMPARE(entries(), QStringList{"villa.obx"});
}

void TestMyAtomicFile::failingStepKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("error");
    // A row fails either at a named step, with limit -1, or by byte count, with step "none" and
    // the number of bytes the disk still takes.
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("reason");

    QTest::newRow("read-only folder") << "open" << EACCES << qint64(-1) << "Permission denied";
    QTest::newRow("read-only file system") << "open" << EROFS << qint64(-1) << "Read-only file system";
    QTest::newRow("write EIO") << "write" << EIO << qint64(-1) << "Input/output error";
    QTest::newRow("disk full at byte 0") << "none" << ENOSPC << qint64(0) << "No space left on device";
    QTest::newRow("disk full at byte 1000") << "none" << ENOSPC << qint64(1000) << "No space left on device";
    // The limits all lie below the 200000 bytes the test writes, so each one is reached. 65537 is
    // one byte more than 64 KiB, so the failure comes after a good part has already been written.
    QTest::newRow("quota at byte 65537") << "none" << EDQUOT << qint64(65537) << "Disk quota exceeded";
    QTest::newRow("file size limit at byte 4096") << "none" << EFBIG << qint64(4096) << "File too large";
    QTest::newRow("sync EIO") << "sync" << EIO << qint64(-1) << "Input/output error";
    QTest::newRow("sync ENOSPC") << "sync" << ENOSPC << qint64(-1) << "No space left on device";
    QTest::newRow("close EIO") << "close" << EIO << qint64(-1) << "Input/output error";
    QTest::newRow("close EDQUOT") << "close" << EDQUOT << qint64(-1) << "Disk quota exceeded";
    QTest::newRow("rename EIO") << "rename" << EIO << qint64(-1) << "Input/output error";
    QTest::newRow("rename immutable") << "rename" << EPERM << qint64(-1) << "Operation not permitted";
}

void TestMyAtomicFile::failingStepKeepsTheOldFile()
{
    QFETCH(QString, step);
    QFETCH(int, error);
    QFETCH(qint64, limit);
    QFETCH(QString, reason);

    const QString path = TestFiles::write(m_dir->path(), "villa.obx", "old content");
    QString told;
    {
        // Confined to a block, so the content and the folder are then read with the disk working
        // again.
        TestFailingDisk disk(TestFailingDisk::stepNamed(step), error, limit);
        QVERIFY(!MyAtomicFile::writeFile(path, QByteArray(200000, 'n'), &told));
    }
    QCOMPARE(told, reason);
    QCOMPARE(TestFiles::read(path), QByteArray("old content"));
    QCOMPARE(entries(), QStringList{"villa.obx"});

    // The error number itself, for the log and the caller.
    MyAtomicFile file(path);
    // Declared after the file, so it is destroyed first: the file's own destructor then runs on a
    // working disk.
    TestFailingDisk disk(TestFailingDisk::stepNamed(step), error, limit);
    // The chain stops at the first step that fails. Which call reports the error depends on the
    // step, so only the chain as a whole is checked, then the error number it left.
    const bool done = file.open() && file.write(QByteArray(200000, 'n')) == 200000 && file.commit();
    QVERIFY(!done);
    QCOMPARE(file.errorNumber(), error);
    QCOMPARE(file.reason(), reason);
}

void TestMyAtomicFile::modes_data()
{
    // Permission bits in octal; -1 means that no file exists before the write.
    QTest::addColumn<int>("existingMode");
    QTest::addColumn<int>("expected");
    // New: owner only, as asked; existing: its own mode, whatever was asked.
    QTest::newRow("new, owner only") << -1 << 0600;
    QTest::newRow("existing 0644 kept") << 0644 << 0644;
    QTest::newRow("existing 0640 kept") << 0640 << 0640;
    // A usual umask of 022 would cut a newly created file down to 0644, so keeping 0666 needs the
    // mode to be set explicitly.
    QTest::newRow("existing 0666 kept") << 0666 << 0666;
}

void TestMyAtomicFile::modes()
{
    QFETCH(int, existingMode);
    QFETCH(int, expected);
    const QString path = m_dir->filePath("villa.obx");
    if (existingMode >= 0) {
        TestFiles::write(m_dir->path(), "villa.obx", "old");
        // Set by chmod, since the mode of a file just created depends on the umask of the process.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(existingMode)), 0);
    }
    // Owner-only access is asked for in every row, but it may take effect only where no file
    // exists yet.
    QVERIFY(MyAtomicFile::writeFile(path, "new", nullptr, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type and keeps the permission bits with the set-id and sticky bits.
    QCOMPARE(int(info.st_mode & 07777), expected);
}

void TestMyAtomicFile::namesNearTheLimit_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("written");
    // The temporary name is seven bytes longer than a short name; a long one
    // is shortened, so each name the folder takes can be written again.
    QTest::newRow("200 bytes") << 200 << true;
    // The last name that fits with its temporary ending: 248 + 7 = 255 bytes. At 249 the sum is
    // 256, so from there on the temporary name has to be shortened.
    QTest::newRow("248 bytes") << 248 << true;
    QTest::newRow("249 bytes") << 249 << true;
    QTest::newRow("254 bytes") << 254 << true;
    QTest::newRow("255 bytes") << 255 << true;
    QTest::newRow("256 bytes: refused with its reason") << 256 << false;
}

void TestMyAtomicFile::namesNearTheLimit()
{
    QFETCH(int, bytes);
    QFETCH(bool, written);
    // ".obx" takes four bytes, so the whole name has exactly the number of bytes of the row.
    const QString name = QString(bytes - 4, QLatin1Char('a')) + ".obx";
    const QString path = m_dir->filePath(name);
    QString reason;
    // The first write creates the file and the one further down replaces it; both need a temporary
    // name that fits.
    QCOMPARE(MyAtomicFile::writeFile(path, "first", &reason), written);
    if (!written) {
        QCOMPARE(reason, QString("File name too long"));
        QVERIFY(entries().isEmpty());
        return;
    }
    QVERIFY2(MyAtomicFile::writeFile(path, "second", &reason), qPrintable(reason));
    QCOMPARE(TestFiles::read(path), QByteArray("second"));
    QCOMPARE(entries(), QStringList{name});

    // A name of characters of several bytes is never cut inside one.
    const QString wide = QString((bytes - 4) / 2, QChar(0x00e9)) + ".obx";
    // In UTF-8 this character takes two bytes. The 255 row gives 251 / 2 = 125 of them, so a name
    // of 250 + 4 = 254 bytes, long enough that its temporary name must be shortened.
    QVERIFY2(MyAtomicFile::writeFile(m_dir->filePath(wide), "wide", &reason), qPrintable(reason));
    QVERIFY2(MyAtomicFile::writeFile(m_dir->filePath(wide), "wide again", &reason), qPrintable(reason));
    QCOMPARE(TestFiles::read(m_dir->filePath(wide)), QByteArray("wide again"));
}

void TestMyAtomicFile::leftoversOfItsOwnFileOnly_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("removed");
    // A leftover is the full file name, then ".~", then exactly five letters or digits. The rows
    // marked false each miss one part of this, and removing them would delete files that belong to
    // someone else.
    QTest::newRow("own temporary file") << "villa.obx.~Ab3dE" << true;
    QTest::newRow("own, digits") << "villa.obx.~12345" << true;
    QTest::newRow("a user's backup") << "villa.obx.backup" << false;
    QTest::newRow("the framework's pattern") << "villa.obx.Ab3dEf" << false;
    QTest::newRow("four characters") << "villa.obx.~Ab3d" << false;
    QTest::newRow("six characters") << "villa.obx.~Ab3dEf" << false;
    QTest::newRow("not a name character") << "villa.obx.~Ab3d-" << false;
    QTest::newRow("another project's") << "house.obx.~Ab3dE" << false;
    QTest::newRow("prefix of another name") << "avilla.obx.~Ab3dE" << false;
    // The slash at the end tells the test to make a folder. Its name fits the pattern, but only
    // files may be removed.
    QTest::newRow("a folder of that name") << "villa.obx.~Ab3dE/" << false;
}

void TestMyAtomicFile::leftoversOfItsOwnFileOnly()
{
    QFETCH(QString, other);
    QFETCH(bool, removed);
    const QString path = TestFiles::write(m_dir->path(), "villa.obx", "project");
    if (other.endsWith('/'))
        QVERIFY(QDir(m_dir->path()).mkdir(other.chopped(1)));
    else
        TestFiles::write(m_dir->path(), other, "left");
    // The return value is the number of files removed.
    QCOMPARE(MyAtomicFile::removeLeftovers(path), removed ? 1 : 0);
    QCOMPARE(QFileInfo::exists(m_dir->filePath(other)), !removed);
    QCOMPARE(TestFiles::read(path), QByteArray("project"));

    // The prefix a writer of the path uses is the pattern removed.
    QCOMPARE(MyAtomicFile::temporaryPrefix(path), m_dir->filePath("villa.obx.~"));
}

void TestMyAtomicFile::stampFollowsTheContent()
{
    const QString path = m_dir->filePath("villa.obx");
    // A missing file has an empty stamp and an existing one never does, so the creation of the
    // file also shows as a change.
    QVERIFY(MyAtomicFile::fileStamp(path).isEmpty());
    QVERIFY(MyAtomicFile::writeFile(path, "one"));
    const QByteArray first = MyAtomicFile::fileStamp(path);
    QVERIFY(!first.isEmpty());
    // Without a write in between the stamp must repeat, or an unchanged file would look changed.
    QCOMPARE(MyAtomicFile::fileStamp(path), first);
    // Same size, same second: the replaced file is another one.
    QVERIFY(MyAtomicFile::writeFile(path, "two"));
    QVERIFY(MyAtomicFile::fileStamp(path) != first);
}

namespace tstmyatomicfile {

// Each writer that replaces a file through MyAtomicFile, writing the file at
// path; false when it refused.
bool writeAs(const QString& writer, const QString& path)
{
    if (writer == QLatin1String("bytes"))
        return MyAtomicFile::writeFile(path, "new content");
    if (writer == QLatin1String("project")) {
        MyObxManager project;
        project.createSystemClocks(true);
        return MyObxFileWriter(project).saveObxToDisk(path, true, true, true);
    }
    // This writer takes a folder and chooses the file name itself, so the path passed in must be
    // the one fileOf() gives.
    if (writer == QLatin1String("module report"))
        return Utils::generateModuleListCsv({}, QFileInfo(path).absolutePath());
    return false;
}

QString fileOf(const QString& writer, const QString& folder)
{
    // Has to agree with writeAs(): with another name the test would prepare one file and the
    // writer would replace a different one.
    return folder + QLatin1Char('/')
           + (writer == QLatin1String("module report") ? QString::fromLatin1(Utils::ModuleReportCsvName)
                                                        : QStringLiteral("villa.obx"));
}

} // namespace tstmyatomicfile

void TestMyAtomicFile::everyWriterKeepsWhatTheFileSystemSays_data()
{
    QTest::addColumn<QString>("writer");
    // The old file's owner (root or an ordinary user), its mode, who saves.
    QTest::addColumn<bool>("userOwns");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("userSaves");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("refusal");
    // Each writer meets the same seven cases, so one that went round the shared checks would fail
    // under its own name. An empty refusal means that the write must succeed.
    for (const char* writer : {"bytes", "project", "module report"}) {
        const QString w = QString::fromLatin1(writer);
        QTest::newRow(qPrintable(w + ": the user's read-only file is refused"))
            << w << true << 0444 << true << false << "Permission denied";
        QTest::newRow(qPrintable(w + ": another's file the user may not write is refused"))
            << w << false << 0644 << true << false << "Permission denied";
        QTest::newRow(qPrintable(w + ": the user's own file is replaced"))
            << w << true << 0640 << true << false << QString();
        // Root may write despite mode 0444, but the new file must be read-only again.
        QTest::newRow(qPrintable(w + ": root replaces a read-only file, its mode kept"))
            << w << false << 0444 << false << false << QString();
        QTest::newRow(qPrintable(w + ": root keeps the user's owner and group"))
            << w << true << 0600 << false << false << QString();
        // A change of owner can clear the set-group-id bit, so a writer that sets the mode first
        // and the owner second could lose it.
        QTest::newRow(qPrintable(w + ": the set-group-id bit survives the owner"))
            << w << true << 02660 << false << false << QString();
        QTest::newRow(qPrintable(w + ": a folder at the path")) << w << false << 0755 << false << true
                                                                 << "Is a directory";
    }
}

// Whatever writes it, a file keeps what the file system says of it: a user
// may not replace what they may not write (root may), and the new file takes
// the old one's owner, group and mode.
void TestMyAtomicFile::everyWriterKeepsWhatTheFileSystemSays()
{
    QFETCH(QString, writer);
    QFETCH(bool, userOwns);
    QFETCH(int, mode);
    QFETCH(bool, userSaves);
    QFETCH(bool, folder);
    QFETCH(QString, refusal);
    // Files of two users: only root can make them.
    if (!folder && !TestFileUser::isRoot())
        QSKIP("Giving a file to another user needs root");
    // The user reaches the folder.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    // A temporary folder is open to its owner only, which is why its mode was widened to 0755
    // first; otherwise the user would be refused by the folder and not by the file.
    const QString path = tstmyatomicfile::fileOf(writer, m_dir->path());
    const QByteArray old("old content");
    if (folder) {
        QVERIFY(QDir().mkdir(path));
    } else {
        TestFiles::write(m_dir->path(), QFileInfo(path).fileName(), old);
        if (userOwns)
            QVERIFY(TestFileUser::giveTo(path));
        // Set after the file is given away, since a change of owner can clear the set-group-id bit
        // of the 02660 row.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
    }
    // Taken before any write, as the owner, group and mode that must be found again at the end,
    // after a refusal as well as after a success.
    const struct stat before = TestFileUser::statOf(path);

    bool written = false;
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(": %1 \\(errno \\d+\\)$").arg(refusal)));
    {
        // While this object lives, the process acts as the ordinary user. It stays null in the
        // other rows, and the end of the block restores the first user for the checks that follow.
        std::unique_ptr<TestFileUser> user;
        if (userSaves)
            user = std::make_unique<TestFileUser>();
        written = tstmyatomicfile::writeAs(writer, path);
        // Asked while the user is still in force, as the answer depends on who asks; 0 means that
        // the file may be replaced.
        QCOMPARE(MyAtomicFile::refusalOf(path) == 0, refusal.isEmpty());
    }
    QCOMPARE(written, refusal.isEmpty());
    if (!refusal.isEmpty()) {
        // The writers only return false, so the refusal is repeated on MyAtomicFile itself to read
        // its reason. It must come from open(), before any data is written.
        MyAtomicFile file(path);
        {
            std::unique_ptr<TestFileUser> user;
            if (userSaves)
                user = std::make_unique<TestFileUser>();
            // An ignored message is used up by one match, so the second attempt needs its own.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(": %1 \\(errno \\d+\\)$").arg(refusal)));
            QVERIFY(!file.open());
        }
        QCOMPARE(file.reason(), refusal);
        if (!folder)
            QCOMPARE(TestFiles::read(path), old);
    } else {
        // The writers produce different content, so the test only asks that the old text is gone.
        QVERIFY(TestFiles::read(path) != old);
    }
    // For a refused write this proves that the old file was left alone; for a successful one, that
    // the new file took over its owner, group and mode.
    const struct stat after = TestFileUser::statOf(path);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(int(after.st_mode & 07777), int(before.st_mode & 07777));
    // No temporary file is left beside it.
    for (const QString& entry : entries())
        QVERIFY2(!entry.contains(QLatin1String(".~")), qPrintable(entry));
}

AMBERVAULT_TEST_APPLESS(TestMyAtomicFile)
#include "tst_myatomicfile.moc"
