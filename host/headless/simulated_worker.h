#pragma once

#include <deque>

#include "engine/platform/disk.h"

// Runs each job on the main thread, at the next `Tick`, so that writes take a fixed number of frames.
class SimulatedWorker final : public Worker {
public:
    void Start(std::function<void()> job) override { jobs.push_back(std::move(job)); }
    bool IsBusy() const override { return !jobs.empty(); }
    void Finish() override {
        while (IsBusy()) Tick();
    }

    // Runs the oldest job.
    void Tick() {
        if (jobs.empty()) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        job();
    }
    // Loses the jobs that have not run.
    void Abandon() { jobs.clear(); }

private:
    std::deque<std::function<void()>> jobs;
};
