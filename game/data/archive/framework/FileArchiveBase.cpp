#include "game/data/archive/framework/FileArchiveBase.h"

#include "engine/io/FileUtil.h"
#include "engine/io/RecordWriter.h"

namespace cafe {

bool FileArchiveBase::Load(const std::string& strPath) {
    _filePath = strPath;
    _OnClear();
    eng::RecordWriter::WaitFor(strPath);  // a save still on its way is the file's latest version
    if (!eng::FileUtil::Exists(strPath)) return false;
    auto bytes = eng::FileUtil::ReadAllBytes(strPath);
    bool ok = false;
    if (bytes) {
        eng::BinaryReader reader(std::move(*bytes));
        ok = _OnLoad(reader) && reader.Ok();
    }
    // Kept for recovery by hand before the owner writes its defaults over the file.
    if (!ok) eng::FileUtil::CopyReplacing(strPath, strPath + kBadSuffix);
    return ok;
}

bool FileArchiveBase::Load(eng::BinaryReader& reader) {
    if (_OnLoad(reader) && reader.Ok()) return true;
    Uninitialize();
    return false;
}

bool FileArchiveBase::Save() {
    if (_filePath.empty()) return false;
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
