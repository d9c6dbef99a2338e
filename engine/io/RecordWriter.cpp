#include "engine/io/RecordWriter.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/FileUtil.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A queued file waits for newer bytes until two frames have ended after it was first queued, or
// this long when frames stall (a loading frame) or no frames are counted.
constexpr auto kCoalesceDelay = std::chrono::milliseconds(250);
constexpr int64_t kCoalesceFrames = 2;

struct Writer {
    std::mutex mutex;
    std::condition_variable wake;  // the thread: work or stop
    std::condition_variable done;  // waiters: a write finished
    struct Pending {
        std::vector<uint8_t> bytes;
        std::chrono::steady_clock::time_point queued;  // when the file was first queued
        int64_t frame = 0;                              // the frame count then
    };
    std::map<fs::path, Pending> pending;
    std::deque<fs::path> order;  // each pending path once, oldest first
    fs::path inFlight;
    bool busy = false;
    bool stopping = false;
    int urgent = 0;  // callers waiting for the disk: write now, without the coalescing delay
    int64_t frames = 0;  // frames ended (FrameEnded)
    std::thread thread;
    int64_t failed = 0;
    int64_t completed = 0;
    int64_t failedSinceFlush = 0;
    std::string unreported;  // the first failure, until the caller's thread logs it
    bool reportedOnce = false;

    ~Writer() { StopThread(); }

    void StopThread() {
        {
            std::lock_guard lock(mutex);
            if (!thread.joinable()) return;
            stopping = true;
        }
        wake.notify_all();
        thread.join();
        stopping = false;
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stopping || !order.empty(); });
            if (order.empty()) return;  // stopping with nothing left
            // A record saved again within the delay replaces its queued bytes, so a file that
            // changes many times in a frame or two reaches the disk once.
            const Pending& oldest = pending.at(order.front());
            const int64_t dueFrame = oldest.frame + kCoalesceFrames;
            wake.wait_until(lock, oldest.queued + kCoalesceDelay,
                            [&] { return stopping || urgent > 0 || frames >= dueFrame; });
            fs::path path = std::move(order.front());
            order.pop_front();
            auto node = pending.extract(path);
            inFlight = path;
            busy = true;
            lock.unlock();
            const bool ok = FileUtil::WriteAllBytesAtomic(path, node.mapped().bytes);
            const int err = errno;
            lock.lock();
            busy = false;
            inFlight.clear();
            Count(ok, path, err);
            done.notify_all();
        }
    }

    // Under the lock.
    void Count(bool ok, const fs::path& path, int err) {
        ++completed;
        if (ok) return;
        ++failed;
        ++failedSinceFlush;
        if (!reportedOnce && unreported.empty())
            unreported = "cannot save " + path.string() + " (" + std::strerror(err) +
                         "); the game goes on, but this and later failed saves are lost";
    }

    // On the caller's thread, so log sinks see one thread.
    void ReportFailure(std::unique_lock<std::mutex>& lock) {
        if (unreported.empty()) return;
        std::string message = std::move(unreported);
        unreported.clear();
        reportedOnce = true;
        lock.unlock();
        Log::Error(message);
        lock.lock();
    }
};

Writer& W() {
    static Writer writer;
    return writer;
}

}  // namespace

void RecordWriter::Start() {
    Writer& w = W();
    std::lock_guard lock(w.mutex);
    if (w.thread.joinable()) return;
    w.reportedOnce = false;  // each run says once that its saves fail
    w.unreported.clear();
    w.thread = std::thread([&w] { w.Run(); });
}

void RecordWriter::Stop() {
    Flush();
    W().StopThread();
}

bool RecordWriter::IsRunning() {
    Writer& w = W();
    std::lock_guard lock(w.mutex);
    return w.thread.joinable();
}

bool RecordWriter::Write(const fs::path& path, std::vector<uint8_t> bytes) {
    Writer& w = W();
    std::unique_lock lock(w.mutex);
    w.ReportFailure(lock);
    if (!w.thread.joinable()) {
        lock.unlock();
        const bool ok = FileUtil::WriteAllBytesAtomic(path, bytes);
        const int err = errno;
        lock.lock();
        w.Count(ok, path, err);
        w.ReportFailure(lock);
        return ok;
    }
    // A missing folder fails every write; say so now rather than on the thread.
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path.has_parent_path() ? path.parent_path() : fs::path("."), ec))
        return false;
    auto [it, added] = w.pending.try_emplace(path);
    it->second.bytes = std::move(bytes);
    if (added) {
        it->second.queued = std::chrono::steady_clock::now();
        it->second.frame = w.frames;
        w.order.push_back(path);
    }
    lock.unlock();
    w.wake.notify_one();
    return true;
}

void RecordWriter::FrameEnded() {
    Writer& w = W();
    {
        std::lock_guard lock(w.mutex);
        ++w.frames;
    }
    w.wake.notify_all();
}

bool RecordWriter::Flush() {
    Writer& w = W();
    std::unique_lock lock(w.mutex);
    ++w.urgent;
    w.wake.notify_all();
    w.done.wait(lock, [&] { return w.order.empty() && !w.busy; });
    --w.urgent;
    w.ReportFailure(lock);
    const bool ok = w.failedSinceFlush == 0;
    w.failedSinceFlush = 0;
    return ok;
}

void RecordWriter::WaitFor(const fs::path& path) {
    Writer& w = W();
    std::unique_lock lock(w.mutex);
    ++w.urgent;
    w.wake.notify_all();
    w.done.wait(lock, [&] { return !w.pending.contains(path) && !(w.busy && w.inFlight == path); });
    --w.urgent;
}

int64_t RecordWriter::FailedWrites() {
    std::lock_guard lock(W().mutex);
    return W().failed;
}

int64_t RecordWriter::CompletedWrites() {
    std::lock_guard lock(W().mutex);
    return W().completed;
}

}  // namespace eng
