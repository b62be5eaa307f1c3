// What keeps the game responsive and its files whole whatever the data and
// the machine do: the decode workers, stop signals, a missing data folder and
// concurrent writers of one data file.
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/workers.h"
#include "platform_fixture.h"

namespace {

std::string LogText() {
  std::ifstream in("Log.txt");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Runs with the calling thread allowed only the first `cpus` of the CPUs in
// `allowed`, then allowed them all again.
template <class F>
void OnFirstCpus(const cpu_set_t& allowed, int cpus, F f) {
  cpu_set_t some;
  CPU_ZERO(&some);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cpus; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &some), ++taken;
  ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
  f();
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

TEST(Workers, OnePerCpuTheAffinityMaskAllowsButOneLeftToTheMainThread) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  const int cpus = CPU_COUNT(&all);
  struct Case {
    int cpus, workers;
  } cases[] = {{1, 1}, {2, 1}, {3, 2}, {cpus, cpus <= 2 ? 1 : cpus - 1}};
  for (const Case& c : cases) {
    if (c.cpus > cpus) continue;
    OnFirstCpus(all, c.cpus,
                [&] { EXPECT_EQ(platform_detail::WorkerCount(), c.workers) << c.cpus << " CPUs"; });
  }
}

TEST(Workers, SoonJobsGoBeforeTheJobsQueuedEarlierInTheirOwnOrder) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  std::vector<int> order;
  std::atomic<bool> release{false}, holding{false};
  auto record = [&order](int n) { return [&order, n] { order.push_back(n); }; };
  // One worker, held by a first job while the others are queued.
  platform_detail::StopWorkers();
  OnFirstCpus(all, 1, [&] {
    platform_detail::RunOnWorker(
        [&] {
          holding = true;
          while (!release) std::this_thread::yield();
        },
        nullptr);
  });
  while (!holding) std::this_thread::yield();
  platform_detail::RunOnWorker(record(1), nullptr);
  platform_detail::RunOnWorker(record(2), nullptr);
  platform_detail::RunSoonOnWorkers({{record(3), nullptr}, {record(4), nullptr}});
  platform_detail::RunSoonOnWorkers({{record(5), nullptr}});
  std::atomic<bool> done{false};
  platform_detail::RunOnWorker([&] { done = true; }, nullptr);
  release = true;
  while (!done) std::this_thread::yield();
  platform_detail::StopWorkers();
  EXPECT_EQ(order, (std::vector<int>{5, 3, 4, 1, 2}));
}

TEST(Workers, BelowTheCallersPriorityAndStoppedAtOnce) {

  const int mine = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
  std::atomic<int> workerNice{-100};
  std::atomic<bool> running{false}, gaveUp{false}, dropped{false};
  // A job that would run for ever unless told to stop, and one behind it
  // for every worker, so at least one is still queued when the pool stops.
  for (int i = 0; i <= platform_detail::WorkerCount(); ++i)
    platform_detail::RunOnWorker(
        [&] {
          workerNice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
          running = true;
          while (!platform_detail::WorkersStopping()) std::this_thread::yield();
          gaveUp = true;
        },
        [&] { dropped = true; });
  while (!running) std::this_thread::yield();
  platform_detail::StopWorkers();
  EXPECT_TRUE(gaveUp);
  EXPECT_TRUE(dropped);
  EXPECT_GT(workerNice.load(), mine);
}

using Robustness = HeadlessPlatform;

TEST_F(Robustness, StopSignalsEndTheGameLikeAClosedWindow) {
  for (int signal : {SIGINT, SIGTERM}) {
    EXPECT_EQ(PumpMessages(), 0);
    std::raise(signal);  // the process goes on: the game only notes it
    EXPECT_NE(PumpMessages(), 0) << signal;
    ShutdownLibrary();
    ASSERT_EQ(InitLibrary(), 0);
  }
}

TEST_F(Robustness, AMissingDataFolderIsNamedOnceWithTheWayToPointAtOne) {
  int images[4];
  LoadImageSheet("./gazo/rud.png", 4, 2, 2, 2, 2, images, 0);
  LoadImageFile("./gazo/ダミー.png", 0);
  LoadSoundFile("./oto/se/janp.ogg", 3, -1);
  LoadSoundFile("./oto/bgm/00.ogg", 3, -1);
  EXPECT_EQ(FileRead_open("./csv/セリフマスタ.csv", 0), 0);
  const std::string log = LogText();
  for (const char* folder : {"./gazo ", "./oto ", "./csv "})
    EXPECT_EQ(Count(log, std::string("data folder ") + folder), 1) << folder << "\n" << log;
  EXPECT_EQ(Count(log, "GAME_DATA_DIR=/path/to/data ./run"), 3);

  // A folder that is there but lacks a file gets the file's line alone.
  std::filesystem::create_directory("gazo");
  ShutdownLibrary();
  ASSERT_EQ(InitLibrary(), 0);
  LoadImageFile("./gazo/ダミー.png", 0);
  EXPECT_EQ(Count(LogText(), "data folder ./gazo "), 1);
}

TEST_F(Robustness, WritersOfOneFileNeverShareATemporaryAndLeaveNoneBehind) {
  // Every writer writes its own record, whole; what stays is one of them.
  constexpr int kWriters = 6, kRounds = 15, kSize = 4096;
  std::vector<std::thread> writers;
  std::atomic<int> failures{0};
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([w, &failures] {
      std::vector<char> record(kSize, static_cast<char>('a' + w));
      for (int r = 0; r < kRounds; ++r)
        if (WriteDataFile("./data/opsave.dat", record.data(), kSize) != 0) ++failures;
    });
  for (auto& t : writers) t.join();
  EXPECT_EQ(failures, 0);
  std::vector<char> back(kSize + 1);
  ASSERT_EQ(ReadDataFile("./data/opsave.dat", back.data(), kSize + 1), kSize);
  EXPECT_EQ(std::count(back.begin(), back.begin() + kSize, back[0]), kSize);
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator("data")) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "opsave.dat");
  }
  EXPECT_EQ(files, 1);
}

}  // namespace
