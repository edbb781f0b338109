#include "core/modules/bus/qselumodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

QSeluModule::QSeluModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XSELU01, record, codec)
{
}

QSeluModule::QSeluModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XSELU01, absoluteAddress, version)
{
}

// The base deletes the dynamic I/Os.
QSeluModule::~QSeluModule() = default;

QString QSeluModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/DaliIco");
}

QString QSeluModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QSeluModule::isBaseIpModule() const
{
    return false;
}

QList<QBaseIo*> QSeluModule::daliOutputs() const
{
    return getDynamicIosConst().value(QBaseIoDefs::TypeDaliIo);
}

QDaliIo* QSeluModule::getDaliFromShortAdr(quint8 shortAddress) const
{
    const QList<QBaseIo*> outputs = daliOutputs();
    for (QBaseIo* io : outputs) {
        auto* dali = dynamic_cast<QDaliIo*>(io);
        if (dali && dali->getDaliParamConst().getDaliAddress() == shortAddress)
            return dali;
    }
    return nullptr;
}

QDaliIo* QSeluModule::getDaliIoFromEanSerial(quint64 ean, quint32 serial) const
{
    const QList<QBaseIo*> outputs = daliOutputs();
    for (QBaseIo* io : outputs) {
        auto* dali = dynamic_cast<QDaliIo*>(io);
        if (!dali)
            continue;
        const MyParamDaliSlave& param = dali->getDaliParamConst();
        if (param.getDaliEAN() == ean && param.getDaliSerial() == serial)
            return dali;
    }
    return nullptr;
}

quint8 QSeluModule::getDaliNextFreeGrp() const
{
    quint16 used = 0;
    const QList<QBaseIo*> outputs = daliOutputs();
    for (QBaseIo* io : outputs) {
        if (const auto* dali = dynamic_cast<const QDaliIo*>(io))
            used |= dali->getDaliParamConst().getDaliGroup();
    }
    for (int bit = 0; bit < DaliGroupCount; ++bit) {
        if (!(used & (1u << bit)))
            return quint8(bit + 1);
    }
    return 0;
}

int QSeluModule::getNumberOfIo() const
{
    return getFlattenedDynamicIosCount();
}

int QSeluModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    const DynamicIoMap& ios = getDynamicIosConst();
    const auto it = ios.constFind(type);
    if (it != ios.constEnd())
        return it.value().size();
    if (type == QBaseIoDefs::TypeUnknown)
        return getDynamicIosCount(QBaseIoDefs::TypeDaliIo);
    return 0;
}

int QSeluModule::getMaxNumberOfIo() const
{
    return MaxDaliOutputs;
}

QBaseIo* QSeluModule::getIo(int index) const
{
    const QList<QBaseIo*> outputs = daliOutputs();
    if (index < 0 || index >= outputs.size())
        return nullptr;
    return outputs.at(index);
}

QBaseIo* QSeluModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    // Type 0 holds no dynamic I/O: only the DALI list answers.
    if (type != QBaseIoDefs::TypeDaliIo)
        return nullptr;
    return getIo(index);
}

QBaseIo* QSeluModule::getOutIo(int index) const
{
    return getIo(index);
}

int QSeluModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io || io->getQBaseIoType() != QBaseIoDefs::TypeDaliIo)
        return -1;
    return daliOutputs().indexOf(const_cast<QBaseIo*>(io));
}

bool QSeluModule::isUpdatable() const
{
    return !isVirtualModule();
}

bool QSeluModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

MyStatusData QSeluModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(); ++i) {
            const auto* io = dynamic_cast<const QDaliIo*>(getIo(i));
            if (io && io->isInitialStatusReceived())
                pairs.append(qMakePair(i, QVariant::fromValue(io->getStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeDaliIo, getAbsoluteAdr(), pairs);
}

MyStatusData QSeluModule::updateStatus(MyStatusData status)
{
    return MyBusModuleTools::applyAddressedPush(
        *this, status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyDaliPair(io, pair); });
}

bool QSeluModule::applyDaliPair(QBaseIo* io, const QPair<int, QVariant>& pair)
{
    auto* dali = dynamic_cast<QDaliIo*>(io);
    if (!dali)
        return false;
    // Storing a default record for a foreign value would switch the output
    // off in the model; such a value is dropped instead.
    if (!MyBusModuleTools::holdsType(pair.second, MyXseluIoStatus::metatypeName())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qselumodule status must be a MyXseluIoStatus").noquote()
            << "status must be a MyXseluIoStatus" << MyBusModuleTools::typeNameOf(pair.second);
        return false;
    }
    return dali->setStatus(pair.second.value<MyXseluIoStatus>());
}

void QSeluModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void QSeluModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("QSeluModule"), ParamVersion);
}
