#include "core/images/obxdbstartup.h"

#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconsolidate.h"
#include "core/images/obxdbcreator.h"

#include <QDebug>
#include <QElapsedTimer>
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

} // namespace ObxDbStartupDetail

using namespace ObxDbStartupDetail;

QString ObxDbStartup::creationMessage()
{
    return tr("Initializing database of images...\nThis can take several minutes (up to 15 minutes)");
}

QString ObxDbStartup::consolidationMessage()
{
    return tr("Consolidating database of images...");
}

void ObxDbStartup::prepareImagesDatabase(const ShowMessage& showMessage)
{
    const QString path = QIniSettings::getImagesDatabasePath();
    qDebug().noquote() << "Images database:" << path;
    if (!QFileInfo::exists(path)) {
        showMessage(creationMessage());
        QElapsedTimer elapsed;
        elapsed.start();
        const QString created = runWhileServingEvents([]() { return ObxDbCreator::makeDefaultObxImagesDb(); });
        qDebug().noquote() << "Images database created:" << created << "in"
                           << QTime(0, 0).addMSecs(int(elapsed.elapsed())).toString(QStringLiteral("hh:mm:ss"));
    }
    showMessage(consolidationMessage());
    runWhileServingEvents([]() {
        ObxDbConsolidate::consolidatingObxImagesDb();
        return Done();
    });
}
