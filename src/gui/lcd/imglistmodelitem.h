#pragma once

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

enum ImgListModelItemStatus : quint32 {
    StatusInvalid = 0,   // fits no screen layout
    StatusModified = 1,  // new or renamed: will be written
    StatusOk = 2,        // stored and unchanged
    StatusRemoved = 3,   // will be deleted
};

// Thrown by value by the import list and its dialog for an input error.
enum ImgListModelException {
    EmptyDisplayName = 0,
    DuplicatedImage = 1,
};

// One user image of the import list: stored in the images database (key > 0)
// or picked on disk and not stored yet (key 0). The file object names the
// image's file and is never opened.
class ImgListModelItem : public QFile
{
    Q_OBJECT

public:
    // A stored image; its file lies in the user images folder.
    ImgListModelItem(quint32 key, const QString& displayName, const QString& path);
    // A new image picked at path; its target avoids the files of the user
    // images folder and the targets other rows have taken.
    explicit ImgListModelItem(const QString& path, const QSet<QString>& takenTargets = {});

    // A new image; the caller owns it.
    static ImgListModelItem* makeImgItemNotYetInDb(const QString& path, const QSet<QString>& takenTargets = {});

    // Largest image taken in: side in pixels and file size in bytes. Checked
    // from the file's header, before anything is decoded.
    static constexpr int MaxImageSide = 4096;
    static constexpr qint64 MaxImageBytes = 16 * 1024 * 1024;
    // Empty when the file at path may be decoded; otherwise why it may not.
    static QString sizeRefusal(const QString& path);

    QString getDisplayName() const { return m_displayName; }
    QString getModifications() const { return m_displayName; }
    // Marks the item modified, even when the name does not change.
    void setDisplayName(const QString& displayName);

    ImgListModelItemStatus getStatus() const { return m_status; }
    void setStatus(ImgListModelItemStatus status) { m_status = status; }
    void invalidate() { m_status = StatusInvalid; }
    void modify() { m_status = StatusModified; }
    void remove() { m_status = StatusRemoved; }
    bool isInvalid() const { return m_status == StatusInvalid; }
    bool isModified() const { return m_status == StatusModified; }
    bool isRemoved() const { return m_status == StatusRemoved; }
    bool isNew() const { return m_key == 0; }

    QString getStatusText() const;
    QIcon getStatusIcon() const;

    quint32 getKey() const { return m_key; }
    QString getTargetPath() const { return m_targetPath; }
    QString getFullPath() const { return QFile::fileName(); }
    QFileInfo getFileInfo() const { return QFileInfo(getFullPath()); }
    // The last component of the path.
    QString fileName() const override;
    // The file name's parts between dots joined, the extension dropped.
    QString fileNameWithoutExtension() const;

    // Null when the image does not decode.
    QPixmap toPixmap() const;
    // Fitted into 128 x 128; decoded once and kept.
    QPixmap toScaledPixmap() const;
    // The decoded size, measured once; 0 x 0 when the image does not decode.
    QSize imageSize() const;
    // An image that does not decode. A new file is listed but never stored;
    // a stored one is shown as such and kept as it is.
    bool isUnreadable() const { return imageSize().isEmpty(); }
    // Invalidates an image that fits no layout; never validates.
    void validateSizeFormat();
    // A path in the user images folder that names no file yet, nor one of takenTargets.
    QString computeNewFileName(const QString& candidate, const QSet<QString>& takenTargets = {}) const;

    void exportToDb();
    void exportToLocalDir();
    // What the last export could not do, empty when it did everything.
    QString exportError() const { return m_exportError; }

private:
    quint32 m_key = 0;
    QString m_targetPath;
    ImgListModelItemStatus m_status = StatusOk;
    QString m_displayName;
    QString m_exportError;
    // The key exportToDb gave a new image, so a failed copy takes its row back.
    quint32 m_insertedKey = 0;
    mutable bool m_measured = false;
    mutable QSize m_size;
    mutable QPixmap m_preview;
};
