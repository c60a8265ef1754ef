// Hostile input for the toolkit's readers: mutated widget stream records and texts
// with broken colour markup. A damaged record is refused with EReadError (and nothing
// else); markup of any shape is drawn within the lines and stripped to a shorter text.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "UiDriver.h"
#include "platform/Streams.h"
#include "support/HostileBytes.h"
#include "text/TextColors.h"
#include "engine/tables/ItemTable.h"
#include "ui/Editor.h"
#include "ui/EditorItemLink.h"
#include "ui/Fep_Memo.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MarkupText.h"
#include "ui/Ozm_Memo.h"
#include "ui/StreamRecord.h"
#include "engine/Folders.h"
#include "fixtures/CursorWriter.h"
#include "platform/CursorFile.h"
#include "platform/HostNull.h"
#include "support/TempFolder.h"
#include "ui/Cursor.h"
#include "ui/cs_GeneralMemo.h"
#include "ui/TextEntry.h"

namespace {

// Feeds damaged or random data to the readers, markup, editors, memos and cursor loader, and
// checks rules that must hold for any input instead of exact results. Each test builds its
// THostileBytes from a constant seed, loops over rounds, and names the round in a trace where a
// failure would otherwise be hard to place. The fixture routes widget drawing into Paint, which
// the markup test reads back, and unhooks it in TearDown before Paint is destroyed. The stream
// record and cursor tests draw nothing, so they do without the fixture.
class HostileUiTest : public ::testing::Test {
 protected:
  void SetUp() override { SetWidgetPaint(&Paint); }
  void TearDown() override { SetWidgetPaint(nullptr); }
  TRecordingPaint Paint;
};

// Copies Size() bytes from the start of the memory, whatever the stream's position, so it works
// right after a save without rewinding.
std::string BytesOf(TMemoryStream& s) {
  return std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size()));
}

TEST_F(HostileUiTest, MutatedWindowRecordsLoadOrAreRefused) {
  Twb_Form src;
  src.Caption = "窗口标题";
  src.ShowHint = true;
  src.Hint = "提示";
  for (int i = 0; i < 3; ++i) {
    auto* label = new Twb_Label(&src);
    label->SetCaption("名字" + std::to_string(i));
    auto* editor = new Twb_Editor(&src);
    editor->Caption = "e";
    // Editors 0 and 2 show hints and editor 1 does not, so the record to be damaged holds both
    // values of the flag.
    editor->ShowHint = i % 2 == 0;
  }
  TMemoryStream good;
  src.SaveToStream(good);
  const std::string bytes = BytesOf(good);

  THostileBytes rng(41);
  int loaded = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    // One round in ten is pure noise of up to 199 bytes; the others start from the good record, so
    // damage also reaches fields deep inside it.
    const std::string damaged = round % 10 == 0 ? rng.Bytes(rng.Below(200)) : rng.Mutate(bytes);
    TMemoryStream s;
    if (!damaged.empty()) s.WriteBuffer(damaged.data(), static_cast<int64_t>(damaged.size()));
    // Writing left the position at the end. Without the rewind the load would find nothing to read
    // and the mutations would go untested.
    s.SetPosition(0);
    // A new form for each round, so that the size checks below measure what this record gave and
    // nothing left from an earlier one.
    Twb_Form dst;
    // EReadError is the one exception caught; any other leaves the loop and fails the test.
    try {
      dst.LoadFromStream(s);
      ++loaded;
    } catch (const EReadError&) {
      ++refused;
    }
    EXPECT_LE(s.Position(), s.Size());
    // Nothing read can be larger than the record it came from.
    EXPECT_LE(dst.Caption.size() + dst.Hint.size(), damaged.size());
    // With 150 damaged bytes the bound is 201: 3 children (153) pass and 4 (204) fail. A damaged
    // child count therefore cannot make the form create children without bytes to back them.
    EXPECT_LE(static_cast<size_t>(dst.ChildCount) * 51, damaged.size() + 51);
  }
  // Both outcomes must occur. A reader that refused everything, or accepted everything, would pass
  // the checks in the loop.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

TEST(HostileStreamRecord, FieldsPastTheEndThrowAndLeaveThePosition) {
  THostileBytes rng(42);
  for (int round = 0; round < 500; ++round) {
    const std::string data = rng.Bytes(rng.Below(12));
    TMemoryStream s;
    if (!data.empty()) s.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
    // The start may lie up to two bytes past the end: with 5 bytes of data the position runs from
    // 0 to 7. Remaining must then be 0 or more, not negative.
    s.SetPosition(static_cast<int64_t>(rng.Below(data.size() + 3)));
    TStreamRecordReader r(s);
    // The same reader goes on after a refusal, so an exception must leave it usable for the next
    // field.
    for (int step = 0; step < 6; ++step) {
      const int64_t before = s.Position();
      // Taken before the read, because a text may be no longer than what was left at that point,
      // its own length field included.
      const int64_t left = r.Remaining();
      EXPECT_GE(left, 0);
      try {
        switch (rng.Below(4)) {
          case 0: r.U8(); break;
          case 1: r.U16(); break;
          case 2: r.U32(); break;
          default: EXPECT_LE(static_cast<int64_t>(r.Text("text").size()), left); break;
        }
      } catch (const EReadError&) {
        // Refused before the read: at most the length field was taken.
        EXPECT_LE(s.Position() - before, 4);
      }
    }
  }
}

TEST_F(HostileUiTest, BrokenMarkupIsDrawnWithinItsLinesAndStripped) {
  THostileBytes rng(43);
  const std::string pieces[] = {"[[[", "]]]", "[[", "]]", "[", "]", " ", "=", "FontColor=", "BackColor=",
                                "FontColor=Red", "BackColor=Gold ", "Other=1", "FontColor=Nope"};
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const int parts = static_cast<int>(rng.Below(12));
    for (int p = 0; p < parts; ++p) {
      if (rng.OneIn(2))
        text += pieces[rng.Below(std::size(pieces))];
      else
        text += rng.GbkText(rng.Below(12));
    }
    // Negative widths and sizes outside the usual range are part of the test; drawing has to cope
    // with them without a check by the caller.
    const int width = rng.Between(-20, 200);
    const int size = rng.Between(-1, 3);
    // The preset cell keeps the division below from meeting a zero if the call leaves the cell as
    // it is.
    TPoint cell{8, 15};
    GetFontCellSize(size, cell);
    // At least one cell even for a zero or negative width: with cells 8 wide, width 200 gives 25,
    // and width -20 gives -2, raised to 1.
    const int cells = std::max(1, width / cell.X);
    Paint.Clear();
    DrawMarkupText(10, 20, width, 0xFFFF, 0, size, text);
    SCOPED_TRACE(testing::Message() << round << " width " << width << " size " << size);
    int lastY = 20;
    size_t drawn = 0;
    for (const auto& t : Paint.Texts) {
      // Lines run downwards from the starting height of 20; a piece may share the line of the one
      // before it but not go back above it.
      EXPECT_GE(t.Y, lastY);
      lastY = t.Y;
      EXPECT_FALSE(t.Text.empty());
      const int column = (t.X - 10) / cell.X;
      EXPECT_GE(column, 0);
      // A piece fits its line, or goes alone when a character is wider than the line.
      if (static_cast<int>(t.Text.size()) > 2) {
        // One byte takes one cell. With 12 cells, a piece of 4 bytes at column 8 ends at 12 and
        // passes, while at column 9 it would run over.
        EXPECT_LE(column + static_cast<int>(t.Text.size()), cells);
      }
      drawn += t.Text.size();
    }
    // The total over all pieces catches text drawn twice, which the check of each single piece
    // would miss.
    EXPECT_LE(drawn, text.size());
    const std::string stripped = StripMarkup(text);
    EXPECT_LE(stripped.size(), text.size());
    // What is left holds no block: an opening mark has no closing one behind the
    // first closing mark of the text.
    const size_t open = stripped.find("[[["), close = stripped.find("]]]");
    // A text such as "]]][[[" may survive stripping: the closing mark is at 0, the opening one at
    // 3. With just one kind of mark left there is no block to look for.
    if (open != std::string::npos && close != std::string::npos) {
      EXPECT_LT(close, open);
    }
  }
}

// Editor texts with link tokens whole, cut short, of unknown items, more than five and
// after names holding any byte, edited with every key: the carets and the link slots
// stay inside the texts, and painting reads only what is there.
TEST_F(HostileUiTest, EditorTextsWithBrokenLinksKeepTheCaretsInside) {
  // The second name holds a zero, the byte that also opens a link token, so a shown name can look
  // like the start of a link. Its length is given because the string would otherwise end at that
  // zero.
  const std::vector<std::pair<uint16_t, std::string>> items = {
      {300, "剑"}, {301, std::string("\0\x81", 2)}, {302, ""}, {0, "\xFF"}};
  for (size_t i = 0; i < items.size(); ++i) {
    ItemTable[10 + i] = ItemRecord{};
    SetShortStr(ItemTable[10 + i].Name, items[i].second);
    // The map leads from an item number to its row, here 300 to row 10. Both tables outlive the
    // test, which is why the loops at the end clear the same entries.
    ItemIndexMap[items[i].first] = static_cast<uint16_t>(10 + i);
  }
  // Builds a link token: a zero, the item number low byte first, then three random bytes. Item 300
  // is 0x012C and gives 0x2C, 0x01. One token in four names a random item, mostly unknown to the
  // map.
  auto token = [](THostileBytes& rng) {
    const uint16_t item = rng.OneIn(4) ? static_cast<uint16_t>(rng.Next()) : static_cast<uint16_t>(300 + rng.Below(3));
    std::string t{'\0', static_cast<char>(item), static_cast<char>(item >> 8), static_cast<char>(rng.Byte()),
                  static_cast<char>(rng.Byte()), static_cast<char>(rng.Byte())};
    // One token in five is cut to between 0 and 5 bytes, so it is short of the full six.
    return rng.OneIn(5) ? t.substr(0, rng.Below(6)) : t;
  };
  THostileBytes rng(44);
  static constexpr uint16_t kKeys[] = {VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_INSERT, VK_ESCAPE};
  for (int round = 0; round < 300; ++round) {
    Twb_Editor ed(nullptr);
    ed.SetAlignment(rng.OneIn(3) ? 2 : 0);
    ed.SetBounds(0, 0, rng.Between(0, 160), 20);
    ed.Focused = true;
    if (rng.OneIn(2)) ed.SetMaxLength(rng.Between(0, 40));
    std::string text;
    // Up to nine pieces, so a text can carry more links than kMaxLinks and the surplus must not
    // get a slot.
    for (int p = rng.Between(0, 9); p > 0; --p) text += rng.OneIn(2) ? token(rng) : rng.GbkText(rng.Below(8));
    ed.SetText(text);
    for (int step = 0; step < 30; ++step) {
      switch (rng.Below(4)) {
        case 0: {
          uint16_t key = kKeys[rng.Below(std::size(kKeys))];
          ed.KeyDown(key, 0);
          break;
        }
        case 1: ed.InputChar(rng.OneIn(3) ? rng.EdgeByte() : rng.Byte()); break;
        case 2: InsertEditorItemLink(ed, token(rng)); break;
        default: ed.Paint(); break;
      }
      SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
      // Two views are kept in step: Text with RawLength and RawCaret, and DisplayText with
      // DisplayLength and Caret. An edit that updates one view alone breaks one of these pairs.
      ASSERT_EQ(ed.RawLength, static_cast<int32_t>(ed.Text.size()));
      ASSERT_EQ(ed.DisplayLength, static_cast<int32_t>(ed.DisplayText.size()));
      ASSERT_GE(ed.Caret, 0);
      ASSERT_LE(ed.Caret, ed.DisplayLength);
      ASSERT_GE(ed.RawCaret, 0);
      ASSERT_LE(ed.RawCaret, ed.RawLength);
      ASSERT_GE(ed.CaretColumn, 0);
      ASSERT_LE(ed.CaretColumn, ed.VisibleColumns);
      ASSERT_LE(ed.LinkCount, Twb_Editor::kMaxLinks);
      // A slot's shown text must end inside DisplayText; one left over from before a deletion
      // would reach past it.
      for (int i = 0; i < ed.LinkCount; ++i)
        ASSERT_LE(ed.Links[i].Position + static_cast<int32_t>(ed.Links[i].Display.size()), ed.DisplayLength);
      // One byte plus five for each link: no links pack to 1 byte, three links to 16.
      ASSERT_EQ(PackEditorItemLinks(ed).size(), 1u + 5u * ed.LinkCount);
    }
  }
  for (const auto& item : items) ItemIndexMap[item.first] = 0;
  for (size_t i = 0; i < items.size(); ++i) ItemTable[10 + i] = ItemRecord{};
}

// Memo texts of any bytes (a mail from the server, a prepared wish), typed bytes of
// any value, and an owner's careless fields: every key and character keeps the caret
// on a line of the text and the counts true, and painting reads only what is there.
TEST_F(HostileUiTest, MemoTextsOfAnyBytesKeepTheCaretsOnTheirLines) {
  static constexpr uint16_t kKeys[] = {VK_BACK, VK_RETURN, VK_DELETE, VK_LEFT, VK_RIGHT,
                                       VK_UP,   VK_DOWN,   VK_HOME,   VK_END,  VK_INSERT};
  THostileBytes rng(45);
  for (int round = 0; round < 200; ++round) {
    std::unique_ptr<Twb_WrapMemo> wrap;
    // Both memo classes are driven through their common base; TOzm_Memo has separate fields and
    // gets the same keys and characters beside them.
    if (rng.OneIn(2))
      wrap = std::make_unique<TFep_Memo>(nullptr);
    else
      wrap = std::make_unique<Tcs_GeneralMemo>(nullptr);
    TOzm_Memo box(nullptr);
    // One round in five leaves the bounds as constructed; the others may set negative widths and
    // heights.
    if (!rng.OneIn(5)) {
      wrap->SetBounds(0, 0, rng.Between(-20, 200), rng.Between(-20, 120));
      box.SetBounds(0, 0, rng.Between(-20, 300), rng.Between(-20, 120));
    }
    wrap->Focused = box.Focused = true;
    wrap->Numeric = box.Numeric = rng.OneIn(6);
    wrap->SetText(rng.OneIn(2) ? rng.GbkText(rng.Below(300)) : rng.Bytes(rng.Below(60)));
    // A quarter of the rounds wrap at 0 to 3 columns. At 0 or 1 a two-byte character cannot fit,
    // yet wrapping must still come to an end.
    box.WrapWidth = static_cast<uint8_t>(rng.OneIn(4) ? rng.Below(4) : 30);
    for (int step = 0; step < 40; ++step) {
      switch (rng.Below(6)) {
        case 0:
        case 1: {
          uint16_t key = kKeys[rng.Below(std::size(kKeys))];
          wrap->KeyDown(key, 0);
          box.KeyDown(key, 0);
          break;
        }
        case 2:
        case 3: {
          const uint8_t ch = rng.OneIn(3) ? rng.EdgeByte() : rng.Byte();
          wrap->InputChar(ch);
          box.InputChar(ch);
          break;
        }
        case 4:
          // What an owner might leave behind.
          if (rng.OneIn(3)) wrap->Lines.clear();
          wrap->CaretRow = rng.Between(-5, 20);
          wrap->CaretColumn = rng.Between(-5, 300);
          wrap->MaxLength = rng.Between(-1, 300);
          box.Lines.clear();
          for (int n = rng.Between(0, 8); n > 0; --n) box.Lines.push_back(rng.GbkText(rng.Below(70)));
          box.CaretLine = rng.Between(-5, 12);
          box.CaretPos = rng.Between(-5, 90);
          if (rng.OneIn(2)) box.SetLineText(rng.Bytes(rng.Below(40)));
          // The row may be negative or past the last of the at most eight lines put in above.
          if (rng.OneIn(4)) box.Reflow(rng.Between(-2, 9));
          {  // the next key settles what the owner left
            // The checks below hold after a key, not straight after an owner's assignment; without
            // this key they would read the raw values set above.
            uint16_t key = kKeys[rng.Below(std::size(kKeys))];
            wrap->KeyDown(key, 0);
            box.KeyDown(key, 0);
          }
          break;
        default:
          wrap->Paint();
          box.Paint();
          break;
      }
      SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
      ASSERT_FALSE(wrap->Lines.empty());
      ASSERT_EQ(wrap->LineCount, static_cast<int32_t>(wrap->Lines.size()));
      ASSERT_GE(wrap->CaretLine(), 0);
      ASSERT_LT(wrap->CaretLine(), wrap->LineCount);
      // CurrentLine is a copy of the caret's line in its shown form, so every change of line or
      // text must refresh it. The line comes from CaretLine(), not from the CaretRow field that an
      // owner may overwrite.
      ASSERT_EQ(wrap->CurrentLine, Twb_WrapMemo::Shown(wrap->Lines[static_cast<size_t>(wrap->CaretLine())]));
      ASSERT_GE(wrap->CaretColumn, 0);
      ASSERT_LE(wrap->CaretColumn, wrap->CurrentLength);
      int64_t total = 0;
      for (const std::string& l : wrap->Lines) total += static_cast<int64_t>(l.size());
      // The total counts the stored lines, not their shown form: lines of 3 and 5 bytes give 8.
      ASSERT_EQ(total, wrap->TotalLength);
      ASSERT_FALSE(box.Lines.empty());
      ASSERT_GE(box.CaretLine, 0);
      ASSERT_LT(static_cast<size_t>(box.CaretLine), box.Lines.size());
      ASSERT_GE(box.CaretPos, 0);
      ASSERT_LE(box.CaretPos, box.CurrentLength);
      ASSERT_EQ(box.CurrentLength, static_cast<int32_t>(box.CurrentLine.size()));
    }
  }
}

// Damaged cursor files in the program folder: each one fills its slot or leaves it
// empty (the arrow), never more frames than the reader allows.
TEST(HostileCursorFiles, DamagedFilesFillTheirSlotOrLeaveTheArrow) {
  THostNull host;
  SetHost(&host);
  TTempFolder folder;
  fixtures::TAniSpec ani;
  // The 16 pixels fill the 4 by 4 image exactly.
  const auto still = fixtures::BuildCur({{4, 4, 32, 1, 1, std::vector<uint32_t>(16, 0xFF102030), false, {}}});
  ani.Frames = {still, still};
  // Two frames are played in three steps, and each step has its rate, so the sequence and the
  // rates must have the same length.
  ani.Sequence = {0, 1, 0};
  ani.Rates = {3, 4, 5};
  const auto good = fixtures::BuildAni(ani);
  const std::string bytes(good.begin(), good.end());
  // The program folder is a global; it points into the temporary folder for the loop and is put
  // back afterwards.
  const std::string oldFolder = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  THostileBytes rng(43);
  int filled = 0, empty = 0;
  for (int round = 0; round < 300; ++round) {
    const std::string damaged = round % 10 == 0 ? rng.Bytes(rng.Below(300)) : rng.Mutate(bytes);
    folder.Put("cursor/curtest.ani", damaged);
    // The file was stored with a forward slash and is asked for with a backslash. Both must reach
    // the same file, or no round would fill the slot.
    Twb_Cursor::LoadCursorFile(61, "cursor\\curtest.ani");
    const size_t frames = host.CursorFrames(61);
    EXPECT_LE(frames, TCursorFile::MaxFrames);
    (frames > 0 ? filled : empty)++;
  }
  wb_ProgramFolder = oldFolder;
  // The host is a local object, so it is taken out before it goes out of scope.
  SetHost(nullptr);
  EXPECT_GT(filled, 0);
  EXPECT_GT(empty, 0);
}

}  // namespace
