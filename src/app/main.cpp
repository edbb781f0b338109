#include "app/mainwindow/mainwindow.h"
#include "core/doorstation/mydoorbirditem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(ambervault);
    // Before any thread exists: the HTTP library's set-up is not thread-safe.
    MyDoorBirdItem::initHttpLibrary();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ambervault"));
    QApplication::setOrganizationName(QStringLiteral("Zorvanis"));

    MainWindow window;
    window.show();
    return app.exec();
}
