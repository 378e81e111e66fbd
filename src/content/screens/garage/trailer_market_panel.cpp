#include "content/screens/garage/trailer_market_panel.h"

#include "content/kit/ui/item_icons.h"
#include "content/kit/ui/widgets.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/table.h"
#include "engine/ui/widget.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/trailer_market.h"

using namespace engine;

namespace content::screens {
namespace {

const Vec2 kCardSize{860, 560};
const Vec2 kSlide{440, 250};  // One trailer on the strip, which steps 750 units from one to the next.
constexpr float kSlideApart = -TrailerMarket::kSpacing;

/// In the order of the spawner's numbers.
constexpr const char* kTrailerNames[] = {"TIMBER BED", "TIPPER", "FLATBED"};

const Vec2 kPicture{240, 200};
/// From its front left, as it would be backed up to.
constexpr float kPictureYaw = 215.f, kPicturePitch = 18.f;

/// The trailer as it is: the meshes of its own template, built under `bench`, which is never shown, and let go.
SpritePtr TrailerPicture(Object& bench, int index) {
  const std::string name = fmt::format("Trailer_{}", index);
  const std::shared_ptr<Template> trailer = Resources::Load<Template>(name);
  if (!trailer || !*trailer) return ui::icon::kTrailer;
  Object& model = bench.AddChild(name);
  trailer->build(model);
  SpritePtr picture = ui::picture::OfMeshes(ui::picture::PiecesOf(model, kWhite, true), kPictureYaw, kPicturePitch);
  model.Destroy();
  return picture;
}

/// A trailer on the strip; child 0 is the badge shown while it is not bought.
void AddSlide(Object& strip, Object& bench, int index) {
  // Held by its middle, so that it grows about it.
  const Anchor byMiddle{{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}};
  Object& slide = ui::Group(strip, fmt::format("Trailer_{}", index),
                            {byMiddle, {kSlideApart * float(index) + kSlideApart / 2, 0}, kSlide});
  Object& badge =
      ui::Shape(slide, "NotOwned", {ui::kTop, {kPicture.x / 2, -30}, {64, 64}}, ui::shape::Disc(), ui::colour::kGlass)
          .Owner();
  ui::Picture(badge, "Lock", ui::Inside(14), ui::icon::kLock, ui::colour::kAmber);
  ui::Picture(slide, "Picture", {ui::kTop, {0, 0}, kPicture}, TrailerPicture(bench, index));
  ui::Label(slide, "Name", {ui::kBottom, {0, 6}, {kSlide.x, 50}}, kTrailerNames[index],
            {.size = ui::type::kHeading, .font = Font::kBlack});
}

void AddActions(Object& body, TrailerMarket& market) {
  Object& actions = ui::Group(body, "buyButton", {ui::kBottom, {0, 0}, {320, 76}});
  market.buyButton = actions;
  Button& buy = ui::Button(actions, "BuyTrailer", ui::Inside(), {.tone = ui::Tone::kConfirm, .sound = ui::kSilent});
  ui::Label(buy.Owner(), "Caption", {ui::kLeft, {20, 0}, {90, 44}}, "BUY",
            {.size = 26, .font = Font::kBlack, .align = ui::kAlignLeft});
  ui::Picture(buy.Owner(), "Coin", {ui::kLeft, {124, 0}, {44, 44}}, ui::picture::Coin());
  market.fiyatText = ui::Label(buy.Owner(), "fiyatText", ui::Inside({176, 0, 22, 0}), "",
                               {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  buy.clicked.Bind(market, &TrailerMarket::TrailerSatinAl);
  ui::Button(
      actions, "SelectTrailer", ui::Inside(),
      {.text = "TAKE THIS ONE", .icon = ui::icon::kCheck, .tone = ui::Tone::kPrimary, .sound = button_sound::kSelect})
      .clicked.Bind(market, &TrailerMarket::SelectTrailer);
  Object& selected = ui::Shape(actions, "Selected", ui::Inside(), ui::shape::Plate(ui::colour::kGlass, 38)).Owner();
  ui::Label(selected, "Caption", ui::Inside({16, 0, 16, 0}), "COMES ALONG", {.size = 22, .font = Font::kBlack});
}

}  // namespace

std::function<void()> AddTrailerMarket(Object& screen, Object& menu) {
  const ui::DialogParts dialog = ui::Dialog(screen, "TrailerMarket", "TRAILERS", kCardSize);
  // Upright, below the wallet.
  ui::Upright(dialog.card, {ui::kBottom, {0, ui::kMargin}, {456, 560}});
  ui::CloseButton(dialog).clicked.Bind([&menu] { menu.SetActive(true); });
  TrailerMarket& market = dialog.body.Add<TrailerMarket>();
  market.fiyatlar = Table::Load("garage.json")["trailerPrices"].Ints();

  // The strip slides behind a window as wide as one trailer and a little of its neighbours.
  Object& window = ui::Group(dialog.body, "Window", {ui::kAlongTop, {0, 0}, {0, kSlide.y + 20}});
  window.Add<Mask>();
  Object& strip = ui::Group(window, "content", {ui::kLeft, {}, {kSlideApart * 3, kSlide.y}});
  strip.Get<Widget>()->SetAnchors({{0.5f, 0.5f}, {0.5f, 0.5f}, {kSlideApart / 2 / (kSlideApart * 3), 0.5f}});
  market.content = strip.Get<Widget>();
  Object& bench = dialog.root.AddChild("TrailerModels");
  bench.SetActive(false);
  for (int trailer = 0; trailer < int(std::size(kTrailerNames)); ++trailer) AddSlide(strip, bench, trailer);
  if (market.fiyatlar.size() != std::size(kTrailerNames))
    Table::Load("garage.json")["trailerPrices"].Reject("expected a price for each trailer");

  ui::Button(dialog.body, "PrevTrailer", {ui::kLeft, {0, 40}, {84, 84}},
             {.icon = ui::icon::kLeft, .tone = ui::Tone::kGlass, .round = true, .sound = ui::kSilent})
      .clicked.Bind(market, &TrailerMarket::ChangeTrailer, -1);
  ui::Button(dialog.body, "NextTrailer", {ui::kRight, {0, 40}, {84, 84}},
             {.icon = ui::icon::kRight, .tone = ui::Tone::kGlass, .round = true, .sound = ui::kSilent})
      .clicked.Bind(market, &TrailerMarket::ChangeTrailer, 1);
  AddActions(dialog.body, market);
  return [&root = dialog.root, &menu] {
    menu.SetActive(false);
    root.SetActive(true);
  };
}

}  // namespace content::screens
