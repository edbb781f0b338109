// The main window's picture steps: after a project became current, and
// before it is written.

#include "app/mainwindow/mainwindow.h"

#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/colorinimanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/lcd/xjalenthemenames.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QDebug>

void MainWindow::obxAfterReadPictures()
{
    ColorIniManager themes;
    themes.init();
    XjalenThemeNames::resolve(m_obx, themes);
    ObxDbImagesManager images;
    MySendVokenImageManager(images).setVokenImageFromObx(m_obx);
    myDbUtils pictures(m_obx, images);
    pictures.convertZv2ImagetoDbImage();
    // Saving writes the default picture for a number the database does not
    // know (with an empty database nothing is written back): said here.
    if (!images.hasImages())
        return;
    myObxConversionInfo& report = m_obx->getConversionInfoRef();
    for (const myDbUtils::UnknownRoomPicture& room : pictures.unknownRoomPictures()) {
        const QString text =
            (room.floor ? tr("The picture number %1 of the floor \"%2\" is not in the images database: it becomes "
                             "%3, the default picture, when the project is saved.")
                        : tr("The picture number %1 of the room \"%2\" is not in the images database: it becomes "
                             "%3, the default picture, when the project is saved."))
                .arg(QString::number(room.number), room.name, QString::number(myDbUtils::DefaultImageNumber));
        report.addError(myObxConversionInfo::ErrParameters, myObxConversionInfo::LevelWarning, text, QByteArray(), 0,
                        false);
    }
}

namespace MainWindowPicturesDetail {

// Told once for a whole save, which goes on with the numbers the project holds.
void tellUnreadableImages(const QString& reason)
{
    MyUserQuestion::Question question;
    question.icon = MyUserQuestion::IconWarning;
    question.title = QCoreApplication::translate("MainWindow", "Images database");
    question.text = QCoreApplication::translate("MainWindow",
                                                "The images database cannot be read. The project is saved with the "
                                                "picture numbers it already holds.");
    // The database's own words are for support, behind the details button.
    question.detailedText = reason;
    question.buttons = MyUserQuestion::Ok;
    MyMessageBoxQuestion::current().ask(question);
}

} // namespace MainWindowPicturesDetail

bool MainWindow::prepareObxBeforeCreate()
{
    ObxDbImagesManager images;
    // Every picture would be missing: the lists would fall back to default
    // pictures and the image numbers to 5, and the file would lose them all.
    QString unreadable;
    if (!images.hasImages(&unreadable)) {
        qWarning().noquote() << "The images database holds no image: the pictures are saved as they are";
        if (!unreadable.isEmpty())
            MainWindowPicturesDetail::tellUnreadableImages(unreadable);
        return true;
    }
    MySendVokenImageManager(images).FillVokenImageList(m_obx);
    myDbUtils pictures(m_obx, images);
    pictures.setImgNumInObx();
    if (pictures.databaseFailed())
        MainWindowPicturesDetail::tellUnreadableImages(pictures.databaseError());
    return true;
}
