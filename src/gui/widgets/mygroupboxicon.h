#pragma once

#include <QGroupBox>
#include <QPixmap>

// A group box drawing a pixmap in its title line before the title. Setters do
// not repaint: the next paint uses the new values.
class MyGroupBoxIcon : public QGroupBox
{
    Q_OBJECT

public:
    explicit MyGroupBoxIcon(const QString& title, QWidget* parent = nullptr);
    explicit MyGroupBoxIcon(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }
    QPixmap getPixmap() const { return m_pixmap; }
    void setOffset(const int& offset) { m_offset = offset; }
    int getOffset() const { return m_offset; }
    void setLeftSpace(const int& space) { m_leftSpace = space; }
    int getLeftSpace() const { return m_leftSpace; }
    void setRightSpace(const int& space) { m_rightSpace = space; }
    int getRightSpace() const { return m_rightSpace; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixmap;
    int m_offset = 0;
    int m_leftSpace = 0;
    int m_rightSpace = 0;
};
