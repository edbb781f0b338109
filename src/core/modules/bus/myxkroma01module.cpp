#include "core/modules/bus/myxkroma01module.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Before the project-file reader has set the mode from the master tables.
constexpr auto NoMode = MyXkroma01Module::Xkroma01OperatingMode(0);
constexpr quint16 ImageSlot0MyXkroma01Module = 7;
constexpr quint16 ImageSlot1MyXkroma01Module = 24;
// The direction mask has one bit per dimmer in a byte.
constexpr int DirectionMaskBits = 8;

} // namespace

MyXkroma01Module::MyXkroma01Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XKROMA01, record, codec)
    , m_currentMode(NoMode)
{
    // Without a record no mode will ever be read: behave as a new module.
    if (!record) {
        m_currentMode = RgbwOutput;
        createIos();
    }
}

MyXkroma01Module::MyXkroma01Module(const quint32& address, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XKROMA01, address, version)
    , m_currentMode(RgbwOutput)
{
    createIos();
}

MyXkroma01Module::~MyXkroma01Module()
{
    clearIos();
}

QString MyXkroma01Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/RgbwModuleOnIco");
}

QVersionNumber MyXkroma01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

int MyXkroma01Module::getMaxNumberOfIos(QBaseIoDefs::TypeIo type)
{
    switch (type) {
    case QBaseIoDefs::TypeDimIo:
        return DimmerCount;
    case QBaseIoDefs::TypeRgbwIo:
        return RgbwCount;
    default:
        return 0;
    }
}

MyXkroma01Module::Xkroma01OperatingMode MyXkroma01Module::validateOperatingMode(const quint8& mode)
{
    if (mode == Classic4Channel || mode == RgbwOutput)
        return Xkroma01OperatingMode(mode);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module Unhandled mode")
        << "Unhandled mode" << int(mode) << ". Force to Classic4Channel";
    return Classic4Channel;
}

void MyXkroma01Module::createIos()
{
    switch (m_currentMode) {
    case Classic4Channel:
        for (int i = 0; i < DimmerCount; ++i) {
            auto* io = new QDimIo(this, i);
            io->setIoName(tr("Output %1 %2", "%1 will be repleced by 'XKROMA01', %2 by the index number")
                              .arg(getRefName(), QString::number(i)));
            io->setImage(ImageSlot0MyXkroma01Module, 0);
            io->setImage(ImageSlot1MyXkroma01Module, 1);
            io->setIconOff(QStringLiteral(":/Icons/DimIco000"));
            io->setIconOn(QStringLiteral(":/Icons/DimIco100"));
            io->setIconOnPattern(QStringLiteral(":/Icons/DimIco%1"));
            m_dimIos.append(io);
        }
        break;
    case RgbwOutput: {
        auto* io = new MyRgbwIo(this, 0);
        io->setIoName(tr("Output RGBW %1", "%1 will be repleced by 'XKROMA01'").arg(getRefName()));
        io->setImage(ImageSlot0MyXkroma01Module, 0);
        io->setImage(ImageSlot1MyXkroma01Module, 1);
        io->setIconOff(QStringLiteral(":/Icons/RgbwOutOffIco"));
        io->setIconOn(QStringLiteral(":/Icons/RgbwOutOnIco"));
        io->setParamUseMemo(true);
        m_rgbwIos.append(io);
        break;
    }
    }
}

void MyXkroma01Module::clearIos()
{
    MyBusModuleTools::deleteIos(m_dimIos);
    MyBusModuleTools::deleteIos(m_rgbwIos);
}

bool MyXkroma01Module::hasLinkedOutput() const
{
    for (const QDimIo* io : m_dimIos) {
        if (!io->getLinksConst().isEmpty())
            return true;
    }
    for (const MyRgbwIo* io : m_rgbwIos) {
        if (!io->getLinksConst().isEmpty())
            return true;
    }
    return false;
}

bool MyXkroma01Module::setCurrentMode(Xkroma01OperatingMode mode)
{
    if (mode == m_currentMode) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module already in this mode")
            << "already in this mode " << mode << "Nothing more to do";
        return true;
    }
    // Deleting a linked output would leave its links dangling.
    if (hasLinkedOutput())
        return false;
    clearIos();
    m_currentMode = mode;
    createIos();
    return true;
}

int MyXkroma01Module::getNumberOfIo(const Xkroma01OperatingMode& mode) const
{
    switch (mode) {
    case Classic4Channel:
        return m_dimIos.size();
    case RgbwOutput:
        return m_rgbwIos.size();
    }
    return 0;
}

QBaseIo* MyXkroma01Module::getIo(const Xkroma01OperatingMode& mode, int index) const
{
    if (mode != m_currentMode || index < 0)
        return nullptr;
    switch (mode) {
    case Classic4Channel:
        return m_dimIos.value(index);
    case RgbwOutput:
        return m_rgbwIos.value(index);
    }
    return nullptr;
}

QList<QBaseIo*> MyXkroma01Module::getCurrentIoList() const
{
    QList<QBaseIo*> ios;
    switch (m_currentMode) {
    case Classic4Channel:
        for (QDimIo* io : m_dimIos)
            ios.append(io);
        break;
    case RgbwOutput:
        for (MyRgbwIo* io : m_rgbwIos)
            ios.append(io);
        break;
    }
    return ios;
}

QString MyXkroma01Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyXkroma01Module::isBaseIpModule() const
{
    return false;
}

bool MyXkroma01Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

bool MyXkroma01Module::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

int MyXkroma01Module::getMaxNumberOfIo() const
{
    switch (m_currentMode) {
    case Classic4Channel:
        return DimmerCount;
    case RgbwOutput:
        return RgbwCount;
    }
    return 0;
}

int MyXkroma01Module::getNumberOfIo() const
{
    return getNumberOfIo(m_currentMode);
}

int MyXkroma01Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeDimIo:
        return m_dimIos.size();
    case QBaseIoDefs::TypeRgbwIo:
        return m_rgbwIos.size();
    default:
        return 0;
    }
}

QBaseIo* MyXkroma01Module::getIo(int index) const
{
    return getIo(m_currentMode, index);
}

QBaseIo* MyXkroma01Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeDimIo:
        return m_currentMode == Classic4Channel ? m_dimIos.value(index) : nullptr;
    case QBaseIoDefs::TypeRgbwIo:
        return m_currentMode == RgbwOutput ? m_rgbwIos.value(index) : nullptr;
    default:
        return nullptr;
    }
}

int MyXkroma01Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeDimIo: {
        const auto* dimIo = dynamic_cast<const QDimIo*>(io);
        if (!dimIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module can't cast io into dimio")
                << "can't cast io into dimio";
            return -1;
        }
        return m_dimIos.indexOf(const_cast<QDimIo*>(dimIo));
    }
    case QBaseIoDefs::TypeRgbwIo: {
        const auto* rgbwIo = dynamic_cast<const MyRgbwIo*>(io);
        if (!rgbwIo) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module can't cast io into rgbwio")
                << "can't cast io into rgbwio";
            return -1;
        }
        return m_rgbwIos.indexOf(const_cast<MyRgbwIo*>(rgbwIo));
    }
    default:
        return -1;
    }
}

MyStatusData MyXkroma01Module::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();
    MyRgbwIo::registerMetaType();

    MyStatusData answer;
    answer.setAdrAbsolue(status.getAdrAbsolue());
    answer.setType(status.getType());

    QList<QPair<int, QVariant>> changed;
    const QList<QPair<int, QVariant>> pairs = status.getIoStatusList();
    for (const QPair<int, QVariant>& pair : pairs) {
        const int count = getNumberOfIo();
        QBaseIo* io = nullptr;
        if (pair.first < count)
            io = getIo(status.getType(), pair.first);
        else if (pair.first == count && m_currentMode == Classic4Channel)
            io = m_dimIos.value(0); // the pair past the dimmers is their direction mask
        if (!io)
            continue;

        bool reported = false;
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeDimIo:
            reported = applyDimPair(pair.first, pair.second);
            break;
        case QBaseIoDefs::TypeRgbwIo:
            reported = applyRgbwPair(pair.first, pair.second);
            break;
        default:
            break;
        }
        if (reported)
            changed.append(pair);
    }

    if (!changed.isEmpty())
        answer.setIoStatusList(changed);
    return answer;
}

bool MyXkroma01Module::applyDimPair(int index, const QVariant& value)
{
    if (m_currentMode != Classic4Channel) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module Wrong xkroma01 mode for this io")
            << "Wrong xkroma01 mode for this io type";
        return false;
    }
    if (value.userType() != QMetaType::Int) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module status must be a char").noquote()
            << "status must be a char" << MyBusModuleTools::typeNameOf(value);
        return false;
    }
    if (index == m_dimIos.size()) {
        // Bit n is the dimming direction of the dimmer with I/O number n.
        const int mask = value.toInt();
        for (int n = 0; n < DirectionMaskBits && n < m_dimIos.size(); ++n)
            m_dimIos.at(n)->setDimSide((mask >> n) & 1);
        return false;
    }
    if (index < 0 || index >= m_dimIos.size())
        return false;
    return m_dimIos.at(index)->setDimIoStatus(quint8(value.toInt()));
}

bool MyXkroma01Module::applyRgbwPair(int index, const QVariant& value)
{
    if (m_currentMode != RgbwOutput) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module Wrong xkroma01 mode for this io")
            << "Wrong xkroma01 mode for this io type";
        return false;
    }
    if (!MyBusModuleTools::holdsType(value, MyRgbwUpdateType::metatypeName())) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myxkroma01module Error bad type").noquote()
            << "Error bad type : " << MyBusModuleTools::typeNameOf(value);
        return false;
    }
    if (index < 0 || index >= m_rgbwIos.size())
        return false;
    return m_rgbwIos.at(index)->setStatus(value.value<MyRgbwUpdateType>());
}

MyStatusData MyXkroma01Module::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusOutputs)
        return MyStatusData();
    MyRgbwIo::registerMetaType();

    QList<QPair<int, QVariant>> pairs;
    switch (m_currentMode) {
    case Classic4Channel: {
        const int count = getNumberOfIo(QBaseIoDefs::TypeDimIo);
        quint8 mask = 0;
        for (int i = 0; i < count; ++i) {
            const auto* io = dynamic_cast<const QDimIo*>(getIo(QBaseIoDefs::TypeDimIo, i));
            if (!io || !io->isInitialStatusReceived())
                continue;
            pairs.append(qMakePair(int(io->getIoNum()), QVariant(int(io->getDimValue()))));
            if (io->getDimSide())
                mask |= quint8(1u << io->getIoNum());
        }
        pairs.append(qMakePair(count, QVariant(int(mask))));
        return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeDimIo, getAbsoluteAdr(), pairs);
    }
    case RgbwOutput: {
        const int count = getNumberOfIo(QBaseIoDefs::TypeRgbwIo);
        for (int i = 0; i < count; ++i) {
            const auto* io = dynamic_cast<const MyRgbwIo*>(getIo(QBaseIoDefs::TypeRgbwIo, i));
            if (!io || !io->isInitialStatusReceived())
                continue;
            MyRgbwUpdateType update;
            update.red = io->getRed();
            update.green = io->getGreen();
            update.blue = io->getBlue();
            update.white = io->getWhite();
            pairs.append(qMakePair(int(io->getIoNum()), QVariant::fromValue(update)));
        }
        return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeRgbwIo, getAbsoluteAdr(), pairs);
    }
    }
    return MyStatusData();
}

void MyXkroma01Module::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << qint8(m_follow1stOutput ? 1 : 0);
    QBaseModule::serializeParam(stream);
}

void MyXkroma01Module::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxkroma01module MyXkroma01Module : Unable to")
            << "MyXkroma01Module : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxkroma01module Unexpected param version for")
            << "Unexpected param version for MyXkroma01Module, unable to read param" << version;
    if (versionRead != MyStreamTools::VersionKnown)
        return;
    bool follow = false;
    stream >> follow;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myxkroma01module MyXkroma01Module : Unable to")
            << "MyXkroma01Module : Unable to deSerializeParam version";
        return;
    }
    QBaseModule::deSerializeParam(stream);
    if (stream.status() == QDataStream::Ok)
        setFollow1stOutput(follow);
}
