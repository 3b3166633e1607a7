/*
 * Builds the hostile interchanges as strings. Each one opens with the same envelope, repeats one
 * pattern until a size or count is reached, and closes with the same trailer.
 */
#include "hostile_plans.h"

#include <cstdio>

namespace quaymark {

namespace {

constexpr int kFreeTextPieces = 33;

std::string Numbered(const char* format, int number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer;
}

std::string Envelope() {
    return "UNB+UNOA:2+SENDER+RECIPIENT+070512:1230+42'UNH+1+BAPLIE:D:95B:UN:SMDG20'";
}

std::string Trailer() { return "UNT+1+1'UNZ+1+42'"; }

}  // namespace

CutFreeTextPlan MakeCutFreeTextPlan(std::size_t bytes) {
    CutFreeTextPlan plan;
    plan.bytes = Envelope();
    // The size is checked before each container, so the plan overshoots `bytes` by up to one
    // container plus the trailer. A `bytes` no larger than the envelope gives zero containers.
    while (plan.bytes.size() < bytes) {
        const int n = ++plan.containers;
        // For container n = 1 this writes the number as 0010183.
        plan.bytes += Numbered("LOC+147+%07d::5'", 10182 + n % 900000);
        plan.bytes += Numbered("EQD+CN+ABCU%07d+45G1+++5'LOC+11+NLRTM'FTX+AAA+++", n);
        // Pieces start with no segment tag, so each is joined to the text.
        for (int piece = 0; piece < kFreeTextPieces; ++piece) {
            plan.bytes += Numbered("SPARE PARTS LOT %02d OF 33 ", piece + 1);
            plan.bytes += '\'';
        }
    }
    plan.bytes += Trailer();
    return plan;
}

std::string MakeBreakBulkRunPlan(int segments) {
    std::string plan = Envelope();
    plan += "LOC+147+0010182::5'EQD+BB+ITEM1'LOC+11+NLRTM'LOC+147+0010282::5'";
    for (int i = 0; i < segments; ++i) plan += "EQD+BB+ITEM1'";
    plan += Trailer();
    return plan;
}

}  // namespace quaymark
