#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// The older record of a module's parameter block, no longer written: still
// read from older project files and applied once on opening.
class MyParamNgModuleObx
{
public:
    MyParamNgModuleObx() = default;

    quint32 getModuleAdr() const { return m_moduleAdr; }
    void setModuleAdr(quint32 address) { m_moduleAdr = address; }
    const QByteArray& getData() const { return m_data; }
    void setData(const QByteArray& data) { m_data = data; }

    bool operator==(const MyParamNgModuleObx& other) const;
    bool operator!=(const MyParamNgModuleObx& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyParamNgModuleObx"; }
    static void registerMetaType();

    // Version 1 only; the record changes only when all of it was read.
    void serialize(QDataStream& out) const;
    void deSerialize(QDataStream& in);

private:
    quint32 m_moduleAdr = 0;
    QByteArray m_data;
};

QDataStream& operator<<(QDataStream& out, const MyParamNgModuleObx& record);
QDataStream& operator>>(QDataStream& in, MyParamNgModuleObx& record);

Q_DECLARE_METATYPE(MyParamNgModuleObx)
Q_DECLARE_METATYPE(MyParamNgModuleObx*)
Q_DECLARE_METATYPE(const MyParamNgModuleObx*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamNgModuleObx>)
