// The chat line's requests as they leave for the server: each channel of the normal
// mode with an item link in the line, through the control panel, the chat link and the
// stage's forwarders.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/util/FrameClock.h"
#include "hud/ControlForm.h"
#include "net/KeySchedule.h"
#include "net/requests/MsgSender.h"
#include "scene/Ozm_CartManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "support/ByteString.h"
#include "support/LentItemRecords.h"
#include "ui/Editor.h"
#include "ui/EditorItemLink.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "StageFixture.h"
#include "support/ModuleSession.h"
#include "hud/HudState.h"

// Declared by hand and passed to TModuleSession in SetUp, so the signature has to match the
// definition or the link fails.
void RegisterStageAnswers(TGameModule& m);

namespace {

// Lends the client's globals a role, a man and two managers that live in the fixture. SetUp swaps
// them in and keeps the old pointers, and TearDown puts those back before the members are
// destroyed. A global added to SetUp needs its counterpart in TearDown.
struct ChatEntryWire : StageFixture {
  Twb_Role role;
  Twb_Man man;
  Twb_ManManager men;
  Twb_Player own{500};
  Twb_PlayerManager players;
  TLentItemRecords items{29000};
  Twb_KeySchedule savedKeys;
  Twb_Role* savedRole = nullptr;
  Twb_ManManager* savedMen = nullptr;
  Twb_PlayerManager* savedPlayers = nullptr;
  std::unique_ptr<Twb_ControlForm> panel;
  // The stage's answers to the chat line, as in the world.
  std::unique_ptr<TModuleSession> world;

  void SetUp() override {
    StageFixture::SetUp();
    GoTo(1);
    world.reset(new TModuleSession{RegisterStageAnswers, [](TGameModule& m) { m.State<THudState>(); }});
    wb_MsgSender->SetSerialStep(1);
    // The schedule is kept by value, because BuildSessionKeySchedule overwrites the global one in
    // place.
    savedKeys = wb_KeySchedule;
    BuildSessionKeySchedule(ByteString({0x21, 0x43, 0x65, 0x87}));
    men.FOwnMan = &man;
    own.FSectId = 3;
    own.FOrgId = 4;
    own.FPartyId = 5;
    man.FPlayer = &own;
    role.FHydration = 50;
    savedRole = std::exchange(wb_Role1, &role);
    savedMen = std::exchange(wb_ManManager, &men);
    savedPlayers = std::exchange(wb_PlayerManager, &players);
    players.AddPlayer(0x01020304);
    // Both tests link item 0x1234, so its record gets a name before any line is entered.
    SetShortStr(items.Define(0x1234, 1).Name, "Sword");
    panel = std::make_unique<Twb_ControlForm>();
    wb_ControlForm = panel.get();
    // Drains what the setup itself sent, so that the first comparison sees only the chat line's
    // request.
    Sent();
  }
  void TearDown() override {
    // The global goes null before the panel is destroyed, so nothing can reach a dead form through
    // it.
    wb_ControlForm = nullptr;
    panel.reset();
    // Members die in reverse order, so own is gone before man. The pointer is cleared here while
    // both still live.
    man.FPlayer = nullptr;
    wb_Role1 = savedRole;
    wb_ManManager = savedMen;
    wb_PlayerManager = savedPlayers;
    wb_KeySchedule = savedKeys;
    world.reset();
    StageFixture::TearDown();
  }
};

TEST_F(ChatEntryWire, EachChannelSendsItsBytesWithTheLink) {
  // Item 0x1234 with word 0x0056 and byte 7, after "hi".
  const std::string token = ByteString({0x00, 0x34, 0x12, 0x56, 0x00, 0x07});
  // The same five link bytes as in the token, but led by 1, the number of links, where the token
  // in the text is led by 0. The item goes low byte first: 0x1234 is 34 12.
  const std::string block = ByteString({0x01, 0x34, 0x12, 0x56, 0x00, 0x07});
  const std::string line = "hi" + token;
  // Only the channel 1 case carries this id, again low byte first: 0x01020304 goes out as 04 03 02
  // 01.
  panel->FTalkTargetId = 0x01020304;
  // The channel number is not the wire number: 0, 3, 4, 5 and 8 share the leading 02 and go as 01,
  // 04, 05, 06 and 02. Channel 7 has a leading C7 04 and no link block, so its link travels only
  // as the token inside the line.
  struct TCase {
    int Channel;
    std::string Bytes;
  } const kCases[] = {
      {0, ByteString({0x02, 0x01}) + block + line},
      {1, ByteString({0x03, 0x04, 0x03, 0x02, 0x01}) + block + line},
      {2, ByteString({0x04, 0x00}) + block + line},
      {3, ByteString({0x02, 0x04}) + block + line},
      {4, ByteString({0x02, 0x05}) + block + line},
      {5, ByteString({0x02, 0x06}) + block + line},
      {7, ByteString({0xC7, 0x04}) + line},
      {8, ByteString({0x02, 0x02}) + block + line},
  };
  for (const TCase& c : kCases) {
    wb_NowTime += 2000;
    panel->SetChannel(c.Channel);
    Twb_Editor& editor = *panel->FChatEditor;
    editor.SetText("hi");
    InsertEditorItemLink(editor, token);
    // The editor has to hold the raw token bytes here, otherwise the comparison of the sent bytes
    // below would say nothing about the link.
    ASSERT_EQ(editor.Text, line);
    panel->SendChatLine();
    // Comparing the whole list also proves that one press sends exactly one request.
    EXPECT_EQ(Sent(), std::vector<std::string>{c.Bytes}) << "channel " << c.Channel;
    EXPECT_TRUE(editor.Text.empty()) << "channel " << c.Channel;
  }
}

// Channel 2 inside a cart speaks to the passengers on the map riding along: the item
// links, the cart's list (count, ids; the own one and the absent left out) and the line.
TEST_F(ChatEntryWire, ChannelTwoInsideACartGoesToTheFellowPassengers) {
  TOzm_CartManager carts;
  // The manager is local to this test, so the old pointer has to be back before the test returns.
  TOzm_CartManager* savedCarts = std::exchange(wb_CartManager, &carts);
  role.FId = 0x0A0B0C0D;
  role.FRidingCart = 501;
  ASSERT_GE(carts.AddCart(501), 0);
  // The role's riding cart and the added cart share the number 501, and both are set before the
  // own cart is asked for.
  TOzm_Cart& cart = *carts.OwnCart();
  // Holds the two riders who are on the map. It replaces the fixture's manager for this test only
  // and keeps the same own man.
  Twb_ManManager riders;
  riders.FOwnMan = &man;
  riders.AddMan(0x11223344);
  riders.AddMan(0x55667788);
  wb_ManManager = &riders;
  cart.FSeats[1] = 0x11223344;
  cart.FSeats[2] = static_cast<int32_t>(role.FId);
  cart.FSeats[3] = 0x0F0F0F0F;  // not on this map
  cart.FSeats[7] = 0x55667788;
  const std::string token = ByteString({0x00, 0x34, 0x12, 0x56, 0x00, 0x07});
  const std::string block = ByteString({0x01, 0x34, 0x12, 0x56, 0x00, 0x07});
  // Four seats are filled but the count is 2: seat 2 is the own id and seat 3 is not on the map.
  // Seats 1 and 7 follow in seat order, low byte first.
  const std::string passengers = ByteString({0x02, 0x44, 0x33, 0x22, 0x11, 0x88, 0x77, 0x66, 0x55});
  struct TCase {
    const char* Name;
    bool Interior;
    std::string Bytes;
  } const cases[] = {
      {"inside the cart", true, ByteString({0x04}) + block + passengers + "hi" + token},
      {"on the cart's outside view the nearby list goes", false, ByteString({0x04, 0x00}) + block + "hi" + token},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The view alone decides the form. Inside, the link block follows the 04 directly and the
    // passengers come after it; outside, a 00 stands between the 04 and the block and no list is
    // sent.
    carts.FInteriorView = c.Interior;
    wb_NowTime += 2000;
    panel->SetChannel(2);
    Twb_Editor& editor = *panel->FChatEditor;
    editor.SetText("hi");
    InsertEditorItemLink(editor, token);
    panel->SendChatLine();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.Bytes});
  }
  wb_ManManager = &men;
  wb_CartManager = savedCarts;
}

}  // namespace
