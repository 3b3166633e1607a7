/*
 * Holds the port names and the three ISO container code tables, loads them from files or bytes,
 * and maps codes to display texts; it also computes the ISO 6346 check digit. Ports come from
 * "code=name" lines and are kept sorted by code after slot 0, which serves as the not-found entry.
 * The type table is sorted with CompareTypeCodes so that FindISOTypes can search it by halving.
 * Each load empties its tables first, so a missing or unreadable file leaves nothing from an
 * earlier load.
 */
#include "store/reference_data.h"

#include <algorithm>
#include <array>

#include "platform/file_helpers.h"
#include "store/iso_types_file.h"

namespace quaymark {

namespace {

constexpr std::string_view kIsoTypesFormatError =
    "ISOTypes.Dat file containing containers descriptions is incorrect format.";

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string PortsLineError(std::string_view fileName, int lineNumber, std::string_view what) {
    return std::string(fileName) + ", line " + std::to_string(lineNumber) + ": " +
           std::string(what) + "\r\nThe ports read before this line are kept; the rest of the " +
           "file was not loaded.";
}

// A reference file that is there but cannot be read: its name and the
// system's reason, so the user can mend the file's rights or replace it.
ReferenceLoadResult Unreadable(const std::filesystem::path& file, const std::string& reason) {
    return {true, Outcome::Failed("Cannot read " + file.string() + ": " + reason)};
}

// Every UN/LOCODE location fits in a few megabytes; a larger file is not a
// table and is refused before it is read.
constexpr std::uintmax_t kMaxReferenceFileBytes = 64u * 1024 * 1024;

}  // namespace

// Slot 0 exists from the start, so index 0 can mean "not found" in every port look-up.
ReferenceData::ReferenceData() : m_ports(1) {}

ReferenceLoadResult ReferenceData::LoadPorts(const std::filesystem::path& file) {
    m_ports.assign(1, PortEntry{});
    std::error_code missing;
    // A missing file is not an error: a default result comes back with only slot 0 in the table.
    if (!std::filesystem::exists(file, missing)) return {};
    const FileRead read = ReadFile(file, kMaxReferenceFileBytes);
    if (!read.Ok()) return Unreadable(file, read.error);
    return ReadPorts(read.bytes, file.filename().string());
}

ReferenceLoadResult ReferenceData::LoadPortsFromBytes(std::string_view bytes) {
    return ReadPorts(bytes, "ISOPorts.dat");
}

ReferenceLoadResult ReferenceData::ReadPorts(std::string_view bytes, std::string_view fileName) {
    ReferenceLoadResult result;
    result.found = true;
    m_ports.assign(1, PortEntry{});
    // Reserves one entry per newline, capped at kMaxPorts, plus room for slot 0 and a last line
    // without a newline.
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    m_ports.reserve(std::min<std::size_t>(lines, kMaxPorts) + 2);

    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        // Code and name are split at the first "=" without trimming, so "AB = C" stores code "AB "
        // and name " C".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            result.outcome = Outcome::Failed(PortsLineError(
                fileName, lineNumber, "the line has no \"=\" between port code and name."));
            break;
        }
        // The limit is checked before push_back, so the line that fails it is not stored.
        if (PortCount() == kMaxPorts) {
            result.outcome = Outcome::Failed(PortsLineError(
                fileName, lineNumber,
                "the file holds more than " + std::to_string(kMaxPorts) + " ports."));
            break;
        }
        m_ports.push_back(
            {std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
    }

    // Stable, so that of two lines with one code the first is the one found;
    // the built table comes sorted and skips the sort.
    const auto byCode = [](const PortEntry& a, const PortEntry& b) { return a.code < b.code; };
    // Sorting starts at index 1 so slot 0 stays in place, and it also runs after an error stops
    // the read; codes compare byte-wise, so case matters.
    if (!std::is_sorted(m_ports.begin() + 1, m_ports.end(), byCode))
        std::stable_sort(m_ports.begin() + 1, m_ports.end(), byCode);
    return result;
}

int ReferenceData::FindPortEntry(std::string_view code) const {
    if (code.empty()) return 0;
    auto first = m_ports.begin() + 1;
    // lower_bound lands on the first of several equal codes, which after the stable sort is the
    // one from the earliest line.
    auto it = std::lower_bound(first, m_ports.end(), code,
                               [](const PortEntry& e, std::string_view c) { return e.code < c; });
    if (it == m_ports.end() || it->code != code) return 0;
    return static_cast<int>(it - m_ports.begin());
}

int ReferenceData::FindPort(std::string_view code) {
    int entry = FindPortEntry(code);
    // For an unknown code, slot 0 takes the code as its name, so m_ports[0].name then holds the
    // code that was looked up.
    if (entry == 0) m_ports[0].name.assign(code);
    return entry;
}

std::string_view ReferenceData::PortName(std::string_view code) const {
    int entry = FindPortEntry(code);
    // The view points either into the table or at the caller's code, so it stays valid only while
    // both are unchanged.
    return entry == 0 ? code : std::string_view(m_ports[entry].name);
}

ReferenceLoadResult ReferenceData::LoadIsoTypes(const std::filesystem::path& file) {
    m_lengths.clear();
    m_heights.clear();
    m_types.clear();
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return {};
    const FileRead read = ReadFile(file, kMaxReferenceFileBytes);
    if (!read.Ok()) return Unreadable(file, read.error);
    return LoadIsoTypesFromBytes(read.bytes);
}

ReferenceLoadResult ReferenceData::LoadIsoTypesFromBytes(std::string_view bytes) {
    ReferenceLoadResult result;
    result.found = true;
    m_lengths.clear();
    m_heights.clear();
    m_types.clear();

    Result<IsoTables> tables = ReadIsoTypesFile(bytes);
    // On failure all three tables stay empty; nothing from a partly valid file is kept.
    if (!tables.Ok()) {
        result.outcome =
            Outcome::Failed(std::string(kIsoTypesFormatError) + "\r\n(" + tables.Reason() + ")");
        return result;
    }
    m_lengths = std::move(tables.Value().lengths);
    m_heights = std::move(tables.Value().heights);
    m_types = std::move(tables.Value().types);
    // The look-up halves the table, so it must be in order whatever the file holds.
    SortIsoTypes(m_types);
    return result;
}

int ReferenceData::FindISOLenght(char code) const {
    for (std::size_t i = 0; i < m_lengths.size(); ++i) {
        if (UpperAscii(m_lengths[i].code) == UpperAscii(code)) return static_cast<int>(i);
    }
    return -1;
}

int ReferenceData::FindISOHeight(char code) const {
    for (std::size_t i = 0; i < m_heights.size(); ++i) {
        if (UpperAscii(m_heights[i].code) == UpperAscii(code)) return static_cast<int>(i);
    }
    return -1;
}

// Relies on m_types being sorted by CompareTypeCodes, which the loader ensures; an empty table
// gives high = -1 and skips the loop.
int ReferenceData::FindISOTypes(std::string_view typeCode) const {
    if (typeCode.empty()) return -1;
    int low = 0;
    int high = static_cast<int>(m_types.size()) - 1;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        int c = CompareTypeCodes(m_types[middle].typeCode, typeCode);
        if (c == 0) return middle;
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}

IsoCodeDescription ReferenceData::DescribeIsoCode(std::string_view code) const {
    IsoCodeDescription d;
    // For "22G1" the first character selects the length, the second the height and width, and the
    // third and fourth the type; with lengthMm "6058" and lengthFeet "20" the text is "6058 mm,
    // 20 FT".
    int length = code.empty() ? -1 : FindISOLenght(code[0]);
    d.length = length < 0
                   ? "Unknown"
                   : m_lengths[length].lengthMm + " mm,   " + m_lengths[length].lengthFeet + " FT";
    // A one-character code fills only the length; two or three characters also fill height and
    // width, and the remaining fields keep their defaults.
    if (code.size() < 2) return d;

    int height = FindISOHeight(code[1]);
    if (height < 0) {
        d.height = "Unknown";
        d.width = "Unknown";
    } else {
        const IsoHeightEntry& h = m_heights[height];
        d.height = h.heightMm + " mm,   " + h.heightFeet + " FT";
        d.width = h.widthMm + " mm";
    }
    if (code.size() < 4) return d;

    int type = FindISOTypes(code.substr(2, 2));
    if (type < 0) {
        d.group = "Unknown";
        d.description = "Unknown";
    } else {
        d.group = m_types[type].groupCode;
        d.description = m_types[type].description;
    }
    return d;
}

std::string_view ReferenceData::SizeText(std::string_view lengthCode) const {
    // Only a one-character code is looked up; any other code, or an unknown one, comes back
    // unchanged, e.g. "22" returns "22".
    int entry = lengthCode.size() == 1 ? FindISOLenght(lengthCode[0]) : -1;
    return entry < 0 ? lengthCode : std::string_view(m_lengths[entry].lengthFeet);
}

std::string_view ReferenceData::HeightText(std::string_view heightCode) const {
    int entry = heightCode.size() == 1 ? FindISOHeight(heightCode[0]) : -1;
    return entry < 0 ? heightCode : std::string_view(m_heights[entry].heightFeet);
}

std::string_view ReferenceData::GroupText(std::string_view typeCode) const {
    int entry = FindISOTypes(typeCode);
    return entry < 0 ? typeCode : std::string_view(m_types[entry].groupCode);
}

std::string CheckDigit(std::string_view id) {
    // At least ten characters are needed: four letters, then six digits.
    if (id.size() <= 9) return "#";

    // ISO 6346 letter values: from 10 upward, skipping the multiples of 11.
    static constexpr std::array<int, 26> kLetterValues = {10, 12, 13, 14, 15, 16, 17, 18, 19,
                                                          20, 21, 23, 24, 25, 26, 27, 28, 29,
                                                          30, 31, 32, 34, 35, 36, 37, 38};

    // Weights double at each position: 1, 2, 4, 8 for the letters and 16 up to 512 for the digits.
    // For "ABCU123456" the letters give 342 and the digits 5136; 5478 is 11 × 498, so the result
    // is "0".
    long sum = 0;
    long weight = 1;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = UpperAscii(id[i]);
        if (c < 'A' || c > 'Z') return "#";
        sum += kLetterValues[c - 'A'] * weight;
        weight *= 2;
    }
    int digits = 0;
    for (std::size_t i = 4; i < id.size() && digits < 6; ++i) {
        char c = id[i];
        // Non-digits after the letters are skipped, so "ABCU 123456" gives the same result; only
        // the first six digits count.
        if (c < '0' || c > '9') continue;
        sum += (c - '0') * weight;
        weight *= 2;
        ++digits;
    }
    if (digits < 6) return "#";
    // A remainder of 10 is written as "0".
    return std::to_string(sum % 11 % 10);
}

// Only upper-case letters match, so 'u' returns false.
bool IsEquipmentCategoryLetter(char letter) {
    return letter == 'U' || letter == 'J' || letter == 'Z';
}

}  // namespace quaymark
