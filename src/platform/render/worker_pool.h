#pragma once
// A small pool of threads that share out numbered tasks: run(count, task) calls task(i, worker)
// for every i below count, spread over the pool's threads and the calling thread, and returns
// once all of them are done. Worker numbers run from 0 (the calling thread) to size() - 1, so a
// task can keep per-worker scratch.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vm {

class WorkerPool {
public:
    // threads counts the calling thread: a pool of 1 runs every task on the caller.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const { return int(threads_.size()) + 1; }
    void run(int count, const std::function<void(int task, int worker)>& task);
    // Per worker, the CPU seconds its thread spent on the last run's tasks.
    const std::vector<double>& lastCpuSeconds() const { return cpu_; }

private:
    void work(int worker);
    void drain(int worker);

    std::vector<std::thread> threads_;
    std::vector<double> cpu_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    const std::function<void(int, int)>* task_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;             // pool threads still working on this round
    uint64_t round_ = 0;       // bumped for every run
    bool stopping_ = false;
};

}  // namespace vm
