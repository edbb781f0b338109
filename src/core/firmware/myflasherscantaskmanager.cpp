#include "core/firmware/myflasherscantaskmanager.h"

#include "core/com/myframedec.h"
#include "core/com/myzvcomdevice.h"
#include "core/foundation/mylogrepeats.h"
#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myappinformation.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

namespace FlasherScanSteps {

// Data kinds of the master's COASKDATA requests and CODATA answers.
constexpr qint8 AskAppHeader = 1;
constexpr quint8 AppHeaderAnswer = 2;
constexpr qint8 AskNtp = 5;
constexpr quint8 NtpAnswer = 6;
constexpr qint8 AskCloud = 19;
constexpr quint8 CloudAnswer = 21;
// A touch screen asks and answers its cloud state with kind 1.
constexpr quint8 TouchScreenCloud = 1;
constexpr qint8 EthAskAddress = 4;
constexpr quint8 EthAddressAnswer = 3;
constexpr quint8 BusVersionRetries = 2;

bool isMasterType(int type)
{
    switch (type) {
    case QBaseModuleDefs::XJERV01:
    case QBaseModuleDefs::XUPOK01:
    case QBaseModuleDefs::XJERV02:
    case QBaseModuleDefs::XJERV03:
    case QBaseModuleDefs::XJERV04:
    case QBaseModuleDefs::XUPOK02:
    case QBaseModuleDefs::XJERV05:
        return true;
    default:
        return false;
    }
}

bool asksOsVersion(int type)
{
    switch (type) {
    case QBaseModuleDefs::XJERV02:
    case QBaseModuleDefs::XJERV03:
    case QBaseModuleDefs::XJERV04:
    case QBaseModuleDefs::XOLM05:
    case QBaseModuleDefs::XUPOK02:
    case QBaseModuleDefs::XJERV05:
    case QBaseModuleDefs::XBATO01:
        return true;
    default:
        return false;
    }
}

// A virtual module whose serial lies in the top range stands for no device.
bool isUnaskedVirtual(const QBaseModule* module)
{
    return module->isVirtualModule()
        && (module->getAbsoluteAdr() & 0xFFFFFF) > MyFlasherScanTaskManager::LastAskedVirtualSerial;
}

MyBaseIpModule* askableIpModule(QBaseModule* module)
{
    if (!module->isBaseIpModule() || module->isVirtualModule() || module->isAway())
        return nullptr;
    return dynamic_cast<MyBaseIpModule*>(module);
}

} // namespace FlasherScanSteps


MyFlasherScanTaskManager::MyFlasherScanTaskManager(QObject* parent, MyTreatComPc* taskManager,
                                                   const QList<QBaseModule*>& modules)
    : QObject(parent)
    , m_taskManager(taskManager)
    , m_project(taskManager ? taskManager->getLinkedObx() : nullptr)
    , m_modules(modules)
{
    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &MyFlasherScanTaskManager::cb_stepTimer_timeout);
}

MyFlasherScanTaskManager::~MyFlasherScanTaskManager() = default;

QString MyFlasherScanTaskManager::taskKey(MyFlasherEnums::EnumTask index)
{
    const char* key = QMetaEnum::fromType<MyFlasherEnums::EnumTask>().valueToKey(int(index));
    return key ? QString::fromLatin1(key) : QString::number(int(index));
}

void MyFlasherScanTaskManager::cb_initTaskManager(bool diagno)
{
    if (!m_taskManager || !m_taskManager->isConnected()) {
        m_taskIndex = MyFlasherEnums::SubTaskDone;
        return;
    }
    m_modCpt = 0;
    m_runDiag = diagno;
    m_taskIndex = MyFlasherEnums::SubTaskBegin;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void MyFlasherScanTaskManager::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    m_stepTimer->stop();
    QByteArray data;
    MyFrameDec frame;
    RetryParams params = MyTreatComPc::defaultRetryData();
    if (!m_taskManager || !m_taskManager->isConnected()) {
        emit formEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::BigEndian);
    switch (taskStatus) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
    case MyTreatComPc::TaskWarning:
        checkForError(executeTaskStep(data, &stream, frame, params));
        break;
    case MyTreatComPc::TaskError:
    case MyTreatComPc::TaskAborted:
    case MyTreatComPc::TaskTimeoutInTask:
    case MyTreatComPc::TaskErrorVersion:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherscantaskmanager ### !! Task Error !! ###").noquote()
            << "### !! Task Error !! ###" << taskKey(m_taskIndex);
        emit formEndOfTask(taskStatus);
        break;
    case MyTreatComPc::TaskTimeout:
        if (retryAfterTimeout(taskStatus))
            checkForError(executeTaskStep(data, &stream, frame, params));
        break;
    default:
        break;
    }
}

void MyFlasherScanTaskManager::cb_MyFlasherFrameProcessor_errorSendFrame(MyTreatComPc::ComError error)
{
    m_stepTimer->stop();
    emit masterDisconnected();
    emit errorSendFrame(QStringLiteral("<font color=red>") + tr("Master disconnected.") + QStringLiteral("</font>"));
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherscantaskmanager Disconnect").noquote()
        << "Disconnect" << int(error) << "for task" << taskKey(m_taskIndex);
    m_taskIndex = MyFlasherEnums::SubTaskDone;
}

void MyFlasherScanTaskManager::cb_nextModCpt()
{
    ++m_modCpt;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::executeTaskStep(QByteArray& data, QDataStream* stream,
                                                                 MyFrameDec& frame, RetryParams& params)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherscantaskmanager Flasher executed task").noquote()
        << "Flasher executed task" << taskKey(m_taskIndex);
    ComError error = MyTreatComPc::ComSuccess;
    switch (m_taskIndex) {
    case MyFlasherEnums::SubTaskBegin:
        error = subTaskBegin(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskMasterVersion:
        error = subTaskMasterVersion(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskAppVersion:
        error = subTaskAppVersion(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskMasterTime:
        error = subtaskMasterTime(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskMasterNtp:
        error = subTaskMasterNtp(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskGetModBusVersion:
        error = subTaskGetModBusVersion(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskGetModOSVersion:
        error = subTaskGetModOsVersion(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskGetModCloudStatus:
        error = subTaskGetModCloudStatus(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskGetModIP:
        error = subTaskGetModIP(data, stream, frame, params);
        break;
    case MyFlasherEnums::SubTaskDone:
        emit formEndOfTask(MyTreatComPc::TaskOk);
        break;
    default:
        emit formEndOfTask(MyTreatComPc::TaskError);
        break;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherscantaskmanager Flasher executing task").noquote()
        << "Flasher executing task" << taskKey(m_taskIndex);
    return error;
}

qint8 MyFlasherScanTaskManager::masterType() const
{
    return qint8(m_taskManager->getComDevice().getModType());
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskBegin(QByteArray& data, QDataStream* stream,
                                                              MyFrameDec& frame, RetryParams& params)
{
    Q_UNUSED(stream)
    params.expectedReplies = {{MyFrameDecEnum::COVERSION, 0, 0}};
    emit taskStatus(tr("Requesting Master version..."));
    const ComError error = m_taskManager->SendCmdToMaster(MyFrameDecEnum::COASKVERSION, data, params, frame);
    if (error == MyTreatComPc::ComSuccess)
        m_taskIndex = MyFlasherEnums::SubTaskMasterVersion;
    return error;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskMasterVersion(QByteArray& data, QDataStream* stream,
                                                                      MyFrameDec& frame, RetryParams& params)
{
    if (m_busScanOnly) {
        m_modCpt = 0;
        m_taskIndex = MyFlasherEnums::SubTaskGetModBusVersion;
        return subTaskGetModBusVersion(data, stream, frame, params);
    }
    if (!bufferContainsSVAPP()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherscantaskmanager The data received does not fit").noquote()
            << "The data received does not fit in SVAPP structure";
        emit formEndOfTask(MyTreatComPc::TaskError);
        return MyTreatComPc::ComSuccess;
    }
    params = MyTreatComPc::retry2_5Sec_Data();
    params.expectedReplies = {{MyFrameDecEnum::CODATA, quint8(masterType()), FlasherScanSteps::AppHeaderAnswer}};
    *stream << masterType() << FlasherScanSteps::AskAppHeader;
    emit taskStatus(tr("Requesting application version..."));
    const ComError error = m_taskManager->SendCmdToMaster(MyFrameDecEnum::COASKDATA, data, params, frame);
    if (error == MyTreatComPc::ComSuccess)
        m_taskIndex = MyFlasherEnums::SubTaskAppVersion;
    return error;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskAppVersion(QByteArray& data, QDataStream* stream,
                                                                   MyFrameDec& frame, RetryParams& params)
{
    Q_UNUSED(stream)
    params = MyTreatComPc::retry2_5Sec_Data();
    params.expectedReplies = {{MyFrameDecEnum::COTIME, 0, 0}};
    const ComError error = m_taskManager->SendCmdToMaster(MyFrameDecEnum::COASKTIME, data, params, frame);
    if (error == MyTreatComPc::ComSuccess)
        m_taskIndex = MyFlasherEnums::SubTaskMasterTime;
    return error;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subtaskMasterTime(QByteArray& data, QDataStream* stream,
                                                                   MyFrameDec& frame, RetryParams& params)
{
    params = MyTreatComPc::retry2_5Sec_Data();
    params.expectedReplies = {{MyFrameDecEnum::CODATA, 0, FlasherScanSteps::NtpAnswer}};
    *stream << masterType() << FlasherScanSteps::AskNtp;
    emit taskStatus(tr("Requesting Master NTP info..."));
    const ComError error = m_taskManager->SendCmdToMaster(MyFrameDecEnum::COASKDATA, data, params, frame);
    if (error == MyTreatComPc::ComSuccess)
        m_taskIndex = MyFlasherEnums::SubTaskMasterNtp;
    return error;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskMasterNtp(QByteArray& data, QDataStream* stream,
                                                                  MyFrameDec& frame, RetryParams& params)
{
    emit taskStatus(tr("Requesting module NTP info (%1/%2)...").arg(QStringLiteral("0")).arg(m_modules.size()));
    m_modCpt = 0;
    if (!m_runDiag) {
        m_taskIndex = MyFlasherEnums::SubTaskDone;
        emit formEndOfTask(MyTreatComPc::TaskOk);
        return MyTreatComPc::ComSuccess;
    }
    m_taskIndex = MyFlasherEnums::SubTaskGetModBusVersion;
    return subTaskGetModBusVersion(data, stream, frame, params);
}

MyTreatComPc::ComError MyFlasherScanTaskManager::sendToModule(MyFrameDecEnum::HDR_Command command,
                                                              QBaseModule* module, const QByteArray& data,
                                                              MyFrameDec& frame, const RetryParams& params)
{
    ComError error = MyTreatComPc::ComSuccess;
    if (module->getModuleType() == QBaseModuleDefs::XBVOKD500)
        error = m_taskManager->SendCmdToLightBus(command, module->getParentModule().second, module, data, params,
                                                 frame, MyFrameDecEnum::ACK_REQUESTED);
    else
        error = m_taskManager->SendCmdToModule(command, module, data, params, frame, MyFrameDecEnum::ACK_REQUESTED);
    if (error == MyTreatComPc::ComSuccess) {
        int ms = m_stepTimeoutMs;
        if (ms == 0) {
            const int interval = qMax(m_taskManager->getRetryFloorMs(),
                                      int(params.retryInterval) * m_taskManager->getRetryTickMs());
            ms = interval * (int(params.retryCount) + 1);
        }
        m_stepTimer->start(ms);
    }
    return error;
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModBusVersion(QByteArray& data, QDataStream* stream,
                                                                         MyFrameDec& frame, RetryParams& params)
{
    const int count = m_modules.size();
    for (; m_modCpt < count; ++m_modCpt) {
        QBaseModule* module = m_modules.at(m_modCpt);
        emit taskStatus(tr("Requesting module diagnostic info (%1/%2)...").arg(m_modCpt + 1).arg(count));
        if (!module)
            continue;
        if (!m_busScanOnly)
            module->setAway(false);
        if (FlasherScanSteps::isUnaskedVirtual(module) || module->getIs3rdPartyEth() || FlasherScanSteps::isMasterType(module->getModuleType()))
            continue;
        params.retryCount = FlasherScanSteps::BusVersionRetries;
        params.expectedReplies = {{MyFrameDecEnum::COHELLO, 0, 0}};
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myflasherscantaskmanager line 318").noquote()
            << module->getRefName() << module->getModuleName();
        return sendToModule(MyFrameDecEnum::COREADABSOLADR, module, data, frame, params);
    }
    if (m_busScanOnly) {
        emit endProgress();
        m_taskIndex = MyFlasherEnums::SubTaskDone;
        emit formEndOfTask(MyTreatComPc::TaskOk);
        return MyTreatComPc::ComSuccess;
    }
    m_taskIndex = MyFlasherEnums::SubTaskGetModOSVersion;
    emit taskStatus(tr("Requesting module OS version..."));
    m_modCpt = 0;
    return subTaskGetModOsVersion(data, stream, frame, params);
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModOsVersion(QByteArray& data, QDataStream* stream,
                                                                        MyFrameDec& frame, RetryParams& params)
{
    const int count = m_modules.size();
    for (; m_modCpt < count; ++m_modCpt) {
        QBaseModule* module = m_modules.at(m_modCpt);
        if (!module || FlasherScanSteps::isUnaskedVirtual(module) || module->isAway() || !FlasherScanSteps::asksOsVersion(module->getModuleType()))
            continue;
        params = MyTreatComPc::defaultRetryData();
        params.retryCount = FlasherScanSteps::BusVersionRetries;
        params.expectedReplies = {{MyFrameDecEnum::COVERSION, 0, 0}};
        module->setAway(false);
        return sendToModule(MyFrameDecEnum::COASKVERSION, module, data, frame, params);
    }
    emit taskStatus(tr("Asking cloud status to Ethernet modules (%1/%2)...").arg(QStringLiteral("0")).arg(count));
    m_modCpt = 0;
    m_taskIndex = MyFlasherEnums::SubTaskGetModCloudStatus;
    return subTaskGetModCloudStatus(data, stream, frame, params);
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModCloudStatus(QByteArray& data, QDataStream* stream,
                                                                          MyFrameDec& frame, RetryParams& params)
{
    const int count = m_modules.size();
    for (; m_modCpt < count; ++m_modCpt) {
        QBaseModule* module = m_modules.at(m_modCpt);
        MyBaseIpModule* ipModule = module ? FlasherScanSteps::askableIpModule(module) : nullptr;
        if (!ipModule || !ipModule->isCloudCapable())
            continue;
        emit taskStatus(tr("Asking cloud status to Ethernet modules (%1/%2)...").arg(m_modCpt).arg(count));
        params = MyTreatComPc::defaultRetryData();
        const qint8 type = qint8(module->getModuleType());
        switch (module->getModuleType()) {
        case QBaseModuleDefs::XJERV02:
        case QBaseModuleDefs::XJERV03:
        case QBaseModuleDefs::XJERV04:
        case QBaseModuleDefs::XUPOK02:
        case QBaseModuleDefs::XJERV05:
            *stream << type << FlasherScanSteps::AskCloud;
            params.expectedReplies = {{MyFrameDecEnum::CODATA, quint8(type), FlasherScanSteps::CloudAnswer}};
            break;
        case QBaseModuleDefs::XOLM05:
            *stream << type << qint8(FlasherScanSteps::TouchScreenCloud);
            params.expectedReplies = {{MyFrameDecEnum::CODATA, quint8(type), FlasherScanSteps::TouchScreenCloud}};
            break;
        default:
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherscantaskmanager Module").noquote()
                << "Module" << module->getRefName() << module->getModuleNameWithAdr(true, false)
                << "is not handled to get its cloud status";
            continue;
        }
        return sendToModule(MyFrameDecEnum::COASKDATA, module, data, frame, params);
    }
    emit newCloudInfo();
    emit taskStatus(tr("Asking IP configuration to Ethernet modules (%1/%2)...").arg(QStringLiteral("0")).arg(count));
    m_modCpt = 0;
    m_taskIndex = MyFlasherEnums::SubTaskGetModIP;
    return subTaskGetModIP(data, stream, frame, params);
}

MyTreatComPc::ComError MyFlasherScanTaskManager::subTaskGetModIP(QByteArray& data, QDataStream* stream,
                                                                 MyFrameDec& frame, RetryParams& params)
{
    const int count = m_modules.size();
    for (; m_modCpt < count; ++m_modCpt) {
        QBaseModule* module = m_modules.at(m_modCpt);
        if (!module || !FlasherScanSteps::askableIpModule(module))
            continue;
        emit taskStatus(tr("Asking IP configuration to Ethernet modules (%1/%2)...").arg(m_modCpt).arg(count));
        params = MyTreatComPc::defaultRetryData();
        params.expectedReplies = {{MyFrameDecEnum::COETH, 0, FlasherScanSteps::EthAddressAnswer}};
        *stream << FlasherScanSteps::EthAskAddress;
        return sendToModule(MyFrameDecEnum::COETH, module, data, frame, params);
    }
    emit endProgress();
    m_runDiag = false;
    m_taskIndex = MyFlasherEnums::SubTaskDone;
    emit formEndOfTask(MyTreatComPc::TaskOk);
    return MyTreatComPc::ComSuccess;
}

bool MyFlasherScanTaskManager::retryAfterTimeout(MyTreatComPc::returnOfTaskStatus& status)
{
    switch (m_taskIndex) {
    case MyFlasherEnums::SubTaskGetModBusVersion:
    case MyFlasherEnums::SubTaskGetModOSVersion:
    case MyFlasherEnums::SubTaskGetModIP:
        if (!m_busScanOnly && m_modCpt >= 0 && m_modCpt < m_modules.size() && m_modules.at(m_modCpt))
            m_modules.at(m_modCpt)->setAway(true);
        ++m_modCpt;
        status = MyTreatComPc::TaskWip;
        return true;
    case MyFlasherEnums::SubTaskGetModCloudStatus:
        ++m_modCpt;
        status = MyTreatComPc::TaskWip;
        return true;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myflasherscantaskmanager ### !! Task timeout !! ###").noquote()
            << "### !! Task timeout !! ###" << taskKey(m_taskIndex);
        emit formEndOfTask(MyTreatComPc::TaskTimeout);
        return false;
    }
}

void MyFlasherScanTaskManager::checkForError(ComError error)
{
    if (error == MyTreatComPc::ComSuccess)
        return;
    // The step's label gives way to why it did not leave.
    emit taskStatus(m_taskManager->getErrorText(error));
    emit displayWarning(m_taskManager->getErrorText(error));
    emit formEndOfTask(MyTreatComPc::TaskError);
}

bool MyFlasherScanTaskManager::bufferContainsSVAPP()
{
    return uint(m_taskManager->getMaxFrameLength()) >= uint(MyAppInformation::getSVAppRawSize());
}

void MyFlasherScanTaskManager::cb_stepTimer_timeout()
{
    switch (m_taskIndex) {
    case MyFlasherEnums::SubTaskGetModBusVersion:
    case MyFlasherEnums::SubTaskGetModOSVersion:
    case MyFlasherEnums::SubTaskGetModCloudStatus:
    case MyFlasherEnums::SubTaskGetModIP:
        break;
    default:
        return;
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myflasherscantaskmanager Module step without an answer it").noquote()
        << "Module step without an answer it takes" << taskKey(m_taskIndex);
    // The request may still be pending: it must not end the next module's step.
    m_taskManager->abortRetry(m_taskManager->getRetryFrame());
    cb_formTaskManager(MyTreatComPc::TaskTimeout);
}
