// The platform's decode workers: picture sheets and sound effects are decoded
// here while the main thread goes on. One worker per CPU the process may use
// (so `taskset -c 0,1` gives two), each at a lower priority than the main
// thread, so the frame loop is never starved by decoding.
#pragma once
#include <functional>

namespace platform_detail {

// run does the work on a worker; dropped is called instead (on the thread
// that stops the workers) when the job is thrown away before it started.
void RunOnWorker(std::function<void()> run, std::function<void()> dropped);

// Drops every queued job, tells the running ones to give up (they poll
// WorkersStopping) and waits for them. Workers start again with the next job.
void StopWorkers();
bool WorkersStopping();

// The number of workers the pool starts: the CPUs of sched_getaffinity.
int WorkerCount();

}  // namespace platform_detail
