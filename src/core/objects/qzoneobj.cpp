#include "core/objects/qzoneobj.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/io/qtempio.h"
#include "core/objects/myobjectlisttools.h"

#include <QDataStream>
#include <QDebug>

#include <array>

namespace {

constexpr int ImageSlotsQZoneObj = 4;

// The cycles that stepping walks; regulation mode 4 (unknown) is not in it.
constexpr std::array<MyZvEnum::ModeTemperature, 4> TempCycleQZoneObj {
    MyZvEnum::ModeAbsence, MyZvEnum::ModeAuto, MyZvEnum::ModeComfort, MyZvEnum::ModeFrost};
constexpr std::array<MyZvEnum::ModeRegulation, 7> RegulCycleQZoneObj {
    MyZvEnum::ModeOff,      MyZvEnum::ModeHeat, MyZvEnum::ModeCool, MyZvEnum::ModeMix,
    MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry,  MyZvEnum::ModeFan};

// A mode without a mask bit cannot be named by the mask, so it is never hidden
// (the framework's flag test would call it hidden exactly while nothing else is).
bool isHiddenByMaskQZoneObj(quint32 bit, quint32 hidden)
{
    return bit != 0 && (hidden & bit) == bit;
}

// The first mode after (or before) current in the cycle that shown accepts;
// current itself when it is not in the cycle or no other mode is shown.
template <typename Mode, size_t N, typename Shown>
Mode stepInCycleQZoneObj(const std::array<Mode, N>& cycle, Mode current, bool forward, Shown shown)
{
    int position = -1;
    for (size_t i = 0; i < N; ++i) {
        if (cycle[i] == current)
            position = int(i);
    }
    if (position < 0)
        return current;
    const int count = int(N);
    for (int step = 1; step < count; ++step) {
        const int next = ((forward ? position + step : position - step) % count + count) % count;
        if (shown(cycle[size_t(next)]))
            return cycle[size_t(next)];
    }
    return current;
}

QTempIo* asTempIoQZoneObj(QBaseIo* io)
{
    return dynamic_cast<QTempIo*>(io);
}

} // namespace

// A zone hangs under no module: parent address 0.
QZoneObj::QZoneObj(const quint32& absoluteAddress)
    : MyZvIoObject(0, QBaseIoDefs::TypeZoneObj, absoluteAddress & 0x00FFFFFF)
    , m_name(tr("New zone"))
{
}

QZoneObj::~QZoneObj() = default;

quint16 QZoneObj::getImage(int index) const
{
    return index >= 0 && index < ImageSlotsQZoneObj ? m_images[index] : 0;
}

void QZoneObj::setImage(int index, quint16 image)
{
    if (index >= 0 && index < ImageSlotsQZoneObj)
        m_images[index] = image;
}

QString QZoneObj::getNodeIcon(bool withStatus) const
{
    Q_UNUSED(withStatus)
    return QStringLiteral(":/Icons/ZoneIco");
}

QTempIo* QZoneObj::getTempIo(int index) const
{
    return index >= 0 && index < m_tempIos.size() ? m_tempIos.at(index) : nullptr;
}

bool QZoneObj::isInList(const QBaseIo* io) const
{
    const auto* tempIo = dynamic_cast<const QTempIo*>(io);
    if (!tempIo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzoneobj Is not a tempio") << "Is not a tempio";
        return false;
    }
    for (const QTempIo* listed : m_tempIos) {
        if (listed == tempIo)
            return true;
    }
    return false;
}

bool QZoneObj::addTempIo(QTempIo* io)
{
    if (m_tempIos.contains(io) || m_tempIos.size() >= MaxTempIos)
        return false;
    m_tempIos.append(io);
    return true;
}

void QZoneObj::replaceTempIo(QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!oldIo || !newIo || !MyObjectListTools::hasSameIoType(oldIo, newIo))
        return;
    QTempIo* oldTemp = asTempIoQZoneObj(oldIo);
    QTempIo* newTemp = asTempIoQZoneObj(newIo);
    if (!oldTemp || !newTemp) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj Unable to convert QBaseIo to")
            << "Unable to convert QBaseIo to QTempIo";
        return;
    }
    const int index = m_tempIos.indexOf(oldTemp);
    if (index < 0) {
        MyObjectListTools::logNotInList(oldIo, m_name);
        return;
    }
    m_tempIos[index] = newTemp;
}

bool QZoneObj::deleteTempIo(QBaseIo* io)
{
    QTempIo* tempIo = asTempIoQZoneObj(io);
    return tempIo && m_tempIos.removeOne(tempIo);
}

bool QZoneObj::hasModeTempDisplayed(const MyZvEnum::ModeTemperature& mode) const
{
    return !isHiddenByMaskQZoneObj(QParamSensor::getMaskFromTempMode(mode), quint32(m_hideModeTemp));
}

bool QZoneObj::hasModeRegulDisplayed(const MyZvEnum::ModeRegulation& mode) const
{
    return !isHiddenByMaskQZoneObj(QParamSensor::getMaskFromRegulMode(mode), quint32(m_hideModeRegul));
}

void QZoneObj::setCurrentModeTemp(const MyZvEnum::ModeTemperature& mode, bool force, bool keep)
{
    for (QTempIo* io : qAsConst(m_tempIos))
        io->setCurrentModeTemp(mode, force, keep);
}

void QZoneObj::setCurrentModeRegul(const MyZvEnum::ModeRegulation& mode)
{
    for (QTempIo* io : qAsConst(m_tempIos))
        io->setCurrentModeRegul(mode);
}

MyZvEnum::ModeTemperature QZoneObj::stepModeTemp(bool forward) const
{
    if (m_tempIos.isEmpty())
        return MyZvEnum::ModeAuto;
    const MyZvEnum::ModeTemperature current = m_tempIos.first()->getStatus().getModeTemp();
    return stepInCycleQZoneObj(TempCycleQZoneObj, current, forward,
                               [this](MyZvEnum::ModeTemperature mode) { return hasModeTempDisplayed(mode); });
}

MyZvEnum::ModeRegulation QZoneObj::stepModeRegul(bool forward) const
{
    if (m_tempIos.isEmpty())
        return MyZvEnum::ModeHeat;
    const MyZvEnum::ModeRegulation current = m_tempIos.first()->getStatus().getModeRegul();
    return stepInCycleQZoneObj(RegulCycleQZoneObj, current, forward,
                               [this](MyZvEnum::ModeRegulation mode) { return hasModeRegulDisplayed(mode); });
}

MyZvEnum::ModeTemperature QZoneObj::getNextModeTemp() const
{
    return stepModeTemp(true);
}

MyZvEnum::ModeTemperature QZoneObj::getPreviousModeTemp() const
{
    return stepModeTemp(false);
}

MyZvEnum::ModeRegulation QZoneObj::getNextModeRegul() const
{
    return stepModeRegul(true);
}

MyZvEnum::ModeRegulation QZoneObj::getPreviousModeRegul() const
{
    return stepModeRegul(false);
}

QSet<MyZvEnum::ModeRegulation> QZoneObj::getCommonRegulationMode() const
{
    QSet<MyZvEnum::ModeRegulation> common;
    bool first = true;
    for (const QTempIo* io : m_tempIos) {
        const QParamSensor* param = io ? io->getParamSensorConst() : nullptr;
        const QSet<MyZvEnum::ModeRegulation> modes = param ? param->getSupportedRegulMode()
                                                           : QSet<MyZvEnum::ModeRegulation>();
        if (first)
            common = modes;
        else
            common.intersect(modes);
        first = false;
    }
    return common;
}

QDataStream& QZoneObj::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    MyStreamTools::writeBytes(out, m_imageXolm05.toUtf8());
    out << qint32(m_hideModeTemp) << qint32(m_hideModeRegul);
    return out;
}

QDataStream& QZoneObj::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    switch (MyStreamTools::readVersion(in, version, {1, 2})) {
    case MyStreamTools::VersionUnreadable:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj deSerializeParam")
            << "deSerializeParam"
            << "Unable to extract version of zone param NG";
        return in;
    case MyStreamTools::VersionUnknown:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj deSerializeParam (228)")
            << "deSerializeParam"
            << "Version of zone param NG not handled for" << m_name;
        return in;
    case MyStreamTools::VersionKnown:
        break;
    }

    // Read whole before anything is applied: a cut block changes nothing.
    qint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj deSerializeParam (238)") << "deSerializeParam"
                                                                               << "Unable to extract zone param NG1";
        return in;
    }
    QByteArray image;
    if (length < 0 || qint64(length) > MyStreamTools::bytesLeft(in)) {
        MyStreamTools::fail(in, length < 0 ? QDataStream::ReadCorruptData : QDataStream::ReadPastEnd);
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj deSerializeParam (244)") << "deSerializeParam"
                                                                               << "Unable to extract zone param NG2";
        return in;
    }
    image.resize(length);
    if (in.readRawData(image.data(), length) != length) {
        MyStreamTools::fail(in, QDataStream::ReadPastEnd);
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj deSerializeParam (250)") << "deSerializeParam"
                                                                               << "Unable to extract zone param NG2";
        return in;
    }
    qint32 hideTemp = qint32(m_hideModeTemp);
    qint32 hideRegul = qint32(m_hideModeRegul);
    if (version == 2) {
        in >> hideTemp;
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj deSerializeParam (258)")
                << "deSerializeParam"
                << "Unable to extract zone param NG3";
            return in;
        }
        in >> hideRegul;
        if (in.status() != QDataStream::Ok) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzoneobj deSerializeParam (263)")
                << "deSerializeParam"
                << "Unable to extract zone param NG4";
            return in;
        }
    }
    m_imageXolm05 = QString::fromUtf8(image);
    m_hideModeTemp = QParamSensor::ConfigModeTempMasks(QFlag(hideTemp));
    m_hideModeRegul = QParamSensor::ConfigModeRegulMasks(QFlag(hideRegul));
    return in;
}
