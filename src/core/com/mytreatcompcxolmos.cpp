// The operating-system upload to a network module: the master is asked
// whether the module is on the LAN and for its IPv4 address, a local
// interface in the module's subnet is looked for, and the file goes by
// anonymous FTP.

#include "core/com/mytreatcompc.h"

#include "core/modules/ip/mybaseipmodule.h"
#include "core/modules/qbasemodule.h"

#include <QDebug>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTimer>

namespace {

enum XolmOsStep : qint32 {
    XolmOsAddress = 0,
    XolmOsLanStatus = 1,
    XolmOsUploaded = 3,
};

constexpr qint32 XolmOsInterval = 40;
constexpr quint8 XolmOsRetries = 1;
constexpr quint8 XolmOsAddressRequest = 0x04;
constexpr quint8 XolmOsAddressAnswer = 0x03;
constexpr int XolmOsMinPrefix = 8;

MyTreatComPc::retryParams xolmOsRetry(MyFrameDecEnum::HDR_Command reply, quint8 matchData1)
{
    MyTreatComPc::retryParams retry;
    retry.retryInterval = XolmOsInterval;
    retry.retryCount = XolmOsRetries;
    retry.expectedReplies = {{reply, 0, matchData1}};
    return retry;
}

// A name that stays one file in the module's folder.
bool xolmOsRemoteNameAcceptable(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")) || name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('#'))
        || name.contains(QLatin1Char('%')))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The modules that keep their files under /public/.
bool xolmOsPublicFolder(quint8 moduleType)
{
    static const QSet<quint8> publicTypes {72, 82, 83, 84, 85, 93, 103};
    return publicTypes.contains(moduleType);
}

quint32 xolmOsRead32(const QByteArray& data, int at)
{
    return (quint32(quint8(data.at(at))) << 24) | (quint32(quint8(data.at(at + 1))) << 16)
        | (quint32(quint8(data.at(at + 2))) << 8) | quint32(quint8(data.at(at + 3)));
}

// A module address one can send a file to.
bool xolmOsUnicast(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::AnyIPv4)
        && address != QHostAddress(QHostAddress::Broadcast) && !address.isMulticast();
}

// The first entry of an interface that is up and running whose subnet holds address.
bool xolmOsReachable(const QHostAddress& address)
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            // An entry of unknown or zero prefix would take in every address.
            const int prefix = entry.prefixLength();
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol || prefix < XolmOsMinPrefix || prefix > 32)
                continue;
            if (address.isInSubnet(entry.ip(), prefix))
                return true;
        }
    }
    return false;
}

} // namespace

MyTreatComPc::ComError MyTreatComPc::subTask_SendXolmOSFile(QBaseModule* module, QFile* file,
                                                           const QPair<QString, QString>& names)
{
    // A missing file is reported as a missing module.
    const ComError started = startSubTask(file ? module : nullptr, SubTaskSendXolmOs, [&]() -> ComError {
        if (!xolmOsRemoteNameAcceptable(names.second)) {
            qWarning().noquote() << "Remote file name refused:" << names.second;
            return ComTaskData;
        }
        m_ftpRemoteName = names.second;
        m_ftpFile = file;
        m_ftpModule = module;
        m_ftpStep = XolmOsLanStatus;
        return ComSuccess;
    });
    if (started != ComSuccess)
        return started;
    MyFrameDec frame;
    const ComError error = SendCmdToModule(MyFrameDecEnum::COETHSTAT, module, QByteArray(),
                                           xolmOsRetry(MyFrameDecEnum::COETHSTAT, 0), frame,
                                           MyFrameDecEnum::ACK_REQUESTED);
    if (error != ComSuccess)
        cb_closeSubTask(TaskTimeout);
    return error;
}

void MyTreatComPc::cb_treat_subTaskSendXolmOs(MyFrameDec reply)
{
    const QByteArray& data = reply.getConstData();
    // A refusal closes the request: nothing else would answer it.
    if ((m_ftpStep == XolmOsLanStatus || m_ftpStep == XolmOsAddress) && armOsRefused(reply))
        return;
    if (!m_ftpModule) {
        qWarning().noquote() << "Upload step without a module";
        queueCloseSubTask(TaskError);
        return;
    }
    switch (m_ftpStep) {
    case XolmOsLanStatus: {
        if (reply.getCommand() != MyFrameDecEnum::COETHSTAT || data.isEmpty())
            return;
        const QString name = m_ftpModule->getModuleName();
        auto* ipModule = dynamic_cast<MyBaseIpModule*>(m_ftpModule);
        if (!ipModule) {
            qWarning().noquote() << "Module" << name << "is not an Ethernet module";
            queueCloseSubTask(TaskError);
            return;
        }
        ipModule->setConnected((quint8(data.at(0)) & 0x01) != 0);
        if (!ipModule->isConnected()) {
            qWarning().noquote() << "Module" << name << "not connected to LAN";
            emit taskInfo(tr("Not connected to LAN !"), SubTaskSendXolmOs, 0, ComFailure);
            queueCloseSubTask(TaskError);
            return;
        }
        qWarning().noquote() << "Module" << name << "connected to LAN, continue";
        m_ftpStep = XolmOsAddress;
        startXolmWait(m_ftpAddressWaitMs);
        MyFrameDec frame;
        if (SendCmdToModule(MyFrameDecEnum::COETH, m_ftpModule, QByteArray(1, char(XolmOsAddressRequest)),
                            xolmOsRetry(MyFrameDecEnum::COETH, XolmOsAddressAnswer), frame,
                            MyFrameDecEnum::ACK_REQUESTED)
            != ComSuccess) {
            qWarning().noquote() << "Unable to send frame";
            queueCloseSubTask(TaskError);
        }
        return;
    }
    case XolmOsAddress: {
        if (reply.getCommand() != MyFrameDecEnum::COETH || data.size() < 6
            || quint8(data.at(0)) != XolmOsAddressAnswer)
            return;
        const QByteArray guard = MyFrameDecEnum::guardWord();
        if (data.mid(1, guard.size()) == guard) {
            // Not the address answer: the request waits on for it, from the
            // items after this one.
            startRetryTimer(getRetryFrame(), xolmOsRetry(MyFrameDecEnum::COETH, XolmOsAddressAnswer));
            if (m_currentItemNumber != 0)
                m_pendingAfterItem = m_currentItemNumber;
            return;
        }
        const quint8 type = quint8(data.at(1));
        if (!(type & MyFrameDecEnum::ETH_IP4) && (type & 0x7E)) {
            qWarning().noquote() << "Only IPv4 handled";
            queueCloseSubTask(TaskError);
            return;
        }
        const QHostAddress address(xolmOsRead32(data, 2));
        const bool withNetmask = data.size() >= 10;
        const QHostAddress netmask = withNetmask ? QHostAddress(xolmOsRead32(data, 6)) : QHostAddress();
        startXolmUpload(address, netmask, withNetmask);
        return;
    }
    case XolmOsUploaded:
        if (m_ftpFile)
            m_ftpFile->close();
        queueCloseSubTask(TaskOk);
        return;
    default:
        qDebug().noquote() << "Error unexpected Send XOLM OS taskIndex" << m_ftpStep;
        queueCloseSubTask(TaskError);
        return;
    }
}

void MyTreatComPc::startXolmUpload(const QHostAddress& address, const QHostAddress& netmask, bool withNetmask)
{
    if (!xolmOsUnicast(address) || !xolmOsReachable(address)) {
        emit taskInfo(tr("No network interface can reach the module at address %1/%2 !")
                          .arg(address.toString(), withNetmask ? netmask.toString() : QString()),
                      SubTaskSendXolmOs, 0, ComFailure);
        queueCloseSubTask(TaskError);
        return;
    }
    // The name was checked at the start; setPath keeps it one literal path.
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setUserName(QStringLiteral("anonymous"));
    url.setPassword(QString());
    url.setHost(address.toString());
    url.setPort(m_ftpPort);
    const QString folder = xolmOsPublicFolder(m_ftpModule->getModuleType()) ? QStringLiteral("/public/")
                                                                             : QStringLiteral("/");
    url.setPath(folder + m_ftpRemoteName, QUrl::DecodedMode);
    if (!url.isValid()) {
        qWarning().noquote() << "Invalid upload URL" << url.errorString();
        queueCloseSubTask(TaskError);
        return;
    }
    if (!m_ftpFile->open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Unable to open" << m_ftpFile->fileName() << m_ftpFile->errorString();
        queueCloseSubTask(TaskError);
        return;
    }
    // Owned until its upload ends, and by the task manager if that goes first.
    m_ftpManager = new QNetworkAccessManager(this);
    m_ftpManager->clearAccessCache();
    m_ftpManager->clearConnectionCache();
    connect(m_ftpManager, &QNetworkAccessManager::finished, this, &MyTreatComPc::cb_networkAccessManager_finished);
    m_ftpReply = m_ftpManager->put(QNetworkRequest(url), m_ftpFile);
    connect(m_ftpReply, &QNetworkReply::uploadProgress, this, &MyTreatComPc::cb_networkReply_uploadProgress);
    startXolmWait(m_ftpStallMs);
    // A stopped sub-task stops its upload, so that it ends once.
    const quint32 serial = m_subTaskSerial;
    QNetworkReply* upload = m_ftpReply;
    connect(this, &MyTreatComPc::endofSubTask, upload, [this, serial, upload] {
        if (m_subTaskSerial != serial && m_ftpReply == upload && upload->isRunning())
            upload->abort();
    });
}

void MyTreatComPc::startXolmWait(int ms)
{
    if (!m_ftpWaitTimer) {
        m_ftpWaitTimer = new QTimer(this);
        m_ftpWaitTimer->setSingleShot(true);
        connect(m_ftpWaitTimer, &QTimer::timeout, this, &MyTreatComPc::xolmWaitTimeout);
    }
    m_ftpWaitSerial = m_subTaskSerial;
    m_ftpWaitTimer->start(ms);
}

void MyTreatComPc::xolmWaitTimeout()
{
    if (m_currentSubTask != SubTaskSendXolmOs || m_subTaskSerial != m_ftpWaitSerial)
        return;
    if (m_ftpReply) {
        // Aborting ends the upload through its finished signal, in error.
        if (m_ftpReply->isRunning()) {
            qWarning().noquote() << "FTP upload stalled for" << m_ftpStallMs << "ms, abort";
            m_ftpReply->abort();
        }
        return;
    }
    if (m_ftpStep == XolmOsAddress) {
        qWarning().noquote() << "No address answer from the module within" << m_ftpAddressWaitMs << "ms";
        stopRetryTimer();
        closePending();
        emit taskInfo(tr("The module did not give its address !"), SubTaskSendXolmOs, 1, ComTaskNoAnswer);
        queueCloseSubTask(TaskTimeout);
    }
}

void MyTreatComPc::cb_networkReply_uploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (m_ftpWaitTimer && m_ftpWaitTimer->isActive())
        m_ftpWaitTimer->start(m_ftpStallMs);
    if (bytesTotal > 0)
        emit subtask_upDateProcent(int(bytesSent * 100 / bytesTotal));
}

void MyTreatComPc::cb_networkAccessManager_finished(QNetworkReply* reply)
{
    auto* manager = qobject_cast<QNetworkAccessManager*>(sender());
    if (!manager || !reply)
        return;
    manager->clearAccessCache();
    manager->clearConnectionCache();
    qWarning().noquote() << "ftpUploadFinish" << (reply->isFinished() ? "true" : "false") << reply->url().toString();
    // An upload stopped with its sub-task ends nothing more.
    const bool running = m_currentSubTask == SubTaskSendXolmOs && reply == m_ftpReply;
    if (running) {
        m_lastError = ComSuccess;
        m_ftpStep = XolmOsUploaded;
        if (reply->error() != QNetworkReply::NoError) {
            qWarning().noquote() << "Error occurs" << reply->errorString() << int(reply->error());
            m_lastError = ComFailure;
            emit taskInfo(reply->errorString(), SubTaskSendXolmOs, 3, ComFailure);
            queueCloseSubTask(TaskError);
        } else {
            queueSubTaskStep(&MyTreatComPc::cb_treat_subTaskSendXolmOs, MyFrameDec());
        }
    }
    reply->deleteLater();
    manager->deleteLater();
    if (reply == m_ftpReply) {
        m_ftpReply = nullptr;
        m_ftpManager = nullptr;
        if (m_ftpFile)
            m_ftpFile->close();
    }
}
