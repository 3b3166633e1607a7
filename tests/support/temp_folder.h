/*
 * Owns one temporary folder for a test's lifetime; copying is deleted so exactly one object
 * removes it, and File only joins a name to the path without touching the disk.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quaymark::test {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path File(std::string_view name) const { return m_path / name; }
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

  private:
    std::filesystem::path m_path;
};

}  // namespace quaymark::test
