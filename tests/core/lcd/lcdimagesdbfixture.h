#pragma once

#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbcreator.h"
#include "core/images/obxdbimagesmanager.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QSqlQuery>

#include <memory>

// An images database created the way the program creates it, from the drawn
// system pictures of the LCD push-buttons (the touch-screen ones are left out
// to keep it quick), connected on the main thread.
class LcdImagesDbFixture
{
public:
    bool create()
    {
        m_db = std::make_unique<ImagesDbFixture>();
        QList<MySystemImagesGenerator::Picture> lcd;
        for (const auto& picture : MySystemImagesGenerator::pictureList()) {
            if (!picture.relativePath.startsWith(QLatin1String("xolm0x/")))
                lcd << picture;
        }
        QString error;
        if (!MySystemImagesGenerator::writePictures(m_db->imgPath(), lcd, error)) {
            qWarning().noquote() << error;
            return false;
        }
        if (ObxDbCreator::makeDefaultObxImagesDb() != m_db->dbPath())
            return false;
        ObxDbConnector::getInstance()->connect(m_db->dbPath());
        return true;
    }

    void reset() { m_db.reset(); }
    ImagesDbFixture& db() { return *m_db; }

    // The key of the picture of that name in that folder below "Img"
    // ("voken/B4"; "voken" for the folder itself), 0 when none.
    static quint32 keyOf(const QString& folder, const QString& name)
    {
        QSqlQuery query(*ObxDbConnector::getInstance()->getDatabase());
        query.prepare(QStringLiteral("SELECT pk_imageId, imageDirectory FROM images WHERE imageName = :name"));
        query.bindValue(QStringLiteral(":name"), name);
        if (!query.exec())
            return 0;
        while (query.next()) {
            const QString directory = query.value(1).toString();
            if (directory == folder || directory.endsWith(QLatin1Char('/') + folder))
                return query.value(0).toUInt();
        }
        return 0;
    }

private:
    std::unique_ptr<ImagesDbFixture> m_db;
};
