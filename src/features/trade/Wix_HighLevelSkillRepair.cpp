/*
 * Shows one side of a repair deal and sends the server each change made here. The customer places
 * the item, hands over goods and offers money; for the repairer these are closed, except the item
 * cell when the item is the player's own, and the Mirror methods show changes without sending
 * anything themselves. Placing an item chooses the recipe, which then decides what crystals are
 * taken. FCrystals is kept beside the crystal grid and has to change with it. Confirm and Close
 * both end in Dismiss but send different answers.
 */
#include "features/trade/Wix_HighLevelSkillRepair.h"

#include "engine/tables/ItemTable.h"
#include <functional>
#include <utility>
#include "engine/util/GameNotice.h"
#include "features/trade/RepairRules.h"
#include "hud/CommandForm.h"
#include "net/requests/StallRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameSession.h"
#include "ui/WidgetPaint.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

constexpr uint16_t kRepairHintColour = 31;
const char* const kRepairCrystalCaption = "RepairNeedItems";
const char* const kRepairGivenCaption = "GivenItems";

void RepairNotice(const std::string& Text) { AddNotice(Text, 0); }

// Number comes back beside the recipe because the message for a placed item carries it. The result
// refers to the shared table, so callers copy it into FRecipe.
const CraftRecipe& RepairRecipeOf(uint16_t Item, uint16_t& Number) {
  const TFep_ComPos& table = EnsureComPos();
  Number = table.RecipeOf(repair::RecipeItemOf(Item));
  return table.Record(Number);
}

TOzm_Grid* RepairGrid(Twb_Form* Window, int32_t X, int32_t Y, int32_t W, int32_t H, const char* Picture) {
  auto* g = new TOzm_Grid(Window);
  g->SetBounds(X, Y, W, H);
  g->SetPicture(Picture);
  g->SetVisible(true);
  return g;
}

// OnPress hands over a shift state and a number that the actions here do not use; the wrapper
// drops them.
template <class TWidget>
TWidget* RepairButton(Twb_Form* Window, int32_t X, int32_t Y, int32_t W, int32_t H, const char* Picture,
                      std::function<void()> Press) {
  auto* b = new TWidget(Window);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Picture);
  b->OnPress = [Press = std::move(Press)](TShiftState, int) { Press(); };
  b->SetVisible(true);
  b->Enabled = true;
  return b;
}

// A decimal amount of the money field; false for an empty, signed or other text.
bool RepairAmount(const std::string& Text, int64_t& Amount) {
  // Ten digits can exceed 32 bits, up to 9,999,999,999, but fit the 64-bit sum. For "125" the sum
  // runs 1, 12, 125.
  if (Text.empty() || Text.size() > 10) return false;
  Amount = 0;
  for (char c : Text) {
    if (c < '0' || c > '9') return false;
    Amount = Amount * 10 + (c - '0');
  }
  return true;
}

}  // namespace

Twix_HighLevelSkillRepair::Twix_HighLevelSkillRepair() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(160, 30, 570, 449);
  Picture = p.PictureNo("lote06");
  FPictureScroll = p.PictureNo("itmscrl");
  FPictureSkill = p.PictureNo("advskl04");
  EnsureComPos();
  // Read once, for the locks and the money controls below: the repair flags have to be set before
  // the window is made, as a later change does not reach them.
  const bool repairer = RepairerSide();

  FCell = RepairGrid(this, 58, 85, 44, 44, "itmcell");
  FCell->Build(1, 1, 0, kGridMode);
  FCell->Locked = 1;
  FCell->OnCanAccept = [this](uint16_t, int32_t) { return AcceptRepairItem(); };
  FCell->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    return OnRepairItemDropped(item, value, tag);
  };

  FCrystalGrid = RepairGrid(this, 360, 30, 126, 168, "advskl03");
  FCrystalGrid->Build(4, 3, 0, kGridMode);
  FCrystalGrid->SetCaption(kRepairCrystalCaption);
  FCrystalGrid->AttachScrollBar({124, 0, 22, 168}, "scr001", {124, 0, 22, 20}, "scr002", {124, 148, 22, 20}, "scr003",
                                {124, 20, 22, 20}, 128, 4);
  // Only notes the crystal that leaves. The next drop reads the note in OnCrystalDropped and
  // reports the removal from there.
  FCrystalGrid->OnItemOut = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    FCrystalReplaced = {true, item, value, tag};
    return true;
  };
  FCrystalGrid->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    return OnCrystalDropped(item, value, tag);
  };

  FGivenGrid = RepairGrid(this, 410, 236, 84, 162, "advskl02");
  FGivenGrid->Build(4, 2, 0, kGridMode);
  FGivenGrid->SetCaption(kRepairGivenCaption);
  FGivenGrid->Locked = repairer ? 1 : 0;
  FGivenGrid->OnCanAccept = [this](uint16_t, int32_t) { return AcceptGivenItem(); };
  FGivenGrid->OnItemOut = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    FGivenReplaced = {true, item, value, tag};
    return true;
  };
  // In a swap, message 2 takes the replaced item off the deal before message 1 adds the new one.
  // The note is cleared even without a sender, or a later drop would report the same removal.
  FGivenGrid->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string&) {
    Twb_MsgSender* s = GameContext().Requests();
    if (FGivenReplaced.Set && s) SendRepairGivenItem(*s, 2, FGivenReplaced.Item, FGivenReplaced.Value, FGivenReplaced.Tag);
    FGivenReplaced = {};
    if (s) SendRepairGivenItem(*s, 1, item, value, tag);
    return true;
  };

  // The own bag, from which items go into the grids and to which they come back.
  FBackGrid = RepairGrid(this, 24, 248, 232, 168, "market03");
  FBackGrid->Build(0, 0, 0, 1);
  FBackGrid->OnItemIn = [this](uint16_t item, uint16_t value, uint8_t tag, uint8_t, uint16_t, const std::string& from) {
    OnItemTakenBack(item, value, tag, from);
    return true;
  };

  FMoney = new Twb_Editor(this);
  FMoney->SetBounds(412, 405, 102, 23);
  FMoney->Picture = p.PictureNo("seaf18");
  // Eight digits stay below the ten that RepairAmount takes.
  FMoney->SetMaxLength(8);
  FMoney->SetFontColor(0xFFE0);
  FMoney->SetBackColor(0);
  FMoney->Editable = repairer ? 0 : 1;
  FMoney->UpdateLayout();
  FMoney->SetVisible(true);
  FMoney->Enabled = true;
  FMoneyButton = RepairButton<Twb_Button>(this, 513, 407, 35, 17, "seaf46", [this] { OfferMoney(); });
  FMoneyButton->SetEnabled(!repairer);
  FConfirm = RepairButton<Twb_Button>(this, 290, 280, 76, 30, "pad015", [this] { Confirm(); });
  // Shares Close with the corner button, so both ways out send the same answer and clear the same
  // flags.
  FCancel = RepairButton<Twb_Button>(this, 290, 355, 76, 30, "pad016", [this] { Close(); });
  FClose = RepairButton<Twb_CloseButton>(this, 543, 10, 16, 16, "cls002", [this] { Close(); });
  SetVisible(true);
}

Twix_HighLevelSkillRepair::~Twix_HighLevelSkillRepair() {
  // Covers a window destroyed without Dismiss, which would otherwise leave its slot pointing at
  // freed memory.
  ForgetSessionWindow(this, &TTradeState::wb_HighLevelSkillRepair);
}

bool Twix_HighLevelSkillRepair::RepairerSide() const { return SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairInvited != 0; }

void Twix_HighLevelSkillRepair::Open() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  // The customer can type an amount at once; the repairer's money field is not editable, so the
  // window itself takes the focus.
  wb_MenuHandler->SetFocus(RepairerSide() ? static_cast<Twb_GrBasic*>(this) : FMoney);
  wb_MenuHandler->SetModal(1, this);
}

bool Twix_HighLevelSkillRepair::AcceptRepairItem() const {
  // Asked at each drop, unlike the locks set in the constructor. A player repairing an own item
  // may fill the cell even when counted as the repairer.
  return (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairSelf != 0) || !RepairerSide();
}

bool Twix_HighLevelSkillRepair::OnRepairItemDropped(uint16_t Item, uint16_t Value, uint8_t Tag) {
  uint16_t number = 0;
  const CraftRecipe& recipe = RepairRecipeOf(Item, number);
  // Index 0 stands for an item the table does not know; kind and full value then stay 0 and
  // CellRefusal judges by those.
  const bool known = GetItemRecordIndex(Item) != 0;
  const uint8_t kind = known ? GetItemRecord(Item).HandlingClass : 0;
  const uint8_t full = known ? GetItemRecord(Item).FullValue : 0;
  const std::string refusal = repair::CellRefusal(kind, full, Tag, recipe);
  // The recipe copy stands for the item in the cell: a refused item leaves none behind,
  // or crystals would be taken for an empty cell.
  if (!refusal.empty()) {
    FRecipe = CraftRecipe{};
    RepairNotice(refusal);
    return false;
  }
  FRecipe = recipe;
  FPlacedItem = Item;
  // Sent only after the checks, so a refused item never reaches the server from here.
  GameContext().Send(SendRepairItem, Item, Value, Tag, number);
  return true;
}

void Twix_HighLevelSkillRepair::AddCrystalEntry(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // Item 0 marks a free entry, which is reused before the list grows. Equal crystals get an entry
  // each.
  for (TCrystalEntry& e : FCrystals)
    if (e.Item == 0) {
      e = {Item, Value, Tag};
      return;
    }
  FCrystals.push_back({Item, Value, Tag});
}

void Twix_HighLevelSkillRepair::EmptyCrystalEntry(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // Blanks the first full match only: of two equal crystals one stays listed. Without a match
  // nothing changes.
  for (TCrystalEntry& e : FCrystals)
    if (e.Item == Item && e.Value == Value && e.Tag == Tag) {
      e = {};
      return;
    }
}

bool Twix_HighLevelSkillRepair::OnCrystalDropped(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // The note is taken and cleared before the checks, so a refused drop cannot leave it for the
  // next one.
  const TReplaced replaced = FCrystalReplaced;
  FCrystalReplaced = {};
  // The order matters: the recipe has to be there before a crystal can be matched against it. A
  // blank first skill code means that no item has been accepted.
  const char* refusal = FRecipe.Skills[0].Code == 0                                   ? "尚未放入所要修的物品"
                        : !repair::IsMatchingCrystal(FRecipe, FPlacedItem, Item)      ? "修复所需物品不符"
                        : FCrystals.size() >= repair::kCrystalEntries ? "修复晶已经足够"
                                                                                      : nullptr;
  if (refusal) {
    RepairNotice(refusal);
    return false;
  }
  Twb_MsgSender* s = GameContext().Requests();
  if (replaced.Set) {
    if (s) SendRepairCrystalRemove(*s, replaced.Item, replaced.Value, replaced.Tag);
    EmptyCrystalEntry(replaced.Item, replaced.Value, replaced.Tag);
  }
  if (s) SendRepairCrystalAdd(*s, Item, Value, Tag);
  AddCrystalEntry(Item, Value, Tag);
  return true;
}

bool Twix_HighLevelSkillRepair::AcceptGivenItem() const { return !RepairerSide(); }

void Twix_HighLevelSkillRepair::OnItemTakenBack(uint16_t Item, uint16_t Value, uint8_t Tag, const std::string& From) {
  Twb_MsgSender* s = GameContext().Requests();
  // The source grid is known by its caption alone, so these constants must be the ones given to
  // SetCaption. Items from elsewhere send nothing. Given items have no list here, only the
  // message.
  if (From == kRepairCrystalCaption) {
    if (s) SendRepairCrystalRemove(*s, Item, Value, Tag);
    EmptyCrystalEntry(Item, Value, Tag);
  } else if (From == kRepairGivenCaption) {
    if (s) SendRepairGivenItem(*s, 2, Item, Value, Tag);
  }
}

bool Twix_HighLevelSkillRepair::HasCraftLevel() const {
  // A negative result means the item belongs to no craft skill, and the check fails. Otherwise the
  // number is shifted by one: skill 2 is looked up as 3.
  const int32_t skill = repair::CraftSkillOf(FPlacedItem);
  if (skill < 0) return false;
  return Twix_HighLevelSkill::HasSkillLevel(20, static_cast<uint8_t>(skill + 1), FRecipe.Skills[0].Level);
}

void Twix_HighLevelSkillRepair::Confirm() {
  if (FPlacedItem == 0) {
    RepairNotice("你尚未放入要修复的物品");
    return;
  }
  const bool byTool = wb_CommandForm && wb_CommandForm->FSecondTarget != 0;
  const bool ownItem = SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairSelf != 0;
  // The level is checked only when both hold: a second target is set and the item is the player's
  // own. In other cases the answer goes out unchecked.
  if (byTool && ownItem && !HasCraftLevel()) {
    RepairNotice("技能等级不足..");
    return;
  }
  // Goes to Dismiss directly, since Close would send answer 2 after this one and clear the repair
  // flags.
  GameContext().Send(SendRepairAnswer, 1);
  // The repair flags stay until the server ends the deal.
  Dismiss();
}

void Twix_HighLevelSkillRepair::OfferMoney() {
  int64_t amount = 0;
  // Text that is no amount is dropped without a notice and stays in the field.
  if (!RepairAmount(FMoney->Text, amount)) return;
  const uint32_t money = GameContext().Role() ? GameContext().Role()->FMoney : 0;
  // Compared in 64 bits, so a large amount cannot wrap into an affordable one. With 300 in hand,
  // 300 is sent and 301 is refused and reset to 0. Without a role the money counts as 0.
  if (amount <= int64_t{money}) {
    GameContext().Send(SendRepairMoney, amount);
    return;
  }
  RepairNotice("你身上钱不够");
  FMoney->SetText("0");
}

void Twix_HighLevelSkillRepair::Close() {
  if (FClosed) return;
  if (wb_CommandForm) wb_CommandForm->FSecondTarget = 0;
  // Dismiss may delete this window at once, so the lines after it use only the game context and
  // the session slots, no members.
  Dismiss();
  GameContext().Send(SendRepairAnswer, 2);
  if (SessionSlot(&TWorldState::wb_HighLevelSkill)) {
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairInvited = 0;
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRepairSelf = 0;
  }
}

void Twix_HighLevelSkillRepair::Dismiss() {
  if (FClosed) return;
  // Set first, so a second Close or Dismiss while the window waits to be freed does nothing.
  FClosed = true;
  // The slot is emptied before the window goes, so a later opening does not meet the closing one.
  ForgetSessionSlot(&TTradeState::wb_HighLevelSkillRepair, this);
  if (!wb_MenuHandler) {
    delete this;
    return;
  }
  // Another window may have become modal since; its hold must not be released from here.
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
  SetVisible(false);
  wb_MenuHandler->RemoveForm(this);
  // Confirm and Close run inside presses of this window's own buttons, so the handler frees it
  // later, once the press has returned.
  wb_MenuHandler->FreeLater(this);
}

std::string Twix_HighLevelSkillRepair::CrystalHint() const { return repair::CrystalHint(FRecipe, FPlacedItem); }

void Twix_HighLevelSkillRepair::SetRecipe(uint16_t Item) {
  uint16_t number = 0;
  FRecipe = RepairRecipeOf(Item, number);
}

void Twix_HighLevelSkillRepair::MirrorRepairItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
  FCell->AddItem(1, Item, Value, Tag, 0);
  // Needed on the side that did not drop the item: Confirm refuses while FPlacedItem is 0, and the
  // hint and the crystal checks read the recipe. No refusal check runs here.
  FPlacedItem = Item;
  SetRecipe(Item);
}

void Twix_HighLevelSkillRepair::MirrorCrystal(uint16_t Item, uint16_t Value, uint8_t Tag, bool Add) {
  if (Add) {
    FCrystalGrid->AddItem(1, Item, Value, Tag, 0);
    // Grid and list change together in both branches, or a later removal or count would work on
    // crystals that are not shown.
    AddCrystalEntry(Item, Value, Tag);
  } else {
    FCrystalGrid->RemoveItem(Item, Value, Tag, 1, -1);
    EmptyCrystalEntry(Item, Value, Tag);
  }
}

void Twix_HighLevelSkillRepair::MirrorGivenItem(uint16_t Item, uint16_t Value, uint8_t Tag, bool Add) {
  if (Add)
    FGivenGrid->AddItem(1, Item, Value, Tag, 0);
  else
    FGivenGrid->RemoveItem(Item, Value, Tag, 1, -1);
}

void Twix_HighLevelSkillRepair::MirrorMoney(uint32_t Amount) { FMoney->SetText(std::to_string(Amount)); }

void Twix_HighLevelSkillRepair::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(FPictureScroll, Left + 484, Top + 30, true);
  p.DrawPicture(FPictureSkill, Left + 154, Top + 30, true);
  for (TOzm_Grid* g : {FCell, FCrystalGrid, FGivenGrid, FBackGrid}) g->Paint();
  // Worked out at each paint, so it follows a new recipe without being told. Drawn last, it lies
  // over the skill picture.
  const std::string hint = CrystalHint();
  if (!hint.empty()) p.DrawText(0, Left + 170, Top + 46, 1, hint, 15, 128, 0, kRepairHintColour, 0);
}

void OpenAdvancedRepair() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TTradeState::wb_HighLevelSkillRepair).Open();
}
