/*
 * Keeps the confession tables within fixed limits and shows one ranked confession as a scrollable
 * note. AddRank and AddEntry cut the texts before storing them, and the counting methods treat a
 * record of id 0 as the end of its table. ShowRank turns a record into Lines through CutNoteLines
 * and sets the scroller to match, and Draw then paints the rows from TopRow on.
 */
#include "items/ValentNotePop.h"

#include <algorithm>
#include <utility>

#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr size_t kNoteLineBytes = 25;

std::string Cut(std::string s, size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}
}  // namespace

void TConfessionBoard::AddRank(TConfessionRank r) {
  if (Ranking.size() >= kRankLimit) return;
  r.Confessor = Cut(std::move(r.Confessor), kConfessorBytes);
  r.Content = Cut(std::move(r.Content), kContentBytes);
  r.Addressee = Cut(std::move(r.Addressee), kAddresseeBytes);
  r.Reply = Cut(std::move(r.Reply), kReplyBytes);
  r.Title = Cut(std::move(r.Title), kTitleBytes);
  Ranking.push_back(std::move(r));
}

void TConfessionBoard::AddEntry(TConfessionEntry e) {
  if (List.size() >= kListLimit) return;
  e.Confessor = Cut(std::move(e.Confessor), kListConfessorBytes);
  e.Addressee = Cut(std::move(e.Addressee), kAddresseeBytes);
  List.push_back(std::move(e));
}

// Ids 5, 9, 0, 7 give 2; without a 0 the whole table counts.
size_t TConfessionBoard::RankedCount() const {
  const auto end = std::find_if(Ranking.begin(), Ranking.end(), [](const TConfessionRank& r) { return r.Id == 0; });
  return static_cast<size_t>(end - Ranking.begin());
}

size_t TConfessionBoard::ListedCount() const {
  const auto end = std::find_if(List.begin(), List.end(), [](const TConfessionEntry& e) { return e.Id == 0; });
  return static_cast<size_t>(end - List.begin());
}

bool TConfessionBoard::Confessed(int32_t id) const {
  return std::any_of(List.begin(), List.end(), [id](const TConfessionEntry& e) { return e.Id == id; });
}

std::vector<std::string> CutNoteLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t p = from;
    while (p < text.size() && p - from < kNoteLineBytes) p += static_cast<uint8_t>(text[p]) >= 0x80 ? 2 : 1;
    // A text that ends in the middle of a two-byte character would carry p past the end, so it is
    // brought back here. Thirteen two-byte characters make one line of 26 bytes, as the last one
    // starts at byte 24 counted from 0.
    p = std::min(p, text.size());
    lines.push_back(text.substr(from, p - from));
    from = p;
  }
  return lines;
}

TValentNotePop::TValentNotePop() {
  SetBounds(0, 0, 254, 300);
  Picture = WidgetPaint().PictureNo("add007");
  // Inside the constructor this call reaches the class's own version, which also sets
  // TrackPicture.
  CreateScroller();
  SetVisible(false);
}

void TValentNotePop::CreateScroller() {
  TOzm_PopForm::CreateScroller();
  TrackPicture = UseCwugonScroller();
}

void TValentNotePop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, false);
  p.DrawPicture(TrackPicture, Left + Width - 16, Top + 100, true);
  p.DrawPicture(TrackPicture, Left + Width - 16, Top + 15, true);
  for (int32_t k = 0; k < VisibleRows; ++k) {
    const auto i = static_cast<size_t>(TopRow + k);
    if (i >= Lines.size()) break;
    p.DrawText(0, Left + 20, Top + 10 + 20 * k, 1, Lines[i], 15, Width - 20, 0, 0x001F, 0);
  }
  TPoint at;
  // The note claims the hover before its children are drawn, so a child that claims it in its own
  // Draw has the last word.
  if (MouseInside(handler, at)) handler.Hover = this;
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}

void TValentNotePop::ShowRank(const TConfessionRank* r) {
  if (!r || r->Id == 0) {
    SetVisible(false);
    return;
  }
  Lines.clear();
  // Label and text are cut together, so the label's bytes count towards the first line.
  const auto add = [this](const std::string& head, const std::string& text) {
    for (std::string& line : CutNoteLines(head + text)) Lines.push_back(std::move(line));
  };
  Lines.emplace_back();
  Lines.push_back("告白者：" + r->Confessor);
  Lines.push_back("对象 ： " + r->Addressee);
  Lines.push_back("标题：" + r->Title);
  add("内容：", r->Content);
  Lines.emplace_back();
  if (!r->Reply.empty()) {
    Lines.push_back(r->Addressee + " 的回覆：");
    add("", r->Reply);
  }
  // The scroller needs the final number of lines, so this follows the last line added and comes
  // before the thumb is aligned.
  SetItemCount(static_cast<int32_t>(Lines.size()));
  SyncThumb();
  SetVisible(true);
  PopupAt(460, 150);
}
