#pragma once
// The whole client on the headless host over the demo game folder, against the local
// game server of the demo scenario in this process: frames ticked by the manual clock
// 20 ms apart (the server's turn, then the client's), the server's timed work on the
// same clock, and input pushed as the host's events through the real routing. The
// free-PK box that the world's entry brings is accepted as it appears, by a click on
// its OK button (a test of the box itself turns FAcceptPkBox off).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ContrastWatch.h"
#include "devserver/DevServerFixture.h"
#include "engine/Folders.h"
#include "engine/util/ErrorLines.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "fixtures/DemoGame.h"
#include "fixtures/DemoSeaHall.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/ShortCutImage.h"
#include "hud/SysButton.h"
#include "hud/TalkForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/Ozm_Form.h"
#include "platform/Random.h"
#include "scene/ElmHandle.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/StageContext.h"
#include "support/DemoFolder.h"
#include "support/NotBuiltGate.h"
#include "support/TestLogs.h"
#include "support/TempFolder.h"
#include "text/TextUnit.h"
#include "ui/CloseButton.h"
#include "ui/DialogForm.h"
#include "ui/Editor.h"
#include "ui/MessageForm.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/OKCancelForm_Big.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/minigames/MinigamesState.h"
#include "hud/HudState.h"

struct TDemoServerClient : TDevServerTest {
  TTempFolder tmp;

  // The register's counts at the start: a road fails at its end on any place not
  // built that it reached and docs/limits.md does not list.
  TNotBuiltMark FNotBuiltMark;
  // The error log's line count at the start: a road writes none, unless the test
  // drives a failure that the log is to tell (it sets FErrorLinesExpected).
  uint64_t FErrorLinesAtStart = 0;
  bool FErrorLinesExpected = false;
  // A road over a damaged interface archive draws the windows without their pictures,
  // so the grounds their words are laid on are missing: it sets this, and the contrast
  // of what it shows is not judged.
  bool FPicturesMissing = false;

  void SetUp() override {
    TDevServerTest::SetUp();
    FNotBuiltMark = TNotBuiltMark();
    FErrorLinesAtStart = ErrorLinesWritten();
    std::string why;
    ASSERT_TRUE(CopyDemoGame(tmp.Real(), why)) << why;
    FindResourceFolders(tmp.Client());
    InitTextUnit();
    CreateScreenPictures();
    OpenScenePicArchive();  // the scene elements' pictures, as the client's start opens them
    TScenario scenario = DemoScenario();
    AdjustScenario(scenario);
    Start(std::move(scenario));
    StartClient(server->Port());
  }
  // A client started afresh (the last one's forms destroyed), as the launcher starts
  // one for the gateway on this port.
  void RestartClient(int Port) {
    app->DestroyForms();
    app.reset();  // the old one lets go of the global before the new one takes it
    app = std::make_unique<TApplication>();
    wb_KeySchedule = Twb_KeySchedule();  // a new process keys its connection afresh
    StartClient(Port);
  }
  void StartClient(int Port) {
    app->SetParams({"client", "-r", "uwzf", "-gwsip", "127.0.0.1", "-gwsport", std::to_string(Port)});
    app->CreateForm<TForm1>();
    SetRandSeed(20'240'601);
  }
  void TearDown() override {
    app->DestroyForms();
    CheckNotBuiltReached();
    if (!FPicturesMissing)
      for (const std::string& t : FContrast.Failures()) ADD_FAILURE() << "a text that does not read: " << t;
    if (!FErrorLinesExpected) {
      EXPECT_EQ(ErrorLinesWritten(), FErrorLinesAtStart) << "the road wrote lines to the error log";
    }
    CloseScenePicArchive();
    FreeScreenPictures();
    FinalizeTextUnit();
    TDevServerTest::TearDown();
  }

  void CheckNotBuiltReached() const {
    bool found = false;
    const std::set<std::string> allowed = NotBuiltAllowedOnTheRoads(found);
    EXPECT_TRUE(found) << "docs/limits.md";
    for (const TNotBuiltSite& s : FNotBuiltMark.ReachedSince()) {
      EXPECT_TRUE(allowed.count(s.Area + ": " + s.What)) << "reached, not built and not in docs/limits.md: " << s.Area
                                                         << ": " << s.What;
      EXPECT_TRUE(NotBuiltAreaIsAFolder(s.Area)) << "the not-built area of " << s.What << " is no folder: " << s.Area;
    }
  }

  // A test may change the demo scenario before the server starts.
  virtual void AdjustScenario(TScenario&) {}

  TStageContext& Ctrl() { return *StageContext(); }

  bool FAcceptPkBox = true;
  // The box answered as the player does, by a click on its OK button's picture, in
  // frames of no game time (the pointer's move, whose draw claims the hover, then the
  // press), and then put away at once: a press leaves it on the screen for 250 ms
  // more, which would cover the world's frames the test goes on to look at, and the
  // roads keep the time they had.
  void AcceptPkBox() {
    Twb_OKCancelForm_Big* box = wb_OKCancelFormBig;
    if (!FAcceptPkBox || !box || !box->Visible || !wb_MenuHandler || wb_MenuHandler->ModalOwner != box) return;
    const TPoint at = PointOnPicture(box->OKButton);
    Push(THostEventKind::MouseMove, at.X, at.Y);
    app->Step();
    Push(THostEventKind::MouseDown, at.X, at.Y);
    Push(THostEventKind::MouseUp, at.X, at.Y);
    app->Step();
    ASSERT_NE(wb_MenuHandler->ModalOwner, box) << "the free-PK box took the click on its OK button";
    wb_MenuHandler->ShowForm(box, false);
  }

  // The server's turn (while it runs), then the client's.
  void StepFrame() {
    if (server) server->Step(0);
    clock.Advance(20);
    FContrast.BeforeFrame();
    app->Step();
    FContrast.AfterFrame(host.FrontBuffer());
  }
  // Every text the road's windows write is measured as the frames go.
  TContrastWatch FContrast;
  // One frame each, the free-PK box answered when it shows.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      StepFrame();
      AcceptPkBox();
    }
  }
  // Frames until done holds, at most `frames` of them (six seconds by default).
  bool Until(const std::function<bool()>& done, int frames = 300) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  void Push(THostEventKind kind, int x = 0, int y = 0, uint16_t key = 0, uint8_t ch = 0) {
    THostEvent e;
    e.Kind = kind;
    e.X = x;
    e.Y = y;
    e.Key = key;
    e.Char = ch;
    host.PushEvent(e);
  }
  // One key event with the shift state it carries (Ctrl, Shift, Alt held).
  void KeyWith(THostEventKind kind, uint16_t key, TShiftState shift) {
    THostEvent e;
    e.Kind = kind;
    e.Key = key;
    e.Shift = shift;
    host.PushEvent(e);
  }
  // The player closes the window: Alt+F4, or the window's close box (the host's quit),
  // and the frame that takes it.
  void CloseTheWindow(bool AltF4) {
    if (AltF4) {
      KeyWith(THostEventKind::KeyDown, VK_MENU, ssAlt);
      KeyWith(THostEventKind::KeyDown, VK_F4, ssAlt);
    } else {
      Push(THostEventKind::Quit);
    }
    Frames(1);
  }
  // Ctrl held down, Key pressed and released, Ctrl let go.
  void CtrlKey(uint16_t K) {
    KeyWith(THostEventKind::KeyDown, VK_CONTROL, ssCtrl);
    KeyWith(THostEventKind::KeyDown, K, ssCtrl);
    Frames(1);
    KeyWith(THostEventKind::KeyUp, K, ssCtrl);
    KeyWith(THostEventKind::KeyUp, VK_CONTROL, 0);
    Frames(1);
  }
  void Key(uint16_t vk) {
    Push(THostEventKind::KeyDown, 0, 0, vk);
    Push(THostEventKind::KeyUp, 0, 0, vk);
    Frames(1);
  }
  // Empties the focused editor by its keys: End, then Backspace as often as it holds
  // bytes (Esc belongs to the window stack's hotkeys, not to the editors).
  void ClearField() {
    auto* e = dynamic_cast<Twb_Editor*>(wb_MenuHandler->Focus);
    if (!e) return Frames(1);
    Key(VK_END);
    for (size_t i = e->Text.size(); i > 0; --i) {
      Push(THostEventKind::KeyDown, 0, 0, VK_BACK);
      Push(THostEventKind::KeyUp, 0, 0, VK_BACK);
    }
    Frames(1);
    EXPECT_EQ(e->Text, "") << "the field emptied by its keys";
  }
  void Type(std::string_view bytes) {
    for (const char c : bytes) Push(THostEventKind::KeyPress, 0, 0, 0, static_cast<uint8_t>(c));
    Frames(1);
  }
  void MoveTo(int x, int y) {
    Push(THostEventKind::MouseMove, x, y);
    Frames(1);
  }
  // A press and release; the picture buttons then stay pressed for 250 ms.
  void Click(int x, int y) {
    MoveTo(x, y);
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(15);
  }
  // A press and release of the right button, then Settle frames.
  void RightClick(int x, int y, int Settle = 2) {
    MoveTo(x, y);
    for (THostEventKind kind : {THostEventKind::MouseDown, THostEventKind::MouseUp}) {
      THostEvent e;
      e.Kind = kind;
      e.Button = TMouseButton::mbRight;
      e.X = x;
      e.Y = y;
      host.PushEvent(e);
    }
    Frames(Settle);
  }
  // A click meant for the map itself: the message log's rows take the clicks on their
  // text, so the log is put away for it, whatever the chat so far left over the spot.
  void ClickMap(int x, int y) {
    const bool shown = wb_NoteForm && wb_NoteForm->Visible;
    if (shown) wb_NoteForm->SetVisible(false);
    Click(x, y);
    if (shown) wb_NoteForm->SetVisible(true);
  }
  // The own figure walked to the map point (X, Y) by clicks on the ground: a point out
  // of the view's clear part (off the screen, or down by the control panel) is
  // reached in legs, each a click as far towards it as that part goes. Whether the
  // figure got there.
  bool WalkByClicks(int32_t X, int32_t Y, int Legs = 16) {
    const Twb_Man& own = *wb_ManManager->FOwnMan;
    for (int leg = 0; leg < Legs; ++leg) {
      if (std::abs(own.GetX() - X) <= 8 && std::abs(own.GetY() - Y) <= 8) return true;
      const double ox = own.GetX() - wb_MapCtrl->FViewX, oy = own.GetY() - wb_MapCtrl->FViewY;
      const double dx = X - wb_MapCtrl->FViewX - ox, dy = Y - wb_MapCtrl->FViewY - oy;
      double t = 1;
      const auto limit = [&](double From, double D, double Low, double High) {
        if (From + D * t < Low) t = (Low - From) / D;
        if (From + D * t > High) t = (High - From) / D;
      };
      limit(ox, dx, 60, 740);
      limit(oy, dy, 100, 420);
      ClickMap(static_cast<int>(ox + dx * t), static_cast<int>(oy + dy * t));
      // Until it stands: the same place over ten frames.
      for (int guard = 0; guard < 100; ++guard) {
        const int32_t x = own.GetX(), y = own.GetY();
        Frames(10);
        if (own.GetX() == x && own.GetY() == y) break;
      }
    }
    return std::abs(own.GetX() - X) <= 8 && std::abs(own.GetY() - Y) <= 8;
  }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
  }
  // A click on a picture button where its picture shows (a button takes the mouse only
  // over its opaque pixels): the opaque pixel of its first frame nearest its centre.
  void ClickOnPicture(const Twb_GrBasic* w) {
    const TPoint at = PointOnPicture(w);
    Click(at.X, at.Y);
  }
  // The screen point of a picture button's opaque pixel of its first frame nearest its
  // centre (a button takes the mouse only over its opaque pixels).
  static TPoint PointOnPicture(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    TPoint best{w->Width / 2, w->Height / 2};
    int bestDistance = -1;
    for (int y = 0; y < w->Height; ++y)
      for (int x = 0; x < w->Width; ++x) {
        if (!wb_CachePicDB || !wb_CachePicDB->IsOpaqueAt(w->Picture, x, y)) continue;
        const int d = std::abs(x - w->Width / 2) + std::abs(y - w->Height / 2);
        if (bestDistance < 0 || d < bestDistance) bestDistance = d, best = {x, y};
      }
    return {o.X + best.X, o.Y + best.Y};
  }
  // The widget of a window placed at (Left, Top) in it, where the window's layout puts
  // a button the test has no other name for; null when none stands there.
  static const Twb_GrBasic* ChildAt(const Twb_GrBasic& Window, int Left, int Top) {
    for (int i = 0; i < Window.Children.Count(); ++i)
      if (Window.Children.Get(i)->Left == Left && Window.Children.Get(i)->Top == Top) return Window.Children.Get(i);
    return nullptr;
  }
  // The button that answers the box waiting for the player (a message's OK, a
  // question's OK or Cancel, a prompt's Cancel: the player has nothing to type), when
  // one waits and shows; null otherwise.
  static Twb_GrBasic* WaitingBoxButton(bool ok) {
    auto* box = dynamic_cast<Twb_DialogForm*>(wb_MenuHandler->ModalOwner);
    if (!box || !box->AnswerBox() || !box->Visible || !wb_MenuHandler->AnswerBoxWaits()) return nullptr;
    if (auto* c = dynamic_cast<Twb_ConfirmForm*>(box)) return ok ? c->OKButton : c->CancelButton;
    if (auto* m = dynamic_cast<Twb_MessageForm*>(box)) return m->OKButton;
    if (auto* t = dynamic_cast<Twb_TextInputForm*>(box)) return t->CancelButton;
    return nullptr;
  }
  // Frames until done holds, the player answering no to every box that waits meanwhile.
  bool DecliningUntil(const std::function<bool()>& done, int frames = 300) {
    for (int i = 0; i < frames && !done(); ++i) {
      if (Twb_GrBasic* no = WaitingBoxButton(false))
        ClickOn(no);
      else
        Frames(1);
    }
    return done();
  }
  int Seen(const std::string& name) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Name == name ? 1 : 0;
    return n;
  }

  // Past the intro picture to the login window.
  void ToLoginWindow() {
    Frames(2);
    Key(VK_SPACE);
    Frames(2);
    ASSERT_EQ(StageContext()->FStage, 1);
    ASSERT_NE(wb_LoginForm, nullptr);
  }


  // ---- A player's common steps ----
  // The item's bag entry put on the item bar as the player does it (its cell of the bag
  // window dragged onto the first free slot of the bar), then that slot used with the
  // right button. An item a slot shows already is used from there: its bag entry is
  // held for the bar and does not go onto a second slot.
  void DragToItemBarAndUse(uint16_t Item, size_t Page = 2) {
    bool shown = false;
    for (const auto& slot : wb_Role1->FItemBar) shown = shown || slot.Item == Item;
    if (!shown) {
      ASSERT_NO_FATAL_FAILURE(PutOnItemBar(Item, Page));
    }
    ASSERT_NO_FATAL_FAILURE(UseItemBarSlotOf(Item));
  }
  // A right click on the item bar's slot that shows the item.
  void UseItemBarSlotOf(uint16_t Item) {
    int slot = -1;
    for (int i = 0; i < 8; ++i)
      if (wb_Role1->FItemBar[static_cast<size_t>(i)].Item == Item) slot = i;
    ASSERT_GE(slot, 0);
    const Twb_ShortCutImage* image = wb_ControlForm->FItemSlots[static_cast<size_t>(slot)];
    ASSERT_TRUE(image && image->Visible);
    const TPoint o = image->ScreenOrigin();
    RightClick(o.X + image->Width / 2, o.Y + image->Height / 2, 0);
  }
  void PutOnItemBar(uint16_t Item, size_t Page = 2) {
    int free = -1;
    for (int i = 0; i < 8 && free < 0; ++i)
      if (wb_Role1->FItemBar[static_cast<size_t>(i)].Item == 0) free = i;
    ASSERT_GE(free, 0) << "a free slot on the item bar";
    const TOzm_GridImage* cell = nullptr;
    ASSERT_NO_FATAL_FAILURE(cell = BagCell(Item, Page));
    ASSERT_NE(cell, nullptr);
    const Twb_ShortCutImage* target = wb_ControlForm->FItemSlots[static_cast<size_t>(free)];
    ASSERT_TRUE(target && target->Visible);
    const TPoint from = cell->ScreenOrigin(), to = target->ScreenOrigin();
    const int x0 = from.X + cell->Width / 2, y0 = from.Y + cell->Height / 2;
    const int x1 = to.X + target->Width / 2, y1 = to.Y + target->Height / 2;
    DragAcross(x0, y0, x1, y1);
    ASSERT_TRUE(Until([&] { return wb_Role1->FItemBar[static_cast<size_t>(free)].Item == Item; }, 30))
        << "item " << Item << " dragged onto the item bar";
    // The bag window closed by its close button, as the player leaves it before using
    // the bar (the bag's system button only opens it again).
    if (SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(SessionSlot(&TItemsState::wb_ItemForm)->CloseButton);
    ASSERT_TRUE(Until([] { return !SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20)) << "the bag window closed";
  }
  // A press at (x0, y0), the mouse carried in four moves to (x1, y1) and let go there.
  void DragAcross(int x0, int y0, int x1, int y1) {
    MoveTo(x0, y0);
    Push(THostEventKind::MouseDown, x0, y0);
    Frames(1);
    for (int step = 1; step <= 4; ++step) MoveTo(x0 + (x1 - x0) * step / 4, y0 + (y1 - y0) * step / 4);
    Push(THostEventKind::MouseUp, x1, y1);
  }
  // The item's cell of the bag window's page Page, the window opened, the page's tab
  // pressed and the page scrolled until the cell shows; null (with a failure) when the
  // page does not hold the item.
  const TOzm_GridImage* BagCell(uint16_t Item, size_t Page) {
    if (!SessionSlot(&TItemsState::wb_ItemForm) || !SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(wb_SysButtons[2]);
    TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
    ClickOn(grid.TabButtons[Page]);
    Frames(15);
    const auto& list = grid.ItemLists[Page];
    int32_t at = -1;
    for (size_t i = 0; i < list.size() && at < 0; ++i)
      if (list[i].ItemNo == Item) at = static_cast<int32_t>(i);
    if (at < 0) {
      ADD_FAILURE() << "the bag's page " << Page << " holds no item " << Item;
      return nullptr;
    }
    const int32_t columns = static_cast<int32_t>(grid.Cells.size()), rows = static_cast<int32_t>(grid.Cells[0].size());
    for (int guard = 0; guard < 100 && at / columns - grid.FirstRows[Page] >= rows; ++guard) {
      ClickOn(grid.ScrollBar->DownButton);
      Frames(15);
    }
    return grid.Cells[static_cast<size_t>(at % columns)][static_cast<size_t>(at / columns - grid.FirstRows[Page])];
  }
  // The item's cell of the bag window's page Page (the third unless told), right-clicked.
  void UseFromBag(uint16_t Item, size_t Page = 2) {
    const TOzm_GridImage* cell = BagCell(Item, Page);
    ASSERT_NE(cell, nullptr);
    const TPoint o = cell->ScreenOrigin();
    RightClick(o.X + cell->Width / 2, o.Y + cell->Height / 2, 5);
  }
  // The command panel's command of Code, by its tab and its button on the first page.
  void RunCommand(int32_t Code) {
    ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(Until([&] { return wb_CommandForm->Visible; }, 30));
    int32_t tab = 0, place = -1;
    for (int32_t t = 1; t <= Twb_CommandForm::kTabs && place < 0; ++t)
      for (int32_t p = 0; p < Twb_CommandForm::kColumns * Twb_CommandForm::kRows; ++p)
        if (Twb_CommandForm::CommandOfPosition(Twb_CommandForm::CommandCodeAt(t, p)) == Code) {
          tab = t;
          place = p;
          break;
        }
    ASSERT_GE(place, 0) << "command " << Code << " on a first page";
    ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
    ClickOn(wb_CommandForm->FButtons[static_cast<size_t>(place % Twb_CommandForm::kColumns)]
                                    [static_cast<size_t>(place / Twb_CommandForm::kColumns)]);
  }

  // The game hall of the game-type pop-up's row Row (1 围棋 .. 5 步步高升), opened by the
  // command panel's 娱乐场; true once the hall shows.
  bool OpenGameHall(int Row) {
    RunCommand(2024);
    if (!Until([&] { return SessionSlot(&TMinigamesState::wb_CasinoMenu) && SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode == 1; }, 30)) return false;
    Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 150, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 90 + 25 * (Row - 1) + 5);
    return Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) && SessionSlot(&TMinigamesState::wb_Casino)->Visible; }, 50);
  }
  // A round of the chips table under way: the hall of the chips tables (the pop-up's
  // fourth row), table 7, where the demo's other players sit, joined by its 加入.
  void JoinChipsRound() {
    ASSERT_TRUE(OpenGameHall(4));
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) && SessionSlot(&TMinigamesState::wb_Casino)->Table(7).State == 2; }, 50));
    TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
    Click(hall.Left + 44 + 117 * 2 + 30, hall.Top + 189 + 30);  // table 7
    Click(hall.Left + 54 + 10, hall.Top + 428 + 10);            // 加入
    ASSERT_TRUE(Until([&] { return ChessMJGame() != nullptr; }, 500));
    ASSERT_TRUE(Until([&] { return ChessMJGame()->FState == TTol_ChessMJ::kPlaying; }, 800));
  }
  // The first NPC of the map named Name; null when none is.
  static const Twb_NPC* NpcNamed(const std::string& Name) {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  // A click on the NPC named Name, standing Dx to its right.
  bool TalkTo(const std::string& Name, int Dx = 96) {
    const Twb_NPC* npc = NpcNamed(Name);
    if (!npc) {
      ADD_FAILURE() << "no " << Name << " among " << wb_NPCManager->FCount;
      return false;
    }
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + Dx, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    return ClickNpc(*npc);
  }
  // A click where the pointer picks the NPC: first above his feet, where a figure of the
  // tile maps stands, else the first point of a sweep over the view that hovers him (an
  // element scene's figures stand apart from their feet point).
  bool ClickNpc(const Twb_NPC& Npc) {
    // Kept apart: a map change meanwhile frees the NPC.
    const std::string name = Npc.FName;
    const int x0 = Npc.FX - wb_MapCtrl->FViewX, y0 = Npc.FY - wb_MapCtrl->FViewY;
    MoveTo(x0, y0 - 30);
    if (wb_MenuHandler->Hover == &Npc) {
      Click(x0, y0 - 30);
      return true;
    }
    for (int dy = -120; dy <= 40; dy += 16)
      for (int dx = -200; dx <= 200; dx += 16) {
        MoveTo(x0 + dx, y0 + dy);
        if (wb_MenuHandler->Hover == &Npc) {
          Click(x0 + dx, y0 + dy);
          return true;
        }
      }
    ADD_FAILURE() << "no point of the view picks " << name;
    return false;
  }
  // The question of the NPC named Name answered with its reply Reply.
  bool ChooseReply(const std::string& Name, int Reply, int Dx = 96) {
    if (!TalkTo(Name, Dx)) return false;
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) {
      ADD_FAILURE() << "no question: talk shown " << SessionSlot(&THudState::wb_TalkForm)->Visible;
      return false;
    }
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    return true;
  }
  // A notice of exactly this text is in the note log.
  static bool Noticed(const std::string& Text) {
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
  // How often the server has seen exactly these request bytes.
  int SentCount(const std::string& Bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == Bytes ? 1 : 0;
    return n;
  }
  // What followed the code and sub-code of each request the server saw with them.
  std::vector<std::string> SentBodies(uint8_t Code, uint8_t Sub) const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen())
      if (r.Message.size() >= 2 && static_cast<uint8_t>(r.Message[0]) == Code && static_cast<uint8_t>(r.Message[1]) == Sub)
        out.push_back(r.Message.substr(2));
    return out;
  }

  // From the world's start out to the demo scene, along the pond's north shore and
  // round its east end to the spot that leads into the sea headquarters' hall.
  void EnterSeaHall() {
    const auto walkTo = [this](int32_t X, int32_t Y) { ClickMap(X - wb_MapCtrl->FViewX, Y - wb_MapCtrl->FViewY); };
    walkTo(1400, wb_ManManager->FOwnMan->GetY());
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
    walkTo(1550, 950);
    ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetX() == 1550; }, 600));
    Frames(5);
    walkTo(1750, 1060);
    ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetX() == 1750; }, 600));
    Frames(5);
    walkTo(fixtures::kDemoSeaHallEntryX, fixtures::kDemoSeaHallEntryY);
    ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoSeaHallMap && wb_SceneCtrl->FAwaitingPlacement == 0; },
                      600))
        << "at " << wb_ManManager->FOwnMan->GetX() << "," << wb_ManManager->FOwnMan->GetY();
    Frames(5);
  }

  // The first village's house services as the player meets them on arriving: the bed's
  // fee question first (he declines it), then the list of the bank's goods the
  // logistics centre may take, which waited behind the question (he closes it).
  void DeclineTheVillagesBedAndCloseItsList() {
    ASSERT_TRUE(Until([] {
      return wb_OKCancelForm->WaitsForAnswer() && wb_OKCancelForm->Prompt.find("是否要休息") != std::string::npos;
    }, 50));
    ClickOn(wb_OKCancelForm->CancelButton);
    CloseTheListThatWaits();
  }
  // The choice list left on the screen (it may have waited behind a box, or handed its
  // hold to a window that came over it) closed by its close button, and nothing left
  // that takes the input.
  void CloseTheListThatWaits() {
    TOzm_Form* list = nullptr;
    ASSERT_TRUE(Until([&] {
      list = wb_OzmForm;
      return list && list->Visible && list->FShown && list->CloseButton && !wb_MenuHandler->AnswerBoxWaits();
    }, 50));
    ClickOn(list->CloseButton);
    Frames(5);
    ASSERT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  }

  // Logged in from the login window as Account, in the world with the own figure placed,
  // then Settle frames more.
  void EnterWorldAs(std::string_view Account, std::string_view Password, int Settle = 5) {
    ToLoginWindow();
    Login(Account, Password);
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(Settle);
  }
  // Types into the login window as it first shows, without a click: the caret waits in
  // the account editor; Tab to the password, Enter.
  void LoginByKeys(std::string_view account, std::string_view password) {
    Type(account);
    Key(VK_TAB);
    Type(password);
    Key(VK_RETURN);
  }
  // Types into the login window and presses Enter in the password editor.
  void Login(std::string_view account, std::string_view password) {
    ClickOn(wb_LoginForm->FAccountEdit);
    ClearField();
    Type(account);
    Key(VK_TAB);
    ClearField();
    Type(password);
    Key(VK_RETURN);
  }
};

// The same with the client's three logs open in the test's own folder, for a test that
// reads them back.
struct TLoggedDemoServerClient : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    CreateTestLogs();
  }
  void TearDown() override {
    TDemoServerClient::TearDown();
    FreeLogs();
  }
};
