// Apart from the tests' main, so that programs with a main of their own can
// use the scale too.
#include "support/testmain.h"

#include <QtGlobal>

namespace TestMain {

int timeoutScale()
{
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

} // namespace TestMain
