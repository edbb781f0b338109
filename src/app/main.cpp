#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/myglobalobjects.h"
#include "app/mainwindow/mystartsplash.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mydatetime.h"
#include "core/images/obxdbstartup.h"

#include <QApplication>
#include <QStatusBar>
#include <QThreadPool>
#include <QTimer>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(ambervault);
    Q_INIT_RESOURCE(roboto);
    // Before any thread exists: the HTTP library's set-up is not thread-safe.
    MyDoorBirdItem::initHttpLibrary();

    MyGlobalObjects::openLogFile(MyDateTime::currentDateTime());
    qInstallMessageHandler(cb_messageHandler);

    QApplication app(argc, argv);
    MyGlobalObjects::setApplicationIdentity();

    MyStartSplash splash;
    splash.show();
    QApplication::processEvents();
    ObxDbStartup::prepareImagesDatabase([&splash](const QString& message) { splash.showStep(message); });
    splash.showLoadingAndWait();

    MainWindow window;
    // The window sees every event of the application.
    app.installEventFilter(&window);
    window.show();
    splash.finish(&window);
    const QString notice = ObxDbStartup::takeNotice();
    if (!notice.isEmpty())
        window.statusBar()->showMessage(notice);
    // Once the window is up: the images database folders and file, and the user images.
    QTimer::singleShot(0, &window, &MainWindow::synchronize);

    const int code = app.exec();
    // Work still running on the pool may use the images database, which the
    // window closes when it goes.
    QThreadPool::globalInstance()->waitForDone();
    debugfile.flush();
    debugfile.close();
    return code;
}
