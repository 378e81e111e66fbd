/*
 * Plays rewarded adverts locally. A RewardedAdvert mostly notes what is asked of it, while the
 * service it joined at construction moves its state on once a frame and raises its events from
 * there. Showing one builds an overlay and pauses the sound; the close button merely sets a flag,
 * which the advert's next step turns into the closing.
 */
#include "engine/platform/adverts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/platform/advert_service.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr int kOverlayOrder = 1000;  // Above every screen of the game.
const Colour kBackdrop{0.06f, 0.07f, 0.09f, 1.f};
const Colour kCloseColour{0.2f, 0.22f, 0.26f, 1.f};
const Vec2 kCloseSize{160, 56};

Text& Line(Object& parent, std::string name, Vec2 at, Vec2 size, float em, std::string_view value) {
  Text& text = AddWidget(parent, std::move(name), {}, at, size).Owner().Add<Text>();
  text.SetStyle({.font = Font::kBold, .size = em});
  text.colour = kWhite;
  text.SetValue(value);
  return text;
}

}  // namespace

RewardedAdvert::RewardedAdvert(std::string unit) : unit_(std::move(unit)) {
  if (AdvertService::Exists()) AdvertService::Get().Add(*this);
}

RewardedAdvert::~RewardedAdvert() {
  if (AdvertService::Exists()) AdvertService::Get().Remove(*this);
}

void RewardedAdvert::Load() {
  // Only a fresh, failed or used advert gets past here.
  if (state_ == State::kLoading || state_ == State::kLoaded || state_ == State::kShowing) return;
  state_ = State::kLoading;
  elapsed_ = 0.f;
  // Failure is only noted; the next frame's step raises loadFailed, so the caller can still bind a
  // listener after Load returns.
  failing_ = !AdvertService::Exists() || !AdvertService::Get().Available();
}

void RewardedAdvert::Show() {
  if (state_ != State::kLoaded || !AdvertService::Exists()) return;
  AdvertService::Get().Show(*this);
}

void RewardedAdvert::SetTimings(const AdvertTimings& timings) {
  if (AdvertService::Exists()) AdvertService::Get().timings = timings;
}

void AdvertService::Remove(RewardedAdvert& advert) {
  std::erase(adverts_, &advert);
  // Destroying the advert on show takes its overlay down and gives the sound back, but raises no
  // closed.
  if (shown_ == &advert) CloseOverlay();
}

bool AdvertService::Alive(const RewardedAdvert* advert) const {
  return std::ranges::find(adverts_, advert) != adverts_.end();
}

void AdvertService::Show(RewardedAdvert& advert) {
  if (shown_) return;  // One at a time, as on a phone.
  shown_ = &advert;
  advert.state_ = RewardedAdvert::State::kShowing;
  advert.elapsed_ = 0.f;
  // A used advert can be loaded again, so the marks of its last showing must go, or it would close
  // at once and never pay.
  advert.earned_ = advert.closing_ = false;
  OpenOverlay();
  ShowCountdown(advert);
}

void AdvertService::RunFrame(float realSeconds) {
  // A listener may make or destroy adverts, so the list is walked from a copy and each one asked after again.
  const std::vector<RewardedAdvert*> adverts = adverts_;
  for (RewardedAdvert* advert : adverts) {
    if (Alive(advert)) Step(*advert, realSeconds);
  }
}

void AdvertService::Step(RewardedAdvert& advert, float realSeconds) {
  using State = RewardedAdvert::State;
  advert.elapsed_ += realSeconds;
  if (advert.state_ == State::kLoading && advert.failing_) {
    // The state is set before the event so that a listener may call Load again. Nothing may touch
    // the advert afterwards, as the listener may have destroyed it.
    advert.state_ = State::kNone;
    return advert.loadFailed.Raise();
  }
  if (advert.state_ == State::kLoading && advert.elapsed_ >= timings.loadSeconds) advert.state_ = State::kLoaded;
  if (advert.state_ != State::kShowing) return;
  // The reward is looked at before the closing, so an advert closed in the very frame that its
  // time runs out still pays. With 5 s to watch, closing at 3 s raises closed alone.
  if (!advert.earned_ && advert.elapsed_ >= timings.watchSeconds) {
    advert.earned_ = true;
    ShowCountdown(advert);
    advert.rewardEarned.Raise();
    // Alive compares the address with the list and never reads the advert, so it can be asked
    // about one already destroyed.
    if (!Alive(&advert)) return;
  }
  if (advert.closing_) {
    advert.state_ = State::kUsed;
    // With the overlay gone and nothing on show, a listener of closed can show the next advert
    // straight away.
    CloseOverlay();
    advert.closed.Raise();
    return;
  }
  ShowCountdown(advert);
}

void AdvertService::OpenOverlay() {
  Object& overlay = NewObject("Advert");
  // A change of scene during the advert must not take the overlay with it.
  overlay.KeepAcrossScenes();
  overlay.Add<Canvas>(Canvas::Space::kScreen, kOverlayOrder);
  // Covers the screen and takes every finger, as the network's own page does.
  Image& backdrop = AddWidget(overlay, "Backdrop", Anchor::Stretched()).Owner().Add<Image>();
  backdrop.colour = kBackdrop;
  backdrop.catches = Graphic::Catch::kPointer;
  Object& page = backdrop.Owner();
  Line(page, "Sponsor", {0, 60}, {900, 80}, 56, "Advertisement");
  countdown_ = Line(page, "AdvertCountdown", {0, -30}, {900, 50}, 30, "");
  Widget& close = AddWidget(page, "CloseAdvert", Anchor::At(1, 1), {-24, -24}, kCloseSize);
  Image& face = close.Owner().Add<Image>();
  face.colour = kCloseColour;
  close.Owner().Add<Button>().clicked.Bind([this] {
    // Closing right here would destroy the button in the middle of its own click.
    if (shown_) shown_->closing_ = true;
  });
  Line(close.Owner(), "Label", {}, kCloseSize, 24, "CLOSE");
  overlay_ = overlay;
  // Kept so that a game that had already paused its sound stays silent after the advert.
  wasPaused_ = Audio::IsPaused();
  Audio::SetPaused(true);
}

void AdvertService::CloseOverlay() {
  shown_ = nullptr;
  if (!overlay_) return;
  overlay_->Destroy();
  overlay_ = nullptr;
  countdown_ = nullptr;
  Audio::SetPaused(wasPaused_);
}

void AdvertService::ShowCountdown(const RewardedAdvert& advert) {
  if (!countdown_) return;
  if (advert.earned_) return countdown_->SetValue("Reward earned. Close to go on.");
  // Rounded up, so 4.2 s left reads 5 and the last second reads 1. The max covers a frame that
  // overshoots the end.
  const int left = int(std::ceil(std::max(0.f, timings.watchSeconds - advert.elapsed_)));
  countdown_->SetValue(fmt::format("Reward in {} s", left));
}

}  // namespace engine
