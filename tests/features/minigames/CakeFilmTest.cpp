// The find-the-cake game on the manual clock: its spots, the biased find rule, the
// countdown that ignores clicks, the tries and the time limit; and the film window:
// frame names by display mode, each frame's time, the end callback run once before the
// window goes, and a second opening that keeps the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "features/minigames/B_JPGAnim.h"
#include "features/minigames/QOR_WantCake.h"
#include "fixtures/DemoCakeFilm.h"
#include "fixtures/MrgWriter.h"
#include "platform/Paths.h"
#include "scene/SceneCtrl.h"
#include "support/Headless.h"
#include "support/TempFolder.h"
#include "text/ChineseType.h"
#include "ui/DialogDriver.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/minigames/MinigamesState.h"

void RegisterGameHall(TGameModule& m);

namespace {

// ---- Find the cake ----

struct CakeGame : THeadlessTest {
  std::unique_ptr<TQOR_WantCake> Make(uint32_t Seed) {
    wb_SmallGameResult = -1;
    return std::make_unique<TQOR_WantCake>(&Seed);
  }
  void Step(TQOR_WantCake& g, uint64_t Ms) {
    clock.Advance(Ms);
    g.Paint();
  }
  // Past the 5-second countdown.
  void PastIntro(TQOR_WantCake& g) {
    for (int i = 0; i < 260 && g.FIntro; ++i) Step(g, 20);
  }
  static TPoint In(int Spot) {
    const TRect r = TQOR_WantCake::SpotRect(Spot);
    return {r.Left + 3, r.Top + 3};
  }
};

TEST_F(CakeGame, SpotsAreNumberedDownTheColumnsWithinTheirRectangles) {
  struct TCase {
    int X, Y, Spot;
  };
  for (const TCase& c : std::vector<TCase>{{135, 85, 1}, {199, 129, 1}, {200, 85, 0}, {135, 130, 0}, {134, 85, 0},
                                           {135, 185, 2}, {150, 395, 4}, {235, 85, 5}, {699, 429, 24}, {700, 400, 0}})
    EXPECT_EQ(TQOR_WantCake::SpotAt(c.X, c.Y), c.Spot) << c.X << "," << c.Y;
}

TEST_F(CakeGame, TheTokenLiesOnlyUnderMultiplesOfTheDrawsAndMostOftenUnderLowSpots) {
  // Every combination of the four draws, each 0..4, counted per spot.
  std::vector<int> hits(TQOR_WantCake::kSpots + 1, 0);
  for (int combo = 0; combo < 625; ++combo)
    for (int s = 1; s <= TQOR_WantCake::kSpots; ++s) {
      int k = 0, c = combo;
      const bool found = TQOR_WantCake::TokenUnder(s, [&] {
        ++k;
        const int q = c % 5;
        c /= 5;
        return q;
      });
      hits[static_cast<size_t>(s)] += found ? 1 : 0;
      EXPECT_LE(k, 4);
    }
  for (int never : {7, 11, 13, 14, 17, 18, 19, 21, 22, 23, 24}) EXPECT_EQ(hits[static_cast<size_t>(never)], 0) << never;
  // Spot 4 is hit by the first, second or fourth draw: 1 - (4/5)^3 of the cases.
  EXPECT_EQ(hits[4], 625 * 61 / 125);
  // Spot 1 only by the first draw; spot 12 by the third and the fourth.
  EXPECT_EQ(hits[1], 125);
  EXPECT_EQ(hits[12], 625 - 625 * 16 / 25);
  EXPECT_GT(hits[2], hits[20]);
}

TEST_F(CakeGame, TheCountdownIgnoresClicksAndPlayStopsAt25Seconds) {
  auto g = Make(5);
  g->MouseDown(0, 0, In(1).X, In(1).Y);
  EXPECT_EQ(g->FTriesLeft, 5);
  EXPECT_FALSE(g->FOpened);
  Step(*g, 4'980);
  EXPECT_TRUE(g->FIntro);
  PastIntro(*g);
  EXPECT_FALSE(g->FIntro);
  EXPECT_TRUE(g->FClicksEnabled);
  // Another button, or a point between the cakes, costs nothing.
  g->MouseDown(1, 0, In(1).X, In(1).Y);
  g->MouseDown(0, 0, 120, 60);
  EXPECT_EQ(g->FTriesLeft, 5);
  // A miss shows the opened cake for 400 ms.
  g->MouseDown(0, 0, In(7).X, In(7).Y);
  EXPECT_EQ(g->FTriesLeft, 4);
  EXPECT_TRUE(g->FOpenedShown);
  g->Paint();  // the frame after the click starts the display's time
  Step(*g, 399);
  EXPECT_TRUE(g->FOpenedShown);
  Step(*g, 1);
  EXPECT_FALSE(g->FOpenedShown);
  // Time runs out 25 seconds after the start; the result stays as it was.
  while (g->FState == TQOR_WantCake::kPlaying && g->ElapsedMs() + 20 <= 24'999) Step(*g, 20);
  clock.Advance(24'999 - g->ElapsedMs());
  g->Paint();
  EXPECT_EQ(g->FState, TQOR_WantCake::kPlaying);
  Step(*g, 1);
  EXPECT_EQ(g->FState, TQOR_WantCake::kOver);
  EXPECT_TRUE(g->FEnding);
  EXPECT_EQ(wb_SmallGameResult, -1);
  g->MouseDown(0, 0, In(1).X, In(1).Y);
  EXPECT_EQ(g->FTriesLeft, 4);
}

TEST_F(CakeGame, FiveTriesLoseUnlessTheLastFindsTheToken) {
  // Four misses on a spot that never holds the token, then spot 1: the seed decides
  // whether the fifth try finds it; both outcomes come up and each ends the game.
  bool sawWin = false, sawLoss = false;
  for (uint32_t seed = 1; seed <= 60 && !(sawWin && sawLoss); ++seed) {
    auto g = Make(seed);
    PastIntro(*g);
    for (int i = 0; i < 4; ++i) g->MouseDown(0, 0, In(13).X, In(13).Y);
    ASSERT_EQ(g->FState, TQOR_WantCake::kPlaying);
    g->MouseDown(0, 0, In(1).X, In(1).Y);
    EXPECT_EQ(g->FTriesLeft, 0);
    EXPECT_EQ(g->FState, TQOR_WantCake::kOver);
    EXPECT_EQ(wb_SmallGameResult, g->FFound ? 1 : 0);
    EXPECT_TRUE(g->FOpenedShown);  // the find shows the opened cake too
    (g->FFound ? sawWin : sawLoss) = true;
  }
  EXPECT_TRUE(sawWin);
  EXPECT_TRUE(sawLoss);
}

// ---- The film window ----

// The frames are made once for the whole test program.
const std::vector<fixtures::TMrgEntry>& FilmFrames() {
  static const std::vector<fixtures::TMrgEntry> frames = fixtures::DemoFilmFrames();
  return frames;
}
const std::string& FilmArchive() {
  static const std::string bytes = fixtures::BuildMrg(FilmFrames());
  return bytes;
}

struct FilmWindow : TDialogDriverTest {
  TTempFolder Folder;
  std::string SavedData = wb_DataFolder;
  int SavedType = wb_ChineseType;
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;

  void SetUp() override {
    TDialogDriverTest::SetUp();
    std::filesystem::create_directories(Folder.Real("pic"));
    Folder.Put("pic/smlanti.mrg", FilmArchive());
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("pic/OzmGame4.mrg"), fixtures::DemoCakeGamePictures()));
    wb_DataFolder = Folder.Real() + "/";
    ClearPathCache();
    RegisterGameHall(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    wb_ChineseType = SavedType;
    wb_DataFolder = SavedData;
    ClearPathCache();
    TDialogDriverTest::TearDown();
  }
  // The archive entry of the frame on show.
  static int Entry(const std::string& Name) { return Twb_MrgFile("pic\\smlanti.mrg").IndexOf(Name); }
  int Shown() const { return SessionSlot(&TMinigamesState::wb_JPGAnim) ? SessionSlot(&TMinigamesState::wb_JPGAnim)->FShownEntry : -1; }
};

TEST_F(FilmWindow, FrameNamesFollowTheDisplayMode) {
  const auto t0 = TB_JPGAnim::FrameNames(0, false), s0 = TB_JPGAnim::FrameNames(0, true);
  const auto t1 = TB_JPGAnim::FrameNames(1, false), s1 = TB_JPGAnim::FrameNames(1, true);
  ASSERT_EQ(t0.size(), 157u);
  ASSERT_EQ(t1.size(), 239u);
  EXPECT_EQ(t0.front() + t0[39] + t0.back(), "T10001T10040T10157");
  EXPECT_EQ(s0[38] + s0[39] + s0[47] + s0[48], "T10039G10040G10048T10049");
  EXPECT_EQ(t1[234] + s1[233] + s1[234] + s1[235] + s1.back(), "T20235T20234G20235T20236T20239");
}

TEST_F(FilmWindow, EachFrameStaysForItsDelayAndTheCallbackRunsOnceBeforeTheWindowGoes) {
  struct TFilmCase {
    uint8_t Film;
    std::vector<std::pair<int, uint32_t>> Delays;  // from this position on
  };
  for (const TFilmCase& c : std::vector<TFilmCase>{
           {0, {{0, 130}, {128, 60}, {133, 130}, {156, 1000}}},
           {1, {{0, 115}, {171, 60}, {203, 115}, {234, 1500}, {235, 115}, {238, 1000}}}}) {
    SCOPED_TRACE(c.Film);
    wb_ChineseType = 1;
    int ended = 0;
    TB_JPGAnim::Open(c.Film);
    ASSERT_NE(SessionSlot(&TMinigamesState::wb_JPGAnim), nullptr);
    TB_JPGAnim* window = SessionSlot(&TMinigamesState::wb_JPGAnim);
    window->FOnEnd = [&] {
      ++ended;
      EXPECT_EQ(SessionSlot(&TMinigamesState::wb_JPGAnim), window);  // still there while the callback runs
    };
    EXPECT_EQ(H->ModalOwner, window);
    EXPECT_EQ(H->Focus, window);
    Frame();
    const int last = static_cast<int>(window->FFrames.size()) - 1;
    uint32_t delay = 0;
    size_t next = 0;
    for (int p = 0; p <= last; ++p) {
      if (next < c.Delays.size() && c.Delays[next].first == p) delay = c.Delays[next++].second;
      ASSERT_EQ(window->FPosition, p);
      Advance(delay);
      ASSERT_EQ(window->FPosition, p) << "left early";
      ASSERT_EQ(ended, 0);
      Advance(1);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_JPGAnim), nullptr);
    EXPECT_NE(H->ModalOwner, window);
    Advance(1'000);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Session->WindowCount(), 0u);
  }
}

TEST_F(FilmWindow, ASecondOpenKeepsTheWindowAndTakesTheNewCallback) {
  wb_ChineseType = 0;  // simplified characters: the word frames in their variant
  std::string ran;
  TB_JPGAnim::Open(0);
  TB_JPGAnim* first = SessionSlot(&TMinigamesState::wb_JPGAnim);
  first->FOnEnd = [&] { ran += "first"; };
  Frame();
  EXPECT_EQ(Shown(), Entry("T10001"));
  for (int i = 0; i < 39; ++i) Advance(131);
  EXPECT_EQ(Shown(), Entry("G10040"));
  TB_JPGAnim::Open(1);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_JPGAnim), first);
  EXPECT_EQ(first->FFilm, 0);
  first->FOnEnd = [&] { ran += "second"; };
  for (int i = 0; i < 200; ++i) Advance(1'001);
  EXPECT_EQ(ran, "second");
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_JPGAnim), nullptr);
}

TEST_F(FilmWindow, AMissingFrameKeepsThePreviousOneOnScreen) {
  std::vector<fixtures::TMrgEntry> frames = FilmFrames();
  std::erase_if(frames, [](const fixtures::TMrgEntry& e) { return e.Name == "T10002"; });
  Folder.Put("pic/smlanti.mrg", fixtures::BuildMrg(frames));
  ClearPathCache();
  wb_ChineseType = 1;
  TB_JPGAnim::Open(0);
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_JPGAnim), nullptr);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_JPGAnim)->FFrames[1], -1);
  Frame();
  Advance(131);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_JPGAnim)->FPosition, 1);
  EXPECT_EQ(Shown(), Entry("T10001"));
  Advance(131);
  EXPECT_EQ(Shown(), Entry("T10003"));
}

}  // namespace
