#include "core/modules/bus/qfanmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qdummyio.h"
#include "core/io/qtempio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Picture indexes of the combined output in slots 0 to 3.
constexpr quint16 ComboImages[] = {107, 106, 221, 222};
// The last dummy I/O stands for the mode, the others for outputs.
constexpr int ModeDummyNumber = 5;

} // namespace

QFanModule::QFanModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XHUMO01, record, codec)
{
    createIos();
}

QFanModule::QFanModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XHUMO01, absoluteAdr, version)
{
    createIos();
}

QFanModule::~QFanModule()
{
    // The related temperature sensor belongs to another module.
    for (QBaseIo*& io : m_ios) {
        delete io;
        io = nullptr;
    }
}

QTempIo* QFanModule::getRelatedTempIo() const
{
    return m_relatedTempIo ? static_cast<QTempIo*>(*m_relatedTempIo) : nullptr;
}

void QFanModule::setRelatedTempIo(QTempIo* io)
{
    // Held through the sensor's handle: the project may delete the sensor
    // (or its module) without telling this module.
    m_relatedTempIo = io ? io->getIoHandle() : QBaseIo::IoHandle();
}

void QFanModule::createIos()
{
    m_relatedTempIo.reset();

    auto* combo = new MyXhumoComboIo(this, 0);
    m_ios[0] = combo;
    combo->setIoName(tr("Output %1").arg(getRefName()));
    combo->setIconOff(QStringLiteral(":/Icons/XhumoOff"));
    combo->setIconOn(QStringLiteral(":/Icons/XhumoOn"));
    for (int slot = 0; slot < 4; ++slot)
        combo->setImage(ComboImages[slot], slot);

    for (int number = 1; number < IoCount; ++number) {
        auto* dummy = new QDummyIo(this, number);
        m_ios[size_t(number)] = dummy;
        const QString pattern = number == ModeDummyNumber ? QStringLiteral("mode (dummy) %1 %2")
                                                          : QStringLiteral("output (dummy) %1 %2");
        dummy->setIoName(pattern.arg(getRefName(), QString::number(number)));
    }
}

MyXhumoComboIo* QFanModule::comboIo() const
{
    return static_cast<MyXhumoComboIo*>(m_ios[0]);
}

QString QFanModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/XhumoOff");
}

QVersionNumber QFanModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QMap<QString, int> QFanModule::getSpeedMap()
{
    QMap<QString, int> speeds;
    speeds.insert(tr("Off"), 0);
    speeds.insert(tr("Speed 1"), 1);
    speeds.insert(tr("Speed 2"), 2);
    speeds.insert(tr("Speed 3"), 3);
    return speeds;
}

QString QFanModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QFanModule::isBaseIpModule() const
{
    return false;
}

int QFanModule::getNumberOfIo() const
{
    return IoCount;
}

int QFanModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeXhumoComboIo)
        return 1;
    return 0;
}

QBaseIo* QFanModule::getIo(int index) const
{
    if (index < 0 || index >= IoCount)
        return nullptr;
    return m_ios[size_t(index)];
}

QBaseIo* QFanModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeXhumoComboIo)
        return nullptr;
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    return comboIo();
}

QBaseIo* QFanModule::getOutIo(int index) const
{
    return index == 0 ? comboIo() : nullptr;
}

int QFanModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (io && io == comboIo())
        return 0;
    return -1;
}

MyStatusData QFanModule::updateStatus(MyStatusData status)
{
    const QBaseIoDefs::TypeIo pushType = status.getType();
    return MyBusModuleTools::applyStatusPush(
        *this, status, [pushType](QBaseIo* io, const QPair<int, QVariant>& pair) {
            if (!io)
                return false;
            if (io->getQBaseIoType() != QBaseIoDefs::TypeXhumoComboIo) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qfanmodule status not handled")
                    << " status not handled" << int(pushType);
                return false;
            }
            if (!MyBusModuleTools::holdsType(pair.second, MyXhumoComboIoStatus::metatypeName())) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qfanmodule bad QVariant format").noquote()
                    << "bad QVariant format" << MyBusModuleTools::typeNameOf(pair.second);
                return false;
            }
            auto* combo = dynamic_cast<MyXhumoComboIo*>(io);
            return combo && combo->setStatus(pair.second.value<MyXhumoComboIoStatus>());
        });
}

MyStatusData QFanModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        const auto* combo = dynamic_cast<const MyXhumoComboIo*>(getIo(QBaseIoDefs::TypeXhumoComboIo, 0));
        if (combo && combo->isInitialStatusReceived())
            pairs.append(qMakePair(int(combo->getIoNum()), QVariant::fromValue(combo->getFanStatus())));
    }
    // Type 0, so the snapshot pushed back still reaches the combined output.
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void QFanModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QFanModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QFanModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
