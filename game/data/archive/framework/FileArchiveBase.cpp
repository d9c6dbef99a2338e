#include "game/data/archive/framework/FileArchiveBase.h"

#include "engine/io/FileUtil.h"
#include "engine/io/RecordWriter.h"
#include "game/data/archive/SaveDamageNotice.h"

namespace cafe {

namespace {

// The record whose load defaults are being set, on this thread.
thread_local const FileArchiveBase* t_applyingDefaultsOf = nullptr;

}  // namespace

void FileArchiveBase::ApplyLoadDefaults() {
    _OnClear();
    if (!_loadDefaults) return;
    // A setter among the defaults that saves must not write over the file about to be read.
    const FileArchiveBase* outer = t_applyingDefaultsOf;
    t_applyingDefaultsOf = this;
    _loadDefaults();
    t_applyingDefaultsOf = outer;
}

bool FileArchiveBase::Load(const std::string& strPath) {
    _filePath = strPath;
    _refusedFields.clear();
    ApplyLoadDefaults();
    eng::RecordWriter::WaitFor(strPath);  // a save still on its way is the file's latest version
    if (!eng::FileUtil::Exists(strPath)) {
        _lastLoad = LoadOutcome::Missing;
        return false;
    }
    auto bytes = eng::FileUtil::ReadAllBytes(strPath);
    if (!bytes) {
        _lastLoad = LoadOutcome::CutShort;
    } else {
        eng::BinaryReader reader(std::move(*bytes));
        const bool read = _OnLoad(reader);
        if (read && reader.Ok()) {
            _lastLoad = _refusedFields.empty() ? LoadOutcome::Loaded : LoadOutcome::Corrected;
        } else if (reader.Failed()) {
            _lastLoad = LoadOutcome::CutShort;  // the fields read before the cut stay
        } else {
            _lastLoad = LoadOutcome::Refused;
            _refusedFields.clear();
            ApplyLoadDefaults();
        }
    }
    if (_lastLoad == LoadOutcome::Loaded) return true;
    // Kept for recovery by hand before the owner writes the record over the file.
    eng::FileUtil::CopyReplacing(strPath, strPath + kBadSuffix);
    SaveDamageNotice::Note(*this);
    return false;
}

bool FileArchiveBase::Load(eng::BinaryReader& reader) {
    _refusedFields.clear();
    if (_OnLoad(reader) && reader.Ok() && _refusedFields.empty()) return true;
    Uninitialize();
    return false;
}

bool FileArchiveBase::Save() {
    if (_filePath.empty() || t_applyingDefaultsOf == this) return false;
    eng::BinaryWriter writer;
    if (!_OnSave(writer)) {
        Uninitialize();
        eng::RecordWriter::WaitFor(_filePath);
        eng::FileUtil::Delete(_filePath);
        return false;
    }
    return eng::RecordWriter::Write(_filePath, writer.TakeBytes());
}

bool FileArchiveBase::Save(eng::BinaryWriter& writer) {
    if (_OnSave(writer)) return true;
    Uninitialize();
    return false;
}

bool FileArchiveBase::Accept(bool inRange, const char* field) {
    if (inRange) return true;
    _refusedFields.emplace_back(field);
    return false;
}

bool FileArchiveBase::ReadHeader(eng::BinaryReader& reader, int32_t signature, int32_t version) {
    int32_t sig = 0;
    if (!reader.ReadInt32(sig) || sig != signature) return false;
    if (version < 0) return true;
    int32_t ver = 0;
    return reader.ReadInt32(ver) && ver == version;
}

void FileArchiveBase::WriteHeader(eng::BinaryWriter& writer, int32_t signature, int32_t version) {
    writer.WriteInt32(signature);
    if (version >= 0) writer.WriteInt32(version);
}

void FileArchiveBase::WriteReserved(eng::BinaryWriter& writer, int count) {
    for (int i = 0; i < count; ++i)
        writer.WriteInt32(0);
}

}  // namespace cafe
