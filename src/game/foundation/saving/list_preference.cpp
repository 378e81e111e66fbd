/*
 * Wraps and unwraps the JSON array that the header's templates fill and read.
 */
#include "game/foundation/saving/list_preference.h"

using engine::Json;

namespace ListPreference {

constexpr char kMember[] = "list";

std::string WriteItems(std::vector<Json> items) {
  return Json::Record({{kMember, Json::Array(std::move(items))}}).Write();
}

std::vector<Json> ReadItems(std::string_view text) {
  const std::optional<Json> parsed = Json::Parse(text);
  // The parse result is tested first, since an empty optional must not be dereferenced.
  if (!parsed || !(*parsed)[kMember].IsArray()) return {};
  return (*parsed)[kMember].Items();
}

}  // namespace ListPreference
