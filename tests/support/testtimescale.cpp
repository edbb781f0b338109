// Apart from the tests' main, so that programs with a main of their own can
// use the scale too.
#include "support/testmain.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <sys/resource.h>
#include <sys/time.h>
#include <time.h>

namespace TestMain {

int timeoutScale()
{
    // Worked out once, on the first call, so a later change of the variable has no effect. A
    // missing, non-numeric, zero or negative value falls back to the build's scale, and that to 1.
    static const int scale = [] {
        bool ok = false;
        const int fromEnvironment = qEnvironmentVariableIntValue("AMBERVAULT_TEST_TIMEOUT_SCALE", &ok);
        if (ok && fromEnvironment > 0)
            return fromEnvironment;
        return AMBERVAULT_TEST_TIMEOUT_SCALE_BUILD > 0 ? AMBERVAULT_TEST_TIMEOUT_SCALE_BUILD : 1;
    }();
    return scale;
}

int scaledMs(int ms)
{
    return ms * timeoutScale();
}

int pastDeadlineMs(int deadlineMs)
{
    // The larger margin wins, before scaling: a 100 ms deadline gives 5100, a 2000 ms one 10000.
    return scaledMs(qMax(5 * deadlineMs, deadlineMs + 5000));
}

bool noShare()
{
    return qgetenv("AMBERVAULT_TEST_SHARE") == "none";
}

bool inShare(int row)
{
    if (noShare())
        return false;
    const QList<QByteArray> share = qgetenv("AMBERVAULT_TEST_SHARE").split('/');
    const int part = share.value(0).toInt();
    const int parts = share.size() == 2 ? share.at(1).toInt() : 0;
    // "2/3" takes rows 1, 4, 7 and so on. An unset or malformed share, or a part out of range such
    // as "4/3", takes every row.
    return parts < 1 || part < 1 || part > parts || row % parts == part - 1;
}

qint64 threadCpuMs()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

qint64 peakMemoryKb()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss);
}

} // namespace TestMain
