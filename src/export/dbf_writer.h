#pragma once

#include <filesystem>

#include "export/export_failure.h"
#include "export/export_table.h"

namespace quaymark {

class Progress;

struct DbfDate {
    int year = 1900;
    int month = 1;
    int day = 1;
};

// A dBase IV table without memo file: 32-byte header, a 32-byte descriptor
// per field, CR, then fixed-width records that start with a blank; texts cut
// or padded to their width in the plan's code page, the loaded flag as Y/N,
// no end-of-file byte.
ExportResult WriteDbf(const ExportTable& table, const std::filesystem::path& path, DbfDate date,
                      Progress& progress);

}  // namespace quaymark
