#pragma once

#include <string>
#include <string_view>

namespace quaymark {

// The numeric value of the number at the start of a text: leading blanks
// skipped, optional sign, digits, optional decimal point and digits. An empty
// or non-numeric text gives 0.
double LeadingNumber(std::string_view text);

// Rounds halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
long long RoundHalfEven(double value);

// Formats a value by a number pattern: "0" a digit always shown, "#" a digit
// shown only when significant, "," groups thousands, "." the decimal point,
// other characters copied ("##0.000 sec", "#####0.0", "###,###.###", "####",
// "000.0"). A pattern made of "@" right-aligns a text in that many places.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatText(std::string_view text, std::string_view pattern);

// A weight in kilograms as the plans and statistics show it: tonnes with
// one decimal.
std::string TonnesText(double kilograms);

// A whole number as plain decimal text.
std::string IntText(long long value);

// A sum written back into a table as a plain number: the shortest text of up
// to 15 significant digits that reads as the same value ("16.3", "4", "0").
std::string PlainNumber(double value);

}  // namespace quaymark
