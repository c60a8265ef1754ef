#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Streams.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/Form.h"
#include "ui/Label.h"

namespace {
// A window that notes the order in which its kind is freed.
class TNotedForm : public Twb_Form {
 public:
  TNotedForm(std::vector<int>* log, int id) : FLog(log), FId(id) {}
  ~TNotedForm() override { FLog->push_back(FId); }
  std::vector<int>* FLog;
  int FId;
};
}  // namespace

TEST(WidgetBase, ChildrenArePlacedAgainstTheClientOriginOfTheirWindow) {
  Twb_Form w;
  w.SetBounds(100, 50, 200, 100);
  w.SetBorderWidth(8);
  EXPECT_EQ(w.GetClientOrigin().X, 108);
  EXPECT_EQ(w.GetClientOrigin().Y, 58);
  w.TitleOffset = 20;
  auto* label = new Twb_Label(&w);
  label->SetLeft(5);
  label->SetTop(-3);  // clamped
  EXPECT_EQ(label->Parent, &w);
  EXPECT_EQ(label->ScreenOrigin().X, 113);
  EXPECT_EQ(label->ScreenOrigin().Y, 78);
  // SetBounds takes values as they are.
  label->SetBounds(-5, -5, 10, 10);
  EXPECT_EQ(label->Left, -5);
}

TEST(WidgetBase, DestroyFreesChildrenLastToFirstThenLeavesItsParent) {
  std::vector<int> log;
  Twb_Form outer;
  auto* window = new TNotedForm(&log, 0);
  outer.AddChild(window);
  for (int id = 1; id <= 3; ++id) window->AddChild(new TNotedForm(&log, id));
  ASSERT_EQ(window->ChildCount, 3);
  delete window;
  // The window's own destructor body runs first, then the base frees the children.
  EXPECT_EQ(log, (std::vector<int>{0, 3, 2, 1}));
  EXPECT_EQ(outer.ChildCount, 0);

  // Removing a widget that is not a child changes nothing.
  Twb_Form other;
  auto* stranger = new Twb_Label(&other);
  outer.RemoveChild(stranger);
  EXPECT_EQ(stranger->Parent, &other);
}

TEST(WidgetBase, HidingClearsFocusOnTheWholeSubtreeButSetFocusedOneLevel) {
  Twb_Form w;
  auto* inner = new Twb_Form();
  w.AddChild(inner);
  auto* leaf = new Twb_Label(inner);
  w.Focused = inner->Focused = leaf->Focused = true;
  w.SetFocused(false);
  EXPECT_FALSE(inner->Focused);
  EXPECT_TRUE(leaf->Focused);
  w.SetVisible(true);
  w.SetVisible(false);
  EXPECT_FALSE(leaf->Focused);
  EXPECT_FALSE(leaf->Visible);
  EXPECT_TRUE(w.Contains(nullptr));
  EXPECT_TRUE(w.Contains(leaf));
  Twb_Form other;
  EXPECT_FALSE(other.Contains(leaf));
}

TEST(WidgetStream, WindowRecordReadsBackItsLabelsAndEditors) {
  Twb_Form src;
  src.SetBounds(1, 2, 300, 200);
  src.Tag = 7;
  src.StreamValue = 0xA1B2C3D4;
  src.Caption = "窗口";
  src.ShowHint = true;
  src.Hint = "hint";
  auto* label = new Twb_Label(&src);
  label->SetCaption("名字");
  label->FontColor = 0xF800;
  // A child the reader could not make again is left out rather than written under the
  // kind of its neighbour.
  new Twb_Button(&src);
  auto* editor = new Twb_Editor(&src);
  editor->SetBounds(10, 20, 100, 18);

  TMemoryStream stream;
  src.SaveToStream(stream);
  stream.SetPosition(0);
  Twb_Form dst;
  dst.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(dst.Tag, 7);
  EXPECT_EQ(dst.Width, 300);
  EXPECT_EQ(dst.StreamValue, 0xA1B2C3D4u);
  EXPECT_EQ(dst.Caption, "窗口");
  EXPECT_EQ(dst.Hint, "hint");
  ASSERT_EQ(dst.ChildCount, 2);
  auto* l = dynamic_cast<Twb_Label*>(dst.Child(0));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Caption, "名字");
  EXPECT_EQ(l->FontColor, 0xF800);
  EXPECT_EQ(l->Parent, &dst);
  auto* e = dynamic_cast<Twb_Editor*>(dst.Child(1));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Top, 20);
  EXPECT_EQ(e->CaptionColor, 2016);
}

TEST(WidgetStream, RecordWithoutHintCarriesNoHintBytes) {
  Twb_Editor w(nullptr);
  w.Caption = "ab";
  w.Hint = "ignored";
  TMemoryStream stream;
  w.SaveToStream(stream);
  // 9 words, 3 colours, the caption with its length, the ShowHint byte.
  EXPECT_EQ(stream.Size(), 9 * 4 + 3 * 2 + 4 + 2 + 1);
}

// Damaged records are refused before anything is allocated from their lengths.
TEST(WidgetStream, LengthsAndKindsPastTheStreamAreRefused) {
  Twb_Form src;
  src.Caption = "abc";
  TMemoryStream good;
  src.SaveToStream(good);
  const std::string bytes(reinterpret_cast<const char*>(good.Memory()), static_cast<size_t>(good.Size()));
  const size_t captionLength = 9 * 4 + 3 * 2;
  const size_t childCount = bytes.size() - 4;

  struct TCase {
    const char* what;
    size_t offset;
    uint32_t value;
  };
  const TCase cases[] = {
      {"caption longer than the stream", captionLength, 0x7FFFFFF0},
      {"negative caption length", captionLength, 0xFFFFFFFF},
      {"child count beyond the stream", childCount, 1000000},
  };
  for (const TCase& c : cases) {
    std::string damaged = bytes;
    for (int i = 0; i < 4; ++i) damaged[c.offset + i] = static_cast<char>(c.value >> (8 * i));
    TMemoryStream s;
    s.WriteBuffer(damaged.data(), static_cast<int64_t>(damaged.size()));
    s.SetPosition(0);
    Twb_Form dst;
    EXPECT_THROW(dst.LoadFromStream(s), EReadError) << c.what;
  }

  // A child of a kind the reader does not know.
  std::string unknown = bytes;
  unknown[childCount] = 1;
  const char kind3[4] = {3, 0, 0, 0};
  unknown.append(kind3, 4);
  unknown.append(bytes.substr(0, bytes.size() - 4));
  TMemoryStream s;
  s.WriteBuffer(unknown.data(), static_cast<int64_t>(unknown.size()));
  s.SetPosition(0);
  Twb_Form dst;
  EXPECT_THROW(dst.LoadFromStream(s), EReadError);
  EXPECT_EQ(dst.ChildCount, 0);
}

// A place or size no screen has is a damaged record: the editor's layout would sum
// past the integer's range on it. The 16-bit range loads.
TEST(WidgetStream, PlacesAndSizesPastSixteenBitsAreRefused) {
  struct TCase {
    int32_t left, top, width, height;
    bool loads;
  };
  const TCase cases[] = {
      {-32768, -32768, 32767, 32767, true},
      {10, 20, 300, 24, true},
      {0, 0, INT32_MIN, 24, false},
      {0, INT32_MIN, 300, 24, false},
      {0, 2'000'000'000, 300, 2'000'000'000, false},
      {-32769, 0, 300, 24, false},
      {0, 0, 32768, 24, false},
  };
  for (const TCase& c : cases) {
    Twb_Editor src(nullptr);
    src.Caption = "name";
    src.Left = c.left;
    src.Top = c.top;
    src.Width = c.width;
    src.Height = c.height;
    TMemoryStream s;
    src.SaveToStream(s);
    s.SetPosition(0);
    Twb_Editor dst(nullptr);
    if (c.loads) {
      EXPECT_NO_THROW(dst.LoadFromStream(s)) << c.top << " " << c.width;
      EXPECT_EQ(dst.Width, c.width);
    } else {
      EXPECT_THROW(dst.LoadFromStream(s), EReadError) << c.left << " " << c.top << " " << c.width << " " << c.height;
    }
  }
}
