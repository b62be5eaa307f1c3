// What every drawing benchmark checks once, after its timed loop: that its
// frame drew what the benchmark says it times. A draw of a picture that cannot
// be read, or of a handle that never loaded, is skipped without a word to the
// caller, and a benchmark of it would time a frame clear. Such a benchmark
// fails instead, with a message, and the program ends with status 1.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// The pixels of the frame that drawFrame() leaves different from a frame that
// was cleared and given only what under() draws. drawFrame() draws a whole
// frame over a cleared one; under() (may be empty) draws what lies beneath
// the part checked, such as a scene's background.
long long PixelsDrawn(const std::function<void()>& drawFrame,
                      const std::function<void()>& under = {});

// Fails the benchmark with the message (also on stderr); the program will end
// with status 1.
void FailBenchmark(benchmark::State& state, const std::string& message);

// Google Benchmark's own main, but a failed benchmark ends the program with
// status 1: what main returns. bench_main.cpp is the main of every program
// that registers its benchmarks as it starts; a program that registers them
// from its command line calls it from a main of its own.
int RunBenchmarks(int argc, char** argv);

// Reports count as the benchmark's counter of that name; fewer than atLeast
// fails the benchmark: "drew <count> <counter>, fewer than <atLeast>: <what>".
void ExpectDrawn(benchmark::State& state, const char* counter, long long count, long long atLeast,
                 const char* what);
