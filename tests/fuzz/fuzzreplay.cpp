// Feeds inputs to a fuzz target without libFuzzer, so the normal build can
// replay the seeds and the saved crash inputs as regression tests, and run a
// bounded number of mutated seeds (the fuzz job of the normal test run).
//
//   fuzz_replay TARGET [FILE|FOLDER...]    the target's seeds, then each input
//   fuzz_replay TARGET --write-seeds FOLDER writes the seeds as files
//   fuzz_replay TARGET --mutate COUNT FILE  COUNT mutated seeds; each input is
//                                           written to FILE before it runs, so
//                                           a crash leaves it there
//   fuzz_replay --list                     the target names
//
// The mutation run draws from a fixed seed, so the test run is the same every
// time; AMBERVAULT_FUZZ_SEED=N explores other inputs.
#include "fuzztargets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usageFuzzReplay()
{
    std::fprintf(stderr, "usage: fuzz_replay TARGET [FILE|FOLDER...] | TARGET --write-seeds FOLDER | "
                         "TARGET --mutate COUNT FILE | --list\n");
    return 2;
}

// The lines of an input, each with its line end.
QList<QByteArray> linesFuzzReplay(const QByteArray& input)
{
    QList<QByteArray> lines;
    int start = 0;
    while (start < input.size()) {
        const int end = input.indexOf('\n', start);
        const int next = end < 0 ? input.size() : end + 1;
        lines.append(input.mid(start, next - start));
        start = next;
    }
    return lines;
}

// One change of the kinds that damaged files show: a byte, a hexadecimal
// digit of a record or a number field, a line lost, repeated or moved, a
// cut, a block repeated.
void mutateOnceFuzzReplay(QByteArray& input, QRandomGenerator& random)
{
    static const char hexDigits[] = "0123456789abcdef";
    if (input.isEmpty()) {
        input.append(char(random.bounded(256)));
        return;
    }
    switch (random.bounded(8)) {
    case 0:
        input[random.bounded(input.size())] = char(random.bounded(256));
        return;
    case 1: {
        // Most bytes of a project file are hexadecimal digits.
        const int at = random.bounded(input.size());
        if (std::isxdigit(static_cast<unsigned char>(input.at(at))))
            input[at] = hexDigits[random.bounded(16)];
        return;
    }
    case 2: {
        // A two-character field of a record line set to an extreme.
        static const char* const extremes[] = {"ff", " 0", " 1", "7f", "80", "fe"};
        const int at = random.bounded(input.size() / 2 + 1) * 2;
        if (at + 2 <= input.size())
            input.replace(at, 2, extremes[random.bounded(6)]);
        return;
    }
    case 3:
    case 4: {
        QList<QByteArray> lines = linesFuzzReplay(input);
        const int at = random.bounded(lines.size());
        const int kind = random.bounded(3);
        if (kind == 0)
            lines.removeAt(at);
        else if (kind == 1)
            lines.insert(at, lines.at(at));
        else
            lines.swapItemsAt(at, random.bounded(lines.size()));
        input = lines.join();
        return;
    }
    case 5:
        input.truncate(random.bounded(input.size()));
        return;
    case 6: {
        const int at = random.bounded(input.size());
        const int length = random.bounded(qMin(input.size() - at, 4096)) + 1;
        input.insert(random.bounded(input.size()), input.mid(at, length));
        return;
    }
    default: {
        // A number written in decimal text grows past every bound.
        const int at = random.bounded(input.size());
        if (std::isdigit(static_cast<unsigned char>(input.at(at))))
            input.insert(at, "99999");
        return;
    }
    }
}

int mutateFuzzReplay(const FuzzTargets::Target& target, int count, const QString& inputPath)
{
    const QList<QByteArray> seeds = target.seeds();
    if (seeds.isEmpty())
        return 1;
    const quint32 seed = qEnvironmentVariableIsSet("AMBERVAULT_FUZZ_SEED")
                             ? quint32(qEnvironmentVariableIntValue("AMBERVAULT_FUZZ_SEED"))
                             : 20261214u;
    QRandomGenerator random(seed);
    std::printf("%s: %d mutated inputs from seed %u; a crash leaves its input in %s\n", target.name, count, seed,
                qPrintable(inputPath));
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        QByteArray input = seeds.at(random.bounded(seeds.size()));
        const int changes = 1 + random.bounded(4);
        for (int change = 0; change < changes; ++change)
            mutateOnceFuzzReplay(input, random);
        QFile file(inputPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(inputPath));
            return 1;
        }
        file.close();
        target.run(input);
    }
    QFile::remove(inputPath);
    std::printf("%s: %d mutated inputs passed\n", target.name, count);
    return 0;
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

    if (argc == 5 && std::strcmp(argv[2], "--mutate") == 0) {
        const int count = std::atoi(argv[3]);
        if (count <= 0)
            return usageFuzzReplay();
        return mutateFuzzReplay(*target, count, QString::fromLocal8Bit(argv[4]));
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
