// The trial fight's foe as a player meets him in the running client against the local
// game server in this process, driven only by pointer and key events: the envoy's
// click and his first answer start the fight; at each full gauge Ctrl+A lights the
// plain attack's cells around the own unit, and a click on the waiter's figure, where
// the frame shows it, strikes him: the attack goes out aimed at the cell the battle
// holds him on, the server lowers his life, and the third blow fells him and wins the
// battle. The own name plate stands where the battle's overlays put it over the unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "SummitEnvoyClient.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "world/DZCells.h"

namespace {

// A patch of the frame: columns Left..Right, rows Top..Bottom, its pixel count and the
// middle of its pixels (X, Y).
struct TFigureBox {
  int Left = 800, Right = -1, Top = 600, Bottom = -1;
  int Pixels = 0, X = -1, Y = -1;
  long SumX = 0, SumY = 0;
};

struct TrialFightFoe : TSummitEnvoyClient {
  // The envoy's offer taken: in the trial fight, the foe standing beside the own unit.
  void JoinTrialFight() {
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenEnvoyTalk());
    Answer(1);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
    const TDZ_Fight& f = *wb_DZ_Fight;
    ASSERT_TRUE(Until([&] { return f.FPlayers[0].Placed != 0 && f.FNpcs[0].Placed != 0; }));
  }
  // The waiter's blue robe as the battle's light shows it: a clear blue with little red,
  // bluer than the pool's water beside the field.
  static bool Robe(uint16_t c) {
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    return r <= 4 && b >= 13 && 2 * b >= g + 12;
  }
  // The waiter's figure in the presented frame, found by its robe: the one patch of
  // robe pixels of a standing person's size above the command panel (the pool is far
  // larger, the bars are three rows high).
  TFigureBox FindWaiter() const {
    const std::vector<uint16_t>& f = host.FrontBuffer();
    constexpr int kTop = 40, kBottom = 440;
    std::vector<int> seen(800 * 600, 0);
    std::vector<TFigureBox> found;
    for (int y = kTop; y < kBottom; ++y)
      for (int x = 0; x < 800; ++x) {
        const size_t at = static_cast<size_t>(y) * 800 + static_cast<size_t>(x);
        if (seen[at] != 0 || !Robe(f[at])) continue;
        // One patch, four-connected.
        TFigureBox box;
        std::vector<std::pair<int, int>> todo{{x, y}};
        seen[at] = 1;
        while (!todo.empty()) {
          const auto [px, py] = todo.back();
          todo.pop_back();
          ++box.Pixels;
          box.SumX += px, box.SumY += py;
          box.Left = std::min(box.Left, px), box.Right = std::max(box.Right, px);
          box.Top = std::min(box.Top, py), box.Bottom = std::max(box.Bottom, py);
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || nx >= 800 || ny < kTop || ny >= kBottom) continue;
            const size_t n = static_cast<size_t>(ny) * 800 + static_cast<size_t>(nx);
            if (seen[n] == 0 && Robe(f[n])) {
              seen[n] = 1;
              todo.push_back({nx, ny});
            }
          }
        }
        const int w = box.Right - box.Left + 1, h = box.Bottom - box.Top + 1;
        if (w >= 6 && w <= 40 && h >= 15 && h <= 60 && box.Pixels >= 60) found.push_back(box);
      }
    if (found.size() != 1) return {};
    TFigureBox box = found[0];
    box.X = static_cast<int>(box.SumX / box.Pixels);
    box.Y = static_cast<int>(box.SumY / box.Pixels);
    return box;
  }
  // The row above Below at which the frame shows most of Text's glyphs at column X in
  // a yellow the battle's light dims; -1 when no row shows three quarters of them (the
  // light and the ground's marks leave a few glyph pixels of other colours).
  int PlateRow(int X, int Below, const std::string& Text) const {
    const TTextInk ink = InkOf(Text, 0xFFFF);
    const auto yellow = [](uint16_t c) { return (c >> 11) >= 8 && ((c >> 5) & 0x3F) >= 16 && (c & 0x1F) <= 8; };
    int best = -1, bestShown = 0, inked = 0;
    for (int y = 0; y < ink.Height; ++y)
      for (int x = 0; x < ink.Width; ++x) inked += ink.At(x, y) ? 1 : 0;
    for (int top = 20; top + ink.Height < Below; ++top) {
      int shown = 0;
      for (int y = 0; y < ink.Height; ++y)
        for (int x = 0; x < ink.Width; ++x)
          if (ink.At(x, y) && yellow(host.FrontBuffer()[static_cast<size_t>(top + y) * 800 + static_cast<size_t>(X + x)]))
            ++shown;
      if (shown > bestShown) best = top, bestShown = shown;
    }
    return 4 * bestShown >= 3 * inked ? best : -1;
  }
  // The target cell (row, column) of each own action (215) the server saw since From.
  std::vector<std::pair<int, int>> ActionTargets(size_t From) const {
    std::vector<std::pair<int, int>> out;
    for (size_t i = From; i < server->Seen().size(); ++i) {
      const std::string& m = server->Seen()[i].Message;
      if (server->Seen()[i].Name == "battle command 215 (action)" && m.size() > 13)
        out.push_back({static_cast<uint8_t>(m[12]), static_cast<uint8_t>(m[13])});
    }
    return out;
  }
};

TEST_F(TrialFightFoe, ClicksOnTheWaitersFigureStrikeHisCellAndWinTheFight) {
  ASSERT_NO_FATAL_FAILURE(JoinTrialFight());
  TDZ_Fight& f = *wb_DZ_Fight;
  const Human& own = f.FPlayers[0];
  const Human& foe = f.FNpcs[0];
  int blows = 0;
  for (int turn = 0; turn < 6 && foe.Down == 0; ++turn) {
    ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && own.Action == 0 && f.FCmdState.Level == 1; }));
    CtrlKey('A');
    // The mouse away from the field while the frame is read.
    MoveTo(780, 60);
    Frames(2);
    const TFigureBox waiter = FindWaiter();
    ASSERT_GE(waiter.X, 0) << "the waiter's figure shows once, turn " << turn;
    // The probe: his figure, where the frame shows it, lies on the cell the battle holds
    // him on: the pointer on the middle of his robe and on its hem hovers that cell,
    // and a click picks the hovered cell. (Tried by hand: with the battle figure laid
    // as the village's, which the full-size draw puts 78 pixels higher, this check
    // failed: the middle of his robe hovered (54, 58), three rows behind his (57, 61)
    // and outside the lit cells; with his feet on the cell's centre it hovered (56, 60),
    // the empty lit cell behind him.)
    const auto foeCell = std::make_pair(static_cast<int>(foe.Y), static_cast<int>(foe.X));
    for (const int y : {waiter.Y, waiter.Bottom}) {
      MoveTo(waiter.X, y);
      ASSERT_EQ(std::make_pair(static_cast<int>(f.FCursorY), static_cast<int>(f.FCursorX)), foeCell)
          << "the figure at (" << waiter.X << ", " << y << ") stands on his cell";
    }
    MoveTo(waiter.X, waiter.Y);
    const size_t before = server->Seen().size();
    const int32_t life = foe.Life;
    Push(THostEventKind::MouseDown, waiter.X, waiter.Y);
    Push(THostEventKind::MouseUp, waiter.X, waiter.Y);
    Frames(2);
    const std::vector<std::pair<int, int>> sent = ActionTargets(before);
    ASSERT_EQ(sent.size(), 1u) << "the click sends the attack";
    EXPECT_EQ(sent[0], foeCell) << "aimed at his cell";
    ASSERT_TRUE(Until([&] { return foe.Life < life; }, 100)) << "the blow lands";
    ++blows;
    Until([&] { return foe.Down != 0 || own.Action == 0; }, 100);
  }
  ASSERT_TRUE(Until([&] { return foe.Down != 0; }, 100)) << "the waiter falls";
  // The own name plate in the side's yellow, 131 pixels above the own unit's anchor (7
  // above the centre of its cell), centred on it: the row the frame shows it on.
  const std::string name = own.Name.Str();
  ASSERT_FALSE(name.empty());
  int32_t cx = 0, cy = 0;
  TDZCells::CellToPixel(cx, cy, own.Y, own.X, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight);
  const int plateX = cx + 1 - 4 * static_cast<int>(name.size());
  EXPECT_EQ(PlateRow(plateX, cy, name), cy - 7 - 131) << "the own name plate over the unit";
  EXPECT_EQ(blows, 3) << "three plain blows fell him";
  ASSERT_TRUE(Until([&] { return f.FEndCode == 22; }, 200)) << "the battle is won";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
