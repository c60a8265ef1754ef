/*
 * Draws a picture window with a clickable menu and result lines, and turns payload bytes and typed
 * answers into the text and numbers such a window needs. Painting and clicking both go through
 * EntryAt, so the entry lit under the mouse is the one a click hands to EntryClicked. The free
 * functions hold no state of their own: the readers advance the TPayloadReader they are given, so
 * calls must follow the order of the bytes. Lines they put into FLines appear at the next Paint.
 */
#include "features/contests/ContestQueryForm.h"

#include <utility>

#include "engine/util/WireBytes.h"
#include "net/PayloadReader.h"
#include "text/LocaleText.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr uint16_t kQueryTitleColour = 0xF800, kQueryLineColour = 31, kQueryEntryColour = 2113;
constexpr uint16_t kQueryHoverText = 31, kQueryHoverBack = 2016;
constexpr int32_t kQueryMenuX = 60;
}  // namespace

TContestQueryForm::TContestQueryForm(std::vector<std::string> Menu, TLayout Layout)
    : FMenu(std::move(Menu)), FLayout(Layout) {
  SetBounds(250, 80, 300, 400);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash004");
  auto* close = AddCloseButton(this, 264, 16);
  close->Visible = true;
}

// Adding 25 before the division rounds up: 26 bytes give 51 / 26 = 1 row and 18 pixels, 27 bytes
// give 52 / 26 = 2 rows and 36 pixels, 0 bytes give 0.
int32_t TContestQueryForm::LineAdvance(size_t Bytes) { return static_cast<int32_t>(18 * ((Bytes + 25) / 26)); }

int32_t TContestQueryForm::EntryAt(int32_t X, int32_t Y) const {
  for (size_t i = 0; i < FMenu.size(); ++i) {
    // Rows stand 20 pixels apart but only 17 of them react, both edges included. With MenuY 80,
    // entry 1 takes y 100 to 116, and 117 to 119 hit nothing.
    const int32_t top = FLayout.MenuY + 20 * static_cast<int32_t>(i);
    // The width follows the entry's bytes, 8 pixels each, and matches the width Paint gives the
    // text: 8 bytes reach from x 60 to 126.
    const int32_t right = kQueryMenuX + 2 + 8 * static_cast<int32_t>(FMenu[i].size());
    if (X >= kQueryMenuX && X <= right && Y >= top && Y <= top + 16) return static_cast<int32_t>(i);
  }
  return -1;
}

void TContestQueryForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  if (!FTitle.empty()) p.DrawText(2, Left + 40, Top + 40, 1, FTitle, 18, 192, 0, kQueryTitleColour, 0);
  p.DrawText(2, Left + 40, Top + FLayout.PromptY, 1, "请点选查询项目", 18, 192, 0, kQueryTitleColour, 0);
  // Without a handler both coordinates become -1, which lies left of the menu, so no entry is lit.
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX - Left : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY - Top : -1;
  const int32_t hovered = EntryAt(mx, my);
  for (size_t i = 0; i < FMenu.size(); ++i) {
    const bool lit = hovered == static_cast<int32_t>(i);
    p.DrawText(0, Left + kQueryMenuX, Top + FLayout.MenuY + 20 * static_cast<int32_t>(i), 1, FMenu[i], 18,
               8 * static_cast<int32_t>(FMenu[i].size()) + 2, lit ? kQueryHoverBack : 0,
               lit ? kQueryHoverText : kQueryEntryColour, 0);
  }
  int32_t y = Top + FLayout.LinesY;
  // An empty line is neither drawn nor advances y, so it leaves no gap between its neighbours.
  for (const std::string& line : FLines) {
    if (!line.empty()) p.DrawText(0, Left + kQueryMenuX, y, 1, line, 18, 256, 0, kQueryLineColour, 0);
    y += LineAdvance(line.size());
  }
}

void TContestQueryForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Only the picture's opaque part holds the mouse.
  const int32_t x = handler.MouseX - Left, y = handler.MouseY - Top;
  // The bounds are tested first, so the picture is asked only about points inside the window.
  if (x >= 0 && y >= 0 && x < Width && y < Height && WidgetPaint().IsOpaqueAt(Picture, x, y)) handler.Hover = this;
  DrawChildren(handler);
}

void TContestQueryForm::MouseDown(TShiftState, int x, int y) {
  const int32_t entry = EntryAt(x - Left, y - Top);
  if (entry >= 0) EntryClicked(entry);
}

void AddContestResultLines(std::vector<std::string>& Lines, TPayloadReader& r) {
  const auto line = [](uint8_t Wins, uint8_t Losses) {
    return "  " + std::to_string(Wins) + " 胜 " + std::to_string(Losses) + " 负";
  };
  Lines.push_back("初赛");
  // This must be taken before the first read: the two preliminary bytes would lower the count that
  // tells whether finals follow.
  const bool finals = r.Left() == 4;
  const uint8_t wins = r.U8("the preliminary wins");
  const uint8_t losses = r.U8("the preliminary losses");
  Lines.push_back(line(wins, losses));
  if (!finals) return;
  const uint8_t finalWins = r.U8("the final wins");
  const uint8_t finalLosses = r.U8("the final losses");
  Lines.push_back("决赛");
  Lines.push_back(line(finalWins, finalLosses));
}

std::string ReadContestName(TPayloadReader& r) {
  const size_t length = r.U8("a name's length");
  return r.Bytes(std::min(length, r.Left()), "a name");
}

double ReadContestTime(TPayloadReader& r) { return WireToDouble(r.Bytes(8, "a time")); }

std::string ContestTimeText(double Time) { return LocalDateTimeToStr(Time); }

void FillEditionLines(std::vector<std::string>& Lines, uint16_t Held, uint16_t Edition, TPayloadReader& r,
                      size_t Limit) {
  Lines = {"比赛已举办 " + std::to_string(Held) + " 届",
                                    " 第 " + std::to_string(Edition) + " 届 比赛成绩"};
  // Each name uses up at least its length byte, so the loop ends even on empty names. When Limit
  // stops it, the remaining names stay unread.
  for (size_t rank = 1; !r.AtEnd() && (Limit == 0 || rank <= Limit); ++rank)
    Lines.push_back("   " + std::to_string(rank) + " " + ReadContestName(r));
}

void AskContestEdition(std::function<void(uint16_t Edition)> Send) {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskNumber("请输入查询届数", 0, [Send = std::move(Send)](bool ok, int32_t number) {
    // The range is checked before the narrowing cast; 65536 would otherwise reach Send as 0.
    if (ok && number >= 1 && number <= 65535) Send(static_cast<uint16_t>(number));
  });
}

void AskContestPlayerName(std::function<void(const std::string& Name)> Send) {
  if (!wb_TextInputForm) return;
  wb_TextInputForm->AskText("请输入玩家姓名", [Send = std::move(Send)](bool ok, const std::string& name) {
    if (ok && !name.empty()) Send(name);
  });
}
