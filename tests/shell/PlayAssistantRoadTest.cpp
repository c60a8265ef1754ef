// The play assistant as a player meets it, the whole client on the headless host
// against the local game server: a permitted character's settings are read when she
// enters the world, F12 shows the assistant beside the map, a press on the move-map
// tab shows the list of places, and a double click on a place asks the server for the
// move, which answers with the map change; the list stays locked for three seconds.
// F12 hides the window again, and closing it keeps the settings in her file.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "FrameText.h"
#include "engine/Folders.h"
#include "features/mall/PlayAssistantForm.h"
#include "platform/Files.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/TabStrip.h"
#include "ui/WindowLook.h"
#include "ui/TreeList.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

struct PlayAssistantRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("assistant", "assistant1"));
  }
  // A click on the caption of tab Index of the assistant.
  void ClickTab(int32_t Index) {
    const Twb_TabStrip& tabs = *Form3->PageControl1;
    const TPoint o = tabs.ScreenOrigin();
    int32_t x = 0;
    while (x < tabs.Width && tabs.TabAt(x) != Index) ++x;
    Click(o.X + x + 4, o.Y + Twb_TabStrip::kTabHeight / 2);
  }
  // The screen point of a node's line in the move list.
  TPoint NodePoint(int32_t Node) const {
    const Twb_TreeList& tree = *Form3->TreeView1;
    const std::vector<int32_t> order = tree.ShownOrder();
    int32_t row = 0;
    while (order[static_cast<size_t>(row)] != Node) ++row;
    const TPoint o = tree.ScreenOrigin();
    return {o.X + 40, o.Y + row * Twb_TreeList::kRowHeight + Twb_TreeList::kRowHeight / 2};
  }
};

TEST_F(PlayAssistantRoad, F12ShowsTheAssistantAndADoubleClickMovesTheCharacter) {
  ASSERT_NE(Form3, nullptr);
  EXPECT_TRUE(Form3->SettingsRead());
  EXPECT_FALSE(Form3->Visible);
  Key(VK_F12);
  ASSERT_TRUE(Form3->Visible);
  EXPECT_EQ(Form3->Left, TForm3::kLeft);
  ClickTab(1);
  ASSERT_EQ(Form3->PageControl1->ActivePage(), Form3->TabSheet2);
  Twb_TreeList& tree = *Form3->TreeView1;
  ASSERT_EQ(tree.Count(), 5);
  EXPECT_EQ(tree.ParentOf(2), 0);
  // The smithy (1305, at 1100, 980): a press selects it, the double click asks.
  const TPoint smithy = NodePoint(2);
  Click(smithy.X, smithy.Y);
  EXPECT_EQ(tree.Selected(), 2);
  Push(THostEventKind::DblClick, smithy.X, smithy.Y);
  Frames(1);
  EXPECT_FALSE(tree.Enabled);
  ASSERT_TRUE(Until([&] { return Seen("SendPlugInMove") == 1; }));
  Twb_Man& own = *wb_ManManager->FOwnMan;
  ASSERT_TRUE(Until([&] { return own.GetX() == 1100 && own.GetY() == 980; }));
  // Locked for three seconds: a second double click asks nothing.
  Push(THostEventKind::DblClick, smithy.X, smithy.Y);
  Frames(20);
  EXPECT_EQ(Seen("SendPlugInMove"), 1);
  ASSERT_TRUE(Until([&] { return tree.Enabled; }, 400));
  // F12 hides it; the close box keeps the settings in the character's file.
  Key(VK_F12);
  EXPECT_FALSE(Form3->Visible);
  Key(VK_F12);
  ASSERT_TRUE(Form3->Visible);
  ClickOn(Form3->CloseBox);
  ASSERT_TRUE(Until([] { return !Form3->Visible; }, 30));
  EXPECT_TRUE(FileExists(Form3->SettingsFileName()));
  DeleteFile(Form3->SettingsFileName());
  EXPECT_EQ(logs.Text(), "");
}

// The move-map page tells where the character stands: the map and the position the
// server placed her at, and after a move the new ones (they read "1111" before).
TEST_F(PlayAssistantRoad, TheMovePageReadsTheOwnMapAndPosition) {
  Key(VK_F12);
  ASSERT_TRUE(Form3->Visible);
  ClickTab(1);
  ASSERT_EQ(Form3->PageControl1->ActivePage(), Form3->TabSheet2);
  // The values stand beside their labels, 80 pixels right of them on the tree's row
  // lines (the tree at (16, 24) of the page).
  const TPoint page{Form3->TreeView1->ScreenOrigin().X - 16, Form3->TreeView1->ScreenOrigin().Y - 24};
  const auto reads = [&](const std::string& Map, const std::string& X, const std::string& Y) {
    const std::vector<uint16_t>& f = host.FrontBuffer();
    return ProbeText(f, page.X + 430, page.Y + 24, Map, kWindowText).Shown() &&
           ProbeText(f, page.X + 430, page.Y + 48, X, kWindowText).Shown() &&
           ProbeText(f, page.X + 430, page.Y + 72, Y, kWindowText).Shown();
  };
  // The own figure is made anew on a map change.
  const auto at = [](int32_t X, int32_t Y) {
    const Twb_Man* own = wb_ManManager->FOwnMan;
    return own && own->GetX() == X && own->GetY() == Y;
  };
  ASSERT_TRUE(at(1200, 900));
  EXPECT_TRUE(Until([&] { return reads("1000", "1200", "900"); }, 10));
  EXPECT_FALSE(reads("1111", "1111", "1111"));
  // The smithy's place on the village scene.
  const TPoint smithy = NodePoint(2);
  Click(smithy.X, smithy.Y);
  Push(THostEventKind::DblClick, smithy.X, smithy.Y);
  ASSERT_TRUE(Until([&] { return at(1100, 980); }));
  EXPECT_TRUE(Until([&] { return reads("1305", "1100", "980"); }, 10));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
