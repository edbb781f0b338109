#pragma once

#include <QByteArray>
#include <QList>
#include <QRunnable>
#include <QSize>
#include <QString>

class QMutex;

// The blob of one image row, made by a task and written by the filling.
struct UpdatedImageBlob {
    quint32 imageId = 0;
    QSize size;
    int depth = 0;
    QByteArray blob;
};

// Decodes one system image file and encodes it into the blob of its row, which
// was entered with a placeholder blob. It runs on a pool thread, so it decodes
// into a QImage (pixmaps belong to the main thread) and never touches the
// database: it hands its result, under the filling's mutex, to the filling,
// which writes all results on its own connection in its batches.
class UpdateImageBlobTask : public QRunnable
{
public:
    UpdateImageBlobTask(QMutex& mutex, quint32 imageId, const QString& path, QList<UpdatedImageBlob>& results);
    ~UpdateImageBlobTask() override;

    void run() override;

    // How many tasks have run in this process.
    static int getRunCount();

private:
    QMutex& m_mutex;
    quint32 m_imageId;
    QString m_path;
    QList<UpdatedImageBlob>& m_results;
};
