/*
 * Writes a plan comparison three ways: JSON, CSV and an aligned text report. Each walks
 * comparison.units in order, giving a unit rows or entries for removal, addition, move and each
 * field change, then adds the header changes; CSV and text also list the slots that hold another
 * unit, while the JSON carries the plans, counts, unit lists and header. JSON and CSV text is
 * built by hand, values passing through AppendJsonString and AppendCsvField; text and CSV lines
 * end in CRLF, JSON lines in LF.
 */
#include "compare/comparison_output.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "compare/compared_fields.h"
#include "export/text_fields.h"
#include "platform/numbers.h"

namespace quaymark {

namespace {

// ---- JSON ------------------------------------------------------------------

void AppendKey(std::string& out, std::string_view key) {
    // Writes the key as a JSON string and ": " ready for its value.
    AppendJsonString(out, key);
    out += ": ";
}

// Gives e.g. "old": {"file": "a.edi", "containers": 140}.
void AppendPlan(std::string& out, std::string_view key, const std::string& file, int containers) {
    AppendKey(out, key);
    out += "{\"file\": ";
    AppendJsonString(out, file);
    out += ", \"containers\": " + IntText(containers) + "}";
}

// A list of the units that pass keep, each written by write.
template <typename Keep, typename Write>
void AppendUnitList(std::string& out, std::string_view key, const PlanComparison& comparison,
                    Keep keep, Write write) {
    // The leading ",\n " means a list always follows another member; ComparisonJson writes the
    // counts first.
    out += ",\n ";
    AppendKey(out, key);
    out += '[';
    bool first = true;
    for (const UnitDifference& unit : comparison.units) {
        if (!keep(unit)) continue;
        out += first ? "\n  {\"id\": " : ",\n  {\"id\": ";
        first = false;
        AppendJsonString(out, unit.id);
        // write adds members after the id; every write used here begins its output with ", ",
        // keeping the object well formed.
        write(unit);
        out += '}';
    }
    // No unit passing keep gives "[]"; otherwise each object sits on its own line and the list
    // closes with "\n ]".
    out += first ? "]" : "\n ]";
}

void AppendSlot(std::string& out, std::string_view key, std::string_view slot) {
    // The comma comes first because a slot always follows the id or another slot.
    out += ", ";
    AppendKey(out, key);
    AppendJsonString(out, slot);
}

void AppendFieldChanges(std::string& out, const UnitDifference& unit) {
    out += ", \"fields\": [";
    for (std::size_t i = 0; i < unit.changes.size(); ++i) {
        const FieldChange& change = unit.changes[i];
        // Both the field number and its caption are written, as the CSV does.
        out += i == 0 ? "{\"field\": " : ", {\"field\": ";
        out += IntText(change.field);
        out += ", \"caption\": ";
        AppendJsonString(out, ComparedFieldCaption(change.field));
        out += ", \"old\": ";
        AppendJsonString(out, change.oldText);
        out += ", \"new\": ";
        AppendJsonString(out, change.newText);
        out += '}';
    }
    out += ']';
}

// ---- CSV -------------------------------------------------------------------

void AppendCsvRow(std::string& out, std::initializer_list<std::string_view> cells) {
    // Cells are joined by commas, each written by AppendCsvField; every row ends in CRLF.
    bool first = true;
    for (std::string_view cell : cells) {
        if (!first) out += ',';
        first = false;
        AppendCsvField(out, cell);
    }
    out += "\r\n";
}

// ---- Text ------------------------------------------------------------------

// A table whose columns are as wide as their widest cell.
class TextTable {
  public:
    // The head fixes the column count that AppendTo sizes its widths from, so a row may not have
    // more cells than the head.
    explicit TextTable(std::vector<std::string> head) { m_rows.push_back(std::move(head)); }
    void Add(std::vector<std::string> row) { m_rows.push_back(std::move(row)); }

    void AppendTo(std::string& out) const {
        // Two passes: first the widest cell of each column, then every cell but a row's last
        // padded to that width plus two blanks. With a first column 12 wide, "ABCU1234567" (11
        // bytes) gets 3 blanks. Widths count bytes, not characters.
        std::vector<std::size_t> widths(m_rows.front().size(), 0);
        for (const auto& row : m_rows)
            for (std::size_t c = 0; c < row.size(); ++c)
                widths[c] = std::max(widths[c], row[c].size());
        for (const auto& row : m_rows) {
            std::string line;
            for (std::size_t c = 0; c < row.size(); ++c) {
                line += row[c];
                if (c + 1 < row.size()) line.append(widths[c] - row[c].size() + 2, ' ');
            }
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += line + "\r\n";
        }
    }

  private:
    std::vector<std::vector<std::string>> m_rows;
};

// A multi-line text on one line of a table.
std::string OneLine(std::string_view text) {
    std::string line;
    // Only CR and LF are replaced, so no value can split a table row onto two lines.
    for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    return line;
}

void AppendSection(std::string& out, std::string_view title, int count, const TextTable& table) {
    // A zero count prints neither title nor heading; the count comes from the caller, not from the
    // table's rows.
    if (count == 0) return;
    out += "\r\n" + std::string(title) + " (" + IntText(count) + ")\r\n";
    table.AppendTo(out);
}

}  // namespace

std::string ComparisonJson(const PlanComparison& comparison, const ComparedFiles& files) {
    // Members in order: old, new, counts, then the removed, added, moved and changed lists, then
    // header.
    std::string out = "{";
    AppendPlan(out, "old", files.oldFile, comparison.oldContainers);
    out += ",\n ";
    AppendPlan(out, "new", files.newFile, comparison.newContainers);
    const ComparisonCounts& c = comparison.counts;
    out += ",\n \"counts\": {\"removed\": " + IntText(c.removed) +
           ", \"added\": " + IntText(c.added) + ", \"moved\": " + IntText(c.moved) +
           ", \"changed\": " + IntText(c.changed) + ", \"unchanged\": " + IntText(c.unchanged) +
           "}";
    AppendUnitList(
        out, "removed", comparison, [](const UnitDifference& u) { return u.Removed(); },
        [&](const UnitDifference& u) { AppendSlot(out, "slot", u.oldSlot); });
    AppendUnitList(
        out, "added", comparison, [](const UnitDifference& u) { return u.Added(); },
        [&](const UnitDifference& u) { AppendSlot(out, "slot", u.newSlot); });
    AppendUnitList(
        out, "moved", comparison, [](const UnitDifference& u) { return u.Moved(); },
        [&](const UnitDifference& u) {
            AppendSlot(out, "old_slot", u.oldSlot);
            AppendSlot(out, "new_slot", u.newSlot);
        });
    AppendUnitList(
        out, "changed", comparison, [](const UnitDifference& u) { return u.Changed(); },
        [&](const UnitDifference& u) {
            // A changed unit reports its new slot only.
            AppendSlot(out, "slot", u.newSlot);
            AppendFieldChanges(out, u);
        });
    out += ",\n \"header\": [";
    for (std::size_t i = 0; i < comparison.header.size(); ++i) {
        const HeaderChange& line = comparison.header[i];
        out += i == 0 ? "\n  {\"caption\": " : ",\n  {\"caption\": ";
        AppendJsonString(out, line.caption);
        out += ", \"old\": ";
        AppendJsonString(out, line.oldText);
        out += ", \"new\": ";
        AppendJsonString(out, line.newText);
        out += '}';
    }
    // Closes the header list, "[]" when empty, then the object.
    out += comparison.header.empty() ? "]}\n" : "\n ]}\n";
    return out;
}

// Every row has eight cells, so each kind lines up under the one heading row; slot rows carry the
// same slot as old and new and the two units' ids as the values.
std::string ComparisonCsv(const PlanComparison& comparison) {
    std::string out;
    AppendCsvRow(
        out, {"Kind", "Container Id", "Old slot", "New slot", "Field", "Caption", "Old", "New"});
    for (const UnitDifference& unit : comparison.units) {
        if (unit.Removed())
            AppendCsvRow(out, {"removed", unit.id, unit.oldSlot, "", "", "", "", ""});
        if (unit.Added()) AppendCsvRow(out, {"added", unit.id, "", unit.newSlot, "", "", "", ""});
        if (unit.Moved())
            AppendCsvRow(out, {"moved", unit.id, unit.oldSlot, unit.newSlot, "", "", "", ""});
        // One row per field change, whatever else the unit did.
        for (const FieldChange& change : unit.changes) {
            AppendCsvRow(out,
                         {"changed", unit.id, unit.oldSlot, unit.newSlot, IntText(change.field),
                          ComparedFieldCaption(change.field), change.oldText, change.newText});
        }
    }
    for (const HeaderChange& line : comparison.header)
        AppendCsvRow(out, {"header", "", "", "", "", line.caption, line.oldText, line.newText});
    for (const SlotExchange& slot : comparison.slotExchanges)
        AppendCsvRow(out, {"slot", "", slot.slot, slot.slot, "", "", slot.oldId, slot.newId});
    return out;
}

std::string ComparisonText(const PlanComparison& comparison, const ComparedFiles& files) {
    const ComparisonCounts& c = comparison.counts;
    // Two lines naming the plans and their container counts, then the counts line.
    std::string out = "Old plan : " + files.oldFile + " (" + IntText(comparison.oldContainers) +
                      " containers)\r\n" + "New plan : " + files.newFile + " (" +
                      IntText(comparison.newContainers) + " containers)\r\n";
    out += "Removed : " + IntText(c.removed) + "   Added : " + IntText(c.added) +
           "   Moved : " + IntText(c.moved) + "   Changed : " + IntText(c.changed) +
           "   Unchanged : " + IntText(c.unchanged) + "\r\n";
    // The sections below are still written after this sentence, each only if its count is nonzero.
    if (comparison.Same()) out += "\r\nThe plans hold the same cargo.\r\n";

    TextTable removed({"Container Id", "Slot"});
    TextTable added({"Container Id", "Slot"});
    TextTable moved({"Container Id", "Old slot", "New slot"});
    TextTable changed({"Container Id", "Slot", "Field", "Old", "New"});
    for (const UnitDifference& unit : comparison.units) {
        if (unit.Removed()) removed.Add({unit.id, unit.oldSlot});
        if (unit.Added()) added.Add({unit.id, unit.newSlot});
        if (unit.Moved()) moved.Add({unit.id, unit.oldSlot, unit.newSlot});
        // Only a changed unit's first row shows its id and slot; the rows after it leave them
        // blank, so each unit reads as a block.
        for (std::size_t i = 0; i < unit.changes.size(); ++i) {
            const FieldChange& change = unit.changes[i];
            changed.Add({i == 0 ? unit.id : "", i == 0 ? unit.newSlot : "",
                         std::string(ComparedFieldCaption(change.field)), OneLine(change.oldText),
                         OneLine(change.newText)});
        }
    }
    // These four sections take their counts from comparison.counts; the slot and header sections
    // below are counted by their own lists.
    AppendSection(out, "Removed", c.removed, removed);
    AppendSection(out, "Added", c.added, added);
    AppendSection(out, "Moved", c.moved, moved);
    AppendSection(out, "Changed", c.changed, changed);

    TextTable slots({"Slot", "Old unit", "New unit"});
    for (const SlotExchange& slot : comparison.slotExchanges)
        slots.Add({slot.slot, slot.oldId, slot.newId});
    AppendSection(out, "Slots holding another unit",
                  static_cast<int>(comparison.slotExchanges.size()), slots);
    TextTable header({"Header", "Old", "New"});
    for (const HeaderChange& line : comparison.header)
        header.Add({line.caption, line.oldText, line.newText});
    AppendSection(out, "Header", static_cast<int>(comparison.header.size()), header);
    return out;
}

}  // namespace quaymark
