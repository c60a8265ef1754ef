// The headquarters layout editor in the running game stage: asking for it, the server's
// opening (180/5), confirming and cancelling with the bytes they send, the verdict
// (180/6), the layout schemes of the named grounds, the building store (180/7), the
// cabinet's menu (180/9) and the clicks on the buildings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoSceneStage.h"
#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/orgs/ZoneStoreForm.h"
#include "features/orgs/ZoneWorkForm.h"
#include "fixtures/DemoHeadquarters.h"
#include "support/OwnSender.h"
#include "platform/Files.h"
#include "scene/Fep_KDraw.h"
#include "shell/stage/GameInputSeams.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/kits/TB_ChooseForm.h"
#include "ui/kits/TB_ComboBox.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "features/orgs/OrgsState.h"

namespace {

// Builds the byte by count, so a value of 0 is kept as a byte; in a string literal it would end
// the text.
std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }

// Puts the character into the demo's headquarters, map 9601, and plays the server's side by
// dispatching code 180 with a subcode as first byte. Requests are read back with Sent(), which
// also empties the queue, and notices gather in FNotices. A test that wants just the bytes of its
// next step therefore calls Sent() before it.
class HeadquartersEditorStage : public DemoSceneStage {
 protected:
  void SetUp() override {
    DemoSceneStage::SetUp();
    // A sender is made only when the stage has none, and FOwnSender remembers it so that TearDown
    // frees no sender that belongs to someone else.
    if (!wb_MsgSender) {
      MakeLiveSender();
      FOwnSender = true;
    }
    FSavedSink = SetNoticeSink({[this](const std::string& Text, int) { FNotices.push_back(Text); }, nullptr});
    EnterMap(fixtures::kDemoHeadquartersMap, fixtures::kDemoHeadquartersX, fixtures::kDemoHeadquartersY);
    // Drops what entering the map queued, so that the tests compare their own requests alone.
    Sent();
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so the saved one goes back before anything else is
    // taken down; a later notice would otherwise write into a destroyed object.
    SetNoticeSink(FSavedSink);
    if (FOwnSender) {
      FreeLiveSender();
    }
    DemoSceneStage::TearDown();
  }
  void Dispatch(const std::string& Payload) { Ctrl().DispatchServerMessage(180, Payload); }
  // The editor opened by the server with the stock records (code, stock).
  void OpenEditor(const std::vector<std::pair<uint8_t, uint16_t>>& Stock) {
    std::string records;
    for (const auto& [code, stock] : Stock) records += U8(code) + WordToBytes(stock);
    Dispatch(U8(5) + U8(1) + records);
  }
  // The character on a named ground (the demo has no scene of its own for it).
  void OnGround(uint16_t Map) {
    wb_SceneCtrl->FMapNo = Map;
    wb_KDraw->LoadZone(Map);
  }
  TFep_KDraw& V() { return *wb_KDraw; }
  // Reads the catalogue of the current ground; -1 means that it has no such code.
  int16_t Stock(int16_t Base) const {
    for (const auto& e : wb_KDraw->Catalogue(wb_KDraw->CurrentCatalogue()))
      if (e.Base == Base) return e.Stock;
    return -1;
  }
  // The choice dialog's pick of a scheme, then its OK or Cancel.
  void PickScheme(int32_t Scheme) {
    ASSERT_NE(wb_ChooseForm, nullptr);
    wb_ChooseForm->Combo->Popup->Select(Scheme);
  }
  std::string SchemeFile() const { return FTmp.Real("prlfile/Altar.dat"); }

  std::vector<std::string> FNotices;
  TNoticeSink FSavedSink;
  bool FOwnSender = false;
};

// The requests here begin with 0x93 and a subcode: 4 asks for the editor, 5 sends the layout, 7
// cancels, 9 asks for a cabinet and 10 answers its menu. The map number follows 4 and 5 as a word.
const std::string kToEditor = "\x93\x04";
// Two stone walls of the named grounds side by side, as the layout sends them.
const std::string kTwoWalls{98, 120, 110, 98, 121, 110};

TEST_F(HeadquartersEditorStage, TheRequestAsksOnlyInsideAHeadquarters) {
  RequestZoneLayoutEdit();
  EXPECT_EQ(Sent(), std::vector<std::string>{kToEditor + WordToBytes(9601)});
  wb_SceneCtrl->FMapNo = static_cast<uint16_t>(fixtures::kDemoSceneMap);
  RequestZoneLayoutEdit();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(FNotices, std::vector<std::string>{"在总坛内才能布置"});
}

TEST_F(HeadquartersEditorStage, TheServerOpensTheEditorAndConfirmSendsTheLayout) {
  ASSERT_EQ(wb_SceneCtrl->FSceneKind, 6);
  OpenEditor({{1, 5}, {75, 2}});
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 7);
  EXPECT_TRUE(wb_MenuHandler->OnStack(SessionSlot(&TOrgsState::wb_ZoneWorkForm)));
  EXPECT_EQ(V().FModel.Id, 0);
  const std::vector<std::string> rows = SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FList->Items;
  // Two records came, yet the list has eleven rows: it shows the ground's catalogue, not just what
  // was sent. A name is padded to 12 bytes and the stock follows; 石墙 takes 4 bytes in GBK and so
  // gets 8 blanks, 木制城门 takes 8 and gets 4.
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[0], std::string("石墙") + std::string(8, ' ') + "5");
  EXPECT_EQ(rows[4], std::string("木制城门") + std::string(4, ' ') + "2");
  EXPECT_TRUE(SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FPageUp->Visible) << "eleven rows: two pages";
  // The row chosen is applied as the list is drawn: a wall at (50, 70), then confirm.
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FList->Selected = 0;
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->SelectWorkPlace(0);
  EXPECT_TRUE(V().FArmed);
  EXPECT_EQ(V().FModel.Id, 1);
  V().PlaceCurrentModel(50, 70);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FList->Items[0], std::string("石墙") + std::string(8, ' ') + "4");
  // Confirming closes the window and empties its session slot, so the form must not be reached
  // through it from here on. The scene goes from kind 7, editing, back to 6.
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FTools[0]->OnPress(0, 0);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 6);
  EXPECT_FALSE(V().FArmed);
  // The demo's layout, then the new wall; not the altar nor the banners of column 90.
  std::string layout;
  for (const TFep_Module& m : V().Layouts().FEdit)
    if (TFep_KDraw::IsLayoutObject(m.Model, m.Column, 9601))
      layout += std::string{static_cast<char>(m.Model), static_cast<char>(m.Column), static_cast<char>(m.Row)};
  // The expected bytes are built from the client's own edited layout, so the comparison below
  // would also pass with the wall absent from both. This check rules that out.
  EXPECT_NE(layout.find(std::string{1, 50, 70}), std::string::npos);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x93\x05" + WordToBytes(9601) + layout});
  // The verdict; a refusal asks again.
  Dispatch(U8(6) + U8(1));
  Dispatch(U8(6) + U8(2));
  EXPECT_EQ(FNotices, (std::vector<std::string>{"布置总坛成功", "布置总坛失败"}));
  EXPECT_EQ(Sent(), std::vector<std::string>{kToEditor + WordToBytes(9601)});
}

TEST_F(HeadquartersEditorStage, CancelSendsItsCodeAndShowsTheGroundAgain) {
  OpenEditor({{1, 5}});
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->SelectWorkPlace(0);
  V().PlaceCurrentModel(50, 70);
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FClose->OnPress(0, 0);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 6);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x93\x07"});
  // The wall was placed in the edited layout, so after the cancel it must not turn up in slot 2.
  for (const TFep_Module& m : V().Layouts().Slot(2)) EXPECT_FALSE(m.Model == 1 && m.Column == 50 && m.Row == 70);
}

TEST_F(HeadquartersEditorStage, AnotherMemberAtTheEditorIsNamed) {
  Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->AddPlayer(4242));
  p->SetName("Mei");
  // The scene is set to editing by hand, so that the return to kind 6 can be seen. For the unknown
  // id 4243 the message is dropped whole and the kind stays 7.
  wb_SceneCtrl->FSceneKind = 7;
  Dispatch(U8(5) + U8(2) + WordToBytes(4243) + WordToBytes(0));
  EXPECT_TRUE(FNotices.empty()) << "an unknown player";
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 7);
  Dispatch(U8(5) + U8(2) + WordToBytes(4242) + WordToBytes(0));
  EXPECT_EQ(FNotices, std::vector<std::string>{"Mei正在布置总坛"});
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 6);
}

TEST_F(HeadquartersEditorStage, OnTheNamedGroundsTheSchemesTakeThePlaceOfUndoAndPickUp) {
  OnGround(9610);
  OpenEditor({{98, 3}});
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  EXPECT_FALSE(SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FPageUp->Visible);
  EXPECT_FALSE(SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FPageDown->Visible);
  // Nine rows fit one page, so both page buttons are hidden, unlike with the eleven rows of map
  // 9601.
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FList->Items.size(), 9u);
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FTools[1]->OnPress(0, 0);  // save
  ASSERT_NE(wb_ChooseForm, nullptr);
  EXPECT_EQ(wb_ChooseForm->TitleLabel->Caption, "《储存总坛布置:巽风》");
  EXPECT_EQ(V().FEditMode, TFep_KDraw::kSaveScheme);
  EXPECT_EQ(wb_ChooseForm->SecondEditor->Text, "清除总坛布置") << "the first scheme is picked at once";
  wb_ChooseForm->Cancel();
  // On 9611 the load button's dialog names 光明顶.
  OnGround(9611);
  // The window is still the one opened on 9610, since cancelling the dialog leaves the editor
  // open. The title nevertheless names 9611's ground, so it is made from the map at the time of
  // the press.
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FTools[3]->OnPress(0, 0);
  ASSERT_NE(wb_ChooseForm, nullptr);
  EXPECT_EQ(wb_ChooseForm->TitleLabel->Caption, "《读取总坛布置:光明顶》");
  EXPECT_EQ(wb_ChooseForm->RedLabel->Caption, "清除总坛布置");
  EXPECT_EQ(wb_ChooseForm->RedLabel->Left, 79);
  wb_ChooseForm->Cancel();
}

TEST_F(HeadquartersEditorStage, SavingWritesTheSchemeAndSendsTheLayout) {
  OnGround(9609);
  OpenEditor({{98, 3}});
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->SelectWorkPlace(0);
  V().PlaceCurrentModel(120, 110);
  V().PlaceCurrentModel(121, 110);
  // Two walls were placed out of a stock of three.
  ASSERT_EQ(Stock(98), 1);
  Sent();
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FTools[1]->OnPress(0, 0);
  PickScheme(3);
  wb_ChooseForm->SecondEditor->SetText("东墙");
  wb_ChooseForm->OK();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  std::string file;
  ASSERT_TRUE(ReadWholeFile(SchemeFile(), file));
  // The numbers fit 90 names of 33 bytes followed by 90 blocks of 9,000: 2,970 + 90 × 9,000 =
  // 812,970. The block read below starts at 2,970 + 33 × 9,000 = 299,970, and its name at 33 × 33.
  // A change of any of these sizes makes saved files unreadable at the old places.
  ASSERT_EQ(file.size(), 812'970u);
  // In the file an object takes six bytes, three words with the low byte first, while the request
  // sends the same object in three. The zeros after the second wall show that no third one was
  // stored.
  const std::string walls = std::string{98, 0, 120, 0, 110, 0} + std::string{98, 0, 121, 0, 110, 0};
  EXPECT_EQ(file.substr(299'970, 12), walls);
  EXPECT_EQ(file.substr(299'982, 6), std::string(6, '\0'));
  // The name begins with its length: 东墙 is two characters, 4 bytes in GBK.
  EXPECT_EQ(file.substr(33 * 33, 1), U8(4));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x93\x05" + WordToBytes(9609) + kTwoWalls}));
}

TEST_F(HeadquartersEditorStage, LoadingIsRefusedWithoutTheStockAndElseReplacesTheLayout) {
  TZoneSchemes schemes;
  // Stored as scheme 2 of ground index 1, which is where the editor on 9607 looks when scheme 2 is
  // picked below.
  schemes.SetEntries(1, 2, {{0, 98, 120, 110}, {0, 98, 121, 110}});
  ASSERT_TRUE(ForceDirectories(wb_ProgramFolder + "prlfile"));
  ASSERT_TRUE(schemes.Save(wb_ProgramFolder + "prlfile\\Altar.dat"));
  OnGround(9607);
  OpenEditor({{98, 1}});
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->SelectWorkPlace(0);
  V().PlaceCurrentModel(120, 110);
  ASSERT_EQ(Stock(98), 0);
  Sent();
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FTools[3]->OnPress(0, 0);
  PickScheme(2);
  // The scheme needs two walls and the player has one in all, the one already placed, with none
  // left in stock: 1 - 2 = -1. Picking shows this shortage, and OK then refuses, puts the row back
  // to 0 and keeps the editor open.
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FList->Items[0], std::string("石墙") + std::string(8, ' ') + "-1") << "the preview";
  wb_ChooseForm->OK();
  EXPECT_EQ(FNotices, std::vector<std::string>{"原料不够"});
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FList->Items[0], std::string("石墙") + std::string(8, ' ') + "0");
  EXPECT_TRUE(Sent().empty());
  // With one more in stock the scheme replaces the layout and is sent.
  V().SetStock(98, 1);
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FTools[3]->OnPress(0, 0);
  PickScheme(2);
  wb_ChooseForm->OK();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneWorkForm), nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x93\x05" + WordToBytes(9607) + kTwoWalls}));
  // A scheme never saved is empty: loading it sends no object.
  OpenEditor({});
  SessionSlot(&TOrgsState::wb_ZoneWorkForm)->FTools[3]->OnPress(0, 0);
  PickScheme(4);
  wb_ChooseForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x93\x05" + WordToBytes(9607)});
}

TEST_F(HeadquartersEditorStage, TheStoreListsTheRecordsOfTheOwnMap) {
  // Five bytes for each record: a code and two words. The message puts the map's number and four
  // more bytes before them.
  const std::string records = U8(75) + WordToBytes(4) + WordToBytes(1) + U8(2) + WordToBytes(9) + WordToBytes(0) + U8(200) + WordToBytes(1) + WordToBytes(0);
  Dispatch(U8(7) + WordToBytes(9602) + std::string(4, '\0') + records);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneStoreForm), nullptr) << "another map's store";
  Dispatch(U8(7) + WordToBytes(9601) + std::string(4, '\0') + records);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ZoneStoreForm), nullptr);
  EXPECT_TRUE(wb_MenuHandler->OnStack(SessionSlot(&TOrgsState::wb_ZoneStoreForm)));
  const std::vector<std::string> rows = SessionSlot(&TOrgsState::wb_ZoneStoreForm)->FList->Items;
  ASSERT_EQ(rows.size(), 2u) << "code 200 takes a row but names nothing";
  EXPECT_EQ(rows[1].substr(0, 4), "木墙");
  // The record (75, 4, 1) shows 4 and then 3, which is 4 less 1. The columns are padded to 20, 14
  // and 14 bytes; the name takes 8 of the first 20.
  EXPECT_EQ(rows[0], std::string("木制城门") + std::string(12, ' ') + "4" + std::string(13, ' ') + "3" +
                         std::string(13, ' '));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneStoreForm)->FRows[2].Code, 200);
  // An open window keeps its rows.
  Dispatch(U8(7) + WordToBytes(9601) + std::string(4, '\0') + U8(1) + WordToBytes(7) + WordToBytes(0));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneStoreForm)->FList->Items, rows);
  SessionSlot(&TOrgsState::wb_ZoneStoreForm)->FClose->OnPress(0, 0);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ZoneStoreForm), nullptr);
}

TEST_F(HeadquartersEditorStage, CabinetsAndBedsAnswerTheirClicks) {
  TFep_NPCModule* locked = V().Layouts().ModuleObject(72);
  ASSERT_NE(locked, nullptr);
  ASSERT_EQ(ClientUiInput().MapObjectKind(locked), TUiMapObject::HeadquartersModule);
  ClientUiInput().ClickMapObject(locked);
  // The byte 0 stands for this cabinet, and 1 below for the other. It is added apart because a
  // zero inside the literal would end it without the explicit length.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x93\x09", 2) + '\0'});
  // The last byte is the verdict: 1 refuses with a notice and opens no menu, 0 opens it.
  Dispatch(U8(9) + U8(0) + U8(1));
  EXPECT_EQ(FNotices, std::vector<std::string>{"你无权使用此柜"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_BoxSelectMenu), nullptr);
  Dispatch(U8(9) + U8(0) + U8(0));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_BoxSelectMenu), nullptr);
  TFep_BoxSelectMenu* menu = SessionSlot(&TOrgsState::wb_BoxSelectMenu);
  Dispatch(U8(9) + U8(0) + U8(0));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_BoxSelectMenu), menu) << "one menu at most";
  EXPECT_EQ(menu->FList->Items, (std::vector<std::string>{"储存物品", "领取物品", "取消"}));
  const TPoint o = menu->FList->ScreenOrigin();
  // One cell height below the first row lands in the second, 领取物品, whose index 1 is the last byte
  // sent. Choosing also closes the menu, so the pointer taken above must not be used afterwards.
  menu->FList->MouseDown(0, o.X + 2, o.Y + 10 + menu->FList->CellHeight + 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x93\x0A\x01"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_BoxSelectMenu), nullptr);
  // The unlocked cabinet, and a bed's question.
  ClientUiInput().ClickMapObject(V().Layouts().ModuleObject(73));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x93\x09\x01"});
  // The click only sends the request; no 180/9 has answered it yet, and FCabinetKind is still 0.
  EXPECT_EQ(V().FCabinetKind, 0);
  // Cleared first, so that the check after the click proves that the bed itself set the question's
  // handler.
  wb_OKCancelForm->OnConfirm = nullptr;
  ClientUiInput().ClickMapObject(V().Layouts().ModuleObject(34));
  ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
  wb_OKCancelForm->OnConfirm(true, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x94\x06"});
}

}  // namespace
