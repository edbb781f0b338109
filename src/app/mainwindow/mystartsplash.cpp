#include "app/mainwindow/mystartsplash.h"
#include "gui/widgets/myiconcache.h"

#include "app/mainwindow/myglobalobjects.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QTimer>

int MyStartSplash::s_minimumShowMs = 1200;

MyStartSplash::MyStartSplash()
    : QSplashScreen(QPixmap(QStringLiteral(":/Images/splashLogoWhite2021Beta")))
{
    setObjectName(QStringLiteral("splashScreen"));
    setWindowIcon(MyIconCache::icon(QStringLiteral(":/Icons/zvicon")));
    setWindowTitle(QCoreApplication::translate("SplashScreen", "Loading..."));
    setWindowFlags(Qt::CustomizeWindowHint);
}

void MyStartSplash::showStep(const QString& message)
{
    showMessage(message, Qt::AlignLeft, Qt::black);
    QApplication::processEvents();
}

QString MyStartSplash::loadingMessage()
{
    return QCoreApplication::translate("SplashScreen", "Loading interface (") + QLatin1String(MyGlobalObjects::programVersion)
           + QLatin1String(" - ") + QLatin1String(MyGlobalObjects::buildDescription) + QLatin1String(")...");
}

void MyStartSplash::showLoadingAndWait()
{
    showStep(loadingMessage());
    QElapsedTimer elapsed;
    elapsed.start();
    // Every event is served as it comes (the splash repaints, the window
    // system is answered), but the thread sleeps between events instead of
    // spinning: a spinning wait took the CPU from the images database's pool
    // thread, whose work then delayed the main window.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = s_minimumShowMs; (left = s_minimumShowMs - elapsed.elapsed()) > 0;) {
        if (!wake.isActive())
            wake.start(int(left));
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
