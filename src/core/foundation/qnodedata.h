#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "core/io/qbaseiodefs.h"

class QBaseIo;
class QBaseModule;
class QHorlObj;
class QPeriodicObj;

// The record behind every tree node: what the node shows, which model object it
// points at (not owned), the object's module address and one optional extra
// value that the record owns. A copy is a view sharing the source's extra value:
// only the record that created the value frees it.
class QNodeData
{
public:
    enum EnumNodeType : qint32 {
        NodeNone = 0,
        NodeModule = 2,
        NodeInput = 3,
        NodeOutput = 4,
        NodeMemo = 5,
        NodeFollowMemo = 6,
        NodeIoName7 = 7,
        NodeIoName8 = 8,
        NodeTempSensor = 9,
        NodeIrInput = 10,
        NodeScene = 11,
        NodeAmbGroup = 12,
        NodeVariable = 13,
        NodeClock = 14,
        NodeLink = 15,
        NodeRegulationLink = 16,
        NodeIo = 17,
        NodePeriodic = 19,
        NodeZone = 20,
        NodeIoName21 = 21,
        NodeCondition = 22,
        NodeCamera = 28,
        NodeSystemVariable = 29,
        NodeCloudNotification = 31,
        NodeDeviceStatus = 32,
    };

    enum EnumDataType : qint32 {
        DataNone = 0,
        DataIo = 1,
        DataModule = 2,
        DataMemo = 3,
        DataVariable = 4,
        DataClock = 5,
        DataAmbGroup = 6,
        DataScene = 7,
        DataLink = 8,
        DataRegulationLink = 9,
        DataRoom = 11,
        DataPeriodic = 12,
        DataZone = 13,
        DataCondition = 14,
        DataCamera = 16,
        DataSystemVariable = 17,
        DataCloudNotification = 18,
    };

    enum EnumExtraDataType : qint32 {
        ExtraNone = 0,
        ExtraBool = 1,
        ExtraChar = 2,
        ExtraInt = 3,
        ExtraTranslateRoomId = 4,
        ExtraString = 5,
    };

    struct structTranslateRoomId
    {
        qint32 first = -1;
        qint32 second = -1;
        qint32 third = -1;
        QString text;

        bool operator==(const structTranslateRoomId& other) const
        {
            return first == other.first && second == other.second && third == other.third && text == other.text;
        }
        bool operator!=(const structTranslateRoomId& other) const { return !(*this == other); }
    };

    QNodeData();
    explicit QNodeData(QBaseIo* io);
    explicit QNodeData(QBaseModule* module);
    QNodeData(qint32 nodeType, QBaseIo* io, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QBaseModule* module, EnumExtraDataType extraType);
    // Clock: node type 14, data type 5; periodic object: 19 and 12.
    explicit QNodeData(QHorlObj* clock);
    explicit QNodeData(QPeriodicObj* periodic);
    QNodeData(qint32 nodeType, QHorlObj* clock, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QPeriodicObj* periodic, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, EnumExtraDataType extraType);
    // A view of other with another node type.
    QNodeData(qint32 nodeType, const QNodeData& other);
    QNodeData(const QNodeData& other);
    QNodeData& operator=(const QNodeData& other);
    ~QNodeData();

    qint32 getNodeType() const { return m_nodeType; }
    EnumDataType getDataType() const { return m_dataType; }
    EnumExtraDataType getNodeExtraType() const { return m_extraType; }
    quint32 getModuleAbsoluteAdr() const { return m_moduleAdr; }
    void setModuleAbsoluteAdr(quint32 address) { m_moduleAdr = address; }
    bool isValid() const { return m_object && m_dataType != DataNone; }

    // Inputs/outputs, variables and system variables all read as an I/O.
    bool getData(QBaseIo** out) const;
    bool getData(QBaseModule** out) const;
    bool getData(QHorlObj** out) const;
    bool getData(QPeriodicObj** out) const;
    // The object pointer as a number: the key by which trees find an object's items.
    bool getData(long long* out) const;

    bool setExtraData(bool value);
    bool setExtraData(signed char value);
    bool setExtraData(int value);
    bool setExtraData(const QString& value);
    bool setExtraData(const structTranslateRoomId& value);
    bool getExtraData(bool& value) const;
    bool getExtraData(signed char& value) const;
    bool getExtraData(int& value) const;
    bool getExtraData(QString& value) const;
    bool getExtraData(structTranslateRoomId& value) const;
    // The extra value's address as a number, unique per node value.
    bool getExtraData(long long& value) const;

    bool operator==(const QNodeData& other) const;
    bool operator!=(const QNodeData& other) const { return !(*this == other); }
    bool deepCompare(const QNodeData& other) const;
    bool compareInnerExtraData(const QNodeData& other) const;
    void deepCopy(const QNodeData& other);

    static qint32 getNodeTypeFromIoType(const QBaseIoDefs::TypeIo& type);
    static void addItemInList(QList<QNodeData*>& list, QBaseIo* io);

private:
    void setIo(QBaseIo* io);
    void createExtra(EnumExtraDataType type);
    void releaseExtra();
    void* copyInnerExtraData() const;
    template<typename T> bool storeExtra(EnumExtraDataType type, const T& value);
    template<typename T> bool readExtra(EnumExtraDataType type, T& value) const;

    qint32 m_nodeType = NodeNone;
    EnumDataType m_dataType = DataNone;
    // Stored as the class that the data type names (QBaseIo for I/Os and variables).
    void* m_object = nullptr;
    void* m_extra = nullptr;
    EnumExtraDataType m_extraType = ExtraNone;
    quint32 m_moduleAdr = 0;
    bool m_ownsExtra = false;
};

Q_DECLARE_METATYPE(QNodeData*)
