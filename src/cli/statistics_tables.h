#pragma once

#include <CLI/CLI.hpp>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "grid/grid.h"

namespace quaymark {

struct Workspace;

// The windows of the Statistics menu as --kind names them.
enum class StatisticsKind { General, Tonnage, Types, Transversal, LoadPort };
const std::vector<std::pair<std::string, StatisticsKind>>& StatisticsKinds();
std::vector<std::string> StatisticsKindNames();
std::optional<StatisticsKind> StatisticsKindNamed(const std::string& name);

// The choices of the statistics windows, as the command line takes them.
// Values are checked when parsed; numbers as text, so that a value that does
// not read as one is a usage error naming its option.
struct StatisticsOptions {
    std::string display = "weight";            // general: weight, units, teus
    std::string selection = "all";             // general: all, 20, 40, 45, reefers, oog, class
    std::string cargo = "both";                // general: full, empty, both
    std::string reefers = "both";              // general, reefers: live, dry, both
    std::optional<std::string> carrier;        // general, types: one operator
    std::optional<std::string> owner;          // general: one owner prefix
    std::optional<std::string> dischargePort;  // transversal
    std::optional<std::string> loadPort;       // loadport
    bool notPort = false;                      // every port but the one chosen
    std::optional<std::string> gm;             // transversal: one GM of 0.1 to 2.0
    std::string ballast;                       // transversal: tonnes
    std::string fuel;
    std::string lightShip;
    bool weights = false;  // transversal report: the weights by bay, not the moments
};

// Declares the options every statistics command shares (the ports and
// "--not" are the command's own).
void AddStatisticsOptions(CLI::App& command, StatisticsOptions& options);
// The same and "--weights", for the report command.
void AddStatisticsReportOptions(CLI::App& command, StatisticsOptions& options);
// An empty text, or the usage error naming the option whose value does not
// parse.
std::string CheckStatisticsOptions(const StatisticsOptions& options);

// A table as a window shows it.
struct NamedTable {
    std::string name;
    Grid grid;
};

// What a statistics window shows for the options: its tables, the print
// title and the figures beside them (the transversal list's cargo, heeling
// moment and side); or the usage problem of a choice the plan cannot meet.
struct StatisticsTables {
    std::string title;
    std::vector<NamedTable> tables;
    std::vector<std::pair<std::string, std::string>> facts;
    std::string problem;
};

// Computes the window of kind from the loaded plan.
StatisticsTables ComputeStatisticsTables(const Workspace& workspace, StatisticsKind kind,
                                         const StatisticsOptions& options);

// The figures the moments page prints beside its table: Cargo, Ballast,
// Fuel, Light Ship and Displacement.
std::array<std::string, 5> TransversalFigures(const StatisticsTables& tables);

}  // namespace quaymark
