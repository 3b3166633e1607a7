/*
 * Builds EDIFACT test messages and the fixture that decodes them. Segments ends each segment with
 * an apostrophe plus an optional separator. Message wraps a body in UNB and UNH before it and UNT
 * and UNZ after it, and Message3 does the same for a 3.x message with a fixed header and UNS
 * before the detail. The fixture's constructor loads a small port table and ISO length, height and
 * type tables into the workspace's reference data. Decode writes the bytes to a file in the
 * temporary folder and opens it through Open, which sets the middle status text before calling
 * OpenPlan.
 */
#include "decode_fixture.h"

#include "platform/numbers.h"
#include "store/iso_types_file.h"

namespace quaymark::test {

std::string Segments(std::initializer_list<std::string_view> segments, std::string_view after) {
    std::string text;
    for (auto segment : segments) {
        text += segment;
        text += '\'';
        text += after;
    }
    return text;
}

std::string Message(std::initializer_list<std::string_view> body) {
    std::string text =
        Segments({"UNB+UNOA:2+SENDER+RECIPIENT+070512:1230+42", "UNH+1+BAPLIE:D:95B:UN:SMDG20"});
    text += Segments(body);
    // UNT counts the segments from UNH to UNT, which is the body plus 2, so a body of three
    // segments gives UNT+5.
    text +=
        Segments({"UNT+" + IntText(static_cast<long long>(body.size()) + 2) + "+1", "UNZ+1+42"});
    return text;
}

std::string Message3(const std::vector<std::string>& detail) {
    std::vector<std::string> body = {"UNH+1+BAPLIE:D:13B:UN:SMDG31", "BGM+658+D1+9++38",
                                     "TDT+20+1E+++QML:LINES:306", "UNS+D"};
    body.insert(body.end(), detail.begin(), detail.end());
    std::string text = "UNB+UNOA:2+S+R+240603:1415+1'";
    for (const auto& segment : body) text += segment + "'";
    // This body already holds UNH, so only UNT is added to its count: four header segments and two
    // details give UNT+7.
    text += "UNT+" + IntText(static_cast<long long>(body.size()) + 1) + "+1'UNZ+1+1'";
    return text;
}

std::string DateAndTime(int year, int month, int day, int hour, int minute) {
    const DateTimeStyle style = FixedDateTimeStyle();
    // The long date and the short time are joined by three spaces.
    return style.longDate(year, month, day) + "   " + style.shortTime(hour, minute);
}

DecodeFixture::DecodeFixture() : workspace(folder.Path()) {
    // The ports are given as code=name lines ending in CRLF.
    workspace.reference.LoadPortsFromBytes(
        "NLRTM=Rotterdam\r\nSGSIN=Singapore\r\nDEHAM=Hamburg\r\n");
    IsoTables tables;
    tables.lengths = {{'2', "6058", "20"}, {'4', "12192", "40"}, {'L', "13716", "45"}};
    tables.heights = {
        {'0', "2438", "8", "2438"}, {'2', "2591", "8'6", "2438"}, {'5', "2896", "9'6", "2438"}};
    tables.types = {{"G1", "GP", "General purpose"},
                    {"P1", "FL", "Flat rack"},
                    {"R1", "RF", "Refrigerated"},
                    {"U1", "UT", "Open top"}};
    // The ISO tables are written in the types file format and then loaded from those bytes, so the
    // fixture goes through the same loader as a file.
    workspace.reference.LoadIsoTypesFromBytes(WriteIsoTypesFile(tables));
}

ReadReport DecodeFixture::Decode(std::string_view bytes, std::string_view name) {
    // Only the read report of the open is returned.
    return Open(folder.Write(name, bytes).string()).report;
}

OpenPlanResult DecodeFixture::Open(const std::string& path) {
    // The status text is set before OpenPlan runs, so the recorded window shows it during the
    // decode.
    ui.SetStatusText(StatusText::Middle, "Decoding file :  " + path);
    SessionUi session = ui.Ui();
    return OpenPlan(workspace, session, path, &recent);
}

}  // namespace quaymark::test
