// The mail rules that need no window: the saved-mail file (its name, scrambling, round
// trip, the eleventh mail, damaged files, a missing folder), what a letter sends, the
// mailbox list's rows, the reply title, the sender names' edges and the recipient
// list of the friend picker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "features/trade/MailRules.h"
#include "features/trade/SavedMail.h"
#include "platform/Files.h"
#include "support/LeBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace mail;

// Builds one field of the saved-mail file: a length byte, the text, and zeros up to the fixed
// field size. The length is a single byte, so the text may be at most 255 bytes long.
std::string Field(const std::string& Text) {
  std::string f = U8(static_cast<uint8_t>(Text.size())) + Text;
  f.resize(kSavedFieldBytes, '\0');
  return f;
}

// Each test gets a folder of its own with the prlfile folder already in it, because saving fails
// without that folder.
struct SavedMailFile : ::testing::Test {
  TTempFolder Folder;
  std::string Root;
  static constexpr uint32_t kId = 1234;

  void SetUp() override {
    Root = Folder.Real() + "/";
    std::filesystem::create_directories(Folder.Real() + "/prlfile");
  }
  std::string FileBytes() const {
    std::string bytes;
    ReadWholeFile(SavedMailFileName(Root, kId), bytes);
    return bytes;
  }
  // Reads through LoadSavedMails, so every check of the titles also proves that the file can be
  // read back.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles, bodies;
    EXPECT_TRUE(LoadSavedMails(Root, kId, titles, bodies));
    return titles;
  }
};

TEST(SavedMailText, TheScrambleUndoesItselfWithMasksOfSevenTimesKModTwentyThree) {
  // Zeros come back as the bare masks. 25 bytes cover a whole cycle of 23, in which byte 1 has
  // mask 7, byte 4 has 28 mod 23 = 5, and byte 23 has 0.
  const std::string zeros(25, '\0');
  const std::string masks = ScrambleSavedMailText(zeros);
  for (size_t i = 0; i < masks.size(); ++i)
    EXPECT_EQ(static_cast<uint8_t>(masks[i]), (i + 1) * 7 % 23) << "byte " << i + 1;
  const std::string text = "情人节 hello, 你好!";
  EXPECT_NE(ScrambleSavedMailText(text), text);
  EXPECT_EQ(ScrambleSavedMailText(ScrambleSavedMailText(text)), text);
}

TEST(SavedMailText, TheFileNameCarriesTenDigitsAndTheOldOneEleven) {
  // The root is put in front as it stands, so it has to end with its separator already.
  EXPECT_EQ(SavedMailFileName("D\\", 1234), "D\\prlfile\\qv0000001234_mail.lst");
  EXPECT_EQ(OldSavedMailFileName("D\\", 1234), "D\\prlfile\\qv00000001234_mail.lst");
}

TEST_F(SavedMailFile, AMailIsStoredWithItsScrambledBodyAndComesBackWithItsMarkerSpace) {
  ASSERT_TRUE(WriteWholeFile(OldSavedMailFileName(Root, kId), "old"));
  const std::string title = TitleToSend("Hi");
  ASSERT_TRUE(AppendSavedMail(Root, kId, title, "abcde"));
  EXPECT_FALSE(FileExists(OldSavedMailFileName(Root, kId))) << "the eleven-digit file goes at the first save";
  // A count of two bytes, then the title in the clear and the scrambled body. The space is added
  // to the body before scrambling, so it belongs to the stored length.
  EXPECT_EQ(FileBytes(), U16(1) + Field(title) + Field(ScrambleSavedMailText("abcde ")));

  // The lists start with other content to show that a successful load replaces it and does not
  // append to it.
  std::vector<std::string> titles{"kept"}, bodies{"kept"};
  ASSERT_TRUE(LoadSavedMails(Root, kId, titles, bodies));
  EXPECT_EQ(titles, std::vector<std::string>{title});
  EXPECT_EQ(bodies, std::vector<std::string>{"abcde "});
}

TEST_F(SavedMailFile, BodiesAreCutTo255BytesMarkerSpaceIncluded) {
  // 254 bytes and the marker space fill a field exactly; with 300 the cut comes before the space,
  // which is lost.
  const std::string b254(254, 'x'), b300(300, 'y');
  ASSERT_TRUE(AppendSavedMail(Root, kId, "t", b254));
  ASSERT_TRUE(AppendSavedMail(Root, kId, "t", b300));
  std::vector<std::string> titles, bodies;
  ASSERT_TRUE(LoadSavedMails(Root, kId, titles, bodies));
  ASSERT_EQ(bodies.size(), 2u);
  EXPECT_EQ(bodies[0], b254 + " ");
  EXPECT_EQ(bodies[1], std::string(255, 'y'));
}

TEST_F(SavedMailFile, TheEleventhMailPushesOutTheOldest) {
  // A to K are eleven mails, one more than the file holds.
  for (char c = 'A'; c <= 'K'; ++c) ASSERT_TRUE(AppendSavedMail(Root, kId, std::string(1, c), "body"));
  const std::vector<std::string> titles = Titles();
  ASSERT_EQ(titles.size(), 10u);
  EXPECT_EQ(titles.front(), "B");
  EXPECT_EQ(titles.back(), "K");
  // Two bytes of count and ten records of 512 bytes, each made of two fields of 256. The file does
  // not grow past 5122 bytes.
  EXPECT_EQ(FileBytes().size(), 2u + 512u * 10u);
}

TEST_F(SavedMailFile, ADamagedFileKeepsItsWholeRecordsAndTheLetterIsStillSaved) {
  // A whole record is a title field followed by a body field; the first case below puts 100 bytes
  // of a third one behind two of these.
  const std::string a = Field("A") + Field("a"), b = Field("B") + Field("b");
  std::string twelve = U16(12);
  for (int i = 0; i < 12; ++i) twelve += Field(std::string(1, static_cast<char>('a' + i))) + Field("x");
  struct TCase {
    const char* Name;
    std::string Bytes;
    std::vector<std::string> Before;  // the titles a reader keeps
  };
  // The count is not taken at its word: 5 with two whole records yields two, and 12 yields the
  // first ten. One byte is too short for the count and yields none.
  const TCase cases[] = {
      {"a count above the records", U16(5) + a + b + a.substr(0, 100), {"A", "B"}},
      {"a count above ten", twelve, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
      {"a cut count", U8(3), {}},
      {"an empty file", "", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TSavedMailFile read = ReadSavedMailBytes(c.Bytes);
    std::vector<std::string> titles;
    for (const TSavedMail& m : read.Mails) titles.push_back(m.Title);
    EXPECT_EQ(titles, c.Before);
    // A file of no bytes counts as a new one and reports no damage; the other three cases do
    // report some.
    EXPECT_EQ(read.Damage.empty(), std::string(c.Name) == "an empty file");

    ASSERT_TRUE(WriteWholeFile(SavedMailFileName(Root, kId), c.Bytes));
    ASSERT_TRUE(AppendSavedMail(Root, kId, "new", "n"));
    std::vector<std::string> after = c.Before;
    // Ten kept mails leave no room, so in that case the oldest, "a", has to make way for the new
    // one.
    if (after.size() == kSavedMailLimit) after.erase(after.begin());
    after.push_back("new");
    EXPECT_EQ(Titles(), after);
  }
}

TEST(SavedMailFolder, WithoutThePrlfileFolderNothingIsSavedAndTheSendStops) {
  TTempFolder folder;
  const std::string root = folder.Real() + "/";
  // The folder is not created on the way; the caller learns of the failure from the result, and no
  // file appears.
  EXPECT_FALSE(AppendSavedMail(root, 7, "t", "b"));
  EXPECT_FALSE(FileExists(SavedMailFileName(root, 7)));
  // Loading a file that is not there keeps what the window held.
  std::vector<std::string> titles{"kept"}, bodies{"kept"};
  EXPECT_TRUE(LoadSavedMails(root, 7, titles, bodies));
  EXPECT_EQ(titles, std::vector<std::string>{"kept"});
}

TEST(MailLetter, TitleBodyTextAndRecipients) {
  // Titles are filled with blanks to 30 bytes. The title used for an empty line is three
  // characters of two bytes each, so it needs 24 blanks.
  EXPECT_EQ(TitleToSend("hello"), "hello" + std::string(25, ' '));
  EXPECT_EQ(TitleToSend(""), "无标题" + std::string(24, ' '));
  EXPECT_EQ(TitleToSend(std::string(30, 'x')), std::string(30, 'x'));
  // A wrapped line keeps a space marker, the last line its carriage return.
  EXPECT_EQ(BodyFromLines({"abc ", "de\r"}), "abcde");
  // Three spaces stand between the body and the time, and one closes the letter.
  EXPECT_EQ(LetterText("T", "b", "2026/12/14 23:36:07"), "Tb   2026/12/14 23:36:07 ");

  struct TCase {
    std::string Line;
    bool FromList;
    std::vector<std::string> Names;
  };
  // In a line filled from the list a name counts once its comma follows, so "A,B" gives A alone. A
  // typed line is one name whole, commas included, and an empty one still gives one empty name.
  const TCase cases[] = {
      {"A,B,", true, {"A", "B"}}, {"A,B", true, {"A"}},      {",", true, {""}},
      {"", true, {}},             {"A,,B,", true, {"A", "", "B"}}, {"A,B", false, {"A,B"}},
      {"", false, {""}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Recipients(c.Line, c.FromList), c.Names) << c.Line << " " << c.FromList;
  // The number of names comes first, then each name behind its own length byte.
  EXPECT_EQ(RecipientBytes({"A", "BC"}), U8(2) + U8(1) + "A" + U8(2) + "BC");
  EXPECT_EQ(RecipientBytes({}), U8(0));
}

TEST(MailLetter, ReplyTitlesAndConfessionTitles) {
  const std::string thirty = "0123456789abcdefghijklmnopqrst";
  // "Re:" takes three of the 30 bytes, so the last three letters of a full title fall away.
  EXPECT_EQ(ReplyTitle(thirty), "Re:" + thirty.substr(0, 27));
  EXPECT_EQ(ReplyTitle(thirty).size(), kTitleBytes);
  // The filling blanks do not count in the comparison, and a title and its reply are told apart by
  // the "Re:" in front.
  EXPECT_TRUE(IsConfessionTitle("情人节告白信" + std::string(18, ' ')));
  EXPECT_FALSE(IsConfessionTitle("Re:情人节告白信"));
  EXPECT_TRUE(IsConfessionReply("Re:情人节告白信" + std::string(15, ' ')));
  EXPECT_FALSE(IsConfessionReply("情人节告白信"));
}

TEST(MailList, RowsShowReadStateTitleColumnAndSender) {
  // The title column is 22 bytes wide, cut or filled, and three blanks follow before the sender.
  EXPECT_EQ(ListRowText("Lin", "ab" + std::string(28, ' '), 0), " 未读 ab" + std::string(20, ' ') + "   Lin");
  // A title the server padded with nothing keeps its column; long names are cut.
  EXPECT_EQ(ListRowText(std::string(25, 'n'), "ab", 1), " 已读 ab" + std::string(20, ' ') + "   " + std::string(20, 'n'));
  // The read state with its blanks takes the first six bytes, so the title column starts at offset
  // 6.
  EXPECT_EQ(ListRowText("x", std::string(30, 't'), 7).substr(6, 22), std::string(22, 't'));
}

TEST(MailNames, BlankEdgesBecomeVisibleAndTheMiddleStays) {
  const std::string blank = "\xA1\x40", shown = "\xA1\xB7";
  struct TCase {
    std::string Name, Shown;
  };
  // A blank edge can be one byte or a two-byte character. A space becomes a line feed and a
  // two-byte blank becomes A1 B7, while the same codes in the middle stay.
  const TCase cases[] = {
      {" Lin", "\nLin"},
      {"Lin ", "Lin\n"},
      {"Li n", "Li n"},
      {"Lin" + blank, "Lin" + shown},
      {blank + "Lin", shown + "Lin"},
      {"L" + blank + "n", "L" + blank + "n"},
      {"\xFC\x61" "ab" "\xC8\x58", shown + "ab" + shown},
      {"\xB0\xA1", "\xB0\xA1"},  // a plain character at both edges
      {"\xB0", ""},              // a lone lead byte
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(MakeNameEdgesVisible(c.Name), c.Shown) << c.Name;
  // The first argument is the length of the character in bytes, the other two are its bytes; a
  // length of 3 is not a blank whatever the bytes are.
  EXPECT_TRUE(IsBlankCode(1, 0, 0));
  EXPECT_FALSE(IsBlankCode(1, 'a', 0));
  EXPECT_TRUE(IsBlankCode(2, 0xFC, 0x61));
  EXPECT_FALSE(IsBlankCode(2, 0xA1, 0xB7));
  EXPECT_FALSE(IsBlankCode(3, 0xA1, 0x40));
}

TEST(MailFriends, RemoveNameTakesTheWholeEntryOnly) {
  struct TCase {
    std::string List, Name, After;
  };
  // An entry is a name with its comma, matched as a whole. "A,A," loses one entry and keeps the
  // other.
  const TCase cases[] = {
      {"A,B,", "A", "B,"},
      {"A,B,", "B", "A,"},
      {"阿林,林,", "林", "阿林,"},  // the bytes inside a longer name stay
      {"阿林,", "林", "阿林,"},
      {"A,A,", "A", "A,"},
      {"", "A", ""},
      {"A,B", "B", "A,B"},  // no comma, no entry
  };
  for (const TCase& c : cases) EXPECT_EQ(RemoveName(c.List, c.Name), c.After) << c.List << " - " << c.Name;
}

}  // namespace
