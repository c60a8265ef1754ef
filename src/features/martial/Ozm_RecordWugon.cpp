/*
 * Turns the server's record of arts into a scrolling two-column list. OpenWithRecord decides
 * whether a window is made, then Fill splits the payload, keeps the learned arts in FNames and
 * FLevels and sends the remaining codes back. Painting and clicking share RowsShown and SlotAt, so
 * what is drawn and what can be hit stay in step. Both work on slots of the current page, and
 * TopIndex turns a slot into an index of the two lists.
 */
#include "features/martial/Ozm_RecordWugon.h"

#include <algorithm>

#include "battle/KFManager.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "net/requests/GameHallRequests.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {
constexpr int32_t kPage = 10;
constexpr int32_t kThumbTop = 58, kThumbBottom = 260;
constexpr int kUnlearnedReport = 181;
constexpr uint16_t kRowColour = 0x0015, kHoverBack = 0xF800, kHoverText = 0xFFE0;

// Goes through uint8_t first, so a byte above 127 is not sign-extended into the high half. Bytes
// EA 03 give 0x03EA, which is 1002. The caller must make sure that at + 1 is inside the string.
uint16_t Word(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}
}  // namespace

TOzm_RecordWugon::TOzm_RecordWugon() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 85, 270, 350);
  Picture = p.PictureNo("ash001");
  PageRows = kPage;
  TrackPicture = p.PictureNo("scr004");
  CloseButton->SetBounds(233, 0, 16, 16);
  CloseButton->Visible = true;
  PageUpButton->SetBounds(237, 40, 12, 12);
  SetButtonPicture(*PageUpButton, "scr007");
  PageUpButton->Visible = true;
  PageDownButton->SetBounds(237, Height - 72, 12, 12);
  SetButtonPicture(*PageDownButton, "scr008");
  PageDownButton->Visible = true;
  Thumb->SetBounds(238, kThumbTop, 10, 10);
  Thumb->Picture = p.PictureNo("scr005");
  Thumb->SetMinPos(kThumbTop);
  Thumb->SetMaxPos(Height - 90);
  Thumb->Visible = true;
}

TOzm_RecordWugon::~TOzm_RecordWugon() {
  ForgetSessionSlot(&TMartialState::wb_RecordWugon, this);
}

void TOzm_RecordWugon::OpenWithRecord(const std::string& Payload) {
  if (Payload.empty()) return AddNotice("目前没有任何武功记录", 0);
  if (SessionSlot(&TMartialState::wb_RecordWugon)) return;
  if (TOzm_RecordWugon* w = OpenSessionWindow(&TMartialState::wb_RecordWugon)) w->Fill(Payload);
}

void TOzm_RecordWugon::Fill(const std::string& Payload) {
  std::string missing;
  // The bound asks for a whole entry: 10 bytes give entries at 0 and 4, and the last two bytes are
  // left alone.
  for (size_t at = 0; at + 4 <= Payload.size(); at += 4) {
    const uint16_t code = Word(Payload, at), level = Word(Payload, at + 2);
    if (GameContext().Role() && GameContext().Role()->HasArt(code)) {
      // An empty name is pushed when there is no art manager, so FNames and FLevels keep equal
      // lengths and one index serves both.
      FNames.push_back(wb_KFManager ? wb_KFManager->GetArtName(code, 0) : std::string());
      FLevels.push_back(level);
    } else {
      missing += WordToBytes(code);
    }
  }
  if (!missing.empty()) GameContext().Send(SendGameHallMsg, kUnlearnedReport, missing);
  RowCount = static_cast<int32_t>(FNames.size());
  // RowsShown reads RowCount, so the count has to be set first.
  VisibleRows = RowsShown();
  PlaceThumb();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_RecordWugon::Close() {
  FNames.clear();
  FLevels.clear();
  ForgetSessionSlot(&TMartialState::wb_RecordWugon, this);
  DismissForm(this);
}

// With 23 rows and TopIndex 20 it gives 3, with TopIndex 0 it gives 10; an empty list gives 0.
int32_t TOzm_RecordWugon::RowsShown() const { return std::clamp(RowCount - TopIndex, 0, kPage); }

int32_t TOzm_RecordWugon::SlotAt(int32_t X, int32_t Y) const {
  if (X < Left + 15 || X > Left + 224) return -1;
  // A box is 17 pixels high on a pitch of 21, so slot 0 covers 70 to 86 and slot 1 covers 91 to
  // 107; a point at 88 falls between them and hits nothing.
  for (int32_t i = 0; i < RowsShown(); ++i)
    if (Y >= Top + 70 + 21 * i && Y <= Top + 86 + 21 * i) return i;
  return -1;
}

void TOzm_RecordWugon::MouseDown(TShiftState, int, int) {
  if (!wb_MenuHandler) return;
  const int32_t slot = SlotAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
  // Stores the index in the whole list, not the slot, so the selection stays on its art when the
  // page scrolls. A click outside the rows keeps the old selection.
  if (slot >= 0) SelectedRow = TopIndex + slot;
}

void TOzm_RecordWugon::Paint() {
  IWidgetPaint& p = WidgetPaint();
  // Recomputed for each paint because scrolling changes TopIndex; the row loop below relies on it
  // to stay inside the lists.
  VisibleRows = RowsShown();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPictureRect(TrackPicture, Left + 246, Top + 65, TRect{0, 0, 10, 40}, true);
  p.DrawPictureRect(TrackPicture, Left + 246, Top + 105, TRect{0, 120, 10, 296}, true);
  p.DrawText(2, Left + 55, Top + 15, 1, "目前武功记录", 20, 200, 0, 0x001F, 0);
  p.DrawText(0, Left + 192, Top + 47, 1, "等级", 20, 200, 0, 0x001F, 0);
  const int32_t hover = wb_MenuHandler ? SlotAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY) : -1;
  const auto row = [&](int32_t slot, bool lit) {
    const size_t i = static_cast<size_t>(TopIndex + slot);
    const std::string level = IntToStr(FLevels[i]);
    const int32_t y = Top + 70 + 21 * slot;
    const uint16_t back = lit ? kHoverBack : 0, text = lit ? kHoverText : kRowColour;
    p.DrawText(0, Left + 15, y, 1, FNames[i], 20, 144, back, text, 0);
    // Right-aligns the level at 8 pixels a digit: "100" starts at 200 and "7" at 216, both ending
    // at 224.
    p.DrawText(0, Left + 224 - 8 * static_cast<int32_t>(level.size()), y, 1, level, 20, 90, back, text, 0);
  };
  for (int32_t slot = 0; slot < VisibleRows; ++slot) row(slot, slot == hover);
  const int32_t selected = SelectedRow - TopIndex;
  // Draws the selected row a second time, lit, over its plain version; a selection scrolled off
  // the page fails the range test.
  if (selected >= 0 && selected < VisibleRows) row(selected, true);
}
