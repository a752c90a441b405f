#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// A few worker threads that run jobs in the order they were posted. The game loads on them
// what needs no GL (model imports, image decoding) while the GL thread builds the rest.
// NOTE: a page of the browser build has one thread only: there the pool has no workers and
// runs each job as it is posted, on the caller's thread.
class ThreadPool {
  public:
    explicit ThreadPool(unsigned int workers);
    // Drops the jobs not started yet and waits for the running ones.
    ~ThreadPool();

    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // Queues `job`; a job may post more. Ignored once the pool is stopping.
    void post(std::function<void()> job);

    // Stops every pool alive as `stop` does: called before the program exits on an error,
    // so that no worker still runs while the libraries are torn down.
    static void stopAll();

  private:
    // Drops the queued jobs, waits for the running ones and joins the workers.
    void stop();
    void work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::vector<std::thread> workers;
};

} // namespace platform
