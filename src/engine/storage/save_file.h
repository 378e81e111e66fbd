#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The save on disk: one SQLite table in a folder that one game at a time may use.
class SaveFile {
 public:
  /// Waits up to 2.5 s for another game to let go of the folder (one killed a moment ago still holds it), then throws
  /// std::runtime_error.
  explicit SaveFile(std::filesystem::path folder);
  ~SaveFile();

  /// Everything stored. A file that is not a readable save is renamed, and reads as empty.
  PreferenceMap Read();
  /// Stores the changed keys (removing those that `values` lacks), all or none. Returns what went wrong, if anything.
  std::optional<std::string> Write(const PreferenceMap& values, const std::set<std::string>& changed);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  /// False when another game holds the folder.
  bool Lock();
  void Open(const std::string& parameters);
  void OpenForWriting();
  void SetAside();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  int lock_ = -1;
  std::unique_ptr<sqlite3, Closer> database_;
  bool mustSetAside_ = false;  ///< The file could not be read, so it must never be written to.
};

}  // namespace engine
