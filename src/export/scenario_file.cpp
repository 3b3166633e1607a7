/*
 * Turns the scenario list into the bytes of the scenario file and back, and loads or saves that
 * file in the program folder. The header holds the tag, the highest scenario index, and the
 * 1-based positions of the scenario array and the options array; each array starts with a 10-byte
 * head. Encoding writes the options position as a zero first and patches it once the scenario
 * records are out. Decoding goes through ByteReader, which keeps only the first error and returns
 * zeros after it, so checks are needed only where a value steers what happens next. Any error
 * throws the whole list away.
 */
#include "export/scenario_file.h"

#include <cstdint>

#include "platform/file_helpers.h"
#include "platform/questions.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "QMScen2";
constexpr int kArrayStart = 32;  // 1-based, as the file stores positions
// 9 bytes of tag, '@' and NUL, then the count (4), the scenario array position (4) and 8 zero
// bytes put the options position at offset 25.
constexpr int kOptionsPositionOffset = 25;
// One 2-byte word for currentGridOnly, one per field slot, and one for the kind.
constexpr int kScenarioRecordBytes = 2 * (1 + kScenarioFieldSlots + 1);
constexpr int kOptionsRecordBytes = 20;
// Each of a record's three texts has at least its 2-byte length word.
constexpr std::size_t kSmallestTexts = 3 * 2;

// Low byte first. The value is cut to 16 bits, so -1 is written as FF FF.
void Put16(std::string& out, int value) {
    const auto v = static_cast<std::uint16_t>(value);
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

// An empty list stores 0 - 1, which the cast writes as FF FF FF FF.
void Put32(std::string& out, std::int64_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutText(std::string& out, std::string_view text) {
    // The length word holds at most 65535 bytes; longer texts are cut.
    if (text.size() > 0xFFFF) text = text.substr(0, 0xFFFF);
    Put16(out, static_cast<int>(text.size()));
    out += text;
}

// One dimension, the element count and a lower bound of 0: the 10 bytes ReadArrayHead expects.
void PutArrayHead(std::string& out, std::size_t count) {
    Put16(out, 1);
    Put32(out, static_cast<std::int64_t>(count));
    Put32(out, 0);
}

// Reads little-endian values, failing once for good when the bytes run out.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    std::size_t Position() const { return m_position; }
    std::size_t Remaining() const { return m_bytes.size() - m_position; }

    // The end of the data is a valid position. A failed seek leaves the position where it was and
    // makes every later read return zero.
    void Seek(std::int64_t position, std::string_view what) {
        if (position < 0 || static_cast<std::uint64_t>(position) > m_bytes.size())
            Fail(std::string(what) + " lies outside the file");
        else
            m_position = static_cast<std::size_t>(position);
    }
    // The word is read as signed, so FF FF comes back as -1, the value the field slots may hold.
    std::int16_t Get16(std::string_view what) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(Unsigned(2, what)));
    }
    std::int32_t Get32(std::string_view what) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(4, what)));
    }
    std::string GetText(std::string_view what) {
        const auto length = static_cast<std::size_t>(Unsigned(2, what));
        if (!Ok()) return {};
        if (length > Remaining()) {
            Fail(std::string(what) + " runs past the end of the file");
            return {};
        }
        std::string text(m_bytes.substr(m_position, length));
        m_position += length;
        return text;
    }
    void Fail(std::string reason) {
        if (Ok()) m_error = std::move(reason);
    }

  private:
    // Bytes are taken from the last one down, so 34 12 gives 0x1234.
    std::uint64_t Unsigned(int size, std::string_view what) {
        if (!Ok()) return 0;
        if (Remaining() < static_cast<std::size_t>(size)) {
            Fail("the file ends inside " + std::string(what));
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[m_position + i]);
        m_position += static_cast<std::size_t>(size);
        return value;
    }

    std::string_view m_bytes;
    std::size_t m_position = 0;
    std::string m_error;
};

// The array head: one dimension, count elements from 0; the count must fit
// in the bytes left, each record taking at least recordBytes.
void ReadArrayHead(ByteReader& in, std::size_t expected, std::size_t recordBytes,
                   std::string_view what) {
    const int dimensions = in.Get16(what);
    const std::int32_t count = in.Get32(what);
    const std::int32_t lowerBound = in.Get32(what);
    if (!in.Ok()) return;
    if (dimensions != 1 || lowerBound != 0)
        in.Fail("the " + std::string(what) + " is not a list");
    else if (count < 0 || static_cast<std::size_t>(count) != expected)
        in.Fail("the " + std::string(what) + " holds " + std::to_string(count) +
                " entries instead of " + std::to_string(expected));
    else if (expected * recordBytes > in.Remaining())
        in.Fail("the " + std::string(what) + " runs past the end of the file");
}

void ReadScenario(ByteReader& in, ExportScenario& scenario) {
    scenario.currentGridOnly = in.Get16("a scenario");
    for (auto& slot : scenario.fieldSlots) slot = in.Get16("a scenario");
    const std::int16_t kind = in.Get16("a scenario");
    // The kind is still cast when out of range, but the failure set here makes the decoder drop
    // the list.
    if (in.Ok() && (kind < 0 || kind > static_cast<int>(ExportKind::Excel)))
        in.Fail("a scenario has the unknown kind " + std::to_string(kind));
    scenario.kind = static_cast<ExportKind>(kind);
    // Only the first kUsedFieldSlots slots are checked; each must be -1 or the index of a used
    // field.
    for (int slot = 0; slot < kUsedFieldSlots && in.Ok(); ++slot) {
        const int field = scenario.fieldSlots[slot];
        if (field < -1 || field >= kUsedFieldSlots)
            in.Fail("a scenario names the unknown field " + std::to_string(field));
    }
    scenario.name = in.GetText("a scenario name");
    scenario.outputFile = in.GetText("an output file name");
    scenario.note = in.GetText("a scenario note");
}

void ReadOptions(ByteReader& in, ExcelOptions& options) {
    options.headerRow = in.Get16("the spreadsheet options");
    options.headerColumn = in.Get16("the spreadsheet options");
    options.reserved = in.Get16("the spreadsheet options");
    options.rowsUntilEnd = in.Get16("the spreadsheet options");
    for (auto& flag : options.flags) flag = in.Get16("the spreadsheet options");
    options.text1 = in.GetText("a spreadsheet option text");
    options.text2 = in.GetText("a spreadsheet option text");
    options.templatePath = in.GetText("a template name");
}

}  // namespace

std::string EncodeScenarioFile(const std::vector<ExportScenario>& scenarios) {
    std::string out;
    out += kTag;
    out += '@';
    out += '\0';
    // The highest index is stored, not the count; decoding adds one back.
    Put32(out, static_cast<std::int64_t>(scenarios.size()) - 1);
    Put32(out, kArrayStart);
    out.append(8, '\0');
    Put32(out, 0);  // the options array's position, known once the scenarios are out
    Put16(out, 0);
    PutArrayHead(out, scenarios.size());
    for (const ExportScenario& scenario : scenarios) {
        Put16(out, scenario.currentGridOnly);
        for (std::int16_t slot : scenario.fieldSlots) Put16(out, slot);
        Put16(out, static_cast<int>(scenario.kind));
        PutText(out, scenario.name);
        PutText(out, scenario.outputFile);
        PutText(out, scenario.note);
    }
    // Positions are 1-based. If out holds 100 bytes, the options head starts at zero-based byte
    // 100 and is stored as 101.
    const std::size_t optionsPosition = out.size() + 1;
    PutArrayHead(out, scenarios.size());
    for (const ExportScenario& scenario : scenarios) {
        const ExcelOptions& options = scenario.excel;
        for (int word :
             {options.headerRow, options.headerColumn, options.reserved, options.rowsUntilEnd})
            Put16(out, word);
        for (std::int16_t flag : options.flags) Put16(out, flag);
        PutText(out, options.text1);
        PutText(out, options.text2);
        PutText(out, options.templatePath);
    }
    std::string position;
    Put32(position, static_cast<std::int64_t>(optionsPosition));
    // The placeholder written in the header is overwritten with the real position.
    out.replace(kOptionsPositionOffset, 4, position);
    return out;
}

ScenarioFileRead DecodeScenarioFile(std::string_view bytes) {
    ScenarioFileRead read;
    // Another tag sets otherFormat, which gives the user a different message from a damaged file.
    if (bytes.substr(0, kTag.size()) != kTag) {
        read.otherFormat = true;
        read.error = "the file does not start with the tag " + std::string(kTag);
        return read;
    }
    ByteReader in(bytes);
    // Position 9 skips the tag and the '@' and NUL after it.
    in.Seek(9, "the scenario count");
    const std::int32_t highest = in.Get32("the file header");
    const std::int32_t scenariosAt = in.Get32("the file header");
    in.Seek(kOptionsPositionOffset, "the file header");
    const std::int32_t optionsAt = in.Get32("the file header");
    // A stored -1 means no scenario, and such a file is refused.
    if (in.Ok() && highest < 0) in.Fail("the file holds no scenario");
    // Stored positions are 1-based, so one is taken off.
    in.Seek(static_cast<std::int64_t>(scenariosAt) - 1, "the scenario list");
    const std::size_t count = in.Ok() ? static_cast<std::size_t>(highest) + 1 : 0;
    ReadArrayHead(in, count, kScenarioRecordBytes + kSmallestTexts, "scenario list");
    // Resizing waits until the array head has passed its checks.
    if (in.Ok()) read.scenarios.resize(count);
    for (std::size_t i = 0; i < read.scenarios.size() && in.Ok(); ++i)
        ReadScenario(in, read.scenarios[i]);
    // Files written before the options existed end here: options stay zero.
    if (in.Ok() && in.Remaining() > 0) {
        // When the header had no options position (0), this seeks to -1 and fails.
        in.Seek(static_cast<std::int64_t>(optionsAt) - 1, "the spreadsheet options");
        ReadArrayHead(in, count, kOptionsRecordBytes + kSmallestTexts, "options list");
        for (std::size_t i = 0; i < read.scenarios.size() && in.Ok(); ++i)
            ReadOptions(in, read.scenarios[i].excel);
    }
    // No partial list is returned; the caller sees only the error.
    if (!in.Ok()) {
        read.scenarios.clear();
        read.error = in.Error();
    }
    return read;
}

std::vector<ExportScenario> LoadScenarios(const fs::path& programFolder, Questions& questions) {
    const fs::path path = programFolder / kScenarioFileName;
    if (!FileExists(path)) return {DefaultScenario(programFolder.string())};
    // The read is given a limit of 64 MiB.
    FileRead file = ReadFile(path, 64 * 1024 * 1024);
    // When the read failed, the empty result stands in, and the message below takes file.error
    // instead.
    ScenarioFileRead read = file.Ok() ? DecodeScenarioFile(file.bytes) : ScenarioFileRead{};
    if (file.Ok() && read.Ok()) return std::move(read.scenarios);

    std::string text;
    if (read.otherFormat)
        text = "Sorry scenario file format is changed you will need to create new scenarios.";
    else
        text = "The scenario file cannot be read: " + (file.Ok() ? read.error : file.error) +
               ".\r\nYou will need to create new scenarios.";
    std::error_code error;
    // The error_code overload reports a failed rename in the message instead of throwing.
    fs::rename(path, programFolder / kScenarioBackupName, error);
    text += error ? "\r\nThe scenario file could not be renamed: " + error.message()
                  : "\r\nExisting scenario file renamed to " + std::string(kScenarioBackupName);
    questions.ShowMessage(MessageKind::Warning, "Export", text);
    // After any failure the user starts from the default scenario.
    return {DefaultScenario(programFolder.string())};
}

Outcome SaveScenarios(const fs::path& programFolder, const std::vector<ExportScenario>& scenarios) {
    return WriteFileAtomically(programFolder / kScenarioFileName, EncodeScenarioFile(scenarios));
}

}  // namespace quaymark
