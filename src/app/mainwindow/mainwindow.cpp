#include "app/mainwindow/mainwindow.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Ambervault"));
    resize(1024, 700);
}

MainWindow::~MainWindow() = default;
