// Saving and opening a large project file, against the cost of merely reading
// the same file's lines and decoding their hexadecimal. The project holds 8
// masters, 2,000 modules (500 relay modules of 8 outputs, 1,500 input modules
// of 4 inputs: 10,000 I/Os) and 20,000 links from inputs to outputs made by
// the project's link factory. The program prints the three times, best of a
// few rounds, and the ratios of saving and opening to the plain read.
//
//   taskset -c 0 build/tests/bench/bench_projectfile [percent]
//
// percent scales the modules and links (default 100), so runs at 25, 50 and
// 100 show whether saving and opening stay linear.

#include "core/io/qbaseio.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

constexpr int MasterCount = 8;
constexpr int RelayModuleCount = 500;
constexpr int InputModuleCount = 1500;
constexpr int LinkCount = 20000;
constexpr int Rounds = 3;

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
BenchProjectCounts buildProjectFileBench(MyObxManager& project, int percent)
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
    const int relays = RelayModuleCount * percent / 100;
    for (int r = 0; r < relays; ++r) {
        QBaseModule* relay = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, quint32(r + 1), QVersionNumber(3));
        relay->setModuleName(QStringLiteral("Relay %1").arg(r + 1));
        attach(relay, r);
        for (int i = 0; i < relay->getNumberOfIo(); ++i)
            outputs.append(relay->getIo(i));
    }
    const int inputModules = InputModuleCount * percent / 100;
    for (int p = 0; p < inputModules; ++p) {
        QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::XQUMA04, quint32(p + 1), QVersionNumber(3));
        module->setModuleName(QStringLiteral("Inputs %1").arg(p + 1));
        attach(module, p);
        for (int i = 0; i < module->getNumberOfIo(); ++i)
            inputs.append(module->getIo(i));
    }
    for (QBaseIo* io : qAsConst(outputs))
        io->setIoName(QStringLiteral("Light %1").arg(io->getIoName()));
    const int links = LinkCount * percent / 100;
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

// Reads every line and decodes its leading hexadecimal pairs (a blank counts
// as 0), as a record line's fixed part is read; returns the bytes decoded.
qint64 readAndDecodeProjectFile(const QByteArray& file)
{
    QBuffer device;
    device.setData(file);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    qint64 decoded = 0;
    QByteArray bytes;
    while (!device.atEnd()) {
        const QByteArray line = device.readLine();
        bytes.resize(line.size() / 2);
        int n = 0;
        for (int i = 0; i + 1 < line.size(); i += 2) {
            const int high = hexDigitProjectFile(line.at(i));
            const int low = hexDigitProjectFile(line.at(i + 1));
            if (high < 0 || low < 0)
                break;
            bytes[n++] = char((high << 4) | low);
        }
        decoded += n;
    }
    return decoded;
}

QByteArray saveProjectFileBench(MyObxManager& project)
{
    QBuffer device;
    if (!device.open(QIODevice::WriteOnly))
        return QByteArray();
    if (!MyObxFileWriter(project).saveObxToDisk(device, QStringLiteral("Bench"), false, true, true))
        return QByteArray();
    return device.data();
}

bool openProjectFileBench(const QByteArray& file, MyObxManager& project)
{
    QBuffer device;
    device.setData(file);
    if (!device.open(QIODevice::ReadOnly))
        return false;
    MyObxFileReader reader(project);
    return reader.openObx(device, QStringLiteral("bench.obx"), false);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int percent = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100;

    qInstallMessageHandler(countMessageProjectFile);
    MyObxManager project;
    project.clear();
    const BenchProjectCounts counts = buildProjectFileBench(project, percent);

    qint64 bestSave = std::numeric_limits<qint64>::max();
    qint64 bestOpen = std::numeric_limits<qint64>::max();
    qint64 bestRead = std::numeric_limits<qint64>::max();
    QByteArray file;
    qint64 decoded = 0;
    int openedModules = 0;
    int openedLinks = 0;
    bool opened = true;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        file = saveProjectFileBench(project);
        bestSave = std::min(bestSave, timer.nsecsElapsed());
        if (file.isEmpty()) {
            qInstallMessageHandler(nullptr);
            std::fprintf(stderr, "the project could not be saved\n");
            return 1;
        }

        // The opened project is destroyed outside the measure.
        auto reopened = std::make_unique<MyObxManager>();
        timer.restart();
        opened = openProjectFileBench(file, *reopened) && opened;
        bestOpen = std::min(bestOpen, timer.nsecsElapsed());
        openedModules = int(reopened->getModuleList().size());
        openedLinks = countLinksProjectFile(*reopened);
        reopened.reset();

        timer.restart();
        decoded = readAndDecodeProjectFile(file);
        bestRead = std::min(bestRead, timer.nsecsElapsed());
    }
    qInstallMessageHandler(nullptr);

    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    std::printf("project: %d masters, %d modules, %d I/Os, %d links (%d refused by the factory)\n", MasterCount,
                counts.modules, counts.ios, counts.links, counts.refusedLinks);
    std::printf("file: %d bytes, %lld bytes decoded from hexadecimal; best of %d rounds\n", int(file.size()),
                decoded, Rounds);
    std::printf("read + hex-decode lines: %10.1f ms\n", ms(bestRead));
    std::printf("save:                    %10.1f ms   ratio %6.1f\n", ms(bestSave),
                double(bestSave) / double(std::max<qint64>(1, bestRead)));
    std::printf("open:                    %10.1f ms   ratio %6.1f%s\n", ms(bestOpen),
                double(bestOpen) / double(std::max<qint64>(1, bestRead)), opened ? "" : "  (OPENING FAILED)");
    std::printf("opened: %d modules (masters included), %d links; log lines %d\n", openedModules, openedLinks,
                g_droppedMessagesProjectFile);
    return opened ? 0 : 1;
}
