#include "core/obx/myupok01associatemodulelistobx.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QDebug>

MyUpok01AssociateModuleListObx::MyUpok01AssociateModuleListObx()
{
    registerMetaType();
}

bool MyUpok01AssociateModuleListObx::operator==(const MyUpok01AssociateModuleListObx& other) const
{
    return m_moduleAdr == other.m_moduleAdr && m_associatedModuleAbsoAdr == other.m_associatedModuleAbsoAdr;
}

void MyUpok01AssociateModuleListObx::registerMetaType()
{
    MyMetaType::registerType<MyUpok01AssociateModuleListObx, MyMetaType::RecordForms>(metatypeName());
}

void MyUpok01AssociateModuleListObx::serialize(QDataStream& out) const
{
    out << qint32(1) << qint32(m_moduleAdr) << quint32(m_associatedModuleAbsoAdr.size());
    for (const quint32 address : m_associatedModuleAbsoAdr)
        out << address;
}

void MyUpok01AssociateModuleListObx::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myupok01associatemodulelistobx version of")
            << "!! version of MyUpok01AssociateModuleListObx not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    qint32 moduleAdr = 0;
    in >> moduleAdr;
    quint32 count = 0;
    if (in.status() != QDataStream::Ok || !MyStreamTools::readCount(in, count, qint64(sizeof(quint32))))
        return;
    QList<quint32> addresses;
    addresses.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        quint32 address = 0;
        in >> address;
        addresses.append(address);
    }
    if (in.status() != QDataStream::Ok)
        return;
    m_moduleAdr = quint32(moduleAdr);
    m_associatedModuleAbsoAdr = addresses;
}

QDataStream& operator<<(QDataStream& out, const MyUpok01AssociateModuleListObx& record)
{
    record.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyUpok01AssociateModuleListObx& record)
{
    record.deSerialize(in);
    return in;
}
