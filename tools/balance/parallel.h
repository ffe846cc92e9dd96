#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

// Runs `job(index, result)` for each index below `count`, and gives the results, of `size` bytes each, in that order.
// One application exists to a process, so every job has a process of its own. Throws when one fails.
std::vector<std::byte> RunProcesses(int count, size_t size, const std::function<void(int, std::byte*)>& job);

// The results of `job(0)` to `job(count - 1)`, worked out on every core that the process may use.
template <class Job, class Result = std::invoke_result_t<Job, int>>
std::vector<Result> InParallel(int count, Job job) {
    static_assert(std::is_trivially_copyable_v<Result>);
    const std::vector<std::byte> bytes = RunProcesses(count, sizeof(Result), [&](int index, std::byte* place) {
        const Result result = job(index);
        std::memcpy(place, &result, sizeof result);
    });
    std::vector<Result> results(count);
    std::memcpy(results.data(), bytes.data(), bytes.size());
    return results;
}
