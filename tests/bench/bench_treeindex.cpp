// Finding the items of one object through a project tree's index, against one
// refresh of the whole tree. A tree of 20,000 items (200 relay modules, each
// with 99 relay nodes, with a group node and a link node acting on one relay
// among them) is built once; the program prints the cost of one lookup, the
// cost of one refresh() and their ratio, and fails when a lookup costs 1/100
// of a refresh or more. It also prints the lookup against the least work of
// the same result: one lookup in a plain hash of the tree's items by object
// (the goal: at most 3 times that).
//
//   QT_QPA_PLATFORM=offscreen taskset -c 0 build/tests/bench/bench_treeindex

#include "core/foundation/qnodedata.h"
#include "core/io/qtorio.h"
#include "core/modules/qdummymodule.h"
#include "core/objects/qmemoobj.h"
#include "core/project/masterrecords.h"
#include "gui/trees/mytreewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace BenchTreeIndex {

constexpr int ModuleCount = 200;
constexpr int RelaysPerModule = 99;
constexpr int Lookups = 100000;
constexpr int Refreshes = 3;
constexpr double LeastWorkGoal = 3;

std::unique_ptr<QDummyModule> relayModule(quint32 serial)
{
    TModule record{};
    record.used = 1;
    record.moduleType = qToLittleEndian(quint16(6));
    record.absoluteAdr = qToLittleEndian((quint32(6) << 24) | serial);
    return std::make_unique<QDummyModule>(&record, nullptr);
}

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace BenchTreeIndex

int main(int argc, char** argv)
{
    using namespace BenchTreeIndex;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(ambervault);
    qInstallMessageHandler(dropMessage);

    std::vector<std::unique_ptr<QDummyModule>> modules;
    std::vector<std::unique_ptr<QTorIo>> relays;
    MyTreeWidget tree;
    for (int m = 0; m < ModuleCount; ++m) {
        modules.push_back(relayModule(quint32(m + 1)));
        QTreeWidgetItem* moduleItem =
            tree.addRootNode(new QNodeData(modules.back().get()), QString(), false, false, false);
        for (int r = 0; r < RelaysPerModule; ++r) {
            relays.push_back(std::make_unique<QTorIo>(modules.back().get(), r));
            relays.back()->setIoName(QStringLiteral("Relay %1.%2").arg(m).arg(r));
            tree.addChildNode(moduleItem, new QNodeData(relays.back().get()), QString(), false, false, false);
        }
    }
    int itemCount = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        ++itemCount;

    // The object looked up is shown three times: its own node, and as the
    // first member under a group node (which replaces one relay node of the
    // last module, so the count stays).
    QTorIo* target = relays[relays.size() / 2].get();
    QMemoObj group(QMemoObj::MemoMixed);
    group.addIo(target);
    QTreeWidgetItem* last = tree.topLevelItem(ModuleCount - 1);
    tree.deleteItem(last->child(0));
    tree.addChildNode(last, new QNodeData(&group), QString(), false, false, false);
    const long long id = static_cast<long long>(reinterpret_cast<quintptr>(static_cast<QBaseIo*>(target)));

    QElapsedTimer timer;
    timer.start();
    qint64 found = 0;
    for (int i = 0; i < Lookups; ++i)
        found += tree.findTreewidgetItemToUpdate(id).size();
    const double lookupNs = double(timer.nsecsElapsed()) / Lookups;

    // The same answer from a plain hash as large as the tree (its other keys
    // are odd, which no object's address is).
    QHash<long long, QList<QTreeWidgetItem*>> byObject;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        byObject.insert(static_cast<long long>(reinterpret_cast<quintptr>(*it)) | 1, {*it});
    const QList<QTreeWidgetItem*> expected = tree.findTreewidgetItemToUpdate(id);
    byObject[id] = expected;
    timer.restart();
    qint64 plainFound = 0;
    for (int i = 0; i < Lookups; ++i)
        plainFound += byObject.value(id).size();
    const double plainNs = double(timer.nsecsElapsed()) / Lookups;

    qint64 refreshNs = 0;
    for (int i = 0; i < Refreshes; ++i) {
        timer.restart();
        tree.refresh(i % 2 == 0, false, false);
        const qint64 elapsed = timer.nsecsElapsed();
        refreshNs = i == 0 ? elapsed : std::min(refreshNs, elapsed);
    }

    const double ratio = lookupNs / double(refreshNs);
    std::printf("items: %d, items found per lookup: %lld\n", itemCount, found / Lookups);
    std::printf("lookup: %.0f ns, refresh: %.3f ms, lookup/refresh: 1/%.0f\n", lookupNs, refreshNs / 1e6,
                1.0 / ratio);
    const double overLeast = lookupNs / plainNs;
    std::printf("plain hash lookup: %.0f ns (%lld items), lookup / plain: %.2f (goal at most %.0f): %s\n", plainNs,
                plainFound / Lookups, overLeast, LeastWorkGoal, overLeast <= LeastWorkGoal ? "met" : "NOT met");
    if (found / Lookups != 2 || ratio >= 0.01) {
        std::printf("FAILED: a lookup must find both items and cost less than 1/100 of a refresh\n");
        return 1;
    }
    return 0;
}
