#pragma once

#include <QLabel>
#include <QString>

// A picture label standing for one image of the images database: it can start
// a drag of that image and take a drop of another. A taken drop is only
// reported; the label stores nothing in the model.
class myCustomLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr const char* MimeType = "application/x-obxitemdata";

    explicit myCustomLabel(QWidget* parent = nullptr);
    ~myCustomLabel() override;

    bool getEnableCustomDrag() const { return m_dragEnabled; }
    void setEnableCustomDrag(bool enabled) { m_dragEnabled = enabled; }
    bool getEnableCustomDrop() const { return m_dropEnabled; }
    void setEnableCustomDrop(bool enabled) { m_dropEnabled = enabled; }
    // The caller sets these together with the picture shown.
    QString getImageName() const { return m_imageName; }
    void setImageName(const QString& name) { m_imageName = name; }
    int getImageDbIdx() const { return m_imageDbIdx; }
    void setImageDbIdx(int key) { m_imageDbIdx = key; }

    // The drag payload: the image name, then its key as a signed 32-bit number.
    static QByteArray encodePayload(const QString& imageName, int imageDbIdx);

signals:
    void dropDone(myCustomLabel* item, QString imageName, int imageDbIdx);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool m_dragEnabled = true;
    bool m_dropEnabled = false;
    QString m_imageName;
    int m_imageDbIdx = 0;
};
