// The weapon records of the activity messages (50/74-83, 105-108) in the game stage:
// where records are stored, what the held weapon's change and a removal touch, the
// result notices, and what the item description, the list pop-ups and the item-use
// checks read of them; every payload cut and mutated.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OthersFixture.h"
#include "items/ItemInfoReads.h"
#include "items/ItemUseChecks.h"
#include "items/ListPopAsks.h"
#include "shell/handlers/WeaponRecords.h"
#include "support/HostileBytes.h"
#include "world/Role.h"

namespace {

// Feeds message 50 payloads through Dispatch and then checks the shared tables in
// wb_WeaponRecords, the notices, and the functions that read the tables. The builders make records
// whose filler bytes equal 0x40 plus their offset, so a value read back shows which offset it came
// from. In both tables the own records come first and other characters' records after them, from
// index 2 in Named and from index 20 in Ancient. The tables are global, so they are cleared before
// and after each test. Clear empties only the notices, while Hold sets the equipped weapon that
// the change messages look up by key.
struct WeaponRecords : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    ClearWeaponRecords();
  }
  void TearDown() override {
    ClearWeaponRecords();
    OthersFixture::TearDown();
  }
  void Clear() { wb_NoteForm->FMessages.clear(); }

  // A named-weapon record (24 bytes): key, owner, name index, flags, the two
  // attributes, then distinct bytes to the end.
  static std::string Named(uint16_t key, uint32_t owner, uint8_t kindA = 15, uint8_t valueA = 2) {
    // Offsets: key 0, owner 2, name index 6, flags 7, first attribute 8 and 9, second attribute 10
    // and 11. The filler therefore starts at offset 12 with 0x4C.
    std::string r = U16(key) + U32(owner) + U8(3) + U8(2) + U8(kindA) + U8(valueA) + U8(16) + U8(1);
    while (r.size() < TWeaponRecords::kNamedSize) r += U8(static_cast<uint8_t>(0x40 + r.size()));
    return r;
  }
  // An ancient-weapon record (25 bytes): key, owner, item number, flags, attributes.
  static std::string Ancient(uint16_t key, uint32_t owner, uint16_t item = 18120) {
    // The item number takes two bytes where the named record has a one-byte name index, so every
    // later field sits one byte further on: flags at 8, attributes at 9 to 12, filler from 13.
    std::string r = U16(key) + U32(owner) + U16(item) + U8(1) + U8(11) + U8(4) + U8(12) + U8(9);
    while (r.size() < TWeaponRecords::kAncientSize) r += U8(static_cast<uint8_t>(0x40 + r.size()));
    return r;
  }
  // The generic parameter lets one helper serve both tables, whose records differ in size. A key
  // of 0 in the result stands for a free slot.
  static std::vector<uint16_t> Keys(const auto& table) {
    std::vector<uint16_t> keys;
    for (const auto& r : table) keys.push_back(WeaponRecordKey(r.data()));
    return keys;
  }
  static std::vector<uint16_t> NamedKeys() { return Keys(wb_WeaponRecords.Named); }
  // Returns n keys starting at index from. The range is not checked, so from + n must stay within
  // the table.
  static std::vector<uint16_t> AncientKeys(size_t from, size_t n) {
    const auto all = Keys(wb_WeaponRecords.Ancient);
    return {all.begin() + static_cast<ptrdiff_t>(from), all.begin() + static_cast<ptrdiff_t>(from + n)};
  }
  static std::string Bytes(const auto& rec) { return std::string(rec.begin(), rec.end()); }
  // Equipment index 5 is the weapon in hand. The key given here has to equal a record's key for
  // messages 77 and 107 to change that record.
  void Hold(uint16_t item, uint16_t key) { wb_Role1->FEquip[5] = {item, key, 0, 0}; }

  static std::vector<std::pair<uint8_t, std::string>> Samples() {
    return {
        {50, U8(74) + Named(0x11, kOwn)},
        {50, U8(75) + U16(0) + Named(0x11, kOwn) + Named(0x22, 20001)},
        {50, U8(77) + U16(500) + U16(80) + U8(3)},
        {50, U8(78) + U8(6)},
        {50, U8(83) + U16(0x11)},
        {50, U8(105) + Ancient(0x31, kOwn)},
        {50, U8(106) + U16(0) + Ancient(0x31, kOwn) + Ancient(0x32, 20001)},
        {50, U8(107) + U16(500) + U16(80) + U8(3)},
        {50, U8(108) + U16(0x31)},
    };
  }
};

TEST_F(WeaponRecords, ANewWeaponTakesAFreeOwnSlotOrIsDropped) {
  // A short record counts as padded with zero bytes.
  Dispatch(50, U8(74) + U16(0x11) + U32(kOwn));
  EXPECT_EQ(NamedKeys(), (std::vector<uint16_t>{0x11, 0, 0, 0}));
  // The message carried only the 6 bytes of key and owner, so the other 18 of the 24 are zero.
  EXPECT_EQ(Bytes(wb_WeaponRecords.Named[0]), U16(0x11) + U32(kOwn) + std::string(18, '\0'));
  EXPECT_EQ(Notices(), std::vector<std::string>{"获得属性武器"});
  // No key comparison: the same key takes the second slot.
  Dispatch(50, U8(74) + Named(0x11, kOwn));
  // Drops the notice of the second record, so that the check below sees only what the third one
  // causes.
  Clear();
  Dispatch(50, U8(74) + Named(0x33, kOwn));
  EXPECT_EQ(NamedKeys(), (std::vector<uint16_t>{0x11, 0x11, 0, 0}));
  // The notice comes even though both own slots were full and record 0x33 was not stored.
  EXPECT_EQ(Notices(), std::vector<std::string>{"获得属性武器"});

  // Twenty-one own records meet twenty own slots: k = 19 puts key 0x113 in index 19, and k = 20
  // (0x114) finds no room. Index 20 stays 0 because own records do not spill into the places of
  // other characters.
  for (int k = 0; k < 21; ++k) Dispatch(50, U8(105) + Ancient(static_cast<uint16_t>(0x100 + k), kOwn));
  EXPECT_EQ(AncientKeys(19, 2), (std::vector<uint16_t>{0x113, 0}));
}

TEST_F(WeaponRecords, ListsStoreOwnAndOthersRecordsApart) {
  Dispatch(50, U8(75) + U16(0) + Named(0x22, kOwn));
  Dispatch(50, U8(75) + U16(0) + Named(0x11, kOwn));
  // An own record whose key is in slot 2 overwrites slot 2 even with slot 1 free.
  wb_WeaponRecords.Named[0] = {};
  Dispatch(50, U8(75) + U16(0) + Named(0x11, kOwn, 1, 7));
  EXPECT_EQ(NamedKeys(), (std::vector<uint16_t>{0, 0x11, 0, 0}));
  // Offset 9 is the first attribute's value, so the 7 shows that the record's contents were
  // replaced and not just its key matched.
  EXPECT_EQ(wb_WeaponRecords.Named[1][9], 7);
  // Three other characters' records: two places, the third is dropped; a short tail
  // is not a record.
  Dispatch(50, U8(75) + U16(0) + Named(0x41, 20001) + Named(0x42, 20002) + Named(0x43, 20003) + U8(0x44));
  // Slot 0 is still free, yet record 0x43 does not take it: the first two slots are kept for own
  // records.
  EXPECT_EQ(NamedKeys(), (std::vector<uint16_t>{0, 0x11, 0x41, 0x42}));

  Dispatch(50, U8(106) + U16(0) + Ancient(0x51, 20001) + Ancient(0x52, kOwn) + Ancient(0x53, kOwn));
  // The other character's record came first in the message but takes no own place, so the two own
  // records fill indexes 0 and 1 in the order they arrived.
  EXPECT_EQ(AncientKeys(0, 3), (std::vector<uint16_t>{0x52, 0x53, 0}));
  EXPECT_EQ(AncientKeys(20, 2), (std::vector<uint16_t>{0x51, 0}));
}

TEST_F(WeaponRecords, TheHeldWeaponsChangeReachesOnlyItsRecord) {
  Dispatch(50, U8(75) + U16(0) + Named(0x11, kOwn) + Named(0x22, 20001));
  Dispatch(50, U8(106) + U16(0) + Ancient(0x31, kOwn));
  // Copies of both tables, taken before the change messages, serve as the reference for the
  // unchanged checks and for the expected bytes further down.
  const auto named = wb_WeaponRecords.Named;
  const auto ancient = wb_WeaponRecords.Ancient;
  // No weapon in hand (a free slot's key 0 would match), or one without a record.
  wb_Role1->FEquip[5] = {};
  Dispatch(50, U8(77) + U16(500) + U16(80) + U8(3));
  Dispatch(50, U8(107) + U16(500) + U16(80) + U8(3));
  // Key 0x99 belongs to no stored record, so this is the case of a weapon in hand without a
  // record.
  Hold(15901, 0x99);
  Dispatch(50, U8(77) + U16(500) + U16(80) + U8(3));
  EXPECT_EQ(wb_WeaponRecords.Named, named);
  EXPECT_EQ(wb_WeaponRecords.Ancient, ancient);

  // Another character's record counts too: slots 1 to 4.
  Hold(15901, 0x22);
  // The payload order differs from the record order: the first word (0x0201) goes to offset 18,
  // the second (0x0403) to offset 14 and the last byte (5) to offset 13. Three distinct values
  // make a swapped field show up.
  Dispatch(50, U8(77) + U16(0x0201) + U16(0x0403) + U8(5));
  // Starting from the old bytes means that a write to any other offset also fails the comparison.
  std::string want = Bytes(named[2]);
  want[13] = 5;
  want.replace(14, 2, U16(0x0403));
  want.replace(18, 2, U16(0x0201));
  EXPECT_EQ(Bytes(wb_WeaponRecords.Named[2]), want);

  Hold(18120, 0x31);
  Dispatch(50, U8(107) + U16(0x0201) + U16(0x0403) + U8(5));
  want = Bytes(ancient[0]);
  // The same three values land one byte later than in a named record, at 14, 15 and 19.
  want[14] = 5;
  want.replace(15, 2, U16(0x0403));
  want.replace(19, 2, U16(0x0201));
  EXPECT_EQ(Bytes(wb_WeaponRecords.Ancient[0]), want);
}

TEST_F(WeaponRecords, RemovalClearsTheFirstRecordOfTheKey) {
  Dispatch(50, U8(75) + U16(0) + Named(0x11, kOwn) + Named(0x22, 20001));
  Dispatch(50, U8(106) + U16(0) + Ancient(0x31, kOwn) + Ancient(0x32, 20001));
  Dispatch(50, U8(83) + U16(0x22));
  // No record has key 0x77, so this removal must leave the table as it is.
  Dispatch(50, U8(83) + U16(0x77));
  EXPECT_EQ(NamedKeys(), (std::vector<uint16_t>{0x11, 0, 0, 0}));
  // The whole record is zeroed, not only its key, so no old attribute remains in a free slot.
  EXPECT_EQ(Bytes(wb_WeaponRecords.Named[2]), std::string(24, '\0'));
  Dispatch(50, U8(108) + U16(0x32));
  EXPECT_EQ(AncientKeys(20, 1), std::vector<uint16_t>{0});
  EXPECT_EQ(AncientKeys(0, 1), std::vector<uint16_t>{0x31});
}

TEST_F(WeaponRecords, SettingResults) {
  const char* const texts[] = {"设定成功", "属性点数已满", "属性种类已满", "属性点数不足", "属性点数相斥", "合成失败"};
  // Runs one value past each end of the valid range 1 to 6. Results 0 and 7 must give no notice,
  // and result n uses texts[n - 1].
  for (uint8_t n = 0; n <= 7; ++n) {
    Clear();
    Dispatch(50, U8(78) + U8(n));
    const std::vector<std::string> want = n >= 1 && n <= 6 ? std::vector<std::string>{texts[n - 1]}
                                                          : std::vector<std::string>{};
    EXPECT_EQ(Notices(), want) << int(n);
  }
}

TEST_F(WeaponRecords, TheReadersSeeTheDecodedRecords) {
  Dispatch(50, U8(75) + U16(0) + Named(0x11, kOwn));
  Dispatch(50, U8(106) + U16(0) + Ancient(0x31, kOwn, 18121) + Ancient(0x32, 20001));
  TItemInfoWeapon w;
  // The reader counts slots from 1, so 1 is index 0 of the table. An empty slot, such as 2 below,
  // returns false.
  ASSERT_TRUE(item_info::NamedWeapon(1, w));
  EXPECT_EQ(w.InstanceId, 0x11);
  EXPECT_EQ(w.NameIndex, 3);
  EXPECT_EQ(w.Flags, 2);
  EXPECT_EQ(std::vector<int>({w.KindA, w.ValueA, w.KindB, w.ValueB}), std::vector<int>({15, 2, 16, 1}));
  // Durability is the little-endian word at offset 14: filler bytes 0x4E and 0x4F read as 0x4F4E.
  // The maximum comes from offset 16 and the base strength from offset 20 in the same way.
  EXPECT_EQ(w.Durability, 0x4F4E);
  EXPECT_EQ(w.MaxDurability, 0x5150);
  EXPECT_EQ(w.BaseStrength, 0x5554);
  EXPECT_FALSE(item_info::NamedWeapon(2, w));
  // Slot 21 is index 20, the first place for another character's ancient record.
  ASSERT_TRUE(item_info::StrengthenedWeapon(21, w));
  EXPECT_EQ(w.InstanceId, 0x32);
  EXPECT_EQ(std::vector<int>({w.Flags, w.KindA, w.ValueA, w.KindB, w.ValueB}), std::vector<int>({1, 11, 4, 12, 9}));
  EXPECT_EQ(w.Durability, 0x504F);
  EXPECT_FALSE(item_info::StrengthenedWeapon(41, w));

  Hold(18121, 0x31);
  EXPECT_EQ(list_pop::EquippedWeaponId(), 0x31u);
  EXPECT_EQ(list_pop::EquippedWeaponItemNo(), 18121);
  const auto named = list_pop::WeaponAttributeRecords();
  // The list has an entry for each of the four slots, empty ones included, so positions in it
  // match the table.
  ASSERT_EQ(named.size(), 4u);
  EXPECT_EQ(named[0].Id, 0x11u);
  EXPECT_EQ(named[0].Category, 3);
  EXPECT_EQ(named[0].Codes, (std::array<uint8_t, 2>{15, 16}));
  EXPECT_EQ(named[0].Levels, (std::array<uint16_t, 2>{2, 1}));
  const auto ancient = list_pop::SecondWeaponRecords();
  // Only the twenty own places are listed; record 0x32 of the other character is not among them.
  ASSERT_EQ(ancient.size(), 20u);
  EXPECT_EQ(ancient[0].ItemNo, 18121);
  EXPECT_EQ(ancient[0].Codes, (std::array<uint8_t, 2>{11, 12}));

  // The item-use checks' copy follows every change.
  const TAttrWeaponTables& t = AttrWeaponTables();
  EXPECT_EQ(t.Values[0], 0x11);
  EXPECT_EQ(t.Weapons[0].Item, 18121);
  EXPECT_EQ(t.Weapons[0].Value, 0x31);
  EXPECT_EQ(t.Weapons[0].LevelB, 9);
  EXPECT_TRUE(WeaponInFirstTable(20));
  Dispatch(50, U8(108) + U16(0x31));
  EXPECT_EQ(t.Weapons[0].Value, 0);
  // The answer changes together with the removal of 0x31, the key of the weapon in hand.
  EXPECT_FALSE(WeaponInFirstTable(20));
}

TEST_F(WeaponRecords, EveryPayloadCutAtEveryLength) {
  // Key 0x11 matches the named record in the samples, so the change message 77 finds a record to
  // write to instead of returning early.
  Hold(15901, 0x11);
  for (const auto& [code, payload] : Samples())
    for (size_t n = 0; n <= payload.size(); ++n) {
      // Cuts run from the empty payload, which lacks even the sub-code, to the complete one. The
      // tables are not cleared in between, so later samples meet records stored by earlier ones.
      SCOPED_TRACE(testing::Message() << int(code) << "/" << int(payload[0]) << " cut at " << n);
      EXPECT_NO_THROW(Dispatch(code, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

TEST_F(WeaponRecords, MutatedAndRandomPayloads) {
  Hold(15901, 0x11);
  THostileBytes rng(50);
  const auto samples = Samples();
  for (int i = 0; i < 1000; ++i) {
    const auto& [code, payload] = samples[rng.Below(samples.size())];
    // About one payload in three keeps its sub-code and continues with random bytes, which takes
    // it past the sub-code choice into that handler. The rest are mutations of a well-formed
    // payload.
    const std::string bytes = rng.OneIn(3) ? payload.substr(0, 1) + rng.Bytes(rng.Below(120)) : rng.Mutate(payload);
    EXPECT_NO_THROW(Dispatch(code, bytes));
    ASSERT_EQ(Ctrl().FStage, 3);
  }
}

}  // namespace
