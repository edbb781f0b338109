#pragma once

#include "core/foundation/mykeyring.h"
#include "core/obx/myobxaddressmap.h"
#include "core/obx/myobxfiletools.h"
#include "core/obx/myparamngforobx.h"
#include "core/project/masterrecords.h"
#include "core/project/myappinformation.h"
#include "core/project/qzv2tablemanager.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class MyAbstractObject;
class MyCondition;
class QBaseLink;
class QRegulationLink;
#include <memory>
#include <vector>

class MyAbstractObject;
class MyCloudNotificationObj;
class QAmbGroupObj;
class QBaseLink;
class QCameraObj;
class QPeriodicObj;
class MyHouseLayout;
class MyObxManager;
class QAmbScene;
class QBaseIo;
class QBaseModule;
class QHorlObj;
class QMemoObj;
class QTempIo;
class QTextCodec;
class MyZvObject;
class QIODevice;
class QZoneObj;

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

    using CredentialsDone = std::function<void(MyKeyring::Result result)>;
    // After each successful open the masters' kept passwords are read back
    // from keyring; restored gets the answer of restoreKeptCredentials. None
    // by default.
    void setKeyring(MyKeyring* keyring, const CredentialsDone& restored);
    // Reads every master's kept passwords back into its port; done comes
    // once, when every master has its answer: ResultUnavailable or
    // ResultFailed when the keyring could not answer for one of them (no
    // keyring, refused, gone: the user must give the passwords), else
    // ResultOk when a password came back, else ResultNotFound.
    static void restoreKeptCredentials(MyObxManager& project, MyKeyring& keyring, const CredentialsDone& done);

    int ReadLineType(const QString& line, ZvTable56& table, unsigned char& version) const;
    int ReadLineType(const QByteArray& line, ZvTable56& table, unsigned char& version) const;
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
    // A chained record (link, condition, regulation link, memo member, zone
    // sensor, profile slot, sensor slave) belongs to one chain: the first
    // chain that reaches it takes it. False when another chain took it: that
    // chain ends there, logged and with a report entry, so records shared by
    // many heads cannot multiply the objects built.
    // A chain that checks for loops gives its own serial (from m_chainSerial).
    bool takeChainRecord(int table, int offset, quint32 chain = 1);
    // The serial of the chain that took the record, 0 when none did.
    quint32 chainRecordOwner(int table, int offset) const;
    // The records of chain until the first one another chain took.
    QVector<quint16> takeChain(int table, const QVector<quint16>& chain);
    // Index of a MyHouse record to the room id built from it.
    QHash<int, quint16>& getRoomMap() { return m_roomMap; }
    // Extended address to the object built from the file (not owned).
    MyObxAddressMap& getObjectMap() { return m_objectMap; }

    // The builder steps in the order they run.
    static const QVector<ReaderStep>& readerSteps();

    // Type names a QtData value may carry; any other is not deserialised.
    static const QSet<QByteArray>& qtDataTypeNames();
    // The type name at the head of a serialised value, empty for a value
    // that is not of the program's own types.
    static QByteArray qtDataTypeName(const QByteArray& raw);
    // Whether a value whose type name is typeName, decoded from text into
    // raw, is whole: a well-formed value of a type this program does not know.
    static bool isCarriedQtDataValue(const QByteArray& text, const QByteArray& raw, const QByteArray& typeName);

    // Longest record or QtData line read; a longer line is skipped.
    static constexpr int MaxObxLineLength = 16 * 1024 * 1024;

    // Lines the last opening stepped over, in both its passes: at most the
    // file's lines each time, however damaged it is.
    qint64 getLinesRead() const { return m_linesRead; }

private:
    bool readFirstSection(QIODevice& device);
    bool checkVersions();
    // The first pass notes where each line it passes ends; the second takes
    // these ends instead of searching the same bytes again.
    void readFirstPass(const QByteArray& content, std::vector<quint32>* lineEnds);
    void readSecondPass(const QByteArray& content, const std::vector<quint32>* lineEnds);
    bool endsEarly(const QByteArray& content) const;
    void countLinesRead(qint64 steps, bool overrun);
    void dispatchRecord(int section, unsigned char version, QByteArray& line);
    // A QtData line of size bytes at line, which are not kept.
    void readQtDataLine(const char* line, int size, bool paramGlobalOnly, bool* foundParamGlobal);
    // A QtData value read whole, kept where it belongs.
    void keepQtDataValue(const QVariant& value, bool paramGlobalOnly, bool* foundParamGlobal);
    // The global parameters' QtData line as the first pass read it, by the
    // place of its bytes in the file being opened: the second pass takes the
    // value instead of reading the same bytes again.
    struct FirstPassValue
    {
        const char* line = nullptr;
        int size = 0;
        QVariant value;
    };
    FirstPassValue m_firstPassParamGlobal;
    // ReadLineType over size bytes at line.
    int readLineType(const char* line, int size, ZvTable56& table, unsigned char& version) const;
    // The device every QtData line is read through.
    MyObxFileTools::BytesDevice m_qtDataDevice;
    bool openObxDevice(QIODevice& device, const QString& path, bool removeUnhandled);
    // While a file opens, its "MyParamNgForObx" lines are read straight into
    // m_openingParamNgBlocks, not into the QtData store: file order while
    // the lines are read, most recently stored first once they all are.
    bool m_opening = false;
    // The QtData values of types this program does not know, in file order.
    QList<QByteArray> m_carriedQtData;
    std::vector<MyParamNgForObx::View> m_openingParamNgBlocks;
    // The decoded parameter-block lines of the opening, in chunks that never
    // move: its blocks' views point into them. Given back with the blocks.
    std::vector<std::unique_ptr<char[]>> m_openingParamNgBytes;
    char* m_paramNgBytesNext = nullptr;
    qint64 m_paramNgBytesRoom = 0;
    // Room for length bytes in the current chunk, a new one when short.
    char* openingParamNgRoom(int length);
    void clearOpeningParamNgBytes();
    // A block read the general way, its bytes copied into that room.
    void keepOpeningParamNgBlock(const MyParamNgForObx& block);
    // A "MyParamNgForObx" line of only digit pairs decoded into that room and
    // read from there; false, nothing taken, for any other line.
    bool readOpeningParamNgLine(const char* text, int size);
    // The blocks of the QtData store, when no file is opening, and their views.
    std::vector<MyParamNgForObx> m_storedParamNgBlocks;
    std::vector<MyParamNgForObx::View> m_storedParamNgViews;
    bool runStep(const char* name);
    // The project's sensors as addParamExtraData's I/O walk finds them, taken
    // by initializeSetPoints: nothing in between makes or drops an I/O.
    QList<QTempIo*> m_setPointSensors;
    bool m_setPointSensorsFound = false;

public:
    // Module records: one module per record of the module table.
    bool CreateModuleObjects();
    bool CreateModuleItem(TModule* record, const QTextCodec* codec);
    // A module record at the address of a module already built: reported,
    // marked unused and skipped.
    void refuseDuplicateModule(TModule* record, const QBaseModule* taken);

    // Types whose records make no module, and types made as placeholders.
    static bool isDeprecatedModuleType(int type);
    static bool isUnhandledModuleType(int type);

    // System objects: variables, system variables, memos, clocks, periodic
    // objects, zones, followers, access cards and cloud notifications.
    bool CreateVarObjects();
    bool CreateVarSysObjects();
    bool CreateMemoObjects();
    bool CreateHorlObjects();
    bool CreatePeriodicsObjects();
    bool createZoneObjects();
    bool createFollowersObject();
    bool createCardAccessObjects();
    bool createNotificationObjects();
    // The sensor chain of a zone, from its first record of the zone list.
    void readZoneSensors(QZoneObj& zone, int first);
    // Floors and rooms, touch-screen layouts and the late cross-references.
    void createRoomObjects();
    void createHouseLayout(MyHouseLayout* layout, int index);
    int createRoomFloorfromStruct(MyHouseLayout* layout, MyObxFileTables56::STOLM_ScreenData* entry, int parentId);
    void createTolmLayout();
    // The caller owns the handles.
    QList<MyAbstractObject*> createSensorLayout(int index);
    QList<QHorlObj*> createClockLayout(int index);
    bool addParamExtraData();
    // The ScreenDetail entries a tree walk has taken, so a damaged chain
    // ends at a revisit; and the memo and scene look-ups by table index.
    QSet<int> m_layoutVisitedDetails;
    QHash<int, QMemoObj*> m_layoutMemos;
    QHash<int, QAmbScene*> m_layoutScenes;
    bool m_layoutLookupsBuilt = false;
    // Temperature profiles (tables 15, 16), the week profiles and slave
    // sensors of a sensor (tables 28, 38), and the set points after loading.
    bool createProfileObjects();
    bool addPlageAndDependenciesToSensor(QTempIo* sensor);
    void initializeSetPoints();

    // Installation-wide parameters: the "MyParamGlobal" QtData value, else the
    // legacy table 14 record.
    bool createParamGlobalObject();
    // Inputs and outputs: the records of every module's I/Os, by family; the
    // family readers end only their module's reading on failure.
    bool CreateModIoObjects();
    bool CreateNepoIoObject(const TModule* record, QBaseModule* module);
    bool CreateNepoBtIoObject(const TModule* record, QBaseModule* module);
    bool createXkolaIoObject(const TModule* record, QBaseModule* module);
    bool CreateIn10VObject(const TModule* record, QBaseModule* module);
    bool createDmxIoObject(const TModule* record, QBaseModule* module);
    bool createDaliIoObject(const TModule* record, QBaseModule* module);
    bool createLuxa02IoObject(const TModule* record, QBaseModule* module);
    bool createVedaloIoObject(const TModule* record, QBaseModule* module);
    // Each fan-coil module gets the first temperature sensor regulating its fan.
    void initializeXhumoTempIo();
    // Types a dynamic I/O record may carry.
    static bool isValidDynamicIoType(int type);
    // Most records a DALI or lighting-driver chain holds.
    static constexpr int MaxChainedIoRecords = 64;

    // Module parameters from their table record or inline bytes.
    void readModuleParameters(const TModule* record, QBaseModule* module);
    // Steps of the I/O reading.
    struct FixedIoLookup;
    bool readGeneralIoObjects(const TModule* record, QBaseModule* module);
    bool readGeneralIoRecord(QBaseModule* module, TIn* record, int index, const QTextCodec* codec,
                             FixedIoLookup& fixedIos);
    bool readDmxIoRecords(const TModule* record, QBaseModule* module, bool luxa02);
    void registerIoRecord(QBaseIo* io, int index);
    void setIoRoomFromRecord(QBaseIo* io, const TIn* record);
    bool readIoParamRecord(QBaseIo* io, const TIn* record);
    bool readIoInlineParams(QBaseIo* io, const TIn* record);
    template<typename Record>
    const Record* paramRecordAt(quint8 table, int index) const;
    // Atmospheres, stations and amplifiers, IR codes, functions, cameras and
    // texts, with the post-load steps of web radios and module initialisation.
    bool CreateAmbianceObjects();
    bool CreateStationObjects();
    bool CreateStationGroupObjects();
    // The amplifier's emitters and output station groups; false, nothing
    // changed, without its options record or when it is no amplifier.
    bool addXsonaExtraParam(QBaseModule* module);
    void initializeXsonaModule(QBaseModule* module);
    void initializeModule(QBaseModule* module);
    bool CreateIrCodeObjects();
    bool createFunctionsObjects();
    bool CreateCameraObjects();
    bool createStringObject();
    // The I/O behind a "TextesIO" record; null when there is none.
    QBaseIo* zv2_getIofromStringIooffset(int offset);
    // The web radios of the QtData section, most recently stored first.
    void loadWebradios();
    // The object built for the record at (table, offset); null, after the
    // "USN not found" warning, when there is none.
    MyZvObject* sysObjectAtZv2Place(int table, int offset);
    // LCD push-button pictures: picture names of older files become bare
    // file names (always true); each LCD output's picture chain, and from
    // them the module's picture list, are rebuilt from the tables.
    bool convertSPicturesPath();
    void rebuildVokenPictureLists();
    // The file-name part of a picture name: no directory, drive or parent
    // part; empty when nothing is left (no picture).
    static QString barePictureName(const QString& name);

    // Door intercoms and new-generation touch screens: the door-intercom
    // module of a record, built from the last door-station value stored for
    // its address (null when none qualifies), and the touch-screen values
    // applied to their modules after loading.
    QBaseModule* createDoorStationModule(const TModule* record, const QTextCodec* codec);
    void loadParamXolm0xObx();
    // New-generation parameter blocks (QtData "MyParamNgForObx"): the module
    // blocks after the modules are built, the I/O blocks after the I/Os, and
    // every block once all objects exist. Always true.
    bool loadParamNgModule();
    bool loadParamNgIo();
    bool loadParamNg();
    // The older QtData items: door stations associated with an XUPOK02 master,
    // then old module and I/O blocks. Always true.
    bool loadParamFromOldStorage();
    // The "MyParamNgForObx" items, most recently stored first; valid until
    // the next call or the next opening.
    const std::vector<MyParamNgForObx::View>& paramNgBlocks();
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

    // Conditions (table 4) and regulation links (tables 12 and 13). A
    // condition chain or a sensor's regulation chain ends at a missing record
    // or a revisit, with a report entry. Memos and scenes are found through
    // offset indexes built on first use (the first object of an offset).
    MyCondition* createCondition(const MyObxFileTables56::TConditionV2& record);
    bool addConditionToLink(QBaseLink& link, const MyObxFileTables56::TLinkV4& record);
    bool addConditionToLink(QRegulationLink& link, const MyObxFileTables56::TLinkTemperatureV3& record);
    QRegulationLink* CreateTemperatureLinkItemFromTLink(MyObxFileTables56::TLinkTemperatureV3* record);
    // The regulation chain of the I/O record at ioOffset, from its head:
    // records whose command is no regulation command are passed over.
    void CreateTemperatureLinkChain(int ioOffset, int firstOffset);
    bool readConditionChain(int first, bool memoForms, const std::function<void(const MyCondition&)>& add,
                            const std::function<void(const MyObxFileTables56::TConditionV2&)>& skipped);
    // The serial number at (table, offset); 0, after the "USN not found"
    // warning, when there is none.
    quint64 conditionUsnAt(int table, int offset) const;
    void buildConditionLookups();
    void resetConditionLookups();
    QHash<int, QMemoObj*> m_conditionMemos;
    QHash<int, QAmbScene*> m_conditionScenes;
    bool m_conditionLookupsBuilt = false;

    // Links: every chain of table 3 from its owner record (I/Os, variables,
    // system variables, clocks, periodic objects), one link per record. The
    // offset look-ups answer the first object in project order, through
    // indexes built once per load.
    bool CreateLinkObjects();
    QBaseLink* CreateLinkItemFromTLink(MyObxFileTables56::TLinkV4* record);
    void HandleInputDataLink(QBaseLink* link, MyObxFileTables56::TLinkV4* record);
    QPeriodicObj* getPeriodicFromZv2Offset(int const& offset) const;
    QCameraObj* getCameraFromZv2Offset(int const& offset) const;
    QAmbGroupObj* getAmbGroupFromZv2Offset(int const& offset) const;
    MyCloudNotificationObj* getNotifById(unsigned int const& id) const;
    // Walks one chain from its head; a revisit or an offset past the table
    // ends it with a report entry.
    void readLinkChain(int ownerTable, int ownerOffset, quint16 head);
    void buildLinkLookups() const;
    struct LinkLookups;
    mutable std::shared_ptr<LinkLookups> m_linkLookups;

    MyObxManager& m_project;
    qZV2_TableManager m_tables;
    bool m_converted = false;
    bool m_modified = false;
    qint64 m_linesRead = 0;
    bool m_linesOverrun = false;
    MyAppInformation m_appInfo;
    QHash<int, quint16> m_roomMap;
    MyObxAddressMap m_objectMap;
    QList<QString> m_appInfoLines;
    // Per table, by record offset, the serial of the chain that took it (0:
    // none); offsets beyond 16 bits in a set of their own.
    QHash<int, std::vector<quint32>> m_chainRecords;
    QHash<int, QSet<int>> m_farChainRecords;
    // Bumped by each link or condition chain read, so a chain knows the
    // records it took; 1 marks records of chains without a serial.
    quint32 m_chainSerial = 1;
    // Record and QtData lines of the second pass that could not be read.
    int m_unreadLines = 0;
    // Where the second pass stopped, and whether it met the QtData section
    // every file of the current format ends with, and a value in it: the
    // writer always writes the installation settings there first.
    int m_lastSection = -1;
    bool m_readQtDataSection = false;
    bool m_readQtDataRecord = false;
    // The missing installation settings are built twice, and said once.
    bool m_paramGlobalMissingSaid = false;
    bool m_zoneIdDamageSaid = false;
    bool m_lastLineUnread = false;
    MyKeyring* m_keyring = nullptr;
    CredentialsDone m_credentialsRestored;
};
