/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction. Copying is barred, since two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// A new empty folder, removed with what it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quorrin-XXXXXX";
    // Fills in the six X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
