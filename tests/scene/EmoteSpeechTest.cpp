// Emotes and speech: the nine cases of an emote line (with the mended texts), the
// face's key and frame count, the chat line an emote puts out, the 2000 ms of a
// speech line, and the speech name's colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"

namespace {

using C = Twb_Man::TEmoteCase;

// Checks emotes and speech at two levels: the static functions that compose an emote's line, face
// key and frame count, and live characters that show them. The static tests walk tables of cases
// such as this one. The live tests put the own player and two others into a world, catch outgoing
// notices through a replaced sink, and set the global clock by hand to hit exact expiry times.
// Both the sink and the clock are shared globals, so the fixture saves them and puts them back.
struct TLineCase {
  int Emote;
  C Case;
  const char* Expected;
};

TEST(EmoteLine, NineCasesComposeActorTargetAndTexts) {
  const TLineCase cases[] = {
      {3, C::OtherOnOwn, "甲很用力的为你鼓掌，好感动喔！"},
      {4, C::OtherOnThird, "甲趴在乙肩膀上嚎啕大哭，把乙的肩膀都哭湿了。"},
      {4, C::OwnOnOther, "你趴在乙的肩膀上嚎啕大哭"},
      {3, C::OwnAlone, "啪啪啪啪啪啪啪..."},
      {1, C::OtherAlone, "甲的脸忽然红了起来，不知道是想到什么？"},
      {0, C::OwnOnSelf, "你因为自己的愚蠢而气的直跺脚。"},
      {2, C::OtherOnSelf, "甲对著自己说再见，难道他想抹脖子自刎？"},
      {9, C::OtherOnThird, "甲带著邪恶而神秘的奸笑上下打量著乙。"},
      {8, C::OtherOnThird, "甲边对乙勾勾手指头，边说：『过来～ 过来～』"},
      {13, C::OtherOnThird, "甲对乙大吼著：『猪头！猪头！猪头！！！』"},
      {20, C::OtherOnThird, "甲对著乙伤心的哭泣。"},
      {15, C::OwnAlone, "你的脸色一阵发青，『哇』的一声吐出一条蜥蜴。"},
      {0, C::OwnOnOther, "你气愤的注视著乙"},
      // Emote 26 has no texts and 27 only two: a line of names alone.
      {26, C::OtherAlone, "甲"},
      {27, C::OwnOnSelf, ""},
      {27, C::OtherOnOwn, "甲用崇拜的眼神注视著您说：『师父好！！』"},
  };
  for (const TLineCase& c : cases)
    EXPECT_EQ(Twb_Man::EmoteLine(c.Emote, c.Case, "甲", "乙"), c.Expected) << "emote " << c.Emote;
  // Numbers on either side of the range 0 to 27 give an empty line instead of reading outside the
  // texts.
  EXPECT_EQ(Twb_Man::EmoteLine(28, C::OwnAlone, "甲", "乙"), "");
  EXPECT_EQ(Twb_Man::EmoteLine(-1, C::OwnAlone, "甲", "乙"), "");
}

TEST(EmoteLine, FaceKeysAndFrameCounts) {
  const struct {
    int Emote;
    const char* Key;
    // The key's number is the emote plus one, padded to three digits: emote 8 gives "fce009". Past
    // the last emote the key is empty and the frame count 0.
    int Frames;
  } cases[] = {{0, "fce001", 4}, {8, "fce009", 4}, {9, "fce010", 4},  {15, "fce016", 4}, {16, "fce017", 5},
               {22, "fce023", 4}, {25, "fce026", 4}, {26, "fce027", 5}, {27, "fce028", 5}, {28, "", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Twb_Man::EmoteKey(c.Emote), c.Key) << c.Emote;
    EXPECT_EQ(Twb_Man::EmoteFrames(c.Emote), c.Frames) << c.Emote;
  }
}

class EmoteTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The sink captures this fixture, so it must be taken out again before the fixture is
    // destroyed. Lines accumulate in order, while channel, check flag and speaker keep only the
    // latest notice's values.
    FSaved = SetNoticeSink(TNoticeSink{nullptr, [this](const std::string& text, int channel, bool check, int speaker) {
                                         FLines.push_back(text);
                                         FChannel = channel;
                                         FCheck = check;
                                         FSpeaker = speaker;
                                       }});
    FSavedNow = wb_NowTime;
    // The ids 1, 2 and 3 given here are the targets the tests pass to PlayEmote.
    FOwn = AddOwn(1);
    FOther = Add(2);
    FThird = Add(3);
    FOwn->SetName("Me");
    FOther->SetName("Ann");
    FThird->SetName("Bob");
  }
  void TearDown() override {
    // The former sink returns before the world is torn down, so notices sent during teardown no
    // longer reach FLines.
    SetNoticeSink(FSaved);
    wb_NowTime = FSavedNow;
    WorldFixture::TearDown();
  }
  TNoticeSink FSaved;
  uint32_t FSavedNow = 0;
  std::vector<std::string> FLines;
  int FChannel = 0, FSpeaker = 0;
  bool FCheck = false;
  Twb_Man* FOwn = nullptr;
  Twb_Man* FOther = nullptr;
  Twb_Man* FThird = nullptr;
};

TEST_F(EmoteTest, AnEmoteShowsItsFaceAndPutsItsLineIntoChannel7) {
  wb_NowTime = 5000;
  // Ann acts on id 1, the own player, which picks the wording that addresses the player as "you".
  FOther->PlayEmote(3, 1);
  ASSERT_EQ(FLines.size(), 1u);
  EXPECT_EQ(FLines[0], std::string("Ann") + "很用力的为你鼓掌，好感动喔！");
  EXPECT_EQ(FChannel, 7);
  EXPECT_TRUE(FCheck);
  EXPECT_EQ(FSpeaker, -1);
  EXPECT_EQ(FOther->FEmoteShown, 1);
  EXPECT_EQ(FOther->FEmoteTime, 5000u);
  EXPECT_EQ(FOther->FEmoteFrames, 4);
}

TEST_F(EmoteTest, WhoActsOnWhomPicksTheCase) {
  FOther->PlayEmote(4, 3);
  FOwn->PlayEmote(0, 2);
  FOwn->PlayEmote(0, 1);
  FOther->PlayEmote(2, 2);
  // Target 0 means nobody, so the line is the one for acting alone.
  FOwn->PlayEmote(3, 0);
  // A target that has left the map has an empty name.
  FOther->PlayEmote(0, 99);
  // The final entry ends right after the verb: id 99 still counts as a target, so the two-person
  // text is used with an empty name in it.
  const std::vector<std::string> expected = {
      std::string("Ann") + "趴在" + "Bob" + "肩膀上嚎啕大哭，把" + "Bob" + "的肩膀都哭湿了。",
      std::string("你气愤的注视著") + "Ann",
      "你因为自己的愚蠢而气的直跺脚。",
      std::string("Ann") + "对著自己说再见，难道他想抹脖子自刎？",
      "啪啪啪啪啪啪啪...",
      std::string("Ann") + "气愤的注视著",
  };
  EXPECT_EQ(FLines, expected);
}

TEST_F(EmoteTest, AnEmoteAbove27DoesNothing) {
  FOther->PlayEmote(28, 1);
  FOther->PlayEmote(255, 0);
  EXPECT_TRUE(FLines.empty());
  // The number is rejected before the face is set as well, so neither a chat line nor a face
  // appears.
  EXPECT_EQ(FOther->FEmoteShown, 0);
}

TEST_F(EmoteTest, SpeechEndsAfter2000MsAndASecondLineRestartsIt) {
  wb_NowTime = 10'000;
  FOther->ShowSpeech("hello", false);
  EXPECT_EQ(FOther->FSpeechDX, -83);
  EXPECT_EQ(FOther->FSpeechDY, -118);
  wb_NowTime = 11'500;
  FOther->ShowSpeech("again", false);
  // Exactly 2000 ms after the second line it is still shown, and it goes one millisecond later.
  // Counted from the first line, 3500 ms would have passed, so this also proves the restart.
  wb_NowTime = 13'500;
  FOther->Tick();
  EXPECT_EQ(FOther->FSpeechText, "again");
  wb_NowTime = 13'501;
  FOther->Tick();
  EXPECT_EQ(FOther->FSpeaking, 0);
  EXPECT_EQ(FOther->FSpeechText, "");
}

TEST_F(EmoteTest, SpeechNameColourFollowsCrimeAndMorality) {
  FOther->FMorality = 0;
  EXPECT_EQ(FOther->SpeechNameColour(), 0xFFE0);
  FOther->FMorality = 1;
  EXPECT_EQ(FOther->SpeechNameColour(), 0xFFFF);
  FOther->FMorality = -1;
  EXPECT_EQ(FOther->SpeechNameColour(), 0x07FF);
  // Morality is still -1 here, so the changed colour shows that crime marks take precedence over
  // it.
  FOther->FCrimeMarks = 1;
  EXPECT_EQ(FOther->SpeechNameColour(), 0xF800);
}

TEST_F(EmoteTest, SomeItemsStartAMartialArtEffectFor45Seconds) {
  wb_NowTime = 777;
  FOther->StartKongFuEffectByItem(40305);
  EXPECT_EQ(FOther->FKongFuShown, 1);
  EXPECT_EQ(FOther->FKongFuNo, 900004);
  EXPECT_EQ(FOther->FKongFuDX, -1);
  EXPECT_EQ(FOther->FKongFuDY, -35);
  EXPECT_EQ(FOther->FKongFuStart, 777u);
  EXPECT_EQ(FOther->FKongFuDuration, 45'000u);
  // A neighbouring item number that has no effect leaves the character untouched.
  FThird->StartKongFuEffectByItem(40307);
  EXPECT_EQ(FThird->FKongFuShown, 0);
  // Each painted frame checks the time.
  wb_NowTime = 777 + 44'999;
  FOther->Paint(0, 0);
  EXPECT_EQ(FOther->FKongFuShown, 1);
  // The effect is gone at exactly 45,000 ms, unlike a speech line, which survives the tick at its
  // exact limit.
  wb_NowTime = 777 + 45'000;
  FOther->Paint(0, 0);
  EXPECT_EQ(FOther->FKongFuShown, 0);
}

}  // namespace
