/*
 * Checks how a decoded BAPLIE file fills the header lines. FormatEdiDateTime turns a date value
 * and its format code into display text, and the fixture's Decode runs a whole file so that each
 * test can read the store's header lines and the message and summary panes. Each header slot has a
 * fixed meaning, so the tests compare lines by index: slot 2 is the time of preparation, 13 the
 * message compilation time and 27 the raw compilation value.
 */
#include "decode_fixture.h"

#include "readers/edi_date_time.h"

namespace quaymark::test {
namespace {

using HeaderSegments = DecodeFixture;

// Reads one header line by its fixed slot; a slot that was never filled reads as an empty string,
// as the carrier case without element five shows.
const std::string& Line(const Workspace& workspace, int entry) {
    return workspace.store.HeaderInfo()[entry];
}

// Codes 101, 201 and 301 take a two-digit year, so 07 becomes 2007. Code 201 adds the time after
// three spaces, 301 also adds the zone in brackets after two more, and 101 reads only the date
// from a longer value. Code 204's seconds are dropped, so 20070512123059 gives the same text as
// 200705121230.
TEST(FormatEdiDateTime, FormatsByCode) {
    const DateTimeStyle style = FixedDateTimeStyle();
    const std::string date = style.longDate(2007, 5, 12);
    const std::string dateTime = date + "   " + style.shortTime(12, 30);
    struct Case {
        const char* value;
        const char* code;
        std::string text;
    };
    const Case cases[] = {
        {"0705121230", "201", dateTime},
        {"0705121230", "101", date},
        {"070512", "101", date},
        {"0705121230+01", "301", dateTime + "  (+01)"},
        // Codes 102, 203, 204 and 303 carry the century: the year has four digits.
        {"20070512", "102", date},
        {"200705121230", "203", dateTime},
        {"20070512123059", "204", dateTime},
        {"200705121230+01", "303", dateTime + "  (+01)"},
        {"201304300959", "203", DateAndTime(2013, 4, 30, 9, 59)},
        {"19991231", "102", style.longDate(1999, 12, 31)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.code);
        EXPECT_EQ(FormatEdiDateTime(c.value, c.code, style), c.text);
    }
}

TEST(FormatEdiDateTime, RollsOverAndRefusesNonNumbers) {
    const DateTimeStyle style = FixedDateTimeStyle();
    // Out-of-range parts roll over rather than fail: month 13 of 1999 is January 2000, and day 32
    // of that January is 1 February.
    EXPECT_EQ(FormatEdiDateTime("991332", "101", style), style.longDate(2000, 2, 1));
    // Two-digit years from 30 up go to the 1900s, and those below 30 go to the 2000s.
    EXPECT_EQ(FormatEdiDateTime("300101", "101", style), style.longDate(1930, 1, 1));
    EXPECT_EQ(FormatEdiDateTime("290101", "101", style), style.longDate(2029, 1, 1));
    EXPECT_EQ(FormatEdiDateTime("20071332", "102", style), style.longDate(2008, 2, 1));
    // Year 0 with month 0 rolls back one month, to December of year -1.
    EXPECT_EQ(FormatEdiDateTime("00000001", "102", style), style.longDate(-1, 12, 1));
    // Code 201 needs the time too, so the six-digit date alone is refused along with empty, short
    // or lettered values.
    for (const char* bad : {"", "0705", "07AB12", "070512", "0705121X30"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(FormatEdiDateTime(bad, "201", style), "");
    }
    // A century value too short for its time gives no text rather than a wrong one.
    EXPECT_EQ(FormatEdiDateTime("2010040811", "203", style), "");
}

TEST_F(HeaderSegments, EnvelopeAndHeaderLines) {
    // UNB fills slots 0 to 4, UNH 5 to 10, BGM 11 and 12, DTM 137 slot 13 and its raw value slot
    // 27, TDT slots 15 and 22 to 25, and the RFF VON reference slot 26.
    Decode(Segments({"UNB+UNOA:2+SENDER:ZZ+RECIPIENT+070512:1230+42+++++AGREE",
                     "UNH+7+BAPLIE:D:95B:UN:SMDG20", "BGM++DOC1+9", "DTM+137:0705121230:201",
                     "TDT+20+V123E+++CARRIER:172+++CALL:172::MY SHIP:NL", "RFF+VON:V123W",
                     "LOC+147+0010182", "LOC+11+NLRTM", "UNT+8+7", "UNZ+1+42"}));
    const DateTimeStyle style = FixedDateTimeStyle();
    EXPECT_EQ(Line(workspace, 0), "Sender : SENDER:ZZ");
    EXPECT_EQ(Line(workspace, 1), "Recipient : RECIPIENT");
    EXPECT_EQ(Line(workspace, 2), "Time of preparation : " + DateAndTime(2007, 5, 12, 12, 30));
    EXPECT_EQ(Line(workspace, 3), "Control reference : 42");
    EXPECT_EQ(Line(workspace, 4), "Communication agreement : AGREE");
    EXPECT_EQ(Line(workspace, 5), "Message reference number : 7");
    // The association code is the fifth component of the UNH message identifier.
    EXPECT_EQ(Line(workspace, 10), "Association assigned code : SMDG20");
    EXPECT_EQ(Line(workspace, 11), "Document number : DOC1");
    EXPECT_EQ(Line(workspace, 12), "Message type : First or basic message");
    EXPECT_EQ(Line(workspace, 13),
              "Message compilation time : " + DateAndTime(2007, 5, 12, 12, 30));
    EXPECT_EQ(Line(workspace, 27), "0705121230");
    EXPECT_EQ(Line(workspace, 15), "Discharge voyage number : V123E");
    EXPECT_EQ(Line(workspace, 22), "Carrier code : CARRIER");
    // Transport id, vessel name and nationality come from the first, fourth and fifth components
    // of TDT element 8.
    EXPECT_EQ(Line(workspace, 23), "Id of transport: CALL");
    EXPECT_EQ(Line(workspace, 24), "Nationality of transport : NL");
    EXPECT_EQ(Line(workspace, 25), "Vessel name : MY SHIP");
    EXPECT_EQ(Line(workspace, 26), "Loading voyage number : V123W");
    // The pane holds every filled line in order, nothing else.
    const std::string pane = ui.MessagePane();
    // Slot 0 comes first and each line ends in CR LF: the 18 characters of the sender line plus
    // two make 20.
    EXPECT_EQ(pane.substr(0, 20), "Sender : SENDER:ZZ\r\n");
    EXPECT_EQ(pane.find("Message compilation"), pane.rfind("Message compilation"));
    // The raw value in slot 27 is kept out of the pane.
    EXPECT_EQ(pane.find("0705121230\r\n"), std::string::npos);
}

// The preparation date is UNB element four: level 2 writes YYMMDD:HHMM and level 4 writes
// CCYYMMDD:HHMM. Without the time component, only the long date is shown.
TEST_F(HeaderSegments, TimeOfPreparationWithTwoOrFourDigitYears) {
    const DateTimeStyle style = FixedDateTimeStyle();
    struct Case {
        const char* unb;
        std::string line;
    };
    const Case cases[] = {
        {"UNB+UNOA:2+S+R+070512:1230+1",
         "Time of preparation : " + DateAndTime(2007, 5, 12, 12, 30)},
        // Syntax level 4 writes the date as CCYYMMDD.
        {"UNB+UNOC:4+S+R+20130430:1159+1",
         "Time of preparation : " + DateAndTime(2013, 4, 30, 11, 59)},
        {"UNB+UNOC:4+S+R+20130430+1", "Time of preparation : " + style.longDate(2013, 4, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unb);
        // The smallest file that decodes here is UNB, a BAPLIE UNH and one LOC.
        Decode(Segments({c.unb, "UNH+1+BAPLIE", "LOC+147+0010182"}));
        EXPECT_EQ(Line(workspace, 2), c.line);
    }
}

// The DTM qualifier picks the slot: 137 for compilation time (13, raw in 27), 132 for estimated
// arrival (16), 178 for actual arrival (17) and 133 for estimated departure (19). Each value is
// read by its own format code.
TEST_F(HeaderSegments, DatesOfTheMessageWithTheirFormatCode) {
    const DateTimeStyle style = FixedDateTimeStyle();
    Decode(Segments({"UNB+A+B", "UNH+1+BAPLIE", "DTM+137:201304130959:203", "DTM+132:20130501:102",
                     "DTM+178:20130501210030:204", "DTM+133:1304301048:201", "LOC+147+0010182"}));
    EXPECT_EQ(Line(workspace, 13), "Message compilation time : " + DateAndTime(2013, 4, 13, 9, 59));
    EXPECT_EQ(Line(workspace, 27), "201304130959");
    EXPECT_EQ(Line(workspace, 16), "Estimated time of arrival : " + style.longDate(2013, 5, 1));
    // Code 204 carries seconds, which are dropped, so 210030 shows as 21:00.
    EXPECT_EQ(Line(workspace, 17), "Actual time of arrival : " + DateAndTime(2013, 5, 1, 21, 0));
    EXPECT_EQ(Line(workspace, 19),
              "Estimated time of departure : " + DateAndTime(2013, 4, 30, 10, 48));
}

// Elements are counted with the qualifier 20 as element one, so HLC sits in element five. An empty
// first component still writes the label with no value.
TEST_F(HeaderSegments, CarrierIsTheFirstComponentOfElementFive) {
    struct Case {
        const char* tdt;
        const char* line;
    };
    const Case cases[] = {
        {"TDT+20+123W45+++HLC:LINES:306++9354351:11:ANINA", "Carrier code : HLC"},
        {"TDT+20+002+++:172:20+++2ASM3:103::MARUBA ENTERPRISE:", "Carrier code : "},
        // Element 4 names the means of transport, not the carrier.
        {"TDT+20+V1++MEANS:172", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tdt);
        Decode(Segments({"UNB+A+B", "UNH+1+BAPLIE", c.tdt, "LOC+147+0010182"}));
        EXPECT_EQ(Line(workspace, 22), c.line);
    }
}

// A UNH naming another message type stops the decode before any unit is stored, and the pane holds
// only the stop message with the file's path. The UNH lines decoded before the stop stay filled.
TEST_F(HeaderSegments, OtherMessageTypeStopsTheDecode) {
    auto result =
        Decode(Segments({"UNB+A+B", "UNH+1+COPRAR:D:00B:UN", "LOC+147+0010182", "LOC+11+NLRTM"}));
    EXPECT_EQ(result.outcome, ReadOutcome::Stopped);
    EXPECT_EQ(Count(), 0);
    const std::string path = folder.File("plan.edi").string();
    EXPECT_EQ(ui.MessagePane(), "File : " + path +
                                    "\r\nis not BAPLIE file! Type identifier is : COPRAR\r\n"
                                    "Decoding is stopped.");
    EXPECT_EQ(Line(workspace, 5), "Message reference number : 1");
    EXPECT_EQ(Line(workspace, 6), "Message type identifier : COPRAR");
    // The controlling agency is the fourth component of the message identifier.
    EXPECT_EQ(Line(workspace, 9), "Controling agency : UN");
}

// The figure is the UNT count less the decoded segments, where UNH and UNT count but UNB does not:
// UNT+5 against UNH, LOC and UNT gives 5 - 3 = 2.
TEST_F(HeaderSegments, ErrorLinesCountDeclaredAgainstDecodedSegments) {
    struct Case {
        std::string file;
        int errorLines;
    };
    const Case cases[] = {
        {Message({"LOC+147+0010182", "LOC+11+NLRTM"}), 0},
        // Without UNT the figure is the number of decoded segments (UNH, two LOC).
        {Segments({"UNB+A+B", "UNH+1+BAPLIE:D:95B:UN", "LOC+147+0010182", "LOC+11+NLRTM"}), 3},
        // The sender declares two segments more than were decoded.
        {Segments({"UNB+A+B", "UNH+1+BAPLIE", "LOC+147+0010182", "UNT+5+1"}), 2},
        // An unknown segment is declared but not decoded.
        {Segments({"UNB+A+B", "UNH+1+BAPLIE", "CNT+8:1", "LOC+147+0010182", "UNT+4+1"}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Decode(c.file).errorLines, c.errorLines);
        // The same figure is written to the summary pane as a line of its own ending in CR LF.
        EXPECT_NE(ui.SummaryPane().find("Error lines : " + std::to_string(c.errorLines) + "\r\n"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace quaymark::test
