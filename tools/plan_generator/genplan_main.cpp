// quaymark-genplan: writes a generated BAPLIE plan for tests, benchmarks and samples.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>

#include "plan_generator.h"

int main(int argc, char** argv) {
    quaymark::PlanOptions options;
    bool noLineBreaks = false;
    std::string output;

    CLI::App app{
        "Writes a realistic generated BAPLIE stowage plan (D.95B SMDG 2.0 or D.13B SMDG 3.1)."};
    // The range matches GeneratePlan's own check, so a bad count is refused here by CLI11 instead
    // of ending in an exception.
    app.add_option("--containers,-n", options.containers, "Number of container records")
        ->required()
        ->check(CLI::Range(0, quaymark::kMaxGeneratedContainers));
    app.add_option("--seed,-s", options.seed, "Seed; the same seed gives the same bytes");
    app.add_flag("--no-line-breaks", noLineBreaks, "One line: no CR LF after the apostrophes");
    // Only 2 or 3 pass; without the option, version keeps its PlanOptions default.
    app.add_option("--version", options.version,
                   "2: D.95B SMDG 2.0 (the default); 3: the same cargo as D.13B SMDG 3.1")
        ->check(CLI::IsMember({2, 3}));
    app.add_option("-o,--output", output, "File to write (standard output when absent)");
    // On bad arguments or --help this returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    options.lineBreaks = !noLineBreaks;

    std::string plan = quaymark::GeneratePlan(options);
    if (output.empty()) {
        std::cout.write(plan.data(), static_cast<std::streamsize>(plan.size()));
        std::cout.flush();
        // Exits 1 when the stream went bad during the write or the flush.
        return std::cout ? 0 : 1;
    }
    // Written beside the target and renamed, so a failed run leaves no half file.
    std::string temporary = output + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(plan.data(), static_cast<std::streamsize>(plan.size()));
        // Closing before the check makes a failed final flush count as a write error.
        file.close();
        if (!file) {
            std::cerr << "Cannot write " << temporary << "\n";
            std::remove(temporary.c_str());
            return 1;
        }
    }
    // A failed rename also removes the .part file, so no stray file is left beside the target.
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::cerr << "Cannot rename " << temporary << " to " << output << "\n";
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
