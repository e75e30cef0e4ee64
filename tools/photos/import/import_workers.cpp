#include "tools/photos/import/import_workers.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

void RunOnWorkers(size_t count, int jobs, const std::function<void(size_t, int)>& work,
                  const std::function<void(size_t)>& done, const std::function<bool()>& stop) {
    std::atomic<size_t> next(0);
    std::mutex mutex;
    std::condition_variable finished;
    std::deque<size_t> ready;
    int running = jobs < 1 ? 1 : jobs;
    std::vector<std::thread> threads;
    for (int worker = 0, n = running; worker < n; ++worker) {
        threads.emplace_back([&, worker] {
            for (size_t index; !stop() && (index = next++) < count;) {
                work(index, worker);
                std::lock_guard<std::mutex> lock(mutex);
                ready.push_back(index);
                finished.notify_one();
            }
            std::lock_guard<std::mutex> lock(mutex);
            --running;
            finished.notify_one();
        });
    }
    std::unique_lock<std::mutex> lock(mutex);
    while (running > 0 || !ready.empty()) {
        finished.wait(lock, [&] { return running == 0 || !ready.empty(); });
        while (!ready.empty()) {
            const size_t index = ready.front();
            ready.pop_front();
            lock.unlock();
            done(index);
            lock.lock();
        }
    }
    lock.unlock();
    for (std::thread& thread : threads) thread.join();
}

int DefaultJobCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

int TileThreadsPerWorker(int jobs) {
    const int each = DefaultJobCount() / (jobs < 1 ? 1 : jobs);
    return each > 1 ? each : 0;
}
