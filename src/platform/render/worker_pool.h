#pragma once
// A small pool of threads that share out numbered tasks: run(count, task) calls task(i, worker)
// for every i below count, spread over the pool's threads and the calling thread, and returns
// once all of them are done. Worker numbers run from 0 (the calling thread) to size() - 1, so a
// task can keep per-worker scratch.
//
// A sleeping thread takes tens of microseconds to start again once woken. wake() starts them
// ahead of a run (while the caller still prepares it): they then wait for the run awake, for a
// millisecond at most. A thread done with a run's tasks waits awake for the others likewise, so
// the caller is not put to sleep for the last few hundred microseconds of a run.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vm {

// CPU seconds the calling thread has run.
double threadCpuSeconds();

class WorkerPool {
public:
    // threads counts the calling thread: a pool of 1 runs every task on the caller.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const { return int(threads_.size()) + 1; }
    // Wakes the threads for a run coming soon.
    void wake();
    void run(int count, const std::function<void(int task, int worker)>& task);

private:
    void work(int worker);
    void drain(int worker);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int, int)>* task_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    std::atomic<int> busy_{0};       // pool threads still working on this round
    std::atomic<uint64_t> round_{0};  // bumped for every run, once its task is set
    uint64_t wakes_ = 0;              // bumped for every wake()
    bool stopping_ = false;
};

}  // namespace vm
