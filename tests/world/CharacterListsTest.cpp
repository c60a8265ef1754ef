// The refuse-to-listen and friend list files: both binary forms cut at every length,
// the old text forms, the friend filter by known id, the writers and the server's
// refuse-to-receive list.
#include "world/CharacterLists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures/CharacterFiles.h"
#include "support/TempFolder.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

namespace {

class CharacterLists : public ::testing::Test {
 protected:
  // Players is destroyed with the fixture after this runs, so the global must let go of it here or
  // it would dangle into the next test.
  void TearDown() override { wb_PlayerManager = nullptr; }
  void Known(int32_t id, const std::string& name) { Players.GetByIndex(Players.AddPlayer(id))->SetName(name); }
  std::string Stp() const { return Tmp.Client("qv0000000001.stp"); }
  std::string Frd() const { return Tmp.Client("qv00000000001.frd"); }

  TTempFolder Tmp;
  Twb_PlayerManager Players;
};

TEST_F(CharacterLists, EachFileCutAtEveryLengthGivesItsWholeRecords) {
  const std::string stp = fixtures::IgnoreFile({{123, "甲"}, {-5, "乙乙"}, {456, std::string(16, 'n')}});
  const std::string frd = fixtures::FriendFile({{"__", "甲", 0}, {"“", "乙", 301}});
  for (size_t cut = 0; cut <= stp.size(); ++cut) {
    Tmp.Put("qv0000000001.stp", stp.substr(0, cut));
    std::vector<TRefuseListenEntry> entries;
    const bool whole = ReadRefuseListenFile(Stp(), entries);
    EXPECT_EQ(whole, cut == 0 || cut == stp.size()) << cut;
    // Two bytes come before the fixed-size records, so a cut one byte into the second record still
    // gives one entry. The test for cut < 2 keeps the unsigned subtraction from wrapping.
    ASSERT_EQ(entries.size(), cut < 2 ? 0 : (cut - 2) / kRefuseListenRecord) << cut;
  }
  // The loop's last pass left the uncut file in place, so this reads all three records. Ids come
  // back as decimal text, the sign included.
  std::vector<TRefuseListenEntry> all;
  ReadRefuseListenFile(Stp(), all);
  EXPECT_EQ(all, (std::vector<TRefuseListenEntry>{{"123", "甲"}, {"-5", "乙乙"}, {"456", std::string(16, 'n')}}));
  for (size_t cut = 0; cut <= frd.size(); ++cut) {
    Tmp.Put("qv00000000001.frd", frd.substr(0, cut));
    std::vector<TFriendListEntry> entries;
    EXPECT_EQ(ReadFriendFile(Frd(), entries), cut == 0 || cut == frd.size()) << cut;
    ASSERT_EQ(entries.size(), cut < 2 ? 0 : (cut - 2) / kFriendRecord) << cut;
  }
}

TEST_F(CharacterLists, ALengthByteAboveSixteenIsCutToTheRecord) {
  // The name's length byte says 200; the record holds 16 bytes of it.
  std::string stp = fixtures::IgnoreFile({{7, std::string(16, 'x')}});
  // Offset 6 is the first record's length byte: 2 bytes before the records, then the 4 bytes of
  // the id.
  stp[2 + 4] = static_cast<char>(200);
  Tmp.Put("qv0000000001.stp", stp);
  std::vector<TRefuseListenEntry> entries;
  EXPECT_TRUE(ReadRefuseListenFile(Stp(), entries));
  EXPECT_EQ(entries, (std::vector<TRefuseListenEntry>{{"7", std::string(16, 'x')}}));
}

TEST_F(CharacterLists, FriendsOfServiceIdsAreDropped) {
  wb_PlayerManager = &Players;
  Known(250, "二五零");
  Known(301, "三零一");
  Tmp.Put("qv00000000001.frd",
          fixtures::FriendFile({{"__", "二五零", 250}, {"“", "三零一", 9}, {"__", "路人", 0}, {"__", "长", 1, 17}}));
  std::vector<TFriendListEntry> entries;
  EXPECT_TRUE(ReadFriendFile(Frd(), entries));
  // The second friend keeps its stored id 9 although the manager knows that name as 301; the
  // stored id is not replaced in the binary form.
  EXPECT_EQ(entries, (std::vector<TFriendListEntry>{{"“", "三零一", "9"}, {"__", "路人", "0"}}));
  // The old text form: the known player's id, "0" for one not known.
  std::filesystem::remove(Tmp.Real("qv00000000001.frd"));
  Tmp.Put("qv00000000001.txt", "二五零\r\n三零一\r\n  路人  \r\n\r\n" + std::string(17, 'z') + "\r\n");
  entries.clear();
  EXPECT_TRUE(ReadFriendFile(Frd(), entries));
  // Spaces around a name are trimmed, the blank line gives nothing, and the 17-byte name is
  // dropped rather than cut.
  EXPECT_EQ(entries, (std::vector<TFriendListEntry>{{"__", "三零一", "301"}, {"__", "路人", "0"}}));
}

TEST_F(CharacterLists, TheOldRefuseListenTextSkipsLinesThatCannotBeRecords) {
  Tmp.Put("qv0000000001.txt", "123*甲\r\nabc\r\n\r\n  77 *乙*丙\r\nx9*丁\r\n8*" + std::string(20, 'w') + "\r\n" +
                                  std::string(20, 'm') + "*w\r\n");
  std::vector<TRefuseListenEntry> entries;
  EXPECT_TRUE(ReadRefuseListenFile(Stp(), entries));
  // A line splits at its first star, so the second name keeps its own star. A long name is cut to
  // 16 bytes, while a line without a star or with an id that is no number is skipped without
  // making the read fail.
  EXPECT_EQ(entries, (std::vector<TRefuseListenEntry>{{"123", "甲"}, {"77", "乙*丙"}, {"8", std::string(16, 'w')}}));
  // A 0 byte, as a cut write leaves: the lines before it are read, the file is damaged.
  Tmp.Put("qv0000000001.txt", std::string("5*a\r\n6*b\r\n7*c", 13) + std::string(1, '\0') + "\r\n8*d\r\n");
  entries.clear();
  EXPECT_FALSE(ReadRefuseListenFile(Stp(), entries));
  EXPECT_EQ(entries, (std::vector<TRefuseListenEntry>{{"5", "a"}, {"6", "b"}}));
}

TEST_F(CharacterLists, TheWritersReplaceTheOldTextForm) {
  Tmp.Put("qv0000000001.txt", "1*a\r\n");
  Tmp.Put("qv00000000001.txt", "b\r\n");
  const std::vector<TRefuseListenEntry> refused{{"123", "甲"}, {"456", std::string(20, 'L')}};
  ASSERT_TRUE(WriteRefuseListenFile(Stp(), refused));
  EXPECT_FALSE(Tmp.Exists("qv0000000001.txt"));
  // The 20-byte name is cut to the record's 16 bytes by the writer itself.
  EXPECT_EQ(Tmp.Get("qv0000000001.stp"), fixtures::IgnoreFile({{123, "甲"}, {456, std::string(16, 'L')}}));
  const std::vector<TFriendListEntry> friends{{"“", "甲", "301"}, {"__", "乙", "0"}};
  ASSERT_TRUE(WriteFriendFile(Frd(), friends));
  EXPECT_FALSE(Tmp.Exists("qv00000000001.txt"));
  EXPECT_EQ(Tmp.Get("qv00000000001.frd"), fixtures::FriendFile({{"“", "甲", 301}, {"__", "乙", 0}}));
  std::vector<TFriendListEntry> back;
  EXPECT_TRUE(ReadFriendFile(Frd(), back));
  EXPECT_EQ(back, friends);
  // A file that cannot be written (its folder is missing) says so and keeps nothing.
  EXPECT_FALSE(WriteRefuseListenFile(Tmp.Client("missing\\qv0000000001.stp"), refused));
}

TEST_F(CharacterLists, TheRefuseReceiveListStopsAtANameThatPassesTheEnd) {
  // Each name follows a byte with its length; the last claims 9 bytes where 3 remain. The pieces
  // are joined with + because "\x02ab" in one literal would be read as a single hex escape. The 4
  // counts bytes, so these characters must be two bytes each in the compiled string.
  const std::string list = std::string("\x02") + "ab" + "\x04" + "甲乙" + std::string(1, '\0') + "\x09" + "cut";
  EXPECT_EQ(ParseRefuseReceiveList(list), (std::vector<std::string>{"ab", "甲乙", ""}));
  EXPECT_TRUE(ParseRefuseReceiveList("").empty());
}

}  // namespace
