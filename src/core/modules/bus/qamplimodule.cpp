#include "core/modules/bus/qamplimodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qfyroio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

constexpr quint16 ImageSlot0QAmpliModule = 142;
constexpr quint16 ImageSlot1QAmpliModule = 143;
// Firmware majors 1 to 8 came before the bus loader existed.
constexpr int FirstLoaderMajor = 9;
constexpr int LastLoaderMajor = 254;

} // namespace

QAmpliModule::QAmpliModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XSONA01, record, codec)
{
    createIos();
}

QAmpliModule::QAmpliModule(const unsigned int& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XSONA01, absoluteAddress, version)
{
    createIos();
}

QAmpliModule::~QAmpliModule()
{
    while (!m_soundIos.isEmpty())
        delete m_soundIos.takeFirst();
}

void QAmpliModule::createIos()
{
    for (int i = 0; i < OutputCount; ++i) {
        auto* io = new QSoundIo(this, i);
        io->setIoName(tr("LS %1").arg(i + 1));
        io->setIconOff(QStringLiteral(":/Icons/AmpliIcoOff"));
        io->setIconOn(QStringLiteral(":/Icons/AmpliIcoOn"));
        io->setImage(ImageSlot0QAmpliModule, 0);
        io->setImage(ImageSlot1QAmpliModule, 1);
        m_soundIos.append(io);
    }
}

QString QAmpliModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/AmpliIcoOn");
}

QVersionNumber QAmpliModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QAmpliModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QAmpliModule::isBaseIpModule() const
{
    return false;
}

bool QAmpliModule::hasAuxSourcesEnabled() const
{
    for (int pos = 0; pos < QParamSound::AuxCount; ++pos) {
        if (m_paramSound.getAuxEnable(pos))
            return true;
    }
    return false;
}

MySoundIoStatus::Sources QAmpliModule::getNextSourceAvalable(MySoundIoStatus::Sources current) const
{
    int start = int(current) + 1;
    if (start == QParamSound::TunerOffset)
        return MySoundIoStatus::SourceTuner;
    // Past the tuner the cycle starts again; a value below the first source
    // (never sent by the master) starts there too.
    if (start > QParamSound::TunerOffset || start < 0)
        start = 0;
    for (int pos = start; pos < QParamSound::AuxCount; ++pos) {
        if (m_paramSound.getAuxEnable(pos))
            return MySoundIoStatus::Sources(pos);
    }
    return MySoundIoStatus::SourceTuner;
}

MySoundIoStatus::Sources QAmpliModule::getPrevSourceAvalable(MySoundIoStatus::Sources current) const
{
    if (int(current) <= 0)
        return MySoundIoStatus::SourceTuner;
    // Anything above the tuner steps back from the last auxiliary source.
    for (int pos = qMin(int(current) - 1, QParamSound::AuxCount - 1); pos >= 0; --pos) {
        if (m_paramSound.getAuxEnable(pos))
            return MySoundIoStatus::Sources(pos);
    }
    return MySoundIoStatus::SourceTuner;
}

QBaseModule* QAmpliModule::searchIoInModuleParameter(QBaseIo* io)
{
    return isIoInModuleParameter(io) ? this : nullptr;
}

bool QAmpliModule::isIoInModuleParameter(const QBaseIo* io) const
{
    // Unbound sources hold null: a null I/O must not match them.
    if (!io)
        return false;
    for (int pos = 0; pos < QParamSound::AuxCount; ++pos) {
        if (static_cast<const QBaseIo*>(m_paramSound.getEmitter(pos)) == io)
            return true;
    }
    return false;
}

bool QAmpliModule::replaceIoInModuleParameter(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!isIoInModuleParameter(oldIo))
        return true;
    auto* emitter = dynamic_cast<QFyroIo*>(newIo);
    if (!emitter)
        return false;
    for (int pos = 0; pos < QParamSound::AuxCount; ++pos) {
        if (static_cast<const QBaseIo*>(m_paramSound.getEmitter(pos)) == oldIo)
            m_paramSound.setEmitter(pos, emitter);
    }
    return true;
}

int QAmpliModule::getNumberOfIo() const
{
    return OutputCount;
}

int QAmpliModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeSoundIo)
        return OutputCount;
    return 0;
}

QBaseIo* QAmpliModule::getIo(int index) const
{
    if (index < 0 || index >= m_soundIos.size())
        return nullptr;
    return m_soundIos.at(index);
}

QBaseIo* QAmpliModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type) || index >= m_soundIos.size())
        return nullptr;
    return m_soundIos.at(index);
}

QBaseIo* QAmpliModule::getOutIo(int index) const
{
    return getIo(index);
}

int QAmpliModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    if (io->getQBaseIoType() != QBaseIoDefs::TypeSoundIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qamplimodule Type of Io not handled in")
            << "Type of Io not handled in QAmpliModule" << int(io->getQBaseIoType());
        return -1;
    }
    for (int i = 0; i < m_soundIos.size(); ++i) {
        if (m_soundIos.at(i) == io)
            return i;
    }
    return -1;
}

bool QAmpliModule::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool QAmpliModule::isStm32Updatable() const
{
    const QVersionNumber version = getVersion();
    if (!version.isNull()) {
        const int major = version.majorVersion();
        if (major < 0 || (major > 0 && major < FirstLoaderMajor) || major > LastLoaderMajor)
            return false;
    }
    return !isVirtualModule();
}

MyStatusData QAmpliModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusOutputs) {
        for (const QSoundIo* io : m_soundIos) {
            if (io->isInitialStatusReceived())
                pairs.append(qMakePair(int(io->getIoNum()), QVariant::fromValue(io->getSoundIostatus())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeSoundIo, getAbsoluteAdr(), pairs);
}

MyStatusData QAmpliModule::updateStatus(MyStatusData status)
{
    const MyStatusData applied = MyBusModuleTools::applyStatusPush(
        *this, status,
        [this](QBaseIo* io, const QPair<int, QVariant>& pair) { return applySoundPair(io, pair); });
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeSoundIo, getAbsoluteAdr(), applied.getIoStatusList());
}

bool QAmpliModule::applySoundPair(QBaseIo* io, const QPair<int, QVariant>& pair)
{
    if (!dynamic_cast<QSoundIo*>(io))
        return false;
    if (!MyBusModuleTools::holdsType(pair.second, MySoundIoStatus::metatypeName())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qamplimodule bad QVariant format").noquote()
            << "bad QVariant format" << MyBusModuleTools::typeNameOf(pair.second);
        return false;
    }
    if (pair.first < 0 || pair.first >= m_soundIos.size()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qamplimodule offset out of range") << "offset out of range" << pair.first;
        return false;
    }
    return m_soundIos.at(pair.first)->setSoundIostatus(pair.second.value<MySoundIoStatus>());
}

void QAmpliModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QAmpliModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QAmpliModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
