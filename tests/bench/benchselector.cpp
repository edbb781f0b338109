// Every benchmark in one program (link-time optimised builds): the first
// argument names the benchmark, which takes it as its program name.
//
//   ambervault_benchmarks <bench_name> [arguments...]

#include <cstdio>
#include <cstring>

#define AMBERVAULT_BENCH(name) int name##_main(int argc, char** argv);
#include "benchentries.inc"
#undef AMBERVAULT_BENCH

namespace BenchSelector {

struct Entry
{
    const char* name;
    int (*run)(int argc, char** argv);
};

#define AMBERVAULT_BENCH(name) {#name, name##_main},
const Entry entries[] = {
#include "benchentries.inc"
};
#undef AMBERVAULT_BENCH

} // namespace BenchSelector

int main(int argc, char** argv)
{
    using namespace BenchSelector;
    for (const Entry& entry : entries) {
        if (argc > 1 && std::strcmp(argv[1], entry.name) == 0)
            return entry.run(argc - 1, argv + 1);
    }
    std::fprintf(stderr, "usage: %s <benchmark> [arguments...], the benchmarks:\n", argc > 0 ? argv[0] : "");
    for (const Entry& entry : entries)
        std::fprintf(stderr, "  %s\n", entry.name);
    return 2;
}
