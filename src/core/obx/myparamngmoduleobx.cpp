#include "core/obx/myparamngmoduleobx.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"
#include "core/obx/myparamngforobx.h"

#include <QDebug>

bool MyParamNgModuleObx::operator==(const MyParamNgModuleObx& other) const
{
    return m_moduleAdr == other.m_moduleAdr && m_data == other.m_data;
}

void MyParamNgModuleObx::registerMetaType()
{
    MyMetaType::registerType<MyParamNgModuleObx, MyMetaType::RecordForms>(metatypeName());
}

void MyParamNgModuleObx::serialize(QDataStream& out) const
{
    out << qint32(1) << qint32(m_moduleAdr) << m_data;
}

void MyParamNgModuleObx::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamngmoduleobx version of MyParamNgModuleObx")
            << "!! version of MyParamNgModuleObx not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    qint32 moduleAdr = 0;
    in >> moduleAdr;
    QByteArray data;
    if (!MyParamNgForObx::readParamNgBytes(in, data))
        return;
    m_moduleAdr = quint32(moduleAdr);
    m_data = data;
}

QDataStream& operator<<(QDataStream& out, const MyParamNgModuleObx& record)
{
    record.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamNgModuleObx& record)
{
    record.deSerialize(in);
    return in;
}
