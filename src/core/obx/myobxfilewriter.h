#pragma once

#include "core/project/masterrecords.h"
#include "core/project/myappinformation.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/qzv2tablemanager.h"

#include <QList>
#include <QString>
#include <QVector>

class MyAbstractObject;
class MyKeyring;
class MyParamNgForObx;
class MyCondition;
class QBaseLink;
class MyHouseLayout;
class MyObxManager;
class QBaseModule;
class QHorlObj;
class MyZvObject;
class QBaseIo;
class QBaseModule;
class QIODevice;
class QTempIo;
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
    // A whole file goes to its device in pieces of at least this many bytes.
    static constexpr int ObxChunkSize = 256 * 1024;
    // Hands chunk to the device and empties it once it holds ObxChunkSize
    // bytes, or whatever it holds with all; false when the device refused
    // or cut the write.
    static bool writeObxChunk(QIODevice& device, QByteArray& chunk, bool all);

    explicit MyObxFileWriter(MyObxManager& project);
    MyObxFileWriter(const MyObxFileWriter&) = delete;
    MyObxFileWriter& operator=(const MyObxFileWriter&) = delete;

    // What the last save (or table build) could not keep, or why it failed:
    // the entries the window shows after a save. Each save starts it empty.
    const myObxConversionInfo& getSaveReport() const { return m_saveReport; }
    // Why the last save to a path could not write its file, in the system's
    // words ("No space left on device"); empty when the disk did not fail.
    const QString& getFileError() const { return m_fileError; }
    // The file never holds a master password: after each successful save the
    // passwords the user asked to keep go to this keyring (and the entries
    // of masters that no longer keep them are removed). None by default.
    void setKeyring(MyKeyring* keyring) { m_keyring = keyring; }

    // Atomic: the target is replaced only when every byte was written and
    // synced to the disk; otherwise it stays byte for byte as it was. A new file is
    // readable and writable by its owner only; an existing one keeps its mode.
    // Only a successful save clears the modified flag and sets the path; it
    // also removes the temporary files a killed save of the path left.
    bool saveObxToDisk(const QString& path, bool stampDate, bool rebuildTables, bool nameFromFile);
    // The whole file to an open, writable device; true clears the project's
    // modified and converted flags. Without rebuildTables the tables of an
    // earlier build are written; a writer that never built them builds them.
    bool saveObxToDisk(QIODevice& device, const QString& name, bool stampDate, bool rebuildTables,
                       bool nameFromFile);

    bool createZv2Tables(const QTextCodec* codec);
    // The module table, one record per module in list order; a module
    // without local address gets the lowest free one. Always true.
    bool createModuleAndIoTable(const QTextCodec* codec);
    // System objects: variables, memos, system variables, clocks, periodic
    // objects, zones and the follow fields of every follower. Each true.
    bool createVarList(const QTextCodec* codec);
    bool createMemoAndMemoList(const QTextCodec* codec);
    bool createVarSysList(const QTextCodec* codec);
    bool createHorlogeList(const QTextCodec* codec);
    bool createPeriodicsList(const QTextCodec* codec);
    bool createZoneAndZoneListList(const QTextCodec* codec);
    bool createFollowersList(const QTextCodec* codec);
    // Temperature profiles: tables 15 and 16, each profile given its table 15
    // index. Always true.
    bool createPlageAndPlageList(const QTextCodec* codec);
    // Completes a sensor's record already in table 28 with its week profiles
    // and writes its slave list into table 38.
    void addStructPlageAndDependencies(QTempIo* sensor, MyObxFileTables56::SParamSondeV4* record);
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
    // The line qtDataLine makes of a parameter record, written straight from
    // its fields.
    static QByteArray paramNgLine(const MyParamNgForObx& record);

    // Floors and rooms, touch-screen layouts and the late cross-references.
    bool createTHouseTable(const QTextCodec* codec);
    void createScreenLayouList(const QTextCodec* codec);
    // The default layout when module is null, else that touch screen's own.
    void createScreenLayouList(QBaseModule* module, const QTextCodec* codec);
    bool createExtraDataList(const QTextCodec* codec);
    // Atmospheres, stations and amplifiers, IR codes, functions, cameras and
    // texts. Every one answers true: what cannot be written is logged.
    bool createCameraList(const QTextCodec* codec);
    bool createStationList(const QTextCodec* codec);
    bool createStationGroupAndList(const QTextCodec* codec);
    // Completes an amplifier's options record with its emitters and station
    // groups; false without the record or when the module is no amplifier.
    bool createXsonaExtraParam(QBaseModule* module);
    bool createIrCodeAndIrDataList(const QTextCodec* codec);
    bool createFunctionList(const QTextCodec* codec);
    bool CreateStringIoList(const QTextCodec* codec);
    bool createAmbianceList(const QTextCodec* codec);
    // LCD push-button pictures: the picture names (table 43), each displayed
    // output's picture chain (table 42) and the picture references of the
    // module and output parameter records. Always true.
    bool createPictureAndPictureList(const QTextCodec* codec);

    // Links: table 3 with the chain heads in the owner records, and each
    // link's output- and input-side parameters.
    bool createLinkTable(const QTextCodec* codec);
    bool CreateParamLinkTable(QBaseLink* link, MyObxFileTables56::TLinkV4* record);
    bool CreateParamInputLinkTable(QBaseLink* link, MyObxFileTables56::TLinkV4* record, const QTextCodec* codec);

    // The touch-screen or door-station QtData value of a module whose type
    // has one, written before the module's new-generation blocks.
    enum class ModuleRecordResult {
        NoRecord,       // the module's type has none
        Written,
        NotWritten,     // logged and reported: the file would not reopen, the save fails
        DeviceFailed,   // the device refused the line: the save fails
    };
    ModuleRecordResult writeModuleQtDataRecord(QIODevice& device, const QBaseModule* module);

    // Module and I/O parameter records: the owner's table (1 module, 2 I/O),
    // the owner and its record just made. A table kind appends its record
    // and names it in the owner's record; an inline kind fills the owner's
    // inline bytes. False for another table, an owner not of the class its
    // type implies, or a record its filler refused (left out, the owner's
    // record untouched).
    bool CreateParamTables(const ZvTable56& ownerTable, MyZvObject* owner, char* record, const QTextCodec* codec);
    // New-generation parameter blocks (QtData "MyParamNgForObx"): floors and
    // rooms; one module's block then its I/Os' blocks; scenes, clocks, memos
    // and zones. A block that cannot be made is logged and left out; false
    // when the device refused a line.
    bool writeParamNgRooms(QIODevice& device);
    bool writeParamNgForModule(QIODevice& device, const QBaseModule& module);
    bool writeParamNgObjects(QIODevice& device);

    // Conditions (table 4) and regulation links (tables 12 and 13).
    // createConditionTable appends a link's conditions as a chain and gives
    // its first offset (0 when none was written); a condition without a
    // written input object leaves a blank record. zv2_getListOfConditionFromLink
    // rebuilds a list from a chain of the writer's tables. The regulation
    // links of every temperature sensor come last in the link tables.
    int createConditionTable(const QList<MyCondition>& conditions);
    QList<MyCondition> zv2_getListOfConditionFromLink(int offset);
    bool createRegulationLinkTable();

    // Adds an entry to the save report (object: the extended address of what
    // was lost, 0 for the whole file).
    void addSaveReport(myObxConversionInfo::ConversionError code, myObxConversionInfo::EventLevel level,
                       const QString& description, quint64 object);
    // A push-button picture the file cannot keep: not written (stored empty),
    // or its name written as stored.
    void reportPictureNotKept(const QString& name, const QBaseModule* module, const QString& stored);

private:
    // A touch screen's tree under its house record h; false when a floor or
    // room handle has lost its object.
    bool writeScreenTree(MyHouseLayout& tree, int houseIndex, const QTextCodec* codec);
    // A page's chain of ScreenDetail entries; the first index (0 when empty).
    int writeSensorPage(const QList<MyAbstractObject*>& page, int firstIndex);
    int writeClockPage(const QList<QHorlObj*>& page, int firstIndex);
    // Room keys of a module's I/Os and its sensors' records.
    void createExtraDataIoStep(const QBaseModule& module);
    // Appends a record given as bytes; its index, -1 when refused.
    int appendRecordBytes(ZvTable56 table, const QByteArray& bytes);

    // Parameter records of modules and I/Os.
    bool createModuleParamRecord(QBaseModule& module, char* record, const QTextCodec* codec);
    bool createIoParamRecord(QBaseIo& io, char* record, const QTextCodec* codec);
    template<typename Record, typename Fill>
    bool addParamRecord(ZvTable56 ownerTable, MyZvObject& owner, char* ownerRecord, ZvTable56 table, Fill fill);
    void reportShutterTimeCut(const QBaseIo& shutter);
    // I/O records of one module, written right after its record.
    void createIoRecords(QBaseModule& module, int moduleIndex, const QTextCodec* codec);
    int appendIoRecord(QBaseIo* io, TIn* record);
    void createGeneralIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec);
    void createNepoIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec);
    void createRsIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec);
    void createXkolaIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec);
    void createNepoBtIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec);
    void createIn10VIoRecords(QBaseModule& module, TModule& moduleRecord, const QTextCodec* codec);

    // True when a build left records in a section table.
    bool hasBuiltTables() const;
    // Bytes of the file: while a whole file is written they collect in the
    // chunk, which goes to the device whenever it holds ObxChunkSize bytes
    // (and at the end), else they go to the device at once. False when the
    // device refused or cut a write.
    bool putObxBytes(QIODevice& device, const char* data, int size);
    bool putObxBytes(QIODevice& device, const QByteArray& bytes)
    {
        return putObxBytes(device, bytes.constData(), bytes.size());
    }
    bool flushObxChunk(QIODevice& device);
    ModuleRecordResult putModuleQtDataLine(QIODevice& device, const QVariant& value, const char* failure);
    bool writeObxSections(QIODevice& device, const QString& name, bool stampDate, bool rebuildTables,
                          bool nameFromFile);
    bool writeObx(QIODevice& device, const QString& name, bool stampDate, bool rebuildTables, bool nameFromFile);
    bool writeQtData(QIODevice& device);
    void renumberModules(bool& rebuildTables);
    // QtData values of the access cards (in key order) and notifications.
    bool writeCardAccessItems(QIODevice& device);
    bool writeCloudNotifications(QIODevice& device);
    void storeKeptCredentials() const;

    MyObxManager& m_project;
    qZV2_TableManager m_tables;
    MyAppInformation m_appInfo;
    myObxConversionInfo m_saveReport;
    QString m_fileError;
    MyKeyring* m_keyring = nullptr;
    QByteArray* m_chunk = nullptr;
};
