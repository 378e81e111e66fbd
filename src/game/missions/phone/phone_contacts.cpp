// The phone's list of contacts.
#include "engine/animation/tween.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/foundation/object_helpers.h"
#include "game/missions/phone/phone.h"

using namespace engine;

namespace {

// The values are child indices below child 1 of a mission button, so their order must match the
// markers there.
enum Marker { kOpen, kTracking, kDone };

// A requirement is open while its slot reads 0, and a single open one locks the mission.
bool IsLocked(const MissionConfig& mission) {
  const auto isOpen = [](const std::string& slot) { return Preferences::GetInt(slot) == 0; };
  return !mission.ignoreRequirements && std::ranges::any_of(mission.Requirements, isOpen);
}

/// Shows the contact's unlocked missions right below its row, and its story after them, or hides them.
void ShowMissions(const MissionConfigChar& contact) {
  int shown = 0;
  const auto putNext = [&contact, &shown](Object& item) {
    // To the end first, so that taking it out of the list cannot shift the row.
    item.SetSiblingIndex(item.Parent()->ChildCount());
    // The counter keeps the order: with the row at 2, the first item lands at 3 and the second at
    // 4.
    item.SetSiblingIndex(contact.CharacterButton->SiblingIndex() + ++shown);
  };
  for (size_t i = 0; i < contact.characterMissions.size(); ++i) {
    Object& button = *contact.missionButtons.at(i);
    // Uses the locked flag as SetMisssionButtons last left it, so that has to run again after a
    // requirement changes.
    button.SetActive(contact.isActivateInContacts && !contact.characterMissions[i].locked);
    if (button.IsActiveSelf() && contact.CharacterButton) putNext(button);
  }
  if (!contact.Story) return;
  contact.Story->SetActive(contact.isActivateInContacts);
  if (contact.isActivateInContacts && contact.CharacterButton) putNext(*contact.Story);
}

}  // namespace

void Telefon::SetProperties() {
  for (const MissionConfigChar& contact : Missions) {
    if (const Ref<Object> row = contact.CharacterButton) {
      row->Get<Button>()->clicked.Bind(this, &Telefon::GorevAcmaF, row);
    } else {
      LogError("CharacterButton is not found");
    }
  }
}

void Telefon::SetMisssionButtons() {
  for (MissionConfigChar& contact : Missions) {
    for (MissionConfig& mission : contact.characterMissions) mission.locked = IsLocked(mission);
    // all_of holds for an empty list, so a contact without missions is hidden too.
    OtherExtentions::SetActive(contact.CharacterButton,
                               !std::ranges::all_of(contact.characterMissions, &MissionConfig::locked));
    ShowMissions(contact);
  }
  for (const Place place : AllPlaces()) ButtonOf(place).GetBelow<Text>()->SetValue(ConfigOf(place).description);
}

void Telefon::MissionButtonTicks(bool isStart) {
  ShowMarkers(offered_);
  if (!isStart && offered_) tracked_ = offered_;
}

void Telefon::ShowMarkers(std::optional<Place> tracking) {
  for (const Place place : AllPlaces()) {
    // Done wins over tracking. An empty tracking equals no place, so unfinished missions then show
    // as open.
    const Marker shown = ConfigOf(place).IsDone() ? kDone : place == tracking ? kTracking : kOpen;
    for (const Marker marker : {kOpen, kTracking, kDone})
      ButtonOf(place).Child(1).Child(marker).SetActive(marker == shown);
  }
}

void Telefon::GorevAcmaF(Ref<Object> row) {
  if (row && row->SiblingIndex() != 0) {
    // The row moves before the loop below, because ShowMissions places the items by the row's
    // current index.
    row->SetSiblingIndex(0);
    StartRoutine(ScrollToTop());
  }
  for (MissionConfigChar& contact : Missions) {
    // A second tap on an unfolded row folds it, and other contacts come out false whatever they
    // were.
    contact.isActivateInContacts = !contact.isActivateInContacts && contact.CharacterButton == row;
    ShowMissions(contact);
    if (!contact.CharacterButton) continue;
    TweenLocalRotation(contact.CharacterButton->Child(0), Euler(0, 0, contact.isActivateInContacts ? 180.f : 0.f),
                       0.2f);
  }
}

Routine Telefon::ScrollToTop() {
  // Position 1 is the top, so a list already there is left alone. From 0.5 with a physics step of
  // 0.02, the first pass moves to 0.5 + 0.5 x 0.52 = 0.76.
  for (float step = contactsScroll->ScrollPosition().y; step < 1.f; co_await NextFrame()) {
    step += Time::PhysicsStep();
    contactsScroll->SetVerticalPosition(Lerp(contactsScroll->ScrollPosition().y, 1.f, step));
  }
}

void Telefon::Telefon2AnimF() {
  constexpr std::string_view kClose = "Telefon2AnimF";
  // The first call hides the handset after 0.6 seconds; a second one within that time cancels the
  // wait and hides it at once.
  if (!IsCallPending(kClose)) return CallAfter(kClose, 0.6f, [this] { Panel->Child(0).SetActive(false); });
  CancelCalls(kClose);
  Panel->Child(0).SetActive(false);
}
