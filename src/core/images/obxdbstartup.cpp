#include "core/images/obxdbstartup.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbconsolidate.h"
#include "core/images/obxdbcreator.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QTime>
#include <QtConcurrent>

namespace ObxDbStartupDetail {

// Runs work on the global pool and serves the caller's events until it ends.
template <typename Work>
auto runWhileServingEvents(Work work) -> decltype(work())
{
    QFutureWatcher<decltype(work())> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // The end is announced through the event loop even for work that ended
    // before this point, so the loop always runs and always stops.
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), work));
    loop.exec();
    return watcher.result();
}

struct Done {
};

QString& pendingNotice()
{
    static QString notice;
    return notice;
}

// Moves the file and its journals to the first free "<name>.bad" name; the
// journals keep their suffix so the pair still opens together.
QString setAside(const QString& path)
{
    const QString base = path + QStringLiteral(".bad");
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QString::number(n);
    if (!QFile::rename(path, aside))
        return QString();
    for (const char* journal : {"-wal", "-shm"}) {
        if (QFileInfo::exists(path + QLatin1String(journal)))
            QFile::rename(path + QLatin1String(journal), aside + QLatin1String(journal));
    }
    return aside;
}

} // namespace ObxDbStartupDetail

using namespace ObxDbStartupDetail;

QString ObxDbStartup::setAsideNotice(const QString& asidePath)
{
    return tr("The images database was damaged or not this program's: it is kept as %1 and a new one was created.")
        .arg(QDir::toNativeSeparators(asidePath));
}

QString ObxDbStartup::creationMessage()
{
    return tr("Initializing database of images...\nThis can take several minutes (up to 15 minutes)");
}

QString ObxDbStartup::consolidationMessage()
{
    return tr("Consolidating database of images...");
}

QString ObxDbStartup::takeNotice()
{
    QString notice;
    notice.swap(pendingNotice());
    return notice;
}

void ObxDbStartup::prepareImagesDatabase(const ShowMessage& showMessage)
{
    const QString path = QIniSettings::getImagesDatabasePath();
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbstartup Images database").noquote() << "Images database:" << path;
    QString detail;
    // The check reads the whole file: the splash stays responsive meanwhile.
    const ObxDbConnector::FileState state
        = runWhileServingEvents([&path, &detail]() { return ObxDbConnector::inspectFile(path, &detail); });
    if (state == ObxDbConnector::FileState::Unreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbstartup The images database").noquote()
            << "The images database " + path + " cannot be read (" + detail + "): creation and consolidation skipped";
        return;
    }
    QString aside;
    if (state == ObxDbConnector::FileState::NotOurs) {
        // Never written into nor deleted: it may be the user's own file.
        aside = setAside(path);
        if (aside.isEmpty()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbstartup The images database (106)").noquote()
                << "The images database " + path + " is not ours (" + detail
                    + ") and cannot be set aside: creation and consolidation skipped";
            return;
        }
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbstartup The images database (110)").noquote()
            << "The images database " + path + " is not ours (" + detail + "): kept as " + aside;
    }
    if (state != ObxDbConnector::FileState::Ours) {
        showMessage(creationMessage());
        QElapsedTimer elapsed;
        elapsed.start();
        const QString created = runWhileServingEvents([]() { return ObxDbCreator::makeDefaultObxImagesDb(); });
        // Nothing made (the folder cannot be written): the connector has said why.
        if (!QFileInfo::exists(path))
            return;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbstartup Images database created").noquote()
            << "Images database created:" << created << "in"
            << QTime(0, 0).addMSecs(int(elapsed.elapsed())).toString(QStringLiteral("hh:mm:ss"));
        if (!aside.isEmpty())
            pendingNotice() = setAsideNotice(aside);
    }
    showMessage(consolidationMessage());
    runWhileServingEvents([]() {
        ObxDbConsolidate::consolidatingObxImagesDb();
        return Done();
    });
}
