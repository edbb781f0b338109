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
        LeaveAsIs = 0,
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
    // Moves the folder's images into a new backup folder inside it.
    void flushDirUserImages();
    void copyDbImagesToDirUser();
    void updateDbUserImageDirectories();

    // "Backup", then the time in UTC, inside the user images folder.
    static QString backupFolder();
    static QString countMessage();
    static QString checksumMessage();

public slots:
    void handleActionError(int action) override;
};
