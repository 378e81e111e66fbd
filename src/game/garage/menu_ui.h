// The hub's main menu: the upgrades of the car on the stand, the exchange, the wash, the gift boxes and the radio.
// Guclendirme is an upgrade, hediye a gift, muzik music, etap a stage, fiyat a price and adet an amount.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/progression/balances.h"

namespace engine {
class Button;
class Slider;
class SoundSource;
class Text;
}  // namespace engine
namespace Qz {
class KOV_CarController;
}

/// One upgrade of the shown car, in three paid stages: the first in gold, the next two in gear.
struct UpgradeRow {
  static constexpr int kMaxStage = 3;

  std::array<int, kMaxStage> prices{};  ///< Of the stage bought from level 0, 1 and 2.
  engine::Ref<engine::Text> stageText;  ///< "STAGE :1" ... "STAGE :MAX".
  engine::Ref<engine::Slider> slider;   ///< A progress bar: 0.2, 0.5, 0.7, 1.
  engine::Ref<engine::Object> sliderGroup;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Object> goldIcon, gearIcon;  ///< Beside the price: what the next stage costs.
  engine::Ref<engine::Object> buyGroup;
  engine::Ref<engine::Object> maxMarker;  ///< Shown, in place of the buy group, once the row is at MAX.
};

/// A box kind's place in the gift panel. The closed box is what shakes, in the opening overlay, and then opens.
struct GiftEntry {
  engine::Ref<engine::Text> counter;       ///< How many the player holds.
  engine::Ref<engine::Object> emptyCover;  ///< Over the entry while there is none.
  engine::Ref<engine::Button> openButton;
  engine::Ref<engine::Object> emptyIcon;  ///< On the open button while there is none.
  engine::Ref<engine::Object> closedBox;
};

/// One of the ten radio tracks, in the radio panel.
struct TrackItem {
  engine::Ref<engine::Object> item;
  std::array<engine::Ref<engine::Object>, 2> marks;  ///< Shown while the track is chosen.
};

class MenuUI : public engine::Component {
 public:
  static constexpr int kRewardKinds = 4;  ///< Gold, gear, repair kits, tokens.
  static constexpr int kTrackCount = 10;

  // Exchange packs: gold for tokens, gear and repair kits for gold.
  std::vector<int> GoldFiyat, GearFiyat, RepKitFiyat;
  std::vector<int> GoldAdet, GearAdet, RepKitAdet;

  UpgradeRow Engine, Turbo, Break, Suspensions, WheelTunnings;  ///< Turbo is the torque row, Break the brake row.

  // The radio panel.
  engine::Ref<engine::Text> musicStageText;  ///< "Etap : 1" ... "Etap : FULL".
  engine::Ref<engine::Text> musicPriceText;
  engine::Ref<engine::Object> musicPriceButton;
  engine::Ref<engine::Slider> musicSlider;
  engine::Ref<engine::Object> musicMaxMarker;
  std::array<int, 3> musicPrices{5000, 7000, 9000};  ///< In gold, of the stage bought from stage 0, 1 and 2.
  std::array<TrackItem, kTrackCount> musicTracks;
  std::array<engine::Ref<engine::SoundSource>, kTrackCount> Sounds;  ///< The previews.
  float previewSeconds = 5.f;

  // The gift boxes, by kind: gift box, mystery box, chest.
  std::array<GiftEntry, 3> Gifts;
  engine::Ref<engine::Object> GiftsBG;      ///< The opening overlay.
  engine::Ref<engine::Object> rewardPanel;  ///< In the overlay, holding the reward card.
  engine::Ref<engine::Object> rewardCard;
  std::array<engine::Ref<engine::Object>, kRewardKinds> rewardIcons;
  std::array<engine::Ref<engine::Text>, kRewardKinds> rewardTexts;
  engine::Ref<engine::Object> NotiGift;  ///< The badge: a box can be opened.
  float shakeSeconds = 2.f, showSeconds = 4.f, closeSeconds = 1.f;

  int GiftWhich = 0;  ///< The entry being opened, 4 to 6.
  static constexpr std::array<PickupItemType, 3> pickups{PickupItemType::GiftBox, PickupItemType::MysteryBox,
                                                         PickupItemType::Chest};
  std::vector<std::string> Muzikler;                 ///< The chosen tracks.
  engine::Ref<Qz::KOV_CarController> carController;  ///< The car on the stand; none until the browser shows one.

  void CarManager_OnCarChanged(engine::Object& car);
  /// Refreshes every balance on the screen.
  void TGGRKontrol();

  void EngineUpgrade();
  void TorqUpgrade();
  void BreakUpgrade();
  void SuspensionsUpgrade();
  /// 0 buys a stage; any other value only refreshes the row.
  void WheelTunningsUpgrade(int buy);
  void EngineKontrol();
  void TorqKontrol();
  void BreakKontrol();
  void SuspensionsKontrol();
  void WheelTunningsKontrol();

  void GoldSatinAl(int i);
  void GearSatinAl(int i);
  void RepKitSatinAl(int i);
  void WashCar();

  /// Shows the boxes held.
  void GiftKontrol(int unused = 0);
  /// Opens a box of entry 4, 5 or 6; ignored while another opens.
  void GiftsAnim(int entry);
  /// One more box of entry 4, 5 or 6, without an advert; no screen offers it, as nothing would stop it giving boxes
  /// without end.
  void AdsGift(int entry);
  static constexpr int kCashGift = 500;
  /// kCashGift gold; no screen offers it, for the same reason.
  void CashGift();
  bool IsOpeningGift() const { return openingGift_; }

  void MusicUpgrade();
  /// Shows the stage, the capacity and the chosen tracks; only owned tracks are offered.
  void MusicKontrol();
  /// Chooses a track, or unchooses it. A track the player does not own is refused.
  void MusicSwitch(const std::string& track);
  void PlaySounds(int track);
  void StopSounds();
  /// Hides the tracks the player does not own.
  void Kontrol();
  static constexpr float kCarWait = 3.f;  ///< Seconds VKontrol waits for a car on the stand.
  /// Waits frame by frame, up to kCarWait, for the car on the stand, then shows the radio's choices.
  engine::Routine VKontrol();

  static bool OwnsTrack(int track);

 private:
  enum class Row { kEngine, kTorque, kBrake, kSuspension, kWheel };

  void OnCreate() override;
  void OnStart() override;
  void OnEnabled() override { TGGRKontrol(); }

  void Upgrade(Row row);
  void ShowRow(Row row);
  UpgradeRow& RowOf(Row row);
  std::string LevelKey(Row row) const;
  void Exchange(const std::vector<int>& prices, const std::vector<int>& amounts, int i, const Balance& paid,
                const Balance& goods);

  void GiftsAnimOdul();
  void GiftsAnimOdulStop();
  void GiftsClosed();
  engine::Routine Shake(engine::Ref<engine::Object> box);

  void MusicSelectKontrol();
  void MusicSelectKontrol2(const std::string& track);

  bool openingGift_ = false;
};
