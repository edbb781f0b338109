#pragma once

#include <QByteArray>
#include <QList>

// The program's readers as fuzz targets. Each target takes any bytes, reads
// them with the program's own readers and, when a read succeeds, writes what
// it read and reads that again: a record that was read must be writable, and
// reading it back must give the same bytes. A broken promise aborts, so the
// fuzzer and the replay both report it. The same functions back the libFuzzer
// executables (built with clang when AMBERVAULT_FUZZ is on) and the replay
// that CI runs over the seeds and the saved crash inputs.
namespace FuzzTargets {

struct Target
{
    const char* name;
    void (*run)(const QByteArray& data);
    // Seed inputs, written with the program's own writers.
    QList<QByteArray> (*seeds)();
};

// Quiet logging and the meta-type registrations the readers need; once.
void init();

const QList<Target>& all();
const Target* find(const char* name);

// Prints bytes in hexadecimal on the error output, to explain a finding.
void dump(const char* what, const QByteArray& bytes);

// Aborts with a message: a fuzz finding.
[[noreturn]] void fail(const char* target, const char* what);

} // namespace FuzzTargets
