/*
 * Runs jobs one by one, in order, on a single thread; `changed` wakes both that thread and
 * `Finish`.
 */
#include "host/desktop/thread_worker.h"

ThreadWorker::ThreadWorker() : thread([this](std::stop_token stop) { RunJobs(stop); }) {}

void ThreadWorker::Start(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

bool ThreadWorker::IsBusy() const {
    const std::scoped_lock lock(mutex);
    return !jobs.empty();
}

void ThreadWorker::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void ThreadWorker::RunJobs(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // After a stop request this still returns true while jobs remain, so the queue is emptied
    // first.
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        // Stays valid while unlocked, since `push_back` on a deque leaves references to its
        // elements intact.
        const std::function<void()>& job = jobs.front();
        lock.unlock();
        job();
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}
