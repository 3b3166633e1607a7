/*
 * Turns the statistics options from the command line into the grids and figures of the statistics
 * windows. ComputeStatisticsTables dispatches by kind to one builder per window. Each builder
 * first checks that the plan holds the operator, owner or port asked for, and sets problem instead
 * of tables when it does not. Option registration, CheckStatisticsOptions and the builders share
 * IsPlainNumber and GmStep, so a value checked before loading is read the same way later. Figures
 * are ordered name/value pairs, and TransversalFigures hands the first five to the transversal
 * pages.
 */
#include "cli/statistics_tables.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "session/workspace.h"
#include "statistics/container_type_summary.h"
#include "statistics/general_statistics.h"
#include "statistics/load_port_summary.h"
#include "statistics/operator_boxes.h"
#include "statistics/transversal_weights.h"

namespace quaymark {

namespace {

// A number as the window's boxes read it, but whole: sign, digits, one point.
bool IsPlainNumber(const std::string& text) {
    // One leading sign is skipped. Empty text fails because no digit is seen. "1.", ".5" and "-3"
    // pass; "+", ".", "1e3", "1.2.3" and text with spaces fail.
    std::size_t i = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// 1..20 for a GM of 0.1..2.0; 0 otherwise.
int GmStep(const std::string& text) {
    if (!IsPlainNumber(text)) return 0;
    // The value times ten is in tenths, rounded half to even. "0.3" gives 3. "0.25" gives 2.5,
    // which rounds to 2 but lies 0.5 away, so it is rejected. "2.1" gives 21, which is out of
    // range.
    const double tenths = LeadingNumber(text) * 10;
    const long long step = RoundHalfEven(tenths);
    // The 1e-9 tolerance absorbs floating error such as 0.3 * 10 coming out as 3.0000000000000004.
    if (std::abs(tenths - static_cast<double>(step)) > 1e-9 || step < 1 || step > 20) return 0;
    return static_cast<int>(step);
}

bool Holds(const std::vector<std::string>& list, const std::string& value) {
    // binary_search gives a correct answer only when list is sorted in ascending order.
    return std::binary_search(list.begin(), list.end(), value);
}

StatCriteria CriteriaOf(const StatisticsOptions& options) {
    StatCriteria criteria;
    // Display text other than units or teus falls to weight. A selection that matches no name
    // leaves the StatCriteria default.
    criteria.display = options.display == "units"  ? StatDisplay::Units
                       : options.display == "teus" ? StatDisplay::Teus
                                                   : StatDisplay::Weight;
    const std::vector<std::pair<std::string, StatSelection>> selections = {
        {"all", StatSelection::All},         {"20", StatSelection::Twenty},
        {"40", StatSelection::Forty},        {"45", StatSelection::FortyFive},
        {"reefers", StatSelection::Reefers}, {"oog", StatSelection::Oog},
        {"class", StatSelection::Class}};
    for (const auto& [name, selection] : selections)
        if (name == options.selection) criteria.selection = selection;
    // "both" keeps both flags set, "full" clears empty and "empty" clears full. The reefer flags
    // work the same way with live and dry.
    criteria.full = options.cargo != "empty";
    criteria.empty = options.cargo != "full";
    criteria.live = options.reefers != "dry";
    criteria.dry = options.reefers != "live";
    return criteria;
}

StatisticsTables GeneralTables(const Workspace& workspace, const StatisticsOptions& options,
                               bool tonnage) {
    StatisticsTables tables;
    const CargoStore& store = workspace.store;
    // Operator and owner are checked against the plan before anything is computed, so a wrong code
    // yields a message rather than an empty grid.
    if (options.carrier && !Holds(store.DistinctValues(FieldCarrier), *options.carrier)) {
        tables.problem = "The plan has no container of operator " + *options.carrier;
        return tables;
    }
    if (options.owner && !Holds(OwnerPrefixes(store), *options.owner)) {
        tables.problem = "The plan has no container of owner " + *options.owner;
        return tables;
    }
    GeneralStatistics statistics(store);
    statistics.Choose({options.carrier, options.owner});
    // Without a choice, the titles show the all-operators and all-owners entries.
    const std::string operatorText = options.carrier.value_or(std::string(kAllOperatorsEntry));
    const std::string ownerText = options.owner.value_or(std::string(kAllOwnersEntry));
    NamedTable table;
    // The tonnage sheet ignores the display, selection, cargo and reefer criteria.
    if (tonnage) {
        table.name = "Tonnage Sheet";
        statistics.FillTonnageSheet(table.grid);
        tables.title = TonnageSheetTitle(operatorText, ownerText);
    } else {
        const StatCriteria criteria = CriteriaOf(options);
        table.name = "General Statistics";
        statistics.FillGeneralGrid(table.grid, criteria);
        tables.title = GeneralStatisticsTitle(criteria, operatorText, ownerText);
    }
    tables.tables.push_back(std::move(table));
    return tables;
}

StatisticsTables TypeTables(const Workspace& workspace, const StatisticsOptions& options) {
    StatisticsTables tables;
    if (options.carrier && !Holds(workspace.store.DistinctValues(FieldCarrier), *options.carrier)) {
        tables.problem = "The plan has no container of operator " + *options.carrier;
        return tables;
    }
    NamedTable table{"Containers Summary", {}};
    FillContainerTypeSummary(workspace.store, options.carrier, table.grid);
    tables.title =
        ContainerTypeSummaryTitle(options.carrier.value_or(std::string(kAllOperatorsEntry)));
    tables.tables.push_back(std::move(table));
    return tables;
}

StatisticsTables TransversalTables(const Workspace& workspace, const StatisticsOptions& options) {
    StatisticsTables tables;
    const std::optional<PortChoice> ports =
        PortChoiceOfCode(workspace.store, workspace.reference, options.dischargePort,
                         options.notPort, kDischargePortBox);
    if (!ports) {
        tables.problem = "The plan has no cargo for port " + *options.dischargePort;
        return tables;
    }
    const TransversalWeights weights(workspace.store);
    NamedTable weightTable{"Weights", {}};
    NamedTable momentTable{"Moments", {}};
    NamedTable listTable{"List", {}};
    // SetUpGrids lays out all three grids before Compute fills weights and moments. ComputeList
    // then fills the list from the weight grid, the tonnes given and the heeling moment.
    weights.SetUpGrids(weightTable.grid, momentTable.grid, listTable.grid);
    const HeelingResult heeling = weights.Compute(*ports, weightTable.grid, momentTable.grid);
    const ListResult list =
        ComputeList(weightTable.grid, {options.ballast, options.fuel, options.lightShip},
                    heeling.heelingMoment, listTable.grid);
    // --gm keeps only the header row and the row of that GM. Steps 1 to 20 index rows 1 to 20, so
    // GM 0.5 keeps row 5. CheckStatisticsOptions has already refused any GM whose step is 0.
    if (options.gm) {
        const int step = GmStep(*options.gm);
        Grid& grid = listTable.grid;
        Grid one;
        one.SetCols(grid.Cols());
        one.SetRows(2);
        for (int col = 0; col < grid.Cols(); ++col) {
            one.SetTextMatrix(0, col, grid.TextView(0, col));
            one.SetTextMatrix(1, col, grid.TextView(step, col));
        }
        grid = std::move(one);
    }
    tables.title =
        options.weights ? TransversalWeightsTitle(*ports) : TransversalMomentsTitle(*ports);
    // Order matters: TransversalFigures takes the first five values, Cargo through Displacement,
    // by position. The heeling moment is printed with one decimal.
    tables.facts = {{"Cargo", list.cargo},
                    {"Ballast", options.ballast},
                    {"Fuel", options.fuel},
                    {"Light Ship", options.lightShip},
                    {"Displacement", list.displacement},
                    {"Heeling moment", FormatNumber(heeling.heelingMoment, "#####0.0")},
                    {"Side", heeling.SideText()}};
    // PagesOf reads these tables by index, with Moments at 1 and List at 2, so the push order must
    // stay Weights, Moments, List.
    tables.tables.push_back(std::move(weightTable));
    tables.tables.push_back(std::move(momentTable));
    tables.tables.push_back(std::move(listTable));
    return tables;
}

StatisticsTables LoadPortTables(const Workspace& workspace, const StatisticsOptions& options) {
    StatisticsTables tables;
    // The same port lookup as the transversal tables, but against the load port box and
    // --load-port.
    const std::optional<PortChoice> ports = PortChoiceOfCode(
        workspace.store, workspace.reference, options.loadPort, options.notPort, kLoadPortBox);
    if (!ports) {
        tables.problem = "The plan has no cargo loaded at " + *options.loadPort;
        return tables;
    }
    const LoadPortSummary summary(workspace.store);
    NamedTable table{"Load port Summary by Operator", {}};
    summary.Refresh(*ports, table.grid);
    tables.title = LoadPortSummaryTitle(*ports);
    tables.tables.push_back(std::move(table));
    return tables;
}

}  // namespace

// The statistics names in a fixed order. StatisticsKindNamed returns nullopt for a name not
// listed.
const std::vector<std::pair<std::string, StatisticsKind>>& StatisticsKinds() {
    static const std::vector<std::pair<std::string, StatisticsKind>> kinds = {
        {"general", StatisticsKind::General},
        {"tonnage", StatisticsKind::Tonnage},
        {"types", StatisticsKind::Types},
        {"transversal", StatisticsKind::Transversal},
        {"loadport", StatisticsKind::LoadPort}};
    return kinds;
}

std::vector<std::string> StatisticsKindNames() {
    std::vector<std::string> names;
    for (const auto& kind : StatisticsKinds()) names.push_back(kind.first);
    return names;
}

std::optional<StatisticsKind> StatisticsKindNamed(const std::string& name) {
    for (const auto& [kindName, kind] : StatisticsKinds())
        if (kindName == name) return kind;
    return std::nullopt;
}

// CLI11 checks the choice lists while parsing. Number formats wait for CheckStatisticsOptions.
void AddStatisticsOptions(CLI::App& command, StatisticsOptions& options) {
    command.add_option("--display", options.display, "general: weight, units or teus")
        ->check(CLI::IsMember({"weight", "units", "teus"}));
    command
        .add_option("--selection", options.selection,
                    "general: all, 20, 40, 45, reefers, oog or class")
        ->check(CLI::IsMember({"all", "20", "40", "45", "reefers", "oog", "class"}));
    command.add_option("--cargo", options.cargo, "general: full, empty or both")
        ->check(CLI::IsMember({"full", "empty", "both"}));
    command.add_option("--reefers", options.reefers, "general, reefers: live, dry or both")
        ->check(CLI::IsMember({"live", "dry", "both"}));
    command.add_option("--operator", options.carrier, "general, types: only this operator");
    command.add_option("--owner", options.owner, "general: only this owner prefix");
    command.add_option("--load-port", options.loadPort, "loadport: only cargo loaded here");
    command.add_option("--gm", options.gm, "transversal: the list at this GM (0.1 to 2.0) only");
    command.add_option("--ballast", options.ballast, "transversal: ballast in tonnes");
    command.add_option("--fuel", options.fuel, "transversal: fuel in tonnes");
    command.add_option("--light-ship", options.lightShip, "transversal: light ship in tonnes");
}

void AddStatisticsReportOptions(CLI::App& command, StatisticsOptions& options) {
    AddStatisticsOptions(command, options);
    // --weights is added only for reports, where it chooses which pages are drawn.
    command.add_flag("--weights", options.weights,
                     "transversal: the weights by bay instead of the moments and list");
}

std::string CheckStatisticsOptions(const StatisticsOptions& options) {
    const std::pair<const char*, const std::string*> tonnes[] = {
        {"--ballast", &options.ballast},
        {"--fuel", &options.fuel},
        {"--light-ship", &options.lightShip}};
    // An empty tonnage means the option was not given and passes. Any other text must be a plain
    // number.
    for (const auto& [name, value] : tonnes)
        if (!value->empty() && !IsPlainNumber(*value))
            return std::string(name) + " takes a number of tonnes: " + *value;
    // A step of 0 covers both text that is not a number and a GM outside 0.1 to 2.0 or between
    // tenths.
    if (options.gm && GmStep(*options.gm) == 0)
        return "--gm takes a GM of 0.1 to 2.0 in steps of 0.1: " + *options.gm;
    return {};
}

StatisticsTables ComputeStatisticsTables(const Workspace& workspace, StatisticsKind kind,
                                         const StatisticsOptions& options) {
    switch (kind) {
        case StatisticsKind::General:
            return GeneralTables(workspace, options, false);
        case StatisticsKind::Tonnage:
            return GeneralTables(workspace, options, true);
        case StatisticsKind::Types:
            return TypeTables(workspace, options);
        case StatisticsKind::Transversal:
            return TransversalTables(workspace, options);
        case StatisticsKind::LoadPort:
            return LoadPortTables(workspace, options);
    }
    // Reached only for a value outside the enumerators, giving no tables and no problem.
    return {};
}

std::array<std::string, 5> TransversalFigures(const StatisticsTables& tables) {
    std::array<std::string, 5> figures;
    // Missing facts leave empty strings, and facts past the fifth are ignored.
    for (std::size_t i = 0; i < figures.size() && i < tables.facts.size(); ++i)
        figures[i] = tables.facts[i].second;
    return figures;
}

}  // namespace quaymark
