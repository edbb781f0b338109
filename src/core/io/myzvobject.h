#pragma once

#include "core/io/qbaseiodefs.h"
#include "core/modules/qbasemoduledefs.h"

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// Identity of every addressable project object: what it is and where it sits
// on the bus. The 64-bit extended address holds, from the top byte down, the
// module type, the 24-bit module serial, the I/O type and the 24-bit I/O
// number; modules leave the low word at 0.
class MyZvObject
{
public:
    enum ObjectType : quint8 {
        ZvObjNone = 0,
        ZvObjModule = 1,
        ZvObjIo = 2,
        // Accepted when read from older files, never created.
        ZvObjReserved3 = 3,
        ZvObjReserved4 = 4,
        ZvObjReserved5 = 5,
    };

    MyZvObject(const ObjectType& type, const quint64& extendedAddr);
    MyZvObject(const ObjectType& type, const quint32& highWord, const quint32& lowWord);
    MyZvObject(const ObjectType& type, const QBaseModuleDefs::ModuleType& moduleType, const quint32& serial,
               const QBaseIoDefs::TypeIo& ioType, const quint32& ioNumber);
    MyZvObject(const ObjectType& type, const QBaseModuleDefs::ModuleType& moduleType, const quint32& serial,
               const quint32& lowWord);
    MyZvObject(const ObjectType& type, const quint32& highWord, const QBaseIoDefs::TypeIo& ioType,
               const quint32& ioNumber)
        : m_zvObjType(type)
        , m_extendedAddr((quint64(highWord) << 32) | makeLowWord(quint32(ioType), ioNumber))
    {
        registerMetaType();
    }
    MyZvObject(const MyZvObject&) = default;
    MyZvObject& operator=(const MyZvObject&) = default;
    virtual ~MyZvObject();

    virtual void serialize(QDataStream& out) const;
    virtual void deSerialize(QDataStream& in);

    ObjectType getZvObjType() const { return m_zvObjType; }
    quint64 getExtendedAddr() const { return m_extendedAddr; }
    void setZvObjType(const ObjectType& type) { m_zvObjType = type; }
    void setExtendedAddr(const quint64& address) { m_extendedAddr = address; }

    // Used when a module's address changes: only bits 55-32 move.
    void updateModuleSerial(const quint32& serial);

    bool operator==(const MyZvObject& other) const;
    bool operator!=(const MyZvObject& other) const { return !(*this == other); }

    static ObjectType validateObjectType(quint8 type, bool* ok = nullptr);
    static QString metatypeName();
    static void registerMetaType();

protected:
    static quint32 makeHighWord(quint32 moduleType, quint32 serial)
    {
        return ((moduleType & 0xFF) << 24) | (serial & 0x00FFFFFF);
    }
    static quint32 makeLowWord(quint32 ioType, quint32 ioNumber)
    {
        return ((ioType & 0xFF) << 24) | (ioNumber & 0x00FFFFFF);
    }
    void setLowWord(quint32 lowWord);

private:
    ObjectType m_zvObjType;
    quint64 m_extendedAddr;
};

QDataStream& operator<<(QDataStream& out, const MyZvObject& object);
QDataStream& operator>>(QDataStream& in, MyZvObject& object);

Q_DECLARE_METATYPE(MyZvObject*)
Q_DECLARE_METATYPE(const MyZvObject*)
Q_DECLARE_METATYPE(QSharedPointer<MyZvObject>)
