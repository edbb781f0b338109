#pragma once

class MainWindow;
class QWidget;

// The images dialogs over an images database made from the drawn system
// images, with two user images of the screenshot's own.
namespace ImagesShots {

QWidget* iconSelection(MainWindow& window);
QWidget* imageImporter();
QWidget* imageFilePicker();
QWidget* imagesDbManager();

} // namespace ImagesShots
