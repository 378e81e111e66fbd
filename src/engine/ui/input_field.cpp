/*
 * Edits one line of UTF-8 text from the keyboard while the field has the focus. OnFrame applies
 * the typed keys first, then looks for a reason to end the edit, and last refreshes label,
 * placeholder and caret. Changes of the value go through SetValue and changes of the focus through
 * SetFocus, which raise their events only for a real change.
 */
#include "engine/ui/input_field.h"

#include <utf8.h>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kRepeatDelay = 0.45f;
constexpr float kRepeatInterval = 0.05f;
constexpr float kBlinkPeriod = 1.f;

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

void EraseLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuation(text.back())) text.pop_back();
  // The loop above took the trailing continuation bytes; this takes the lead byte, so a character
  // of several bytes goes as a whole.
  if (!text.empty()) text.pop_back();
}

void Append(std::string& text, const std::string& typed, int limit) {
  for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(typed))) {
    // Counts characters, not bytes: a two-byte letter has one continuation byte and counts once. A
    // value set from code may exceed the limit; it is not cut, but typing adds nothing to it.
    const auto length = std::ssize(text) - std::ranges::count_if(text, IsContinuation);
    if (character >= ' ' && (limit <= 0 || length < limit)) utf8::append(character, text);
  }
}

/// A tap on a control that cannot be used, such as a greyed save button beside a name too short, does nothing at all,
/// so the edit goes on.
bool EndsAnEdit(const Touch& touch, const Object& field) {
  if (touch.phase != Touch::Phase::kBegan || WouldReach(touch.position, field)) return false;
  const Ref<Object> hit = HitTest(touch.position);
  const Control* control = hit ? hit->GetAbove<Control>() : nullptr;
  return !control || control->IsUsable();
}

}  // namespace

InputField::InputField() { pressedScale = 1.f; }

void InputField::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  Show();
  // Raised with a copy, so that a handler that sets the value again does not alter the text that
  // the others are given.
  changed.Raise(std::string(value_));
}

void InputField::SetFocus(bool focused) {
  // Stores the new state before anything is raised, so a handler of `editEnded` that takes the
  // focus away again ends here.
  if (focused == std::exchange(focused_, focused)) return;
  ThisDevice().wantsText = focused;
  Show();
  if (!focused) editEnded.Raise(std::string(value_));
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
  Control::OnPointerDown(pointer);
  if (IsUsable()) SetFocus(true);
}

void InputField::OnEnabled() { Show(); }

void InputField::OnDisabled() {
  Control::OnDisabled();
  SetFocus(false);
}

void InputField::OnFrame() {
  if (!focused_) return;
  ThisDevice().wantsText = true;  // Another field may just have cleared it.
  ReadKeys();
  const bool tappedElsewhere =
      std::ranges::any_of(Input::Pointers(), [&](const Touch& touch) { return EndsAnEdit(touch, Owner()); });
  const bool entered = Input::WentDown(Key::kEnter);
  // After ReadKeys, so that it includes what was typed in this frame, and before the focus goes,
  // so that `submitted` precedes `editEnded`.
  if (entered) submitted.Raise(std::string(value_));
  if (tappedElsewhere || entered || Input::WentDown(Key::kEscape)) SetFocus(false);
  Show();
}

void InputField::ReadKeys() {
  std::string edited = value_;
  if (ErasesNow()) EraseLastCharacter(edited);
  Append(edited, Input::TypedText(), characterLimit);
  SetValue(std::move(edited));
}

bool InputField::ErasesNow() {
  const bool first = Input::WentDown(Key::kBackspace);
  if (!first && !(Input::IsHeld(Key::kBackspace) && Time::RealNow() >= nextErase_)) return false;
  // A held key erases at once, again after 0.45 s and then about every 0.05 s, at most once a
  // frame.
  nextErase_ = Time::RealNow() + (first ? kRepeatDelay : kRepeatInterval);
  return true;
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(value_.empty());
  if (!label) return;
  label->SetValue(value_);
  if (!caret) return;
  caret->Owner().SetActive(focused_ && Wrap(Time::RealNow(), kBlinkPeriod) < kBlinkPeriod * 0.6f);
  if (!focused_) return;
  const float align = label->Style().align.x;
  // Anchored at the label's aligned edge and moved to the end of the text: for a text 80 wide the
  // offset is 81 when aligned left, 41 when centred and 1 when aligned right.
  caret->Place({{align, 0.5f}, {align, 0.5f}, {0, 0.5f}}, {label->Measure().x * (1.f - align) + 1.f, 0}, caret->Size());
}

}  // namespace engine
