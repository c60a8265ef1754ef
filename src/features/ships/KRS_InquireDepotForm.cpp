/*
 * Builds a table of five facilities from two sources: installations counted in the kept sea zone
 * layout and remaining stock sent by the server. The constructor counts the layout once and leaves
 * the window hidden with bare names as lines. ReadSeaStock later passes the records to ReadStock,
 * which rebuilds the lines, and then shows the window modally. When no depot window is open, the
 * same records go to ReadSeaBaseStock instead.
 */
#include "features/ships/KRS_InquireDepotForm.h"

#include "features/orgs/OrgWindowParts.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Sea_Build.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "features/ships/ShipsState.h"

namespace {

constexpr uint16_t kDepotWhite = 0xFFFF, kDepotYellow = 0xFFE0;
constexpr size_t kDepotRecord = 7, kLayoutRecord = 9;
constexpr uint16_t kFirstDepotItem = 49053;
// The layout's installation code of each line.
constexpr uint8_t kDepotCodes[TKRS_InquireDepotForm::kFacilities] = {30, 40, 20, 50, 60};

// Reads a little-endian word; the bytes 9D BF give 49053. The casts to uint8_t keep bytes above
// 127 from being sign-extended, and the caller must make sure that At + 1 lies inside Bytes.
uint16_t DepotU16(std::string_view Bytes, size_t At) {
  return static_cast<uint16_t>(static_cast<uint8_t>(Bytes[At]) | static_cast<uint8_t>(Bytes[At + 1]) << 8);
}

std::string PadRight(std::string Text, size_t Width) {
  if (Text.size() < Width) Text.append(Width - Text.size(), ' ');
  return Text;
}

}  // namespace

TKRS_InquireDepotForm::TKRS_InquireDepotForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(101, 45, 600, 400);
  FBackground = p.PictureNo("alf001");
  FClose = OrgButton<Twb_CloseButton>(this, "cls002", false, 559, 25, 17, 17, [this] { Close(); });
  FPageUp = OrgButton<Twb_Button>(this, "Scr001", false, 516, 85, 17, 20, [this] { PrevPage(); });
  FPageDown = OrgButton<Twb_Button>(this, "Scr002", false, 516, 307, 17, 20, [this] { NextPage(); });
  FHeader = new Twb_Label(this);
  FHeader->SetPosition(130, 88);
  FHeader->SetFontColor(kDepotYellow);
  FHeader->SetBackColor(0);
  FHeader->SetAutoSize(1);
  FHeader->SetCaption("物品名称        全部数量       剩余数量");
  FHeader->SetVisible(true);
  for (int32_t line = 0; line < kFacilities; ++line) FLines[static_cast<size_t>(line)] = TSea_Build::NameOfLine(line);
  CountPlaced(SeaZoneLayout());
  SetVisible(false);
}

TKRS_InquireDepotForm::~TKRS_InquireDepotForm() {
  ForgetSessionSlot(&TShipsState::wb_InquireDepotForm, this);
}

void TKRS_InquireDepotForm::CountPlaced(std::string_view Layout) {
  FPlaced.fill(0);
  if (Layout.size() < 2) return;
  // The layout is a two-byte count followed by 9-byte records, each starting with its installation
  // code. A layout of 20 bytes yields at most two records, even if its count says five.
  const size_t count = DepotU16(Layout, 0);
  // Only the records the list holds are counted, whatever its count says.
  for (size_t i = 0; i < count && 2 + (i + 1) * kLayoutRecord <= Layout.size(); ++i) {
    const auto code = static_cast<uint8_t>(Layout[2 + i * kLayoutRecord]);
    for (size_t line = 0; line < kFacilities; ++line)
      if (kDepotCodes[line] == code) ++FPlaced[line];
  }
}

void TKRS_InquireDepotForm::ReadStock(std::string_view Records) {
  // An incomplete record at the end is ignored. Facilities without a record keep their earlier
  // remaining count, and of two records for the same item the later one counts.
  for (; Records.size() >= kDepotRecord; Records.remove_prefix(kDepotRecord)) {
    const uint16_t item = DepotU16(Records, 0);
    if (item >= kFirstDepotItem && item < kFirstDepotItem + kFacilities)
      FRemaining[static_cast<size_t>(item - kFirstDepotItem)] = DepotU16(Records, 5);
  }
  BuildLines();
}

void TKRS_InquireDepotForm::BuildLines() {
  for (size_t line = 0; line < kFacilities; ++line) {
    const int32_t total = FPlaced[line] + FRemaining[line];
    FTotal[line] = static_cast<uint16_t>(total);
    if (total == 0) continue;
    // The columns are padded by bytes to widths of 20, 14 and 14; a longer text is neither cut nor
    // followed by a space.
    FLines[line] = PadRight(TSea_Build::NameOfLine(static_cast<int32_t>(line)), 20) +
                   PadRight(std::to_string(total), 14) + PadRight(std::to_string(FRemaining[line]), 14);
  }
}

void TKRS_InquireDepotForm::NextPage() {
  if (FPage != 1) FPage = 1;
}

void TKRS_InquireDepotForm::PrevPage() {
  if (FPage != 0) FPage = 0;
}

void TKRS_InquireDepotForm::ShowForm() { ShowOrgWindowModal(this); }

void TKRS_InquireDepotForm::Close() {
  // A repeated call ends here, so the modal state is released and the window dismissed only once.
  if (FClosed) return;
  FClosed = true;
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TShipsState::wb_InquireDepotForm);
}

void TKRS_InquireDepotForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  for (int32_t row = 0; row < kLinesPerPage; ++row) {
    // With FPage at 0 or 1 the index stays within 0..19, the bounds of FLines. Only the first five
    // entries are ever filled, so the second page draws no rows.
    const std::string& text = FLines[static_cast<size_t>(FPage * kLinesPerPage + row)];
    if (!text.empty()) p.DrawText(0, Left + 130, Top + 110 + 22 * row, 1, text, 16, 320, 0, kDepotWhite, 0);
  }
}

void TKRS_InquireDepotForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible || FClosed) return;
  Paint();
  HoverIfInside(Handler);
  for (Twb_GrBasic* c : {static_cast<Twb_GrBasic*>(FHeader), static_cast<Twb_GrBasic*>(FClose),
                         static_cast<Twb_GrBasic*>(FPageUp), static_cast<Twb_GrBasic*>(FPageDown)})
    c->Draw(Handler);
}

void OpenSeaDepotWindow() {
  if (!SessionSlot(&TShipsState::wb_InquireDepotForm) && wb_GameSession) wb_GameSession->Open(&TShipsState::wb_InquireDepotForm);
}

void ReadSeaStock(std::string_view Records) {
  if (TKRS_InquireDepotForm* depot = SessionSlot(&TShipsState::wb_InquireDepotForm)) {
    // The lines are rebuilt before the window appears, so it opens with the new stock.
    depot->ReadStock(Records);
    return depot->ShowForm();
  }
  ReadSeaBaseStock(Records);
}
