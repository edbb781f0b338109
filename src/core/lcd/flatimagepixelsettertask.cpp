#include "core/lcd/flatimagepixelsettertask.h"

#include "core/lcd/xjalenflatmanager.h"

#include <QMutexLocker>

FlatImagePixelSetterTask::FlatImagePixelSetterTask(QMutex& mutex, quint32 key, QHash<quint32, QImage>& result,
                                                   const QImage& image, const QImage& mask,
                                                   const QColor& transparentColor, QColor drawingColor)
    : m_mutex(mutex)
    , m_key(key)
    , m_result(result)
    , m_image(image)
    , m_mask(mask)
    , m_transparentColor(transparentColor)
    , m_drawingColor(drawingColor)
{
    setAutoDelete(true);
}

void FlatImagePixelSetterTask::run()
{
    QImage colored = XjalenFlatManager::colorThisImage(m_image, m_mask, m_drawingColor, m_transparentColor);
    // The format pixmaps keep: the caller's conversion to a pixmap is then a
    // plain hand-over instead of a pass over every pixel on its thread.
    if (!colored.isNull() && colored.format() != QImage::Format_ARGB32_Premultiplied)
        colored = colored.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QMutexLocker lock(&m_mutex);
    if (!colored.isNull())
        m_result.insert(m_key, colored);
}
