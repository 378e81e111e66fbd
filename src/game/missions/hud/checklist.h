// The list of what the tracked mission wants delivered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/missions/quest_type.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

/// One row.
struct DeliveredItem {
  std::string name;  ///< Of its cargo type.
  engine::Ref<engine::Object> trans;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Object> _tick;
};

/// The checklist. Its rows are siblings in a column, and a name that no row has is ignored.
class DeliveryItems : public engine::Component {
 public:
  static inline engine::Ref<DeliveryItems> Instance;

  std::vector<DeliveredItem> items;

  /// Shows those rows, at the end.
  void AddDeliveredItems(const std::vector<std::string>& names);
  void SetFirstDeliveredItem(std::string_view name);
  /// A complete row is ticked and goes to the end.
  void SetDeliveredItemText(std::string_view name, int max, int current);
  void ResetDeliverdItems();

 private:
  void OnCreate() override { Instance = this; }
};

/// Keeps one row of the checklist for as long as it is enabled.
class DeliveryItemsCaller : public engine::Component {
 public:
  QuestType _itemType = QuestType::None;
  int _maxCount = 0;

  void UpdateDeliveryItem(int count);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// A short notice of what was delivered.
class DeliveredText : public engine::Component {
 public:
  static inline engine::Ref<DeliveredText> instance;

  engine::Ref<engine::Text> deliveredText;
  engine::Ref<engine::ClipPlayer> _anim;  ///< With the clip "DeliveredText".

  void SetDeliveredText(std::string text);

 private:
  void OnCreate() override { instance = this; }
};

/// A plain checklist, without ticks or reordering.
class Delivered_Item : public engine::Component {
 public:
  static inline engine::Ref<Delivered_Item> instance;

  std::vector<DeliveredItem> items;

  void AddDeliveredItems(const std::vector<std::string>& names);
  void SetDeliveredItem(const std::string& name) { AddDeliveredItems({name}); }
  void SetDeliveredItemText(std::string_view name, int max, int current);
  /// Of the first text below it.
  void SetText(std::string_view value);
  void ResetDeliverdItems();

 private:
  void OnCreate() override { instance = this; }
};
