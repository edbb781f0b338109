#pragma once

// What the main-window benchmarks share: settings in a temporary folder, no
// dialog run, no log printed, and a generated project of one master over
// input, push-button, relay and temperature modules in turn.

#include "app/transfer/mycustomporteditor.h"
#include "core/foundation/myzvenum.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/project/myobxmanager.h"
#include "core/status/mystatusdata.h"
#include "gui/trees/mytreewidget.h"
#include "gui/widgets/mymessageboxquestion.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QVersionNumber>

#include <algorithm>
#include <cstdio>

namespace BenchWindow {

// Input module, push-button, relay module, temperature sensor.
constexpr int ModuleTypes[] = {1, 2, 6, 10};

inline void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The window's About boxes at start are not run, and no box is shown (the
// help boxes of a connection or of a mode would wait for a click).
class NoDialogRun : public MyMessageBoxQuestion
{
public:
    Button ask(const Question&) override { return NoButton; }
    Button askDontShowAgain(const Question&, bool&) override { return NoButton; }
    int exec(QObject*) override { return 0; }
};

// Offscreen unless the caller chose a platform; before the application is built.
inline void defaultToOffscreen()
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Once the application is built and its resources loaded.
struct Session
{
    Session()
    {
        qInstallMessageHandler(dropMessage);
        QIniSettings::setTestRoots(root.filePath(QStringLiteral("docs")), root.filePath(QStringLiteral("prog")),
                                   root.filePath(QStringLiteral("config")));
        MyUserQuestion::install(&noDialogRun);
    }

    QTemporaryDir root;
    NoDialogRun noDialogRun;
};

// Makes a master and moduleCount - 1 modules under it, handing each to
// made(module, index); false, with a line on stderr, when one cannot be made.
template<typename Made>
bool makeModules(MyObxManager& project, int moduleCount, Made made, quint32 masterSerial = 1)
{
    QBaseModule* master = project.CreateModuleItem(QBaseModuleDefs::XJERV04, masterSerial, QVersionNumber(2));
    for (int i = 1; i < moduleCount; ++i) {
        const auto type = QBaseModuleDefs::ModuleType(ModuleTypes[i % 4]);
        QBaseModule* module = project.CreateModuleItem(type, quint32(0x100 + i), QVersionNumber(2));
        if (!module) {
            std::fprintf(stderr, "module of type %d not made\n", int(type));
            return false;
        }
        module->assignNewParentModule(master);
        made(module, i);
    }
    return true;
}

// A serial the program accepts for an XJERV04 (older ones are refused).
constexpr quint32 MasterSerial = 0x200;

// Runs the event loop until ready() or the time is up.
template<typename Ready> bool waitFor(Ready ready, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return ready();
}

// The generated master of the project, made with MasterSerial, answering at url.
inline MyBaseJervNgModule* servedMaster(MyObxManager& project, const QUrl& url)
{
    auto* master = dynamic_cast<MyBaseJervNgModule*>(
        project.getModuleFromAddress(MasterSerial | (quint32(QBaseModuleDefs::XJERV04) << 24)));
    if (!master)
        return nullptr;
    MyZvComDevice port;
    port.setUrl(url, MyZvComDevice::TargetLan, true);
    port.setSerial(master->getAbsoluteAdr());
    port.setModType(MyCustomPortEditor::convertModTypeToFtModType(QBaseModuleDefs::XJERV04));
    master->setAssociatedPort(port);
    return master;
}

// count pushes for the inputs in turn, pressed and released in turn, so that
// every push changes its input.
inline QList<MyStatusData> inputPushes(const QList<QBaseIo*>& inputs, int count)
{
    QList<MyStatusData> pushes;
    for (int i = 0; i < count && !inputs.isEmpty(); ++i) {
        const QBaseIo* io = inputs.at(i % inputs.size());
        const bool pressed = (i / inputs.size()) % 2 == 0;
        MyStatusData push;
        push.setType(io->getQBaseIoType());
        push.setAdrAbsolue(io->getModule()->getAbsoluteAdr());
        push.appendStatusItem(qMakePair(0, QVariant::fromValue(MyZvEnum::InputPushStatusEvent(
                                                 pressed ? MyZvEnum::DEB_LONG : MyZvEnum::FIN_LONG, true))));
        pushes.append(push);
    }
    return pushes;
}

// The items of one object in every tree of the window, found through each
// tree's index.
inline QList<QTreeWidgetItem*> itemsOf(const QWidget& window, const void* object)
{
    QList<QTreeWidgetItem*> items;
    const auto id = static_cast<long long>(reinterpret_cast<quintptr>(object));
    for (MyTreeWidget* tree : window.findChildren<MyTreeWidget*>())
        items += tree->findTreewidgetItemToUpdate(id);
    return items;
}

// The least work that shows the same result in the trees: for each step, one
// hash lookup of the object's items, then their texts and icons set to what
// the real refresh left them showing (recorded by keep()). The hash holds as
// many keys as the trees have items, as an index of them would.
class LeastTreeWork
{
public:
    explicit LeastTreeWork(const QWidget& window)
    {
        int items = 0;
        for (QTreeWidget* tree : window.findChildren<QTreeWidget*>()) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                ++items;
        }
        // Keys no object has: real objects are aligned pointers.
        for (int i = 0; i < items; ++i)
            m_items.insert(quintptr(i) * 2 + 1, {});
    }

    // One step: the object's items, as they show now.
    void keep(const void* object, const QList<QTreeWidgetItem*>& items)
    {
        const auto key = reinterpret_cast<quintptr>(object);
        m_items[key] = items;
        Step step{key, {}};
        for (QTreeWidgetItem* item : items) {
            Shown shown;
            for (int column = 0; column < item->columnCount(); ++column) {
                shown.texts.append(item->text(column));
                shown.icons.append(item->icon(column));
            }
            step.shown.append(shown);
        }
        m_steps.append(step);
    }

    int steps() const { return m_steps.size(); }

    // Every step, times times over, in the best of three rounds; nanoseconds.
    double run(int times = 1)
    {
        qint64 best = -1;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer timer;
            timer.start();
            for (int time = 0; time < times; ++time) {
                for (const Step& step : qAsConst(m_steps))
                    show(step);
            }
            const qint64 elapsed = timer.nsecsElapsed();
            best = best < 0 ? elapsed : std::min(best, elapsed);
        }
        return double(best);
    }

private:
    struct Shown
    {
        QStringList texts;
        QList<QIcon> icons;
    };
    struct Step
    {
        quintptr object;
        QList<Shown> shown;
    };
    void show(const Step& step) const
    {
        const QList<QTreeWidgetItem*> items = m_items.value(step.object);
        for (int i = 0; i < items.size() && i < step.shown.size(); ++i) {
            const Shown& shown = step.shown.at(i);
            for (int column = 0; column < shown.texts.size(); ++column) {
                items.at(i)->setText(column, shown.texts.at(column));
                items.at(i)->setIcon(column, shown.icons.at(column));
            }
        }
    }

    QHash<quintptr, QList<QTreeWidgetItem*>> m_items;
    QList<Step> m_steps;
};

} // namespace BenchWindow
