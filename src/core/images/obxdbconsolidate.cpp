/*
 * Runs the start-up pass in two steps: system image files without a row are entered first, then
 * the touch-screen images are listed and put at their place in the Various category. The order
 * matters, since files just entered take part in the sort. The steps share the connector's
 * connection, which the constructor opens and the destructor closes.
 */
#include "core/images/obxdbconsolidate.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbcreator.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/obxdbsystemimagecategories.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

void ObxDbConsolidate::consolidatingObxImagesDb()
{
    // Constructing reports no failed open, so the state is asked for afterwards; an early return
    // still runs the destructor and closes the connection.
    ObxDbConsolidate consolidator(QIniSettings::getImagesDatabasePath());
    // A file that did not open was logged by the connector in one line.
    if (!ObxDbConnector::getInstance()->isOpen() || !ObxDbCreator::isDatabaseWritable("consolidation"))
        return;
    consolidator.insertNewImages();
    ImageList images = consolidator.getXolm0xImgList();
    consolidator.sortXolm0xVariousImages(images);
}

ObxDbConsolidate::ObxDbConsolidate(const QString& databasePath)
{
    ObxDbConnector* connector = ObxDbConnector::getInstance();
    connector->connect(databasePath);
    m_db = *connector->getDatabase();
}

ObxDbConsolidate::~ObxDbConsolidate()
{
    // The copy goes before the connection it refers to is closed and removed.
    m_db = QSqlDatabase();
    ObxDbConnector::getInstance()->close();
}

void ObxDbConsolidate::insertNewImages()
{
    ObxDbCreator::makeSqlSystemImages();
}

ObxDbConsolidate::ImageList ObxDbConsolidate::getXolm0xImgList()
{
    ImageList images;
    QSqlQuery query(m_db);
    ObxDbImagesManager::selectXolm0xImages(query);
    while (query.next())
        images.append(qMakePair(query.value(0).toUInt(), query.value(1).toString()));
    return images;
}

void ObxDbConsolidate::sortXolm0xVariousImages(ImageList& images)
{
    const ObxDbSystemImageCategories categories;
    QSqlQuery query(m_db);
    for (const auto& image : qAsConst(images)) {
        // The table gives -1 for a name not listed under Various, and such an image keeps the
        // position it has.
        const qint32 position = categories.getIndexPositionInCategory(image.second, CATEGORY_VARIOUS).first;
        if (position == -1)
            continue;
        if (!ObxDbImagesManager::sortXolm0xImage(query, CATEGORY_VARIOUS, quint32(position), image.first))
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "obxdbconsolidate Unable to set image ID")
                << "Unable to set image ID" << image.first << "to position" << position << query.lastError().text();
    }
}

QSqlDatabase ObxDbConsolidate::getSqlDatabase() const
{
    return m_db;
}

bool ObxDbConsolidate::init()
{
    return m_db.transaction();
}
