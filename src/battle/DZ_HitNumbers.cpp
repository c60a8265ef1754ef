// The numbers and short texts queued on a combatant: the rising damage and healing
// column, the four counter displays, its companion's damage, counter-attacks, a miss
// or a spoken line, the four blinking floating texts, the move caption and the rising
// marker pictures. The battle state fills and raises them; this ends the displays
// that have run out.
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/StrUtils.h"
#include "scene/SceneCtrl.h"
#include "world/ManManager.h"

namespace {

constexpr uint16_t kGrey = 0x8410, kBlack = 0;
constexpr int kSlotsShown = 29;  // slots 0..28; slot 29 is never drawn

uint16_t NumberColour(int32_t Index) {
  switch (Index) {
    case 3: case 9: return rgb565::kGreen;
    case 4: case 7: case 14: return rgb565::kRed;
    case 5: case 8: return rgb565::kYellow;
    case 6: case 10: return rgb565::kBlue;
    case 11: case 12: case 13: return rgb565::kWhite;
    default: return kBlack;
  }
}

// The blink of floating texts 1..3 (Fourth: text 4's own colours) by phase 0..36;
// any later phase keeps Last.
uint16_t PhaseColour(uint8_t Phase, bool Fourth, uint16_t Last) {
  if (Phase > 36) return Last;
  static const uint16_t first[4] = {rgb565::kRed, kBlack, rgb565::kWhite, rgb565::kYellow};
  static const uint16_t fourth[4] = {rgb565::kOrange, kGrey, rgb565::kGreen, rgb565::kCyan};
  const int block = Phase == 36 ? 2 : (Phase % 12) / 3;
  return Fourth ? fourth[block] : first[block];
}

// The entry of the unit's own list that the combined list copies: the writes that
// must outlive the frame go there too.
Human* SourceOf(TDZ_Fight& F, const Human& U) {
  return F.ListUnit(U.ListTag, U.ListSlot);
}

}  // namespace

void TDZ::DrawHitNumber(int32_t X, int32_t Y, uint8_t Mode, const std::string& Text, int32_t Colour) {
  if (FHitNumberSwitch == 0) return;
  const uint16_t colour = NumberColour(Colour);
  const bool digits = FPictureDigitSwitch != 0;
  const int32_t length = static_cast<int32_t>(Text.size());
  if (!digits) {
    if (Mode == 0 || Mode == 100)
      X += (Colour == 3 || Colour == 9 ? 21 : 13) - 4 * (length - 1);
    else if (Mode == 1 && Text.empty())
      X += 26;
    else if (Mode == 2)
      X -= 4;
  }
  // One digit-strip cell (0 plus, 1 minus, 2..11 the digits), keyed onto the screen.
  const auto cell = [&](int32_t Cell, int32_t At) {
    if (FOverlaySink) return FOverlaySink("digit " + std::to_string(Colour) + " " + std::to_string(Cell), At, Y, colour);
    constexpr int32_t side = Twb_ManManager::kDigitCell;
    const Twb_Mem8bit* strip = wb_ManManager ? wb_ManManager->DigitStrip(Colour) : nullptr;
    if (strip && wb_ScreenPic) wb_ScreenPic->DrawRect(At, Y, *strip, TRect{0, side * Cell, side, side * (Cell + 1)}, 1);
  };
  switch (Mode) {
    case 0:
    case 100: {
      std::string shown = Text;
      if (Mode == 0 && !shown.empty() && shown[0] == '-') shown.erase(0, 1);
      for (size_t k = 1; k <= shown.size(); ++k) {
        const char c = shown[k - 1];
        const int32_t step = static_cast<int32_t>(k);
        if (digits) {
          if (c >= '0' && c <= '9')
            cell(c - '0' + 2, X + 15 * step);
          else if (c == '@')
            cell(1, X + 15 * step);
        } else {
          OverlayText(X + 10 * step, Y, colour, c == '@' ? std::string("-") : std::string(1, c));
        }
      }
      break;
    }
    case 1:
      if (digits)
        cell(Text.empty() ? 0 : 1, X);
      else
        OverlayText(X, Y, colour, Text.empty() ? "+" : "-");
      break;
    case 2: OverlayText(X, Y, colour, "未命中"); break;
    default: break;
  }
}

void TDZ::DrawUnitNumbers(int32_t Index, int32_t X, int32_t L) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || Index < 0 || Index >= 2 * TDZ_Fight::kUnits) return;
  Human& u = f->FUnits[Index];
  if (u.Removed != 0) return;
  Human* source = SourceOf(*f, u);
  const int32_t px = u.PixelX + f->FViewX, py = u.PixelY + f->FViewY;
  const bool up = u.Down == 0;

  // 1. The companion's damage.
  if (up) {
    if (u.CompanionNo != 0 && u.CompanionLife > 0 && u.ExtraNumber > 0)
      OverlayText(px + 126, py - u.ExtraFrame + 60, rgb565::kYellow, "-" + std::to_string(u.ExtraNumber));
    if (u.ExtraFrame >= 30)
      for (Human* h : {&u, source})
        if (h) h->ExtraFrame = 0, h->ExtraNumber = 0;
  }
  // 2. The counter-attack.
  if (up && u.RepeatFrame != 0) {
    if (u.RepeatNumber < 1)
      OverlayText(px + 120, py - u.RepeatFrame + 60, rgb565::kWhite, "反击", true);
    else
      OverlayText(px + 120, py - u.RepeatFrame + 60, rgb565::kGreen, "-" + std::to_string(u.RepeatNumber), true);
    if (u.RepeatFrame >= 30)
      for (Human* h : {&u, source})
        if (h) h->RepeatFrame = 0, h->RepeatNumber = 0;
  }
  // 3. The spoken text or the miss.
  if (up && u.MissOn != 0 && !u.MissText.Empty()) {
    const std::string text = u.MissText.Str();
    if (text == "未命中")
      DrawHitNumber(u.MissX + f->FViewX, u.MissY + f->FViewY - 20, 2, text, 13);
    else
      OverlayText(u.MissX + f->FViewX, u.MissY + f->FViewY, rgb565::kWhite, text);
  }
  // 4. The floating texts.
  if (up) {
    uint16_t last = kBlack;
    const struct {
      uint8_t Phase;
      std::string Text;
      int32_t X, Y;
      int Kind;  // 1, 2 plain; 3, 4 outlined, 30 up and left
    } texts[4] = {{u.ArtOn, u.ArtText.Str(), u.ArtX, u.ArtY, 1},
                  {u.TwinOn, u.TwinText.Str(), u.TwinX, u.TwinY, 2},
                  {u.StrikeOn, u.StrikeText.Str(), u.StrikeX, u.StrikeY, 3},
                  {u.BoostOn, u.BoostText.Str(), u.BoostX, u.BoostY, 4}};
    for (const auto& t : texts) {
      if (t.Phase == 0 || t.Text.empty()) continue;
      last = PhaseColour(t.Phase, t.Kind == 4, last);
      const int32_t x = t.X + f->FViewX, y = t.Y + f->FViewY;
      if (t.Kind <= 2)
        OverlayText(x, y, last, t.Text);
      else
        PanelText(1, x - 30, last, 15, t.Text, y - 30);
    }
  }
  // 5. The move caption.
  if (up && u.TalkFrame != 0 && !u.TalkText.Empty()) {
    std::string caption = u.TalkText.Str();
    const int32_t map = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
    const bool npc = u.Id >= 100'000'000;
    if ((map == 1750 || map == 1751) && npc)
      for (const auto& [text, art] : FTexts.Captions)
        if (art == u.TalkArt / 100) {
          caption = CutGbk(text, 30);
          break;
        }
    if (!(npc && u.CharId == 44008) && !(u.TalkArt >= 800000 && u.TalkArt <= 900000)) {
      static const uint16_t jump[4] = {rgb565::kRed, rgb565::kWhite, rgb565::kYellow, rgb565::kWhite};
      OverlayText(u.TalkX + f->FViewX, u.TalkY + f->FViewY, jump[((f->FColourCycle % 4) + 4) % 4], caption);
    }
  }
  // The head title an event battle gave a player (its place was fixed beside the unit
  // when it came), in the white of the spoken lines.
  if (up && u.TitleShown != 0 && !u.TitleText.Empty())
    OverlayText(u.TitleX + f->FViewX, u.TitleY + f->FViewY, rgb565::kWhite, u.TitleText.Str());
  // 6. A guard of kind 38179 shows its owner's list and nothing more.
  const auto hitList = [&](const Human& h, bool Split) {
    if (h.DeltaTicks == 0) return;
    for (int j = 0; j < kSlotsShown; ++j) {
      const int32_t value = h.Trail[j];
      const int32_t y = L - 3 * j - 65;
      if (value > 0 && Split) {
        DrawHitNumber(X - 27, y, 0, std::to_string(value / 2), 4);
        DrawHitNumber(X - 27, y + 25, 0, std::to_string(value - value / 2), 4);
      } else if (value > 0) {
        DrawHitNumber(X - 30, y, 0, std::to_string(value), 4);
      } else if (value < 0) {
        const std::string text = std::to_string(value);
        const int32_t sign = FPictureDigitSwitch != 0 ? X - 30 : X - 4 * static_cast<int32_t>(text.size()) - 30;
        DrawHitNumber(sign, y, 1, "", 3);
        DrawHitNumber(X - 30, y, 0, text, 3);
      }
    }
  };
  if (u.Id >= 100'000'000 && u.CharId == 38179) {
    if (u.OwnerSlot >= 0 && u.OwnerSlot < 2 * TDZ_Fight::kUnits) hitList(f->FUnits[u.OwnerSlot], false);
    return;
  }
  // 7. The four counter displays.
  static const int32_t rise[4] = {45, 30, 10, 10}, colours[4] = {5, 12, 6, 12};
  for (size_t d = 0; d < 4; ++d) {
    Human::TEffectNumber& e = u.FEffectNumbers[d];
    if (e.Counter == 0) continue;
    DrawHitNumber(X - 30, L - 3 * e.Counter - rise[d], 0, std::to_string(e.Value), colours[d]);
    if (e.Counter != 28) continue;
    e.Counter = 0;
    e.Value = 0;
    if (source) source->FEffectNumbers[d].Counter = 0, source->FEffectNumbers[d].Value = 0;
    for (Human& p : f->FPlayers)
      if (p.Used != 0) p.FEffectNumbers[d].Counter = 0, p.FEffectNumbers[d].Value = 0;
  }
  // 8. The own hit list.
  hitList(u, u.EffectD == 20);
  // 9. The marker picture.
  const uint8_t marker = u.MarkerIndex;
  if (marker >= 1 && marker <= 7 && (marker == 6 || u.MarkerRise != 0)) {
    const int32_t y = marker == 6 ? L - 67 : L - 67 - u.MarkerRise;
    if (FOverlaySink) {
      FOverlaySink("marker " + std::to_string(marker), X - 30, y, 0);
    } else if (Twb_PlainPic* screen = wb_ScreenPic) {
      const auto& pic = FThirteenPics[marker - 1];
      if (pic && pic->Pixels) screen->Draw(X - 30, y, *pic, 1);
    }
  }
}
