// The main of the benchmark programs whose benchmarks are registered as the
// program starts (BENCHMARK): a failed benchmark ends the program with status
// 1 (bench_check.h).
#include "bench_check.h"

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
