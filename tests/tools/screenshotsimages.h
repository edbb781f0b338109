#pragma once

class MainWindow;
class QWidget;

// The images dialogs over an images database made from the drawn system
// images, with two user images of the screenshot's own.
namespace ImagesShots {

QWidget* iconSelection(MainWindow& window);
QWidget* imageImporter();
// A picked file that is no image, its row shown.
QWidget* imageImporterUnreadable();
QWidget* imageFilePicker();
QWidget* imagesDbManager();
// The LCD designers on the first key of the project's XVOKEN or XJALEN module.
QWidget* xvokenDesigner(MainWindow& window);
QWidget* xjalenDesigner(MainWindow& window);
QWidget* imageChooser();
QWidget* screensaverChooser();
QWidget* flatImageChooser();

} // namespace ImagesShots
