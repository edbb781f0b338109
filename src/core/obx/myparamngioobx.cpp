#include "core/obx/myparamngioobx.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"
#include "core/obx/myparamngforobx.h"

#include <QDebug>

bool MyParamNgIoObx::operator==(const MyParamNgIoObx& other) const
{
    return m_moduleAdr == other.m_moduleAdr && m_typeIo == other.m_typeIo && m_offsetIo == other.m_offsetIo
           && m_data == other.m_data;
}

void MyParamNgIoObx::registerMetaType()
{
    MyMetaType::registerType<MyParamNgIoObx, MyMetaType::RecordForms>(metatypeName());
}

void MyParamNgIoObx::serialize(QDataStream& out) const
{
    out << qint32(1) << qint32(m_moduleAdr) << qint32(m_typeIo) << qint32(m_offsetIo) << m_data;
}

void MyParamNgIoObx::deSerialize(QDataStream& in)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {1});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamngioobx version of MyParamNgIoObx not")
            << "!! version of MyParamNgIoObx not handled" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    qint32 moduleAdr = 0;
    qint32 typeIo = 0;
    qint32 offsetIo = 0;
    in >> moduleAdr >> typeIo >> offsetIo;
    QByteArray data;
    if (!MyParamNgForObx::readParamNgBytes(in, data))
        return;
    m_moduleAdr = quint32(moduleAdr);
    m_typeIo = MyParamNgForObx::isTypeIoValue(typeIo) ? QBaseIoDefs::TypeIo(typeIo) : QBaseIoDefs::TypeUnknown;
    m_offsetIo = quint32(offsetIo);
    m_data = data;
}

QDataStream& operator<<(QDataStream& out, const MyParamNgIoObx& record)
{
    record.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamNgIoObx& record)
{
    record.deSerialize(in);
    return in;
}
