#pragma once

#include "core/images/abstractprogresstask.h"

#include <QCoreApplication>
#include <QStringList>

// Start-up check that the user images folder and the database's user images
// hold the same pictures. On a difference the main window asks which side is
// right and the other side is written again from it.
class UserImagesSynchronizer : public AbstractProgressTask
{
    Q_OBJECT

public:
    // The user's answers, as the message box gives them.
    enum Action : int {
        UpdateDatabase = 2,
        UpdateLocalFiles = 8,
    };

    UserImagesSynchronizer(const QString& name, quint32 weight);

    void run() override;

    // The readable image files directly in the user images folder.
    QStringList getDirUserImagePaths() const;
    // Each throws its message as a QString.
    void checkIdenticalImagesCount();
    void checkChecksumImages();

    void updateDb();
    void updateLocalFiles();
    void flushDbUserImages();
    void copyDirUserImagesToDb();
    void flushDirUserImages();
    void copyDbImagesToDirUser();
    void updateDbUserImageDirectories();

    static QString countMessage();
    static QString checksumMessage();

public slots:
    void handleActionError(int action) override;
};
