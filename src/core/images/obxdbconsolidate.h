#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

// Brings the images database up to date with the program's own files at each
// start: enters new system image files and puts the touch-screen images of the
// Various category back in the order of the category table.
class ObxDbConsolidate
{
public:
    // (image key, image name) of the touch-screen images.
    using ImageList = QList<QPair<quint32, QString>>;

    // The whole consolidation of the settings' database. Throws nothing.
    static void consolidatingObxImagesDb();

    explicit ObxDbConsolidate(const QString& databasePath);
    ~ObxDbConsolidate();
    ObxDbConsolidate(const ObxDbConsolidate&) = delete;
    ObxDbConsolidate& operator=(const ObxDbConsolidate&) = delete;

    void insertNewImages();
    ImageList getXolm0xImgList();
    void sortXolm0xVariousImages(ImageList& images);

    QSqlDatabase getSqlDatabase() const;
    bool init();

private:
    QSqlDatabase m_db;
};
