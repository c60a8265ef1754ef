// The battle's keys and mouse: the command letters with Ctrl, the art hotkeys of the
// function keys, the arrow scrolling, the game masters' keys and prompt, and the
// presses on the field that go on to the battle rules. The rules themselves (what a
// command, a pick or an automatic action does) are the battle object's.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/PetsRequests.h"
#include "platform/Types.h"
#include "scene/SceneCtrl.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

using fight_rules::Notice;

namespace {

// The contest window of battle kind 19 takes these letters.
constexpr std::array<uint16_t, 9> kContestKeys = {'A', 'B', 'D', 'F', 'G', 'I', 'O', 'S', 'W'};
// The command letters: the commands' names carry them.
struct TLetter {
  uint16_t Key;
  uint8_t Command;
};
constexpr std::array<TLetter, 19> kLetters = {{{'W', 1},
                                               {'A', 2},
                                               {'S', 3},
                                               {'T', 4},
                                               {'P', 5},
                                               {'M', 6},
                                               {'G', 7},
                                               {'R', 9},
                                               {'E', 10},
                                               {'D', 16},
                                               {'I', 17},
                                               {'J', 18},
                                               {'H', 19},
                                               {'F', 27},
                                               {'Z', 30},
                                               {'X', 31},
                                               {'C', 32},
                                               {'V', 33},
                                               {'L', 34}}};
// The life-and-death arena's scene: no hidden weapons, poison, healing, rest or escape
// by key.
constexpr uint16_t kArenaScene = 2807;
// The own unit's restricted states (the roles of the headquarters battle).
bool Restricted(const Human& Own) { return Own.KindRole == 1 || Own.KindRole == 2; }
// A firearm in hand shows its range only while loaded.
constexpr int32_t kFirstFirearm = 14901, kLastFirearm = 14911;
constexpr int32_t kFirstNpcUnitId = 100'000'000;

uint8_t LetterCommand(uint16_t Key) {
  for (const TLetter& l : kLetters)
    if (l.Key == Key) return l.Command;
  return 0;
}

// The hotkeys are refused while a window command (12..15) is open, the own unit is
// busy, in the siege with an opening talk and the contest, and in the restricted
// states.
bool HotkeysRefused(const TDZ_Fight& F) {
  return Within(F.FCmdState.Selection[0], 12, 15) || F.FInputBusy != 0 || F.FBattleKind == 9 || F.FBattleKind == 19 ||
         Restricted(F.FPlayers[0]);
}

// The chosen art: its name in the message log, the choice to the server, and the
// clicks wait until the battle rules take the command.
void ChooseArt(uint8_t Slot, int32_t Art, uint8_t& PickFlag) {
  TArtNameAsked name;
  name.Art = Art;
  if (!RaiseGameEvent(name)) NotBuilt("hud", "the art window's art names for the battle's log");
  Notice("选用" + name.Name);
  if (wb_MsgSender) SendSelectWugon(*wb_MsgSender, Slot, Art);
  PickFlag = 1;
}

// The id typed into the prompt: digits only, at least one, within 32 bits.
bool ParseId(const std::string& Text, int32_t& Id) {
  if (Text.empty() || Text.size() > 10) return false;
  int64_t v = 0;
  for (char c : Text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > INT32_MAX) return false;
  Id = static_cast<int32_t>(v);
  return true;
}

}  // namespace

void TDZ::KeyDown(uint16_t Key, uint8_t ShiftA) {
  (void)ShiftA;  // Shift with A is handled like A
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  Human& own = f->FPlayers[0];
  if (Key == VK_CONTROL) {
    f->FCtrlHeld = 1;
    const CellRd* c = f->Cell(f->FCursorY, f->FCursorX);
    if (f->FRangeShown == 0 && c && c->AttackMark != 0) f->FRangeShown = 1;
    // An unloaded firearm shows no range: its marks go.
    if (own.Id == TDZ_Fight::OwnCharacterId() && Within(own.WeaponId, kFirstFirearm, kLastFirearm) &&
        own.Id < kFirstNpcUnitId && own.GunTimer) {
      f->FRangeShown = 0;
      if (own.GunTimer->FRunning == 0)
        for (int32_t y = 0; y <= f->FGridLast; ++y)
          for (int32_t x = 0; x <= f->FGridLast; ++x) {
            CellRd& cell = *f->Cell(y, x);
            cell.AttackMark = cell.AreaMark = 0;
          }
    }
  }
  // FScrollKeys: view y up, view y down, view x down, view x up; each arrow scrolls
  // the way it points.
  switch (Key) {
    case VK_LEFT: f->FScrollKeys[3] = 1; break;
    case VK_UP: f->FScrollKeys[0] = 1; break;
    case VK_RIGHT: f->FScrollKeys[2] = 1; break;
    case VK_DOWN: f->FScrollKeys[1] = 1; break;
    default: break;
  }
  if (f->FBattleKind == 19 && std::find(kContestKeys.begin(), kContestKeys.end(), Key) != kContestKeys.end()) {
    if (wb_Warkind19Form) {
      uint16_t k = Key;
      wb_Warkind19Form->KeyDown(k, 0);
    }
  } else {
    CommandKey(Key);
  }
  if (f->FEndCode != 0 && f->FBattleKind != 14) {
    f->FCheckEnd = 1;
    f->SendEndRequest();
  }
  const int32_t ownId = TDZ_Fight::OwnCharacterId();
  if (Key == VK_F11 && f->FStage == 6) {
    // A watcher leaves: the end code 33, keyed like every end code.
    f->SetEndCode(33);
    f->FCheckEnd = 1;
    f->SendEndRequest();
  }
  if (IsGameMasterId(ownId) || f->FIdViewer != 0) {
    if (Key == VK_INSERT) SendBattleAction(245, 1, 0);
    if (Key == VK_PAUSE) f->FAutoHold = f->FAutoHold == 0 ? 1 : 0;
  }
}

void TDZ::CommandKey(uint16_t Key) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  TableStructure& s = f->FCmdState;
  const bool open = f->FStage != 6 && f->IsActionReady() && f->FInputBusy == 0 && f->FCtrlHeld != 0 && s.Level == 1 &&
                    !Within(s.Selection[0], 12, 15);
  if (open) {
    int32_t code = LetterCommand(Key);
    if (SceneCtrlMapNo() == kArenaScene && (Within(code, 4, 6) || code == 9 || code == 10)) return;
    if (f->FBattleKind == 19 && code != 1 && code != 2) return;
    if (Within(code, 30, 33) && !f->CanUseCallCommand(code - 29)) code = 0;
    if (code == 27 && !f->CanUseUniqueArt()) code = 0;
    if (code != 0 && f->FHotkeyBlock != 0) {
      Notice("此状态下无法使用热键");
      code = 0;
    }
    if (f->FBattleKind == 15 && !Within(code, 1, 4) && code != 10) return;
    if (Restricted(f->FPlayers[0]) && code != 1 && code != 3 && code != 10) return;
    if (code != 0) {
      s.Selection[0] = 0;
      f->MarkActionArea(3, 0);
      s.HoverCommand = static_cast<uint8_t>(code);
      s.Selection[0] = static_cast<uint8_t>(code);
      f->RunSelectedCommand(true);
    }
  }
  GmTargetKey(Key);
}

void TDZ::GmTargetKey(uint16_t Key) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || !IsGameMasterId(TDZ_Fight::OwnCharacterId())) return;
  Twb_TextInputForm* prompt = wb_TextInputForm;
  if (f->FGMTargetState == 1 && prompt && prompt->Editor) {
    std::string text = prompt->Editor->Text;
    if (!text.empty() && (text[0] < '0' || text[0] > '9')) {
      // One character off the front: two bytes for a GBK character.
      const size_t width = static_cast<uint8_t>(text[0]) >= 0x81 && text.size() >= 2 ? 2 : 1;
      text.erase(0, width);
      prompt->Editor->SetText(text);
    }
    int32_t id = 0;
    if (ParseId(text, id))
      f->FGMTargetState = id;
    else
      Notice("输入ID不正确");
  }
  if (f->FCtrlHeld != 0 && Key == 'Z' && prompt) {
    // The answer itself is read by the next key: the callback has nothing to do.
    prompt->AskText("输入目标者ID", [](bool, const std::string&) {});
    f->FGMTargetState = 1;
    f->FCtrlHeld = 0;
  }
}

void TDZ::UsePageHotkey(uint16_t Key) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || HotkeysRefused(*f) || !Within(Key, VK_F1, VK_F12)) return;
  const uint16_t weapon = wb_Role1 ? wb_Role1->FEquip[5].Item : 0;
  const int32_t page = TDZ_Fight::WeaponGroupIndex(weapon);
  const int32_t slot = Key - VK_F1;
  TArtHotkeyAsked ask{.Page = page, .Slot = slot};
  if (!RaiseGameEvent(ask)) NotBuilt("hud", "the art window's skill lists for the battle's hotkeys");
  if (ask.Art == 0) return Notice("无此武功热键");
  ChooseArt(static_cast<uint8_t>(page), ask.Art, f->FHotkeyPickA);
}

void TDZ::UseSkillHotkey(uint16_t Key, uint8_t Source) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || HotkeysRefused(*f) || !f->CanUseUniqueArt()) return;
  int32_t slot = 0;
  if (Source == 0) {
    if (!Within(Key, VK_F1, VK_F12)) return;
    slot = Key - VK_F1;
  } else if (Within(Source, 1, 3)) {
    slot = Source - 1;
  } else {
    return;
  }
  const int32_t art = TDZ_Fight::HotkeyArtFits(slot);
  if (art == 0) return Notice("无此武功热键");
  if (art == -1) return Notice("手上武器不符");
  ChooseArt(static_cast<uint8_t>(TArtHotkeyAsked::kUniquePage), art, f->FHotkeyPickB);
}

void TDZ::KeyUp(uint16_t Key) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  switch (Key) {
    case VK_LEFT: f->FScrollKeys[3] = 0; break;
    case VK_UP: f->FScrollKeys[0] = 0; break;
    case VK_RIGHT: f->FScrollKeys[2] = 0; break;
    case VK_DOWN: f->FScrollKeys[1] = 0; break;
    case VK_CONTROL: f->FCtrlHeld = f->FRangeShown = 0; break;
    default: break;
  }
}

void TDZ::MouseDown(int32_t X, int32_t Y, int32_t Button) {
  TDZ_Fight* f = wb_DZ_Fight;
  // A hotkey's art is on its way: the click would act on the old command.
  if (!f || f->FHotkeyPickA != 0 || f->FHotkeyPickB != 0) return;
  f->ClickCell(X, Y, Button);
}

void TDZ::MouseUp(int32_t X, int32_t Y) {
  (void)X;
  (void)Y;
  if (TDZ_Fight* f = wb_DZ_Fight) f->MouseReleased();
}

void TDZ::MouseMove(int32_t X, int32_t Y) {
  if (TDZ_Fight* f = wb_DZ_Fight) f->MouseMoved(X, Y);
}

void TDZ::KeyPress(char Ch) { (void)Ch; }

void TDZ::DblClick() {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || !Within(f->FSelectedPlayer, 0, TDZ_Fight::kUnits - 1)) return;
  const Human& u = f->FPlayers[f->FSelectedPlayer];
  if (u.X != f->FCursorX || u.Y != f->FCursorY) return;
  // The mercenary window, as from the command panel, and its list.
  if (!RaiseGameEvent(TMercenaryListAsked{})) NotBuilt("features/pets", "the mercenary window's own page");
  if (wb_MsgSender) SendMercenaryListQuery(*wb_MsgSender);
}
