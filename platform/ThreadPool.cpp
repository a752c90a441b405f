#include "platform/ThreadPool.h"

#include <algorithm>

namespace platform {

namespace {
std::mutex& poolsMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<ThreadPool*>& livePools() {
    static std::vector<ThreadPool*> pools;
    return pools;
}
} // namespace

ThreadPool::ThreadPool(unsigned int count) {
    {
        std::lock_guard<std::mutex> lock(poolsMutex());
        livePools().push_back(this);
    }
#ifdef __EMSCRIPTEN__
    (void)count;
#else
    for (unsigned int i = 0; i < count; ++i) {
        workers.emplace_back([this] { work(); });
    }
#endif
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard<std::mutex> lock(poolsMutex());
        std::vector<ThreadPool*>& pools = livePools();
        pools.erase(std::remove(pools.begin(), pools.end(), this), pools.end());
    }
    stop();
}

void ThreadPool::post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) {
            return;
        }
#ifndef __EMSCRIPTEN__
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
#else
    }
    job();
#endif
}

void ThreadPool::stopAll() {
    std::lock_guard<std::mutex> lock(poolsMutex());
    for (ThreadPool* pool : livePools()) {
        pool->stop();
    }
}

void ThreadPool::stop() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        dropped.swap(jobs);
    }
    wake.notify_all();
    for (std::thread& worker : workers) {
        if (worker.joinable()) {
            worker.join();
        }
    }
    // Dropped outside the lock: a job's captures may post to this pool as they go.
}

void ThreadPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) {
                return;
            }
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}

} // namespace platform
