#pragma once

#include "core/io/qbaseiodefs.h"

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// The older record of an I/O's parameter block, no longer written: still
// read from older project files and applied once on opening.
class MyParamNgIoObx
{
public:
    MyParamNgIoObx() = default;

    quint32 getModuleAdr() const { return m_moduleAdr; }
    void setModuleAdr(quint32 address) { m_moduleAdr = address; }
    QBaseIoDefs::TypeIo getTypeIo() const { return m_typeIo; }
    void setTypeIo(QBaseIoDefs::TypeIo type) { m_typeIo = type; }
    quint32 getOffsetIo() const { return m_offsetIo; }
    void setOffsetIo(quint32 offset) { m_offsetIo = offset; }
    const QByteArray& getData() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }

    bool operator==(const MyParamNgIoObx& other) const;
    bool operator!=(const MyParamNgIoObx& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyParamNgIoObx"; }
    static void registerMetaType();

    // Version 1 only. An I/O type outside the enumeration reads as 0; the
    // record changes only when all of it was read.
    void serialize(QDataStream& out) const;
    void deSerialize(QDataStream& in);

private:
    quint32 m_moduleAdr = 0;
    QBaseIoDefs::TypeIo m_typeIo = QBaseIoDefs::TypeUnknown;
    quint32 m_offsetIo = 0;
    QByteArray m_data;
};

QDataStream& operator<<(QDataStream& out, const MyParamNgIoObx& record);
QDataStream& operator>>(QDataStream& in, MyParamNgIoObx& record);

Q_DECLARE_METATYPE(MyParamNgIoObx)
Q_DECLARE_METATYPE(MyParamNgIoObx*)
Q_DECLARE_METATYPE(const MyParamNgIoObx*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamNgIoObx>)
