/*
 * Holds notices in one process-wide store that a single mutex guards. Adding records the key and
 * queues the text, then runs the callback if one is set; taking empties the queue.
 */
#include "core/foundation/mystartupnotices.h"

#include <QMutex>
#include <QSet>

namespace mystartupnotices {

// The images database is prepared on a worker thread while the settings are
// read on the main one.
struct Notices
{
    QMutex mutex;
    QSet<QString> told;
    QStringList pending;
    std::function<void()> kept;
};

Notices& notices()
{
    static Notices kept;
    return kept;
}

} // namespace mystartupnotices

void MyStartupNotices::add(const QString& key, const QString& notice)
{
    // An empty notice does not use up its key, so a later text for that key is still kept.
    if (notice.isEmpty())
        return;
    mystartupnotices::Notices& kept = mystartupnotices::notices();
    QMutexLocker lock(&kept.mutex);
    if (kept.told.contains(key))
        return;
    kept.told.insert(key);
    kept.pending.append(notice);
    if (kept.kept)
        kept.kept();
}

void MyStartupNotices::setNoticeKept(std::function<void()> callback)
{
    mystartupnotices::Notices& kept = mystartupnotices::notices();
    QMutexLocker lock(&kept.mutex);
    kept.kept = std::move(callback);
}

QStringList MyStartupNotices::take()
{
    mystartupnotices::Notices& kept = mystartupnotices::notices();
    QMutexLocker lock(&kept.mutex);
    QStringList taken;
    // The swap empties only the queue; the told keys stay, so a notice already taken cannot come
    // back.
    taken.swap(kept.pending);
    return taken;
}

void MyStartupNotices::forgetForTest()
{
    mystartupnotices::Notices& kept = mystartupnotices::notices();
    QMutexLocker lock(&kept.mutex);
    kept.told.clear();
    kept.pending.clear();
}
