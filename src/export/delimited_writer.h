#pragma once

#include <filesystem>

#include "export/export_failure.h"
#include "export/export_table.h"

namespace quaymark {

enum class Delimiter { Comma, Tab };

// A header line of captions, then a line per container. Comma: every value in
// double quotes, a quote inside doubled, then ","; tab: every value, with a
// tab or line break inside turned into a blank, then a tab. Every line ends
// with its separator and CR LF; texts keep the plan's code page.
ExportResult WriteDelimited(const ExportTable& table, Delimiter delimiter,
                            const std::filesystem::path& path);

}  // namespace quaymark
