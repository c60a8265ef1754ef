// The login, password setup and character creation windows in the whole client on the
// headless host, driven by typed keys and mouse clicks through the real routing, with
// the local game server of the demo scenario in this process. The server answers'
// handlers are stood in for where the windows need them (they bring the password
// window up, enter the creation stage, close refusal boxes).
//
// Screenshots of each window are checked by a hash of their rectangle; with
// WB_LOGIN_SHOTS naming a folder the test also writes them there as .ppm files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DemoServerClient.h"
#include "DrawnWhere.h"
#include "devserver/DevServerFixture.h"
#include "engine/Folders.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "features/children/Ozm_ChildMenu.h"
#include "features/children/Ozm_KidsMenu.h"
#include "features/children/Ozm_ViewChild.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "fixtures/DemoGame.h"
#include "fixtures/DemoTileMap.h"
#include "engine/effects/EffectManager.h"
#include "engine/tables/ItemTable.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/ShortCutImage.h"
#include "hud/SysButton.h"
#include "items/Ozm_Form.h"
#include "net/Commute.h"
#include "net/requests/RequestBytes.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "shell/MainForm.h"
#include "shell/NewInfoForm.h"
#include "shell/SpecialForm.h"
#include "shell/SysForm.h"
#include "shell/login/DarkCodeForm.h"
#include "shell/login/LoginForm.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/StageContext.h"
#include "shell/stage/StageCtrl.h"
#include "support/AnswerBoxes.h"
#include "support/TempFolder.h"
#include "text/TextUnit.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/DatePop.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/Ozm_ItemNpcManager.h"
#include "scene/B_WeatherManager.h"
#include "scene/Fep_Draw.h"
#include "world/Fep_Work.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneStayState.h"
#include "world/GameSet.h"
#include "world/BodyManager.h"
#include "world/GdItemManager.h"
#include "world/HunterManager.h"
#include "world/ManManager.h"
#include "world/RoleSettings.h"
#include "world/Man.h"
#include "world/GdItemManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/MonthPop.h"
#include "ui/PasswdEditor.h"
#include "ui/ScrollButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TabButton.h"
#include "items/Ozm_Form.h"
#include "world/Ozm_ChildMan.h"
#include "world/Ozm_ChildManager.h"
#include "features/crafting/CraftingState.h"
#include "features/children/ChildrenState.h"
#include "shell/ShellState.h"

namespace {

struct LoginWindows : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
  }

  // Opens the bag window on the third page (the work tools and foods) and presses the
  // right button on the first piece of the item there.
  void RightClickBagItem(uint16_t item) {
    Click(756 + 22, 122 + 30);
    ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
    TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
    ClickOn(grid.TabButtons[2]);
    Frames(2);
    const std::vector<TOzm_GridItem>& page = grid.ItemLists[2];
    const auto it = std::find_if(page.begin(), page.end(), [item](const TOzm_GridItem& i) { return i.ItemNo == item; });
    ASSERT_NE(it, page.end()) << item;
    const size_t place = static_cast<size_t>(it - page.begin()), columns = grid.Cells.size();
    ASSERT_LT(place, columns * grid.Cells[0].size()) << item << " lies beyond the page's visible cells";
    const TPoint cell = grid.Cells[place % columns][place / columns]->ScreenOrigin();
    RightClick(cell.X + 18, cell.Y + 18);
  }
  // A click on the row of the shared choice list.
  void PickRow(int row) {
    ASSERT_NE(wb_OzmForm, nullptr);
    ASSERT_TRUE(wb_OzmForm->Visible);
    const TOzm_Form& f = *wb_OzmForm;
    for (int y = f.Top; y < f.Top + f.Height; y += 2)
      for (int x = f.Left + 20; x < f.Left + f.Width - 20; x += 10)
        if (f.RowAt(x, y) == row) {
          Click(x, y);
          return;
        }
    FAIL() << "no row " << row;
  }
  // A click on the own child's figure: the first pixel row of its body that claims the
  // hover. False when none does.
  // The demo account in the world with its own child placed beside it, a few frames on.
  bool LoginWithTheOwnChildPlaced() {
    Login("demo", "demo1");
    const bool placed = Until([&] {
      return Ctrl().FStage == 3 && SessionSlot(&TWorldState::wb_ChildManager) && SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild && wb_SceneCtrl &&
             wb_SceneCtrl->FAwaitingPlacement == 0;
    });
    Frames(40);
    return placed;
  }
  // The map's NPC of the name; null when none.
  static Twb_NPC* NpcNamed(const std::string& Name) {
    for (int32_t i = 0; wb_NPCManager && i < wb_NPCManager->FCount; ++i)
      if (Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  bool ClickOwnChild() {
    const TOzm_ChildMan& child = *SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild;
    const int32_t cx = child.GetX() - wb_MapCtrl->FViewX, cy = child.GetY() - wb_MapCtrl->FViewY;
    for (int dy = 5; dy <= 60; dy += 5) {
      MoveTo(cx, cy - dy);
      if (wb_MenuHandler->Hover != &child) continue;
      Click(cx, cy - dy);
      return true;
    }
    return false;
  }
  // Closes the shared message box with its OK button.
  void CloseBox() { ClickOn(wb_MessageForm->OKButton); }

  // FNV-1a of the presented frame's pixels inside the rectangle.
  uint64_t Shot(const char* name, const TRect& r) const {
    const std::vector<uint16_t>& px = host.FrontBuffer();
    const int w = host.FrontWidth();
    if (r.Left < 0 || r.Top < 0 || r.Right > w || static_cast<size_t>(r.Bottom) * w > px.size()) {
      ADD_FAILURE() << name << ": (" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom
                    << ") is not inside the frame";
      return 0;
    }
    uint64_t h = 14'695'981'039'346'656'037ull;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const uint16_t p = px[static_cast<size_t>(y) * w + x];
        for (const uint8_t b : {static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 8)}) {
          h ^= b;
          h *= 1'099'511'628'211ull;
        }
      }
    if (const char* dir = std::getenv("WB_LOGIN_SHOTS")) {
      std::ofstream f(std::string(dir) + "/" + name + ".ppm", std::ios::binary);
      f << "P6\n" << r.Right - r.Left << " " << r.Bottom - r.Top << "\n255\n";
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
          const uint16_t p = px[static_cast<size_t>(y) * w + x];
          const char rgb[3] = {static_cast<char>((p >> 11) << 3), static_cast<char>(((p >> 5) & 63) << 2),
                               static_cast<char>((p & 31) << 3)};
          f.write(rgb, 3);
        }
    }
    return h;
  }

  // How many pixels inside the rectangle differ between two presented frames.
  int DifferingPixels(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, const TRect& r) const {
    const int w = host.FrontWidth();
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const size_t i = static_cast<size_t>(y) * w + x;
        n += a[i] != b[i] ? 1 : 0;
      }
    return n;
  }

};

constexpr TRect kLoginRect{105, 170, 105 + 591, 170 + 284};
constexpr TRect kPasswordRect{100, 5, 100 + 591, 5 + 588};
constexpr TRect kCreationRect{46, 10, 46 + 707, 10 + 579};
constexpr TRect kScreenRect{0, 0, 800, 600};

TEST_F(LoginWindows, RefusesAThreeByteAccountAndConnectsWithATwoCharacterChineseOne) {
  Twb_LoginForm& login = *wb_LoginForm;
  ClickOn(login.FAccountEdit);
  EXPECT_EQ(wb_MenuHandler->Focus, login.FAccountEdit);
  Type("abc");
  Key(VK_TAB);
  EXPECT_EQ(wb_MenuHandler->Focus, login.FPasswordEdit);
  Type("secret");
  EXPECT_EQ(Shot("login", kLoginRect), 5433740218431634693ull);

  Key(VK_RETURN);
  Frames(2);
  EXPECT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "账号或密码太简单,请重新输入");
  EXPECT_EQ(login.FAttempts, 0);
  EXPECT_EQ(login.FBusy, 1);
  CloseBox();
  EXPECT_FALSE(wb_MessageForm->Visible);
  EXPECT_EQ(login.FBusy, 0);
  EXPECT_EQ(login.FPasswordEdit->Text, "");
  EXPECT_EQ(login.FAccountEdit->Text, "abc");
  EXPECT_EQ(wb_MenuHandler->Focus, login.FAccountEdit);
  EXPECT_EQ(Seen("SendLogin"), 0);

  // Two characters are four bytes: enough.
  Login("李逍", "demo1");
  EXPECT_EQ(login.FAttempts, 1);
  // The waiting cursor was shown.
  EXPECT_NE(std::find(host.CursorSlotsSet().begin(), host.CursorSlotsSet().end(), 11), host.CursorSlotsSet().end());
  EXPECT_EQ(Ctrl().FServerAddress, "127.0.0.1");
  EXPECT_EQ(Ctrl().FServerPort, static_cast<uint32_t>(server->Port()));
  EXPECT_EQ(Ctrl().FAccount, "李逍");
  EXPECT_EQ(Ctrl().FPassword, "DEMO1");
  EXPECT_EQ(Ctrl().ResumeText(TStageContext::kResumeAddress, 15), "127.0.0.1");
  EXPECT_TRUE(FileExists(wb_DataFolder + "prlfile\\login.dat"));
  ASSERT_TRUE(Until([&] { return Seen("SendLogin") == 1; }));
  EXPECT_NE(server->Seen()[0].Message.find("李逍"), std::string::npos);
  EXPECT_NE(server->Seen()[0].Message.find("demo1"), std::string::npos);
}

// Brightness of an RGB565 pixel, 0..255.
int Brightness(uint16_t p) {
  const int r = (p >> 11) << 3, g = ((p >> 5) & 63) << 2, b = (p & 31) << 3;
  return (r * 299 + g * 587 + b * 114) / 1000;
}

// The shared dialogs as a player meets them in the demo: the prompt reads against the
// box's background, nothing else is drawn in the prompt's line, and the two buttons of
// a confirmation box are not the same picture.
TEST_F(LoginWindows, TheSharedDialogsReadInTheDemo) {
  ASSERT_NE(wb_OKCancelForm, nullptr);
  ASSERT_NE(wb_TextInputForm, nullptr);
  struct TCase {
    const char* Name;
    std::function<void()> Open;
    Twb_DialogForm* Form;
    // OK and Cancel, where the box has both.
    const Twb_Button* OK;
    const Twb_Button* Cancel;
  };
  const TCase cases[] = {
      {"message-box", [] { wb_MessageForm->ShowMessage("连接服务器失败"); }, wb_MessageForm, nullptr, nullptr},
      {"ok-cancel", [] { wb_OKCancelForm->Confirm(1, "确定要离开吗", [](bool, int32_t) {}); }, wb_OKCancelForm,
       wb_OKCancelForm->OKButton, wb_OKCancelForm->CancelButton},
      {"text-input", [] { wb_TextInputForm->AskText("请输入名字", [](bool, const std::string&) {}); },
       wb_TextInputForm, wb_TextInputForm->OKButton, wb_TextInputForm->CancelButton},
  };
  const std::vector<uint16_t>& px = host.FrontBuffer();
  for (const TCase& c : cases) {
    // The box before is answered first: still waiting, it would keep this one in its
    // turn.
    DeclineEveryBox();
    c.Open();
    Frames(2);
    const Twb_DialogForm& f = *c.Form;
    ASSERT_TRUE(f.Visible) << c.Name;
    Shot(c.Name, TRect{f.Left, f.Top, f.Left + f.Width, f.Top + f.Height});
    // The prompt's line, inside the picture's edge.
    const TRect line{f.Left + 2, f.Top + 24, f.Left + f.Width - 2, f.Top + 24 + Twb_DialogForm::kLineHeight};
    std::map<uint16_t, int> colours;
    for (int y = line.Top; y < line.Bottom; ++y)
      for (int x = line.Left; x < line.Right; ++x) ++colours[px[static_cast<size_t>(y) * 800 + x]];
    const uint16_t back =
        std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    EXPECT_GT(colours[f.PromptColor], 20) << c.Name << ": the prompt is drawn";
    EXPECT_GE(std::abs(Brightness(back) - Brightness(f.PromptColor)), 100) << c.Name << ": the prompt reads";
    EXPECT_EQ(colours.size(), 2u) << c.Name << ": only the prompt on its background";
    if (c.Form == wb_TextInputForm) {
      // The empty entry field shows nothing in the entry's text colour.
      const Twb_Editor& e = *wb_TextInputForm->Editor;
      const TPoint o = e.ScreenOrigin();
      int lit = 0;
      for (int y = o.Y + 2; y < o.Y + e.Height - 2; ++y)
        for (int x = o.X + 2; x < o.X + e.Width - 2; ++x) lit += px[static_cast<size_t>(y) * 800 + x] == 0xFFE0;
      EXPECT_EQ(wb_TextInputForm->Editor->Text, "");
      EXPECT_EQ(lit, 0) << "the entry field is drawn over";
    }
    if (!c.OK) continue;
    const TPoint a = c.OK->ScreenOrigin(), b = c.Cancel->ScreenOrigin();
    int differing = 0;
    for (int y = 0; y < c.OK->Height; ++y)
      for (int x = 0; x < c.OK->Width; ++x)
        differing += px[static_cast<size_t>(a.Y + y) * 800 + a.X + x] != px[static_cast<size_t>(b.Y + y) * 800 + b.X + x];
    EXPECT_GT(differing, 40) << c.Name << ": OK and Cancel look alike";
  }
}

// The login window's account and password fields are framed: the line around each is
// one colour that stands out from the window's background.
TEST_F(LoginWindows, TheLoginFieldsAreFramed) {
  const Twb_LoginForm& login = *wb_LoginForm;
  const std::vector<uint16_t>& px = host.FrontBuffer();
  const auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * 800 + x]; };
  const uint16_t back = at(login.Left + 20, login.Top + 40);
  for (const Twb_Editor* field : {static_cast<const Twb_Editor*>(login.FAccountEdit),
                                  static_cast<const Twb_Editor*>(login.FPasswordEdit)}) {
    const TPoint o = field->ScreenOrigin();
    const uint16_t edge = at(o.X - 1, o.Y - 1);
    EXPECT_GE(std::abs(Brightness(edge) - Brightness(back)), 100);
    for (int x = o.X - 1; x <= o.X + field->Width; ++x) {
      EXPECT_EQ(at(x, o.Y - 1), edge) << x;
      EXPECT_EQ(at(x, o.Y + field->Height), edge) << x;
    }
    for (int y = o.Y - 1; y <= o.Y + field->Height; ++y) {
      EXPECT_EQ(at(o.X - 1, y), edge) << y;
      EXPECT_EQ(at(o.X + field->Width, y), edge) << y;
    }
  }
}

TEST_F(LoginWindows, TheLocalChecksInTheirOrder) {
  Twb_LoginForm& login = *wb_LoginForm;
  struct TCase {
    const char* Account;
    const char* Password;
    const char* Refusal;
  };
  const TCase cases[] = {
      {"", "", "账号未填写"},
      {"abc", "", "账号或密码太简单,请重新输入"},
      {"abcd", "", "密码未填写"},
      {"abcd", "abcd", "账号或密码太简单,请重新输入"},
  };
  for (const TCase& c : cases) {
    Login(c.Account, c.Password);
    Frames(2);
    EXPECT_TRUE(wb_MessageForm->Visible) << c.Refusal;
    EXPECT_EQ(wb_MessageForm->Caption, c.Refusal);
    CloseBox();
  }
  EXPECT_EQ(login.FAttempts, 0);
  // The eleventh byte does not go in.
  ClickOn(login.FAccountEdit);
  ClearField();
  Type("abcdefghijk");
  EXPECT_EQ(login.FAccountEdit->Text, "abcdefghij");
}

TEST_F(LoginWindows, ASecondOkResendsTheLoginOnTheOpenConnection) {
  Twb_LoginForm& login = *wb_LoginForm;
  Login("demo", "wrong1");
  ASSERT_TRUE(Until([&] { return Logged("wrong password"); }));
  // Busy until the refusal box is closed: OK is ignored.
  Key(VK_RETURN);
  Frames(10);
  EXPECT_EQ(login.FAttempts, 1);
  EXPECT_EQ(Seen("SendLogin"), 1);

  // The answer's handler shows the refusal; closing its box gives the login back.
  ASSERT_TRUE(Until([&] { return wb_MessageForm->Visible; }));
  CloseBox();
  EXPECT_EQ(login.FBusy, 0);
  EXPECT_EQ(login.FAccountEdit->Text, "demo");
  EXPECT_EQ(login.FPasswordEdit->Text, "");
  Key(VK_TAB);
  Type("demo1");
  Key(VK_RETURN);
  EXPECT_EQ(login.FAttempts, 2);
  ASSERT_TRUE(Until([&] { return Logged("login accepted"); }));
  EXPECT_EQ(Seen("SendLogin"), 2);
  EXPECT_EQ(server->Accepted(), 1);  // on the same connection
}

TEST_F(LoginWindows, ResetRestoresTheLaunchersAccountOnlyAfterAnUnknownAccount) {
  Twb_LoginForm& login = *wb_LoginForm;
  ClickOn(login.FAccountEdit);
  Type("nobody");
  login.FLastLoginResult = 3;
  ClickOn(login.FResetButton);
  EXPECT_EQ(login.FAccountEdit->Text, "nobody");
  login.FLastLoginResult = 2;
  ClickOn(login.FResetButton);
  EXPECT_EQ(login.FAccountEdit->Text, "");  // the launcher gave none
}

TEST_F(LoginWindows, QuitEndsTheProgram) {
  ClickOn(wb_LoginForm->FQuitButton);
  EXPECT_TRUE(app->Terminated());
}

TEST_F(LoginWindows, PasswordSetupShowsItsErrorPicturesAndSendsTheSecondPassword) {
  Login("newbie", "newbie1");
  ASSERT_TRUE(Until([&] { return Logged("login accepted"); }));
  // The login answer asks for the passwords: its handler does this.
  wb_MenuHandler->ShowForm(wb_LoginForm, false);
  Twb_DarkCodeForm& form = *wb_StageCtrl->wb_DarkCodeForm;
  form.FocusEdit1();
  Frames(2);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(Shot("password", kPasswordRect), 1738684726765574965ull);
  const auto& pictures = form.FErrorPictures;
  for (const int32_t p : pictures) EXPECT_GE(p, 0);
  const auto error = [&] { return form.FErrorShown ? form.FErrorPicture : -1; };

  // Both pairs differ: the first check wins.
  for (const char* text : {"abcde", "abcdx", "secret", "secreu"}) {
    Type(text);
    Key(VK_RETURN);
  }
  EXPECT_EQ(error(), pictures[0]);
  // New passwords that differ in letter case only are equal.
  Key(VK_TAB);
  Key(VK_TAB);
  ClearField();
  Type("ABCDE");
  Key(VK_TAB);
  Key(VK_TAB);
  Key(VK_RETURN);
  EXPECT_EQ(error(), pictures[1]);
  // Five bytes are too few.
  ClearField();
  Type("sec ret");
  Key(VK_TAB);
  Key(VK_TAB);
  Key(VK_TAB);
  ClearField();
  Type("sec ret");
  Key(VK_TAB);
  Key(VK_RETURN);
  EXPECT_EQ(error(), pictures[2]);
  // A blank in the second password. The new one starts with a double-byte character
  // whose trail byte is a small letter: upper-casing leaves it.
  Key(VK_TAB);
  ClearField();
  Type("\xB0\x61" "bcdef");
  Key(VK_TAB);
  ClearField();
  Type("\xB0\x61" "BCDEF");
  Key(VK_TAB);
  Key(VK_TAB);
  Key(VK_RETURN);
  EXPECT_EQ(error(), pictures[3]);
  EXPECT_EQ(Seen("SendSecondPassword"), 0);

  Key(VK_TAB);
  Key(VK_TAB);
  Key(VK_TAB);
  ClearField();
  Type("secret");
  Key(VK_TAB);
  ClearField();
  Type("secret");
  // While the picture stands, the button is neither drawn nor pressed.
  ClickOn(form.FOkButton);
  EXPECT_EQ(form.FBusy, 0);
  // The picture goes 2,000 ms after the refused OK, and the button shows again.
  const uint32_t stamp = form.FErrorStamp;
  while (wb_NowTime - stamp <= Twb_DarkCodeForm::kErrorShowMs) {
    EXPECT_EQ(error(), pictures[3]);
    Frames(1);
  }
  Frames(1);
  EXPECT_EQ(error(), -1);
  // The accepted OK sends; the server's answer then moves the stage on (the window may
  // be gone by the time the click's frames have run).
  ClickOn(form.FOkButton);
  EXPECT_EQ(Ctrl().FNewPassword, "\xB0\x61" "BCDEF");
  EXPECT_EQ(Ctrl().FSecondPassword, "SECRET");
  ASSERT_TRUE(Until([&] { return Seen("SendSecondPassword") == 1; }));
  EXPECT_NE(server->Seen().back().Message.find("secret"), std::string::npos);
  // Busy for good while the window stands; the server's answer may already have
  // moved the stage on.
  if (wb_StageCtrl->wb_DarkCodeForm == &form) ClickOn(form.FOkButton);
  Frames(10);
  EXPECT_EQ(Seen("SendSecondPassword"), 1);
}

TEST_F(LoginWindows, CharacterCreationFromTheStartMapToTheCreateRequest) {
  Login("fresh", "fresh1");
  ASSERT_TRUE(Until([&] { return Logged("login accepted"); }));
  // The login answer of an account without a character: its handler stores the base
  // values and the server kind and goes to character creation. The page starts from
  // the values below (no server kind: five free points).
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 2 && wb_StageCtrl->wb_NewRoleForm != nullptr; }));
  Frames(2);
  Twb_NewRoleForm& form = *wb_StageCtrl->wb_NewRoleForm;
  const auto useBase = [&] {
    Ctrl().FRolledAttributes = {5, 11, 12, 13, 14, 15, 16};
    Form1->FServerKindFlags = {};
    form.ResetAttributes();
  };
  useBase();
  ASSERT_TRUE(form.FChoosingMap);
  EXPECT_EQ(wb_MenuHandler->Focus, form.FNameEdit);

  // 29 pixels from the first start point is on it, 30 is not.
  MoveTo(154, 121);
  EXPECT_EQ(wb_Cursor->Kind, 4);
  EXPECT_EQ(Shot("startmap", kScreenRect), 18390131214905220213ull);
  MoveTo(155, 121);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  Click(155, 121);
  EXPECT_FALSE(form.FChoosingMap);
  EXPECT_EQ(form.FStartMap, 1305);
  EXPECT_EQ(Shot("creation", kCreationRect), 10632513401624258034ull);

  ClickOn(form.FNameEdit);
  Type("ab");
  Key(VK_RETURN);
  EXPECT_EQ(wb_MenuHandler->Focus, form.FNicknameEdit);
  Type("c");

  // Five free points (no server kind) are left.
  EXPECT_EQ(form.FFreePoints, 5);
  ClickOn(form.FCreateButton);
  Frames(2);
  EXPECT_EQ(wb_MessageForm->Caption, "创建角色前,需要把属性点全部分配！");
  CloseBox();
  for (int i = 0; i < 5; ++i) ClickOn(form.FPlusButtons[0]);
  EXPECT_EQ(form.FAttr[0], 10);
  EXPECT_EQ(form.FFreePoints, 0);
  for (const Twb_AddButton* plus : form.FPlusButtons) EXPECT_FALSE(plus->Enabled);
  ClickOn(form.FMinusButtons[3]);  // at its base: nothing
  EXPECT_EQ(form.FAttr[3], 13);
  ClickOn(form.FMinusButtons[0]);
  EXPECT_EQ(form.FFreePoints, 1);
  for (const Twb_AddButton* plus : form.FPlusButtons) EXPECT_TRUE(plus->Enabled);
  ClickOn(form.FPlusButtons[0]);
  EXPECT_EQ(form.FAttr[0], 10);

  // Figure up from 4 skips the 5; each sex keeps its looks.
  for (int i = 0; i < 3; ++i) ClickOn(form.FFigureUpButton);
  EXPECT_EQ(form.FFigure, 4);
  ClickOn(form.FFigureUpButton);
  EXPECT_EQ(form.FFigure, 6);
  EXPECT_EQ(form.FFigureSlider->Left, 499 + 52 * 5 / 7);
  ClickOn(form.FFemaleButton);
  EXPECT_EQ(form.FFigure, 128);
  EXPECT_EQ(form.FFace, 128);
  EXPECT_FALSE(form.FFigureDownButton->Enabled);
  ClickOn(form.FMaleButton);
  EXPECT_EQ(form.FFigure, 6);
  EXPECT_EQ(form.FFace, 1);
  for (int i = 0; i < 4; ++i) ClickOn(form.FFigureDownButton);
  EXPECT_EQ(form.FFigure, 1);
  EXPECT_FALSE(form.FFigureDownButton->Enabled);

  // The birthday pickers pop up at their own places; the pick is their value.
  ClickOn(form.FMonthButton);
  EXPECT_TRUE(wb_MonthPop->Visible);
  Click(214, 216);  // the second month
  EXPECT_EQ(wb_MonthPop->Tag, 2);
  EXPECT_FALSE(wb_MonthPop->Visible);
  ClickOn(form.FDayButton);
  Click(356, 230);  // the seventh day
  EXPECT_EQ(wb_DatePop->Tag, 7);
  ClickOn(form.FMonthButton);
  Click(214, 198);
  ClickOn(form.FDayButton);
  Click(336, 210);
  EXPECT_EQ(wb_MonthPop->Tag, 1);
  EXPECT_EQ(wb_DatePop->Tag, 1);

  // One re-roll request until its answer, which brings new base values; the page
  // then starts again from ours.
  // Two presses in the same frame: one request (the answer may come within a click's
  // frames and open the button again).
  {
    const TPoint o = form.FRerollButton->ScreenOrigin();
    const int x = o.X + form.FRerollButton->Width / 2, y = o.Y + form.FRerollButton->Height / 2;
    MoveTo(x, y);
    for (int i = 0; i < 2; ++i) {
      Push(THostEventKind::MouseDown, x, y);
      Push(THostEventKind::MouseUp, x, y);
    }
    Frames(1);
  }
  ASSERT_TRUE(Until([&] { return Seen("SendModeSwitch") == 1; }));
  Frames(10);
  EXPECT_EQ(Seen("SendModeSwitch"), 1);
  useBase();
  for (int i = 0; i < 5; ++i) ClickOn(form.FPlusButtons[0]);

  const std::string payload = form.BuildCreatePayload();
  EXPECT_EQ(payload, std::string("\x19\x05\x02" "ab" "\x01" "c" "\x0A\x0B\x0C\x0D\x0E\x0F\x10\x01\x01\x01\x01", 18));
  // Create asks whether the name is free; the answer's handler unlocks and sends the
  // session check and the creation record.
  ClickOn(form.FCreateButton);
  ASSERT_TRUE(Until([&] { return Seen("SendCreateRole") == 1; }));
  ASSERT_TRUE(Until([&] { return Seen("SendEnterWorld") == 1; }));
  // The server answers with the world, and the client's requests of the world may
  // follow the creation record: look the record up where it stands.
  const std::vector<TSeenRequest>& seen = server->Seen();
  size_t at = 0;
  while (at < seen.size() && seen[at].Name != "SendEnterWorld") ++at;
  ASSERT_LT(at, seen.size());
  ASSERT_GE(at, 1u);
  EXPECT_EQ(seen[at - 1].Name, "SendSessionCheck");
  EXPECT_EQ(seen[at].Message.substr(2), payload);
}

// The main road end to end: the intro, the login typed into its window, the world the
// server sends, and a click on the map that walks the own figure and is reported.
TEST_F(LoginWindows, FromTheLoginIntoTheWorldAndAClickThatWalks) {
  EXPECT_NE(Shot("login", kScreenRect), 0u);
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  EXPECT_EQ(own.FMapNo, 1000);
  const int32_t startX = own.GetX(), startY = own.GetY();
  EXPECT_NE(Shot("world", kScreenRect), 0u);
  // The server's map effects: the hour's map snow on map 1000, a lightning and the
  // gifts on their way down.
  ASSERT_NE(wb_Weather, nullptr);
  EXPECT_EQ(wb_Weather->FKind, 1);
  EXPECT_EQ(wb_SceneCtrl->FLightning, 1);
  EXPECT_NE(SessionValue(&TSceneStayState::wb_CashGiftShow), nullptr);
  // The waiter's sand castle is named after his organisation.
  ASSERT_NE(SessionSlot(&TWorldState::wb_ItemNpcManager), nullptr);
  const TOzm_ItemNpc* castle =
      SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(20001, TOzm_ItemNpc::kSandCastle));
  ASSERT_NE(castle, nullptr);
  EXPECT_EQ(castle->FName, "天地会");

  // The own figure's body is drawn: the server's known-player record gave it its
  // figure, and without one (figure 0) the same place shows the bare map.
  ASSERT_NE(own.FPlayer, nullptr);
  EXPECT_EQ(own.GetFigure(), 1);
  EXPECT_EQ(own.GetName(), "李逍遥");
  const int32_t footX = startX - wb_MapCtrl->FViewX, footY = startY - wb_MapCtrl->FViewY;
  const TRect body{footX - 24, footY - 64, footX + 24, footY + 8};
  const TRect elsewhere{footX + 150, footY - 64, footX + 198, footY + 8};
  // The waiter NPC by the crossroads, as the headless frame shows it.
  ASSERT_NE(wb_NPCManager, nullptr);
  const Twb_NPC* waiter = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(1));
  ASSERT_NE(waiter, nullptr);
  const int32_t wx = waiter->FX - wb_MapCtrl->FViewX, wy = waiter->FY - wb_MapCtrl->FViewY;
  const TRect waiterBox{wx - 16, wy - 48, wx + 16, wy + 4};
  EXPECT_NE(Shot("waiter", waiterBox), 0u);
  const std::vector<uint16_t> withFigure = host.FrontBuffer();
  own.FPlayer->FFigure = 0;
  Twb_NPC* shownWaiter = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(1));
  shownWaiter->FX += 3000;  // the waiter stands off the screen for one frame
  Frames(1);
  const std::vector<uint16_t> bare = host.FrontBuffer();
  own.FPlayer->FFigure = 1;
  shownWaiter->FX -= 3000;
  Frames(1);
  // The map keeps moving between the two frames (falling snow, walking NPCs), so a box
  // of the same size elsewhere is the measure of what changes anyway.
  const int bodyChange = DifferingPixels(withFigure, bare, body);
  EXPECT_GT(bodyChange, 150);
  EXPECT_LT(DifferingPixels(withFigure, bare, elsewhere) * 3, bodyChange);
  EXPECT_GT(DifferingPixels(withFigure, bare, waiterBox), 100) << "the waiter's sprite is drawn";

  // A click 96 pixels right of the figure's place on the screen walks it there.
  const int32_t screenX = startX - wb_MapCtrl->FViewX + 96, screenY = startY - wb_MapCtrl->FViewY;
  ASSERT_GT(screenX, 0);
  ASSERT_LT(screenX, 800);
  Click(screenX, screenY);
  ASSERT_TRUE(Until([&] { return Seen("SendWalkReport") >= 1; }));
  ASSERT_TRUE(Until([&] { return own.GetX() != startX || own.GetY() != startY; }));
  Frames(60);
  EXPECT_GT(own.GetX(), startX);
  EXPECT_NE(Shot("walked", kScreenRect), 0u);

  // The map's NPCs stand on it, and a click on one is the NPC's to answer.
  // The waiter, the smith, the master, the gate guard, the midwife, the farmer, the
  // casting furnace, the storyteller, the station master, the shopkeeper, the boxing
  // teacher, the summit envoy, the fortune teller, the herald, the materials merchant,
  // the two other boards' keepers, the face master, the money-house keeper, the stable
  // keeper, the strong-box keeper, the carving master, the ball-game elder, the
  // practice master, the dice dealer, the shipwright, the challenge master, the drinking
  // master, the contest host, the fair granny, the shark keeper, the falconer, the quiz host, the team
  // contest master, the challenge host, the inlay smith, the lottery seller, the bounty master, the festival host,
  // the box keeper, the cross-server herald, the colour-ball keeper, the slot steward, the war herald, the contest's
  // master of ceremonies, the old man of the moon, the sea war's herald, the weapon master, the event guide, and
  // the peddler and the forgetting master the server places.
  EXPECT_EQ(wb_NPCManager->FCount, 55);
  Twb_NPC& npc = *wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(1));
  EXPECT_EQ(npc.FName, "店小二");
  EXPECT_EQ(npc.FShown, 1);
  EXPECT_EQ(npc.FSelectTime, 0u);
  // On its robe, three-quarter size on the tile map.
  Click(npc.FX - wb_MapCtrl->FViewX, npc.FY - wb_MapCtrl->FViewY - 30);
  EXPECT_NE(npc.FSelectTime, 0u);
  // Its event sets off the burst on the own figure: its three pictures loaded, its
  // first stage stepping on.
  ASSERT_TRUE(Until([&] { return own.FBurst.Active == 1; }));
  for (const auto& p : own.FBurst.Pictures) EXPECT_TRUE(p && p->Pixels);
  ASSERT_TRUE(Until([&] { return own.FBurst.Counters[0] >= 2; }));
  // It then plays the scripted dialogue: the waiter asks, the own figure answers
  // once his line is over, and the dialogue's effect then leaves the queue.
  ASSERT_TRUE(Until([&] { return npc.FBubbleText == "客官里边请，想吃点什么？"; }));
  ASSERT_TRUE(Until([&] { return own.FSpeechText == "来一壶好酒，再切两斤牛肉。"; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FEffectCount == 0 && wb_SceneCtrl->FTalkTurn == 0; }));
  const std::vector<std::string> expected = {"SendLogin", "SendSessionCheck", "SendEnterWorld"};
  std::vector<std::string> names;
  for (const TSeenRequest& r : server->Seen())
    if (r.Name == "SendLogin" || r.Name == "SendSessionCheck" || r.Name == "SendEnterWorld") names.push_back(r.Name);
  EXPECT_EQ(names, expected);
}

// The bag window from its system button: the bag the server sent on its second tab.
TEST_F(LoginWindows, TheBagButtonShowsTheBagTheServerSent) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_SceneCtrl; }));
  Frames(5);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  Click(756 + 22, 122 + 30);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
  ASSERT_EQ(grid.ItemLists.size(), 4u);
  std::vector<uint16_t> second;
  for (const TOzm_GridItem& s : grid.ItemLists[1]) second.push_back(s.ItemNo);
  // The workshop's two necklaces end the page.
  EXPECT_EQ(second, (std::vector<uint16_t>{10002, 10003, 10003, 23046, 23046, 24035, 24036}));
  ClickOn(grid.TabButtons[1]);
  EXPECT_EQ(grid.Tag, 1);
  Frames(2);
  EXPECT_EQ(grid.Cells[4][0]->Empty, 0);
  EXPECT_EQ(grid.Cells[1][1]->Empty, 0);
  EXPECT_EQ(grid.Cells[2][1]->Empty, 1);
  EXPECT_NE(Shot("bag", kScreenRect), 0u);
}

// The bounty list of the local server comes after the world and shows in the shared
// choice list; its close button closes it and gives the map back.
TEST_F(LoginWindows, TheBountyListAfterTheWorldAndItsCloseButton) {
  Login("lists", "lists1");
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->FShown; }));
  Frames(3);
  ASSERT_EQ(wb_OzmForm->FRows.size(), 2u);
  EXPECT_EQ(wb_OzmForm->FRows[0].Text, "店小二" + std::string(10, ' ') + "  " + "     5000");
  EXPECT_EQ(wb_OzmForm->FTitle, "悬赏名单");
  EXPECT_EQ(wb_MenuHandler->ModalOwner, wb_OzmForm);
  EXPECT_NE(Shot("bounty-list", kScreenRect), 0u);
  ClickOn(wb_OzmForm->CloseButton);
  EXPECT_FALSE(wb_OzmForm->FShown);
  EXPECT_FALSE(wb_OzmForm->Visible);
  EXPECT_EQ(wb_MenuHandler->ModalFlags, 0);
}

// The system button at the foot of the right-hand column opens the system menu; its
// online-time button hides the menu and shows the time in the message box; the special
// options open from it and OK sends the switches.
TEST_F(LoginWindows, TheSystemMenuFromItsButton) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  ASSERT_NE(wb_SysButtons[4], nullptr);
  ClickOn(wb_SysButtons[4]);
  ASSERT_NE(SessionSlot(&TShellState::wb_SysForm), nullptr);
  ASSERT_TRUE(SessionSlot(&TShellState::wb_SysForm)->Visible);
  EXPECT_NE(Shot("system-menu", kScreenRect), 0u);
  ClickOn(SessionSlot(&TShellState::wb_SysForm)->FButtons[0]);
  Frames(20);
  EXPECT_FALSE(SessionSlot(&TShellState::wb_SysForm)->Visible);
  ASSERT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "累计上线时间：0小时0分");
  CloseBox();
  ClickOn(wb_SysButtons[4]);
  ClickOn(SessionSlot(&TShellState::wb_SysForm)->FButtons[7]);
  Frames(20);
  ASSERT_NE(SessionSlot(&TShellState::wb_SpecialForm), nullptr);
  ASSERT_TRUE(SessionSlot(&TShellState::wb_SpecialForm)->Visible);
  EXPECT_NE(Shot("special-options", kScreenRect), 0u);
  const int before = Seen("SendSpecialSwitches");
  ClickOn(SessionSlot(&TShellState::wb_SpecialForm)->FOkButton);
  ASSERT_TRUE(Until([&] { return Seen("SendSpecialSwitches") > before; }));
  ClickOn(wb_SysButtons[4]);
  ClickOn(SessionSlot(&TShellState::wb_SysForm)->FButtons[2]);
  Frames(20);
  ASSERT_NE(SessionSlot(&TShellState::wb_NewInfoForm), nullptr);
  ClickOn(SessionSlot(&TShellState::wb_NewInfoForm)->FOkButton);
  Frames(5);
  EXPECT_TRUE(SessionSlot(&TShellState::wb_NewInfoForm)->FShowing);
  EXPECT_GE(SessionSlot(&TShellState::wb_NewInfoForm)->FPictureNo, 0);
  EXPECT_NE(Shot("news", kScreenRect), 0u);
}

// Through the door east of the start: the server changes the map to the village scene
// and ends the wait; the own figure stands there, the value lists of the entry are in
// the record, and the scene's door leads back.
TEST_F(LoginWindows, ThroughTheDoorIntoTheVillageSceneAndBack) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  ASSERT_TRUE(Until([&] { return wb_Role1 && wb_Role1->FFame == 120; }));
  EXPECT_EQ(wb_Role1->FSatiety, 80);
  EXPECT_EQ(wb_Role1->FLifeSkills[2].Level, 35);
  EXPECT_EQ(wb_ManManager->FOwnMan->FMapNo, 1000);
  Frames(5);
  const Twb_Man* own = wb_ManManager->FOwnMan;
  const int32_t screenX = 1400 - wb_MapCtrl->FViewX, screenY = own->GetY() - wb_MapCtrl->FViewY;
  ASSERT_GT(screenX, 0);
  ASSERT_LT(screenX, 800);
  Click(screenX, screenY);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1305; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
  own = wb_ManManager->FOwnMan;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->FMapNo, 1305);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 1);
  EXPECT_EQ(own->GetName(), "李逍遥");
  Frames(5);
  EXPECT_NE(Shot("village", kScreenRect), 0u);
}

// The fencing master's counter runs his two services: the ranking query goes to the
// server and the art recording refuses a character without the notebook. The gate
// guard is the tile map's door: the change request goes out once, the server's code 8
// moves the character into the village scene.
TEST_F(LoginWindows, TheMastersServicesAndTheGuardsDoor) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_NPCManager && wb_SceneCtrl; }));
  // With the summit envoy, the fortune teller, the herald, the materials merchant, the
  // boards' keepers, the face master, the money-house keeper, the stable keeper, the
  // strong-box keeper, the carving master, the ball-game elder, the practice master,
  // the dice dealer, the shipwright, the challenge master, the drinking master, the
  // contest host, the fair granny, the shark keeper, the falconer, the quiz host, the team contest master,
  // the challenge host, the inlay smith, the lottery seller, the forgetting master, the
  // contest's master of ceremonies, the old man of the moon, the sea war's herald, the weapon master and the
  // event guide.
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FAwaitingPlacement == 0 && wb_NPCManager->FCount == 55; }));
  Frames(5);
  auto clickNpc = [&](uint16_t code, const std::string& name) {
    Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FCode == code && n->FName == name) npc = n;
    ASSERT_NE(npc, nullptr) << name;
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
  };
  clickNpc(3, "武馆教头");
  ASSERT_TRUE(Until([&] { return Seen("SendRankingQuery") == 1; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FEffectCount == 0; }));
  bool refused = false;
  for (const auto& m : wb_NoteForm->FMessages) refused = refused || m.Text == "身上无武功手札";
  EXPECT_TRUE(refused);
  clickNpc(3, "城门守卫");
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == fixtures::DemoDoorMap; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
  EXPECT_EQ(Seen("SendRechangeScene") + Seen("SendChangeScene"), 1);
  EXPECT_EQ(wb_SceneCtrl->FSceneWaiting, 0);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetX(), fixtures::DemoDoorCellX * 20 + 10);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetY(), fixtures::DemoDoorCellY * 20 + 10);
  Frames(5);
  EXPECT_NE(Shot("through-the-gate", kScreenRect), 0u);
}

// A new character from the creation window straight into the world: the server keeps
// it and sends its entry, and the figure stands on the scenario's map with its name.
TEST_F(LoginWindows, FromCharacterCreationIntoTheWorld) {
  Login("fresh", "fresh1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 2 && wb_StageCtrl->wb_NewRoleForm != nullptr; }));
  Frames(2);
  Twb_NewRoleForm& form = *wb_StageCtrl->wb_NewRoleForm;
  Ctrl().FRolledAttributes = {5, 11, 12, 13, 14, 15, 16};
  Form1->FServerKindFlags = {};
  form.ResetAttributes();
  Click(155, 121);
  ASSERT_FALSE(form.FChoosingMap);
  ClickOn(form.FNameEdit);
  Type("ab");
  Key(VK_RETURN);
  Type("c");
  for (int i = 0; i < 5; ++i) ClickOn(form.FPlusButtons[0]);
  ASSERT_EQ(form.FFreePoints, 0);
  ClickOn(form.FCreateButton);
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  EXPECT_EQ(own.GetName(), "ab");
  EXPECT_EQ(own.FMapNo, 1000);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000);
}

// A bun of the bag's third page eaten with the right button, the other dragged onto
// the map: the server takes the first and puts the second on the ground. The third
// bun is the item bar's (reserved for its first slot): the window does not offer it.
TEST_F(LoginWindows, ABunEatenAndOneDroppedOnTheMap) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_SceneCtrl && wb_Role1; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  EXPECT_EQ(wb_Role1->CountBagItem(10004), 3);
  EXPECT_EQ(wb_Role1->CountReservedBagItem(10004), 1);
  // The weights of the item table: six demo pieces (the item bar's bun among them), the three gathering tools, the
  // three raw foods for the campfire, the hoe, the three seeds, the sword-casting
  // hammer, the sword-art book, the hat, the waist pouch carrier, the wisdom pill and
  // the firearm, the repair box, the storage pouch, the sandals, the gathering item, the
  // class chooser and the fishing net, the socketed armour, the upgradeable sword,
  // the tool kit, the advanced pick and rod and the prospecting hoe, and the three pine
  // logs to donate (the rings, the pebbles, the house deed, the treasure map, the card,
  // the pills, the practice books and the other headquarters items weigh nothing).
  EXPECT_EQ(wb_Role1->GetLoad(),
            1 + 1 + 1 + 2 + 2 + 2 + 3 + 3 + 1 + 3 + 1 + 1 + 2 + 1 + 1 + 5 + 1 + 1 + 1 + 1 + 1 + 1 + 5 + 4 + 1 + 1 + 1 + 1 +
                3);
  Click(756 + 22, 122 + 30);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
  ClickOn(grid.TabButtons[2]);
  ASSERT_EQ(grid.Tag, 2);
  Frames(2);
  const TOzm_GridImage& first = *grid.Cells[0][0];
  const TPoint at = first.ScreenOrigin();
  RightClick(at.X + 18, at.Y + 18);
  ASSERT_TRUE(Until([&] { return Seen("SendUseItem") == 1; }));
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(10004) == 2; }));
  // Food leaves the bag open.
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  wb_MenuHandler->HideLater(SessionSlot(&TItemsState::wb_ItemForm));
  Frames(2);
  ASSERT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);

  // The bag is compacted when the window opens: the bun left moved to the first place.
  Click(756 + 22, 122 + 30);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  Frames(2);
  ASSERT_EQ(wb_Role1->Bag(3).Entries[0].Item, 10004);
  const TPoint second = grid.Cells[0][0]->ScreenOrigin();
  MoveTo(second.X + 18, second.Y + 18);
  Push(THostEventKind::MouseDown, second.X + 18, second.Y + 18);
  Frames(2);
  MoveTo(60, 300);
  Frames(2);
  Push(THostEventKind::MouseUp, 60, 300);
  Frames(2);
  ASSERT_TRUE(Until([&] { return Seen("SendDropItem / SendItemText") == 1; }));
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(10004) == 1; }));
  // The bar's bun stays, still reserved for its slot.
  EXPECT_EQ(wb_Role1->CountReservedBagItem(10004), 1);
  EXPECT_EQ(wb_Role1->FItemBar[0].Item, 10004);
  ASSERT_NE(SessionSlot(&TWorldState::wb_GdItemManager), nullptr);
  const Twb_GroundItem* lying = nullptr;
  for (int32_t i = 0; i < SessionSlot(&TWorldState::wb_GdItemManager)->Top() && !lying; ++i)
    if (const Twb_GroundItem* g = SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(i); g && g->FItem == 10004) lying = g;
  ASSERT_NE(lying, nullptr);
  EXPECT_EQ(lying->FState, 0);  // confirmed
  EXPECT_EQ(wb_Role1->GetLoad(),
            2 + 3 + 3 + 3 + 1 + 3 + 1 + 1 + 2 + 1 + 1 + 5 + 1 + 1 + 1 + 1 + 1 + 1 + 5 + 4 + 1 + 1 + 1 + 1 + 3);
}

// The bar's first slot holds the demo's bun bound to a bun of its own, which the world
// entry reserves again: a right click eats that one through the item-use rules (the
// request goes out, the server takes a bun) instead of emptying the slot and sending
// nothing; the bag window's two buns stay where they were.
TEST_F(LoginWindows, TheItemBarsBunIsEatenWithTheRightButton) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ControlForm && wb_SceneCtrl && wb_Role1; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  const TRoleItemBarSlot& slot = wb_Role1->FItemBar[0];
  ASSERT_EQ(slot.Item, 10004);
  ASSERT_EQ(slot.Bound, 1);
  ASSERT_EQ(slot.BagPos, fixtures::DemoBarBunBagPos);
  const TRoleBagEntry& held = wb_Role1->Bag(3).Entries[fixtures::DemoBarBunBagPos];
  EXPECT_EQ(held.Item, 10004);
  EXPECT_EQ(held.State, 20);
  EXPECT_EQ(wb_Role1->CountBagItem(10004), 3);
  EXPECT_EQ(wb_Role1->CountReservedBagItem(10004), 1);

  const TPoint at = wb_ControlForm->FItemSlots[0]->ScreenOrigin();
  RightClick(at.X + 18, at.Y + 18);
  ASSERT_TRUE(Until([&] { return Seen("SendUseItem") == 1; }));
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(10004) == 2; }));
  // The slot let go of the bun it used; nothing stays reserved, and the bag window's
  // two buns are free to eat or drop.
  EXPECT_EQ(wb_Role1->FItemBar[0].Item, 0);
  EXPECT_EQ(wb_Role1->CountReservedBagItem(10004), 0);
  EXPECT_EQ(Seen("SendUseItem"), 1);
}

// The travel charm from the bag: a right click asks for a place, the place typed goes
// to the server, which plays the teleport; the effect's end asks for the place and
// the local server lands the figure back at the map's start. (The demo account leads
// a horse, which the charm refuses; this account has none.)
TEST_F(LoginWindows, TheTravelCharmFromTheBagTeleportsThePlayer) {
  Login("lists", "lists1");
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->FShown; }));
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_Role1 && wb_ManManager && wb_ManManager->FOwnMan && wb_SceneCtrl &&
           wb_SceneCtrl->FAwaitingPlacement == 0 && wb_TextInputForm;
  }));
  Frames(3);
  ClickOn(wb_OzmForm->CloseButton);
  Frames(5);
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t startX = own.GetX(), startY = own.GetY();
  own.PlaceAt(startX + 200, startY + 100, 0);
  Frames(2);
  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(58117));
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请选择欲到达之地点");
  Type("西夏");
  EXPECT_EQ(wb_TextInputForm->Editor->Text, "西夏");
  ClickOn(wb_TextInputForm->OKButton);
  const auto teleports = [&](uint8_t code, uint8_t value) {
    int n = 0;
    for (const TSeenRequest& r : server->Seen())
      n += r.Message.size() >= 3 && static_cast<uint8_t>(r.Message[0]) == 0x99 &&
                   static_cast<uint8_t>(r.Message[1]) == code && static_cast<uint8_t>(r.Message[2]) == value
               ? 1
               : 0;
    return n;
  };
  ASSERT_TRUE(Until([&] { return teleports(34, 1) == 1; })) << "the charm's teleport is asked for";
  EXPECT_EQ(wb_Role1->FTeleportDestination, 3);
  ASSERT_TRUE(Until([&] { return own.FTeleport.Active == 1; })) << "the server plays the teleport";
  ASSERT_TRUE(Until([&] { return teleports(30, 3) == 1; })) << "the effect's end asks for the place";
  // The map change makes the own figure anew.
  ASSERT_TRUE(Until([&] {
    const Twb_Man* now = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    return now && now->GetX() == startX && now->GetY() == startY;
  }));
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000);
}

// What lies and roams on the map after the world: the server's ground items and the
// relic with their names, and the map's two hunters, as the headless frame shows them
// (the weather, which falls anywhere, is left out of the frames compared).
TEST_F(LoginWindows, TheGroundItemsTheRelicAndTheHuntersOnTheMap) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TWorldState::wb_GdItemManager) && SessionSlot(&TWorldState::wb_GdItemManager)->Count() >= 2 && SessionSlot(&TWorldState::wb_BodyManager)->Count() == 1 &&
           SessionSlot(&TWorldState::wb_HunterManager)->FCount == 2 && wb_SceneCtrl->FAwaitingPlacement == 0;
  }));
  ASSERT_NE(wb_GameSet, nullptr);
  wb_GameSet->FOptions[kOptionShowNames] = 1;
  Frames(10);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_BodyManager)->GetByIndex(0)->FName, "铁匠的遗物");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HunterManager)->GetByIndex(0)->FName, "山贼");
  TB_WeatherManager* weather = wb_Weather;
  wb_Weather = nullptr;
  Frames(1);
  const int32_t vx = wb_MapCtrl->FViewX, vy = wb_MapCtrl->FViewY;
  const TRect ground{1290 - vx, 880 - vy, 1400 - vx, 1060 - vy};
  const Twb_Hunter& bandit = *SessionSlot(&TWorldState::wb_HunterManager)->GetByIndex(0);
  const Twb_Hunter& brawler = *SessionSlot(&TWorldState::wb_HunterManager)->GetByIndex(1);
  const TRect bandits{bandit.FX - vx - 60, bandit.FY - vy - 100, bandit.FX - vx + 60, bandit.FY - vy + 10};
  const TRect brawlers{brawler.FX - vx - 60, brawler.FY - vy - 100, brawler.FX - vx + 60, brawler.FY - vy + 10};
  Shot("ground", ground);
  Shot("bandit", bandits);
  Shot("brawler", brawlers);
  // Each ground item in the box by its name (white on red), each hunter by his yellow
  // name above him, both in the night's tint of the scene. (Tried by hand: the
  // hunters' names drawn 30 pixels higher failed here; the ground items' names moved
  // so were tried only against a stricter white.)
  const std::vector<uint16_t> with = host.FrontBuffer();
  const auto around = [&](int32_t X, int32_t Y) { return TRect{X - vx - 40, Y - vy - 20, X - vx + 40, Y - vy + 10}; };
  int named = 0;
  for (int32_t i = 0; i < SessionSlot(&TWorldState::wb_GdItemManager)->Count(); ++i) {
    const Twb_GroundItem* g = SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(i);
    if (!g || g->FX - vx < ground.Left || g->FX - vx >= ground.Right || g->FY - vy < ground.Top || g->FY - vy >= ground.Bottom) continue;
    const std::string name = GetItemRecord(g->FItem).NameText();
    EXPECT_GE(FindTintedText(with, around(g->FX, g->FY), name, Whitish).Score, 0.5) << g->FItem;
    ++named;
  }
  EXPECT_GE(named, 1);
  for (const Twb_Hunter* h : {&bandit, &brawler}) {
    const TRect above{h->FX - vx - 60, h->FY - vy - 100, h->FX - vx + 20, h->FY - vy - 60};
    EXPECT_GE(FindTintedText(with, above, h->FName, Yellowish).Score, 0.5) << h->FName;
  }
  // Without them the same places show the bare map.
  SessionSlot(&TWorldState::wb_GdItemManager)->Clear();
  SessionSlot(&TWorldState::wb_BodyManager)->Clear();
  Frames(1);
  EXPECT_GT(DifferingPixels(with, host.FrontBuffer(), ground), 1500);
  // And without the hunters their boxes lose their figures.
  SessionSlot(&TWorldState::wb_HunterManager)->Clear();
  Frames(1);
  EXPECT_GT(DifferingPixels(with, host.FrontBuffer(), bandits), 300);
  EXPECT_GT(DifferingPixels(with, host.FrontBuffer(), brawlers), 300);
  wb_Weather = weather;
}

// The own child end to end: a click on it opens its command menu, whose first button
// opens the status page; the midwife's nursery asks the server for the children to
// visit, and its answer opens the visit window.
TEST_F(LoginWindows, TheOwnChildsMenuAndTheNurserysVisitWindow) {
  ASSERT_TRUE(LoginWithTheOwnChildPlaced());
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->CountItems(), 15);  // the server's bag for it
  ASSERT_TRUE(ClickOwnChild()) << "the child's figure claims the hover";
  ASSERT_NE(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  EXPECT_NE(Shot("kidsmenu", kScreenRect), 0u);
  const TPoint menu = SessionSlot(&TChildrenState::wb_KidsMenu)->ScreenOrigin();
  Click(menu.X + 90, menu.Y + 100);  // button 1
  ASSERT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  ASSERT_NE(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu)->Kind, 1);
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu)->LoadText, "15/200");
  Frames(2);
  EXPECT_NE(Shot("childstatus", kScreenRect), 0u);
  ClickOn(SessionSlot(&TChildrenState::wb_ChildMenu)->CloseButton);
  Frames(2);
  ASSERT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);

  // The midwife's list, its nursery row, the visit row.
  Twb_NPC* midwife = NpcNamed("产婆");
  ASSERT_NE(midwife, nullptr);
  midwife->DoSelect();
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->Visible; }));
  ASSERT_NO_FATAL_FAILURE(PickRow(2));
  ASSERT_TRUE(Until([&] { return wb_OzmForm->Visible; }));
  ASSERT_NO_FATAL_FAILURE(PickRow(1));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TChildrenState::wb_ViewChild) != nullptr; }));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TChildrenState::wb_ViewChild)->FatherVisitText == "2008/3/7,09:05"; }));
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ViewChild)->Children.size(), 2u);  // the fully loved elder son stays out
  Frames(20);
  EXPECT_NE(Shot("visit", kScreenRect), 0u);
}

// The own child sent selling from its menu: the goods listed on the selling page go
// out with the first leg, the server sets the child travelling, and after its
// whirlwind it walks its line across the map.
TEST_F(LoginWindows, ASellingTripSetsTheOwnChildTravellingAlongItsLine) {
  ASSERT_TRUE(LoginWithTheOwnChildPlaced());
  ASSERT_TRUE(ClickOwnChild());
  ASSERT_NE(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  const TPoint menu = SessionSlot(&TChildrenState::wb_KidsMenu)->ScreenOrigin();
  Click(menu.X + 90, menu.Y + 80 + 2 * 50 + 20);  // button 3, selling
  ASSERT_NE(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
  ASSERT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu)->Kind, 4);
  // A piece of the pine wood goes on the list.
  const TChildStorageSlot* wood = nullptr;
  for (const auto& section : SessionSlot(&TWorldState::wb_ChildManager)->FStorage)
    for (const TChildStorageSlot& e : section)
      if (e.ItemNo == 44151 && !wood) wood = &e;
  ASSERT_NE(wood, nullptr);
  SessionSlot(&TChildrenState::wb_ChildMenu)->OnSellPick(wood->ItemNo, wood->Value, wood->Tag);
  Frames(2);
  ClickOn(SessionSlot(&TChildrenState::wb_ChildMenu)->OKButton);
  ASSERT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), nullptr);
  const auto sent = [&](uint8_t sub) -> std::string {
    for (const TSeenRequest& r : server->Seen())
      if (r.Name == "SendChildMsg" && r.Message.size() >= 2 && static_cast<uint8_t>(r.Message[1]) == sub)
        return r.Message.substr(2);
    return {};
  };
  ASSERT_TRUE(Until([&] { return !sent(15).empty(); }));
  EXPECT_EQ(sent(15).substr(0, 3), std::string("\x79\x00\x01", 3)) << "line 121, one item";
  TOzm_ChildMan& child = *SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild;
  ASSERT_TRUE(Until([&] { return child.FState == 5; }));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->FLegs, (std::array<uint16_t, 3>{121, 642, 691}));
  // The whirlwind over, it walks line 2 of the map eastwards from its first point.
  ASSERT_TRUE(Until([&] { return child.FRoutePoint >= 1; }));
  EXPECT_EQ(child.FRoute.MapKey, 1000);
  EXPECT_EQ(child.FCityRow, 255);
  const int32_t x = child.GetX();
  Frames(20);
  EXPECT_GT(child.GetX(), x);
  EXPECT_EQ(child.GetY(), 420);
  // At the line's end the next leg goes to the server, whose line change takes the
  // child off towards the next region.
  const auto lineDone = [&] { return sent(28) == wb_req::U16(642); };
  ASSERT_TRUE(Until(lineDone, 450));  // some seven seconds of walking
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild == nullptr; }));
}

// The ore heap of the demo map: tile (19, 5) inside mining zone 3 of map 1000; its
// picture (96 x 72) covers map pixels (888, 216) to (984, 288).
constexpr int32_t kHeapLeft = 888, kHeapTop = 216, kHeapRight = 984, kHeapBottom = 288;
constexpr uint16_t kPick = 45007;

// Moves the mouse over the map area Area, nearest to the map point (X, Y) first,
// until the frame's hover says so; the screen point, or (-1, -1).
TPoint HoverArea(LoginWindows& t, const TRect& Area, int32_t X, int32_t Y, const std::function<bool()>& over) {
  std::vector<TPoint> points;
  for (int y = Area.Top + 2; y < Area.Bottom; y += 4)
    for (int x = Area.Left + 2; x < Area.Right; x += 4) points.push_back({x, y});
  const auto distance = [&](const TPoint& p) { return (p.X - X) * (p.X - X) + (p.Y - Y) * (p.Y - Y); };
  std::stable_sort(points.begin(), points.end(), [&](const TPoint& a, const TPoint& b) { return distance(a) < distance(b); });
  for (const TPoint& p : points) {
    const TPoint at{p.X - wb_MapCtrl->FViewX, p.Y - wb_MapCtrl->FViewY};
    t.MoveTo(at.X, at.Y);
    t.Frames(1);
    if (over()) return at;
  }
  return TPoint{-1, -1};
}

TPoint HoverHeap(LoginWindows& t, int32_t X, int32_t Y, const std::function<bool()>& over) {
  return HoverArea(t, TRect{kHeapLeft, kHeapTop, kHeapRight, kHeapBottom}, X, Y, over);
}

// The weather left out of a test's frames: the map snow falls anywhere.
struct TNoWeather {
  TB_WeatherManager* Saved = std::exchange(wb_Weather, nullptr);
  ~TNoWeather() { delete std::exchange(wb_Weather, Saved); }
};

// Mining end to end: the pick chosen from the bag arms the work cursor, a click on the
// ore heap starts the work, each of the local server's step reports sends the next
// request, and when the server says the zone is spent the heap is drawn as spent stone.
TEST_F(LoginWindows, ThePickFromTheBagMinesTheOreHeapUntilItIsSpent) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_Role1 && wb_Draw && wb_Work && wb_ManManager &&
           wb_ManManager->FOwnMan && wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0 && wb_Weather;
  }));
  const TNoWeather noSnow;
  // The own figure stands below the heap.
  const int32_t standX = (kHeapLeft + kHeapRight) / 2, standY = kHeapBottom + 40;
  wb_ManManager->FOwnMan->PlaceAt(standX, standY, 0);
  Frames(5);
  const int32_t slot = TFep_Draw::ComponentSlot(3556);
  ASSERT_GE(slot, 0);
  const TFep_Com& heap = wb_Draw->FComs[static_cast<size_t>(slot)];
  EXPECT_EQ(heap.DrawnByWork, 0);
  const int32_t vx = wb_MapCtrl->FViewX, vy = wb_MapCtrl->FViewY;
  // The heap's upper part, which the figure below it does not reach.
  const TRect heapTop{kHeapLeft - vx, kHeapTop - vy, kHeapRight - vx, kHeapTop + 40 - vy};
  const std::vector<uint16_t> whole = host.FrontBuffer();

  // The pick from the bag's third page, with the right button.
  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(kPick));
  EXPECT_EQ(wb_Role1->FWorkTool, kPick);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);

  // Over the heap the pick's cursor says it fits; the click starts mining there.
  const TPoint at = HoverHeap(*this, standX, standY, [] { return wb_Cursor->Kind == 21; });
  ASSERT_GE(at.X, 0) << "the heap takes the pick's hover";
  Click(at.X, at.Y);
  const auto mining = [&] {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) {
      const std::string& m = r.Message;
      // Kind 1 (work), class 3 (mining), zone 3, the pick.
      n += r.Name == "SendWorkAction" && m.size() == 14 && m[5] == 1 && m[6] == 3 && m[12] == 3 &&
                   static_cast<uint8_t>(m[10]) == (kPick & 0xFF) && static_cast<uint8_t>(m[11]) == kPick >> 8
               ? 1
               : 0;
    }
    return n;
  };
  ASSERT_TRUE(Until([&] { return mining() == 1; }));
  EXPECT_EQ(wb_Role1->FAutoWorkMode, 3);
  EXPECT_EQ(wb_Cursor->Kind, 22);
  const auto noticed = [](const std::string& text) {
    return std::any_of(wb_NoteForm->FMessages.begin(), wb_NoteForm->FMessages.end(),
                       [&](const Twb_NoteForm::TNotice& n) { return n.Text == text; });
  };
  EXPECT_TRUE(noticed("挖矿..."));
  EXPECT_TRUE(noticed("自动做技能启动"));

  // A step every two seconds: each report sends the next request, until the fourth
  // step spends the zone.
  for (int request = 2; request <= 4; ++request) {
    ASSERT_TRUE(Until([&] { return mining() == request; })) << request;
    EXPECT_TRUE(wb_Work->ZoneAvailable(3, 3)) << request;
  }
  ASSERT_TRUE(Until([] { return !wb_Work->ZoneAvailable(3, 3); }));
  EXPECT_EQ(mining(), 4);
  EXPECT_GE(wb_Role1->CountBagItem(20301), 1);  // ore
  Frames(3);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(heap.DrawnByWork, 1);
  // The spent stone is smaller than the heap: most of the heap's upper part changed.
  EXPECT_GT(DifferingPixels(whole, host.FrontBuffer(), heapTop), 1500);
  EXPECT_NE(Shot("spent-heap", kScreenRect), 0u);
}

// Fishing short of essence: the rod from the bag on the pond's fishing spot starts
// automatic fishing; the local server's first step brings the porter's rations, which
// go onto the item bar's stored pages, and drops the essence below the limit, so the
// bar's automatic use asks to eat a ration and the server takes it from the bag.
TEST_F(LoginWindows, FishingShortOfEssenceEatsARationFromTheItemBar) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_Role1 && wb_Draw && wb_Work && wb_ManManager &&
           wb_ManManager->FOwnMan && wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0 && wb_GameSet;
  }));
  const TNoWeather noSnow;
  constexpr uint16_t kRod = 45001, kRations = 28007;
  // The fishing spot fills tile (12, 10) in the pond's south-east corner; the figure
  // stands on the bank below it.
  const TRect spot{12 * 48, 10 * 48, 13 * 48, 11 * 48};
  const int32_t standX = 12 * 48 + 24, standY = 11 * 48 + 30;
  wb_ManManager->FOwnMan->PlaceAt(standX, standY, 0);
  Frames(5);
  EXPECT_EQ(wb_Role1->CountBagItem(kRations), 0);

  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(kRod));
  ASSERT_EQ(wb_Role1->FWorkTool, kRod);

  const TPoint at = HoverArea(*this, spot, standX, standY, [] { return wb_Cursor->Kind == 21; });
  ASSERT_GE(at.X, 0) << "the fishing spot takes the rod's hover";
  Click(at.X, at.Y);
  ASSERT_TRUE(Until([&] { return Seen("SendWorkAction") >= 1; }));
  EXPECT_EQ(wb_Role1->FAutoWorkMode, 2);

  // The first step: the rations come, the essence drops, one ration is asked for.
  const auto rationUses = [&] {
    int n = 0;
    for (const TSeenRequest& r : server->Seen())
      n += r.Name == "SendUseItem" && r.Message.size() == 16 && static_cast<uint8_t>(r.Message[1]) == (kRations & 0xFF) &&
                   static_cast<uint8_t>(r.Message[2]) == kRations >> 8 && r.Message[6] == 1
               ? 1
               : 0;
    return n;
  };
  ASSERT_TRUE(Until([&] { return rationUses() == 1; }));
  const auto noticed = [](const std::string& text) {
    return std::any_of(wb_NoteForm->FMessages.begin(), wb_NoteForm->FMessages.end(),
                       [&](const Twb_NoteForm::TNotice& n) { return n.Text == text; });
  };
  EXPECT_TRUE(noticed("脚夫帮你送来5个干粮"));
  EXPECT_EQ(wb_Role1->FEssence, 20);
  // The server takes the eaten ration: four stay in the bag and on the bar's first
  // page, each bar slot reserving its bag entry.
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kRations) == 4; }));
  const TItemBarPage& first = wb_GameSet->FItemBarPages[0];
  EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const TRoleItemBarSlot& s) { return s.Item == kRations; }), 4);
  EXPECT_EQ(wb_Role1->CountReservedBagItem(kRations), 4);
  EXPECT_EQ(wb_GameSet->FItemBarPage, 1);
  // Only the one low essence: the next steps eat nothing more.
  Frames(20);
  EXPECT_EQ(rationUses(), 1);
}

// The sword-art book read from the bag with the right button: the read request goes
// out with value and wear 0, the server's study answer stores the basic sword art and
// the essence left, and the notice names the art. The book stays in the bag.
TEST_F(LoginWindows, TheSwordArtBookFromTheBagTeachesTheBasicSwordArt) {
  constexpr uint16_t kBook = 35001;
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_Role1 && wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0;
  }));
  Frames(5);
  // The demo character reads: spirit 100 and insight 10 are well above the book's 20.
  EXPECT_GE(wb_Role1->FSpirit + wb_Role1->FInsight / 2, 20);
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Level, 0);
  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(kBook));
  ASSERT_TRUE(Until([&] { return Seen("SendSpecialItemUse") == 1; }));
  const auto read = std::find_if(server->Seen().begin(), server->Seen().end(),
                                 [](const TSeenRequest& r) { return r.Name == "SendSpecialItemUse"; });
  EXPECT_EQ(read->Message, std::string("\x60\xB9\x88\0\0\0", 6));
  const auto studied = [] {
    return std::count_if(wb_NoteForm->FMessages.begin(), wb_NoteForm->FMessages.end(),
                         [](const Twb_NoteForm::TNotice& n) { return n.Text == "研读基本剑术后，目前的精：80"; });
  };
  // The local server answers on its own thread: under load the answer may take more
  // frames than the usual wait.
  ASSERT_TRUE(Until([&] { return studied() == 1; }, 3000)) << [] {
    std::string all;
    for (const auto& n : wb_NoteForm->FMessages) all += n.Text + " | ";
    return all;
  }();
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Level, 12);
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Exp, 340u);
  EXPECT_EQ(wb_Role1->FLearnPoints, 55);
  EXPECT_EQ(wb_Role1->FEssence, 80);
  EXPECT_EQ(wb_Role1->CountBagItem(kBook), 1);
  EXPECT_EQ(Seen("SendUseItem"), 0);
}

// Crafting end to end: the sword-casting hammer chosen from the bag arms the craft
// cursor, which shows the fit over the casting furnace. From too far away a click on
// the furnace puts the hammer back; from beside it the click opens the class window,
// whose OK goes on to the recipe window for the weapon class.
TEST_F(LoginWindows, TheHammerAtTheFurnaceOpensTheCraftWindows) {
  constexpr uint16_t kHammer = 45013;
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_Role1 && wb_NPCManager && wb_ManManager &&
           wb_ManManager->FOwnMan && wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0 && wb_Weather;
  }));
  const TNoWeather noSnow;
  Twb_NPC* const furnace = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(41002));
  ASSERT_NE(furnace, nullptr);
  EXPECT_EQ(furnace->FName, "铸剑炉");
  EXPECT_EQ(furnace->FX, fixtures::DemoWorkbenchCellX * 48);
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const auto hammerState = [&] {
    for (const TRoleBagEntry& e : wb_Role1->Bag(3).Entries)
      if (e.Item == kHammer) return e.State & 0x7F;
    return -1;
  };
  // The hammer from the bag's third page, with the right button.
  const auto chooseHammer = [&] {
    ASSERT_NO_FATAL_FAILURE(RightClickBagItem(kHammer));
    EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  };
  // Moves the mouse over the furnace's figure until the cursor says the hammer fits;
  // the screen point, or (-1, -1).
  const auto hoverFurnace = [&]() -> TPoint {
    for (int dy = 10; dy <= 40; dy += 5)
      for (int dx = -10; dx <= 10; dx += 5) {
        const TPoint at{furnace->FX - wb_MapCtrl->FViewX + dx, furnace->FY - wb_MapCtrl->FViewY - dy};
        MoveTo(at.X, at.Y);
        Frames(1);
        if (wb_MenuHandler->Hover == furnace && wb_Cursor->Kind == 24) return at;
      }
    return TPoint{-1, -1};
  };

  // Out of reach: the furnace fits the hammer, but the click only puts it back.
  own.PlaceAt(furnace->FX - 260, furnace->FY, 0);
  Frames(5);
  ASSERT_NO_FATAL_FAILURE(chooseHammer());
  EXPECT_EQ(wb_Role1->FCraftTool, kHammer);
  EXPECT_EQ(hammerState(), 4);
  EXPECT_EQ(wb_Cursor->Kind, 23);
  ASSERT_TRUE(Until([&] { return Seen("SendItemCommand") == 1; }));
  TPoint at = hoverFurnace();
  ASSERT_GE(at.X, 0) << "the furnace takes the hammer's hover";
  Click(at.X, at.Y);
  const auto tooFar = [] {
    return std::count_if(wb_NoteForm->FMessages.begin(), wb_NoteForm->FMessages.end(),
                         [](const Twb_NoteForm::TNotice& n) { return n.Text == "距离太远，无法合成物品"; });
  };
  EXPECT_EQ(tooFar(), 1);
  EXPECT_EQ(hammerState(), 0);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);

  // Beside it: away from the furnace the cursor shows no fit, over it the fit, and
  // the click opens the class window with the weapons.
  own.PlaceAt(furnace->FX - 60, furnace->FY + 10, 0);
  Frames(5);
  ASSERT_NO_FATAL_FAILURE(chooseHammer());
  MoveTo(furnace->FX - wb_MapCtrl->FViewX - 150, furnace->FY - wb_MapCtrl->FViewY + 100);
  Frames(2);
  EXPECT_EQ(wb_Cursor->Kind, 23);
  at = hoverFurnace();
  ASSERT_GE(at.X, 0);
  EXPECT_NE(Shot("craft-furnace", kScreenRect), 0u);
  Click(at.X, at.Y);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm1) && SessionSlot(&TCraftingState::wb_ComChooseForm1)->Visible; }));
  TFep_ComChooseForm1& classes = *SessionSlot(&TCraftingState::wb_ComChooseForm1);
  EXPECT_EQ(classes.FRows, (std::vector<std::string>{"刀", "剑", "杖", "枪", "鞭", "搏击武器"}));
  EXPECT_EQ(classes.FClassName, "刀");
  EXPECT_EQ(classes.FClass, 11);
  EXPECT_EQ(hammerState(), 4);  // the hammer stays chosen while crafting
  EXPECT_EQ(tooFar(), 1);
  EXPECT_NE(Shot("craft-classes", kScreenRect), 0u);
  ClickOn(classes.FOkButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TCraftingState::wb_ComChooseForm2) && SessionSlot(&TCraftingState::wb_ComChooseForm2)->Visible; }));
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2)->FOpeningCode, 11);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
  Frames(2);
  EXPECT_NE(Shot("craft-recipes", kScreenRect), 0u);
}

// The own child sent to mine: its command menu's skill list, the mining row, a click on
// the ore heap beside it, and the server's answer sets it working.
TEST_F(LoginWindows, TheChildSentToMineTheOreHeapFromItsMenu) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TWorldState::wb_ChildManager) && SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild && wb_Draw && wb_SceneCtrl &&
           wb_SceneCtrl->FAwaitingPlacement == 0;
  }));
  Frames(40);
  TOzm_ChildMan& child = *SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild;
  ASSERT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->CountEntries(1, kPick, 0, 0), 1);
  // Parent and child stand below the heap.
  const int32_t childX = (kHeapLeft + kHeapRight) / 2, childY = kHeapBottom + 50;
  wb_ManManager->FOwnMan->PlaceAt(kHeapLeft - 40, kHeapBottom + 60, 0);
  child.PlaceAt(childX, childY, 0);
  Frames(5);
  ASSERT_TRUE(ClickOwnChild());
  ASSERT_NE(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  const TPoint menu = SessionSlot(&TChildrenState::wb_KidsMenu)->ScreenOrigin();
  Click(menu.X + 90, menu.Y + 80 + 3 * 50 + 20);  // button 4, the skills to practise
  ASSERT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->Visible; }));
  EXPECT_EQ(wb_OzmForm->FTitle, "选择技能");
  ASSERT_NO_FATAL_FAILURE(PickRow(2));  // mining
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->FWorkSkill, 3);
  EXPECT_TRUE(wb_Draw->FChildWorkMode);
  // The picked line's text may lie over the heap's picture; on a clear pixel of the
  // heap's rectangle the cursor is the child-work one.
  MoveTo(kHeapLeft + 1 - wb_MapCtrl->FViewX, kHeapTop + 1 - wb_MapCtrl->FViewY);
  EXPECT_EQ(wb_Cursor->Kind, 64);

  const TPoint at = HoverHeap(*this, childX, childY, [] { return wb_Draw->FChildTargetChosen; });
  ASSERT_GE(at.X, 0) << "the heap takes the child-work hover";
  EXPECT_EQ(wb_Cursor->Kind, 67);
  Click(at.X, at.Y);
  const auto childWork = [&]() -> std::string {
    for (const TSeenRequest& r : server->Seen())
      if (r.Name == "SendChildMsg" && r.Message.size() >= 2 && r.Message[1] == 0x10) return r.Message.substr(2);
    return {};
  };
  ASSERT_TRUE(Until([&] { return !childWork().empty(); }));
  // Mining in zone 3 with the pick.
  EXPECT_EQ(childWork(), std::string("\x03\x03\xCF\xAF", 4));
  ASSERT_TRUE(Until([&] { return child.FState == 3; }));
  EXPECT_EQ(child.FWorking, 0) << "no plot for a mining child";
  EXPECT_EQ(child.FWorkPlot, 3);
  EXPECT_EQ(child.FWorkItem, kPick);
  EXPECT_FALSE(wb_Draw->FChildWorkMode);
  Frames(5);
  EXPECT_NE(Shot("child-mining", kScreenRect), 0u);
}


// The own child sent to farm from its menu: the farmer's door onto the farm, the
// skill list's farming row, a click on a free plot beside the child; the server gives
// the child the plot, which it sows and tends in its farm steps until it is stopped.
TEST_F(LoginWindows, TheChildSentToFarmAFreePlotUntilItIsStopped) {
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TWorldState::wb_ChildManager) && SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild && wb_Draw && wb_Work &&
           wb_NPCManager && wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0;
  }));
  Frames(40);
  // The hoe and the seeds the server gave the child.
  ASSERT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->CountEntries(1, 45014, 0, 0), 1);
  ASSERT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->CountEntries(1, 44211, 0, 0), 5);
  Twb_NPC* farmer = nullptr;
  for (int32_t i = 0; i < wb_NPCManager->FCount && !farmer; ++i)
    if (Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "农夫") farmer = n;
  ASSERT_NE(farmer, nullptr);
  farmer->DoSelect();
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == fixtures::kDemoFarmMap; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
  // The walker's crop on plot 1 comes with the farm.
  ASSERT_TRUE(Until([&] { return wb_Work->Plot(1)->Crop != 0; }));
  const TNoWeather noSnow;
  ASSERT_NE(SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild, nullptr);
  TOzm_ChildMan& child = *SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild;
  constexpr int32_t kPlot = 4, kSeeds = 44211;
  const int32_t plotLeft = fixtures::DemoFarmPlotCol(kPlot) * 48, plotTop = fixtures::DemoFarmPlotRow(kPlot) * 48;
  ASSERT_EQ(wb_Work->Plot(kPlot)->Crop, 0);
  // The child in the furrow left of the plot, its parent further down.
  const int32_t childX = plotLeft - 36, childY = plotTop + 30;
  wb_ManManager->FOwnMan->PlaceAt(plotLeft - 60, plotTop + 140, 0);
  child.PlaceAt(childX, childY, 0);
  Frames(5);
  const int32_t vx = wb_MapCtrl->FViewX, vy = wb_MapCtrl->FViewY;
  const TRect plotRect{plotLeft - vx, plotTop - vy, plotLeft + 48 - vx, plotTop + 48 - vy};
  const std::vector<uint16_t> bare = host.FrontBuffer();

  ASSERT_TRUE(ClickOwnChild());
  ASSERT_NE(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  const TPoint menu = SessionSlot(&TChildrenState::wb_KidsMenu)->ScreenOrigin();
  Click(menu.X + 90, menu.Y + 80 + 3 * 50 + 20);  // button 4, the skills to practise
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->Visible; }));
  EXPECT_EQ(wb_OzmForm->FTitle, "选择技能");
  ASSERT_NO_FATAL_FAILURE(PickRow(3));  // farming
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->FWorkSkill, 4);
  EXPECT_TRUE(wb_Draw->FChildWorkMode);
  // Over the plot, nearest to the child first.
  TPoint at{-1, -1};
  for (int dx = 4; dx < 48 && at.X < 0; dx += 4)
    for (int dy = 4; dy < 48 && at.X < 0; dy += 4) {
      MoveTo(plotLeft + dx - vx, plotTop + dy - vy);
      Frames(1);
      if (wb_Draw->FChildTargetChosen && wb_Draw->FHoverEntry == kPlot) at = {plotLeft + dx - vx, plotTop + dy - vy};
    }
  ASSERT_GE(at.X, 0) << "the plot takes the child-work hover";
  Click(at.X, at.Y);
  const auto sent = [&](uint8_t sub) -> std::string {
    for (const TSeenRequest& r : server->Seen())
      if (r.Name == "SendChildMsg" && r.Message.size() >= 2 && static_cast<uint8_t>(r.Message[1]) == sub)
        return r.Message.substr(2);
    return {};
  };
  ASSERT_TRUE(Until([&] { return !sent(0x10).empty(); }));
  // Farming plot 4: the hoe every farming request names, then the seed.
  EXPECT_EQ(sent(0x10), std::string("\x04\x04\xD6\xAF\xB3\xAC", 6));
  ASSERT_TRUE(Until([&] { return child.FState == 4; }));
  EXPECT_EQ(child.FWorking, 1);
  const TFep_Work::TPlot& plot = *wb_Work->Plot(kPlot);
  EXPECT_EQ(plot.Crop, kSeeds);
  EXPECT_EQ(plot.Stage, 1);
  EXPECT_EQ(plot.Owner, child.FId);
  Frames(2);
  EXPECT_GT(DifferingPixels(bare, host.FrontBuffer(), plotRect), 100) << "the plot shows the seed";
  // The child with its farming mark beside the sown plot.
  EXPECT_EQ(Shot("child-farming", TRect{childX - 60 - vx, plotTop - 90 - vy, plotLeft + 60 - vx, plotTop + 60 - vy}),
            6366133972592059567ull);

  // Its farm steps: after the first the plot is growing, so the farm tick takes it
  // on between the steps (stage 5 by the fifth); brought in at the sixth and sown
  // again at the seventh.
  const auto farmStep = [&] {
    clock.Advance(3'300);
    Frames(1);
  };
  for (int step = 1; step <= 5; ++step) farmStep();
  EXPECT_EQ(child.FWorkCount, 5);
  EXPECT_EQ(plot.Stage, 5);
  farmStep();
  EXPECT_EQ(plot.Stage, 0);
  EXPECT_EQ(plot.Crop, 0);
  farmStep();
  EXPECT_EQ(plot.Stage, 1);
  EXPECT_EQ(plot.Crop, kSeeds);

  // Stopped from the same list, it comes back and the plot lies empty.
  ASSERT_TRUE(ClickOwnChild());
  ASSERT_NE(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  const TPoint again = SessionSlot(&TChildrenState::wb_KidsMenu)->ScreenOrigin();
  Click(again.X + 90, again.Y + 80 + 3 * 50 + 20);
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->Visible; }));
  ASSERT_NO_FATAL_FAILURE(PickRow(5));
  ASSERT_TRUE(Until([&] { return child.FState == 0; }));
  EXPECT_EQ(child.FWorking, 0);
  EXPECT_EQ(plot.Stage, 0);
  EXPECT_EQ(plot.Crop, 0);
}

}  // namespace

namespace {

// The bag's right button in the running client, against the local server's bag: the
// roll (satiety +50) is refused while the character is well fed (both lines shown),
// the sword notes without the sword skill they ask for; the first effect
// charm is used at once and the bag stays open; with its effect running the second
// charm asks whether to replace it.
TEST_F(LoginWindows, TheBagsRightButtonChecksBeforeAUse) {
  Login("lists", "lists1");
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->FShown; }));
  ASSERT_TRUE(Until([&] {
    return Ctrl().FStage == 3 && SessionSlot(&TItemsState::wb_ItemForm) && wb_Role1 && wb_ManManager && wb_ManManager->FOwnMan && wb_SceneCtrl &&
           wb_SceneCtrl->FAwaitingPlacement == 0 && wb_Role1->CountBagItem(28425) == 2;
  }));
  Frames(3);
  ClickOn(wb_OzmForm->CloseButton);
  Frames(5);
  wb_NoteForm->FMessages.clear();
  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(10008));
  std::vector<std::string> notes;
  for (const auto& m : wb_NoteForm->FMessages) notes.push_back(m.Text);
  EXPECT_EQ(notes, (std::vector<std::string>{"饱食度太高，无法食用", "使用条件不符"}));
  // The sword notes ask for a basic sword skill the character has not studied yet.
  wb_NoteForm->FMessages.clear();
  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(10009));
  ASSERT_EQ(wb_NoteForm->FMessages.size(), 1u);
  EXPECT_EQ(wb_NoteForm->FMessages[0].Text, "使用条件不符");

  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(28425));
  ASSERT_TRUE(Until([] { return wb_EffectManager && wb_EffectManager->FindByKind(13) != nullptr; }))
      << "the server starts the charm's effect";
  ASSERT_TRUE(Until([] { return wb_Role1->CountBagItem(28425) == 1; }));
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible) << "the bag stays open";
  Frames(2);
  ASSERT_NO_FATAL_FAILURE(RightClickBagItem(28425));
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "神行现在使用覆盖原有时间");
  EXPECT_EQ(wb_Role1->CountBagItem(28425), 1) << "nothing sent before the answer";
}

// The start crossroads, where a new player begins: the own son and the midwife near
// the start stand apart from the own figure, so a click on each drawn figure picks that
// figure (the son's menu, the midwife's list), and the name plates of the figures
// around the start lie apart (each plate's rectangle as it is drawn).
TEST_F(LoginWindows, TheStartLeavesRoomToClickEachFigureAndReadEachName) {
  ASSERT_TRUE(LoginWithTheOwnChildPlaced());
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  const TOzm_ChildMan& son = *SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild;
  Twb_NPC* midwife = NpcNamed("产婆");
  ASSERT_NE(midwife, nullptr);
  const int32_t vx = wb_MapCtrl->FViewX, vy = wb_MapCtrl->FViewY;

  // The plates near the start: the own figure's lines, the son's name, every NPC's.
  struct TPlate {
    std::string Who;
    TRect R;
  };
  std::vector<TPlate> plates;
  const auto near = [&](int32_t x, int32_t y) { return std::abs(x - own.GetX()) < 200 && std::abs(y - own.GetY()) < 200; };
  for (const Twb_Man::TPlateItem& item : own.NamePlateItems(vx, vy, false))
    if (!item.Text.empty()) plates.push_back({own.GetName(), {item.X, item.Y, item.X + static_cast<int32_t>(item.Text.size()) * 8, item.Y + 15}});
  {
    const int32_t x = son.GetX() - vx - 40, y = son.GetY() - vy - 90;
    plates.push_back({son.GetName(), {x, y, x + static_cast<int32_t>(son.GetName().size()) * 8, y + 16}});
  }
  for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
    if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FShown && !n->FName.empty() && near(n->FX, n->FY)) {
      const int32_t x = n->FX - vx - 40, y = n->FY - vy - 82;
      plates.push_back({n->FName, {x, y, x + static_cast<int32_t>(n->FName.size()) * 8 + 2, y + 15}});
    }
  ASSERT_GE(plates.size(), 4u);
  for (size_t i = 0; i < plates.size(); ++i)
    for (size_t j = i + 1; j < plates.size(); ++j) {
      if (plates[i].Who == plates[j].Who && plates[i].Who == own.GetName()) continue;  // the own plate's lines
      const TRect& a = plates[i].R;
      const TRect& b = plates[j].R;
      const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
      EXPECT_FALSE(overlap) << plates[i].Who << " and " << plates[j].Who;
    }

  // A click on the son's drawn body opens his menu, not the own figure's or a walk.
  const int32_t sx = son.GetX() - vx, sy = son.GetY() - vy;
  ASSERT_GT(std::abs(sx - (own.GetX() - vx)), 40) << "the son stands clear of the own figure";
  Click(sx, sy - 30);
  ASSERT_NE(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr) << "the son's figure takes the click";
  EXPECT_EQ(Seen("SendWalkReport"), 0);
  ClickOn(SessionSlot(&TChildrenState::wb_KidsMenu)->CloseButton);
  Frames(2);
  ASSERT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);

  // A click on the midwife's robe opens her list.
  EXPECT_EQ(midwife->FSelectTime, 0u);
  Click(midwife->FX - vx, midwife->FY - vy - 30);
  EXPECT_NE(midwife->FSelectTime, 0u);
  ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->Visible; }));
  EXPECT_EQ(Seen("SendWalkReport"), 0);
}

}  // namespace
