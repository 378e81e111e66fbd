#include "content/screens/phone/mission_screens.h"

#include "content/kit/mesh/library.h"
#include "content/kit/ui/painter.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/common/motion.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/upright_place.h"
#include "engine/ui/widget.h"
#include "game/foundation/ui/fades.h"
#include "game/foundation/ui/notices.h"
#include "game/missions/hud/checklist.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/hud/load_prompt.h"
#include "game/missions/hud/mission_panels.h"
#include "game/missions/hud/notices.h"
#include "game/progression/balances.h"
#include "game/world/indicators.h"

using namespace engine;

namespace content::screens {
namespace {

using ui::Painter, ui::Path;

constexpr float kRowHeight = 58.f;
/// Upright, the step to do now has room for two or three lines, set close.
constexpr float kUprightStepHeight = 56.f, kStepLineHeight = 1.1f;
constexpr int kIntroductionSlots = 5;

SpritePtr LogIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    for (const Vec2& at : {Vec2{20, 20}, Vec2{44, 20}, Vec2{32, 41}}) {
      p.Fill(Path::Circle(at, 12.5f), Rgb(0x6B4424));
      p.Fill(Path::Circle(at, 10), Rgb(0xE2B77A));
      p.Stroke(Path::Circle(at, 6).Rounded(0), 1.6f, Rgb(0xB3844D));
      p.Fill(Path::Circle(at, 2), Rgb(0x9A6B3B));
    }
  });
  return icon;
}

SpritePtr LumpsIcon(Colour colour) {
  return ui::Painted({64, 64}, [colour](Painter& p) {
    const auto lump = [&](Vec2 at, float size, float lit) {
      p.Fill(
          Path::Polygon({at + Vec2{-size, -size * 0.6f}, at + Vec2{-size * 0.7f, size * 0.5f},
                         at + Vec2{0, size * 0.8f}, at + Vec2{size, size * 0.3f}, at + Vec2{size * 0.8f, -size * 0.7f}})
              .Rounded(3),
          ui::Vertical(at.y - size, at.y + size, {colour.Shaded(0.7f), colour.Shaded(lit)}));
    };
    lump({20, 20}, 14, 1.15f);
    lump({44, 18}, 13, 1.05f);
    lump({32, 40}, 15, 1.25f);
  });
}

/// A round bale, its rolled end toward the eye.
SpritePtr HayIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    const Vec2 centre{32, 32};
    p.Fill(Path::Circle(centre, 25), Rgb(0xA8802F));
    p.Fill(Path::Circle(centre, 22), ui::Vertical(10, 54, {Rgb(0xC99A3E), Rgb(0xE8C46A)}));
    for (const float radius : {16.f, 10.f, 4.5f}) p.Stroke(Path::Circle(centre, radius), 2.f, Rgb(0xB08632));
  });
  return icon;
}

/// Three cut stalks with their joints and a leaf.
SpritePtr CaneIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    for (const float x : {20.f, 32.f, 44.f}) {
      p.Fill(Path::Box({x - 4.5f, 6}, {x + 4.5f, 56}, 3), ui::Vertical(6, 56, {Rgb(0x5E8E2E), Rgb(0x9CC653)}));
      for (const float y : {18.f, 31.f, 44.f}) p.Fill(Path::Box({x - 5.5f, y}, {x + 5.5f, y + 2.5f}, 1), Rgb(0x46701F));
    }
    p.Fill(Path::Polygon({{44, 50}, {60, 60}, {48, 46}}).Rounded(2), Rgb(0x7DB043));
  });
  return icon;
}

/// A timber crate with a cross brace.
SpritePtr BoxIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    p.Fill(Path::Box({10, 10}, {54, 54}, 4), Rgb(0x7A5228));
    p.Fill(Path::Box({14, 14}, {50, 50}, 2), ui::Vertical(14, 50, {Rgb(0xB88549), Rgb(0xD9AA6C)}));
    p.Stroke(Path::Line({{16, 16}, {48, 48}}), 5.f, Rgb(0x8E6132));
    p.Stroke(Path::Line({{16, 48}, {48, 16}}), 5.f, Rgb(0x8E6132));
  });
  return icon;
}

/// A bag of cement, tied at the top.
SpritePtr CementIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    p.Fill(Path::Polygon({{14, 8}, {50, 8}, {54, 46}, {44, 54}, {20, 54}, {10, 46}}).Rounded(6),
           ui::Vertical(8, 54, {Rgb(0x9C9A94), Rgb(0xCFCCC4)}));
    p.Fill(Path::Box({18, 22}, {46, 34}, 2), Rgb(0x3F6F9E));
    p.Fill(Path::Box({26, 52}, {38, 58}, 2), Rgb(0x8A877F));
  });
  return icon;
}

/// Bricks laid in three courses.
SpritePtr BrickIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    constexpr float kCourse = 14.f;
    for (int course = 0; course < 3; ++course) {
      const float y = 11 + course * (kCourse + 2), shift = course % 2 ? -10.f : 0.f;
      for (float x = 8 + shift; x < 56; x += 22) {
        const Vec2 from{std::max(x, 8.f), y}, to{std::min(x + 20, 56.f), y + kCourse};
        p.Fill(Path::Box(from, to, 2), ui::Vertical(y, y + kCourse, {Rgb(0x8E3A22), Rgb(0xC2583A)}));
      }
    }
  });
  return icon;
}

/// A shipping container from the side, ribbed.
SpritePtr ContainerIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    p.Fill(Path::Box({4, 16}, {60, 48}, 3), Rgb(0x2C5478));
    p.Fill(Path::Box({7, 19}, {57, 45}, 2), ui::Vertical(19, 45, {Rgb(0x3A6C9E), Rgb(0x5A8CBE)}));
    for (float x = 13; x < 56; x += 7) p.Fill(Path::Box({x, 21}, {x + 2, 43}), Rgb(0x2F5A84));
  });
  return icon;
}

/// A small hull with its outboard.
SpritePtr BoatPartsIcon() {
  static const SpritePtr icon = ui::Painted({64, 64}, [](Painter& p) {
    p.Fill(Path::Polygon({{4, 34}, {60, 34}, {52, 16}, {12, 16}}).Rounded(3),
           ui::Vertical(16, 34, {Rgb(0x8E2E22), Rgb(0xD0503A)}));
    p.Fill(Path::Box({4, 34}, {60, 39}, 2), Rgb(0xF0E6D2));
    p.Fill(Path::Box({46, 39}, {54, 54}, 2), Rgb(0x3B3F45));
    p.Fill(Path::Box({44, 50}, {56, 57}, 2), Rgb(0x55595F));
  });
  return icon;
}

/// A rounded pill of glass with an icon and a text, for the edges of the view.
Object& Chip(Object& parent, std::string name, const ui::Place& place) {
  return ui::Shape(parent, std::move(name), place, ui::shape::Plate(ui::colour::kGlass, place.size.y * 0.5f)).Owner();
}

/// Has the object stand at its own place while upright, out of the job's line of a wide screen.
Object& OwnPlaceUpright(Object& object, const ui::Place& place, int columns = 0) {
  ui::Upright(object, place, columns);
  object.Get<UprightPlace>()->leavesLayout = true;
  return object;
}

DeliveryItems& AddChecklist(Object& line, const std::vector<QuestType>& rows) {
  // The rows stand side by side, clear of what lies below them: the map's tile, and upright the finds' counters.
  Object& list = ui::Row(line, "Checklist", ui::Sized(262, kRowHeight), 10);
  list.Get<Layout>()->align = {0, 1};
  list.Get<Layout>()->fitsContent = true;
  OwnPlaceUpright(list, {ui::kTopLeft, {ui::kMargin, -(238 + kUprightStepHeight + 6)}, {262, kRowHeight}});
  DeliveryItems& checklist = list.Add<DeliveryItems>();
  for (const QuestType type : rows) {
    Object& row = Chip(list, std::string(NameOf(type)), ui::Sized(262, kRowHeight));
    row.SetActive(false);
    ui::Picture(row, "Icon", {ui::kLeft, {8, 0}, {36, 36}}, CargoIcon(type));
    ui::Label(row, "Name", {ui::kLeft, {52, 0}, {90, 30}}, NameOf(type), {.align = ui::kAlignLeft});
    // The counter reads required, then delivered; the words over it say so.
    ui::Label(
        row, "Caption", {ui::kTopRight, {-46, -3}, {120, 18}}, "NEEDED / DONE",
        {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kBlack, .align = ui::kAlignRight});
    Text& counter = ui::Label(
        row, "Counter", {ui::kBottomRight, {-46, 2}, {90, 34}}, "0/0",
        {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignRight});
    Object& tick = ui::Picture(row, "Tick", ui::Place{ui::kRight, {-10, 0}, {32, 32}}.Hidden(), ui::icon::kCheckCircle,
                               ui::colour::kGreen)
                       .Owner();
    checklist.items.push_back({std::string(NameOf(type)), row, counter, tick});
  }
  return checklist;
}

ResourceManager& AddLoadPrompt(Object& screen) {
  Object& holder = ui::Group(screen, "LoadPrompt");
  ResourceManager& prompt = holder.Add<ResourceManager>();
  Object& card =
      ui::Panel(holder, "Card", ui::Place{ui::kRight, {-ui::kMargin, 40}, {300, 190}}.Hidden(), ui::colour::kGlass, 20);
  ui::Upright(card, {ui::kBottomRight, {-ui::kMargin, 524}, {300, 190}});
  ui::PopIn(card);
  prompt._resourceUI = card;
  prompt._resourceImage = ui::Picture(card, "Icon", {ui::kTopLeft, {18, -16}, {64, 64}}, nullptr);
  ui::Label(card, "Caption", {ui::kTopLeft, {96, -18}, {190, 24}}, "CARGO",
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kBlack, .align = ui::kAlignLeft});
  prompt._resourceText = ui::Label(card, "Name", {ui::kTopLeft, {96, -42}, {190, 40}}, "",
                                   {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignLeft});
  const ui::Place button{ui::kBottom, {0, 18}, {264, 72}};
  prompt._loadButton = ui::Button(card, "LoadButton", button.Hidden(),
                                  {.text = "LOAD", .icon = ui::icon::kLoad, .tone = ui::Tone::kConfirm, .round = true});
  prompt._unLoadButton =
      ui::Button(card, "UnloadButton", button.Hidden(),
                 {.text = "UNLOAD", .icon = ui::icon::kUnload, .tone = ui::Tone::kPrimary, .round = true});
  // Over the card's head, where a driver rolling through the bay looks for the button: to stop there, or, once the
  // button has gone with the bay, that the bay is behind.
  Object& hint = ui::ButtonFace(card, "StopHint", {ui::kTop, {0, -12}, {276, 64}, false},
                                {.text = "Stop here to LOAD",
                                 .icon = ui::icon::kStop,
                                 .tone = ui::Tone::kPrimary,
                                 .round = true,
                                 .textSize = ui::type::kBody});
  hint.Get<Image>()->catches = Graphic::Catch::kNothing;
  prompt._stopHint = hint;
  // Every cargo that anything offers or takes: stations, drop-off points, crane-loaded trailers and pallets.
  for (int type = 1; type <= int(QuestType::Sand); ++type)
    prompt._resourceSprites[QuestType(type)] = CargoIcon(QuestType(type));
  return prompt;
}

/// A child for each reward type, in order; each has its text first and its picture after.
Object& AddRewards(Object& parent, const ui::Place& place, bool fading) {
  Object& row = ui::Row(parent, "Rewards", place, 10);
  for (int type = 0; type <= int(ERewardType::GIFTBOX); ++type) {
    Object& reward = ui::Shape(row, std::string(balance::Of(ERewardType(type)).key), ui::Sized(160, 52),
                               ui::shape::Plate(ui::colour::kWell, 26))
                         .Owner();
    ui::Label(
        reward, "Amount", {ui::kRight, {-14, 0}, {96, 40}}, "",
        {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignRight});
    ui::Picture(reward, "Picture", {ui::kLeft, {6, 0}, {44, 44}}, ui::picture::Of(ERewardType(type)));
    reward.SetActive(false);
    if (!fading) continue;
    reward.Add<WidgetGroup>();
    reward.Add<CanvasAlphaSetter>().duration = 4.f;
  }
  return row;
}

/// The two icons of the map's progress: building, and hauling.
Object& AddProgressionIcons(Object& parent, const ui::Place& place) {
  Object& icons = ui::Group(parent, "Progression", place);
  ui::Picture(icons, "Building", ui::Inside(), ui::icon::kConstruction, ui::colour::kAmber);
  ui::Picture(icons, "Hauling", ui::Inside(), ui::icon::kCargo, ui::colour::kAmber);
  return icons;
}

Object& Card(Object& screen, std::string name, Vec2 size) {
  Object& scrim = ui::Scrim(screen, std::move(name), false);
  Object& card = ui::Panel(scrim, "Card", {ui::kCentre, {}, size}, ui::colour::kPanel, 22);
  ui::PopIn(card);
  return card;
}

/// Upright, a card is as wide as the narrowest upright screen allows, and its portrait stands above its words.
constexpr float kUprightCardWidth = 496.f;
constexpr float kUprightInner = kUprightCardWidth - 2 * 26.f;

/// A portrait with its backdrop, at the card's left, or at its top while upright.
Image& AddPortrait(Object& card, float lift) {
  ui::Upright(
      ui::Shape(card, "Backdrop", {ui::kLeft, {26, lift}, {220, 220}}, ui::shape::Disc(), ui::colour::kCard).Owner(),
      {ui::kTop, {0, -92}, {220, 220}});
  Image& portrait = ui::Picture(card, "Portrait", {ui::kLeft, {36, lift}, {200, 200}}, nullptr);
  ui::Upright(portrait.Owner(), {ui::kTop, {0, -102}, {200, 200}});
  return portrait;
}

Object& AddCardTitle(Object& card, std::string_view title) {
  Object& heading =
      ui::Title(card, "Title", {ui::kTopLeft, {272, -26}, {420, 50}}, title, ui::type::kTitle, ui::kAlignLeft).Owner();
  return ui::Upright(heading, {ui::kTopLeft, {26, -26}, {kUprightInner - 60, 50}});
}

void AddStartPanel(Object& screen, MissionCanvas& canvas) {
  Object& card = Card(screen, "MissionStart", {760, 470});
  ui::Upright(card, {ui::kCentre, {}, {kUprightCardWidth, 780}});
  canvas._missionStartPanel = card.Parent();
  canvas._missionStartCharacterImage = AddPortrait(card, 20);
  canvas._startTitle = AddCardTitle(card, canvas.newJobTitle).Get<Text>();
  canvas._startProgressionIcons = AddProgressionIcons(card, {ui::kTopRight, {-28, -26}, {52, 52}});
  Object& lines = ui::Column(card, "Introductions", {ui::kTopLeft, {272, -92}, {450, 240}}, 8);
  ui::Upright(lines, {ui::kTopLeft, {26, -332}, {450, 240}});
  lines.Get<Layout>()->align = {0, 1};
  // Each line in the order MissionCanvas reads them: the next step's highlight, the text, the bullet, the tick.
  for (int line = 0; line < kIntroductionSlots; ++line) {
    Object& slot = ui::Group(lines, "Line" + std::to_string(line + 1), ui::Sized(450, 40));
    ui::Shape(slot, "Next", ui::Inside({-6, -2, -6, -2}), ui::shape::Plate(ui::colour::kAmber.WithAlpha(0.18f), 12))
        .Owner()
        .SetActive(false);
    ui::Label(slot, "Text", ui::Inside({34, 0, 0, 0}), "", {.align = ui::kAlignLeft, .wraps = true});
    ui::Picture(slot, "Bullet", {ui::kLeft, {2, 0}, {22, 22}}, ui::icon::kRight, ui::colour::kAmber);
    ui::Picture(slot, "Tick", ui::Place{ui::kLeft, {0, 0}, {26, 26}}.Hidden(), ui::icon::kCheckCircle,
                ui::colour::kGreen);
  }
  canvas._introductions = lines;
  canvas._misssionStartRewardsLayout = AddRewards(card, {ui::kBottomLeft, {26, 30}, {420, 52}}, false);
  ui::Upright(*canvas._misssionStartRewardsLayout, {ui::kBottomLeft, {26, 112}, {kUprightInner, 52}});
  canvas._misssionStartRewardsLayout->Get<Layout>()->align = {0, 0.5f};
  canvas._startClaimText =
      ui::Label(card, "ClaimPay", {ui::kBottomLeft, {26, 88}, {460, 30}}, "",
                {.size = ui::type::kCaption, .colour = ui::colour::kAmber, .align = ui::kAlignLeft});
  ui::Upright(canvas._startClaimText->Owner(), {ui::kBottomLeft, {26, 172}, {kUprightInner, 30}});
  // The offer puts itself away after ten seconds; the bar shows how long it stays.
  auto& timeout = canvas._missionStartPanel->Add<ScrollMission>();
  timeout.scrollBar = ui::Bar(card, "Timeout", {ui::kAlongBottom, {0, 8}, {-52, 6}}, ui::colour::kGreen, 1.f);
  Button& start = ui::Button(card, "StartMission", {ui::kBottomRight, {-26, 24}, {240, 68}},
                             {.text = "LET'S GO", .icon = ui::icon::kPlay, .tone = ui::Tone::kConfirm, .round = true});
  ui::Upright(start.Owner(), {ui::kBottom, {0, 28}, {kUprightInner, 68}});
  start.clicked.Bind(canvas._missionStartPanel.Get(), &Object::SetActive, false);
}

/// The passed card's bonus: a needle sweeps to and fro along a bar of three zones, and STOP stops it where it is and,
/// once an advert has been watched, pays that zone's gold. The needle's x is counted from the bar's point that the
/// zones are measured from, in the bar's own units; the bar is drawn smaller to fit the card.
void AddClaimNeedle(Object& card, MissionCanvas& canvas) {
  constexpr float kFrom = -320.f, kTo = 420.f;  // the needle's sweep
  constexpr float kBarScale = 0.5f;
  constexpr float kSweepSeconds = 1.6f;  // one way
  constexpr Vec2 kBar{kTo - kFrom, 60.f};
  constexpr Vec2 kAt{22, -10}, kUprightAt{0, -36};  // the bar's centre, from the strip's
  Object& strip = ui::Panel(card, "ClaimNeedle", {ui::kBottom, {0, 20}, {716, 112}}, ui::colour::kWell, 16);
  ui::Upright(strip, {ui::kBottom, {0, 20}, {kUprightInner, 130}});
  canvas._claimNeedle = strip;
  Object& words = ui::Group(strip, "Words", {ui::kLeft, {18, 0}, {160, 80}});
  ui::Upright(words, {ui::kTopLeft, {16, -8}, {280, 46}});
  ui::Label(words, "Bonus", {ui::kTopLeft, {}, {160, 24}}, "BONUS GOLD",
            {.size = ui::type::kCaption, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignLeft});
  Object& hint =
      ui::Label(words, "Hint", {ui::kBottomLeft, {}, {160, 52}}, "Stop the needle, watch an advert",
                {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignTopLeft, .wraps = true})
          .Owner();
  ui::Upright(hint, {ui::kBottomLeft, {}, {280, 22}});

  // The bar, drawn smaller, its zones coloured by what they pay; past the last, a stretch that pays nothing. What
  // each pays is written over it at the strip's own size.
  Object& bar = ui::Group(strip, "Bar", {ui::kCentre, kAt, kBar});
  ui::Upright(bar, {ui::kCentre, kUprightAt, kBar});
  bar.SetLocalScale(Vec3{kBarScale});
  struct Zone {
    const char* name;
    float to;  ///< The needle's x where it ends.
    Colour colour;
    const char* pays;
  };
  const Zone zones[] = {{"Zone250", ClaimFingetTrigger::kZoneEnds[0], ui::colour::kAmber.Shaded(0.55f), "+250"},
                        {"Zone500", ClaimFingetTrigger::kZoneEnds[1], ui::colour::kAmber.Shaded(0.78f), "+500"},
                        {"Zone750", ClaimFingetTrigger::kZoneEnds[2], ui::colour::kAmber, "+750"},
                        {"ZoneNone", kTo, ui::colour::kPanel, ""}};
  float from = kFrom;
  for (const Zone& zone : zones) {
    ui::Shape(bar, zone.name, {ui::kLeft, {from - kFrom, 0}, {zone.to - from, kBar.y}},
              ui::shape::Plate(zone.colour, 10.f));
    if (*zone.pays) {
      const float centre = ((from + zone.to) / 2 - kFrom - kBar.x / 2) * kBarScale;
      const Vec2 size{(zone.to - from) * kBarScale, 24};
      const float above = kBar.y * kBarScale / 2 + 16;
      Object& label = ui::Label(strip, std::string(zone.name) + "Pays", {ui::kCentre, kAt + Vec2{centre, above}, size},
                                zone.pays, {.size = ui::type::kCaption, .font = Font::kBlack})
                          .Owner();
      ui::Upright(label, {ui::kCentre, kUprightAt + Vec2{centre, above}, size});
    }
    from = zone.to;
  }
  const float zero = -kFrom / kBar.x;  // where the needle's x is 0, along the bar
  Object& needle = ui::Shape(bar, "Needle", {{{zero, 0.5f}, {zero, 0.5f}, {0.5f, 0.5f}}, {kFrom, 0}, {16, kBar.y + 40}},
                             ui::shape::Plate(ui::colour::kText, 8.f))
                       .Owner();
  auto& claim = strip.Add<ClaimFingetTrigger>();
  claim.finger = needle.Get<Widget>();
  const auto slide = [](Object& object, float x) { object.Get<Widget>()->SetAnchoredPosition({x, 0}); };
  Play(strip, "Sweep", 2 * kSweepSeconds, Playback::kLoop)
      .Value("Bar/Needle", "x", slide, Curve{{0.f, kFrom}, {kSweepSeconds, kTo}, {2 * kSweepSeconds, kFrom}});
  claim.anim = strip.Get<ClipPlayer>();

  Button& stop = ui::Button(strip, "StopNeedle", {ui::kRight, {-16, 0}, {128, 60}},
                            {.text = "STOP", .icon = ui::icon::kAdvert, .tone = ui::Tone::kConfirm, .round = true});
  ui::Upright(stop.Owner(), {ui::kTopRight, {-14, -8}, {150, 46}});
  stop.clicked.Bind(claim, &ClaimFingetTrigger::GetReward);
}

Button& AddPassedPanel(Object& screen, MissionCanvas& canvas) {
  // The bonus needle stands along the card's foot, under the claim.
  constexpr float kNeedleRoom = 130.f, kUprightNeedleRoom = 150.f;
  Object& card = Card(screen, "MissionCompleted", {760, 470 + kNeedleRoom});
  ui::Upright(card, {ui::kCentre, {}, {kUprightCardWidth, 740 + kUprightNeedleRoom}});
  canvas._missionPassedPanel = card.Parent();
  ui::Upright(ui::Shape(card, "Glow", {ui::kLeft, {-4, 30 + kNeedleRoom / 2}, {280, 280}}, ui::shape::Glow(),
                        ui::colour::kAmber.WithAlpha(0.4f))
                  .Owner(),
              {ui::kTop, {0, -62}, {280, 280}});
  canvas._missionPassedCharacterImage = AddPortrait(card, 30 + kNeedleRoom / 2);
  AddCardTitle(card, "MISSION PASSED");
  canvas._passedProgressionIcons = AddProgressionIcons(card, {ui::kTopRight, {-28, -26}, {52, 52}});
  Object& text = ui::Group(card, "PassedText", {ui::kTopLeft, {272, -96}, {450, 130}});
  ui::Upright(text, {ui::kTopLeft, {26, -332}, {kUprightInner, 130}});
  ui::Label(text, "Text", ui::Inside(), "", {.size = ui::type::kHeading, .align = ui::kAlignTopLeft, .wraps = true});
  canvas._passedIntroductions = text;
  canvas._missionPassedRewardsLayout = AddRewards(card, {ui::kBottomLeft, {272, 118 + kNeedleRoom}, {450, 56}}, true);
  ui::Upright(*canvas._missionPassedRewardsLayout,
              {ui::kBottomLeft, {26, 164 + kUprightNeedleRoom}, {kUprightInner, 56}});
  canvas._missionPassedRewardsLayout->Get<Layout>()->align = {0, 0.5f};
  canvas._passedClaimText =
      ui::Label(card, "ClaimPay", {ui::kBottomLeft, {272, 180 + kNeedleRoom}, {450, 30}}, "",
                {.size = ui::type::kCaption, .colour = ui::colour::kAmber, .align = ui::kAlignLeft});
  ui::Upright(canvas._passedClaimText->Owner(), {ui::kBottomLeft, {26, 228 + kUprightNeedleRoom}, {kUprightInner, 30}});
  Object& hint = ui::Group(card, "ClaimHint", ui::Place{ui::kBottomRight, {-24, 36 + kNeedleRoom}, {160, 48}}.Hidden());
  // Upright, above the claim button, which then spans the hint's side too.
  ui::Upright(hint, {ui::kBottomRight, {-24, 106 + kUprightNeedleRoom}, {160, 48}});
  ui::Picture(hint, "Finger", {ui::kLeft, {}, {40, 40}}, ui::icon::kTouch, ui::colour::kAmber);
  ui::Label(hint, "Words", {ui::kRight, {}, {112, 44}}, "Tap to collect",
            {.size = ui::type::kCaption, .colour = ui::colour::kAmber, .align = ui::kAlignLeft, .wraps = true});
  canvas._missionPassedPanel->Add<MissionPassedClaimerFinger>().Next = hint;
  AddClaimNeedle(card, canvas);
  Button& claim =
      ui::Button(card, "ClaimButton", {ui::kBottom, {0, 24 + kNeedleRoom}, {300, 72}},
                 {.text = "CLAIM", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .round = true, .sound = 3});
  ui::Upright(claim.Owner(), {ui::kBottom, {0, 24 + kUprightNeedleRoom}, {300, 72}});
  return claim;
}

Object& AddBedIcon(Object& screen, Image*& picture, Text*& count) {
  // In the phone's line, after the cards' button and the finds' counters of a map that has them.
  Object& chip = Chip(screen, "BedLoad", ui::Place{ui::kTopLeft, {ui::kMargin + 420, -100}, {150, 56}}.Hidden());
  ui::Upright(chip, {ui::kTopLeft, {ui::kMargin, -168}, {150, 56}});
  ui::Picture(chip, "Trailer", {ui::kLeft, {10, 0}, {34, 34}}, ui::icon::kTrailer, ui::colour::kMuted);
  picture = &ui::Picture(chip, "Cargo", {ui::kLeft, {48, 0}, {40, 40}}, nullptr);
  count = &ui::Label(chip, "Count", {ui::kRight, {-12, 0}, {50, 40}}, "",
                     {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  return chip;
}

/// A flat arrow pointing along +z, a little over a metre long, its faces up and down: a broad, bright head on a duller
/// shaft with a dark, flared tail. The guide turns a face to the camera, so that its outline is an arrow's from every
/// view, ahead and behind too, where a round arrow shows only its end; and the bright end is its head in every view.
void Arrow(mesh::Builder& b) {
  constexpr float kScale = 1.3f;  // a little over a metre long, as wide as a roof rack
  constexpr float kBevel = 0.012f;
  auto scaled = b.At({}, {}, Vec3{kScale});
  const Colour amber = ui::colour::kAmber, dark = amber.Shaded(0.45f);
  b.Paint(amber.Shaded(0.72f))
      .Extrude(mesh::Symmetric({{0.085f, -0.4f}, {0.085f, 0.02f}}), mesh::Axis::kY, -0.035f, 0.035f, kBevel);
  b.Paint(dark).Extrude(mesh::Symmetric({{0.17f, -0.5f}, {0.085f, -0.36f}}), mesh::Axis::kY, -0.045f, 0.045f, kBevel);
  b.Paint(amber).Extrude(mesh::Symmetric({{0.28f, 0.f}, {0.f, 0.56f}}), mesh::Axis::kY, -0.055f, 0.055f, kBevel);
}

}  // namespace

SpritePtr CargoIcon(QuestType type) {
  static const SpritePtr stone = LumpsIcon(Rgb(0xB9B3A6)), iron = LumpsIcon(Rgb(0x9A4F32)),
                         sand = LumpsIcon(Rgb(0xE2C88E));
  switch (type) {
    case QuestType::Log:
      return LogIcon();
    case QuestType::Stone:
      return stone;
    case QuestType::Iron:
      return iron;
    case QuestType::Hay:
      return HayIcon();
    case QuestType::SugarCane:
      return CaneIcon();
    case QuestType::Box:
      return BoxIcon();
    case QuestType::Chement:
      return CementIcon();
    case QuestType::Brick:
      return BrickIcon();
    case QuestType::Container:
      return ContainerIcon();
    case QuestType::BoatParts:
      return BoatPartsIcon();
    case QuestType::Sand:
      return sand;
    case QuestType::None:
      break;
  }
  return ui::icon::kCargo;
}

MissionScreens AddMissionScreens(Scene& scene, const std::vector<QuestType>& rows) {
  Object& root = scene.Add("MissionScreens");
  Object& hud = ui::SafeArea(ui::Screen(root.AddChild("Hud"), ui::order::kHud + 1));
  // Along the top of a wide screen, in a line: the checklist's rows, the steps' button and the step to do now.
  Object& line = ui::Row(hud, "JobLine", {ui::kTopLeft, {ui::kMargin, -176}, {0, kRowHeight}}, 10);
  line.Get<Layout>()->align = {0, 0.5f};
  line.Get<Layout>()->fitsContent = true;
  // Upright, a strip along the screen's top edge, from which each of them keeps a place of its own.
  ui::Upright(line, {ui::kAlongTop, {}, {}}, 1);
  DeliveryItems& checklist = AddChecklist(line, rows);
  ResourceManager& prompt = AddLoadPrompt(hud);
  Image* picture = nullptr;
  Text* count = nullptr;
  Object& bedIcon = AddBedIcon(hud, picture, count);
  // Beside the checklist, while a mission is tracked: its steps can be read again at any time.
  Button& jobCard = ui::Button(line, "JobCard", ui::Sized(128, 48).Hidden(),
                               {.text = "STEPS", .icon = ui::icon::kList, .tone = ui::Tone::kGlass, .round = true});
  // Upright, at the end of the step's line, above the checklist.
  OwnPlaceUpright(jobCard.Owner(), {ui::kTopRight, {-ui::kMargin, -238}, {128, 48}});
  // Beside it, or across an upright screen above the checklist: the step to do now.
  // Upright the line is narrow: a long step breaks into lines rather than shrink out of reading.
  Object& next = Chip(line, "NextStep", ui::Sized(500, 48).Hidden());
  OwnPlaceUpright(next, {ui::kAlongTop, {-(128 + 10) / 2.f, -238}, {-2 * ui::kMargin - 128 - 10, kUprightStepHeight}});
  ui::Picture(next, "Icon", {ui::kLeft, {10, 0}, {30, 30}}, ui::icon::kNavigation, ui::colour::kAmber);
  Text& step = ui::Label(next, "Text", {ui::kLeft, {48, 0}, {440, 40}}, "", {.align = ui::kAlignLeft, .wraps = true});
  TextStyle lines = step.Style();
  lines.lineHeight = kStepLineHeight;
  step.SetStyle(lines);
  ui::Upright(next.Child(1), {{{0, 0.5f}, {1, 0.5f}, {0, 0.5f}}, {48, 0}, {-58, kUprightStepHeight - 4}});

  Object& panels = ui::Screen(root.AddChild("Panels"), ui::order::kMenus + 1);
  MissionCanvas& canvas = panels.Add<MissionCanvas>();
  AddStartPanel(panels, canvas);
  Button& claim = AddPassedPanel(panels, canvas);
  KOV_NotificationManager::WaitFor(*canvas._missionPassedPanel);
  return {checklist, prompt, canvas, *canvas._missionPassedPanel, claim, bedIcon, *picture, *count, jobCard, next};
}

MissionHelper_Arrow& AddGuidanceArrow(Object& camera, Scene& scene, Object& character) {
  MissionHelper_Arrow& guide = AddGuidanceArrow(camera, scene);
  HoverOverWalker(guide, scene, character);
  return guide;
}

void HoverOverWalker(MissionHelper_Arrow& arrow, Scene& scene, Object& character) {
  constexpr float kOverTheHead = 2.3f;  // metres over the feet; the cap's top stands at about 1.75
  arrow.onFoot = character.AddChild(std::string(MissionHelper_Arrow::kHoverPoint), {0, kOverTheHead, 0});
  // The markers' distances are the walker's too, as the arrow's way is.
  const auto markers = std::ranges::find(scene.Roots(), "Markers", &Object::Name);
  if (markers != scene.Roots().end()) {
    if (const Ref<IndicatorManager> manager = (*markers)->Get<IndicatorManager>()) manager->walker = character;
  }
}

MissionHelper_Arrow& AddGuidanceArrow(Object& camera, Scene& scene) {
  MissionHelper_Arrow& guide = camera.AddChild("GuidanceArrow").Add<MissionHelper_Arrow>();
  // Over the car's roof, or the character's head, below the chase camera's eye, so that it is seen from above.
  guide.arrowParent = scene.Add("HoveringArrow");
  guide.arrowParent->SetActive(false);
  guide.arrow =
      mesh::AddPart(*guide.arrowParent, "Pointer", mesh::Cached("guidance arrow", Arrow), mesh::Finish::kPaint);

  // Over the markers, which keep clear of it.
  Object& hud = ui::SafeArea(ui::Screen(scene.Add("ArrowMark"), ui::order::kMarkers + 1));
  guide.TargetImage = Chip(hud, "TargetImage", ui::Place{ui::kTop, {0, -ui::kMargin}, {64, 40}}.Hidden());
  ui::Picture(*guide.TargetImage, "Icon", ui::Inside(6), ui::icon::kNavigation, ui::colour::kAmber);
  return guide;
}

}  // namespace content::screens
