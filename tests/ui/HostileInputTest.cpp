// Hostile input for the toolkit's readers: mutated widget stream records and texts
// with broken colour markup. A damaged record is refused with EReadError (and nothing
// else); markup of any shape is drawn within the lines and stripped to a shorter text.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "UiDriver.h"
#include "platform/Streams.h"
#include "support/HostileBytes.h"
#include "text/TextColors.h"
#include "ui/Editor.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MarkupText.h"
#include "ui/StreamRecord.h"

namespace {

class HostileUiTest : public ::testing::Test {
 protected:
  void SetUp() override { SetWidgetPaint(&Paint); }
  void TearDown() override { SetWidgetPaint(nullptr); }
  TRecordingPaint Paint;
};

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
    editor->ShowHint = i % 2 == 0;
  }
  TMemoryStream good;
  src.SaveToStream(good);
  const std::string bytes = BytesOf(good);

  THostileBytes rng(41);
  int loaded = 0, refused = 0;
  for (int round = 0; round < 400; ++round) {
    const std::string damaged = round % 10 == 0 ? rng.Bytes(rng.Below(200)) : rng.Mutate(bytes);
    TMemoryStream s;
    if (!damaged.empty()) s.WriteBuffer(damaged.data(), static_cast<int64_t>(damaged.size()));
    s.SetPosition(0);
    Twb_Form dst;
    try {
      dst.LoadFromStream(s);
      ++loaded;
    } catch (const EReadError&) {
      ++refused;
    }
    EXPECT_LE(s.Position(), s.Size());
    // Nothing read can be larger than the record it came from.
    EXPECT_LE(dst.Caption.size() + dst.Hint.size(), damaged.size());
    EXPECT_LE(static_cast<size_t>(dst.ChildCount) * 51, damaged.size() + 51);
  }
  EXPECT_GT(loaded, 0);
  EXPECT_GT(refused, 0);
}

TEST(HostileStreamRecord, FieldsPastTheEndThrowAndLeaveThePosition) {
  THostileBytes rng(42);
  for (int round = 0; round < 500; ++round) {
    const std::string data = rng.Bytes(rng.Below(12));
    TMemoryStream s;
    if (!data.empty()) s.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
    s.SetPosition(static_cast<int64_t>(rng.Below(data.size() + 3)));
    TStreamRecordReader r(s);
    for (int step = 0; step < 6; ++step) {
      const int64_t before = s.Position();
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
    const int width = rng.Between(-20, 200);
    const int size = rng.Between(-1, 3);
    TPoint cell{8, 15};
    GetFontCellSize(size, cell);
    const int cells = std::max(1, width / cell.X);
    Paint.Clear();
    DrawMarkupText(10, 20, width, 0xFFFF, 0, size, text);
    SCOPED_TRACE(testing::Message() << round << " width " << width << " size " << size);
    int lastY = 20;
    size_t drawn = 0;
    for (const auto& t : Paint.Texts) {
      EXPECT_GE(t.Y, lastY);
      lastY = t.Y;
      EXPECT_FALSE(t.Text.empty());
      const int column = (t.X - 10) / cell.X;
      EXPECT_GE(column, 0);
      // A piece fits its line, or goes alone when a character is wider than the line.
      if (static_cast<int>(t.Text.size()) > 2) {
        EXPECT_LE(column + static_cast<int>(t.Text.size()), cells);
      }
      drawn += t.Text.size();
    }
    EXPECT_LE(drawn, text.size());
    const std::string stripped = StripMarkup(text);
    EXPECT_LE(stripped.size(), text.size());
    // What is left holds no block: an opening mark has no closing one behind the
    // first closing mark of the text.
    const size_t open = stripped.find("[[["), close = stripped.find("]]]");
    if (open != std::string::npos && close != std::string::npos) {
      EXPECT_LT(close, open);
    }
  }
}

}  // namespace
