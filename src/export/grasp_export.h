#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "export/export_failure.h"
#include "store/cargo_store.h"

namespace quaymark {

// An id of exactly 11 characters as it is; any other: "XXXX0000000" added,
// then the first 4 characters and the first 7 digits from the 5th on.
std::string NormalizeContainerId(std::string_view id);

// The reefer file of the monitoring program: one line per running reefer
// (group "RF", not carried dry, not empty), in container id order, nine
// comma-separated fields, CR LF after each line, no header.
std::string GraspText(const CargoStore& store, int* lines = nullptr);

ExportResult ExportGrasp(const CargoStore& store, const std::filesystem::path& path);
// count + " reefer containers saved to Garsp csv file" + line break + path.
std::string GraspDoneText(const ExportResult& result);

}  // namespace quaymark
