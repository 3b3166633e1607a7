/*
 * Reads the leading number of a text and turns values into text by picture patterns of "0", "#",
 * "," and ".", or right-aligned "@" places. FormatNumber reads the pattern's whole and fraction
 * places and has ToDecimalDigits round the magnitude on a string of decimal digits, not on the
 * double. It then pads or trims the digits to the required places and fills the whole places from
 * the right and the fraction places from the left.
 */
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace quaymark {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// The magnitude of a value as decimal digits, rounded to fractionDigits places
// with halves away from zero. The value is first taken to 15 significant
// digits, so 22.45 rounds as the 22.45 the user sees, not as its binary
// neighbour 22.4499999...
struct DecimalDigits {
    std::string whole;     // no leading zeros; empty for a zero whole part
    std::string fraction;  // exactly fractionDigits digits
};

DecimalDigits ToDecimalDigits(double magnitude, int fractionDigits) {
    char buffer[40];
    // "%.14e" writes 15 significant digits and an exponent; the loop collects the digits and stops
    // at 'e'.
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    // buffer: d.dddddddddddddde[+-]xx
    std::string mantissa;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (IsDigit(*p)) mantissa += *p;
    const int exponent = std::atoi(p + 1);

    // Digits of the value with the point after position pointAt.
    int pointAt = exponent + 1;
    // Below 0.1 pointAt is negative: 0.004 has exponent -3 and pointAt -2, so two zeros go in
    // front and the digits after the point read 004.
    if (pointAt < 0) {
        mantissa.insert(0, static_cast<size_t>(-pointAt), '0');
        pointAt = 0;
    }
    // The digit after the kept ones decides rounding: 22.45 to one place gives mantissa 224500...,
    // pointAt 2, keep 3, and mantissa[3] '5', so 224 becomes 225. The padding makes mantissa[keep]
    // exist when more places are asked than there are digits.
    const size_t keep = static_cast<size_t>(pointAt + fractionDigits);
    if (mantissa.size() < keep + 1) mantissa.append(keep + 1 - mantissa.size(), '0');
    const bool roundUp = mantissa[keep] >= '5';
    mantissa.resize(keep);
    if (roundUp) {
        // The carry runs left through nines; if all are nines, a leading 1 lengthens the whole
        // part: 9.96 to one place goes 99, 00, 100 with pointAt 2, giving 10.0.
        size_t i = keep;
        while (i > 0 && mantissa[i - 1] == '9') mantissa[--i] = '0';
        if (i == 0) {
            mantissa.insert(mantissa.begin(), '1');
            ++pointAt;
        } else {
            ++mantissa[i - 1];
        }
    }
    DecimalDigits digits;
    digits.whole = mantissa.substr(0, static_cast<size_t>(pointAt));
    digits.fraction = mantissa.substr(static_cast<size_t>(pointAt));
    // Zeros padded in front, or a zero value, leave leading zeros; removing them all leaves 0 with
    // an empty whole part.
    const size_t firstNonZero = digits.whole.find_first_not_of('0');
    digits.whole.erase(0, firstNonZero == std::string::npos ? digits.whole.size() : firstNonZero);
    return digits;
}

// A comma goes before each digit that has a multiple of three digits after it: 1234567 gives
// 1,234,567.
std::string GroupThousands(const std::string& digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // The sign is taken here and applied at the end, because from_chars rejects a leading '+'.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const size_t start = i;
    size_t digitCount = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digitCount;
    size_t end = i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digitCount;
        // A point with no digits after it stays outside the parsed text, so "5." parses as 5.
        if (i > end + 1) end = i;
    }
    if (digitCount == 0) return 0.0;
    double value = 0.0;
    std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed);
    return negative ? -value : value;
}

long long RoundHalfEven(double value) {
    // 9.2e18 is just below the largest long long (about 9.22e18), so the cast cannot overflow;
    // values beyond it are clamped.
    constexpr double limit = 9.2e18;
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value <= -limit) return std::numeric_limits<long long>::min();
    // nearbyint follows the default rounding mode, which is to nearest-even.
    return static_cast<long long>(std::nearbyint(value));
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    if (pattern.empty()) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        return buffer;
    }

    const size_t point = pattern.find('.');
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view fractionPattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);

    // "##0.0#" gives fractionPlaces 2 and fractionRequired 1: 3 shows as 3.0, 3.25 as 3.25.
    int fractionPlaces = 0;
    int fractionRequired = 0;  // places up to the last "0" always show
    for (char c : fractionPattern) {
        if (!IsPlaceholder(c)) continue;
        ++fractionPlaces;
        if (c == '0') fractionRequired = fractionPlaces;
    }
    int wholeRequired = 0;  // places from the first "0" on always show
    bool grouped = false;
    size_t firstPlace = std::string_view::npos;
    for (size_t i = 0; i < wholePattern.size(); ++i) {
        const char c = wholePattern[i];
        if (c == ',') grouped = true;
        if (!IsPlaceholder(c)) continue;
        if (firstPlace == std::string_view::npos) firstPlace = i;
        // Every placeholder from the first "0" on counts, so "#0#" requires two whole digits.
        if (c == '0' || wholeRequired > 0) ++wholeRequired;
    }

    DecimalDigits digits = ToDecimalDigits(std::fabs(value), fractionPlaces);
    // This is computed before the zero padding, so a value that rounds to zero, such as -0.04 with
    // "0.0", gets no minus sign.
    const bool anyDigitNonZero =
        !digits.whole.empty() || digits.fraction.find_first_not_of('0') != std::string::npos;
    if (digits.whole.size() < static_cast<size_t>(wholeRequired))
        digits.whole.insert(0, wholeRequired - digits.whole.size(), '0');
    size_t fractionShown = digits.fraction.size();
    while (fractionShown > static_cast<size_t>(fractionRequired) &&
           digits.fraction[fractionShown - 1] == '0')
        --fractionShown;

    // Whole part: the digits fill the places from the right; what does not
    // fit goes in front of the first place, as the classic Format does.
    const std::string wholeText = grouped ? GroupThousands(digits.whole) : digits.whole;
    std::string wholeOut;
    size_t remaining = wholeText.size();
    // Pattern commas are dropped, because the grouping comes from GroupThousands; other literals
    // keep their place. Digits that do not fit all go in at the first placeholder, so 12345 with
    // "##0" gives 12345.
    for (size_t i = wholePattern.size(); i-- > 0;) {
        const char c = wholePattern[i];
        if (IsPlaceholder(c)) {
            if (remaining > 0) wholeOut.insert(wholeOut.begin(), wholeText[--remaining]);
            if (i == firstPlace) {
                wholeOut.insert(0, wholeText, 0, remaining);
                remaining = 0;
            }
        } else if (c != ',') {
            wholeOut.insert(wholeOut.begin(), c);
        }
    }
    // A whole pattern with no placeholder, as in ".00", puts all the whole digits after its
    // literals.
    if (firstPlace == std::string_view::npos) wholeOut += wholeText;

    std::string out;
    if (value < 0 && anyDigitNonZero) out += '-';
    out += wholeOut;
    if (point != std::string_view::npos) {
        out += '.';
        size_t next = 0;
        // Literals after the point are copied: "##0.000 sec" with 1.5 gives "1.500 sec".
        for (char c : fractionPattern) {
            if (!IsPlaceholder(c))
                out += c;
            else if (next < fractionShown)
                out += digits.fraction[next++];
            else
                ++next;
        }
    }
    return out;
}

std::string FormatText(std::string_view text, std::string_view pattern) {
    // "@" places are filled from the right; a place without a character shows
    // a blank, and characters beyond the places go in front.
    std::string out;
    size_t remaining = text.size();
    size_t firstPlace = pattern.find('@');
    // "@@@@" with "ab" gives two blanks and then ab; "abcdef" with "@@@" keeps all six, the extra
    // three in front.
    for (size_t i = pattern.size(); i-- > 0;) {
        if (pattern[i] != '@') {
            out.insert(out.begin(), pattern[i]);
            continue;
        }
        out.insert(out.begin(), remaining > 0 ? text[--remaining] : ' ');
        if (i == firstPlace) {
            out.insert(0, text.substr(0, remaining));
            remaining = 0;
        }
    }
    if (firstPlace == std::string_view::npos) out += text;
    return out;
}

std::string IntText(long long value) { return std::to_string(value); }

std::string TonnesText(double kilograms) { return FormatNumber(kilograms / 1000, "##0.0"); }

std::string PlainNumber(double value) {
    char text[32];
    // With precision 15 the general format drops trailing zeros, so 4.0 gives "4".
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

}  // namespace quaymark
