// Commands through a master's task manager, against a bare loopback exchange
// of the same bytes. The task manager sends N commands to a fake master one
// after the other, each with the default retries and waiting for its matched
// acknowledge; a plain QTcpSocket pair in the same process then exchanges the
// same request and acknowledge bytes N times. The program prints both rates
// and their ratio (the goal: the task manager keeps at least 95 %).
//
//   taskset -c 0 build/tests/bench/bench_taskmanager [commands]

#include "core/com/mytreatcompc.h"
#include "core/foundation/qinisettings.h"
#include "support/fakemaster.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int DefaultCommandCount = 5000;
constexpr int Rounds = 3;
constexpr int WatchdogMs = 60000;

int g_taskManagerMessages = 0;

// Log lines would measure the terminal, not the exchange: counted, not printed.
void countTaskManagerMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++g_taskManagerMessages;
}

// Commands per second through the task manager; 0 when one went unanswered.
double runTaskManagerBench(MyTreatComPc& manager, FakeMaster& master, int count)
{
    int answered = 0;
    bool failed = false;
    QEventLoop loop;
    MyFrameDec frame;
    const auto sendNext = [&] {
        if (manager.SendCmdToMaster(MyFrameDecEnum::COASKTIME, QByteArray(), MyTreatComPc::defaultRetryData(), frame)
            != MyTreatComPc::ComSuccess) {
            failed = true;
            loop.quit();
        }
    };
    const QMetaObject::Connection onAnswer =
        QObject::connect(&manager, &MyTreatComPc::newFrameReceived, &loop, [&](MyFrameDec) {
            // The fake's record of what it received is no part of the measure.
            master.clearReceived();
            if (++answered == count)
                loop.quit();
            else
                sendNext();
        });
    const QMetaObject::Connection onTimeout = QObject::connect(&manager, &MyTreatComPc::timeoutOccurs, &loop, [&] {
        failed = true;
        loop.quit();
    });
    QTimer::singleShot(WatchdogMs, &loop, [&] {
        failed = true;
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    sendNext();
    loop.exec();
    const qint64 elapsed = timer.nsecsElapsed();
    QObject::disconnect(onAnswer);
    QObject::disconnect(onTimeout);
    if (failed || answered != count)
        return 0;
    return count * 1e9 / double(elapsed);
}

// Exchanges per second of request and reply over a bare loopback TCP pair.
double runBareBench(const QByteArray& request, const QByteArray& reply, int count)
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!client.waitForConnected(5000) || !server.waitForNewConnection(5000))
        return 0;
    QTcpSocket* peer = server.nextPendingConnection();
    client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);

    QByteArray serverBuffer;
    QObject::connect(peer, &QTcpSocket::readyRead, peer, [&] {
        serverBuffer += peer->readAll();
        int end = serverBuffer.indexOf('\x03');
        while (end >= 0) {
            serverBuffer.remove(0, end + 1);
            peer->write(reply);
            end = serverBuffer.indexOf('\x03');
        }
    });

    int answered = 0;
    QByteArray clientBuffer;
    QEventLoop loop;
    QObject::connect(&client, &QTcpSocket::readyRead, &loop, [&] {
        clientBuffer += client.readAll();
        int end = clientBuffer.indexOf('\x03');
        while (end >= 0) {
            clientBuffer.remove(0, end + 1);
            if (++answered == count) {
                loop.quit();
                return;
            }
            client.write(request);
            end = clientBuffer.indexOf('\x03');
        }
    });
    QTimer::singleShot(WatchdogMs, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    client.write(request);
    loop.exec();
    const qint64 elapsed = timer.nsecsElapsed();
    if (answered != count)
        return 0;
    return count * 1e9 / double(elapsed);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : DefaultCommandCount;

    // Settings and frame logs in a folder of their own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QDir().mkpath(root.path() + "/prog");
    QIniSettings::setTestRoots(root.path() + "/docs", root.path() + "/prog", root.path() + "/config");

    qInstallMessageHandler(countTaskManagerMessage);
    double managerRate = 0;
    double bareRate = 0;
    QByteArray request;
    QByteArray reply;
    {
        QIniSettings settings;
        FakeMaster master;
        if (!master.listen()) {
            std::fprintf(stderr, "the fake master cannot listen\n");
            return 1;
        }
        MyTreatComPc manager(settings, nullptr);
        MyZvComDevice device;
        device.setUrl(master.tcpUrl(), MyZvComDevice::TargetLan, true);
        manager.joinUrl(device);
        QElapsedTimer wait;
        wait.start();
        while (manager.getSessionState() != MyZvFtdi::SessionOpened && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (manager.getSessionState() != MyZvFtdi::SessionOpened) {
            std::fprintf(stderr, "no session to the fake master\n");
            return 1;
        }
        MyFrameDec frame;
        frame.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_REQUESTED, MyFrameDecEnum::ADR_NONE,
                        MyFrameDecEnum::PRIORITY_1, manager.getPcComType(), MyFrameDecEnum::TXRX_MASTER, 0, 0,
                        MyFrameDecEnum::COASKTIME, QByteArray());
        request = frame.getFrame(MyFrameDecEnum::FORMAT_STX_HEX_ETX);
        FakeMasterFrame asked;
        FakeMasterFrame::fromWire(request, asked);
        reply = FakeMaster::ackFor(asked).toWire();

        for (int round = 0; round < Rounds; ++round) {
            master.clearReceived();
            managerRate = std::max(managerRate, runTaskManagerBench(manager, master, count));
            bareRate = std::max(bareRate, runBareBench(request, reply, count));
        }
    }
    qInstallMessageHandler(nullptr);
    QIniSettings::setTestRoots(QString(), QString());

    std::printf("%d commands of %d bytes, acknowledges of %d bytes, best of %d rounds\n", count,
                int(request.size()), int(reply.size()), Rounds);
    std::printf("task manager:   %12.0f frames/s\n", managerRate);
    std::printf("bare loopback:  %12.0f frames/s\n", bareRate);
    const double ratio = bareRate > 0 ? managerRate / bareRate : 0.0;
    std::printf("ratio:          %12.2f (goal >= 0.95): %s\n", ratio, ratio >= 0.95 ? "met" : "NOT met");
    std::printf("log lines %d\n", g_taskManagerMessages);
    return managerRate > 0 && bareRate > 0 ? 0 : 1;
}
