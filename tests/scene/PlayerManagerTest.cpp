// The known-player directory: slots, lookups, the player record as the server sends
// it, and the sect and organisation changes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "engine/util/GameNotice.h"
#include "fixtures/PlayerRecordWriter.h"
#include "net/PayloadReader.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/Player.h"
#include "world/RoleSettings.h"
#include "world/session/GameEvents.h"

namespace {

using PlayerManager = WorldFixture;

// FTop is one past the highest used slot and FCount is the number of used slots, so the two differ
// while there are holes. Ids 100 to 109 take slots 0 to 9, which puts 105 in slot 5, and 200 later
// fills that hole. Once 108 and 109 are gone, slot 10 still holds the top at 11; removing it lets
// the top fall to 8. The count ends at 10 - 1 + 2 - 3 = 8.
TEST_F(PlayerManager, AHoleBelowTheTopIsReusedAndTheTopFallsPastEmptySlots) {
  Twb_PlayerManager& t = *FPlayers;
  for (int32_t id = 100; id < 110; ++id) t.AddPlayer(id);
  ASSERT_EQ(t.FTop, 10);
  t.RemovePlayer(105);  // a middle slot: the top stays
  EXPECT_EQ(t.FTop, 10);
  EXPECT_EQ(t.FCount, 9);
  EXPECT_EQ(t.AddPlayer(200), 5);
  EXPECT_EQ(t.AddPlayer(201), 10);  // no hole left: appended
  EXPECT_EQ(t.FTop, 11);
  t.RemovePlayer(108);
  t.RemovePlayer(109);
  t.RemovePlayer(201);  // the highest: the top falls past the empty 9 and 8
  EXPECT_EQ(t.FTop, 8);
  // Indexes outside 0 to FTop - 1 give null, so a caller can walk the table without a range check
  // of its own.
  EXPECT_EQ(t.GetByIndex(-1), nullptr);
  EXPECT_EQ(t.GetByIndex(t.FTop), nullptr);
  t.RemovePlayer(12345);  // unknown: nothing
  EXPECT_EQ(t.FCount, 8);
}

TEST_F(PlayerManager, AFullTableAddsNothing) {
  Twb_PlayerManager& t = *FPlayers;
  for (int32_t i = 0; i < Twb_PlayerManager::kSlots; ++i) ASSERT_EQ(t.AddPlayer(i + 1), i);
  EXPECT_EQ(t.AddPlayer(99999), -1);
  EXPECT_EQ(t.FindOrAddPlayer(99999), -1);
  // The lookup comes before the add, so a known id is still found in a full table: id 7 sits in
  // slot 6.
  EXPECT_EQ(t.FindOrAddPlayer(7), 6);
  EXPECT_EQ(t.FCount, Twb_PlayerManager::kSlots);
  EXPECT_EQ(t.GetByIndex(Twb_PlayerManager::kSlots - 1)->FId, Twb_PlayerManager::kSlots);
}

TEST_F(PlayerManager, NamesAreFoundWithoutRegardToLatinCaseAndShownWithTheMiddleDot) {
  Twb_PlayerManager& t = *FPlayers;
  t.GetByIndex(t.AddPlayer(1))->SetName("Ab李c");
  EXPECT_EQ(t.IndexOfName("aB李C"), 0);
  // The whole name has to match; a leading part is not enough.
  EXPECT_EQ(t.IndexOfName("ab"), -1);

  Twb_Player p(2);
  // A1 40 becomes A1 B7; a trail byte A1 followed by 40 is not a pair of its own.
  p.SetName("\xA1\x40x\xB0\xA1\x40y");
  // The name is walked by whole characters: A1 40, x, B0 A1, 40, y. A plain byte search would also
  // hit the A1 40 that straddles the third and fourth of these and spoil the character B0 A1.
  EXPECT_EQ(p.GetNameForDisplay(), "\xA1\xB7x\xB0\xA1\x40y");
  // Cut to their limits.
  p.SetName("12345678901234567890");
  // The limits are 16 bytes for a name and 8 for a sect name; longer text is cut without an error.
  EXPECT_EQ(p.GetName(), "1234567890123456");
  p.SetSectName("123456789");
  EXPECT_EQ(p.GetSectName(), "12345678");
}

TEST_F(PlayerManager, RecordsAreReadOneAfterAnother) {
  Twb_PlayerManager& t = *FPlayers;
  // The first four bytes of a written record are dropped, since loading starts behind them. Both
  // records then lie back to back in one buffer.
  std::string m = WritePlayerRecord({11, "张三", "小张", 130, 2, 0, 0, 0xFFFF}).substr(4);
  m += WritePlayerRecord({12, "李四", "", 1, 1, 3, 4, 5}).substr(4);
  TPayloadReader r(m, 64);
  t.LoadPlayerAt(t.AddPlayer(11), r);
  t.LoadPlayerAt(t.AddPlayer(12), r);
  // Each load must take exactly its own record: a byte too many or too few would shift the second
  // one.
  EXPECT_TRUE(r.AtEnd());
  const Twb_Player& a = *t.GetByIndex(0);
  EXPECT_EQ(a.GetName(), "张三");
  EXPECT_EQ(a.FNickname, "小张");
  EXPECT_EQ(a.FFigure, 130);
  EXPECT_EQ(a.FBaseFigure, 2);
  // The 0xFFFF in the record reads as -1, while 5 in the second record stays 5.
  EXPECT_EQ(a.FPartyId, -1);
  const Twb_Player& b = *t.GetByIndex(1);
  EXPECT_EQ(b.GetName(), "李四");
  EXPECT_EQ(b.FSectId, 3);
  EXPECT_EQ(b.FOrgId, 4);
  EXPECT_EQ(b.FPartyId, 5);
  EXPECT_EQ(b.GetSectName(), "");  // no sect table holds it

  // A name longer than the record keeps is cut; a record cut short changes nothing.
  std::string longName = WritePlayerRecord({13, "ABCDEFGHIJKLMNOPQRST", "", 1, 1}).substr(4);
  TPayloadReader r2(longName, 64);
  Twb_Player c(13);
  c.LoadFromMessage(r2);
  EXPECT_EQ(c.GetName(), "ABCDEFGHIJKLMNOP");
  // One missing byte at the end is enough to throw, and the name is still empty afterwards
  // although its bytes were all present.
  const std::string cut = longName.substr(0, longName.size() - 1);
  TPayloadReader r3(cut, 64);
  Twb_Player d(14);
  EXPECT_THROW(d.LoadFromMessage(r3), TPayloadError);
  EXPECT_EQ(d.GetName(), "");
}

TEST_F(PlayerManager, SectsAndOrganisations) {
  Twb_PlayerManager& t = *FPlayers;
  for (int32_t id : {1, 2, 3}) {
    Twb_Player& p = *t.GetByIndex(t.AddPlayer(id));
    p.FSectId = 9;
    p.SetSectName("剑宗");
    p.FOrgId = 40;
  }
  // Moved to another sect so that dissolving sect 9 below must pass it by.
  t.GetByIndex(2)->FSectId = 8;
  // Rank titles: two bytes, then 13-byte entries; an unknown id and a short tail skipped.
  std::string m = "xx";
  for (int32_t id : {2, 77}) {
    m += std::string(reinterpret_cast<const char*>(&id), 4);
    std::string field = "\x04长老";
    // The field has a length byte, here 4, then the text. Padding it to 9 makes each entry 4 + 9 =
    // 13 bytes, so the next one starts where the reader expects it.
    field.resize(9, '\0');
    m += field;
  }
  m += "short";
  t.SetSectRankTitles(m);
  EXPECT_EQ(t.GetByIndex(1)->GetSectRankTitle(), "长老");
  EXPECT_EQ(t.GetByIndex(0)->GetSectRankTitle(), "");

  // A player id takes that one member out and clears the sect id, name and rank title together.
  // With player id 0, as below, the second argument names a sect and its members all leave.
  t.LeaveSect(2, 0);  // one member leaves
  EXPECT_EQ(t.GetByIndex(1)->FSectId, 0);
  EXPECT_EQ(t.GetByIndex(1)->GetSectName(), "");
  EXPECT_EQ(t.GetByIndex(1)->GetSectRankTitle(), "");
  EXPECT_EQ(t.GetByIndex(0)->FSectId, 9);
  t.LeaveSect(0, 9);  // the sect is dissolved
  EXPECT_EQ(t.GetByIndex(0)->FSectId, 0);
  EXPECT_EQ(t.GetByIndex(2)->FSectId, 8);

  t.RenumberOrg(40, 41);
  EXPECT_EQ(t.GetByIndex(2)->FOrgId, 41);
  t.ClearOrg(41);
  // This also covers the renumbering: a member left at 40 would not have been cleared by
  // ClearOrg(41).
  EXPECT_EQ(t.GetByIndex(0)->FOrgId, 0);

  // Id 555 has no record and is skipped.
  t.MarkAura({3, 555});
  EXPECT_EQ(t.GetByIndex(2)->FAura, 1);
  t.UnmarkAura({3});
  EXPECT_EQ(t.GetByIndex(2)->FAura, 0);
}

TEST_F(PlayerManager, ACharacterOnTheMapLetsGoOfARemovedRecord) {
  Twb_Man* man = Add(42);
  ASSERT_NE(man->FPlayer, nullptr);
  man->SetFigure(3);
  // The character on the map keeps a pointer into the table, so removal has to reset it or it
  // would dangle. Without a record the figure reads 0, not the 3 set before.
  FPlayers->RemovePlayer(42);
  EXPECT_EQ(man->FPlayer, nullptr);
  EXPECT_EQ(man->GetFigure(), 0);
}

// Two code ranges share the first table without a gap: 59000 to 59004 use places 0 to 4, and 59011
// to 59024 go on at 5, so 59024 is 13 + 5 = 18. The refused codes lie next to the ends of the
// ranges, where an off-by-one would show.
TEST_F(PlayerManager, PlacementRecordsOfTheServerPlacedNpcs) {
  const Twb_PlayerManager& t = *FPlayers;
  EXPECT_EQ(t.PlacementOf(59000), &t.FNpcPlacements[0]);
  EXPECT_EQ(t.PlacementOf(59004), &t.FNpcPlacements[4]);
  EXPECT_EQ(t.PlacementOf(59011), &t.FNpcPlacements[5]);
  EXPECT_EQ(t.PlacementOf(59024), &t.FNpcPlacements[18]);
  EXPECT_EQ(t.PlacementOf(60235), &t.FNpcPlacements2[1]);
  for (int32_t code : {58999, 59005, 59010, 59025, 60233, 60236}) EXPECT_EQ(t.PlacementOf(code), nullptr) << code;
}

}  // namespace

namespace {

TEST_F(PlayerManager, AListedFriendIsToldOfOnlineAndOffline) {
  TModuleSession world;
  const TEventAnswer<TFriendNamesAsked> friends(world.Modules, [](TFriendNamesAsked& e) { e.Names = {"老友"}; });
  std::vector<std::string> notices;
  // The sink writes to a local vector by reference, so the old sink is put back before the test
  // returns.
  TNoticeSink old = SetNoticeSink(TNoticeSink{[&](const std::string& t, int) { notices.push_back(t); }, nullptr});
  Twb_PlayerManager& t = *FPlayers;
  t.GetByIndex(t.AddPlayer(5000))->SetName("老友");
  t.GetByIndex(t.AddPlayer(150))->SetName("老友");  // ids 100..300 are never told of
  t.GetByIndex(t.AddPlayer(5001))->SetName("路人");
  // Of the four, 5000 alone gives a notice: 150 has the listed name but an excluded id, 5001 is
  // not listed and 777 has no record.
  for (int32_t id : {5000, 150, 5001, 777}) t.NotifyFriendOnline(id, 1);
  // Removal itself gives the offline notice, and the name has to be read before the record goes.
  t.RemovePlayer(5000);
  EXPECT_EQ(notices, (std::vector<std::string>{"好友：老友  上线罗！", "好友：老友  下线罗！"}));
  SetNoticeSink(old);
}

}  // namespace
