/*
 * Points the updater window at a version document on a local HTTP station and drives its dialog
 * without a user. The document URL is static, so one server at a time should live, made before the
 * dialog it serves.
 */
#include "support/testupdatecheck.h"

#include "app/firmware/myupdaterwindow.h"
#include "support/testmain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

TestUpdateServer::TestUpdateServer()
{
    MyUpdaterWindow::setVersionDocumentUrl(QUrl(url(QLatin1String(versionPath))));
}

TestUpdateServer::~TestUpdateServer()
{
    MyUpdaterWindow::setVersionDocumentUrl(QUrl());
}

QString TestUpdateServer::url(const QString& path) const
{
    return QStringLiteral("http://%1:%2%3").arg(TestHttpStation::host()).arg(station.port()).arg(path);
}

QByteArray TestUpdateServer::document(const QString& current) const
{
    // arg() fills only numbered markers, so the doubled percent signs around BRANCH and VERSION
    // reach the document unchanged.
    return QStringLiteral(R"({"newgen": {"changelog": "%1", "linux": {"current": "%2", "url": "%3"}}})")
        .arg(url(QStringLiteral("/share/soft-ambervault/changelog-%%BRANCH%%.md")), current,
             url(QStringLiteral("/share/soft-ambervault/ambervault-%%VERSION%%.deb")))
        .toUtf8();
}

bool runUpdaterDialog(QDialog& dialog, const std::function<bool()>& ready, const std::function<void()>& act,
                      int timeoutMs)
{
    bool pressedOk = false;
    // -1 while waiting, then a countdown. The tick that sets 5 already takes one off, so Ok
    // follows four ticks, about 40 ms, later.
    int settleTurns = -1;
    timeoutMs = TestMain::scaledMs(timeoutMs);
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        if (settleTurns < 0 && (ready() || clock.elapsed() > timeoutMs))
            settleTurns = 5;
        if (settleTurns > 0 && --settleTurns == 0) {
            // Stopped first, so an act() that runs the event loop cannot enter this handler again.
            poll.stop();
            pressedOk = true;
            if (act)
                act();
            dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        }
    });
    poll.start();
    dialog.exec();
    // Also true after a time-out, so it does not prove that ready() held.
    return pressedOk;
}
