/*
 * Serializes the three ISO code tables to the MDBv1 byte layout, reads them back, and supplies the
 * case-folding order used to search the type table. The writer lays down a zero-filled header and
 * then each table's records. Just before appending a table's records, it fills in that table's
 * count and 1-based position in the header. The reader checks each count and position with
 * TablePlace before sizing a vector, then walks the records with a bounds-checked Cursor and fails
 * on the first record that runs past the end. All numbers are little-endian: 32-bit in the header,
 * 16-bit before each text.
 */
#include "store/iso_types_file.h"

#include <algorithm>
#include <cstdint>

namespace quaymark {

namespace {

constexpr std::string_view kMagic = "MDBv1";
// The six 32-bit numbers follow the 5-byte magic and 14 unused bytes, one upper bound and one
// position per table, so 19 + 6 × 4 = 43 = kIsoTypesHeaderSize.
constexpr std::size_t kFirstNumber = 19;

// Overwrites four bytes that already exist in out, least significant first; the header is
// pre-filled, so these offsets are valid.
void PutInt32At(std::string& out, std::size_t offset, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A text of 70000 bytes is cut to 65535 so that its length fits the 16-bit prefix.
void PutText(std::string& out, std::string_view text) {
    if (text.size() > kIsoTypesMaxText) text = text.substr(0, kIsoTypesMaxText);
    auto n = static_cast<std::uint16_t>(text.size());
    out.push_back(static_cast<char>(n & 0xFF));
    out.push_back(static_cast<char>(n >> 8));
    out.append(text);
}

// Always writes exactly two bytes: "G" becomes "G " and "22G1" becomes "22", matching the reader's
// fixed Bytes(2).
void PutCode(std::string& out, std::string_view code) {
    std::string two(code.substr(0, 2));
    two.resize(2, ' ');
    out.append(two);
}

// Reads forward from a position and refuses to step past the end.
class Cursor {
  public:
    Cursor(std::string_view bytes, std::size_t pos) : m_bytes(bytes), m_pos(pos) {}

    // Compares n with the bytes remaining rather than computing m_pos + n, so a huge n cannot wrap
    // around; on failure the position does not move.
    bool Bytes(std::size_t n, std::string& out) {
        if (n > m_bytes.size() - m_pos) return false;
        out.assign(m_bytes.substr(m_pos, n));
        m_pos += n;
        return true;
    }
    bool Char(char& out) {
        if (m_pos >= m_bytes.size()) return false;
        out = m_bytes[m_pos++];
        return true;
    }
    bool Text(std::string& out) {
        if (m_bytes.size() - m_pos < 2) return false;
        std::size_t n =
            static_cast<unsigned char>(m_bytes[m_pos]) |
            (static_cast<std::size_t>(static_cast<unsigned char>(m_bytes[m_pos + 1])) << 8);
        m_pos += 2;
        return Bytes(n, out);
    }

  private:
    std::string_view m_bytes;
    std::size_t m_pos;
};

// Assembles bytes offset+3 down to offset, so 01 00 00 00 gives 1 and FF FF FF FF gives -1; the
// header-size check keeps every offset read here in range.
std::int32_t GetInt32(std::string_view bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<std::int32_t>(v);
}

// Checks an upper bound and a 1-based position against the file before any
// allocation: every record takes at least minRecord bytes, so a count the rest
// of the file cannot hold is refused at once.
bool TablePlace(std::string_view bytes, std::int32_t upperBound, std::int32_t position,
                std::size_t minRecord, std::size_t& count, std::size_t& offset) {
    // An empty table is written with an upper bound of -1, which gives count 0. Example: bound 1
    // and position 44 give count 2 at offset 43; in a 100-byte file with minRecord 5, at most (100
    // - 43) / 5 = 11 records fit, so the table passes.
    if (upperBound < -1) return false;
    count = static_cast<std::size_t>(static_cast<std::int64_t>(upperBound) + 1);
    offset = 0;
    if (count == 0) return true;
    if (position < 1 || static_cast<std::size_t>(position - 1) > bytes.size()) return false;
    offset = static_cast<std::size_t>(position - 1);
    return count <= (bytes.size() - offset) / minRecord;
}

}  // namespace

// Only ASCII a-z are folded, so "g1" equals "G1"; when one code is a prefix of the other the
// shorter sorts first, e.g. "2" before "22".
int CompareTypeCodes(std::string_view a, std::string_view b) {
    auto upper = [](char c) {
        return static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    };
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = upper(a[i]);
        unsigned char cb = upper(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

void SortIsoTypes(std::vector<IsoTypeEntry>& types) {
    auto byCode = [](const IsoTypeEntry& a, const IsoTypeEntry& b) {
        return CompareTypeCodes(a.typeCode, b.typeCode) < 0;
    };
    // An already ordered table is left untouched; stable_sort keeps codes that compare equal in
    // their original order.
    if (!std::is_sorted(types.begin(), types.end(), byCode)) {
        std::stable_sort(types.begin(), types.end(), byCode);
    }
}

std::string WriteIsoTypesFile(const IsoTables& tables) {
    std::string out(kMagic);
    out.append(kIsoTypesHeaderSize - kMagic.size(), '\0');

    // Read before a table's records are appended, this is the 1-based position where they start;
    // the first table, right after the 43-byte header, gets 44.
    auto position = [&out] { return static_cast<std::int32_t>(out.size() + 1); };
    // The count is stored as size minus one, so an empty table writes -1.
    PutInt32At(out, kFirstNumber, static_cast<std::int32_t>(tables.lengths.size()) - 1);
    PutInt32At(out, kFirstNumber + 4, position());
    for (const IsoLengthEntry& e : tables.lengths) {
        out.push_back(e.code);
        PutText(out, e.lengthMm);
        PutText(out, e.lengthFeet);
    }
    PutInt32At(out, kFirstNumber + 8, static_cast<std::int32_t>(tables.heights.size()) - 1);
    PutInt32At(out, kFirstNumber + 12, position());
    for (const IsoHeightEntry& e : tables.heights) {
        out.push_back(e.code);
        PutText(out, e.heightMm);
        PutText(out, e.heightFeet);
        PutText(out, e.widthMm);
    }
    PutInt32At(out, kFirstNumber + 16, static_cast<std::int32_t>(tables.types.size()) - 1);
    PutInt32At(out, kFirstNumber + 20, position());
    for (const IsoTypeEntry& e : tables.types) {
        PutCode(out, e.typeCode);
        PutCode(out, e.groupCode);
        PutText(out, e.description);
    }
    return out;
}

Result<IsoTables> ReadIsoTypesFile(std::string_view bytes) {
    using Read = Result<IsoTables>;
    if (bytes.size() < kIsoTypesHeaderSize || bytes.substr(0, kMagic.size()) != kMagic)
        return Read::Failed("the file does not start with the MDBv1 header");
    std::size_t count = 0;
    std::size_t offset = 0;
    IsoTables tables;

    // Smallest records: code and two empty texts; code and three; two codes and one.
    if (!TablePlace(bytes, GetInt32(bytes, kFirstNumber), GetInt32(bytes, kFirstNumber + 4), 5,
                    count, offset))
        return Read::Failed("the length table's count or position lies outside the file");
    // The resize comes only after TablePlace has shown that the file can hold this many minimal
    // records, so a forged count cannot force a large allocation.
    tables.lengths.resize(count);
    // Each table starts at its own header position, so the tables need not follow one another in
    // the file.
    Cursor lengths(bytes, offset);
    for (IsoLengthEntry& e : tables.lengths) {
        if (!lengths.Char(e.code) || !lengths.Text(e.lengthMm) || !lengths.Text(e.lengthFeet))
            return Read::Failed("a length entry runs past the end of the file");
    }

    if (!TablePlace(bytes, GetInt32(bytes, kFirstNumber + 8), GetInt32(bytes, kFirstNumber + 12), 7,
                    count, offset))
        return Read::Failed("the height table's count or position lies outside the file");
    tables.heights.resize(count);
    Cursor heights(bytes, offset);
    for (IsoHeightEntry& e : tables.heights) {
        if (!heights.Char(e.code) || !heights.Text(e.heightMm) || !heights.Text(e.heightFeet) ||
            !heights.Text(e.widthMm))
            return Read::Failed("a height entry runs past the end of the file");
    }

    if (!TablePlace(bytes, GetInt32(bytes, kFirstNumber + 16), GetInt32(bytes, kFirstNumber + 20),
                    6, count, offset))
        return Read::Failed("the type table's count or position lies outside the file");
    tables.types.resize(count);
    Cursor types(bytes, offset);
    for (IsoTypeEntry& e : tables.types) {
        if (!types.Bytes(2, e.typeCode) || !types.Bytes(2, e.groupCode) ||
            !types.Text(e.description))
            return Read::Failed("a type entry runs past the end of the file");
    }
    // If any table fails, the whole result is discarded, including tables already read.
    return tables;
}

}  // namespace quaymark
