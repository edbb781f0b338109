#include "core/io/qvokenoutio.h"

#include "core/foundation/mylogrepeats.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>

namespace {

// The icons of one function on one LCD push-button family.
struct FrameIcons
{
    QString off;
    QString on;
};

FrameIcons iconsFor(int function, bool jalen)
{
    auto both = [](const char* icon) { return FrameIcons{QLatin1String(icon), QLatin1String(icon)}; };
    switch (function) {
    case QVokenOutIo::FunctionTemperature:
        return both(jalen ? ":/Icons/JalenTemp" : ":/Icons/VokenTemp");
    case QVokenOutIo::FunctionSound:
        return both(jalen ? ":/Icons/JalenSound" : ":/Icons/VokenSound");
    case QVokenOutIo::FunctionClock:
        return both(jalen ? ":/Icons/JalenClock" : ":/Icons/VokenClock");
    case QVokenOutIo::FunctionXhumo:
    case QVokenOutIo::FunctionXkola:
    case QVokenOutIo::FunctionHvac:
        return both(jalen ? ":/Icons/JalenFan" : ":/Icons/VokenFan");
    default:
        break;
    }
    if (jalen)
        return {QStringLiteral(":/Icons/JalenOutOff"), QStringLiteral(":/Icons/JalenOutOn")};
    return {QStringLiteral(":/Icons/VokenIcoOff"), QStringLiteral(":/Icons/VokenIcoOn")};
}

} // namespace

QVokenOutIo::QVokenOutIo(QBaseModule* module, int number)
    : QBaseIo(module, QBaseIoDefs::TypeVokenOutIo, number)
{
    m_onChangeEnabled = true;
    m_ledAutoFollow = true;
    setEnableForSimulation(false);
    setEnableForRestore(false);
    setHiddenScreen(true);
    const int ioType = int(getQBaseIoType());
    setConditionActions({MyCondition::CondActOn, MyCondition::CondActOff}, ioType);
    m_outParam = std::make_unique<QParamVokenOut>();
    // Also gives the frames of the LCD push-buttons their plain output icons.
    setTypeOutput(FunctionNone);
}

QVokenOutIo::~QVokenOutIo() = default;

bool QVokenOutIo::setTorIoStatus(bool on)
{
    if (on == m_iconStatus && isInitialStatusReceived())
        return false;
    m_iconStatus = on;
    setInitialStatus(true);
    return true;
}

bool QVokenOutIo::getIconStatus() const
{
    return m_iconStatus;
}

QString QVokenOutIo::getLabelStatus() const
{
    // The icon alone shows the frame's state.
    return QString();
}

MyCondition::ConditionResult QVokenOutIo::isStatusMatches(const MyCondition::EnumConditionAction& action,
                                                          const QVariant& value) const
{
    Q_UNUSED(value)
    switch (action) {
    case MyCondition::CondActOn:
        return m_iconStatus ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActOff:
        return m_iconStatus ? MyCondition::CondNotMet : MyCondition::CondMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qvokenoutio Action")
            << "Action" << int(action) << "not handled for QVokenOutIo";
        return MyCondition::CondNotApplicable;
    }
}

void QVokenOutIo::resetStatus()
{
    setInitialStatus(false);
    m_iconStatus = false;
}

void QVokenOutIo::setTypeOutput(int type)
{
    switch (type) {
    case FunctionButton:
    case FunctionTemperature:
    case FunctionSound:
    case FunctionClock:
    case FunctionXhumo:
    case FunctionPictureOutput7:
    case FunctionPictureOutput8:
    case FunctionXkola:
    case FunctionHvac:
        m_outputFunctionType = type;
        break;
    default:
        m_outputFunctionType = FunctionNone;
        break;
    }

    const QBaseModule* module = getModule();
    if (!module)
        return;
    const QBaseModuleDefs::ModuleType moduleType = module->getModuleType();
    if (moduleType != QBaseModuleDefs::XVOKEN01 && moduleType != QBaseModuleDefs::XJALEN02)
        return;
    const FrameIcons icons = iconsFor(m_outputFunctionType, moduleType == QBaseModuleDefs::XJALEN02);
    setIconOff(icons.off);
    setIconOn(icons.on);
}

void QVokenOutIo::setPictureDataList(const QList<MyZvEnum::pictureListData>& list)
{
    // Assigning an equal list would only drop the sharing with the caller's copy.
    if (list.isSharedWith(m_pictureList) || list == m_pictureList)
        return;
    m_pictureList = list;
}

void QVokenOutIo::addPictureData(const MyZvEnum::pictureListData& picture)
{
    m_pictureList.append(picture);
}

void QVokenOutIo::serializeParam(QDataStream& out) const
{
    out << ParamVersion;
    QBaseIo::serializeParam(out);
}

void QVokenOutIo::deSerializeParam(QDataStream& in)
{
    qint32 version = 0;
    if (!readParamVersion(in, "QVokenOutIo", version, {ParamVersion}))
        return;
    QBaseIo::deSerializeParam(in);
}
