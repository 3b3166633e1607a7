#include "readers/edi_date_time.h"

#include <optional>

namespace quaymark {

namespace {

// The number written by `count` digits from start; a value that ends early
// gives what digits there are, as a cut-off field is read.
std::optional<int> NumberPart(std::string_view value, std::size_t start, std::size_t count) {
    if (start >= value.size()) return std::nullopt;
    std::string_view part = value.substr(start, count);
    int number = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Codes whose value starts with the four-digit year (CCYY...).
bool HasCentury(std::string_view formatCode) {
    return formatCode == "102" || formatCode == "203" || formatCode == "204" || formatCode == "303";
}

bool IsDateOnly(std::string_view formatCode) { return formatCode == "101" || formatCode == "102"; }

// Days since 1970-01-01 of a proleptic Gregorian date.
long DaysFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

std::string FormatEdiDateTime(std::string_view value, std::string_view formatCode,
                              const DateTimeStyle& style) {
    const std::size_t yearDigits = HasCentury(formatCode) ? 4 : 2;
    auto yearPart = NumberPart(value, 0, yearDigits);
    auto mm = NumberPart(value, yearDigits, 2);
    auto dd = NumberPart(value, yearDigits + 2, 2);
    if (!yearPart || !mm || !dd) return {};
    // The usual two-digit-year window: 00-29 is this century, 30-99 the last.
    long year = yearDigits == 4 ? *yearPart : *yearPart < 30 ? 2000 + *yearPart : 1900 + *yearPart;
    // Months and days beyond their range roll over, as a date built from parts does.
    // Month 00 of year 0000 falls before year 0: the division rounds down.
    long monthIndex = year * 12 + (*mm - 1);
    long yearOfMonth = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    long firstOfMonth =
        DaysFromCivil(yearOfMonth, static_cast<unsigned>(monthIndex - yearOfMonth * 12 + 1), 1);
    int y = 0, m = 0, d = 0;
    CivilFromDays(firstOfMonth + *dd - 1, y, m, d);

    std::string text = style.longDate(y, m, d);
    if (!IsDateOnly(formatCode)) {
        auto hh = NumberPart(value, yearDigits + 4, 2);
        auto mi = NumberPart(value, yearDigits + 6, 2);
        if (!hh || !mi) return {};
        int minutes = (*hh * 60 + *mi) % (24 * 60);
        text += "   ";
        text += style.shortTime(minutes / 60, minutes % 60);
    }
    if (formatCode == "301" || formatCode == "303") {
        text += "  (";
        text += value.substr(value.size() >= 3 ? value.size() - 3 : 0);
        text += ")";
    }
    return text;
}

}  // namespace quaymark
