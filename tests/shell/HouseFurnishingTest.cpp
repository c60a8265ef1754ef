// Furnishing the demo's house in the game stage: the pieces (187/3) and the store
// (187/4) of the house the player stands in, the start answers and the result of
// furnishing (187/1, 187/2) with the furnishing window's buttons, the editor's
// presses, and the clicks on the pieces by the house's holder and by a visitor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "support/AnswerBoxes.h"
#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "features/houses/HouseFurnishing.h"
#include "features/houses/HouseView.h"
#include "features/houses/Wix_homeHandle.h"
#include "fixtures/DemoHouse.h"
#include "fixtures/DemoScene.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "shell/stage/GameInputSeams.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "features/houses/HousesState.h"

namespace {

// The map number the furnishing messages must carry to count as being about this house; the tests
// use kHouse + 1 as the other map, whose messages must change nothing.
constexpr uint16_t kHouse = fixtures::kDemoHouseMap;

// Each test starts with the player standing in the demo house, with the demo's files in a
// temporary folder. Server messages go in through Dispatch, and their effect is read from the
// session's window slots, wb_HouseDraw, Notices(), Sent() and the error log.
struct HouseFurnishing : OthersFixture {
  TTempFolder tmp;
  std::string savedData, savedProgram;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;
  // The error log, in the test's folder.
  TFileLog errors;
  TFileLog* savedErrors = nullptr;

  // The folders are switched before LoadModelPacks and Enter, so both run against the demo's
  // files. Enter comes last, when the log and the sink are already in place to record what
  // entering reports.
  void SetUp() override {
    OthersFixture::SetUp();
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoScene(tmp.Real(), why)) << why;
    savedData = wb_DataFolder;
    savedProgram = wb_ProgramFolder;
    wb_DataFolder = wb_ProgramFolder = tmp.Client();
    ASSERT_NE(wb_HouseDraw, nullptr);
    wb_HouseDraw->LoadModelPacks();
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
    errors.SetFileName(tmp.Client() + "ErrorLog", "log");
    errors.Open();
    savedErrors = wb_ErrorLog;
    wb_ErrorLog = &errors;
    Enter(kHouse);
  }
  // The log pointer and the sink refer to members of this fixture, so both are put back before the
  // members are destroyed; later tests would otherwise write through dangling references.
  void TearDown() override {
    wb_ErrorLog = savedErrors;
    SetNotBuiltSink(savedSink);
    wb_DataFolder = savedData;
    wb_ProgramFolder = savedProgram;
    OthersFixture::TearDown();
  }
  // The role's map number is set as well as the scene, because the two are separate: a test below
  // changes the number alone and gets a different answer from the pieces message.
  void Enter(uint16_t map) {
    Own().SetMapNo(map);
    Own().SetX(fixtures::kDemoHouseX);
    Own().SetY(fixtures::kDemoHouseY);
    wb_SceneCtrl->EnterScene(map);
  }
  TQOR_KBuildingNPC& L() { return wb_HouseDraw->Layouts(); }
  // Searches the whole log file, so a line written earlier in the same test also counts as a
  // match.
  bool ErrorLogged(const std::string& part) const { return Slurp(errors.FileName()).find(part) != std::string::npos; }
  // One piece as it travels: three raw bytes, the first being the piece number. The layout sent
  // back on finishing uses the same form.
  static std::string Triple(uint8_t a, uint8_t b, uint8_t c) { return std::string{char(a), char(b), char(c)}; }
  // The demo's pieces: a cabinet, a bed, a bear rug and a buying stall.
  void Pieces() {
    // The order of the triples is the order of the pieces: the cabinet is FurnitureModel(1) and
    // Module(0), the stall FurnitureModel(4) and Module(3).
    Dispatch(187, U8(3) + U8(1) + U8(0) + Triple(1, 18, 19) + Triple(25, 22, 19) + Triple(69, 20, 21) +
                      Triple(17, 22, 24));
  }
  // Builds the permitted start: result 1, a count of two store entries (kind 13 twice, kind 15
  // four times), then the held pieces as triples up to the end of the message.
  void StartFurnishing(const std::string& held = "") {
    Dispatch(187, U8(1) + U16(kHouse) + U8(1) + U8(2) + U8(13) + U16(2) + U8(15) + U16(4) + held);
  }
  // A press on a piece as the router hands it on.
  void PressPiece(int32_t index) {
    TQOR_NPCModule& m = L().Module(index);
    // A failed ASSERT returns from this helper only; the calling test goes on without the click.
    ASSERT_EQ(ClientUiInput().MapObjectKind(&m), TUiMapObject::HouseModule);
    ClientUiInput().ClickMapObject(&m);
  }
  // Tenant 0 means the house is not let. With a tenant set, the owner loses the holder's rights,
  // as the clicks test shows.
  void SetHolder(uint32_t owner, uint32_t tenant) {
    wb_HomeHandle->FOwnerId = owner;
    wb_HomeHandle->FTenantId = tenant;
  }
};

TEST_F(HouseFurnishing, ThePiecesOfTheHouseAreShownStoredAndPlacedAgain) {
  Pieces();
  EXPECT_EQ(HouseView().FurnitureModel(1), 1);
  EXPECT_EQ(HouseView().FurnitureModel(4), 17);
  // The four pieces split over two layers, three on one and a single piece on the other.
  EXPECT_EQ(wb_HouseDraw->Layer(1).Count, 3);
  EXPECT_EQ(wb_HouseDraw->Layer(0).Count, 1);
  // Module counts from 0, so 1 is the bed and 2 the bear rug.
  EXPECT_TRUE(L().Module(1).FClickable);
  EXPECT_FALSE(L().Module(2).FClickable) << "the rug";
  // Out into the village and back: the house shows them again.
  Enter(static_cast<uint16_t>(fixtures::kDemoSceneMap));
  Enter(kHouse);
  EXPECT_EQ(wb_HouseDraw->Layer(1).Count, 3);
  // No pieces message was sent after coming back, so the bed can only come from the layout stored
  // for the house.
  EXPECT_EQ(HouseView().FurnitureModel(2), 25);
}

// The pieces come with the house kind: its object set for the floor the player stands
// on; a kind without a set (0, above 20) keeps the set the house shows.
TEST_F(HouseFurnishing, ThePiecesLoadTheObjectSetOfTheirKindAndFloor) {
  // The expected set depends on the floor, which follows from the parity of the map number: odd
  // maps take the first number of each pair below.
  const bool first = kHouse % 2 != 0;
  // The order of the rows matters. Kinds 0 and 21 follow kind 9 and expect its set again, which
  // proves that they load nothing; on an odd map the sets run 23001, 23006, 23006, 23006, 24007.
  // Kind 19 then shows that a valid kind still switches.
  const struct {
    uint8_t Kind;
    int32_t Set;
  } rows[] = {{1, first ? 23001 : 23002}, {9, first ? 23006 : 23038}, {0, first ? 23006 : 23038},
              {21, first ? 23006 : 23038}, {19, first ? 24007 : 24026}};
  for (const auto& r : rows) {
    SCOPED_TRACE(int(r.Kind));
    Dispatch(187, U8(3) + U8(r.Kind) + U8(0) + Triple(1, 18, 19));
    EXPECT_EQ(wb_SceneCtrl->FHouseObjectSet, r.Set);
  }
}

TEST_F(HouseFurnishing, PiecesForNoHouseOrAHouseWithoutASlotAreDropped) {
  Enter(static_cast<uint16_t>(fixtures::kDemoSceneMap));
  Pieces();
  EXPECT_TRUE(ErrorLogged("OnFurnitureObjects"));
  // Only the role's number changes here, without entering a scene: this map passes as a house, but
  // no layout slot belongs to it, hence the other log line.
  Own().SetMapNo(23060);
  Pieces();
  EXPECT_TRUE(ErrorLogged("has no layout slot"));
  // Neither message may leave a piece behind, whichever slot it might have reached.
  for (int32_t s = 0; s < TQOR_KBuildingNPC::kSlots; ++s) EXPECT_EQ(L().Slot(s)->Pieces(), 0);
}

TEST_F(HouseFurnishing, TheStoreWindowListsTheKnownKindsPadded) {
  std::string entries;
  // Kind 2 sits between valid kinds to show that an unknown entry is skipped and the ones after it
  // are still read: 69 becomes row 1 and 17 row 2.
  for (const auto& [kind, amount] : std::vector<std::pair<uint8_t, uint16_t>>{{1, 2}, {2, 5}, {69, 3}, {17, 12}})
    entries += U8(kind) + U16(amount);
  Dispatch(187, U8(4) + U16(kHouse + 1) + entries);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeStoreForm), nullptr) << "another map's store";
  Dispatch(187, U8(4) + U16(kHouse) + entries);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeStoreForm), nullptr);
  const std::vector<std::string> rows = SessionSlot(&THousesState::wb_HomeStoreForm)->FList->Items;
  ASSERT_EQ(rows.size(), 3u) << "kind 2 names no furniture";
  // Widths are in bytes, two to a Chinese character: the name's 10 bytes and 10 spaces fill a
  // column of 20, and each amount fills 14, here one digit and 13 spaces.
  EXPECT_EQ(rows[0], std::string("大型置物柜") + std::string(10, ' ') + "2" + std::string(13, ' ') + "2" +
                         std::string(13, ' '));
  EXPECT_EQ(rows[2].substr(0, 20), std::string("收购摊") + std::string(14, ' '));
  EXPECT_EQ(rows[2].substr(20), "12" + std::string(12, ' ') + "12" + std::string(12, ' '));
  // A second message only refreshes the open window.
  Dispatch(187, U8(4) + U16(kHouse) + entries);
  // Three rows, not six: the refresh replaces the list instead of adding to it.
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeStoreForm)->FList->Items.size(), 3u);
  // More than 77 entries: the rest are dropped with a log line.
  SessionSlot(&THousesState::wb_HomeStoreForm)->Close();
  std::string many;
  // Eighty entries are three more than the window takes, so 77 stay.
  for (int i = 0; i < 80; ++i) many += U8(1) + U16(1);
  Dispatch(187, U8(4) + U16(kHouse) + many);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeStoreForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeStoreForm)->FList->Items.size(), 77u);
  EXPECT_TRUE(ErrorLogged("past the 77th"));
  // Scrolling up at the top must stop at 0 and not go negative.
  SessionSlot(&THousesState::wb_HomeStoreForm)->ScrollUp();
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeStoreForm)->FScroll, 0);
}

TEST_F(HouseFurnishing, TheStartOpensTheWindowWithTheKindsAndTheHeldPieces) {
  Pieces();
  // One valid held piece is followed by the numbers 0 and 121, just outside the accepted range;
  // each is dropped with its own log line and the valid one is kept.
  StartFurnishing(Triple(1, 18, 19) + Triple(0, 1, 1) + Triple(121, 1, 1));
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeWorkForm), nullptr);
  // Scene kind 9 stands while the player furnishes; 8 is the value in the house otherwise.
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 9);
  EXPECT_EQ(Notices().back(), "警告!重新布置或搬移,家俱授权使用名单需重新设定");
  const std::vector<std::string>& rows = SessionSlot(&THousesState::wb_HomeWorkForm)->FList->Items;
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[0], "大型置物柜  0") << "the stored cabinet was taken again";
  EXPECT_EQ(rows[3], std::string("书架") + std::string(8, ' ') + "0");
  EXPECT_EQ(rows[6], "雕花木纹床  0");
  // Row index is kind less one, so kind 13 is row 12 with the amount 2 from the start message. The
  // name column is 12 bytes: 8 for the name and 4 spaces.
  EXPECT_EQ(rows[12], std::string("红桧木桌") + std::string(4, ' ') + "2");
  ASSERT_EQ(L().HeldItems().size(), 1u);
  EXPECT_EQ(L().HeldItems()[0].Model, 1);
  EXPECT_TRUE(ErrorLogged("piece number 0 dropped"));
  EXPECT_TRUE(ErrorLogged("piece number 121 dropped"));
  // The working layout holds the four placed pieces; the held one is counted apart, in HeldItems.
  EXPECT_EQ(L().Working().Pieces(), 4);
}

TEST_F(HouseFurnishing, OtherAnswersOfTheStart) {
  // Result 2 carries only the id of the player who is furnishing, so the id must be known for the
  // notice to name him.
  Known(20001, "阿福");
  Dispatch(187, U8(1) + U16(kHouse) + U8(2) + U32(20001));
  EXPECT_EQ(Notices().back(), "阿福正在布置家");
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 8);
  Dispatch(187, U8(1) + U16(kHouse) + U8(3));
  EXPECT_EQ(Notices().back(), "您并非屋主及租主,无权布置");
  // Both messages below name kHouse + 1, one refusing and one permitting; the count catches a
  // notice from either.
  const size_t shown = Notices().size();
  Dispatch(187, U8(1) + U16(kHouse + 1) + U8(3));
  Dispatch(187, U8(1) + U16(kHouse + 1) + U8(1) + U8(0));
  EXPECT_EQ(Notices().size(), shown) << "answers about another map";
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeWorkForm), nullptr);
}

TEST_F(HouseFurnishing, TheWindowsButtonsFinishAndCancel) {
  Pieces();
  StartFurnishing();
  // Reading the sent messages also empties them, so the comparison below sees only what finishing
  // sends.
  Sent();
  // The finish button asks first; OK sends the layout.
  wb_OKCancelForm->OnConfirm = nullptr;
  SessionSlot(&THousesState::wb_HomeWorkForm)->FTools[0]->OnPress({}, 0);
  ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
  // Pressing finish alone changes nothing yet; the furnishing ends when the question is answered.
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 9);
  wb_OKCancelForm->OnConfirm(true, 0);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeWorkForm), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 8);
  // The pieces were not moved, so the finish request repeats the triples of Pieces() byte for byte
  // and in the same order.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9D\x02" + Triple(1, 18, 19) + Triple(25, 22, 19) + Triple(69, 20, 21) +
                                             Triple(17, 22, 24)});
  Dispatch(187, U8(2) + U8(1));
  EXPECT_EQ(Notices().back(), "布置玩家的家成功");

  // The close button cancels.
  StartFurnishing();
  Sent();
  SessionSlot(&THousesState::wb_HomeWorkForm)->FClose->OnPress({}, 0);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeWorkForm), nullptr);
  // Cancelling sends the bare request, without a layout.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9D\x03"});
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 8);
}

TEST_F(HouseFurnishing, TheKindListPutsTheSelectedKindInHandWhileTheToolPlaces) {
  StartFurnishing();
  TQOR_HomeWorkForm& w = *SessionSlot(&THousesState::wb_HomeWorkForm);
  w.FList->Selected = 2;  // the third row of the second page: kind index 12
  w.PageDown();
  EXPECT_EQ(w.FList->Selected, -1) << "paging clears the selection";
  w.FList->Selected = 2;
  // The selection takes effect while the list is drawn, so setting Selected alone puts nothing in
  // hand.
  w.FList->Draw(*wb_MenuHandler);
  EXPECT_EQ(wb_HouseDraw->FModel.Id, 49);
  EXPECT_TRUE(wb_HouseDraw->FToolActive);
  // The move tool keeps what it carries.
  w.FTools[3]->OnPress({}, 0);
  w.FList->Selected = 3;
  w.FList->Draw(*wb_MenuHandler);
  // Another row is selected, yet the model stays 49: in tool mode 2 the list no longer decides
  // what is in hand.
  EXPECT_EQ(wb_HouseDraw->FModel.Id, 49);
  EXPECT_EQ(wb_HouseDraw->FToolMode, 2);
}

TEST_F(HouseFurnishing, ClicksOnPiecesByTheHolderAndByAVisitor) {
  Pieces();
  // The cabinet and the stall answer anyone alike; the bed asks only its holder. The last row is
  // the trap: the own character owns the house, but tenant 1 makes him a visitor.
  const struct {
    const char* Who;
    uint32_t Owner, Tenant;
    int32_t Piece;
    std::vector<std::string> Sent;
    bool Asked;
  } cases[] = {
      {"anyone at the cabinet of piece 0", 1, 0, 0, {"\x9D\x05\x01"}, false},
      {"anyone at the buying stall", kOwn, 0, 3, {"\x9E\x10"}, false},
      {"a visitor at the bed", 1, 0, 1, {"\x9E\x22"}, false},
      {"the owner at the bed", kOwn, 0, 1, {}, true},
      {"the tenant at the bed", 1, kOwn, 1, {}, true},
      {"the owner of a rented house at the bed", kOwn, 1, 1, {"\x9E\x22"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Who);
    DeclineEveryBox();  // the question of the case before, declined
    Sent();
    SetHolder(c.Owner, c.Tenant);
    // Cleared before the press, so a callback found afterwards must come from this click.
    wb_OKCancelForm->OnConfirm = nullptr;
    PressPiece(c.Piece);
    EXPECT_EQ(Sent(), c.Sent);
    EXPECT_EQ(wb_OKCancelForm->OnConfirm != nullptr, c.Asked);
  }
  // The holder's question: OK rests.
  SetHolder(kOwn, 0);
  PressPiece(1);
  AnswerQuestion(*wb_OKCancelForm, true);
  // The holder's request differs from the visitor's in its second byte: 0x23 here, 0x22 for the
  // visitor's click above.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9E\x23"});
  // The fee questions of the server answer through the furniture's callbacks.
  Dispatch(188, U8(38) + U32(50));
  AnswerQuestion(*wb_OKCancelForm, true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9E\x24"});
  Dispatch(188, U8(39) + U32(50));
  AnswerQuestion(*wb_OKCancelForm, false);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
