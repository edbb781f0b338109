#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "core/io/qbaseiodefs.h"

#include <memory>

class MyCloudNotificationObj;
class MyCondition;
class MyRoomObject;
class QAmbGroupObj;
class QAmbScene;
class QBaseIo;
class QBaseLink;
class QBaseModule;
class QCameraObj;
class QHorlObj;
class QMemoObj;
class QPeriodicObj;
class QRegulationLink;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// The record behind every tree node: what the node shows, which model object it
// points at (not owned), the object's module address and one optional extra
// value. A copy made by assignment or by the copying constructor shares the
// source's extra value (a change through one shows in the other); the value is
// freed with the last record holding it, so a copy may outlive its source.
// deepCopy makes an independent value.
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
    // One constructor per object class: the node type and data type of the
    // class, no extra value. Only the I/O and module forms set the module address.
    explicit QNodeData(QBaseIo* io);
    explicit QNodeData(QBaseModule* module);
    explicit QNodeData(QHorlObj* clock);
    explicit QNodeData(QPeriodicObj* periodic);
    explicit QNodeData(QVarObj* variable);
    explicit QNodeData(QBaseLink* link);
    explicit QNodeData(QRegulationLink* link);
    explicit QNodeData(QMemoObj* memo);
    explicit QNodeData(QAmbScene* scene);
    explicit QNodeData(QAmbGroupObj* group);
    explicit QNodeData(QZoneObj* zone);
    explicit QNodeData(QCameraObj* camera);
    explicit QNodeData(QVarSysObj* varSys);
    explicit QNodeData(MyCloudNotificationObj* notification);
    // A node type of the tree's choosing and an extra value of the given kind.
    QNodeData(qint32 nodeType, QBaseIo* io, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QBaseModule* module, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QMemoObj* memo, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QVarObj* variable, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QVarSysObj* varSys, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QHorlObj* clock, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QAmbGroupObj* group, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QAmbScene* scene, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QBaseLink* link, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QRegulationLink* link, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, MyRoomObject* room, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QPeriodicObj* periodic, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, QZoneObj* zone, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, MyCondition* condition, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, MyCloudNotificationObj* notification, EnumExtraDataType extraType);
    QNodeData(qint32 nodeType, EnumExtraDataType extraType);
    // A copy of other, sharing its extra value, with another node type.
    QNodeData(qint32 nodeType, const QNodeData& other);
    QNodeData(const QNodeData& other) = default;
    QNodeData& operator=(const QNodeData& other) = default;
    ~QNodeData();

    qint32 getNodeType() const { return m_nodeType; }
    EnumDataType getDataType() const { return m_dataType; }
    EnumExtraDataType getNodeExtraType() const { return m_extraType; }
    quint32 getModuleAbsoluteAdr() const { return m_moduleAdr; }
    void setModuleAbsoluteAdr(quint32 address) { m_moduleAdr = address; }
    bool isValid() const { return m_object && m_dataType != DataNone; }

    // Each typed getter answers true and sets *out only for its own data type
    // and an object; *out is untouched otherwise. Inputs/outputs, variables and
    // system variables all read as an I/O.
    bool getData(QBaseIo** out) const;
    bool getData(QBaseModule** out) const;
    bool getData(QHorlObj** out) const;
    bool getData(QPeriodicObj** out) const;
    bool getData(QVarObj** out) const;
    bool getData(QVarSysObj** out) const;
    bool getData(QMemoObj** out) const;
    bool getData(QAmbGroupObj** out) const;
    bool getData(QAmbScene** out) const;
    bool getData(QBaseLink** out) const;
    bool getData(QRegulationLink** out) const;
    bool getData(MyRoomObject** out) const;
    bool getData(QZoneObj** out) const;
    bool getData(MyCondition** out) const;
    bool getData(QCameraObj** out) const;
    bool getData(MyCloudNotificationObj** out) const;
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

    // The node's text: addresses in hex when hex, local addresses when local;
    // " ??? " for a node the record cannot name.
    QString getNodeText(bool hex, bool local, bool clockFlag) const;

    static qint32 getNodeTypeFromIoType(const QBaseIoDefs::TypeIo& type);
    static void addItemInList(QList<QNodeData*>& list, QBaseIo* io);
    static void addItemInList(QList<QNodeData*>& list, QBaseLink* link);
    static void addItemInList(QList<QNodeData*>& list, QAmbGroupObj* group);
    static void addItemInList(QList<QNodeData*>& list, QMemoObj* memo);
    static void addItemInList(QList<QNodeData*>& list, MyCondition* condition);

private:
    QNodeData(qint32 nodeType, EnumDataType dataType, void* object, EnumExtraDataType extraType);
    void setIo(QBaseIo* io);
    void createExtra(EnumExtraDataType type);
    std::shared_ptr<void> copyInnerExtraData() const;
    template<typename T> bool storeExtra(EnumExtraDataType type, const T& value);
    template<typename T> bool readExtra(EnumExtraDataType type, T& value) const;
    template<typename T> bool readObject(EnumDataType type, T** out) const;

    qint32 m_nodeType = NodeNone;
    EnumDataType m_dataType = DataNone;
    // Stored as the class that the data type names (QBaseIo for I/Os and variables).
    void* m_object = nullptr;
    // Shared by the copies of a record; each value carries its own deleter.
    std::shared_ptr<void> m_extra;
    EnumExtraDataType m_extraType = ExtraNone;
    quint32 m_moduleAdr = 0;
};

Q_DECLARE_METATYPE(QNodeData*)
