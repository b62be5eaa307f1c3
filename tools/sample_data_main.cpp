// sample_data_gen OUTPUT_DIR [--only TEXT]... [--font FILE] [--threads N] [--full-size]
//
// Writes the placeholder data set into OUTPUT_DIR: the pictures and fonts of
// ./gazo, the sounds of ./oto, and the ./csv and ./data folders (the dialogue
// master file is dialogue_gen's, the rooms tools/world's). --only keeps the pictures and sounds whose path contains one
// of the given texts; --font names the TrueType font of the two font sheets
// (default: the first Japanese font found). The same program always writes
// the same bytes. --full-size makes the big benchmark set instead (see
// sample_data.h); it takes minutes and about 200 MB.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tools/sample_data.h"

namespace fs = std::filesystem;

bool g_fullSizeData = false;

namespace {

// Written beside the target and renamed over it, so an interrupted run never
// leaves a truncated picture or sound behind.
void WriteWholeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  const fs::path temporary = path.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, path);
}

int Usage() {
  std::fprintf(stderr, "usage: sample_data_gen OUTPUT_DIR [--only TEXT]... [--font FILE] [--threads N] [--full-size]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outputDir;
  std::vector<std::string> only;
  std::string fontPath;
  unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--full-size") {
      g_fullSizeData = true;
    } else if ((arg == "--only" || arg == "--font" || arg == "--threads") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--only") only.push_back(value);
      else if (arg == "--font") fontPath = value;
      else threadCount = static_cast<unsigned>(std::clamp(std::atoi(value.c_str()), 1, 64));
    } else if (outputDir.empty() && !arg.starts_with("--")) {
      outputDir = arg;
    } else {
      return Usage();
    }
  }
  if (outputDir.empty()) return Usage();
  if (fontPath.empty()) fontPath = FindJapaneseFont();
  if (fontPath.empty() || !fs::exists(fontPath)) {
    std::fprintf(stderr,
                 "sample_data_gen: no Japanese font found for the font sheets; install "
                 "fonts-ipafont-gothic (or fonts-vlgothic), or give --font FILE\n");
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  std::vector<OutputJob> jobs;
  AddImageJobs(jobs, fontPath);
  AddFontJobs(jobs, fontPath);
  AddSoundJobs(jobs);
  if (!only.empty()) {
    std::erase_if(jobs, [&](const OutputJob& job) {
      return std::none_of(only.begin(), only.end(),
                          [&](const std::string& text) { return job.path.find(text) != std::string::npos; });
    });
  }
  // Biggest first, so the last job to finish is a small one.
  std::stable_sort(jobs.begin(), jobs.end(),
                   [](const OutputJob& a, const OutputJob& b) { return a.cost > b.cost; });

  try {
    for (const char* folder : {"gazo", "oto/se/rizuge", "oto/bgm", "csv", "data"})
      fs::create_directories(outputDir / folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sample_data_gen: %s\n", e.what());
    return 1;
  }

  std::atomic<size_t> next{0};
  std::atomic<uintmax_t> totalBytes{0};
  std::mutex errorLock;
  std::vector<std::string> errors;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        const std::vector<uint8_t> bytes = jobs[i].make();
        WriteWholeFile(outputDir / jobs[i].path, bytes);
        totalBytes += bytes.size();
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(errorLock);
        errors.push_back(jobs[i].path + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < std::min<size_t>(threadCount, jobs.size()); ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();

  const size_t written = jobs.size() - errors.size();

  for (const std::string& e : errors) std::fprintf(stderr, "sample_data_gen: %s\n", e.c_str());
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("sample data: %zu files, %.1f MB, %.1f s on %u threads, in %s\n", written,
              static_cast<double>(totalBytes) / 1e6, seconds, threadCount, outputDir.string().c_str());
  return errors.empty() ? 0 : 1;
}
