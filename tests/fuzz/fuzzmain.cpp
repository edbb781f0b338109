// The libFuzzer entry points of one fuzz target, chosen at build time.
#include "fuzztargets.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTargets::init();
    // A name that finds no target stops the process here, because LLVMFuzzerTestOneInput uses the
    // pointer without a check.
    if (!FuzzTargets::find(AMBERVAULT_FUZZ_TARGET)) {
        std::fprintf(stderr, "no fuzz target %s\n", AMBERVAULT_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzTargets::Target* const target = FuzzTargets::find(AMBERVAULT_FUZZ_TARGET);
    // fromRawData copies nothing, so the array must not be used after this call returns.
    target->run(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
