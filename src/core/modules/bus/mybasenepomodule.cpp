/*
 * Runs a module whose outputs are all shutters, with the differences between models taken from the
 * constants in m_model. Both constructors end in createIos, which builds the outputs that the
 * lookups and status methods then share. A status push goes through a shared helper that calls
 * back applyShutterPair; getStatus goes the other way and collects the states. The module owns its
 * outputs, and an output's place in the list is the number it was created with.
 */
#include "core/modules/bus/mybasenepomodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

constexpr quint16 ImageSlot0MyBaseNepoModule = 0;
constexpr quint16 ImageSlot1MyBaseNepoModule = 23;

} // namespace

MyBaseNepoModule::MyBaseNepoModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                   const QTextCodec* codec, const Model& model)
    : QBaseModule(type, record, codec)
    , m_model(model)
{
    // This call reads m_model, so it has to come after the initializer list.
    createIos();
}

MyBaseNepoModule::MyBaseNepoModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                   const QVersionNumber& version, const Model& model)
    : QBaseModule(type, absoluteAdr, version)
    , m_model(model)
{
    createIos();
}

MyBaseNepoModule::~MyBaseNepoModule()
{
    for (QNepoIo*& io : m_nepoIos) {
        delete io;
        io = nullptr;
    }
}

void MyBaseNepoModule::createIos()
{
    m_enableForMemo = m_model.enableForMemo;
    m_nepoIos.fill(nullptr, m_model.shutterCount);
    for (int k = 0; k < m_model.shutterCount; ++k) {
        auto* io = new QNepoIo(this, k);
        m_nepoIos[k] = io;
        io->setImage(ImageSlot0MyBaseNepoModule, 0);
        io->setImage(ImageSlot1MyBaseNepoModule, 1);
        // Passing both texts to one arg call replaces them in a single pass, so a %2 inside the
        // model's text would not be taken for a place marker. Names count from 1: with the format
        // "Shutter %1 %2" and the text "A", output 0 becomes "Shutter A 1".
        io->setIoName(m_model.ioNameFormat.arg(m_model.ioNameText, QString::number(k + 1)));
        io->setIconOff(m_model.iconOff);
        io->setIconOn(m_model.iconOn);
    }
}

QString MyBaseNepoModule::getNodeIcon() const
{
    return m_model.menuIcon;
}

bool MyBaseNepoModule::isBaseIpModule() const
{
    return false;
}

int MyBaseNepoModule::getNumberOfIo() const
{
    return m_model.shutterCount;
}

int MyBaseNepoModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    // The unknown type stands for all outputs; as they are all shutters, both types give the same
    // count.
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeNepoIo)
        return m_model.shutterCount;
    return 0;
}

QBaseIo* MyBaseNepoModule::getIo(int index) const
{
    if (index < 0 || index >= getNumberOfIo(QBaseIoDefs::TypeNepoIo))
        return nullptr;
    return m_nepoIos.at(index);
}

QBaseIo* MyBaseNepoModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (type != QBaseIoDefs::TypeUnknown && type != QBaseIoDefs::TypeNepoIo)
        return nullptr;
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    return m_nepoIos.at(index);
}

QBaseIo* MyBaseNepoModule::getOutIo(int index) const
{
    return getIo(index);
}

// The cast gives null for another kind of I/O, and the list holds no null once createIos has run,
// so such an I/O yields -1.
int MyBaseNepoModule::getIoTypeIndex(const QBaseIo* io) const
{
    // The I/O number, for the module's own shutters only.
    if (!io || !m_nepoIos.contains(dynamic_cast<QNepoIo*>(const_cast<QBaseIo*>(io))))
        return -1;
    return int(io->getIoNum());
}

MyStatusData MyBaseNepoModule::updateStatus(MyStatusData status)
{
    // The type is captured by value because the pair handed to the callback does not carry it.
    const QBaseIoDefs::TypeIo pushType = status.getType();
    return MyBusModuleTools::applyStatusPush(
        *this, status, [this, pushType](QBaseIo* io, const QPair<int, QVariant>& pair) {
            return applyShutterPair(pushType, io, pair);
        });
}

bool MyBaseNepoModule::applyShutterPair(const QBaseIoDefs::TypeIo& pushType, QBaseIo* io,
                                        const QPair<int, QVariant>& pair)
{
    if (!io)
        return false;
    // With pushTypeChecked set, a push of the unknown type is refused below. Without it the type
    // of the found I/O is checked instead, so the same push reaches the shutter.
    const QBaseIoDefs::TypeIo checked = m_model.pushTypeChecked ? pushType : io->getQBaseIoType();
    if (checked != QBaseIoDefs::TypeNepoIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasenepomodule status not handled")
            << " status not handled" << int(pushType);
        return false;
    }
    // QVariant::value gives a default state when it cannot convert, which would look like a real
    // report, so the held type is checked first.
    if (!MyBusModuleTools::holdsType(pair.second, "MyZvEnum::NepoOutputStatus")) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasenepomodule bad QVariant format").noquote()
            << "bad QVariant format" << MyBusModuleTools::typeNameOf(pair.second);
        return false;
    }
    auto* nepo = dynamic_cast<QNepoIo*>(io);
    if (!nepo || pair.first < 0 || pair.first > m_model.shutterCount - 1)
        return false;
    return nepo->setNepoIoStatus(pair.second.value<MyZvEnum::NepoOutputStatus>());
}

MyStatusData MyBaseNepoModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeNepoIo); ++i) {
            const auto* io = dynamic_cast<const QNepoIo*>(getIo(QBaseIoDefs::TypeNepoIo, i));
            // Outputs that have not reported yet are left out, so their starting state is not
            // passed on as a real one.
            if (io && io->isInitialStatusReceived())
                pairs.append(qMakePair(int(io->getIoNum()), QVariant(int(io->getNepoIoStatus()))));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeNepoIo, getAbsoluteAdr(), pairs);
}

void MyBaseNepoModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyBaseNepoModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, m_model.logName, ParamVersion);
}
