#include "gui/widgets/myelidedlabel.h"

#include <QFontMetrics>

MyElidedLabel::MyElidedLabel(QWidget* parent)
    : QLabel(parent)
{
}

MyElidedLabel::MyElidedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void MyElidedLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    m_cachedText.clear();
    update();
}

void MyElidedLabel::paintEvent(QPaintEvent* event)
{
    if (m_elideMode == Qt::ElideNone) {
        QLabel::paintEvent(event);
        return;
    }
    refreshCache();
    // The plain label paints its own text: lend it the elided one for this paint.
    const QString fullText = m_cachedText;
    setTextQuietly(m_cachedElidedText);
    QLabel::paintEvent(event);
    setTextQuietly(fullText);
}

void MyElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    m_cachedText.clear();
}

void MyElidedLabel::refreshCache()
{
    const QString fullText = text();
    if (fullText == m_cachedText)
        return;
    m_cachedText = fullText;
    const QFontMetrics metrics(font());
    m_cachedElidedText = metrics.elidedText(fullText, m_elideMode, width(), Qt::TextShowMnemonic);
    if (!fullText.isEmpty())
        setMinimumWidth(metrics.horizontalAdvance(fullText.left(1) + QStringLiteral("...")) + 1);
}

void MyElidedLabel::setTextQuietly(const QString& text)
{
    // setText() asks for a repaint: from inside a paint that would paint again
    // and again without end.
    const bool updatesWereDisabled = testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, updatesWereDisabled);
}
