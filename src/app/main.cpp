#include "app/mainwindow/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(ambervault);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambervault"));
    QApplication::setOrganizationName(QStringLiteral("Zorvanis"));

    MainWindow window;
    window.show();
    return app.exec();
}
