/*
 * Checks the cleanup and all-or-nothing behaviour of atomic file writes. A write removes leftover
 * scratch files named "<name>.<eight lowercase hex digits>.tmp", but not one still held by a
 * ScratchLock or any name outside that pattern. CommitBoth replaces two files together, or leaves
 * both as they were and reports which writer failed.
 */
#include "platform/scratch_files.h"

#include <gtest/gtest.h>

#include "platform/atomic_file_writer.h"
#include "platform/file_helpers.h"
#include "temp_folder.h"

namespace quaymark {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFiles, AWriteRemovesScratchFilesThatNoWriteHolds) {
    test::TempFolder folder;
    folder.Write("out.dbf.0123abcd.tmp", "left by a killed export");
    folder.Write("other.csv.fedcba98.tmp", "left by another killed export");
    folder.Write("held.csv.89abcdef.tmp", "");
    // The lock lives to the end of the test, so this scratch file must still exist after the
    // write.
    const ScratchLock held(folder.File("held.csv.89abcdef.tmp"));
    // Each name breaks the pattern once: no hex part, upper-case hex, seven digits, or a suffix
    // after ".tmp".
    for (const char* name : {"notes.tmp", "a.0123ABCD.tmp", "b.0123abc.tmp", "c.0123abcd.tmp.bak"})
        folder.Write(name, "not ours");
    // Writing an unrelated file is enough to trigger the sweep of the folder.
    ASSERT_TRUE(WriteFileAtomically(folder.File("plan.csv"), "new").Ok());
    EXPECT_FALSE(fs::exists(folder.File("out.dbf.0123abcd.tmp")));
    EXPECT_FALSE(fs::exists(folder.File("other.csv.fedcba98.tmp")));
    EXPECT_TRUE(fs::exists(folder.File("held.csv.89abcdef.tmp")));
    for (const char* name : {"notes.tmp", "a.0123ABCD.tmp", "b.0123abc.tmp", "c.0123abcd.tmp.bak"})
        EXPECT_TRUE(fs::exists(folder.File(name))) << name;
}

// A pair read together (Easeacon's condition and hazardous files): a failure
// of either leaves both earlier files as they were.
TEST(ScratchFiles, APairIsReplacedWhollyOrNotAtAll) {
    struct Case {
        const char* name;
        const char* second;  // where the second file goes
        bool replaced;
    };
    const Case cases[] = {
        {"both written", "second.txt", true},
        {"the second cannot be created", "no/such/folder.txt", false},
        {"the second cannot be renamed into place", "a-folder", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        folder.Write("first.txt", "old first");
        folder.Write("second.txt", "old second");
        // A folder named "a-folder" makes renaming the second scratch file onto that path fail.
        fs::create_directory(folder.File("a-folder"));
        AtomicFileWriter first(folder.File("first.txt"));
        AtomicFileWriter second(folder.File(c.second));
        first.Write("new first");
        second.Write("new second");
        const AtomicFileWriter* failed = CommitBoth(first, second);
        // A null result means both files were committed.
        EXPECT_EQ(failed == nullptr, c.replaced);
        if (failed != nullptr) {
            // The failing writer's error names the path it was writing, so it can be told apart
            // from the first.
            EXPECT_NE(failed->Error().find(c.second), std::string::npos);
        }
        EXPECT_EQ(folder.Read("first.txt"), c.replaced ? "new first" : "old first");
        EXPECT_EQ(folder.Read("second.txt"), c.replaced ? "new second" : "old second");
        // The three entries are first.txt, second.txt and a-folder; a fourth would be a scratch
        // file that the failed commit left behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 3)
            << "a scratch file was left";
    }
}

}  // namespace
}  // namespace quaymark
