#pragma once

#include <QObject>
#include <QString>

// Opens the program's help documents by number. The documents live in the
// "docs" folder beside the program; "doclist.ini" there maps each number's key
// to a file name. A Markdown document opens in the program's viewer, any other
// with the desktop; a listed id whose document cannot be found says so in a box.
class MyDocsHelper : public QObject
{
    Q_OBJECT

public:
    enum DocId : unsigned char {
        TagInput = 1,
        CameraIp = 2,
        WebRadio = 3,
        DaliGroup = 4,
        Cloud = 5,
        CloudNotif = 6,
        CloudVoice = 7,
        DoorBird = 8,
        Xlino01 = 9,
        ModbusTest = 10,
        ModbusDevice = 11,
        ModbusJson = 12,
        ModbusLua = 13,
        DaliCommit = 14
    };
    Q_ENUM(DocId)

    explicit MyDocsHelper(QObject* parent = nullptr) : QObject(parent) {}

    // The id for 1 to 14, else 0; ok (when given) says which.
    static DocId validateDocId(unsigned char id, bool* ok = nullptr);
    static QString getDocsBasePath();
    // The document's full path, or empty when the id, the list or its key is missing.
    static QString getDocsFileName(const DocId& id);
    // Opens the document only when its path names an existing regular file;
    // else a box names the missing document. Ids outside 1 to 14 do nothing.
    static void openDoc(const DocId& id);
    static void openDoc(const QString& path);

public slots:
    // The triggering action's data is the id, opened as openDoc(id) does.
    void cb_requestDoc_actionTriggered();
};
