#pragma once

#include "core/lcd/xvokendimensions.h"

#include <QDialog>

class ImagesListWidget;
class QLabel;
class Ui_ImageOnOffDialog;

// The image chooser of the LCD screen designers. Two-image form: images are
// dragged from the library onto the "On" and "Off" targets. One-image form
// (screensaver): a click on an image chooses it. The caller runs load()
// before the modal run and reads the keys after acceptance.
class ImageOnOffDialog : public QDialog
{
    Q_OBJECT

public:
    ImageOnOffDialog(const quint32& onImageIdx, const quint32& offImageIdx, const XvokenDimensions::GridSize& size,
                     QWidget* parent = nullptr);
    ImageOnOffDialog(const quint32& imageIdx, const XvokenDimensions::GridSize& size, QWidget* parent = nullptr);
    ~ImageOnOffDialog() override;

    virtual void load();

    quint32 getOnImageIdx() const { return m_onImageIdx; }
    quint32 getOffImageIdx() const { return m_offImageIdx; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void handleImageClicked(quint32 imageIndex);
    virtual void setPreviewImage(int selectedRow);

protected:
    void connectSlots();
    // The label showing the pixmap fitted into size x size, smooth.
    static void showFitted(QLabel* label, const QPixmap& pixmap, int size);
    void showImageSize(const QPixmap& pixmap);

    Ui_ImageOnOffDialog* ui;
    quint32 m_onImageIdx = 0;
    quint32 m_offImageIdx = 0;
    XvokenDimensions::GridSize m_gridSize = XvokenDimensions::GridB4;
};
