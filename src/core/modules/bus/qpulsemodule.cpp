#include "core/modules/bus/qpulsemodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myzvenum.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>

namespace {

// Layout of a counter-data frame's data.
constexpr int KindOffset = 1;
constexpr int InputOffset = 2;
constexpr int CounterKindOffset = 3;
constexpr int CounterOffset = 4;
constexpr int CounterSize = 8;
constexpr int DateOffset = CounterOffset + CounterSize;
// The module sends one byte more than the date and time it carries.
constexpr int CounterDataSize = 19;
constexpr quint8 CounterValueKind = 4;
constexpr int TwoDigitYearBase = 2000;

} // namespace

QPulseModule::QPulseModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XKIPO01, record, codec)
{
    createIos();
}

QPulseModule::QPulseModule(const quint32& absoluteAddress, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XKIPO01, absoluteAddress, version)
{
    createIos();
}

QPulseModule::~QPulseModule()
{
    for (QBaseIo*& io : m_ios) {
        delete io;
        io = nullptr;
    }
}

void QPulseModule::createIos()
{
    for (int i = 0; i < PulseInputCount; ++i) {
        auto* input = new QPulseIo(this, i);
        input->setIoName(tr("input %1").arg(getRefName()));
        input->setIconOff(QStringLiteral(":/Icons/PulseIco"));
        input->setIconOn(QStringLiteral(":/Icons/PulseIco"));
        m_ios[i] = input;
    }
    auto* combination = new QPulseCombinationIo(this, PulseInputCount);
    combination->setIoName(tr("inputs combination"));
    combination->setIconOff(QStringLiteral(":/Icons/PulseIco"));
    combination->setIconOn(QStringLiteral(":/Icons/PulseIco"));
    m_ios[PulseInputCount] = combination;
}

QString QPulseModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/PulseIco");
}

QString QPulseModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QPulseModule::isBaseIpModule() const
{
    return false;
}

bool QPulseModule::decodeStatus(QByteArray data)
{
    if (data.size() < 2) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qpulsemodule Error: bad CODATAPULSE length")
            << "Error: bad CODATAPULSE length";
        return true;
    }
    if (quint8(data.at(KindOffset)) != CounterValueKind)
        return true;
    if (data.size() < CounterDataSize) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qpulsemodule Error: bad CODATAPULSE")
            << "Error: bad CODATAPULSE (CODP_DATAOFFSET) length";
        return true;
    }

    const auto byteAt = [&data](int offset) { return quint8(data.at(offset)); };
    quint64 counter = 0;
    for (int i = 0; i < CounterSize; ++i)
        counter = (counter << 8) | byteAt(CounterOffset + i);
    // The year byte is the year of the century.
    const QDate day(TwoDigitYearBase + byteAt(DateOffset), byteAt(DateOffset + 1), byteAt(DateOffset + 2));
    const QTime time(byteAt(DateOffset + 3), byteAt(DateOffset + 4), byteAt(DateOffset + 5), 0);
    if (!day.isValid() || !time.isValid()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qpulsemodule Error: bad CODATAPULSE date").noquote()
            << "Error: bad CODATAPULSE date" << data.mid(DateOffset, 6).toHex(' ');
        return true;
    }
    const QDateTime date(day, time);

    auto* input = dynamic_cast<QPulseIo*>(getIo(int(byteAt(InputOffset)) - 1));
    if (!input)
        return true;
    switch (byteAt(CounterKindOffset)) {
    case MyZvEnum::CounterAbsolute:
        input->setAbsoCounter(counter);
        input->setAbsoCounterDate(date);
        break;
    case MyZvEnum::CounterPartial:
        input->setPulseCounter(counter);
        input->setPulseCounterDate(date);
        break;
    default:
        break;
    }
    return true;
}

bool QPulseModule::isAllInputHidden() const
{
    for (int i = 0; i < IoCount; ++i) {
        const QBaseIo* io = getIo(i);
        if (const auto* input = dynamic_cast<const QPulseIo*>(io)) {
            if (input->nodeIsDislayable())
                return false;
        } else if (const auto* combination = dynamic_cast<const QPulseCombinationIo*>(io)) {
            if (combination->nodeIsDislayable())
                return false;
        }
    }
    return true;
}

QString QPulseModule::getModuleNameWithAdr(bool hex, bool local) const
{
    QString text = QBaseModule::getModuleNameWithAdr(hex, local);
    if (isAllInputHidden())
        text += QStringLiteral(" [") + tr("not configured") + QLatin1Char(']');
    return text;
}

MyStatusData QPulseModule::updateStatus(MyStatusData status)
{
    // The master pushes nothing for this module; a push only tells it is there.
    MyBusModuleTools::acceptPush(*this, status);
    return MyStatusData();
}

MyStatusData QPulseModule::getStatus(const MyZvEnum::StatusType& type) const
{
    Q_UNUSED(type)
    return MyStatusData();
}

int QPulseModule::getNumberOfIo() const
{
    return IoCount;
}

int QPulseModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return IoCount;
    case QBaseIoDefs::TypePulseIo:
        return PulseInputCount;
    case QBaseIoDefs::TypePulseCombinationIo:
        return 1;
    default:
        return 0;
    }
}

QBaseIo* QPulseModule::getIo(int index) const
{
    if (index < 0 || index >= IoCount)
        return nullptr;
    return m_ios[index];
}

QBaseIo* QPulseModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypePulseIo:
        return m_ios[index];
    case QBaseIoDefs::TypePulseCombinationIo:
        return m_ios[PulseInputCount];
    default:
        return nullptr;
    }
}

int QPulseModule::getIoTypeIndex(const QBaseIo* io) const
{
    // The I/O number, for the module's own inputs only.
    for (const QBaseIo* own : m_ios) {
        if (io && own == io)
            return int(io->getIoNum());
    }
    return -1;
}

bool QPulseModule::isUpdatable() const
{
    return !isVirtualModule();
}

bool QPulseModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

void QPulseModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QPulseModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QPulseModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
