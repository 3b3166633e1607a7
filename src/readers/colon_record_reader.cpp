/*
 * Reads a colon-record cargo file into the store in one pass. Run strips a UTF-8 byte order mark,
 * counts the apostrophes to size progress and storage, then cuts each record and splits its fields
 * into m_fields, which are views into the input bytes reused from record to record. Record routes
 * each record by type: 00 and 10 fill header lines, 50 opens a container that later 52 and 54
 * records fill, 99 checks the trailer's count, and any other type is counted as unrecognised.
 */
#include "readers/colon_record_reader.h"

#include <algorithm>
#include <vector>

#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "readers/edi_date_time.h"
#include "readers/unit_limit.h"

namespace quaymark {

namespace {

constexpr char kRecordEnd = '\'';
constexpr char kFieldSeparator = ':';

// Records use a dozen fields; past this many the rest stays in the last one,
// so a record of a million colons costs no memory.
constexpr std::size_t kMaxFields = 64;

// The pieces are views into record. A record without a colon, even an empty one, still gives one
// field, which Run relies on when it reads m_fields[0]. Example: "52:ABCDE:" gives "52", "ABCDE"
// and an empty third field.
void SplitFields(std::string_view record, std::vector<std::string_view>& fields) {
    fields.clear();
    for (;;) {
        // Once 63 fields are taken, whatever is left, colons included, becomes the 64th.
        if (fields.size() + 1 == kMaxFields) {
            fields.push_back(record);
            return;
        }
        const std::size_t colon = record.find(kFieldSeparator);
        fields.push_back(record.substr(0, colon));
        if (colon == std::string_view::npos) return;
        record.remove_prefix(colon + 1);
    }
}

class ColonRecordDecoder {
  public:
    ColonRecordDecoder(std::string_view path, ReadTarget& target)
        : m_path(path), m_target(target), m_store(target.store) {}

    ReadReport Run(std::string_view bytes);

  private:
    // Missing fields read as empty text.
    std::string_view FieldAt(std::size_t k) const {
        return k < m_fields.size() ? m_fields[k] : std::string_view();
    }
    void Record(int index, std::string_view type, std::string_view record);
    void OpenContainer();
    void SetField(int field, std::size_t k) { m_store.SetField(m_current, field, FieldAt(k)); }

    std::string_view m_path;
    ReadTarget& m_target;
    CargoStore& m_store;
    ReadReport m_report;
    std::vector<std::string_view> m_fields;
    int m_current = 0;  // 0 is the scratch record
};

ReadReport ColonRecordDecoder::Run(std::string_view bytes) {
    m_store.ResetStore();
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    // N apostrophes give N+1 pieces, indices 0 to N, the last being whatever follows the final
    // apostrophe; hence the scale of N+1 and the inclusive loop.
    const int lastIndex = static_cast<int>(std::count(bytes.begin(), bytes.end(), kRecordEnd));
    m_report.segmentCount = lastIndex;
    if (m_target.listener) m_target.listener->Started(lastIndex);
    m_target.progress.ProgressScale(lastIndex + 1);
    // About two records per container.
    m_store.Reserve(std::min(lastIndex / 2, kMaxUnits) + 1, bytes.size());

    std::string_view rest = bytes;
    for (int i = 0; i <= lastIndex; ++i) {
        if (i % 100 == 1) m_target.progress.ProgressTo(i);
        const std::size_t end = rest.find(kRecordEnd);
        const std::string_view record = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        SplitFields(record, m_fields);
        const std::string_view type = StripLeadingControl(m_fields[0]);
        // The remainder after the last record, or an empty one, ends the file.
        if (type.empty()) break;
        // The limit is checked before a 50 record opens its container, and reaching it resets the
        // store, so nothing read so far is kept.
        if (type == "50" && UnitLimitReached(m_store)) {
            m_store.ResetStore();
            m_report.outcome = ReadOutcome::Stopped;
            m_report.stoppedAtSegment = i;
            m_report.stoppedByHandler = true;
            m_report.message = TooManyUnitsMessage(m_path);
            return m_report;
        }
        Record(i, type, record);
    }
    m_report.errorLines = m_report.unrecognisedCount;
    if (m_store.ContainerCount() == 0) {
        m_report.outcome = ReadOutcome::NoContainers;
        m_report.message =
            std::string(FileNamePart(m_path)) + "\r\n" + "No container definition found in file  ";
    } else {
        m_report.outcome = ReadOutcome::Loaded;
    }
    return m_report;
}

// Fields count from the record type at 0. Types 52 and 54 write to m_current, so before any 50
// record they land on scratch record 0.
void ColonRecordDecoder::Record(int index, std::string_view type, std::string_view record) {
    auto& header = m_store.HeaderInfo();
    if (type == "00") {
        // Field 6 is read as format 201, YYMMDDHHMM.
        header[2] =
            "Time of preparation : " + FormatEdiDateTime(FieldAt(6), "201", m_target.dateTimeStyle);
    } else if (type == "10") {
        header[25] = "Vessel Name : " + std::string(FieldAt(2));
        header[26] = "Voyage Number : " + std::string(FieldAt(4));
    } else if (type == "50") {
        OpenContainer();
    } else if (type == "52") {
        SetField(FieldLoadPort, 1);
        SetField(FieldDischargePort, 3);
        SetField(FieldDeliveryPort, 5);
    } else if (type == "54") {
        SetField(FieldClass, 1);
        m_store.SetDgField(m_current, DgUnNumber, "UN Number : " + std::string(FieldAt(3)));
    } else if (type == "99") {
        // Any count a sender writes stays a count, however absurd.
        const double missing =
            std::clamp(LeadingNumber(FieldAt(1)) - m_report.segmentCount, -1e15, 1e15);
        // Example: a trailer giving 120 in a file of 118 apostrophes gives 2.
        m_report.missingRecords = RoundHalfEven(missing);
    } else {
        // Every type not listed above is counted and told to the listener, but only the first
        // kKeptUnrecognised keep their index and a copy of their text.
        const int count = ++m_report.unrecognisedCount;
        if (m_report.firstUnrecognised.size() < ReadReport::kKeptUnrecognised)
            m_report.firstUnrecognised.push_back({index, std::string(record)});
        if (m_target.listener) m_target.listener->Unrecognised(count, index, record);
    }
}

void ColonRecordDecoder::OpenContainer() {
    m_current = m_store.OpenContainer();
    SetField(FieldContainerId, 1);
    const std::string_view type = FieldAt(2);
    m_store.SetField(m_current, FieldType, type);
    // Padding to at least eight characters and keeping the last seven: "10204" becomes "0010204",
    // giving bay 001, row 02 and tier 04.
    std::string slot = "00000000";
    slot += FieldAt(4);
    slot.erase(0, slot.size() - 7);
    m_store.SetField(m_current, FieldSlot, slot);
    m_store.SetField(m_current, FieldBay, std::string_view(slot).substr(0, 3));
    m_store.SetField(m_current, FieldRow, std::string_view(slot).substr(3, 2));
    m_store.SetField(m_current, FieldTier, std::string_view(slot).substr(5, 2));
    SetField(FieldWeight, 14);
    SetField(FieldCarrier, 16);
    // As the BAPLIE equipment segment reads an ISO size-type code.
    const ReferenceData& reference = m_target.reference;
    // Example type "22G1": size from "2", height from "2", group from "G1"; a shorter type gives
    // empty codes for the parts it lacks.
    m_store.SetField(m_current, FieldSize, reference.SizeText(type.substr(0, 1)));
    m_store.SetField(m_current, FieldHeight,
                     reference.HeightText(type.size() > 1 ? type.substr(1, 1) : ""));
    m_store.SetField(m_current, FieldGroupType,
                     reference.GroupText(type.size() > 2 ? type.substr(2, 2) : ""));
    // Only an exact F is full; anything else, empty included, is MT.
    m_store.SetField(m_current, FieldLoaded, FieldAt(3) == "F" ? "Full" : "MT");
}

}  // namespace

ReadReport DecodeChina(std::string_view bytes, std::string_view path, ReadTarget& target) {
    return ColonRecordDecoder(path, target).Run(bytes);
}

}  // namespace quaymark
