#pragma once

#include "core/images/obxdbkeys.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// The categories of the system images and their order on the touch screens, read
// from the category table carried as a resource, and the layout filters of the
// LCD push-button images.
class ObxDbSystemImageCategories
{
public:
    ObxDbSystemImageCategories();

    // 0 with a debug line for a name the table does not know.
    ImageCategoriesPK convertCategoryType(const QString& categoryName) const;
    // Various for a name the resource does not list.
    ImageCategoriesPK getCategoryForThisImage(const QString& imageName) const;
    // The position of the name in the category's order, -1 when it is not there;
    // an unlisted name is at -1 in Various, whatever category was asked.
    QPair<qint32, ImageCategoriesPK> getIndexPositionInCategory(const QString& imageName,
                                                                const ImageCategoriesPK& category) const;
    // The layout filters that a system image gets from its folder or its name.
    QList<ImageFiltersPK> getVokenFilters(const QString& imagePath) const;

private:
    QHash<QString, ImageCategoriesPK> m_categoryOfImage;
    QHash<ImageCategoriesPK, QList<QString>> m_imagesOfCategory;
};
