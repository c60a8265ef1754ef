// The shows the server starts over the map, through the stage's dispatcher: the
// fireworks message (177), the wedding announcement (174/6, 174/13), a sky lantern
// (184/1), the light overlays (50/130) and the barbecue window (184/26-28).
#include <gtest/gtest.h>

#include <string>

#include "WorldStageFixture.h"
#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "features/outdoor/Ozm_Barbecue.h"
#include "fixtures/FlashPicWriter.h"
#include "fixtures/MrgWriter.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "support/OwnSender.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "support/ByteString.h"
#include "support/TempFolder.h"
#include "world/FlashPicManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SingleFlashPicDraw.h"
#include "world/cs_AirLightManager.h"
#include "features/outdoor/OutdoorState.h"

namespace {

using worldstage::U16;
using worldstage::U32;

// Runs server messages through the stage's dispatcher with Handle, giving the message number and
// its payload, then reads the state they leave in the map, the world's managers and the note form.
// Notices are cleared at the start so that LastNotice reflects the test's own messages. A live
// sender is made when none exists, and FOwnSender remembers that, so TearDown frees just what
// SetUp made, before the stage beneath it goes.
struct ShowMessages : WorldStage {
  void SetUp() override {
    WorldStage::SetUp();
    if (wb_NoteForm) wb_NoteForm->FMessages.clear();
    if (!wb_MsgSender) {
      MakeLiveSender();
      FOwnSender = true;
    }
  }
  void TearDown() override {
    if (FOwnSender) {
      FreeLiveSender();
    }
    WorldStage::TearDown();
  }
  bool FOwnSender = false;
  // Gives an empty string when there is no note form or no notice, so a missing notice shows up as
  // a failed comparison rather than a crash.
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  // Registers a player record with a name, which is what the messages look names up in. It puts no
  // figure on the map; AddOther does that.
  Twb_Player* Known(int32_t id, const std::string& name) {
    Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->AddPlayer(id));
    p->SetName(name);
    return p;
  }
  // A reference to the map's live show, so assigning a fresh TFireworkShow resets it between
  // messages.
  TFireworkShow& show() { return wb_MapCtrl->FFireworks; }
};

// The style is set to 2 beforehand to prove that each kind overwrites it: kind 4 resets it to 0
// and kind 5 takes its last byte, 3. Kind 7 leaves the show off.
TEST_F(ShowMessages, TheFireworksMessageStartsTheShowByItsKind) {
  const struct {
    std::string Payload;
    uint8_t On;
    int16_t Wave;
    uint8_t Style;
  } cases[] = {
      {OneByte(4), 1, 0, 0},
      {OneByte(5) + U32(0) + U32(0) + OneByte(1) + OneByte(3), 1, 0, 3},
      {OneByte(7), 0, 0, 0},
  };
  for (const auto& c : cases) {
    show() = TFireworkShow{};
    show().Style = 2;
    Handle(177, c.Payload);
    EXPECT_EQ(show().On, c.On) << int{c.Payload[0]};
    EXPECT_EQ(show().WaveCount, c.Wave) << int{c.Payload[0]};
    EXPECT_EQ(show().Style, c.Style) << int{c.Payload[0]};
  }
  show() = TFireworkShow{};
  Handle(177, OneByte(6));
  EXPECT_EQ(show().On, 1);
  // Kind 6 carries no style and the handler picks one, so the range 1 to 3 is checked instead of a
  // value.
  EXPECT_GE(show().Style, 1);
  EXPECT_LE(show().Style, 3);
}

TEST_F(ShowMessages, KindOneLaunchesOneGroupAtItsMapPoint) {
  show() = TFireworkShow{};
  // The view is remembered because a launch at a map point must not scroll the map.
  const int32_t vx = wb_MapCtrl->FViewX, vy = wb_MapCtrl->FViewY;
  Handle(177, OneByte(1) + U32(1300) + U32(800) + OneByte(3) + OneByte(4));
  EXPECT_EQ(show().On, 1);
  EXPECT_EQ(show().WaveCount, 1000);
  const TFireworkGroup& g = show().Groups[0];
  EXPECT_EQ(g.Kind, 4);     // the colour byte picks the spark kind
  EXPECT_EQ(g.Spread, 5);   // the kind byte the size class
  EXPECT_EQ(g.SparkCount, 40);
  ASSERT_FALSE(g.Sparks.empty());
  EXPECT_EQ(wb_MapCtrl->FViewX, vx);
  EXPECT_EQ(wb_MapCtrl->FViewY, vy);
  // One message fills one group; the next stays unused.
  EXPECT_EQ(show().Groups[1].Kind, 0);
  // Values outside 1..5 launch nothing.
  show() = TFireworkShow{};
  Handle(177, OneByte(1) + U32(1300) + U32(800) + OneByte(0) + OneByte(9));
  EXPECT_EQ(show().Groups[0].Kind, 0);
}

// Positions the u32 fields carry past any map (whose pixels fit a u16) are refused
// where they enter, with one error-log line each, before a sum with the view origin
// or a drawing offset could overflow; the view stands where it has followed the
// figure to x 800.
TEST_F(ShowMessages, PositionsBeyondEveryMapPlaceNothing) {
  *SessionSlot(&TWorldState::wb_AirLightManager) = Tcs_AirLightManager();  // the world's lantern table, empty
  TLogCapture log;
  // A lantern message naming sender 9, who is not registered here, so its position comes from the
  // message and not from a figure.
  const auto lantern = [](uint32_t x, uint32_t y) {
    return OneByte(1) + U16(40499) + U16(1000) + U32(9) + U32(x) + U32(y) + std::string("ABCDEFGH") + "Far";
  };
  // Every pair has at least one coordinate above 0xFFFF. The values with the top bit set would
  // turn negative as signed numbers, and 0x10000 is the first one past the limit.
  for (const auto& [x, y] : {std::pair<uint32_t, uint32_t>{0x80000000u, 800}, {800, 0x80000000u}, {0xFFFFFFFFu, 0},
                             {0x7FFFFFFFu, 0x7FFFFFFFu}, {0x10000, 10}}) {
    show() = TFireworkShow{};
    wb_MapCtrl->FViewX = 800;
    Handle(177, OneByte(1) + U32(x) + U32(y) + OneByte(3) + OneByte(4));
    EXPECT_EQ(show().On, 0) << x << "," << y;
    EXPECT_EQ(show().Groups[0].Kind, 0) << x << "," << y;
    Handle(177, OneByte(2) + U32(x) + U32(y) + OneByte(3) + OneByte(0) + "fire");
    Handle(184, lantern(x, y));
    EXPECT_EQ(SessionSlot(&TWorldState::wb_AirLightManager)->Count(), 0) << x << "," << y;
    // Runs a frame after the refused messages, so anything placed in spite of the checks would be
    // moved and drawn.
    TickAt(wb_NowTime + 500);
  }
  int refused = 0;
  for (const std::string& line : log.Lines) refused += line.find("lies on no map") != std::string::npos;
  // Five positions, each sent in three messages (two fireworks kinds and a lantern), give 15
  // lines.
  EXPECT_EQ(refused, 15);
  // The largest position still places.
  Handle(177, OneByte(1) + U32(0xFFFF) + U32(0xFFFF) + OneByte(3) + OneByte(4));
  EXPECT_EQ(show().Groups[0].Kind, 4);
  Handle(184, lantern(0xFFFF, 0xFFFF));
  ASSERT_NE(SessionSlot(&TWorldState::wb_AirLightManager), nullptr);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_AirLightManager)->GetByIndex(0)->FX, 0xFFFF);
  // Drawing at the largest accepted position has to get through a frame as well.
  TickAt(wb_NowTime + 500);
}

// The fireworks and the notice come with every wedding of two known players; the flight also needs
// the pet 52016 on the figure of the second one named. The pass without the pet runs first, so no
// pet from the other pass can carry over.
TEST_F(ShowMessages, AWeddingOfTwoKnownPlayersStartsTheShowAndWithTheMagpieTheFlight) {
  Known(20001, "A");
  Known(20002, "B");
  for (bool magpie : {false, true}) {
    // Both shows are reset, or the second pass could succeed on what the first one left.
    show() = TFireworkShow{};
    wb_MapCtrl->FWedding.On = 0;
    Twb_Man* groom = AddOther(20002);
    ASSERT_NE(groom, nullptr);
    if (magpie) groom->SetPet(52016, "x");
    Handle(174, OneByte(6) + U32(20001) + U32(20002));
    EXPECT_EQ(show().On, 1);
    EXPECT_EQ(show().WaveCount, 0);
    EXPECT_EQ(show().OpeningPending, 1);
    EXPECT_EQ(wb_MapCtrl->FWedding.On, magpie ? 1 : 0);
    EXPECT_EQ(LastNotice(), "恭喜A与B结婚");
  }
}

// One unknown id is enough to drop the whole announcement, fireworks included. Kind 13 carries no
// ids, so it has nothing to look up and starts its show with the wave count at 65.
TEST_F(ShowMessages, AWeddingWithAnUnknownPlayerShowsNothing) {
  Known(20001, "A");
  show() = TFireworkShow{};
  wb_NoteForm->FMessages.clear();
  Handle(174, OneByte(6) + U32(20001) + U32(29999));
  EXPECT_EQ(show().On, 0);
  EXPECT_TRUE(wb_NoteForm->FMessages.empty());
  Handle(174, OneByte(13));
  EXPECT_EQ(show().On, 1);
  EXPECT_EQ(show().WaveCount, 65);
}

// The name of a registered sender wins over the text in the message. For an unknown sender that
// text is used, with the blanks round it trimmed.
TEST_F(ShowMessages, ASkyLanternRisesWithTheSendersName) {
  Known(20001, "Known");
  *SessionSlot(&TWorldState::wb_AirLightManager) = Tcs_AirLightManager();  // the world's lantern table, empty
  // The fixed part is 17 bytes, then come eight bytes of label; whatever follows the label is the
  // name.
  const auto lantern = [](uint32_t sender, const std::string& name) {
    return OneByte(1) + U16(40499) + U16(1000) + U32(sender) + U32(1250) + U32(950) + std::string("ABCDEFGH") + name;
  };
  Handle(184, lantern(20001, "ignored"));
  ASSERT_NE(SessionSlot(&TWorldState::wb_AirLightManager), nullptr);
  Handle(184, lantern(9, "  Stranger  "));
  const Tcs_AirLight* a = SessionSlot(&TWorldState::wb_AirLightManager)->GetByIndex(0);
  const Tcs_AirLight* b = SessionSlot(&TWorldState::wb_AirLightManager)->GetByIndex(1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->FSender, "Known");
  EXPECT_EQ(b->FSender, "Stranger");
  EXPECT_EQ(a->FLabel, "ABCDEFGH");
  EXPECT_EQ(a->FSprite, 42004);
  EXPECT_EQ(a->FX, 1250);
  EXPECT_EQ(a->FY, 950);
  EXPECT_EQ(a->FMap, 1000);
  // The start time lies 20 before the current frame time, so a new lantern already has a little
  // age.
  EXPECT_EQ(a->FStartTime, wb_NowTime - 20);
  // A message cut inside the label adds nothing.
  Handle(184, lantern(9, "x").substr(0, 20));
  // Twenty bytes hold the 17 fixed ones and three of the label's eight, so the message is refused
  // and the third place stays empty.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_AirLightManager)->GetByIndex(2), nullptr);
}

// A known rider of a cart: the lantern rises at the cart, on the rider's map.
TEST_F(ShowMessages, ALanternOfACartRiderRisesAtTheCart) {
  Known(20001, "Rider");
  *SessionSlot(&TWorldState::wb_AirLightManager) = Tcs_AirLightManager();
  ASSERT_NE(wb_CartManager, nullptr);
  const int32_t slot = wb_CartManager->AddCart(77);
  ASSERT_GE(slot, 0);
  // CartAt takes the slot AddCart returned, while the rider's FOnCartId below holds the cart's id,
  // 77.
  wb_CartManager->CartAt(slot)->FX = 640;
  wb_CartManager->CartAt(slot)->FY = 480;
  Twb_Man* rider = AddOther(20001);
  ASSERT_NE(rider, nullptr);
  // The message names map 2000 and the point (1250, 950); the rider's own map 1000 and the cart's
  // (640, 480) must replace both.
  rider->SetMapNo(1000);
  rider->FOnCartId = 77;
  Handle(184, OneByte(1) + U16(40499) + U16(2000) + U32(20001) + U32(1250) + U32(950) + std::string("ABCDEFGH"));
  const Tcs_AirLight* a = SessionSlot(&TWorldState::wb_AirLightManager)->GetByIndex(0);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->FX, 640);
  EXPECT_EQ(a->FY, 480);
  EXPECT_EQ(a->FMap, 1000);
  // Takes the cart out of the shared manager again, by its id and not by its slot.
  wb_CartManager->RemoveCart(77);
}

// After the byte 130 the next byte picks the action: 2 grants one overlay, 1 sets all three
// places, 3 removes one. Notices appear for the own character alone, and a removal is announced
// only if the overlay was worn.
TEST_F(ShowMessages, OverlaysAreGrantedRemovedAndAnnouncedForTheOwnCharacter) {
  TTempFolder tmp;
  // The data folder is global, so it is kept here and put back at the end for later tests.
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  fixtures::TFlashPicSpec ring;
  ring.EntryName = "ring";
  ring.DisplayName = "Ring";
  fixtures::TFlashPicSpec five = ring;
  five.Key = 5;
  std::vector<fixtures::TFlashPicSpec> records{ring, ring, ring, ring, five};
  // The four copies get the keys 1 to 4 and the last record has 5, so each key the messages name
  // has a record.
  for (int i = 0; i < 4; ++i) records[static_cast<size_t>(i)].Key = i + 1;
  tmp.Put("dat/SingleFlashPic.dat", fixtures::BuildFlashPicFile(records));
  ASSERT_TRUE(fixtures::WriteMrg(tmp.Real("pic/Flash.mrg"), {{"ring", fixtures::BuildFlashStrip(60, 60, 8, false, 60, 60)}}));
  // Loading comes after both files are written, since it reads them from the folder set above.
  SessionSlot(&TWorldState::wb_FlashPicManager)->LoadFromFile();
  const uint32_t own = 10001;
  wb_NoteForm->FMessages.clear();
  Handle(50, OneByte(130) + OneByte(2) + U32(own) + U16(1) + U32(0));
  EXPECT_EQ(Own()->FFlash1->Key(), 1);
  EXPECT_EQ(LastNotice(), "恭喜你！获得光影[Ring]");
  // Another character: no notice; a full set of (0, 5, 0) sets 5 only.
  Twb_Man* other = AddOther(20002);
  wb_NoteForm->FMessages.clear();
  Handle(50, OneByte(130) + OneByte(1) + U32(20002) + U16(0) + U32(0) + U16(5) + U32(9) + U16(0) + U32(0));
  // The zero keys are skipped rather than kept as gaps: 5 came second in the message but lands in
  // the first place.
  EXPECT_EQ(other->FFlash1->Key(), 5);
  EXPECT_TRUE(other->FFlash2->IsEmpty());
  EXPECT_TRUE(wb_NoteForm->FMessages.empty());
  // A key the own character does not wear: nothing shown.
  Handle(50, OneByte(130) + OneByte(3) + U32(own) + U16(2));
  EXPECT_TRUE(wb_NoteForm->FMessages.empty());
  Handle(50, OneByte(130) + OneByte(3) + U32(own) + U16(1));
  EXPECT_TRUE(Own()->FFlash1->IsEmpty());
  EXPECT_EQ(LastNotice(), "你已删除光影[Ring]");
  // Just the kind byte: id 0 and key 0, nothing changes.
  Handle(50, OneByte(130) + OneByte(2));
  EXPECT_TRUE(Own()->FFlash1->IsEmpty());
  wb_DataFolder = saved;
}

// The opening message brings the grill's items but not the campfire; the window takes that from
// the target the player last clicked. Messages 27 and 28 then add and remove one item each.
TEST_F(ShowMessages, TheBarbecueOpensAtTheClickedCampfireAndFollowsTheGrill) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager), nullptr);  // the world's
  TOzm_ItemNpcManager& placed = *SessionSlot(&TWorldState::wb_ItemNpcManager);
  placed.Add(10001, TOzm_ItemNpc::kCampfire, 1100, 900, 3, 0);
  ASSERT_NE(wb_CommandForm, nullptr);
  // Stands in for the click on the campfire and has to be set before message 26 opens the window.
  wb_CommandForm->FPendingTarget = 10001;
  Handle(184, OneByte(26) + U16(10005));
  ASSERT_NE(SessionSlot(&TOutdoorState::wb_Barbecue), nullptr);
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue)->FCampfireId, 10001);
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue)->FGrillItems, std::vector<uint16_t>{10005});
  Handle(184, OneByte(27) + U16(10006));
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue)->FGrillItems, (std::vector<uint16_t>{10005, 10006}));
  Handle(184, OneByte(28) + U16(10005));
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue)->FGrillItems, std::vector<uint16_t>{10006});
  // A second list replaces the grill of the open window.
  TOzm_Barbecue* open = SessionSlot(&TOutdoorState::wb_Barbecue);
  Handle(184, OneByte(26));
  // The same window object is kept and its list emptied, because the second message carried no
  // items.
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue), open);
  EXPECT_TRUE(open->FGrillItems.empty());
  // Discards what was sent so far, so that the check at the end sees the closing message alone.
  Sent();
  // The campfire goes out: the window closes at its next frame and says so.
  placed.Remove(10001, TOzm_ItemNpc::kCampfire);
  ASSERT_NE(wb_MenuHandler, nullptr);
  // The window looks for its campfire while drawing, so removing the fire has no effect on it
  // until this call.
  wb_MenuHandler->DrawAll();
  EXPECT_EQ(SessionSlot(&TOutdoorState::wb_Barbecue), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x98\x13", 2)});
}

}  // namespace
