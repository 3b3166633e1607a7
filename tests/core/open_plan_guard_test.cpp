/*
 * Checks IsSameFile and PlanOverwriteRefusal, which keep an output file from being written over
 * the open plan. Each case is tried in both argument orders, and the refusal text must be
 * non-empty exactly when the target and the plan name one existing file.
 */
#include "platform/open_plan_guard.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace quaymark {
namespace {

namespace fs = std::filesystem;

TEST(OpenPlanGuard, TheSameFileIsFoundThroughAnyNameAndNothingElse) {
    test::TempFolder folder;
    const fs::path plan = folder.Write("plan.edi", "UNB+UNOA:2'");
    fs::create_directory(folder.File("other"));
    fs::create_directory(folder.File("sub"));
    const fs::path namesake = folder.Write("other/plan.edi", "UNB+UNOA:2'");
    fs::create_hard_link(plan, folder.File("hard.edi"));
    fs::create_symlink(plan, folder.File("link.edi"));
    fs::create_symlink(folder.File("link.edi"), folder.File("link-to-link.edi"));
    // A link to a name that is never created, so it leads to no file at all.
    fs::create_symlink(folder.File("gone.edi"), folder.File("dangling.edi"));
    struct Case {
        const char* what;
        fs::path target;
        bool same;
    };
    // Only the plan's own file counts as the same, whether reached by its name, a hard link, a
    // chain of links or a ".." detour; a namesake elsewhere, a missing file, a dangling link, the
    // folder and an empty path do not.
    const Case cases[] = {
        {"the plan's own name", plan, true},
        {"a hard link", folder.File("hard.edi"), true},
        {"a symbolic link", folder.File("link.edi"), true},
        {"a link to the link", folder.File("link-to-link.edi"), true},
        {"a detour through another folder", folder.Path() / "sub" / ".." / "plan.edi", true},
        {"the same name in another folder", namesake, false},
        {"a file that does not exist yet", folder.File("new.csv"), false},
        {"a link to nothing", folder.File("dangling.edi"), false},
        {"the folder", folder.Path(), false},
        {"no name", fs::path(), false},
    };
    // Both argument orders must agree, and an empty refusal must go with a false answer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsSameFile(c.target, plan), c.same);
        EXPECT_EQ(IsSameFile(plan, c.target), c.same);
        const std::string refusal = PlanOverwriteRefusal(c.target, plan);
        EXPECT_EQ(refusal.empty(), !c.same) << refusal;
    }
}

TEST(OpenPlanGuard, TheRefusalNamesTheTargetAndThePlan) {
    test::TempFolder folder;
    const fs::path plan = folder.Write("plan.edi", "UNB'");
    // The target is a symbolic link to the plan, so the message names the link as given and the
    // plan by its own path.
    fs::create_symlink(plan, folder.File("out.csv"));
    EXPECT_EQ(PlanOverwriteRefusal(folder.File("out.csv"), plan),
              "Cannot write " + folder.File("out.csv").string() + ": it is the plan " +
                  plan.string() + ", which is never written; name another file");
}

}  // namespace
}  // namespace quaymark
