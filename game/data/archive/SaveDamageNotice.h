#pragma once
// The records that did not load cleanly in this run: each is logged once when it fails, and the
// player is told at the next start of the play scene which parts of the saved cafe were reset.
#include <string>
#include <vector>

namespace cafe {

class FileArchiveBase;

class SaveDamageNotice {
public:
    // Logs the record's failed load and keeps its file name for the player's notice.
    static void Note(const FileArchiveBase& record);
    // The file names noted and not yet told, oldest first, each once.
    static const std::vector<std::string>& Pending();
    // Hands over the pending names and forgets them: the player is told once.
    static std::vector<std::string> Take();
    // The locale term naming a record file for the player ("abadata_city2_1_st_dan" ->
    // "SaveRecord_st_dan", "abadata_it" -> "SaveRecord_it"); empty for a name that is not ours.
    static std::string TermOf(const std::string& fileName);
    // The notice's own term, formatted with the list of record names.
    static constexpr const char* kNoticeTerm = "MessageSaveRecordsReset";

private:
    static constexpr size_t kMaxPending = 64;
};

}  // namespace cafe
