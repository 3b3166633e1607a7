#pragma once

#include <optional>
#include <string_view>

namespace quaymark {

// Judgements of single values of a message.

// One or more of 0-9 and nothing else.
bool IsDigits(std::string_view text);
// A decimal number: an optional sign, digits, and at most one decimal mark
// ('.' or the file's own) with digits on one side of it at least.
bool IsDecimalNumber(std::string_view text, char decimalMark);
// Whether value is a date (and time) of the EDIFACT format code: 101, 102,
// 201, 203, 204, 301, 303. nullopt for a code this does not know.
std::optional<bool> IsEdiDate(std::string_view value, std::string_view formatCode);
// A UNB date: YYMMDD, or CCYYMMDD as syntax version 4 writes it.
bool IsInterchangeDate(std::string_view value);
// HHMM.
bool IsInterchangeTime(std::string_view value);
// The shape of a UN/LOCODE: a country's two letters and three letters or
// digits 2-9.
bool HasLocodeShape(std::string_view code);
// Four letters whose last is U, J or Z, then seven digits.
bool HasContainerNumberShape(std::string_view id);
// A weight in kilograms from a MEA value and its unit (KGM, TNE, LBR); nullopt
// when the value is no number or the unit is unknown.
std::optional<double> Kilograms(std::string_view value, std::string_view unit, char decimalMark);

}  // namespace quaymark
