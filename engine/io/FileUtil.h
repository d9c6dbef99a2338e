#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng::FileUtil {

bool Exists(const std::filesystem::path& path);
// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);
std::optional<std::string> ReadAllText(const std::filesystem::path& path);
// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`. On any
// error the temporary file is removed, the old file is left as it was and the result is false.
// Files are made readable by their owner only (saves, preferences) unless `mode` says otherwise.
constexpr unsigned kOwnerOnly = 0600;
constexpr unsigned kReadableByAll = 0644;
bool WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                         unsigned mode = kOwnerOnly);
bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text, unsigned mode = kOwnerOnly);
// Copies `from` to `to`, replacing `to` (atomically, as above).
bool CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
bool Delete(const std::filesystem::path& path);

// Whether `name` is one of the temporaries the atomic writes above make ("NAME.tmp<pid>_<n>").
bool IsTemporaryName(std::string_view name);
// Removes the temporaries in `folder` that a process no longer running left behind (a kill
// between writing a temporary and renaming it); returns how many went.
int RemoveStaleTemporaries(const std::filesystem::path& folder);
// Creates `folder` when missing and checks that a file can be written in it; false with the
// reason in `error` otherwise (a file in its place, a read-only or full file system).
bool PrepareWritableFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace eng::FileUtil
