#include "core/modules/qdummymodule.h"

#include "core/modules/mybusmoduletools.h"
#include "core/project/masterrecords.h"

#include <QDataStream>
#include <QtEndian>

namespace {

QBaseModuleDefs::ModuleType recordModuleType(const TModule* record)
{
    if (!record)
        return QBaseModuleDefs::NO_MODULE_TYPE;
    return QBaseModuleDefs::ModuleType(qFromLittleEndian(quint16(record->moduleType)));
}

} // namespace

QDummyModule::QDummyModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(recordModuleType(record), record, codec)
{
    m_enableForMemo = false;
}

QDummyModule::~QDummyModule() = default;

QString QDummyModule::getNodeIcon() const
{
    return QStringLiteral(":/Icons/InterroAway");
}

bool QDummyModule::isBaseIpModule() const
{
    return false;
}

MyStatusData QDummyModule::updateStatus(MyStatusData status)
{
    // A module that reports is present, even if nothing here can show it.
    MyBusModuleTools::acceptPush(*this, status);
    return MyStatusData();
}

MyStatusData QDummyModule::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

int QDummyModule::getNumberOfIo() const
{
    return 0;
}

int QDummyModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return 0;
}

QBaseIo* QDummyModule::getIo(int index) const
{
    Q_UNUSED(index)
    return nullptr;
}

QBaseIo* QDummyModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    Q_UNUSED(type)
    Q_UNUSED(index)
    return nullptr;
}

int QDummyModule::getIoTypeIndex(const QBaseIo* io) const
{
    Q_UNUSED(io)
    return -1;
}

void QDummyModule::serializeParam(QDataStream& stream) const
{
    stream << qint32(ParamVersion);
    QBaseModule::serializeParam(stream);
}

void QDummyModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QDummyModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
