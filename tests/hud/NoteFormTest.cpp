#include "hud/NoteForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "engine/util/FrameClock.h"
#include "support/GbkText.h"
#include "support/LentItemRecords.h"
#include "support/PaintSpy.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

using TPaintSpy = TTextPaintSpy;

struct TNoteSettings final : INoteSettings {
  bool Shown = true;
  bool SystemMessagesShown() const override { return Shown; }
  // Entry i has the colour 0x100 + i, so each mapping is visible.
  uint16_t ChannelColourEntry(int entry) const override { return static_cast<uint16_t>(0x100 + entry); }
};

// A link marker: 0, item number, item word, item byte.
std::string ItemLink(uint16_t item, uint16_t word = 0, uint8_t byte = 0) {
  std::string s(1, '\0');
  s += static_cast<char>(item & 0xFF);
  s += static_cast<char>(item >> 8);
  s += static_cast<char>(word & 0xFF);
  s += static_cast<char>(word >> 8);
  s += static_cast<char>(byte);
  return s;
}

class NoteFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedNow = wb_NowTime;
    wb_NowTime = 100'000;
    SetWidgetPaint(&Paint);
    wb_NoteSettings = &Settings;
    Name(7001, std::string(40, 'N'));
    Name(7002, "NNNNNNNNNN");
    Name(7003, "NNNN");
    Name(7004, "Sword");
  }
  void TearDown() override {
    SetWidgetPaint(nullptr);
    wb_NoteSettings = nullptr;
    wb_NowTime = FSavedNow;
  }
  void Name(uint16_t item, const std::string& name) { SetShortStr(Items.Define(item, 1).Name, name); }
  // Lets the ticker run `steps` steps of `ms` each.
  void Run(int steps, uint32_t ms) {
    for (int i = 0; i < steps; ++i) {
      wb_NowTime += ms;
      Log.DrawTicker();
    }
  }
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> out;
    for (const auto& r : Log.Rows()) out.push_back(r.Text);
    return out;
  }

  uint32_t FSavedNow = 0;
  TPaintSpy Paint;
  TNoteSettings Settings;
  TLentItemRecords Items{29000};
  Twb_NoteForm Log;
};

// ---- ticker ----

TEST_F(NoteFormTest, FirstNoticeStartsAtTheRightEdgeAndTheNextSixCellsLater) {
  ASSERT_EQ(Log.CharsPerLine(), 31);
  Log.AddMessage("hello");
  Log.AddMessage("world");
  ASSERT_EQ(Log.FMessages.size(), 2u);
  EXPECT_EQ(Log.FMessages[0].Gap, 31);
  EXPECT_EQ(Log.FMessages[1].Gap, 6);
  // Nothing scrolled in yet: the first step shows one character at the right edge.
  Run(1, 101);
  ASSERT_EQ(Paint.Texts.size(), 1u);
  EXPECT_EQ(Paint.Texts[0].Text, "h");
  EXPECT_EQ(Paint.Texts[0].X, 20 + 30 * 8);
  EXPECT_EQ(Paint.Texts[0].Y, 64 + 10);
}

TEST_F(NoteFormTest, GapFillsWhatIsLeftOfTheLineOnceTheQueueHasScrolledOn) {
  Log.AddMessage("ab");  // 31 + 2 bytes to scroll
  Run(30, 101);          // 3 bytes still to come in
  Log.AddMessage("cd");
  EXPECT_EQ(Log.FMessages[1].Gap, 28);
  Run(1, 101);
  Log.AddMessage("ef");
  EXPECT_EQ(Log.FMessages[2].Gap, 6);  // 2 + 28 + 2 bytes still to come: more than a line
}

TEST_F(NoteFormTest, TickerStepsOnlyAfterItsInterval) {
  Log.AddMessage("abc");
  Run(1, 100);
  EXPECT_EQ(Log.TickerScrolled(), 0);
  Run(1, 1);
  EXPECT_EQ(Log.TickerScrolled(), 1);
}

TEST_F(NoteFormTest, IntervalAfterANoticeLeavesFollowsTheQueue) {
  const struct {
    int Waiting;
    int Interval;
  } cases[] = {{0, 100}, {4, 100}, {5, 50}, {9, 50}, {10, 20}, {14, 20}, {15, 10}, {20, 10}, {21, 0}, {40, 0}};
  for (const auto& c : cases) {
    Twb_NoteForm log;
    log.AddMessage("x");
    for (int i = 0; i < c.Waiting; ++i) log.AddMessage("y");
    for (int i = 0; i < 32; ++i) {
      wb_NowTime += 101;
      log.DrawTicker();
    }
    EXPECT_EQ(log.FMessages.size(), static_cast<size_t>(c.Waiting)) << c.Waiting;
    EXPECT_EQ(log.TickerInterval(), c.Interval) << c.Waiting;
    if (c.Waiting == 0) continue;
    // The next step comes as soon as more than the interval has passed.
    wb_NowTime += static_cast<uint32_t>(c.Interval);
    log.DrawTicker();
    EXPECT_EQ(log.TickerScrolled(), 0) << c.Waiting;
    wb_NowTime += 1;
    log.DrawTicker();
    EXPECT_EQ(log.TickerScrolled(), 1) << c.Waiting;
  }
}

TEST_F(NoteFormTest, DoubleByteCharacterWaitsTwiceTheIntervalThenJumpsTwoCells) {
  Log.AddMessage(kWide + "z");
  Run(31, 101);
  ASSERT_EQ(Log.TickerScrolled(), 31);
  Run(1, 101);
  EXPECT_EQ(Log.TickerScrolled(), 31);
  Run(1, 99);  // 200 ms: still not more than twice the interval
  EXPECT_EQ(Log.TickerScrolled(), 31);
  Run(1, 1);
  EXPECT_EQ(Log.TickerScrolled(), 33);
  // The drawn line never starts inside the character.
  Paint.Texts.clear();
  Log.DrawTicker();
  ASSERT_FALSE(Paint.Texts.empty());
  EXPECT_EQ(Paint.Texts.back().Text, "z");
}

TEST_F(NoteFormTest, TickerColoursAndTheSystemMessageOption) {
  const struct {
    uint8_t Index;
    uint16_t Text, Second;
  } cases[] = {{0, 0xFFFF, 0}, {1, 0xFFE0, 0xF800}, {2, 0x0841, 0x07FF}, {3, 0, 0}, {4, 0, 0}, {9, 0, 0}};
  for (const auto& c : cases) {
    Twb_NoteForm log;
    log.AddMessage("abc", c.Index);
    Paint.Texts.clear();
    for (int i = 0; i < 3; ++i) {
      wb_NowTime += 101;
      log.DrawTicker();
    }
    ASSERT_FALSE(Paint.Texts.empty());
    EXPECT_EQ(Paint.Texts.back().Colour, c.Text) << int(c.Index);
    EXPECT_EQ(Paint.Texts.back().Back, c.Second) << int(c.Index);
    EXPECT_EQ(Paint.Texts.back().Transparent, 1);
  }
  // With the option off the ticker still steps but draws nothing.
  Settings.Shown = false;
  Paint.Texts.clear();
  Log.AddMessage("abc");
  Run(5, 101);
  EXPECT_TRUE(Paint.Texts.empty());
  EXPECT_EQ(Log.TickerScrolled(), 5);
  // The interactive window draws its own ticker; the stack's call leaves it alone.
  Log.FInteractive = true;
  wb_NowTime += 101;
  Log.DrawTickerOnTop();
  EXPECT_EQ(Log.TickerScrolled(), 5);
}

TEST_F(NoteFormTest, LaterNoticesFollowInTheRoomLeft) {
  Log.AddMessage("aaaa");
  Log.AddMessage("bbbb");
  Run(31, 101);  // the first notice fully in, at the left edge
  Paint.Texts.clear();
  Log.DrawTicker();
  ASSERT_EQ(Paint.Texts.size(), 2u);
  EXPECT_EQ(Paint.Texts[0].Text, "aaaa");
  EXPECT_EQ(Paint.Texts[0].X, 20);
  EXPECT_EQ(Paint.Texts[1].Text, "bbbb");
  EXPECT_EQ(Paint.Texts[1].X, 20 + (4 + 6) * 8);
}

TEST_F(NoteFormTest, CutToWidthKeepsCharactersWhole) {
  EXPECT_EQ(Twb_NoteForm::CutToWidth("abc", 5), "abc");
  EXPECT_EQ(Twb_NoteForm::CutToWidth("abc", 0), "");
  EXPECT_EQ(Twb_NoteForm::CutToWidth("a" + kWide, 2), "a");
  EXPECT_EQ(Twb_NoteForm::CutToWidth(kWide + "a", 3), kWide + "a");
}

// ---- chat history ----

TEST_F(NoteFormTest, PlainChannelBreaksAfter27OrBeforeAStraddlingCharacter) {
  Log.AddChatLine(std::string(28, 'a'), 12, true, -1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{std::string(27, 'a'), "    a"}));
  Log.ClearChat();
  Log.AddChatLine(std::string(26, 'a') + kWide, 12, true, -1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{std::string(26, 'a'), "    " + kWide}));
  // A linked channel measures against the whole line.
  Log.ClearChat();
  Log.AddChatLine(std::string(28, 'a'), 1, true, 5);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{std::string(28, 'a')}));
}

TEST_F(NoteFormTest, OnlyTheFirstRowCarriesTheSpeakerAndChannel9None) {
  Log.AddChatLine(std::string(40, 'a'), 1, false, 77);
  Log.AddChatLine("hi", 9, false, 78);
  ASSERT_EQ(Log.Rows().size(), 3u);
  EXPECT_EQ(Log.Rows()[0].Speaker, 77);
  EXPECT_EQ(Log.Rows()[1].Speaker, -1);
  EXPECT_EQ(Log.Rows()[1].Text.substr(0, 4), "    ");
  EXPECT_EQ(Log.Rows()[2].Speaker, -1);
  EXPECT_EQ(Log.FChatLines.back().Speaker, -1);
}

TEST_F(NoteFormTest, LinksBecomeNamesAndBreaksMoveBeforeThem) {
  // A break inside a link goes before it.
  Log.AddChatLine(std::string(20, 'x') + ItemLink(7002), 1, false, -1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{std::string(20, 'x'), "    【NNNNNNNNNN】"}));
  ASSERT_EQ(Log.Rows()[1].Links[0].Text, "【NNNNNNNNNN】");
  EXPECT_EQ(Log.Rows()[1].Links[0].X, 4 * 8);
  // A link before the break shifts it by the name's extra bytes.
  Log.ClearChat();
  Log.AddChatLine(ItemLink(7003, 0x1234, 9) + std::string(40, 'y'), 1, false, -1);
  ASSERT_EQ(Log.Rows().size(), 2u);
  EXPECT_EQ(Log.Rows()[0].Text, "【NNNN】" + std::string(23, 'y'));
  EXPECT_EQ(Log.Rows()[0].Links[0].Link, (Twb_NoteForm::TItemLink{7003, 0x1234, 9}));
  EXPECT_EQ(Log.Copies()[0], "【NNNN】" + std::string(40, 'y'));
}

TEST_F(NoteFormTest, LinkWiderThanTheLineOnAContinuationRowEnds) {
  Log.AddChatLine("ab" + ItemLink(7001), 1, false, -1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"ab", "    【" + std::string(40, 'N') + "】"}));
  // The same with the link first: it stays on one row.
  Log.ClearChat();
  Log.AddChatLine(ItemLink(7001) + "cd", 3, false, -1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"【" + std::string(40, 'N') + "】cd"}));
}

TEST_F(NoteFormTest, CheckedLinksNeedTheLinkTable) {
  std::string announced = std::string(1, '\x01') + ItemLink(7004, 3, 4).substr(1);
  ASSERT_TRUE(Log.ReadItemLinks(announced));
  Log.AddChatLine("a" + ItemLink(7004, 3, 4) + "b" + ItemLink(7002) + "c", 1, true, -1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"a【Sword】bc"}));
  // Unchecked, every link shows.
  Log.AddChatLine("a" + ItemLink(7002) + "c", 16, false, -1);
  EXPECT_EQ(Log.Rows().back().Text, "a【NNNNNNNNNN】c");
  // Clearing the history keeps the link table and the ticker.
  Log.AddMessage("n");
  Log.ClearChat();
  EXPECT_TRUE(Log.Rows().empty());
  EXPECT_TRUE(Log.Copies().empty());
  EXPECT_EQ(Log.FItemLinks.size(), 1u);
  EXPECT_EQ(Log.FMessages.size(), 1u);
}

TEST_F(NoteFormTest, ReadingLinksTakesTheCountAndItsRecordsOrRefusesAndKeepsAll) {
  std::string links;
  for (uint16_t i = 1; i <= 6; ++i) links += ItemLink(static_cast<uint16_t>(7000 + i), i, static_cast<uint8_t>(i)).substr(1);
  struct TCase {
    const char* Name;
    std::string Message;
    bool Read;
    std::string Rest;
    size_t Links;
  } const kCases[] = {
      {"none", std::string(1, '\0') + "text", true, "text", 0},
      {"five", std::string(1, '\x05') + links.substr(0, 25) + "text", true, "text", 5},
      {"six", std::string(1, '\x06') + links + "text", false, std::string(1, '\x06') + links + "text", 1},
      {"short", std::string(1, '\x02') + links.substr(0, 9), false, std::string(1, '\x02') + links.substr(0, 9), 1},
  };
  for (const TCase& c : kCases) {
    // A link table from the message before.
    std::string before = std::string(1, '\x01') + ItemLink(7004, 3, 4).substr(1);
    ASSERT_TRUE(Log.ReadItemLinks(before));
    std::string message = c.Message;
    EXPECT_EQ(Log.ReadItemLinks(message), c.Read) << c.Name;
    EXPECT_EQ(message, c.Rest) << c.Name;
    EXPECT_EQ(Log.FItemLinks.size(), c.Links) << c.Name;
    EXPECT_EQ(Log.HasItemLink(Twb_NoteForm::TItemLink{7004, 3, 4}), !c.Read) << c.Name;
  }
  // After a count of 0 no link is announced.
  std::string none = std::string(1, '\0');
  ASSERT_TRUE(Log.ReadItemLinks(none));
  EXPECT_FALSE(Log.HasItemLink(Twb_NoteForm::TItemLink{7001, 1, 1}));
  EXPECT_FALSE(Log.HasItemLink(Twb_NoteForm::TItemLink{}));
}

// A marker with fewer than five bytes after it fails its expansion: the text as
// rewritten so far stands, the 0 byte and its tail included, in the copy and the row.
TEST_F(NoteFormTest, AMarkerCutShortStaysWithItsZeroByte) {
  const std::string sword = ItemLink(7004, 0x4141, 0x41);  // tail bytes "AAA"
  struct TCase {
    const char* Name;
    std::string Text;
    int32_t Channel;
    std::vector<std::string> Rows;
    std::string Copy;
    size_t RowLinks;  // on the first row
  } const kCases[] = {
      {"at the end", std::string("ab\0\x01\x02", 5), 1, {std::string("ab\0\x01\x02", 5)},
       std::string("ab\0\x01\x02", 5), 0},
      {"after a link", "a" + sword + "b" + std::string("\0\x01", 2), 1,
       {"a【Sword】b" + std::string("\0\x01", 2)}, "a【Sword】b" + std::string("\0\x01", 2), 1},
      {"alone", std::string(1, '\0'), 14, {std::string(1, '\0')}, std::string(1, '\0'), 0},
      // The plain channels break the raw text after 27 bytes, three bytes into the
      // marker: the first row keeps its 0 byte and the item number, the second row
      // starts with the marker's last three bytes as text.
      {"cut by a plain row break", std::string(24, 'a') + sword + "zz", 14,
       {std::string(24, 'a') + sword.substr(0, 3), "    AAAzz"}, std::string(24, 'a') + "【Sword】zz", 0},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    Log.ClearChat();
    Log.AddChatLine(c.Text, c.Channel, false, -1);
    EXPECT_EQ(RowTexts(), c.Rows);
    ASSERT_FALSE(Log.Copies().empty());
    EXPECT_EQ(Log.Copies().back(), c.Copy);
    ASSERT_FALSE(Log.Rows().empty());
    size_t links = 0;
    for (const auto& link : Log.Rows().front().Links) links += link.Text.empty() ? 0 : 1;
    EXPECT_EQ(links, c.RowLinks);
  }
}

TEST_F(NoteFormTest, RemovedMarkersCountInTheBreakPosition) {
  // The unannounced marker leaves the shown text, but its six raw bytes still stand
  // before the break: the first row shows a full line and no marker is cut.
  Log.AddChatLine("a" + ItemLink(7004) + std::string(40, 'b'), 1, true, -1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"a" + std::string(30, 'b'), "    " + std::string(10, 'b')}));
}

TEST_F(NoteFormTest, FiveLinksPerLineFourPerRow) {
  std::string text;
  for (int i = 0; i < 6; ++i) text += ItemLink(7004);
  Twb_NoteForm wide;
  wide.Width = 32 + 8 * 200;
  wide.SetFontSize(0);
  wide.AddChatLine(text, 1, false, -1);
  EXPECT_EQ(wide.ExpandedLinks().size(), 0u);  // the scratch is cleared per row
  ASSERT_EQ(wide.Rows().size(), 1u);
  const auto& row = wide.Rows()[0];
  for (int i = 0; i < 4; ++i) EXPECT_EQ(row.Links[static_cast<size_t>(i)].Text, "【Sword】");
  EXPECT_EQ(row.Text, "【Sword】【Sword】【Sword】【Sword】" + ItemLink(7004) + ItemLink(7004));
  EXPECT_EQ(wide.Copies()[0], "【Sword】【Sword】【Sword】【Sword】【Sword】" + ItemLink(7004));
}

TEST_F(NoteFormTest, The201stRowPushesTheOldestOutWithItsInfoAndLinks) {
  for (int i = 0; i < 201; ++i) Log.AddChatLine(i == 1 ? "x" + ItemLink(7004) : "line", 1, false, 1000 + i);
  ASSERT_EQ(Log.Rows().size(), 200u);
  ASSERT_EQ(Log.Copies().size(), 200u);
  ASSERT_EQ(Log.FChatLines.size(), 200u);
  EXPECT_EQ(Log.Rows()[0].Speaker, 1001);
  EXPECT_EQ(Log.Rows()[0].Links[0].Text, "【Sword】");
  EXPECT_TRUE(Log.Rows()[1].Links[0].Text.empty());
  EXPECT_EQ(Log.Rows()[199].Speaker, 1200);
  EXPECT_EQ(Log.Copies()[0], "x【Sword】");
  for (size_t i = 0; i < 200; ++i) EXPECT_EQ(Log.Rows()[i].Copy, i);
  EXPECT_EQ(Log.FirstRow(), 180);
}

TEST_F(NoteFormTest, ViewFollowsOnlyWhenTheEndWasInView) {
  for (int i = 0; i < 30; ++i) Log.AddChatLine("l", 1, false, -1);
  EXPECT_EQ(Log.FirstRow(), 10);
  Log.SetFirstRow(2);
  Log.AddChatLine("l", 1, false, -1);
  EXPECT_EQ(Log.FirstRow(), 2);
  Log.SetFirstRow(11);
  Log.AddChatLine("l", 1, false, -1);
  EXPECT_EQ(Log.FirstRow(), 12);
}

TEST_F(NoteFormTest, FontSizesSetCellsAndRows) {
  const struct {
    int Size, W, Rows, Cell, Line;
  } cases[] = {{1, 24, 16, 10, 19}, {2, 20, 12, 12, 24}, {0, 31, 20, 8, 15}};
  for (const auto& c : cases) {
    Log.SetFontSize(c.Size);
    EXPECT_EQ(Log.CharsPerLine(), c.W);
    EXPECT_EQ(Log.VisibleRows(), c.Rows);
    EXPECT_EQ(Log.CharWidth(), c.Cell);
    EXPECT_EQ(Log.LineHeight(), c.Line);
  }
}

TEST_F(NoteFormTest, ASmallerFontMovesTheFirstRowUpToKeepTheViewOnTheRows) {
  Log.SetFontSize(2);  // 12 rows
  for (int i = 0; i < 30; ++i) Log.AddChatLine("l", 1, false, -1);
  ASSERT_EQ(Log.FirstRow(), 18);
  Log.SetFontSize(0);  // 20 rows
  EXPECT_EQ(Log.FirstRow(), 10);
  Log.SetFirstRow(3);
  Log.SetFontSize(2);
  EXPECT_EQ(Log.FirstRow(), 3) << "a view inside the rows stays";
}

// ---- drawing the rows ----

TEST_F(NoteFormTest, RowColoursByChannel) {
  const struct {
    int Channel;
    uint16_t Colour, Back;
    uint8_t Transparent, Style;
  } cases[] = {
      {0, 0x07EB, 0, 1, 0},      {1, 0x100, 0, 1, 0},       {2, 0xFFE0, 0, 1, 0},      {3, 0x101, 0, 1, 0},
      {4, 0x103, 0, 1, 0},       {5, 0x104, 0, 1, 0},       {6, 0x105, 0, 1, 0},       {7, 0x102, 0, 1, 0},
      {8, 0xF816, 0, 1, 0},      {9, 0x106, 0, 1, 0},       {13, 0x106, 0, 1, 0},      {15, 0x107, 0, 1, 0},
      {10, 0xFFE0, 0xF800, 0, 1}, {11, 0x07E0, 0x001F, 0, 1}, {12, 0x07FF, 0xF800, 0, 1}, {14, 0xFFE0, 0x001F, 0, 1},
      {16, 0x07E0, 0x001F, 0, 0},
  };
  for (const auto& c : cases) {
    Log.ClearChat();
    Log.AddChatLine("r", c.Channel, false, -1);
    Paint.Texts.clear();
    Log.DrawRows();
    ASSERT_EQ(Paint.Texts.size(), 1u) << c.Channel;
    const auto& t = Paint.Texts[0];
    EXPECT_EQ(t.Colour, c.Colour) << c.Channel;
    EXPECT_EQ(t.Back, c.Back) << c.Channel;
    EXPECT_EQ(t.Transparent, c.Transparent) << c.Channel;
    EXPECT_EQ(t.Style, c.Style) << c.Channel;
    EXPECT_EQ(t.X, 20);
    EXPECT_EQ(t.Y, 64 + 32);
  }
}

TEST_F(NoteFormTest, SystemRowsVanishWithTheOptionAndMode3BlanksTheOthers) {
  Log.AddChatLine("a", 1, false, -1);
  Log.AddChatLine("b", 12, false, -1);
  Log.AddChatLine("c", 10, false, -1);
  Log.AddChatLine("d" + ItemLink(7004), 1, false, -1);
  Settings.Shown = false;
  Log.DrawRows();
  ASSERT_EQ(Paint.Texts.size(), 4u);
  EXPECT_EQ(Paint.Texts[0].Text, "a");
  EXPECT_EQ(Paint.Texts[1].Text, "c");
  EXPECT_EQ(Paint.Texts[1].Y, 96 + 16);
  EXPECT_EQ(Paint.Texts[2].Text, "d【Sword】");
  EXPECT_EQ(Paint.Texts[3].Text, "【Sword】");  // the link over its row
  EXPECT_EQ(Paint.Texts[3].X, 20 + 8);
  EXPECT_EQ(Paint.Texts[3].Colour, 0xFFE0);
  Settings.Shown = true;
  Log.FDisplayMode = 3;
  Paint.Texts.clear();
  Log.DrawRows();
  ASSERT_EQ(Paint.Texts.size(), 2u);
  EXPECT_EQ(Paint.Texts[0].Text, "b");
  EXPECT_EQ(Paint.Texts[0].Y, 96 + 16);
  EXPECT_EQ(Paint.Texts[1].Text, "c");
  EXPECT_EQ(Paint.Texts[1].Y, 96 + 32);
}

TEST_F(NoteFormTest, OutsideTheInteractiveModeTheLogLeavesTheMouseToTheMap) {
  Twb_MenuHandler handler;
  handler.MouseX = 100;
  handler.MouseY = 200;
  Log.SetVisible(true);
  Log.AddChatLine("r", 1, false, -1);
  Log.Draw(handler);
  EXPECT_EQ(handler.Hover, nullptr);
  ASSERT_EQ(Paint.Texts.size(), 2u);  // the rows are drawn all the same, and the clear label
  EXPECT_EQ(Paint.Texts[0].Text, "r");
  Log.FInteractive = true;
  Log.Draw(handler);
  EXPECT_EQ(handler.Hover, &Log);
}

}  // namespace
