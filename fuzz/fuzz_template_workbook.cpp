// libFuzzer target: any bytes as a spreadsheet template (a zip of XML parts)
// filled with a small block. Damaged or hostile templates are refused with a
// message; nothing may crash, inflate without bound or leave a file behind.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "export/sheet_rows.h"
#include "export/template_workbook.h"

namespace {

class Block : public quaymark::SheetRows {
  public:
    int RowCount() const override { return 3; }
    int ColumnCount() const override { return 2; }
    std::string_view Cell(int row, int column) const override {
        return row == 0 ? (column == 0 ? "Id" : "Weight") : "ABCU1234567";
    }
};

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("quaymark-fuzz-template-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path templatePath = Folder() / "template.xltx";
    const std::filesystem::path output = Folder() / "out.xlsx";
    {
        std::ofstream file(templatePath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    quaymark::SheetLayout layout;
    layout.formatBlockRows = 1;
    const quaymark::Outcome filled =
        quaymark::FillTemplateWorkbook(templatePath, output, Block(), layout);
    if (!filled.Ok() && std::filesystem::exists(output)) __builtin_trap();
    std::filesystem::remove(output);
    return 0;
}
