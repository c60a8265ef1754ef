/*
 * Runs a window with a bag list, an equipment cell and a material cell, and sends the pair to the
 * server as a request. OpenInlayWindow fixes the mode, and that mode then decides the layout, the
 * items listed, the drops accepted and the bytes sent. The grids call the accept tests before an
 * item lands, so the tests judge the arguments they are given and read only the other cell. In
 * mode 4 the window outlives Confirm: InlayResult brings the answer to ShowResult, which updates
 * the cells and texts that Paint draws.
 */
#include "features/mall/Tol_Inlay.h"

#include <algorithm>
#include <array>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/orgs/OrgWindowParts.h"
#include "features/orgs/Workshop.h"
#include "net/requests/MallRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/WidgetPaint.h"
#include "world/ManProcs.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"

namespace {

constexpr uint16_t kInlayTitleColour = 0xFE04;
constexpr uint16_t kInlayLevelColour = 0xFFFF;
constexpr uint16_t kInlayMarkColour = 0xF800;
constexpr int32_t kPipWidth = 19, kPipHeight = 20, kPipStep = 21, kPipRowY = 290;
// A suit-stone record holds the effect values of levels 1 to 15.
constexpr int32_t kMostSuitLevels = 15;

constexpr const char* kInlayTitles[5] = {"", "属性镶嵌", "天勤强化", "武防镶嵌", "石头强化"};
constexpr const char* kEffectNames[6] = {"", "攻加", "防加", "闪避加", "反击加", "爆击加"};
constexpr const char* kNoEquipment = "未放入武器防具,或武器防具不符";

// The strengthening stone a level asks for; 0 when any item will do.
uint16_t StoneForLevel(uint16_t Level) {
  // The bounds are inclusive and apply to the level before strengthening: level 2 still asks for
  // 44119, level 3 for 44120, and from level 11 on there is no demand.
  if (Level <= 2) return 44119;
  if (Level <= 6) return 44120;
  if (Level <= 10) return 44121;
  return 0;
}

uint8_t KindOf(uint16_t Item) { return GetItemRecord(Item).Kind; }

bool InRange(uint16_t Item, uint16_t First, uint16_t Last) { return Item >= First && Item <= Last; }

// The bag items a mode lists: (bag section, item).
bool Listed(uint8_t Mode, int Section, uint16_t Item) {
  // Sections 1 to 4 are the role's bag sections. FillList calls this in both of its passes, so the
  // answer must depend on nothing but the arguments.
  const int special = GetSpecialItemKind(Item);
  switch (Mode) {
    case 1: return ((Section == 1 || Section == 2) && special == 1) || (Section == 4 && InRange(Item, 61901, 61921));
    case 2:
      return ((Section == 1 || Section == 2) && special == 2) ||
             (Section == 3 && (Item == 37297 || Item == 37298 || Item == 37305));
    case 3: return Section == 4 && special == 4;
    case 4: return Section == 4 && (special == 4 || special == 5);
    default: return false;
  }
}

}  // namespace

TTol_Inlay::TTol_Inlay() = default;

TTol_Inlay::~TTol_Inlay() {
  ForgetSessionSlot(&TMallState::wb_TolInlay, this);
}

int32_t TTol_Inlay::SuitStoneMaxLevel(int32_t Index) {
  // Table indices start at 1, so 0 and the -1 of a failed search both end here with level 0. The
  // cap keeps later reads inside the 15 stored values.
  if (Index < 1 || Index > SuitStoneCount) return 0;
  return std::min<int32_t>(SuitStoneTable[static_cast<size_t>(Index)].MaxLevel, kMostSuitLevels);
}

void TTol_Inlay::Open(uint8_t Mode) {
  FMode = Mode;
  IWidgetPaint& p = WidgetPaint();
  const bool stones = Mode == 4;
  // The mode-4 window has its own size and background, and the positions of the buttons, list and
  // cells below follow the same flag.
  if (stones)
    SetBounds(199, 24, 402, 500);
  else
    SetBounds(277, 24, 483, 363);
  Picture = p.PictureNo(stones ? "Suit001" : "psn001");
  const int32_t buttonY = stones ? 410 : 385;
  FOkButton = OrgButton<Twb_Button>(this, "famark24", false, stones ? 114 : 100, buttonY, 70, 30, [this] { Confirm(); });
  FCancelButton =
      OrgButton<Twb_Button>(this, "advskl01", false, stones ? 219 : 200, buttonY, 70, 30, [this] { Close(); });
  FList = stones ? WorkshopStrip(*this, 85, 110) : WorkshopStrip(*this);
  FEquipment = stones ? WorkshopSlot(*this, 127, 350) : WorkshopSlot(*this, 110);
  FMaterial = stones ? WorkshopSlot(*this, 232, 350) : WorkshopSlot(*this, 204);
  if (stones) {
    FEquipment->SetPicture("itmcell");
    FMaterial->SetPicture("itmcell");
    FPipPicture = p.PictureNo("Suit002");
    FTextY = Top + 320;
  }
  // The handlers capture this window and run for as long as its grids accept drops. The list needs
  // just the slot number, the two cells the item, its value and its tag.
  FList->OnItemIn = [this](uint16_t, uint16_t, uint8_t, uint8_t, uint16_t slot, const std::string&) {
    return AcceptIntoList(slot);
  };
  FEquipment->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    return AcceptEquipment(item, value, tag);
  };
  FMaterial->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    return AcceptMaterial(item, value, tag);
  };
  FillList();
  ShowOrgWindowModal(this);
}

void TTol_Inlay::FillList() {
  const Twb_Role* role = GameContext().Role();
  if (!role) return;
  // The strip must know the size of its four tabs before items are put in, hence one pass to count
  // and a second to fill. Section s is counted at s - 1.
  std::array<size_t, 4> counts{};
  for (int s = 1; s <= 4; ++s) {
    const TRoleBagSection& bag = role->Bag(s);
    for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i)
      if (Listed(FMode, s, bag.Entries[static_cast<size_t>(i)].Item)) ++counts[static_cast<size_t>(s - 1)];
  }
  // A tab without fitting items still gets one cell, so an emptied section keeps a place to show.
  for (size_t& c : counts) c = std::max<size_t>(c, 1);
  ResetWorkshopStrip(*FList, counts);
  for (int s = 1; s <= 4; ++s) {
    const TRoleBagSection& bag = role->Bag(s);
    for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      if (Listed(FMode, s, e.Item)) FList->PutItem(s, e.Item, e.Value, e.Wear, e.State);
    }
  }
  ShowFirstFilledTab(*FList);
}

TOzm_GridItem* TTol_Inlay::CellOf(TOzm_Grid* Grid) const {
  TOzm_GridItem* s = Grid ? Grid->SlotAt(0, 0) : nullptr;
  // An entry counts as present only with a nonzero item and state 1; in any other state the cell
  // reads as empty to the callers.
  return s && s->ItemNo != 0 && s->State == 1 ? s : nullptr;
}

const TOzm_GridItem& TTol_Inlay::EquipmentCell() const {
  // The shared empty item lets callers hold a reference without a null test; they check ItemNo
  // against 0 instead. Otherwise the reference is to the live cell and changes with it.
  static const TOzm_GridItem kEmpty{};
  const TOzm_GridItem* s = CellOf(FEquipment);
  return s ? *s : kEmpty;
}

const TOzm_GridItem& TTol_Inlay::MaterialCell() const {
  static const TOzm_GridItem kEmpty{};
  const TOzm_GridItem* s = CellOf(FMaterial);
  return s ? *s : kEmpty;
}

bool TTol_Inlay::AcceptEquipment(uint16_t Item, uint16_t Value, uint8_t) {
  switch (FMode) {
    case 1:
      if (IsBagSection4Kind(KindOf(Item))) return false;
      // The item is full when both bit groups hold something: 0x1020 is refused, while 0x1000 or
      // 0x0020 alone still passes.
      if ((Value & 0xF000) != 0 && (Value & 0x01E0) != 0) {
        AddNotice("镶嵌格数已满", 0);
        return false;
      }
      return true;
    case 2: return !IsBagSection3Kind(KindOf(Item));
    case 3: return HasItemExtra(Item);
    case 4: {
      if (GetSpecialItemKind(Item) != 4) return false;
      // The index is kept because ShowLevelInfo and the server's answer work from it later,
      // without searching again.
      FSuitIndex = FindSuitStone(Item);
      if (FSuitIndex == -1) return true;
      // The maximum must be set before ShowLevelInfo, which compares the level with it to choose
      // between the next level's text and the limit text. Value comes from the argument, as the
      // cell is not filled yet.
      FMaxLevel = SuitStoneMaxLevel(FSuitIndex);
      // Centres the row of pips: in the 402-pixel window, 10 levels take 210 pixels and start at
      // 96, and 15 levels start at 43.
      FPipOffset = (Width - FMaxLevel * kPipStep) / 2;
      ShowLevelInfo(Value);
      return true;
    }
    default: return false;
  }
}

bool TTol_Inlay::AcceptMaterial(uint16_t Item, uint16_t, uint8_t) {
  switch (FMode) {
    case 1: return IsBagSection4Kind(KindOf(Item));
    case 2: return IsBagSection3Kind(KindOf(Item));
    case 3: {
      // The equipment has to be in its cell first, since its value is the key to the table entry
      // that describes its holes.
      const TOzm_GridItem& equipment = EquipmentCell();
      const int entry = equipment.ItemNo != 0 ? FindEquipStoneEntry(equipment.Value) : -1;
      const int stone = FindSuitStone(Item);
      // This test also guards the two table reads below, because either search may have given -1.
      if (equipment.ItemNo == 0 || GetSpecialItemKind(Item) != 4 || entry == -1 || stone == -1) {
        AddNotice(kNoEquipment, 0);
        return false;
      }
      // The stone goes into the hole of its slot kind: punched, and not holding a stone
      // yet (the record's hole bytes, 0 while empty).
      const EquipStoneRecord& holes = EquipStoneTable[static_cast<size_t>(entry)];
      const int slot = SuitStoneTable[static_cast<size_t>(stone)].StoneHole;
      const uint8_t held[] = {holes.Hole1, holes.Hole2, holes.Hole3};
      // For a stone of hole 2, a hole count of 1 is refused, and so is a count of 2 with Hole2
      // filled; a count of 2 with Hole2 at 0 passes. Stones with a hole number outside 1 to 3 skip
      // the test.
      if (slot >= 1 && slot <= 3 && (holes.HoleCount < slot || held[slot - 1] != 0)) {
        AddNotice("请放入相对应之原料", 0);
        return false;
      }
      return true;
    }
    case 4: {
      const TOzm_GridItem& equipment = EquipmentCell();
      if (equipment.ItemNo == 0) {
        AddNotice(kNoEquipment, 0);
        return false;
      }
      // The stone wanted follows from the level of the item in the equipment cell, so a stone that
      // fitted earlier may be refused after a level gain.
      const uint16_t stone = StoneForLevel(equipment.Value);
      if (stone != 0 && Item != stone) {
        AddNotice("请放入强化石", 0);
        return false;
      }
      return true;
    }
    default: return false;
  }
}

bool TTol_Inlay::AcceptIntoList(uint16_t Slot) {
  const int32_t tab = FList->Tag;
  if (tab < 0 || tab >= static_cast<int32_t>(FList->ItemLists.size())) return true;
  const std::vector<TOzm_GridItem>& items = FList->ItemLists[static_cast<size_t>(tab)];
  // A drop is refused only on a cell that holds a present item. The other cases pass: an empty
  // tab, a tab number outside the lists, a slot that does not exist, or an entry whose state is
  // not 1.
  const bool none = std::none_of(items.begin(), items.end(), [](const TOzm_GridItem& s) { return s.ItemNo != 0; });
  const TOzm_GridItem* target = FList->SlotAt(tab, Slot);
  return none || !target || target->ItemNo == 0 || target->State != 1;
}

void TTol_Inlay::Send(const std::string& Request) {
  GameContext().Send(SendMallMsg, Request);
}

void TTol_Inlay::Confirm() {
  const TOzm_GridItem& equipment = EquipmentCell();
  const TOzm_GridItem& material = MaterialCell();
  if (FMode == 4) {
    // Mode 4 stops before sending when the item is not in the suit-stone table or has reached its
    // highest level.
    const int index = FindSuitStone(equipment.ItemNo);
    if (index == -1) return;
    if (equipment.Value >= SuitStoneMaxLevel(index)) {
      AddNotice("已达强化上限", 0);
      return;
    }
  }
  // Indexed by mode, with entry 0 as a filler; the range test must stay ahead of the lookup.
  static constexpr char kModeBytes[5] = {0, 0x34, 0x35, 0x37, 0x38};
  if (FMode < 1 || FMode > 4) return;
  std::string request(1, kModeBytes[FMode]);
  // The field order is the message format: mode byte, equipment item, value and tag, then the
  // material item. Modes 3 and 4 append the material's value and tag.
  request += WordToBytes(equipment.ItemNo) + WordToBytes(equipment.Value) + static_cast<char>(equipment.ItemTag) +
             WordToBytes(material.ItemNo);
  if (FMode >= 3) request += WordToBytes(material.Value) + static_cast<char>(material.ItemTag);
  Send(request);
  if (FMode == 2 && GameContext().Role()) GameContext().Role()->FHammerMarks = {};
  // Mode 4 stays open because ShowResult needs the two cells when the answer arrives.
  if (FMode != 4) Close();
}

void TTol_Inlay::ShowResult(uint8_t Result, uint8_t Level) {
  if (FMode != 4) return;
  if (Result == 0) AddNotice("强化失败", 0);
  if (Result == 1) AddNotice("强化成功", 0);
  // The material is used up whatever the result, so its cell is emptied before the outcome for the
  // equipment is looked at.
  if (TOzm_GridItem* material = CellOf(FMaterial)) *material = TOzm_GridItem{};
  TOzm_GridItem* equipment = CellOf(FEquipment);
  if (Level == 0) {
    AddNotice("物品损毁", 0);
    if (equipment) *equipment = TOzm_GridItem{};
    return;
  }
  if (!equipment) return;
  // The old value must be compared before it is overwritten. Going from 4 to 5 gives the notice;
  // an equal or lower level is stored without one.
  if (equipment->Value < Level) AddNotice("物品升级", 0);
  equipment->Value = Level;
  ShowLevelInfo(Level);
}

void TTol_Inlay::ShowLevelInfo(int32_t N) {
  if (FSuitIndex < 1 || FSuitIndex > SuitStoneCount) return;
  const SuitStoneRecord& r = SuitStoneTable[static_cast<size_t>(FSuitIndex)];
  const char* effect = r.AttributeKind >= 1 && r.AttributeKind <= 5 ? kEffectNames[r.AttributeKind] : "";
  const auto valueAt = [&](int32_t level) {
    // Level 1 sits at index 0. Levels outside 1 to 15 read as 0 rather than past the array.
    return level >= 1 && level <= kMostSuitLevels ? r.LevelValues[level - 1] : 0;
  };
  FCurrentText = N == 0 ? std::string("0级:效果无") : std::to_string(N) + "级:" + effect + std::to_string(valueAt(N));
  FNextText = N >= FMaxLevel ? std::string("已达上限")
                             : std::to_string(N + 1) + "级:" + effect + std::to_string(valueAt(N + 1));
  const int32_t centre = Left + Width / 2;
  // Each byte of text is taken as 8 pixels wide. The current text ends 16 pixels left of the
  // centre and the next one starts 16 right of it, which leaves room for the arrow: a 10-byte text
  // starts 96 pixels left of the centre.
  FCurrentX = centre - 8 * static_cast<int32_t>(FCurrentText.size()) - 16;
  FNextX = centre + 16;
  FTextY = Top + 320;
}

void TTol_Inlay::Close() {
  // A second call does nothing, so the modal hold is released and the window dismissed just once.
  // Dismissing comes last, since the window is given up there.
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TMallState::wb_TolInlay);
}

void TTol_Inlay::Paint() {
  IWidgetPaint& p = WidgetPaint();
  // The grids paint themselves as they draw, over the background.
  p.DrawPicture(Picture, Left, Top, true);
  if (FMode != 4) {
    p.DrawText(2, Left + 132, Top + 58, 1, kInlayTitles[FMode < 5 ? FMode : 0], 18, 180, 0, kInlayTitleColour, 0);
    return;
  }
  const TOzm_GridItem& equipment = EquipmentCell();
  // An empty cell drops the maximum to 0, which hides both the pips and the texts until
  // AcceptEquipment sets it again.
  if (equipment.ItemNo == 0) FMaxLevel = 0;
  for (int32_t i = 0; i < FMaxLevel; ++i) {
    // At level 3 of 10, pips 0 to 2 use the lit half of the picture, its second 19-pixel column,
    // and the other seven the dark half.
    const bool lit = i < equipment.Value;
    p.DrawPictureRect(FPipPicture, Left + FPipOffset + kPipStep * i, Top + kPipRowY,
                      lit ? TRect{kPipWidth, 0, 2 * kPipWidth, kPipHeight} : TRect{0, 0, kPipWidth, kPipHeight}, true);
  }
  if (FMaxLevel != 0) {
    p.DrawText(0, FCurrentX, FTextY, 1, FCurrentText, 18, 8 * static_cast<int>(FCurrentText.size()), 0,
               kInlayLevelColour, 0);
    p.DrawText(0, FNextX, FTextY, 1, FNextText, 18, 8 * static_cast<int>(FNextText.size()), 0, kInlayLevelColour, 0);
    p.DrawText(0, Left + 193, FTextY, 1, "=>", 18, 16, 0, kInlayTitleColour, 0);
  }
  p.DrawText(2, Left + 153, Top + 40, 1, kInlayTitles[4], 18, 180, 0, kInlayTitleColour, 0);
  p.DrawText(2, Left + 189, Top + 360, 1, "?", 18, 180, 0, kInlayMarkColour, 0);
}

void TTol_Inlay::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HoverIfInside(handler);
  for (TOzm_Grid* g : {FList, FEquipment, FMaterial})
    if (g) DrawWorkshopGrid(*g, handler);
  for (Twb_Button* b : {FOkButton, FCancelButton})
    if (b) b->Draw(handler);
}

void OpenInlayWindow(uint8_t Mode) {
  if (Mode < 1 || Mode > 4 || !wb_GameSession) return;
  // The mode cannot change in an open window, so the old one is closed before the slot is opened
  // again.
  if (SessionSlot(&TMallState::wb_TolInlay)) SessionSlot(&TMallState::wb_TolInlay)->Close();
  wb_GameSession->Open(&TMallState::wb_TolInlay).Open(Mode);
}

void InlayResult(uint8_t Result, uint8_t Level) {
  if (SessionSlot(&TMallState::wb_TolInlay)) SessionSlot(&TMallState::wb_TolInlay)->ShowResult(Result, Level);
}
