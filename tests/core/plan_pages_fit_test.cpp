// Every plan page of today's ships on the printable area of A4: each row and
// tier the plan uses is drawn, every unit gets its box, no text runs into
// another or off the page, and blocked locations are crossed and named.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/bay_plan_page.h"
#include "plans/colour_criteria.h"
#include "plans/full_plan_page.h"
#include "plans/order_lists.h"
#include "plans/selection_plan_page.h"
#include "platform/text_helpers.h"
#include "reports/recording_surface.h"

namespace quaymark::test {
namespace {

using Text = RecordingSurface::DrawnText;

// Two-digit code for 0 to 99: 7 gives 07 and 22 gives 22.
std::string TwoDigits(int code) {
    return std::string(1, static_cast<char>('0' + code / 10)) + static_cast<char>('0' + code % 10);
}

// A usual container: ports, an Id, a weight, a type.
int Unit(CargoStore& store, std::string_view bay, std::string_view row, std::string_view tier,
         std::vector<FieldText> fields = {}) {
    // The usual fields are written first and the extra fields afterwards, so a field given in
    // both, such as FieldHeight 9.6, replaces the default 8.6.
    const int number = Stow(store, bay, row, tier,
                            {{FieldDischargePort, "NLRTM"},
                             {FieldLoadPort, "CNSHA"},
                             {FieldContainerId, "MSCU 1234565"},
                             {FieldWeight, "24350"},
                             {FieldType, "22G1"},
                             {FieldHeight, "8.6"}});
    for (const FieldText& f : fields) store.SetField(number, f.field, f.text);
    return number;
}

// A ship 22 rows across with a centre row: rows 00 to 22 on deck (82) and in
// hold (04), hold tiers 02 to 22 and deck tiers 80 to 98 of high cubes in the
// outer rows, a 45' reefer, a dangerous unit, break bulk.
void WideShip(CargoStore& store) {
    // Rows 00 to 22 each get a deck unit at 82 and a hold unit at 04, 46 units, so both sides of
    // row 00 reach their widest codes.
    for (int row = 0; row <= 22; ++row) {
        Unit(store, "001", TwoDigits(row), "82");
        Unit(store, "001", TwoDigits(row), "04");
    }
    // Row 22 gets a 40' high cube on every even deck tier from 80 to 98, ten units, so the deck
    // tiers in use reach 98.
    for (int tier = 80; tier <= 98; tier += 2)
        Unit(store, "001", "22", TwoDigits(tier), {{FieldHeight, "9.6"}, {FieldSize, "40"}});
    // Row 21 gets a hold unit on every even tier from 02 to 22, eleven units, so the hold tiers in
    // use reach 22.
    for (int tier = 2; tier <= 22; tier += 2) Unit(store, "001", "21", TwoDigits(tier));
    Unit(store, "003", "00", "90",
         {{FieldSize, "45"}, {FieldGroupType, "RF"}, {FieldSetting, "-18.5"}, {FieldType, "L5R1"}});
    Unit(store, "003", "01", "90", {{FieldClass, "1.4S"}, {FieldSetting, "-100.5"}});
    Unit(store, "003", "02", "90",
         {{FieldGroupType, "Bulk"}, {FieldWeight, "152000"}, {FieldContainerId, "BEANR00001"}});
}

// Blocked locations: one beside its blocking unit, one in hold, one under a
// forty of the bay before, and a bay of blocked locations only.
void BlockedSlots(CargoStore& store) {
    // This unit shares 003 02 82 with a blocked location that has no reason, and
    // ExpectBlockedMarked looks only for locations with a reason.
    Unit(store, "003", "02", "82");
    // The blocked 0030684 below has this forty's row and tier in bay 003, the next odd bay after
    // 002.
    Unit(store, "002", "06", "84", {{FieldSize, "40"}});
    store.AddBlockedSlot({"0030282", "", ""});
    store.AddBlockedSlot({"0030484", "LOST", "MSCU1234565"});
    store.AddBlockedSlot({"0030206", "DAMAGE", ""});
    store.AddBlockedSlot({"0030684", "RESRVD", ""});
    // Bay 007 has no unit at all, only this blocked location.
    store.AddBlockedSlot({"0070282", "ACCESS", ""});
}

// Out of gauge at the top and the outer rows, next to the row and tier
// headings and the right edge.
void OutOfGauge(CargoStore& store) {
    // Rows 01 to 22 fill deck tier 80 of bay 005, the lowest deck line, next to the row headings.
    for (int row = 1; row <= 22; ++row) Unit(store, "005", TwoDigits(row), "80");
    const std::vector<FieldText> oog{{FieldHeight, "OOG"},
                                     {FieldOverHeight, "250"},
                                     {FieldOverSizeLeft, "200"},
                                     {FieldOverSizeRight, "200"}};
    // Over-height and over-width units stand at the outer rows 22 and 21 and at the centre row 00
    // on top tier 98, and at row 22 tier 22 in hold.
    Unit(store, "005", "22", "98", oog);
    Unit(store, "005", "21", "98", oog);
    Unit(store, "005", "00", "98", oog);
    Unit(store, "005", "22", "22", oog);
}

// Texts longer than a slot's box and a slot of two units.
void LongTexts(CargoStore& store) {
    const std::vector<FieldText> longer{{FieldContainerId, "ABCDEFGHIJKLMNOPQRSTUVW"},
                                        {FieldWeight, "123456789"},
                                        {FieldType, "LONGTYPECODE"},
                                        {FieldClass, "1.4S 2.1 3 6.1"},
                                        {FieldSetting, "-18.5 CEL"},
                                        {FieldLoadPort, "XXXXXXXXXX"}};
    // Two units share 009 02 82, so their texts compete for one slot's box.
    Unit(store, "009", "02", "82", longer);
    Unit(store, "009", "02", "82", longer);
    Unit(store, "009", "04", "82", longer);
    Unit(store, "009", "04", "04", longer);
}

struct PlanCase {
    const char* name;
    std::function<void(CargoStore&)> fill;
};
// googletest prints a parameter with PrintTo in failure messages, so a failure shows the ship's
// name rather than the struct's bytes.
void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

// The box a text's letters take: the recording surface's line is a quarter of
// the font higher than the letters' ascent and descent.
struct Box {
    double left, top, right, bottom;
};
Box InkBox(const Text& t) {
    const double scale = t.font.points / 8;
    return {t.x, t.y, t.x + 100 * scale * static_cast<double>(t.text.size()), t.y + 180 * scale};
}

bool Overlap(const Box& a, const Box& b) {
    // Boxes overlap only when they share more than half a unit on both axes, so edges that touch,
    // or a crossing of 0.4, do not count.
    constexpr double kTolerance = 0.5;
    return std::min(a.right, b.right) - std::max(a.left, b.left) > kTolerance &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > kTolerance;
}

class PlanPagesFitTest : public ::testing::TestWithParam<PlanCase> {
  protected:
    // The store is filled, its criterion values taken and it is sorted by bay before the bay
    // entries are built, so entries follow the sorted order. all lists every entry index from 0 to
    // n - 1, so each report draws every entry.
    void SetUp() override {
        GetParam().fill(store);
        values = CriterionValues(store);
        SortByBay(store);
        entries = BuildBayEntries(store);
        for (std::size_t e = 0; e < entries.size(); ++e) all.push_back(static_cast<int>(e));
    }

    PlanPageContext Context() {
        PageHeaderTexts header;
        // A short name: the title beside it is the page header's own concern.
        header.fileName = "plan.edi";
        header.version = "1.0.0";
        return {store, colours, values, header, 1, false};
    }

    // Paginate gives the page count; report pages are numbered from 1, and each drawn page is
    // followed by NewPage.
    static void DrawAll(PagedReport& report, RecordingSurface& surface) {
        const int pages = report.Paginate(surface);
        for (int page = 1; page <= pages; ++page) {
            report.DrawPage(surface, page);
            surface.NewPage();
        }
    }

    static std::vector<Text> OnPage(const RecordingSurface& surface, int page) {
        std::vector<Text> texts;
        // Empty texts are left out, having no letters to overlap.
        for (const Text& t : surface.Texts())
            if (t.page == page && !t.text.empty()) texts.push_back(t);
        return texts;
    }

    // No two texts of a page overlap; every text and line lies on the page.
    static void ExpectReadable(const RecordingSurface& surface, const std::string& what) {
        // Pages are walked in the surface's own numbering, 0 to Page() - 1, not in the report's
        // numbering from 1.
        for (int page = 0; page < surface.Page(); ++page) {
            const std::vector<Text> texts = OnPage(surface, page);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const Box a = InkBox(texts[i]);
                EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= surface.ScaleWidth() &&
                            a.bottom <= surface.ScaleHeight())
                    << what << " page " << page << ": \"" << texts[i].text << "\" at " << texts[i].x
                    << "," << texts[i].y << " leaves the page";
                // Each pair is compared once, j starting after i.
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    EXPECT_FALSE(Overlap(a, InkBox(texts[j])))
                        << what << " page " << page << ": \"" << texts[i].text << "\" at "
                        << texts[i].x << "," << texts[i].y << " and \"" << texts[j].text << "\" at "
                        << texts[j].x << "," << texts[j].y;
                }
            }
        }
        // Lines are checked over all pages at once, by their end points only.
        for (const auto& l : surface.Lines()) {
            EXPECT_TRUE(std::min(l.x1, l.x2) >= 0 && std::min(l.y1, l.y2) >= 0 &&
                        std::max(l.x1, l.x2) <= surface.ScaleWidth() &&
                        std::max(l.y1, l.y2) <= surface.ScaleHeight())
                << what << " page " << l.page << ": line " << l.x1 << "," << l.y1 << " - " << l.x2
                << "," << l.y2 << " leaves the page";
        }
    }

    // Every blocked location's reason stands inside the crossing of two lines.
    void ExpectBlockedMarked(const RecordingSurface& surface, const std::string& what) {
        // Each reason is looked for once, however many locations carry it.
        std::set<std::string> reasons;
        for (const BlockedSlot& slot : store.BlockedSlots())
            if (!slot.reason.empty()) reasons.insert(slot.reason);
        for (const std::string& reason : reasons) {
            // A text is crossed when the point one unit right of and below its origin lies
            // strictly inside the end-point boxes of at least two lines on its page that are
            // neither horizontal nor vertical, as the two strokes of an X.
            const auto crossed = [&](const Text& t) {
                const double x = t.x + 1;
                const double y = t.y + 1;
                int lines = 0;
                for (const auto& l : surface.Lines()) {
                    if (l.page != t.page || l.shape != LineShape::Line) continue;
                    const bool around = std::min(l.x1, l.x2) < x && std::max(l.x1, l.x2) > x &&
                                        std::min(l.y1, l.y2) < y && std::max(l.y1, l.y2) > y;
                    // A zero product means a horizontal or vertical line, such as a slot's border,
                    // which does not count.
                    if (around && (l.x2 - l.x1) * (l.y2 - l.y1) != 0) ++lines;
                }
                return lines >= 2;
            };
            const bool marked =
                std::any_of(surface.Texts().begin(), surface.Texts().end(), [&](const Text& t) {
                    // Only the reason's first two letters are required, so a shortened LO for LOST
                    // still counts; texts of every page are tried.
                    return t.text.rfind(reason.substr(0, 2), 0) == 0 && crossed(t);
                });
            EXPECT_TRUE(marked) << what << ": blocked " << reason << " is not marked";
        }
    }

    // Each container's slot and each code of the lists is written on the pages.
    void ExpectEverySlotShown(const RecordingSurface& surface, std::string_view rows,
                              std::string_view tiers, const std::string& what) {
        // Texts are compared whole, so a slot that appears only inside a longer text does not
        // count.
        std::set<std::string> drawn;
        for (const Text& t : surface.Texts()) drawn.insert(t.text);
        // Containers are numbered from 1 to ContainerCount.
        for (int c = 1; c <= store.ContainerCount(); ++c)
            EXPECT_TRUE(drawn.count(std::string(store.Field(c, FieldSlot))))
                << what << ": slot " << store.Field(c, FieldSlot) << " is not drawn";
        for (int k = 1; k <= CodeCount(rows); ++k)
            EXPECT_TRUE(drawn.count(std::string(CodeAt(rows, k)))) << what << " row " << k;
        for (int k = 1; k <= CodeCount(tiers); ++k)
            EXPECT_TRUE(drawn.count(std::string(CodeAt(tiers, k)))) << what << " tier " << k;
        // No text on any page may carry the notice that something could not be shown.
        for (const std::string& text : drawn)
            EXPECT_EQ(text.find("could not be shown"), std::string::npos) << what;
    }

    CargoStore store;
    CriterionValues values;
    ColourTable colours = DefaultColourTable();
    std::vector<BayEntry> entries;
    std::vector<int> all;
};

TEST_P(PlanPagesFitTest, BayPlanPagesShowEverySlotReadably) {
    const BayPlanLists lists = ComputeBayPlanLists(store);
    // Before drawing, every container's row must have a place in the rows list and its tier in the
    // deck or the hold list; a place in either makes the sum above 0.
    for (int used = 1; used <= store.ContainerCount(); ++used) {
        EXPECT_GT(CodeIndex(lists.rows, store.Field(used, FieldRow)), 0);
        const std::string_view tier = store.Field(used, FieldTier);
        EXPECT_GT(CodeIndex(lists.deckTiers, tier) + CodeIndex(lists.holdTiers, tier), 0);
    }
    RecordingSurface surface;
    BayPlanReport report(Context(), lists, entries, all, BaySides::Both, 0);
    DrawAll(report, surface);
    // The bay plan's tier codes to find are the deck list followed by the hold list.
    ExpectEverySlotShown(surface, lists.rows, lists.deckTiers + lists.holdTiers, "bay plan");
    ExpectReadable(surface, "bay plan");
    ExpectBlockedMarked(surface, "bay plan");
}

TEST_P(PlanPagesFitTest, SelectionPlanPagesShowEverySlotReadably) {
    const SelectionLists lists = ComputeSelectionLists(store);
    RecordingSurface surface;
    SelectionPlanReport report(Context(), lists, SelectionLook{}, entries, all);
    DrawAll(report, surface);
    ExpectEverySlotShown(surface, lists.rows, lists.tiers, "selection plan");
    ExpectReadable(surface, "selection plan");
    ExpectBlockedMarked(surface, "selection plan");
}

TEST_P(PlanPagesFitTest, FullPlanPagesShowEveryUnitAndMarkBlockedLocationsReadably) {
    RecordingSurface surface;
    const FullPlanLayout layout = BuildFullPlanLayout(store);
    std::set<int> placed;
    // A set, so a forty's second placement in the next odd bay is not counted twice; every
    // container needs at least one square.
    for (const FullPlanPlacement& p : layout.placements) placed.insert(p.container);
    for (int c = 1; c <= store.ContainerCount(); ++c)
        EXPECT_TRUE(placed.count(c))
            << "full plan: slot " << store.Field(c, FieldSlot) << " has no square";
    FullPlanReport report(Context(), layout, FullPlanLook{});
    DrawAll(report, surface);
    std::set<std::string> drawn;
    for (const Text& t : surface.Texts()) drawn.insert(t.text);
    // The full plan is not asked for slot texts, only for each container's row and tier codes.
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        for (const int field : {FieldRow, FieldTier})
            EXPECT_TRUE(drawn.count(std::string(store.Field(c, field))))
                << "full plan: code " << store.Field(c, field) << " is not drawn";
    }
    ExpectReadable(surface, "full plan");
    ExpectBlockedMarked(surface, "full plan");
}

// The name generator gives each instantiation its ship's name, so test names end in WideShip,
// BlockedSlots, OutOfGauge or LongTexts.
INSTANTIATE_TEST_SUITE_P(
    TodaysShips, PlanPagesFitTest,
    ::testing::Values(PlanCase{"WideShip", WideShip}, PlanCase{"BlockedSlots", BlockedSlots},
                      PlanCase{"OutOfGauge", OutOfGauge}, PlanCase{"LongTexts", LongTexts}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quaymark::test
