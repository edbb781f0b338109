#pragma once

#include <QHash>
#include <QList>
#include <QString>

class MyObxManager;
class MyRoomObject;
class ObxDbImagesManager;
class QBaseModule;
class QHorlObj;
class QMemoObj;
class QVarObj;

// Keeps the pictures of a project's objects in step between the image numbers
// the project file keeps ("0005.png" is number 5) and the images-database keys
// the program works with. Built on the stack for one call.
class myDbUtils
{
public:
    myDbUtils(MyObxManager* project, ObxDbImagesManager& images);

    // Objects whose pictures one change made or edited.
    struct Objects {
        QList<QBaseModule*> modules;   // every I/O, and the pages of an older touch screen
        QList<QVarObj*> variables;
        QList<QMemoObj*> memos;
        QList<MyRoomObject*> rooms;    // floors and rooms of the house layout
        QList<QHorlObj*> clocks;
    };

    // Fills in database keys from image numbers, over the whole project.
    void convertZv2ImagetoDbImage();
    // The same for the given objects only, with the same rules: a change that
    // made or edited a few objects costs what they hold, not the project.
    void convertZv2ImagetoDbImage(const Objects& objects);
    // Writes image numbers from database keys; a key that names no numbered
    // image writes the default picture 5. A key whose image is gone keeps the
    // number the slot holds, and a database that cannot be read changes no
    // number at all (databaseFailed() then says why).
    void setImgNumInObx();

    // The last writing back found the database unreadable and kept every number.
    bool databaseFailed() const { return !m_databaseError.isEmpty(); }
    QString databaseError() const { return m_databaseError; }

    // The system image file of an image number ("0005.png", "12345.png").
    static QString imageFileName(int number);
    // The image number of a file name: all the digits before the first dot,
    // at least four of them and no more than an image number holds; -1 otherwise.
    static int imageNumber(const QString& imageName);

    // One picture of one object (defined in the source).
    struct PictureSlot;

    // A floor or room whose picture number the last conversion to keys did
    // not find: it holds no key, so the next writing back stores the default
    // picture in its place.
    struct UnknownRoomPicture {
        QString name;
        bool floor = false;
        int number = 0;
    };
    const QList<UnknownRoomPicture>& unknownRoomPictures() const { return m_unknownRoomPictures; }

    static constexpr int DefaultImageNumber = 5;

    // Pictures examined by every conversion to keys of this run (a skipped
    // I/O counts one, for the slot that decided it): lets tests bound the work.
    static quint64 picturesExaminedForTest() { return s_examined; }

private:
    enum class Pass {
        ToKeys = 0,
        ToNumbers = 1,
        // Reads every key's image before any number is written.
        ResolveKeys = 2,
    };

    struct KeyImage {
        QString name;   // empty for a key no image has
        bool failed = false;
    };

    // Every object of the project that has pictures.
    Objects projectObjects() const;
    void visitPictures(Pass pass);
    void visitPictures(Pass pass, const Objects& objects);
    void handle(Pass pass, const PictureSlot& slot);
    // False when the database has no image of the slot's number.
    bool lookUpKey(const PictureSlot& slot);
    void writeNumber(const PictureSlot& slot);
    // The image of a database key; a failed lookup is noted in m_databaseError.
    KeyImage imageOfKey(int key);

    MyObxManager* m_project;
    ObxDbImagesManager& m_images;
    // Lookups of one call: projects repeat a few pictures many times.
    QHash<QString, int> m_keyOfName;     // -1 for a name the database lacks
    QHash<int, KeyImage> m_imageOfKey;
    QString m_databaseError;
    QList<UnknownRoomPicture> m_unknownRoomPictures;
    static quint64 s_examined;
};
