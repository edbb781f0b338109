// The main window's picture steps: after a project became current, and
// before it is written.

#include "app/mainwindow/mainwindow.h"

#include "core/images/mydbutils.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/lcd/colorinimanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/lcd/xjalenthemenames.h"

#include <QDebug>

void MainWindow::obxAfterReadPictures()
{
    ColorIniManager themes;
    themes.init();
    XjalenThemeNames::resolve(m_obx, themes);
    ObxDbImagesManager images;
    MySendVokenImageManager(images).setVokenImageFromObx(m_obx);
    myDbUtils(m_obx, images).convertZv2ImagetoDbImage();
}

bool MainWindow::prepareObxBeforeCreate()
{
    ObxDbImagesManager images;
    // Every picture would be missing: the lists would fall back to default
    // pictures and the image numbers to 5, and the file would lose them all.
    if (!images.hasImages()) {
        qWarning().noquote() << "The images database holds no image: the pictures are saved as they are";
        return true;
    }
    MySendVokenImageManager(images).FillVokenImageList(m_obx);
    myDbUtils(m_obx, images).setImgNumInObx();
    return true;
}
