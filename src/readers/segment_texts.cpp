/*
 * Turns BAPLIE code values into the texts that a plan shows, and turns two of those texts back
 * into codes. Each table is a fixed array of code–text pairs. Lookup scans a table by code and
 * returns a fallback given by the caller when no key matches; CodeOf scans by text and returns the
 * text itself when nothing matches. The equipment status table is indexed by number instead. The
 * ventilation volume code sits outside the special-instruction table and is tested first in both
 * directions.
 */
#include "readers/segment_texts.h"

#include <array>
#include <utility>

namespace quaymark {

namespace {

using CodeText = std::pair<std::string_view, std::string_view>;

template <std::size_t N>
std::string_view Lookup(const std::array<CodeText, N>& table, std::string_view code,
                        std::string_view otherwise) {
    // A linear scan: the first key equal to the code wins, matched exactly, case included.
    for (const auto& [key, text] : table) {
        if (key == code) return text;
    }
    return otherwise;
}

constexpr std::array<CodeText, 6> kMessageFunctions = {{
    {"2", "Add to previous message"},
    {"3", "Delete from previous message"},
    {"4", "Message with changes on previous message"},
    {"5", "Message replacing previous one"},
    {"9", "First or basic message"},
    {"22", "The final message in series of BAPLIE messages"},
}};

constexpr std::array<CodeText, 14> kPackages = {{
    {"01", "Live animal"},
    {"06", "Live plant"},
    {"09", "Coffee"},
    {"10", "Wheat"},
    {"12", "Hay"},
    {"22", "Malt"},
    {"24", "Tobaco"},
    {"41", "Hide"},
    {"44", "Timber pack"},
    {"48", "Waste paper"},
    {"49", "News print"},
    {"52", "Coton"},
    {"68", "Stone"},
    {"72", "Iron scrap"},
}};

constexpr std::array<CodeText, 18> kHandling = {{
    {"AB", "Away from boiler (eng.room)"},
    {"OD", "On deck stowage"},
    {"TS", "Top stowage"},
    {"UD", "Under deck"},
    {"UT", "Under deck top"},
    {"UW", "Under waterline"},
    {"OT", "On deck top"},
    {"EO", "Except on deck top"},
    {"OP", "On deck protected"},
    {"KC", "Keep cool"},
    {"AL", "Away from living quarters"},
    {"BC", "Block stowage"},
    {"AF", "Away from foodstuffs"},
    {"NO", "Not over stow"},
    {"FC", "Floating Crane handling"},
    {"OS", "Over side delivery"},
    {"OQ", "Over side delivery by Quay crane"},
    {"SM", "Shore side delivery by Mobile crane"},
}};

constexpr std::array<CodeText, 6> kSpecialInstructions = {{
    {"SWS", "Sandwich Stow (Break bulk)"},
    {"CLS", "Ventilation closed"},
    {"QUA", "Ventilation  1/4 open"},
    {"HLF", "Ventilation  2/4 open"},
    {"THR", "Ventilation 3/4 open"},
    {"FLL", "Ventilation full open"},
}};

constexpr std::array<CodeText, 9> kLoadingRemarks = {{
    {"BD", "Bundled"},
    {"DM", "Damaged mt"},
    {"SW", "Sweeper"},
    {"ER", "Escort required"},
    {"DR", "Dry reefer"},
    {"HT", "Hangertainer"},
    {"DO", "Doors open"},
    {"MB", "Mailbox"},
    {"ND", "Door removed"},
}};

// Indexed by status minus one: status 1 gives "Continental" and status 20 gives "Sea & Air".
constexpr std::array<std::string_view, 20> kEquipmentStatus = {
    "Continental",
    "Export",
    "Import",
    "Remain on board",
    "Shifter",
    "Transhipment",
    "Hot delivery",
    "MLB",
    "MCB (Micro Land bridge",
    "Canada Bound transport",
    "Direct delivery",
    "Bound transport",
    "Tranship to other vessel",
    "Tranship to other pier",
    "Rail road transport",
    "Road transport",
    "Barge transport",
    "Temporary stowage",
    "Urgent unpacking",
    "Sea & Air",
};

constexpr std::array<CodeText, 3> kAttachedEquipment = {{
    {"RG", "Reefer generator"},
    {"CN", "Container"},
    {"CH", "Chassis"},
}};

template <std::size_t N>
std::string_view CodeOf(const std::array<CodeText, N>& table, std::string_view text) {
    // Texts are matched byte for byte, so a text changed after it was read comes back unchanged as
    // its own code.
    for (const auto& [key, value] : table) {
        if (value == text) return key;
    }
    return text;
}

constexpr std::string_view kVentilationVolume = "Ventilation volume of flowing 050 m3/hour";

}  // namespace

std::string_view SpecialInstructionCode(std::string_view text) {
    // Pairs with SpecialInstructionText: "050" gives this text, and this text gives "050" back.
    if (text == kVentilationVolume) return "050";
    return CodeOf(kSpecialInstructions, text);
}

std::string_view LoadingRemarkCode(std::string_view text) { return CodeOf(kLoadingRemarks, text); }

std::string_view MessageFunctionText(std::string_view code) {
    // An unknown message function gives empty text rather than its code.
    return Lookup(kMessageFunctions, code, "");
}

std::string_view PackageText(std::string_view code) {
    // Any code missing from the package table reads as "Undesigned", so a package code cannot be
    // recovered from its text.
    return Lookup(kPackages, code, "Undesigned");
}

// An unknown handling code such as "XX" comes back as "XX".
std::string_view HandlingText(std::string_view code) { return Lookup(kHandling, code, code); }

std::string SpecialInstructionText(std::string_view code) {
    // Tested before the table, which has no entry for "050".
    if (code == "050") return std::string(kVentilationVolume);
    return std::string(Lookup(kSpecialInstructions, code, code));
}

std::string_view LoadingRemarkText(std::string_view code) {
    return Lookup(kLoadingRemarks, code, code);
}

std::string_view EquipmentStatusText(int status) {
    // Statuses 0 and 21 or more give empty text, which keeps the index within the 20 entries.
    if (status < 1 || status > 20) return "";
    return kEquipmentStatus[static_cast<std::size_t>(status - 1)];
}

std::string_view AttachedEquipmentText(std::string_view code) {
    // Unknown attached-equipment codes come back as themselves.
    return Lookup(kAttachedEquipment, code, code);
}

}  // namespace quaymark
