#pragma once

#include "core/links/mycondition.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class QBaseIo;

// A group of inputs/outputs handled as one object. The members are not owned.
class QMemoObj
{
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

    explicit QMemoObj(EnumMemoType type);
    ~QMemoObj();

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // A plain store: the condition map and the images stay as built.
    EnumMemoType getMemoType() const { return m_memoType; }
    void setMemoType(EnumMemoType type) { m_memoType = type; }
    int zv2_getOffset() const { return m_zv2Offset; }
    void zv2_setOffset(int offset) { m_zv2Offset = offset; }
    quint32 getAbsoluteAdr() const;

    bool getIsHardwareMemo() const { return m_isHardwareMemo; }
    void setIsHardwareMemo(bool hardware) { m_isHardwareMemo = hardware; }
    quint16 getImage(int index) const;
    void setImage(quint16 image, int index);

    const QList<QBaseIo*>& getItems() const { return m_items; }
    QBaseIo* getItem(int index) const;
    int getItemCount() const { return m_items.size(); }
    bool isInMemo(QBaseIo* io) const { return m_items.contains(io); }
    bool isIoInList(const QBaseIo* io) const;

    QHash<QString, MyCondition::EnumConditionAction> getConditionMap() const { return m_conditionMap; }
    void createConditionMap();
    // Counts the members that are on or off against the number of items in
    // byte 1 of the condition's data bytes.
    MyCondition::ConditionResult isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                 const QVariant& value) const;

    QString getNodeIcon(bool withStatus) const;

    static QString getTypeName(EnumMemoType type);
    static QString getTypeIcon(EnumMemoType type, bool on, bool hardware);

private:
    QList<QBaseIo*> m_items;
    EnumMemoType m_memoType;
    int m_zv2Offset = 0;
    QString m_name;
    quint16 m_images[4] = {0, 0, 0, 0};
    QHash<QString, MyCondition::EnumConditionAction> m_conditionMap;
    bool m_isHardwareMemo = false;
};
