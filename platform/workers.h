// The platform's decode workers: picture sheets and sound effects are decoded
// here while the main thread goes on. One worker per CPU the process may use
// but one, left to the main thread (so `taskset -c 0,1` gives one), each at a
// lower priority than the main thread, so the frame loop is never starved by
// decoding.
#pragma once
#include <functional>
#include <vector>

namespace platform_detail {

// run does the work on a worker; dropped is called instead (on the thread
// that stops the workers) when the job is thrown away before it started.
// Jobs start in the order they were queued, except the jobs given to
// RunSoonOnWorkers, which go, in their own order, before every job queued
// earlier: the pictures a scene asked for last are the ones it is about to
// draw, before older asks and the effects queued at start-up.
struct WorkerJob {
  std::function<void()> run, dropped;
};
void RunOnWorker(std::function<void()> run, std::function<void()> dropped);
void RunSoonOnWorkers(std::vector<WorkerJob> jobs);

// Drops every queued job, tells the running ones to give up (they poll
// WorkersStopping) and waits for them. Workers start again with the next job.
// Answers what it did.
struct StoppedWorkers {
  int joined = 0;   // worker threads waited for
  int busy = 0;     // of them, those inside a job when told to stop
  int dropped = 0;  // queued jobs thrown away before they started
};
StoppedWorkers StopWorkers();
bool WorkersStopping();
// Workers inside a job now.
int WorkersBusy();
// Waits until no job is queued and no worker is inside one.
void WaitForWorkers();

// Decodes (a whole picture sheet, a whole sound) run to their end, and those
// given up when asked to stop, on any thread, since the process started.
void NoteDecodeFinished();
void NoteDecodeGivenUp();
int DecodesFinished();
int DecodesGivenUp();

// The number of workers the pool starts: the CPUs of the calling thread's
// sched_getaffinity but one, and at least one.
int WorkerCount();

}  // namespace platform_detail
