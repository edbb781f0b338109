#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRunnable>

class QMutex;

// Recolours one flat image on a thread pool. The result is kept as an image:
// pixmaps may only be made on the thread that owns the window system, so the
// caller turns the results into pixmaps once every task is done.
class FlatImagePixelSetterTask : public QRunnable
{
public:
    FlatImagePixelSetterTask(QMutex& mutex, quint32 key, QHash<quint32, QImage>& result, const QImage& image,
                             const QImage& mask, const QColor& transparentColor, QColor drawingColor);

    void run() override;

private:
    QMutex& m_mutex;
    quint32 m_key;
    QHash<quint32, QImage>& m_result;
    QImage m_image;
    QImage m_mask;
    // Read by every task of one recolouring; the caller keeps it alive until all are done.
    const QColor& m_transparentColor;
    QColor m_drawingColor;
};
