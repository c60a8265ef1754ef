/*
 * Draws the party row afresh each frame from whatever portrait source is installed. Draw reads the
 * row, paints the pictures, adds life bars and token marks in battle by looking each id up in the
 * fight's tables, then finds the portrait under the mouse. That last step stores the name in Hint
 * and claims the hover; DrawHint paints the name at the mouse position Draw saved, so Draw has to
 * run first.
 */
#include "hud/GroupPicForm.h"

#include <algorithm>

#include "battle/DZ_Fight.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Rgb565.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"

namespace {

constexpr int32_t kPortraitGroup = 2;

// Null when there is no manager or the id is not in it, so callers must check the result.
const Twb_Man* ManOfId(int32_t id) {
  if (!wb_ManManager) return nullptr;
  const int32_t index = wb_ManManager->IndexOfId(id);
  return index < 0 ? nullptr : wb_ManManager->GetByIndex(index);
}

class TGamePartySource final : public IPartyPortraitSource {
 public:
  bool Read(std::vector<TPartyPortrait>& Row) const override {
    Row.clear();
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    const Twb_Group* group = own ? own->FGroup : nullptr;
    if (!group) return false;
    Row.push_back(Portrait(group->FId));
    // The clamp keeps the loop within the member limit even when the group's count is negative or
    // too large.
    const int32_t count = std::clamp(group->FCount, 0, Twb_Group::kMemberLimit);
    for (int32_t i = 0; i < count; ++i) Row.push_back(Portrait(group->FMemberIds[static_cast<size_t>(i)]));
    return true;
  }

 private:
  static TPartyPortrait Portrait(int32_t id) {
    TPartyPortrait p;
    p.Id = id;
    const Twb_Man* man = ManOfId(id);
    // A member whose character is not known here still takes a slot: the id is kept for the battle
    // marks, the picture stays -1 and the name empty.
    if (!man) return p;
    p.Name = man->GetName();
    const uint8_t figure = man->GetBaseFigure();
    if (figure != 0 && wb_CachePicDB) {
      int32_t sex = 0, look = 0;
      TFep_GroupPicForm::PortraitKey(figure, sex, look);
      p.Picture = wb_CachePicDB->GetPortraitPicture(sex, kPortraitGroup, look);
    }
    return p;
  }
};

TGamePartySource gGameParty;
IPartyPortraitSource* gParty = nullptr;

int32_t SceneKind() { return wb_SceneState ? wb_SceneState->FSceneKind : -1; }

}  // namespace

IPartyPortraitSource& PartyPortraitSource() { return gParty ? *gParty : gGameParty; }
void SetPartyPortraitSource(IPartyPortraitSource* Source) { gParty = Source; }

TFep_GroupPicForm::TFep_GroupPicForm() {
  SetBounds(0, 0, 0, 0);
  SetBorderWidth(0);
  ShowHint = true;
  Enabled = true;
}

// Figure 127 gives sex 0 and look 127; figure 128 gives sex 1 and look 1, so both looks count from
// 1.
void TFep_GroupPicForm::PortraitKey(uint8_t Figure, int32_t& Sex, int32_t& Look) {
  Sex = Figure >= 128 ? 1 : 0;
  Look = Figure >= 128 ? Figure - 127 : Figure;
}

int32_t TFep_GroupPicForm::GetLifeBarLength(int32_t Id) {
  const TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return 0;
  int32_t length = 0;
  // The unit count is a byte; the table holds 250 units.
  const int32_t units = std::min<int32_t>(fight->FPlayerCount, TDZ_Fight::kUnits);
  for (int32_t i = 0; i < units; ++i) {
    const Human& u = fight->FPlayers[static_cast<size_t>(i)];
    // The added 1 keeps a maximum of 0 from dividing by zero, and 64 bits keep the sum and the
    // product from overflowing. Life 100 of 100 gives 3600 / 101 = 35, so a full bar is one short
    // of 36.
    const int64_t divisor = static_cast<int64_t>(u.LifeMax) + 1;
    if (u.Used == 0 || u.Id != Id || divisor <= 0) continue;
    length = static_cast<int32_t>(static_cast<int64_t>(u.Life) * kBarMax / divisor);
  }
  return length;
}

bool TFep_GroupPicForm::IsTokenHolder(int32_t Id) {
  const TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight || fight->FBattleKind != kTokenBattleKind || fight->FMapId != kTokenField) return false;
  // At most the first four map values are searched, fewer if the list is shorter.
  const size_t n = std::min<size_t>(fight->FMapObjectValues.size(), 4);
  return std::find(fight->FMapObjectValues.begin(), fight->FMapObjectValues.begin() + static_cast<ptrdiff_t>(n),
                   Id) != fight->FMapObjectValues.begin() + static_cast<ptrdiff_t>(n);
}

// With a maximum of 100, life 76 gives length 27 and green, 75 gives 26 and yellow, 28 gives 9 and
// red.
uint16_t TFep_GroupPicForm::LifeBarColour(int32_t Length) {
  if (Length > 26) return rgb565::kGreen;
  if (Length >= 10) return rgb565::kYellow;
  return rgb565::kRed;
}

void TFep_GroupPicForm::DrawBattleMarks(int32_t Slot, int32_t Id) {
  IWidgetPaint& p = WidgetPaint();
  const int32_t left = Slot * kSlotWidth;
  // Life above the maximum would run past the slot, so the length is capped here.
  const int32_t length = std::min(GetLifeBarLength(Id), kBarMax);
  if (length > 0) p.FillRect(TRect{left + 2, 40, left + 2 + length, 44}, LifeBarColour(length));
  if (IsTokenHolder(Id)) p.DrawText(0, left + 20, 21, 1, "令", 2, 16, 0, rgb565::kRed, 1);
}

void TFep_GroupPicForm::Draw(Twb_MenuHandler& handler) {
  std::vector<TPartyPortrait> row;
  if (!PartyPortraitSource().Read(row) || row.empty()) return;
  // Past six members nothing has a slot.
  if (row.size() > static_cast<size_t>(kMaxMembers) + 1) row.resize(static_cast<size_t>(kMaxMembers) + 1);
  FMouseX = handler.MouseX;
  FMouseY = handler.MouseY;
  IWidgetPaint& p = WidgetPaint();
  const bool battle = SceneKind() == kBattleScene;
  for (size_t s = 0; s < row.size(); ++s) {
    const int32_t slot = static_cast<int32_t>(s);
    if (row[s].Picture >= 0) p.DrawPicture(row[s].Picture, slot * kSlotWidth + 2, 2, false);
    if (battle) DrawBattleMarks(slot, row[s].Id);
  }
  // Slot 1 answers to x 40 to 75 and y 2 to 37; the two pixels between portraits belong to none.
  for (size_t s = 0; s < row.size(); ++s) {
    const int32_t left = static_cast<int32_t>(s) * kSlotWidth + 2;
    const int32_t right = (static_cast<int32_t>(s) + 1) * kSlotWidth;
    if (FMouseX >= left && FMouseX < right && FMouseY >= 2 && FMouseY < 38) {
      handler.Hover = this;
      Hint = row[s].Name;
      break;
    }
  }
}

void TFep_GroupPicForm::DrawHint() {
  WidgetPaint().DrawText(0, FMouseX + 10, FMouseY + 20, 1, Hint, 15, 160, 0, rgb565::kYellow, 0);
}
