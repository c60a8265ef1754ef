// The trial fight as a player plays it, on the headless host against the local game
// server in this process, driven only by pointer and key events: a click on the ground
// walks the character east, a click on the summit envoy offers the summit battle (the
// world entry said it runs), a click on the offer's first line joins the trial
// fight, the own gauge fills and the command panel opens, Ctrl+A
// chooses the plain attack, clicks on the foe strike it until it falls (the hit numbers
// rise over it), the won battle's result shows and the click on its top line leads
// back to the map. WB_SCREENSHOT_PANEL and WB_SCREENSHOT_END name PNG files for the
// frames with the command panel and with the result, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "FrameText.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/pictures/PlainPic.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "fixtures/DemoBattleArt.h"
#include "fixtures/DemoGame.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "text/Chinese.h"
#include "world/DZCells.h"
#include "world/MapView.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/orgs/OrgsState.h"

namespace {

struct SummitRoad : TDemoServerClient {
  TErrorLogCapture logs;

  // The share of the presented frame that is not black.
  double Lit() const {
    const auto& f = host.FrontBuffer();
    return static_cast<double>(std::count_if(f.begin(), f.end(), [](uint16_t p) { return p != 0; })) /
           static_cast<double>(f.size());
  }
  int SeenFrom(size_t From, const std::string& Name) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) n += server->Seen()[i].Name == Name ? 1 : 0;
    return n;
  }
  // Whether the presented frame shows Text (GBK) as the battle's top line prints it:
  // every point of the text, as the client's font lays it out at (300, 5), in Colour.
  bool TopLineShows(const std::string& Text, uint16_t Colour) const {
    Twb_PlainPic expected;
    if (!wb_Chinese || !expected.SetSize(800, 600)) return false;
    std::fill(expected.Pixels, expected.Pixels + 800 * 600, 0);
    wb_Chinese->DrawTextToPic(300, 5, 1, expected, Text, 15, 468, 0, 0xFFFF, 0);
    int points = 0;
    for (size_t i = 0; i < 800 * 600; ++i) {
      if (expected.Pixels[i] != 0xFFFF) continue;
      ++points;
      if (host.FrontBuffer()[i] != Colour) return false;
    }
    return points > 0;
  }
  // From the world's start: the walk east to the summit envoy, the click on his figure
  // and on the first line of his offer, which joins the trial fight.
  void JoinTrialFight() {
    // The envoy stands east of the start, beyond the first view: walk toward him.
    Twb_NPC* envoy = wb_NPCManager->FindByKey(fixtures::DemoSummitSlot);
    ASSERT_NE(envoy, nullptr);
    Click(760, 360);
    ASSERT_TRUE(Until([&] { return envoy->FX - wb_MapView->FViewX < 760; }, 400)) << "the view follows the walk";
    Frames(50);
    // The summit battle runs (the world entry said so): a click on his figure offers it.
    ASSERT_EQ(wb_DZ->FInfoValues[0], 1);
    const size_t before = server->Seen().size();
    Click(envoy->FX - wb_MapView->FViewX, envoy->FY - wb_MapView->FViewY - 35);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr; }));
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 3);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, "光明顶使者");
    Frames(3);
    // The offer: the envoy's name under his face, the question and three answers, white,
    // the answers from (203, 230) of the window 18 pixels apart.
    const int32_t left = SessionSlot(&TOrgsState::wb_NpcTalk)->Left, top = SessionSlot(&TOrgsState::wb_NpcTalk)->Top;
    const std::vector<uint16_t>& frame = host.FrontBuffer();
    EXPECT_TRUE(ProbeText(frame, SessionSlot(&TOrgsState::wb_NpcTalk)->FNameX, SessionSlot(&TOrgsState::wb_NpcTalk)->FNameY, "光明顶使者", 0xFFFF).Shown());
    EXPECT_TRUE(ProbeText(frame, left + 203, top + 46, "光明顶战役开战中，想加入吗？", 0xFFFF).Shown());
    const char* const answers[] = {"1.加入光明顶战役", "2.观战", "3.取消"};
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(ProbeText(frame, left + 203, top + 230 + 18 * i, answers[i], 0xFFFF).Shown()) << answers[i];
    EXPECT_EQ(SeenFrom(before, "SendAttack"), 0) << "nothing goes out before the answer";
    // The first answer line under the mouse turns red, the others stay white; its click
    // joins.
    const int32_t lineX = left + 230, lineY = top + 236;
    MoveTo(lineX, lineY);
    Frames(2);
    EXPECT_TRUE(ProbeText(host.FrontBuffer(), left + 203, top + 230, answers[0], 0xF800).Shown())
        << "the line under the mouse is lit";
    EXPECT_TRUE(ProbeText(host.FrontBuffer(), left + 203, top + 248, answers[1], 0xFFFF).Shown());
    Click(lineX, lineY);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << "the answer closed the dialogue";
    EXPECT_EQ(SeenFrom(before, "SendChangeScene"), 1);
    EXPECT_EQ(SeenFrom(before, "SendAttack"), 1);
  }
};

TEST_F(SummitRoad, TheEnvoysClickLeadsThroughTheTrialFightAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  const uint16_t homeMap = wb_ManManager->FOwnMan->GetMapNo();
  ASSERT_NO_FATAL_FAILURE(JoinTrialFight());
  TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FBattleKind, 3);
  EXPECT_EQ(f.FMapId, 611100);

  // The gauge fills and the panel opens for the turn; the foe stands beside the own unit.
  const Human& own = f.FPlayers[0];
  const Human& foe = f.FNpcs[0];
  ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && f.FCmdState.Level == 1 && foe.Placed && foe.X == own.X + 1; }));
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the field is drawn";
  EXPECT_FALSE(TopLineShows("  按<F11> 键结束观战 ", 0xFFFF)) << "no way out is offered while the fight runs";
  // The first command's button lies over the control panel at the bottom.
  const int32_t buttonX = f.FCommands[1].ButtonX + 25, buttonY = f.FCommands[1].ButtonY + 24;
  const auto pixelAt = [&](int32_t X, int32_t Y) { return host.FrontBuffer()[static_cast<size_t>(Y) * 800 + X]; };
  const uint16_t buttonPixel = pixelAt(buttonX, buttonY);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_PANEL");

  // Ctrl+A, then clicks on the foe until it falls.
  int strikes = 0;
  for (int turn = 0; turn < 6 && foe.Down == 0; ++turn) {
    ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && own.Action == 0 && f.FCmdState.Level == 1; }));
    CtrlKey('A');
    ASSERT_EQ(f.FCmdState.Selection[0], 2) << "the plain attack";
    int32_t x = 0, y = 0;
    TDZCells::CellToPixel(x, y, foe.Y, foe.X, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight);
    MoveTo(x, y);
    ASSERT_EQ(f.FCursorY, foe.Y);
    ASSERT_EQ(f.FCursorX, foe.X);
    const size_t sent = server->Seen().size();
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(2);
    strikes += SeenFrom(sent, "battle command 215 (action)");
    if (turn == 0) {
      ASSERT_TRUE(Until([&] { return foe.Life < 300; }, 100)) << "the strike's answer";
      EXPECT_NE(foe.Trail[0], 0) << "the hit number rises over the foe";
    }
    Until([&] { return foe.Down != 0 || own.Action == 0; }, 100);
  }
  ASSERT_TRUE(Until([&] { return foe.Down != 0; }, 100)) << "the foe falls";
  EXPECT_GE(strikes, 1);

  // The battle is won, and the top line's click leaves it. The line says in white how
  // to leave, whatever the hour lights the field.
  ASSERT_TRUE(Until([&] { return f.FEndCode == 22; }, 200));
  MoveTo(600, 300);
  ASSERT_TRUE(Until([&] { return TopLineShows("按键盘任何键离开战场 13 秒", 0xFFFF); }, 200));
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_END");
  EXPECT_LT(wb_SceneCtrl->FLight, 64) << "the field lies in the night's light";
  Frames(100);  // the player reads the result a while
  const size_t leave = server->Seen().size();
  MoveTo(380, 12);
  Click(380, 12);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 200));
  EXPECT_EQ(SeenFrom(leave, "battle command 229 (end request)"), 1);
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), homeMap);
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the map is drawn again";
  EXPECT_NE(pixelAt(buttonX, buttonY), buttonPixel) << "the command panel showed over the control panel";
  EXPECT_EQ(logs.Text(), "");
}

// The trial fight itself (the default scenario has no scheduled takeovers): the
// command panel's buttons carry their captions, the foe fights back and every blow's
// number shows in picture digits where it lands.
struct TrialFightRoad : SummitRoad {

  uint16_t Pixel(int32_t X, int32_t Y) const { return host.FrontBuffer()[static_cast<size_t>(Y) * 800 + X]; }
  // Whether the 50 x 48 button at (X0, Y0) shows Caption (GBK): its glyphs all in one of
  // the captions' colours, and nothing else of that colour on the face.
  bool ButtonShows(int32_t X0, int32_t Y0, const std::string& Caption) const {
    std::vector<uint16_t> mask(50 * 48, 0);
    fixtures::PaintCommandCaption(mask, 50, 0, 0, 50, 48, Caption, 1);
    const auto lit = [&](int32_t X, int32_t Y) { return mask[static_cast<size_t>(Y) * 50 + X] != 0; };
    const auto first = std::find(mask.begin(), mask.end(), 1);
    if (first == mask.end() || X0 < 0 || Y0 < 0 || X0 + 50 > 800 || Y0 + 48 > 600) return false;
    const auto at = static_cast<int32_t>(first - mask.begin());
    const uint16_t ink = Pixel(X0 + at % 50, Y0 + at / 50);
    const auto& inks = fixtures::kCommandCaptionColours;
    if (std::find(std::begin(inks), std::end(inks), ink) == std::end(inks)) return false;
    for (int32_t y = 0; y < 48; ++y)
      for (int32_t x = 0; x < 50; ++x) {
        const bool face = x >= 2 && x < 46 && y >= 2 && y < 46;
        if (lit(x, y) ? Pixel(X0 + x, Y0 + y) != ink : face && Pixel(X0 + x, Y0 + y) == ink) return false;
      }
    return true;
  }
  // The top-left corner of the first button of the panel's band (y 420..560) that shows
  // Caption.
  std::optional<std::pair<int32_t, int32_t>> ButtonShowing(const std::string& Caption) const {
    for (int32_t y0 = 420; y0 + 48 <= 600; ++y0)
      for (int32_t x0 = 0; x0 + 50 <= 800; ++x0)
        if (ButtonShows(x0, y0, Caption)) return std::pair{x0, y0};
    return std::nullopt;
  }
  // Whether the number Value shows in picture digits from (X, Y) on: the k-th digit's
  // 15-pixel cell at X + 15 k carries the face of its strip cell, its points Lit and the
  // rest of the face's box not.
  bool NumberShown(int32_t X, int32_t Y, int32_t Value, const std::function<bool(uint16_t)>& Lit) const {
    const std::string digits = std::to_string(Value);
    for (size_t k = 1; k <= digits.size(); ++k) {
      const std::string face = fixtures::DigitStripFace(digits[k - 1] - '0' + 2);
      const int32_t cx = X + 15 * static_cast<int32_t>(k);
      for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
          for (int d = 0; d < 4; ++d) {
            const uint16_t p = Pixel(cx + 4 + 2 * c + d % 2, Y + 2 + 2 * r + d / 2);
            if ((face[static_cast<size_t>(r * 3 + c)] == '1') != Lit(p)) return false;
          }
    }
    return true;
  }
  // NumberShown at (X, Y) or a few pixels off it: a struck unit shakes the view.
  bool NumberShownNear(const std::pair<int32_t, int32_t>& At, int32_t Value) const {
    for (int32_t dy = -4; dy <= 4; ++dy)
      for (int32_t dx = -4; dx <= 4; ++dx)
        if (NumberShown(At.first + dx, At.second + dy, Value, Reddish)) return true;
    return false;
  }
  // Where the battle prints the latest number Value of unit Id's hit list this frame:
  // (X - 30, L - 3 j - 65) from the unit's anchor, j the number's place in the list.
  std::optional<std::pair<int32_t, int32_t>> NumberPlace(int32_t Id, int32_t Value) const {
    const TDZ_Fight& f = *wb_DZ_Fight;
    for (int32_t i = 0; i < f.FUnitCount; ++i) {
      const Human& u = f.FUnits[i];
      if (u.Used == 0 || u.Id != Id || u.DeltaTicks == 0) continue;
      const int32_t X = u.PixelX + f.FViewX + 130, L = u.PixelY + f.FViewY + 100;
      for (int32_t j = 0; j < 29; ++j)
        if (u.Trail[j] == Value) return std::pair{X - 30, L - 3 * j - 65};
    }
    return std::nullopt;
  }
  // A red point of the picture digits, under the night's light too.
  static bool Reddish(uint16_t P) {
    const int r = (P >> 11) << 3, g = ((P >> 5) & 63) << 2, b = (P & 31) << 3;
    return r > 40 && r > g + 24 && r > b + 24;
  }
  // A click on the cell (Row, Column) of the battle field.
  void ClickCell(int32_t Row, int32_t Column) {
    const TDZ_Fight& f = *wb_DZ_Fight;
    int32_t x = 0, y = 0;
    TDZCells::CellToPixel(x, y, Row, Column, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight);
    MoveTo(x, y);
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(2);
  }
};

TEST_F(TrialFightRoad, ThePanelShowsItsCaptionsTheFoeFightsBackAndTheNumbersShowWhereTheBlowsLand) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_NO_FATAL_FAILURE(JoinTrialFight());
  TDZ_Fight& f = *wb_DZ_Fight;
  const Human& own = f.FPlayers[0];
  const Human& foe = f.FNpcs[0];
  ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && f.FCmdState.Level == 1 && foe.Placed && foe.X == own.X + 1; }));
  Frames(2);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_PANEL");

  // Every button of the panel shows its command's caption where the command stands.
  for (int32_t n = 1; n < TDZ_Fight::kCommands; ++n) {
    if (f.FCommands[n].Enabled != 0) {
      EXPECT_TRUE(ButtonShows(f.FCommands[n].ButtonX, f.FCommands[n].ButtonY, f.FCommands[n].Name.Str())) << n;
    }
  }

  // The player finds the plain attack by its caption, clicks it, then the foe.
  const auto attack = ButtonShowing("一般攻击(A)");
  ASSERT_TRUE(attack);
  Click(attack->first + 25, attack->second + 24);
  ASSERT_EQ(f.FCmdState.Selection[0], 2) << "the plain attack";
  const int32_t foeId = foe.Id;
  ClickCell(foe.Y, foe.X);
  ASSERT_TRUE(Until([&] { return foe.Life == 200; }, 100)) << "the strike's answer";
  // Its number, 100, rises over the foe in the red digits.
  Frames(2);
  auto place = NumberPlace(foeId, 100);
  ASSERT_TRUE(place);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_HIT");
  EXPECT_TRUE(NumberShownNear(*place, 100)) << "at " << place->first << "," << place->second;

  // The foe strikes back within a round: the own life falls by its blow, and the
  // number shows over the own unit.
  const int32_t before = own.Life;
  ASSERT_TRUE(Until([&] { return own.Life < before; }, 300)) << "the foe acts";
  EXPECT_EQ(before - own.Life, 12);
  EXPECT_NE(foe.Action, 0) << "the foe plays its blow";
  Frames(2);
  place = NumberPlace(own.Id, 12);
  ASSERT_TRUE(place);
  EXPECT_TRUE(NumberShownNear(*place, 12)) << "at " << place->first << "," << place->second;

  // The player walks three cells away; the foe follows to stand beside the own unit.
  ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && own.Action == 0 && f.FCmdState.Level == 1; }));
  Frames(2);
  const auto move = ButtonShowing("移动(W)");
  ASSERT_TRUE(move);
  Click(move->first + 25, move->second + 24);
  ASSERT_EQ(f.FCmdState.Selection[0], 1) << "the move";
  const int32_t row = own.Y, column = own.X - 3;
  ClickCell(row, column);
  ASSERT_TRUE(Until([&] { return own.X == column && own.ActFlag == 1; }, 300)) << "the own unit walks";
  ASSERT_TRUE(Until([&] { return foe.Y == row && foe.X == column + 1 && foe.ActFlag == 1; }, 300)) << "the foe follows";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
