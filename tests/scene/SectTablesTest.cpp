// The sect and organisation tables: the built-in sects, slot reuse, the 47-byte sect
// records, honour rows and titles (with damaged payloads), seats and positions, and
// the zone owners.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/tables/SchoolTables.h"
#include "engine/util/WireBytes.h"
#include "support/ByteString.h"
#include "WorldFixture.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

namespace {

// The wide parameter takes signed and unsigned ids alike; the cast keeps the low 32 bits.
std::string I32(int64_t v) { return IntToBytes(static_cast<uint32_t>(v)); }
// Low byte first: 500 becomes F4 01.
std::string U16(int v) { return ByteString({v & 0xFF, (v >> 8) & 0xFF}); }
std::string U8(int v) { return ByteString({v & 0xFF}); }

std::string SectRecord(int32_t leader, int id, const std::string& name, int32_t officerBase) {
  std::string r = I32(leader) + U16(id) + U8(static_cast<int>(name.size())) + name;
  // Leader 4, id 2, length 1 and a name field of 8 bytes make 15; eight officer ids of 4 bytes
  // bring the record to 47. A name over 8 bytes would be cut here while its length byte still gave
  // the full size, so callers keep names short.
  r.resize(15, '\0');
  for (int i = 0; i < 8; ++i) r += I32(officerBase + i);
  return r;
}

TEST(SectTable, BuiltInSectsAndSlotReuse) {
  auto t = std::make_unique<Twb_FactionManager>();
  EXPECT_EQ(t->Top, 42);
  EXPECT_EQ(t->Count, 42);
  // The built-in sects lie in id order from slot 0, so id 10 is in slot 9.
  EXPECT_EQ(t->IndexOfId(10), 9);
  EXPECT_EQ(t->GetByIndex(9)->Name, SchoolName(10));
  EXPECT_EQ(t->GetByIndex(9)->Name, "少林派");
  EXPECT_EQ(t->IndexOfId(43), -1);
  EXPECT_EQ(t->GetLeader(43), -1);

  t->Remove(42);  // the highest slot: Top drops
  // Top is one past the highest slot in use, not the number of sects. Removing id 42 frees slot 41
  // and lowers it, while the hole left by id 5 lowers only Count.
  EXPECT_EQ(t->Top, 41);
  t->Remove(5);  // a hole the next Add fills
  EXPECT_EQ(t->Top, 41);
  EXPECT_EQ(t->Count, 40);
  EXPECT_EQ(t->Add(200), 4);
  // With the hole in slot 4 filled again, the next sect goes to the end, at slot 41.
  EXPECT_EQ(t->Add(201), 41);
  t->AddFaction(77, 300, "一二三四五六七八九十甲乙丙");
  const Twb_Faction* f = t->Find(300);
  ASSERT_NE(f, nullptr);
  // A name that is too long is cut to the limit; the sect is still added.
  EXPECT_EQ(f->Name.size(), Twb_Faction::kNameLimit);
  EXPECT_TRUE(t->IsLeader(300, 77));
  t->ClearLeader(300);
  // A known sect without a leader gives 0, an unknown id gives -1, as for 43 above.
  EXPECT_EQ(t->GetLeader(300), 0);
  EXPECT_EQ(f->GradeOfMember(77), -1);
}

TEST(SectTable, AFullTableRefusesAndRemovingASectEmptiesItsMembers) {
  auto t = std::make_unique<Twb_FactionManager>();
  // Add does not look for duplicates: the same id 500 takes slot after slot until the table is
  // full.
  for (int32_t i = t->Top; i < Twb_FactionManager::kSlots; ++i) ASSERT_EQ(t->Add(500), i);
  EXPECT_EQ(t->Add(501), -1);
  // AddFaction has no result to check, so the lookup afterwards shows that the full table took
  // nothing.
  t->AddFaction(1, 502, "x");
  EXPECT_EQ(t->IndexOfId(502), -1);

  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  Twb_Player* p = players.GetByIndex(players.AddPlayer(9));
  p->FSectId = 12;
  p->SetSectName("峨嵋派");
  // Remove reaches the players through wb_PlayerManager and clears the sect id and name of those
  // who belonged to it. The global points to a local object and is therefore reset before the test
  // ends.
  t->Remove(12);
  EXPECT_EQ(p->FSectId, 0);
  EXPECT_EQ(p->GetSectName(), "");
  wb_PlayerManager = nullptr;
}

TEST(SectTable, SectRecordsOfFortySevenBytesAndOfficers) {
  auto t = std::make_unique<Twb_FactionManager>();
  const std::string list = SectRecord(55, 10, "Again", 100) + SectRecord(66, 120, "NewSect", 200) +
                           SectRecord(77, 121, "Cut", 300).substr(0, 46);
  ASSERT_EQ(SectRecord(1, 1, "", 0).size(), Twb_FactionManager::kRecordSize);
  // Three records are announced, but the third is one byte short at 46. Only whole records are
  // read, which gives 42 + 2 sects.
  t->LoadFactions(3, list);
  EXPECT_EQ(t->Count, 44);  // the cut third record is not read
  EXPECT_EQ(t->IndexOfId(10), 9);  // a second record of 10 is found after the first
  // The built-in entry is not updated by the record with the same id. That record goes to slot 42
  // with leader 55, while lookups by id keep finding slot 9.
  EXPECT_EQ(t->GetByIndex(9)->LeaderId, 0);
  const Twb_Faction* again = t->GetByIndex(42);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Id, 10);
  EXPECT_EQ(again->LeaderId, 55);
  const Twb_Faction* n = t->Find(120);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Name, "NewSect");
  EXPECT_EQ(n->OfficerIds[7], 207);
  // The ids 202 and 203 are at indexes 2 and 3, and both count as rank 2; index 0 belongs to rank
  // 1, as the last check shows.
  EXPECT_TRUE(t->IsOfficer(120, 202, 2));
  EXPECT_TRUE(t->IsOfficer(120, 203, 2));
  EXPECT_FALSE(t->IsOfficer(120, 202, 1));
  EXPECT_FALSE(t->IsOfficer(999, 202, 2));

  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  // SetOfficer is given no sect: it takes the one of player 9, found through wb_PlayerManager. Its
  // places count from 1, so place 1 writes OfficerIds[0].
  players.GetByIndex(players.AddPlayer(9))->FSectId = 120;
  t->SetOfficer(1, 9);
  t->SetOfficer(9, 9);  // outside 1..8
  t->SetOfficer(0, 9);
  EXPECT_EQ(n->OfficerIds[0], 9);
  EXPECT_TRUE(t->IsOfficer(120, 9, 1));
  wb_PlayerManager = nullptr;
}

std::string Honour(std::initializer_list<std::pair<int, std::vector<uint32_t>>> groups) {
  // The payload is a group count, then for each group its code, its number of ids and the ids of
  // four bytes each.
  std::string p = U8(static_cast<int>(groups.size()));
  for (const auto& [code, ids] : groups) {
    p += U8(code) + U8(static_cast<int>(ids.size()));
    for (uint32_t id : ids) p += IntToBytes(id);
  }
  return p;
}

TEST(SectTable, HonourRowsAndTitles) {
  auto t = std::make_unique<Twb_FactionManager>();
  t->LoadHonourHolders(Honour({{36, {11, 22, 33}}, {26, {44, 22}}}));
  // Rows count from 1 so that 0 can mean "no row". HonourHolders counts from 0, so the row of code
  // 36 is HonourHolders[1].
  EXPECT_EQ(Twb_FactionManager::HonourRowOf(36), 2);
  EXPECT_EQ(Twb_FactionManager::HonourRowOf(0), 0);
  EXPECT_EQ(Twb_FactionManager::HonourRowOf(99), 0);

  struct TCase {
    int32_t Id, Figure, Code, Entry;
    const char* Title;
  };
  // The entry is the holder's place in the row, plus 7 for figures from 128 on: 22 is second in
  // the row of 36, giving 2 or 9, and 33 is third, giving 10. As 22 is also in the row of 26, it
  // shows which row is searched first.
  const TCase cases[] = {
      {22, 128, 36, 9, ""},   // a female figure: the second half of the table
      {22, 127, 36, 2, ""},   // the lower row wins over the row of 26
      {44, 0, 26, 1, "帮主"},
      {33, 200, 36, 10, ""},
  };
  for (const TCase& c : cases) {
    int32_t code = 0, entry = 0;
    ASSERT_TRUE(t->HonourTitleEntry(c.Id, c.Figure, code, entry)) << c.Id;
    EXPECT_EQ(code, c.Code) << c.Id;
    EXPECT_EQ(entry, c.Entry) << c.Id;
    EXPECT_EQ(t->GetHonourTitle(c.Id, c.Figure), c.Title) << c.Id;
  }
  t->LoadHonourHolders(Honour({{26, {1, 2, 3}}}));
  EXPECT_EQ(t->GetHonourTitle(2, 0), "副帮主");
  EXPECT_EQ(t->GetHonourTitle(3, 0), "护法长老");
  EXPECT_EQ(t->GetHonourTitle(0, 0), "");
  // The last payload named only code 26, so the row of 36 still holds the ids from the first one:
  // loading replaces just the rows it names.
  EXPECT_TRUE(t->IsFirstHonourHolder(36, 11));
  EXPECT_FALSE(t->IsFirstHonourHolder(36, 22));
  EXPECT_FALSE(t->IsFirstHonourHolder(36, 0) && t->HonourHolders[1][0] == 0);
  TModuleSession world;  // the stage's listed ids
  // The table asks through this event whether an id is listed. Only 3 is answered with yes, so its
  // title from the check above no longer comes back, while 2 keeps its own.
  const TEventAnswer<TListedIdAsked> listed(world.Modules, [](TListedIdAsked& e) { e.Listed = e.Id == 3; });
  EXPECT_EQ(t->GetHonourTitle(3, 0), "");
  EXPECT_EQ(t->GetHonourTitle(2, 0), "副帮主");

  // Row 17 (code 101 has no titles); a code above 100 names the first self-made art.
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  // The group of code 150 has no ids; the four bytes after its count are the art id, which is
  // stored in the player manager.
  t->LoadHonourHolders(Honour({{150, {}}}) + IntToBytes(4321u));
  EXPECT_EQ(players.FSelfMadeArtId, 4321);
  wb_PlayerManager = nullptr;
}

TEST(SectTable, MalformedHonourRowsAreRefusedBeforeTheyAreStored) {
  auto t = std::make_unique<Twb_FactionManager>();
  t->LoadHonourHolders(Honour({{25, {5}}, {10, {1, 2, 3, 4, 5, 6, 7, 8}}}));
  EXPECT_EQ(t->HonourHolders[0][0], 5);  // the group before stays
  EXPECT_EQ(t->HonourHolders[7][0], 0);  // eight ids: nothing of the row
  // The second id has its top bit set. The valid 9 before it is not stored either, because a row
  // is checked whole before anything is written.
  t->LoadHonourHolders(Honour({{10, {9, 0x80000000u}}}));
  EXPECT_EQ(t->HonourHolders[7][0], 0);
  t->LoadHonourHolders(Honour({{99, {1}}, {10, {9}}}));  // no row: reading stops
  EXPECT_EQ(t->HonourHolders[7][0], 0);

  // Cut anywhere: whole groups before the cut are stored, nothing of the cut one.
  const std::string full = Honour({{25, {5, 6}}, {13, {7, 8, 9}}});
  for (size_t n = 0; n <= full.size(); ++n) {
    Twb_FactionManager cut;
    cut.LoadHonourHolders(full.substr(0, n));
    // The count byte, two group bytes and two ids end the first group at byte 11. The second needs
    // 2 + 12 more, so it is complete only at the full 25.
    const bool first = n >= 1 + 2 + 8, second = n == full.size();
    // Looks at the last id of the first group and the first id of the second, so that a group
    // stored only in part would show.
    EXPECT_EQ(cut.HonourHolders[0][1], first ? 6 : 0) << n;
    EXPECT_EQ(cut.HonourHolders[15][0], second ? 7 : 0) << n;
  }
}

std::string OrgRecord(const std::vector<int32_t>& seats, const std::string& name) {
  std::string r;
  // Fifteen seats of four bytes, with 0 for an empty one, then the name's length byte and the
  // name.
  for (int i = 0; i < 15; ++i) r += I32(i < static_cast<int>(seats.size()) ? seats[static_cast<size_t>(i)] : 0);
  return r + U8(static_cast<int>(name.size())) + name;
}

TEST(OrgTable, SeatsPositionsAndOwnPosition) {
  Twb_Organization o;
  std::string text = OrgRecord({1, 2, 3, 4, 5, 6, 7, 8}, "一二三四五六七八九十甲乙丙") + "rest";
  ASSERT_TRUE(o.LoadFromMessage(text));
  // The message is taken by reference and the record is removed from its front. All bytes of the
  // long name are consumed, although only kNameLimit of them are kept.
  EXPECT_EQ(text, "rest");
  EXPECT_EQ(o.Name.size(), Twb_Organization::kNameLimit);
  // Seat 1 has position 1, seats 2 and 3 position 2, seats 4 to 7 position 3 and seat 8 position
  // 4.
  const int32_t expect[] = {1, 2, 2, 3, 3, 3, 3, 4};
  for (int32_t id = 1; id <= 8; ++id) EXPECT_EQ(o.GetPosition(id), expect[id - 1]) << id;
  EXPECT_EQ(o.GetPosition(99), -1);
  // Empty seats hold 0, so an id of 0 must not be matched against them.
  EXPECT_EQ(o.GetPosition(0), -1);
  EXPECT_EQ(o.GetTitle(1), "");
  // 60 bytes of seats, the length byte and one of the three name bytes. A refused message must
  // keep all its bytes.
  std::string shortText = OrgRecord({1}, "abc").substr(0, 62);
  Twb_Organization untouched;
  EXPECT_FALSE(untouched.LoadFromMessage(shortText));
  EXPECT_EQ(shortText.size(), 62u);

}

using OrgTableWorld = WorldFixture;

TEST_F(OrgTableWorld, TheOwnPositionFollowsTheOwnSeat) {
  auto orgs = std::make_unique<Twb_OrgManager>();
  // The session only borrows the table, so the pointer is taken back at the end, before orgs is
  // destroyed.
  SessionValue(&TWorldState::wb_OrgManager) = orgs.get();
  EXPECT_EQ(orgs->GetOwnPosition(), -1);
  Twb_Man* own = AddOwn(5);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(own->FPlayer, nullptr);
  own->FPlayer->FOrgId = 30;
  EXPECT_EQ(orgs->GetOwnPosition(), -1);  // not in the table
  Twb_Organization* org = orgs->GetByIndex(orgs->Add(30));
  std::string seats = OrgRecord({11, 12, 13, 14, 5}, "Org");
  ASSERT_TRUE(org->LoadFromMessage(seats));
  EXPECT_EQ(orgs->GetOwnPosition(), 3);  // seat 5
  orgs->Remove(30);
  EXPECT_EQ(orgs->GetOwnPosition(), -1);
  EXPECT_EQ(orgs->Top, 0);
  SessionValue(&TWorldState::wb_OrgManager) = nullptr;
}

TEST(OrgTable, ZoneOwnersFromByteTwoAtMostNine) {
  Twb_OrgManager orgs;
  orgs.FHonourSlots[8].OrgId = 0;
  orgs.FHonourSlots[2].OrgId = 77;
  // Byte 2 is the number of ids, and the ids follow from byte 3, two bytes each.
  std::string p = U8(1) + U8(0) + U8(2) + U16(500) + U16(501);
  orgs.LoadZoneOwners(p);
  EXPECT_EQ(orgs.FHonourSlots[0].OrgId, 500);
  EXPECT_EQ(orgs.FHonourSlots[1].OrgId, 501);
  EXPECT_EQ(orgs.FHonourSlots[2].OrgId, 77);  // not named: kept
  std::string ten = U8(0) + U8(0) + U8(10);
  for (int z = 1; z <= 10; ++z) ten += U16(z);
  orgs.LoadZoneOwners(ten);
  EXPECT_EQ(orgs.FHonourSlots[7].OrgId, 8);
  EXPECT_EQ(orgs.FHonourSlots[8].OrgId, 9) << "the ninth is the sea headquarters; a tenth has no slot";
  for (size_t n = 0; n < ten.size(); ++n) {  // cut anywhere: only whole ids are taken
    Twb_OrgManager cut;
    cut.LoadZoneOwners(ten.substr(0, n));
    // Slot z is filled from bytes 3 + 2z and 4 + 2z, so it needs a length of at least 5 + 2z. At
    // six bytes only the first id is whole, and slot 1 stays 0.
    for (size_t z = 0; z < 9; ++z) EXPECT_EQ(cut.FHonourSlots[z].OrgId, 3 + 2 * z + 2 <= n ? z + 1 : 0) << n;
  }
}

}  // namespace
