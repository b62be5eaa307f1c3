// The placeholder data set: one job per file, each making the file's bytes in
// memory. sample_data_main runs the jobs on a few threads and writes the files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct OutputJob {
  std::string path;  // below the output folder, UTF-8, e.g. "gazo/文字.png"
  double cost;       // rough amount of work (pixels or samples): big jobs start first
  std::function<std::vector<uint8_t>()> make;
};

// --full-size: data as big and as detailed as a real data folder, for the
// start-up benchmark (sheets of detailed pixel art with soft alpha, stereo
// 44.1 kHz effects of 0.2 to 3 s and tracks of two to four minutes). Set
// before the jobs are made.
extern bool g_fullSizeData;

// ./gazo: every image sheet, the single images and the window icon; the words
// on the menus' pictures in the TrueType font at fontPath.
void AddImageJobs(std::vector<OutputJob>& jobs, const std::string& fontPath);
// ./gazo/文字.png and ./gazo/文字ミニ.png, rendered from a TrueType font file.
void AddFontJobs(std::vector<OutputJob>& jobs, const std::string& fontPath);
// ./oto/se, ./oto/se/rizuge and ./oto/bgm.
void AddSoundJobs(std::vector<OutputJob>& jobs);

// The first of the Japanese fonts the generator knows that is installed, or ""
// when none is.
std::string FindJapaneseFont();
