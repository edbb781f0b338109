#pragma once

#include "core/project/masterrecords.h"
#include "core/project/myappinformation.h"
#include "core/project/qzv2tablemanager.h"

#include <QString>
#include <QVector>

class MyObxManager;
class QBaseModule;
class QIODevice;
class QTextCodec;
class QVariant;

// Writes the in-memory project as a project file: rebuilds the master tables
// from the model, then writes the first section, the application
// information, the table sections and the QtData values. One writer per save.
class MyObxFileWriter
{
public:
    using ZvTable56 = MyObxFileTables56::ZvTable56;

    // One step of the table build: the tables of one kind of object. A
    // stopping builder that fails ends the build.
    struct TableBuilder
    {
        const char* name;
        bool stops;
        bool (*build)(MyObxFileWriter& writer, const QTextCodec* codec);
    };

    // The project-file version a save writes.
    static constexpr unsigned int ObxFileVersion = 59;

    explicit MyObxFileWriter(MyObxManager& project);
    MyObxFileWriter(const MyObxFileWriter&) = delete;
    MyObxFileWriter& operator=(const MyObxFileWriter&) = delete;

    // Atomic: the target is replaced only when every byte was written and
    // flushed; otherwise it stays byte for byte as it was. A new file is
    // readable and writable by its owner only; an existing one keeps its mode.
    // Only a successful save clears the modified flag and sets the path.
    bool saveObxToDisk(const QString& path, bool stampDate, bool rebuildTables, bool nameFromFile);
    // The whole file to an open, writable device; true clears the project's
    // modified and converted flags.
    bool saveObxToDisk(QIODevice& device, const QString& name, bool stampDate, bool rebuildTables,
                       bool nameFromFile);

    bool createZv2Tables(const QTextCodec* codec);
    // The module table, one record per module in list order; a module
    // without local address gets the lowest free one. Always true.
    bool createModuleAndIoTable(const QTextCodec* codec);
    bool writeTableToFile(QIODevice& device, ZvTable56 table);
    void clear();

    QVersionNumber getObxFileVersion() const;
    int zv2_getTableVersion(ZvTable56 table) const;

    qZV2_TableManager& getTables() { return m_tables; }
    MyObxManager& getProject() { return m_project; }
    const MyAppInformation& getAppInformation() const { return m_appInfo; }

    // Write order of the table sections and the tables seeded with a blank
    // first record.
    static const QVector<ZvTable56>& sectionOrder();
    static const QVector<ZvTable56>& blankSeededTables();
    // The builders in the order they run.
    static const QVector<TableBuilder>& tableBuilders();

    // CR, LF and NUL become blanks: no text may split a line of the file.
    static QByteArray lineSafeText(QByteArray text);
    // The hexadecimal line of one QtData value.
    static QByteArray qtDataLine(const QVariant& value);

    // New-generation parameter blocks (QtData "MyParamNgForObx"): floors and
    // rooms; one module's block then its I/Os' blocks; scenes, clocks, memos
    // and zones. A block that fails is logged and left out.
    void writeParamNgRooms(QIODevice& device);
    void writeParamNgForModule(QIODevice& device, const QBaseModule& module);
    void writeParamNgObjects(QIODevice& device);

private:
    bool writeObx(QIODevice& device, const QString& name, bool stampDate, bool rebuildTables, bool nameFromFile);
    bool writeQtData(QIODevice& device);
    void renumberModules(bool& rebuildTables);

    MyObxManager& m_project;
    qZV2_TableManager m_tables;
    MyAppInformation m_appInfo;
};
