// The camp window of the own cross-server battle: its members' slots, camps and
// confirmations, and the creator's controls. Every click is a request; the window
// shows the battle's record as the server changes it.
#include <stdexcept>
#include <algorithm>

#include "engine/util/GameNotice.h"
#include "features/contests/Qor_WCGForm.h"
#include "net/Commute.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ServerTag.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

namespace {

constexpr uint16_t kCampHeads = 2016, kCampConfirmHead = 0xFFE0, kCampName = 0xFFFF, kCampHelp = 0xFFFF,
                   kCampCreatorHelp = 0xFC00, kCampMap = 0xFFE0, kCampInk = 31, kCampHoverBack = 0xF800;
constexpr int32_t kCampRows = 8;
constexpr const char* kMapSizes[3] = {"地图:大", "地图:中", "地图:小"};

void SendCampRequest(const std::string& Bytes) {
  if (wb_Commute) wb_Commute->SendMsg(Bytes);
}

// Takes bytes instead of a literal because an argument may be 0, which would end a C string. The
// request 31 26 00 for map size 0 keeps its three bytes.
std::string CampRequest(std::initializer_list<uint8_t> Bytes) {
  std::string s;
  for (uint8_t b : Bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A Back of 0 means no background, as DrawText's fourth argument is then 1. A Colour of 0 is a
// real ink and is used on the hover labels.
void CampText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, uint16_t Back = 0, uint8_t Style = 0,
              int32_t Pitch = 20, int32_t Wrap = 350) {
  WidgetPaint().DrawText(0, X, Y, Back == 0 ? 1 : 0, Text, Pitch, Wrap, Back, Colour, Style);
}

// Where slot s (1..16) sits: its column's offset and its row.
struct TCampPlace {
  bool Right;
  int32_t Row;
};
// Slots 1 to 8 fill the left column and 9 to 16 the right: slot 8 is left row 7, slot 9 right row
// 0.
TCampPlace CampPlace(int32_t Slot) { return {Slot > kCampRows, (Slot - 1) % kCampRows}; }

// The slot (1..16) whose rectangle (left column's X0..X1, right column's shifted by
// Shift, rows 40 apart from Y0..Y1) holds the point; 0 when none.
int32_t CampSlotAt(int32_t X, int32_t Y, int32_t X0, int32_t X1, int32_t Shift, int32_t Y0, int32_t Y1) {
  // The point is relative to the window. For the camp markers (213 to 236, shift 237, rows from 60
  // to 83) the point 460, 145 lies in column 1, which spans 450 to 473, and in row 2, which spans
  // 140 to 163: 2 + 1 + 8 gives slot 11.
  for (int32_t column = 0; column < 2; ++column)
    for (int32_t r = 0; r < kCampRows; ++r)
      if (X >= X0 + Shift * column && X <= X1 + Shift * column && Y >= Y0 + 40 * r && Y <= Y1 + 40 * r)
        return r + 1 + kCampRows * column;
  return 0;
}

// A mode holds two things: the ones digit is the map size and a ten added on top is the exempt
// state. Mode 2 and mode 12 have the same map size and different labels.
std::string StateLabel(uint8_t Mode) { return Mode < 10 ? "『一般状态』" : "『状态免除』"; }

}  // namespace

TQor_WCGSelParty::TQor_WCGSelParty() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  Picture = p.PictureNo("cser_1");
  const bool simplified = IsSimplifiedChinese(false);
  FCloseButton = new Twb_Button(this);
  FCloseButton->SetBounds(310, 390, 95, 32);
  SetButtonPicture(*FCloseButton, simplified ? "cser_17" : "cser_11");
  FCloseButton->Visible = true;
  // The button runs Leave, not Close: it sends a request and leaves the window standing.
  FCloseButton->OnPress = [this](TShiftState, int) { Leave(); };
  // Only the creator's window has a start button: the others' has no size to press.
  FStartButton = new Twb_Button(this);
  FStartButton->SetBounds(310, 390, 0, 0);
  SetButtonPicture(*FStartButton, simplified ? "cser_20" : "cser_12");
  FStartButton->OnPress = [this](TShiftState, int) { Start(); };
  FMapSizeButton = new Twb_Button(this);
  FMapSizeButton->SetBounds(96, 398, 18, 18);
  SetButtonPicture(*FMapSizeButton, "cser_7");
  FMapSizeButton->Visible = true;
  FMapSizeButton->OnPress = [this](TShiftState, int) { NextMapSize(); };
}

TQor_WCGSelParty::~TQor_WCGSelParty() {
  ForgetSessionSlot(&TContestsState::wb_WCGSelParty, this);
}

const TCrossBattleRecord* TQor_WCGSelParty::Record() const {
  TCrossBattleState* s = CrossBattleState();
  // Fetched anew on each call and not kept, so the window follows the session's state. It can be
  // null, and callers have to test it.
  return s ? s->Battle(FBattleNo) : nullptr;
}

int32_t TQor_WCGSelParty::OwnSlot() const {
  const TCrossBattleRecord* r = Record();
  const auto own = static_cast<uint32_t>(OwnManId());
  // Empty slots have an Id of 0. Without this test an own id of 0 would match the first empty slot
  // and pass it off as the player's.
  if (!r || own == 0) return 0;
  for (int32_t s = 1; s <= TCrossBattleRecord::kSlots; ++s)
    if (r->Slot(s)->Id == own) return s;
  return 0;
}

void TQor_WCGSelParty::Attach() {
  const Twb_Man* own = OwnMan();
  FBattleNo = own ? own->FCrossBattleNo : 0;
  const TCrossBattleRecord* r = Record();
  // The battle's Id is its creator's man id, so equality makes this player the creator. The test
  // for 0 keeps an unused record from matching an own id of 0.
  if (r && r->Id != 0 && r->Id == static_cast<uint32_t>(OwnManId())) {
    FCreator = 1;
    // The start button gets its size only here. It takes 240 to 335, where the close button at 310
    // would overlap it, so that one moves to 365.
    FStartButton->SetBounds(240, 390, 95, 32);
    FCloseButton->SetBounds(365, 390, 95, 32);
  }
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TQor_WCGSelParty::FillSlot(int32_t Slot, uint32_t Id) {
  if (Slot < 1 || Slot > TCrossBattleRecord::kSlots) return;
  TSlot& e = FSlots[static_cast<size_t>(Slot - 1)];
  // Closed belongs to the slot and not to its member, so it is carried over the reset that wipes
  // the rest of the entry.
  const uint8_t closed = e.Closed;
  e = {};
  e.Closed = closed;
  const Twb_Man* man = Id != 0 ? ManOfId(static_cast<int32_t>(Id)) : nullptr;
  // With an Id of 0, or a member not found here, the entry stays empty, and an empty name is what
  // the drawing code takes for no member to show.
  if (!man) return;
  e.Name = man->GetName();
  e.Wins = man->FCrossWins;
  e.Losses = man->FCrossLosses;
  e.Rank = man->FCrossRank;
  e.Tag = CutServerTag(man->FServerTag);
}

void TQor_WCGSelParty::LoadMembers() {
  const TCrossBattleRecord* r = Record();
  if (!r) return;
  for (int32_t s = 1; s <= TCrossBattleRecord::kSlots; ++s) {
    const TCrossBattleSlot& slot = *r->Slot(s);
    if (slot.Id != 0 && ManOfId(static_cast<int32_t>(slot.Id))) FillSlot(s, slot.Id);
    // Set after FillSlot, which carries the old flag over; the record has the last word. The flag
    // is copied for each slot, with or without a member.
    FSlots[static_cast<size_t>(s - 1)].Closed = slot.Closed;
  }
  FMode = r->Mode;
}

void TQor_WCGSelParty::Leave() {
  // The creator's request is for the whole battle and names no slot. Others send 31 22 with their
  // own slot, and nothing at all when they hold none.
  if (FCreator) return SendCampRequest(CampRequest({0x31, 0x28}));
  if (const int32_t s = OwnSlot()) SendCampRequest(CampRequest({0x31, 0x22, static_cast<uint8_t>(s)}));
}

void TQor_WCGSelParty::Start() {
  const TCrossBattleRecord* r = Record();
  if (!FCreator || !r) return;
  int32_t camp1 = 0, camp2 = 0;
  bool unconfirmed = false;
  for (const TCrossBattleSlot& s : r->Slots) {
    // Empty slots must not count: their Confirmed of 0 would otherwise block the start until all
    // sixteen slots were taken.
    if (s.Id == 0) continue;
    // A comparison adds 1 or 0, so a member whose camp is neither 1 nor 2 counts for no side but
    // must still confirm.
    camp1 += s.Camp == 1;
    camp2 += s.Camp == 2;
    unconfirmed = unconfirmed || s.Confirmed == 0;
  }
  // The start needs someone in each camp and everyone confirmed. With three members in camp 1 and
  // none in camp 2 this notice appears, whatever the confirmations.
  if (camp2 == 0) return AddNotice("《阵营二》尚未有玩家加入..");
  if (camp1 == 0) return AddNotice("《阵营一》尚未有玩家加入..");
  if (unconfirmed) return AddNotice("尚有人未确认,无法开启战役");
  SendCampRequest(CampRequest({0x31, 0x29}));
}

void TQor_WCGSelParty::NextMapSize() {
  if (!FCreator) return;
  // The size runs 0, 1, 2 and back to 0 while the state's ten is kept: 1 asks for 2, and 12 asks
  // for 10.
  const int32_t m = FMode % 10;
  int32_t next = m < 2 ? m + 1 : 0;
  if (FMode >= 10) next += 10;
  // FMode is not changed here; the request only asks, and LoadMembers takes the mode from the
  // record.
  SendCampRequest(CampRequest({0x31, 0x26, static_cast<uint8_t>(next)}));
}

void TQor_WCGSelParty::Close() {
  if (wb_Cursor) wb_Cursor->Reset();
  if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(this);
    // The form is not freed on the spot, as a caller may still be inside one of its methods; the
    // slot is emptied below so that lookups stop finding it at once.
    wb_MenuHandler->FreeLater(this);
  }
  ForgetSessionSlot(&TContestsState::wb_WCGSelParty, this);
}

int32_t TQor_WCGSelParty::MarkerAt(int32_t X, int32_t Y) const {
  // The three mouse areas share the rows' pitch of 40 and the column shift of 237 but not their x
  // ranges: box 27 to 46, bar 54 to 204, marker 213 to 236. A click can therefore hit only one of
  // them. The numbers must follow the positions used in Paint.
  return CampSlotAt(X - Left, Y - Top, 213, 236, 237, 60, 83);
}

int32_t TQor_WCGSelParty::ConfirmBoxAt(int32_t X, int32_t Y) const {
  return CampSlotAt(X - Left, Y - Top, 27, 46, 237, 58, 77);
}

int32_t TQor_WCGSelParty::BarAt(int32_t X, int32_t Y) const {
  return CampSlotAt(X - Left, Y - Top, 54, 204, 237, 55, 90);
}

bool TQor_WCGSelParty::StateLabelAt(int32_t X, int32_t Y) const {
  return X >= Left + 138 && X <= Left + 234 && Y >= Top + 408 && Y <= Top + 424;
}

std::string TQor_WCGSelParty::HoverText(int32_t Slot) const {
  if (Slot < 1 || Slot > TCrossBattleRecord::kSlots) return {};
  const TSlot& e = FSlots[static_cast<size_t>(Slot - 1)];
  // An entry without a member would still give a line with an empty tag and zeros, so DrawHover
  // asks only for slots that have a name.
  return "『" + e.Tag + "  胜：" + std::to_string(e.Wins) + " 败：" + std::to_string(e.Losses) +
         " 名次：" + std::to_string(e.Rank) + "』";
}

void TQor_WCGSelParty::MouseDown(TShiftState, int x, int y) {
  const TCrossBattleRecord* r = Record();
  if (!r) return;
  const int32_t own = OwnSlot();
  if (const int32_t s = MarkerAt(x, y)) {
    // What a marker click asks depends on the slot. One's own switches camp, from 1 to 2 and
    // otherwise to 1. For the creator, slots 2 to 16 send 31 24 01 when closed, 31 25 with the
    // member's id (lowest byte first) and the slot when taken, and 31 24 02 when empty.
    const TCrossBattleSlot& slot = *r->Slot(s);
    if (s == own) {
      SendCampRequest(CampRequest({0x31, 0x23, static_cast<uint8_t>(slot.Camp == 1 ? 2 : 1), static_cast<uint8_t>(s)}));
    } else if (FCreator && s >= 2) {
      // The creator's own slot is his camp switch only: he never removes himself.
      if (FSlots[static_cast<size_t>(s - 1)].Closed)
        SendCampRequest(CampRequest({0x31, 0x24, 0x01, static_cast<uint8_t>(s)}));
      else if (slot.Id != 0)
        SendCampRequest("\x31\x25" + std::string{static_cast<char>(slot.Id & 0xFF), static_cast<char>(slot.Id >> 8 & 0xFF),
                                                  static_cast<char>(slot.Id >> 16 & 0xFF),
                                                  static_cast<char>(slot.Id >> 24 & 0xFF), static_cast<char>(s)});
      else
        SendCampRequest(CampRequest({0x31, 0x24, 0x02, static_cast<uint8_t>(s)}));
    }
  }
  // Only one's own box answers. It works as a toggle: 2D when the record has the confirmation, 2C
  // when it has not.
  if (const int32_t s = ConfirmBoxAt(x, y); s != 0 && s == own)
    SendCampRequest(CampRequest({0x31, static_cast<uint8_t>(r->Slot(s)->Confirmed ? 0x2D : 0x2C), static_cast<uint8_t>(s)}));
  // Adds or takes away the ten and leaves the map size: 2 asks for 12, and 12 asks for 2.
  if (FCreator && StateLabelAt(x, y))
    SendCampRequest(CampRequest({0x31, 0x26, static_cast<uint8_t>(FMode < 10 ? FMode + 10 : FMode - 10)}));
}

void TQor_WCGSelParty::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The record may be null; the slots are then painted with empty boxes and no camp colours, while
  // names and closed marks still come from FSlots.
  const TCrossBattleRecord* r = Record();
  const int32_t own = OwnSlot();
  const int bar = p.PictureNo("cser_4"), marker = p.PictureNo("cser_8"), camp1 = p.PictureNo("color_b1"),
            camp2 = p.PictureNo("color_y2"), ownMark = p.PictureNo("wcsel_r"), closedMark = p.PictureNo("wcsel_c"),
            boxEmpty = p.PictureNo("ash009"), boxTicked = p.PictureNo("ash010");
  static constexpr int32_t kNameHead[2] = {96, 337}, kCampHead[2] = {206, 447}, kConfirmHead[2] = {30, 265};
  for (size_t column = 0; column < 2; ++column) {
    CampText(Left + kNameHead[column], Top + 30, "玩家名称", kCampHeads, 0, 1);
    CampText(Left + kCampHead[column], Top + 30, "阵营", kCampHeads, 0, 1);
    CampText(Left + kConfirmHead[column], Top + 17, "确", kCampConfirmHead, 0, 1);
    CampText(Left + kConfirmHead[column], Top + 38, "认", kCampConfirmHead, 0, 1);
  }
  for (int32_t s = 1; s <= TCrossBattleRecord::kSlots; ++s) {
    const TCampPlace at = CampPlace(s);
    const int32_t dx = at.Right ? 237 : 0, y = 40 * at.Row;
    // The bar is drawn in two pieces to shorten it: columns 0 to 120 at 54, then 120 to 180 at
    // 145. The second covers the end of the first, so the 180 columns fit into 54 to 205.
    p.DrawPictureRect(bar, Left + 54 + dx, Top + 55 + y, TRect{0, 0, 120, 35}, true);
    p.DrawPictureRect(bar, Left + 145 + dx, Top + 55 + y, TRect{120, 0, 180, 35}, true);
    p.DrawPicture(marker, Left + 213 + dx, Top + 60 + y, true);
    const TCrossBattleSlot* slot = r ? r->Slot(s) : nullptr;
    if (slot && slot->Id != 0) p.DrawPicture(slot->Camp == 2 ? camp2 : camp1, Left + 215 + dx, Top + 62 + y, true);
    p.DrawPicture(slot && slot->Confirmed ? boxTicked : boxEmpty, Left + 29 + dx, Top + 60 + y, true);
    const TSlot& e = FSlots[static_cast<size_t>(s - 1)];
    // OwnSlot gives 0 for a player without a slot, which no s equals, so the mark then appears
    // nowhere.
    if (!e.Name.empty() && s == own) p.DrawPicture(ownMark, Left + 54 + dx, Top + 55 + y, true);
    if (!e.Name.empty()) CampText(Left + (at.Right ? 304 : 64), Top + 66 + y, e.Name, kCampName);
    if (e.Closed) {
      p.DrawPicture(closedMark, Left + 59 + dx, Top + 60 + y, true);
      CampText(Left + (at.Right ? 448 : 210), Top + 64 + y, "关闭", kCampHeads);
    }
  }
  p.DrawPicture(p.PictureNo("cser_6"), Left + 32, Top + 396, true);
  CampText(Left + 25, Top + 375, "《 ◎确认选择；■选择阵营 》", kCampHelp);
  if (FCreator) CampText(Left + 254, Top + 375, "※点选其他■即关闭该阵营栏位", kCampCreatorHelp);
  // The ones digit picks the name, so mode 11 shows the middle size. The cap at 2 keeps a digit of
  // 3 to 9 inside the three names.
  CampText(Left + 40, Top + 408, kMapSizes[std::min<int32_t>(FMode % 10, 2)], kCampMap, 0, 1, 20, 120);
  if (FMode < 10) CampText(Left + 138, Top + 408, StateLabel(FMode), kCampInk, kCampHeads);
  else CampText(Left + 138, Top + 408, StateLabel(FMode), kCampMap);
}

void TQor_WCGSelParty::DrawHover(const Twb_MenuHandler& handler) {
  const int32_t mx = handler.MouseX, my = handler.MouseY;
  IWidgetPaint& p = WidgetPaint();
  if (const int32_t s = BarAt(mx, my); s != 0 && !FSlots[static_cast<size_t>(s - 1)].Name.empty()) {
    const TCampPlace at = CampPlace(s);
    const int32_t y = Top + 55 + 40 * at.Row;
    // The own bar has its mark from Paint already, so the hover picture is left to the other
    // members' bars.
    if (s != OwnSlot()) p.DrawPicture(p.PictureNo("wcsel_b"), Left + (at.Right ? 291 : 54), y, true);
    CampText(Left + (at.Right ? 200 : 154), y, HoverText(s), kCampInk, at.Right ? 0xFFFF : kCampHeads, 0, 16, 200);
  }
  const TCrossBattleRecord* r = Record();
  // Read from the record and not from FSlots, which keeps no confirmation. Empty slots show no
  // label.
  if (const int32_t s = ConfirmBoxAt(mx, my); s != 0 && r && r->Slot(s)->Id != 0) {
    const TCampPlace at = CampPlace(s);
    const bool confirmed = r->Slot(s)->Confirmed != 0;
    CampText(Left + (at.Right ? 259 : 22), Top + 70 + 40 * at.Row, confirmed ? "已确认" : "未确认", 0,
             confirmed ? 0xFFE0 : kCampHoverBack);
  }
  // Lit for the creator alone, matching MouseDown, where only his click on the label does
  // anything.
  if (FCreator && StateLabelAt(mx, my)) CampText(Left + 138, Top + 408, StateLabel(FMode), 0, kCampHoverBack);
}

// The window, its hover and its buttons, then the details under the mouse.
void TQor_WCGSelParty::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_Form::Draw(handler);
  // Comes after the form's own drawing, so that the details lie over the slots and not under them.
  DrawHover(handler);
}

TQor_WCGSelParty& CampWindow() {
  if (!wb_GameSession) throw std::logic_error("TQor_WCGSelParty outside the world");
  // The slot has to be tested before Open fills it: the cursor is reset only when a new window is
  // about to be made, not when an existing one is returned.
  if (!SessionSlot(&TContestsState::wb_WCGSelParty) && wb_Cursor) wb_Cursor->Reset();
  return wb_GameSession->Open(&TContestsState::wb_WCGSelParty);
}

void CloseCrossBattleWindowsForFight() {
  // Without the second socket in use the windows stay open, so callers may call this at any fight.
  if (!wb_Commute || !wb_Commute->FUseSecondSocket) return;
  // Close empties the session slot, so a second call finds nothing left to close.
  if (SessionSlot(&TContestsState::wb_WCGSelParty)) SessionSlot(&TContestsState::wb_WCGSelParty)->Close();
  if (SessionSlot(&TContestsState::wb_WCGForm)) SessionSlot(&TContestsState::wb_WCGForm)->Close();
}
