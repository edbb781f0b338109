#pragma once

#include "core/foundation/myflataddressmap.h"
#include "core/foundation/myzvenum.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/virtual/myobxmodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/myappinformation.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxconversioninfo.h"
#include "core/links/qbaselinkdefs.h"
#include "core/status/mystatusdata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

class MyAbstractObject;
class QBaseLink;
class QRegulationLink;
class MyRoomObject;
class MyAccessCtrlIo;
class MyBaseJervNgModule;
class MyBaseTouchScreenModule;
class MyCardAccessItem;
class MyCloudNotificationObj;
class MyHorlAstroObj;
class MyZvIoObject;
class QAmbGroupObj;
class QAmbScene;
class QBaseIo;
class QBaseModule;
class QCameraObj;
class QHorlObj;
class QPeriodicObj;
class QTempIo;
class QTextCodec;
class QVarObj;
class QZoneObj;

// The in-memory project: every module, project-level object and global table
// of one installation, the indexes that find modules by address, the module
// factory and the dispatch of the masters' status pushes.
class MyObxManager : public QObject
{
    Q_OBJECT

public:
    using ModuleHash = QHash<unsigned int, QBaseModule*>;
    using LocalModuleHash = QHash<unsigned short, QBaseModule*>;
    using MasterHash = QHash<unsigned int, MyBaseJervNgModule*>;
    using CardHash = QHash<QByteArray, QSharedPointer<MyCardAccessItem>>;
    using StatusList = QList<QSharedPointer<MyStatusData>>;

    // Local bus addresses handed out by getModuleNextFreeLocal().
    static constexpr quint16 FirstLocalAdr = 1;
    static constexpr quint16 LastLocalAdr = 600;
    // Real serials run up to this one; virtual serials lie above it.
    static constexpr quint32 LastRealSerial = 0x7FFFFF;
    // Answer of the host-name readers for a name they do not know.
    static constexpr quint32 UnknownModuleType = 255;

    explicit MyObxManager(QObject* parent = nullptr);
    ~MyObxManager() override;

    MyObxManager(const MyObxManager&) = delete;
    MyObxManager& operator=(const MyObxManager&) = delete;

    // ---- Life cycle and project-wide records ----
    void clear();
    const bool& isModified() const { return m_modified; }
    // Emits modified() every time, also when the flag does not change,
    // except while a ChangeBatch holds the notifications.
    void setModified(bool value);

    // Holds the modified() notifications of one change made of many steps (a
    // list of modules added): at its end one notification, with the flag, when
    // any was held. Batches nest; the outermost one notifies.
    class ChangeBatch
    {
    public:
        explicit ChangeBatch(MyObxManager& project);
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        MyObxManager& m_project;
    };
    bool isConverted() const { return m_converted; }
    void setConverted(bool converted) { m_converted = converted; }
    const QVersionNumber& getVersion() const { return m_version; }
    static QVersionNumber getStaticVersion();
    static QString getExtraVersion();

    MyParamGlobal& getParamGlobal() { return m_paramGlobal; }
    const MyParamGlobal& getParamGlobalConst() const { return m_paramGlobal; }
    MyGlobalData& getGlobalData() { return m_globalData; }
    const MyGlobalData& getGlobalData() const { return m_globalData; }
    const MyAppInformation& getAppInfo() const { return m_appInfo; }
    void setAppInfo(const MyAppInformation& info) { m_appInfo = info; }
    QString getAppName() const { return m_appInfo.getAppName(); }
    void setAppName(const QString& name) { m_appInfo.setAppName(name); }
    quint32 getObxLength() const { return m_appInfo.getAppRawSize(); }
    const QString& getObxFilePath() const { return m_filePath; }
    void setObxFilePath(const QString& path) { m_filePath = path; }
    QTextCodec* getSDataCodec() const { return m_sDataCodec; }
    void setSDataCodec(QTextCodec* codec) { m_sDataCodec = codec; }
    MyHouseLayout& getHouseLayoutRef() { return m_houseLayout; }
    const MyHouseLayout& getHouseLayoutRef() const { return m_houseLayout; }
    const QString& getHouseLayoutName() const { return m_houseLayoutName; }
    void setHouseLayoutName(const QString& name) { m_houseLayoutName = name; }
    const myObxConversionInfo& getConversionInfoConst() const { return m_conversionInfo; }
    myObxConversionInfo& getConversionInfoRef() { return m_conversionInfo; }

    // Lists the file reader, the writer and the dialogs fill and read directly.
    QList<QMemoObj*>& getMemoList() { return m_memos; }
    const QList<QMemoObj*>& getMemoList() const { return m_memos; }
    QList<QAmbGroupObj*>& getAmbGroupList() { return m_ambGroups; }
    const QList<QAmbGroupObj*>& getAmbGroupList() const { return m_ambGroups; }
    QList<QCameraObj*>& getCameraList() { return m_cameras; }
    const QList<QCameraObj*>& getCameraList() const { return m_cameras; }
    QList<QPeriodicObj*>& getPeriodicList() { return m_periodics; }
    const QList<QPeriodicObj*>& getPeriodicList() const { return m_periodics; }
    QList<QVarObj*>& getVariableList() { return m_variables; }
    const QList<QVarObj*>& getVariableList() const { return m_variables; }
    QList<QVarSysObj*>& getVariableSysList() { return m_variablesSys; }
    const QList<QVarSysObj*>& getVariableSysList() const { return m_variablesSys; }
    QList<QHorlObj*>& getClockList() { return m_clocks; }
    const QList<QHorlObj*>& getClockList() const { return m_clocks; }
    QHash<unsigned int, QZoneObj*>& getZoneList() { return m_zones; }
    const QHash<unsigned int, QZoneObj*>& getZoneList() const { return m_zones; }
    // The zones by absolute address: the order every list shows them in, the
    // same in every process (the table's own order follows its hash).
    QList<QZoneObj*> zonesByAddress() const;
    MyObxModule& getObxModule() { return m_obxModule; }
    const MyObxModule& getObxModule() const { return m_obxModule; }
    // Valid only right after createDefaultTftLayout().
    const QList<MyAbstractObject*>& getDefaultTempLayout() const { return m_defaultTempLayout; }
    const QList<QHorlObj*>& getDefaultClockLayout() const { return m_defaultClockLayout; }

    static void registerMetaType();

    // ---- Module registry ----
    const QList<QBaseModule*>& getModuleList() const { return m_modules; }
    // How many listed modules are of the type, kept as modules come and go.
    int countModulesOfType(QBaseModuleDefs::ModuleType type) const { return m_typeCounts.value(int(type), 0); }
    QBaseModule* getModule(int index) const;
    const ModuleHash& getModuleHashList() const { return m_moduleHash; }
    const LocalModuleHash& getModuleLocaleHashList() const { return m_moduleLocalHash; }
    const MasterHash& getMasterModuleList() const { return m_masters; }
    MyBaseJervNgModule* getMainMaster() { return m_mainMaster; }
    const MyBaseJervNgModule* getMainMasterConst() const { return m_mainMaster; }
    bool isMultiMasterObx() const { return m_masters.size() > 1; }

    // Null is ignored; a module already listed, or whose address is of a
    // kind getModuleFromAddress never finds, is refused with a warning. On
    // false the caller keeps the module.
    bool addModule(QBaseModule* module);
    // True when getModuleFromAddress looks the address up among the modules
    // (its top byte is no object kind).
    static bool isModuleAddress(quint32 address);
    // Unregisters without deleting; null when the module is not listed.
    QBaseModule* takeModule(QBaseModule* module);
    QBaseModule* takeModule(const quint32& address);
    void updateModuleAddress(quint32 oldAddress, quint32 newAddress);
    // Both module hashes as the list gives them (a later module wins an
    // address); left as they are when they hold that already.
    void reloadModuleHash();
    // Room for count modules in all, so that adding them grows the registry
    // no more.
    void reserveModules(int count);
    void fillQBaseModuleInChildList();
    QBaseModule* CreateModuleItem(QBaseModuleDefs::ModuleType type, quint32 serial, QVersionNumber version);

    quint32 getNextFreeSerial(QBaseModuleDefs::ModuleType type) const;
    // The highest free virtual serial as a count down from -1 (0xFFFFFFFF for
    // 0xFFFFFF); 0 when every virtual serial of the type is taken.
    quint32 getDefaultVirtualSerial(QBaseModuleDefs::ModuleType type) const;
    quint16 getModuleNextFreeLocal() const;

    QBaseModule* getModuleFromAddress(quint32 address) const;
    QBaseModule* getModuleFromAddress(quint16 localAddress) const;
    MyZvIoObject* getZvIoObjectFromExtendedAddress(const quint64& address) const;
    QList<QBaseModule*> getModuleListByModType(QBaseModuleDefs::ModuleType type) const;
    QList<QBaseModule*> getModuleListByModType(const QList<QBaseModuleDefs::ModuleType>& types, bool firstOnly,
                                               quint32 parentAddress) const;
    QList<QBaseModule*> getUpdatableModuleList() const;
    QList<QBaseModule*> getListOfIpModule(quint32 parentAddress) const;
    QBaseModule* getInterfaceModule(quint32 address) const;
    bool containsFtpModule() const;
    bool isEmpty(bool loneMasterCounts) const;

    // Where-used predicates the registry relies on: walks over the project's
    // holders in its fixed order (modules, clocks, periodic objects, variables,
    // system variables).
    // Layouts are not consulted: a caller deleting an I/O that is only on a
    // touch-screen layout first removes it there (deleteFromScreen).
    bool isIoUsed(const QBaseIo* io) const;
    bool isModuleUsed(const QBaseModule* module) const;
    bool isModuleUsed(const quint32& absoluteAddress) const;
    bool isIoInLinks(const QBaseIo* io) const;
    bool isIoInRegulLinks(const QBaseIo* io) const;
    bool isIoInCondition(const QBaseIo* io) const;
    bool isIoInMemo(const QBaseIo* io) const;
    bool isIoInAmbianceGrp(const QBaseIo* io) const;
    bool isIoInPeriodic(const QBaseIo* io) const;
    bool isIoInModuleParameter(const QBaseIo* io) const;
    bool isTempIoInZone(const QBaseIo* io) const;
    bool isTempIoInDependencies(const QTempIo* sensor) const;
    // Removes the object from the layouts of the touch screens (types 50, 55
    // and 85) that do not use the default layout.
    void deleteFromScreen(QBaseIo* io);
    void deleteFromScreen(QBaseModule* module);
    void deleteFromScreen(QMemoObj* memo);
    void deleteFromScreen(QZoneObj* zone);
    void deleteFromScreen(QAmbScene* scene);
    // Removes the clock from the clock page of every touch screen, one on the
    // default layout too: its page is kept for a return to its own layout,
    // and must not keep a clock that is gone. Walks the screens only.
    void deleteFromClockLayouts(QHorlObj* clock);

    // ---- Link factory, where-used searches, I/O replacement, followers ----
    // A new link from source to target, of the class the kinds of both and the
    // source's I/O type call for; owned by the caller until attached to its
    // source. Null when an end is missing, for a pair that makes no link or
    // for a link that cannot be valid (its reason then in reason).
    QBaseLink* CreateNewLinkItem(QBaseIo* source, QBaseIo* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QBaseIo* source, QMemoObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QBaseIo* source, QVarObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QBaseIo* source, QAmbScene* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QBaseIo* source, QZoneObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QBaseIo* source, QVarSysObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QBaseIo* source, MyCloudNotificationObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QHorlObj* source, QBaseIo* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QHorlObj* source, QMemoObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QHorlObj* source, QVarObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QHorlObj* source, QVarSysObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QHorlObj* source, MyCloudNotificationObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QHorlObj* source, QAmbScene* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QHorlObj* source, QZoneObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QPeriodicObj* source, QBaseIo* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QPeriodicObj* source, QMemoObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QPeriodicObj* source, QVarObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QPeriodicObj* source, QVarSysObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QPeriodicObj* source, MyCloudNotificationObj* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QPeriodicObj* source, QAmbScene* target, QString* reason = nullptr);
    QBaseLink* CreateNewLinkItem(QPeriodicObj* source, QZoneObj* target, QString* reason = nullptr);

    // Where-used: results follow the holders' fixed order; nothing is changed.
    bool isIoInHouseLayout(const QBaseIo* io) const;
    bool varIsUsedInObx(QVarObj* variable) const;
    bool isCameraInLinks(const QCameraObj* camera) const;
    // Whether a link of any holder (a module's I/O, a clock, a periodic
    // object, a variable) shows the camera: the test before a camera goes.
    bool isCameraShownByAnyLink(const QCameraObj* camera) const;
    QList<QBaseLink*> searchAllLinksWithIo(QBaseIo* io) const;
    QList<QBaseLink*> searchAllLinksWithMemo(QMemoObj* memo) const;
    QList<QBaseLink*> searchAllLinksWithAmbScene(QAmbScene* scene) const;
    QList<QBaseLink*> searchAllLinksWithVariable(QVarObj* variable) const;
    QList<QBaseLink*> searchAllLinksWithVariable(QVarSysObj* varSys) const;
    QList<QBaseLink*> searchAllLinksWithTempZone(QZoneObj* zone) const;
    QList<QBaseLink*> searchAllLinksWithCloudNotif(MyCloudNotificationObj* notification) const;
    QList<QBaseLink*> searchAllLinksWithAction(QBaseLinkDefs::EnumCommand command) const;
    QList<QBaseLink*> searchIoInCondition(QBaseIo* io) const;
    QList<QBaseLink*> searchVarInCondition(QVarObj* variable) const;
    QList<QBaseLink*> searchVarInCondition(QVarSysObj* varSys) const;
    QList<QBaseLink*> searchMemoInCondition(QMemoObj* memo) const;
    QList<QBaseLink*> searchSceneInCondition(QAmbScene* scene) const;
    QList<QRegulationLink*> searchAllRegulLinksWithIo(QBaseIo* io) const;
    QList<QRegulationLink*> searchAllRegulLinksWithMemo(QMemoObj* memo) const;
    QList<QRegulationLink*> searchAllRegulLinksWithVariable(QVarObj* variable) const;
    QList<QRegulationLink*> searchIoInRegulCondition(QBaseIo* io) const;
    QList<QTempIo*> searchInDependencySlave(QTempIo* sensor) const;
    QList<QMemoObj*> searchIoInMemo(QBaseIo* io) const;
    QList<QAmbGroupObj*> searchIoInAmbianceGrp(QBaseIo* io) const;
    QList<QZoneObj*> searchTempIoInZone(QBaseIo* io) const;
    QList<QBaseModule*> searchInModuleParameter(QBaseIo* io) const;
    // Links (of module I/Os, clocks and periodic objects) whose output is the
    // I/O, except the one given.
    QList<QBaseLink*> getIoLinkList(QBaseIo* io, QBaseLink* except) const;
    QList<QBaseLink*> getAllLinkListType(int typeOfLink) const;
    QList<QAmbScene*> getAllScenes() const;
    QList<QBaseIo*> collectIoInRoom(const MyRoomObject& room) const;
    static bool abstractItemIsInList(const QList<MyAbstractObject*>& list, const MyAbstractObject* item);
    QBaseIo* GetBaseIoFromZv2Offset(quint16 offset) const;
    // Walks every module I/O: first == true restarts at the first module.
    QBaseIo* GetNextBaseIo(bool first);
    quint32 countNumberOfZorvanisRegisters(const QList<QBaseModule*>& modules, const QBaseModule& except) const;
    // Moves every reference from oldIo to newIo; false (old references kept
    // where they could not be moved) with a warning naming what is left.
    bool replaceIo(QBaseIo* oldIo, QBaseIo* newIo);
    void deleteCloudNotif(MyCloudNotificationObj* notification);

    // Followers: memos of type 5 listing the LEDs that mirror one I/O.
    int createFollowers();
    // A follower memo that a link, condition or regulation link still targets
    // is kept with its follow item ("This memo is use " and its name).
    int deleteFollowers();
    // The absolute address of the follower memo deleted (the memo is gone), 0 when none.
    quint32 deleteFollower(QBaseIo* io);
    bool followerMemoIsTargeted(QMemoObj* memo) const;
    int deleteUnusedFollowers();
    bool isBaseIoFollowed(QBaseIo* io) const;
    QBaseIo* getBaseIoFollowed(QMemoObj* memo) const;
    QBaseIo* getBaseIoFollowed(QBaseIo* io) const;
    QBaseIo* getFollowedItem(QBaseIo* io) const;
    QBaseIo* getFollowedItem(QMemoObj* memo) const;
    bool getOnChangeIo(QBaseIo* io) const;
    QBaseIo* getOnChangeIo(QMemoObj* memo) const;
    QBaseIo* getOnChangeIo(QAmbScene* scene) const;
    QBaseIo* ioIsInOnChangeEvent(QBaseIo* io) const;
    void clearHwGroupForAllMemos();
    void applyHwGroupForAllMemos();

    static QBaseModule* getParentXjerv(QBaseModule* module);
    static const QBaseModule* getParentXjervConst(const QBaseModule* module);
    static quint32 getModuleTypeByString(const QString& text);
    static quint32 getModuleTypeByUrl(const QUrl& url);
    static quint32 getAbsAddressByString(const QString& text);
    static quint32 getAbsAddressByUrl(const QUrl& url);

    // ---- Project objects ----
    QMemoObj* createNewMemo(QMemoObj::EnumMemoType type);
    QZoneObj* createNewZone();
    MyCloudNotificationObj* createNewCloudNotification();
    // Objects read with their stored serial: the serial is reserved, so no
    // new object draws it again.
    void addCloudNotif(MyCloudNotificationObj* notification);
    void setCloudNotifs(const QList<MyCloudNotificationObj*>& notifications) { m_cloudNotifs = notifications; }
    const QList<MyCloudNotificationObj*>& getCloudNotifs() const { return m_cloudNotifs; }

    // Values of the project file's QtData section of a type this program does
    // not know, each as its bytes came: saved again as they were.
    const QList<QByteArray>& getCarriedQtData() const { return m_carriedQtData; }
    void addCarriedQtData(const QByteArray& value) { m_carriedQtData.append(value); }

    // Cards keyed by the card key (bus byte followed by the identifier).
    CardHash getCardAccessItems() const { return m_cardAccessItems; }
    // Stores the card unless the key is held already (the held card stays and
    // the project is not marked modified); its serial is reserved.
    void addCardAccessItem(const QByteArray& key, QSharedPointer<MyCardAccessItem> card);
    // Raises the serial counter to the object's serial; an unset serial
    // (0xFFFFFF, given a new one by the migration) reserves nothing.
    void reserveSerialOf(const MyZvIoObject& object);
    // Refused silently while an access-control input uses the card; no modified flag.
    void deleteCardAccessItem(const QByteArray& key);
    // Whether a link of the I/O (of every access-control input when null) names the card.
    bool isCardAccesItemUsed(const QByteArray& key, const MyAccessCtrlIo* io) const;

    bool createSystemClocks(bool force);
    QList<MyHorlAstroObj*> searchAstroClock() const;
    void createDefaultTftLayout();

    QVarObj* getVariable(quint32 address) const;
    QVarSysObj* getVariableSys(quint32 address) const;
    QVarObj* getVariableFromZv2Offset(quint32 address) const;
    QVarSysObj* getVariableSysFromZv2Offset(quint32 address) const;
    QVarSysObj* getVariableSysFromType(const QVarSysObj::EnumVarSys& kind) const;
    QVarObj* GetVariableFromOffset(quint16 offset) const;
    QHorlObj* getHorlogeFromZv2Offset(int offset) const;
    QHorlObj* getClockFromAddress(quint32 address) const;
    QMemoObj* getMemo(int index) const;
    int getMemoCount() const { return m_memos.size(); }
    QMemoObj* getMemoFromAddress(quint32 address) const;
    QMemoObj* getMemoFromZv2Offset(int offset) const;
    QAmbScene* getAmbianceSceneFromAddress(quint32 address) const;
    QAmbScene* getAmbianceSceneFromZv2Offset(int offset) const;
    QZoneObj* getZoneFromZvIoAddress(quint32 address) const;
    // Kinds 2 and 20: an I/O; 9: a memo; 11: a scene. -1 otherwise.
    int getItemZv2OffsetFromObj(int kind, qint64 object) const;

    // ---- Status ----
    void setDayNightVarSys(bool day);
    StatusList collectStatusData(const MyZvEnum::StatusType& statusType, quint32 masterAddress);
    StatusList collectStatusDataIo(const MyZvEnum::StatusType& statusType, const QList<QBaseModule*>& modules);
    void resetAllStatuses();

public slots:
    void cb_moduleStatusUpDate(MyStatusData status, bool ignoreLedFollower);

signals:
    void modified(bool value);
    void moduleAddedToObx(quint32 serial);
    void moduleRemovedFromObx(quint32 serial);
    void moduleStatusChanged(QSharedPointer<MyStatusData> newStatus, bool ignoreLedFollower) const;
    void sensorIoStatusChanged(QSharedPointer<MyStatusData> newStatus);

private:
    template <typename Remove>
    void forEachCustomScreenLayout(Remove remove);
    QList<MyBaseTouchScreenModule*> touchScreens() const;
    static bool holdsScreenLayout(const QBaseModule* module);
    void updateMainMaster();
    void insertInModuleHashes(QBaseModule* module);
    bool moduleHashesMatchList() const;
    MyHorlAstroObj* appendSystemClock(MyZvEnum::ClockType type);
    void dispatchTempProfile(const MyStatusData& status, bool ignoreLedFollower);
    void collectModuleStatus(const MyZvEnum::StatusType& statusType, QBaseModule* module, StatusList& out,
                             QSet<const QBaseModule*>& visited);

    QList<QBaseModule*> m_modules;
    QList<QMemoObj*> m_memos;
    QList<QVarObj*> m_variables;
    QList<QHorlObj*> m_clocks;
    QList<QAmbGroupObj*> m_ambGroups;
    QList<QCameraObj*> m_cameras;
    QList<QPeriodicObj*> m_periodics;
    QHash<unsigned int, QZoneObj*> m_zones;
    QList<QVarSysObj*> m_variablesSys;
    MyHouseLayout m_houseLayout;
    QList<MyAbstractObject*> m_defaultTempLayout;
    QList<QHorlObj*> m_defaultClockLayout;
    MyParamGlobal m_paramGlobal;
    MyGlobalData m_globalData;
    myObxConversionInfo m_conversionInfo;
    QVersionNumber m_version;
    QString m_filePath;
    QString m_houseLayoutName;
    MyAppInformation m_appInfo;
    MyObxModule m_obxModule;
    MasterHash m_masters;
    ModuleHash m_moduleHash;
    // m_moduleHash again, in one block, for getModuleFromAddress: a project
    // looks its modules up by address several times each while it opens.
    MyFlatAddressMap<QBaseModule*> m_moduleIndex;
    LocalModuleHash m_moduleLocalHash;
    CardHash m_cardAccessItems;
    QList<QByteArray> m_carriedQtData;
    MyBaseJervNgModule* m_mainMaster = nullptr;
    QList<MyCloudNotificationObj*> m_cloudNotifs;
    bool m_modified = false;
    // Open ChangeBatch scopes, and whether one of them holds a notification.
    int m_changeBatches = 0;
    bool m_changeHeld = false;
    bool m_converted = false;
    QTextCodec* m_sDataCodec = nullptr;
    // Which modules the list holds, so a second registration is refused
    // without scanning the list.
    QSet<const QBaseModule*> m_listed;
    // The listed modules that hold a sensor or screen layout, in list order:
    // removing an object walks only these.
    QList<QBaseModule*> m_screenModules;
    // Listed modules by type.
    QHash<int, int> m_typeCounts;
    // Cursor of GetNextBaseIo().
    bool m_nextIoStarted = false;
    int m_nextIoModule = 0;
    int m_nextIoIndex = 0;
};
