/*
 * Reads the ini resource once, in the constructor, into two hashes: image name to category, and
 * category to its names in the order listed. The two image lookups answer from these hashes alone,
 * so a name must match its ini spelling exactly, case included. The filter lookup uses neither
 * hash: it matches the path against a fixed rule list.
 */
#include "core/images/obxdbsystemimagecategories.h"

#include "core/foundation/mylogrepeats.h"
#include "core/images/obxdbresources.h"

#include <QDebug>
#include <QSettings>

namespace ObxDbSystemImageCategoriesDetail {

struct CategoryName {
    const char* name;
    ImageCategoriesPK key;
};

const CategoryName CategoryNames[] = {
    {"Outputs", CATEGORY_OUTPUTS},
    {"Inputs", CATEGORY_INPUTS},
    {"Room/Floor", CATEGORY_FLOORS_ROOMS},
    {"Temperature", CATEGORY_TEMPERATURE},
    {"Audio", CATEGORY_AUDIO},
    {"Various", CATEGORY_VARIOUS},
    {"System", CATEGORY_SYSTEM},
    {"UserImages", CATEGORY_USER_IMAGES},
};

// Order matters where a path fits two rules: one ending in "/B1/0_voken_default_on.bmp" gets only
// FILTER_B1, while the same file outside the listed folders gets FILTER_B1, FILTER_B2, FILTER_B4
// and FILTER_B6.
struct FilterRule {
    bool suffix;   // the path ends with the text, else contains it
    const char* text;
    QList<ImageFiltersPK> filters;
};

// The first rule that matches decides.
const FilterRule FilterRules[] = {
    {false, "/B1/", {FILTER_B1}},
    {false, "/B2/", {FILTER_B2}},
    {false, "/B4/", {FILTER_B4}},
    {false, "/B2-B4/", {FILTER_B2, FILTER_B4}},
    {false, "/B6/", {FILTER_B6}},
    {false, "/Screen/", {FILTER_SCREENSAVER}},
    {true, "0_voken_default_on.bmp", {FILTER_B1, FILTER_B2, FILTER_B4, FILTER_B6}},
    {true, "0_voken_default_off.bmp", {FILTER_B1, FILTER_B2, FILTER_B4, FILTER_B6}},
};

} // namespace ObxDbSystemImageCategoriesDetail

using namespace ObxDbSystemImageCategoriesDetail;

ObxDbSystemImageCategories::ObxDbSystemImageCategories()
{
    // Must run before the ini is opened, because its path lies inside these resources.
    initObxDbResources();
    QSettings ini(QStringLiteral(":/Sql/imageCategories.ini"), QSettings::IniFormat);
    if (ini.status() == QSettings::AccessError)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbsystemimagecategories ini AccessError") << "ini AccessError";
    else if (ini.status() == QSettings::FormatError)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbsystemimagecategories ini FormatError") << "ini FormatError";

    // A missing version counts as 0 and is logged like a wrong one; loading goes on either way.
    const int version = ini.value(QStringLiteral("iniFileVersion"), 0).toInt();
    if (version != 1)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbsystemimagecategories ini version error")
            << "ini version error" << version;

    const QStringList groups = ini.value(QStringLiteral("Imagecategory"), QString()).toString().split(QLatin1Char(';'));
    for (const QString& group : groups) {
        ini.beginGroup(group);
        const QString name = ini.value(QStringLiteral("name"), QStringLiteral("???")).toString();
        const QStringList images = ini.value(QStringLiteral("images"), QString()).toString().split(QLatin1Char(';'));
        for (const QString& image : images) {
            // Splitting an empty string gives one empty entry, as does a trailing semicolon;
            // without this check it would be stored as an image.
            if (image.isEmpty())
                continue;
            const ImageCategoriesPK category = convertCategoryType(name);
            // A name listed under two categories keeps the last one here but stays in both ordered
            // lists. An unknown category name files the image under CATEGORY_NONE, not
            // CATEGORY_VARIOUS.
            m_categoryOfImage.insert(image, category);
            m_imagesOfCategory[category].append(image);
        }
        ini.endGroup();
    }
}

ImageCategoriesPK ObxDbSystemImageCategories::convertCategoryType(const QString& categoryName) const
{
    for (const CategoryName& entry : CategoryNames) {
        if (categoryName == QLatin1String(entry.name))
            return entry.key;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "obxdbsystemimagecategories Can't add image category. Enum").noquote()
        << "Can't add image category. Enum value not handled for param " + categoryName;
    return CATEGORY_NONE;
}

ImageCategoriesPK ObxDbSystemImageCategories::getCategoryForThisImage(const QString& imageName) const
{
    return m_categoryOfImage.value(imageName, CATEGORY_VARIOUS);
}

QPair<qint32, ImageCategoriesPK> ObxDbSystemImageCategories::getIndexPositionInCategory(
    const QString& imageName, const ImageCategoriesPK& category) const
{
    if (!m_categoryOfImage.contains(imageName))
        return qMakePair(qint32(-1), CATEGORY_VARIOUS);
    // With b.bmp listed only in Audio, as "a.bmp;b.bmp", asking for it in Audio gives 1, and
    // asking in Inputs gives -1 paired with Inputs.
    return qMakePair(qint32(m_imagesOfCategory.value(category).indexOf(imageName)), category);
}

QList<ImageFiltersPK> ObxDbSystemImageCategories::getVokenFilters(const QString& imagePath) const
{
    for (const FilterRule& rule : FilterRules) {
        const QLatin1String text(rule.text);
        if (rule.suffix ? imagePath.endsWith(text) : imagePath.contains(text))
            return rule.filters;
    }
    return {};
}
