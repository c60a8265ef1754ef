// The demo folder's placeholder pictures as the client's windows ask for them: the
// whole client against the local game server, through the login, the password set-up,
// character creation and the game stage's panels, every key a window looks up is
// recorded; each must name a picture of the demo folder, and those of the windows and
// buttons a player meets there may not be blank (one colour inside their frame), so
// that a player can tell each by its word. A picture the game gives no word (a frame
// piece, a gauge, a portrait) is a plain face: its file name is no word.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BattleSheetKeys.h"
#include "DemoServerClient.h"
#include "engine/pictures/CachePicDB.h"
#include "hud/CommandForm.h"
#include "ui/TabButton.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "shell/SysForm.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/StageCtrl.h"
#include "shell/ShellState.h"

namespace {

struct DemoPictures : TDemoServerClient {
  std::map<std::string, int> asked;

  void SetUp() override {
    SetPictureKeyObserver([this](const std::string& key, int no) { asked.emplace(key, no); });
    TDemoServerClient::SetUp();
    ToLoginWindow();
  }
  void TearDown() override {
    SetPictureKeyObserver(nullptr);
    TDemoServerClient::TearDown();
  }

  // True when the picture shows nothing but its ground inside its border: the first
  // frame of a strip (up to the first column of the border's colour) without its
  // outer ring has a single colour. Pictures too small to hold a mark are not judged.
  static bool Blank(int no) {
    Twb_CachePicDB& pics = *wb_CachePicDB;
    int width = 0, height = 0;
    // The pool holds the pictures drawn lately: those looked at before make room.
    for (int i = 0; i < 4 && !pics.LoadPicture(no); ++i) {
      pics.AgeUseCounts();
      pics.CompactPool();
    }
    EXPECT_TRUE(pics.InMemory(no)) << no;
    if (!pics.PictureSize(no, width, height)) return false;
    const uint16_t border = pics.GetPixel(no, 0, 0);
    int frameWidth = width;
    for (int x = 1; x < width - 1 && frameWidth == width; ++x) {
      bool all = true;
      for (int y = 0; y < height && all; ++y) all = pics.GetPixel(no, x, y) == border;
      if (all) frameWidth = x + 1;
    }
    if (frameWidth < 8 || height < 8) return false;
    std::set<uint16_t> colours;
    for (int y = 1; y < height - 1; ++y)
      for (int x = 1; x < frameWidth - 1; ++x) colours.insert(pics.GetPixel(no, x, y));
    return colours.size() < 2;
  }

  // Every picture asked for so far that the folder lacks (a battle sheet its own
  // archives hold is not lacking), and every one of Needed (the keys of the windows and
  // buttons a player meets here) not asked for or blank.
  std::vector<std::string> Faults(const std::vector<std::string>& needed) const {
    std::vector<std::string> out;
    std::set<std::string> lacking;
    for (const auto& [key, no] : asked) {
      if (no < 0)
        lacking.insert(key);
      else if (std::find(needed.begin(), needed.end(), key) != needed.end() && Blank(no))
        out.push_back(key + " (blank)");
    }
    for (const std::string& key : NotBattleSheets(lacking)) out.push_back(key + " (missing)");
    for (const std::string& key : needed)
      if (!asked.contains(key)) out.push_back(key + " (not asked for)");
    return out;
  }
};

TEST_F(DemoPictures, ThePasswordSetUpAfterAnUnknownAccount) {
  Login("newbie", "newbie1");
  ASSERT_TRUE(Until([&] { return Logged("login accepted"); }));
  Frames(5);
  for (const std::string& f : Faults({"log010s", "log011s", "log012s", "log013s", "crt007", "xchgpss", "pserrs",
                                      "dpserrs", "psscopes", "dpsscops"}))
    ADD_FAILURE() << f;
}

TEST_F(DemoPictures, CharacterCreationFromItsStartMap) {
  Login("fresh", "fresh1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 2 && wb_StageCtrl->wb_NewRoleForm != nullptr; }));
  Frames(2);
  Click(125, 121);  // the first start point ends the map phase
  Frames(5);
  for (const std::string& f :
       Faults({"map006s", "map008", "map009", "map007", "home18", "frm016s", "new001s", "new002s", "new003s",
               "new004s", "new005", "new006", "new007", "new008", "new009", "new010"}))
    ADD_FAILURE() << f;
}

TEST_F(DemoPictures, TheGameStagesPanelsAndTheSystemMenu) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  ASSERT_NE(wb_SysButtons[4], nullptr);
  ClickOn(wb_SysButtons[4]);  // the system menu
  ASSERT_NE(SessionSlot(&TShellState::wb_SysForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TShellState::wb_SysForm)->Visible);
  ClickOn(wb_SysButtons[3]);  // the command panel, each of its tabs in turn
  ASSERT_NE(wb_CommandForm, nullptr);
  for (int t = 1; t <= Twb_CommandForm::kTabs; ++t) ClickOn(wb_CommandForm->FTabButtons[t]);
  ClickOn(wb_SysButtons[2]);  // the bag
  Frames(5);
  std::vector<std::string> needed = {"yu036", "yu037", "yu038", "yu039", "yu040", "yu013", "sys001", "frm001",
                                     "frm004", "cls002", "yu024", "yu025", "yu027", "yu028"};
  for (int n = 31; n <= 40; ++n) needed.push_back("add0" + std::to_string(n) + "s");
  for (const char* tab : {"tab005s", "tab006s", "tab007s", "tab008s", "tab009s", "tab021s"}) needed.push_back(tab);
  // The first icon of each tab.
  for (const char* icon : {"btn003", "btn015", "btn030", "btn040", "btn068", "btn067"}) needed.push_back(icon);
  for (const std::string& f : Faults(needed)) ADD_FAILURE() << f;
}

}  // namespace
