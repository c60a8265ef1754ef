#pragma once
// The control panel: the bottom bar of the game screen. Four gauges, the status icons
// with their hints, the map line (name, position, game date), the clock, the chat
// line, the short-cut rows' frame, the mail bird, the event counters of contests and
// the three switches that collapse the bar, hide the short-cut rows and show or hide
// the second log. Its own rectangle lies below the 800 x 600 screen (left 0, top 600):
// everything it shows is drawn at negative offsets from that origin.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "world/ControlState.h"
#include "world/LinkedGlobal.h"

class TObject;
class Twb_BirdButton;
class Twb_Button;
class Twb_DlgButton;
class Twb_Editor;
class Twb_Image;
class Twb_ShortCutImage;
class Twb_TagButton;

// The name of the active input method as the main form keeps it, its first 4 bytes, or
// "英数" without one: the control panel draws it beside the clock, the team battle
// panel at (170, 484). The stage answers (outside the world: none).
std::string PanelInputMethodName();
// Whether the own character sees internal numbers (the stage's id viewers); outside the
// world it does not.
bool PanelIdViewer();

// What a gauge shows: its current value and maximum.
struct TGaugeValue {
  int64_t Current = 0;
  int64_t Max = 0;
};

// One of the three player rows of the contest-of-kind-26 counters.
struct TPanelPlayerRow {
  int32_t Id = 0;
  std::string Name;
  uint16_t Level = 0;
  int32_t Proficiency = 0;
};

// One puzzle slot of the character puzzle (map 211400).
struct TPanelPuzzleSlot {
  uint8_t A = 0, B = 0, State = 0;
};

// What the layers below it read and set of the panel (its highlight switch, the contest
// flags, the map's name, ...) is its base, world/ControlState.h.
class Twb_ControlForm : public TControlState {
 public:
  // The panel with its pictures and children; the chat interval starts now.
  Twb_ControlForm();

  static constexpr int32_t kLongBar = 136;
  static constexpr int32_t kShortBar = 31;
  // The four gauges in drawing order.
  enum TGauge { gEssence, gVitality, gSpirit, gInner, kGaugeCount };

  // ---- Gauges ----
  // The columns of a bar of width W that show for current c and maximum m: c x W / m
  // counted in 64 bits, full when c reaches a positive m, and kept within 0..W (a
  // maximum of 0 shows an empty bar at 0 and a full one above).
  static int32_t GaugeFill(int64_t c, int64_t m, int32_t W);
  // The four gauges' values for the numbers and the bars: the own character's pools,
  // or in battle kinds 11, 13 and 15 what the battle gives.
  std::array<TGaugeValue, kGaugeCount> GaugeValues() const;
  // "精 " + c + "/" + m and the others.
  static std::string GaugeText(int Gauge, const TGaugeValue& v);

  // ---- Texts of the map line ----
  // x and y right-aligned in five characters, a comma after x.
  static std::string CoordText(int32_t x, int32_t y);
  // " 3月 12日 午时 2刻" from month and day counted from 0, the period 0..11 and the
  // quarter as stored.
  static std::string GameDateText(int month, int day, int period, int quarter);
  // The names of the own character's status values that are on, each with a blank
  // after it, then the character sheet's two texts; "无" when that is empty.
  std::string GetStatusText() const;
  // Any of the own character's status values 1..27 is on.
  bool HasStatusEffect() const;

  // ---- Switches ----
  void ToggleUpperBar();
  void ToggleItemBar();
  void CycleSecondLog();
  // The mail-mode switch: the bird's animation mode steps.
  void CycleBirdMode();
  // The settings' layout bytes (collapsed, short-cut rows hidden, the system column slid
  // out, log step) put the three switches and the column back, each through its own
  // toggle (the column slides into its place); and what they are now. Esc turns all
  // four, so they are kept together.
  void RestoreLayout(const std::array<uint8_t, 4>& layout);
  void StoreLayout(std::array<uint8_t, 4>& layout) const;

  // ---- Event counters ----
  // The counters of the running battle's kind, drawn at the end of Paint.
  void DrawEventCounters();
  // The ghost event runs on the arena maps.
  bool InArenaEventMap() const;
  // "剩余" + kind name + "：" + count.
  std::string RemainText() const;

  // ---- Camp battles of the contest events ----
  // The own camp (1..4) of the camp maps, the own side (1 or 2) in the camp battle,
  // and the display mode (2: names on the own camp's maps are hidden).
  uint8_t FCamp = 0;
  uint8_t FBattleSide = 0;
  uint8_t FCampDisplayMode = 0;
  // Attacks a station NPC of the other side with the battle kind of its number; an
  // NPC of the own side, or any other, is left alone. X, Y: the NPC's place.
  void AttackCampNpc(int32_t Npc, int32_t X, uint8_t Mark, int32_t Y) const;
  // The own character stands on a map of the own camp.
  bool IsOwnCampMap() const;
  // Trades the places of the group's NPCs on the map at random (group 1: NPC 41231,
  // four of them; group 2: NPCs 41073 and 41074, five).
  void ShuffleNpcPositions(int32_t Group) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // ---- Chat entry (ChatEntry.cpp) ----
  // The channel names of the normal and the table-server list.
  static constexpr int kNormalChannels = 9, kTableChannels = 4;
  static const char* ChannelName(bool tableList, int index);
  // The editor's Enter: the line goes out on the current channel under that
  // channel's rules, into the log and into the history of the last 20 lines.
  void SendChatLine();
  // Up and Down: the history entry before or after the current one.
  void HistoryBack();
  void HistoryForward();
  // The channel pop-up's and the command panel's choice: the button shows the channel
  // and the editor takes the focus; channel 1 (outside the table server) asks for
  // the whisper target.
  void SetChannel(int32_t index);
  // The same without asking and without taking the focus; an index above 6 selects 0.
  void SelectChannel(int32_t index);
  // The whisper target by name (the target window, when accepted) or by id.
  void SetTalkTargetByName(bool accepted, const std::string& name);
  void SetTalkTarget(int32_t id);
  void OpenChannelPop();
  // The switch key: the next channel after the current one whose flag is set (after 7
  // comes 0); the current one when no other flag is set.
  static int32_t NextSwitchChannel(int32_t current, const std::array<uint8_t, 8>& flags);
  void SwitchChannelKey();
  // The table-server list is in force (the maps 17334..17336 keep the normal one).
  static bool TableListInForce();

  // The word filter of chat lines: every listed forbidden word is cut out of Search
  // (at most 101 times a word, and only where it starts on a character) and the same
  // bytes out of Shown. The cut text when Filtering (the caller's check that Shown
  // holds a forbidden word), else Shown as it came.
  static std::string FilterChatText(const std::string& Shown, const std::string& Search, bool Filtering);

  // The current chat channel (0..8) and the caption the channel button shows.
  int32_t FChannel = 0;
  std::string FChannelCaption;
  // The whisper partner (0 none), and the last 20 lines sent.
  int32_t FTalkTargetId = 0;
  std::array<std::string, 20> FChatHistory;
  int32_t FChatHistoryIndex = 0;
  // The war value that every map outside the war maps resets.
  int32_t FWarValue = 0;
  // The own character's state mark as the server last gave it, and whether it changed
  // since the panel showed it.
  uint16_t FMarkCode = 0;
  uint8_t FMarkChanged = 0;
  // The companion's two switches as the server last set them: it reinforces the own
  // side in battle (1) and acts on its own (1). The companion dialog edits them while
  // it is open and puts them back when it closes. With them come three event values
  // and a byte the same message carries.
  uint8_t FCompanionReinforce = 0;
  uint8_t FCompanionActive = 0;
  std::array<uint32_t, 3> FEventValues{};
  uint8_t FEventByte = 0;

  // ---- The short-cut rows and their pages (ControlFormBars.cpp) ----
  // Children of the panel: the command tag row, the item row (slot i has Tag i) and
  // the page buttons (previous and next tag page, previous and next item page).
  std::array<Twb_TagButton*, 8> FTagButtons{};
  std::array<Twb_ShortCutImage*, 8> FItemSlots{};
  void CreateShortcutRows();
  // The own character's eight slots to and from the item page on show.
  void SaveItemBarPage();
  void LoadItemBarPage();
  // Item page walks (1..50, round); each saves the page left, shows the new one and
  // lets the cursor hold no slot.
  void PrevItemBarPage();
  void NextItemBarPage();
  void ToggleFirstItemBarPage();
  void ToggleLastItemBarPage();
  // The first (direction 1) or last (direction 2) stored item page holding an item;
  // 1 when none does or for any other direction.
  static int32_t FindItemBarPage(int32_t Direction);
  // The item and the upper bound of the release question a double-clicked item slot
  // asks.
  uint16_t FReleaseItem = 0;
  int32_t FReleaseLimit = 0;
  // The place-memory list: 1 asks to remember the place, 2 uses the remembered one.
  static void RememberPlaceChoice(int32_t Option);
  // Tag pages 1..9 (not round).
  void PrevTagPage();
  void NextTagPage();
  // The tag buttons take the codes of the tag page on show.
  void LoadTagPage();
  // A command for the tag row: the first free slot from the page on show on.
  void AddCommandTag(int32_t Code);
  void TagClicked(Twb_TagButton* Button);
  void TagDropped(Twb_TagButton* Dragged, TObject* Target);
  void ItemSlotDropped(Twb_Image* Dragged, TObject* Target);
  // Ctrl with PgUp, PgDn, Left, Right (item pages) or Up, Down (tag pages).
  void PageBars(uint16_t Key);
  // The tag page (1..9) and the item page (1..50) on show, as the panel prints them.
  static int ShownTagPageNo();
  static int ShownItemPageNo();

  // The switches: the bar shows only its lowest strip; the tag and item rows are
  // hidden; the second log is shown at step 0 and hidden at 1 and 2.
  uint8_t FCollapsed = 0;
  uint8_t FItemBarHidden = 0;
  uint8_t FLogStep = 0;
  // Set while Ctrl is held: all gauge numbers show.
  uint8_t FShowGaugeNumbers = 0;
  // When the last chat line was accepted (frame clock).
  uint32_t FLastChatTime = 0;
  // When the team battle's headquarters last told it was under attack (frame clock).
  uint32_t FBaseAttackTime = 0;

  // The remaining-enemies line: shown, kind 1..4, count.
  uint8_t FRemainShown = 0;
  uint8_t FRemainKind = 0;
  uint16_t FRemainCount = 0;
  // The three values of an event challenge, echoed by the contest games' result while
  // the remaining-enemies kind is 3 (the challenge's mode).
  std::array<int32_t, 3> FContestValues{};
  // The event counters the contest messages write.
  uint8_t FKillCounter = 0;        // map 211200
  uint16_t FScore = 0;             // map 211400
  uint8_t FThresholdIndex = 0;     // 0..3
  uint8_t FPuzzleShown = 0;
  uint8_t FPuzzleNo = 0;           // 1..20
  std::array<TPanelPuzzleSlot, 15> FPuzzleSlots{};
  uint32_t FCountdownStart = 0;
  uint8_t FCountdownDone = 0;
  std::string FBannerText;
  int32_t FBannerDuration = 0;     // seconds
  uint32_t FBannerStart = 0;
  uint8_t FCountdown2State = 0;
  uint32_t FCountdown2Start = 0;
  std::array<TPanelPuzzleSlot, 15> FCountdown2Records{};
  std::array<TPanelPlayerRow, 3> FPlayerRows{};
  // The personal stall's time: 0 none, 1 frozen, 2 running (the stall messages set
  // it); a frozen stall keeps its permit out of trades.
  uint8_t FStallTimeState = 0;

  // Children (owned by the window).
  Twb_Button* FCollapseSwitch = nullptr;
  Twb_Button* FItemBarSwitch = nullptr;
  Twb_Button* FLogSwitch = nullptr;
  Twb_Button* FBirdModeSwitch = nullptr;
  Twb_Editor* FChatEditor = nullptr;
  Twb_Button* FChannelListButton = nullptr;
  Twb_DlgButton* FChannelButton = nullptr;
  std::array<Twb_Button*, 4> FPageButtons{};
  Twb_BirdButton* FBird = nullptr;
  // The short-cut rows' widgets that the item-bar switch hides with the page buttons;
  // whoever creates them adds them here.
  std::vector<Twb_GrBasic*> FShortcutWidgets;

 private:
  // The second log window's top on the screen (the clock and the switches follow it).
  int32_t SecondLogTop() const;
  void PaintGauges();
  void PaintLines();
  void PaintRemainLine();
  void ApplyItemBarLayout();
  void DrawHints(const Twb_MenuHandler& handler);
  // One channel's branch of SendChatLine; false when the line stays in the editor.
  bool SendNormal(const std::string& T, const std::string& C);
  bool SendContest(const std::string& T, const std::string& C);
  bool SendTable(const std::string& T, const std::string& C);
  bool PassesRepeatRule(const std::string& T);
  void Whisper(const std::string& T, const std::string& C, bool table);

  // Interface picture numbers, looked up once.
  int32_t FPicForm = -1, FPicBar = -1, FPicCap = -1, FPicFrame = -1, FPicCell = -1, FPicClock = -1;
  int32_t FPicSide[3] = {-1, -1, -1};  // "yu001", "yu002", "yu003"
  std::array<int32_t, kGaugeCount> FPicLong{}, FPicShort{};
  std::array<int32_t, 7> FPicStatus{};
  std::array<int32_t, 10> FPicExtra{};  // "yu048".."yu057"
};

// The live window, or null; wb_ControlState follows it.
inline TLinkedGlobal<Twb_ControlForm, TControlState, &wb_ControlState> wb_ControlForm;
