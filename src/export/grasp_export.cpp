/*
 * Writes the reefer monitoring file. GraspText sorts container numbers by id, keeps only running
 * reefers and formats each as one comma-separated line, and ExportGrasp commits that text through
 * an ExportFile. NormalizeContainerId forces each id into four characters followed by seven
 * digits.
 */
#include "export/grasp_export.h"

#include <algorithm>
#include <cmath>

#include "export/export_file.h"
#include "platform/numbers.h"

namespace quaymark {

namespace {

bool IsRunningReefer(const CargoStore& store, int n) {
    // A container counts only when its group is "RF", its setting is not exactly "Dry reefer" and
    // its Loaded field is not "MT".
    return store.Field(n, FieldGroupType) == "RF" && store.Field(n, FieldSetting) != "Dry reefer" &&
           store.Field(n, FieldLoaded) != "MT";
}

std::string SetTemperature(std::string_view setting) {
    const double t = LeadingNumber(setting);
    // Zero also gets "-", because only a value above 0 gets "+".
    std::string text = t > 0 ? "+" : "-";
    text += FormatNumber(std::fabs(t), "000.0");
    // Any setting containing "CEL" gets 'C'; every other setting gets 'F'.
    text += setting.find("CEL") != std::string_view::npos ? 'C' : 'F';
    return text;
}

void AppendLine(std::string& out, const CargoStore& store, int n) {
    std::string height(store.Field(n, FieldHeight));
    // A height such as 9'6 becomes 9.6.
    std::replace(height.begin(), height.end(), '\'', '.');
    out += NormalizeContainerId(store.Field(n, FieldContainerId));
    out += ',';
    out += store.Field(n, FieldSlot);
    out += ',';
    // The leading number of the weight field is divided by 100 before formatting.
    out += FormatNumber(LeadingNumber(store.Field(n, FieldWeight)) / 100, "###0");
    out += ',';
    out += height;
    out += ',';
    out += store.Field(n, FieldSize);
    out += ',';
    out += store.Field(n, FieldLoadPort);
    out += ',';
    out += store.Field(n, FieldDischargePort);
    out += ",REEF,";
    out += SetTemperature(store.Field(n, FieldSetting));
    out += "\r\n";
}

}  // namespace

std::string NormalizeContainerId(std::string_view id) {
    if (id.size() == 11) return std::string(id);
    const std::string extended = std::string(id) + "XXXX0000000";
    // Traced: "ABCU123" is extended to "ABCU123XXXX0000000". The first four characters are kept,
    // the X letters are skipped, and digits are taken until there are 11 characters, giving
    // "ABCU1230000". "AB" gives "ABXX0000000".
    std::string normal = extended.substr(0, 4);
    for (std::size_t i = 4; i < extended.size() && normal.size() < 11; ++i)
        if (extended[i] >= '0' && extended[i] <= '9') normal += extended[i];
    return normal;
}

std::string GraspText(const CargoStore& store, int* lines) {
    std::vector<int> order(store.ContainerCount());
    for (int i = 0; i < store.ContainerCount(); ++i) order[i] = i + 1;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return store.Field(a, FieldContainerId) < store.Field(b, FieldContainerId);
    });
    std::string out;
    int count = 0;
    for (int n : order) {
        if (!IsRunningReefer(store, n)) continue;
        AppendLine(out, store, n);
        ++count;
    }
    if (lines != nullptr) *lines = count;
    return out;
}

ExportResult ExportGrasp(const CargoStore& store, const std::filesystem::path& path) {
    ExportResult result;
    result.path = path.string();
    int lines = 0;
    ExportFile file(path);
    file.Buffer() = GraspText(store, &lines);
    result.failure = file.Commit();
    // The line count stays 0 when the commit fails.
    if (result.Ok()) result.lines = lines;
    return result;
}

std::string GraspDoneText(const ExportResult& result) {
    return std::to_string(result.lines) + " reefer containers saved to Garsp csv file\r\n" +
           result.path;
}

}  // namespace quaymark
