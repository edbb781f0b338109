#pragma once

#include "core/project/masterrecords.h"
#include "core/project/myappinformation.h"
#include "core/project/qzv2tablemanager.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

class MyObxManager;
class QBaseModule;
class QTextCodec;
class MyZvObject;
class QIODevice;

// Reads a project file into a project: the first section's versions are
// checked, every section goes into the master-table store, then the builder
// steps create the model objects and the post-load steps complete them.
// One reader per project; openObx starts over at every call.
class MyObxFileReader
{
    Q_DECLARE_TR_FUNCTIONS(MyObxFileReader)

public:
    using ZvTable56 = MyObxFileTables56::ZvTable56;

    enum LineType : int {
        LineIgnore = 0,
        LineTableName = 1,
        LineVersion = 2,
        LineRecord = 3,
    };

    // Section identifiers used only while reading.
    static constexpr int SectionSkipped = 254;
    static constexpr int SectionNone = 255;
    // Version byte meaning "a version line comes next".
    static constexpr unsigned char VersionExpected = 255;

    // Oldest file version read, and the one of the previous generation.
    static constexpr unsigned int MinimalObxFileVersion = 35;
    // Where users of previous-generation files are sent.
    static const char* const SupportEmail;

    // One step of the object build; a stopping step that fails ends the
    // opening.
    struct ReaderStep
    {
        const char* name;
        bool stops;
        bool (*build)(MyObxFileReader& reader);
    };

    explicit MyObxFileReader(MyObxManager& project);
    MyObxFileReader(const MyObxFileReader&) = delete;
    MyObxFileReader& operator=(const MyObxFileReader&) = delete;

    bool openObx(const QString& path, bool removeUnhandled);
    bool openObx(QIODevice& device, const QString& path, bool removeUnhandled);
    void clear();

    int ReadLineType(const QString& line, ZvTable56& table, unsigned char& version) const;
    void createAppInformation();
    bool CreateObjectsFromZv2Tables();

    QVersionNumber getObxFileVersion() const;
    int zv2_getTableVersion(ZvTable56 table) const;

    qZV2_TableManager& getTables() { return m_tables; }
    MyObxManager& getProject() { return m_project; }
    const MyAppInformation& getAppInformation() const { return m_appInfo; }
    bool isConverted() const { return m_converted; }
    bool isModified() const { return m_modified; }
    void setModifiedFlag() { m_modified = true; }
    // Index of a MyHouse record to the room id built from it.
    QHash<int, quint16>& getRoomMap() { return m_roomMap; }
    // Extended address to the object built from the file (not owned).
    QHash<quint64, MyZvObject*>& getObjectMap() { return m_objectMap; }

    // The builder steps in the order they run.
    static const QVector<ReaderStep>& readerSteps();

    // Type names a QtData value may carry; any other is not deserialised.
    static const QSet<QByteArray>& qtDataTypeNames();
    // The type name at the head of a serialised value, empty for a value
    // that is not of the program's own types.
    static QByteArray qtDataTypeName(const QByteArray& raw);

    // Longest record or QtData line read; a longer line is skipped.
    static constexpr int MaxObxLineLength = 16 * 1024 * 1024;

private:
    bool readFirstSection(QIODevice& device);
    bool checkVersions();
    void readFirstPass(QIODevice& device);
    void readSecondPass(QIODevice& device);
    void dispatchRecord(int section, unsigned char version, QByteArray& line);
    void readQtDataLine(const QByteArray& line, bool paramGlobalOnly, bool* foundParamGlobal);
    bool runStep(const char* name);

public:
    // Module records: one module per record of the module table.
    bool CreateModuleObjects();
    bool CreateModuleItem(TModule* record, const QTextCodec* codec);

    // Types whose records make no module, and types made as placeholders.
    static bool isDeprecatedModuleType(int type);
    static bool isUnhandledModuleType(int type);

    // New-generation parameter blocks (QtData "MyParamNgForObx"): the module
    // blocks after the modules are built, the I/O blocks after the I/Os, and
    // every block once all objects exist. Always true.
    bool loadParamNgModule();
    bool loadParamNgIo();
    bool loadParamNg();
    // The older QtData items: door stations associated with an XUPOK02 master,
    // then old module and I/O blocks. Always true.
    bool loadParamFromOldStorage();
    // The QtData items of a record type, most recently stored first; an item
    // that is not of that type is skipped.
    template <typename Record>
    QList<Record> storedQtDataRecords() const
    {
        QList<Record> records;
        const int typeId = qMetaTypeId<Record>();
        for (const QVariant& item : m_tables.getQtDataItems(QString::fromLatin1(Record::metatypeName()))) {
            if (item.userType() == typeId)
                records.append(item.value<Record>());
        }
        return records;
    }

    MyObxManager& m_project;
    qZV2_TableManager m_tables;
    bool m_converted = false;
    bool m_modified = false;
    MyAppInformation m_appInfo;
    QHash<int, quint16> m_roomMap;
    QHash<quint64, MyZvObject*> m_objectMap;
    QList<QString> m_appInfoLines;
};
