/*
 * Checks that a benchmark's frame really drew something, and turns any shortfall into both a
 * skipped benchmark and an exit status of 1. PixelsDrawn counts the pixels that differ between two
 * renders. ExpectDrawn records that count and fails the benchmark below a floor. FailBenchmark
 * sets s_failed, which RunBenchmarks returns as the program's status.
 */
#include "bench_check.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {
bool s_failed = false;
}  // namespace

long long PixelsDrawn(const std::function<void()>& drawFrame, const std::function<void()>& under) {
  ClearScreen(nullptr);
  if (under) under();
  // The baseline frame is copied because the frame buffer is cleared and drawn again below.
  const std::vector<uint32_t> before(HeadlessFramePixels(),
                                     HeadlessFramePixels() + kFrameWidth * kFrameHeight);
  ClearScreen(nullptr);
  drawFrame();
  const uint32_t* after = HeadlessFramePixels();
  long long changed = 0;
  // A pixel counts once however often it is overdrawn, so a frame that matches the under() frame
  // exactly gives 0.
  for (size_t i = 0; i < before.size(); ++i) changed += after[i] != before[i];
  return changed;
}

void ExpectDrawn(benchmark::State& state, const char* counter, long long count, long long atLeast,
                 const char* what) {
  state.counters[counter] = static_cast<double>(count);
  if (count >= atLeast) return;
  FailBenchmark(state, "drew " + std::to_string(count) + " " + counter + ", fewer than " +
                          std::to_string(atLeast) + ": " + what);
}

void FailBenchmark(benchmark::State& state, const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  state.SkipWithError(message.c_str());
  s_failed = true;
}

int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return s_failed ? 1 : 0;
}
