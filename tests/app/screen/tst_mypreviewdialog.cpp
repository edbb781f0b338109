/*
 * Runs the picture chooser and its image import against a temporary folder tree, with the inner
 * file dialog and the message boxes answered by script. A test registers a driver for
 * "previewFileDialog", which acts on the inner dialog and returns its result code. The chooser
 * runs inside the constructor of MyPreviewDialog, so drivers and queued answers have to be in
 * place before a dialog is built or importImage() is called. Afterwards the tests look at the
 * dialog's result, the log of questions asked and the files left in the image folder.
 */
#include "app/screen/mypreviewdialog.h"
#include "core/foundation/qinisettings.h"
#include "support/testfailingdisk.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace PreviewDialogTest {

// Writes a 30 x 20 picture (or plain bytes when they are given) and gives its path.
QString writeFile(const QString& path, QColor colour, const QByteArray& bytes = QByteArray())
{
    // Given bytes are written as they are and the colour is ignored; that is how a file with a
    // picture's name but no picture inside is made. An empty array means "make a picture".
    if (!bytes.isEmpty()) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(colour);
    // The format is named, so the file's suffix has no say in it. BMP keeps the fill colour exact,
    // which lets pixelOf() tell two pictures apart.
    image.save(path, "BMP");
    return path;
}

// One pixel is enough, since writeFile() fills the whole picture with a single colour.
QRgb pixelOf(const QString& path)
{
    return QImage(path).pixel(0, 0);
}

// The chooser's answer: the inner dialog accepts with the path, or is
// cancelled when the path is empty.
TestUserQuestion::Driver choose(const QString& path)
{
    // The path is captured by value because the driver runs later, when the caller's string may be
    // gone.
    return [path](QObject* dialog) {
        auto* inner = qobject_cast<QFileDialog*>(dialog);
        // The return values are the dialog's result codes: 0 is QDialog::Rejected and 1 is
        // QDialog::Accepted.
        if (!inner || path.isEmpty())
            return 0;
        inner->selectFile(path);
        return 1;
    };
}

} // namespace PreviewDialogTest

using namespace PreviewDialogTest;

class TestMyPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_root.reset(new QTemporaryDir);
        // The roots are redirected before the image folder is asked for, so that m_folder is taken
        // from the settings of this test.
        QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
        m_folder = QIniSettings::getModuleImagePath();
        QDir().mkpath(m_root->path() + "/elsewhere");
        m_answers.reset(new TestUserQuestion);
        m_answers->install();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(): the answers go first, then the redirected
        // roots, and last the directory, which QTemporaryDir deletes with its contents.
        m_answers.reset();
        QIniSettings::setTestRoots(QString(), QString());
        m_root.reset();
    }

    void chooserReportsTheChoice()
    {
        const QString path = writeFile(m_root->path() + "/elsewhere/a.bmp", Qt::red);
        m_answers->setDriver("previewFileDialog", choose(path));
        // There is no exec() here: when the constructor returns, the choice has already been made
        // and the result is set.
        MyPreviewDialog chosen(nullptr, "Pick", m_root->path() + "/elsewhere", "image/bmp (*.bmp);;");
        QVERIFY(chosen.isSuccessful());
        // Canonical paths are compared because the temporary directory may be reached through a
        // symbolic link, so equal files could have different path strings.
        QCOMPARE(QFileInfo(chosen.getPicture()).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
        QCOMPARE(chosen.result(), int(QDialog::Accepted));
        QCOMPARE(chosen.objectName(), QStringLiteral("QPreviewDialog"));

        m_answers->setDriver("previewFileDialog", choose(QString()));
        MyPreviewDialog cancelled(nullptr, "Pick", m_root->path(), "image/bmp (*.bmp);;");
        QVERIFY(!cancelled.isSuccessful());
        QVERIFY(cancelled.getPicture().isEmpty());
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
    }

    void previewFollowsTheCursor_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("picture");
        QTest::newRow("picture") << "elsewhere/a.bmp" << "a.bmp" << "Width 30px" << "Height 20px" << true;
        QTest::newRow("folder") << "elsewhere" << "Preview" << "" << "" << false;
        QTest::newRow("no path") << "" << "Preview" << "" << "" << false;
        QTest::newRow("not a picture") << "elsewhere/broken.bmp" << "Preview" << "" << "" << false;
    }
    void previewFollowsTheCursor()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(bool, picture);
        writeFile(m_root->path() + "/elsewhere/a.bmp", Qt::blue);
        writeFile(m_root->path() + "/elsewhere/broken.bmp", Qt::blue, "not a bitmap");
        // An empty entry has to stay a null path; joined to the root it would name a folder and
        // repeat the "folder" row.
        const QString path = file.isEmpty() ? QString() : m_root->path() + "/" + file;
        QStringList seen;
        bool shown = false;
        // Capturing the locals by reference works because the driver runs within the constructor
        // call below, while they are still alive.
        m_answers->setDriver("previewFileDialog", [&](QObject* dialog) {
            auto* inner = qobject_cast<QFileDialog*>(dialog);
            QWidget* owner = inner->parentWidget();
            // The preview stands beside the chooser's own widgets.
            auto* preview = owner->findChild<QLabel*>("labelPreview");
            // QVERIFY cannot be used in a lambda that returns a value. Leaving early keeps "seen"
            // empty, and the comparison after the dialog then fails.
            if (!preview || !inner->isAncestorOf(preview))
                return 0;
            // A real picture is always announced first. The rows without a picture thereby prove
            // that an earlier preview is cleared, not just that none was ever set.
            emit inner->currentChanged(m_root->path() + "/elsewhere/a.bmp");
            emit inner->currentChanged(path);
            for (const char* label : {"labelFileName", "labelWidth", "labelHeight"})
                seen.append(owner->findChild<QLabel*>(label)->text());
            shown = !preview->pixmap(Qt::ReturnByValue).isNull();
            // Without a picture the preview label's own text is recorded too and must be empty:
            // the "folder" row gives "Preview" and three empty strings.
            if (!picture)
                seen.append(preview->text());
            return 0;
        });
        MyPreviewDialog dialog(nullptr, "Pick", m_root->path(), "image/bmp (*.bmp);;");
        QStringList expected{name, width, height};
        if (!picture)
            expected.append(QString());
        QCOMPARE(seen, expected);
        QCOMPARE(shown, picture);
    }

    void importCopiesIntoTheImageFolder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("colourInFolder");
        const int yes = MyUserQuestion::Yes;
        const int no = MyUserQuestion::No;
        QTest::newRow("cancelled") << "" << false << 0 << 0 << "";
        QTest::newRow("new name") << "elsewhere/pic.bmp" << false << 0 << 0 << "red";
        QTest::newRow("existing, No") << "elsewhere/pic.bmp" << true << no << 1 << "green";
        QTest::newRow("existing, Yes") << "elsewhere/pic.bmp" << true << yes << 1 << "red";
        // A box closed without a button counts as No: the green picture already in the folder
        // survives.
        QTest::newRow("existing, box closed") << "elsewhere/pic.bmp" << true << int(MyUserQuestion::NoButton) << 1
                                             << "green";
        // Here source and target are the same file. The picture must still be there, and green,
        // after the user agrees to overwrite it.
        QTest::newRow("the folder's own file, Yes") << "folder/pic.bmp" << true << yes << 1 << "green";
        QTest::newRow("not a picture") << "elsewhere/broken.bmp" << false << 0 << 0 << "";
    }
    void importCopiesIntoTheImageFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(QString, colourInFolder);
        writeFile(m_root->path() + "/elsewhere/pic.bmp", Qt::red);
        writeFile(m_root->path() + "/elsewhere/broken.bmp", Qt::red, "BM not really");
        if (existing)
            writeFile(m_folder + "/pic.bmp", QColor("green"));
        // mid(6) drops "folder" but keeps the slash, so "folder/pic.bmp" becomes m_folder followed
        // by "/pic.bmp".
        const QString path = chosen.isEmpty() ? QString()
                                              : (chosen.startsWith("folder/") ? m_folder + chosen.mid(6)
                                                                              : m_root->path() + "/" + chosen);
        m_answers->setDriver("previewFileDialog", choose(path));
        if (questions)
            m_answers->addAnswer(MyUserQuestion::Button(answer));

        MyPreviewDialog::importImage();

        QCOMPARE(m_answers->dialogsRun, QStringList{"previewFileDialog"});
        QCOMPARE(m_answers->asked.size(), questions);
        if (questions) {
            const auto& box = m_answers->asked.first();
            QCOMPARE(box.icon, MyUserQuestion::IconInformation);
            QCOMPARE(box.title, QStringLiteral("The file already exists"));
            QCOMPARE(box.text, QStringLiteral("Do you wish to overwrite ?"));
            QCOMPARE(box.buttons, MyUserQuestion::Yes | MyUserQuestion::No);
        }
        QCOMPARE(m_answers->filesAsked.size(), 0);
        const QStringList inFolder = QDir(m_folder).entryList(QDir::Files);
        // An empty colour stands for an empty folder, so there is no pixel to compare and the test
        // ends here.
        if (colourInFolder.isEmpty()) {
            QCOMPARE(inFolder, QStringList());
            return;
        }
        QCOMPARE(inFolder, QStringList{"pic.bmp"});
        QCOMPARE(pixelOf(m_folder + "/pic.bmp"), QColor(colourInFolder).rgb());
    }
    void failedImportKeepsTheFolder_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("reason");
        QTest::newRow("new, sync EIO") << false << "sync" << "Input/output error";
        QTest::newRow("new, disk full") << false << "write" << "No space left on device";
        QTest::newRow("replacing, sync EIO") << true << "sync" << "Input/output error";
        QTest::newRow("replacing, rename EIO") << true << "rename" << "Input/output error";
    }
    // The disk fails under the copy: the folder keeps what it held, and the
    // user is told why.
    void failedImportKeepsTheFolder()
    {
        QFETCH(bool, existing);
        QFETCH(QString, step);
        QFETCH(QString, reason);
        writeFile(m_root->path() + "/elsewhere/pic.bmp", Qt::red);
        if (existing) {
            writeFile(m_folder + "/pic.bmp", QColor("green"));
            m_answers->addAnswer(MyUserQuestion::Yes);
        }
        m_answers->setDriver("previewFileDialog", choose(m_root->path() + "/elsewhere/pic.bmp"));
        {
            // The inner scope limits the failing disk to the import; the pictures are written
            // before it and read back after it. The error number follows the step, "write" giving
            // ENOSPC and the others EIO, to match the expected reason.
            TestFailingDisk disk(TestFailingDisk::stepNamed(step), step == "write" ? ENOSPC : EIO);
            MyPreviewDialog::importImage();
        }
        QVERIFY(!m_answers->asked.isEmpty());
        // The last box is the error. When a picture is replaced, the overwrite question was asked
        // before it.
        const auto& box = m_answers->asked.last();
        QCOMPARE(box.icon, MyUserQuestion::IconCritical);
        QCOMPARE(box.text, "Unable to create " + QDir(m_folder).absoluteFilePath("pic.bmp") + "\n" + reason);
        // Hidden files are listed as well, so a partly written file left under a hidden name would
        // also fail the test.
        const QStringList inFolder = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(inFolder, existing ? QStringList{"pic.bmp"} : QStringList());
        if (existing)
            QCOMPARE(pixelOf(m_folder + "/pic.bmp"), QColor("green").rgb());
    }

private:
    QScopedPointer<QTemporaryDir> m_root;
    QString m_folder;
    QScopedPointer<TestUserQuestion> m_answers;
};

AMBERVAULT_TEST_WIDGETS(TestMyPreviewDialog)
#include "tst_mypreviewdialog.moc"
