#pragma once
// Base of every save record: one file per record, read and rewritten whole through the hooks.
#include <functional>
#include <string>
#include <vector>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace cafe {

class FileArchiveBase {
public:
    // How the last Load (path) went.
    enum class LoadOutcome {
        Loaded,     // read whole, every value in range
        Missing,    // no file: the record holds its defaults
        CutShort,   // the file ended (or failed to read) part-way: what was read stays
        Refused,    // wrong signature or version, or malformed: the record holds its defaults
        Corrected,  // read whole, but values out of range took their defaults
    };

    virtual ~FileArchiveBase() = default;

    virtual void Cleanup() { _OnClear(); }
    virtual void Initialize() { _OnClear(); }
    virtual void Uninitialize() { _OnClear(); }

    // Keeps strPath, clears the record (then applies the load defaults, when set) and reads the
    // file. True only when the whole file was read and every value was in range; a record that
    // is then saved writes nothing the game did not accept. A file that exists but does not load
    // cleanly is first copied aside to strPath + ".bad" and noted for the player
    // (SaveDamageNotice).
    virtual bool Load(const std::string& strPath);
    bool Load(eng::BinaryReader& reader);
    // Rewrites the whole file through a temporary; false without a path or on an I/O error,
    // which leaves the old file as it was.
    virtual bool Save();
    bool Save(eng::BinaryWriter& writer);

    const std::string& FilePath() const { return _filePath; }
    LoadOutcome LastLoad() const { return _lastLoad; }
    // The values the last load refused, by field name.
    const std::vector<std::string>& RefusedFields() const { return _refusedFields; }

    // The values a record takes where its file gives none: set after clearing and before reading,
    // so a missing file, a refused one, and the fields after a cut all hold them. The owner's
    // first-run values, where they differ from the cleared state.
    void SetLoadDefaults(std::function<void()> defaults) { _loadDefaults = std::move(defaults); }

    static constexpr const char* kBadSuffix = ".bad";

protected:
    virtual void _OnClear() {}
    virtual bool _OnLoad(eng::BinaryReader& reader) = 0;
    virtual bool _OnSave(eng::BinaryWriter& writer) = 0;

    // Reads the int32 signature and version and compares them; version -1 skips the version.
    static bool ReadHeader(eng::BinaryReader& reader, int32_t signature, int32_t version);
    static void WriteHeader(eng::BinaryWriter& writer, int32_t signature, int32_t version);
    static void WriteReserved(eng::BinaryWriter& writer, int count);

    // Range checks inside _OnLoad: false when the value read is refused; the caller then leaves
    // the field at its default (or puts it back) and the load reports the field.
    bool Accept(bool inRange, const char* field);

    std::string _filePath;

private:
    void ApplyLoadDefaults();

    std::function<void()> _loadDefaults;
    LoadOutcome _lastLoad = LoadOutcome::Missing;
    std::vector<std::string> _refusedFields;
};

}  // namespace cafe
