/*
 * Runs the checked copy on a temporary folder that holds a "firmware" source and a "card" already
 * filled with old files. The copy takes a list of source and destination pairs and works as one
 * unit: either both files are replaced, or the card keeps both old ones and the caller gets an
 * error text. The failing cases therefore break one step and then look at the whole card, not only
 * at the file that failed. A fresh folder is made before each test and each data row, so no case
 * sees another's files.
 */
#include "core/firmware/myoscardcopy.h"

#include "support/testfailingdisk.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The checked copy of the operating-system files onto a memory card.
class TstMyOsCardCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesAndReplaces();
    void failedCopyLeavesTheCard_data();
    void failedCopyLeavesTheCard();
    void cardThatDoesNotTakeTheDataIsTold();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    static void write(const QString& path, const QByteArray& bytes);
    static QByteArray read(const QString& path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstMyOsCardCopy::write(const QString& path, const QByteArray& bytes)
{
    // A failed QVERIFY returns from this helper only; the caller runs on, with the test already
    // marked as failed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray TstMyOsCardCopy::read(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so a lost file never
    // compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void TstMyOsCardCopy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir(m_dir->path()).mkpath("firmware"));
    QVERIFY(QDir(m_dir->path()).mkpath("card"));
    // 300003 bytes with a distinct tail: a copy cut short, even by its last block only, differs
    // from the source.
    write(path("firmware/os.tar.bz2"), QByteArray(300000, 'a') + "end");
    write(path("firmware/os.tar.bz2.md5"), "0123456789abcdef  os.tar.bz2\n");
    write(path("card/XOLM02.tar.bz2"), "old archive");
    write(path("card/XOLM02.tar.bz2.md5"), "old md5");
}

void TstMyOsCardCopy::copiesAndReplaces()
{
    QString error;
    QVERIFY(MyOsCardCopy::copyChecked({{path("firmware/os.tar.bz2"), path("card/XOLM02.tar.bz2")},
                                       {path("firmware/os.tar.bz2.md5"), path("card/XOLM02.tar.bz2.md5")}},
                                      error));
    QVERIFY(error.isEmpty());
    QCOMPARE(read(path("card/XOLM02.tar.bz2")), read(path("firmware/os.tar.bz2")));
    QCOMPARE(read(path("card/XOLM02.tar.bz2.md5")), read(path("firmware/os.tar.bz2.md5")));
    // Exactly the two replaced files: a temporary copy left beside them would make it three.
    QCOMPARE(QDir(path("card")).entryList(QDir::Files).size(), 2);
}

void TstMyOsCardCopy::failedCopyLeavesTheCard_data()
{
    QTest::addColumn<QString>("md5Source");
    QTest::addColumn<QString>("md5Dest");
    QTest::addColumn<QString>("error");
    // In each row the first pair is good and only the second fails. The archive must still stay
    // old, so nothing may be replaced before both copies are complete.
    QTest::newRow("second file cannot be written") << "firmware/os.tar.bz2.md5" << "card/missing/XOLM02.tar.bz2.md5"
                                                   << "Unable to copy %1 to %2";
    QTest::newRow("second source gone") << "firmware/gone.md5" << "card/XOLM02.tar.bz2.md5"
                                        << "Unable to copy %1 to %2";
    // Its temporary name is taken by a folder that cannot be removed.
    QTest::newRow("second copy cannot be made") << "firmware/os.tar.bz2.md5" << "card/XOLM02.tar.bz2.md5"
                                                << "Unable to copy %1 to %2";
}

void TstMyOsCardCopy::failedCopyLeavesTheCard()
{
    QFETCH(QString, md5Source);
    QFETCH(QString, md5Dest);
    QFETCH(QString, error);
    if (QByteArray(QTest::currentDataTag()) == "second copy cannot be made")
        QVERIFY(QDir(path("card")).mkpath("XOLM02.tar.bz2.md5.part/inside"));
    // The two-argument arg() fills both places in one pass, so a percent sign in a path is not
    // taken for a placeholder.
    const QString expected = error.arg(path(md5Source), path(md5Dest));
    // Must come before the call. Qt Test also fails the test if this warning is never logged, so
    // the log and the returned text are both checked.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(expected));
    QString told;
    QVERIFY(!MyOsCardCopy::copyChecked({{path("firmware/os.tar.bz2"), path("card/XOLM02.tar.bz2")},
                                        {path(md5Source), path(md5Dest)}},
                                       told));
    QCOMPARE(told, expected);
    // The old files stay, and no half copy is left behind.
    QCOMPARE(read(path("card/XOLM02.tar.bz2")), QByteArray("old archive"));
    QCOMPARE(read(path("card/XOLM02.tar.bz2.md5")), QByteArray("old md5"));
    // QDir::Files leaves out the blocking ".part" folder of the last row, so the same list holds
    // for all rows.
    QCOMPARE(QDir(path("card")).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("XOLM02.tar.bz2"), QStringLiteral("XOLM02.tar.bz2.md5")}));
}

// The copy is synced to the card before anything there is replaced.
void TstMyOsCardCopy::cardThatDoesNotTakeTheDataIsTold()
{
    const QString expected = QStringLiteral("Unable to copy %1 to %2\nInput/output error")
                                 .arg(path("firmware/os.tar.bz2"), path("card/XOLM02.tar.bz2"));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(expected));
    QString told;
    {
        // The simulated EIO on sync lasts only for this block, so the checks after it read the
        // card through a working disk. The error names the first pair, where the sync already
        // fails.
        TestFailingDisk disk(TestFailingDisk::Sync, EIO);
        QVERIFY(!MyOsCardCopy::copyChecked({{path("firmware/os.tar.bz2"), path("card/XOLM02.tar.bz2")},
                                            {path("firmware/os.tar.bz2.md5"), path("card/XOLM02.tar.bz2.md5")}},
                                           told));
    }
    QCOMPARE(told, expected);
    QCOMPARE(read(path("card/XOLM02.tar.bz2")), QByteArray("old archive"));
    QCOMPARE(read(path("card/XOLM02.tar.bz2.md5")), QByteArray("old md5"));
    QCOMPARE(QDir(path("card")).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("XOLM02.tar.bz2"), QStringLiteral("XOLM02.tar.bz2.md5")}));
}

AMBERVAULT_TEST_APPLESS(TstMyOsCardCopy)
#include "tst_myoscardcopy.moc"
