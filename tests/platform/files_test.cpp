// Reading game files byte by byte, resolving the game's paths, and the save
// and options files.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/platform_internal.h"
#include "platform_fixture.h"
#include "tools/ogg_encode.h"

namespace {

std::string Utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

void WriteBytes(const std::string& utf8Path, const std::string& bytes) {
  std::filesystem::path p(utf8Path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string ReadAll(int handle) {
  std::string out;
  for (int c; (c = ReadFileChar(handle)) != -1;) out += static_cast<char>(c);
  return out;
}

using Files = HeadlessPlatform;

TEST_F(Files, ReadsEveryByteThenMinusOneForEver) {
  WriteBytes("bytes.bin", std::string("A\xFF\x00z", 4));
  EXPECT_EQ(FileRead_open("missing.bin", 0), 0);
  int h = FileRead_open("bytes.bin", 0);
  ASSERT_GT(h, 0);
  EXPECT_EQ(ReadFileChar(h), 'A');
  EXPECT_EQ(ReadFileChar(h), 255);
  EXPECT_EQ(ReadFileChar(h), 0);
  EXPECT_EQ(ReadFileChar(h), 'z');
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFileChar(h), -1);
  EXPECT_EQ(CloseReadFile(h), 0);
  for (int bad : {h, 0, -1, h + 100}) {
    EXPECT_EQ(ReadFileChar(bad), -1) << bad;
    EXPECT_EQ(CloseReadFile(bad), -1) << bad;
  }
  // An empty file opens and ends at once; a folder does not open.
  WriteBytes("empty.bin", "");
  int e = FileRead_open("empty.bin", 0);
  EXPECT_GT(e, 0);
  EXPECT_EQ(ReadFileChar(e), -1);
  std::filesystem::create_directory("folder");
  EXPECT_EQ(FileRead_open("folder", 0), 0);
}

TEST_F(Files, GamePathsResolveFromCodePage932AndIgnoreCase) {
  WriteBytes(Utf8(u8"csv/セリフマスタ.csv"), "dialogue");
  WriteBytes("Gazo/Icon.PNG", "icon");
  struct Case {
    const char* path;  // code page 932 bytes, as the game writes them
    const char* content;
  } cases[] = {
      {"./csv/セリフマスタ.csv", "dialogue"},
      {".\\csv\\セリフマスタ.csv", "dialogue"},
      {"./CSV/セリフマスタ.CSV", "dialogue"},
      {"./gazo/icon.png", "icon"},
      {"gazo\\ICON.png", "icon"},
      {"./gazo/icon2.png", nullptr},
  };
  for (const Case& c : cases) {
    int h = FileRead_open(c.path, 0);
    if (!c.content) {
      EXPECT_EQ(h, 0) << c.path;
      continue;
    }
    ASSERT_GT(h, 0) << c.path;
    EXPECT_EQ(ReadAll(h), c.content);
    CloseReadFile(h);
  }
}

TEST_F(Files, DataFilesAreWrittenWholeOrNotAtAll) {
  const char record[] = "options record";
  ASSERT_FALSE(std::filesystem::exists("data"));
  EXPECT_EQ(WriteDataFile("./data/opsave.dat", record, sizeof record), 0);
  char back[64] = {};
  EXPECT_EQ(ReadDataFile("./data/opsave.dat", back, sizeof back), static_cast<int>(sizeof record));
  EXPECT_STREQ(back, record);

  // Overwriting replaces the whole file and leaves no temporary behind.
  EXPECT_EQ(WriteDataFile("./data/opsave.dat", "xy", 2), 0);
  EXPECT_EQ(ReadDataFile("./data/opsave.dat", back, sizeof back), 2);
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator("data")) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);

  // A write that cannot complete reports failure and leaves what was there.
  std::filesystem::create_directories("data/savedata000.dat/inside");
  EXPECT_EQ(WriteDataFile("./data/savedata000.dat", record, sizeof record), -1);
  EXPECT_TRUE(std::filesystem::is_directory("data/savedata000.dat/inside"));
  for (auto& entry : std::filesystem::directory_iterator("data"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

  // Reading: at most size bytes; a missing file is -1.
  EXPECT_EQ(ReadDataFile("./data/opsave.dat", back, 1), 1);
  EXPECT_EQ(ReadDataFile("./data/autodata000.dat", back, sizeof back), -1);
}

TEST_F(Files, AWriteSweepsAwayTheTemporariesThatKilledWritesOfItsFileLeft) {
  // What writes killed between the temporary and the rename leave behind.
  for (const char* left : {"data/opsave.dat.tmp.Ab12Cd", "data/opsave.dat.tmp.zzzzzz"})
    WriteBytes(left, "half a record");
  // Not names of its own: another file's temporary, and other shapes.
  const char* others[] = {"data/savedata000.dat.tmp.Ab12Cd", "data/opsave.dat.tmp.note",
                          "data/opsave.dat.tmp.1234567", "data/xopsave.dat.tmp.Ab12Cd"};
  for (const char* other : others) WriteBytes(other, "keep");
  EXPECT_EQ(WriteDataFile("./data/opsave.dat", "xy", 2), 0);
  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator("data"))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"opsave.dat", "opsave.dat.tmp.1234567",
                                             "opsave.dat.tmp.note", "savedata000.dat.tmp.Ab12Cd",
                                             "xopsave.dat.tmp.Ab12Cd"}));
}

TEST_F(Files, AMappedFileCutShortOnDiskReadsZerosPastItsNewEndAndIsFoundDamaged) {
  const size_t pageSize = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  std::vector<uint32_t> noise(300 * 200);
  uint32_t seed = 12345;
  for (uint32_t& p : noise) p = seed = seed * 1664525u + 1013904223u;
  WriteRgba("sheet.png", 300, 200, noise);
  std::vector<unsigned char> original(std::filesystem::file_size("sheet.png"));
  std::ifstream("sheet.png", std::ios::binary).read(reinterpret_cast<char*>(original.data()), original.size());
  ASSERT_GT(original.size(), 3 * pageSize);

  platform_detail::FileBytes bytes;
  ASSERT_TRUE(platform_detail::MapWholeFile("sheet.png", bytes));
  ASSERT_EQ(bytes.size(), original.size());
  EXPECT_TRUE(std::equal(original.begin(), original.end(), bytes.data()));
  EXPECT_TRUE(platform_detail::CheckPngChunks(bytes.bytes()));

  // Cut to a page and a half while mapped: the bytes before the cut stay,
  // the rest reads as zeros, and the checksums find the picture damaged.
  std::filesystem::resize_file("sheet.png", pageSize + pageSize / 2);
  EXPECT_FALSE(platform_detail::CheckPngChunks(bytes.bytes()));
  EXPECT_TRUE(std::equal(original.begin(), original.begin() + pageSize, bytes.data()));
  EXPECT_TRUE(std::all_of(bytes.data() + 2 * pageSize, bytes.data() + bytes.size(),
                          [](unsigned char b) { return b == 0; }));
  bytes.clear();

  // The file read again has its new size; an empty file reads as no bytes,
  // a missing file or a folder not at all.
  ASSERT_TRUE(platform_detail::MapWholeFile("sheet.png", bytes));
  EXPECT_EQ(bytes.size(), pageSize + pageSize / 2);
  WriteBytes("empty.png", "");
  ASSERT_TRUE(platform_detail::MapWholeFile("empty.png", bytes));
  EXPECT_EQ(bytes.size(), 0u);
  std::filesystem::create_directory("folder");
  EXPECT_FALSE(platform_detail::MapWholeFile("folder", bytes));
  EXPECT_FALSE(platform_detail::MapWholeFile("missing.png", bytes));
}

TEST_F(Files, ASigbusOutsideTheMappedFilesStillEndsTheGame) {
  // A mapping of the game's own past a file's end is not one of the read files.
  platform_detail::FileBytes bytes;
  WriteBytes("one.bin", "x");
  ASSERT_TRUE(platform_detail::MapWholeFile("one.bin", bytes));  // the handler is in
  EXPECT_DEATH(
      {
        const size_t pageSize = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        FILE* f = std::fopen("short.bin", "w");
        std::fputc('x', f);
        std::fclose(f);
        int fd = ::open("short.bin", O_RDONLY);
        auto* page = static_cast<volatile unsigned char*>(
            ::mmap(nullptr, 2 * pageSize, PROT_READ, MAP_PRIVATE, fd, 0));
        std::fprintf(stderr, "%d\n", page[pageSize]);
      },
      "");
}

// Runs `read` on a named pipe that has no writer. Should the read still be
// waiting in the pipe after two seconds, a writer opens and closes the pipe
// (again and again until the read returns) so that the test fails instead of
// hanging; true when the read returned without that help.
bool ReturnsWithoutAWriter(const std::string& pipe, const std::function<void()>& read) {
  std::atomic<bool> done{false}, helped{false};
  std::thread writer([&] {
    for (int naps = 0; !done.load(); ++naps) {
      if (naps >= 200) {  // 10 ms each
        // Opens only while a reader holds the pipe open.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
          helped = true;
          ::close(fd);
        }
      }
      ::usleep(10000);
    }
  });
  read();
  done = true;
  writer.join();
  return !helped.load();
}

void MakePipe(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

TEST_F(Files, ANamedPipeInTheDataFolderIsAMissingFileToEveryReader) {
  // A track long enough to be streamed from its file at each start, loaded
  // while its file was still a plain one.
  std::vector<float> tone(14 * 8000);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.3f * static_cast<float>(std::sin(i * 0.3));
  const std::vector<uint8_t> ogg = EncodeOggVorbis(tone, 1, 8000, 1);
  WriteBytes("oto/bgm/00track.ogg", std::string(ogg.begin(), ogg.end()));
  const int track = LoadSoundFile("./oto/bgm/00track.ogg", 1, -1);
  ASSERT_GT(track, 0);

  struct Case {
    const char* reader;
    const char* pipe;
    std::function<void()> read;  // checks what the reader answers
  } cases[] = {
      {"a picture", "gazo/chara.png",
       [] { EXPECT_EQ(LoadImageFile("./gazo/chara.png", 0), -1); }},
      {"a picture sheet", "gazo/sheet.png",
       [] {
         int cells[4];
         EXPECT_EQ(LoadImageSheet("./gazo/sheet.png", 4, 2, 2, 16, 16, cells, 0), -1);
       }},
      {"a picture's pages, mapped to decode them", "gazo/pages.png",
       [] {
         platform_detail::FileBytes bytes;
         EXPECT_FALSE(platform_detail::MapWholeFile("gazo/pages.png", bytes));
       }},
      {"a room file", "csv/room.csv", [] { EXPECT_EQ(FileRead_open("./csv/room.csv", 0), 0); }},
      {"the regular-file reader", "csv/whole.csv",
       [] {
         std::vector<unsigned char> bytes;
         EXPECT_FALSE(platform_detail::ReadWholeFile("csv/whole.csv", bytes));
       }},
      {"a sound effect", "oto/se/hit.ogg", [] { EXPECT_EQ(LoadSoundFile("./oto/se/hit.ogg", 3, -1), -1); }},
      {"a streamed track started after its file became a pipe", "oto/bgm/00track.ogg",
       [track] { EXPECT_EQ(StartSoundPlayback(track, 3, 1), -1); }},
      {"a save record", "data/savedata000.dat",
       [] {
         char record[1512];
         EXPECT_EQ(ReadDataFile("./data/savedata000.dat", record, sizeof record), -1);
       }},
      {"the options record", "data/opsave.dat",
       [] {
         char record[80];
         EXPECT_EQ(ReadDataFile("./data/opsave.dat", record, sizeof record), -1);
       }},
      {"a save's sweep of left-over temporaries", "data/autodata000.dat.tmp.Ab12Cd",
       [] { EXPECT_EQ(WriteDataFile("./data/autodata000.dat", "xy", 2), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    MakePipe(c.pipe);
    EXPECT_TRUE(ReturnsWithoutAWriter(c.pipe, c.read));
  }
  // The pipe the sweep met is no temporary of a save and stays.
  EXPECT_TRUE(std::filesystem::is_fifo("data/autodata000.dat.tmp.Ab12Cd"));
}

TEST_F(Files, ADeviceInTheDataFolderIsAMissingFile) {
  // /dev/zero would read as a record of zeros forever.
  std::filesystem::create_directories("data");
  std::filesystem::create_symlink("/dev/zero", "data/opsave.dat");
  char record[80];
  EXPECT_EQ(ReadDataFile("./data/opsave.dat", record, sizeof record), -1);
  EXPECT_EQ(FileRead_open("./data/opsave.dat", 0), 0);
}

TEST_F(Files, LeadBytesAreThoseOfCodePage932) {
  struct Case {
    unsigned char byte;
    int lead;
  } cases[] = {{0x80, 0}, {0x81, 1}, {0x9F, 1}, {0xA0, 0}, {0xDF, 0},
               {0xE0, 1}, {0xFC, 1}, {0xFD, 0}, {'A', 0}};
  for (const Case& c : cases) EXPECT_EQ(IsDBCSLeadByte(c.byte), c.lead) << int(c.byte);
}

}  // namespace
