/*
 * Builds two widgets that show the program's icons: a grid of the picture files and a pair of flat
 * trees with the icon of each type code. The grid lists the resources themselves, while the trees
 * ask TreeDisplayUtils for each path and so show what a code really gets. Child widgets belong to
 * the gallery, but the gallery has no parent, so the caller must delete it.
 */
#include "support/icongallery.h"

#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemoduledefs.h"
#include "gui/trees/treedisplayutils.h"

#include <QDirIterator>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMetaEnum>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace IconGalleryHelpers {

constexpr int columns = 10;
constexpr int iconSize = 32;

QStringList iconPaths()
{
    QStringList paths;
    // Each prefix is sorted by itself, so the files of the first all come before those of the
    // second.
    for (const QString& prefix : {QStringLiteral(":/Icons"), QStringLiteral(":/PrgIcons")}) {
        QStringList names;
        // Without the Subdirectories flag only files directly under the prefix are found. next()
        // returns the path with its prefix, ready for QIcon.
        QDirIterator it(prefix, QDir::Files);
        while (it.hasNext())
            names << it.next();
        // QDirIterator promises no order; sorting keeps each icon's place the same from run to
        // run.
        names.sort(Qt::CaseInsensitive);
        paths << names;
    }
    return paths;
}

QWidget* cell(const QString& path, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(2);
    auto* picture = new QLabel(box);
    picture->setPixmap(QIcon(path).pixmap(QSize(iconSize, iconSize)));
    picture->setAlignment(Qt::AlignCenter);
    // The prefix tells Icons and PrgIcons apart; ":/" says nothing.
    auto* name = new QLabel(path.mid(2), box);
    name->setAlignment(Qt::AlignCenter);
    QFont small = name->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    name->setFont(small);
    layout->addWidget(picture);
    layout->addWidget(name);
    return box;
}

QTreeWidget* kindsTree(const QString& title, int size, QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderLabels({title, QStringLiteral("Icon")});
    tree->setRootIsDecorated(false);
    tree->setIconSize(QSize(size, size));
    return tree;
}

void addKind(QTreeWidget* tree, const QString& text, const QString& path)
{
    auto* item = new QTreeWidgetItem(tree, {text, path});
    item->setIcon(0, QIcon(path));
}

// Call this after the last addKind, because the widths and the row height are measured from the
// items present.
void finish(QTreeWidget* tree)
{
    tree->header()->resizeSections(QHeaderView::ResizeToContents);
    tree->setMinimumWidth(tree->header()->length() + 8);
    // The two extra rows leave room for the header and frame: 10 items ask for the height of 12
    // rows.
    tree->setMinimumHeight(tree->sizeHintForRow(0) * (tree->topLevelItemCount() + 2));
}

} // namespace IconGalleryHelpers

QWidget* createIconGallery()
{
    auto* gallery = new QWidget();
    gallery->setObjectName(QStringLiteral("iconGallery"));
    gallery->setAutoFillBackground(true);
    auto* grid = new QGridLayout(gallery);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    const QStringList paths = IconGalleryHelpers::iconPaths();
    // Fills row by row: with 10 columns, picture 23 lands in row 2, column 3, both counted from 0.
    for (int i = 0; i < paths.size(); ++i)
        grid->addWidget(IconGalleryHelpers::cell(paths.at(i), gallery), i / IconGalleryHelpers::columns,
                        i % IconGalleryHelpers::columns);
    return gallery;
}

QWidget* createTreeKindsGallery(int iconSize)
{
    using namespace IconGalleryHelpers;
    auto* gallery = new QWidget();
    gallery->setObjectName(QStringLiteral("treeKindsGallery"));
    auto* layout = new QHBoxLayout(gallery);

    QTreeWidget* ios = kindsTree(QStringLiteral("I/O type"), iconSize, gallery);
    const QMetaEnum ioNames = QMetaEnum::fromType<QBaseIoDefs::TypeIo>();
    // Tries each value a byte can hold, not just the named ones. A value without a name but with
    // an icon is still listed, by its number alone.
    for (int type = 0; type <= 255; ++type) {
        const QString path = TreeDisplayUtils::getIconName(QBaseIoDefs::TypeIo(type));
        if (!path.isEmpty())
            addKind(ios, QStringLiteral("%1 %2").arg(type).arg(QLatin1String(ioNames.valueToKey(type))), path);
    }

    QTreeWidget* modules = kindsTree(QStringLiteral("Module type"), iconSize, gallery);
    const QMetaEnum moduleNames = QMetaEnum::fromType<QBaseModuleDefs::ModuleType>();
    for (int type = 0; type <= 255; ++type) {
        // A variant is listed only where it changes the icon.
        QStringList paths;
        for (int variant = 0; variant <= 255; ++variant) {
            const QString path = TreeDisplayUtils::getIconName(QBaseModuleDefs::ModuleType(type),
                                                               static_cast<unsigned char>(variant));
            // Compares with all the paths found so far for this type: if variants 0, 1 and 2 give
            // a, b and a, only 0 and 1 get a row. The list starts empty for each type, so two
            // types may show the same icon.
            if (path.isEmpty() || paths.contains(path))
                continue;
            paths << path;
            QString text = QStringLiteral("%1 %2").arg(type).arg(QLatin1String(moduleNames.valueToKey(type)));
            if (variant != 0)
                text += QStringLiteral(" (variant %1)").arg(variant);
            addKind(modules, text, path);
        }
    }
    finish(ios);
    finish(modules);
    // Top alignment keeps the shorter tree at its own height and does not stretch it to match the
    // other.
    layout->addWidget(ios, 0, Qt::AlignTop);
    layout->addWidget(modules, 0, Qt::AlignTop);
    return gallery;
}
