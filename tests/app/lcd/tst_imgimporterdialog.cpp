/*
 * Drives the image importer dialog through its child widgets, found by object name, and checks the
 * outcome in the list model, the database rows and the files of the user images folder. Each test
 * starts from a new fixture database and a new recorder for question boxes; it stores images
 * first, because the dialog is expected to list them when it opens. Imports go through pickFiles,
 * which must be called before the picker opens, and deletions through a context menu built after a
 * row is selected. Both stay pending in the list until OK saves them, while Cancel leaves database
 * and folder as they were.
 */
#include "app/lcd/imgfiledialog.h"
#include "app/lcd/imgimporterdialog.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"
#include "gui/lcd/imglistmodel.h"
#include "gui/lcd/imglistmodelitem.h"
#include "gui/lcd/imgsizecheckermodel.h"
#include "gui/widgets/lineeditfocus.h"
#include "gui/widgets/tableviewselectedchanged.h"
#include "support/testmain.h"
#include "support/testuserquestion.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QSqlError>
#include <QSqlQuery>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <ctime>

#include <memory>

namespace imgimporterdialogtest {

// Qt's dialog opens the user's pictures folder, or the home folder when there is none.
QString picturesFolder()
{
    // writableLocation only names the place and may return a folder that does not exist, hence the
    // check before it is used.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

// Bitwise CRC-32 as PNG chunks need it: the register starts with all bits set, takes each byte at
// its low end and is inverted on return. Without a correct sum the reader could reject the
// handmade header before giving its size.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        // The cast keeps a byte such as 0x89 from being sign-extended to 0xFFFFFF89 where char is
        // signed, which would disturb the upper 24 bits of the register.
        crc ^= quint8(byte);
        // The mask 0 - (crc & 1) is all ones when the bit shifted out is 1 and zero otherwise, so
        // the polynomial is applied only for a 1 bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header announces width x height and whose pixels are missing:
// reading its size costs nothing, decoding it would take gigabytes.
void writeHugePngHeader(const QString& path, quint32 width, quint32 height)
{
    // The chunk type sits in the same buffer as the data because the checksum covers both, but not
    // the length written before them.
    QByteArray ihdr("IHDR");
    // Append keeps the four type bytes already in the buffer. QDataStream writes big-endian by
    // default, which is the byte order PNG asks for.
    QDataStream header(&ihdr, QIODevice::Append);
    // After the two sizes come 8 bits per channel, colour type 6 (RGB with alpha), and zero for
    // compression, filter and interlacing.
    header << width << height << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QDataStream out(&png, QIODevice::Append);
    // A chunk's length counts its data alone: 4 + 4 bytes of size and 5 single bytes make 13,
    // although ihdr holds 17 with its type.
    out << quint32(13);
    // writeRawData adds nothing of its own, whereas streaming the QByteArray with << would put a
    // length in front of it.
    out.writeRawData(ihdr.constData(), ihdr.size());
    out << crc32(ihdr);
    // The reader looks for the first pixel chunk before it gives the size.
    for (const char* chunk : {"IDAT", "IEND"}) {
        // Both chunks are empty, so each takes 12 bytes: a zero length, the type and a checksum
        // over the type alone.
        out << quint32(0);
        out.writeRawData(chunk, 4);
        out << crc32(QByteArray(chunk));
    }
    // The file comes to 57 bytes whatever size it announces: 8 of signature, 25 for the header
    // chunk and 12 for each empty one. Opening creates no folders, so the caller must have made
    // the parent. The file is closed when the function returns, before a reader opens it.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(png);
}

// A file named like an image that holds text.
QString writeNotAnImage(const QString& path, const QByteArray& text)
{
    // The folder must already exist, since opening the file does not create it. The path is handed
    // back so that a test can write the file and keep its name in one statement.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// Reads without decoding, so a comparison sees each changed byte. A file that cannot be opened
// gives an empty array, which differs from any picked file that has content.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace imgimporterdialogtest

// The image importer driven as a user would: the list, the picker, renaming,
// removing and confirming.
class TstImgImporterDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, but init and cleanup around each test and each row of its
    // _data slot, so no row sees the images stored by another.
    void initTestCase();
    void init();
    void cleanup();
    void withoutUserImagesOpensEmpty();
    void firstImageShownWithoutSelection();
    void importingAppendsAndSelectsLast();
    void pickerShowsPreviewAndSize();
    void clearedNameGetsDefaultOnLeaving();
    void emptyNameRefusesOk();
    void duplicateFileRefusesOk();
    void deleteActionFollowsPermission_data();
    void deleteActionFollowsPermission();
    void contextMenuPopsAtClick();
    void removingRows_data();
    void removingRows();
    void renamingMarksPending();
    void acceptSavesInBackground();
    void cancelWritesNothing();
    void importedFileKeepsItsBytes_data();
    void importedFileKeepsItsBytes();
    void sameNameFilesGetDistinctTargets();
    void unreadableFileIsShownAndReported();
    void unreadableStoredImageClearsTheFields_data();
    void unreadableStoredImageClearsTheFields();
    void hugeImageRefusedFromItsHeader();
    void removingNeverDeletesOutsideTheFolder();

private:
    quint32 storeUserImage(const QString& name, const QString& displayName);
    // Answers the next picker with these files; records its start folder.
    void pickFiles(const QStringList& files);
    static void select(ImgImporterDialog& dialog, int row);
    static QString text(ImgImporterDialog& dialog, const char* name);

    // Declared before m_answers and therefore destroyed after it, the same order that cleanup
    // follows by hand.
    std::unique_ptr<ImagesDbFixture> m_db;
    std::unique_ptr<TestUserQuestion> m_answers;
    // Holds one start folder per picker opened in the current test, in the order of opening; a
    // cancelled picker is recorded too.
    QStringList m_pickerFolders;
};

void TstImgImporterDialog::initTestCase()
{
    // Registers the resources explicitly, because those linked in from a static library may
    // otherwise not be registered. The macro does not work inside a namespace, so this method has
    // to stay in a class outside one.
    Q_INIT_RESOURCE(ambervault);
}

void TstImgImporterDialog::init()
{
    // The connection comes first: both storeUserImage and the dialogs work on the connected
    // database.
    m_db = std::make_unique<ImagesDbFixture>();
    m_db->connectWithDefaultRows();
    m_answers = std::make_unique<TestUserQuestion>();
    // From here on the questions a dialog asks are recorded in m_answers->asked instead of waiting
    // for a person to answer.
    m_answers->install();
    m_pickerFolders.clear();
}

// Runs after a failed check as well, since a failing QCOMPARE or QVERIFY only returns from the
// test function. The dialogs are locals of the tests, so they are gone by the time the recorder
// and the database are released.
void TstImgImporterDialog::cleanup()
{
    m_answers.reset();
    m_db.reset();
}

// Puts an image into the state a former import would have left: a file in the user images folder
// and a row that points to it. The key is returned for tests that later alter or look up that row.
quint32 TstImgImporterDialog::storeUserImage(const QString& name, const QString& displayName)
{
    // The name is appended as it is, so this relies on the folder path ending in a separator.
    const QString path = QIniSettings::getUserImagesPath() + name;
    // The sides differ on purpose in value: 20 and 10 let a test notice width and height shown the
    // wrong way round.
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path);
    ObxDbImagesManager images;
    const quint32 key = images.insertImageVOKEN(path, displayName, CATEGORY_USER_IMAGES);
    // Sets the path column by itself, so the row names this very file regardless of what the
    // insert wrote there.
    images.updateImage(key, "imagePath", path);
    return key;
}

// The driver stays installed until another call replaces it, so one call can serve several
// pickers, as in duplicateFileRefusesOk. The list is captured by value because the driver runs
// later, when a temporary such as {a, b, c} no longer exists.
void TstImgImporterDialog::pickFiles(const QStringList& files)
{
    m_answers->setDriver("ImgFileDialog", [this, files](QObject* object) {
        auto* picker = qobject_cast<QFileDialog*>(object);
        // Recorded before any file is selected, because selectFile may move the dialog to the
        // folder of that file.
        m_pickerFolders.append(picker->directory().absolutePath());
        // An empty list plays the user who cancels; the start folder has been noted all the same.
        if (files.isEmpty())
            return int(QDialog::Rejected);
        // QFileDialog takes several files through its single name field when each is in quotes,
        // for example "/p/a.png" "/p/b.png". Without the quotes the joined names would read as
        // one.
        QStringList quoted;
        for (const QString& file : files)
            quoted.append('"' + file + '"');
        picker->selectFile(quoted.join(' '));
        return int(QDialog::Accepted);
    });
}

// Goes through the table's selection, so the dialog reacts as it does to a user choosing the row.
// Rows count from 0.
void TstImgImporterDialog::select(ImgImporterDialog& dialog, int row)
{
    dialog.findChild<TableViewSelectedChanged*>("tableViewImageList")->selectRow(row);
}

// Looks for a line edit first and takes a label otherwise, so one helper reads both kinds of
// field. The name must belong to one of them, as the label is used without a null check.
QString TstImgImporterDialog::text(ImgImporterDialog& dialog, const char* name)
{
    if (auto* edit = dialog.findChild<QLineEdit*>(name))
        return edit->text();
    return dialog.findChild<QLabel*>(name)->text();
}

void TstImgImporterDialog::withoutUserImagesOpensEmpty()
{
    // The second argument permits deleting stored images; deleteActionFollowsPermission tries both
    // values.
    ImgImporterDialog dialog(nullptr, true);
    QCOMPARE(dialog.windowTitle(), QString("Add picture to the XVOKEN0x library"));
    QCOMPARE(dialog.findChild<TableViewSelectedChanged*>("tableViewImageList")->model()->rowCount(), 0);
    QCOMPARE(text(dialog, "previewImage"), QString("No preview available"));
    // With no image to describe, the whole group of properties is disabled rather than merely
    // blank.
    QVERIFY(!dialog.findChild<QGroupBox*>("groupboxImageProperties")->isEnabled());
    QVERIFY(dialog.findChild<QLineEdit*>("editWidth")->isReadOnly());
    QCOMPARE(dialog.findChild<LineEditFocus*>("editName")->maxLength(), 64);
}

void TstImgImporterDialog::firstImageShownWithoutSelection()
{
    storeUserImage("first.png", "First");
    storeUserImage("second.png", "Second");
    ImgImporterDialog dialog(nullptr, true);
    auto* table = dialog.findChild<TableViewSelectedChanged*>("tableViewImageList");
    QCOMPARE(table->model()->rowCount(), 2);
    // The dialog fills its fields from row 0 without selecting it. That difference matters for
    // renaming, which needs a selected row.
    QVERIFY(table->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(text(dialog, "editName"), QString("First"));
    QCOMPARE(text(dialog, "editWidth"), QString("20"));
    QCOMPARE(text(dialog, "editHeight"), QString("10"));
    QVERIFY(dialog.findChild<QGroupBox*>("groupboxImageProperties")->isEnabled());
    // A label that shows text has a null pixmap, so this tells a real preview from the "No preview
    // available" message.
    QVERIFY(!dialog.findChild<QLabel*>("previewImage")->pixmap(Qt::ReturnByValue).isNull());
}

void TstImgImporterDialog::importingAppendsAndSelectsLast()
{
    storeUserImage("stored.png", "Stored");
    // Each file has its own size, so the width 50 below can only come from c.bmp, the last one
    // picked.
    const QString a = m_db->writeImage("pick/a.png", 30);
    const QString b = m_db->writeImage("pick/b.png", 40);
    const QString c = m_db->writeImage("pick/c.bmp", 50);
    ImgImporterDialog dialog(nullptr, true);
    pickFiles({a, b, c});
    // The test owns the menu it is given and deletes it on leaving the scope.
    QScopedPointer<QMenu> menu(dialog.createImageContextMenu());
    menu->findChild<QAction*>("actionImportImage")->trigger();

    auto* table = dialog.findChild<TableViewSelectedChanged*>("tableViewImageList");
    // One stored image and three picked ones make four rows; the last import is therefore row 3,
    // and row 1 is the first import, still waiting to be saved.
    QCOMPARE(table->model()->rowCount(), 4);
    QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 3);
    QCOMPARE(text(dialog, "editName"), QString("c"));
    QCOMPARE(text(dialog, "editWidth"), QString("50"));
    QCOMPARE(table->model()->index(1, 0).data().toString(), QString("Pending..."));
    QCOMPARE(m_pickerFolders.value(0), imgimporterdialogtest::picturesFolder());

    // The second picker is cancelled and serves only to record where it starts: the folder of the
    // previous import instead of the pictures folder.
    pickFiles({});
    QScopedPointer<QMenu> again(dialog.createImageContextMenu());
    again->findChild<QAction*>("actionImportImage")->trigger();
    QCOMPARE(m_pickerFolders.value(1), m_db->root() + "/pick");
}

void TstImgImporterDialog::pickerShowsPreviewAndSize()
{
    const QString image = m_db->writeImage("pick/photo.png", 64);
    const QString broken = imgimporterdialogtest::writeNotAnImage(m_db->root() + "/pick/broken.png", "no image");

    // An empty start folder makes the picker fall back to the same folder that picturesFolder
    // computes.
    ImgFileDialog picker(nullptr, QString());
    QCOMPARE(picker.windowTitle(), QString("Select one or more images to import"));
    QCOMPARE(picker.fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(picker.nameFilters(), QStringList("Image Files (*.png *.jpg *.bmp)"));
    QCOMPARE(picker.directory().absolutePath(), imgimporterdialogtest::picturesFolder());
    auto* preview = picker.findChild<QLabel*>("imagePreview");
    auto* size = picker.findChild<QLabel*>("imageSize");
    QCOMPARE(preview->text(), QString("No preview available"));
    // The slot is called directly, as if the user had highlighted the file, so the picker need not
    // run its own event loop.
    picker.onImagePathChanged(image);
    QCOMPARE(size->text(), QString("Image size: (64x64)"));
    // The preview is also scaled up: a 64 x 64 picture fills 128 x 128.
    QCOMPARE(preview->pixmap(Qt::ReturnByValue).size(), QSize(128, 128));
    // A file without a readable header still gets a size line, with zeros, so the size of the
    // previous file does not linger.
    picker.onImagePathChanged(broken);
    QCOMPARE(size->text(), QString("Image size: (0x0)"));
    // A folder can be highlighted too. It brings back the initial message and clears the size line
    // entirely, unlike the broken file.
    picker.onImagePathChanged(m_db->root());
    QCOMPARE(preview->text(), QString("No preview available"));
    QCOMPARE(size->text(), QString());
}

void TstImgImporterDialog::clearedNameGetsDefaultOnLeaving()
{
    storeUserImage("one.png", "One");
    storeUserImage("two.png", "Two");
    ImgImporterDialog dialog(nullptr, true);
    select(dialog, 0);
    auto* name = dialog.findChild<LineEditFocus*>("editName");
    name->selectAll();
    // A real key press is needed here, because text set by the program does not count as an edit
    // and would leave the list untouched.
    QTest::keyClick(name, Qt::Key_Backspace);
    // While the row is still selected the empty name reaches the list unchanged; the default
    // arrives only on leaving the row.
    QCOMPARE(dialog.listModel()->getImages().at(0)->getDisplayName(), QString());
    select(dialog, 1);
    QCOMPARE(dialog.listModel()->getImages().at(0)->getDisplayName(), QString("UserImage_0"));
    // The default goes to the row being left; the newly selected one keeps its own name.
    QCOMPARE(text(dialog, "editName"), QString("Two"));
}

void TstImgImporterDialog::emptyNameRefusesOk()
{
    storeUserImage("one.png", "One");
    ImgImporterDialog dialog(nullptr, true);
    select(dialog, 0);
    auto* name = dialog.findChild<LineEditFocus*>("editName");
    name->selectAll();
    // The row is not left after clearing, so no default has been filled in and OK meets the empty
    // name itself.
    QTest::keyClick(name, Qt::Key_Delete);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Image name not valid"));
    QCOMPARE(m_answers->asked.first().text,
             QString("The image name cannot be empty. Please, choose one before submitting the changes."));
    QCOMPARE(m_answers->asked.first().icon, MyUserQuestion::IconWarning);
    // A dialog's result is Rejected until it is accepted, so this shows that OK did not go
    // through. The button stays enabled to let the user correct the name and try again.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(ok->isEnabled());
}

void TstImgImporterDialog::duplicateFileRefusesOk()
{
    const QString a = m_db->writeImage("pick/a.png", 30);
    ImgImporterDialog dialog(nullptr, true);
    pickFiles({a});
    // The same driver answers both pickers with the same file. The list takes the file twice; the
    // refusal comes only with OK.
    dialog.displayImageFileDialog();
    dialog.displayImageFileDialog();
    QCOMPARE(dialog.listModel()->getImages().size(), 2);
    dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Duplicated image"));
    QCOMPARE(m_answers->asked.first().text, QString("Some images in your list are present at least twice. Please "
                                                    "remove them before submitting the changes."));
    // The refusal covers the whole list: not even the first of the two copies has been written.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 0);
}

void TstImgImporterDialog::deleteActionFollowsPermission_data()
{
    QTest::addColumn<bool>("allowed");
    QTest::newRow("empty project: delete allowed") << true;
    QTest::newRow("project open: delete disabled") << false;
}

void TstImgImporterDialog::deleteActionFollowsPermission()
{
    QFETCH(bool, allowed);
    storeUserImage("one.png", "One");
    ImgImporterDialog dialog(nullptr, allowed);
    // Without a selected row the menu has no delete action at all, whatever the permission. With
    // one, a forbidden delete is still shown, but disabled.
    QScopedPointer<QMenu> unselected(dialog.createImageContextMenu());
    QVERIFY(!unselected->findChild<QAction*>("actionDeleteImage"));
    select(dialog, 0);
    QScopedPointer<QMenu> menu(dialog.createImageContextMenu());
    QAction* import = menu->findChild<QAction*>("actionImportImage");
    QAction* remove = menu->findChild<QAction*>("actionDeleteImage");
    QCOMPARE(import->text(), QString("Import a new image"));
    QVERIFY(import->isEnabled());
    QCOMPARE(remove->text(), QString("Delete the selected image"));
    QVERIFY(remove->isVisible());
    QCOMPARE(remove->isEnabled(), allowed);
    // QMenu does not show the tooltips of its actions unless told to. They are turned on only when
    // there is a reason to explain, namely why deleting is disabled.
    QCOMPARE(menu->toolTipsVisible(), !allowed);
    // An action without a tooltip of its own reports its text, which is what the permitted case
    // expects.
    QCOMPARE(remove->toolTip(), allowed ? QString("Delete the selected image")
                                        : QString("Image can not be removed while an application (OBX file) is "
                                                  "opened!"));
    if (!allowed)
        QCOMPARE(menu->toolTipDuration(), 1000);
}

void TstImgImporterDialog::contextMenuPopsAtClick()
{
    storeUserImage("one.png", "One");
    ImgImporterDialog dialog(nullptr, true);
    dialog.show();
    select(dialog, 0);
    QStringList shown;
    // The menu runs its own event loop inside the signal below, so the reader has to be queued
    // beforehand. The zero timer fires within that loop, notes the entries and closes the menu,
    // which lets the emit return.
    QTimer::singleShot(0, [&shown]() {
        // If no menu is open, the list stays empty and the comparison at the end fails.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                shown.append(action->text());
            menu->close();
        }
    });
    auto* table = dialog.findChild<TableViewSelectedChanged*>("tableViewImageList");
    emit table->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(shown, QStringList({"Import a new image", "Delete the selected image"}));
}

void TstImgImporterDialog::removingRows_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shownName");
    QTest::newRow("last remaining row") << 1 << 0 << "";
    QTest::newRow("middle row: the next takes its place") << 3 << 1 << "Image2";
    QTest::newRow("last of three: the one before") << 3 << 2 << "Image1";
}

void TstImgImporterDialog::removingRows()
{
    QFETCH(int, stored);
    QFETCH(int, row);
    QFETCH(QString, shownName);
    // The images are created so that key order and name order agree, and the expected rows hold
    // for either way of sorting.
    for (int i = 0; i < stored; ++i)
        storeUserImage(QString("image%1.png").arg(i), QString("Image%1").arg(i));
    ImgImporterDialog dialog(nullptr, true);
    select(dialog, row);
    QScopedPointer<QMenu> menu(dialog.createImageContextMenu());
    menu->findChild<QAction*>("actionDeleteImage")->trigger();
    QCOMPARE(dialog.listModel()->getImages().size(), stored - 1);
    // Taking row 1 out of Image0, Image1, Image2 moves Image2 up to row 1, where it is shown.
    // Taking row 2 leaves no such row, so Image1 at row 1 is shown instead.
    QCOMPARE(text(dialog, "editName"), shownName);
    const bool empty = stored == 1;
    QCOMPARE(dialog.findChild<QGroupBox*>("groupboxImageProperties")->isEnabled(), !empty);
    // After the last image is gone, the dialog must look as it does when opened without images.
    if (empty) {
        QCOMPARE(text(dialog, "previewImage"), QString("No preview available"));
        QCOMPARE(text(dialog, "editWidth"), QString());
        QCOMPARE(text(dialog, "editHeight"), QString());
    }
}

void TstImgImporterDialog::renamingMarksPending()
{
    storeUserImage("one.png", "One");
    ImgImporterDialog dialog(nullptr, true);
    auto* name = dialog.findChild<LineEditFocus*>("editName");
    // Without a selected row typing changes no image.
    QTest::keyClicks(name, "x");
    QCOMPARE(dialog.listModel()->getImages().at(0)->getDisplayName(), QString("One"));
    select(dialog, 0);
    // Selecting the row has put the stored name back into the field, discarding the stray "x"; the
    // result is therefore "Ones" and not "Onexs".
    QTest::keyClicks(name, "s");
    QCOMPARE(dialog.listModel()->getImages().at(0)->getDisplayName(), QString("Ones"));
    QCOMPARE(dialog.listModel()->index(0, 0).data().toString(), QString("Pending..."));
    // A name set by the program is no edit.
    name->setText("Other");
    QCOMPARE(dialog.listModel()->getImages().at(0)->getDisplayName(), QString("Ones"));
}

void TstImgImporterDialog::acceptSavesInBackground()
{
    const quint32 gone = storeUserImage("gone.png", "Gone");
    const QString picked = m_db->writeImage("pick/new.png", 30);
    {
        ImgImporterDialog dialog(nullptr, true);
        pickFiles({picked});
        dialog.displayImageFileDialog();
        // The import has moved the selection to the new last row, so the stored image at row 0
        // must be selected again before its menu is built.
        select(dialog, 0);
        QScopedPointer<QMenu> menu(dialog.createImageContextMenu());
        menu->findChild<QAction*>("actionDeleteImage")->trigger();
        dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(m_answers->asked.isEmpty());
        // OK returns once the save has ended.
        QVERIFY(dialog.saveTask().isFinished());
    }
    // The list is freed on the main thread once the save has ended.
    QCoreApplication::processEvents();
    QCOMPARE(ImagesDbFixture::count(QString("SELECT COUNT(*) FROM images WHERE pk_imageId = %1").arg(gone)), 0);
    // The new row is looked up by its display name, which an import takes from the file name
    // without its extension.
    QCOMPARE(ImagesDbFixture::scalar("SELECT imageName FROM images WHERE imageDisplayName = 'new'").toString(),
             QString("new.png"));
    QVERIFY(QFileInfo::exists(QIniSettings::getUserImagesPath() + "new.png"));
    // Deleting takes the image's own file out of the folder along with its row, since that file
    // lies inside the folder.
    QVERIFY(!QFileInfo::exists(QIniSettings::getUserImagesPath() + "gone.png"));
}

void TstImgImporterDialog::cancelWritesNothing()
{
    storeUserImage("kept.png", "Kept");
    ImgImporterDialog dialog(nullptr, true);
    pickFiles({m_db->writeImage("pick/new.png", 30)});
    dialog.displayImageFileDialog();
    select(dialog, 0);
    QScopedPointer<QMenu> menu(dialog.createImageContextMenu());
    menu->findChild<QAction*>("actionDeleteImage")->trigger();
    dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // One row would also remain if both changes had been saved, one image added and one removed.
    // The file check that follows rules this out, because kept.png would then be gone.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 1);
    QVERIFY(QFileInfo::exists(QIniSettings::getUserImagesPath() + "kept.png"));
}

void TstImgImporterDialog::importedFileKeepsItsBytes_data()
{
    QTest::addColumn<QString>("name");
    // Names the encoder for the images that Qt writes; "GIF" only selects the branch with the
    // handmade file.
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("GIF, which Qt cannot encode") << "anim.gif" << QByteArray("GIF");
    QTest::newRow("JPEG, never re-encoded") << "photo.jpg" << QByteArray("JPG");
    QTest::newRow("PNG") << "logo.png" << QByteArray("PNG");
    QTest::newRow("BMP") << "plain.bmp" << QByteArray("BMP");
}

void TstImgImporterDialog::importedFileKeepsItsBytes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString picked = m_db->root() + "/pick/" + name;
    QDir().mkpath(m_db->root() + "/pick");
    if (format == "GIF") {
        // Qt reads GIF but cannot write it: a minimal 1 x 1 GIF by hand.
        const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ff000000000021f90401000000002c0000000001"
                                                   "0001000002024401003b");
        QFile file(picked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gif);
    } else {
        // A gradient makes re-encoding visible in the bytes, which a flat colour might not. The
        // factors keep the channels in range: 59 * 4 = 236 and 39 * 6 = 234.
        QImage image(60, 40, QImage::Format_RGB32);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                image.setPixelColor(x, y, QColor(x * 4, y * 6, 90));
        QVERIFY(image.save(picked, format.constData()));
    }
    // Makes certain that Qt can decode the source, so a missing image plugin fails here and not as
    // an import error further on.
    QVERIFY(!QImage(picked).isNull());
    ImgImporterDialog dialog(nullptr, true);
    pickFiles({picked});
    dialog.displayImageFileDialog();
    dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_answers->asked.isEmpty());
    const QString target = QIniSettings::getUserImagesPath() + name;
    // Compares bytes and not pixels, as a re-encoded copy could look the same and still differ
    // from the picked file.
    QCOMPARE(imgimporterdialogtest::bytesOf(target), imgimporterdialogtest::bytesOf(picked));
    QCOMPARE(ImagesDbFixture::scalar("SELECT imagePath FROM images").toString(), target);
}

void TstImgImporterDialog::sameNameFilesGetDistinctTargets()
{
    // With the clock held at one instant, a difference between the two targets cannot come from
    // the time that passes between the picks.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC));
    const QString red = m_db->writeImage("one/logo.png", 30, Qt::red);
    const QString blue = m_db->writeImage("two/logo.png", 30, Qt::blue);
    ImgImporterDialog dialog(nullptr, true);
    pickFiles({red});
    dialog.displayImageFileDialog();
    pickFiles({blue});
    dialog.displayImageFileDialog();
    const QList<ImgListModelItem*>& images = dialog.listModel()->getImages();
    // The targets must already differ in the list, before anything is copied.
    QVERIFY(images.at(0)->getTargetPath() != images.at(1)->getTargetPath());
    dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Ok)->click();
    MyDateTime::clearFixed();
    QVERIFY(m_answers->asked.isEmpty());
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(DISTINCT imagePath) FROM images"), 2);
    QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
    QVERIFY(query.exec("SELECT imagePath FROM images ORDER BY pk_imageId"));
    // Reads one pixel from each saved file in key order. Had the second copy overwritten the
    // first, both would be blue. PNG is lossless, so the colours can be compared exactly.
    QList<QColor> colours;
    while (query.next())
        colours.append(QImage(query.value(0).toString()).pixelColor(0, 0));
    QCOMPARE(colours, QList<QColor>({QColor(Qt::red), QColor(Qt::blue)}));
}

void TstImgImporterDialog::unreadableFileIsShownAndReported()
{
    // The readable file comes first and the text file last, because the last import is the one
    // selected and shown.
    const QString good = m_db->writeImage("pick/good.png", 30);
    const QString notes =
        imgimporterdialogtest::writeNotAnImage(m_db->root() + "/pick/notes.png", "these are notes, not an image");
    ImgImporterDialog dialog(nullptr, true);
    pickFiles({good, notes});
    dialog.displayImageFileDialog();
    QCOMPARE(dialog.listModel()->index(1, 0).data().toString(), QString("Cannot be read"));
    // The shown row is the unreadable one: nothing of the good image stays beside it.
    QCOMPARE(text(dialog, "editName"), QString("notes"));
    QCOMPARE(text(dialog, "editWidth"), QString());
    QCOMPARE(text(dialog, "editHeight"), QString());
    QCOMPARE(text(dialog, "previewImage"),
             QString("This file cannot be read as an image: it will not be imported."));
    // No layout is ticked for a file that will not be imported.
    auto* sizes = qobject_cast<ImgSizeCheckerModel*>(dialog.findChild<QListView*>("listViewSizeChecker")->model());
    QVERIFY(sizes);
    QVERIFY(sizes->isFormatInvalid());
    dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Ok)->click();
    // An unreadable file does not hold up the rest, unlike an empty name or a duplicate: OK goes
    // through, and the skipped file is reported by its full path.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Images not imported"));
    QVERIFY(m_answers->asked.first().text.contains(notes + " cannot be read as an image."));
    QVERIFY(!m_answers->asked.first().text.contains("good"));
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 1);
    QVERIFY(QFileInfo::exists(QIniSettings::getUserImagesPath() + "good.png"));
    QVERIFY(!QFileInfo::exists(QIniSettings::getUserImagesPath() + "notes.png"));
}

void TstImgImporterDialog::unreadableStoredImageClearsTheFields_data()
{
    QTest::addColumn<bool>("brokenFirst");
    QTest::newRow("shown at opening") << true;
    QTest::newRow("selected after a readable one") << false;
}

// A stored image whose bytes do not decode: its row says so, and nothing of
// the image shown before stays beside it.
void TstImgImporterDialog::unreadableStoredImageClearsTheFields()
{
    QFETCH(bool, brokenFirst);
    // First both by key and by name, or last by both.
    quint32 broken = 0;
    // The order of storing decides the row: the broken image is stored first as a.png for row 0,
    // or second as b.png for row 1.
    if (brokenFirst)
        broken = storeUserImage(QStringLiteral("a.png"), "Broken");
    storeUserImage(brokenFirst ? QStringLiteral("b.png") : QStringLiteral("a.png"), "Readable");
    if (!brokenFirst)
        broken = storeUserImage(QStringLiteral("b.png"), "Broken");
    // Only the bytes kept in the row are replaced; the file in the folder remains a good PNG. The
    // error shown below therefore shows that the dialog reads the picture from the database.
    QSqlQuery damage(*ObxDbConnector::getInstance()->getDatabase());
    QVERIFY(damage.prepare("UPDATE images SET imageBinary = :bytes WHERE pk_imageId = :id"));
    damage.bindValue(":bytes", QByteArray("these are notes, not an image"));
    damage.bindValue(":id", broken);
    QVERIFY2(damage.exec(), qPrintable(damage.lastError().text()));

    ImgImporterDialog dialog(nullptr, true);
    auto* table = dialog.findChild<TableViewSelectedChanged*>("tableViewImageList");
    QCOMPARE(table->model()->rowCount(), 2);
    int row = -1;
    for (int i = 0; i < 2; ++i) {
        if (dialog.listModel()->getImages().at(i)->getDisplayName() == QLatin1String("Broken"))
            row = i;
    }
    QCOMPARE(row, brokenFirst ? 0 : 1);
    // Here the readable image is shown at opening, which puts values into the fields that the
    // selection of the broken one must then clear.
    if (row == 1) {
        QCOMPARE(text(dialog, "editName"), QString("Readable"));
        QCOMPARE(text(dialog, "editWidth"), QString("20"));
        select(dialog, 1);
    }
    QCOMPARE(dialog.listModel()->index(row, 0).data().toString(), QString("Cannot be read"));
    // With two rows, 1 - row is the other one; damage to one image must not mark its neighbour.
    QCOMPARE(dialog.listModel()->index(1 - row, 0).data().toString(), QString("OK"));
    QCOMPARE(text(dialog, "editName"), QString("Broken"));
    QCOMPARE(text(dialog, "editWidth"), QString());
    QCOMPARE(text(dialog, "editHeight"), QString());
    QCOMPARE(text(dialog, "previewImage"), QString("This picture cannot be read."));
    QVERIFY(dialog.findChild<QLabel*>("previewImage")->pixmap(Qt::ReturnByValue).isNull());
    // Shown, it is not changed: Cancel leaves the database as it was.
    QCOMPARE(dialog.listModel()->getImages().at(row)->getStatus(), StatusOk);
}

void TstImgImporterDialog::hugeImageRefusedFromItsHeader()
{
    const QString huge = m_db->root() + "/pick/huge.png";
    QDir().mkpath(m_db->root() + "/pick");
    // Decoded at 4 bytes per pixel, 20000 x 20000 would take 1.6 GB. The file itself holds no
    // pixels at all.
    imgimporterdialogtest::writeHugePngHeader(huge, 20000, 20000);
    QCOMPARE(QImageReader(huge).size(), QSize(20000, 20000));
    ImgImporterDialog dialog(nullptr, true);
    // The process's CPU time, which a loaded machine does not stretch.
    const std::clock_t start = std::clock();
    ImgFileDialog picker(nullptr, QString());
    picker.onImagePathChanged(huge);
    QCOMPARE(picker.findChild<QLabel*>("imageSize")->text(), QString("Image size: (20000x20000)"));
    pickFiles({huge});
    dialog.displayImageFileDialog();
    const double cpuMs = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
    QVERIFY2(cpuMs < 1000, qPrintable(QString::number(cpuMs)));
    // An oversized picture never enters the list, whereas an unreadable one is listed and skipped
    // at OK.
    QCOMPARE(dialog.listModel()->getImages().size(), 0);
    QCOMPARE(m_answers->asked.size(), 1);
    QCOMPARE(m_answers->asked.first().title, QString("Image too large"));
    QVERIFY(m_answers->asked.first().text.contains("huge.png measures 20000 x 20000 pixels, more than 4096 x 4096."));
}

void TstImgImporterDialog::removingNeverDeletesOutsideTheFolder()
{
    const QString outside = m_db->writeImage("elsewhere/precious.png", 20);
    const quint32 key = storeUserImage("inside.png", "Inside");
    // The row now points to a file elsewhere, as if the image had been registered from there.
    ObxDbImagesManager().updateImage(key, "imagePath", outside);
    storeUserImage("mine.png", "Mine");
    ImgImporterDialog dialog(nullptr, true);
    // Row 0 is removed twice: after the first round the remaining image has moved up to it. The
    // menu is rebuilt each time for the current selection.
    for (int i = 0; i < 2; ++i) {
        select(dialog, 0);
        QScopedPointer<QMenu> menu(dialog.createImageContextMenu());
        menu->findChild<QAction*>("actionDeleteImage")->trigger();
    }
    dialog.findChild<QDialogButtonBox*>("okCancelBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(QFileInfo::exists(outside));
    QVERIFY(!QFileInfo::exists(QIniSettings::getUserImagesPath() + "mine.png"));
    // Both rows are deleted, including the one whose file is kept; only the file outside the
    // folder is spared, and the user is told so.
    QCOMPARE(ImagesDbFixture::count("SELECT COUNT(*) FROM images"), 0);
    QCOMPARE(m_answers->asked.size(), 1);
    QVERIFY(m_answers->asked.first().text.contains(outside + " lies outside the user images folder and was kept."));
}

AMBERVAULT_TEST_WIDGETS(TstImgImporterDialog)
#include "tst_imgimporterdialog.moc"
