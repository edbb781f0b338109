#include "core/modules/bus/qxkolamodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Picture indexes of the fan output in slots 0 to 3.
constexpr quint16 FanImages[] = {107, 106, 107, 107};
constexpr quint16 AuxImageSlot0 = 69;
constexpr quint16 AuxImageSlot1 = 68;

template<typename List>
void deleteAll(List& list)
{
    while (!list.isEmpty())
        delete list.takeFirst();
}

} // namespace

QXkolaModule::QXkolaModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XKOLA01, record, codec)
{
    createIos();
}

QXkolaModule::QXkolaModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XKOLA01, absoluteAdr, version)
{
    createIos();
}

QXkolaModule::~QXkolaModule()
{
    deleteAll(m_fanIos);
    deleteAll(m_torIos);
    deleteAll(m_dummyIos);
}

void QXkolaModule::createIos()
{
    m_enableForMemo = true;

    auto* fan = new MyFanIo(this, 0);
    m_fanIos.append(fan);
    fan->setIoName(tr("Output %1").arg(getRefName()));
    for (int slot = 0; slot < 4; ++slot)
        fan->setImage(FanImages[slot], slot);
    fan->setIconOff(QStringLiteral(":/Icons/FanOff"));
    fan->setIconOn(QStringLiteral(":/Icons/XkolaSpeed3"));

    for (int number = 1; number <= DummyIoCount; ++number)
        m_dummyIos.append(new QDummyIo(this, number));

    // The firmware numbers the auxiliaries after three slots per fan output.
    for (int k = 0; k < AuxiliaryCount; ++k) {
        auto* aux = new QTorIo(this, 3 * m_fanIos.size() + k);
        m_torIos.append(aux);
        aux->setIoName(tr("Auxiliary %1 %2").arg(getRefName(), QString::number(k + 1)));
        aux->setIconOff(QStringLiteral(":/Icons/TorMonOff"));
        aux->setIconOn(QStringLiteral(":/Icons/TorMonOn"));
        aux->setImage(AuxImageSlot0, 0);
        aux->setImage(AuxImageSlot1, 1);
    }
}

QString QXkolaModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/FanOff");
}

QVersionNumber QXkolaModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QXkolaModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QXkolaModule::isBaseIpModule() const
{
    return false;
}

int QXkolaModule::getNumberOfIo() const
{
    return m_fanIos.size() + m_dummyIos.size() + m_torIos.size();
}

int QXkolaModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeTorIo:
        return m_torIos.size();
    case QBaseIoDefs::TypeDummyIo:
        return m_dummyIos.size();
    case QBaseIoDefs::TypeFanIo:
        return m_fanIos.size();
    default:
        return 0;
    }
}

QBaseIo* QXkolaModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    int position = index;
    if (position < m_fanIos.size())
        return m_fanIos.at(position);
    position -= m_fanIos.size();
    if (position < m_dummyIos.size())
        return m_dummyIos.at(position);
    position -= m_dummyIos.size();
    if (position < m_torIos.size())
        return m_torIos.at(position);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxkolamodule Io Not found") << "Io Not found";
    return nullptr;
}

QBaseIo* QXkolaModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeTorIo:
        return m_torIos.at(index);
    case QBaseIoDefs::TypeDummyIo:
        return m_dummyIos.at(index);
    case QBaseIoDefs::TypeFanIo:
        return m_fanIos.at(index);
    default:
        return nullptr;
    }
}

QBaseIo* QXkolaModule::getOutIo(int index) const
{
    return getIo(index);
}

int QXkolaModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeDummyIo:
        return m_dummyIos.indexOf(const_cast<QDummyIo*>(dynamic_cast<const QDummyIo*>(io)));
    case QBaseIoDefs::TypeFanIo:
        return m_fanIos.indexOf(const_cast<MyFanIo*>(dynamic_cast<const MyFanIo*>(io)));
    case QBaseIoDefs::TypeTorIo:
        return m_torIos.indexOf(const_cast<QTorIo*>(dynamic_cast<const QTorIo*>(io)));
    default:
        return -1;
    }
}

MyStatusData QXkolaModule::updateStatus(MyStatusData status)
{
    // From the first fan change on, every later fan pair of the push is
    // reported, so that the last speed of the push always reaches the views.
    bool fanChanged = false;
    const MyStatusData applied = MyBusModuleTools::applyStatusPush(
        *this, status, [&fanChanged](QBaseIo* io, const QPair<int, QVariant>& pair) {
            if (!io) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxkolamodule Xkola Io not found") << "Xkola Io not found";
                return false;
            }
            const QVariant& value = pair.second;
            switch (io->getQBaseIoType()) {
            case QBaseIoDefs::TypeTorIo: {
                auto* aux = dynamic_cast<QTorIo*>(io);
                if (value.userType() != QMetaType::Bool) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxkolamodule status must be a boolean").noquote()
                        << "status must be a boolean" << MyBusModuleTools::typeNameOf(value);
                    return false;
                }
                return aux && aux->setTorIoStatus(value.toBool());
            }
            case QBaseIoDefs::TypeFanIo: {
                auto* fan = dynamic_cast<MyFanIo*>(io);
                if (value.userType() != QMetaType::Int) {
                    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxkolamodule status must be a integer").noquote()
                        << "status must be a integer" << MyBusModuleTools::typeNameOf(value);
                    return false;
                }
                if (!fan)
                    return false;
                fanChanged = fan->setFanSpeed(quint8(value.toInt() & 0xFF)) || fanChanged;
                return fanChanged;
            }
            default:
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qxkolamodule status of xkolaIo not handled in")
                    << "status of xkolaIo not handled in Xkola Status";
                return false;
            }
        });
    // Nothing changed: the empty record, without address or type.
    return MyBusModuleTools::makeStatus(status.getType(), getAbsoluteAdr(), applied.getIoStatusList());
}

MyStatusData QXkolaModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeFanIo); ++i) {
            const auto* fan = dynamic_cast<const MyFanIo*>(getIo(QBaseIoDefs::TypeFanIo, i));
            if (fan && fan->isInitialStatusReceived())
                pairs.append(qMakePair(int(fan->getIoNum()), QVariant(int(fan->getFanSpeed()))));
        }
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeTorIo); ++i) {
            const QBaseIo* aux = getIo(QBaseIoDefs::TypeTorIo, i);
            if (aux && aux->isInitialStatusReceived())
                pairs.append(qMakePair(int(aux->getIoNum()), QVariant(aux->getIconStatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void QXkolaModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QXkolaModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QXkolaModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
