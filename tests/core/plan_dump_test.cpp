/*
 * Checks the store dumps. The JSON output turns Windows-1252 header bytes into UTF-8, escapes
 * quotes, backslashes and CR LF, and gives DG fields as a positional array. The CSV output has one
 * header column per field and per DG field, and quotes any value that holds commas or quotes.
 */
#include <gtest/gtest.h>

#include "export/plan_dump.h"

namespace quaymark {
namespace {

TEST(PlanDump, JsonConvertsWindows1252AndEscapes) {
    CargoStore store;
    store.HeaderInfo()[25] = "Vessel name : M\xDCNCHEN";
    int n = store.OpenContainer();
    store.SetField(n, FieldCommodity, "\"A\\B\"");
    store.SetField(n, FieldDescription, "line\r\n");
    store.SetDgField(n, DgUnNumber, "1090");
    const std::string json = DumpJson(store, "plan.edi");
    // The single high byte in the header text must come out as a two-byte UTF-8 sequence.
    EXPECT_NE(json.find("\"Vessel name : M\xC3\x9CNCHEN\""), std::string::npos);
    EXPECT_NE(json.find("\"\\\"A\\\\B\\\"\""), std::string::npos);
    EXPECT_NE(json.find("\"line\\r\\n\""), std::string::npos);
    EXPECT_NE(json.find("\"file\": \"plan.edi\""), std::string::npos);
    // The UN number is the third DG field, so two empty strings come before it.
    EXPECT_NE(json.find("\"dg_fields\": [\"\", \"\", \"1090\""), std::string::npos);
}

TEST(PlanDump, CsvHasOneColumnPerFieldAndQuotesWhenNeeded) {
    CargoStore store;
    int n = store.OpenContainer();
    store.SetField(n, FieldDischargePort, "NLRTM");
    store.SetField(n, FieldCommodity, "NUTS, \"DRY\"");
    const std::string csv = DumpCsv(store);
    const std::string header = csv.substr(0, csv.find("\r\n"));
    EXPECT_EQ(header.substr(0, 33), "Discharge Port,Bay,Slot,Container");
    // kFieldCount + kDgFieldCount columns need one comma fewer than that.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), kFieldCount + kDgFieldCount - 1);
    EXPECT_NE(csv.find("\r\nNLRTM,"), std::string::npos);
    // A value holding a comma is quoted, and each of its own quotes is doubled.
    EXPECT_NE(csv.find(",\"NUTS, \"\"DRY\"\"\","), std::string::npos);
}

}  // namespace
}  // namespace quaymark
