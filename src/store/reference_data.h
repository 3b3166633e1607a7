#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/outcome.h"

namespace quaymark {

struct PortEntry {
    std::string code;
    std::string name;
};

struct IsoLengthEntry {
    char code = 0;
    std::string lengthMm;
    std::string lengthFeet;
};

struct IsoHeightEntry {
    char code = 0;
    std::string heightMm;
    std::string heightFeet;
    std::string widthMm;
};

struct IsoTypeEntry {
    std::string typeCode;   // 2 characters
    std::string groupCode;  // 2 characters
    std::string description;
};

// The five texts that describe an ISO size-type code; "?" until set.
struct IsoCodeDescription {
    std::string length = "?";
    std::string height = "?";
    std::string width = "?";
    std::string group = "?";
    std::string description = "?";
};

// What a load of a reference file has to tell the user: whether the file is
// there (a missing one is warned of by the start-up's missing-table check),
// and why one that is there could not be read or used.
struct ReferenceLoadResult {
    bool found = false;
    Outcome outcome;

    bool Ok() const { return outcome.Ok(); }
    const std::string& Reason() const { return outcome.Reason(); }
};

// Names for codes: the port table (ISOPorts.dat) and the ISO 6346 length,
// height and type tables (ISOTypes.Dat). Loaded once at start-up, never written.
class ReferenceData {
  public:
    // Room for every UN/LOCODE location (about 116,000 in 2024) and decades
    // of growth; only a bound against a runaway file.
    static constexpr int kMaxPorts = 200000;

    ReferenceData();

    ReferenceLoadResult LoadPorts(const std::filesystem::path& file);
    ReferenceLoadResult LoadPortsFromBytes(std::string_view bytes);
    ReferenceLoadResult LoadIsoTypes(const std::filesystem::path& file);
    ReferenceLoadResult LoadIsoTypesFromBytes(std::string_view bytes);

    // Ports: entries 1..PortCount() sorted by code; entry 0 is scratch.
    int PortCount() const { return static_cast<int>(m_ports.size()) - 1; }
    const PortEntry& Port(int entry) const { return m_ports[entry]; }
    // Entry number of code, or 0 with entry 0's name set to the code itself.
    int FindPort(std::string_view code);
    // The port name of code, or the code itself when the table lacks it.
    std::string_view PortName(std::string_view code) const;
    // True when the table lists code.
    bool HasPort(std::string_view code) const { return FindPortEntry(code) != 0; }

    // Upper bounds as the file gives them; -1 for an empty table, and the
    // type table's stays 0 when nothing was loaded.
    int LengthUpperBound() const { return static_cast<int>(m_lengths.size()) - 1; }
    int HeightUpperBound() const { return static_cast<int>(m_heights.size()) - 1; }
    int TypeUpperBound() const {
        return m_types.empty() ? 0 : static_cast<int>(m_types.size()) - 1;
    }
    const IsoLengthEntry& Length(int entry) const { return m_lengths[entry]; }
    const IsoHeightEntry& Height(int entry) const { return m_heights[entry]; }
    const IsoTypeEntry& Type(int entry) const { return m_types[entry]; }
    const std::vector<IsoTypeEntry>& Types() const { return m_types; }

    // Entry number or -1; letters compared without regard to case.
    int FindISOLenght(char code) const;
    int FindISOHeight(char code) const;
    int FindISOTypes(std::string_view typeCode) const;
    IsoCodeDescription DescribeIsoCode(std::string_view code) const;

    // Feet text of a 1-character length code, or the code itself when unknown
    // (an empty code gives an empty text). The view lives as long as the
    // table or the argument.
    std::string_view SizeText(std::string_view lengthCode) const;
    // Feet text of a 1-character height code, or the code itself when unknown.
    std::string_view HeightText(std::string_view heightCode) const;
    // Group code of a 2-character type code, or the code itself when unknown.
    std::string_view GroupText(std::string_view typeCode) const;

  private:
    ReferenceLoadResult ReadPorts(std::string_view bytes, std::string_view fileName);
    // Entry number of code among 1..PortCount(), 0 when absent; leaves entry 0 alone.
    int FindPortEntry(std::string_view code) const;

    std::vector<PortEntry> m_ports;
    std::vector<IsoLengthEntry> m_lengths;
    std::vector<IsoHeightEntry> m_heights;
    std::vector<IsoTypeEntry> m_types;
};

// ISO 6346 check digit of a container number, "#" when it cannot be computed.
std::string CheckDigit(std::string_view id);
// The fourth letter of an owner code is its equipment category: U (freight
// container), J (detachable equipment) or Z (trailer or chassis).
bool IsEquipmentCategoryLetter(char letter);

}  // namespace quaymark
