// What floats over the combatants every battle frame: names, ids, schools,
// organisations, statuses, life texts, the action gauge and life bar, the own charge
// bar, selection arrows, emblems and tallies, the win and lose marks; the numbers
// and floating texts are DrawUnitNumbers' (DZ_HitNumbers.cpp).
#include <algorithm>
#include <cmath>

#include "battle/BattleRoster.h"
#include "battle/BattleState.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "engine/util/StrUtils.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameEvents.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

using dz_sheets::kChip2;
using dz_sheets::kTalkWin2;

namespace {

constexpr uint16_t kPink = 0xF81F;
// Picture slots (DZ_Pictures.cpp).
constexpr int kArrow1 = 7, kTiger = 18, kBeast1 = 20, kStatus9 = 44, kTwelve1 = 55, kTwelve2 = 56;

// An id of 100,000,000 itself is taken for an NPC: no player has it.
bool IsNpc(const Human& U) { return U.Id >= kNpcIdBase; }
// Players give -1, so the tests against NPC numbers further down fail for them without a separate
// IsNpc check.
int32_t NpcNo(const Human& U) { return IsNpc(U) ? U.CharId : -1; }
bool IsGuardFigure(const Human& U) { return NpcNo(U) == 38179 || NpcNo(U) == 38520; }
bool IsBigNpc(const Human& U) { return Within(NpcNo(U), 40000, 40999) && NpcNo(U) != 40022; }
// Counts bytes, not characters. Callers shift text left by 4 pixels per byte to centre it, so 10
// bytes start 40 pixels left of the middle.
int Len(const std::string& S) { return static_cast<int>(S.size()); }
// Kinds 5, 11, 13, 15 and kind 12 on maps 9601..9603 put the organisation first.
bool OrgKinds(const TDZ_Fight& F) {
  const uint8_t k = F.FBattleKind;
  return k == 5 || k == 11 || k == 13 || k == 15 || (k == 12 && Within(F.FMapId, 9601, 9603));
}

// Bundles the visibility rules the drawing methods share. It holds a reference to the fight and is
// built anew in each call, so it must not outlive it.
struct TView {
  const TDZ_Fight& F;
  int32_t Own;  // the own character id
  const Human& U(int32_t I) const { return F.FUnits[I]; }
  // The own character always passes, and FRevealStealth at 1 lets everyone through. Concealed is a
  // separate rule for NPCs with its own reveal flag, so callers that need both must test both.
  bool Seen(const Human& U) const {
    return (U.Hidden == 0 && U.ActedHidden == 0) || U.CharId == Own || F.FRevealStealth == 1;
  }
  bool Concealed(const Human& U) const { return IsNpc(U) && U.Concealed == 1 && F.FRevealConcealed == 0; }
  // 0 and 1 both mean that no unit is singled out; another value limits the drawing to the unit
  // with that Id.
  bool Focused(const Human& U) const { return F.FFocusId == 0 || F.FFocusId == 1 || F.FFocusId == U.Id; }
  // The owner of a unit in the combined list; null when none.
  const Human* Owner(const Human& U) const {
    // The slot is checked against the combined list of players and NPCs, so a non-null result also
    // proves OwnerSlot usable as an index.
    return U.OwnerSlot >= 0 && U.OwnerSlot < 2 * TDZ_Fight::kUnits ? &F.FUnits[U.OwnerSlot] : nullptr;
  }
  // Kind 19 hides the players with war effect 4167 or 4222 but for the own one.
  bool WarHidden(const TDZ& Z, int32_t I) const {
    const Human& u = U(I);
    return F.FBattleKind == 19 && !IsNpc(u) && (Z.HasWarEffect(I, 4167) || Z.HasWarEffect(I, 4222)) && u.CharId != Own;
  }
};

std::string NpcName(int32_t Number) {
  // Checked before the cast to 16 bits, where 65541 would turn into 5 and fetch another NPC's
  // name.
  if (Number < 0 || Number > 65535) return {};
  const int index = FindNpcRecord(static_cast<uint16_t>(Number));
  // Index 0 counts as not found, just as a negative one does.
  return index > 0 ? NpcTable[static_cast<size_t>(index)].NameText() : std::string();
}

// Row Index (1-based) of a table, empty outside it.
const std::string& Row(const std::vector<std::string>& T, int32_t Index) {
  // Static so that a reference can be returned for an index outside the table. The result
  // otherwise points into T, which must live as long as it is used.
  static const std::string none;
  return Index >= 1 && Index <= static_cast<int32_t>(T.size()) ? T[static_cast<size_t>(Index - 1)] : none;
}

}  // namespace

// ---- Drawing helpers ----

void TDZ::OverlayText(int32_t X, int32_t Y, uint16_t Colour, const std::string& Text, bool Large) {
  if (Text.empty()) return;
  // With a sink set, the text goes there and nothing is drawn; the other drawing helpers follow
  // the same rule.
  if (FOverlaySink) return FOverlaySink(Text, X, Y, Colour);
  Twb_Chinese* text = wb_Chinese;
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!text || !screen) return;
  if (Large)
    text->DrawLargeTextToPic(X, Y, 1, *screen, Text, 24, 600, 0, Colour, 0);
  else
    text->DrawTextToPic(X, Y, 1, *screen, Text, 15, 468, 0, Colour, 0);
}

void TDZ::OverlayCell(int Slot, int32_t Row, int32_t Column, int32_t Blend, int32_t Y, int32_t X, int32_t Height,
                      int32_t Width, int32_t OriginY, int32_t OriginX) {
  // The sink gets the slot, row and column as text and the width where a colour would stand;
  // blend, height and origin are not passed on. Note that this method takes Y before X, unlike
  // OverlayText.
  if (FOverlaySink)
    return FOverlaySink("cell " + std::to_string(Slot) + " " + std::to_string(Row) + " " + std::to_string(Column), X,
                        Y, Width);
  if (TMyImage* p = Picture(Slot)) p->DrawCell(Row, Column, Blend, 1, Y, X, Height, Width, OriginY, OriginX);
}

void TDZ::PanelText(int32_t Style, int32_t X, int32_t Colour, int32_t Size, const std::string& Text, int32_t Y) {
  if (Text.empty()) return;
  if (FOverlaySink) return FOverlaySink(Text, X, Y, Colour);
  DrawBattleText(Style, X, Colour, Size, Text, Y);
}

// Draws the text twice, on the battle picture and on the light picture, so that it stays readable
// when the scene is dark.
void TDZ::InfoText(int32_t X, int32_t Y, int32_t Colour, const std::string& Text) {
  PanelText(1, X, Colour, 15, Text, Y);
  Twb_PlainPic* light = wb_LightPic;
  if (Text.empty() || FOverlaySink || !wb_Chinese || !light || !light->Pixels) return;
  // The present multiplies each pixel by its light word: the glyphs' words become full
  // light, the field around them keeps the hour's.
  constexpr int32_t kFullLight = 64, kWrap = 468, kGlyphHeight = 16;
  const int next = wb_Chinese->DrawTextToPic(X, Y, 1, *light, Text, 15, kWrap, 0, kFullLight, 0);
  // Marks the full wrap width rather than the text's own, down to 16 pixels below the value the
  // text call returned.
  LightPicAreaChanged(X, Y, X + kWrap, next + kGlyphHeight);
}

// ---- The services of the pass ----

uint16_t TDZ::SideColour(uint8_t Side) const {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (f && f->FBattleKind == 5 && Side == 2) {
    // The side blinks in kind 5: cycle values 0 and 1 give red, 2 and 3 orange. A negative
    // remainder also falls to orange.
    const int32_t r = f->FColourCycle % 4;
    return r == 0 || r == 1 ? rgb565::kRed : rgb565::kOrange;
  }
  // Sides above 2 have no fixed colour: the own player's side is cyan and the rest are blue.
  if (Side > 2 && f && Side == f->FPlayers[0].Side) return rgb565::kCyan;
  switch (Side) {
    case 0: return rgb565::kCyan;
    case 1: return rgb565::kYellow;
    case 2: return rgb565::kOrange;
    default: return rgb565::kBlue;
  }
}

// Grows by 7 pixels a second from 5 and stops at 40: 3 seconds give 26, 5 give 40, and 6 stay at
// 40. The caller takes the 5 off again.
int32_t TDZ::ChargeBarWidth(int32_t Seconds) { return 7 * Seconds < 36 ? 7 * Seconds + 5 : 40; }

// Index counts in the combined unit list. Outside kind 19, or for a unit without a contest slot,
// the answer is false, and an entry counts only while its Active is 1.
bool TDZ::HasWarEffect(int32_t Index, int32_t Effect) const {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f || f->FBattleKind != 19 || Index < 0 || Index >= 2 * TDZ_Fight::kUnits) return false;
  const uint8_t slot = f->FUnits[Index].ContestSlot;
  if (slot == 0) return false;
  // The battle-zone shop's participant table, as the contest figure reads it.
  const auto* row = SessionValue(&TBattleState::wb_ContestShop).Row(slot);
  if (!row) return false;
  return std::any_of(row->begin(), row->end(),
                     [Effect](const TContestShopTable::TEntry& e) { return e.Active == 1 && e.Item == Effect; });
}

// ---- The line helpers ----

void TDZ::DrawSchoolLabel(int32_t Index, int32_t X, int32_t Y) {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f || f->FBattleKind == 13 || f->FBattleKind == 19 || f->FBattleKind == 26) return;
  const TView v{*f, TDZ_Fight::OwnCharacterId()};
  const Human& u = v.U(Index);
  if (!v.Seen(u)) return;
  const std::string name = CombatantSectName(u.Id, u.CharIndex);
  OverlayText(X - 4 * Len(name), Y - 147, rgb565::kGreen, name);
}

void TDZ::DrawOrgLabel(int32_t Index, int32_t X, int32_t Y) {
  const TDZ_Fight* f = wb_DZ_Fight;
  Twb_OrgManager* orgs = SessionSlot(&TWorldState::wb_OrgManager);
  if (!f || !orgs || f->FBattleKind == 19 || f->FBattleKind == 26) return;
  const TView v{*f, TDZ_Fight::OwnCharacterId()};
  const Human& u = v.U(Index);
  // Stays -1 when no organisation is found. The own one comes from the role, another unit's from
  // the player attached to its man, so a unit without such a player gets no label.
  int32_t org = -1;
  if (u.Id == v.Own) {
    if (wb_Role1) org = orgs->IndexOfId(wb_Role1->GetOrgId());
  } else if (const Twb_ManManager* men = wb_ManManager) {
    const Twb_Man* man = men->GetByIndex(men->IndexOfId(u.Id));
    if (man && man->FPlayer) org = orgs->IndexOfId(man->FPlayer->FOrgId);
  }
  if (org < 0 || !v.Seen(u)) return;
  const Twb_Organization* rec = orgs->GetByIndex(org);
  if (!rec) return;
  OverlayText(X - 4 * Len(rec->Name), Y - 108, kPink, rec->Name);
}

void TDZ::DrawStatusLines(int32_t Index, int32_t X, int32_t Y) {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  const TView v{*f, TDZ_Fight::OwnCharacterId()};
  const Human& u = v.U(Index);
  if (!v.Seen(u)) return;
  const int32_t top = OrgKinds(*f) ? Y - 30 : Y - 38;
  int lines = 0;
  // Shows the first five non-zero statuses in number order, 17 pixels apart: with 3, 13 and 20 set
  // they stand at top, top + 17 and top + 34.
  for (int s = 1; s <= 27 && lines < 5; ++s) {
    const int16_t value = u.Status[s];
    if (value == 0) continue;
    const int32_t y = top + 17 * lines++;
    std::string text;
    int32_t x;
    // Statuses 13 and 14 print a level kept by the view, not the unit's own status value, which
    // merely switches the line on.
    if (s == 13) {
      text = "中物品毒" + std::to_string(FItemPoisonLevel) + "等";
      x = X - 40;
    } else if (s == 14) {
      text = "中毒程度" + std::to_string(FPoisonDegree);
      x = X - 40;
    } else {
      // The value picks the grade: 50 gives row 1, 51 row 2 and 151 row 3. Outside 1..250 row 0
      // yields an empty text, though the line's place is already taken.
      if (s == 23)
        text = Row(FTexts.Wounds, Within(value, 1, 50) ? 1 : Within(value, 51, 150) ? 2 : Within(value, 151, 250) ? 3 : 0);
      else
        text = Row(FTexts.Statuses, s);
      x = X - 4 * Len(text);
    }
    OverlayText(x, y, rgb565::kGreen, text);
  }
}

void TDZ::DrawWarStatusLines(int32_t Index, int32_t X, int32_t Y) {
  static const struct {
    int flag;
    const char* name;
  } shown[] = {{7, "无敌"},     {8, "中毒"},     {12, "内力盾"},  {15, "封穴"}, {16, "爆击"},
               {35, "看隐形"},  {36, "本身隐形"}, {37, "抗魔法"}, {47, "中毒后持续扣内力"}};
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  const TView v{*f, TDZ_Fight::OwnCharacterId()};
  const Human& u = v.U(Index);
  // Stricter than Seen: a unit with Hidden at 1 shows no lines, not even the own one.
  if (u.Hidden == 1 || v.Concealed(u)) return;
  int lines = 0;
  for (const auto& e : shown) {
    // The flag is the index into WarEffects. There is no limit of five here, so all nine lines can
    // appear.
    if (u.WarEffects[e.flag] == 0) continue;
    const std::string text = e.name;
    OverlayText(X - 4 * Len(text), Y - 38 + 17 * lines++, rgb565::kGreen, text);
  }
}

void TDZ::DrawLifeText(int32_t Index, int32_t X, int32_t Y) {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  const TView v{*f, TDZ_Fight::OwnCharacterId()};
  const Human& u = v.U(Index);
  const int32_t n = NpcNo(u);
  if (Within(n, 38699, 38701) || !v.Seen(u) || v.Concealed(u) || v.WarHidden(*this, Index)) return;
  std::string text;
  // These two show the life lost instead of the life left: with 400 of 1000 remaining the text is
  // 600/1000.
  if ((n == 60236 || n == 60237) && u.NpcExtra > 0)
    text = std::to_string(u.LifeMax - u.Life) + "/" + std::to_string(u.LifeMax);
  else if (Within(n, 44009, 44013) || Within(n, 44019, 44021))
    text = "生命值/最大生命值";
  else
    text = std::to_string(u.Life) + "/" + std::to_string(u.LifeMax);
  if (Within(n, 60328, 60332))
    OverlayText(X - 4 * Len(text) - 48, Y - 75, rgb565::kRed, text);
  else
    OverlayText(X - 4 * Len(text), u.Side == 1 && OrgKinds(*f) ? Y - 45 : Y - 55, rgb565::kRed, text);
  if (u.CompanionNo != 0 && u.CompanionLife > 0)
    OverlayText(X + 10, Y - 20, rgb565::kYellow, "Life:" + std::to_string(u.CompanionLife));
}

// Sets the unit's own life against its owner's maximum, the same pairing the life bar uses for NPC
// 38520. Owner may be -1, in which case nothing is drawn.
void TDZ::DrawLinkedLifeText(int32_t Index, int32_t Owner, int32_t X, int32_t Y) {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f || Owner < 0 || Owner >= 2 * TDZ_Fight::kUnits) return;
  const std::string text =
      std::to_string(f->FUnits[Index].Life) + "/" + std::to_string(f->FUnits[Owner].LifeMax);
  OverlayText(X - 4 * Len(text), Y - 55, rgb565::kRed, text);
}

// ---- The pass ----

void TDZ::DrawCombatantOverlays() {
  Trace("DrawCombatantOverlays");
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || f->FResyncCounter != 0) return;
  // The player's settings refresh the two at every pass; without them they stay.
  TBattleNumberSettingsAsked numbers{FHitNumberSwitch, FPictureDigitSwitch};
  if (RaiseGameEvent(numbers)) {
    FHitNumberSwitch = numbers.HitNumbers;
    FPictureDigitSwitch = numbers.PictureDigits;
  }
  // Limits the count to the size of the combined list before it is used as an index bound.
  const int32_t count = std::min<int32_t>(f->FUnitCount, 2 * TDZ_Fight::kUnits);
  if (count == 0) return;
  const TView v{*f, TDZ_Fight::OwnCharacterId()};
  const uint8_t kind = f->FBattleKind;
  const int32_t scene = SceneCtrlMapNo();
  const uint8_t ownSide = f->FPlayers[0].Side;
  for (int32_t i = 0; i < count; ++i) {
    Human& u = f->FUnits[i];
    if (u.Used == 0) continue;
    const int32_t sx = u.PixelX + f->FViewX, sy = u.PixelY + f->FViewY;
    // Leaves out every step for a unit well off the screen, including its numbers and the duel
    // score, which has a fixed place.
    if (sx < -200 || sx > 999 || sy < -200 || sy > 799) continue;
    const int32_t n = NpcNo(u);
    const int32_t X = sx + 130;
    // Y follows a leaping unit upwards, and L is the base line for most labels. They differ for
    // big NPCs alone: with sy 300 and no leap, Y is 420 and L is 410 on a cell whose first
    // SidePresence is 99 or more, else 450.
    const int32_t Y = sy - (u.LeapMode != 0 ? u.LeapHeight : 0) + (IsBigNpc(u) ? 120 : 100);
    int32_t L = Y;
    if (IsBigNpc(u)) {
      const CellRd* cell = f->Cell(u.Y, u.X);
      L = cell && cell->SidePresence[0] >= 99 ? Y - 10 : Y + 30;
    }
    const bool seen = v.Seen(u), focused = v.Focused(u), concealed = v.Concealed(u);
    const Human* owner = v.Owner(u);
    const auto centred = [&](const std::string& t, int32_t y, uint16_t c) { OverlayText(X - 4 * Len(t), y, c, t); };

    // Step 1: the identity block.
    if (u.Down == 0 && u.Id != 0 && u.Removed == 0) {
      if (TDZ::IsGameMasterId(v.Own) && focused) {
        // A guard figure shows its owner's id rather than its own; other NPCs show none.
        if (IsGuardFigure(u) && owner)
          centred("ID:" + std::to_string(owner->Id), L - 73, rgb565::kGreen);
        else if (!IsNpc(u))
          centred("ID:" + std::to_string(u.Id), L - 73, rgb565::kGreen);
      }
      if (focused) {
        if ((u.Hidden == 1 || u.ActedHidden == 1) && u.CharId == v.Own) OverlayText(X - 20, L - 35, rgb565::kBlue, "隐身中");
        const bool ownedNpc = (n == 44001 || n == 44002 || n == 44008 || n == 40027 || n == 40035 || n == 38286 ||
                               n == 45030) && u.OwnerSlot != -1 && owner;
        // Guard figures and owned NPCs are handled before the test of seen, so their label appears
        // even while they are hidden. The former take the owner's side colour, the latter their
        // own.
        if (IsGuardFigure(u)) {
          if (owner) centred(owner->Name.Str(), L - 131, SideColour(owner->Side));
        } else if (ownedNpc) {
          // Owner name and particle are cut to 22 first, which leaves room for the NPC's name
          // within the total of 42.
          const std::string head = CutGbk(owner->Name.Str() + "的", 22);
          const std::string line =
              n == 45030 ? CutGbk(head + "小鬼", 26) : CutGbk(head + u.Name.Str(), 42);
          centred(line, L - 131, SideColour(u.Side));
        } else if (seen) {
          const uint16_t c = SideColour(u.Side);
          if (kind == 11) {
            const std::string hero = Row(FTexts.Heroes1, u.Class);
            // A guardian's hero name moves down because the mark drawn in step 2 covers L - 166 to
            // L - 133, where the usual L - 146 would lie.
            centred(hero, u.CharId == f->FGuardianA || u.CharId == f->FGuardianB ? L - 71 : L - 146, c);
          } else if (kind == 13 && !IsNpc(u)) {
            centred(Row(FTexts.Heroes2, u.Class), L - 146, c);
            if (Within(f->FMapId, 9601, 9613) && (u.Side == 1 || u.Side == 2)) {
              const std::string left = std::to_string(u.KillsLeft);
              OverlayText(X - 4 * Len(left) - 40, L - 164, u.Side == 1 ? rgb565::kBlue : rgb565::kRed, "剩余人斩量:" + left);
              OverlayCell(kBeast1, 0, u.Side == 1 ? 0 : 1, 11, L - 75, X - 18, 36, 36, 0, 0);
            }
          }
          if ((n == 60236 || n == 60237) && u.NpcExtra > 0 && owner) centred(owner->Name.Str(), L - 148, c);
          const std::string name = u.Name.Str();
          if (kind == 19 && IsNpc(u)) {
            if (Within(n, 60328, 60332))
              OverlayText(X - 4 * Len(name) - 48, L - 151, c, name);
            else if (!concealed)
              centred(name, L - 131, c);
          } else if (kind == 19) {
            if (!v.WarHidden(*this, i)) centred(name, L - 131, c);
          } else if (kind == 26 && !IsNpc(u)) {
            // In kind 26 a player's own name is not shown on the unit's label line: that line gets
            // a fixed text, and the display name stands above it when the player is found.
            if (Twb_PlayerManager* players = wb_PlayerManager)
              if (const Twb_Player* p = players->GetByIndex(players->IndexOfId(u.CharId)))
                centred("[" + p->GetNameForDisplay() + "]", L - 151, c);
            OverlayText(X - 24, L - 131, c, "蒙面人");
          } else {
            centred(name, L - 131, c);
          }
          if (u.CompanionNo != 0 && u.CompanionLife > 0) {
            const std::string pet = NpcName(u.CompanionNo);
            OverlayText(X - 4 * Len(pet) + 10, L - 41, rgb565::kYellow, pet);
          }
          if ((scene == 1750 || scene == 1751) && u.Side != 0)
            OverlayCell(kBeast1, 0, u.Side == 1 ? 0 : u.Side == 2 ? 1 : 2, 11, L - 75, X - 18, 36, 36, 0, 0);
          // The text rises 5 pixels a step, from L - 50 at step 0 to L - 170 at step 24. Start is
          // not moved on here, so after the first 200 ms the step grows at each pass that draws
          // the target; at 25 the cheer ends.
          if (FCheer.Active != 0 && !IsNpc(u) && u.CharId == FCheer.Target) {
            OverlayText(X - 4 * Len(FCheer.Text) - 10, L - 50 - 5 * FCheer.Step, rgb565::kWhite, "+" + FCheer.Text, true);
            if (wb_NowTime - FCheer.Start > 200 && ++FCheer.Step >= 25) FCheer.Active = 0;
          }
        }
      }
    }

    // Step 2: marks.
    if ((kind == 5 || kind == 7) && (u.HoldsTally != 0 || n == 22074) && u.Down == 0) {
      // Adding 3 before the second remainder keeps the column in 0..2 for a negative cycle too: -1
      // gives 2. The arrow's column and the result blink use the same form.
      OverlayCell(kTiger, 0, ((f->FColourCycle % 3) + 3) % 3, 0, L - 166, X - 16, 33, 29, 0, 0);
      if (kind == 5) {
        OverlayText(X - 35, L - 147, rgb565::kBlue, "虎");
        OverlayText(X + 17, L - 147, rgb565::kBlue, "符");
      }
    }
    if (kind == 28) {
      // The own unit keeps its banner while hidden; another's is left out while it is hidden and
      // not removed.
      const bool banner = u.Down == 0 && (u.CharId == v.Own || !(u.Hidden == 1 && u.Removed == 0));
      if (u.Banner != 0 && banner) OverlayCell(kTiger, 0, 0, 0, L - 166, X - 16, 33, 29, 0, 0);
    }
    if (kind == 3 && Within(f->FMapId, 5601, 5603) && Within(n, 57039, 57072) && u.Down == 0)
      OverlayCell(kTiger, 0, 0, 0, L - 166, X - 16, 33, 29, 0, 0);
    if ((n == 60236 || n == 60237) && u.Life < 2 && u.Down == 0)
      OverlayCell(kStatus9, 0, 0, 0, L - 120, X - 32, 60, 80, 0, (FClock.Status9 / 2) * 80);
    if (u.HoldsTally != 0 && (f->FMapId == 19002 || f->FMapId == 19003))
      OverlayCell(f->FMapId == 19002 ? kTwelve2 : kTwelve1, 0, FClock.Twelve1, 0, L - 180, X - 32, 58, 64, 0, 0);
    if (kind == 11 && u.Down == 0) {
      // An id of 0 means there is no such guardian; without the second test a unit with CharId 0
      // would match.
      const bool a = u.CharId == f->FGuardianA && f->FGuardianA != 0;
      const bool b = u.CharId == f->FGuardianB && f->FGuardianB != 0;
      // One unit can be both guardians, in which case the two marks move 20 pixels apart to either
      // side instead of covering each other.
      const int32_t shift = a && b ? 20 : 0;
      if (a) {
        OverlayText(X - 32 - shift, L - 187, rgb565::kRed, "守 护 神");
        OverlayCell(kTiger, 0, 0, 0, L - 166, X - 16 - shift, 33, 29, 0, 0);
      }
      if (b) {
        OverlayText(X - 32 + shift, L - 187, rgb565::kGreen, "守 护 神");
        OverlayCell(kTiger, 0, 0, 0, L - 166, X - 16 + shift, 33, 29, 0, 0);
      }
    }
    // The places on the screen are fixed per side, so two units of one side would write over each
    // other.
    if (kind == 6 || kind == 10 || kind == 18 || kind == 32) {
      const std::string score = std::to_string(u.DuelScore) + " 分";
      if (u.Side == 1) {
        OverlayText(650, 10, rgb565::kYellow, u.Name.Str());
        OverlayText(650, 22, rgb565::kWhite, score);
      } else if (u.Side == 2) {
        OverlayText(30, 10, rgb565::kOrange, u.Name.Str());
        OverlayText(30, 22, rgb565::kWhite, score);
      }
    }

    // Step 3: the detail lines.
    if (u.Down == 0) {
      if (f->FCtrlHeld != 0) {
        // The label helpers index the unit list without a check, so this must be a valid slot or
        // -1. A guard figure with an owner shows the owner's details; a removed unit otherwise
        // shows none.
        const int32_t who = IsGuardFigure(u) && owner ? u.OwnerSlot : (u.Removed == 0 ? i : -1);
        if (who >= 0) {
          DrawSchoolLabel(who, X, L);
          DrawOrgLabel(who, X, L);
          if (kind == 19)
            DrawWarStatusLines(who, X, L);
          else
            DrawStatusLines(who, X, L);
          if (n == 38520)
            DrawLinkedLifeText(i, u.OwnerSlot, X, L);
          else if (f->FStage != 6 || TDZ::IsGameMasterId(v.Own))
            DrawLifeText(who, X, L);
        }
      } else if (OrgKinds(*f)) {
        DrawOrgLabel(i, X, L);
      } else if (kind == 6 || kind == 18 || kind == 32) {
        DrawSchoolLabel(i, X, L);
      }
    }

    // Step 4: the action gauge.
    if (focused && u.Removed == 0 && n != 42102 && seen && !Within(n, 60028, 60043) && !concealed &&
        !v.WarHidden(*this, i)) {
      // One pixel per point up to 35, so a gauge of 50 still draws 35.
      const int32_t w = std::min<int32_t>(u.Gauge, 35);
      if (Within(n, 60328, 60332))
        OverlayCell(kChip2, 0, 0, 0, L - 136, X - 66, 3, w, 11, 799);
      else
        OverlayCell(kChip2, 0, 0, 0, L - 116, X - 18, 3, w, 11, 799);
    }

    // Step 5: the life bar.
    if (focused && !concealed) {
      int32_t life = u.Life, maximum = u.LifeMax;
      bool draw = true;
      // Both guard figures need an owner and measure against the owner's maximum; 38179 also shows
      // the owner's life, 38520 its own. Players must be seen, while other NPCs keep their bar
      // even when Hidden is set.
      if (n == 38179 || n == 38520) {
        draw = owner && u.Removed == 0;
        if (owner) {
          if (n == 38179) life = owner->Life;
          maximum = owner->LifeMax;
        }
      } else if (!IsNpc(u)) {
        draw = seen && u.Removed == 0;
      }
      if (draw) {
        const int32_t w = LifeBarLength(maximum, life);
        if (Within(n, 60328, 60332))
          OverlayCell(kChip2, 0, 0, 0, L - 132, X - 66, 3, w, 15, 799);
        else
          OverlayCell(kChip2, 0, 0, 0, L - 112, X - 18, 3, w, 15, 799);
      }
    }

    // Step 6: the own charge bar.
    if (u.Id == v.Own && u.Removed == 0 && Within(u.WeaponId, 14901, 14911) && u.GunTimer && seen) {
      // The clock counts in days, hence the factor 86400. A difference of 0.00005 days is 4.32
      // seconds, rounded to 4, which gives a bar 28 pixels wide.
      const int32_t seconds = static_cast<int32_t>(std::lround((Now() - u.GunTimer->FStart) * 86400.0));
      const int32_t w = ChargeBarWidth(seconds) - 5;
      if (w > 0) OverlayCell(kTalkWin2, 0, 0, 0, Y - 108, X - 18, 4, w, 0, 5);
    }

    // Step 7: the selection arrow.
    if (u.Removed == 0 && (u.OnCursor != 0 || u.InArea != 0) && u.Down == 0) {
      // With Ctrl held, step 3 has already drawn these labels.
      if (f->FCtrlHeld == 0) {
        if (n == 38179 && owner)
          DrawSchoolLabel(u.OwnerSlot, X, L);
        else if (kind == 5 || kind == 11 || kind == 13 || kind == 15)
          DrawOrgLabel(i, X, L);
        else
          DrawSchoolLabel(i, X, L);
      }
      if (seen && !concealed && !v.WarHidden(*this, i)) {
        const int32_t column = ((f->FColourCycle % 6) + 6) % 6;
        const int32_t row = u.Side == ownSide ? 0 : 1;
        if (row == 0 && Within(n, 60328, 60332))
          OverlayCell(kArrow1, row, column, 0, L - 132, X - 63, 27, 28, 0, 0);
        else
          OverlayCell(kArrow1, row, column, 0, L - 112, X - 15, 27, 28, 0, 0);
      }
    }

    // Step 8: battle kind 5's emblem.
    if (kind == 5 && u.Side == 1 && u.Down == 0 && !Within(n, 44003, 44007) && !Within(n, 44009, 44999) &&
        !Within(n, 41391, 41399) && u.CharId != 45010 && !Within(u.CharId, 45023, 45029) && seen) {
      int32_t column = 0;
      switch (f->FPowerUpIcon) {
        case 44003: column = 3; break;
        case 44004: column = 2; break;
        case 44005: column = 1; break;
        case 44007: column = 4; break;
        case 41391: column = 5; break;
        case 41392: column = 7; break;
        case 41393: column = 6; break;
        default: break;
      }
      OverlayCell(kBeast1, 0, column, 11, L - 75, X - 18, 36, 36, 0, 0);
    }

    // Step 9: the numbers and floating texts.
    DrawUnitNumbers(i, X, L);

    // Step 10: win and lose marks.
    if (f->FResultFlag == 1 && ((f->FColourCycle % 7) + 7) % 7 <= 4) {
      const uint16_t code = f->FEndCode;
      const bool decided = code == 1 || code == 11 || code == 22 || code == 101 || code == 111 || code == 222;
      const char* mark = nullptr;
      // A unit with at most 1 life gets the losing mark whatever the code says.
      if (u.Life <= 1)
        mark = "负";
      else if (decided) {
        const bool own = u.Side == ownSide;
        // Code 1 marks the own character alone. Codes 11 and 111 mark the own side as the loser
        // and 22 and 222 as the winner, with the opposite mark for the others; 101 gives no mark.
        if (code == 1 && u.CharId == v.Own) mark = "负";
        else if (code == 11 || code == 111) mark = own ? "负" : "胜";
        else if (code == 22 || code == 222) mark = own ? "胜" : "负";
      }
      if (mark) OverlayText(X - 8, L - 115, rgb565::kWhite, mark);
    }
  }

  // Kind 28's power-ups run out after 30 s.
  if (kind == 28)
    for (size_t k = 1; k <= 6; ++k)
      if (FPowerUpStarts[k] != 0 && wb_NowTime - FPowerUpStarts[k] > 30'000) {
        // Zero means not running, so the notice appears once per power-up.
        FPowerUpStarts[k] = 0;
        AddNotice(Row(FTexts.PowerUps, static_cast<int32_t>(k)) + "效果结束", 0);
      }

  // The tallies lying on the ground.
  const int tallies = kind == 11 ? 2 : kind == 5 || kind == 7 ? 1 : 0;
  for (int t = 0; t < tallies; ++t) {
    // The pair is stored column first, while Cell and FTerrain take the row first. A pair of zeros
    // means no tally.
    const uint8_t column = f->FTallyCells[t][0], row = f->FTallyCells[t][1];
    if (column == 0 && row == 0) continue;
    const CellRd* cell = f->Cell(row, column);
    // The cell test comes first because it also shows that row and column lie in the grid before
    // FTerrain is indexed. A tally is drawn only on an open cell that still holds a ground item.
    if (!cell || f->FTerrain[row][column].Open == 0 || (cell->GroundItem == 0 && cell->GroundItem2 == 0)) continue;
    OverlayCell(kTiger, 0, 0, 0, cell->LayoutY + f->FViewY - 50, cell->LayoutX + f->FViewX + 33, 33, 29, 0, 0);
  }
}
