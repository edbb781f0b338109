// Feeds inputs to a fuzz target without libFuzzer, so the normal build can
// replay the seeds and the saved crash inputs as regression tests.
//
//   fuzz_replay TARGET [FILE|FOLDER...]    the target's seeds, then each input
//   fuzz_replay TARGET --write-seeds FOLDER writes the seeds as files
//   fuzz_replay --list                     the target names
#include "fuzztargets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

int usageFuzzReplay()
{
    std::fprintf(stderr, "usage: fuzz_replay TARGET [FILE|FOLDER...] | TARGET --write-seeds FOLDER | --list\n");
    return 2;
}

QStringList inputFilesFuzzReplay(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isDir())
        return {path};
    QStringList files;
    const QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (!name.startsWith(QLatin1Char('.')) && !name.endsWith(QLatin1String(".md")))
            files << dir.filePath(name);
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usageFuzzReplay();
    FuzzTargets::init();
    if (std::strcmp(argv[1], "--list") == 0) {
        for (const FuzzTargets::Target& target : FuzzTargets::all())
            std::printf("%s\n", target.name);
        return 0;
    }
    const FuzzTargets::Target* target = FuzzTargets::find(argv[1]);
    if (!target) {
        std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
        return 2;
    }

    if (argc == 4 && std::strcmp(argv[2], "--write-seeds") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[3]);
        if (!QDir().mkpath(folder))
            return 1;
        const QList<QByteArray> seeds = target->seeds();
        for (const QByteArray& seed : seeds) {
            const QByteArray name = QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex();
            QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size())
                return 1;
        }
        std::printf("%s: %d seeds written to %s\n", target->name, int(seeds.size()), argv[3]);
        return 0;
    }

    int count = 0;
    for (const QByteArray& seed : target->seeds()) {
        target->run(seed);
        ++count;
    }
    int files = 0;
    for (int i = 2; i < argc; ++i) {
        for (const QString& path : inputFilesFuzzReplay(QString::fromLocal8Bit(argv[i]))) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            target->run(file.readAll());
            ++files;
        }
    }
    std::printf("%s: %d passed, 0 failed (%d seeds, %d saved inputs)\n", target->name, count + files, count, files);
    return 0;
}
