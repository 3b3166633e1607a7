#include "platform/numbers.h"

#include <gtest/gtest.h>

namespace quaymark {
namespace {

TEST(LeadingNumber, TakesOnlyTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12.5kg", 12.5}, {"  -3", -3},     {".", 0},      {"1e5", 1}, {"", 0},
        {"abc", 0},       {"-18:CEL", -18}, {"05:CEL", 5}, {"+7", 7},  {"-.5", -0.5},
        {"12.", 12},      {"1.2.3", 1.2},   {"kg 12", 0},  {"-", 0},   {"0012", 12},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, long long> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0}, {2.6, 3}, {-2.4, -2},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(FormatNumber, FollowsThePatternLanguage) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        // "0" always shows, "#" only when significant; zero with "#" only is empty.
        {0, "####", ""},
        {0.4, "####", ""},
        {35, "###0", "35"},
        {5, "000.0", "005.0"},
        {18, "000.0", "018.0"},
        {0, "#####0.0", "0.0"},
        {22.5, "#####0.0", "22.5"},
        {0.0123, "##0.000 sec", "0.012 sec"},
        {12.3456, "##0.000 sec", "12.346 sec"},
        // More whole digits than places: all of them are shown.
        {1234.5, "000.0", "1234.5"},
        {23456.78, "##0.0", "23456.8"},
        // The point stays when only "#" follow it.
        {1234, "###,###.###", "1,234."},
        {1234.5678, "###,###.###", "1,234.568"},
        {1234567.891, "###,###.###", "1,234,567.891"},
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        {0.75, ".00", ".75"},
        {1.5, ".00", "1.50"},
        // Grouping covers every digit, also those beyond the places.
        {12345678, "##,##0.0", "12,345,678.0"},
        {5, "0,000", "0,005"},
        {999999.5, "#,##0", "1,000,000"},
        {1e15, "#,##0", "1,000,000,000,000,000"},
        // Halves away from zero, on the decimal value the user sees.
        {2.5, "0", "3"},
        {0.5, "####", "1"},
        {0.125, "0.00", "0.13"},
        {22.45, "0.0", "22.5"},
        {1.005, "0.00", "1.01"},
        {999.96, "0.0", "1000.0"},
        {9.96, "#,##0.0", "10.0"},
        // The sign leads, before any copied character.
        {-2.5, "0", "-3"},
        {-1234.5, "#,##0.0", "-1,234.5"},
        {-7, "$#,##0", "-$7"},
        {-0.004, "0.00", "0.00"},
        // Other characters are copied where they stand.
        {123456, "##-##-##", "12-34-56"},
        {7, "$#,##0", "$7"},
        {40, "0 t", "40 t"},
        // No pattern: the plain value.
        {12.5, "", "12.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text)
            << c.value << " with \"" << c.pattern << '"';
}

TEST(FormatText, RightAlignsInTheAtPlaces) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* result;
    };
    const Case cases[] = {
        {"7", "@@@@", "   7"},
        {"12345", "@@@", "12345"},
        {"", "@@@", "   "},
        {"ab", "(@@@)", "( ab)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(c.text, c.pattern), c.result)
            << '"' << c.text << "\" with \"" << c.pattern << '"';
}

}  // namespace
}  // namespace quaymark
