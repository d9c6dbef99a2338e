#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace eng::FileUtil {

bool Exists(const std::filesystem::path& path);
// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);
std::optional<std::string> ReadAllText(const std::filesystem::path& path);
// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`. On any
// error the temporary file is removed, the old file is left as it was and the result is false.
bool WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
bool WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
// Copies `from` to `to`, replacing `to` (atomically, as above).
bool CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to);
bool Delete(const std::filesystem::path& path);

}  // namespace eng::FileUtil
