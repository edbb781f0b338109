#include "app/mainwindow/mystartsplash.h"

#include "app/mainwindow/myglobalobjects.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>

int MyStartSplash::s_minimumShowMs = 1200;

MyStartSplash::MyStartSplash()
    : QSplashScreen(QPixmap(QStringLiteral(":/Images/splashLogoWhite2021Beta")))
{
    setObjectName(QStringLiteral("splashScreen"));
    setWindowIcon(QIcon(QStringLiteral(":/Icons/zvicon")));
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
    // Busy on purpose: the splash repaints and the window system stays served.
    while (elapsed.elapsed() < s_minimumShowMs)
        QApplication::processEvents();
}
