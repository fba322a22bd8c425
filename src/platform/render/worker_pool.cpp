#include "platform/render/worker_pool.h"

#include <chrono>
#include <ctime>

namespace vm {

namespace {
// How long a thread waits awake for something it expects soon.
constexpr auto kAwake = std::chrono::milliseconds(1);

// Spins until done() or the time is up; true when done.
template <class Done>
bool waitAwake(Done done) {
    const auto until = std::chrono::steady_clock::now() + kAwake;
    for (int i = 0;; ++i) {
        if (done()) return true;
        if ((i & 63) == 63) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::yield();  // a busy machine's other threads get the core meanwhile
        }
    }
}
}  // namespace

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 1; i < threads; ++i) threads_.emplace_back([this, i] { work(i); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void WorkerPool::drain(int worker) {
    for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) (*task_)(i, worker);
}

void WorkerPool::work(int worker) {
    uint64_t seen = 0, seenWakes = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || round_.load() != seen || wakes_ != seenWakes; });
            if (stopping_) return;
            seenWakes = wakes_;
        }
        // Woken ahead of a run: wait for it awake, or sleep again if it does not come.
        if (!waitAwake([&] { return round_.load(std::memory_order_acquire) != seen; })) continue;
        seen = round_.load(std::memory_order_acquire);
        drain(worker);
        if (busy_.fetch_sub(1) == 1) {
            std::lock_guard lock(mutex_);  // the caller may be about to sleep on finished_
            finished_.notify_one();
        }
    }
}

void WorkerPool::wake() {
    if (threads_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        ++wakes_;
    }
    wake_.notify_all();
}

void WorkerPool::run(int count, const std::function<void(int, int)>& task) {
    if (count <= 0) return;
    if (threads_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) task(i, 0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        task_ = &task;
        count_ = count;
        next_.store(0);
        busy_.store(int(threads_.size()));
        round_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
    drain(0);
    if (!waitAwake([&] { return busy_.load() == 0; })) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return busy_.load() == 0; });
    }
    task_ = nullptr;
}

}  // namespace vm
