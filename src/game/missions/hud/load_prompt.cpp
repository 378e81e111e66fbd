#include "game/missions/hud/load_prompt.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

using namespace engine;

void ResourceManager::OnCreate() {
  OnSetResource.Assign(this, &ResourceManager::SetResource);
  OnSetUnloadResource.Assign(this, &ResourceManager::SetUnloadResource);
  OnResetResource.Assign(this, &ResourceManager::ResetResource);
  _loadButton->clicked.Bind(this, &ResourceManager::Accept);
  _unLoadButton->clicked.Bind(this, &ResourceManager::Accept);
}

void ResourceManager::Show(QuestType type, Button& button, const Action& action) {
  ResetResource();
  action_ = action;
  // A cargo without an icon is still offered, under its name.
  const auto sprite = _resourceSprites.find(type);
  _resourceImage->sprite = sprite == _resourceSprites.end() ? nullptr : sprite->second;
  _resourceText->SetValue(NameOf(type));
  button.Owner().SetActive(true);
  _resourceUI->SetActive(true);
}

void ResourceManager::ResetResource() {
  action_ = nullptr;
  _resourceUI->SetActive(false);
  _loadButton->Owner().SetActive(false);
  _unLoadButton->Owner().SetActive(false);
}

void ResourceManager::Accept() {
  if (const Action action = std::exchange(action_, nullptr)) action();
}
