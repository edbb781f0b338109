#pragma once

#include "core/io/myabstractobject.h"
#include "core/io/myzvioobject.h"
#include "core/links/mycondition.h"
#include "core/params/myparamvoicecontrol.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <initializer_list>

class MyByteReader;
class MyByteWriter;
class QBaseLink;
class QBaseModule;
class QMemoObj;
class QTextCodec;
struct TIn;

// Abstract base of every input and output. The owning module creates and
// deletes it; it owns the links it triggers.
class QBaseIo : public MyZvIoObject
{
    Q_DECLARE_TR_FUNCTIONS(QBaseIo)

public:
    // Touch-screen image kinds; only the large touch screen's is stored.
    enum ImageTypeOffset : qint32 {
        ImageXolm05 = 1,
    };

    // Bits of the graph byte of the master-table record.
    enum GraphBit : quint8 {
        GraphSimulation = 0x02,
        GraphHidden = 0x04,
        GraphRestored = 0x08,
        GraphAway = 0x40,
        GraphExpanded = 0x80,
    };

    // For holders that do not own the I/O: the handle reads null once the I/O
    // is deleted, so a pointer kept through it never dangles.
    using IoHandle = QSharedPointer<QBaseIo*>;

    QBaseIo(QBaseModule* module, const QBaseIoDefs::TypeIo& type, int number);
    ~QBaseIo() override;

    IoHandle getIoHandle() const;

    QBaseIo(const QBaseIo&) = delete;
    QBaseIo& operator=(const QBaseIo&) = delete;

    virtual void setIoName(QString name);
    virtual void setIconOnPattern(const QString& pattern);
    virtual bool setDataFromStruct(TIn* record, const QTextCodec* codec);
    virtual void fillStructFromObject(TIn* record, const QTextCodec* codec);
    virtual QString getAbsoluteAdrInString(bool hex) const;
    virtual QString getLocaleAdrInString(bool hex) const;
    virtual bool isAway() const;
    virtual QString getNodeIcon(bool withStatus) const;
    virtual bool getIconStatus() const;
    virtual QString getLabelStatus() const;
    virtual MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                         const QVariant& value) const = 0;
    virtual void serializeParam(QDataStream& out) const;
    // The same block appended straight to bytes. Unless a class writes it so
    // itself, its stream writer writes it into the writer's bytes; a class
    // that does must see to it that its subclasses write theirs too.
    virtual void serializeParam(MyByteWriter& out) const;
    virtual void deSerializeParam(QDataStream& in);
    // The same block read straight from its bytes. Unless a class reads it
    // so itself, its stream reader reads it over the reader's bytes; a class
    // that does must see to it that its subclasses read theirs too.
    virtual void deSerializeParam(MyByteReader& in);
    // Asks the processor ahead for what reading a parameter block writes:
    // the object's head, the base members the block sets and the first
    // members past them. Changes nothing.
    void prefetchForParam() const
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(this, 1);
        __builtin_prefetch(&m_paramVoiceControl, 1);
        __builtin_prefetch(&m_imageXolm05, 1);
        __builtin_prefetch(&m_subTypeIo, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + sizeof(QBaseIo), 1);
#endif
    }
    virtual void resetStatus() = 0;

    // Identity, addresses and module.
    QBaseModule* getModule() const { return m_module; }
    QBaseIoDefs::TypeIo getQBaseIoType() const { return m_typeIo; }
    QBaseIoDefs::SubTypeIo getSubTypeIo() const { return m_subTypeIo; }
    void setSubTypeIo(const QBaseIoDefs::SubTypeIo& type) { m_subTypeIo = type; }
    quint8 getIoNum() const { return m_ioNum; }
    void setIoNum(quint8 number) { m_ioNum = number; }
    int zv2_getOffset() const { return m_zv2Offset; }
    void zv2_setOffset(int offset) { m_zv2Offset = offset & 0xFFFF; }
    int getRoomId() const { return m_roomId; }
    void setRoomId(int id) { m_roomId = id; }
    quint16 getConso() const { return m_conso; }
    void setConso(quint16 conso) { m_conso = conso; }
    bool isDynamicIo() const { return m_dynamicIo; }
    void setIsDynamicIo(bool dynamic) { m_dynamicIo = dynamic; }
    void setLocalAdr(quint16 address) { m_localAdr = address; }
    quint16 getLocalAdr() const;
    quint8 getTypeModuleOfParent() const;

    // Names and icons.
    QString getIoName() const { return m_name; }
    QString getIoName(bool withStatus) const;
    QString getNameWithAddress(bool withStatus, bool hex, bool local) const;
    void setIconOn(const QString& path) { m_iconOn = path; }
    void setIconOff(const QString& path) { m_iconOff = path; }
    QString getIconOn() const { return m_iconOn; }
    QString getIconOff() const { return m_iconOff; }

    // Flags.
    bool isEnableForScreen() const { return m_enableForScreen; }
    bool isEnableForMemo() const { return m_enableForMemo; }
    bool isEnableForRestore() const { return m_enableForRestore; }
    bool isEnableForSimulation() const { return m_enableForSimulation; }
    bool isEnableForCondition() const { return m_enableForCondition; }
    bool isEnableForAmbiance() const { return m_enableForAmbiance; }
    void setEnableForScreen(bool enable) { m_enableForScreen = enable; }
    void setEnableForMemo(bool enable) { m_enableForMemo = enable; }
    void setEnableForRestore(bool enable) { m_enableForRestore = enable; }
    void setEnableForSimulation(bool enable) { m_enableForSimulation = enable; }
    void setEnableForCondition(bool enable) { m_enableForCondition = enable; }
    void setEnableForAmbiance(bool enable) { m_enableForAmbiance = enable; }
    void setSimulation(bool simulation) { m_simulation = m_enableForSimulation && simulation; }
    bool isSimulation() const { return m_simulation; }
    void setRestored(bool restored) { m_restored = m_enableForRestore && restored; }
    bool isRestored() const { return m_restored; }
    void setHiddenScreen(bool hidden) { m_hiddenScreen = hidden; }
    bool isHiddenScreen() const { return m_hiddenScreen; }
    void setExpand(bool expand) { m_expand = expand; }
    bool isExpand() const { return m_expand; }
    quint8 getGraph() const;
    void setGraph(quint8 graph);
    bool isInitialStatusReceived() const { return m_initialStatusReceived; }
    void setInitialStatus(bool received)
    {
        if (m_initialStatusReceived != received)
            ++m_statusSerial;
        m_initialStatusReceived = received;
    }
    // Grows on each change of the status, in a class whose every status write
    // counts (countsStatusChanges()): a view that drew an I/O at one serial can
    // skip it while the serial stays, without reading the status itself.
    quint32 getStatusSerial() const { return m_statusSerial; }
    bool countsStatusChanges() const { return m_countsStatusChanges; }
    bool getLedAutoFollow() const { return m_ledAutoFollow; }
    bool getIsFollowable() const { return m_isFollowable; }
    bool getOnChangeEnabled() const { return m_onChangeEnabled; }
    int getHoldLastActionIndex() const { return m_holdLastActionIndex; }
    void setHoldLastActionIndex(int index) { m_holdLastActionIndex = index; }
    void resetHoldLastActionIndex() { m_holdLastActionIndex = -1; }

    // Images and voice control.
    void setImage(quint16 image, int index);
    quint16 getImage(int index) const;
    void setImageDbIdx(int value, int index);
    int getImageDbIdx(int index) const;
    void setImageXolm05(const QString& name, const ImageTypeOffset& kind);
    QString getImageXolm05(const ImageTypeOffset& kind) const;
    const MyParamVoiceControl& getParamVoiceControl() const { return m_paramVoiceControl; }
    void setParamVoiceControl(const MyParamVoiceControl& param) { m_paramVoiceControl = param; }
    QHash<QString, MyCondition::EnumConditionAction> getConditionMap() const
    {
        return m_sharedConditionMap ? *m_sharedConditionMap : m_conditionMap;
    }

    // Links this object triggers; it owns them.
    bool addLink(QBaseLink* link);
    // Room for count links in all, made at once when more are known to come.
    void reserveLinks(int count);
    // Asks the processor ahead for what making a link at this object reads:
    // its type, and its link list when the link starts here. Changes nothing.
    void prefetchForLinks(bool linkStartsHere) const
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&m_typeIo);
        if (linkStartsHere)
            __builtin_prefetch(&m_links);
#else
        Q_UNUSED(linkStartsHere)
#endif
    }
    QList<QBaseLink*> getLinks() const { return m_links; }
    const QList<QBaseLink*>& getLinksConst() const { return m_links; }
    int getNumberOfLink() const { return m_links.size(); }
    bool hasAtLeastOneLink() const { return !m_links.isEmpty(); }
    QBaseLink* getLink(int index);
    const QBaseLink* getLinkConst(int index) const;
    QBaseLink* takeLink(QBaseLink* link);
    QList<QBaseLink*> takeLinks();
    void appendLinks(const QList<QBaseLink*>& links);
    bool moveLink(QBaseLink* link, QBaseLink* target);
    bool deleteLink(QBaseLink* link);
    bool deleteLink(int index);
    void deleteAllLink();

    // Searches over the links and their conditions.
    bool isInCondition(const QBaseIo* io) const;
    QList<QBaseLink*> searchCondition(const QBaseIo* io) const;
    bool ioIsUsedInLinks(const QBaseIo* io) const;

    // On-change links.
    bool getOnChangeStatus() const { return m_onChangeEnabled && m_onChangeStatus; }
    void setOnChangeStatus(bool status);
    bool addOnChangeLink(QBaseLink* link);
    bool ioIsOnChangeItems(const QBaseIo* io) const;

    // Followers.
    bool setFollower(QBaseIo* io);
    bool setFollower(QMemoObj* memo);
    void setFollowItem(const MyAbstractObject& item);
    void clearFollowItem() { m_followItem.clearItem(); }
    MyAbstractObject getFollowItem() const { return m_followItem; }
    bool isFollowed() const { return m_followItem.getType() != MyAbstractObject::AbstractNone; }
    QString getFollowDescription(bool hex, bool local) const;
    QString getFollowIcon(bool withStatus) const;
    QBaseIo* getFirstFollowableIoinLink() const;

protected:
    // Called by every write of a counting class's status.
    void countStatusChange() { ++m_statusSerial; }
    bool m_countsStatusChanges = false;
    // For objects that take their module after construction (variables):
    // the pointer only, the identity stays as built.
    void setOwnerModule(QBaseModule* module) { m_module = module; }
    // Reads the version at the head of className's parameter block by the
    // shared record rule (an unknown version marks the stream corrupt), with
    // the two log lines every I/O class writes; true for one of known. A
    // subclass then reads its own fields into locals, reads its parent's block
    // and applies its fields only when the stream is still good, so a block
    // that cannot be read whole changes nothing.
    bool readParamVersion(QDataStream& in, const char* className, qint32& version,
                          std::initializer_list<qint32> known) const;
    bool readParamVersion(MyByteReader& in, const char* className, qint32& version,
                          std::initializer_list<qint32> known) const;
    // This class's own block, for a stream or a byte reader.
    template <typename Stream>
    void deSerializeBaseParam(Stream& in);
    // This class's own block, for a stream or a byte writer.
    template <typename Stream>
    void serializeBaseParam(Stream& out) const;
    // The block of a class that adds only its version to this class's.
    template <typename Stream>
    void serializeVersionedParam(Stream& out, qint32 version) const
    {
        out << version;
        serializeBaseParam(out);
    }
    // The block as the stream writer writes it, for a class that writes it
    // only so below a class that writes it straight.
    void serializeParamThroughStream(MyByteWriter& out) const;
    // The block of a class that adds only its version (one of known) to this class's.
    template <typename Stream>
    void deSerializeVersionedParam(Stream& in, const char* className, std::initializer_list<qint32> known);

    // Set by each subclass constructor: the condition texts offered for this
    // object, the map its kind shares (held without a count per I/O).
    void setConditionActions(std::initializer_list<MyCondition::EnumConditionAction> actions, int ioType)
    {
        m_sharedConditionMap = &MyCondition::sharedConditionActionMap(actions, ioType);
        m_conditionMap.clear();
    }
    // The condition texts of objects that make their own.
    QHash<QString, MyCondition::EnumConditionAction> m_conditionMap;
    const QHash<QString, MyCondition::EnumConditionAction>* m_sharedConditionMap = nullptr;
    // Set by the subclass constructors.
    bool m_isFollowable = false;
    bool m_ledAutoFollow = false;
    bool m_onChangeEnabled = false;
    // Classes whose on icon shows a level fill the "%1" of this pattern; the base ignores it.
    QString m_iconOnPattern;

private:
    void removeLinkAt(int index);
    bool readCurrentBaseParam(MyByteReader& in);

    QBaseIoDefs::SubTypeIo m_subTypeIo = QBaseIoDefs::SubTypeStandard;
    bool m_enableForScreen = true;
    bool m_enableForMemo = true;
    bool m_enableForRestore = true;
    bool m_enableForSimulation = true;
    bool m_enableForCondition = true;
    bool m_enableForAmbiance = true;
    bool m_simulation = false;
    bool m_hiddenScreen = false;
    bool m_restored = false;
    bool m_expand = false;
    bool m_onChangeStatus = false;
    bool m_dynamicIo = false;
    QBaseModule* m_module = nullptr;
    QString m_iconOn;
    QString m_iconOff;
    int m_zv2Offset = 0;
    quint16 m_images[4] = {0, 0, 0, 0};
    QString m_imageXolm05;
    int m_imageDbIdx[4] = {0, 0, 0, 0};
    quint16 m_conso = 0;
    quint8 m_ioNum = 0;
    quint16 m_localAdr = 0;
    QString m_name;
    int m_roomId = 0;
    QList<QBaseLink*> m_links;
    MyAbstractObject m_followItem;
    bool m_initialStatusReceived = false;
    quint32 m_statusSerial = 0;
    MyParamVoiceControl m_paramVoiceControl;
    QBaseIoDefs::TypeIo m_typeIo;
    int m_holdLastActionIndex = -1;
    // Made on the first request only.
    mutable IoHandle m_ioHandle;
};
