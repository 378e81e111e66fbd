/*
 * Builds the level badge with its XP bar, the popup for gained XP and the level-up show, and hands
 * their parts to a LevelSystem. Some parts are handed over as references, while others are found
 * by their place among the children, so the order of the Add calls and the empty spacers matter.
 * Things that should lie underneath go into the first child, Behind. Decorations outside the panel
 * that LevelSystem switches on are tied to it with ShowAlong.
 */
#include "content/screens/common/level_bar.h"

#include "content/kit/sound/interface_sounds.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/common/motion.h"
#include "engine/audio/sound_source.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace content::screens {
namespace {

// Measured from the parent's centre; moving it shifts the panel, its backdrop, the reward and the
// welcome line together.
const Vec2 kShowCentre{0, 130};

// For example, the welcome line's offset of {0, -206} puts it at {0, -76} from the centre.
ui::Place InShow(Vec2 offset, Vec2 size) { return {ui::kCentre, kShowCentre + offset, size}; }

// The badge overlaps the plate: the plate begins at 270 - 240 = 30 and the badge ends at 64. The
// caption, 40 into the plate, starts at 70 and so stays clear of it.
void AddBar(Object& root, LevelSystem& levels) {
  Object& bar = ui::Group(root, "Bar", {ui::kTopLeft, {ui::kMargin, 8 - ui::kMargin}, {270, 64}});
  Object& plate =
      ui::Shape(bar, "Plate", {ui::kRight, {}, {240, 48}}, ui::shape::Plate(ui::colour::kGlass, 24)).Owner();
  ui::Label(plate, "Caption", {ui::kTopLeft, {40, -6}, {80, 18}}, "XP",
            {ui::type::kCaption, ui::colour::kMuted, Font::kBlack, ui::kAlignLeft});
  levels.XpText = ui::Label(plate, "XpText", {ui::kTopRight, {-20, -5}, {104, 20}}, "",
                            {.size = ui::type::kCaption, .align = ui::kAlignRight});
  levels.backXpBar = ui::Bar(plate, "XpBar", {ui::kBottomLeft, {39, 9}, {183, 12}}, ui::colour::kText);
  levels.backXpBar->Owner().SetName("backXpBar");
  // A child of the back bar and inset by nothing, so the two bars match in size and the amber one
  // lies on top.
  levels.frontXpBar =
      ui::Shape(levels.backXpBar->Owner(), "frontXpBar", ui::Inside(), ui::shape::Gloss(), ui::colour::kAmber);
  Object& badge = ui::Picture(bar, "Badge", {ui::kLeft, {}, {64, 64}}, ui::picture::Badge()).Owner();
  levels.levelText = ui::Label(badge, "levelText", ui::Inside({13, 4, 13, 0}), "", {.size = 20, .font = Font::kBlack});
}

void AddSparkle(Object& root, LevelSystem& levels) {
  // Anchored to the top left corner but placed by its middle, which is the badge's: the bar's top
  // at 8 - kMargin less half of 64 gives -kMargin - 24. The rays therefore turn about the badge.
  const Anchor corner{{0, 1}, {0, 1}};
  Object& rays =
      ui::Shape(root, "XpParticle", ui::Place{corner, {ui::kMargin + 32, -ui::kMargin - 24}, {150, 150}}.Hidden(),
                ui::shape::Rays(), ui::colour::kAmber)
          .Owner();
  Spin(rays, 70);
  levels.XpParticle = rays;
}

// Starts 10 to the right of the bar, which is 270 wide. The clip sits on the popup but moves only
// Row, and runs anew each time the popup is shown.
void AddGainPopup(Object& root, LevelSystem& levels) {
  Object& popup =
      ui::Group(root, "gainedXp", ui::Place{ui::kTopLeft, {ui::kMargin + 280, -ui::kMargin}, {160, 48}}.Hidden());
  Object& row = ui::Group(popup, "Row");
  ui::Picture(row, "Star", {ui::kLeft, {}, {40, 40}}, ui::picture::Star());
  levels.gainedXp = popup;
  levels.gainedXpText = ui::Label(row, "gainedXpText", ui::Inside({46, 0, 0, 0}), "",
                                  {ui::type::kHeading, ui::colour::kAmber, Font::kBlack, ui::kAlignLeft, false, true});
  // Fade writes the alpha through this group, so Row must have one before the clip plays.
  row.Add<WidgetGroup>();
  AnimationClip& clip = Play(popup, "XpGainTex", 2.f).Scale("Row", Pop(0.f));
  // Fully visible until 1.6 s, then gone at 2 s, where the clip ends.
  Fade(clip, "Row", {{0.f, 1.f}, {1.6f, 1.f}, {2.f, 0.f}});
}

/// The new level's number and the reward. They come with the panel, but the game looks for them beside it.
void AddRewards(Object& root) {
  // The empty spacer takes child 0, so Line is child 1, and within it Number is child 1. Adding or
  // removing a child shifts these places.
  Object& holder = ui::Group(root, "NewLevel");
  ui::Group(holder, "Spacer");
  Object& line = ui::Group(holder, "Line", InShow({0, -206}, {300, 40}).Hidden());
  ui::Label(line, "Caption", ui::Inside({0, 0, 70, 0}), "WELCOME TO LEVEL",
            {.align = ui::kAlignRight, .outlined = true});
  // Starts at 238, 8 after the caption's right edge at 300 - 70 = 230.
  ui::Label(line, "Number", ui::Inside({238, 0, 0, 0}), "",
            {32, ui::colour::kAmber, Font::kBlack, ui::kAlignLeft, false, true});

  Object& rewards = ui::Group(root, "Rewards");
  ui::Group(rewards, "Spacer");
  ui::Picture(rewards, "RewardIcon", InShow({0, -280}, {88, 88}).Hidden(), ui::picture::GiftBox());
  Object& glow = ui::Shape(rewards, "RewardGlow", InShow({0, -280}, {220, 220}).Hidden(), ui::shape::Glow(),
                           ui::colour::kAmber.WithAlpha(0.45f))
                     .Owner();
  // Line lies in another branch than the glow, yet appears and vanishes with it, so only the glow
  // has to be switched.
  ShowAlong(line, glow);
}

void AddLevelUpPanel(Object& root) {
  Object& panel = ui::Group(root, "LevelUp", InShow({}, {560, 300}).Hidden());
  // The game wants the two texts first, and they have to lie on top: so the backdrop is a sibling that follows along.
  ui::Title(panel, "Completed", {ui::kCentre, {0, 4}, {96, 90}}, "", 68);
  ui::Label(panel, "Slogan", {ui::kCentre, {0, -164}, {520, 36}}, "", {.size = ui::type::kHeading, .outlined = true});
  ui::Label(panel, "Heading", {ui::kCentre, {0, -116}, {520, 60}}, "LEVEL COMPLETE",
            {46, ui::colour::kAmber, Font::kBlackItalic, {0.5f, 0.5f}, false, true});
  // The number springs up from 0.15 s to 0.51 s and the heading from 0.4 s to 0.76 s, both within
  // the clip's second.
  Play(panel, "LevelTextAnim", 1.f).Scale("Completed", Pop(0.15f)).Scale("Heading", Pop(0.4f));

  // Child 0 is Behind, so the backdrop is drawn below the bar and the panel. With a size of zero,
  // its children are centred on a single point.
  Object& backdrop = ui::Group(root.Child(0), "Backdrop", InShow({}, {0, 0}).Hidden());
  ui::Shape(backdrop, "Shade", {ui::kCentre, {0, -110}, {1100, 800}}, ui::shape::Glow(), ui::colour::kWell);
  Spin(ui::Shape(backdrop, "Rays", ui::Sized(420, 420), ui::shape::Rays(), ui::colour::kAmber).Owner(), 25);
  ui::PopIn(ui::Picture(backdrop, "Badge", ui::Sized(170, 170), ui::picture::Badge()).Owner());
  ShowAlong(backdrop, panel);
}

// Adds a new source each time, even on an object that has one, so the pickup and the looping
// typing sound keep separate clips and settings.
SoundSource& AddSource(Object& object, sound::Cue cue) {
  SoundSource& source = object.Add<SoundSource>();
  source.clip = sound::InterfaceSound(cue);
  return source;
}

}  // namespace

LevelSystem& AddLevelBar(Object& parent) {
  Object& root = ui::Group(parent, "Level");
  root.Add<SoundSource>();
  LevelSystem& levels = root.Add<LevelSystem>();
  levels.additionMultiplier = kXpAddition;
  levels.powerMultiplier = kXpPower;
  levels.divisionMultiplier = kXpDivision;
  levels.maxLevel = 50;

  // The children's order is the one that LevelSystem describes.
  Object& behind = ui::Group(root, "Behind");
  // Behind must exist first: AddLevelUpPanel reaches it as child 0. After it come Bar, gainedXp,
  // NewLevel, Rewards and LevelUp, as children 1 to 5.
  AddSparkle(behind, levels);
  AddBar(root, levels);
  AddGainPopup(root, levels);
  AddRewards(root);
  AddLevelUpPanel(root);

  levels.levelUpSound = sound::InterfaceSound(sound::Cue::kFanfare);
  levels.xpSound = AddSource(behind, sound::Cue::kPickup);
  levels.UI_Source = AddSource(behind, sound::Cue::kTyping);
  levels.UI_Source->loop = true;
  return levels;
}

}  // namespace content::screens
