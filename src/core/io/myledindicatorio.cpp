#include "core/io/myledindicatorio.h"

#include "core/foundation/mybytewriter.h"

#include <QDebug>

MyLedIndicatorIo::MyLedIndicatorIo(QBaseModule* module, int number)
    : QTorIo(module, QBaseIoDefs::TypeLedIo, number)
{
    m_onChangeEnabled = true;
    m_ledAutoFollow = true;
    setEnableForMemo(true);
    setEnableForSimulation(false);
    setHiddenScreen(true);
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff}, ioType);
}

MyLedIndicatorIo::~MyLedIndicatorIo() = default;

void MyLedIndicatorIo::serializeParam(QDataStream& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void MyLedIndicatorIo::serializeParam(MyByteWriter& out) const
{
    serializeSubclassParam(out, ParamVersion);
}

void MyLedIndicatorIo::deSerializeParam(QDataStream& in)
{
    deSerializeSubclassParam(in, "MyLedIndicatorIo", {ParamVersion});
}

void MyLedIndicatorIo::deSerializeParam(MyByteReader& in)
{
    deSerializeSubclassParam(in, "MyLedIndicatorIo", {ParamVersion});
}
