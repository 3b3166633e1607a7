#pragma once

#include <string>

#include "store/cargo_store.h"

namespace quaymark {

// Every container of the store in table order, texts converted to UTF-8.
// JSON: {"file": ..., "header": [28 texts], "containers": [{"fields": [31],
// "dg_fields": [21]}, ...]}.
std::string DumpJson(const CargoStore& store, const std::string& file);
// One column per field, headed by the field's export name.
std::string DumpCsv(const CargoStore& store);

}  // namespace quaymark
