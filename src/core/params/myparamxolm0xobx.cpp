#include "core/params/myparamxolm0xobx.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"
#include "core/foundation/mystreamtools.h"

#include <QtDebug>

MyParamXolm0xObx::MyParamXolm0xObx()
{
    registerMetaType();
}

bool MyParamXolm0xObx::operator==(const MyParamXolm0xObx& other) const
{
    return m_moduleAdr == other.m_moduleAdr && m_paramModule == other.m_paramModule;
}

void MyParamXolm0xObx::registerMetaType()
{
    MyMetaType::registerType<MyParamXolm0xObx, MyMetaType::RecordForms>(metatypeName());
}

QDataStream& operator<<(QDataStream& out, const MyParamXolm0xObx& record)
{
    out << MyParamXolm0xObx::StreamVersion << qint32(record.getModuleAdr()) << record.getParamModule();
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamXolm0xObx& record)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead read = MyStreamTools::readVersion(in, version, {MyParamXolm0xObx::StreamVersion});
    if (read == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myparamxolm0xobx version of MyParamXolm0xObx not")
            << "!! version of MyParamXolm0xObx not handled" << version;
    if (read != MyStreamTools::VersionKnown)
        return in;
    qint32 address = 0;
    MyParamXolmNg param;
    in >> address >> param;
    if (in.status() != QDataStream::Ok)
        return in;
    record.setModuleAdr(quint32(address));
    record.setParamModule(param);
    return in;
}
