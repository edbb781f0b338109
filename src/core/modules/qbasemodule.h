#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/myzvobject.h"
#include "core/io/qbaseiodefs.h"
#include "core/links/qbaselinkdefs.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/status/mystatusdata.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QVector>
#include <QVersionNumber>

class MyCloudNotificationObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class MyByteReader;
class MyByteWriter;
class QDataStream;
class QMemoObj;
class QRegulationLink;
class QTempIo;
class QTextCodec;
class QVarObj;
class QVarSysObj;
class QZoneObj;
struct TModule;

// Abstract module of the project model: identity and addresses, name and
// firmware version, place in the tree of parent and child modules, the I/Os
// created at run time, and the parameter block common to every module.
class QBaseModule : public MyZvObject
{
    Q_DECLARE_TR_FUNCTIONS(QBaseModule)

public:
    // Kind of the main bus a module hangs on; read when a module of the
    // project is turned into a bus-scan record.
    enum busType : qint32 {
        BusTypeZvBus = 0,       // wired bus behind a master
        BusTypeEthernet = 1,    // touch screens and the network module
        BusTypeReserved = 2,    // known to the scan records, never set
        BusTypeZvBusNg = 3,     // new-generation masters
    };

    // Parent address (0 = none) and parent pointer (null = none or not
    // resolved yet after loading).
    using ParentLink = QPair<quint32, QBaseModule*>;
    using ChildHash = QHash<quint32, QBaseModule*>;
    using DynamicIoMap = QMap<QBaseIoDefs::TypeIo, QList<QBaseIo*>>;

    // Local address of a module that has none on its bus.
    static constexpr quint16 NoLocalAdr = 0xFFFF;
    // Last I/O serial of a module that has handed out none yet.
    static constexpr quint32 NoIoSerial = 0xFFFFFFFF;
    // Serials above this one are virtual modules, counted down from 0xFFFFFF.
    static constexpr quint32 VirtualSerialLimit = 0x800000;
    // Versions whose first segment is above this one are virtual modules.
    static constexpr int VirtualVersionLimit = 192;

    ~QBaseModule() override;

    QBaseModule(const QBaseModule&) = delete;
    QBaseModule& operator=(const QBaseModule&) = delete;

    // Plain accessors.
    QBaseModuleDefs::ModuleType getModuleType() const { return m_moduleType; }
    quint32 getAbsoluteAdr() const { return m_absoluteAdr; }
    quint16 getLocalAdr() const { return m_localAdr; }
    QString getModuleName() const { return m_moduleName; }
    void setModuleName(QString name) { m_moduleName = std::move(name); }
    QVersionNumber getVersion() const { return m_version; }
    bool isAway() const { return m_away; }
    bool isExpand() const { return m_expand; }
    void setExpand(bool expand) { m_expand = expand; }
    bool isEnableForMemo() const { return m_enableForMemo; }
    bool isAllIoAsOne() const { return m_allIoAsOne; }
    bool getIs3rdPartyEth() const { return m_is3rdPartyEth; }
    bool getBuiltIn() const { return m_builtIn; }
    void setBuiltIn(bool builtIn) { m_builtIn = builtIn; }
    busType getMainBusType() const { return m_mainBusType; }
    void setMainBusType(busType type) { m_mainBusType = type; }
    const ParentLink& getParentModule() const { return m_parent; }
    const ChildHash& getChildModules() const { return m_childModules; }
    quint32 getLastIoSerial() const { return m_lastIoSerial; }
    quint8 getFrameCounterRx() const { return m_frameCounterRx; }
    bool getFirstFrameReceive() const { return m_firstFrameReceive; }

    // Graph byte of the master-table record: bit 6 away, bit 7 expanded.
    quint8 getGraph() const;
    void setGraph(quint8 graph);

    // Stores the address and hands it to every I/O of the module.
    void setLocalAdr(quint16 localAdr);

    QString getVersionInString() const;
    bool isVirtualModule() const;

    // Tree of modules. Children are not owned; the project owns every module.
    void setParentModule(QBaseModule* parent);
    void addChildModule(QBaseModule* child);
    void addChildModules(const QSet<QBaseModule*>& children);
    void setChildModules(const ChildHash& children);
    void setChildModules(const QSet<QBaseModule*>& children);
    void removeChildModule(const quint32& absoluteAdr);
    void assignNewParentModule(QBaseModule* parent);
    bool hasChildModTypes(const QBaseModuleDefs::ModuleType& type) const;

    // Changes the absolute address; built-in children take the new serial
    // under their own type byte, and the parent re-keys this module.
    void setModuleAdress(quint32 absoluteAdr);

    quint32 getNextIoSerial();
    quint8 getNewFrameCounterTx();
    void setFrameCounterRx(const quint8& counter);

    bool operator==(const QBaseModule& other) const;
    bool operator!=(const QBaseModule& other) const;
    bool operator<(const QBaseModule& other) const;

    static void registerMetaType();

    // Dynamic I/Os: owned by the module, grouped by I/O type in ascending order.
    void addDynamicIo(QBaseIo* io);
    void addDynamicIo(const QList<QBaseIo*>& ios);
    // The caller owns the I/O afterwards.
    QBaseIo* takeDynamicIo(QBaseIo* io);
    QList<QBaseIo*> takeDynamicIo(const QList<QBaseIo*>& ios);
    void delDynamicIo(QBaseIo* io);
    void delDynamicIo(const QList<QBaseIo*>& ios);
    bool hasDynamicIo(const QBaseIo* io) const;
    int getDynamicIosCount(const QBaseIoDefs::TypeIo& type) const;
    DynamicIoMap& getDynamicIos() { return m_dynamicIos; }
    const DynamicIoMap& getDynamicIosConst() const { return m_dynamicIos; }
    // Every list in ascending type order.
    QList<QBaseIo*> getFlattenedDynamicIos() const;
    int getFlattenedDynamicIosCount() const;
    // Makes and adds the I/O class of the type, numbered with the serial;
    // null for a type the module cannot hold dynamically.
    virtual QBaseIo* createDynamicIo(const QBaseIoDefs::TypeIo& type, const quint32& serial);

    // Where-used searches over the links of the module's I/Os, in I/O,
    // link and condition order.
    QList<QBaseLink*> searchLinksWithIo(QBaseIo* io) const;
    QList<QBaseLink*> searchLinksWithMemo(QMemoObj* memo) const;
    QList<QBaseLink*> searchLinksWithAmbScn(QAmbScene* scene) const;
    QList<QBaseLink*> searchLinksWithVar(QVarObj* variable) const;
    QList<QBaseLink*> searchLinksWithVar(QVarSysObj* varSys) const;
    QList<QBaseLink*> searchLinksWithZone(QZoneObj* zone) const;
    QList<QBaseLink*> searchLinksWithCloudNotif(MyCloudNotificationObj* notification) const;
    QList<QBaseLink*> searchLinksWithAction(QBaseLinkDefs::EnumCommand command) const;
    // A link testing the I/O in several conditions is listed once; for the
    // other objects it is listed once per matching condition.
    QList<QBaseLink*> searchCondition(QBaseIo* io) const;
    QList<QBaseLink*> searchCondition(QMemoObj* memo) const;
    QList<QBaseLink*> searchCondition(QVarObj* variable) const;
    QList<QBaseLink*> searchCondition(QVarSysObj* varSys) const;
    QList<QBaseLink*> searchCondition(QAmbScene* scene) const;
    bool isInCondition(const QBaseIo* io) const;
    bool isInCondition(const QMemoObj* memo) const;
    bool isInCondition(const QVarObj* variable) const;
    bool isInCondition(const QVarSysObj* varSys) const;
    bool isInCondition(const QAmbScene* scene) const;
    // Regulation links of the module's temperature sensors.
    QList<QRegulationLink*> searchRegulLinksWithIo(QBaseIo* io) const;
    QList<QRegulationLink*> searchRegulLinksWithMemo(QMemoObj* memo) const;
    QList<QRegulationLink*> searchRegulLinksWithVar(QVarObj* variable) const;
    QList<QRegulationLink*> searchRegulCondition(QBaseIo* io) const;
    bool isIoInRegulLinks(const QBaseIo* io) const;
    bool isInRegulCondition(const QBaseIo* io) const;
    // The module's other sensors that list the sensor as one of their slaves.
    QList<QTempIo*> searchSlaveSensor(QTempIo* sensor) const;

    virtual void setAway(bool away);
    virtual void setVersion(QVersionNumber version);
    virtual QVersionNumber getOsVersion() const;
    virtual void setOsVersion(const QVersionNumber& version);
    virtual QString getRefName() const;
    virtual bool isIoTypeDynamic(const QBaseIoDefs::TypeIo& type) const;
    virtual QString getAbsoluteAdrInString(bool hex) const;
    virtual QString getLocaleAdrInString(bool hex) const;
    virtual QBaseModule* searchIoInModuleParameter(QBaseIo* io);
    virtual bool isIoInModuleParameter(const QBaseIo* io) const;
    // Points the parameters that name oldIo at newIo. False, with nothing
    // changed, when they name oldIo and cannot take newIo.
    virtual bool replaceIoInModuleParameter(QBaseIo* oldIo, QBaseIo* newIo);
    virtual QString getNodeIcon() const = 0;
    virtual bool isBaseIpModule() const = 0;
    // Applies a status push to the I/Os; the answer lists only the pairs
    // that changed an I/O.
    virtual MyStatusData updateStatus(MyStatusData status) = 0;
    // Current I/O states for one status kind; empty when the kind does not apply.
    virtual MyStatusData getStatus(const MyZvEnum::StatusType& type) const = 0;
    virtual QBaseIo* getInputOfLedFollow(QBaseIo* io) const;
    virtual QBaseIo* getLedIOInput(QBaseIo* io) const;
    virtual int getNumberOfIo() const = 0;
    // Type 0 stands for any type.
    virtual int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const = 0;
    virtual int getMaxNumberOfIo() const;
    // -1: no limit.
    virtual int getMaxNumberOfChildren() const;
    virtual QBaseIo* getIo(int index) const = 0;
    virtual QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const = 0;
    virtual QBaseIo* getInIo(int index) const;
    virtual QBaseIo* getOutIo(int index) const;
    virtual QBaseIo* getSensorIo(int index) const;
    virtual int getIoTypeIndex(const QBaseIo* io) const = 0;
    // Name, then the local or absolute address text in brackets.
    virtual QString getModuleNameWithAdr(bool hex, bool local) const;
    virtual bool isUpdatable() const;
    virtual bool isStm32Updatable() const;
    virtual bool isFtpUpdatable() const;
    virtual bool isTcpUpdatable() const;
    // The base block always comes last: subclasses write their own version
    // and fields, then call their base.
    virtual void serializeParam(QDataStream& stream) const;
    // The same block appended straight to bytes. Unless a class writes it so
    // itself, its stream writer writes it into the writer's bytes; a class
    // that does must see to it that its subclasses write theirs too.
    virtual void serializeParam(MyByteWriter& out) const;
    virtual void deSerializeParam(QDataStream& stream);
    // The same block straight from its bytes, as the stream reads it; a class
    // without a reader of its own reads through the reader's stream.
    virtual void deSerializeParam(MyByteReader& in);

protected:
    // The base block alone, for the writers of subclasses (QDataStream or
    // MyByteWriter).
    template <typename Stream>
    void serializeBaseParam(Stream& out) const;
    // The base block alone, for the readers of subclasses.
    void deSerializeBaseParam(MyByteReader& in);
    template <typename Stream>
    void readBaseBlock(Stream& stream);

    // From a master-table module record; the record's own type field is not read.
    QBaseModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    // A module added by the user or found by a scan.
    QBaseModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr, const QVersionNumber& version);

    // Module classes set these to their own values; there is no public setter.
    bool m_enableForMemo = true;
    bool m_allIoAsOne = false;
    bool m_is3rdPartyEth = false;

private:
    // Every change to m_childModules other than a base block's ends what
    // the last block built.
    void childModulesChanged()
    {
        if (!m_blockChildren.isEmpty())
            m_blockChildren = QVector<quint32>();
    }

    // The walks behind the where-used searches. A visit that returns true
    // stops the walk, which then returns true. Null I/Os and links are left
    // out; a null link is reported when reportNull is set (condition searches).
    template<typename Visit>
    bool forEachLink(bool reportNull, Visit visit) const;
    // Regulation links of the type-8 I/Os among all I/Os the class presents.
    template<typename Visit>
    bool forEachRegulationLink(const char* castWarning, bool reportNull, Visit visit) const;
    // The links whose output, as the getter reads it, is the object; none for null.
    template<typename Object, typename Getter>
    QList<QBaseLink*> linksWithOutput(const Object* object, Getter getter) const;
    // One entry per condition whose input, as the getter reads it, is the object.
    template<typename Object, typename Getter>
    QList<QBaseLink*> linksPerCondition(const Object* object, Getter getter) const;
    // The regulation links of the temperature sensors whose output is the object.
    template<typename Object, typename Getter>
    QList<QRegulationLink*> regulLinksWithOutput(const Object* object, Getter getter) const;

    bool m_away = false;
    bool m_expand = false;
    bool m_builtIn = false;
    QVersionNumber m_version;
    QString m_moduleName;
    busType m_mainBusType = BusTypeZvBus;
    DynamicIoMap m_dynamicIos;
    ParentLink m_parent {0, nullptr};
    ChildHash m_childModules;
    // The children of the base block that built m_childModules, in the
    // block's order, while nothing else has changed it since (empty
    // otherwise); with the hash seed it was built under. The same block read
    // again then leaves the hash as it is: rebuilt, it would come out the same.
    QVector<quint32> m_blockChildren;
    uint m_blockChildrenSeed = 0;
    QBaseModuleDefs::ModuleType m_moduleType;
    quint32 m_absoluteAdr = 0;
    quint16 m_localAdr = NoLocalAdr;
    quint32 m_lastIoSerial = NoIoSerial;
    quint8 m_frameCounterTx = 0;
    quint8 m_frameCounterRx = 0xFF;
    bool m_firstFrameReceive = false;
};

Q_DECLARE_METATYPE(QBaseModule*)
Q_DECLARE_METATYPE(const QBaseModule*)
Q_DECLARE_METATYPE(QSharedPointer<QBaseModule>)
