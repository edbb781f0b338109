/*
 * Does the slow decoding and encoding without the lock and takes it only to append, so tasks can
 * work in parallel. Results arrive in the order tasks finish, so each carries its image id. A file
 * that cannot be decoded adds no result.
 */
#include "core/images/updateimageblobtask.h"

#include "core/foundation/mylogrepeats.h"
#include "core/images/sqlblobconverter.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QMutexLocker>

#include <atomic>

namespace UpdateImageBlobTaskDetail {

// Atomic because several pool threads may increment it at once.
std::atomic<int> runCount {0};

} // namespace UpdateImageBlobTaskDetail

UpdateImageBlobTask::UpdateImageBlobTask(QMutex& mutex, quint32 imageId, const QString& path,
                                         QList<UpdatedImageBlob>& results)
    : m_mutex(mutex)
    , m_imageId(imageId)
    , m_path(path)
    , m_results(results)
{
    // The pool deletes the task after run(); the mutex and the result list are held by reference
    // and must outlive it.
    setAutoDelete(true);
}

UpdateImageBlobTask::~UpdateImageBlobTask() = default;

void UpdateImageBlobTask::run()
{
    // Counted before decoding, so failed files are included.
    ++UpdateImageBlobTaskDetail::runCount;
    const QImage image(m_path);
    if (image.isNull()) {
        // The row keeps its placeholder blob; the next consolidation tries again.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "updateimageblobtask Can't decode the image at").noquote()
            << "Can't decode the image at" << m_path << "for the image index" << m_imageId;
        return;
    }
    UpdatedImageBlob result;
    result.imageId = m_imageId;
    result.size = image.size();
    result.depth = image.depth();
    result.blob = SqlBlobConverter::fromImageFileToBlob(image, m_path, QFileInfo(m_path).suffix().toUpper());
    QMutexLocker lock(&m_mutex);
    m_results.append(result);
}

int UpdateImageBlobTask::getRunCount()
{
    return UpdateImageBlobTaskDetail::runCount;
}
