/*
 * Spreads jobs over threads that draw the next index from one shared counter until it passes the
 * end.
 */
#include "bake/Jobs.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace tovaris::bake {

void runJobs(const Jobs& jobs, Faults& faults) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto job = next++; job < jobs.size(); job = next++) faults.attempt(jobs[job]);
    };
    // The core count may be given as 0 when it is unknown, and without the 1 no job would run.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() waits for its worker and rethrows what escaped from it, such as a failed write.
    for (auto& worker : workers) worker.get();
}

}  // namespace tovaris::bake
