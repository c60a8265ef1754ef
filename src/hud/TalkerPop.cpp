/*
 * Keeps a short list of chat partners and turns a click on one into text in another window's name
 * field. AddTalker maintains the list, oldest first. Draw and MouseDown both find the row through
 * EntryAt, so the highlighted name is the one a click takes. Names are shortened for display only;
 * the list keeps them whole.
 */
#include "hud/TalkerPop.h"

#include <algorithm>

#include "hud/SelectTalkerForm.h"
#include "text/GlyphRender.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "hud/HudState.h"

namespace {
// A row is 16 high in steps of 18, so two pixels between neighbouring rows belong to no entry.
constexpr int32_t kTalkerRowLeft = 8, kTalkerRowRight = 96, kTalkerRowTop = 12, kTalkerRowStep = 18, kTalkerRowHeight = 16;
}  // namespace

Twb_TalkerPop::Twb_TalkerPop() {
  SetBounds(341, 222, 106, 200);
  Picture = WidgetPaint().PictureNo("ivt006");
}

void Twb_TalkerPop::AddTalker(int32_t id, const std::string& name) {
  // This check precedes the removal below, so a partner already listed never pushes out the
  // oldest.
  if (std::any_of(FTalkers.begin(), FTalkers.end(), [id](const TTalker& t) { return t.Id == id; })) return;
  if (FTalkers.size() >= kLimit) FTalkers.erase(FTalkers.begin());
  FTalkers.push_back(TTalker{id, name});
}

std::string Twb_TalkerPop::ShownName(const std::string& name) {
  // Names of up to 11 bytes are shown whole. From 12 on, byte 11 (index 10) decides: below 0x80 it
  // is kept, otherwise the cut falls before it. The cast matters because a plain char may be
  // signed and would then never reach 0x80.
  if (name.size() < 12) return name;
  return name.substr(0, static_cast<uint8_t>(name[10]) >= 0x80 ? 10 : 11);
}

int32_t Twb_TalkerPop::EntryAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < FTalkers.size(); ++i) {
    const int32_t top = Top + kTalkerRowTop + kTalkerRowStep * static_cast<int32_t>(i);
    // With the window at (341, 222), entry 0 covers y 234 to 249 and entry 1 starts at 252.
    if (x >= Left + kTalkerRowLeft && x < Left + kTalkerRowRight && y >= top && y < top + kTalkerRowHeight) return static_cast<int32_t>(i);
  }
  return -1;
}

void Twb_TalkerPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int32_t hovered = EntryAt(handler.MouseX, handler.MouseY);
  for (size_t i = 0; i < FTalkers.size(); ++i) {
    const int32_t x = Left + kTalkerRowLeft, y = Top + kTalkerRowTop + kTalkerRowStep * static_cast<int32_t>(i);
    const std::string shown = ShownName(FTalkers[i].Name);
    if (static_cast<int32_t>(i) == hovered)
      p.DrawText(0, x, y, 0, shown, 15, 200, 0xF800, 0x07E0, tsPlain);
    else
      p.DrawText(0, x, y, 1, shown, 15, 200, 0, 0x0841, tsPlain);
  }
  if (handler.MouseX >= Left && handler.MouseX < Left + Width && handler.MouseY >= Top &&
      handler.MouseY < Top + Height)
    handler.Hover = this;
  DrawChildren(handler);
}

void Twb_TalkerPop::MouseDown(TShiftState, int x, int y) {
  const int32_t entry = EntryAt(x, y);
  // The target window may not exist at this moment; the click then does nothing.
  if (entry < 0 || !SessionSlot(&THudState::wb_SelectTalkerForm) || !SessionSlot(&THudState::wb_SelectTalkerForm)->FNameEdit) return;
  SessionSlot(&THudState::wb_SelectTalkerForm)->FNameEdit->Clear();
  // The full stored name goes into the field, not the shortened one on show.
  SessionSlot(&THudState::wb_SelectTalkerForm)->FNameEdit->SetText(FTalkers[static_cast<size_t>(entry)].Name);
}
