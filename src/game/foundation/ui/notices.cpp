#include "game/foundation/ui/notices.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr int kTitleRow = 0, kAmountRow = 1, kPicture = 2;
constexpr float kNoticeSeconds = 5.f;

void SetRow(Object& row, std::string_view text, bool shown) {
  row.SetActive(shown);
  row.Child(0).Get<Text>()->SetValue(text);
}

}  // namespace

void KOV_NotificationManager::CallNotification(const Arguments& args) {
  const Object& panel = Owner().Child(0);
  bool pays = false;
  for (const auto& argument : args) {
    if (const auto* title = std::get_if<std::string>(&argument)) {
      SetRow(panel.Child(kTitleRow), *title, true);
    } else {
      SetRow(panel.Child(kAmountRow), fmt::format("+{}", std::get<int>(argument)), true);
      pays = true;
    }
  }
  // A notice that pays nothing shows no gift.
  if (panel.ChildCount() > kPicture) panel.Child(kPicture).SetActive(pays);
  StartRoutine(Display());
}

void KOV_NotificationManager::WaitFor(Object& sheet) {
  std::erase_if(waitsFor, [](const Ref<Object>& each) { return !each; });
  waitsFor.emplace_back(sheet);
}

bool KOV_NotificationManager::Waits() {
  return std::ranges::any_of(waitsFor, [](const Ref<Object>& sheet) { return sheet && sheet->IsActive(); });
}

Routine KOV_NotificationManager::Display() {
  const Ref<Object> panel = Owner().Child(0);
  // Its seconds count only while it shows: a sheet that opens meanwhile puts it away until it closes.
  for (float shown = 0.f; shown < kNoticeSeconds; co_await NextFrame()) {
    const bool waits = Waits();
    panel->SetActive(!waits);
    if (!waits) shown += Time::Delta();
  }
  panel->SetActive(false);
  panel->Child(kTitleRow).SetActive(false);
  SetRow(panel->Child(kAmountRow), "", false);
}

void OnlineSaniyeSayaci::OnEnabled() {
  currentTime = initialTime;
  Show();
  CallEvery("TimerUpdate", 1.f, 1.f, &OnlineSaniyeSayaci::TimerUpdate);
}

void OnlineSaniyeSayaci::TimerUpdate() {
  if (currentTime <= 0) return TimerFinishedEvent.Raise();
  --currentTime;
  Show();
}

void OnlineSaniyeSayaci::Show() { Owner().Get<Text>()->SetValue(std::to_string(currentTime)); }
