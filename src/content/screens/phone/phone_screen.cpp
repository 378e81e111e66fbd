/*
 * Builds the phone out of scene objects and hands the parts that change to Telefon, which works
 * them from then on. AddPhone makes the hub and the panel, then a main screen of three pages, a
 * call screen, and a ringing notification on a screen of its own. Two MenuActivers share the
 * switching: the outer one changes between main and call screen, the inner one between the pages.
 * Order matters: the tabs come before the levels page, and Telefon's Panel is set before the ring
 * is built. Several parts are looked up by child index or name, so neither is free to change.
 */
#include "content/screens/phone/phone_screen.h"

#include "content/kit/sound/interface_sounds.h"
#include "content/kit/sound/radio_tracks.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/common/motion.h"
#include "content/screens/driving/hud_parts.h"
#include "content/screens/record_sleeves.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/ui/menus.h"
#include "game/missions/hud/mission_panels.h"
#include "game/missions/phone/level_rewards.h"
#include "game/missions/phone/phone.h"

using namespace engine;

namespace content::screens {
namespace {

// The screen inside is inset by 12 on each side, which leaves 446 by 666. The three lists take
// their height from this too: 690 - 262 = 428.
const Vec2 kHandset{470, 690};
constexpr float kListWidth = 404.f;
// Used for the tabs themselves and for the space kept free under the pages, so the two move
// together.
constexpr float kTabHeight = 72.f;
// Printed on the reward cells by AddLevels. Only the text is passed on, so a change here alters
// what a cell says and nothing else.
constexpr int kTokensInACell = 5, kKitsInACell = 3, kGearInACell = 5;

ui::Lettering Small(Colour colour = ui::colour::kMuted) {
  return {.size = ui::type::kCaption, .colour = colour, .align = ui::kAlignLeft};
}

// The contact list

/// Its children are the chevron, then the portrait and the words.
Object& AddContactRow(Object& list, const Contact& contact) {
  // The object's name loses its spaces, so "Ann Lee" becomes "AnnLee", while the label below keeps
  // the name as written.
  std::string name = contact.name;
  std::erase(name, ' ');
  Object& row = ui::Panel(list, name, ui::Sized(kListWidth, 110), ui::colour::kCard, 18);
  // The whole row takes the press. Nothing is bound to it here: AddContacts passes the row to
  // Telefon as the contact's CharacterButton.
  row.Add<Button>();
  // It turns about its middle.
  const Anchor corner{{1, 1}, {1, 1}, {0.5f, 0.5f}};
  // Made before the rest of the row to stay its first child; anything added above it would shift
  // the index.
  ui::Picture(row, "Chevron", {corner, {-32, -32}, {36, 36}}, ui::icon::kExpand, ui::colour::kMuted);
  // The disc shows as a rim of 2 around the portrait: it runs from 12 to 96 across, the portrait
  // from 14 to 94. The words start at 108, clear of both.
  ui::Shape(row, "Backdrop", {ui::kTopLeft, {12, -12}, {84, 84}}, ui::shape::Disc(), ui::colour::kWell);
  ui::Picture(row, "Portrait", {ui::kTopLeft, {14, -14}, {80, 80}}, Portrait(contact.looks));
  ui::Label(row, "Name", {ui::kTopLeft, {108, -16}, {240, 30}}, contact.name,
            {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignLeft});
  ui::Label(row, "Role", {ui::kTopLeft, {108, -48}, {240, 24}}, contact.role, Small(ui::colour::kAmber));
  return row;
}

/// Under the contact's row while it is unfolded: who the contact is and what they need.
Object& AddContactStory(Object& list, const Contact& contact) {
  std::string story;
  // The lines are joined by single spaces. The first one gets none in front, because the story is
  // still empty then.
  for (const std::string& line : contact.story) story += (story.empty() ? "" : " ") + line;
  // As high as its lines at their full size, however many the contact has.
  constexpr Insets kInside{14, 8, 14, 10};
  // The height of 0 only holds until the text has been measured, which needs the label's style and
  // so the label itself.
  Object& panel = ui::Panel(list, "Story", ui::Sized(kListWidth, 0), ui::colour::kCard, 18);
  Text& text =
      ui::Label(panel, "Text", ui::Inside(kInside), story,
                {.size = ui::type::kCaption, .colour = ui::colour::kText, .align = ui::kAlignTopLeft, .wraps = true});
  // The words wrap within 404 - 28 = 376. The height is rounded up so that the last line is not
  // cut: a measured 61.2 gives 62 + 18 = 80 for the panel.
  const float lines = MeasureText(story, text.Style(), kListWidth - kInside.Total().x).y;
  panel.Get<Widget>()->SetSizeOffset({kListWidth, std::ceil(lines) + kInside.Total().y});
  panel.SetActive(false);
  return panel;
}

/// Its child 0 is the description and child 1 the markers: open, tracking, done.
Object& AddMissionButton(Object& list, const MissionConfig& mission, Telefon& phone) {
  // The description and the markers must be made first and in this order, to keep their child
  // indices. The pay line comes last for that reason, though it stands at the lower left.
  Object& button = ui::Panel(list, mission.saveSlot, ui::Sized(kListWidth, 148), ui::colour::kWell, 16);
  ui::Label(button, "Description", {ui::kTopLeft, {18, -12}, {230, 50}}, mission.description,
            {.size = ui::type::kBody, .align = ui::kAlignLeft, .wraps = true});
  // The three markers share this one place, so they would overlap if more than one were shown.
  // STOP and STEPS are each 48 high, which leaves 28 between them. The words at the left end at
  // 248 and the markers begin at 404 - 12 - 140 = 252, so there is hardly room to widen either.
  Object& markers = ui::Group(button, "Markers", {ui::kRight, {-12, 0}, {140, 124}});
  // Receives the TRACK and STOP buttons, which have nothing bound to them here. STEPS is bound
  // straight to the phone, with no mission passed along.
  TelefonGorev& binder = button.Add<TelefonGorev>();
  Object& open = ui::Group(markers, "Open");
  binder.StartTracking = ui::Button(open, "StartTracking", ui::Inside(),
                                    {.text = "TRACK",
                                     .icon = ui::icon::kNavigation,
                                     .tone = ui::Tone::kConfirm,
                                     .round = true,
                                     .textSize = ui::type::kBody});
  Object& tracking = ui::Group(markers, "Tracking");
  binder.StopTracking = ui::Button(tracking, "StopTracking", {ui::kTop, {}, {140, 48}},
                                   {.text = "STOP", .icon = ui::icon::kStop, .tone = ui::Tone::kDanger, .round = true});
  ui::Button(tracking, "JobSteps", {ui::kBottom, {}, {140, 48}},
             {.text = "STEPS", .icon = ui::icon::kList, .tone = ui::Tone::kInfo, .round = true})
      .clicked.Bind(phone, &Telefon::ShowJobCard);
  Object& done = ui::Group(markers, "Done");
  ui::Picture(done, "Tick", {ui::kLeft, {6, 0}, {40, 40}}, ui::icon::kCheckCircle, ui::colour::kGreen);
  ui::Label(done, "Word", {ui::kRight, {-4, 0}, {86, 40}}, "DONE",
            {.size = ui::type::kBody, .colour = ui::colour::kGreen, .font = Font::kBlack});
  // No progress is known while building, so no marker is chosen yet.
  for (Object* marker : {&open, &tracking, &done}) marker->SetActive(false);
  ui::Label(button, "Pay", {ui::kBottomLeft, {18, 8}, {230, 70}}, mission_pay::Line(mission),
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignTopLeft, .wraps = true});
  button.SetActive(false);
  return button;
}

// The list runs contact by contact: the row, its story, then its mission buttons. The stories and
// the buttons start switched off, so at first only the contact rows show.
void AddContacts(Object& page, Telefon& phone, const std::vector<Contact>& contacts) {
  ui::Title(page, "Heading", {ui::kTopLeft, {24, -18}, {300, 44}}, "CONTACTS", ui::type::kHeading, ui::kAlignLeft);
  ScrollView& scroll = ui::ScrollList(page, "ContactList", {ui::kAlongBottom, {0, 8}, {-24, kHandset.y - 262}},
                                      Layout::Flow::kColumn, 10);
  phone.contactsScroll = scroll;
  Object& list = scroll.content->Owner();
  for (const Contact& contact : contacts) {
    // The reference points into phone.Missions, so nothing in the rest of the loop body may add to
    // that list: growing it could leave the reference dangling.
    MissionConfigChar& entry = phone.Missions.emplace_back();
    entry.CharacterButton = AddContactRow(list, contact);
    entry.Story = AddContactStory(list, contact);
    // Copied in the same order in which the buttons are made below, so button i belongs to mission
    // i.
    entry.characterMissions = contact.missions;
    for (const MissionConfig& mission : contact.missions)
      entry.missionButtons.emplace_back(AddMissionButton(list, mission, phone));
  }
}

// The level rewards

PhoneLvlSystem::Cell AddCell(Object& row, int column, const PhoneLvlSystem& page) {
  // One colour for each column, in the order of the headings ELITE, MEMBER, FREE. The column
  // indexes this array directly and must stay below 3; a further column would also need a heading
  // and a wider row.
  static constexpr Colour kColumns[] = {Rgb(0x8A5CC2), Rgb(0x3C8DBF), ui::colour::kCard};
  Object& cell = ui::Group(row, "Cell", ui::Sized(92, 86));
  Button& claim = ui::Button(cell, "Claim", ui::Inside(), {.tone = ui::Tone::kNeutral});
  // Replaces the colour that the neutral tone gave the button, so that the cell shows its column.
  claim.Owner().Get<Image>()->colour = kColumns[column];
  // A first picture only. The page's icons must be filled before any cell is made, as this reads
  // one of them.
  Image& icon = ui::Picture(claim.Owner(), "Icon", {ui::kTop, {0, -6}, {50, 50}}, page.icons[PhoneLvlSystem::kGold]);
  // The confetti is hidden separately from the group around it, so showing Claimed brings up the
  // tick alone. The negative inset lets the rays reach 10 past the cell on every side.
  Object& claimed = ui::Group(claim.Owner(), "Claimed", ui::Inside().Hidden());
  ui::Shape(claimed, "Confetti", ui::Inside(-10).Hidden(), ui::shape::Rays(), ui::colour::kAmber.WithAlpha(0.6f));
  ui::Picture(claimed, "Tick", {ui::kTopRight, {-4, -4}, {26, 26}}, ui::icon::kCheckCircle, ui::colour::kGreen);
  Text& amount = ui::Label(claim.Owner(), "Amount", {ui::kBottom, {0, 4}, {86, 24}}, "",
                           {.size = ui::type::kCaption, .font = Font::kBlack});
  return {claim, icon, amount, claimed};
}

// The tab is passed in because the red dot sits on it and not on the page, where it would vanish
// whenever another page is open.
PhoneLvlSystem& AddLevels(Object& page, Object& tab) {
  ui::Title(page, "Heading", {ui::kTopLeft, {24, -18}, {300, 44}}, "LEVEL REWARDS", ui::type::kHeading, ui::kAlignLeft);
  // Under the heading, each column's name stands over its cells: the rows end 12 in from the page, their cells 8 in.
  Object& columns = ui::Group(page, "Columns", {ui::kTopRight, {-20, -53}, {3 * 92 + 16, 22}});
  // A heading every 100 matches the cells below: 92 wide with 8 between them. Three of them make 3
  // * 92 + 16 = 292, the width of both rows.
  for (int column = 0; const char* name : {"ELITE", "MEMBER", "FREE"}) {
    ui::Label(columns, name, {ui::kLeft, {float(column++) * 100, 0}, {92, 22}}, name,
              {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kBlack});
  }
  PhoneLvlSystem& levels = page.Add<PhoneLvlSystem>();
  // Indexed by the Prize values, so the pictures must stand in the order of that enum.
  levels.icons = {ui::picture::GiftBox(), ui::picture::MysteryBox(), ui::picture::Chest(), ui::picture::Coin(),
                  ui::picture::Token(),   ui::picture::RepairKit(),  ui::picture::Gear()};
  levels.LvlPinch = ui::Shape(tab, "LvlPinch", ui::Place{ui::kTopRight, {-10, -6}, {18, 18}}.Hidden(),
                              ui::shape::Disc(), ui::colour::kRed)
                        .Owner();
  ScrollView& scroll =
      ui::ScrollList(page, "LevelList", {ui::kAlongBottom, {0, 8}, {-24, kHandset.y - 262}}, Layout::Flow::kColumn, 8);
  Object& list = scroll.content->Owner();
  for (int r = 0; r < level_row::kCount; ++r) {
    Object& row = ui::Panel(list, fmt::format("Level{}", r + 1), ui::Sized(kListWidth, 104), ui::colour::kWell, 16);
    Object& cells = ui::Row(row, "Cells", {ui::kRight, {-8, 0}, {3 * 92 + 16, 86}}, 8);
    // A reference into LvlContent: no other row may be added while this one is being filled.
    PhoneLvlSystem::Row& shown = levels.LvlContent.emplace_back();
    for (int column = 0; column < level_row::kColumnCount; ++column) {
      shown.cells[size_t(column)] = AddCell(cells, column, levels);
      const PhoneLvlSystem::Prize prize = PhoneLvlSystem::PrizeOf(r, level_row::Column(column));
      // Any prize but the three named here counts as one. A token cell reads "5", a repair kit
      // cell "3", and a gold cell is left blank because its amount is not a fixed count of this
      // file.
      const int count = prize == PhoneLvlSystem::kTokens       ? kTokensInACell
                        : prize == PhoneLvlSystem::kRepairKits ? kKitsInACell
                        : prize == PhoneLvlSystem::kGear       ? kGearInACell
                                                               : 1;
      if (prize != PhoneLvlSystem::kGold) shown.cells[size_t(column)].amount->SetValue(std::to_string(count));
    }
    // The badge ends at 74 and the cells begin at 404 - 8 - 292 = 104. The progress bar fits under
    // the badge, from 12 to 72.
    shown.badge = ui::Picture(row, "Badge", {ui::kLeft, {10, 8}, {64, 64}}, ui::picture::Badge(), ui::colour::kSlate);
    shown.label =
        ui::Label(shown.badge->Owner(), "Label", ui::Inside({10, 4, 10, 0}), "", {.size = 18, .font = Font::kBlack});
    shown.bar = ui::Bar(row, "Progress", {ui::kBottomLeft, {12, 12}, {60, 8}});
  }
  return levels;
}

// The music shop

void AddMusic(Object& page, Telefon& phone, const std::vector<int>& prices) {
  ui::Title(page, "Heading", {ui::kTopLeft, {24, -18}, {300, 44}}, "RADIO TRACKS", ui::type::kHeading, ui::kAlignLeft);
  ScrollView& scroll =
      ui::ScrollList(page, "MusicList", {ui::kAlongBottom, {0, 8}, {-24, kHandset.y - 262}}, Layout::Flow::kColumn, 8);
  Object& list = scroll.content->Owner();
  // Hidden at first, and handed to the phone to show in place of the rows.
  phone.AllMusicOwned = ui::Label(page, "AllMusicOwned", ui::Place{ui::kCentre, {0, 0}, {360, 60}}.Hidden(),
                                  "Every track is yours. Turn up the radio!", {.wraps = true})
                            .Owner();
  // Stops at the shorter of the two: with 12 prices and 10 tracks there are 10 rows. The signed
  // size keeps the comparison with the int free of a signed and unsigned mix.
  for (int track = 0; track < std::ssize(prices) && track < sound::kRadioTrackCount; ++track) {
    Object& row = ui::Panel(list, fmt::format("Track{}", track), ui::Sized(kListWidth, 84), ui::colour::kCard, 16);
    ui::Picture(row, "Sleeve", {ui::kLeft, {10, 0}, {64, 64}}, RecordSleeve(track));
    ui::Label(row, "Title", {ui::kLeft, {86, 0}, {170, 48}}, sound::RadioTrack(track)->Name(),
              {.align = ui::kAlignLeft, .wraps = true});
    // The "0" is a placeholder. The phone gets the label below and the prices after the loop.
    Button& buy = ui::Button(row, "Buy", {ui::kRight, {-10, 0}, {140, 56}},
                             {.text = "0", .picture = ui::picture::Coin(), .tone = ui::Tone::kPrimary, .round = true});
    // The track number is bound to the press, and the rows enter Musics in the same order, so
    // number and position agree.
    buy.clicked.Bind(phone, &Telefon::MusicHangisiGoldF, track);
    phone.Musics.push_back({row, buy.Owner().Child("Label").Get<Text>()});
  }
  // The full list is handed over, even where it is longer than the rows made above.
  phone.MusicFiyat = prices;
}

// The handset

void AddTabs(Object& screen, MenuActiver& pages, Object*& levelsTab) {
  // Three tabs of 136 with two gaps of 8 take 424 of the 426 that the row has, so a fourth would
  // need narrower tabs.
  Object& tabs = ui::Row(screen, "Tabs", {ui::kAlongBottom, {0, 10}, {-20, kTabHeight}}, 8);
  const std::pair<const char*, SpritePtr> kinds[] = {
      {"Contacts", ui::icon::kContacts}, {"Levels", ui::icon::kStar}, {"Music", ui::icon::kMusic}};
  for (const auto& [name, icon] : kinds) {
    Button& tab = ui::Button(tabs, fmt::format("{}Tab", name), ui::Sized(136, kTabHeight),
                             {.text = name, .icon = icon, .tone = ui::Tone::kGlass, .stacked = true});
    // Pages are opened by name, so the names above must equal those that AddMainScreen registers.
    // The pages themselves may be added later, since the name is only used on a press.
    tab.clicked.Bind(pages, &MenuActiver::OpenMenuByName, std::string(name));
    // Compared as a string_view because == on two char pointers would compare addresses, not
    // letters.
    if (std::string_view(name) == "Levels") levelsTab = &tab.Owner();
  }
}

// The tabs are made first because the levels page needs its tab. Were "Levels" no longer among
// them, levelsTab would stay null and the dereference below would fail.
Object& AddMainScreen(Object& device, Telefon& phone, const PhoneBook& book) {
  Object& screen = ui::Group(device, "MainScreen");
  MenuActiver& pages = screen.Add<MenuActiver>();
  Object* levelsTab = nullptr;
  AddTabs(screen, pages, levelsTab);
  // Leaves 666 - 64 - 88 = 514 for a page. The list takes the lowest 436 of it, gap included, so a
  // heading has 78 at the top.
  Object& area = ui::Group(screen, "Pages", ui::Inside({0, 64, 0, kTabHeight + 16}));
  // Makes an empty page, enters it in the menu and returns it to be filled. Contacts alone starts
  // active, so it is the page seen first.
  const auto page = [&](const char* name) -> Object& {
    Object& added = ui::Group(area, name);
    pages._menu.push_back({name, MenuActiver::kRootMenu, added});
    added.SetActive(std::string_view(name) == "Contacts");
    return added;
  };
  AddContacts(page("Contacts"), phone, book.contacts);
  phone.LevelRewards = AddLevels(page("Levels"), *levelsTab);
  AddMusic(page("Music"), phone, book.musicPrices);
  return screen;
}

/// A child for each contact, which the phone shows alone while that one calls.
Object& AddCallScreen(Object& device, Telefon& phone, const std::vector<Contact>& contacts) {
  Object& screen = ui::Group(device, "CallScreen");
  ui::Shape(screen, "Backdrop", ui::Inside(), ui::shape::Plate(Rgb(0x173A33), 34));
  ui::Label(screen, "OnTheLine", {ui::kTop, {0, -80}, {300, 30}}, "ON THE LINE",
            {.size = ui::type::kCaption, .colour = ui::colour::kGreen, .font = Font::kBlack});
  Object& callers = ui::Group(screen, "Callers");
  for (const Contact& contact : contacts) {
    // Named with its spaces kept, unlike the row in the contact list.
    Object& caller = ui::Group(callers, contact.name);
    ui::Shape(caller, "Ring", {ui::kTop, {0, -120}, {230, 230}}, ui::shape::Ring(0.04f), ui::colour::kGreen);
    ui::Picture(caller, "Portrait", {ui::kTop, {0, -130}, {210, 210}}, Portrait(contact.looks));
    ui::Title(caller, "Name", {ui::kTop, {0, -356}, {400, 44}}, contact.name, ui::type::kTitle);
    ui::Label(caller, "Role", {ui::kTop, {0, -398}, {400, 26}}, contact.role,
              {.colour = ui::colour::kAmber, .font = Font::kBlack});
    std::string story;
    // The first line brings the opening quote and each later one a space; the closing quote is
    // added at the label. "Hi." and "Help me." become "Hi. Help me." within one pair of quotes.
    for (const std::string& line : contact.story) story += (story.empty() ? "\"" : " ") + line;
    // Down to the handset's foot, so that four lines of story keep their full size.
    ui::Label(caller, "Story", {ui::kTop, {0, -440}, {400, 230}}, story + "\"", {.align = {0.5f, 1}, .wraps = true});
    caller.SetActive(false);
  }
  // The pulse sits on the parent of all the callers, so one player serves whichever of them is
  // shown.
  ClipPlayer& talk = driving::Pulse(callers, 0.015f, "Talking");
  phone.TelefonCharacterAnim = talk;
  screen.SetActive(false);
  return screen;
}

// The phone is given the group around the number, not the text itself, so Amount has to remain
// inside it. The group starts at 46, just past the coin, which ends at 42.
Object& AddGoldCounter(Object& device, Telefon& phone) {
  Object& pill =
      ui::Shape(device, "Gold", {ui::kTopLeft, {28, -24}, {150, 44}}, ui::shape::Plate(ui::colour::kWell, 22)).Owner();
  Object& para = ui::Group(pill, "Para", ui::Inside({46, 0, 14, 0}));
  ui::Label(para, "Amount", ui::Inside(), "0",
            {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignRight});
  ui::Picture(pill, "Coin", {ui::kLeft, {4, 0}, {38, 38}}, ui::picture::Coin());
  phone.Para = para;
  return pill;
}

/// The notification that slides down from the top while a call rings, below the row of driving buttons. Its child 0
/// holds a face for each contact; the words stand left of the two buttons, never under them, and fit a narrow window.
void AddRing(Scene& scene, Telefon& phone, const std::vector<Contact>& contacts) {
  constexpr Vec2 kSize{372, 104};
  constexpr float kBelowPause = 92.f, kAnswer = 64.f, kDecline = 52.f, kInset = 12.f;
  // The words end at 372 - 12 - 64 - 12 - 52 - 12 = 220, which gives them 124 in width. The
  // decline button then runs from 232 to 284 and the answer button from 296 to 360.
  constexpr float kWordsFrom = 96.f, kWordsTo = kSize.x - kInset - kAnswer - kInset - kDecline - kInset;
  // A separate screen, so a call can be seen while the handset is put away.
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("PhoneRing"), ui::order::kNotices + 1));
  Object& holder = ui::Group(screen, "Ring");
  Button& notification = ui::Button(holder, "CallNotification", ui::Place{ui::kTop, {0, -kBelowPause}, kSize}.Hidden(),
                                    {.tone = ui::Tone::kGlass, .round = true, .sound = ui::kSilent});
  // Made before the two buttons to remain the notification's child 0.
  Object& faces = ui::Group(notification.Owner(), "Callers");
  for (const Contact& contact : contacts) {
    Object& face = ui::Group(faces, contact.name);
    ui::Picture(face, "Portrait", {ui::kLeft, {kInset, 0}, {72, 72}}, Portrait(contact.looks));
    ui::Label(face, "Name", {ui::kTopLeft, {kWordsFrom, -12}, {kWordsTo - kWordsFrom, 32}}, contact.name,
              {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignLeft});
    ui::Label(face, "Calling", {ui::kBottomLeft, {kWordsFrom, 10}, {kWordsTo - kWordsFrom, 48}},
              "is calling you. Tap to answer",
              {.size = ui::type::kCaption, .colour = ui::colour::kText, .align = ui::kAlignTopLeft, .wraps = true});
  }
  Button& answer =
      ui::Button(notification.Owner(), "AnswerCall", {ui::kRight, {-kInset, 0}, Vec2{kAnswer}},
                 {.icon = ui::icon::kCall, .tone = ui::Tone::kConfirm, .round = true, .sound = ui::kSilent});
  // Starts afresh each time the notification is switched on, with no call from the phone.
  driving::Pulse(answer.Owner(), 0.12f, "Wiggle").playOnEnable = true;

  auto open = std::make_shared<AnimationClip>("call notification open", 0.5f);
  // The notification is hidden between calls, so it has to be switched on before its scale can be
  // seen. It is found here as child 0 of the holder, and by its name in the next step.
  open->Call(0.f, [](Object& ring, const ClipEvent&) { ring.Child(0).SetActive(true); });
  open->Scale("CallNotification", Pop(0.f));
  // Takes phone.Panel as it is at this moment, so the panel must be set before AddRing runs. The
  // reference is checked at play time in case the panel has gone by then. The panel must also
  // carry the ring's SoundSource.
  open->Call(0.f, [panel = Ref<Object>(phone.Panel)](Object&, const ClipEvent&) {
    if (panel) panel->Get<SoundSource>()->Play();
  });
  // A call that is not answered lapses.
  open->Call(0.f, [ring = Ref<Telefon>(phone)](Object&, const ClipEvent&) {
    if (ring) ring->WaitForAnswer();
  });
  // The player is on the holder, which stays active, and not on the notification, which is off
  // when a ring begins.
  ClipPlayer& ring = holder.Add<ClipPlayer>();
  ring.clips = {open};
  // Building or enabling the screen must not set off a ring; the phone starts it through RingAnim.
  ring.playOnEnable = false;
  phone.RingAnim = ring;

  Button& decline =
      ui::Button(notification.Owner(), "DeclineCall", {ui::kRight, {-2 * kInset - kAnswer, 0}, Vec2{kDecline}},
                 {.icon = ui::icon::kClose, .tone = ui::Tone::kDanger, .round = true});
  // One press calls both this and Incalling.
  decline.clicked.Bind(phone, &Telefon::RejectCall);
  decline.clicked.Bind(phone, &Telefon::Incalling);
  // The green button and the rest of the notification answer alike.
  answer.clicked.Bind(phone, &Telefon::AnswerCall);
  notification.clicked.Bind(phone, &Telefon::AnswerCall);
}

}  // namespace

// The canvas must already have its start panel, with a StartMission button below it and a
// ScrollMission on it: both are dereferenced here without a check.
Telefon& AddPhone(Scene& scene, Button& open, const PhoneBook& book, MissionCanvas& canvas, Object& passed) {
  // Telefon lives on an object of its own, so switching off the panel or the handset does not
  // switch it off as well.
  Object& hub = scene.Add("PhoneHub");
  Telefon& phone = hub.Add<Telefon>();
  phone.callTimes = book.callMinutes;
  phone._missionCanvas = canvas;
  phone.MissionCompleted = passed;

  Object& panel = ui::Screen(scene.Add("Phone"), ui::order::kMenus);
  // The looping ring tone sits on the panel, where AddRing's clip looks for it. The opening sound
  // has its own source on the hub, so the two can play independently.
  SoundSource& ringTone = panel.Add<SoundSource>();
  ringTone.clip = sound::InterfaceSound(sound::Cue::kRing);
  ringTone.loop = true;
  phone.Panel = panel;
  phone.TelefonAudioSource = hub.Add<SoundSource>();
  phone.TelefonAudioSource->clip = sound::InterfaceSound(sound::Cue::kOpen);

  Object& handset = ui::Scrim(panel, "Handset", false);
  // Closing the phone switches off the handset alone and leaves the panel, with its ring tone,
  // active.
  phone.Handset = handset;
  Object& device = ui::Panel(handset, "Device", {ui::kCentre, {}, kHandset}, Rgb(0x0E1416), 48);
  ui::PopIn(device);
  Object& glass = ui::Panel(device, "Screen", ui::Inside(12), ui::colour::kPanel, 38);
  MenuActiver& screens = glass.Add<MenuActiver>();
  // Braced values are evaluated from left to right, so the main screen is built before the call
  // screen.
  screens._menu = {{"MainScreen", MenuActiver::kRootMenu, AddMainScreen(glass, phone, book)},
                   {"CallScreen", "MainScreen", AddCallScreen(glass, phone, book.contacts)}};
  phone._navMenuActiver = screens;
  // The counter and the close button belong to the glass and not to either screen, so they stay
  // when a call replaces the main screen.
  AddGoldCounter(glass, phone);
  ui::Button(glass, "ClosePhone", {ui::kTopRight, {-20, -20}, {52, 52}},
             {.icon = ui::icon::kClose, .round = true, .sound = 2})
      .clicked.Bind(handset, &Object::SetActive, false);

  // Accepting a job puts the phone away, and so does its card when it puts itself away: the job runs either way, and a
  // press meant for LET'S GO as the card goes must not land on the phone left open under it.
  canvas._missionStartPanel->FindBelow("StartMission")->Get<Button>()->clicked.Bind(handset, &Object::SetActive, false);
  canvas._missionStartPanel->Get<ScrollMission>()->ranOut.Bind(handset, &Object::SetActive, false);
  // Switching calls off puts the whole phone away; the button brings it back.
  open.clicked.Bind(panel, &Object::SetActive, true);
  // Both have to be switched on, since either may be off: the handset after an ordinary close, the
  // panel when calls are off.
  open.clicked.Bind(handset, &Object::SetActive, true);
  open.clicked.Bind(phone, &Telefon::ShowGold);
  // Brings back the main screen whichever was up last. The page chosen by the tabs belongs to the
  // other MenuActiver, which is not told anything here.
  open.clicked.Bind(screens, &MenuActiver::OpenMenuByName, std::string("MainScreen"));
  AddRing(scene, phone, book.contacts);
  return phone;
}

}  // namespace content::screens
