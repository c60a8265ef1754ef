// The collection bag: its controller, its held-entry messages and its window.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/tables/ItemTable.h"
#include "features/trade/BackHandle.h"
#include "features/trade/BankBagForm.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "net/NetCommon.h"
#include "net/requests/BankRequests.h"
#include "ui/Button.h"
#include "ui/PictureButton.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

constexpr uint16_t kBagFormText = 0xFFFF;

void BagNotice(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text);
}

// Builds the value byte by byte, lowest first, so the result does not depend on the host's byte
// order. The caller must supply four readable bytes.
uint32_t BagLe32(const uint8_t* b) {
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}

// Only the low 16 bits name the item. An item without a table record gives an empty name.
std::string BagItemName(uint32_t Item) {
  const auto item = static_cast<uint16_t>(Item & 0xFFFF);
  return GetItemRecordIndex(item) != 0 ? GetItemRecord(item).NameText() : std::string();
}

Twb_Button* BagFormButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                          std::function<void()> Click) {
  return AddPictureButton(Parent, WidgetPaint().PictureNo(Key), X, Y, W, H, std::move(Click));
}

}  // namespace

TBagListMessage ReadCollectionBagList(const std::string& Payload) {
  TBagListMessage m;
  TNetCommon_Read r;
  r.SetData(Payload, 1);
  m.HasList = r.ReadByte() != 0;
  if (!m.HasList) return m;
  const uint16_t count = r.ReadWord();
  // The count comes from the message and may promise more records than it carries, so the end of
  // the data also stops the loop.
  for (uint32_t i = 0; i < count && !r.AtEnd(); ++i) {
    const std::string field = r.ReadString();
    // Zeroed first, so a short field leaves its missing parts at 0: twelve bytes give key, second
    // field and item, with count 0. Bytes past the sixteenth are ignored.
    uint8_t bytes[16] = {};
    std::memcpy(bytes, field.data(), std::min(field.size(), sizeof bytes));
    m.Records.push_back({BagLe32(bytes), BagLe32(bytes + 4), BagLe32(bytes + 8), BagLe32(bytes + 12)});
    // No more than the bag's places can be kept; the rest is dropped unread.
    if (m.Records.size() == static_cast<size_t>(TSC_BackHandle::kPlaces)) break;
  }
  return m;
}

// ---- The controller ----

TSC_BackHandle::TSC_BackHandle() { FRefreshWatch.Clear(); }

void TSC_BackHandle::Open() {
  HideTalk();
  if (!wb_GameSession) return;
  TSC_BackFormReciveObj& form = wb_GameSession->Open(&TTradeState::wb_BackFormReciveObj);
  form.SetVisible(true);
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(&form, true);
    wb_MenuHandler->SetModal(1, &form);
  }
  if (FFirstOpen) {
    // Cleared before the request is tried, so a refused request still uses up the first opening.
    // The rows of this opening come from OnList when the answer arrives.
    FFirstOpen = false;
    return RequestRefresh();
  }
  ShowList();
}

void TSC_BackHandle::Close() {
  if (TSC_BackFormReciveObj* form = SessionSlot(&TTradeState::wb_BackFormReciveObj)) {
    if (wb_MenuHandler) {
      // Modality is given up only if this window holds it; another window that has taken it in the
      // meantime keeps it.
      if (wb_MenuHandler->ModalOwner == form) wb_MenuHandler->SetModal(0, nullptr);
      wb_MenuHandler->HideLater(form);
    } else {
      form->SetVisible(false);
    }
  }
  HideTalk();
}

void TSC_BackHandle::RequestRefresh() {
  // With 30 entries held, 20 places are free and the request goes out; with 31 held, 19 are free
  // and it is refused. The free count is also what the server is told.
  const int32_t free = std::min(kPlaces - FHeld, kPlaces);
  if (free < kLeastFree) return BagNotice("背包已有物品,暂时无法刷新");
  if (!FRefreshWatch.IsElapsed(kRefreshMs)) return BagNotice("还未到刷新时间");
  GameContext().Send(SendCollectionBagRefresh, static_cast<uint8_t>(free));
  // Restarted only after both checks pass, so a refused request does not lengthen the wait.
  FRefreshWatch.Reset();
}

void TSC_BackHandle::RefreshPressed() {
  if (!FButtonWatch.IsElapsed(kClickMs)) return BagNotice("还未到刷新时间");
  RequestRefresh();
  // The button's own watch restarts even when RequestRefresh refused, while a press that came too
  // early leaves it running.
  FButtonWatch.Reset();
}

void TSC_BackHandle::OnList(const std::string& Payload) {
  if (TSC_BackFormReciveObj* form = SessionSlot(&TTradeState::wb_BackFormReciveObj)) form->FList->Clear();
  const TBagListMessage m = ReadCollectionBagList(Payload);
  if (m.HasList) {
    // A list replaces what was held rather than adding to it. A message without a list leaves the
    // places alone, and ShowList below draws them again.
    FPlaces = {};
    FHeld = 0;
    // A record that holds nothing (key or item 0) takes no place: kept, it would be
    // counted as held while the next record wrote over it.
    for (const TBagHeldEntry& e : m.Records)
      if (e.Held() && FHeld < kPlaces) FPlaces[static_cast<size_t>(FHeld++)] = e;
  }
  ShowList();
}

void TSC_BackHandle::OnTaken(const std::string& Payload) {
  // The key, then a byte nobody reads; a short message counts as key 0.
  if (Payload.size() < 4) return;
  const uint32_t key = BagLe32(reinterpret_cast<const uint8_t*>(Payload.data()));
  if (key == 0) return;
  const auto first = std::find_if(FPlaces.begin(), FPlaces.end(), [&](const TBagHeldEntry& p) { return p.Held() && p.Key == key; });
  if (first == FPlaces.end()) return;
  // A copy, because FPlaces is overwritten before the notice names the item.
  const TBagHeldEntry taken = *first;
  std::array<TBagHeldEntry, kPlaces> kept{};
  int32_t held = 0;
  // Closes the gap, since list rows are indexes into FPlaces and entries must fill it from 0 to
  // FHeld - 1. With keys 5, 7 and 9 held, taking 7 leaves 5 and 9 with FHeld 2.
  for (const TBagHeldEntry& p : FPlaces)
    if (p.Held() && p.Key != key) kept[static_cast<size_t>(held++)] = p;
  FPlaces = kept;
  FHeld = held;
  char line[128];
  std::snprintf(line, sizeof line, "恭喜您领取了%s*%d", BagItemName(taken.Item).c_str(), static_cast<int>(taken.Count));
  BagNotice(line);
  ShowList();
}

void TSC_BackHandle::ShowList() {
  TSC_BackFormReciveObj* form = SessionSlot(&TTradeState::wb_BackFormReciveObj);
  if (form) form->FList->Clear();
  // The notice for an empty bag comes even when the window does not exist; the rows need the
  // window.
  if (FHeld <= 0) return BagNotice("您没有任何物品");
  if (!form) return;
  for (int32_t i = 0; i < FHeld && i < kPlaces; ++i) {
    const TBagHeldEntry& e = FPlaces[static_cast<size_t>(i)];
    form->FList->AddLine(BankRowText(static_cast<uint16_t>(e.Item & 0xFFFF), e.Count));
  }
}

void TSC_BackHandle::TakeClicked(int32_t Row) {
  if (!FClickWatch.IsElapsed(kClickMs)) return;
  // Restarted before the row is checked, so a click beside the rows, passed as -1, also starts the
  // wait.
  FClickWatch.Reset();
  if (Row < 0 || Row >= kPlaces) return;
  // The server is given the key and the place counted from 1, so row 0 goes out as place 1.
  // Nothing is removed here; the entry stays listed until OnTaken handles the answer.
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendCollectionBagTake(*rq, FPlaces[static_cast<size_t>(Row)].Key, static_cast<uint8_t>(Row + 1));
}

std::string TSC_BackHandle::RefreshLine() const {
  if (FRefreshWatch.IsElapsed(kRefreshMs + 1)) return "刷新时间:可刷新";
  // Whole seconds, rounded down: 15,500 ms after the request the line shows 44. During the last
  // second the division gives 0, which is raised to 1 below.
  const int64_t left = (static_cast<int64_t>(kRefreshMs) - FRefreshWatch.Elapsed()) / 1000;
  char line[64];
  std::snprintf(line, sizeof line, "刷新时间:%d秒", static_cast<int>(std::max<int64_t>(left, 1)));
  return line;
}

// ---- The window ----

bool TSC_ListBoxBack::LineItem(int32_t Line, uint16_t& Item, uint16_t& Value, uint8_t& Tag) const {
  const TSC_BackHandle* bag = wb_BackHandle;
  if (!bag || Line < 0 || Line >= bag->FHeld || Line >= TSC_BackHandle::kPlaces) return false;
  Item = static_cast<uint16_t>(bag->FPlaces[static_cast<size_t>(Line)].Item & 0xFFFF);
  // Held entries carry neither value nor tag, so the description is asked for with zeros.
  Value = 0;
  Tag = 0;
  return Item != 0;
}

void TSC_ListBoxBack::MouseDown(TShiftState, int x, int y) {
  // The click counts against the 2,000 ms whether or not it hits a row.
  TSC_BackHandle* bag = wb_BackHandle;
  if (!bag) return;
  const int32_t row = RowAt(x, y);
  if (row < 0) {
    bag->TakeClicked(-1);
    return;
  }
  FSelected = row;
  bag->TakeClicked(row);
}

TSC_BackFormReciveObj::TSC_BackFormReciveObj() {
  SetBounds(230, 80, 232, 278);
  SetBorderWidth(4);
  Picture = WidgetPaint().PictureNo("get003");
  FList = new TSC_ListBoxBack(this);
  FList->SetBounds(0, 0, 190, 280);
  FUp = BagFormButton(this, "Scr001", 196, 30, 20, 20, [this] { FList->PageUp(); });
  FDown = BagFormButton(this, "Scr002", 196, 200, 20, 20, [this] { FList->PageDown(); });
  // The handlers look up the controller at each press instead of holding a pointer, so a press
  // without a controller does nothing.
  FRefresh = BagFormButton(this, "yes001", 192, 120, 30, 20, [] {
    if (wb_BackHandle) wb_BackHandle->RefreshPressed();
  });
  FLeave = BagFormButton(this, "yes002", 192, 150, 30, 20, [] {
    if (wb_BackHandle) wb_BackHandle->Close();
  });
  FClose = AddCloseButton(this, 206, 0);
  FClose->OnPress = [](TShiftState, int) {
    if (wb_BackHandle) wb_BackHandle->Close();
  };
  FClose->SetVisible(true);
  FClose->Enabled = true;
}

TSC_BackFormReciveObj::~TSC_BackFormReciveObj() {
  ForgetSessionWindow(this, &TTradeState::wb_BackFormReciveObj);
}

void TSC_BackFormReciveObj::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void TSC_BackFormReciveObj::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // The base class draws first, so the texts below land on top of the window. RefreshLine is
  // worked out anew on each draw, which is what makes the countdown run.
  Twb_Form::Draw(Handler);
  const TSC_BackHandle* bag = wb_BackHandle;
  if (!bag) return;
  IWidgetPaint& p = WidgetPaint();
  // Drawn in two pieces at fixed positions, so the second label does not shift when the number
  // gains a digit.
  p.DrawText(0, Left + 20, Top + 226, 1, "已存放" + std::to_string(bag->FHeld), 15, 0, 0, kBagFormText, 0);
  p.DrawText(0, Left + 100, Top + 226, 1, "种物品", 15, 0, 0, kBagFormText, 0);
  p.DrawText(0, Left + 20, Top + 244, 1, bag->RefreshLine(), 15, 0, 0, kBagFormText, 0);
}
