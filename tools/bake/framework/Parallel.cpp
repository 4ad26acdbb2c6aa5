/*
 * Runs loops over a shared budget of idle threads. The caller and its workers draw indices from
 * one atomic counter until it reaches the end, so uneven work spreads itself. `SetThreadCount`
 * overwrites the budget and so must be called while no loop runs.
 */
#include "bake/framework/Parallel.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace bake {

namespace {

std::atomic<int> idleThreads = 0;

bool TakeIdleThread() {
    int idle = idleThreads;
    return idle > 0 && idleThreads.compare_exchange_strong(idle, idle - 1);
}

/// One loop in progress. Whoever takes an index also calls in a further thread, if one has come free.
class Loop {
public:
    Loop(std::size_t count, const std::function<void(std::size_t)>& work) : _count(count), _work(work) {}

    void Run() {
        Work();
        ++idleThreads; // This thread only waits from here on, so another may work in its place.
        while (JoinOneWorker()) {
        }
        // This may take the count below zero if another loop has used the place meanwhile.
        // `TakeIdleThread` then refuses until enough threads have come free.
        --idleThreads;
        if (_failure)
            std::rethrow_exception(_failure);
    }

private:
    void Work() {
        for (std::size_t index; (index = _next++) < _count;) {
            if (index + 1 < _count && TakeIdleThread())
                AddWorker();
            try {
                _work(index);
            } catch (...) {
                const std::scoped_lock lock(_mutex);
                _failure = _failure ? _failure : std::current_exception();
                // No thread takes a further index after this, and calls already running finish.
                _next = _count;
            }
        }
    }

    void AddWorker() {
        const std::scoped_lock lock(_mutex);
        _workers.emplace_back([this] {
            Work();
            ++idleThreads;
        });
    }

    bool JoinOneWorker() {
        std::unique_lock lock(_mutex);
        if (_workers.empty())
            return false;
        std::thread worker = std::move(_workers.back());
        _workers.pop_back();
        // Unlocked before joining, because the worker may still need the mutex to add a worker or
        // to record a failure.
        lock.unlock();
        worker.join();
        return true;
    }

    const std::size_t _count;
    const std::function<void(std::size_t)>& _work;
    std::atomic<std::size_t> _next = 0;
    std::mutex _mutex;
    std::vector<std::thread> _workers;
    std::exception_ptr _failure;
};

} // namespace

void SetThreadCount(int count) {
    idleThreads = count - 1;
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    Loop(count, work).Run();
}

} // namespace bake
