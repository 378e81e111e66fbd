#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/storage/save_file.h"

namespace engine {

/// What stands behind Preferences: the values in memory, and which of them the disk has yet to get.
class PreferenceStore : public Service<PreferenceStore> {
 public:
  /// An empty folder keeps everything in memory.
  explicit PreferenceStore(const std::filesystem::path& folder);
  /// Tries the disk one last time.
  ~PreferenceStore();

  /// Stores the frame's writes. When the disk refuses it says so once, keeps them, and tries again now and then.
  void EndFrame();

  const PreferenceMap& Values() const { return values_; }
  void Set(std::string_view key, PreferenceValue value);
  void Remove(std::string_view key);

  /// Raised with every key that the game reads, for tools.
  Event<std::string_view> read;

 private:
  void Commit();

  std::optional<SaveFile> file_;
  PreferenceMap values_;
  std::set<std::string> changed_;
  std::optional<double> retryTime_;  ///< Set while the disk refuses.
};

}  // namespace engine
