#pragma once

#include "core/com/mytreatcompc.h"
#include "support/testtreatcompc.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class MyFlasherFrameProcessor;
class MyFlasherFtpUpdater;
class MyFlasherScanTaskManager;
class QBaseModule;
class TestFtpReceiver;

// The update sequencer on a task manager joined to a fake XJERV02 master, with
// an FTP receiver for the uploads, the scan sequence and the frame processor
// (listening as after a scan, so version answers reach the modules), short
// timers, and everything the sequencer says recorded in order.
struct FlasherUpdateRig
{
    static constexpr quint32 MasterAdr = 0x52000100;

    FlasherUpdateRig();
    ~FlasherUpdateRig();

    bool open();
    // Rejoins the fake master after the link was closed.
    bool reopen();
    // Module added to the project (which owns it).
    template <typename Module>
    Module* add(Module* module)
    {
        addToProject(module);
        return module;
    }
    // Scan, processor and sequencer over the project's modules as they are now.
    void build();
    void destroy();

    // A file in the firmware folder; with md5, its ".md5" beside it ("<hex>  <name>").
    QString writeFirmware(const QString& name, const QByteArray& bytes, bool md5 = true);
    static QByteArray md5Line(const QByteArray& bytes, const QString& name);

    // Runs the update list to the end of the run; false when it does not end.
    bool runAll(int timeoutMs = 20000);
    // One module's update to the end of its task; false when it does not end.
    bool runOne(QBaseModule* module, int timeoutMs = 20000);
    // Refreshes versions until the module's version row shows text.
    bool waitVersionText(quint32 address, const QString& text, int timeoutMs = 5000);

    TestTreatComPcRig rig;
    std::unique_ptr<TestFtpReceiver> receiver;
    std::unique_ptr<MyFlasherScanTaskManager> scan;
    std::unique_ptr<MyFlasherFrameProcessor> processor;
    std::unique_ptr<MyFlasherFtpUpdater> updater;

    QStringList errors;
    QStringList infos;
    // "title|text"
    QStringList warnings;
    QHash<quint32, QString> versionRows;
    QHash<quint32, QString> versionColors;
    QHash<quint32, QString> statusRows;
    QHash<quint32, QString> statusColors;
    int taskEnds = 0;
    int runEnds = 0;
    int listRefreshes = 0;

private:
    void addToProject(QBaseModule* module);
    bool join();
};
