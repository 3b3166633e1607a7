#pragma once

#include <string>

namespace quaymark {

// What the user chose in File > Page Setup: every preview and print uses it.
// Sizes are twips; the paper is named as the printing system names it.
struct PageSetupChoice {
    std::string paper = "A4";
    bool landscape = false;
    int marginLeft = 360;
    int marginTop = 360;
    int marginRight = 360;
    int marginBottom = 360;

    bool operator==(const PageSetupChoice&) const = default;
};

}  // namespace quaymark
