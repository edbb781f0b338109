/*
 * Makes the touch-screen and module dialogs from the window's project, and a still picture of a
 * file chooser. The layout and module paths look up the first module of a type and return null
 * when the project has none. The preview path works differently: it registers a driver that
 * handles the chooser, grabs its pixels, and returns them in a plain label.
 */
#include "screenshotsscreen.h"

#include "app/mainwindow/mainwindow.h"
#include "app/modules/xbato01form.h"
#include "app/modules/xhavi0xform.h"
#include "app/modules/xhumoform.h"
#include "app/screen/myprofileform.h"
#include "app/screen/myscreenlayoutform.h"
#include "core/com/mytreatcompc.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/project/myobxmanager.h"
#include "app/screen/mypreviewdialog.h"
#include "support/testuserquestion.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QTabWidget>
#include <QTreeWidget>

namespace ScreenShots {

QWidget* screenLayout(MainWindow& window, int page)
{
    MyObxManager* project = window.getObxManager();
    auto* screen = dynamic_cast<MyBaseTouchScreenModule*>(
        project->getModuleListByModType(QBaseModuleDefs::ModuleType(85)).value(0));
    if (!screen)
        return nullptr;
    // The screen's own layout: the project's house with its objects.
    if (screen->isDefaultScreenLayout()) {
        // Builds the project's default house, temperature and clock layouts, which the lines below
        // read. This runs once per screen, because the flag cleared at the end makes later calls,
        // for other pages, keep the layout.
        project->createDefaultTftLayout();
        screen->getScreenLayout() = project->getHouseLayoutRef();
        // The screen gets its own copies of at most three objects, so they are separate from those
        // in the project's default list.
        QList<MyAbstractObject*> temperatures;
        for (const MyAbstractObject* shown : project->getDefaultTempLayout().mid(0, 3))
            temperatures.append(new MyAbstractObject(*shown));
        screen->setTemperatureLayout(temperatures);
        screen->setClockLayout(project->getDefaultClockLayout().mid(0, 2));
        screen->setDefaultScreenLayout(false);
    }
    auto* form = new MyScreenLayoutForm(nullptr, screen->getIo(0), project);
    form->findChild<QTreeWidget*>(QStringLiteral("treeHouseLayout"))->expandAll();
    form->findChild<QTabWidget*>(QStringLiteral("tabHouseConfig"))->setCurrentIndex(page);
    return form;
}

QWidget* previewDialog(TestUserQuestion& answers)
{
    // The folder and its bitmap are removed when this function returns, which is why the result
    // carries grabbed pixels and no path.
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/lamp.bmp");
    QImage picture(180, 120, QImage::Format_RGB32);
    picture.fill(QColor(255, 214, 102));
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when it is saved.
    QPainter(&picture).fillRect(60, 30, 60, 60, QColor(40, 90, 160));
    picture.save(path, "BMP");
    QPixmap shot;
    // The driver refers to the locals of this call, so the dialog is both created and deleted
    // before they go out of scope.
    answers.setDriver(QStringLiteral("previewFileDialog"), [&](QObject* dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(dialog);
        if (!chooser)
            return 0;
        chooser->setDirectory(folder.path());
        chooser->selectFile(path);
        // Emitted by hand so that listeners get the path without a user's click.
        emit chooser->currentChanged(path);
        chooser->resize(chooser->width(), 460);
        // Laid out as the modal run would show it.
        chooser->show();
        // Lets pending layout and paint events run before the grab.
        QCoreApplication::processEvents();
        shot = chooser->grab();
        chooser->hide();
        return 0;
    });
    delete new MyPreviewDialog(nullptr, QStringLiteral("Import Image File"), folder.path(),
                               QStringLiteral("image/bmp (*.bmp);;"));
    auto* label = new QLabel;
    // The pixmap is still null here if the driver was not given a file dialog; the label is then
    // empty.
    label->setPixmap(shot);
    // Shown at its own size, not at the share of the screen a new window gets.
    label->resize(shot.size());
    return label;
}

QWidget* profileForm()
{
    return new myProfileForm(nullptr);
}

QWidget* moduleDialog(MainWindow& window, int moduleType)
{
    MyObxManager* project = window.getObxManager();
    QBaseModule* module = project->getModuleListByModType(QBaseModuleDefs::ModuleType(moduleType)).value(0);
    if (!module || module->getNumberOfIo() == 0)
        return nullptr;
    auto* manager = new MyTreatComPc(window.getSettings(), project);
    QDialog* dialog = nullptr;
    switch (moduleType) {
    case 94:
        dialog = new Xhavi0xForm(nullptr, module->getIo(0), manager);
        break;
    case 104:
        dialog = new xbato01form(nullptr, module->getIo(0), manager);
        break;
    // Any other type found in the project gets this form, not just one number.
    default:
        dialog = new xhumoform(nullptr, module->getIo(0), manager);
        break;
    }
    // The form needs the manager in its constructor, so ownership is set afterwards; the manager
    // then dies with the form.
    manager->setParent(dialog);
    return dialog;
}

} // namespace ScreenShots
