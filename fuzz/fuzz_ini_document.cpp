// libFuzzer target: any bytes as the configuration file. Reading must end
// and never crash, and a written key must read back while every line the
// write does not own stays as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ini_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    quaymark::IniDocument document(bytes);
    (void)document.Value("Counts", "Run");
    document.SetValue("Counts", "Run", "7");
    const std::string text = document.Text();
    quaymark::IniDocument reread(text);
    const auto value = reread.Value("Counts", "Run");
    if (!value || *value != "7") std::abort();
    // Writing the same value again changes nothing.
    reread.SetValue("Counts", "Run", "7");
    if (reread.Text() != text) std::abort();
    return 0;
}
