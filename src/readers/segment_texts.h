#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// Code tables of the BAPLIE container and header segments. A code that a
// table lacks stands for itself unless the caller says otherwise.
std::string_view MessageFunctionText(std::string_view code);    // BGM; empty when unknown
std::string_view PackageText(std::string_view code);            // GID; "Undesigned" when unknown
std::string_view HandlingText(std::string_view code);           // FTX+HAN
std::string SpecialInstructionText(std::string_view code);      // FTX+SIN
std::string_view LoadingRemarkText(std::string_view code);      // FTX+CLR
std::string_view EquipmentStatusText(int status);               // EQD; empty outside 1..20
std::string_view AttachedEquipmentText(std::string_view code);  // EQA

// The codes back from the texts above, for writing a plan out again: a text
// that no code has stands for itself, as its code did when it was read.
std::string_view SpecialInstructionCode(std::string_view text);  // FTX+SIN
std::string_view LoadingRemarkCode(std::string_view text);       // FTX+CLR

}  // namespace quaymark
