/*
 * Shows timed reward notices and a countdown. A notice arrives through the static event, fills its
 * rows in CallNotification and is then shown by the Display routine, which gives way to the sheets
 * in waitsFor. The countdown runs on a repeating call that starts with each enabling and is
 * cancelled on disabling.
 */
#include "game/foundation/ui/notices.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr float kNoticeSeconds = 5.f;

void SetRow(Text& text, std::string_view value, bool shown) {
  // The row is the text's parent, so whatever else lies on the row shows and hides with it.
  text.Owner().Parent()->SetActive(shown);
  text.SetValue(value);
}

}  // namespace

void KOV_NotificationManager::CallNotification(const Arguments& args) {
  bool pays = false;
  for (const auto& argument : args) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
      SetRow(*title, *text, true);
    } else {
      SetRow(*amount, fmt::format("+{}", std::get<int>(argument)), true);
      pays = true;
    }
  }
  // A notice that pays nothing shows no gift.
  if (gift) gift->SetActive(pays);
  StartRoutine(Display());
}

void KOV_NotificationManager::WaitFor(Object& sheet) {
  // The list is static and outlives scenes, so entries whose object is gone are dropped before it
  // grows.
  std::erase_if(waitsFor, [](const Ref<Object>& each) { return !each; });
  waitsFor.emplace_back(sheet);
}

bool KOV_NotificationManager::Waits() {
  return std::ranges::any_of(waitsFor, [](const Ref<Object>& sheet) { return sheet && sheet->IsActive(); });
}

Routine KOV_NotificationManager::Display() {
  // Its seconds count only while it shows: a sheet that opens meanwhile puts it away until it closes.
  for (float shown = 0.f; shown < kNoticeSeconds; co_await NextFrame()) {
    // Asked anew each frame: a notice shown for 2 seconds when a sheet opens has 3 left once the
    // sheet closes.
    const bool waits = Waits();
    panel->SetActive(!waits);
    if (!waits) shown += Time::Delta();
  }
  panel->SetActive(false);
  // Both rows are hidden again so that a later notice without a title or an amount does not show
  // the old one.
  title->Owner().Parent()->SetActive(false);
  SetRow(*amount, "", false);
}

void OnlineSaniyeSayaci::OnEnabled() {
  currentTime = initialTime;
  Show();
  CallEvery("TimerUpdate", 1.f, 1.f, &OnlineSaniyeSayaci::TimerUpdate);
}

void OnlineSaniyeSayaci::TimerUpdate() {
  // From 3 the text reads 2, 1 and 0 after one, two and three seconds, and the event first comes
  // at four.
  if (currentTime <= 0) return TimerFinishedEvent.Raise();
  --currentTime;
  Show();
}

void OnlineSaniyeSayaci::Show() { Owner().Get<Text>()->SetValue(std::to_string(currentTime)); }
