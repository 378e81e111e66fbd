#include "game/online/online_car.h"

#include "engine/net/net_view.h"
#include "engine/physics/body.h"

using namespace engine;

void OnlineCarCopy::OnCreate() {
  const Ref<NetView> view = Owner().Get<NetView>();
  if (!view || view->IsMine()) return;
  // Its seat offers itself only to its owner, so nobody here gets in; its owner's character is seated by the room.
  if (const Ref<Body> body = Owner().Get<Body>()) body->SetKinematic(true);
}
