// The Worker on a real thread. Jobs that are still waiting when it is destroyed are done first.
#pragma once

#include "engine/platform/disk.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class ThreadWorker final : public Worker {
public:
    ThreadWorker();

    void Start(std::function<void()> job) override;
    bool IsBusy() const override;
    void Finish() override;

private:
    void RunJobs(std::stop_token stop);

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs; // the first stays here while it runs
    std::jthread thread;
};
