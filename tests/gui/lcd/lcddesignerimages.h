#pragma once

#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbimagesmanager.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <initializer_list>
#include <memory>

// An images database holding only what a designer test names: images of a
// given size, device, category and filters, each under its own file name.
class LcdDesignerImages
{
public:
    LcdDesignerImages()
        : m_db(std::make_unique<ImagesDbFixture>())
    {
        m_db->connectWithDefaultRows();
    }

    ImagesDbFixture& db() { return *m_db; }

    // An opaque image of one colour; a flat one is a transparent square with
    // an opaque disc, as the flat pictograms are drawn.
    quint32 add(const QString& name, int width, int height, std::initializer_list<ImageFiltersPK> filters,
                DevicesPK device = DEVICE_VOKEN, ImageCategoriesPK category = CATEGORY_SYSTEM,
                const QColor& colour = Qt::darkGreen)
    {
        const QString path = m_db->root() + QStringLiteral("/pictures/") + QString::number(++m_count) + "/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        const bool flat = std::find(filters.begin(), filters.end(), FILTER_FLAT) != filters.end();
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(flat ? QColor(Qt::transparent) : colour);
        if (flat) {
            QPainter painter(&image);
            painter.setBrush(Qt::black);
            painter.drawEllipse(image.rect().adjusted(2, 2, -2, -2));
        }
        image.save(path);
        ObxDbImagesManager images;
        const quint32 key = images.insertImage(path, name);
        images.insertDeviceForThisImage(key, device);
        images.insertCategoryForThisImage(key, category);
        for (ImageFiltersPK filter : filters)
            images.insertFilterForThisImage(key, filter);
        return key;
    }

    // The default pictures of the monochrome designer in every layout.
    void addVokenDefaults()
    {
        for (const auto& size : {QSize(318, 238), QSize(158, 238), QSize(158, 118), QSize(104, 118)}) {
            const ImageFiltersPK filter = size.width() == 318   ? FILTER_B1
                                          : size.height() == 238 ? FILTER_B2
                                          : size.width() == 158  ? FILTER_B4
                                                                 : FILTER_B6;
            defaultOn[filter] = add("0_voken_default_on.bmp", 40, 40, {filter, FILTER_ON});
            defaultOff[filter] = add("0_voken_default_off.bmp", 40, 40, {filter, FILTER_OFF});
        }
    }

    QHash<ImageFiltersPK, quint32> defaultOn;
    QHash<ImageFiltersPK, quint32> defaultOff;

private:
    std::unique_ptr<ImagesDbFixture> m_db;
    int m_count = 0;
};
