// The play assistant's move table and the server's exchange list and mall catalogue.
// (Their records are packed: fields are compared as copies, never bound by reference.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables/PlugIn_Common.h"
#include "engine/tables/Role_SyncInfo.h"
#include "engine/tables/ShortString.h"
#include "fixtures/PlugInMoveWriter.h"
#include "LogCapture.h"
#include "platform/Application.h"
#include "platform/HostNull.h"
#include "support/ByteString.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"

using fixtures::TMoveMapSpec;

namespace {

// Loads move-table files from a temporary folder and feeds hand-built byte strings to the
// exchange-list and mall parsers, checking what is kept from whole, short and damaged input. The
// fixture gives each move-table test its own folder, a null host whose message boxes can be read
// back, and a captured log. The MallLists tests build their messages with W and T instead. Their
// results land in ExchangeList and MallCatalogue, which are globals outside TRole_SyncInfo, so
// entries from an earlier parse stay until another one replaces them.
class MoveTableTest : public ::testing::Test {
 protected:
  TTempFolder tmp;
  THostNull host;
  TApplication app;
  TLogCapture log;
  void SetUp() override { SetHost(&host); }
  // The host is a member of the fixture, so the global pointer has to be cleared before the
  // fixture is destroyed or it would dangle.
  void TearDown() override { SetHost(nullptr); }
  std::string Path() const { return tmp.Client("dat\\PlugIn_MoveMap.dat"); }
};

TEST_F(MoveTableTest, RecordsInFileOrderWithTheirTargets) {
  std::vector<TMoveMapSpec> specs = fixtures::DemoMovePlaces();
  specs[1].Index = 99;  // the file's index is kept as it is; the tree sets it
  tmp.Put("dat/PlugIn_MoveMap.dat", fixtures::BuildPlugInMoveFile(specs));
  TPlugIn_Common table;
  ASSERT_TRUE(table.Load(Path()));
  ASSERT_EQ(table.Records.size(), 5u);
  // The unary plus makes the copy: the EXPECT macros take their arguments by const reference,
  // which a packed field cannot give.
  EXPECT_NE(+table.Records[0].IsGroup, 0);
  EXPECT_EQ(+table.Records[1].IsGroup, 0);
  EXPECT_EQ(ShortStr(table.Records[1].Name), "客栈门口");
  EXPECT_EQ(+table.Records[1].Target1, 1305);
  EXPECT_EQ(+table.Records[1].Target2, 1200);
  EXPECT_EQ(+table.Records[1].Target3, 900);
  EXPECT_EQ(+table.Records[1].Index, 99);
  EXPECT_NE(+table.Records[3].IsGroup, 0);
  EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(MoveTableTest, AMissingFileIsSaidAndLeavesTheTableEmpty) {
  TPlugIn_Common table;
  EXPECT_FALSE(table.Load(Path()));
  EXPECT_TRUE(table.Records.empty());
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].Text, "PlugIn_MoveMap.dat Not Found");
}

TEST_F(MoveTableTest, AFileShorterThanItsCountGivesItsWholeRecords) {
  const std::string file = fixtures::BuildPlugInMoveFile(fixtures::DemoMovePlaces(), 9);
  // The file is a 4-byte count and five 414-byte records, 2074 bytes. The three cuts give 2070 /
  // 414 = 5, 2069 / 414 = 4 and 838 / 414 = 2 records; a partial record at the end is dropped and
  // Load still succeeds.
  for (size_t cut : {file.size(), file.size() - 1, size_t{4 + 414 * 2 + 10}}) {
    tmp.Put("dat/PlugIn_MoveMap.dat", file.substr(0, cut));
    TPlugIn_Common table;
    EXPECT_TRUE(table.Load(Path()));
    EXPECT_EQ(table.Records.size(), (cut - 4) / 414) << cut;
  }
  EXPECT_TRUE(log.Contains("announces 9 records but holds 5"));
  // The largest possible count with no record behind it: the bytes present decide the table's
  // size, not the count.
  tmp.Put("dat/PlugIn_MoveMap.dat", fixtures::BuildPlugInMoveFile({}, 0xFFFFFFFF));
  TPlugIn_Common table;
  EXPECT_TRUE(table.Load(Path()));
  EXPECT_TRUE(table.Records.empty());
  tmp.Put("dat/PlugIn_MoveMap.dat", "\x01");  // not even the count
  EXPECT_FALSE(table.Load(Path()));
}

TEST_F(MoveTableTest, DamagedFilesGiveWholeRecordsOnly) {
  mutations::TPlan plan;
  plan.Seed = 163;
  plan.CutSamples = 60;
  plan.RandomMutants = 100;
  const std::string valid = fixtures::BuildPlugInMoveFile(fixtures::DemoMovePlaces());
  mutations::ForEachMutant(valid, {{0, 4}, {5, 1}, {5 + 414, 1}}, plan, [&](const std::string& b, const std::string& what) {
    tmp.Put("dat/PlugIn_MoveMap.dat", b);
    TPlugIn_Common table;
    // The result is ignored because a mutant may be refused or accepted; only the bounds below
    // must hold.
    table.Load(Path());
    EXPECT_LE(table.Records.size(), b.size() / 414) << what;
    for (const MoveMapRecord& r : table.Records) EXPECT_LE(ShortStr(r.Name).size(), 255u) << what;
  });
}

TEST(MallLists, TheMaterialNames) {
  EXPECT_STREQ(PlugInMaterialNames[0], "木材");
  EXPECT_STREQ(PlugInMaterialNames[3], "炭火");
}

// Two bytes, low byte first: 11178 is 0x2BAA and becomes AA 2B. Bits above the sixteenth are
// dropped.
std::string W(int v) { return ByteString({v & 0xFF, v >> 8 & 0xFF}); }
// A text goes out as its byte length in a word, then its bytes with no terminator.
std::string T(const std::string& s) { return W(static_cast<int>(s.size())) + s; }

TEST(MallLists, ExchangeListReplacedByEachNonEmptyMessage) {
  TRole_SyncInfo sync;
  // A count word, then two words per entry: item number and point cost.
  sync.ParseExchangeList(W(2) + W(11178) + W(30) + W(500) + W(7));
  EXPECT_EQ(sync.ExchangeReceived, 1);
  ASSERT_EQ(ExchangeCount(), 2);
  EXPECT_EQ(+ExchangeList[0].ItemNo, 11178);
  EXPECT_EQ(+ExchangeList[0].PointCost, 30);
  EXPECT_EQ(+ExchangeList[1].ItemNo, 500);
  EXPECT_EQ(+ExchangeList[1].Reserved1[0], 0);

  sync.Reset();
  sync.ParseExchangeList("");  // nothing at all: nothing changes
  EXPECT_EQ(sync.ExchangeReceived, 0);
  EXPECT_EQ(ExchangeCount(), 2);
  // Unlike an empty message, a count of zero is an answer: it sets the flag and clears the list.
  sync.ParseExchangeList(W(0));
  EXPECT_EQ(sync.ExchangeReceived, 1);
  EXPECT_EQ(ExchangeCount(), 0);

  // Five entries are announced but 6 bytes follow, so 6 / 4 = 1 is kept and the odd word is
  // dropped.
  sync.ParseExchangeList(W(5) + W(1) + W(2) + W(3));  // one and a half entries
  EXPECT_EQ(ExchangeCount(), 1);
}

TEST(MallLists, CatalogueWithCategoriesSeriesAndEntries) {
  TRole_SyncInfo sync;
  const std::string forty(40, 'n');
  // One byte counts the categories. Each is a name, a word counting its series, and the series;
  // each series is a name, a word counting its entries, and two words per entry.
  sync.ParseMallCatalogue(ByteString({2}) + T(forty) + W(2) + T("s1") + W(1) + W(42) + W(9) + T("s2") + W(0) +
                      T("empty") + W(0));
  EXPECT_EQ(sync.CatalogueReceived, 1);
  EXPECT_EQ(sync.ExchangeReceived, 0);
  ASSERT_EQ(MallCatalogue.size(), 2u);
  // The stored name is cut to 30 bytes, yet all 40 must be consumed, or the series count after it
  // would be read from the middle of the name.
  EXPECT_EQ(MallCatalogue[0].Name, forty.substr(0, 30));
  ASSERT_EQ(MallCatalogue[0].Series.size(), 2u);
  EXPECT_EQ(MallCatalogue[0].Series[0].Name, "s1");
  ASSERT_EQ(MallCatalogue[0].Series[0].Entries.size(), 1u);
  EXPECT_EQ(+MallCatalogue[0].Series[0].Entries[0].ItemNo, 42);
  EXPECT_EQ(+MallCatalogue[0].Series[0].Entries[0].ShownValue, 9);
  EXPECT_TRUE(MallCatalogue[0].Series[1].Entries.empty());
  EXPECT_EQ(MallCatalogue[1].Name, "empty");
  EXPECT_TRUE(MallCatalogue[1].Series.empty());

  // Reset clears the received flag but leaves the catalogue, so the two categories survive the
  // empty message too.
  sync.Reset();
  sync.ParseMallCatalogue("");
  EXPECT_EQ(sync.CatalogueReceived, 0);
  EXPECT_EQ(MallCatalogue.size(), 2u);

  EXPECT_EQ(TRole_SyncInfo::BuildExchangeRequest(), ByteString({0xC1, 0x06, 0x01}));
  EXPECT_EQ(TRole_SyncInfo::BuildMallCatalogueRequest(), ByteString({0xC1, 0x06, 0x02}));
}

TEST(MallLists, DamagedCataloguesHoldNoMoreThanTheirBytes) {
  TLogCapture log;
  const std::string valid = ByteString({2}) + T("cat") + W(2) + T("s1") + W(2) + W(42) + W(9) + W(43) + W(8) +
                            T("s2") + W(1) + W(44) + W(7) + T("c2") + W(1) + T("s3") + W(0);
  mutations::TPlan plan;
  plan.Seed = 164;
  TRole_SyncInfo sync;
  mutations::ForEachMutant(valid, {{0, 1}, {6, 2}, {10, 2}, {14, 2}}, plan,
                           [&](const std::string& b, const std::string& what) {
                             // The lists would still hold the previous mutant's entries, and the
                             // bounds below would measure those against zero bytes.
                             if (b.empty()) return;  // changes nothing
                             sync.ParseMallCatalogue(b);
                             // Categories, series and entries are summed together, since each
                             // takes at least four bytes in the message; the undamaged one has 2 +
                             // 3 + 3 = 8 records in 44 bytes.
                             size_t records = MallCatalogue.size();
                             for (const TTol_Bracket& c : MallCatalogue) {
                               EXPECT_LE(c.Name.size(), 30u) << what;
                               records += c.Series.size();
                               for (const TTol_Series& s : c.Series) records += s.Entries.size();
                             }
                             // Every count is cut to what the bytes after it can hold:
                             // the records stay within a few for every four bytes.
                             EXPECT_LE(records * 4, 3 * b.size() + 4) << what;
                             // The same bytes serve as arbitrary input here. Undamaged, they start
                             // 02 03, a count of 770, while the 42 bytes left hold only 10
                             // entries.
                             sync.ParseExchangeList(b);
                             EXPECT_LE(ExchangeList.size() * 4, b.size()) << what;
                           });
}

}  // namespace
