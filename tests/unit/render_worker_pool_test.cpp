// The pool that bands are drawn on: every task runs exactly once per run, on a worker number in
// range, whether the threads were woken ahead of the run, woken and left to sleep again, or not.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/render/worker_pool.h"

namespace vm::test {
namespace {

void expectEachTaskOnce(WorkerPool& pool, int count) {
    std::vector<std::atomic<int>> ran(static_cast<size_t>(count));
    std::atomic<bool> badWorker{false};
    pool.run(count, [&](int task, int worker) {
        ran[size_t(task)].fetch_add(1);
        if (worker < 0 || worker >= pool.size()) badWorker = true;
    });
    for (int i = 0; i < count; ++i) ASSERT_EQ(ran[size_t(i)].load(), 1) << "task " << i << " of " << count;
    EXPECT_FALSE(badWorker);
}

TEST(WorkerPool, EveryTaskRunsOnce) {
    for (int threads : {1, 2, 4, 7}) {
        WorkerPool pool(threads);
        EXPECT_EQ(pool.size(), threads);
        for (int count : {0, 1, 2, 3, 64, 1000}) expectEachTaskOnce(pool, count);
    }
}

TEST(WorkerPool, WokenAheadOrLeftToSleepAgain) {
    WorkerPool pool(4);
    for (int round = 0; round < 200; ++round) {
        if (round % 3 != 2) pool.wake();
        if (round % 50 == 7) std::this_thread::sleep_for(std::chrono::milliseconds(3));  // past the awake wait
        expectEachTaskOnce(pool, 1 + round % 40);
    }
    pool.wake();  // and ended while awake
}

TEST(WorkerPool, TasksShareTheWork) {
    WorkerPool pool(3);
    std::vector<std::atomic<int>> perWorker(3);
    pool.run(30, [&](int, int worker) {
        perWorker[size_t(worker)].fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    int used = 0;
    for (auto& n : perWorker) used += n.load() > 0;
    EXPECT_GE(used, 2) << "a run of slow tasks is not drawn on one thread alone";
}

}  // namespace
}  // namespace vm::test
