/*
 * Lists the crew at their posts or the ship's details as lines of text and lets a click choose
 * whom to talk to. Lines builds the entries of the current kind afresh from the control window,
 * the ship manager and the scene, and stores nothing. Draw and MouseDown both call it and test the
 * mouse against the same rectangles, so the line that is lit is the one a click takes. Kind 7
 * bypasses this and draws only a title.
 */
#include "features/ships/Ozm_WorkerPop.h"

#include <string>

#include "features/ships/Ozm_Boat.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipTables.h"
#include "hud/Ozm_CtrlBoat.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace worker_pop {

constexpr int32_t kWorkerLineStep = 15, kWorkerWrap = 300;
constexpr uint16_t kWorkerWhite = 0xFFFF, kWorkerHighlight = 31;
const char* const kWorkerHourNames[12] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

// Places 1 to 7 of a gun-deck, repair-room or stand-by list: two columns.
TOzm_WorkerPop::TLine PlaceLine(int32_t Place, int32_t Id, std::string Text) {
  // Places 1 to 4 fill the left column, 5 to 7 the right. Place 6 gives X 230 and Y 15 + 20 * 1 =
  // 35, with a hit rectangle from 230,35 to 414,51 whose right and bottom edges lie outside it.
  TOzm_WorkerPop::TLine l;
  const bool left = Place <= 4;
  l.X = left ? 25 : 230;
  l.Y = 15 + 20 * (left ? Place - 1 : Place - 5);
  l.Text = std::move(Text);
  l.Hit = TRect{l.X, l.Y, left ? 209 : 414, l.Y + 16};
  l.Id = Id;
  return l;
}

}  // namespace worker_pop

using namespace worker_pop;

TOzm_WorkerPop::TOzm_WorkerPop() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  FBackground = p.PictureNo("seaf55");
  FPostFrame = p.PictureNo("seaf74");
  FSails = p.PictureNo("seaf56");
  Visible = false;
}

TOzm_WorkerPop::~TOzm_WorkerPop() {
  ForgetSessionSlot(&TShipsState::wb_WorkerPop, this);
}

// One-digit months and days get an extra space, so the text keeps its layout. An hour outside 0 to
// 11 leaves its name blank.
std::string TOzm_WorkerPop::GameTimeText(int32_t Month, int32_t Day, int32_t Hour, int32_t Quarter) {
  const int32_t month = Month + 1, day = Day + 1;
  std::string out = (month <= 9 ? " " : "") + std::to_string(month) + "月";
  out += (day <= 9 ? "  " : " ") + std::to_string(day) + "日";
  out += std::string(" ") + (Hour >= 0 && Hour < 12 ? kWorkerHourNames[Hour] : "") + "时";
  out += " " + std::to_string(Quarter) + "刻";
  return out;
}

TRect TOzm_WorkerPop::SailCell(uint8_t Frame) {
  // The empty rectangle makes Draw leave the sail out.
  if (Frame < 1 || Frame > 16) return TRect{};
  // Frame 10 gives column 1 and row 1, the cell from 22,23 to 44,46.
  const int32_t col = (Frame - 1) % 8, row = (Frame - 1) / 8;
  return TRect{22 * col, 23 * row, 22 * col + 22, 23 * row + 23};
}

std::vector<TOzm_WorkerPop::TLine> TOzm_WorkerPop::Lines(const TOzm_CtrlBoat& Ctrl) const {
  std::vector<TLine> out;
  switch (FKind) {
    case 1:
      for (int32_t i = 1; i <= 4; ++i) {
        const TOzm_CtrlBoat::TPostEntry& m = Ctrl.FMasts[static_cast<size_t>(i - 1)];
        // An unmanned mast is left out but keeps its space, because Y comes from the mast's
        // number: mast 3 stands at 20 + 60 = 80 whether or not mast 2 is listed.
        if (m.Id == 0) continue;
        TLine l;
        const int32_t y = 30 * (i - 1);
        l.X = 75;
        l.Y = 20 + y;
        l.Text = "第" + Numeral(i) + "桅杆：" + m.Name;
        l.Hit = TRect{75, l.Y, 283, l.Y + 16};
        l.Id = m.Id;
        l.Mast = true;
        l.SailFrame = m.Value;
        out.push_back(std::move(l));
      }
      break;
    case 2:
    case 3:
    case 4:
      for (int32_t i = 1; i <= 7; ++i) {
        const auto& list = FKind == 2 ? Ctrl.FGuns : FKind == 3 ? Ctrl.FRepairs : Ctrl.FStandby;
        const TOzm_CtrlBoat::TPostEntry& e = list[static_cast<size_t>(i - 1)];
        // An empty place leaves a gap too, as PlaceLine works from the place number and not from
        // the count of lines so far.
        if (e.Id == 0) continue;
        std::string label;
        if (FKind == 2) {
          // A gun deck the part list does not hold has no name.
          const auto index = static_cast<size_t>(i - 1);
          if (index < Ctrl.FGunParts.size()) label = ShipItemTable().GetPartName(Ctrl.FGunParts[index]);
        } else {
          label = (FKind == 3 ? "修复室" : "待命") + Numeral(i);
        }
        out.push_back(PlaceLine(i, e.Id, label + ":" + e.Name));
      }
      break;
    case 5: {
      const TOzm_BoatManager* boats = wb_BoatManager;
      const TOzm_Boat* own = boats ? boats->FOwnShip : nullptr;
      TLine captain;
      captain.X = 25;
      captain.Y = 15;
      captain.Text = "船长：" + (boats ? boats->FCaptainName : std::string());
      captain.Hit = TRect{25, 15, 193, 31};
      // Without a ship manager the id is 0, which MouseDown skips.
      captain.Id = boats ? boats->FOwnShipId : 0;
      out.push_back(std::move(captain));
      // This line and the ones after it set neither Hit nor Id, so the empty rectangle keeps them
      // from lighting up and the zero id from taking a click.
      out.push_back(TLine{225, 15, "船号：" + (own ? own->FName : std::string())});
      out.push_back(TLine{25, 35, "海域：" + (boats ? boats->FSeaZoneName : std::string())});
      out.push_back(TLine{25, 55, own ? "座标：" + std::to_string(own->FX) + "，" + std::to_string(own->FY) : "座标："});
      const TSceneState* scene = wb_SceneState;
      out.push_back(TLine{25, 75, "时辰：" + (scene ? GameTimeText(scene->FMonth, scene->FDay, scene->FHour, scene->FQuarter)
                                                 : std::string())});
      break;
    }
    default: break;
  }
  return out;
}

// Empty because Draw does the painting itself.
void TOzm_WorkerPop::Paint() {}

void TOzm_WorkerPop::Draw(Twb_MenuHandler& Handler) {
  // Handled before the control window is checked, because the title needs nothing from that
  // window.
  if (Visible && FKind == 7) {
    IWidgetPaint& p = WidgetPaint();
    p.DrawPicture(FBackground, Left, Top, true);
    p.DrawText(0, Left + 30, Top + 20, 1, FTitle, kWorkerLineStep, kWorkerWrap, 0, kWorkerWhite, 0);
    TPoint at{};
    if (MouseInside(Handler, at)) Handler.Hover = this;
    return;
  }
  // Nothing to list once the ship window is gone.
  if (!Visible || !SessionSlot(&THudState::wb_CtrlBoat)) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  const int32_t mx = Handler.MouseX - Left, my = Handler.MouseY - Top;
  for (const TLine& l : Lines(*SessionSlot(&THudState::wb_CtrlBoat))) {
    if (l.Mast) {
      // Takes off the 20 that Lines added to Y, which leaves the mast's row offset; the frame and
      // the sail are both placed from it.
      const int32_t y = l.Y - 20;
      p.DrawPicture(FPostFrame, Left + 30, Top + 15 + y, true);
      if (const TRect cell = SailCell(l.SailFrame); cell.Right > cell.Left)
        p.DrawPictureRect(FSails, Left + 33, Top + 17 + y, cell, true);
    }
    const bool under = l.Hit.Right > l.Hit.Left && mx >= l.Hit.Left && mx < l.Hit.Right && my >= l.Hit.Top &&
                       my < l.Hit.Bottom;
    if (under)
      p.DrawText(0, Left + l.X, Top + l.Y, 0, l.Text, kWorkerLineStep, kWorkerWrap, kWorkerWhite, kWorkerHighlight, 0);
    else
      p.DrawText(0, Left + l.X, Top + l.Y, 1, l.Text, kWorkerLineStep, kWorkerWrap, 0, kWorkerWhite, 0);
  }
  TPoint at{};
  if (MouseInside(Handler, at)) Handler.Hover = this;
  DrawChildren(Handler);
}

void TOzm_WorkerPop::MouseDown(TShiftState, int X, int Y) {
  TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  if (!ctrl) return;
  const int32_t x = X - Left, y = Y - Top;
  // Kind 7 yields no lines, so a click on the title sets no target.
  for (const TLine& l : Lines(*ctrl)) {
    if (l.Id == 0 || x < l.Hit.Left || x >= l.Hit.Right || y < l.Hit.Top || y >= l.Hit.Bottom) continue;
    // The captain's own line names himself: no target.
    if (FKind == 5 && l.Id == ctrl->OwnId()) return;
    ctrl->SetTalkTargetById(l.Id);
    return;
  }
}
