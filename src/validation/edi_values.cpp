/*
 * Judges single values of a message: digit strings, decimal numbers, EDIFACT dates and times,
 * location codes, container numbers, and weights turned into kilograms. The date checks first test
 * length and digits, then read fields with Number, so Number is only ever given digits. A year is
 * widened to four digits before the day count of February is chosen. The kDateFormats table maps
 * each format code to its layout, and IsEdiDate finds the code there.
 */
#include "validation/edi_values.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "store/reference_data.h"

namespace quaymark {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

// Reads length characters from at as a base-10 number without checking them; callers pass only
// text that IsDigits has accepted.
int Number(std::string_view text, std::size_t at, std::size_t length) {
    int value = 0;
    for (char c : text.substr(at, length)) value = value * 10 + (c - '0');
    return value;
}

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month must be 1 to 12, because it indexes kDays; IsDate checks the range before it calls this.
int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A two-digit year is read through the window 00-29 = 2000-2029.
int FullYear(int year, bool twoDigits) {
    if (!twoDigits) return year;
    // 29 gives 2029 and 30 gives 1930, so February of "000229" has 29 days.
    return year < 30 ? 2000 + year : 1900 + year;
}

// digits is YYMMDD, or CCYYMMDD when withCentury is set; "20230229" fails because 2023 is no leap
// year.
bool IsDate(std::string_view digits, bool withCentury) {
    const std::size_t y = withCentury ? 4 : 2;
    const int year = FullYear(Number(digits, 0, y), !withCentury);
    const int month = Number(digits, y, 2);
    const int day = Number(digits, y + 2, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsTime(std::string_view digits, bool withSeconds) {
    // Hours 00-23 and minutes 00-59; with seconds, HHMMSS also needs seconds 00-59.
    if (Number(digits, 0, 2) > 23 || Number(digits, 2, 2) > 59) return false;
    return !withSeconds || Number(digits, 4, 2) <= 59;
}

struct DateFormat {
    std::string_view code;
    bool century;
    // The number of time digits after the date; 4 is HHMM and 6 is HHMMSS.
    std::size_t timeDigits;  // 0, 4 or 6
    std::size_t zoneLength;  // the time zone after the time
};

// Format 303 has century, HHMM and a 3-character zone, so a value must be 8+4+3 = 15 characters
// long; only the first 12 must be digits, and the zone adds nothing but length.
constexpr DateFormat kDateFormats[] = {
    {"101", false, 0, 0}, {"102", true, 0, 0},  {"201", false, 4, 0}, {"203", true, 4, 0},
    {"204", true, 6, 0},  {"301", false, 4, 3}, {"303", true, 4, 3},
};

}  // namespace

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsDecimalNumber(std::string_view text, char decimalMark) {
    // One leading sign is allowed; "-.5" passes, but "-" and "." fail because no digit follows.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    bool digit = false;
    bool mark = false;
    for (char c : text) {
        if (IsDigit(c)) {
            digit = true;
        } else if ((c == '.' || c == decimalMark) && !mark) {
            mark = true;
        } else {
            return false;
        }
    }
    return digit;
}

std::optional<bool> IsEdiDate(std::string_view value, std::string_view formatCode) {
    for (const DateFormat& format : kDateFormats) {
        if (format.code != formatCode) continue;
        const std::size_t dateDigits = format.century ? 8 : 6;
        // Example 203: 8 date digits plus 4 time digits, so "202402291230" is 12 long, its date is
        // a leap day and 12:30 is a time.
        const std::size_t digits = dateDigits + format.timeDigits;
        if (value.size() != digits + format.zoneLength || !IsDigits(value.substr(0, digits)))
            return false;
        if (!IsDate(value.substr(0, dateDigits), format.century)) return false;
        return format.timeDigits == 0 ||
               IsTime(value.substr(dateDigits, format.timeDigits), format.timeDigits == 6);
    }
    return std::nullopt;
}

bool IsInterchangeDate(std::string_view value) {
    // Six digits are read as YYMMDD and eight as CCYYMMDD.
    if (!IsDigits(value) || (value.size() != 6 && value.size() != 8)) return false;
    return IsDate(value, value.size() == 8);
}

bool IsInterchangeTime(std::string_view value) {
    return value.size() == 4 && IsDigits(value) && IsTime(value, false);
}

bool HasLocodeShape(std::string_view code) {
    // Two capital letters, then three characters that are capitals or digits 2-9, so "DEHAM"
    // passes and "DEH01" fails.
    if (code.size() != 5 || !IsUpperLetter(code[0]) || !IsUpperLetter(code[1])) return false;
    return std::all_of(code.begin() + 2, code.end(),
                       [](char c) { return IsUpperLetter(c) || (c >= '2' && c <= '9'); });
}

bool HasContainerNumberShape(std::string_view id) {
    if (id.size() != 11) return false;
    if (!std::all_of(id.begin(), id.begin() + 4, IsUpperLetter)) return false;
    // The fourth letter must also pass IsEquipmentCategoryLetter from the reference data.
    return IsEquipmentCategoryLetter(id[3]) && std::all_of(id.begin() + 4, id.end(), IsDigit);
}

std::optional<double> Kilograms(std::string_view value, std::string_view unit, char decimalMark) {
    if (!IsDecimalNumber(value, decimalMark)) return std::nullopt;
    std::string text(value);
    // The value may use the file's own decimal mark, so that mark is turned into '.' before strtod
    // reads it; "1,5" in TNE becomes 1500.
    std::replace(text.begin(), text.end(), decimalMark, '.');
    const double number = std::strtod(text.c_str(), nullptr);
    if (unit == "KGM") return number;
    if (unit == "TNE") return number * 1000;
    if (unit == "LBR") return number * 0.45359237;
    return std::nullopt;
}

}  // namespace quaymark
