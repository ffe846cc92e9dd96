/*
 * Forks a child for each job, at most one to a core at a time, and has it write its result into
 * its own slot of memory shared with the parent, which copies the slots out once the children have
 * ended. A child starts with a copy of the parent's memory, so a job can read what its caller
 * captured.
 */
#include "tools/balance/parallel.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"

std::vector<std::byte> RunProcesses(int count, size_t size, const std::function<void(int, std::byte*)>& job) {
    void* mapping = mmap(nullptr, count * size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    auto* shared = static_cast<std::byte*>(mapping);

    // The cores that this process may run on, so that `taskset` can share the machine.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores =
        std::max(sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed)
                                                                     : int(std::thread::hardware_concurrency()),
                 1);
    int failures = 0;
    // Text still buffered at the fork would be copied into the children and could be printed
    // again.
    std::fflush(stdout);
    for (int started = 0, running = 0; started < count || running > 0;) {
        if (started < count && running < cores) {
            const pid_t child = fork();
            // The game's log may have a listener that keeps it, so the failure is told on standard error.
            if (child == 0) {
                try {
                    job(started, shared + started * size);
                    _exit(0);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "%s\n", error.what());
                    _exit(1);
                }
            }
            // A failed fork counts as a failed job and is not tried again.
            ++(child < 0 ? failures : running);
            ++started;
        } else {
            int status = 0;
            wait(&status);
            // Also nonzero when a signal killed the child.
            failures += status != 0;
            --running;
        }
    }

    std::vector<std::byte> results(shared, shared + count * size);
    munmap(mapping, count * size);
    if (failures > 0) throw std::runtime_error(std::to_string(failures) + " runs failed");
    return results;
}
