/*
 * Reads and writes the File > Page Setup choice in section Config. ReadPageSetup starts from a
 * default PageSetupChoice and overwrites a field only when its stored text is usable.
 * WritePageSetup writes all three keys in one Edit call. The margins are stored as one
 * comma-separated text, and ReadMargins sets either all four fields from it or none.
 */
#include "session/page_setup_settings.h"

#include <array>
#include <charconv>

#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace {

constexpr int kReadSize = 64;
// A margin beyond half an A0 sheet is no margin anybody chose.
constexpr int kMaxMarginTwips = 1440 * 24;

// The pointers come in left, top, right, bottom order, the order WritePageSetup writes them, so
// parsed value i lands on the matching field.
std::array<int*, 4> Margins(PageSetupChoice& choice) {
    return {&choice.marginLeft, &choice.marginTop, &choice.marginRight, &choice.marginBottom};
}

// Four whole numbers of twips separated by commas, or nothing.
bool ReadMargins(std::string_view text, PageSetupChoice& choice) {
    std::array<int, 4> values{};
    // Blanks may surround each value, and a comma is required after each value except the fourth;
    // for example "100, 200 ,300,400" gives 100, 200, 300 and 400, while "100,200,300" fails for
    // want of a comma.
    for (std::size_t i = 0; i < values.size(); ++i) {
        text = TrimBlanks(text);
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), values[i]);
        // A non-numeric, negative, too-large or int-overflowing value rejects the whole text.
        if (error != std::errc() || values[i] < 0 || values[i] > kMaxMarginTwips) return false;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        text = TrimBlanks(text);
        if (i + 1 < values.size()) {
            if (text.empty() || text.front() != ',') return false;
            text.remove_prefix(1);
        }
    }
    // Text left after the fourth value, as in "1,2,3,4,5", also rejects the whole text.
    if (!text.empty()) return false;
    // Fields are written only after all four values have parsed, so a bad text leaves every margin
    // at its default.
    const auto margins = Margins(choice);
    for (std::size_t i = 0; i < values.size(); ++i) *margins[i] = values[i];
    return true;
}

}  // namespace

PageSetupChoice ReadPageSetup(const Settings& settings) {
    PageSetupChoice choice;
    const std::string paper = settings.ReadSetting("Config", "PagePaper", choice.paper, kReadSize);
    // A blank stored paper name keeps the default name; any other is stored without its
    // surrounding blanks.
    if (!TrimBlanks(paper).empty()) choice.paper = std::string(TrimBlanks(paper));
    // A missing value or any value other than "Landscape", in any letter case, gives portrait.
    choice.landscape = EqualsNoCase(
        TrimBlanks(settings.ReadSetting("Config", "PageOrientation", "", kReadSize)), "Landscape");
    // The result is ignored because a failed read already leaves the default margins in place.
    ReadMargins(settings.ReadSetting("Config", "PageMargins", "", kReadSize), choice);
    return choice;
}

SettingsSave WritePageSetup(Settings& settings, const PageSetupChoice& choice) {
    // Written without blanks as "left,top,right,bottom", a form that ReadMargins accepts back.
    const std::string margins = IntText(choice.marginLeft) + "," + IntText(choice.marginTop) + "," +
                                IntText(choice.marginRight) + "," + IntText(choice.marginBottom);
    return settings.Edit([&](SettingsEditor& editor) {
        editor.Write("Config", "PagePaper", choice.paper);
        editor.Write("Config", "PageOrientation", choice.landscape ? "Landscape" : "Portrait");
        editor.Write("Config", "PageMargins", margins);
    });
}

}  // namespace quaymark
