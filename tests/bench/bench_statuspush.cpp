// Status pushes through the project manager's dispatch, against the cost of
// merely decoding the same pushes. A project of 8 masters and 2,000 modules
// receives 100,000 pushes of mixed kinds; the program prints both rates and
// their ratio (the goal: applying runs at least 0.75 as fast as decoding).
//
//   taskset -c 0 build/tests/bench/bench_statuspush [pushes]

#include "core/io/qtempio.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/objects/qvarobj.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int MasterCount = 8;
constexpr int RelayModuleCount = 1200;
constexpr int ThermostatCount = 800;
constexpr int VariableCount = 50;
constexpr int DefaultPushCount = 100000;
constexpr int Rounds = 3;

int g_droppedMessages = 0;

// Log lines would measure the terminal, not the dispatch: counted, not printed.
void countMessageBench(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++g_droppedMessages;
}

QByteArray encodeBench(int type, quint32 address, const MyStatusData::IoStatusList& pairs)
{
    MyStatusData data;
    data.setType(QBaseIoDefs::TypeIo(type));
    data.setAdrAbsolue(address);
    data.setIoStatusList(pairs);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << data;
    return bytes;
}

QVariant temperatureBench(double value)
{
    MytemperatureUpdateType update;
    update.finalTemperature = value;
    return QVariant::fromValue(update);
}

// 8 masters, each the parent of its share of relay modules and thermostats,
// and the user variables the pushes address.
void buildProjectBench(MyObxManager& project, QList<quint32>& relays, QList<quint32>& thermostats)
{
    QList<QBaseModule*> masters;
    for (int m = 0; m < MasterCount; ++m) {
        auto* master = new MyJerv04Module((84u << 24) | quint32(m + 1), QVersionNumber(2));
        project.addModule(master);
        masters.append(master);
    }
    const auto attach = [&](QBaseModule* module, int index) {
        QBaseModule* master = masters.at(index % MasterCount);
        module->setParentModule(master);
        master->addChildModule(module);
        project.addModule(module);
    };
    for (int r = 0; r < RelayModuleCount; ++r) {
        auto* relay = new QMireModule((6u << 24) | quint32(r + 1), QVersionNumber(3));
        attach(relay, r);
        relays.append(relay->getAbsoluteAdr());
    }
    for (int t = 0; t < ThermostatCount; ++t) {
        auto* thermostat = new QRula01Module((10u << 24) | quint32(t + 1), QVersionNumber(3));
        attach(thermostat, t);
        thermostats.append(thermostat->getAbsoluteAdr());
    }
    for (int v = 0; v < VariableCount; ++v) {
        auto* variable = new QVarObj(quint32(v + 1));
        variable->zv2_setOffset(v + 1);
        variable->setTypeofVariable(QVarObj::VarNumeric);
        variable->setMaxi(100);
        project.getVariableList().append(variable);
    }
}

// The mix a busy installation sends: relay outputs, temperatures, the generic
// module push, variables, the day/night variable and pushes for addresses the
// project does not hold. Values alternate, so most pushes change something.
QList<QByteArray> makePushesBench(int count, const QList<quint32>& relays, const QList<quint32>& thermostats)
{
    QRandomGenerator random(20261214);
    QHash<quint64, int> flips;
    const auto flip = [&flips](quint64 key) { return (flips[key]++ & 1) == 0; };
    QList<QByteArray> pushes;
    pushes.reserve(count);
    for (int k = 0; k < count; ++k) {
        const int kind = random.bounded(100);
        if (kind < 45) {
            const quint32 address = relays.at(random.bounded(relays.size()));
            MyStatusData::IoStatusList pairs;
            const int outputs = 1 + random.bounded(3);
            for (int o = 0; o < outputs; ++o)
                pairs.append({o, QVariant(flip((quint64(address) << 8) | quint64(o)))});
            pushes.append(encodeBench(1, address, pairs));
        } else if (kind < 70) {
            const quint32 address = thermostats.at(random.bounded(thermostats.size()));
            const double value = flip(address) ? 20.5 : 21.0;
            pushes.append(encodeBench(8, address, {{0, temperatureBench(value)}}));
        } else if (kind < 80) {
            const quint32 address = relays.at(random.bounded(relays.size()));
            pushes.append(encodeBench(0, address, {{2, QVariant(flip((quint64(address) << 8) | 2))}}));
        } else if (kind < 92) {
            const int offset = 1 + random.bounded(VariableCount);
            const quint32 address = (254u << 24) | quint32(offset);
            pushes.append(encodeBench(16, address, {{0, QVariant(int(flip(address) ? 40 : 60))}}));
        } else if (kind < 96) {
            const quint32 address = (253u << 24) | 9;
            pushes.append(encodeBench(17, address, {{0, QVariant(int(flip(address)))}}));
        } else {
            pushes.append(encodeBench(1, (6u << 24) | quint32(0x7F0000 + k), {{0, QVariant(true)}}));
        }
    }
    return pushes;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : DefaultPushCount;
    MyStatusData::registerMetaType();

    MyObxManager project;
    QList<quint32> relays;
    QList<quint32> thermostats;
    buildProjectBench(project, relays, thermostats);
    const QList<QByteArray> pushes = makePushesBench(count, relays, thermostats);

    // Receivers as the trees connect them: each keeps the shared record.
    qint64 changes = 0;
    QObject::connect(&project, &MyObxManager::moduleStatusChanged, &app,
                     [&changes](QSharedPointer<MyStatusData> status, bool) { changes += status->getIoStatusList().size(); });

    qInstallMessageHandler(countMessageBench);
    qint64 bestDecode = std::numeric_limits<qint64>::max();
    qint64 bestApply = std::numeric_limits<qint64>::max();
    qint64 decodedPairs = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray& bytes : pushes) {
            const MyStatusData status(bytes);
            decodedPairs += status.getIoStatusList().size();
        }
        bestDecode = std::min(bestDecode, timer.nsecsElapsed());

        timer.restart();
        for (const QByteArray& bytes : pushes)
            project.cb_moduleStatusUpDate(MyStatusData(bytes), false);
        bestApply = std::min(bestApply, timer.nsecsElapsed());
    }
    qInstallMessageHandler(nullptr);

    const double decodeRate = count / (double(bestDecode) / 1e9);
    const double applyRate = count / (double(bestApply) / 1e9);
    std::printf("project: %d masters, %d modules; %d pushes, best of %d rounds\n", MasterCount,
                int(project.getModuleList().size()) - MasterCount, count, Rounds);
    std::printf("decode only:        %12.0f pushes/s\n", decodeRate);
    std::printf("decode + dispatch:  %12.0f pushes/s\n", applyRate);
    const double ratio = applyRate / decodeRate;
    std::printf("ratio:              %12.4f (goal >= 0.75): %s\n", ratio, ratio >= 0.75 ? "met" : "NOT met");
    std::printf("pairs decoded %lld, changes signalled %lld, log lines %d\n", decodedPairs, changes,
                g_droppedMessages);
    return 0;
}
