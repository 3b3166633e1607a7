/*
 * Reads a short-format RKEM list, one container per non-empty line in fixed columns, into the
 * cargo store. ReadReadRkemFile clears the store and reserves room from the byte count. It then
 * walks the bytes line by line with RkemLines and reports progress as it goes. Each line goes to
 * FillContainer, which cuts its columns with Cut and Value and writes slot, weight, port, size,
 * group, height, setting or class and id. A line longer than the short format, or one met at the
 * unit limit, empties the store and stops the read, so no partial plan is left. After the loop the
 * vessel code of the last filled line goes into the header.
 */
#include "readers/rkem_reader.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "readers/unit_limit.h"

namespace quaymark {

namespace {

// Columns counted from 1, as the format gives them.
struct Column {
    std::size_t first;
    std::size_t width;
};
constexpr Column kPosition{1, 6};
constexpr Column kWeight{7, 5};
constexpr Column kDischargePort{12, 3};
constexpr Column kLength{15, 2};
constexpr Column kGroup{17, 2};
// Columns 19 and 20 are read by no field.
constexpr Column kHeight{21, 4};
constexpr Column kSettingOrClass{25, 3};
constexpr Column kContainerId{28, 11};
constexpr Column kVesselCode{39, 3};

constexpr int kProgressEveryLines = 100;

// Gives the column's bytes, fewer when the line ends inside it and none when it ends before the
// column starts: on a 20-byte line kHeight {21,4} gives empty text and kGroup {17,2} gives bytes
// 17 and 18.
std::string_view Cut(std::string_view line, Column column) {
    if (line.size() < column.first) return {};
    return line.substr(column.first - 1, column.width);
}

// Fixed columns pad their values with blanks, which no other reader keeps.
std::string_view Value(std::string_view line, Column column) {
    return TrimBlanks(Cut(line, column));
}

// A leading number as plain decimal text: 40, 0 for blanks.
std::string NumberText(std::string_view text) {
    const double value = LeadingNumber(text);
    // A whole value becomes integer text, so "40" gives "40"; any other value goes through the
    // pattern.
    if (value == std::floor(value)) return IntText(static_cast<long long>(value));
    return FormatNumber(value, "0.0#");
}

// The leading number with the pattern "####": the whole numbers the weight
// column holds take the short road, anything else the pattern's.
std::string WholeNumberOrEmpty(std::string_view text) {
    const double value = LeadingNumber(text);
    // The 1e15 bound keeps the cast below well inside the range of long long.
    if (value != std::floor(value) || std::abs(value) >= 1e15) return FormatNumber(value, "####");
    return value == 0 ? std::string() : IntText(static_cast<long long>(value));
}

// Splits the bytes into lines on '\n', giving views into the caller's bytes, which must outlive
// every line returned.
class RkemLines {
  public:
    explicit RkemLines(std::string_view bytes) : m_rest(bytes) {}
    bool Next(std::string_view& line) {
        if (m_rest.empty()) return false;
        const std::size_t end = m_rest.find('\n');
        line = m_rest.substr(0, end);
        // With no newline left the whole rest is taken, so a last line without one is still
        // returned; a final '\n' leaves nothing, so it adds no empty line.
        m_rest.remove_prefix(end == std::string_view::npos ? m_rest.size() : end + 1);
        // Drops one '\r', so lines ended by "\r\n" read like those ended by "\n".
        if (line.ends_with('\r')) line.remove_suffix(1);
        return true;
    }
    // Bytes taken so far, newlines included; all must be the view given to the constructor.
    std::size_t Consumed(std::string_view all) const { return all.size() - m_rest.size(); }

  private:
    std::string_view m_rest;
};

void FillContainer(CargoStore& store, int number, std::string_view line) {
    // Slot BBBRRTT from the six digits BBRRTT.
    std::string slot = "0000000";
    slot += Cut(line, kPosition);
    slot.erase(0, slot.size() - 7);
    store.SetField(number, FieldSlot, slot);
    store.SetField(number, FieldBay, std::string_view(slot).substr(0, 3));
    store.SetField(number, FieldRow, std::string_view(slot).substr(3, 2));
    store.SetField(number, FieldTier, std::string_view(slot).substr(5, 2));
    // Hundreds of kilograms.
    store.SetField(number, FieldWeight, WholeNumberOrEmpty(Cut(line, kWeight)) + "00");
    store.SetField(number, FieldDischargePort, Value(line, kDischargePort));
    store.SetField(number, FieldSize, NumberText(Cut(line, kLength)));
    std::string_view group = Value(line, kGroup);
    // The group is renamed before the check below, so an "RE" line also writes its column into
    // FieldSetting.
    if (group == "RE") group = "RF";
    store.SetField(number, FieldGroupType, group);
    store.SetField(number, FieldHeight, Value(line, kHeight));
    // An empty column writes neither field; an RF group writes FieldSetting and any other group
    // writes FieldClass.
    if (const std::string_view value = Value(line, kSettingOrClass); !value.empty())
        store.SetField(number, group == "RF" ? FieldSetting : FieldClass, value);
    store.SetField(number, FieldContainerId, Value(line, kContainerId));
}

}  // namespace

ReadReport ReadRkemFile(std::string_view bytes, std::string_view path, ReadTarget& target) {
    CargoStore& store = target.store;
    store.ResetStore();
    ReadReport report;
    // A short line is about 43 bytes; room for that many spares regrowth.
    store.Reserve(static_cast<int>(std::min<std::size_t>(bytes.size() / 43, kMaxUnits)) + 1,
                  bytes.size());
    // The scale is capped at 2^30 so that it fits in an int.
    target.progress.ProgressScale(static_cast<int>(std::min<std::size_t>(bytes.size(), 1u << 30)));

    RkemLines lines(bytes);
    std::string_view line;
    std::string_view lastLine;
    int lineNumber = 0;
    while (lines.Next(line)) {
        if (++lineNumber % kProgressEveryLines == 1)
            target.progress.ProgressTo(static_cast<int>(lines.Consumed(bytes)));
        // Empty lines are counted too, so lineNumber - 1 below is the 0-based index of the
        // stopping line.
        ++report.segmentCount;
        if (line.empty()) continue;
        if (line.size() > kRkemShortLineLength) {
            // Half a list would show a plan that is not the ship's.
            store.ResetStore();
            report.outcome = ReadOutcome::Stopped;
            report.stoppedAtSegment = lineNumber - 1;
            report.stoppedByHandler = true;
            report.message = "Currently quaymark decodes only short format of RKM file!";
            return report;
        }
        // Checked before each container is opened, so the store never passes the limit.
        if (UnitLimitReached(store)) {
            store.ResetStore();
            report.outcome = ReadOutcome::Stopped;
            report.stoppedAtSegment = lineNumber - 1;
            report.stoppedByHandler = true;
            report.message = TooManyUnitsMessage(path);
            return report;
        }
        FillContainer(store, store.OpenContainer(), line);
        // Empty lines are skipped above, so this stays the last line that filled a container.
        lastLine = line;
    }
    // The header is left unwritten when no line held a container.
    if (store.ContainerCount() == 0) {
        report.outcome = ReadOutcome::NoContainers;
        report.message = std::string(path) + "\r\n" + "No container definition found in file  ";
        return report;
    }
    auto& header = store.HeaderInfo();
    header[0] = "Data from LoadStar File";
    // The code is columns 39 to 41; on a shorter last line it has fewer characters or none.
    header[1] = "Vessel code : " + std::string(Cut(lastLine, kVesselCode));
    report.outcome = ReadOutcome::Loaded;
    return report;
}

}  // namespace quaymark
