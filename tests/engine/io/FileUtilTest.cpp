/*
 * Checks the file helpers against a real temporary folder, above all that an atomic write leaves
 * either the whole new content or the old file. Failures are provoked through the system itself: a
 * lowered file-size limit, a name too long for a temporary, a missing folder. After a write, the
 * tests look at the content and often at the number of folder entries too, which would give away a
 * temporary left behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "TempDir.h"
#include "engine/io/FileUtil.h"

namespace eng {
namespace {

using cafe::test::TempDir;

TEST(FileUtil, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    const auto path = dir.Path() / "record";
    // The longer text goes first, so that its tail would show if the second write merely wrote
    // over the start of the file.
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(path, "a much longer first version"));
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(path, "short"));
    EXPECT_EQ(FileUtil::ReadAllText(path).value_or(""), "short");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1);
}

// Lowers the file-size limit for its lifetime: a write past it fails as on a full disk, for root
// as for anyone (folder permissions would not stop root).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_old);
        // By default this signal ends the process. With it ignored, a write past the limit returns
        // an error that the code under test can handle.
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = _old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        lower.rlim_cur = bytes;
        _ok = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    // The limit goes back before the handler, so no write can meet the low limit while the
    // signal's default action is in force.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }
    bool ok() const { return _ok; }

private:
    rlimit _old{};
    void (*_oldHandler)(int) = nullptr;
    bool _ok = false;
};

TEST(FileUtil, FailedWriteReturnsFalseAndKeepsTheOldFile) {
    TempDir dir;
    const auto path = dir.Path() / "record";
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(path, "old"));
    {
        // The new text has 35 bytes against a limit of 8, so the write fails partway. The inner
        // block lifts the limit again before the checks that follow.
        FileSizeLimit limit(8);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(FileUtil::WriteAllTextAtomic(path, "a new version longer than the limit"));
    }
    EXPECT_EQ(FileUtil::ReadAllText(path).value_or(""), "old");
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1) << "the failed temporary is removed";
}

TEST(FileUtil, StaleTemporariesOfGoneWritersAreRemovedAndOthersKept) {
    TempDir dir;
    // The child exits at once and is then waited for, which gives the id of a process that is
    // really gone; before the wait it would still exist as a zombie. _exit keeps the child from
    // running the test program's exit handlers.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string mine = std::to_string(::getpid());
    const std::string dead = std::to_string(gone);
    // Only a name ending in ".tmp", a process id, "_" and a number can be removed, and only if
    // that process is gone. The last two names lack the "_" part or a numeric id, so they count as
    // ordinary files.
    const struct {
        std::string name;
        bool kept;
    } files[] = {
        {"abadata_it.tmp" + dead + "_7", false},
        {"abadata_it.tmp" + mine + "_0", true},  // this process may be writing it right now
        {"abadata_it", true},
        {"notes.tmp", true},
        {"notes.tmp" + dead, true},
        {"notes.tmpx_1", true},
    };
    for (const auto& f : files)
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dir.Path() / f.name, "x"));
    EXPECT_EQ(FileUtil::RemoveStaleTemporaries(dir.Path()), 1);
    for (const auto& f : files)
        EXPECT_EQ(FileUtil::Exists(dir.Path() / f.name), f.kept) << f.name;
}

TEST(FileUtil, AFolderThatCannotHoldFilesIsReportedWithItsReason) {
    TempDir dir;
    std::string why;
    EXPECT_TRUE(FileUtil::PrepareWritableFolder(dir.Path() / "new" / "data", why)) << why;
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "new" / "data"));

    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dir.Path() / "plain", "x"));
    why.clear();
    EXPECT_FALSE(FileUtil::PrepareWritableFolder(dir.Path() / "plain", why));
    EXPECT_NE(why.find("file"), std::string::npos) << why;
    EXPECT_FALSE(FileUtil::PrepareWritableFolder(dir.Path() / "plain" / "below", why));

    // A full file system, for root as for anyone.
    FileSizeLimit full(0);
    ASSERT_TRUE(full.ok());
    why.clear();
    EXPECT_FALSE(FileUtil::PrepareWritableFolder(dir.Path(), why));
    EXPECT_FALSE(why.empty());
}

TEST(FileUtil, TemporaryThatCannotBeCreatedKeepsTheOldFile) {
    // The longest name the folder allows leaves no room for the temporary's suffix.
    TempDir dir;
    // 250 characters fit the usual limit of 255 bytes for a name, but a suffix such as ".tmp1_0"
    // adds at least 7 and goes past it.
    const auto path = dir.Path() / std::string(250, 'r');
    {
        // Written with plain stdio because the atomic write cannot create a file of this name.
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("old", f);
        std::fclose(f);
    }
    EXPECT_FALSE(FileUtil::WriteAllTextAtomic(path, "new"));
    EXPECT_EQ(FileUtil::ReadAllText(path).value_or(""), "old");
}

TEST(FileUtil, WriteIntoMissingFolderFails) {
    TempDir dir;
    // The write does not create missing parent folders, unlike PrepareWritableFolder.
    EXPECT_FALSE(FileUtil::WriteAllTextAtomic(dir.Path() / "no" / "record", "x"));
}

TEST(FileUtil, ReadOfMissingFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(FileUtil::ReadAllBytes(dir.Path() / "none").has_value());
    EXPECT_FALSE(FileUtil::Exists(dir.Path() / "none"));
    EXPECT_FALSE(FileUtil::Exists(dir.Path()));  // a folder is not a file
}

TEST(FileUtil, CopyReplacingOverwritesAnOlderCopy) {
    TempDir dir;
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dir.Path() / "a", "one"));
    // The target starts out longer than the source, so leftover bytes would show if it were not
    // fully replaced.
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dir.Path() / "b", "older and longer"));
    EXPECT_TRUE(FileUtil::CopyReplacing(dir.Path() / "a", dir.Path() / "b"));
    EXPECT_EQ(FileUtil::ReadAllText(dir.Path() / "b").value_or(""), "one");
}

}  // namespace
}  // namespace eng
