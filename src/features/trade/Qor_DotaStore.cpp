/*
 * Reads a goods table chosen by the player's map and the shop kind, shows it as a scrolling grid
 * above a copy of the player's match bar, and turns clicks into buy and sell requests. Data flows
 * from file bytes to the full table and from there to a list without empty records, which the
 * cells index by scroll row. Opening builds the window before it goes on the window stack. A click
 * passes from a cell to the store, which checks the active tab and the live match record before
 * sending. Neither money nor the bar is changed here when a request goes out.
 */
#include "features/trade/Qor_DotaStore.h"

#include <algorithm>
#include <stdexcept>

#include "battle/DZ_Fight.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/Folders.h"
#include "engine/tables/RecordFile.h"
#include "hud/NoteForm.h"
#include "net/requests/NpcRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

// A 36 pixel cell on a 40 pixel pitch leaves a gap of 4, so the five goods columns start at 64,
// 104, 144, 184 and 224.
constexpr int32_t kZoneCell = 36, kZonePitch = 40;
// A bar slot marked 200 shows with tag 199 and never matches a sale.
constexpr uint8_t kMarkedSlot = 200, kMarkedTag = 199;

bool In(uint16_t v, uint16_t lo, uint16_t hi) { return v >= lo && v <= hi; }

uint16_t OwnMapNo() {
  // Without an own character the result is 0, which lies in no map range: the table choice then
  // falls to its default file.
  const Twb_Man* own = OwnMan();
  return own ? own->GetMapNo() : 0;
}

// The own player's record of the match table, or null when the HUD is absent or its
// slot is outside 1..14.
TWarFieldSquadEntry* OwnMatchRecord() {
  // The slot counts from 1, so it must be checked before the subtraction, where a 0 would wrap to
  // a huge index. The pointer leads into the shared match table, so callers see the current money
  // and bar.
  const Tqor_Warkind_19_Form* hud = wb_Warkind19Form;
  if (!hud || hud->FPlayerSlot < 1 || hud->FPlayerSlot > wb_WarFieldSquads.size()) return nullptr;
  return &wb_WarFieldSquads[hud->FPlayerSlot - 1u];
}

}  // namespace

std::vector<TZoneGood> ParseZoneGoodsTable(const std::string& Bytes) {
  std::vector<TZoneGood> out;
  // Integer division drops an incomplete tail: 200 bytes give 2 records and the last 8 bytes are
  // ignored.
  const size_t n = std::min<size_t>(Bytes.size() / kZoneGoodRecord, kZoneGoodRecords);
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    // The cast keeps a byte from 0x80 up positive where char is signed; otherwise its sign bits
    // would spill over the higher bytes when the parts are joined.
    const auto at = [&](size_t k) { return static_cast<uint8_t>(Bytes[i * kZoneGoodRecord + k]); };
    TZoneGood g;
    // Low byte first: 0x39 then 0x30 gives 0x3039, item 12345.
    g.Item = static_cast<uint16_t>(at(0) | at(1) << 8);
    g.Tag = at(3);
    // The bytes are widened to unsigned before the shift, so a high top byte does not overflow a
    // signed int. Such a price comes out negative, a case BuyItem tests for.
    g.Price = static_cast<int32_t>(static_cast<uint32_t>(at(4)) | static_cast<uint32_t>(at(5)) << 8 |
                                   static_cast<uint32_t>(at(6)) << 16 | static_cast<uint32_t>(at(7)) << 24);
    out.push_back(g);
  }
  return out;
}

std::vector<TZoneGood> ZoneShopGoods(const std::vector<TZoneGood>& Table) {
  std::vector<TZoneGood> goods;
  for (const TZoneGood& g : Table) {
    // Skipping empty records closes the gaps, so a position in this list is a place in the grid
    // and no longer a record number of the file.
    if (goods.size() >= kZoneGoodsMax) break;
    if (g.Item != 0) goods.push_back(g);
  }
  return goods;
}

std::string ZoneShopTableFile(uint16_t MapNo, uint8_t Kind) {
  const char* name = "dthing.tbl";
  if (In(MapNo, kZoneShopFirstMap, kZoneShopLastMap)) {
    name = "dthing2.tbl";
  } else if (MapNo == 17128 || MapNo == 17129 || In(MapNo, 17164, 17172) || MapNo == 17174 || MapNo == 17175 ||
             In(MapNo, 17316, 17333)) {
    // The kind matters for this group of maps only: on 17128 kind 3 takes dthing4.tbl and every
    // other kind dthing3.tbl.
    name = Kind == 3 ? "dthing4.tbl" : "dthing3.tbl";
  } else if (MapNo == 17339) {
    name = "dthing5.tbl";
  } else if (MapNo == 17341) {
    name = "dthing6.tbl";
  }
  return wb_ProgramFolder + "dat\\" + name;
}

std::vector<TZoneGood> LoadZoneGoodsTable(const std::string& FileName) {
  std::string bytes(kZoneGoodRecord * kZoneGoodRecords, '\0');
  const TRecordRead r = ReadRecordBlock(FileName, bytes.data(), kZoneGoodRecord, kZoneGoodRecords);
  if (r.OpenFailed) return {};
  LogRecordRead(FileName, r, kZoneGoodRecord);
  // The buffer starts at full size, 48000 bytes. Cutting it to the records actually read keeps the
  // zero-filled rest from being parsed as empty records.
  bytes.resize(static_cast<size_t>(r.Records) * kZoneGoodRecord);
  return ParseZoneGoodsTable(bytes);
}

TQor_DotaCell::TQor_DotaCell(TQor_DotaStore* Store, bool Bar, int32_t Index, int32_t X, int32_t Y)
    : Twb_Image(Store), FStore(Store), FBar(Bar), FIndex(Index) {
  SetBounds(X, Y, kZoneCell, kZoneCell);
  Visible = true;
  Enabled = true;
}

void TQor_DotaCell::Paint() {
  uint16_t item = 0;
  if (FBar) {
    item = FStore->FBar[static_cast<size_t>(FIndex)].Item;
  } else {
    // With the first row at 2, cell 7 shows good 17. Past the end of the list the item stays 0 and
    // nothing is drawn.
    const size_t i = static_cast<size_t>(FStore->FFirstRow * 5 + FIndex);
    if (i < FStore->FGoods.size()) item = FStore->FGoods[i].Item;
  }
  if (item == 0) return;
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawItemIcon(o.X, o.Y, item);
}

void TQor_DotaCell::MouseDown(TShiftState, int, int) {
  if (FBar) {
    const TQor_DotaStore::TBarCell& c = FStore->FBar[static_cast<size_t>(FIndex)];
    if (c.Item != 0) FStore->SellItem(c.Item, c.Tag);
    return;
  }
  // The index must be worked out just as in Paint, or a click after scrolling would buy a good
  // other than the one shown.
  const size_t i = static_cast<size_t>(FStore->FFirstRow * 5 + FIndex);
  if (i < FStore->FGoods.size()) FStore->BuyItem(FStore->FGoods[i].Item);
}

TQor_DotaStore::TQor_DotaStore() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(277, 24, 383, 460);
  Visible = true;
  Picture = p.PictureNo("psn001");
  FSecondPicture = p.PictureNo("scr004");
  const bool simplified = IsSimplifiedChinese(false);
  const auto button = [&](int32_t x, int32_t y, int32_t w, int32_t h, const std::string& pic, std::function<void()> act) {
    auto* b = new Twb_Button(this);
    b->SetBounds(x, y, w, h);
    SetButtonPicture(*b, pic);
    // The action is moved into the handler because the handler is called long after the parameter
    // and this helper are gone.
    b->OnPress = [act = std::move(act)](TShiftState, int) { act(); };
    return b;
  };
  FCloseButton = button(320, 30, 16, 16, "cls002", [this] { Close(); });
  FBuyTab = button(195, 285, 56, 30, simplified ? "Buy004s" : "Buy004", [this] { ShowBuyTab(); });
  FSellTab = button(260, 285, 56, 30, simplified ? "Buy005s" : "Buy005", [this] { ShowSellTab(); });
  FUp = button(64 + 5 * kZonePitch + 4, 88, 18, 20, "scr001", [this] { GoodsRowUp(); });
  FDown = button(64 + 5 * kZonePitch + 4, 88 + 4 * kZonePitch - 20, 18, 20, "scr002", [this] { GoodsRowDown(); });
  // Matches the initial FTab of 0, so the lit tab and the accepted clicks agree from the start.
  FBuyTab->State = 1;
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 5; ++c) new TQor_DotaCell(this, false, r * 5 + c, 64 + c * kZonePitch, 88 + r * kZonePitch);
  for (int32_t r = 0; r < 2; ++r)
    for (int32_t c = 0; c < 3; ++c) new TQor_DotaCell(this, true, r * 3 + c, 64 + c * kZonePitch, 260 + r * kZonePitch);
}

// Fills the window in a fixed order, since the file name needs the kind and map, and the goods
// need the table. The bar is a copy of the match record as it stands at this call.
void TQor_DotaStore::Build(uint8_t Kind) {
  FKind = Kind;
  FTableFile = ZoneShopTableFile(OwnMapNo(), Kind);
  FTable = LoadZoneGoodsTable(FTableFile);
  FGoods = ZoneShopGoods(FTable);
  // The bar as it stands now: the filled slots together from the first cell on.
  if (const TWarFieldSquadEntry* own = OwnMatchRecord()) {
    size_t next = 0;
    for (const TWarFieldSquadEntry::TCarried& s : own->Carried) {
      if (s.Item == 0) continue;
      // Gaps close up: carried slots A, empty, B land in cells 0 and 1. A cell's index is
      // therefore not a slot number, and SellItem has to search for the slot.
      FBar[next++] = TBarCell{s.Item, s.Byte == kMarkedSlot ? kMarkedTag : s.Byte};
    }
  }
}

TQor_DotaStore::~TQor_DotaStore() {
  ForgetSessionWindow(this, &TTradeState::wb_DotaStore);
}

void TQor_DotaStore::OpenShop(uint8_t Kind) {
  if (!wb_GameSession) throw std::logic_error("the battle-zone shop outside the world");
  // The kind counts only when the window is made. A shop already open keeps its table and is
  // merely put in front again.
  if (!SessionSlot(&TTradeState::wb_DotaStore)) wb_GameSession->Open(&TTradeState::wb_DotaStore).Build(Kind);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->AddForm(SessionSlot(&TTradeState::wb_DotaStore));
  wb_MenuHandler->SetFocus(SessionSlot(&TTradeState::wb_DotaStore));
  wb_MenuHandler->SetModal(1, SessionSlot(&TTradeState::wb_DotaStore));
}

void TQor_DotaStore::ShowBuyTab() {
  FTab = 0;
  FBuyTab->State = 1;
  FSellTab->Release();
}

void TQor_DotaStore::ShowSellTab() {
  FTab = 1;
  FSellTab->State = 1;
  FBuyTab->Release();
}

void TQor_DotaStore::BuyItem(uint16_t Item) {
  if (FTab == 1) return note_form::Notice("次区只许「买」！");
  if (!wb_Warkind19Form) return;
  const TWarFieldSquadEntry* own = OwnMatchRecord();
  if (!own) return;
  const auto good = std::find_if(FTable.begin(), FTable.end(), [Item](const TZoneGood& g) { return g.Item == Item; });
  // A price equal to the money passes: 300 against 300 is sent, 301 is refused. The sign test
  // comes before the cast, which would turn a negative price into a huge one.
  if (good != FTable.end() && good->Price >= 0 && static_cast<uint32_t>(good->Price) > own->Money)
    return note_form::Notice("玩家身上无足够金额！");
  const bool room = std::any_of(own->Carried.begin(), own->Carried.end(), [](const auto& s) { return s.Item == 0; });
  // With no empty slot on the bar the click ends silently, with neither a request nor a notice.
  if (room) GameContext().Send(SendZoneShopBuy, Item);
}

void TQor_DotaStore::SellItem(uint16_t Item, uint8_t Tag) {
  if (FTab == 0) return note_form::Notice("次区只许「卖」！");
  if (!wb_Warkind19Form) return;
  const TWarFieldSquadEntry* own = OwnMatchRecord();
  if (!own) return;
  for (size_t s = 0; s < own->Carried.size(); ++s) {
    const TWarFieldSquadEntry::TCarried& c = own->Carried[s];
    if (c.Item != Item || c.Byte == kMarkedSlot || c.Byte != Tag) continue;
    // The server counts slots from 1, so index 2 is sent as 3. Only the first slot with the same
    // item and tag is sold.
    GameContext().Send(SendZoneShopSell, static_cast<int>(s + 1), Item);
    return;
  }
}

void TQor_DotaStore::Close() {
  // After the dismissal only globals are used and no member of this window; keep it so, as the
  // window may no longer be usable.
  DismissSessionWindow(this, &TTradeState::wb_DotaStore);
  if (In(OwnMapNo(), kZoneShopFirstMap, kZoneShopLastMap)) return;
  if (TDZ_Fight* fight = wb_DZ_Fight) {
    fight->ClickCell(0, 0, 1);
    if (wb_Warkind19Form) wb_Warkind19Form->FShopState = 0;
  }
}

void TQor_DotaStore::GoodsRowUp() {
  if (FFirstRow > 0) --FFirstRow;
}

void TQor_DotaStore::GoodsRowDown() {
  // Rounds up to whole rows: 23 goods make 5 rows, so the four visible rows can move down once; 20
  // goods make 4 and cannot scroll.
  const int32_t rows = static_cast<int32_t>((FGoods.size() + 4) / 5);
  if (FFirstRow + 4 < rows) ++FFirstRow;
}

void TQor_DotaStore::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 363, 280}, true);
  p.DrawPictureRect(Picture, Left, Top + 270, TRect{0, 360, 363, 483}, true);
  p.DrawPictureRect(Picture, Left + 64, Top + 250, TRect{50, 72, 285, 130}, true);
  p.DrawPictureRect(Picture, 374, 284, TRect{100, 34, 260, 110}, true);
  p.DrawText(2, Left + 142, Top + 58, 1, "商  店", 24, 0, 0, 0xFE04, 0);
}
