/*
 * Shares the indexes out among threads through one atomic counter, so each index is taken exactly
 * once and a slow item does not hold up the others.
 */
#include "results/parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)> &work)
{
    // A few files are not worth a thread.
    const std::size_t threads = std::min<std::size_t>(
        std::size_t(std::max(1, QThread::idealThreadCount())), count / 16 + 1);
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    // The calling thread works too; the pool's destructor then joins the rest.
    worker();
}
