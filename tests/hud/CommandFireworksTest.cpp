// The command panel's fireworks: the three launches with the request each sends (its
// kind, place, random byte, effect, item, the characters around and the text), and
// the answer of the firework text question (the cut, the empty text, the cancel that
// gives the item-bar slot back).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommandFixture.h"
#include "hud/CommandForm.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_LetCharFire.h"
#include "support/SenderFixture.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "scene/SceneStayState.h"

namespace {

// Low byte first: 37013 is 0x9095 and becomes 95 90. The brace list builds the string from exactly
// two chars, so a zero byte is kept and does not end it.
std::string U16(uint32_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }
std::string U32(uint32_t v) { return U16(v & 0xFFFF) + U16(v >> 16); }

// The firework request without its check byte (byte 17), which the key schedule makes.
std::string WithoutCheck(std::string m) {
  // The check byte stands between the effect, byte 16, and the count of ids. A shorter message is
  // returned as it is and so fails the comparison.
  if (m.size() > 17) m.erase(17, 1);
  return m;
}
std::string Expected(uint8_t Kind, uint16_t Item, uint16_t Value, uint8_t Extra, uint32_t X, uint32_t Y, uint8_t Rnd,
                     uint8_t Effect, const std::vector<uint32_t>& Ids, const std::string& Text) {
  // The fixed part adds up to 17 bytes before the count: 2 for code and kind, 2 item, 2 value, 1
  // extra, 8 for the point, then the random byte and the effect. The text follows the ids without
  // a length of its own.
  std::string m = std::string{'\x8E', static_cast<char>(Kind)} + U16(Item) + U16(Value) + static_cast<char>(Extra) +
                  U32(X) + U32(Y) + static_cast<char>(Rnd) + static_cast<char>(Effect) +
                  static_cast<char>(Ids.size());
  for (uint32_t id : Ids) m += U32(id);
  return m + Text;
}

class CommandFireworks : public TCommandTest {
 protected:
  void SetUp() override {
    TCommandTest::SetUp();
    SavedSeed = RandSeed();
    Map = std::make_unique<Twb_MapCtrl>();
    wb_MapCtrl = Map.get();
    // One character near the own one, one just outside the ±500 x ±400 reach.
    Twb_Man* near = Mans.GetByIndex(Mans.AddMan(6001));
    near->SetMapNo(1000);
    // Exactly 500 and 400 away from the own place at 400, 300, so the limits themselves still
    // count. The other one, at 901, is one step too far.
    near->PlaceAt(900, 700, 0);
    Twb_Man* far = Mans.GetByIndex(Mans.AddMan(6002));
    far->SetMapNo(1000);
    far->PlaceAt(901, 300, 0);
  }
  void TearDown() override {
    // The text show belongs to the session and not to this fixture, so its fires would otherwise
    // remain for the next test.
    SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
    wb_MapCtrl = nullptr;
    SetRandSeed(SavedSeed);
    TCommandTest::TearDown();
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(WithoutCheck(m)));
    return out;
  }
  static std::string Hex(const std::string& m) { return sender_test::ToHex(m); }

  uint32_t SavedSeed = 0;
  std::unique_ptr<Twb_MapCtrl> Map;
};

TEST_F(CommandFireworks, TheThreeLaunchesAndTheirRequests) {
  // The own id comes first, then the neighbour; 6002 must be missing from each request.
  const std::vector<uint32_t> around = {5000, 6001};
  {
    SCOPED_TRACE("37013 starts the map's show of style 1 from the own place");
    SetRandSeed(77);
    TRandom replay(77);
    // The random byte lies in 1 to 5, and a second generator with the same seed foretells it.
    const uint8_t c = static_cast<uint8_t>(1 + replay.Random(5));
    Commands->LaunchFirework(37013, 7, 9);
    EXPECT_EQ(Sent(), std::vector<std::string>{Hex(Expected(5, 37013, 7, 9, 400, 300, c, 1, around, ""))});
    EXPECT_EQ(Map->FFireworks.On, 1);
    EXPECT_EQ(Map->FFireworks.WaveCount, 0);
    EXPECT_EQ(Map->FFireworks.Style, 1);
  }
  {
    SCOPED_TRACE("37012 writes the panel's text over the own figure");
    Commands->FFireworkText = "新年快乐";
    SetRandSeed(4242);
    TRandom replay(4242);
    // This draw is thrown away but has to be made: the launch draws from five before it draws from
    // six.
    replay.Random(5);
    const uint8_t s = static_cast<uint8_t>(1 + replay.Random(6));
    Commands->LaunchFirework(37012, 0, 200);
    EXPECT_EQ(Sent(), std::vector<std::string>{Hex(Expected(2, 37012, 0, 200, 400, 300, s, 6, around, "新年快乐"))});
    EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Active, 1);
    ASSERT_NE(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0], nullptr);
    // Four characters of two bytes each count as 8.
    EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[0], 8);
  }
  {
    SCOPED_TRACE("37008 bursts at the mouse; the map point adds the view's origin");
    Map->FViewX = 1000;
    // The point sent is the view's origin plus the mouse: 1000 + 120 and 2000 + 80 give 1120 and
    // 2080.
    Map->FViewY = 2000;
    MoveTo(120, 80);
    SetRandSeed(9);
    TRandom replay(9);
    const uint8_t c = static_cast<uint8_t>(1 + replay.Random(5));
    Commands->LaunchFirework(37008, 3, 4);
    EXPECT_EQ(Sent(), std::vector<std::string>{Hex(Expected(1, 37008, 3, 4, 1120, 2080, c, 2, around, ""))});
    EXPECT_EQ(Map->FFireworks.WaveCount, 1000);
  }
  {
    SCOPED_TRACE("at the map's corner nothing is sent, but the burst shows");
    Map->FViewX = Map->FViewY = 0;
    // The map point becomes 0, 50, so an x of zero is enough to hold the request back.
    MoveTo(0, 50);
    Commands->LaunchFirework(37008, 3, 4);
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(CommandFireworks, NoFreeCharacterSlotLaunchesNothing) {
  // Every slot of the text show is taken first; the text set below is not empty, so the missing
  // slot is the sole reason for the silence.
  for (int i = 0; i < TTextFireShow::kSlots; ++i) SessionValue(&TSceneStayState::wb_TextFireShow).Start(1, 10, 10, 1, "x", 0);
  Commands->FFireworkText = "x";
  Commands->LaunchFirework(37012, 0, 200);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CommandFireworks, TheTextAnswerCutsLaunchesOrGivesTheSlotBack) {
  struct TCase {
    const char* Name;
    bool Ok;
    std::string Text;
    uint8_t CursorSlot;
    std::string Launched;  // the text sent; empty: nothing sent
    bool SlotRestored;
  };
  // The limit is 16 bytes, or eight characters of two. With the leading a, seven characters fill
  // 15 bytes and the eighth would be split at 16, so it is dropped whole. Slot 255 stands for a
  // firework used from the bag. An empty text from slot 2 restores nothing.
  const std::vector<TCase> cases = {
      {"eight characters pass whole", true, "一二三四五六七八", 255, "一二三四五六七八", false},
      {"ten characters are cut to eight", true, "一二三四五六七八九十", 255, "一二三四五六七八", false},
      {"a cut never ends inside a character", true, "a一二三四五六七八", 255, "a一二三四五六七", false},
      {"an empty text sends nothing", true, "", 2, "", false},
      {"a cancel from the bag keeps the bar as it is", false, "一二", 255, "", false},
      {"a cancel from bar slot 2 gives the firework back", false, "一二", 2, "", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each launch takes a slot of the show, so earlier rows must not use them up.
    SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
    Role.FItemBar = {};
    wb_Cursor->ShortcutSlot = c.CursorSlot;
    Twb_CommandForm::FireworkTextEntered(c.Ok, c.Text);
    const std::vector<std::string> sent = Requests.Sent();
    if (c.Launched.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      // The text is the last part of the request, so comparing the tail is enough and the random
      // bytes do not matter.
      EXPECT_EQ(sent[0].substr(sent[0].size() - c.Launched.size()), c.Launched);
      EXPECT_EQ(Commands->FFireworkText, c.Launched);
    }
    const TRoleItemBarSlot& slot = Role.FItemBar[2];
    // The bar was emptied before the answer, so 37012 here can only have been put back by the
    // cancel.
    EXPECT_EQ(slot.Item, c.SlotRestored ? 37012 : 0);
    if (c.SlotRestored) {
      EXPECT_EQ(slot.Value, 0);
      EXPECT_EQ(slot.Wear, 200);
      EXPECT_EQ(slot.Set, 1);
    }
  }
}

}  // namespace
