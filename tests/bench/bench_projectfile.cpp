// Saving and opening a large project file on disk, the way the program does,
// against the floor of the same work: reading the file and decoding the
// hexadecimal of its lines (for opening), hex-encoding the same bytes and
// writing them to a file (for saving). The project holds 8 masters, 2,000
// modules (500 relay modules of 8 outputs, 1,500 input modules of 4 inputs:
// 10,000 I/Os) and 20,000 links from inputs to outputs made by the project's
// link factory. The program prints the times, best of a few rounds, their
// ratios to the floors (the goal: at most 1.2 at every size) and the memory the opened project
// takes.
//
//   taskset -c 0 build/tests/bench/bench_projectfile [percent...]
//
// percent scales the modules and links (default 100). Given several, each
// size is measured and the later ones are compared with the first per link,
// so "12.5 100 200" shows whether saving, opening and memory stay linear up
// to 16 times the size. The file addresses records in 16 bits: beyond about 300%
// the I/O table no longer fits and the run fails.

#include "core/foundation/myobjectpool.h"
#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int MasterCount = 8;
constexpr int RelayModuleCount = 500;
constexpr int InputModuleCount = 1500;
constexpr int LinkCount = 20000;
// Each size is measured over about as many links: a smaller project runs
// more rounds (up to MaxRounds), so its best times are as settled as a large
// project's, where one round lasts longer than the machine's hiccups.
constexpr int Rounds = 5;
constexpr int MaxRounds = 40;
// Open and save against their floors, at every size.
constexpr double GoalProjectFile = 1.2;

int g_droppedMessagesProjectFile = 0;

// Log lines would measure the terminal, not the file: counted, not printed.
void countMessageProjectFile(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++g_droppedMessagesProjectFile;
}

struct BenchProjectCounts
{
    int modules = 0;
    int ios = 0;
    int links = 0;
    int refusedLinks = 0;
};

// Masters first, then relay and input modules shared out among them, then the
// links: input k drives outputs spread over the whole installation.
BenchProjectCounts buildProjectFileBench(MyObxManager& project, double percent)
{
    BenchProjectCounts counts;
    QList<QBaseModule*> masters;
    for (int m = 0; m < MasterCount; ++m)
        masters.append(project.CreateModuleItem(QBaseModuleDefs::XJERV04, quint32(m + 1), QVersionNumber(2)));
    QList<QBaseIo*> outputs;
    QList<QBaseIo*> inputs;
    const auto attach = [&](QBaseModule* module, int index) {
        QBaseModule* master = masters.at(index % MasterCount);
        module->setParentModule(master);
        master->addChildModule(module);
        ++counts.modules;
        counts.ios += module->getNumberOfIo();
    };
    const int relays = int(RelayModuleCount * percent / 100);
    for (int r = 0; r < relays; ++r) {
        QBaseModule* relay = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, quint32(r + 1), QVersionNumber(3));
        relay->setModuleName(QStringLiteral("Relay %1").arg(r + 1));
        attach(relay, r);
        for (int i = 0; i < relay->getNumberOfIo(); ++i)
            outputs.append(relay->getIo(i));
    }
    const int inputModules = int(InputModuleCount * percent / 100);
    for (int p = 0; p < inputModules; ++p) {
        QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::XQUMA04, quint32(p + 1), QVersionNumber(3));
        module->setModuleName(QStringLiteral("Inputs %1").arg(p + 1));
        attach(module, p);
        for (int i = 0; i < module->getNumberOfIo(); ++i)
            inputs.append(module->getIo(i));
    }
    for (QBaseIo* io : qAsConst(outputs))
        io->setIoName(QStringLiteral("Light %1").arg(io->getIoName()));
    const int links = int(LinkCount * percent / 100);
    for (int k = 0; k < links && !inputs.isEmpty() && !outputs.isEmpty(); ++k) {
        QBaseIo* source = inputs.at(k % inputs.size());
        QBaseIo* target = outputs.at(int((qint64(k) * 7919) % outputs.size()));
        QBaseLink* link = project.CreateNewLinkItem(source, target, nullptr);
        if (link && source->addLink(link))
            ++counts.links;
        else {
            delete link;
            ++counts.refusedLinks;
        }
    }
    return counts;
}

int hexDigitProjectFile(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return c == ' ' ? 0 : -1;
}

// The opening floor: reads the whole file and decodes each line's leading
// hexadecimal pairs (a blank counts as 0), as a record line's fixed part is
// read. Each line's bytes go to lines when it is given.
qint64 readAndDecodeProjectFile(const QString& path, std::vector<QByteArray>* lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    qint64 decoded = 0;
    QByteArray bytes;
    const char* at = content.constData();
    const char* const end = at + content.size();
    while (at < end) {
        const char* newline = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        const char* lineEnd = newline ? newline : end;
        const int length = int(lineEnd - at) - (lineEnd > at && lineEnd[-1] == '\r' ? 1 : 0);
        bytes.resize(length / 2);
        char* out = bytes.data();
        int n = 0;
        for (int i = 0; i + 1 < length; i += 2) {
            const int high = hexDigitProjectFile(at[i]);
            const int low = hexDigitProjectFile(at[i + 1]);
            if (high < 0 || low < 0)
                break;
            out[n++] = char((high << 4) | low);
        }
        decoded += n;
        if (lines)
            lines->push_back(bytes.left(n));
        at = newline ? newline + 1 : end;
    }
    return decoded;
}

// The saving floor: hex-encodes the decoded lines and writes them to a file,
// synced to disk as the program's save is.
bool encodeAndWriteProjectFile(const QString& path, const std::vector<QByteArray>& lines)
{
    static const char digits[] = "0123456789abcdef";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray text;
    for (const QByteArray& line : lines) {
        const int start = text.size();
        text.resize(start + line.size() * 2 + 2);
        char* out = text.data() + start;
        for (const char byte : line) {
            *out++ = digits[quint8(byte) >> 4];
            *out++ = digits[quint8(byte) & 0x0F];
        }
        *out++ = '\r';
        *out = '\n';
    }
    if (file.write(text) != text.size() || !file.flush())
        return false;
    fsync(file.handle());
    return true;
}

bool saveProjectFileBench(MyObxManager& project, const QString& path)
{
    return MyObxFileWriter(project).saveObxToDisk(path, false, true, true);
}

bool openProjectFileBench(const QString& path, MyObxManager& project)
{
    MyObxFileReader reader(project);
    return reader.openObx(path, false);
}

int countLinksProjectFile(const MyObxManager& project)
{
    int links = 0;
    for (const QBaseModule* module : project.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(); ++i) {
            if (const QBaseIo* io = module->getIo(i))
                links += io->getNumberOfLink();
        }
    }
    return links;
}

// Bytes the allocators have handed out and not taken back: the heap's, in
// its arena and mapped blocks, where the object pool's chunks count as the
// slots they hand out.
qint64 heapInUseProjectFile()
{
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd) - qint64(MyObjectPool::bytesHeld())
           + qint64(MyObjectPool::bytesInUse());
}

int roundsProjectFile(double percent)
{
    return int(std::clamp(std::ceil(Rounds * 100.0 / percent), double(Rounds), double(MaxRounds)));
}

struct BenchProjectFigures
{
    BenchProjectCounts counts;
    int rounds = Rounds;
    qint64 fileSize = 0;
    qint64 decoded = 0;
    qint64 save = std::numeric_limits<qint64>::max();
    qint64 open = std::numeric_limits<qint64>::max();
    qint64 read = std::numeric_limits<qint64>::max();
    qint64 write = std::numeric_limits<qint64>::max();
    qint64 openedMemory = 0;
    int openedModules = 0;
    int openedLinks = 0;
    bool ok = true;
};

double ratioProjectFile(qint64 value, qint64 floor)
{
    return double(value) / double(std::max<qint64>(1, floor));
}

BenchProjectFigures measureProjectFile(const QString& folder, double percent)
{
    BenchProjectFigures figures;
    MyObxManager project;
    project.clear();
    figures.counts = buildProjectFileBench(project, percent);
    const QString projectPath = folder + QStringLiteral("/bench.obx");
    const QString floorPath = folder + QStringLiteral("/floor.obx");

    figures.rounds = roundsProjectFile(percent);
    for (int round = 0; round < figures.rounds && figures.ok; ++round) {
        QElapsedTimer timer;
        timer.start();
        figures.ok = saveProjectFileBench(project, projectPath);
        figures.save = std::min(figures.save, timer.nsecsElapsed());
        if (!figures.ok) {
            std::fprintf(stderr, "the project could not be saved\n");
            break;
        }

        // The opened project is destroyed outside the measure.
        auto reopened = std::make_unique<MyObxManager>();
        const qint64 heapBefore = heapInUseProjectFile();
        timer.restart();
        figures.ok = openProjectFileBench(projectPath, *reopened);
        figures.open = std::min(figures.open, timer.nsecsElapsed());
        figures.openedMemory = heapInUseProjectFile() - heapBefore;
        figures.openedModules = int(reopened->getModuleList().size());
        figures.openedLinks = countLinksProjectFile(*reopened);
        reopened.reset();
        if (!figures.ok) {
            std::fprintf(stderr, "the saved project could not be opened\n");
            break;
        }

        timer.restart();
        figures.decoded = readAndDecodeProjectFile(projectPath, nullptr);
        figures.read = std::min(figures.read, timer.nsecsElapsed());

        std::vector<QByteArray> lines;
        readAndDecodeProjectFile(projectPath, &lines);
        timer.restart();
        if (!encodeAndWriteProjectFile(floorPath, lines)) {
            std::fprintf(stderr, "the floor file could not be written\n");
            figures.ok = false;
            break;
        }
        figures.write = std::min(figures.write, timer.nsecsElapsed());
    }
    figures.fileSize = QFile(projectPath).size();
    // Tables address their records in 16 bits: a project beyond that does
    // not come back whole, and its times measure nothing.
    if (figures.ok && (figures.openedLinks != figures.counts.links
                       || figures.openedModules != figures.counts.modules + MasterCount)) {
        std::fprintf(stderr, "size %g%%: the opened project lost objects\n", percent);
        figures.ok = false;
    }
    return figures;
}

void printProjectFile(double percent, const BenchProjectFigures& figures)
{
    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    const BenchProjectCounts& counts = figures.counts;
    std::printf("size %g%%: %d masters, %d modules, %d I/Os, %d links (%d refused by the factory)\n", percent,
                MasterCount, counts.modules, counts.ios, counts.links, counts.refusedLinks);
    std::printf("file: %lld bytes, %lld bytes decoded from hexadecimal; best of %d rounds\n",
                figures.fileSize, figures.decoded, figures.rounds);
    std::printf("floor read + hex-decode:   %10.1f ms\n", ms(figures.read));
    std::printf("floor hex-encode + write:  %10.1f ms\n", ms(figures.write));
    const double open = ratioProjectFile(figures.open, figures.read);
    const double save = ratioProjectFile(figures.save, figures.write);
    std::printf("open:                      %10.1f ms   ratio %6.2f (goal <= %.2f): %s\n", ms(figures.open), open,
                GoalProjectFile, open <= GoalProjectFile ? "met" : "NOT met");
    std::printf("save:                      %10.1f ms   ratio %6.2f (goal <= %.2f): %s\n", ms(figures.save), save,
                GoalProjectFile, save <= GoalProjectFile ? "met" : "NOT met");
    std::printf("opened: %d modules (masters included), %d links, %.1f MB in memory; log lines %d\n",
                figures.openedModules, figures.openedLinks, double(figures.openedMemory) / 1e6,
                g_droppedMessagesProjectFile);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<double> percents;
    for (int i = 1; i < argc; ++i)
        percents.append(std::max(0.1, QString::fromLocal8Bit(argv[i]).toDouble()));
    if (percents.isEmpty())
        percents.append(100);

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }

    qInstallMessageHandler(countMessageProjectFile);
    QList<BenchProjectFigures> all;
    for (double percent : qAsConst(percents)) {
        all.append(measureProjectFile(folder.path(), percent));
        if (!all.last().ok)
            break;
    }
    qInstallMessageHandler(nullptr);

    bool ok = true;
    for (int i = 0; i < all.size(); ++i) {
        printProjectFile(percents.at(i), all.at(i));
        ok = ok && all.at(i).ok;
    }
    // Growth per link against the first size: 1.00 is linear.
    const BenchProjectFigures& first = all.first();
    for (int i = 1; i < all.size() && ok; ++i) {
        const BenchProjectFigures& later = all.at(i);
        const double size = double(std::max(1, later.counts.links)) / double(std::max(1, first.counts.links));
        const auto growth = [size](qint64 value, qint64 base) { return ratioProjectFile(value, base) / size; };
        std::printf("size %g%% against %g%%, per link: open x%.2f, save x%.2f, memory x%.2f (goal <= 1.10)\n",
                    percents.at(i), percents.first(), growth(later.open, first.open), growth(later.save, first.save),
                    growth(later.openedMemory, first.openedMemory));
    }
    return ok ? 0 : 1;
}
