#pragma once

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// The modules (door stations) older project files associated with an XUPOK02
// network master. No longer written: on opening, each becomes a child module
// of the master.
class MyUpok01AssociateModuleListObx
{
public:
    // Registers the record with the meta-type system.
    MyUpok01AssociateModuleListObx();

    quint32 getModuleAdr() const { return m_moduleAdr; }
    void setModuleAdr(quint32 address) { m_moduleAdr = address; }
    const QList<quint32>& getAssociatedModuleAbsoAdr() const { return m_associatedModuleAbsoAdr; }
    void setAssociatedModuleAbsoAdr(const QList<quint32>& addresses) { m_associatedModuleAbsoAdr = addresses; }

    // Same master and the same addresses in the same order.
    bool operator==(const MyUpok01AssociateModuleListObx& other) const;
    bool operator!=(const MyUpok01AssociateModuleListObx& other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyUpok01AssociateModuleListObx"; }
    static void registerMetaType();

    // Version 1 only; the record changes only when all of it was read, the
    // count checked against what is left.
    void serialize(QDataStream& out) const;
    void deSerialize(QDataStream& in);

private:
    quint32 m_moduleAdr = 0;
    QList<quint32> m_associatedModuleAbsoAdr;
};

QDataStream& operator<<(QDataStream& out, const MyUpok01AssociateModuleListObx& record);
QDataStream& operator>>(QDataStream& in, MyUpok01AssociateModuleListObx& record);

Q_DECLARE_METATYPE(MyUpok01AssociateModuleListObx)
Q_DECLARE_METATYPE(MyUpok01AssociateModuleListObx*)
Q_DECLARE_METATYPE(const MyUpok01AssociateModuleListObx*)
Q_DECLARE_METATYPE(QSharedPointer<MyUpok01AssociateModuleListObx>)
