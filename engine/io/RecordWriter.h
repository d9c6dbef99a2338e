#pragma once
// Takes the disk's waiting off the frame: a save hands over the record's bytes and returns, and a
// writer thread puts them on disk through FileUtil::WriteAllBytesAtomic (temporary file, sync,
// rename), so a kill at any moment leaves each file whole, old or new. A file waits until two
// frames have ended after it was first queued (a quarter of a second at most) and only its latest
// bytes are kept meanwhile, so a record saved many times in a frame or two reaches the disk once;
// files are written in the order they were first queued.
// Each file is atomic on its own, never several together. Flush (and WaitFor) write at once what
// they wait for: the app flushes at pause, quit and scene changes.
//
// Until Start is called (tests, tools) a write happens at once on the caller's thread.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

class RecordWriter {
public:
    // Starts the writer thread; writes queue from now on, and the first failure from now on is
    // logged.
    static void Start();
    // Flushes, then stops the thread; writes happen at once again.
    static void Stop();
    static bool IsRunning();

    // The next version of `path`. False at once when the file cannot be written (its folder is
    // missing, or a write at once failed); a failure on the writer thread is reported at the next
    // save or flush on the caller's thread.
    static bool Write(const std::filesystem::path& path, std::vector<uint8_t> bytes);
    // Blocks until every write queued so far is on disk. False when any write failed since the
    // last flush.
    static bool Flush();
    // Counts a frame's end: what waited two frames goes to the disk. The app calls it each frame.
    static void FrameEnded();
    // Blocks until `path` has no write queued or in progress (before reading or deleting it).
    static void WaitFor(const std::filesystem::path& path);

    // Writes that failed since start-up.
    static int64_t FailedWrites();
    // Writes done since start-up (benchmarks and tests).
    static int64_t CompletedWrites();
};

}  // namespace eng
