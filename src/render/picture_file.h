#pragma once

#include <filesystem>
#include <string>

class QImage;

namespace quaymark {

// Writes picture to path in format ("PNG", "BMP") as every file of the
// program is written: completely or not at all, a link at path replaced
// rather than written through. An empty text, or what failed and why.
std::string SavePictureFile(const QImage& picture, const std::filesystem::path& path,
                            const char* format);

}  // namespace quaymark
