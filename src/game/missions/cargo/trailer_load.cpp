/*
 * Fills a loader trailer in two ways: bales are exchanged for hidden props, while other loads are
 * hung on attach points as they are. Both end in Count, which moves the hook target, raises the
 * count and announces the cargo. UnloadTrailer undoes both at once. Coupling publishes the
 * trailer's cargo type and crane through Common.
 */
#include "game/missions/cargo/trailer_load.h"

#include "game/foundation/common.h"
#include "game/foundation/printer.h"
#include "game/machines/motion.h"

using namespace engine;

void CustomLoad::OnStart() {
  Common::OnArabaEnterExit.Bind(this, &CustomLoad::ArabaEnterExit);
  // A load made while the player drives, such as a new bale, shows its marker from the start.
  ArabaEnterExit(machine::DrivenCar().Get());
}

void TrailerLoad::OnStart() { Common::EnviroLoadsStack.Bind(this, &TrailerLoad::StackEnviroLoads); }

bool TrailerLoad::StackEnviroLoads(QuestType type, Object* loadObject) {
  myQuestType = type;
  // A type other than these two keeps the set of props chosen before.
  if (type == QuestType::Hay || type == QuestType::SugarCane) stacksHay_ = type == QuestType::Hay;
  const std::vector<Ref<Object>>& props = stacksHay_ ? Hays : Canes;
  const auto next = std::ranges::find_if(props, [](const Ref<Object>& prop) { return !prop->IsActiveSelf(); });
  if (next == props.end()) return false;
  (*next)->SetActive(true);
  // Destroyed only after a free prop was found, so a refused bale stays in the world. Null fills a
  // prop without using up a bale.
  if (loadObject) loadObject->Destroy();
  Count(**next, stacksHay_ ? QuestType::Hay : QuestType::SugarCane);
  return true;
}

bool TrailerLoad::AttachToPoint(Object& load) {
  const CustomLoad* marker = load.Get<CustomLoad>();
  if (!marker) return false;
  // The first load decides the kind, which then holds until UnloadTrailer.
  if (myQuestType == QuestType::None) myQuestType = marker->myQuestType;
  const auto free =
      std::ranges::find_if(AttachPoints, [](const Ref<Object>& point) { return point->ChildCount() == 0; });
  if (marker->myQuestType != myQuestType || free == AttachPoints.end()) return false;
  machine::HangOn(load, **free);
  Count(**free, myQuestType);
  return true;
}

void TrailerLoad::Count(const Object& place, QuestType type) {
  hookTrans->SetPosition(place.Position());
  ++loadCount;
  Common::OnKargoYuklendi.Raise(type, true);
}

void TrailerLoad::UnloadTrailer() {
  stacksHay_ = false;
  myQuestType = Common::LoadTrailerType = QuestType::None;
  // Whoever delivers the cargo must read the count before calling this.
  loadCount = 0;
  for (const auto* props : {&Canes, &Hays}) {
    for (const Ref<Object>& prop : *props) prop->SetActive(false);
  }
  for (const Ref<Object>& point : AttachPoints) {
    // One child per point is enough, since AttachToPoint uses points without children.
    if (point->ChildCount() > 0) point->Child(0).Destroy();
  }
}

void TrailerLoad::SetEnviroLoads(bool coupled) {
  Printer::Print("SetEnviroLoads");
  Common::OnLoadTrailerAttached.Raise(QuestType::None, coupled);
  // Set after the event above is raised. Uncoupling clears the shared values but not the trailer's
  // own type, so coupling again restores them.
  Common::LoadTrailerType = coupled ? myQuestType : QuestType::None;
  Common::activeCrane = coupled ? crane : Ref<KOV_CraneController>{};
}
