#include "screenshotsimages.h"

#include "app/lcd/imagesdbmanagerdialog.h"
#include "app/lcd/imgfiledialog.h"
#include "app/lcd/imageonoffdialog.h"
#include "app/lcd/imagespectraonoffdialog.h"
#include "app/lcd/imgimporterdialog.h"
#include "gui/lcd/imglistmodel.h"
#include "app/lcd/xjalendialog.h"
#include "app/lcd/xvokendialog.h"
#include "app/lcd/myiconeselectionform.h"
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/images/mydbutils.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbstartup.h"
#include "core/lcd/xjalenflatmanager.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/project/myobxmanager.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTreeWidget>

namespace imagesshots {

// The program's start-up steps on the drawn system images, once.
bool prepareDatabase()
{
    static bool ready = false;
    if (ready)
        return true;
    QString error;
    const QString img = QDir::cleanPath(QIniSettings::getSystemImagesPath());
    if (!MySystemImagesGenerator::writeSystemImages(img, error))
        return false;
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    connector->close();
    QFile::remove(QIniSettings::getImagesDatabasePath());
    ObxDbStartup::prepareImagesDatabase([](const QString&) {});
    connector->connect(QIniSettings::getImagesDatabasePath());

    ObxDbImagesManager images;
    const QStringList names{"Garden", "Front door"};
    for (int i = 0; i < names.size(); ++i) {
        const QString path = QIniSettings::getUserImagesPath() + QStringLiteral("user%1.png").arg(i);
        QImage image(i == 0 ? 158 : 400, i == 0 ? 118 : 300, QImage::Format_RGB32);
        image.fill(i == 0 ? QColor(70, 140, 70) : QColor(150, 90, 50));
        QPainter painter(&image);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, names.at(i));
        painter.end();
        image.save(path);
        const quint32 key = images.insertImageVOKEN(path, names.at(i), CATEGORY_USER_IMAGES);
        images.updateImage(key, QStringLiteral("imagePath"), path);
    }
    ready = true;
    return true;
}

} // namespace imagesshots

namespace ImagesShots {

QWidget* iconSelection(MainWindow& window)
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    ObxDbImagesManager images;
    myDbUtils(window.getObxManager(), images).convertZv2ImagetoDbImage();
    auto* form = new MyIconeSelectionForm(nullptr, window.getObxManager());
    form->resize(1100, 640);
    return form;
}

QWidget* imageImporter()
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    auto* importer = new ImgImporterDialog(nullptr, true);
    importer->findChild<QAbstractItemView*>(QStringLiteral("tableViewImageList"))->selectionModel()->clear();
    return importer;
}

QWidget* imageImporterUnreadable()
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    const QString notes = QDir::tempPath() + QStringLiteral("/notes.png");
    QFile file(notes);
    if (file.open(QIODevice::WriteOnly))
        file.write("these are notes, not an image");
    file.close();
    auto* importer = new ImgImporterDialog(nullptr, true);
    ImgListModel* model = importer->listModel();
    model->appendNewImage(notes);
    emit model->layoutChanged();
    const int last = model->getImages().size() - 1;
    importer->findChild<QAbstractItemView*>(QStringLiteral("tableViewImageList"))->selectionModel()->select(
        model->index(last, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    importer->loadSelectedImageProperties(model->index(last, 0), QModelIndex());
    importer->findChild<QTableView*>(QStringLiteral("tableViewImageList"))->resizeColumnsToContents();
    return importer;
}

QWidget* imageFilePicker()
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    auto* picker = new ImgFileDialog(nullptr, QIniSettings::getUserImagesPath());
    picker->selectFile(QIniSettings::getUserImagesPath() + QStringLiteral("user0.png"));
    picker->setPreviewImage(QIniSettings::getUserImagesPath() + QStringLiteral("user0.png"));
    return picker;
}

QWidget* imagesDbManager()
{
    return new ImagesDbManagerDialog(nullptr);
}

namespace {

MyBaseVokenModule* lcdModuleImagesShots(MainWindow& window, QBaseModuleDefs::ModuleType type)
{
    MyObxManager* project = window.getObxManager();
    auto* module = dynamic_cast<MyBaseVokenModule*>(project->getModuleListByModType(type).value(0));
    if (!module)
        module = dynamic_cast<MyBaseVokenModule*>(project->CreateModuleItem(type, 0x77, QVersionNumber(85)));
    return module;
}

template<class Dialog> QWidget* designerImagesShots(MainWindow& window, QBaseModuleDefs::ModuleType type)
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    MyBaseVokenModule* module = lcdModuleImagesShots(window, type);
    if (!module)
        return nullptr;
    auto* dialog = new Dialog(window.getObxManager(), module->getIo(0), nullptr);
    dialog->loadFromObx();
    dialog->resize(1000, 820);
    return dialog;
}

} // namespace

QWidget* xvokenDesigner(MainWindow& window)
{
    return designerImagesShots<XvokenDialog>(window, QBaseModuleDefs::XVOKEN01);
}

QWidget* xjalenDesigner(MainWindow& window)
{
    MyBaseVokenModule* module = lcdModuleImagesShots(window, QBaseModuleDefs::XJALEN02);
    if (module) {
        module->setCollection(QJalenCollection::CollectionFlat);
        module->setThemeName(QStringLiteral("Dried Herbs"));
    }
    return designerImagesShots<XjalenDialog>(window, QBaseModuleDefs::XJALEN02);
}

QWidget* imageChooser()
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    auto* chooser = new ImageOnOffDialog(0, 0, XvokenDimensions::GridB4);
    chooser->load();
    chooser->resize(820, 520);
    return chooser;
}

QWidget* screensaverChooser()
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    auto* chooser = new ImageOnOffDialog(0, XvokenDimensions::GridScreensaver);
    chooser->load();
    chooser->resize(820, 520);
    return chooser;
}

QWidget* flatImageChooser()
{
    if (!imagesshots::prepareDatabase())
        return nullptr;
    static XjalenFlatManager* flats = nullptr;
    if (!flats) {
        flats = new XjalenFlatManager;
        flats->generatePixmaps(QStringLiteral("Dried Herbs"), QColor(0x83, 0x7A, 0x5B), QColor(0xCC, 0xFF, 0xCC));
    }
    auto* chooser = new ImageSpectraOnOffDialog(*flats, 0, 0, XvokenDimensions::GridB4);
    chooser->load();
    chooser->resize(820, 520);
    return chooser;
}

} // namespace ImagesShots
