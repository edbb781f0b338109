#include "gui/widgets/myiconcache.h"

#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QResource>
#include <QString>

namespace MyIconCacheDetail {

// Qt chooses an icon's engine by the file name's suffix. The resource aliases
// have none, so QIcon(path) asks the MIME database, which matches the name
// against its patterns and then sniffs the content; that costs several times
// the loading of the picture itself. Every alias that the content shows to be
// SVG gets the same engine: a copy of an icon made that way (the copy clones
// its engine) given another file is the same icon, without the MIME lookup.
bool sniffedAsSvg(const QString& path)
{
    const QFileInfo info(path);
    if (!path.startsWith(QLatin1Char(':')) || !info.suffix().isEmpty())
        return false;
    const QResource resource(path);
    if (!resource.isValid() || !resource.uncompressedData().startsWith("<svg"))
        return false;
    // The content decides only for a name no pattern claims ("Changelog" is claimed).
    return QMimeDatabase().mimeTypesForFileName(info.fileName()).isEmpty();
}

QIcon makeIcon(const QString& path)
{
    static QIcon svgPrototype;
    static bool shareable = false;
    if (!sniffedAsSvg(path))
        return QIcon(path);
    if (svgPrototype.isNull()) {
        svgPrototype = QIcon(path);
        // Qt's SVG engine lists no sizes for a file; an engine that keeps a
        // picture per size would keep the prototype's too.
        shareable = svgPrototype.availableSizes().isEmpty();
        return svgPrototype;
    }
    if (!shareable)
        return QIcon(path);
    QIcon icon = svgPrototype;
    // Replaces the prototype's file: the engine keeps one file per mode and state.
    icon.addFile(path);
    return icon;
}

} // namespace MyIconCacheDetail

QIcon MyIconCache::icon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.constFind(path);
    if (it == icons.constEnd())
        it = icons.insert(path, MyIconCacheDetail::makeIcon(path));
    return *it;
}
