// The wish lanterns of map 2808: where they stand and which picture each shows, the
// draw list's bounds, the frames and the glow on a manual clock, the hit test on the
// opaque pixels only, and what a click does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/CacheTestUtil.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "fixtures/PictureWriter.h"
#include "RecordingView.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "support/SenderFixture.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"
#include "world/WishLights.h"
#include "world/session/GameEvents.h"

namespace {

using sender_test::Hex;
using sender_test::ToHex;

// The stay keeps the lantern set as the houses' module has it keep it.
void KeepWishLanterns(TGameModule& m) { m.State<TWishLanternsState>(); }

// Builds the frames stacked from top to bottom, each in a colour of its own, so a single screen
// pixel tells which frame was drawn. The top left 10 by 10 pixels of each frame are 0, the
// transparent value, which gives the hit test a hole to aim at.
std::vector<uint16_t> LanternStrip() {
  const int w = Twix_WishLight::kWidth, h = Twix_WishLight::kHeight;
  std::vector<uint16_t> px(static_cast<size_t>(w) * h * Twix_WishLight::kFrames);
  for (int y = 0; y < h * Twix_WishLight::kFrames; ++y)
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = (x < 10 && y % h < 10) ? 0 : StripFrameColour(y / h);
  return px;
}

// Supplies the current map number through the inherited FMapNo; the overrides exist only to make
// the class concrete.
class TScene final : public TSceneState {
 public:
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};

// Lends a scene, view, mouse router, characters, pictures and light masks to the globals the
// lanterns use, and takes them back afterwards. The lanterns draw and test the mouse in the same
// call, so a test places the mouse before it draws.
class WishLights : public sender_test::MsgSender {
 protected:
  void SetUp() override {
    // The base fixture comes up first, because s, used on the next line, is its member; it goes
    // down last.
    MsgSender::SetUp();
    wb_MsgSender = s.get();
    const std::string strip = fixtures::BuildInterfacePicture(Twix_WishLight::kWidth,
                                                             Twix_WishLight::kHeight * Twix_WishLight::kFrames,
                                                             LanternStrip());
    // Both keys get the same strip, so the pixel tests do not depend on which picture a lantern
    // uses. The choice of picture is checked by its key alone.
    FFolder.Write("pic/menu.mrg", {{"glt001", strip}, {"glt002", strip}});
    wb_PicPoolPixels = 1'000'000;
    FDb = std::make_unique<Twb_CachePicDB>(wb_DataFolder + "pic\\menu.mrg");
    FDb->SetSurfaceBudget(1 << 24);
    wb_CachePicDB = FDb.get();
    // Screen pictures that already exist are used as they are. The flag makes TearDown free them
    // only when this fixture created them.
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    FillRows800(wb_ScreenPic->Pixels, kStripBack, kScreenPicHeight);
    FScene.FMapNo = Twix_WishLight::kMap;
    wb_SceneState = &FScene;
    wb_MapView = &FView;
    wb_MenuHandler = &FRouter;
    FOwn = FMans.GetByIndex(FMans.AddMan(5000));
    // The character's map is set apart from the scene's: the scene's map decides whether lanterns
    // appear, the character's whether they glow.
    FOwn->FMapNo = Twix_WishLight::kMap;
    FMans.FOwnMan = FOwn;
    wb_ManManager = &FMans;
    // The two masks are uniform but different, 0x2000 and 0x2800. Doubled by the blend they give
    // 0x4000 and 0x5000, so the result shows which one was used, and both stay positive as signed
    // words.
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(FMasks[k].SetSize(20, 20));
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) FMasks[k].At(x, y) = static_cast<uint16_t>(0x2000 + 0x800 * k);
      FSavedMasks[k] = wb_LightMasks[1][k];
      wb_LightMasks[1][k] = &FMasks[k];
    }
    wb_NowTime = 100'000;
    FReader = std::make_unique<TEventAnswer<TWishReadAsked>>(FWorld.Modules,
                                                           [this](TWishReadAsked& e) { FRead.push_back(e.Lantern); });
  }
  void TearDown() override {
    // The listener and the lanterns go while the session and the globals they were set up with are
    // still there.
    FReader.reset();
    FreeWishLanterns();
    for (int k = 0; k < 2; ++k) wb_LightMasks[1][k] = FSavedMasks[k];
    wb_ManManager = nullptr;
    wb_MenuHandler = nullptr;
    wb_MapView = nullptr;
    wb_SceneState = nullptr;
    wb_CachePicDB = nullptr;
    if (FOwnScreenPics) FreeScreenPictures();
    wb_MsgSender = nullptr;
    MsgSender::TearDown();
  }
  // Hands over the notices and clears them, so the next call returns only newer ones.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : notes.FMessages) out.push_back(n.Text);
    notes.FMessages.clear();
    return out;
  }

  TPictureDataFolder FFolder;
  std::unique_ptr<Twb_CachePicDB> FDb;
  bool FOwnScreenPics = false;
  TScene FScene;
  TRecordingView FView;
  Twb_MenuHandler FRouter;
  Twb_ManManager FMans;
  Twb_Man* FOwn = nullptr;
  Twb_PlainPic FMasks[2];
  Twb_PlainPic* FSavedMasks[2] = {};
  std::vector<int32_t> FRead;
  TModuleSession FWorld{KeepWishLanterns};
  // Declared after FWorld, whose modules it is built on, so that it is also destroyed before it.
  std::unique_ptr<TEventAnswer<TWishReadAsked>> FReader;
};

// Lantern numbers start at 1. Lanterns 21, 31 and 32 stand 180 below 1, 11 and 12, and the picture
// changes between 11 and 12 and again between 31 and 32.
TEST_F(WishLights, ThirtySixLanternsAtTheirPointsWithTheirPictures) {
  Twix_WhishLightHandler& h = *MakeWishLanterns();
  const struct {
    int N, X, Y;
    const char* Key;
  } cases[] = {{1, 103, 720, "glt002"},   {11, 1114, 378, "glt002"}, {12, 1256, 365, "glt001"},
               {20, 2799, 945, "glt001"}, {21, 103, 900, "glt002"},  {31, 1114, 558, "glt002"},
               {32, 1256, 545, "glt001"}, {36, 1582, 656, "glt001"}};
  for (const auto& c : cases) {
    const Twix_WishLight& l = h.Lantern(c.N);
    EXPECT_EQ(l.FNumber, c.N);
    EXPECT_EQ(l.FX, c.X) << c.N;
    EXPECT_EQ(l.FY, c.Y) << c.N;
    EXPECT_STREQ(Twix_WishLight::PictureKey(c.N), c.Key) << c.N;
    EXPECT_FALSE(l.Shown);
  }
}

TEST_F(WishLights, TheDrawListTakesLanternsJustLeftAndAboveTheViewButNotPastItsRight) {
  Twix_WhishLightHandler& h = *MakeWishLanterns();
  // Moves the whole set far out of view, so that the count below depends on lantern 7 alone.
  for (auto& l : h.FLanterns) l->FX = l->FY = -100'000;
  const struct {
    int32_t X, Y;
    bool In;
  } cases[] = {{1000 - 95, 500, true}, {1000 - 96, 500, false}, {1000 + 895, 500, true},
               {1000 + 896, 500, false}, {1200, 2000 - 204, true}, {1200, 2000 - 205, false},
               {1200, 2000 + 744, true}, {1200, 2000 + 745, false}};
  for (const auto& c : cases) {
    h.Lantern(7).FX = c.X;
    h.Lantern(7).FY = c.Y;
    FView.Entered.clear();
    // The rows that test X have Y 500 and need the view's top at 500; the others use 2000. The
    // lantern at X 905 covers 905 to 999, wholly left of the view at 1000, and is still taken.
    h.CollectVisible(1000, 2000 - (c.Y < 1000 ? 1500 : 0));
    EXPECT_EQ(FView.Entered.size(), c.In ? 1u : 0u) << c.X << "," << c.Y;
  }
  // Off map 2808 nothing is collected, drawn or hit.
  h.Lantern(7).FX = 1200;
  // From this view the lantern would be at (200, 100) on screen, with the mouse on an opaque pixel
  // 50 by 50 into it. Only the scene's map number keeps it from being drawn and hit.
  h.Lantern(7).FY = 2100;
  FScene.FMapNo = 1000;
  FView.Entered.clear();
  h.CollectVisible(1000, 2000);
  EXPECT_TRUE(FView.Entered.empty());
  FRouter.MouseX = 250;
  FRouter.MouseY = 150;
  h.Lantern(7).Draw(1000, 2000);
  EXPECT_EQ(wb_ScreenPic->At(250, 150), kStripBack);
  EXPECT_EQ(FRouter.Hover, nullptr);
}

TEST_F(WishLights, FramesStepEvery250MsAndTheGlowAlternatesItsPair) {
  Twix_WhishLightHandler& h = *MakeWishLanterns();
  ASSERT_TRUE(h.SetWish(3, "阿福", "平安"));
  Twix_WishLight& l = h.Lantern(3);  // at (323, 637): on screen at (23, 37)
  // Starts the step clock at a known moment. A step needs more than 250 ms and restarts the clock
  // at the time of the draw, so 250 changes nothing and the steps fall at 251, 502, 753 and so on.
  l.FStepTime = wb_NowTime;
  const uint32_t start = wb_NowTime;
  const struct {
    uint32_t At;
    int Frame, Blink;
  } cases[] = {{250, 0, 0}, {251, 1, 1}, {502, 2, 0}, {753, 3, 1}, {1004, 4, 0}, {1255, 0, 1}};
  for (const auto& c : cases) {
    wb_NowTime = start + c.At;
    // Cleared before each draw, so that a pixel left from an earlier frame cannot pass the checks.
    FillRows800(wb_ScreenPic->Pixels, kStripBack, kScreenPicHeight);
    l.Draw(300, 600);
    EXPECT_EQ(l.FFrame, c.Frame) << c.At;
    EXPECT_EQ(l.FBlink, c.Blink) << c.At;
    // This point is opaque and out of the glow's reach, so it shows the bare frame colour.
    EXPECT_EQ(wb_ScreenPic->At(23 + 20, 37 + 20), StripFrameColour(c.Frame)) << c.At;
    // The glow's centre (45, 90 into the lantern): the larger of twice the mask and
    // the lantern's pixel, by signed words.
    const auto glow = static_cast<int16_t>(2 * FMasks[c.Blink].At(0, 0));
    EXPECT_EQ(wb_ScreenPic->At(23 + 45, 37 + 90), std::max<int16_t>(glow, StripFrameColour(c.Frame))) << c.At;
  }
  // A character on another map sees no glow.
  FOwn->FMapNo = 1000;
  FillRows800(wb_ScreenPic->Pixels, kStripBack, kScreenPicHeight);
  l.Draw(300, 600);
  EXPECT_EQ(wb_ScreenPic->At(23 + 45, 37 + 90), StripFrameColour(l.FFrame));
}

TEST_F(WishLights, TheGlowIsClippedToTheScreen) {
  Twb_PlainPic target;
  // Larger than the 800 by 600 screen, so the checks at column 800 and row 600 show that the clip
  // follows the screen and not the picture's own size.
  ASSERT_TRUE(target.SetSize(900, 700));
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 900; ++x) target.At(x, y) = kStripBack;
  BlendGlow(target, FMasks[0], 799, 599);  // only its top-left pixel lies on screen
  // Starts left of the screen, so the part at negative X must be skipped without shifting the
  // rest. Row 15 stays untouched although the mask has 20 rows: at column 0 the glow reaches at
  // most ten rows down from 5.
  BlendGlow(target, FMasks[0], -9, 5);
  EXPECT_EQ(target.At(799, 599), 0x4000);
  EXPECT_EQ(target.At(800, 599), kStripBack);
  EXPECT_EQ(target.At(799, 600), kStripBack);
  EXPECT_EQ(target.At(0, 5), 0x4000);
  EXPECT_EQ(target.At(0, 15), kStripBack);
}

TEST_F(WishLights, OnlyOpaquePixelsOfTheLanternTakeTheMouse) {
  Twix_WishLight& l = MakeWishLanterns()->Lantern(3);
  const struct {
    int32_t X, Y;
    // The lantern's corner is at (23, 37) on screen. (5, 5) falls in the transparent hole, (94,
    // 203) is the last pixel inside, and 95 or 204 is just past the edge.
    bool Hit;
  } cases[] = {{23 + 50, 37 + 100, true},  {23 + 5, 37 + 5, false},  {23 + 94, 37 + 203, true},
               {23 + 95, 37 + 100, false}, {23 + 50, 37 + 204, false}, {22, 37 + 100, false}};
  for (const auto& c : cases) {
    // Cleared for each row, otherwise a hit from the row before would count as one here.
    FRouter.Hover = nullptr;
    FRouter.MouseX = c.X;
    FRouter.MouseY = c.Y;
    l.Draw(300, 600);
    EXPECT_EQ(FRouter.Hover == &l, c.Hit) << c.X << "," << c.Y;
  }
}

TEST_F(WishLights, AClickReadsAWishOrAsksForOneOnceADay) {
  Twix_WhishLightHandler& h = *MakeWishLanterns();
  h.Lantern(9).Click();
  // The last byte of the request is the lantern's number. Reading the list also empties it, which
  // the later checks for no request rely on.
  EXPECT_EQ(SentHex(), std::vector<std::string>{ToHex(Hex("9E 3F 09"))});
  h.SetWish(9, "阿福", "愿");
  h.Lantern(9).Click();
  // With a wish on it, the click raises the read event, which the fixture's listener records by
  // lantern number.
  EXPECT_EQ(FRead, std::vector<int32_t>{9});
  EXPECT_TRUE(SentHex().empty()) << "a wished lantern never asks the server";
  // After the own wish a free lantern refuses.
  h.FOwnWished = true;
  // Lantern 36 carries no wish, so this click would ask for one; the own wish of the day turns it
  // into a notice.
  h.Lantern(36).Click();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"你今天许过愿了"});
}

}  // namespace
