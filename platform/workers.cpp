#include "platform/workers.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace platform_detail {
namespace {

// How much nicer than the thread that starts them the workers run.
constexpr int kWorkerNiceStep = 10;

using Job = WorkerJob;

std::mutex s_mutex;
std::condition_variable s_waiting;
std::condition_variable s_idle;  // a job is over
std::deque<Job> s_jobs;
std::vector<std::thread> s_threads;
bool s_closing = false;
int s_busy = 0;  // under s_mutex: workers inside a job
std::atomic<bool> s_stopping{false};
std::atomic<int> s_decodesFinished{0}, s_decodesGivenUp{0};

void WorkerLoop(int nice) {
  // Linux keeps a nice value per thread; raising it needs no privilege.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), nice);
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(s_mutex);
      s_waiting.wait(lock, [] { return s_closing || !s_jobs.empty(); });
      if (s_closing) return;
      job = std::move(s_jobs.front());
      s_jobs.pop_front();
      ++s_busy;
    }
    job.run();
    std::lock_guard<std::mutex> lock(s_mutex);
    --s_busy;
    s_idle.notify_all();
  }
}

// Worker threads must not outlive the program's static data.
struct Joiner {
  ~Joiner() { StopWorkers(); }
} s_joiner;

}  // namespace

int WorkerCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  int n = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
  if (n <= 0) n = static_cast<int>(std::thread::hardware_concurrency());
  // The main thread keeps a CPU of its own: a frame that waits for a decode
  // runs beside the workers, not between them.
  return n <= 2 ? 1 : n - 1;
}

namespace {

// Under s_mutex: the pool started when it is not running.
void StartPool() {
  if (!s_threads.empty()) return;
  s_closing = false;
  s_stopping = false;
  errno = 0;
  int base = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
  if (errno != 0) base = 0;
  int nice = base + kWorkerNiceStep > 19 ? 19 : base + kWorkerNiceStep;
  for (int i = WorkerCount(); i > 0; --i) s_threads.emplace_back(WorkerLoop, nice);
}

}  // namespace

void RunOnWorker(std::function<void()> run, std::function<void()> dropped) {
  std::lock_guard<std::mutex> lock(s_mutex);
  StartPool();
  s_jobs.push_back({std::move(run), std::move(dropped)});
  s_waiting.notify_one();
}

void RunSoonOnWorkers(std::vector<WorkerJob> jobs) {
  std::lock_guard<std::mutex> lock(s_mutex);
  StartPool();
  s_jobs.insert(s_jobs.begin(), std::make_move_iterator(jobs.begin()),
                std::make_move_iterator(jobs.end()));
  s_waiting.notify_all();
}

StoppedWorkers StopWorkers() {
  std::deque<Job> dropped;
  std::vector<std::thread> threads;
  StoppedWorkers done;
  {
    std::lock_guard<std::mutex> lock(s_mutex);
    dropped.swap(s_jobs);
    threads.swap(s_threads);
    s_closing = true;
    s_stopping = true;
    done.busy = s_busy;
    s_waiting.notify_all();
  }
  for (Job& job : dropped)
    if (job.dropped) job.dropped();
  for (std::thread& t : threads) t.join();
  s_stopping = false;
  done.joined = static_cast<int>(threads.size());
  done.dropped = static_cast<int>(dropped.size());
  return done;
}

bool WorkersStopping() { return s_stopping.load(std::memory_order_relaxed); }

int WorkersBusy() {
  std::lock_guard<std::mutex> lock(s_mutex);
  return s_busy;
}

void WaitForWorkers() {
  std::unique_lock<std::mutex> lock(s_mutex);
  s_idle.wait(lock, [] { return s_busy == 0 && (s_jobs.empty() || s_threads.empty()); });
}

void NoteDecodeFinished() { s_decodesFinished.fetch_add(1, std::memory_order_relaxed); }
void NoteDecodeGivenUp() { s_decodesGivenUp.fetch_add(1, std::memory_order_relaxed); }
int DecodesFinished() { return s_decodesFinished.load(std::memory_order_relaxed); }
int DecodesGivenUp() { return s_decodesGivenUp.load(std::memory_order_relaxed); }

}  // namespace platform_detail
