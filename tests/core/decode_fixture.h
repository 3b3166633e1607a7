#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "readers/baplie_reader.h"
#include "recording_ui.h"
#include "session/open_plan.h"
#include "session/recent_files.h"
#include "session/workspace.h"
#include "temp_folder.h"

namespace quaymark::test {

// Segments closed by an apostrophe each, with an optional separator after it.
std::string Segments(std::initializer_list<std::string_view> segments, std::string_view after = "");
// A complete BAPLIE message around the given container segments, with a UNT
// that declares exactly the segments from UNH to UNT.
std::string Message(std::initializer_list<std::string_view> body);
// A complete 3.x (D.13B) message: a header, UNS, the given detail segments
// and a UNT that declares exactly the segments from UNH to UNT.
std::string Message3(const std::vector<std::string>& detail);
// A date and time as the fixed style of a test workspace writes them.
std::string DateAndTime(int year, int month, int day, int hour, int minute);

// A workspace in a temporary program folder with a small port table and ISO
// tables (lengths 2 4 L, heights 0 2 5, types G1 R1 U1 P1), and a stand-in
// for the main window that records what the user would see.
class DecodeFixture : public ::testing::Test {
  protected:
    DecodeFixture();

    // Opens the bytes as the File menu does, from a file of that name.
    ReadReport Decode(std::string_view bytes, std::string_view name = "plan.edi");
    OpenPlanResult Open(const std::string& path);
    std::string_view F(int number, int field) const { return workspace.store.Field(number, field); }
    std::string_view Dg(int number, int field) const {
        return workspace.store.DgField(number, field);
    }
    int Count() const { return workspace.store.ContainerCount(); }

    TempFolder folder;
    Workspace workspace;
    RecordingUi ui;
    RecentFiles recent{workspace};
};

}  // namespace quaymark::test
