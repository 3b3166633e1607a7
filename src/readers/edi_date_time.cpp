#include "readers/edi_date_time.h"

#include <optional>

namespace quaymark {

namespace {

std::optional<int> TwoDigitPart(std::string_view value, std::size_t start) {
    if (start >= value.size()) return std::nullopt;
    std::string_view part = value.substr(start, 2);
    int number = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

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
    auto yy = TwoDigitPart(value, 0);
    auto mm = TwoDigitPart(value, 2);
    auto dd = TwoDigitPart(value, 4);
    if (!yy || !mm || !dd) return {};
    // The usual two-digit-year window: 00-29 is this century, 30-99 the last.
    long year = *yy < 30 ? 2000 + *yy : 1900 + *yy;
    // Months and days beyond their range roll over, as a date built from parts does.
    long monthIndex = year * 12 + (*mm - 1);
    long firstOfMonth = DaysFromCivil(monthIndex / 12, static_cast<unsigned>(monthIndex % 12 + 1), 1);
    int y = 0, m = 0, d = 0;
    CivilFromDays(firstOfMonth + *dd - 1, y, m, d);

    std::string text = style.longDate(y, m, d);
    if (formatCode != "101") {
        auto hh = TwoDigitPart(value, 6);
        auto mi = TwoDigitPart(value, 8);
        if (!hh || !mi) return {};
        int minutes = (*hh * 60 + *mi) % (24 * 60);
        text += "   ";
        text += style.shortTime(minutes / 60, minutes % 60);
    }
    if (formatCode == "301") {
        text += "  (";
        text += value.substr(value.size() >= 3 ? value.size() - 3 : 0);
        text += ")";
    }
    return text;
}

}  // namespace quaymark
