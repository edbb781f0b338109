#pragma once

#include "core/images/obxdbkeys.h"
#include "core/lcd/xvokendimensions.h"

#include <QListWidget>
#include <QListWidgetItem>

class QMimeData;
class QSqlQuery;
class XjalenFlatManager;

// The icon list of an image chooser: images of the images database (or flat
// pictograms) that fit one screen layout, named by tooltip, sorted by name.
// Draggable lists start a drag carrying the image key on a left press; the
// others report the pressed image instead.
class ImagesListWidget : public QListWidget
{
    Q_OBJECT

public:
    class ImagesListWidgetItem : public QListWidgetItem
    {
    public:
        explicit ImagesListWidgetItem(quint32 imageIndex, QListWidget* parent = nullptr);

        quint32 getImageIndex() const { return m_imageIndex; }
        // By tooltip, as plain strings (case-sensitive, by character code).
        bool operator<(const QListWidgetItem& other) const override;

    private:
        quint32 m_imageIndex = 0;
    };

    explicit ImagesListWidget(QWidget* parent = nullptr);

    bool getDraggable() const { return m_draggable; }
    void setDraggable(bool draggable) { m_draggable = draggable; }

    void append(quint32 imageIndex, const QString& name, const QPixmap& pixmap);
    // 0 for a row without an item of this list's kind.
    quint32 getImageIndex(int row) const;
    QList<quint32> getImageIndices() const;

    void load(const ImageCategoriesPK& category, const XvokenDimensions::GridSize& size);
    void load(const DevicesPK& device, const XvokenDimensions::GridSize& size);
    void load(const XjalenFlatManager& flatManager, const XvokenDimensions::GridSize& size);

    // The mime format of a dragged image: its key in decimal digits.
    static constexpr const char* MimeFormat = "imageIdx";
    // The data a drag of that image carries; the caller owns it.
    static QMimeData* createMimeData(quint32 imageIndex);
    // The key a drop carries; 0 when it carries none or no number.
    static quint32 readMimeData(const QMimeData* mime);

signals:
    void imageClicked(quint32 imageIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void makeDrag(quint32 imageIndex);

private:
    void appendFitting(QSqlQuery& query, const XvokenDimensions::GridSize& size);

    bool m_draggable = true;
};
