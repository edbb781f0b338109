#include "app/mainwindow/myprogramstart.h"

#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/mystartsplash.h"
#include "core/foundation/mystartupnotices.h"
#include "core/images/obxdbstartup.h"

#include <QApplication>
#include <QTimer>

#include <csignal>

std::unique_ptr<MainWindow> MyProgramStart::showMainWindow()
{
    MyStartSplash splash;
    splash.show();
    QApplication::processEvents();
    ObxDbStartup::prepareImagesDatabase([&splash](const QString& message) { splash.showStep(message); });
    splash.showLoadingAndWait();

    auto window = std::make_unique<MainWindow>(nullptr, MainWindow::Start::Program);
    // The window sees every event of the application.
    qApp->installEventFilter(window.get());
    window->show();
    splash.finish(window.get());
    // What the start repaired is told over the shown window, not only logged.
    for (const QString& notice : MyStartupNotices::take())
        window->addStartupNotice(notice);
    window->addStartupNotice(ObxDbStartup::takeNotice());
    window->followLaterNotices();

    // Once the window is up: the images checks, then the boxes of the start.
    QTimer::singleShot(0, window.get(), &MainWindow::finishStartup);
    return window;
}

void MyProgramStart::prepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
