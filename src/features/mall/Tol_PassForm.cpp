/*
 * Asks for a typed answer to a challenge that is drawn as coloured glyphs, wavy in style 1.
 * OpenPassForm gets the session's window and passes on to Open, which resets it and renders the
 * characters into FCells through LayoutChallenge, RenderGlyph and MakeWave. Paint copies the
 * finished cells to the back buffer, so colours and waves stay the same from frame to frame. The
 * answer goes to the caller's callback, and Submit closes the form by its result and the number of
 * tries.
 */
#include "features/mall/Tol_PassForm.h"

#include <cmath>
#include <utility>

#include "engine/pictures/BackBufferView.h"
#include "engine/pictures/PlainPic.h"
#include "engine/util/BackBuffer.h"
#include "platform/Random.h"
#include "text/Fonts.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"
#include "world/session/SessionSlots.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kPassColors[10] = {0xF800, 0x07E0, 0x001F, 0xF81F, 0xFD55, 0xFFE0, 0xFE04, 0x07FF, 0x8410, 0xFC00};
constexpr uint16_t kPassEntryColor = 0xFFE0;

}  // namespace

TTol_PassForm::TTol_PassForm() : Twb_DialogForm(300, 200, 194, 195, "add001") {
  IWidgetPaint& p = WidgetPaint();
  Editor = new Twb_Editor(this);
  Editor->SetBounds(20, 107, 140, 32);
  Editor->Picture = p.PictureNo("yes003");
  Editor->CaretPicture = p.PictureNo("crt007");
  Editor->SetFontColor(kPassEntryColor);
  Editor->SetMaxLength(16);
  Editor->OnEnter = [this](uint16_t&, TShiftState) { Submit(); };
  OKButton = PlaceButton(new Twb_Button(this), 30, 149, "yes001");
  OKButton->SetFontColor(kPassEntryColor);
  OKButton->OnPress = [this](TShiftState, int) { Submit(); };
  CancelButton = PlaceButton(new Twb_ModalButton(this), 112, 149, "yes002");
  CancelButton->SetFontColor(kPassEntryColor);
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
  FCellPicture = std::make_unique<Twb_PlainPic>();
  FCellPicture->SetSize(kCell, kCell);
}

// Defined here, where Twb_PlainPic is a complete type, so that the smart pointer FCellPicture can
// delete it.
TTol_PassForm::~TTol_PassForm() = default;

void TTol_PassForm::Open(const std::string& prompt, const std::string& challenge, uint8_t tries, uint8_t style,
                         TTextCheck onText) {
  FStyle = style;
  FTries = tries;
  FTriesUsed = 0;
  Editor->SetAlignment(0);
  Editor->SetNumeric(0);
  Editor->Clear();
  FOnText = std::move(onText);
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(Editor);
    wb_MenuHandler->SetModal(1, this);
  }
  // RenderGlyph only adds coloured pixels and never erases, so the cells must be emptied before a
  // new challenge is laid out. A zero Mark keeps a cell out of Paint.
  for (TCell& c : FCells) {
    c.Mark = 0;
    c.Pixels.fill(0);
  }
  FPrompt = prompt;
  FChallenge = challenge;
  // Centres the prompt at 8 pixels a byte, half of that to each side: 10 bytes in a width of 194
  // start at 97 - 40 = 57.
  FPromptX = Width / 2 - 4 * static_cast<int32_t>(prompt.size());
  OKButton->Release();
  if (!challenge.empty()) LayoutChallenge();
}

// The callback learns whether this is the last try and says whether the text is accepted. With 3
// tries, the third call closes the form even when refused; with 0 the first already counts as
// last. Without a callback, or with the editor hidden, the submission counts as accepted.
void TTol_PassForm::Submit() {
  ++FTriesUsed;
  const bool last = FTriesUsed >= FTries;
  bool accepted = true;
  if (Editor->Visible && FOnText) accepted = FOnText(true, last, Editor->Text);
  if (accepted || last) ClosePassForm();
}

void TTol_PassForm::Cancel() {
  // Modality is dropped only while this form owns it, so another window's claim is left alone.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  if (FOnText) FOnText(false, true, std::string());
}

// Fills FRowOffsets with a stepped wave: an offset of v is held for v rows, then moves by one.
// With a peak of 2 the rows get 1, 2, 2, 1 and then rise again from 1. Values below 1 write no row
// and only turn the direction.
void TTol_PassForm::MakeWave() {
  if (FStyle != 1) return;
  int v = 0, step = 1, peak = 2 + Random(4);
  for (int row = 0; row < kCell;) {
    if (v >= peak) {
      peak = 2 + Random(4);
      step = -1;
    }
    if (v < 0) step = 1;
    for (int n = 0; v >= 1 && n < v && row < kCell; ++n) FRowOffsets[static_cast<size_t>(row++)] = v;
    v += step;
  }
}

// Draws glyph k, counted from 1, into a scratch square first and then copies it with each row
// moved right by its wave offset. Pixels pushed past the right edge are cut off. Null bits still
// mark the cell, but leave it blank unless the slash is drawn.
void TTol_PassForm::RenderGlyph(int k, const uint8_t* bits, int bytesPerRow, int shift, bool slashedZero) {
  TCell& cell = FCells[static_cast<size_t>(k - 1)];
  cell.Mark = static_cast<uint8_t>(k);
  std::array<uint16_t, kCell * kCell> work{};
  const uint16_t color = kPassColors[Random(10)];
  if (bits) {
    for (int r = 0; r < kCell; ++r)
      for (int i = 0; i < bytesPerRow * 8; ++i) {
        const int c = i + shift;
        if (c < 0 || c >= kCell) continue;
        if (bits[r * bytesPerRow + i / 8] & (0x80 >> (i % 8))) work[static_cast<size_t>(r * kCell + c)] = color;
      }
  }
  if (slashedZero) {
    for (int r = 8; r <= 15; ++r) {
      // The slash runs down to the left, two pixels wide: columns 13 and 14 in row 8, columns 9
      // and 10 in row 15.
      const int c = static_cast<int>(std::nearbyint(14 - (r - 8) * 0.625));
      work[static_cast<size_t>(r * kCell + c)] = color;
      work[static_cast<size_t>(r * kCell + c - 1)] = color;
    }
  }
  MakeWave();
  for (int r = 0; r < kCell; ++r)
    for (int c = 0; c < kCell; ++c) {
      const uint16_t px = work[static_cast<size_t>(r * kCell + c)];
      const int to = c + FRowOffsets[static_cast<size_t>(r)];
      if (px && to < kCell) cell.Pixels[static_cast<size_t>(r * kCell + to)] = px;
    }
}

void TTol_PassForm::LayoutChallenge() {
  const std::string& t = FChallenge;
  int k = 1;
  for (size_t at = 0; at < t.size() && k <= kCells; ++k) {
    // Two bytes are tried as one full glyph; if they make none, or only one byte is left, a single
    // byte is drawn as a half glyph. k counts glyphs while at counts bytes, and glyphs beyond
    // kCells are dropped.
    const int g = at + 1 < t.size() ? GlyphIndex(static_cast<uint8_t>(t[at]), static_cast<uint8_t>(t[at + 1])) : -1;
    if (g < 0 || g > kLastGlyph) {
      const uint8_t b = static_cast<uint8_t>(t[at]);
      // Two bytes a row moved by 6 fill columns 6 to 21. The full glyph below has three bytes
      // moved by -2, so its first two columns fall away and it also ends at 21.
      RenderGlyph(k, HalfGlyphBits(true, b), 2, 6, b == '0');
      ++at;
    } else {
      // A symbol of the second set is read from its own place in the font.
      RenderGlyph(k, FullGlyphBits(true, g), 3, -2, false);
      at += 2;
    }
  }
}

void TTol_PassForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  if (TDirectDrawSurface* back = GameBackBuffer()) {
    const TLockedRect l = back->Lock();
    TBackBufferView view(l);
    Twb_PlainPic& pic = *FCellPicture;
    // One picture serves all the cells in turn, so each must be drawn before the next overwrites
    // it. The pointer tests skip the drawing when there is nothing to write to, yet Unlock still
    // runs.
    for (int k = 1; k <= kCells && view.Pixels && pic.Pixels; ++k) {
      const TCell& cell = FCells[static_cast<size_t>(k - 1)];
      if (!cell.Mark) continue;
      for (int r = 0; r < kCell; ++r)
        for (int c = 0; c < kCell; ++c) pic.Row(r)[c] = cell.Pixels[static_cast<size_t>(r * kCell + c)];
      view.Draw(Left + kCell * k + 25, Top + 70, pic, 0);
    }
    back->Unlock();
  }
  p.DrawText(0, Left + FPromptX, Top + 30, 0, FPrompt, kLineHeight, 160, PromptBackColor, PromptColor, 0);
  if (SessionValue(&TWorldState::wb_GMView))
    p.DrawText(0, Left + FPromptX, Top + 50, 0, "Beta:" + FChallenge, kLineHeight, 160, PromptBackColor, PromptColor,
               0);
}

void OpenPassForm(const std::string& prompt, const std::string& challenge, uint8_t tries, uint8_t style,
                  TTol_PassForm::TTextCheck onText) {
  TTol_PassForm* w = OpenSessionWindow(&TMallState::wb_TolPassForm);
  // Without a window the callback is discarded and never called.
  if (!w) return;
  w->Open(prompt, challenge, tries, style, std::move(onText));
}

void ClosePassForm() {
  // The slot is emptied before the form is dismissed, so a second call finds null and does
  // nothing.
  TTol_PassForm* f = std::exchange(SessionSlotRef(&TMallState::wb_TolPassForm), nullptr);
  if (f) DismissForm(f);
}
