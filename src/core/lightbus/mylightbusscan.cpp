#include "core/lightbus/mylightbusscan.h"

#include "core/com/myframedec.h"
#include "core/foundation/mylogrepeats.h"
#include "core/infrared/myxfyroframes.h"
#include "core/lightbus/mylightbuslists.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/project/myobxmanager.h"

#include <QTimer>
#include <QtDebug>

namespace MyLightBusScanDetail {

constexpr quint8 ScanSubCommand = 6;
constexpr quint8 DriverListKind = 1;
constexpr quint8 RunningCountKind = 2;
constexpr int VersionByte = 3;
constexpr qint32 ScanRetryInterval = 5;
constexpr quint8 ScanRetryCount = 3;

} // namespace MyLightBusScanDetail

MyLightBusScan::MyLightBusScan(MyTreatComPc* taskManager, MyVedalo01Module* module, MyObxManager* project,
                               MyLightBusLists& lists, QObject* parent)
    : QObject(parent)
    , m_treatComPc(taskManager)
    , m_module(module)
    , m_project(project)
    , m_lists(lists)
{
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
}

MyLightBusScan::~MyLightBusScan()
{
    disconnectTaskManager();
    delete m_scanTimer;
}

void MyLightBusScan::startOpeningCheck()
{
    m_openingCheck = true;
    m_scanState = StateOpeningCheck;
    QMetaObject::invokeMethod(this, "cb_scanLightBusTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskWip));
}

void MyLightBusScan::startScan()
{
    // A scan ends whatever opening check is still waiting: its end is the scan's.
    m_openingCheck = false;
    m_scanState = StateScanRequested;
    cb_scanLightBusTaskManager(MyTreatComPc::TaskWip);
}

void MyLightBusScan::connectTaskManager()
{
    if (!m_treatComPc)
        return;
    connect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &MyLightBusScan::cb_scanLightBusTaskManager,
            Qt::UniqueConnection);
    connect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyLightBusScan::cb_formTreatFrame,
            Qt::UniqueConnection);
}

void MyLightBusScan::disconnectTaskManager()
{
    if (!m_treatComPc)
        return;
    disconnect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &MyLightBusScan::cb_scanLightBusTaskManager);
    disconnect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyLightBusScan::cb_formTreatFrame);
}

void MyLightBusScan::sendOpeningCheck()
{
    connectTaskManager();
    MyTreatComPc::retryParams retry = MyTreatComPc::defaultNoRetry();
    retry.expectedReplies = {{MyFrameDecEnum::COHELLO, 0, 0}};
    MyFrameDec frame;
    m_treatComPc->SendCmdToModule(MyFrameDecEnum::COREADLOCALADR, m_module, QByteArray(), retry, frame,
                                  MyFrameDecEnum::ACK_REQUESTED);
}

void MyLightBusScan::sendScanRequest()
{
    using namespace MyLightBusScanDetail;
    m_lists.clearScanLists();
    connectTaskManager();
    delete m_scanTimer;
    m_scanTimer = new QTimer;
    m_scanTimer->setInterval(s_scanTimerMs);
    connect(m_scanTimer, &QTimer::timeout, this, &MyLightBusScan::cb_timerTimeOut);
    m_scanTimer->start();
    QByteArray data;
    data.append(char(m_module->getModuleType())).append(char(ScanSubCommand));
    MyTreatComPc::retryParams retry;
    retry.retryInterval = ScanRetryInterval;
    retry.retryCount = ScanRetryCount;
    retry.expectedReplies = {{MyFrameDecEnum::COACKN, 0, 0}};
    MyFrameDec frame;
    m_scanState = StateScanRunning;
    m_treatComPc->SendCmdToModule(MyFrameDecEnum::COSETDATA, m_module, data, retry, frame,
                                  MyFrameDecEnum::ACK_REQUESTED);
}

void MyLightBusScan::cb_scanLightBusTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        QMetaObject::invokeMethod(this, "cb_scanLightBusEndOfTask", Qt::QueuedConnection,
                                  Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
        return;
    }
    if (!m_treatComPc || !m_module)
        return;
    switch (m_scanState) {
    case StateOpeningCheck:
        sendOpeningCheck();
        break;
    case StateScanRequested:
        sendScanRequest();
        break;
    case StateIdle:
        cb_scanLightBusEndOfTask(MyTreatComPc::TaskOk);
        break;
    default:
        break;
    }
}

void MyLightBusScan::cb_formTreatFrame(MyFrameDec frame)
{
    // Another module's hello, acknowledge or data is not this scan's reply.
    if (!MyXfyroFrames::isFromModule(frame, m_module))
        return;
    switch (m_scanState) {
    case StateOpeningCheck:
        if (frame.getCommand() == MyFrameDecEnum::COHELLO)
            treatHello(frame.getConstData());
        break;
    case StateScanRunning:
        if (frame.getCommand() == MyFrameDecEnum::COACKN) {
            if (m_scanTimer)
                m_scanTimer->stop();
        } else if (frame.getCommand() == MyFrameDecEnum::CODATA) {
            treatScanData(frame.getConstData());
        }
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylightbusscan Error task not handled")
            << "Error task not handled" << m_scanState;
        break;
    }
}

void MyLightBusScan::treatHello(const QByteArray& data)
{
    using namespace MyLightBusScanDetail;
    if (data.endsWith("LDR")) {
        cb_scanLightBusTaskManager(MyTreatComPc::TaskError);
        return;
    }
    // A hello without its version byte ends the check with nothing changed.
    if (data.size() > VersionByte) {
        const int version = quint8(data.at(VersionByte));
        const QVersionNumber stored = m_module->getVersion();
        const int major = stored.segmentCount() > 0 ? stored.segmentAt(0) : 0;
        if (version != major) {
            m_module->setVersion(QVersionNumber(version));
            if (m_project)
                m_project->setModified(true);
        }
    } else {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mylightbusscan Hello too short for a version")
            << "Hello too short for a version" << data.size();
    }
    cb_scanLightBusEndOfTask(MyTreatComPc::TaskOk);
    m_scanState = StateIdle;
}

void MyLightBusScan::treatScanData(const QByteArray& data)
{
    using namespace MyLightBusScanDetail;
    const quint8 type = quint8(m_module->getModuleType());
    if (data.isEmpty() || quint8(data.at(0)) != type) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylightbusscan Error Wrong Modtype")
            << "Error Wrong Modtype" << (data.isEmpty() ? QChar() : QChar(data.at(0)));
        return;
    }
    if (data.size() < 2)
        return;
    const quint8 kind = quint8(data.at(1));
    if (kind == RunningCountKind) {
        if (data.size() > 2) {
            const int count = quint8(data.at(2));
            emit driversCounted(count);
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylightbusscan Module found") << "Module found " << count;
        } else {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylightbusscan Not enought data in frame dev")
                << "Not enought data in frame dev nbr" << data.size();
        }
    } else if (kind == DriverListKind) {
        if (data.size() > 2) {
            if (data.at(2) != 0) {
                m_lists.decodeXbvokInfo(data.mid(3));
            } else {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylightbusscan No card scanned") << "No card scanned";
                emit noDriverFound();
            }
            m_scanState = StateIdle;
            cb_scanLightBusTaskManager(MyTreatComPc::TaskOk);
        } else {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylightbusscan Not enought data in frame dev")
                << "Not enought data in frame dev info" << data.size();
            m_scanState = StateIdle;
            cb_scanLightBusTaskManager(MyTreatComPc::TaskError);
        }
    }
}

void MyLightBusScan::cb_timerTimeOut()
{
    cb_scanLightBusEndOfTask(MyTreatComPc::TaskError);
}

void MyLightBusScan::cb_pushButttonStopScan()
{
    m_scanState = StateIdle;
    cb_scanLightBusEndOfTask(MyTreatComPc::TaskError);
}

void MyLightBusScan::cb_scanLightBusEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    disconnectTaskManager();
    if (m_openingCheck) {
        m_openingCheck = false;
        return;
    }
    if (m_scanTimer) {
        disconnect(m_scanTimer, nullptr, this, nullptr);
        delete m_scanTimer;
        m_scanTimer = nullptr;
    }
    emit scanEnded(status);
}
