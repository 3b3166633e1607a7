/*
 * Tests where the program keeps its own folder and where it finds the data tables. The program
 * folder is QUAYMARK_HOME when set, else the executable's folder when it holds the port table and
 * can be written to, else quaymark under XDG_DATA_HOME if absolute or under HOME/.local/share;
 * chosen folders are created, with no tables copied into them. The data folder is the executable's
 * own when it holds the tables, then ../share/quaymark beside it, then the installed folder, and a
 * workspace prefers its program folder's copy of a table. The fixture clears QUAYMARK_HOME and
 * points XDG_DATA_HOME into a temporary root.
 */
#include "platform/program_folder.h"

#include "session/workspace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "temp_folder.h"

namespace quaymark {
namespace {

namespace fs = std::filesystem;

// Sets or removes an environment variable for one test and restores it.
class ScopedEnvironment {
  public:
    // The old value is saved before setting so the destructor can put it back; a variable that was
    // unset is unset again.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(m_old); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
    }
    // Only the pointer is kept, so the name must outlive this object; each test passes a string
    // literal.
    const char* m_name;
    std::optional<std::string> m_old;
};

class ProgramFolderTest : public ::testing::Test {
  protected:
    ProgramFolderTest() {
        m_installed.Write("ISOPorts.dat", "NLRTM=Rotterdam\r\n");
        // The string gets an explicit length so the zero byte inside it is kept.
        m_installed.Write("ISOTypes.Dat", std::string("MDBv1\0\1", 7));
        fs::create_directory(Executable());
    }
    fs::path Executable() const { return m_root.File("bin"); }
    fs::path Locate() const { return LocateProgramFolder(Executable()); }

    test::TempFolder m_root;
    test::TempFolder m_installed;
    // Members are set up in declaration order, so m_root exists before m_xdg reads a path from it,
    // and the variables are restored before the folders go away.
    ScopedEnvironment m_home{"QUAYMARK_HOME", std::nullopt};
    ScopedEnvironment m_xdg{"XDG_DATA_HOME", m_root.File("data").string()};
};

TEST_F(ProgramFolderTest, QuaymarkHomeComesFirst) {
    // The executable's folder would qualify, yet QUAYMARK_HOME still wins, is created and gets no
    // copy of the port table.
    std::ofstream(Executable() / "ISOPorts.dat") << "NLRTM=Rotterdam\r\n";
    ScopedEnvironment home("QUAYMARK_HOME", m_root.File("home").string());
    EXPECT_EQ(Locate(), m_root.File("home"));
    EXPECT_TRUE(fs::is_directory(m_root.File("home")));
    EXPECT_FALSE(fs::exists(m_root.File("home") / "ISOPorts.dat"));
}

TEST_F(ProgramFolderTest, ExecutableFolderWithThePortTable) {
    std::ofstream(Executable() / "ISOPorts.dat") << "NLRTM=Rotterdam\r\n";
    EXPECT_EQ(Locate(), Executable());
    // When the executable's folder is chosen, the user data folder is not created.
    EXPECT_FALSE(fs::exists(m_root.File("data")));
}

TEST_F(ProgramFolderTest, ReadOnlyExecutableFolderIsPassedOver) {
    std::ofstream(Executable() / "ISOPorts.dat") << "NLRTM=Rotterdam\r\n";
    fs::permissions(Executable(), fs::perms::owner_read | fs::perms::owner_exec);
    // The root user can write despite the permissions; if the probe file opens, the read-only case
    // cannot be shown and the test is skipped.
    if (std::ofstream(Executable() / "probe").is_open())
        GTEST_SKIP() << "folder permissions do not apply (root)";
    EXPECT_EQ(Locate(), m_root.File("data") / "quaymark");
}

TEST_F(ProgramFolderTest, UserFolderIsCreatedWithoutCopies) {
    const fs::path folder = m_root.File("data") / "quaymark";
    EXPECT_EQ(Locate(), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(folder / "ISOPorts.dat"));
    EXPECT_FALSE(fs::exists(folder / "ISOTypes.Dat"));
}

TEST_F(ProgramFolderTest, DataFolderBesideTheExecutableOrInstalled) {
    // Installed: nothing beside the executable but ../share/quaymark.
    EXPECT_EQ(LocateDataFolder(Executable(), m_installed.Path()), m_installed.Path());
    fs::create_directories(m_root.File("share") / "quaymark");
    EXPECT_EQ(LocateDataFolder(Executable(), m_installed.Path()),
              m_root.File("share") / "quaymark");
    // A build tree: the tables sit beside the executable.
    std::ofstream(Executable() / "ISOPorts.dat") << "NLRTM=Rotterdam\r\n";
    EXPECT_EQ(LocateDataFolder(Executable(), m_installed.Path()), Executable());
}

TEST_F(ProgramFolderTest, TheProgramFoldersOwnCopyComesFirst) {
    fs::create_directories(m_root.File("data"));
    Workspace workspace(m_root.File("data"));
    workspace.dataFolder = m_installed.Path();
    EXPECT_EQ(workspace.DataFile("ISOPorts.dat"), m_installed.File("ISOPorts.dat"));
    m_root.Write("data/ISOPorts.dat", "DEHAM=Hamburg\r\n");
    EXPECT_EQ(workspace.DataFile("ISOPorts.dat"), m_root.File("data") / "ISOPorts.dat");
    // Without a data folder the program folder is all there is.
    workspace.dataFolder.clear();
    // With no data folder, a table missing from the program folder still resolves to a path there.
    EXPECT_EQ(workspace.DataFile("ISOTypes.Dat"), m_root.File("data") / "ISOTypes.Dat");
}

TEST_F(ProgramFolderTest, WithoutAbsoluteXdgDataHomeTheHomeShareFolderIsUsed) {
    ScopedEnvironment home("HOME", m_root.File("user").string());
    // Unset and relative values are both passed over for HOME/.local/share.
    for (const std::optional<std::string>& xdg :
         {std::optional<std::string>(), std::optional<std::string>("relative")}) {
        ScopedEnvironment data("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Locate(), m_root.File("user") / ".local" / "share" / "quaymark");
    }
    EXPECT_TRUE(fs::is_directory(m_root.File("user") / ".local" / "share" / "quaymark"));
}

}  // namespace
}  // namespace quaymark
