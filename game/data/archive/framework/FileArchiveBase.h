#pragma once
// Base of every save record: one file per record, read and rewritten whole through the hooks.
#include <string>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace cafe {

class FileArchiveBase {
public:
    virtual ~FileArchiveBase() = default;

    virtual void Cleanup() { _OnClear(); }
    virtual void Initialize() { _OnClear(); }
    virtual void Uninitialize() { _OnClear(); }

    // Keeps strPath, clears the record and reads the file. False for a missing file, a wrong
    // header or any read error; values read before the error stay. A file that exists but does
    // not load is first copied aside to strPath + ".bad".
    virtual bool Load(const std::string& strPath);
    bool Load(eng::BinaryReader& reader);
    // Rewrites the whole file through a temporary; false without a path or on an I/O error,
    // which leaves the old file as it was.
    virtual bool Save();
    bool Save(eng::BinaryWriter& writer);

    const std::string& FilePath() const { return _filePath; }

    static constexpr const char* kBadSuffix = ".bad";

protected:
    virtual void _OnClear() {}
    virtual bool _OnLoad(eng::BinaryReader& reader) = 0;
    virtual bool _OnSave(eng::BinaryWriter& writer) = 0;

    // Reads the int32 signature and version and compares them; version -1 skips the version.
    static bool ReadHeader(eng::BinaryReader& reader, int32_t signature, int32_t version);
    static void WriteHeader(eng::BinaryWriter& writer, int32_t signature, int32_t version);
    static void WriteReserved(eng::BinaryWriter& writer, int count);

    std::string _filePath;
};

}  // namespace cafe
