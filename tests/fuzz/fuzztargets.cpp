/*
 * Gathers the targets of each Fuzz namespace into one list, finds a target in it by name, and
 * gives targets a common way to print bytes and to stop on a finding. init prepares logging and
 * registrations and has to run before a target whose reader looks up registered types. Family
 * targets share one more path: runPicked lets the first input byte choose an entry and hands it
 * the remaining bytes, and pickedSeeds builds seeds in that same layout, so the two must change
 * together.
 */
#include "fuzztargets.h"

#include "fuzzsupport.h"

#include "core/foundation/myzvenum.h"
#include "core/io/myzvioobject.h"
#include "core/io/myzvobject.h"
#include "core/io/qtempio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/status/mystatusdata.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace FuzzRecords {
// A new group of targets needs both a declaration here and a term in the sum in all(); with the
// first alone it is never run.
QList<FuzzTargets::Target> targets();
}
namespace FuzzIos {
QList<FuzzTargets::Target> targets();
}
namespace FuzzModules {
QList<FuzzTargets::Target> targets();
}
namespace FuzzObxFile {
QList<FuzzTargets::Target> targets();
}
namespace FuzzJsonDevice {
QList<FuzzTargets::Target> targets();
}
namespace FuzzJsonBuild {
QList<FuzzTargets::Target> targets();
}
namespace FuzzScanReplies {
QList<FuzzTargets::Target> targets();
}
namespace FuzzModbusBus {
QList<FuzzTargets::Target> targets();
}
namespace FuzzLuaScript {
QList<FuzzTargets::Target> targets();
}
namespace FuzzMasterReplies {
QList<FuzzTargets::Target> targets();
}
namespace FuzzSettings {
QList<FuzzTargets::Target> targets();
}

namespace {

// Readers log every refusal; a fuzzer makes millions.
void quietMessagesFuzzTargets(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

namespace FuzzTargets {

void init()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Only the presence of the variable counts: set to 0 or to nothing, it still keeps the
    // messages.
    if (!qEnvironmentVariableIsSet("AMBERVAULT_FUZZ_VERBOSE"))
        qInstallMessageHandler(quietMessagesFuzzTargets);
    // Pushes find their values by registered name, as the project registers them.
    MyZvEnum::registerMetaTypes();
    MyZvObject::registerMetaType();
    MyZvIoObject::registerMetaType();
    QBaseModule::registerMetaType();
    QBaseLink::registerMetaType();
    QTempIo::registerMetaType();
    MyStatusData::registerMetaType();
}

const QList<Target>& all()
{
    // Built on the first call and kept until exit, so pointers from find() stay valid. That first
    // call also runs the registration inside FuzzSettings::targets().
    static const QList<Target> targets = FuzzRecords::targets() + FuzzIos::targets() + FuzzModules::targets() +
                                          FuzzObxFile::targets() + FuzzJsonDevice::targets()
                                          + FuzzJsonBuild::targets()
                                          + FuzzScanReplies::targets()
                                          + FuzzModbusBus::targets()
                                          + FuzzLuaScript::targets()
                                          + FuzzMasterReplies::targets()
                                          + FuzzSettings::targets();
    return targets;
}

const Target* find(const char* name)
{
    for (const Target& target : all()) {
        // Names are compared with case, and the first match wins, so a second target of the same
        // name could not be reached.
        if (std::strcmp(target.name, name) == 0)
            return &target;
    }
    return nullptr;
}

void dump(const char* what, const QByteArray& bytes)
{
    // The size printed is the full one, but at most 512 bytes follow, as 1024 hexadecimal digits.
    std::fprintf(stderr, "%s (%d bytes): %s\n", what, int(bytes.size()), bytes.left(512).toHex().constData());
}

void fail(const char* target, const char* what)
{
    std::fprintf(stderr, "fuzz target %s: %s\n", target, what);
    // abort() need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

} // namespace FuzzTargets

namespace FuzzSupport {

void runPicked(const QList<Entry>& entries, const QByteArray& data)
{
    // Without a first byte there is no selector, and without entries the modulo below would divide
    // by zero.
    if (data.isEmpty() || entries.isEmpty())
        return;
    // Entries with an open finding can be left out while the rest is fuzzed:
    // AMBERVAULT_FUZZ_SKIP=MyDoorBirdItem,QDimIo
    static const QByteArrayList skipped = qgetenv("AMBERVAULT_FUZZ_SKIP").split(',');
    // The cast to quint8 keeps the index from going negative: with 10 entries, byte 0xFF is 255
    // and picks entry 5.
    const Entry& entry = entries.at(int(quint8(data.at(0))) % entries.size());
    // Names must match whole, with case and without blanks around the commas. A skipped input
    // simply returns, so it counts as passed.
    if (skipped.contains(QByteArray(entry.name)))
        return;
    entry.run(data.mid(1));
}

QList<QByteArray> pickedSeeds(const QList<Entry>& entries)
{
    QList<QByteArray> seeds;
    // One byte can select 256 entries at most. As i stays below the number of entries, the modulo
    // in runPicked gives i back: a seed of entry 3 starts with 0x03 and runs entry 3 again.
    for (int i = 0; i < entries.size() && i < 256; ++i) {
        for (const QByteArray& seed : entries.at(i).seeds())
            seeds << QByteArray(1, char(i)) + seed;
    }
    return seeds;
}

} // namespace FuzzSupport
