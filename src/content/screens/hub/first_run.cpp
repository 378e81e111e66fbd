/*
 * Builds the cover screen for a new player: the illustrated story and the dialog that asks for a
 * name. The pictures, captions and typing sound are handed to a StartingUI on the screen, which
 * gets the skip button's clicks too. The dialog passes typing and saving to a
 * MyPlayerNameInputField on its text field. The saved name is the link to the rest of the hub: it
 * is read back from the preferences into the caller's label, once at the start and again after
 * each save.
 */
#include "content/screens/hub/first_run.h"

#include "content/kit/sound/interface_sounds.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/art/illustrations.h"
#include "engine/audio/sound_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/input_field.h"
#include "game/foundation/flow/first_run.h"
#include "game/foundation/flow/player_name_field.h"
#include "game/foundation/flow/starting_ui.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::screens {
namespace {

// One caption for each story page, in the order of the pictures. The array is sized by the art's
// page count, so a page without a caption here would leave a null pointer at the end.
constexpr std::array<const char*, art::kStoryPages> kCaptions{
    "Rarezaz was once the busiest valley on the coast.\nTimber, stone and iron rolled down to the harbour day and "
    "night.",
    "Then came the great storm. It took the bridge and buried the roads in mud.\nOne by one, the trucks stopped "
    "coming.",
    "Now your grandfather has left you his workshop, and in it\nan old 4×4 that never learnt to give up.",
    "Fill the tank and check the winch.\nThe valley needs a driver, and that driver is you.",
};
constexpr float kRestingScale = 0.9f;  ///< Where StartingUI puts a picture back.
constexpr int kLongestName = 16;

// At a scale of 0.9 the overhang is (1 / 0.9 - 1) / 2, about 0.056 of the screen on each side. The
// picture is then 1.111 screens wide, and 0.9 of that is exactly one.
void AddPictures(Object& panel, StartingUI& story) {
  // Larger than the screen, so that it fits exactly at its resting scale.
  const float overhang = (1.f / kRestingScale - 1.f) / 2;
  const ui::Place place{{Vec2{-overhang}, Vec2{1.f + overhang}}};
  // Sized in advance because the loop fills it from the last page to the first, while each
  // picture's index must stay its page number.
  story.Resimler.resize(kCaptions.size());
  // The first page lies on top.
  for (int page = art::kStoryPages - 1; page >= 0; --page) {
    Image& picture = ui::Shape(panel, fmt::format("Resimler[{}]", page), place, art::StoryPage(page));
    picture.fit = Image::Fit::kCover;
    picture.Owner().SetLocalScale(Vec3{kRestingScale});
    story.Resimler[page] = picture;
  }
}

// The order of creation is the order of drawing: pictures, then the shade that sets off the words,
// then the words and the skip button.
void AddStory(Object& screen, StartingUI& story) {
  Object& panel = ui::Scrim(screen, "Story", false);
  panel.Get<Image>()->colour = ui::colour::kWell;
  AddPictures(panel, story);
  ui::Shape(panel, "Shade", {ui::kAlongBottom, {}, {0, 190}}, ui::shape::Fade(), ui::colour::kScrim);
  Object& safe = ui::SafeArea(panel);
  for (const char* caption : kCaptions) {
    // Taken before the caption is added, so the numbering starts at 0 and matches the index in
    // both vectors.
    const std::string name = fmt::format("ResimYazilar[{}]", story.Yazilar.size());
    story.Yazilar.emplace_back(caption);
    Text& words = ui::Label(safe, name, {ui::kBottom, {0, 34}, {1100, 80}}, "",
                            {.size = ui::type::kHeading, .align = ui::kAlignTopLeft, .wraps = true});
    // Upright, the words keep to the margins and wrap onto more lines.
    ui::Upright(words.Owner(), {ui::kAlongBottom, {0, 34}, {-2 * ui::kMargin, 150}});
    // The label is left empty; its caption waits at the same index in `Yazilar`.
    story.ResimYazilar.emplace_back(words);
  }
  ui::Button(safe, "SkipStory", {ui::kTopRight, Vec2{-ui::kMargin}, {148, 56}},
             {.text = "SKIP", .icon = ui::icon::kSkip, .tone = ui::Tone::kGlass, .round = true})
      .clicked.Bind(story, &StartingUI::HikayeyiGec);

  // Sits on the screen, not on the story's panel. It is only prepared here, with its clip and
  // looping set, and not started.
  story.UI_Source = screen.Add<SoundSource>();
  story.UI_Source->clip = sound::InterfaceSound(sound::Cue::kTyping);
  story.UI_Source->loop = true;
}

// Reads the stored name, not the text field, so it shows a new name only after that has been
// saved. An empty one becomes "Driver".
void ShowSavedName(Text& label) {
  const std::string name = Preferences::GetString(first_run::kUserNameKey);
  label.SetValue(name.empty() ? "Driver" : name);
}

// Returns the dialog's root, the object to switch on and off; the card inside it is only moved.
Object& AddNamePanel(Object& screen, Text& shownName) {
  const ui::DialogParts dialog = ui::Dialog(screen, "NamePanel", "WHO IS DRIVING?", {600, 330});
  // High up, clear of a phone's keyboard.
  dialog.card.Get<Widget>()->SetAnchoredPosition({0, 90});

  // The first three children are the ones that MyPlayerNameInputField describes.
  InputField& field =
      ui::Field(dialog.body, "NameField", {ui::kAlongTop, {0, -42}, {0, 72}}, "Tap to type your name", kLongestName);
  Button& save = ui::Button(dialog.body, "SaveName", {ui::kBottomRight, {}, {240, 72}},
                            {.text = "SAVE", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm});
  Object& onceSaved = ui::Group(dialog.body, "OnceSaved", ui::Inside().Hidden());
  // Stands at the top but is created fourth, so that it doesn't shift the three children before
  // it.
  ui::Label(dialog.body, "Prompt", {ui::kAlongTop, {}, {0, 30}},
            "The valley will want to know your name. Two letters will do.",
            {19, ui::colour::kMuted, Font::kMedium, ui::kAlignLeft});

  MyPlayerNameInputField& name = field.Owner().Add<MyPlayerNameInputField>();
  field.changed.Bind(name, &MyPlayerNameInputField::SetPlayerName);
  save.clicked.Bind(name, &MyPlayerNameInputField::SavePlayerName);
  // Bound after SavePlayerName because it reads the stored name back; the other way round, the
  // label would show the previous one.
  save.clicked.Bind(shownName, [&shownName] { ShowSavedName(shownName); });
  save.clicked.Bind(dialog.root, &Object::SetActive, false);
  // Enter does what the save button would, when it may.
  field.submitted.Bind(save, [&save](const std::string&) {
    // Raises the button's own event, so that saving, refreshing the label and closing the dialog
    // all happen as on a tap.
    if (save.Owner().IsActive() && save.IsUsable()) save.clicked.Raise();
  });
  // Centred on the field's height: the field spans 42 to 114 from the top, this button 52 to 104.
  ui::Button(onceSaved, "EditName", {ui::kTopRight, {-10, -52}, {52, 52}}, {.icon = ui::icon::kEdit})
      .clicked.Bind(name, &MyPlayerNameInputField::SelectPlayerName);
  // Closes the dialog without calling SavePlayerName, so the stored name and the label stay as
  // they were.
  ui::Button(onceSaved, "KeepName", {ui::kBottomLeft, {}, {240, 72}}, {.text = "CANCEL", .sound = button_sound::kBack})
      .clicked.Bind(dialog.root, &Object::SetActive, false);
  return dialog.root;
}

}  // namespace

// The name panel is added after the story on the same screen, so it lies above it. The result
// holds references into that screen and is valid only as long as the screen is.
FirstRun AddFirstRun(Scene& scene, Text& shownName) {
  Object& screen = ui::Screen(scene.Add("First Run"), ui::order::kCover);
  StartingUI& story = screen.Add<StartingUI>();
  AddStory(screen, story);
  ShowSavedName(shownName);
  return {story, AddNamePanel(screen, shownName)};
}

}  // namespace content::screens
