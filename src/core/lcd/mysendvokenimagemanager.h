#pragma once

#include "core/foundation/myzvenum.h"
#include "core/lcd/myvokenimagesource.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

class MyBaseVokenModule;
class MyObxManager;
class ObxDbImagesManager;
class QBaseModule;

// The pictures of an LCD push-button's flash: which images go into the
// module's image area and in which order (the module's picture list and each
// LCD output's own list), the ids of the pictures of a project just read, the
// bytes of the image and screensaver areas, their addresses and the checksums
// a module returns for an area. Built on the stack around the images
// database's manager; keeps nothing else.
class MySendVokenImageManager : public MyVokenImageSource
{
public:
    explicit MySendVokenImageManager(ObxDbImagesManager& manager);

    // Empty for a module without default pictures.
    QString getDefaultImageName(MyBaseVokenModule* module, bool on);
    // The default picture's key for the module's grid size; 0 when none.
    quint32 getDefaultImage(MyBaseVokenModule* module, bool on);
    // Rebuilds the module's picture list and its outputs' lists; false, with
    // nothing changed, for another module type or a missing output.
    bool createVokenImageList(MyBaseVokenModule* module);
    // The same for the displayed outputs at the positions rebuilt names only:
    // every other output keeps its list and picture ids, a picture the
    // database does not hold included, and its pictures stay in the module's
    // list in output order.
    bool createVokenImageList(MyBaseVokenModule* module, const QSet<int>& rebuilt);
    // createVokenImageList for every LCD push-button, in project order; a
    // button whose stored pictures the database does not hold keeps its list.
    void FillVokenImageList(MyObxManager* project);
    // Resolves the on/off ids of the plain buttons and the screensaver image id
    // of every LCD push-button of a project just read.
    void setVokenImageFromObx(MyObxManager* project);
    // The images of the module's picture list, one for each entry: a missing
    // picture is replaced so that every later one keeps its index.
    QList<QImage> getImageList(MyBaseVokenModule* module);

    // The image area: the picture list rebuilt and encoded in the module's
    // pixel format. Empty on failure.
    QByteArray getImageByteArray(MyBaseVokenModule* module) override;
    // The screensaver picture when the module shows one (type 4), else empty.
    QByteArray getScreenSaverByteArray(MyBaseVokenModule* module) override;

    // Base of the image area: 0x100000 for type 38, 0 for type 41, else -1.
    static int getImageBaseAdress(const QBaseModule* module);
    // Base of the screensaver area: 0x150000 for type 38, 0x0A0000 for type 41, else -1.
    static int getScreenSaverBaseAdress(const QBaseModule* module);
    // Room of the image area: up to the screensaver area.
    static qint64 getImageAreaRoom(const QBaseModule* module);
    // Whether the checksum a module returned (2 bytes: folded sum, 4 bytes:
    // CRC-32, most significant byte first) is the one of bytes.
    static bool veriFyCrc(QByteArray checksum, QByteArray bytes);
    // The 16-bit folded byte sum; 0 for no bytes.
    static quint16 calCrc16(QByteArray bytes);

    static constexpr int ScreenSaverAreaSize = 0x10000;

private:
    bool rebuildVokenImageList(MyBaseVokenModule* module, const QSet<int>* rebuilt);

    // One looked-up image row.
    struct ImageRow {
        bool found = false;
        quint32 id = 0;
        QString name;
    };

    ImageRow findImage(const quint32& id);
    ImageRow findImage(const QString& name);
    // The picture of one entry, recoloured by the theme when the module shows
    // flat pictures; null when the image is missing.
    QImage entryImage(quint32 id, const QColor& drawing, const QColor& transparent, bool recolour);
    // Area format of the module type: big-endian for 38, little-endian padded
    // to 4 bytes with 0xFF for 41; empty for another type.
    static QByteArray encodeArea(const MyBaseVokenModule* module, const QList<QImage>& images);

    ObxDbImagesManager& m_images;
};
