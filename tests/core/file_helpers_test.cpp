/*
 * Tests the platform file helpers on real files in a temporary folder: the existence check, the
 * naming of write errors, deletion, whole-file reading and the atomic replacing write. Several
 * tests count the folder's entries afterwards to show that a write, failed or not, leaves no
 * temporary file behind. The failure tests also check that the old content survives and that the
 * reason text names both the file and the cause.
 */
#include "platform/file_helpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "file_size_limit.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

namespace fs = std::filesystem;

// Counts only the direct entries of folder, without descending into subfolders.
size_t EntryCount(const fs::path& folder) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileHelpers, FileExistsTestsFilesOnlyAndDropsOneTrailingSeparator) {
    test::TempFolder folder;
    const std::string file = folder.Write("plan.edi", "UNB").string();
    fs::create_directory(folder.File("sub"));
    struct Case {
        std::string path;
        bool exists;
        std::string pathAfter;
    };
    // FileExists strips a single trailing slash or backslash from the path it is given, then tests
    // it. It is true only for a regular file, so folders, missing paths and an empty path give
    // false.
    const Case cases[] = {
        {file, true, file},
        {file + "/", true, file},
        {file + "\\", true, file},
        {folder.Path().string(), false, folder.Path().string()},
        {folder.File("sub").string() + "/", false, folder.File("sub").string()},
        {folder.File("missing.edi").string(), false, folder.File("missing.edi").string()},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(FileExists(path), c.exists) << c.path;
        EXPECT_EQ(path, c.pathAfter);
    }
}

// A read-only folder is not a full disk, nor is a full disk a path problem.
TEST(FileHelpers, AFailedWriteIsNamedByItsCause) {
    struct Case {
        int error;
        const char* summary;
    };
    // Full-disk, quota and file-size errors share one summary; read-only and access errors share
    // another; missing path parts get a third; EIO gets the general access text.
    const Case cases[] = {{ENOSPC, "Disk full"},          {EDQUOT, "Disk full"},
                          {EFBIG, "Disk full"},           {EROFS, "Permission denied"},
                          {EACCES, "Permission denied"},  {EPERM, "Permission denied"},
                          {ENOENT, "Path not found"},     {ENOTDIR, "Path not found"},
                          {EIO, "Path/File access error"}};
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFailureSummary(c.error), c.summary) << c.error;
        // The full text adds the system's message for the error number in parentheses.
        EXPECT_EQ(WriteFailureText(c.error),
                  std::string(c.summary) + " (" + std::strerror(c.error) + ")");
    }
}

TEST(FileHelpers, DeleteFileIgnoresWhatItCannotDelete) {
    test::TempFolder folder;
    const fs::path file = folder.Write("Analyse.Txt", "x");
    fs::create_directory(folder.File("empty"));
    // A missing path and a folder are passed over without failing, and the folder stays.
    DeleteFile(file);
    DeleteFile(folder.File("missing"));
    DeleteFile(folder.File("empty"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::is_directory(folder.File("empty")));
}

TEST(FileHelpers, ReadFileKeepsEveryByteOrSaysWhyNot) {
    test::TempFolder folder;
    // The explicit length 19 keeps the NUL and every byte after it in the string, so the
    // comparison covers the \0, \xE9 and \x1A bytes.
    const std::string bytes("UNB+UNOA:2'\r\n\0\xE9\x1A end", 19);
    const FileRead plan = ReadFile(folder.Write("plan.edi", bytes));
    EXPECT_TRUE(plan.Ok()) << plan.error;
    EXPECT_EQ(plan.bytes, bytes);
    const FileRead empty = ReadFile(folder.Write("empty.edi", ""));
    EXPECT_TRUE(empty.Ok()) << empty.error;
    EXPECT_EQ(empty.bytes, "");
    // Failures come back as error text: one for a missing path and another for a folder.
    EXPECT_EQ(ReadFile(folder.File("missing.edi")).error, "the file does not exist");
    EXPECT_EQ(ReadFile(folder.Path()).error, "it is a folder, not a file");
}

TEST(FileHelpers, WriteFileAtomicallyReplacesTheFileAndKeepsItsMode) {
    test::TempFolder folder;
    const fs::path file = folder.File("Quaymark.Ini");
    EXPECT_TRUE(WriteFileAtomically(file, "first\r\n").Ok());
    EXPECT_EQ(folder.Read("Quaymark.Ini"), "first\r\n");
    // The mode set between the two writes must survive the second replacement.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(WriteFileAtomically(file, "second").Ok());
    EXPECT_EQ(folder.Read("Quaymark.Ini"), "second");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(FileHelpers, WriteFileAtomicallyReplacesALinkAndLeavesWhatItLedTo) {
    test::TempFolder folder;
    const fs::path target = folder.Write("real.ini", "old");
    fs::create_symlink(target, folder.File("link.ini"));
    EXPECT_TRUE(WriteFileAtomically(folder.File("link.ini"), "new").Ok());
    // The link itself is replaced by a regular file, and its target keeps the old text.
    EXPECT_FALSE(fs::is_symlink(folder.File("link.ini")));
    EXPECT_EQ(folder.Read("link.ini"), "new");
    EXPECT_EQ(folder.Read("real.ini"), "old");
    EXPECT_EQ(EntryCount(folder.Path()), 2u);
}

TEST(FileHelpers, AReadOnlyFileIsRefusedWithTheReason) {
    test::TempFolder folder;
    const fs::path file = folder.Write("Quaymark.Ini", "old");
    fs::permissions(file, fs::perms::owner_read);
    // If the file can still be opened for appending despite the read-only mode, the refusal cannot
    // be observed, so the test is skipped.
    if (std::ofstream(file, std::ios::app).is_open())
        GTEST_SKIP() << "file permissions do not apply (root)";
    EXPECT_EQ(
        WriteFileAtomically(file, "new").Reason(),
        "Cannot write " + file.string() + ": Permission denied (" + std::strerror(EACCES) + ")");
    EXPECT_EQ(folder.Read("Quaymark.Ini"), "old");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(FileHelpers, FailedWriteNamesTheFileAndReasonAndKeepsTheOldFile) {
    test::TempFolder folder;
    const fs::path file = folder.Write("ExScenario.Dat", "old");
    std::string error;
    {
        // Inside this block the new content does not fit, so the write fails. Its reason must
        // carry the path and the system's text for the error.
        FileSizeLimit diskFull(4);
        error = WriteFileAtomically(file, "longer than four bytes").Reason();
    }
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("ExScenario.Dat"), "old");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);

    // A missing parent folder gives the system's not-found text together with the file's name.
    error = WriteFileAtomically(folder.File("no/such/folder.txt"), "x").Reason();
    EXPECT_NE(error.find("folder.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace quaymark
