#pragma once

#include "core/links/mycondition.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

class QBaseIo;
class QBaseModule;
class QDataStream;

// A group of inputs/outputs handled as one object ("group" in every user
// text). The members are not owned. Memos of some types are also run by the
// modules themselves: DALI and LED-driver hardware groups, DMX groups.
class QMemoObj
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(QMemoObj)

public:
    // Stored in the master table: the numbers never change.
    enum EnumMemoType : qint32 {
        MemoMixed = 0,
        MemoShutter = 1,
        MemoDimmer = 2,
        MemoSound = 3,
        MemoXhumo = 4,
        MemoFollow = 5,
        MemoDmx = 6,
        MemoType7 = 7,
        MemoVideo = 8,
        MemoColorLed = 9,
        MemoFan = 10,
        MemoDali = 11,
        MemoType12 = 12,
        MemoXbvok = 13,
        MemoRgbw = 14,
    };

    // One byte in the master-table record.
    enum MemoOption : quint8 {
        None = 0,
        AvoidAsHwGroup = 1,
        PriorAsHwGroup = 2,
        DirectDim = 4,
    };
    Q_DECLARE_FLAGS(MemoOptions, MemoOption)
    Q_FLAG(MemoOptions)

    // Per module: the group number the memo took there and its members in it.
    using HardwareGroup = QHash<QBaseModule*, QPair<int, QList<QBaseIo*>>>;
    // Per DMX interface module: the I/O numbers of the members on it.
    using DmxGroup = QHash<QBaseModule*, QList<int>>;

    explicit QMemoObj(EnumMemoType type);
    ~QMemoObj();

    QMemoObj(const QMemoObj&) = delete;
    QMemoObj& operator=(const QMemoObj&) = delete;

    static QString getTypeName(EnumMemoType type);
    static QString getTypeIcon(EnumMemoType type, bool on, bool hardware);
    static bool isSupportDirectDimming(const EnumMemoType& type);

    // Identity and address.
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    EnumMemoType getMemoType() const { return m_memoType; }
    // A new type gets its own condition map and default images 0 and 1 at
    // once, and its members move to the groups the new type runs.
    void setMemoType(EnumMemoType type);
    int zv2_getOffset() const { return m_zv2Offset; }
    void zv2_setOffset(int offset) { m_zv2Offset = offset; }
    quint32 getAbsoluteAdr() const;
    QString getAbsoluteAdrInString(bool hex) const;
    QString getLocaleAdrInString(bool hex) const;
    // The first flag has no effect for memos.
    QString getNameWithAddress(bool first, bool hex, bool local) const;

    // Plain accessors.
    int getRoomId() const { return m_roomId; }
    void setRoomId(int id) { m_roomId = id; }
    bool isExpand() const { return m_expand; }
    void setExpand(bool expand) { m_expand = expand; }
    bool isHiddenScreen() const { return m_hiddenScreen; }
    void setHiddenScreen(bool hidden) { m_hiddenScreen = hidden; }
    // Bit 7 expanded, bit 2 hidden on screens; the other bits are not used.
    quint8 getGraph() const;
    void setGraph(quint8 graph);
    bool getIsHardwareMemo() const { return m_isHardwareMemo; }
    void setIsHardwareMemo(bool hardware) { m_isHardwareMemo = hardware; }
    quint16 getImage(int index) const;
    void setImage(quint16 image, int index);
    int getImageDbIdx(int index) const;
    void setImageDbIdx(int value, int index);
    QString getImageXolm05() const { return m_imageXolm05; }
    void setImageXolm05(const QString& name) { m_imageXolm05 = name; }

    // Options; AvoidAsHwGroup and PriorAsHwGroup are never kept together.
    MemoOptions getMemoOptions() const { return m_options; }
    void setMemoOptions(const MemoOptions& options);
    void setMemoOptionFlag(const MemoOption& option, bool on);
    void consolidateMemoOptions();
    bool isSupportDirectDimming() const { return isSupportDirectDimming(m_memoType); }

    // Members.
    bool addIo(QBaseIo* io);
    bool addIo(const QList<QBaseIo*>& ios);
    bool deleteIo(QBaseIo* io);
    bool deleteIo();
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo);
    // Empties the member list only; no group is touched.
    bool clear();
    const QList<QBaseIo*>& getItems() const { return m_items; }
    QBaseIo* getItem(int index) const;
    int getItemCount() const { return m_items.size(); }
    bool isInMemo(QBaseIo* io) const { return isIoInList(io); }
    bool isIoInList(const QBaseIo* io) const;
    bool isAllIosFromSameModule() const;
    bool hasLedIndicator() const;

    // Conditions and display.
    QHash<QString, MyCondition::EnumConditionAction> getConditionMap() const { return m_conditionMap; }
    void createConditionMap();
    // Counts the members that are on or off against the number of items in
    // byte 1 of the condition's data bytes.
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const;
    QString getNodeIcon(bool withStatus) const;

    // DMX checks.
    // False when the group mixes outputs of the two DMX interface generations.
    bool validateLuxa0XMemo() const;
    // True when the I/Os sit on both DMX interface models (XLUXA01 and XLUXA02).
    static bool mixesDmxGenerations(const QList<QBaseIo*>& items);
    // 0 a single-channel output met, 1 mixed DMX kinds, 2 one kind, 3 not a
    // group of second-generation DMX outputs only.
    int getDmxMixedMemoType() const;

    // Parameter block: the XOLM05 image name.
    void serializeParam(QDataStream& out) const;
    void deSerializeParam(QDataStream& in);

    // Hardware groups (DALI and LED driver) and DMX groups.
    bool setIoInHwGroup(QBaseIo* io);
    void removeIoFromHwGroup(QBaseIo* io);
    // Releases the DALI groups the memo was realised with. The groups of an
    // LED-driver memo follow its members (addIo, replaceIo, deleteIo) and stay.
    void dropHardwareGroup();
    bool assignToNextFreeHwGroup();
    HardwareGroup getHardwareGroup() const { return m_hardwareGroup; }
    void setIoInDmxGroup(QBaseIo* io);
    void removeIoFromDmxGroup(QBaseIo* io);
    DmxGroup getDmxGroup() const { return m_dmxGroup; }
    // The 8 big-endian bytes of the 64-bit mask of the I/O numbers listed for
    // a second-generation DMX module; empty for any other module.
    QByteArray getHardwareGroupMask(QBaseModule* module) const;
    QList<QBaseModule*> getHardwareGroupeModuleList() const { return m_dmxGroup.keys(); }

    static constexpr qint32 ParamVersion = 1;
    static constexpr int ImageSlots = 4;

private:
    // Takes every member out of its hardware group, then forgets the groups.
    void releaseHardwareGroups();
    // Membership of one member in the groups the memo's type runs.
    void joinTypeGroup(QBaseIo* io);
    void leaveTypeGroup(QBaseIo* io);

    QList<QBaseIo*> m_items;
    EnumMemoType m_memoType;
    int m_zv2Offset = 0;
    QString m_name;
    bool m_expand = false;
    bool m_hiddenScreen = false;
    quint16 m_images[ImageSlots] = {0, 0, 0, 0};
    int m_imageDbIdx[ImageSlots] = {0, 0, 0, 0};
    QHash<QString, MyCondition::EnumConditionAction> m_conditionMap;
    bool m_isHardwareMemo = false;
    MemoOptions m_options;
    int m_roomId = 0;
    HardwareGroup m_hardwareGroup;
    DmxGroup m_dmxGroup;
    QString m_imageXolm05;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QMemoObj::MemoOptions)

// A single option: one signed byte, read back zero-extended.
QDataStream& operator<<(QDataStream& out, const QMemoObj::MemoOption& option);
QDataStream& operator>>(QDataStream& in, QMemoObj::MemoOption& option);
