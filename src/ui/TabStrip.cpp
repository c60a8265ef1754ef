/*
 * Builds nested panels and a strip that switches between them. AddPage measures each caption once
 * and stores the width; Paint and TabAt then walk the same widths from the left, skipping hidden
 * tabs, so a press lands on the tab drawn there. The press goes on to SetActive, which sets the
 * visibility of the pages and then reports the change.
 */
#include "ui/TabStrip.h"

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/WindowLook.h"

namespace {
constexpr uint16_t kPanelLine = 0x8410;
constexpr uint16_t kTabBack = 0xC618;
constexpr uint16_t kTabActiveBack = 0xFFFF;
constexpr int32_t kTabPadding = 12;
}  // namespace

Twb_Panel::Twb_Panel(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                     const std::string& caption) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  Caption = caption;
  Visible = true;
  Enabled = true;
  Transparent = 1;
  // A group box's caption stands on the face, over its frame line.
  FontColor = kWindowText;
  BackColor = kWindowFace;
  if (parent) parent->AddChild(this);
}

void Twb_Panel::SetVisible(bool value) {
  Visible = value;
  if (!value) Focused = false;
}

void Twb_Panel::Paint() {
  if (Caption.empty()) return;
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  // The caption is 15 pixels high from the panel's top, so the top line at 7 crosses its middle.
  // The text is drawn after the lines so that it lies over them.
  const int32_t line = o.Y + 7;
  p.FillRect(TRect{o.X, line, o.X + Width, line + 1}, kPanelLine);
  p.FillRect(TRect{o.X, o.Y + Height - 1, o.X + Width, o.Y + Height}, kPanelLine);
  p.FillRect(TRect{o.X, line, o.X + 1, o.Y + Height}, kPanelLine);
  p.FillRect(TRect{o.X + Width - 1, line, o.X + Width, o.Y + Height}, kPanelLine);
  p.DrawText(0, o.X + 8, o.Y, 0, Caption, 15, 0, BackColor, FontColor, 0);
}

Twb_TabStrip::Twb_TabStrip(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height)
    : Twb_Panel(parent, left, top, width, height) {}

Twb_Panel* Twb_TabStrip::AddPage(const std::string& caption) {
  auto* page = new Twb_Panel(this, 0, kTabHeight, Width, Height - kTabHeight);
  // The page's index, taken before the page is stored: the first page gets 0.
  page->Tag = PageCount();
  TTab tab;
  tab.Page = page;
  tab.Width = WidgetPaint().TextWidth(0, caption, 0) + kTabPadding;
  // Kept in Hint and not in Caption, because a panel with a caption paints a group box frame.
  page->Hint = caption;
  FPages.push_back(tab);
  if (FActive < 0)
    FActive = 0;
  else
    page->SetVisible(false);
  return page;
}

Twb_Panel* Twb_TabStrip::Page(int32_t index) const {
  return index >= 0 && index < PageCount() ? FPages[static_cast<size_t>(index)].Page : nullptr;
}

void Twb_TabStrip::SetActive(int32_t index) {
  if (!Page(index)) return;
  const bool changed = index != FActive;
  FActive = index;
  // Visibility is set again even when the index is already active; only OnChange needs a real
  // change. It fires last, so a handler already finds the new page in ActivePage.
  for (int32_t i = 0; i < PageCount(); ++i) FPages[static_cast<size_t>(i)].Page->SetVisible(i == index);
  if (changed && OnChange) OnChange();
}

void Twb_TabStrip::SetTabShown(int32_t index, bool shown) {
  // Only the tab is affected: hiding the active page's tab leaves that page active and on the
  // screen.
  if (Page(index)) FPages[static_cast<size_t>(index)].Shown = shown;
}

bool Twb_TabStrip::TabShown(int32_t index) const {
  return Page(index) && FPages[static_cast<size_t>(index)].Shown;
}

int32_t Twb_TabStrip::TabAt(int32_t x) const {
  int32_t at = 0;
  for (int32_t i = 0; i < PageCount(); ++i) {
    const TTab& tab = FPages[static_cast<size_t>(i)];
    // A hidden tab takes no room. With widths 50, 60 and 40 and the second hidden, the third spans
    // 50 to 89, so x = 55 gives index 2.
    if (!tab.Shown) continue;
    if (x >= at && x < at + tab.Width) return i;
    at += tab.Width;
  }
  return -1;
}

void Twb_TabStrip::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  int32_t at = o.X;
  for (int32_t i = 0; i < PageCount(); ++i) {
    const TTab& tab = FPages[static_cast<size_t>(i)];
    if (!tab.Shown) continue;
    // Filled one pixel short to part it from the next tab; a press on that pixel still counts for
    // this tab.
    p.FillRect(TRect{at, o.Y, at + tab.Width - 1, o.Y + kTabHeight}, i == FActive ? kTabActiveBack : kTabBack);
    p.DrawText(0, at + kTabPadding / 2, o.Y + 3, 1, tab.Page->Hint, 15, 0, 0, FontColor, 0);
    at += tab.Width;
  }
  p.FillRect(TRect{o.X, o.Y + kTabHeight - 1, o.X + Width, o.Y + kTabHeight}, kPanelLine);
}

void Twb_TabStrip::MouseDown(TShiftState, int x, int y) {
  const TPoint o = ScreenOrigin();
  // Presses below the caption row change no page.
  if (y - o.Y < 0 || y - o.Y >= kTabHeight) return;
  const int32_t tab = TabAt(x - o.X);
  if (tab >= 0) SetActive(tab);
}
