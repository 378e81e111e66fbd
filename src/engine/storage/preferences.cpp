/*
 * Answers the game's reads and writes from a map in memory and carries the changes to disk in
 * batches. The static calls all go through the one PreferenceStore. Set and Remove note each
 * altered key in changed_, and EndFrame or the destructor hands those keys, with the whole map, to
 * the save file.
 */
#include "engine/storage/preferences.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preference_store.h"

namespace engine {
namespace {

constexpr double kSecondsBetweenRetries = 2;

const PreferenceValue* Find(std::string_view key) {
  const PreferenceStore& store = PreferenceStore::Get();
  store.read.Raise(key);
  const auto found = store.Values().find(key);
  return found == store.Values().end() ? nullptr : &found->second;
}

// An absent key gives get_if a null pointer and another type fails the match; both yield null, and
// so the fallback.
template <class T, class Fallback>
T ValueOr(std::string_view key, Fallback fallback) {
  const T* value = std::get_if<T>(Find(key));
  return value ? *value : T(fallback);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return ValueOr<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return ValueOr<float>(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return ValueOr<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) { PreferenceStore::Get().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) {
  // NaN equals nothing, itself included, so Set would mark it changed on every call.
  if (!std::isfinite(value))
    return ReportFault(fmt::format("the save refused a value for \"{}\" that is not finite", key));
  PreferenceStore::Get().Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string value) {
  PreferenceStore::Get().Set(key, std::move(value));
}

bool Preferences::Has(std::string_view key) { return Find(key) != nullptr; }
void Preferences::Remove(std::string_view key) { PreferenceStore::Get().Remove(key); }
void Preferences::RemoveAll() {
  // Loops over a copy, since Remove erases from the store's own map.
  for (const auto& entry : PreferenceMap(PreferenceStore::Get().Values())) Remove(entry.first);
}

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) {
  if (!folder.empty()) values_ = file_.emplace(folder).Read();
}

PreferenceStore::~PreferenceStore() { Commit(); }

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  const auto found = values_.find(key);
  // The type counts too: int 1 over float 1 is a change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void PreferenceStore::Remove(std::string_view key) {
  // A changed key that values_ lacks is what tells Write to delete it.
  if (values_.erase(std::string(key))) changed_.emplace(key);
}

void PreferenceStore::EndFrame() {
  if (!retryTime_ || Clock::RealNow() >= *retryTime_) Commit();
}

void PreferenceStore::Commit() {
  if (changed_.empty()) return;
  // Without a file there is no trouble, and the keys are simply cleared.
  if (const auto trouble = file_ ? file_->Write(values_, changed_) : std::nullopt) {
    if (!retryTime_) LogError("progress cannot be saved ({}); the game plays on and keeps trying", *trouble);
    // changed_ is kept, so a failure at 10 s is retried from 12 s on, together with any later
    // writes.
    retryTime_ = Clock::RealNow() + kSecondsBetweenRetries;
    return;
  }
  if (retryTime_) LogInfo("progress is being saved again");
  retryTime_.reset();
  changed_.clear();
}

}  // namespace engine
