// The map's event tables and texts, events starting into the effect queue, the
// follow-up of a fight or game, and the scripted dialogue an event plays on a manual
// clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "EventWorld.h"
#include "engine/Folders.h"
#include "fixtures/EventTableWriter.h"
#include "fixtures/MrgWriter.h"
#include "support/TempFolder.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/Player.h"

namespace {

using namespace fixtures;

// Builds a condition's opening: kind and a become one raw byte each, followed by the already
// encoded lists. Going through std::string(1, char) keeps a zero byte, which a literal read as a C
// string would end at.
std::string Tagged(uint8_t kind, uint8_t a, const std::string& lists) {
  return std::string(1, static_cast<char>(kind)) + std::string(1, static_cast<char>(a)) + lists;
}

// Adds a recorder for game notices to the event world, so a test can compare the texts shown, in
// order, in Notices. The vector starts empty for each test because gtest makes a new fixture
// object every time.
class EventPack : public TEventWorld {
 protected:
  void SetUp() override {
    TEventWorld::SetUp();
    // The sink captures this, so it must not outlive the fixture; the previous sink is kept for
    // TearDown. It goes in after the base set-up, so Notices holds only what is shown once the
    // world exists.
    OldSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
  }
  void TearDown() override {
    // Put back before the world is freed, so a notice raised while freeing goes to the old sink
    // and not into this fixture.
    SetNoticeSink(OldSink);
    TEventWorld::TearDown();
  }
  TNoticeSink OldSink;
  std::vector<std::string> Notices;
};

TEST_F(EventPack, ReadsEventsConditionsOfEveryShapeAndEffects) {
  // Conditions of several payload shapes come before the effects; reading past each
  // of them exactly is what lets the effects be found at all.
  std::string items = std::string(1, 0) + I32Bytes(1).substr(0, 4) + std::string(6, '\x01');  // tag 0, one item
  // An item list takes 1 + 4 + 6 = 11 bytes (tag, count, one entry), a skill list 1 + 4 + 10 = 15.
  // A reader using the wrong entry size would start the next list at the wrong byte.
  std::string skills = std::string(1, 1) + I32Bytes(1) + std::string(10, '\x02');            // tag 1, one skill
  // The first condition chains three lists: tag 2 with a count of 0 and so no entries, then the
  // item and skill lists, closed by 0xFF. The kind 8 entry has a count of 2 over 12 bytes, 6 for
  // each attribute, and kind 40 is its kind byte alone.
  const std::vector<std::string> conditions = {
      Tagged(1, 7, std::string(1, 2) + I32Bytes(0) + items + skills + "\xFF"),
      std::string(1, 5) + std::string(1 + 18, '\x03'),
      std::string(1, 6) + std::string(10, '\xFF'),
      std::string(1, 7) + std::string(24, '\x04'),
      std::string(1, 8) + "\x01" + I32Bytes(2) + std::string(12, '\x05'),
      std::string(1, 9) + "\x01",
      std::string(1, 22) + std::string(12, '\x06'),
      std::string(1, 23) + I32Bytes(1) + std::string(6, '\x07'),
      std::string(1, 32) + std::string(20, '\x08'),
      std::string(1, 40),
  };
  // An effect's place here is its id in the checks below, so inserting one shifts every t[n] after
  // it. Strings holding a zero byte are given their length, since a plain literal would stop at
  // it.
  std::vector<TEventEffectSpec> effects = {
      TextLinesEffect(1, {5, -1, 6}),
      {3, I32Bytes(1305) + I32Bytes(12) + I32Bytes(30) + "\x04"},
      {9, I32Bytes(77) + I32Bytes(2) + I32Bytes(78) + I32Bytes(4) + I32Bytes(79) + I32Bytes(5)},
      OneValueEffect(11, 3),
      {13, I32Bytes(1) + I32Bytes(2) + std::string(1, '\x01')},
      {27, I32Bytes(35) + I32Bytes(9)},
      {28, I32Bytes(1) + std::string("\x02\x00", 2) + I32Bytes(80)},
      {35, I32Bytes(680) + I32Bytes(1)},
      BattleEffect(5601, 2, 3, 1, 0, {{46099, "武馆教头", 1, 5}}, 9, 44, {{1, 7, 0, 0, 0}}, {{2, 0, 200, 0, 0}}),
      {5, std::string("\x01\x02", 2) + std::string(1, 2) + I32Bytes(1) + std::string(6, '\0') + "\xFF"},
  };
  // Each event gives its name, status, condition ids and effect ids. Event b has no condition and
  // names effect 8, the battle.
  const std::vector<TEventSpec> events = {{"a", 1, {0, 1}, {0, 1}}, {"b", 2, {}, {8}}};
  Pack().ReadMapEvents(BuildEventData(events, conditions, effects));

  ASSERT_EQ(Pack().FEvents.size(), 2u);
  EXPECT_TRUE(Pack().FEvents[0].On);
  EXPECT_FALSE(Pack().FEvents[1].On) << "status 2 is off";
  EXPECT_EQ(Pack().FConditions.size(), conditions.size());
  ASSERT_EQ(Pack().FEffectTable.size(), effects.size());
  const auto& t = Pack().FEffectTable;
  EXPECT_EQ(t[0].FLines, (std::vector<int32_t>{5, -1, 6}));
  EXPECT_EQ(t[1].FMap, 1305);
  EXPECT_EQ(t[1].FY, 30);
  EXPECT_EQ(t[1].FDir, 4);
  ASSERT_EQ(t[2].FReplies.size(), 2u);
  EXPECT_EQ(t[2].FP1, 77);
  // The kind 9 payload is 77, the count 2, then the pairs 78, 4 and 79, 5: the second number of
  // each pair ends up in FChoices.
  EXPECT_EQ(t[2].FChoices, (std::vector<int32_t>{4, 5}));
  // The field a value lands in depends on the kind: the single value of kind 11 goes to FP2, while
  // that of kind 14 goes to FP1.
  EXPECT_EQ(t[3].FP2, 3) << "start event V1";
  EXPECT_EQ(t[4].FF1, 0) << "flag F1 is set only by a 0 byte";
  EXPECT_EQ(t[5].FP1, 35);
  EXPECT_EQ(t[5].FP2, 9);
  ASSERT_EQ(t[6].FChoiceList.size(), 1u);
  // The key is two bytes wide, low byte first: 02 00 gives 2. Read as one byte, it would leave the
  // 00 to be taken for the start of the next value.
  EXPECT_EQ(t[6].FChoiceList[0].Key, 2);
  EXPECT_EQ(t[7].FP2, 680) << "the aura's value";
  const TFep_War& w = t[8].FWar;
  EXPECT_EQ(w.Map, 5601);
  EXPECT_EQ(w.Win, 2);
  EXPECT_EQ(w.Lose, 3);
  ASSERT_EQ(w.Npcs.size(), 1u);
  EXPECT_EQ(w.Npcs[0].Name, "武馆教头");
  EXPECT_EQ(w.Npcs[0].Count, 5);
  // The fight number equals the number of the battle's only combatant, 46099.
  EXPECT_EQ(t[8].FFightNo, 46099);
  EXPECT_EQ(w.BattleByte, 9);
  EXPECT_EQ(w.OptionValue, 44);
  EXPECT_EQ(t[9].FB2, 2);
  // The id must equal the table index, because a queued effect is later looked up again by its
  // FId.
  for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].FId, static_cast<int32_t>(i));
}

// Uses plain TEST, without the event world, because it builds its own pack on a temporary data
// folder. The text value tells which archive answered: 3 for EvtMrg3, 2 for EvtMrg2. Map 7 is in
// both and gives 3, map 8 only in EvtMrg2 and gives 2.
TEST(EventArchives, TheMapsEventsComeFromTheThirdArchiveFirstAndTheTextsWithThePack) {
  TTempFolder tmp;
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  const auto entry = [](int32_t text) { return BuildEventEntry({{"e", 1, {}, {0}}}, {}, {OneValueEffect(14, text)}); };
  ASSERT_TRUE(WriteMrg(tmp.Real("pic/EvtMrg3.mrg"), {{"0007", entry(3)}}));
  ASSERT_TRUE(WriteMrg(tmp.Real("pic/EvtMrg2.mrg"), {{"0007", entry(2)}, {"0008", entry(2)}}));
  ASSERT_TRUE(WriteMrg(tmp.Real("pic/TextMrg.mrg"), {{"Text", BuildTextTable({{4, "四"}})}}));
  {
    // The folder and the archives must be in place by now: the text is there right after
    // construction, with no load call in between. The inner block ends the pack before the old
    // folder returns.
    TFep_EventPack pack;
    EXPECT_EQ(pack.GetText(4), "四");
    pack.LoadMapObjects(7);
    ASSERT_EQ(pack.FEffectTable.size(), 1u);
    EXPECT_EQ(pack.FEffectTable[0].FP1, 3);
    pack.LoadMapObjects(8);
    // Still one effect and not two: loading a map replaces the tables of the map before.
    ASSERT_EQ(pack.FEffectTable.size(), 1u);
    EXPECT_EQ(pack.FEffectTable[0].FP1, 2);
    pack.LoadMapObjects(9);  // in neither: no events
    EXPECT_TRUE(pack.FEvents.empty());
    EXPECT_TRUE(pack.FEffectTable.empty());
  }
  wb_DataFolder = saved;
}

// Slot 0 is asked before slot 1, whatever order they were read in. Id 7 is in both and comes from
// slot 0; id 9 is missing there and falls through to slot 1. An id in neither gives an empty text.
TEST_F(EventPack, TextsComeFromTheSecondTableFirst) {
  ASSERT_TRUE(Pack().ReadTexts(0, BuildTextTable({{7, "新的"}, {8, "只在第二"}})));
  ASSERT_TRUE(Pack().ReadTexts(1, BuildTextTable({{7, "旧的"}, {9, "只在第一"}})));
  EXPECT_EQ(Pack().GetText(7), "新的");
  EXPECT_EQ(Pack().GetText(8), "只在第二");
  EXPECT_EQ(Pack().GetText(9), "只在第一");
  EXPECT_EQ(Pack().GetText(-1), "");
  EXPECT_EQ(Pack().GetText(10), "");
}

TEST_F(EventPack, StartingAnEventQueuesItsEffectsWithTheirSourceEvenWhenOff) {
  // The effect list 1, 0, 7 is deliberately out of table order: the queue must follow the event's
  // list, so the dialogue, effect 1, comes first.
  Pack().ReadMapEvents(BuildEventData({{"a", 0, {}, {1, 0, 7}}}, {},
                                      {OneValueEffect(14, 70), TextLinesEffect(21, {1, 2})}));
  TObject source;
  EXPECT_TRUE(Pack().StartEvent(0, &source));
  ASSERT_EQ(Scene->FEffectCount, 2) << "effect 7 does not exist and is passed over";
  EXPECT_EQ(Scene->FEffects[0]->FKind, 21);
  EXPECT_EQ(Scene->FEffects[0]->FId, 1);
  EXPECT_EQ(Scene->FEffects[0]->FEvent, 0);
  EXPECT_EQ(Scene->FEffects[1]->FP1, 70);
  // FEffectSources runs parallel to FEffects: the same index gives an effect and the object that
  // started it.
  EXPECT_EQ(Scene->FEffectSources[1], &source);
  EXPECT_EQ(Pack().Source(), &source);
  EXPECT_FALSE(Pack().StartEvent(1, &source)) << "no such event";
  EXPECT_FALSE(Pack().StartEvent(-1, &source));
  EXPECT_EQ(Scene->FEffectCount, 2);
  // A freed source is forgotten by the queue and the pack alike.
  Scene->ForgetObject(&source);
  EXPECT_EQ(Pack().Source(), nullptr);
  EXPECT_EQ(Scene->FEffectSources[0], nullptr);
}

// The merchant check is made when the service effect's turn comes in the list, not before the
// event starts. With figure 1 effect 0 is already queued when effect 1 is refused, so StartEvent
// returns false with one effect left behind.
TEST_F(EventPack, AMerchantServiceNeedsAMerchant) {
  Pack().ReadMapEvents(BuildEventData({{"a", 1, {}, {0, 1}}}, {}, {OneValueEffect(14, 70), {27, I32Bytes(35) + I32Bytes(0)}}));
  wb_ManManager->FOwnMan->SetFigure(1);
  EXPECT_FALSE(Pack().StartEvent(0, nullptr));
  EXPECT_EQ(Notices, (std::vector<std::string>{"你不是商人"}));
  EXPECT_EQ(Scene->FEffectCount, 1) << "what came before stays queued";
  // Without this the effect left from the refused start would make the count below 3.
  Scene->ClearEffects();
  wb_ManManager->FOwnMan->SetFigure(12);
  EXPECT_TRUE(Pack().StartEvent(0, nullptr));
  EXPECT_EQ(Scene->FEffectCount, 2);
}

TEST_F(EventPack, AFollowUpStartsTheEventOfItsOutcomeForTheRememberedSource) {
  // Effect 0 is a game's with follow-ups 1 (won) and 2 (lost); effect 1 has none.
  Pack().ReadMapEvents(BuildEventData({{"start", 1, {}, {0}}, {"won", 1, {}, {2}}, {"lost", 1, {}, {3}}}, {},
                                      {{26, I32Bytes(2) + I32Bytes(1) + I32Bytes(2)},
                                       {26, I32Bytes(2) + I32Bytes(-1) + I32Bytes(-1)},
                                       OneValueEffect(14, 100), OneValueEffect(14, 200)}));
  TObject source;
  Pack().StartEvent(0, &source);
  // Empties the queue but not the pack's memory of the source, which the follow-ups below still
  // have to receive.
  Scene->ClearEffects();
  struct Case {
    int32_t outcome, effect, text;  // the notice text queued, 0 none
  };
  // Outcome 1 of effect 0 names event 1, whose only effect is 2, with text 100; outcome 0 goes
  // through event 2 to effect 3 and text 200. The others queue nothing: an outcome that is
  // neither, a follow-up of -1, and effect ids past and before the table.
  const Case cases[] = {{1, 0, 100}, {0, 0, 200}, {2, 0, 0}, {1, 1, 0}, {1, 3200, 0}, {0, -1, 0}};
  for (const Case& c : cases) {
    Scene->ClearEffects();
    Pack().ContinueEvent(c.outcome, c.effect);
    if (c.text == 0) {
      EXPECT_EQ(Scene->FEffectCount, 0) << c.outcome << " " << c.effect;
      continue;
    }
    ASSERT_EQ(Scene->FEffectCount, 1) << c.outcome << " " << c.effect;
    EXPECT_EQ(Scene->FEffects[0]->FP1, c.text);
    EXPECT_EQ(Scene->FEffectSources[0], &source);
  }
}

TEST_F(EventPack, AGameStartedByAnEventGoesOnWithTheFollowUpOfItsResult) {
  // Event 0 starts a game whose won and lost follow-ups are events 1 and 2.
  Pack().ReadMapEvents(BuildEventData({{"game", 1, {}, {0}}, {"won", 1, {}, {1}}, {"lost", 1, {}, {2}}}, {},
                                      {{26, I32Bytes(2) + I32Bytes(1) + I32Bytes(2)}, OneValueEffect(14, 100),
                                       OneValueEffect(14, 200)}));
  TObject source;
  for (int32_t result : {1, 0}) {
    Scene->ClearEffects();
    ASSERT_TRUE(Pack().StartEvent(0, &source));
    Scene->StartSmallGame(3);
    // Set before EndSmallGame, which picks the follow-up from this global: 1 takes the won event,
    // 0 the lost one.
    wb_SmallGameResult = result;
    Scene->EndSmallGame();
    ASSERT_EQ(Scene->FEffectCount, 1) << "the game's effect left, its follow-up came";
    EXPECT_EQ(Scene->FEffects[0]->FP1, result == 1 ? 100 : 200);
    EXPECT_EQ(Scene->FEffectSources[0], &source);
    wb_NowTime += 10'000;
  }
  wb_SmallGameResult = 0;
}

// FTalkTurn is 0 outside a dialogue, 1 when the own figure speaks next and 2 when the NPC does. A
// sets it to 1 and B to 2; the -1 swaps it back to the own figure, who says C and leaves it at 2.
// Without the -1, C would be the NPC's.
TEST_F(EventPack, AnEventsDialogueAlternatesBetweenItsNpcAndTheOwnFigure) {
  ASSERT_TRUE(Pack().ReadTexts(0, BuildTextTable({{1, "A"}, {2, "B"}, {3, "C"}})));
  Pack().ReadMapEvents(BuildEventData({{"talk", 1, {}, {0, 1}}}, {}, {TextLinesEffect(21, {1, 2, -1, 3}), OneValueEffect(14, 1)}));
  Twb_NPC npc;
  Twb_Man& own = *wb_ManManager->FOwnMan;
  ASSERT_TRUE(Pack().StartEvent(0, &npc));

  Scene->Tick();  // the head runs: the NPC's line at once
  EXPECT_EQ(npc.FBubbleText, "A");
  EXPECT_EQ(Scene->FTalkTurn, 1);
  EXPECT_EQ(Scene->FEffectCount, 2) << "the dialogue holds the queue";
  Scene->Tick();  // the bubble is still up
  EXPECT_EQ(own.FSpeechText, "");

  // The test ends the bubble by hand instead of moving the clock; until it is down, a tick says no
  // further line.
  npc.FBubbleShown = 0;  // the NPC's bubble is over
  Scene->Tick();
  EXPECT_EQ(own.FSpeechText, "B");
  EXPECT_EQ(Scene->FTalkTurn, 2);

  own.FSpeaking = 0;
  Scene->Tick();  // the empty line swaps the turn: C is the own figure's again
  EXPECT_EQ(own.FSpeechText, "C");
  EXPECT_EQ(npc.FBubbleText, "A");
  EXPECT_EQ(Scene->FTalkTurn, 2);

  own.FSpeaking = 0;
  Scene->Tick();  // no line left: the dialogue leaves the queue, the notice runs next
  EXPECT_EQ(Scene->FTalkTurn, 0);
  Scene->Tick();
  EXPECT_EQ(Scene->FEffectCount, 0);
  // Only the notice effect reaches the sink; the spoken lines go to the bubble and speech texts
  // alone. The A here is text 1 shown by effect 1.
  EXPECT_EQ(Notices, (std::vector<std::string>{"A"}));
}

TEST_F(EventPack, AnNpcFreedInTheDialogueIsSkipped) {
  ASSERT_TRUE(Pack().ReadTexts(0, BuildTextTable({{1, "A"}, {2, "B"}, {3, "C"}})));
  Pack().ReadMapEvents(BuildEventData({{"talk", 1, {}, {0}}}, {}, {TextLinesEffect(21, {1, 2, 3})}));
  // Held by pointer so that the NPC can be destroyed in mid-dialogue, while the effect is still
  // queued with it as source.
  auto npc = std::make_unique<Twb_NPC>();
  Twb_Man& own = *wb_ManManager->FOwnMan;
  ASSERT_TRUE(Pack().StartEvent(0, npc.get()));
  Scene->Tick();
  EXPECT_EQ(npc->FBubbleText, "A");
  npc.reset();  // freed while the dialogue runs
  // B follows at once though nobody took down the NPC's bubble: a speaker that is gone no longer
  // holds up the dialogue.
  Scene->Tick();
  EXPECT_EQ(own.FSpeechText, "B");
  own.FSpeaking = 0;
  Scene->Tick();  // C belongs to the freed NPC: said by nobody, and the dialogue goes on
  // The unsaid line still uses up its turn, from 2 back to 1, so the next tick finds no line left
  // and empties the queue.
  EXPECT_EQ(Scene->FTalkTurn, 1);
  Scene->Tick();
  EXPECT_EQ(Scene->FEffectCount, 0);
}

}  // namespace
