#include "core/io/mytorbasictempoio.h"

#include "core/foundation/mybytewriter.h"

#include <QDebug>

MyTorBasicTempoIo::MyTorBasicTempoIo(QBaseModule* module, int number, int fixedTempoVal)
    : QTorIo(module, QBaseIoDefs::TypeTorBasicTempoIo, number)
    , m_fixedTempoVal(fixedTempoVal)
{
    m_isFollowable = false;
    m_onChangeEnabled = false;
    setEnableForRestore(false);
    setEnableForSimulation(false);
}

MyTorBasicTempoIo::~MyTorBasicTempoIo() = default;

bool MyTorBasicTempoIo::setTorIoStatus(bool value)
{
    Q_UNUSED(value)
    return false;
}

bool MyTorBasicTempoIo::setTorIoStatus(const MyTorIoStatus& status)
{
    Q_UNUSED(status)
    return false;
}

void MyTorBasicTempoIo::serializeParam(QDataStream& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void MyTorBasicTempoIo::serializeParam(MyByteWriter& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void MyTorBasicTempoIo::deSerializeParam(QDataStream& in)
{
    deSerializeSubclassParam(in, "MyTorBasicTempoIo", {ParamVersion});
}

void MyTorBasicTempoIo::deSerializeParam(MyByteReader& in)
{
    deSerializeSubclassParam(in, "MyTorBasicTempoIo", {ParamVersion});
}
