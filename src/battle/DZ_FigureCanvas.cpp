// The figures' canvas of the running game: the composer's draws onto the screen
// picture, the cells of the figures' pictures and sheets, the captions and the
// characters' map effects. Also the small rules every figure shares: the jump
// caption's colour, the glowing equipment and the data faults logged once a battle.
#include <algorithm>
#include <array>
#include <memory>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FileLog.h"
#include "world/MainRole.h"
#include "world/Man.h"

namespace {

// The battle sheets of the giant monsters, by TFigurePic from Dinosaur on.
constexpr std::array<int, 9> kSheetSlots = {25, 26, 27, 28, 29, 30, 31, 32, 33};

class TScreenCanvas final : public TFigureCanvas {
 public:
  explicit TScreenCanvas(TDZ& Scene) : FScene(Scene) {}

  void DrawRole(int32_t X, int32_t Y, const TRoleOptions& O, int32_t Effect, const std::array<uint16_t, 3>& Looks,
                int32_t Frame, int32_t Direction, int32_t Action, int32_t Figure) override {
    Twb_PlainPic* screen = wb_ScreenPic;
    if (!screen || !wb_MainRole) return;
    // The second option is the underlay's kind, the fourth the body, the fifth the
    // underlay, the sixth leaves the equipment out (the plain figure, the ground pass).
    wb_MainRole->DrawRole(X, Y, nullptr, Figure, Action, Direction, Frame, Looks.data(), *screen, Effect, O[3] == 0,
                          O[4], O[5] == 0, O[1], 0);
  }

  void DrawNpcSprite(int32_t X, int32_t Y, const TSpriteOptions& O, int32_t Effect, int32_t Frame, int32_t Direction,
                     int32_t Action, int32_t Code, bool Reduced) override {
    Twb_PlainPic* screen = wb_ScreenPic;
    if (!screen || !wb_MainRole || Code <= 0) return;
    // The first option dithers, the second is the ground mark's kind, the third draws
    // the underlay, the fifth lowers the shadow; the battle's sprites always show
    // their body.
    const auto code = static_cast<uint32_t>(Code);
    if (Reduced)
      wb_MainRole->DrawNpcSpriteReduced(X, Y, nullptr, code, Action, Direction, Frame, *screen, Effect, O[0], 1, O[2],
                                        O[1], O[4]);
    else
      wb_MainRole->DrawNpcSprite(X, Y, nullptr, code, Action, Direction, Frame, *screen, Effect, O[0], 1, O[2], O[1],
                                 O[4]);
  }

  void DrawCell(const TFigureCell& C) override {
    const auto n = static_cast<size_t>(C.Picture);
    if (n >= static_cast<size_t>(TFigurePic::Dinosaur)) {
      TMyImage* sheet = FScene.Picture(kSheetSlots[n - static_cast<size_t>(TFigurePic::Dinosaur)]);
      if (!sheet) return;
      if (C.Blend == TFigureCell::kAlpha)
        sheet->DrawCellAlpha(C.Row, C.Column, C.Level, C.Y, C.X, C.Height, C.Width, 0, 0);
      else
        sheet->DrawCell(C.Row, C.Column, C.Blend, 1, C.Y, C.X, C.Height, C.Width, 0, 0);
      return;
    }
    Twb_Mem8bit* picture = FScene.FigurePicture(C.Picture);
    Twb_PlainPic* screen = wb_ScreenPic;
    if (!picture || !picture->Pixels || !screen) return;
    const TRect cell = C.Width <= 0 ? Rect(0, 0, picture->Width, picture->Height)
                                    : Bounds(C.Column * C.Width, C.Row * C.Height, C.Width, C.Height);
    if (C.Blend == TFigureCell::kAdditive) screen->DrawRectAdditive(C.X, C.Y, *picture, cell, 1);
    else if (C.Blend == TFigureCell::kAlpha) screen->DrawRectAlpha(C.X, C.Y, *picture, C.Level, cell, 1);
    else if (const uint16_t tint = TMyImage::BlendColour(C.Blend)) screen->DrawRectTinted(C.X, C.Y, *picture, cell, tint);
    else screen->DrawRect(C.X, C.Y, *picture, cell, 1);
  }

  void DrawCaption(int32_t Style, int32_t X, int32_t Y, int32_t Colour, int32_t Size, const std::string& Text) override {
    FScene.DrawBattleText(Style, X, Colour, Size, Text, Y);
  }

  void DrawMapEffects(Twb_Man& Man, int32_t X, int32_t Y) override {
    // In the battle scene the overlays take the screen point itself.
    Man.AdvanceOverlays();
    Man.DrawOverlays(X, Y);
  }

 private:
  TDZ& FScene;
};

}  // namespace

TFigureCanvas& TDZ::Canvas() {
  if (FCanvas) return *FCanvas;
  if (!FScreenCanvas) FScreenCanvas = std::make_unique<TScreenCanvas>(*this);
  return *FScreenCanvas;
}

int32_t TDZ::JumpTextColour() const {
  static constexpr std::array<int32_t, 4> kColours = {63488, 65535, 65504, 65535};
  return kColours[static_cast<size_t>(((FClock.Count300 % 4) + 4) % 4)];
}

bool TDZ::HasGlowEquipment(uint16_t A, uint16_t B, uint16_t C) {
  // Three rows of special equipment (the rows are one list to the rule).
  static constexpr std::array<uint16_t, 60> kGlowing = {
      12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031, 13061, 11197, 11198, 18136, 18137,
      12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111, 13100, 11195, 11196, 18134, 18135,
      12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110, 13099, 11193, 11194, 18132, 18133,
      14830, 15830, 12844, 18836, 12845, 12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847};
  const auto glows = [](uint16_t Item) {
    return Item != 0 && std::find(kGlowing.begin(), kGlowing.end(), Item) != kGlowing.end();
  };
  return glows(A) || glows(B) || glows(C);
}

void TDZ::LogFigureFault(const std::string& What) {
  const void* battle = static_cast<TDZ_Fight*>(wb_DZ_Fight);
  if (battle != FFaultBattle) {
    FFaultBattle = battle;
    FFaultsLogged.clear();
  }
  if (std::find(FFaultsLogged.begin(), FFaultsLogged.end(), What) != FFaultsLogged.end()) return;
  FFaultsLogged.push_back(What);
  WriteLog("battle figures: " + What);
}
