#pragma once

#include "core/io/myzvobject.h"

// Identity of everything addressed like an input/output: inputs/outputs,
// links, clocks, zones, cloud notifications and access cards. The low word of
// the extended address always equals the absolute address (I/O type over the
// 24-bit I/O number).
class MyZvIoObject : public MyZvObject
{
public:
    MyZvIoObject(const quint64& parentExtAddr, const QBaseIoDefs::TypeIo& ioType, const quint32& ioNumber)
        : MyZvObject(ZvObjIo, quint32(parentExtAddr >> 32), ioType, ioNumber)
        , m_zvIoObjType(ioType)
        , m_absAddr(makeLowWord(quint32(ioType), ioNumber))
        , m_parentExtAddr(parentExtAddr & Q_UINT64_C(0xFFFFFFFF00000000))
    {
        registerMetaType();
    }
    MyZvIoObject(const MyZvIoObject&) = default;
    MyZvIoObject& operator=(const MyZvIoObject&) = default;
    ~MyZvIoObject() override;

    void serialize(QDataStream& out) const override;
    void deSerialize(QDataStream& in) override;

    QBaseIoDefs::TypeIo getZvIoObjType() const { return m_zvIoObjType; }
    quint32 getAbsAddr() const { return m_absAddr; }
    quint64 getParentExtAddr() const { return m_parentExtAddr; }

    void setIoType(const QBaseIoDefs::TypeIo& type);
    void updateIoSerial(const quint32& number);
    // Fills in an address left unset (I/O number 0xFFFFFF) by an old file format.
    void setAbsAddr(const quint32& address);
    void setParentExtAddr(const quint64& address) { m_parentExtAddr = address; }

    // The I/O type held in the top byte of an absolute address; 0 when that
    // byte is not a type the identity readers accept.
    static QBaseIoDefs::TypeIo getZvIoObjType(const quint32& absoluteAddress);
    static bool isAcceptedIoType(quint32 type);

    bool operator==(const MyZvIoObject& other) const;
    bool operator!=(const MyZvIoObject& other) const { return !(*this == other); }

    static QString metatypeName();
    static void registerMetaType();

private:
    QBaseIoDefs::TypeIo m_zvIoObjType;
    quint32 m_absAddr;
    quint64 m_parentExtAddr;
};

Q_DECLARE_METATYPE(MyZvIoObject*)
Q_DECLARE_METATYPE(const MyZvIoObject*)
Q_DECLARE_METATYPE(QSharedPointer<MyZvIoObject>)
