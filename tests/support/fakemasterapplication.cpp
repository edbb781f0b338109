#include "support/fakemaster.h"
#include "support/testports.h"

#include "core/com/myframedecenum.h"
#include "core/transfer/myfilemanagerserver.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTimer>

namespace fakemasterapplication {

const QString dataFolder = QStringLiteral("/usr/local/data/qxjerv02os");
constexpr quint8 coSetData = 31;
constexpr quint8 coNack = 2;
constexpr quint8 coInitReport = 47;
constexpr quint8 coSendTask = 99;

} // namespace fakemasterapplication

FakeMasterFrame FakeMaster::masterFrame(quint8 command, const QByteArray& data)
{
    FakeMasterFrame frame;
    frame.sendMode = 1;
    frame.priority = 0x40;
    frame.txType = 0;
    frame.rxType = 2;
    frame.command = command;
    frame.data = data;
    return frame;
}

void FakeMaster::setApplicationFolder(const QString& folder)
{
    m_applicationFolder = QDir::cleanPath(folder);
    enableFileTransfer(m_applicationFolder);
    if (m_fileServerPort == 0)
        m_fileServerPort = testReservedLoopbackPort();
    m_transferServer->setPort(m_fileServerPort);
}

QString FakeMaster::applicationPathFor(const QString& remotePath) const
{
    const QString prefix = fakemasterapplication::dataFolder + QLatin1Char('/');
    if (m_applicationFolder.isEmpty() || !remotePath.startsWith(prefix))
        return remotePath;
    return m_applicationFolder + QLatin1Char('/') + remotePath.mid(prefix.size());
}

void FakeMaster::eraseApplicationFor(const FakeMasterFrame& frame)
{
    if (m_applicationFolder.isEmpty() || frame.command != fakemasterapplication::coSetData || frame.data.size() != 7
        || quint8(frame.data.at(0)) != quint8(m_absoluteAddress >> 24) || frame.data.at(1) != 3
        || frame.data.mid(2) != MyFrameDecEnum::guardWord())
        return;
    ++m_applicationErases;
    QFile::remove(m_applicationFolder + QStringLiteral("/zorvapp.obx"));
}

void FakeMaster::afterFileStored(int finishCode, const QString& path)
{
    if (finishCode != MyFileManagerServer::FinishOk || m_applicationFolder.isEmpty()
        || QDir::cleanPath(path) != m_applicationFolder + QStringLiteral("/zorvapp.obx"))
        return;
    if (m_busyInitSteps >= 0) {
        m_initialising = true;
        m_initStepsReported = 0;
        return;
    }
    QList<FakeMasterFrame> frames;
    frames << masterFrame(fakemasterapplication::coSendTask, QByteArray(1, 2))
           << masterFrame(fakemasterapplication::coSendTask, QByteArray(1, 3));
    if (m_initOutcome == 0) {
        frames << masterFrame(fakemasterapplication::coSendTask, QByteArray(1, 35))
               << masterFrame(fakemasterapplication::coInitReport, QByteArray());
    } else if (m_initOutcome > 0) {
        frames << masterFrame(fakemasterapplication::coNack,
                                                    QByteArray(1, char(m_initOutcome)));
    }
    // The master loads the application after the transfer's report.
    QTimer::singleShot(m_initDelayMs, this, [this, frames] {
        for (const FakeMasterFrame& frame : frames)
            sendFrameToAll(frame);
    });
}

void FakeMaster::reportInitStep()
{
    if (!m_initialising)
        return;
    static const char steps[] = {2, 3, 43, 37, 38, 48, 13};
    if (m_initStepsReported < m_busyInitSteps) {
        sendFrameToAll(masterFrame(fakemasterapplication::coSendTask,
                                   QByteArray(1, steps[m_initStepsReported % int(sizeof(steps))])));
        ++m_initStepsReported;
        return;
    }
    m_initialising = false;
    sendFrameToAll(masterFrame(fakemasterapplication::coSendTask, QByteArray(1, 35)));
    sendFrameToAll(masterFrame(fakemasterapplication::coInitReport, QByteArray()));
}
