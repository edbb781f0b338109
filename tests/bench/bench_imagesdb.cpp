// Creating the images database from 3,000 system pictures and consolidating the
// unchanged file, the way the program's start-up does, against the floor of the
// same work in the same run: decoding and encoding the same files on a pool of
// the same size without the database (for creation), walking the folder and
// finding each file through a hash of the rows by name (for consolidation,
// whose own work on an unchanged folder that is). The program prints the times,
// best of a few rounds, and their ratios to the floors (the goals: at most 1.5
// for creation, at most 3 for consolidation).
//
//   build/tests/bench/bench_imagesdb [pictures] [folder]
//
// pictures defaults to 3000; folder to the system's temporary folder (the
// database lies there, as it lies on disk in the configuration folder).

#include "core/foundation/qinisettings.h"
#include "core/images/obxdbconnector.h"
#include "core/images/obxdbconsolidate.h"
#include "core/images/obxdbcreator.h"
#include "core/images/obxdbimagesmanager.h"
#include "core/images/sqlblobconverter.h"
#include "tools/systemimages/mysystemimagesgenerator.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>

namespace BenchImagesDb {

constexpr int Rounds = 3;
std::atomic<int> droppedMessages {0};

// Log lines would measure the terminal, not the database: counted, not printed.
void countMessage(QtMsgType, const QMessageLogContext&, const QString&)
{
    ++droppedMessages;
}

// What each blob task does, without the database.
class DecodeEncodeTask : public QRunnable
{
public:
    explicit DecodeEncodeTask(const QString& path)
        : m_path(path)
    {
    }
    void run() override
    {
        const QImage image(m_path);
        const QByteArray blob =
            SqlBlobConverter::fromImageFileToBlob(image, m_path, QFileInfo(m_path).suffix().toUpper());
        SqlBlobConverter::getHashedBlob(blob);
    }

private:
    QString m_path;
};

QStringList files(const QString& folder)
{
    QStringList paths;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    return paths;
}

double bestMs(const std::function<void()>& prepare, const std::function<void()>& work)
{
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < Rounds; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace BenchImagesDb

using namespace BenchImagesDb;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = QCoreApplication::arguments();
    const int pictures = arguments.size() > 1 ? arguments.at(1).toInt() : 3000;
    QTemporaryDir root(arguments.size() > 2 ? arguments.at(2) + "/bench_imagesdb-XXXXXX" : QString());
    if (pictures <= 0 || !root.isValid()) {
        std::fprintf(stderr, "usage: bench_imagesdb [pictures] [folder]\n");
        return 2;
    }

    const QString program = root.path() + "/prog";
    QIniSettings::setTestRoots(root.path() + "/docs", program, root.path() + "/config");
    QString error;
    if (!MySystemImagesGenerator::writePictures(
            program + "/Img", MySystemImagesGenerator::numberedPictures("xolm0x", 1000, pictures, QSize(96, 96)),
            error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QStringList paths = files(QIniSettings::getSystemImagesPath());
    const QString database = QIniSettings::getImagesDatabasePath();
    qInstallMessageHandler(countMessage);

    const double decodeEncode = bestMs([]() {}, [&]() {
        QThreadPool pool;
        for (const QString& path : paths)
            pool.start(new DecodeEncodeTask(path));
        pool.waitForDone(-1);
    });
    const auto removeDatabase = [&]() {
        ObxDbConnector::getInstance()->close();
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(database + suffix);
    };
    const double creation = bestMs(removeDatabase, []() { ObxDbCreator::makeDefaultObxImagesDb(); });

    ObxDbConnector::getInstance()->connect(database);
    const int rows = ObxDbImagesManager().selectImages().next() ? 1 : 0;
    // The rows as consolidation reads them once: folder and key by name.
    QHash<QString, QList<QPair<QString, quint32>>> rowsByName;
    for (int i = 0; i < paths.size(); ++i) {
        const QFileInfo file(paths.at(i));
        rowsByName[file.fileName()].append(qMakePair(file.absolutePath(), quint32(i + 1)));
    }
    int hashed = 0;
    const double walkAndHash = bestMs([]() {}, [&]() {
        const QString rootText = QIniSettings::getSystemImagesPath();
        QDirIterator walk(rootText, QDir::Files, QDirIterator::Subdirectories);
        hashed = 0;
        while (walk.hasNext()) {
            const QFileInfo file(walk.next());
            const QString folder = file.absolutePath().remove(rootText);
            for (const auto& row : rowsByName.value(file.fileName())) {
                if (row.first.endsWith(folder)) {
                    ++hashed;
                    break;
                }
            }
        }
    });
    ObxDbConnector::getInstance()->close();
    const double consolidation = bestMs([]() {}, []() { ObxDbConsolidate::consolidatingObxImagesDb(); });

    qInstallMessageHandler(nullptr);
    std::printf("pictures                         %d (%d log lines dropped, rows %s)\n", pictures,
                int(droppedMessages), rows ? "present" : "MISSING");
    std::printf("decode and encode on the pool    %8.1f ms\n", decodeEncode);
    const double creationRatio = creation / decodeEncode;
    std::printf("creation                         %8.1f ms  ratio %.2f (goal <= 1.5): %s\n", creation, creationRatio,
                creationRatio <= 1.5 ? "met" : "NOT met");
    std::printf("walk and hash (%d of %d found)   %8.1f ms\n", hashed, int(paths.size()), walkAndHash);
    const double consolidationRatio = consolidation / walkAndHash;
    std::printf("consolidation, unchanged file    %8.1f ms  ratio %.2f (goal <= 3): %s\n", consolidation,
                consolidationRatio, consolidationRatio <= 3 ? "met" : "NOT met");
    return rows && hashed == paths.size() ? 0 : 1;
}
