#pragma once

// Reads what a status widget shows, by the object names of its labels.

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace StatusWidgetCheck {

// Text a row expects when the label shows a picture instead of text.
inline QString picture(const QString& resource)
{
    return QStringLiteral("picture ") + resource;
}

// The label's text, or picture(resource) when it shows the picture of one of
// the state resources.
inline QString shown(const QLabel& label)
{
    const QPixmap pixmap = label.pixmap(Qt::ReturnByValue);
    if (!pixmap.isNull()) {
        for (const char* resource : {":/Icons/YesVGreen", ":/Icons/NoXRed"}) {
            const QString path = QString::fromLatin1(resource);
            if (pixmap.toImage() == QPixmap(path).toImage())
                return picture(path);
        }
        return QStringLiteral("unknown picture");
    }
    return label.text();
}

inline QString shown(const QWidget& root, const QString& name)
{
    const auto* label = root.findChild<QLabel*>(name);
    return label ? shown(*label) : QStringLiteral("no label ") + name;
}

} // namespace StatusWidgetCheck
