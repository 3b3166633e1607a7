/*
 * Builds a fixed-width condition file and a hazardous file from a cargo store, and writes them as
 * a pair. BuildEaseacon sorts container numbers by slot. HeaderLines, AppendCondition and
 * AppendHazardous then append padded columns through Put into two strings that start with the same
 * two header lines, and each string ends with a record-count trailer. If any weight is longer than
 * five digits, the too-heavy containers are collected into a problem text and ExportEaseacon
 * writes nothing. Otherwise both strings go through two atomic writers that are committed
 * together, and the two message functions turn the result into the text shown afterwards.
 */
#include "export/easeacon_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "export/export_file.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTrailerTail =
    "                                                   MADE BY EASEALINK***";

// Every column gets exactly width characters: longer text is cut and shorter text is padded with
// blanks, so Put("AB", 4) gives "AB  " and Put("ABCDEF", 4) gives "ABCD". Later columns rely on
// this to stay at their fixed offsets.
void Put(std::string& out, std::string_view text, std::size_t width) {
    if (text.size() >= width) {
        out.append(text.data(), width);
    } else {
        out += text;
        out.append(width - text.size(), ' ');
    }
}

// Returns the last count characters, or all of a shorter text; Last("01020304", 6) gives "020304".
std::string_view Last(std::string_view text, std::size_t count) {
    return text.size() > count ? text.substr(text.size() - count) : text;
}

// A number as Basic's Str writes it: a blank before a value that is not
// negative, no zero before the point of a fraction.
std::string BasicStr(double value) {
    char buffer[40];
    // The sign is added by hand afterwards because fabs drops it. Traced: 0.5 prints as "0.5",
    // loses its zero to become ".5" and gets the blank, giving " .5"; -3 gives "-3"; 0 stays "0"
    // because a lone digit is not stripped, giving " 0".
    std::snprintf(buffer, sizeof buffer, "%.15g", std::fabs(value));
    std::string digits = buffer;
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits;
}

// Both lines come to 111 characters before CR LF: the widths of the first add up as
// 20+15+9+17+3+7+5+7+4+7+17, and the second adds up to the same total. Header values are taken by
// index from HeaderInfo, keeping only the text after the last colon; columns with no value are
// filled with blanks.
std::string HeaderLines(const CargoStore& store) {
    const auto v = [&](int k) { return TextAfterLastColon(store.HeaderInfo()[k]); };
    std::string out;
    Put(out, "***BAYPLAN   SENDER=", 20);
    Put(out, v(0), 15);
    Put(out, "RECEIVER=", 9);
    Put(out, v(1), 17);
    Put(out, "MF=", 3);
    Put(out, "", 7);
    Put(out, "AVOY=", 5);
    Put(out, v(15), 7);
    Put(out, "POL=", 4);
    Put(out, "", 7);
    Put(out, "ETD=YYMMDDHHMM***", 17);
    out += kLineEnd;
    Put(out, "***VSL CODE=", 12);
    Put(out, v(23), 6);
    Put(out, "CALLS=", 6);
    Put(out, v(22), 8);
    Put(out, "CC=", 3);
    Put(out, v(24), 5);
    Put(out, "DTM=", 4);
    Put(out, "", 17);
    Put(out, "MN=", 3);
    Put(out, v(7), 7);
    Put(out, "DVOY=", 5);
    Put(out, v(26), 6);
    Put(out, "NPOL=", 5);
    Put(out, "", 7);
    Put(out, "ETA=YYMMDDHHMM***", 17);
    out += kLineEnd;
    return out;
}

constexpr std::size_t kWeightDigits = 5;
constexpr std::size_t kOverweightListed = 10;

// Whole kilograms, rounded and zero-filled; longer than the field when the
// weight does not fit it.
std::string Weight(const CargoStore& store, int n) {
    return FormatNumber(LeadingNumber(store.Field(n, FieldWeight)), "00000");
}

std::string OverweightLine(const CargoStore& store, int n) {
    return std::string(store.Field(n, FieldContainerId)) + " at " +
           std::string(store.Field(n, FieldSlot)) + ": " +
           std::string(store.Field(n, FieldWeight)) + " kg";
}

// Lists at most kOverweightListed containers, one per line. With 13 too-heavy containers, 10 lines
// follow the sentence and then "and 3 more".
std::string OverweightText(const CargoStore& store, const std::vector<int>& overweight) {
    std::string text =
        "The condition file holds weights of 0 to 99999 kg; the weight of these containers "
        "does not fit:";
    for (std::size_t i = 0; i < overweight.size() && i < kOverweightListed; ++i)
        text += "\r\n" + OverweightLine(store, overweight[i]);
    if (overweight.size() > kOverweightListed)
        text += "\r\nand " + std::to_string(overweight.size() - kOverweightListed) + " more";
    return text;
}

void AppendCondition(std::string& out, const CargoStore& store, int n) {
    const auto field = [&](int f) { return store.Field(n, f); };
    // Only the last six characters of the slot fit this column.
    Put(out, Last(field(FieldSlot), 6), 6);
    Put(out, "", 7);
    Put(out, field(FieldContainerId), 14);
    Put(out, field(FieldType), 4);
    Put(out, Weight(store, n), 5);
    Put(out, field(FieldDischargePort), 5);
    Put(out, field(FieldDeliveryPort), 5);
    Put(out, field(FieldLoadPort), 5);
    Put(out, field(FieldCarrier), 3);
    // Any Loaded value other than "MT" is written as full.
    Put(out, field(FieldLoaded) == "MT" ? "E " : "F ", 2);
    for (int f = FieldOverHeight; f <= FieldOverSizeAft; ++f) Put(out, field(f), 4);
    Put(out, BasicStr(LeadingNumber(field(FieldSetting))), 3);
    Put(out, field(FieldCommodity), 15);
    Put(out, "", 9);
    Put(out, field(FieldClass), 3);
    out += kLineEnd;
}

void AppendHazardous(std::string& out, const CargoStore& store, int n) {
    const auto dg = [&](int f) { return store.DgField(n, f); };
    out.append(6, '\0');
    Put(out, Last(store.Field(n, FieldSlot), 6), 6);
    Put(out, store.Field(n, FieldClass), 3);
    Put(out, dg(DgHazardCode), 3);
    Put(out, dg(DgUnNumber), 4);
    Put(out, "1", 4);
    Put(out, dg(DgEmsNumber), 7);
    Put(out, dg(DgMfagNumber), 7);
    Put(out, dg(DgLabel1), 4);
    Put(out, dg(DgLabel2), 4);
    Put(out, dg(DgFlashPoint), 3);
    Put(out, "", 5);
    Put(out, Weight(store, n), 5);
    Put(out, "", 5 + 20 + 15);
    out += kLineEnd;
}

}  // namespace

EaseaconFiles BuildEaseacon(const CargoStore& store) {
    // Container numbers are 1-based. The stable sort compares slot texts as strings and keeps
    // table order among equal slots.
    std::vector<int> order(store.ContainerCount());
    for (int i = 0; i < store.ContainerCount(); ++i) order[i] = i + 1;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return store.Field(a, FieldSlot) < store.Field(b, FieldSlot);
    });
    EaseaconFiles files;
    files.condition = HeaderLines(store);
    // The hazardous text starts as a copy of the header alone, taken before any record is appended
    // to the condition text.
    files.hazardous = files.condition;
    std::vector<int> overweight;
    for (int n : order) {
        // Weight zero-fills to five digits, so a longer result is one Put would cut. The container
        // is still appended so that the scan finds every such container.
        if (Weight(store, n).size() > kWeightDigits) overweight.push_back(n);
        AppendCondition(files.condition, store, n);
        // Containers with an empty class go only into the condition file.
        if (store.Field(n, FieldClass).empty()) continue;
        AppendHazardous(files.hazardous, store, n);
        ++files.hazardousRecords;
    }
    files.condition += "***END OF FILE       DATA RECORDS = ";
    // The condition trailer counts every container, while the hazardous trailer counts only the
    // records appended to it; neither trailer ends with a line break.
    files.condition += FormatText(std::to_string(store.ContainerCount()), "@@@@");
    files.condition += kTrailerTail;
    files.hazardous += "***END OF HAZ-FILE   DATA RECORDS =  ";
    files.hazardous += FormatText(std::to_string(files.hazardousRecords), "@@@");
    files.hazardous += kTrailerTail;
    if (!overweight.empty()) files.problem = OverweightText(store, overweight);
    return files;
}

fs::path HazardousPathFor(const fs::path& conditionPath) {
    const std::string path = conditionPath.string();
    const std::size_t folderEnd = path.find_last_of('/');
    // The dot is searched for only after the last '/', so a dotted folder name is not cut:
    // "dir.v2/Voy12.Tst" gives "dir.v2/Voy12.Haz", and "Voy12.Tst.bak" also gives "Voy12.Haz".
    const std::size_t dot = path.find('.', folderEnd == std::string::npos ? 0 : folderEnd + 1);
    if (dot == std::string::npos) return path + ".Haz";
    return path.substr(0, dot + 1) + "Haz";
}

EaseaconResult ExportEaseacon(const CargoStore& store, const fs::path& path) {
    EaseaconResult result;
    result.conditionPath = path.string();
    // Both paths are set before any check so that the messages can show them after a refusal or a
    // failure.
    result.hazardousPath = HazardousPathFor(path).string();
    EaseaconFiles files = BuildEaseacon(store);
    // A weight cut to five digits would load the ship wrongly: nothing is written.
    if (!files.problem.empty()) {
        result.refusal = std::move(files.problem);
        return result;
    }
    // Easeacon reads the two together: a new condition file beside an old
    // hazardous one would pair the wrong cargo.
    AtomicFileWriter condition(path);
    AtomicFileWriter hazardous(result.hazardousPath);
    condition.Write(files.condition);
    hazardous.Write(files.hazardous);
    // CommitBoth returns the writer that failed, or null; that writer's own error number and text
    // become the failure.
    if (const AtomicFileWriter* failed = CommitBoth(condition, hazardous); failed != nullptr)
        result.failure = FailureFromSystem(failed->ErrorNumber(), failed->Error());
    return result;
}

std::string EaseaconDoneText(const EaseaconResult& result) {
    return "File to be load in Easeacon program :  \r\n" + result.conditionPath +
           "\r\nHazardous file saved in :  \r\n" + result.hazardousPath;
}

std::string EaseaconErrorText(const EaseaconResult& result) {
    // A refusal takes precedence over any failure, and the disk-full text names only the condition
    // path.
    if (!result.refusal.empty()) return result.refusal;
    if (result.failure.DiskFull())
        return "File :" + result.conditionPath +
               "  Could not be saved, disk is full.\r\nReplace disk and convert again ";
    return std::to_string(result.failure.number) + "\r\n" + result.failure.description;
}

}  // namespace quaymark
