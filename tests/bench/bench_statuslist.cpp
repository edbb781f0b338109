// The status list of a DALI interface's dialog under a busy line, against the
// cost of merging the same pushes without a list. The module's 64 DALI
// outputs and eight I/Os of other kinds are in one list; 10,000 pushes are
// merged, each followed by the list's refresh(), as the dialog does on every
// change of its module, and every 64 pushes the list is laid out and painted
// (offscreen), as a screen's frame takes in many pushes of a busy line. The
// program prints both rates and their ratio (the goal: merging, refreshing,
// laying out and painting take at most 4 times as long as merging).
//
//   taskset -c 0 build/tests/bench/bench_statuslist [pushes]

#include "core/modules/bus/qselumodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "core/status/myxseluiostatus.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/teststatusios.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace BenchStatusList {

constexpr int DaliOutputs = 64;
constexpr int DefaultPushCount = 10000;
constexpr int Rounds = 3;
constexpr int PushesPerFrame = 64;

int g_droppedMessages = 0;

// Log lines would measure the terminal: counted, not printed.
void countMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++g_droppedMessages;
}

// Shows that the frames are painted: paint events of any widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

const QList<QBaseIoDefs::TypeIo>& otherKinds()
{
    static const QList<QBaseIoDefs::TypeIo> kinds = {
        QBaseIoDefs::TypeTorIo,    QBaseIoDefs::TypeDimIo,  QBaseIoDefs::TypeTempIo, QBaseIoDefs::TypeInputIo,
        QBaseIoDefs::TypeNepoIo,   QBaseIoDefs::TypeWindIo, QBaseIoDefs::TypeCo2Io,  QBaseIoDefs::TypeOut10VIo,
    };
    return kinds;
}

struct Installation
{
    MyObxManager project;
    QList<MyZvIoObject*> objects;
    quint32 daliAddress = 0;

    Installation()
    {
        auto* dali = new QSeluModule((quint32(QBaseModuleDefs::XSELU01) << 24) | 1, QVersionNumber(3));
        for (int n = 0; n < DaliOutputs; ++n)
            objects.append(dali->createDynamicIo(QBaseIoDefs::TypeDaliIo, quint32(n)));
        project.addModule(dali);
        daliAddress = dali->getAbsoluteAdr();
        quint32 serial = 2;
        for (QBaseIoDefs::TypeIo type : otherKinds()) {
            QBaseIo* io = TestStatusIos::addIo(project, type, serial++);
            // Every I/O has its first status before the run, as on a live line.
            TestStatusIos::push(project, *io, TestStatusIos::sampleValue(type));
            objects.append(io);
        }
        for (int n = 0; n < DaliOutputs; ++n)
            project.cb_moduleStatusUpDate(daliPush(n, 1, 0), false);
    }

    static MyStatusData daliPush(int output, int level, quint32 hwState)
    {
        MyXseluIoStatus status;
        status.setValue(quint8(level));
        status.setHwStat(QFlags<MyXseluIoStatus::HwState>(int(hwState)));
        MyStatusData push;
        push.setType(QBaseIoDefs::TypeDaliIo);
        push.setAdrAbsolue((quint32(QBaseModuleDefs::XSELU01) << 24) | 1);
        push.appendStatusItem(qMakePair(output, QVariant::fromValue(status)));
        return push;
    }
};

// What a DALI line sends: levels moving on one output at a time, and now and
// then a lamp fault that the next push of that output clears. Consecutive
// pushes to one output differ.
QList<MyStatusData> makePushes(int count)
{
    QRandomGenerator random(20261214);
    QList<MyStatusData> pushes;
    pushes.reserve(count);
    QVector<int> levels(DaliOutputs, 1);
    for (int k = 0; k < count; ++k) {
        const int output = random.bounded(DaliOutputs);
        levels[output] = (levels[output] + 1 + random.bounded(98)) % 101;
        const quint32 fault = random.bounded(200) == 0 ? 0x02 : 0;
        pushes.append(Installation::daliPush(output, levels[output], fault));
    }
    return pushes;
}

} // namespace BenchStatusList

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace BenchStatusList;
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : DefaultPushCount;
    MyStatusData::registerMetaType();

    qInstallMessageHandler(countMessage);
    Installation bare;
    Installation shown;
    MyStatusListWidget list(nullptr, shown.objects);
    list.show();
    QApplication::processEvents();
    const QList<MyStatusData> pushes = makePushes(count);
    PaintCounter painted;
    app.installEventFilter(&painted);

    qint64 bestMerge = std::numeric_limits<qint64>::max();
    qint64 bestRefresh = std::numeric_limits<qint64>::max();
    qint64 bestIdle = std::numeric_limits<qint64>::max();
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const MyStatusData& push : pushes)
            bare.project.cb_moduleStatusUpDate(push, false);
        bestMerge = std::min(bestMerge, timer.nsecsElapsed());

        // The layout and paint requests that refreshes post are served by the
        // event loop, as in the program, once a frame.
        timer.restart();
        for (int first = 0; first < pushes.size(); first += PushesPerFrame) {
            const int last = std::min(int(pushes.size()), first + PushesPerFrame);
            for (int k = first; k < last; ++k) {
                shown.project.cb_moduleStatusUpDate(pushes.at(k), false);
                list.refresh();
            }
            QApplication::processEvents();
        }
        bestRefresh = std::min(bestRefresh, timer.nsecsElapsed());

        // The list's own share: refreshes after which no widget has anything new.
        timer.restart();
        for (int k = 0; k < count; ++k)
            list.refresh();
        bestIdle = std::min(bestIdle, timer.nsecsElapsed());
    }
    qInstallMessageHandler(nullptr);
    app.removeEventFilter(&painted);

    const double mergeRate = count / (double(bestMerge) / 1e9);
    const double refreshRate = count / (double(bestRefresh) / 1e9);
    std::printf("list: %d DALI outputs and %d other I/Os; %d pushes, best of %d rounds\n", DaliOutputs,
                int(otherKinds().size()), count, Rounds);
    std::printf("merge only:         %12.0f pushes/s\n", mergeRate);
    const double ratio = double(bestRefresh) / double(bestMerge);
    std::printf("merge + refresh, layout and paint: %12.0f pushes/s\n", refreshRate);
    std::printf("time ratio:         %12.2f (goal <= 4.00): %s\n", ratio, ratio <= 4 ? "met" : "NOT met");
    std::printf("refresh, nothing new: %8.0f ns, %.2f merges\n", double(bestIdle) / count,
                double(bestIdle) / double(bestMerge));
    std::printf("log lines %d, widgets painted %d times\n", g_droppedMessages, painted.paints);
    return 0;
}
