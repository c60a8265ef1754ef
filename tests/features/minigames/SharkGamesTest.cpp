// The pet-shark games without the server: the sprite's ways of moving, the training's
// bombs, hits and jump, the feeding's catches and score, and the race's standings,
// distance, lanes, result lines and notices.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/TTol_GameUnit.h"
#include "features/minigames/TTol_SharkGame.h"
#include "features/minigames/TTol_SharkRace.h"
#include "features/minigames/TTol_TrainShark.h"
#include "features/minigames/Tol_Kit.h"
#include "hud/HudState.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "support/ModuleSession.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "ui/kits/Tol_Ani.h"
#include "world/Role.h"
#include "world/SharkRecord.h"
#include "world/session/SessionSlots.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

// Fixture for the pet-shark tests. It starts the frame clock at a fixed time, joins a sender to a
// local connection so that requests can be read back as hex, and collects notices in a list. The
// clock moves only when a test adds to wb_NowTime.
struct SharkGames : ::testing::Test {
  // The stay whose shark record the test reads and writes.
  TModuleSession FWorldSession;
  SharkGames() {
    wb_NowTime = 500'000;
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    // SetNoticeSink hands back the sink it replaces. The new one captures this, so the destructor
    // has to put the old one back before the fixture's members go.
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    // A fixed seed makes the random launches and spawns the same on every run.
    SetRandSeed(235);
  }
  ~SharkGames() override {
    SetNoticeSink(SavedNotices);
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
    // The tests write into this record. The destructor's body runs before the members are
    // destroyed, so FWorldSession still exists here.
    SessionValue(&TWorldState::wb_FShark) = TSharkRecord{};
  }
  // Taking the messages empties the queue, so a second call returns only what was sent since the
  // first. Tests that compare the whole list rely on this.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // Builds the field a sprite is bound to: a larger rectangle for the training, a smaller one for
  // the other games. The mouse starts far outside, so no follower comes to rest until a test moves
  // the mouse.
  static TSharkField FieldOf(TSharkField::TGame Game) {
    TSharkField f;
    f.Game = Game;
    f.Play = Game == TSharkField::Training ? TRect{85, 0, 715, 470} : TRect{97, 12, 703, 458};
    f.Mouse = TPoint{-1000, -1000};
    return f;
  }
  Twb_Commute Commute;
  TOwnSender Sender;
  TNoticeSink SavedNotices;
  std::vector<std::string> Notices;
};

// ---- The sprite ----

TEST_F(SharkGames, ASlidingBombShowsItsRightPartUntilInAndHidesPastTheRightEdge) {
  const TSharkField field = FieldOf(TSharkField::Training);
  TTol_GameUnit bomb("", 1, &field);
  bomb.SetUp(0, 0, 28, 25, 1, TTol_GameUnit::SlideRight);
  bomb.Launch(85, 100, 2);
  bomb.Update();
  EXPECT_EQ(bomb.X, 85);
  EXPECT_EQ(bomb.Src.Left, 26) << "two pixels in: its right two columns";
  EXPECT_EQ(bomb.Src.Right, 28);
  // With the first update this makes 15 steps of 2 pixels, which is more than the bomb's width of
  // 28.
  for (int f = 0; f < 14; ++f) bomb.Update();
  EXPECT_EQ(bomb.X, 85);
  EXPECT_EQ(bomb.Src.Width(), 28) << "fully in";
  // The count goes on from the 15 updates already made. The limit of 1000 ends the loop if the
  // bomb never hides, so the test fails instead of hanging.
  int frames = 15;
  while (bomb.Visible && frames < 1000) {
    bomb.Update();
    ++frames;
    if (bomb.Visible && bomb.PosX > 715) {
      EXPECT_EQ(bomb.Src.Right, 715 - bomb.X) << "clipped at the right edge";
    }
  }
  EXPECT_FALSE(bomb.Visible);
  // PosX is the leading edge. The bomb hides only after that edge is more than a full width past
  // the field, beyond 743.
  EXPECT_GT(bomb.PosX, 715 + 28);
}

TEST_F(SharkGames, AFallingItemShowsItsLowerPartUntilIn) {
  const TSharkField field = FieldOf(TSharkField::Catching);
  TTol_GameUnit item("", 1, &field);
  item.Kind = TTol_GameUnit::SlideDown;
  item.Spawn(200, 12, 40, 40, 5, "F_S_Meet");
  // The target is the field's bottom less the item's height: 458 - 40 = 418.
  EXPECT_EQ(item.TargetY, 458 - 40);
  item.Update();
  EXPECT_EQ(item.Y, 12);
  // One step of 5 pixels lets in the lowest five rows of 40, so the source starts at 35 while Y
  // stays at the field's top.
  EXPECT_EQ(item.Src.Top, 35);
  EXPECT_EQ(item.Src.Bottom, 40);
  while (item.Visible) item.Update();
  EXPECT_GT(item.PosY, 458 + 40);
  TTol_GameUnit still("", 1, &field);
  still.Spawn(200, 12, 40, 40, 0, "F_S_Meet");
  still.Kind = TTol_GameUnit::SlideDown;
  still.Update();
  EXPECT_EQ(still.PosY, 12) << "no speed, no fall";
}

TEST_F(SharkGames, TheFollowersStepTowardTheirTargetWithinTheirBandsAndRestAtTheMouse) {
  // Not const: the sprite keeps a pointer to this field, so the mouse position set further down
  // reaches it without another SetUp.
  TSharkField field = FieldOf(TSharkField::Training);
  TTol_GameUnit shark("", 8, &field);
  shark.SetUp(268, 243, 123, 50, 600, TTol_GameUnit::Follow);
  // SetUp takes the left top corner, while PosX and PosY hold the centre, with halves cut to whole
  // pixels: 268 + 123 / 2 = 329 and 243 + 50 / 2 = 268.
  ASSERT_EQ(shark.PosX, 329);
  ASSERT_EQ(shark.PosY, 268);
  shark.TargetX = 700;
  shark.TargetY = 268;
  shark.Update();
  EXPECT_EQ(shark.PosX, 333) << "4.5 pixels a step, truncated";
  for (int f = 0; f < 200; ++f) shark.Update();
  // The limits keep the whole picture inside the field: 85 + 61 = 146 on the left and 715 - 61 =
  // 654 on the right.
  EXPECT_EQ(shark.PosX, 654) << "the centre stays within 146..654";
  shark.TargetX = 0;
  shark.TargetY = 0;
  for (int f = 0; f < 300; ++f) shark.Update();
  EXPECT_EQ(shark.PosX, 146);
  EXPECT_EQ(shark.PosY, 70);
  EXPECT_EQ(shark.X, 146 - 61);
  // With the mouse on its centre line it rests: the target becomes where it is.
  shark.TargetX = 400;
  // Four pixels beside the centre and within the sprite's height counts as being on it. The sprite
  // then overwrites its target with its own position, so the 400 set before is lost.
  field.Mouse = TPoint{shark.PosX + 4, shark.Y + 10};
  shark.Update();
  EXPECT_EQ(shark.TargetX, 146);
  EXPECT_EQ(shark.PosX, 146);

  TSharkField catching = FieldOf(TSharkField::Catching);
  TTol_GameUnit eater("", 8, &catching);
  // The centre starts at 315 + 58 = 373 and 322 + 68 = 390. A speed of 400 gives 3 pixels a step,
  // as 600 gave 4.5 above.
  eater.SetUp(315, 322, 116, 136, 400, TTol_GameUnit::FollowX);
  EXPECT_EQ(eater.PosY, 390) << "it starts below its band";
  eater.TargetX = 600;
  eater.Update();
  EXPECT_EQ(eater.PosY, 378) << "the first step pulls it up";
  EXPECT_EQ(eater.PosX, 373 + 3);
  // FollowX compares only the horizontal distance, so a mouse far above the sprite still brings it
  // to rest.
  catching.Mouse = TPoint{eater.PosX + 3, 10};  // at any height
  eater.Update();
  EXPECT_EQ(eater.PosX, 376);
}

TEST_F(SharkGames, ASwimmerNeverOvershootsMovesEvery30MsAndAtLeastOnePixelWithAFullFactor) {
  const TSharkField field = FieldOf(TSharkField::Race);
  TTol_GameUnit s("", 8, &field);
  s.SetUp(400, 100, 123, 50, 0, TTol_GameUnit::Swim);
  s.SpeedFactor = 100;
  s.SwimSpeed = 1000;  // 50 pixels a step
  // The target is 20 pixels away and a step is 50, so the step has to be cut to the distance left.
  s.TargetX = s.PosX - 20;
  s.Update();
  EXPECT_EQ(s.PosX, s.TargetX) << "never past the target";
  const int32_t x = s.PosX;
  s.TargetX = x - 100;
  wb_NowTime += 20;
  s.Update();
  EXPECT_EQ(s.PosX, x) << "less than 30 ms since the last step";
  // Together with the 20 ms before, exactly 30 ms have now passed, which is enough for a step.
  wb_NowTime += 10;
  s.Update();
  EXPECT_EQ(s.PosX, x - 50);
  s.SpeedFactor = 10000;
  // This speed gives far less than a pixel a step. Without the minimum the sprite would stand
  // still for good.
  s.SwimSpeed = 0.001;
  wb_NowTime += 30;
  s.Update();
  EXPECT_EQ(s.PosX, x - 51) << "a full factor moves at least a pixel";
  s.SpeedFactor = 100;
  // Comparisons with NaN are false and converting it to an integer is undefined in C++, so such a
  // speed must be caught before it reaches the position.
  s.SwimSpeed = std::numeric_limits<double>::quiet_NaN();
  wb_NowTime += 30;
  s.Update();
  EXPECT_EQ(s.PosX, x - 51) << "a speed that is no number moves nothing";
  // Left of the field's edge it is cut to its right part.
  s.TargetX = 100;
  s.SwimSpeed = 1000;
  for (int f = 0; f < 20; ++f) {
    wb_NowTime += 30;
    s.Update();
  }
  // With the centre at 100 the left edge would be at 100 - 61 = 39. The field starts at 97, so X
  // is held there and the first 97 - 39 = 58 columns are cut off.
  EXPECT_EQ(s.PosX, 100);
  EXPECT_EQ(s.X, 97);
  EXPECT_EQ(s.Src.Left, 61 - 3);
}

TEST_F(SharkGames, FramesLoopAlsoWhenStoppedButAPlayOnceHoldsItsLast) {
  const TSharkField field = FieldOf(TSharkField::Race);
  TTol_GameUnit gate("", 8, &field), ball("", 8, &field);
  gate.SetUp(407, 95, 148, 296, 0, TTol_GameUnit::PlayOnce);
  ball.SetUp(155, 95, 62, 61, 0, TTol_GameUnit::Roll);
  ball.Stopped = true;
  for (int f = 0; f < 10; ++f) {
    // Each round is long enough for one frame. After ten rounds the gate holds the last of its
    // eight frames, 7, while the ball has gone round once and shows frame 2.
    wb_NowTime += 301;
    gate.Update();
    ball.Update();
  }
  EXPECT_EQ(gate.Frame, 7);
  EXPECT_EQ(ball.Frame, 10 % 8);
  // The sprite accepts a null field. Its PosX stays at the centre that SetUp worked out: 10 + 5 /
  // 2 = 12.
  TTol_GameUnit none("", 1, nullptr);
  none.SetUp(10, 10, 5, 5, 1, TTol_GameUnit::SlideRight);
  none.Update();
  EXPECT_EQ(none.PosX, 12) << "without an owner it does not move";
}

TEST_F(SharkGames, AWrappingBackgroundScrollsRightAndFillsTheFieldInTwoPieces) {
  const TSharkField field = FieldOf(TSharkField::Race);
  TTol_GameUnit bg("", 3, &field);
  bg.SetUp(85, 0, 630, 470, 0, TTol_GameUnit::WrapScroll);
  bg.Speed = 6;
  EXPECT_EQ(bg.Second, bg.Picture.get());
  int32_t wraps = 0, last = bg.TargetX;
  for (int f = 0; f < 300; ++f) {
    bg.Update();
    // TargetX only grows while the picture scrolls, so a smaller value than in the last frame
    // marks a wrap.
    if (bg.TargetX < last) ++wraps;
    last = bg.TargetX;
    ASSERT_LE(bg.TargetX, 715 + 12);
    ASSERT_GE(bg.TargetX, 85);
  }
  EXPECT_GE(wraps, 1);
}

// ---- The training ----

TEST_F(SharkGames, BombsAllowedAndTheirSpeedFollowTheSecondsLeft) {
  // The allowance fits 6 plus one for every two seconds gone from 30, rounded down: at 25 left it
  // is 6 + 5 / 2 = 8, at 11 it is 6 + 19 / 2 = 15. The speed rises at 25 and again at 10, so the
  // rows stand on both sides of each step.
  const struct {
    int32_t Left, Allowed, Speed;
  } cases[] = {{30, 6, 2}, {26, 8, 2}, {25, 8, 3}, {11, 15, 3}, {10, 16, 4}, {0, 21, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(TTol_TrainShark::AllowedBombs(c.Left), c.Allowed) << c.Left;
    EXPECT_EQ(TTol_TrainShark::BombSpeed(c.Left), c.Speed) << c.Left;
  }
}

TEST_F(SharkGames, BombsComeInUpToTheAllowanceAndNeverOnAVisibleOne) {
  SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kColourAt] = 2;
  TTol_TrainShark game;
  game.Shark->SetUp(500, 400, 123, 50, 600, TTol_GameUnit::Follow);  // out of the bombs' way
  game.Jumping = true;
  for (int f = 0; f < 600; ++f) {
    wb_NowTime += 20;
    const int32_t before = game.Launched;
    // Taken before the launch, so that a new bomb is compared with those already on screen and not
    // with itself.
    std::vector<TRect> visible;
    for (const auto& b : game.Bombs)
      if (b->Visible) visible.push_back(TRect{b->X, b->Y, b->X + 28, b->Y + 25});
    game.LaunchBombs();
    const int32_t allowed = TTol_TrainShark::AllowedBombs(game.Countdown->Value);
    ASSERT_LE(game.Launched, allowed);
    if (before == allowed) {
      ASSERT_EQ(game.Launched, before) << "launching pauses at the allowance";
    }
    for (const auto& b : game.Bombs) {
      // A bomb whose leading edge is a single step past the left edge has just been launched;
      // older ones are further in and are skipped.
      if (!b->Visible || b->PosX != 85 + b->Speed) continue;  // launched in this frame
      const TRect mine{85, b->Y, 85 + 28, b->Y + 25};
      for (const TRect& other : visible) ASSERT_FALSE(SharkCornerIn(mine, other)) << "frame " << f;
    }
  }
  // Six is the allowance at 30 seconds left. Launched counts launches and not visible bombs, so a
  // bomb that leaves does not make room for another.
  EXPECT_EQ(game.Launched, 6) << "bombs leaving at the right edge do not count down";
}

TEST_F(SharkGames, AJumpingSharkIsNotHitAndTheHitsGoOutInOneClampedByte) {
  SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kColourAt] = 9;  // drawn as colour 1
  TTol_TrainShark game;
  const auto bombOnShark = [&]() -> TTol_GameUnit& {
    // Fully in the field (its trailing edge left of its leading one), standing still,
    // with its bottom corners in the hit box.
    TTol_GameUnit& b = *game.Bombs[39];
    b.Visible = true;
    // For a sliding bomb TargetX is the trailing edge and PosX the leading one, a bomb's width of
    // 28 apart. Both must be set along with X, and the zero speed keeps the next update from
    // carrying the bomb out of the hit box.
    b.TargetX = b.X = game.Shark->X + 5;
    b.PosX = b.TargetX + 28;
    b.Y = game.Shark->Y + 5;
    b.Speed = 0;
    return b;
  };
  // The bomb's bottom corners decide. The first rectangle ends 30 pixels below the shark's top and
  // hits; the second ends only 5 below it and misses, although it overlaps the picture.
  EXPECT_TRUE(game.HitsShark(TRect{game.Shark->X + 5, game.Shark->Y + 5, game.Shark->X + 33, game.Shark->Y + 30}));
  EXPECT_FALSE(game.HitsShark(TRect{game.Shark->X + 5, game.Shark->Y - 30, game.Shark->X + 33, game.Shark->Y + 5}));
  game.MouseDown(0, 0, 0, 0);
  EXPECT_FALSE(game.Jumping) << "the left button does not jump";
  game.MouseDown(1, 0, 0, 0);
  ASSERT_TRUE(game.Jumping);
  TTol_GameUnit& bomb = bombOnShark();
  game.Update();
  EXPECT_TRUE(bomb.Visible) << "not hit while jumping";
  EXPECT_EQ(game.Hits, 0);
  // Ends the jump directly instead of waiting for its animation. The bomb is then placed again,
  // relative to where the shark is now.
  game.OnJumpEnd();
  (void)bombOnShark();
  game.Update();
  EXPECT_FALSE(game.Bombs[39]->Visible);
  EXPECT_EQ(game.Hits, 1);
  EXPECT_EQ(Notices, std::vector<std::string>{"误触炸弹"});
  std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), "9F 0A");
  // The count goes out in one byte. Without the clamp 256 hits would be sent as 00, the same as
  // none, and 300 as 2C.
  for (const auto& c : std::vector<std::pair<int32_t, std::string>>{{300, "9F 0B FF"}, {256, "9F 0B FF"}, {7, "9F 0B 07"}}) {
    TTol_TrainShark other;
    other.Hits = c.first;
    other.Finish();
    // The whole queue is compared, so Finish must send exactly one message.
    EXPECT_EQ(Sent(), std::vector<std::string>{c.second}) << c.first;
    EXPECT_TRUE(other.Over && other.Finished && other.Shark->Stopped);
  }
}

TEST_F(SharkGames, TheSharkSteersOnlyInsideTheField) {
  TTol_TrainShark game;
  game.MouseMove(0, 600, 300);
  EXPECT_EQ(game.Shark->TargetX, 600);
  game.MouseMove(0, 760, 300);
  EXPECT_EQ(game.Shark->TargetX, 600) << "outside the field the target stays";
}

// ---- The feeding ----

TEST_F(SharkGames, CatchesScoreByKindAndABombNeverTakesBelowNought) {
  // Kinds 1 to 3 add 1, 3 and 5 points. Kind 4 takes 10 but stops at nought, so 9 becomes 0 and
  // not -1. An unknown kind such as 7 leaves the score alone.
  const struct {
    int32_t Before;
    uint8_t Kind;
    int32_t After;
  } cases[] = {{0, 1, 1}, {0, 2, 3}, {0, 3, 5}, {9, 4, 0}, {10, 4, 0}, {25, 4, 15}, {3, 7, 3}};
  for (const auto& c : cases) EXPECT_EQ(TTol_SharkGame::ScoreAfter(c.Before, c.Kind), c.After) << c.Before << " " << int(c.Kind);
}

TEST_F(SharkGames, AnItemInTheMouthIsCaughtAndThirtyPointsWin) {
  TTol_SharkGame game;
  TTol_GameUnit& item = *game.Items[0];
  // Speed 0 keeps the item in the mouth while Paint moves the items and looks for catches.
  item.Spawn(game.Shark->X + 30, game.Shark->Y + 25, 40, 40, 0, "F_S_Meet");
  item.ItemKind = 3;
  // Kind 3 is worth 5 points, so this catch brings the score to exactly the 30 needed.
  game.FScore = 25;
  game.Paint();
  EXPECT_FALSE(item.Visible);
  EXPECT_EQ(game.FScore, 30);
  EXPECT_EQ(game.Shark->Frame, 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 0E 03"});
  TTol_GameUnit& far = *game.Items[1];
  far.Spawn(game.Shark->X + 30, game.Shark->Y - 100, 40, 40, 0, "F_S_Meet");
  game.Paint();
  EXPECT_TRUE(far.Visible);
  game.Finish();
  EXPECT_TRUE(game.Won) << "exactly 30 wins";
  // 1E is the score of 30. The list holds nothing else, so painting the item out of reach sent no
  // message.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 0F 1E"});
  TTol_SharkGame big;
  big.FScore = 400;
  big.Finish();
  // The score also travels in one byte, so 400 is sent as the highest value, 255.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 0F FF"});
}

TEST_F(SharkGames, ItemsComeAtMostOneEvery100MsAndUpToFiveAtOnceInTheLastSeconds) {
  TTol_SharkGame game;
  const auto visible = [&] {
    int n = 0;
    for (const auto& i : game.Items) n += i->Visible;
    return n;
  };
  uint32_t lastSpawn = game.LastSpawn;
  int maxVisible = 0;
  for (int f = 0; f < 200; ++f) {
    wb_NowTime += 20;
    game.SpawnItem();
    if (game.LastSpawn != lastSpawn) {
      // LastSpawn is 0 until the first item comes, so the first change gives no interval to
      // measure.
      if (lastSpawn != 0) {
        ASSERT_GE(game.LastSpawn - lastSpawn, 100u);
      }
      lastSpawn = game.LastSpawn;
    }
    maxVisible = std::max(maxVisible, visible());
  }
  EXPECT_EQ(maxVisible, 3) << "more than 40 seconds left: three slots";
  // Set by hand, since the loop calls only SpawnItem. More slots are open at 20 seconds left than
  // above 40.
  game.Countdown->Value = 20;
  for (int f = 0; f < 200; ++f) {
    wb_NowTime += 20;
    game.SpawnItem();
    maxVisible = std::max(maxVisible, visible());
  }
  EXPECT_EQ(maxVisible, 5);
}

TEST_F(SharkGames, TheMenuRulesRefuseAHungryOrTiredShark) {
  TSharkRecord r;
  // The limit lies between 9 and 10: a satiety of 9 refuses both commands, 10 allows them.
  r.Bytes[TSharkRecord::kSatietyAt] = 9;
  EXPECT_EQ(SharkGameRefusal(r, 57), "鲨鱼肚子饿了，无法进行！");
  EXPECT_EQ(SharkGameRefusal(r, 58), "鲨鱼肚子饿了，无法进行！");
  r.Bytes[TSharkRecord::kSatietyAt] = 10;
  EXPECT_EQ(SharkGameRefusal(r, 57), "");
  // Trainings and games are counted apart: ten trainings refuse command 57 but leave 58 open until
  // the games reach ten as well.
  r.Bytes[TSharkRecord::kTrainingsAt] = 10;
  EXPECT_EQ(SharkGameRefusal(r, 57), "鲨鱼今天已经很累了，不适宜再训练！");
  EXPECT_EQ(SharkGameRefusal(r, 58), "");
  r.Bytes[TSharkRecord::kGamesAt] = 10;
  EXPECT_EQ(SharkGameRefusal(r, 58), "鲨鱼今天已经很累了，不适宜再玩游戏！");
}

// ---- The race ----

struct SharkRaceModel : SharkGames {
  static constexpr int32_t kOwn = 10001, kA = 20001, kB = 20002;
  // The race table the own character sits at with two others, and the scene that
  // keeps the table's stake (100 of a currency kind; none at first).
  TTol_SmallMenu Table;
  // The table is a slot of the hud's state on a stay of the test's own.
  TModuleSession World{[](TGameModule& m) { m.State<THudState>(); }};
  Twb_SceneCtrl Scene;
  std::unique_ptr<Twb_Role> Own = std::make_unique<Twb_Role>();
  // Members are built before the constructor's body runs, so the race exists before the table,
  // scene and own role are set. It has to look up names, stake and own id when messages arrive.
  TTol_SharkRace Race;
  SharkRaceModel() {
    const std::pair<int32_t, const char*> seats[] = {{kOwn, "我"}, {kA, "阿甲"}, {kB, "乙乙乙乙乙乙乙乙乙"}};
    for (size_t i = 0; i < std::size(seats); ++i) {
      Table.FRecord.Seats[i].Id = seats[i].first;
      Table.FNames[i] = seats[i].second;
    }
    SessionSlotRef(&THudState::wb_SmallMenu) = &Table;
    Scene.FRaceStake = 100;
    wb_SceneCtrl = &Scene;
    Own->SetId(kOwn);
    wb_Role1 = Own.get();
  }
  // The globals and the session slot point into this fixture, so they are cleared here, while the
  // members and the World session are still alive.
  ~SharkRaceModel() override {
    wb_Role1 = nullptr;
    wb_SceneCtrl = nullptr;
    SessionSlotRef(&THudState::wb_SmallMenu) = nullptr;
  }
  // One racer of the roster message as bytes: lane, id, colour, speed.
  static std::string Racer(uint8_t lane, int32_t id, uint8_t colour, double speed) {
    return std::string(1, static_cast<char>(lane)) + IntToBytes(static_cast<uint32_t>(id)) +
           std::string(1, static_cast<char>(colour)) + DoubleToWire(speed);
  }
  // One entry of the progress message: id, speed, section, distance. The section is a single byte
  // and the distance a word.
  static std::string Progress(int32_t id, double speed, uint8_t section, uint16_t distance) {
    return IntToBytes(static_cast<uint32_t>(id)) + DoubleToWire(speed) + std::string(1, static_cast<char>(section)) +
           WordToBytes(distance);
  }
  void Roster() {
    // Three leading bytes, then the racers. Their order in the message sets their index, not their
    // lane: kA is racer 0, the own character racer 1 and kB racer 2, which the tests below rely
    // on.
    Race.OnMessage(28, std::string{1, 2, 3} + Racer(2, kA, 1, 40) + Racer(1, kOwn, 2, 45) + Racer(3, kB, 4, 38));
  }
};

TEST_F(SharkRaceModel, TheRosterPlacesTheRacersInTheirLanes) {
  Roster();
  ASSERT_EQ(Race.RacerCount, 3);
  EXPECT_EQ(Race.OwnRacer, 1);
  EXPECT_EQ(Race.Racers[0].Name, "阿甲");
  EXPECT_EQ(Race.State, 1);
  // Three racers: lane y 90 + lane x 67 - 12 in states 1 and 4, x 72 in state 3.
  EXPECT_EQ(Race.Sprites[1]->Y, 90 + 67 - 12);
  EXPECT_EQ(Race.Sprites[2]->Y, 90 + 3 * 67 - 12);
  // The swim speed here is twice the speed of 40 from the roster.
  EXPECT_EQ(Race.Sprites[0]->SwimSpeed, 80);
  const struct {
    uint8_t State;
    int32_t Lane, Y;
  } lanes[] = {{1, 2, 90 + 2 * 67 - 12}, {4, 3, 90 + 3 * 67 - 12}, {3, 2, 90 + 2 * 72 - 12}, {2, 2, -12}};
  for (const auto& l : lanes) {
    Race.State = l.State;
    EXPECT_EQ(Race.LaneY(l.Lane, 3), l.Y) << int(l.State);
  }
  // More than five racers: the rest are ignored.
  std::string many = std::string{1, 1, 1};
  // Seven racers arrive after a roster of three. The sprites must be replaced and not added to,
  // which the count of five shows.
  for (int i = 0; i < 7; ++i) many += Racer(static_cast<uint8_t>(i), 30000 + i, 1, 10);
  Race.OnMessage(28, many);
  EXPECT_EQ(Race.RacerCount, 5);
  EXPECT_EQ(Race.Sprites.size(), 5u);
}

TEST_F(SharkRaceModel, TheDistanceToGoalIsShownInSteps) {
  // The rows fit 1000 for each section of 600, with 1500 left at the start of section 3, rounded
  // down to a multiple of 500. Section 2 at 300 leaves 2500 - 500 = 2000; section 1 at 1 is just
  // under 3500 and shows 3000. Past 600 the value stays at 500.
  const struct {
    int32_t Section, Distance, Shown;
  } cases[] = {{3, 0, 1500}, {1, 0, 3500}, {2, 300, 2000}, {2, 599, 1500}, {3, 600, 500}, {3, 601, 500}, {1, 1, 3000}};
  for (const auto& c : cases)
    EXPECT_EQ(TTol_SharkRace::DistanceToGoal(c.Section, c.Distance), c.Shown) << c.Section << " " << c.Distance;
}

TEST_F(SharkRaceModel, StandingsShareTiesAndLeaveAWithdrawnRacerOut) {
  Roster();
  // Section comes first and distance second. All three are in section 2, so kB leads with 300 and
  // the two at 100 tie.
  Race.OnMessage(32, Progress(kA, 40, 2, 100) + Progress(kOwn, 45, 2, 100) + Progress(kB, 38, 2, 300));
  EXPECT_EQ(Race.State, 3);
  EXPECT_EQ(Race.Racers[2].Rank, 1);
  EXPECT_EQ(Race.Racers[0].Rank, 2);
  EXPECT_EQ(Race.Racers[1].Rank, 2) << "equal racers share the better rank";
  EXPECT_EQ(Race.Rank, 2);
  // A distance of 100 in section 2 leaves about 2333, shown as 2000.
  EXPECT_EQ(Race.DistanceShown, 2000);
  EXPECT_EQ(Race.BackgroundIndex, 2);
  Race.OnMessage(31, IntToBytes(kB));
  EXPECT_EQ(Notices.back(), "乙乙乙乙乙乙乙乙乙放弃比赛！");
  Race.OnMessage(32, Progress(kA, 40, 2, 100) + Progress(kOwn, 45, 2, 100) + Progress(kB, 38, 3, 0));
  EXPECT_EQ(Race.Rank, 1) << "a racer that gave up is not counted against the others";
  EXPECT_EQ(Race.Racers[2].Rank, 1) << "but is still ranked";
  // An unknown id drops the rest of the message and the standings.
  Race.OnMessage(32, Progress(kA, 40, 3, 500) + Progress(99, 1, 1, 1) + Progress(kOwn, 45, 3, 500));
  // Entries are applied one by one, so kA's, ahead of the unknown id, took effect, while the own
  // entry behind it was not read and keeps its distance of 100.
  EXPECT_EQ(Race.Racers[0].Section, 3);
  EXPECT_EQ(Race.Racers[1].Distance, 100);
  EXPECT_EQ(Race.Rank, 1) << "not ranked again: the racer now ahead would push the own shark to second";
  // A section beyond 3 and a speed that is no number are dropped.
  Race.OnMessage(32, Progress(kOwn, std::numeric_limits<double>::infinity(), 9, 50));
  EXPECT_EQ(Race.Racers[1].Section, 2);
  // The bad speed becomes 0 and does not keep the earlier 45, whereas the bad section leaves the
  // old one in place.
  EXPECT_EQ(Race.Racers[1].Speed, 0);
}

TEST_F(SharkRaceModel, ResultLinesArePaddedAndThePrizeNeedsAStake) {
  Roster();
  // Each entry is an id followed by wins and losses. The unknown id 99 in the middle gets no line
  // and takes no place, so kB moves up to second.
  const std::string results = IntToBytes(kOwn) + WordToBytes(3) + WordToBytes(1) + IntToBytes(99) + WordToBytes(0) +
                              WordToBytes(0) + IntToBytes(kB) + WordToBytes(12) + WordToBytes(40);
  Race.OnMessage(33, results);
  EXPECT_EQ(Race.State, 4);
  EXPECT_EQ(Race.BackgroundIndex, 4);
  ASSERT_EQ(Race.ResultLines.size(), 5u);
  EXPECT_EQ(Race.ResultLines[0], "第一名  我" + std::string(15, ' ') + "  3胜1负");
  EXPECT_EQ(Race.ResultLines[1], "第二名  乙乙乙乙乙乙乙乙乙  12胜40负") << "18 bytes: no padding";
  EXPECT_EQ(Race.ResultLines[2], "");
  EXPECT_EQ(Race.ResultLines[4], "") << "no stake, no prize";
  // After the results the sharks swim at a new speed worked out from their own: 5 * 45 + 20 = 245
  // for the own racer.
  EXPECT_EQ(Race.Sprites[1]->SwimSpeed, 5 * 45 + 20);
  // The stake of 100 was set from the start; only with a currency kind does the prize line appear.
  // The same results are sent again because the lines are built when the message arrives.
  Scene.FRaceStakeKind = 2;
  Race.OnMessage(33, results);
  EXPECT_EQ(Race.ResultLines[4], "恭喜第一名获得娱乐币  200两");
}

TEST_F(SharkRaceModel, BitesWaitForTheirRacerAndAttacksAreTold) {
  Roster();
  Race.OnMessage(36, IntToBytes(kB));
  EXPECT_EQ(Race.BittenRacer, 2);
  // An id that is not in the race leaves the racer already noted as bitten.
  Race.OnMessage(36, IntToBytes(99));
  EXPECT_EQ(Race.BittenRacer, 2);
  // The attacker's id comes first and the victim's second, while the notice names the victim
  // first.
  Race.OnMessage(37, IntToBytes(kA) + IntToBytes(kB));
  EXPECT_EQ(Notices.back(), "乙乙乙乙乙乙乙乙乙 遭 阿甲咬伤速度减慢");
  EXPECT_TRUE(Race.Attack->Playing);
  const size_t told = Notices.size();
  Race.OnMessage(37, IntToBytes(kA) + IntToBytes(99));
  EXPECT_EQ(Notices.size(), told);
}

TEST_F(SharkRaceModel, TheStartRunStopsEverySharkOnceOnePassesTheLeftEdge) {
  Roster();
  // At most 400 frames of 20 ms, or 8 seconds, so a countdown that never ends fails the check
  // below instead of looping for ever.
  for (int f = 0; f < 400 && Race.State == 1; ++f) {
    wb_NowTime += 20;
    Race.Update();
  }
  ASSERT_EQ(Race.State, 2) << "the countdown ends";
  // Only the first sprite is watched. The loop ends in the frame it stops, and by then all the
  // others must have stopped too.
  for (int f = 0; f < 2000 && !Race.Sprites[0]->Stopped; ++f) {
    wb_NowTime += 20;
    Race.Update();
  }
  for (const auto& s : Race.Sprites) EXPECT_TRUE(s->Stopped);
  EXPECT_GT(Race.Gate->Frame, 0) << "the gate opens in the run";
  // The first progress message starts the race proper: it moves the state from 2 to 3 and lets the
  // stopped sharks swim again.
  Race.OnMessage(32, Progress(kA, 40, 1, 10) + Progress(kOwn, 45, 1, 20) + Progress(kB, 38, 1, 5));
  EXPECT_EQ(Race.State, 3);
  EXPECT_FALSE(Race.Own().Stopped);
  // The centre lies half a width past x 715, so the own shark's left edge is exactly there.
  EXPECT_EQ(Race.Sprites[1]->PosX, 715 + 61);
}

}  // namespace
