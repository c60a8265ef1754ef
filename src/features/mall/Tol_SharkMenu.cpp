/*
 * Builds the pet shark's window once and turns its buttons and item presses into requests to the
 * server. The value lines are kept as ready texts, so after the shark record changes the matching
 * Show method must run before the new number appears. The item grid shows a snapshot of the bag:
 * BuildItemList takes it and ShowItems copies twelve entries into the slots, in that order.
 * UseItem reserves an entry and remembers it in FSelected; OnItemResult or ReleaseSelected ends
 * the reservation.
 */
#include "features/mall/Tol_SharkMenu.h"

#include <algorithm>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "features/mall/Tol_SharkPoint.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "items/CommandAsks.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/MallRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Ani.h"
#include "ui/kits/Tol_Scroll.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/Role.h"
#include "world/SharkRecord.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/mall/MallState.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kSharkWhite = 0xFFFF;
// The order is shared: captions 0 to 3 match the record's Stat(0) to Stat(3), the indexes below
// name the last three, and Paint draws them from top to bottom. Moving one means changing all of
// these together.
constexpr const char* kValueCaptions[7] = {"力量:", "速度:", "体力:", "爆发力:", "训练度:", "饱食度:", "点数:"};
constexpr size_t kTrainingText = 4, kSatietyText = 5, kPointsText = 6;
// The refusals of an item's use by the server's result 1..6.
constexpr const char* kItemRefusals[6] = {"目前鲨鱼还不饿",       "已经有强化丹的药效", "已有服用大补丸",
                                          "不可与敏捷丹同时使用", "已有服用敏捷丹",     "不可与大补丸同时使用"};

// Data begins with the sub-code byte that selects the action, here 0x0C to feed, 0x10 to rename,
// 0x11 to abandon and 0x1C to use an item; its arguments follow directly.
void SendShark(const std::string& Data) {
  GameContext().Send(SendMallMsg, Data);
}

// The bag entry an item entry came from, when it still holds that item.
TRoleBagEntry* BagEntryOf(const TSharkItemEntry& E) {
  // BagIndex dates from the last BuildItemList and the bag may have changed since, so both the
  // range and the item number are checked before the entry is handed out. Callers must be ready
  // for null.
  if (!GameContext().Role() || E.BagIndex < 0) return nullptr;
  TRoleBagSection& bag = GameContext().Role()->Bag(3);
  if (E.BagIndex >= UsedOf(bag)) return nullptr;
  TRoleBagEntry& entry = bag.Entries[static_cast<size_t>(E.BagIndex)];
  return entry.Item == E.Item ? &entry : nullptr;
}

}  // namespace

// Tag is appended as a char, so a zero tag still adds its byte and the reference keeps its fixed
// length of five.
std::string TSharkItemEntry::Reference() const { return WordToBytes(Item) + WordToBytes(Value) + static_cast<char>(Tag); }

TTol_SharkMenu::TTol_SharkMenu() {
  SetBounds(133, 90, 534, 420);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("TolF005");
  FFeedPicture = p.PictureNo("TolSF1");
  FCloseButton = SharkButton(this, "cls002", 505, 13, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  static constexpr const char* kActionKeys[6] = {"TolB011", "TolB012", "TolB013", "TolB014", "TolB015", "TolB016"};
  // Paired by index with the picture keys above: button i shows key i and calls method i.
  const std::array<void (TTol_SharkMenu::*)(), 6> actions = {&TTol_SharkMenu::Train,      &TTol_SharkMenu::Feed,
                                                             &TTol_SharkMenu::Play,       &TTol_SharkMenu::OpenPoints,
                                                             &TTol_SharkMenu::Rename,     &TTol_SharkMenu::Abandon};
  for (size_t i = 0; i < actions.size(); ++i) {
    FActions[i] = SharkButton(this, kActionKeys[i], 28 + 81 * static_cast<int32_t>(i), 367, 72, 28);
    // The method pointer is captured by value because the actions array is gone once the
    // constructor returns, while the handler lives on.
    FActions[i]->OnPress = [this, action = actions[i]](TShiftState, int) { (this->*action)(); };
  }
  for (int32_t s = 0; s < kSlots; ++s) {
    auto* image = new TTol_ItemImage(this);
    // Four slots to a row: s = 5 is column 1, row 1, so it sits at 115, 266. The tag is s + 1,
    // which UseItem turns back into an index.
    image->SetBounds(75 + 40 * (s % 4), 226 + 40 * (s / 4), 42, 42);
    image->Tag = s + 1;
    image->Visible = true;
    image->Enabled = true;
    image->SetItem(0, 0, 0, 0, 0);
    image->OnItemRightPress = [this](int32_t tag, int) { UseItem(tag); };
    FSlots[static_cast<size_t>(s)] = image;
  }
  FScroll = std::make_unique<TTol_Scroll>(this, 1);
  FScroll->UpButton->SetBounds(252, 217, 20, 18);
  SetButtonPicture(*FScroll->UpButton, "TolB017U");
  FScroll->DownButton->SetBounds(252, 332, 20, 18);
  SetButtonPicture(*FScroll->DownButton, "TolB017D");
  FScroll->Thumb->SetBounds(248, 235, 24, 100);
  FScroll->Thumb->Picture = p.PictureNo("Scr003");
  FScroll->Thumb->MinPos = 240;
  FScroll->Thumb->MaxPos = 308;
  FScroll->SetPageSize(4);
  FScroll->OnChange = [this] { ShowItems(); };
  FFeeding = TTol_Ani::CreateFromPicture(p.PictureNo("TolSAni1"), 340, 260, 16, 1);
  FFeeding->EndMode = 2;
  Visible = false;
}

TTol_SharkMenu::~TTol_SharkMenu() {
  // The handler keeps a plain pointer to the modal owner, so it must not outlive this window. The
  // comparison keeps another window's hold intact.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

// Index is not checked and must be below 7.
void TTol_SharkMenu::SetValue(size_t Index, int32_t Value) {
  FValueTexts[Index] = kValueCaptions[Index] + std::to_string(Value);
}

void TTol_SharkMenu::ShowStats() {
  for (size_t i = 0; i < 4; ++i) SetValue(i, SessionValue(&TWorldState::wb_FShark).Stat(i));
  SetValue(kPointsText, SessionValue(&TWorldState::wb_FShark).Points());
}

void TTol_SharkMenu::ShowTraining() {
  SetValue(kTrainingText, SessionValue(&TWorldState::wb_FShark).Training());
  SetValue(kPointsText, SessionValue(&TWorldState::wb_FShark).Points());
}

void TTol_SharkMenu::ShowSatiety() { SetValue(kSatietyText, SessionValue(&TWorldState::wb_FShark).Satiety()); }

void TTol_SharkMenu::Open() {
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetModal(1, this);
    wb_MenuHandler->SetFocus(this);
  }
  Visible = true;
  // Together these three calls fill all seven value texts; the points are written twice with the
  // same value.
  ShowStats();
  ShowTraining();
  ShowSatiety();
  // Another kind keeps the picture shown before.
  static constexpr const char* kPictures[4] = {"TolS2", "TolS3", "TolS1", "TolS4"};
  const uint8_t kind = SessionValue(&TWorldState::wb_FShark).Colour();
  // The table is not in number order: colour 3, for instance, takes "TolS1".
  if (kind >= 1 && kind <= 4) FSharkPicture = WidgetPaint().PictureNo(kPictures[kind - 1]);
  // Building comes first because it also brings the scroll position back into range, which
  // ShowItems relies on.
  BuildItemList();
  ShowItems();
}

void TTol_SharkMenu::Close() {
  // Feed refuses to start and Draw paints the animation while it plays, so it must not still be
  // running when the window is shown again.
  FFeeding->Playing = false;
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->ShowForm(this, false);
  }
  Visible = false;
}

bool TTol_SharkMenu::Feeding() const { return FFeeding->Playing; }

// The window closes only after the scene has accepted the game; on a refusal it stays open and
// unchanged.
void TTol_SharkMenu::StartGame(uint32_t Game) {
  // The scene's start of the shark games holds the refusals (hunger before tiredness).
  if (!wb_SceneCtrl || !wb_SceneCtrl->StartSharkGame(Game)) return;
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
  Close();
}

void TTol_SharkMenu::Train() { StartGame(57); }

void TTol_SharkMenu::Play() { StartGame(58); }

void TTol_SharkMenu::Feed() {
  if (Feeding() || !wb_OKCancelForm) return;
  wb_OKCancelForm->ConfirmText("", "喂食一次需花费10000两。", [this](bool yes, const std::string&) {
    if (!yes) return;
    // The animation starts with the confirmation and does not wait for the server; the satiety
    // text changes when ShowSatiety is called.
    FFeeding->Play(Left + 97, Top + 80, kFeedFrameMs, 0);
    SendShark(std::string(1, '\x0C'));
  });
}

void TTol_SharkMenu::OpenPoints() { OpenSharkPoint(0, 0, std::string()); }

void TTol_SharkMenu::Rename() {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText("请输入新的名字", [](bool ok, const std::string& name) {
    if (!ok) return;
    if (command_asks::HasDirtyWord(name)) {
      if (wb_MessageForm) wb_MessageForm->ShowMessage("请输入正确名称");
      return;
    }
    if (name.empty()) return AddNotice("输入错误", 0);
    // The name is simply the rest of the message, without a length or a terminator.
    SendShark(std::string(1, '\x10') + name);
  });
}

void TTol_SharkMenu::Abandon() {
  AskConfirm(0, "确定要抛弃鲨鱼", [this](bool yes, int32_t) {
    if (!yes) return;
    SendShark(std::string(1, '\x11'));
    Close();
  });
}

// The outer loop runs over item numbers, so the list is sorted by item and then by bag position. A
// bag of 54103, 54101, 54103 is listed with bag indexes 1, 0, 2.
void TTol_SharkMenu::BuildItemList() {
  FItems.clear();
  if (Twb_Role* role = GameContext().Role()) {
    const TRoleBagSection& bag = role->Bag(3);
    for (uint16_t item = kFirstItem; item <= kLastItem; ++item)
      for (int32_t i = 0; i < UsedOf(bag) && FItems.size() < kMaxItems; ++i) {
        const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
        if (e.Item == item) FItems.push_back({e.Item, e.Value, e.Wear, 0, i});
      }
  }
  // Positions count rows of four and the last row may scroll to the top: 13 items give a maximum
  // of 3, whose first slot is index 12. The empty list is handled apart because size() - 1 would
  // wrap.
  FScroll->SetMax(FItems.empty() ? 0 : static_cast<int32_t>((FItems.size() - 1) / 4));
  // The list may have shrunk: going from 13 items to 12 lowers the maximum from 3 to 2.
  if (FScroll->Position > FScroll->Maximum) FScroll->Position = FScroll->Maximum;
}

void TTol_SharkMenu::ShowItems() {
  for (int32_t s = 0; s < kSlots; ++s) {
    const size_t index = static_cast<size_t>(4 * FScroll->Position + s);
    TTol_ItemImage* image = FSlots[static_cast<size_t>(s)];
    if (index < FItems.size()) {
      const TSharkItemEntry& e = FItems[index];
      image->SetItem(e.Item, e.Value, e.Tag, 0, e.State);
    } else {
      // Slots past the end of the list are cleared, or they would go on showing the item they held
      // before.
      image->SetItem(0, 0, 0, 0, 0);
    }
  }
}

void TTol_SharkMenu::UseItem(int32_t Tag) {
  FSelected = -1;
  // Tag 1 at scroll position 2 is index 8. A press on an empty slot gives an index past the list
  // and ends on the next line.
  const int64_t index = Tag - 1 + 4 * static_cast<int64_t>(FScroll->Position);
  if (Tag < 1 || index < 0 || index >= static_cast<int64_t>(FItems.size())) return;
  TSharkItemEntry& e = FItems[static_cast<size_t>(index)];
  // An item already waiting for its answer is not sent twice.
  if (e.State == kInUse) return;
  const std::string reference = e.Reference();
  if (e.Item == kResetPill) {
    // This refusal and the one for the shark pill return before anything is reserved, so there is
    // nothing to release.
    if (SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kResetPillsAt] == 1) return AddNotice("你的鲨鱼已经服用过属性重整丹", 0);
    // Nothing is sent yet: the attribute window keeps the reference and sends it when the player
    // confirms. Its cancel leads to ReleaseSelected.
    OpenSharkPoint(2, 0, reference);
  } else if (e.Item == kSharkPill) {
    if (SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kSharkPillsAt] >= 10) return AddNotice("你的鲨鱼已经吃过10颗鲨鱼乾坤丹...", 0);
    OpenSharkPoint(1, 1, reference);
  } else {
    SendShark(std::string(1, '\x1C') + reference);
  }
  if (e.Item == 0) return;
  FSelected = static_cast<int32_t>(index);
  e.State = kInUse;
  // The bag entry carries the same mark as the list entry, and OnItemResult passes that state to
  // RemoveBagItem when the use succeeds.
  if (TRoleBagEntry* bag = BagEntryOf(e)) bag->State = kInUse;
  ShowItems();
}

void TTol_SharkMenu::ReleaseSelected() {
  // With nothing selected this does nothing, so the attribute window may call it on every
  // unconfirmed close, even when no item opened it.
  if (FSelected < 0 || FSelected >= static_cast<int32_t>(FItems.size())) return;
  TSharkItemEntry& e = FItems[static_cast<size_t>(FSelected)];
  e.State = 0;
  if (TRoleBagEntry* bag = BagEntryOf(e)) bag->State = 0;
  FSelected = -1;
  ShowItems();
}

void TTol_SharkMenu::OnItemResult(uint8_t Result) {
  if (Result == 0) {
    if (FSelected >= 0 && FSelected < static_cast<int32_t>(FItems.size())) {
      const TSharkItemEntry& e = FItems[static_cast<size_t>(FSelected)];
      if (GameContext().Role()) GameContext().Role()->RemoveBagItem(e.Item, e.Value, kInUse, e.Tag);
      // The pill counts in the local record are raised here, so the limits checked in UseItem hold
      // for the next press.
      uint8_t* taken = e.Item == kResetPill   ? &SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kResetPillsAt]
                       : e.Item == kSharkPill ? &SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kSharkPillsAt]
                                              : nullptr;
      // Stopping at 255 keeps the byte from wrapping to 0, which would lift the limit.
      if (taken && *taken < 255) ++*taken;
    }
    // The list is rebuilt from the bag: the old indexes mean nothing any more.
    FSelected = -1;
    BuildItemList();
    ShowItems();
    return;
  }
  // Results 1 to 6 map to table entries 0 to 5; a higher one would read past the table.
  if (Result > 6) return;
  AddNotice(kItemRefusals[Result - 1], 0);
  ReleaseSelected();
  ShowItems();
}

void TTol_SharkMenu::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  if (!Feeding()) return;
  // Drawn after the form so that the feeding scene lies on top of it.
  WidgetPaint().DrawPicture(FFeedPicture, Left + 92, Top + 75, true);
  FFeeding->Draw();
}

void TTol_SharkMenu::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(FSharkPicture, Left + 139, Top + 45, true);
  p.DrawText(0, Left + 66, Top + 180, 1, SessionValue(&TWorldState::wb_FShark).Name(), 16, 200, 0, kSharkWhite, 0);
  for (size_t i = 0; i < FValueTexts.size(); ++i)
    p.DrawText(0, Left + 309, Top + 189 + 23 * static_cast<int32_t>(i), 1, FValueTexts[i], 16, 200, 0, kSharkWhite, 0);
}

// ---- Openers ----

void OpenSharkMenu() {
  if (!wb_GameSession) return NotBuilt("features/mall", "the pet shark window outside the world");
  wb_GameSession->Open(&TMallState::wb_SharkMenu).Open();
}

void OpenSharkPoint(uint8_t Mode, uint8_t Allowance, const std::string& ItemReference) {
  if (!wb_GameSession) return NotBuilt("features/mall", "the shark attribute window outside the world");
  wb_GameSession->Open(&TMallState::wb_SharkPoint).Open(Mode, Allowance, ItemReference);
}

void OpenSharkRaceLobby() {
  if (!wb_GameSession) return NotBuilt("features/mall", "the shark race lobby outside the world");
  wb_GameSession->Open(&THudState::wb_SharkRaceMenu).ShowList(std::string());
}
