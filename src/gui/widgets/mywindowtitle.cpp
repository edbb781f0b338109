#include "gui/widgets/mywindowtitle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <QWidget>

namespace mywindowtitle {

// The icon, the buttons and the margins of a title bar.
constexpr int BarRoom = 160;
// Title bars write larger than the widgets.
constexpr qreal BarScale = 1.2;

} // namespace mywindowtitle

QString MyWindowTitle::shownTitle(const QString& title)
{
    // Without a display name of its own (it then reads as the program's
    // name) the platform adds nothing.
    const QString name = QGuiApplication::applicationDisplayName();
    if (name.isEmpty() || name == QCoreApplication::applicationName() || title.endsWith(name))
        return title.isEmpty() ? QCoreApplication::applicationName() : title;
    if (title.isEmpty())
        return name;
    return title + QStringLiteral(" \u2014 ") + name;
}

int MyWindowTitle::neededWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * mywindowtitle::BarScale);
    else
        font.setPixelSize(qRound(font.pixelSize() * mywindowtitle::BarScale));
    return QFontMetrics(font).horizontalAdvance(shownTitle(title)) + mywindowtitle::BarRoom;
}

void MyWindowTitle::fitBySize(QWidget& window)
{
    const QSize hint = window.sizeHint();
    window.resize(qMax(hint.width(), neededWidth(window.windowTitle())), hint.height());
}

void MyWindowTitle::fit(QWidget& window)
{
    const int needed = neededWidth(window.windowTitle());
    if (window.minimumWidth() < needed)
        window.setMinimumWidth(needed);
}
