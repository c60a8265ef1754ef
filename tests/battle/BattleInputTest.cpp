// The battle's keys and mouse: the command letters with each refusal, the contest's
// letters, the arena's scene, the game masters' keys and prompt, the watcher's F11,
// the hotkeys' notices and bytes, and the clicks held back after a hotkey.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "battle/KFManager.h"
#include "battle/FightCommandFixture.h"
#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "hud/WugonForm.h"
#include "scene/SceneCtrl.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "hud/HudState.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/KTime.h"
#include "world/session/GameEvents.h"

// Feeds keys and clicks to a TDZ and reads the outcome from the fight's fields, the notices and
// the messages sent. BattleInput hangs its own scene, art window and sink into globals in SetUp
// and takes them back in TearDown, while Restart puts the fight into the state where a letter is
// accepted. The table tests bend a field or two per row, press a key or button and compare. They
// count on Said and Sent handing over only what has gathered since the last call, so a result
// needed twice has to be kept.
void RegisterHud(TGameModule& m);

namespace {

using sender_test::ToHex;
using Strings = std::vector<std::string>;

// The martial-art tables with only the names of the arts the hotkeys choose.
void NameArts(TSC_KFManager& Kf) {
  Kf.Names.clear();
  for (const auto& [id, name] : {std::pair<int32_t, std::string>{1203, "太祖长拳"}, {5500, "火铳术"}, {5522, "火铳术"}}) {
    TKFNameRec r{};
    r.Id = id;
    // Length-prefixed name: byte 0 holds the length in bytes, not characters, and the text starts
    // at byte 1.
    r.Name[0] = static_cast<uint8_t>(name.size());
    std::copy(name.begin(), name.end(), r.Name + 1);
    Kf.Names.push_back(r);
  }
  // Taken before the blank record goes in, so the count is 3 while the vector ends up holding 4
  // records.
  Kf.NameCount = static_cast<uint16_t>(Kf.Names.size());
  Kf.Names.push_back(TKFNameRec{});
  // Runs last, so that the index is built over the finished list; a name added later would need
  // another call.
  Kf.IndexTables();
}

// Keeps the keys it was given.
struct TContestForm : Tqor_Warkind_19_Form {
  std::vector<uint16_t> Keys;
  // The base form's handling is not called, so a key that reaches the contest leaves its trace in
  // Keys and nowhere else.
  void KeyDown(uint16_t& Key, TShiftState) override { Keys.push_back(Key); }
};

// Fixture for all the tests here. The globals point at its own members, so whatever SetUp installs
// must be gone again before the fixture is destroyed.
struct BattleInput : FightCommandBench {
  // The art window's lists and names reach the fight through the hud's answers.
  TModuleSession hud{{RegisterHud}};
  Twb_SceneCtrl scene;
  TDZ dz;
  // Filled in SetUp but not installed: a test that needs the names swaps this into wb_KFManager
  // itself.
  TSC_KFManager names;
  TSC_KFManager* savedKf = nullptr;
  Twb_WugonForm arts;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;

  void SetUp() override {
    FightCommandBench::SetUp();
    wb_SceneCtrl = &scene;
    SessionState<THudState>()->wb_WugonForm = &arts;
    NameArts(names);
    // Saved even though SetUp does not replace the manager, so TearDown can restore it whether or
    // not a test has swapped it.
    savedKf = wb_KFManager;
    // The sink captures this and would write into a dead fixture if TearDown left it in place.
    savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.push_back(What); });
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    wb_KFManager = savedKf;
    SessionState<THudState>()->wb_WugonForm = nullptr;
    wb_SceneCtrl = nullptr;
    FightCommandBench::TearDown();
  }
  void Restart() override {
    FightCommandBench::Restart();
    scene.FMapNo = 0;
    // Commands count from 1, and so do their entries. Each gets a single art numbered 1000 + n, so
    // command 2 offers art 1002.
    for (int n = 1; n < TDZ_Fight::kCommands; ++n) {
      F().FCommands[n].EntryCount = 1;
      F().FCommands[n].Entries[1].ArtId = 1000 + n;
    }
    // The gate of the letters open: panel open, gauge full, Ctrl held.
    F().FCmdState.Level = 1;
    F().FCtrlHeld = 1;
    // Throws away what the restart itself sent, so that a test sees only the messages of its own
    // keys.
    Sent();
  }
  // Ctrl held, then Key: the command the letter chose (0 none) and what it said.
  uint8_t Letter(uint16_t Key) {
    // Cleared first, so that a refused letter reads 0 and not the command of the letter before.
    // Ctrl is left as it stands, which lets a row release it beforehand.
    F().FCmdState.HoverCommand = 0;
    dz.KeyDown(Key, 0);
    return F().FCmdState.HoverCommand;
  }
  // Appends at the index FArtCount, so the count may rise only after both fields of the new entry
  // are written.
  void Learn(uint16_t Art) {
    Role().FArts[Role().FArtCount].ArtNo = Art;
    Role().FArts[Role().FArtCount].Level = 1;
    ++Role().FArtCount;
  }
  // The role and the own unit carry the same id, 500, which the game master tests below rely on to
  // be let through.
  void MakeGameMaster() {
    Role().SetId(500);
    Own().Id = Own().CharId = 500;
  }
};

TEST_F(BattleInput, EachLetterChoosesItsCommandWithCtrl) {
  Learn(5500);  // a special move opens F
  const std::pair<char, int> letters[] = {{'W', 1},  {'A', 2},  {'S', 3},  {'T', 4},  {'P', 5},  {'M', 6},
                                          {'G', 7},  {'R', 9},  {'E', 10}, {'D', 16}, {'I', 17}, {'J', 18},
                                          {'H', 19}, {'F', 27}, {'L', 34}, {'B', 0},  {'K', 0},  {'N', 0},
                                          {'O', 0},  {'Q', 0},  {'U', 0},  {'Y', 0}};
  for (const auto& [key, command] : letters) {
    // A chosen letter leaves its mark in Selection[0] and AttackRange, so each letter starts from
    // a fresh state.
    Restart();
    Learn(5500);
    EXPECT_EQ(Letter(static_cast<uint16_t>(key)), command) << key;
  }
  // Chosen: the panel's code, the current command and the own unit's prepared strike.
  Restart();
  // One number shows up in three places: 'A' gives command 2, selection code 2 and attack range 2.
  EXPECT_EQ(Letter('A'), 2);
  EXPECT_EQ(F().FCmdState.Selection[0], 2);
  EXPECT_EQ(Own().AttackRange, 2);
}

// Most refusals are silent. Only the hotkey block speaks, and only for a letter that has a
// command: 'A' raises the notice, 'B' does not.
TEST_F(BattleInput, TheLettersRefuseOutsideTheirMoment) {
  const struct {
    const char* name;
    // The lambdas capture nothing and so convert to plain function pointers; the fixture comes in
    // as the argument.
    void (*arrange)(BattleInput&);
    char key;
    uint8_t chosen;
    Strings said;
  } rows[] = {
      {"without Ctrl", [](BattleInput& t) { t.F().FCtrlHeld = 0; }, 'A', 0, {}},
      {"the gauge not full", [](BattleInput& t) { t.Own().Gauge = 42; }, 'A', 0, {}},
      {"busy", [](BattleInput& t) { t.F().FInputBusy = 1; }, 'A', 0, {}},
      {"the panel shut", [](BattleInput& t) { t.F().FCmdState.Level = 2; }, 'A', 0, {}},
      {"a window command open", [](BattleInput& t) { t.F().FCmdState.Selection[0] = 13; }, 'A', 0, {}},
      {"watching", [](BattleInput& t) { t.F().FStage = 6; }, 'A', 0, {}},
      {"blocked", [](BattleInput& t) { t.F().FHotkeyBlock = 1; }, 'A', 0, {"此状态下无法使用热键"}},
      {"blocked, an unmapped key", [](BattleInput& t) { t.F().FHotkeyBlock = 1; }, 'B', 0, {}},
      {"the arena refuses hidden weapons", [](BattleInput& t) { t.scene.FMapNo = 2807; }, 'T', 0, {}},
      {"the arena refuses escape", [](BattleInput& t) { t.scene.FMapNo = 2807; }, 'E', 0, {}},
      {"the arena lets attacks pass", [](BattleInput& t) { t.scene.FMapNo = 2807; }, 'A', 2, {}},
      {"no gift command", [](BattleInput&) {}, 'Z', 0, {}},
      {"no special move", [](BattleInput&) {}, 'F', 0, {}},
      {"the bomb siege: formation", [](BattleInput& t) { t.F().FBattleKind = 15; }, 'D', 0, {}},
      {"the bomb siege: hidden weapon", [](BattleInput& t) { t.F().FBattleKind = 15; }, 'T', 4, {}},
      {"a restricted state: attack", [](BattleInput& t) { t.Own().KindRole = 1; }, 'A', 0, {}},
      {"a restricted state: special attack", [](BattleInput& t) { t.Own().KindRole = 2; }, 'S', 3, {}},
  };
  for (const auto& row : rows) {
    Restart();
    // Must follow Restart, which would otherwise undo the row's change.
    row.arrange(*this);
    EXPECT_EQ(Letter(static_cast<uint16_t>(row.key)), row.chosen) << row.name;
    EXPECT_EQ(Said(), row.said) << row.name;
  }
}

TEST_F(BattleInput, TheContestTakesItsLettersAndEndsTheOthersBeforeTheGameMasterCheck) {
  TContestForm form;
  wb_Warkind19Form = &form;
  Twb_TextInputForm prompt;
  wb_TextInputForm = &prompt;
  MakeGameMaster();
  F().FBattleKind = 19;
  // Together with the text "x" this arms the prompt: had a key reached its check, the bad id would
  // have raised a notice. The empty Said further down therefore proves that neither 'S' nor 'T'
  // got there.
  F().FGMTargetState = 1;
  prompt.Editor->SetText("x");
  EXPECT_EQ(Letter('S'), 0);
  EXPECT_EQ(form.Keys, std::vector<uint16_t>{'S'});
  EXPECT_EQ(Letter('T'), 0);
  EXPECT_EQ(form.Keys.size(), 1u) << "T is no contest letter";
  EXPECT_EQ(Said(), Strings{}) << "the open gate ended the key";
  // With the gauge empty the key reaches the prompt's check.
  Own().Gauge = 0;
  dz.KeyDown('T', 0);
  EXPECT_EQ(Said(), Strings{"输入ID不正确"});
  // Form and prompt are locals, so the globals must let go of them before the test returns. The
  // checks above are EXPECTs, which do not leave the test early.
  wb_TextInputForm = nullptr;
  wb_Warkind19Form = nullptr;
}

TEST_F(BattleInput, TheGameMastersPromptTakesOnlyANumber) {
  Twb_TextInputForm prompt;
  wb_TextInputForm = &prompt;
  // Not a game master: Ctrl+Z is the first gift command and nothing more.
  dz.KeyDown('Z', 0);
  EXPECT_EQ(F().FGMTargetState, 0);
  MakeGameMaster();
  // Ctrl is set again for the second 'Z', and the empty gauge keeps the letter gate from ending
  // the key before the game master's part.
  F().FCtrlHeld = 1;
  Own().Gauge = 0;
  dz.KeyDown('Z', 0);
  EXPECT_EQ(prompt.Prompt, "输入目标者ID");
  // State 1 means that the prompt waits for an id; an accepted id then replaces the 1.
  EXPECT_EQ(F().FGMTargetState, 1);
  EXPECT_EQ(F().FCtrlHeld, 0);
  // A leading character that is no digit is dropped whole, even a multi-byte one: "目7" leaves "7"
  // and gives 7. "a1b" leaves "1b", which is still no number, so the state stays 1. Eleven nines
  // keep their text but exceed the int32_t range and are refused.
  const struct {
    const char* typed;
    int32_t state;
    const char* left;  // in the prompt afterwards
    Strings said;
  } rows[] = {
      {"#12345", 12345, "12345", {}},
      {"目7", 7, "7", {}},
      {"a1b", 1, "1b", {"输入ID不正确"}},
      {"", 1, "", {"输入ID不正确"}},
      {"x", 1, "", {"输入ID不正确"}},
      {"99999999999", 1, "99999999999", {"输入ID不正确"}},
  };
  for (const auto& row : rows) {
    // Armed anew for each row, since an accepted id has overwritten the state.
    F().FGMTargetState = 1;
    prompt.Editor->SetText(row.typed);
    dz.KeyDown(VK_SPACE, 0);
    EXPECT_EQ(F().FGMTargetState, row.state) << row.typed;
    EXPECT_EQ(prompt.Editor->Text, row.left) << row.typed;
    EXPECT_EQ(Said(), row.said) << row.typed;
  }
  wb_TextInputForm = nullptr;
}

TEST_F(BattleInput, TheGameMastersInsertAndPause) {
  dz.KeyDown(VK_INSERT, 0);
  dz.KeyDown(VK_PAUSE, 0);
  EXPECT_EQ(Sent().size(), 0u);
  EXPECT_EQ(F().FAutoHold, 0);
  MakeGameMaster();
  dz.KeyDown(VK_INSERT, 0);
  // Sent is called once and its messages turned to hex, because a second call would no longer
  // return them.
  const Strings sent = [&] {
    Strings out;
    for (const std::string& m : Sent()) out.push_back(ToHex(m));
    return out;
  }();
  EXPECT_EQ(sent, Strings{"F5 01"}) << "battle command 245, mode 1";
  // Pause toggles: the first press sets the hold, the second releases it.
  dz.KeyDown(VK_PAUSE, 0);
  EXPECT_EQ(F().FAutoHold, 1);
  dz.KeyDown(VK_PAUSE, 0);
  EXPECT_EQ(F().FAutoHold, 0);
}

// Stage 6 is the watcher's. For seed 57, 1058 % 200 = 58 and 58 ^ 33 = 27. C++ gives the remainder
// the sign of the dividend, so seed -1101 yields -100; a positive 100 would key 69 instead. At
// stage 3 the key leaves all three fields at 0.
TEST_F(BattleInput, AWatchersF11KeysTheEndCodeWithTheDividendsSign) {
  const struct {
    int32_t seed;
    uint8_t stage;
    uint16_t code, keyed;
  } rows[] = {
      {57, 6, 33, static_cast<uint16_t>(((57 + 1001) % 200) ^ 33)},
      // -1101 + 1001 = -100: the remainder is -100, not 100.
      {-1101, 6, 33, static_cast<uint16_t>(-100 ^ 33)},
      {57, 3, 0, 0},
  };
  for (const auto& row : rows) {
    Restart();
    F().FRandIndex = row.seed;
    F().FStage = row.stage;
    notBuilt.clear();
    dz.KeyDown(VK_F11, 0);
    EXPECT_EQ(F().FEndCode, row.code) << row.seed;
    EXPECT_EQ(F().FEndCodeKeyed, row.keyed) << row.seed;
    EXPECT_EQ(F().FCheckEnd, row.code ? 1 : 0) << "the end request is pending";
  }
  // Pins the 16-bit result as a literal, since the row above computes its expectation with the
  // same expression: 0xFF9C ^ 0x21 = 0xFFBD.
  EXPECT_EQ(static_cast<uint16_t>(-100 ^ 33), 0xFFBD);
}

TEST_F(BattleInput, APendingActionIsProcessedButNotInKind14) {
  F().FEndCode = 6;
  // 'B' has no command of its own, so the end check can only come from the code already pending.
  dz.KeyDown('B', 0);
  EXPECT_EQ(F().FCheckEnd, 1);
  F().FCheckEnd = 0;
  F().FBattleKind = 14;
  dz.KeyDown('B', 0);
  EXPECT_EQ(F().FCheckEnd, 0);
}

TEST_F(BattleInput, CtrlAndTheArrowsFollowKeyDownAndUp) {
  F().FCtrlHeld = 0;
  F().FCursorY = 3;
  F().FCursorX = 4;
  // Cell takes the row first, so cursor Y 3 and X 4 mean Cell(3, 4): the pointer stands on a
  // marked cell when Ctrl goes down.
  F().Cell(3, 4)->AttackMark = 1;
  dz.KeyDown(VK_CONTROL, 0);
  EXPECT_EQ(F().FCtrlHeld, 1);
  EXPECT_EQ(F().FRangeShown, 1);
  dz.KeyDown(VK_LEFT, 0);
  dz.KeyDown(VK_DOWN, 0);
  EXPECT_EQ(F().FScrollKeys[3], 1) << "left: the view x rises";
  EXPECT_EQ(F().FScrollKeys[1], 1) << "down: the view y falls";
  dz.KeyUp(VK_LEFT);
  dz.KeyUp(VK_CONTROL);
  // Each arrow has its own flag: letting go of left clears slot 3 and leaves down, slot 1, still
  // scrolling.
  EXPECT_EQ(F().FScrollKeys[3], 0);
  EXPECT_EQ(F().FScrollKeys[1], 1);
  EXPECT_EQ(F().FCtrlHeld, 0);
  EXPECT_EQ(F().FRangeShown, 0);
  // An unloaded firearm: no range, and its marks go.
  Own().WeaponId = 14905;
  KTime gun;
  Own().GunTimer = &gun;
  // Sets the grid to cells 0..10, so that the marked cell (3, 4) lies inside it.
  F().FGridLast = 10;
  F().Cell(3, 4)->AreaMark = 1;
  dz.KeyDown(VK_CONTROL, 0);
  EXPECT_EQ(F().FRangeShown, 0);
  EXPECT_EQ(F().Cell(3, 4)->AttackMark, 0);
  EXPECT_EQ(F().Cell(3, 4)->AreaMark, 0);
  // A player slot's gun timer is freed with the battle. This one is a local, so the pointer must
  // be taken back before the fight ends.
  Own().GunTimer = nullptr;
}

TEST_F(BattleInput, ThePageHotkeyChoosesFromTheHeldWeaponsPage) {
  savedKf = std::exchange(wb_KFManager, &names);
  // F1 picks slot 0 of the page, F2 slot 1, which is empty here.
  arts.FLists[11][0] = 1203;  // no weapon: the fist page
  dz.UsePageHotkey(VK_F1);
  EXPECT_EQ(Said(), Strings{"选用太祖长拳"});
  Strings sent;
  for (const std::string& m : Sent()) sent.push_back(ToHex(m));
  // After 61 comes the page, 0B = 11, then the art number with its low byte first: B3 04 is 0x04B3
  // = 1203.
  EXPECT_EQ(sent, Strings{"61 0B B3 04"});
  EXPECT_EQ(F().FHotkeyPickA, 1);
  dz.UsePageHotkey(VK_F2);
  EXPECT_EQ(Said(), Strings{"无此武功热键"});
  EXPECT_TRUE(Sent().empty());
  // Silent refusals.
  for (auto arrange : {+[](BattleInput& t) { t.F().FBattleKind = 9; }, +[](BattleInput& t) { t.F().FBattleKind = 19; },
                       +[](BattleInput& t) { t.F().FInputBusy = 1; },
                       +[](BattleInput& t) { t.F().FCmdState.Selection[0] = 12; },
                       +[](BattleInput& t) { t.Own().KindRole = 2; }}) {
    // Slot 0 still names an art, so silence here comes from the refusal and not from an empty
    // slot.
    Restart();
    arrange(*this);
    dz.UsePageHotkey(VK_F1);
    EXPECT_TRUE(Said().empty());
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(BattleInput, TheArtHotkeyNeedsASpecialMoveAndAFittingWeapon) {
  savedKf = std::exchange(wb_KFManager, &names);
  auto& unique = arts.FLists[Twb_WugonForm::kUnique];
  unique[0] = 5500;  // fits no weapon in hand
  unique[2] = 5522;  // needs group 14
  dz.UseSkillHotkey(VK_F1, 0);
  EXPECT_TRUE(Said().empty()) << "no special move known";
  // Only 5522 is learned, yet slot 0 with 5500 can be chosen below: the hotkey asks for some known
  // special move, not for the one in the slot.
  Learn(5522);
  dz.UseSkillHotkey(VK_F3, 0);
  EXPECT_EQ(Said(), Strings{"手上武器不符"});
  EXPECT_TRUE(Sent().empty());
  // A refused art must not raise the flag, or clicks would be held back for an art that was never
  // requested.
  EXPECT_EQ(F().FHotkeyPickB, 0);
  dz.UseSkillHotkey(VK_F2, 0);
  EXPECT_EQ(Said(), Strings{"无此武功热键"});
  // The play assistant's source 1 is slot 0.
  dz.UseSkillHotkey(0, 1);
  EXPECT_EQ(Said(), Strings{"选用火铳术"});
  Strings sent;
  for (const std::string& m : Sent()) sent.push_back(ToHex(m));
  // 7C 15 is 0x157C = 5500, low byte first as in the page hotkey's message.
  EXPECT_EQ(sent, Strings{"61 10 7C 15"});
  EXPECT_EQ(F().FHotkeyPickB, 1);
}

TEST_F(BattleInput, ClicksWaitWhileAHotkeysArtIsOnItsWay) {
  // The control case: with neither flag set a press does raise FMouseHeld, so the zeros below are
  // the flags' doing.
  dz.MouseDown(100, 200, 0);
  EXPECT_EQ(F().FMouseHeld, 1) << "the press went on";
  F().FMouseHeld = 0;
  F().FHotkeyPickA = 1;
  dz.MouseDown(100, 200, 0);
  EXPECT_EQ(F().FMouseHeld, 0);
  // Lowered so that the second flag is tested alone; either one is enough to hold a click back.
  F().FHotkeyPickA = 0;
  F().FHotkeyPickB = 1;
  dz.MouseDown(100, 200, 0);
  EXPECT_EQ(F().FMouseHeld, 0);
}

TEST_F(BattleInput, ADoubleClickOnTheSelectedPlayersCellAsksForTheMercenaries) {
  TModuleSession world;
  // Counts over all rows. Only the first should ask, so a total of 1 also shows that the refused
  // rows opened no page.
  int pages = 0;
  const TEventAnswer<TMercenaryListAsked> own(world.Modules, [&](TMercenaryListAsked&) { ++pages; });
  const struct {
    const char* name;
    int32_t selected;
    uint8_t cursorY, cursorX;
    bool asks;
  } rows[] = {
      {"on the own unit's cell", 0, 20, 21, true},
      {"beside it", 0, 20, 22, false},
      {"none selected", -1, 20, 21, false},
      {"past the players", 250, 20, 21, false},
  };
  for (const auto& row : rows) {
    F().FSelectedPlayer = row.selected;
    F().FCursorY = row.cursorY;
    F().FCursorX = row.cursorX;
    dz.DblClick();
    Strings sent;
    for (const std::string& m : Sent()) sent.push_back(ToHex(m));
    EXPECT_EQ(sent, row.asks ? Strings{"97 1A"} : Strings{}) << row.name;
  }
  EXPECT_EQ(pages, 1) << "the window's own page opened once";
}

TEST_F(BattleInput, APressSelectsThePlayerUnitStandingOnThePointerCell) {
  // Slots 0 to 2 count as players: the own unit in 0, a standing one in 1 and a fallen one in 2.
  F().FPlayerCount = 3;
  Human& other = F().FPlayers[1];
  other.Used = 1;
  other.Y = 20;
  other.X = 25;
  Human& fallen = F().FPlayers[2];
  fallen.Used = 1;
  fallen.Down = 1;
  fallen.Y = 20;
  fallen.X = 27;
  const struct {
    const char* name;
    uint8_t cursorY, cursorX;
    int32_t selected;
  } rows[] = {
      {"the own unit", 20, 21, 0},
      {"another player", 20, 25, 1},
      {"a fallen player", 20, 27, -1},
      {"an empty cell", 20, 23, -1},
  };
  for (const auto& row : rows) {
    // Starts from 7, which no row expects, so even the -1 of an empty cell has to be written by
    // the press.
    F().FSelectedPlayer = 7;
    F().FCursorY = row.cursorY;
    F().FCursorX = row.cursorX;
    dz.MouseDown(100, 200, 0);
    // Releases the button, so that the next row begins with a new press.
    dz.MouseUp(100, 200);
    EXPECT_EQ(F().FSelectedPlayer, row.selected) << row.name;
  }
}

}  // namespace
