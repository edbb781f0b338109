#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/myglobalobjects.h"
#include "app/mainwindow/myprogramstart.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/foundation/mydatetime.h"

#include <QApplication>
#include <QThreadPool>

int main(int argc, char* argv[])
{
    MyProgramStart::prepareProcess();
    Q_INIT_RESOURCE(ambervault);
    Q_INIT_RESOURCE(roboto);
    // Before any thread exists: the HTTP library's set-up is not thread-safe.
    MyDoorBirdItem::initHttpLibrary();

    MyGlobalObjects::openLogFile(MyDateTime::currentDateTime());
    qInstallMessageHandler(cb_messageHandler);

    QApplication app(argc, argv);
    MyGlobalObjects::setApplicationIdentity();

    const std::unique_ptr<MainWindow> window = MyProgramStart::showMainWindow();
    const int code = app.exec();
    // Work still running on the pool may use the images database, which the
    // window closes when it goes.
    QThreadPool::globalInstance()->waitForDone();
    debugfile.flush();
    debugfile.close();
    return code;
}
