/*
 * Collects the names of save records that failed to load in one list for the whole process. Note
 * logs the reason and queues the name, Take empties the queue for the player's notice, and TermOf
 * turns a name into its locale term. Note and Take change the list under a mutex.
 */
#include "game/data/archive/SaveDamageNotice.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "game/data/archive/framework/FileArchiveBase.h"

namespace cafe {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> pending;
};

// Created on first use, so it is ready even for a call made during static initialisation.
State& S() {
    static State state;
    return state;
}

std::string Why(const FileArchiveBase& record) {
    using Outcome = FileArchiveBase::LoadOutcome;
    switch (record.LastLoad()) {
        case Outcome::CutShort:
            return "it is cut short; the values before the cut were kept and the rest reset";
        case Outcome::Refused:
            return "it is not a record of its kind or version; it was reset";
        case Outcome::Corrected: {
            std::string fields;
            for (const std::string& f : record.RefusedFields())
                fields += (fields.empty() ? "" : ", ") + f;
            return "values out of range were reset (" + fields + ")";
        }
        default:
            return "it could not be read";
    }
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Skips "_<digits>" at `pos`; the position after it, or npos when there is none.
size_t SkipNumber(const std::string& s, size_t pos) {
    if (pos >= s.size() || s[pos] != '_') return std::string::npos;
    size_t end = pos + 1;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9')
        ++end;
    return end > pos + 1 ? end : std::string::npos;
}

}  // namespace

void SaveDamageNotice::Note(const FileArchiveBase& record) {
    const std::string name = std::filesystem::path(record.FilePath()).filename().string();
    eng::Log::Warning("the save record " + name + " did not load: " + Why(record) + "; the file as found is kept as " +
                      name + FileArchiveBase::kBadSuffix);
    State& s = S();
    std::lock_guard lock(s.mutex);
    // A repeated name is logged again but queued once. Beyond kMaxPending, further names are only
    // logged. Only the file name is compared, so equal names in different folders count as one.
    if (std::find(s.pending.begin(), s.pending.end(), name) != s.pending.end()) return;
    if (s.pending.size() < kMaxPending) s.pending.push_back(name);
}

// This is the live list, not a copy: a later Note or Take changes what the caller sees.
const std::vector<std::string>& SaveDamageNotice::Pending() {
    return S().pending;
}

std::vector<std::string> SaveDamageNotice::Take() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return std::exchange(s.pending, {});
}

std::string SaveDamageNotice::TermOf(const std::string& fileName) {
    const std::string prefix = "abadata_";
    if (!StartsWith(fileName, prefix)) return {};
    std::string stem = fileName.substr(prefix.size());
    // Numbered files lose their number here. "abadata_maps_3" leaves "maps_3", the number ends at
    // the end of the string, and the term is "SaveRecord_maps". A plain "abadata_maps" has no
    // number and gives an empty term.
    for (const std::string numbered : {"city2", "maps"}) {
        if (!StartsWith(stem, numbered)) continue;
        const size_t after = SkipNumber(stem, numbered.size());
        if (after == std::string::npos) return {};
        // A map file is named "maps"; a cafe file by its own suffix.
        if (numbered == "maps") {
            if (after != stem.size()) return {};
            stem = numbered;
        } else {
            // A suffix must follow the number: "city2_1" and "city2_1_" both give an empty term.
            if (after + 1 >= stem.size() || stem[after] != '_') return {};
            stem = stem.substr(after + 1);
        }
        break;
    }
    return "SaveRecord_" + stem;
}

}  // namespace cafe
