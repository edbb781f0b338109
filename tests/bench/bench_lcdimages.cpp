// The flash areas of 200 colour LCD push-buttons showing flat pictures, and
// one theme recoloured over about 300 flat pictures, against the floor of the
// same work in the same run: decoding the same blobs and converting them to
// 5-6-5 (for the areas), and the recolouring loop on one thread, keeping its
// results as the theme does, divided by the threads that can run at once: the
// pool's, at most the CPUs the process may use (for the theme). The program
// prints the times, best of a few rounds, and their ratios to the floors (the
// goals: at most 2 for the areas, at most 1.5 for the theme).
//
//   build/tests/bench/bench_lcdimages [modules] [folder]
//
// modules defaults to 200; folder to the system's temporary folder.

#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbcreator.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "core/io/qvokenoutio.h"
#include "core/lcd/colorinimanager.h"
#include "core/lcd/mysendvokenimagemanager.h"
#include "core/lcd/xjalenflatmanager.h"
#include "core/lcd/xvokenimageconvert.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/project/myobxmanager.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>

namespace BenchLcdImages {

constexpr int Rounds = 3;
// Flat pictures beyond the drawn set, so that a theme covers about 300.
constexpr int ExtraFlatPictures = 60;
std::atomic<int> droppedMessages {0};

// Log lines would measure the terminal: counted, not printed.
void countMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++droppedMessages;
}

int usableCpus()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof(cpus), &cpus) != 0)
        return QThread::idealThreadCount();
    return CPU_COUNT(&cpus);
}

double bestMs(const std::function<void()>& work)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

QList<MySystemImagesGenerator::Picture> lcdPictures()
{
    QList<MySystemImagesGenerator::Picture> pictures;
    for (const auto& picture : MySystemImagesGenerator::pictureList()) {
        if (picture.relativePath.startsWith(QLatin1String("jalen/")))
            pictures << picture;
    }
    for (int i = 0; i < ExtraFlatPictures; ++i) {
        MySystemImagesGenerator::Picture extra;
        extra.relativePath = QStringLiteral("jalen/B6/extra_%1.png").arg(i, 2, 10, QLatin1Char('0'));
        extra.size = QSize(104, 118);
        extra.style = MySystemImagesGenerator::Style::Colour;
        extra.category = QStringLiteral("various");
        extra.rank = i;
        pictures << extra;
    }
    return pictures;
}

quint32 keyOf(const QString& name, ImageFiltersPK filter)
{
    return ObxDbImagesManager().selectXjalenImageIndex(name, filter);
}

// Colour modules of four tiles: two plain buttons, a sound menu and a fan menu,
// each module with pictures of its own rank.
void addModules(MyObxManager& project, int count)
{
    const QStringList tiles = {"light_on.png", "light_off.png", "shutter_up.png", "shutter_down.png", "scene_01.png"};
    for (int i = 0; i < count; ++i) {
        auto* module = dynamic_cast<QJalen02Module*>(
            project.CreateModuleItem(QBaseModuleDefs::XJALEN02, quint32(0x1000 + i), QVersionNumber(1, 0)));
        module->setCollection(QJalenCollection::CollectionFlat);
        module->setThemeName(QStringLiteral("Poison"));
        for (int n = 0; n < 2; ++n) {
            auto* output = dynamic_cast<QVokenOutIo*>(module->getOutIo(n));
            output->setTypeOutput(QVokenOutIo::FunctionButton);
            output->setImageOnDbId(keyOf(tiles.at((i + 2 * n) % tiles.size()), FILTER_B4));
            output->setImageOffDbId(keyOf(tiles.at((i + 2 * n + 1) % tiles.size()), FILTER_B4));
            output->getOutParamRef()->setTransparency(false);
        }
        dynamic_cast<QVokenOutIo*>(module->getOutIo(2))->setTypeOutput(QVokenOutIo::FunctionSound);
        dynamic_cast<QVokenOutIo*>(module->getOutIo(3))->setTypeOutput(QVokenOutIo::FunctionXkola);
    }
}

} // namespace BenchLcdImages

using namespace BenchLcdImages;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = QCoreApplication::arguments();
    const int modules = arguments.size() > 1 ? arguments.at(1).toInt() : 200;
    QTemporaryDir root(arguments.size() > 2 ? arguments.at(2) + "/bench_lcdimages-XXXXXX" : QString());
    if (modules <= 0 || !root.isValid()) {
        std::fprintf(stderr, "usage: bench_lcdimages [modules] [folder]\n");
        return 2;
    }
    const QString program = root.path() + "/prog";
    QIniSettings::setTestRoots(root.path() + "/docs", program, root.path() + "/config");
    QString error;
    if (!MySystemImagesGenerator::writePictures(program + "/Img", lcdPictures(), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    qInstallMessageHandler(countMessage);
    ObxDbCreator::makeDefaultObxImagesDb();
    ObxDbConnector::getInstance()->connect(QIniSettings::getImagesDatabasePath());

    MyObxManager project;
    addModules(project, modules);
    ObxDbImagesManager images;
    MySendVokenImageManager manager(images);

    // The floor: the blobs of every module's pictures, already read, decoded
    // and converted to 5-6-5.
    QList<QList<QByteArray>> blobs;
    int pictures = 0;
    for (QBaseModule* module : project.getModuleList()) {
        auto* voken = static_cast<MyBaseVokenModule*>(module);
        manager.createVokenImageList(voken);
        QList<QByteArray> own;
        for (const auto& picture : voken->getPictureImageList()) {
            QSqlQuery query = images.selectImage(picture.pictureId);
            if (query.first())
                own << query.value(5).toByteArray();
        }
        pictures += own.size();
        blobs << own;
    }
    const double decodeConvert = bestMs([&]() {
        for (const QList<QByteArray>& own : qAsConst(blobs)) {
            QList<QImage> decoded;
            for (const QByteArray& blob : own)
                decoded << QImage::fromData(blob);
            XvokenImageConvert::imageListToRaw(QImage::Format_RGB16, QSysInfo::LittleEndian, 1, decoded);
        }
    });
    qint64 bytes = 0;
    const double areas = bestMs([&]() {
        bytes = 0;
        for (QBaseModule* module : project.getModuleList())
            bytes += manager.getImageByteArray(static_cast<MyBaseVokenModule*>(module)).size();
    });

    // The theme: every flat picture recoloured on the manager's pool, against
    // the same recolouring on this thread alone.
    XjalenFlatManager flat;
    QList<QPair<QImage, QImage>> raw;
    QSqlQuery query = images.selectImages(FILTER_FLAT);
    while (query.next()) {
        const QImage image = SqlBlobConverter(query.value(5)).fromBlobToPixmap().toImage();
        if (image.hasAlphaChannel())
            raw << qMakePair(image, XjalenFlatManager::alphaMask(image));
    }
    const QColor background("#880E4F");
    const QColor foreground("#FF80AB");
    const double oneThread = bestMs([&]() {
        for (const auto& picture : qAsConst(raw))
            XjalenFlatManager::colorThisImage(picture.first, picture.second, foreground, background);
    });
    // The same loop keeping its results as the cache does: fresh memory for
    // every picture, which the floor leaves out.
    const double oneThreadKept = bestMs([&]() {
        QHash<int, QImage> kept;
        for (int i = 0; i < raw.size(); ++i)
            kept.insert(i, XjalenFlatManager::colorThisImage(raw.at(i).first, raw.at(i).second, foreground,
                                                             background));
    });
    int coloured = 0;
    const double pool = bestMs([&]() { coloured = flat.genPixmaps(background, foreground).size(); });
    // The pool cannot run on more CPUs than the process may use (one under taskset).
    // The floor is the loop that keeps its results: the theme keeps every
    // recoloured picture too, and a floor must do the same work.
    const int threads = std::max(1, std::min(QThreadPool().maxThreadCount(), usableCpus()));
    const double poolFloor = oneThreadKept / threads;

    qInstallMessageHandler(nullptr);
    std::printf("modules                          %d (%d pictures, %lld area bytes, %d log lines dropped)\n", modules,
                pictures, bytes, int(droppedMessages));
    std::printf("decode and convert to 5-6-5      %8.1f ms\n", decodeConvert);
    const double areasRatio = areas / decodeConvert;
    std::printf("image areas                      %8.1f ms  ratio %.2f (goal <= 2): %s\n", areas, areasRatio,
                areasRatio <= 2 ? "met" : "NOT met");
    std::printf("flat pictures                    %d (%d recoloured), %d threads on %d usable CPUs\n",
                int(raw.size()), coloured, QThreadPool().maxThreadCount(), usableCpus());
    std::printf("recolouring on one thread        %8.1f ms\n", oneThread);
    std::printf("the same, results kept           %8.1f ms  / %d = %.1f ms\n", oneThreadKept, threads, poolFloor);
    const double themeRatio = pool / poolFloor;
    std::printf("theme on the pool                %8.1f ms  ratio %.2f (goal <= 1.5): %s\n", pool, themeRatio,
                themeRatio <= 1.5 ? "met" : "NOT met");
    return 0;
}
