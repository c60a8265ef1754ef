// The furniture layouts of the houses: the slots of the house maps, the stored layout
// placed again on entering, the placement rules of the editor, the stall limits and
// the 120 pieces, stock, delete and move over stacked pieces, undo, and the messages
// of furnishing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/Folders.h"
#include "engine/util/GameNotice.h"
#include "fixtures/HousePackWriter.h"
#include "fixtures/MrgWriter.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "scene/QOR_KBuildingNPC.h"
#include "scene/QOR_KDraw.h"
#include "support/TempFolder.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

using fixtures::THouseModel;
using TSpot = TQOR_KBuildingNPC::TSpot;

constexpr int32_t kFirstFloor = 23001;   // slot 2, floor 17..23 x 18..25
constexpr int32_t kSecondFloor = 23002;  // slot 4, the same floor
// Each number is the first of its piece's variants, and turning goes on to the next number: 1 to 2
// for the cabinet, 41 to 42 for the first screen.
constexpr uint16_t kCabinet = 1, kBuyStall = 17, kSellStall = 21, kTable = 49, kRug = 69, kTurning = 41,
                   kNeverPlaced = 45;

// Answers the question which house stands on a map, so that LoadHouse gets a house kind without a
// real plot. Session comes before House because House is built from Session.Modules; the lambda
// holds this, so the object must stay where it was built.
struct TLayoutHouseLinks {
  uint8_t Kind = 1;
  TModuleSession Session;
  const TEventAnswer<THouseOfMapAsked> House{Session.Modules, [this](THouseOfMapAsked& e) { e.Kind = Kind; }};
};

// Models 0..77: every piece one picture on its anchor; cabinets 2 x 2, stalls and
// tables 2 x 1, rugs 2 x 2 floor coverings; the first screen cannot stand (it turns to
// the second), the wooden screens never can.
std::vector<THouseModel> Models() {
  // The index is the model number, so 78 entries give models 0 to 77, and number 0 stays an empty
  // definition.
  std::vector<THouseModel> m(78);
  // Gives every model a plain 1 x 1 definition first; the loops below then overwrite ranges of it,
  // so this one has to run before them.
  for (size_t i = 1; i < m.size(); ++i) m[i] = THouseModel{0, 1, 1, {{1, 0, 0}}};
  for (size_t i = 1; i <= 4; ++i) m[i] = THouseModel{0, 2, 2, {{2, 0, 0}}};
  for (size_t i = 17; i <= 24; ++i) m[i] = THouseModel{0, 2, 1, {{3, 0, 0}}};
  for (size_t i = 49; i <= 52; ++i) m[i] = THouseModel{0, 2, 1, {{3, 0, 0}}};
  // Placement 7 marks a floor covering. A rug has two parts, so one rug adds two entries to the
  // floor layer.
  for (size_t i = 69; i <= 74; ++i) m[i] = THouseModel{7, 2, 2, {{4, 0, 0}, {4, -1, 0}}};
  // Placement 2 on model 41 alone lets a try at placing move on to 42, which can stand. The wooden
  // screens carry 3 on all four variants, so moving on does not help them.
  m[41].Placement = 2;
  for (size_t i = 45; i <= 48; ++i) m[i].Placement = 3;
  return m;
}

// Runs the layouts inside a real view over packs in a temporary folder. The global folders,
// sender, message queues and notice sink are exchanged for the fixture's own and put back in
// TearDown, so a new global used here needs a saved copy too.
class HouseLayouts : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedData = wb_DataFolder;
    FSavedProgram = wb_ProgramFolder;
    wb_DataFolder = wb_ProgramFolder = FTmp.Client();
    FSavedSender = wb_MsgSender;
    wb_MsgSender = FSender.get();
    FSavedCommute = wb_Commute;
    wb_Commute = &FCommute;
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
    // Both packs have to be in place before Enter, since the view reads them when it is built.
    FTmp.Put("pic/Qor_Kbjs.pkb", fixtures::BuildPictureProperties({{1, 1, 1, 0}, {2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0}}));
    FTmp.Put("pic/Qor_Kcbs.pkb", fixtures::BuildModelDefinitions(Models()));
    FOwn = AddOwn(5);
    Enter(kFirstFloor);
  }
  void TearDown() override {
    // The view goes first, while the folders, sender and queues it was built with are still set.
    FView.reset();
    SetNoticeSink(FSavedSink);
    wb_Commute = FSavedCommute;
    wb_MsgSender = FSavedSender;
    wb_DataFolder = FSavedData;
    wb_ProgramFolder = FSavedProgram;
    WorldFixture::TearDown();
  }
  // The own figure enters Map as the scene controller lets it.
  void Enter(int32_t Map) {
    // The view is built once and kept from one Enter to the next, because the stored layouts live
    // in it; a new view would forget the pieces of the other houses. It must also exist before L()
    // is called.
    if (!FView) FView = std::make_unique<TQOR_KDraw>();
    FOwn->SetMapNo(static_cast<uint16_t>(Map));
    wb_SceneCtrl->FMapNo = static_cast<uint16_t>(Map);
    L().EnterHouse(Map);
    FView->LoadHouse(static_cast<uint16_t>(Map));
    L().StoreModuleCount();
  }
  TQOR_KBuildingNPC& L() { return FView->Layouts(); }
  // Stock is kept by kind, not by model, with four models to a kind: table 49 belongs to kind
  // index (49 - 1) / 4 = 12.
  int32_t Stock(uint16_t Model) { return L().Kind(L().KindOf(Model)).Stock; }
  // Puts a model in hand without asking for stock and starts it at variant 0, so turns made
  // earlier in the test do not carry over.
  void Hold(uint16_t Model) {
    FView->SelectModel(Model);
    FView->FModel.Variant = 0;
  }
  // Starts furnishing with Stock of a few kinds and nothing holding items.
  void Start(std::vector<std::pair<uint8_t, uint16_t>> Stock = {{1, 5}, {5, 5}, {6, 5}, {13, 5}, {18, 5}},
             std::vector<TQOR_KBuildingNPC::THeldPiece> Held = {}) {
    // The pairs are kind number and amount, with kinds counted from 1: {13, 5} is five of the
    // tables 49 to 52. StartFurnishing raises a warning, so notices and messages are emptied
    // afterwards and a test sees only its own.
    L().StartFurnishing(Stock, Held);
    FNotices.clear();
    TakeSent();
  }
  // Empties both queues, the normal one first, so each call returns what was queued since the last
  // one. The order of the result says nothing about the order between the two queues.
  std::vector<std::string> TakeSent() {
    std::vector<std::string> out(FCommute.FNormalQueue.begin(), FCommute.FNormalQueue.end());
    out.insert(out.end(), FCommute.FPriorityQueue.begin(), FCommute.FPriorityQueue.end());
    FCommute.FNormalQueue.clear();
    FCommute.FPriorityQueue.clear();
    return out;
  }
  // Searching backwards from position 0 can match only at the start, so bytes after the expected
  // ones are not compared.
  static bool Begins(const std::string& Message, const std::string& Bytes) { return Message.rfind(Bytes, 0) == 0; }
  // Counts the pictures in the draw list, not the pieces: a rug counts twice, a cabinet once.
  int32_t DrawnPieces(int32_t Layer) const { return FView->Layer(Layer).Count; }
  // Drops the empty entries at the end but keeps a 0 between two pieces, so a gap left by a
  // removal would show in the comparison.
  std::vector<uint16_t> WorkingModels() const {
    std::vector<uint16_t> out;
    for (const auto& p : FView->Layouts().Working().Entries) out.push_back(p.Model);
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
  }

  TTempFolder FTmp;
  TLayoutHouseLinks FLinks;
  std::unique_ptr<TQOR_KDraw> FView;
  TOwnSender FSender;
  Twb_Commute FCommute;
  Twb_MsgSender* FSavedSender = nullptr;
  Twb_Commute* FSavedCommute = nullptr;
  TNoticeSink FSavedSink;
  std::vector<std::string> FNotices;
  std::string FSavedData, FSavedProgram;
  Twb_Man* FOwn = nullptr;
};

TEST_F(HouseLayouts, SlotsOfTheHouseMaps) {
  // The 23 series takes the even slots and the 24 series the odd ones: 23059 gives 2 * 59 = 118
  // and 24059 gives 119. Numbers from 60 up have no slot (-1), while a map of neither series gives
  // 0.
  const std::pair<int32_t, int32_t> cases[] = {{23001, 2},  {23002, 4},  {24001, 3},   {23000, 0},    {24059, 119},
                                               {23059, 118}, {23060, -1}, {24099, -1}, {12'345, 0}};
  for (const auto& [map, slot] : cases) EXPECT_EQ(TQOR_KBuildingNPC::SlotOfMap(map), slot) << map;
}

TEST_F(HouseLayouts, ThePiecesOfAHouseStayWithItsMapAndArePlacedAgainOnEntering) {
  // Receiving only stores the pieces; LoadHouse has to follow before they are drawn and block
  // cells.
  L().ReceivePieces(kFirstFloor, {{kCabinet, 20, 20}, {kRug, 21, 23}, {kTable, 22, 24}});
  FView->LoadHouse(kFirstFloor);
  EXPECT_EQ(DrawnPieces(1), 2);
  EXPECT_EQ(DrawnPieces(0), 2) << "the rug's two parts lie on the floor layer";
  // The 2 x 2 cabinet on (20, 20) covers columns 19 to 20 and rows 19 to 20. The rug on (21, 23)
  // covers (20, 22) in the same way and still leaves it open.
  EXPECT_TRUE(FView->IsBlockedCell(19, 19)) << "the cabinet's footprint reaches back from its anchor";
  EXPECT_FALSE(FView->IsBlockedCell(20, 22)) << "a rug blocks nothing";
  // Only standing pieces answer the mouse pick.
  EXPECT_EQ(L().PieceObject(0), &L().Module(0));
  EXPECT_EQ(L().PieceObject(1), nullptr);
  EXPECT_EQ(L().PieceObject(2), &L().Module(2));
  // Pieces are numbered 0 to 119, so 120 is the first index past the end.
  EXPECT_EQ(L().PieceObject(120), nullptr);

  // Another house shows its own (none), and coming back shows this one again.
  Enter(kSecondFloor);
  EXPECT_EQ(DrawnPieces(1), 0);
  EXPECT_EQ(L().StoredModel(0), 0);
  Enter(kFirstFloor);
  EXPECT_EQ(DrawnPieces(1), 2);
  EXPECT_EQ(L().StoredModel(0), kCabinet);
  EXPECT_EQ(L().StoredModel(2), kTable);
  EXPECT_EQ(L().Slot(2)->Count, 3);
  EXPECT_TRUE(FView->IsBlockedCell(19, 19));
}

TEST_F(HouseLayouts, AHouseWithoutASlotShowsNothingAndStoresNothing) {
  Enter(23061);
  EXPECT_EQ(L().FSlot, -1);
  L().ReceivePieces(23061, {{kCabinet, 20, 20}});
  FView->LoadHouse(23061);
  EXPECT_EQ(DrawnPieces(1), 0);
  EXPECT_EQ(L().StoredModel(0), 0);
  // Looks through every slot, so pieces for a map without one cannot have landed in another house.
  for (int32_t s = 0; s < TQOR_KBuildingNPC::kSlots; ++s) EXPECT_EQ(L().Slot(s)->Pieces(), 0) << s;
}

TEST_F(HouseLayouts, PlacementRules) {
  // C and R are the anchor, the last column and row covered, so a 2 x 2 piece on (17, 21) needs
  // column 16, outside the floor 17 to 23. On (19, 24) it covers (18, 24), a stair cell
  // downstairs. Rugs on (21, 21) and (22, 22) share cell (21, 21); on (23, 21) the second starts
  // at column 22 and they only touch.
  const struct {
    const char* What;
    int32_t Map;
    uint16_t Existing;
    int32_t EC, ER;
    uint16_t Model;
    int32_t C, R;
    bool Placeable;
  } cases[] = {
      {"inside the floor", kFirstFloor, 0, 0, 0, kCabinet, 20, 21, true},
      {"one column off the floor", kFirstFloor, 0, 0, 0, kCabinet, 17, 21, false},
      {"one row off the floor", kFirstFloor, 0, 0, 0, kCabinet, 20, 26, false},
      {"the last cells of the floor", kFirstFloor, 0, 0, 0, kCabinet, 23, 25, true},
      {"on the first floor's stairs", kFirstFloor, 0, 0, 0, kCabinet, 19, 24, false},
      {"the same cells upstairs", kSecondFloor, 0, 0, 0, kCabinet, 19, 24, true},
      {"two rugs overlapping", kFirstFloor, kRug, 21, 21, kRug, 22, 22, false},
      {"two rugs side by side", kFirstFloor, kRug, 21, 21, kRug, 23, 21, true},
      {"a table on a rug", kFirstFloor, kRug, 21, 21, kTable, 21, 21, true},
      {"a rug under a table", kFirstFloor, kTable, 21, 21, kRug, 21, 21, true},
      {"two tables overlapping", kFirstFloor, kTable, 21, 21, kTable, 22, 21, false},
      {"a screen that turns before it stands", kFirstFloor, 0, 0, 0, kTurning, 20, 20, true},
      {"a screen that never stands", kFirstFloor, 0, 0, 0, kNeverPlaced, 20, 20, false},
      {"nothing in hand", kFirstFloor, 0, 0, 0, 0, 20, 20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // Entering and starting anew for each row drops the piece placed by the row before.
    Enter(c.Map);
    Start();
    if (c.Existing) {
      Hold(c.Existing);
      L().PlaceAtCell(c.EC, c.ER);
      // Without the first piece on the floor, the rows about overlaps would test an empty room.
      ASSERT_EQ(L().Working().Pieces(), 1);
    }
    Hold(c.Model);
    EXPECT_EQ(L().CanPlaceAt(c.C, c.R), c.Placeable);
  }
  // The model in hand turns on as it is tried.
  Enter(kFirstFloor);
  Start();
  // CanPlaceAt is more than a question: a refusing model in hand is turned one variant on. 41
  // becomes 42, which fits, but 45 becomes 46, which is refused as well, and the turned model
  // stays in hand.
  Hold(kTurning);
  EXPECT_TRUE(L().CanPlaceAt(20, 20));
  EXPECT_EQ(FView->FModel.Id, kTurning + 1);
  Hold(kNeverPlaced);
  EXPECT_FALSE(L().CanPlaceAt(20, 20));
  EXPECT_EQ(FView->FModel.Id, kNeverPlaced + 1);
}

TEST_F(HouseLayouts, StallsAreLimitedByFloor) {
  Start();
  Hold(kBuyStall);
  L().PlaceAtCell(20, 20);
  // The cells are free and on the floor, so the limit of one stall is the one reason left for the
  // refusal.
  L().PlaceAtCell(22, 23);
  EXPECT_EQ(FNotices, std::vector<std::string>{"一楼收购摊只能布置一个"});
  EXPECT_EQ(L().FBuyStalls, 1);
  EXPECT_EQ(L().Working().Pieces(), 1);
  Hold(kSellStall);
  L().PlaceAtCell(22, 23);
  EXPECT_EQ(L().FSellStalls, 1) << "the selling stall counts apart";

  Enter(kSecondFloor);
  Start();
  Hold(kBuyStall);
  L().PlaceAtCell(20, 20);
  Hold(kSellStall);
  L().PlaceAtCell(22, 23);
  EXPECT_EQ(FNotices, (std::vector<std::string>{"二楼不能布置收购摊", "二楼不能布置贩卖摊"}));
  EXPECT_EQ(L().FBuyStalls, 0);
  EXPECT_EQ(L().FSellStalls, 0);
  EXPECT_EQ(L().Working().Pieces(), 0);
}

TEST_F(HouseLayouts, AStallRefusedForStockTakesItsCountBack) {
  // With no stock the placing fails after the stall was counted. Were the count not taken back,
  // the limit of one would refuse the stall placed further down.
  Start({});
  Hold(kBuyStall);
  L().PlaceAtCell(20, 20);
  EXPECT_EQ(L().FBuyStalls, 0);
  EXPECT_EQ(FView->FModel.Id, 0) << "out of stock: nothing in hand";
  L().AddStock(5, 1);
  Hold(kBuyStall);
  L().PlaceAtCell(20, 20);
  EXPECT_EQ(L().FBuyStalls, 1);
  EXPECT_EQ(L().Working().Pieces(), 1);
}

TEST_F(HouseLayouts, TheHundredAndTwentyFirstPieceIsRefused) {
  Start({{13, 5}});
  // Fills the list directly, past the checks for floor, overlap and stock: the pieces share one
  // cell far off the floor and the stock of five is untouched.
  for (int32_t i = 0; i < TQOR_KBuildingNPC::kPieces; ++i) L().AddWorkingPiece(kTable, 100, 100, 1, 1, true);
  // Taken after the filling, so the later comparison shows that the refused piece drew nothing.
  const int32_t drawn = DrawnPieces(1);
  Hold(kTable);
  L().PlaceAtCell(20, 20);
  EXPECT_EQ(FNotices, std::vector<std::string>{"布置物不能超过120件物品"});
  EXPECT_EQ(Stock(kTable), 5);
  EXPECT_EQ(DrawnPieces(1), drawn);
  EXPECT_EQ(L().Working().Pieces(), 120);
}

TEST_F(HouseLayouts, DeleteAndMoveOverACabinetHoldingItemsAndARug) {
  // Stored: the cabinet (entry 0, holding items) and a rug under it (entry 1).
  L().ReceivePieces(kFirstFloor, {{kCabinet, 21, 21}, {kRug, 21, 21}});
  FView->LoadHouse(kFirstFloor);
  // Names the cabinet on (21, 21) as holding items, by kind and anchor, which protects it from
  // being deleted or moved.
  Start({}, {{1, 21, 21}});
  ASSERT_EQ(WorkingModels(), (std::vector<uint16_t>{kCabinet, kRug}));
  EXPECT_EQ(Stock(kRug), 0);
  // (20, 20) is the far corner of both footprints, not their anchor. The refusal for the cabinet
  // does not end the search, so the rug below it is still removed.
  L().RemoveAt(20, 20);
  EXPECT_EQ(FNotices, std::vector<std::string>{"此家俱内尚有物品,不能删除"});
  EXPECT_EQ(WorkingModels(), std::vector<uint16_t>{kCabinet});
  EXPECT_EQ(Stock(kRug), 1) << "the rug went back to stock";
  EXPECT_EQ(DrawnPieces(0), 0);

  // Moving at the same cell takes the rug into hand; the cabinet stays.
  L().UndoLastStep();
  ASSERT_EQ(WorkingModels(), (std::vector<uint16_t>{kCabinet, kRug}));
  FNotices.clear();
  L().SetTool(2);
  // The same search as for deleting: the cabinet gives its notice and stays, the rug leaves the
  // floor and becomes the model in hand, and the tool mode goes on to 3.
  L().PickUpAt(21, 21);
  EXPECT_EQ(FNotices, std::vector<std::string>{"此家俱内尚有物品,不能编辑"});
  EXPECT_EQ(WorkingModels(), std::vector<uint16_t>{kCabinet});
  EXPECT_EQ(FView->FModel.Id, kRug);
  EXPECT_EQ(FView->FToolMode, 3);
}

TEST_F(HouseLayouts, TheEditorsPressPlacesAndUndoSwapsTheStepBackAndForth) {
  Start();
  // SelectKind counts from 0 while the stock list counts from 1, so 12 here is kind 13 there; its
  // first model is 12 * 4 + 1 = 49.
  L().SelectKind(12);  // the red tables
  ASSERT_EQ(FView->FModel.Id, kTable);
  ASSERT_TRUE(FView->FToolActive);
  int32_t x = 0, y = 0;
  FView->CellToPixel(21, 21, x, y);
  // CellToPixel gives scene pixels and the mouse is held in screen pixels, so the view's origin is
  // taken off.
  FView->SetMousePos(x - FView->FViewX, y - FView->FViewY);
  // A whole click with a tick while the button is down and one after it is let go must place one
  // piece and take one from the stock.
  L().EditorPress(false);
  L().EditorTick();
  L().EditorRelease();
  L().EditorTick();
  EXPECT_EQ(WorkingModels(), std::vector<uint16_t>{kTable});
  EXPECT_EQ(Stock(kTable), 4);
  // The undo goes back to before the press, stock and all; a second undo redoes it.
  L().UndoLastStep();
  EXPECT_TRUE(WorkingModels().empty());
  EXPECT_EQ(Stock(kTable), 5);
  EXPECT_EQ(DrawnPieces(1), 0);
  L().UndoLastStep();
  EXPECT_EQ(WorkingModels(), std::vector<uint16_t>{kTable});
  EXPECT_EQ(Stock(kTable), 4);
  EXPECT_EQ(DrawnPieces(1), 1);

  // An undone stall does not refuse the next one.
  Hold(kBuyStall);
  // The press marks the state the undo returns to, so the stall is placed between press and
  // release to belong to that step.
  L().EditorPress(false);
  L().PlaceAtCell(20, 24);
  L().EditorRelease();
  ASSERT_EQ(L().FBuyStalls, 1);
  L().UndoLastStep();
  // The stall count goes back with the step; left at 1 it would refuse the stall placed next.
  EXPECT_EQ(L().FBuyStalls, 0);
  Hold(kBuyStall);
  L().PlaceAtCell(20, 24);
  EXPECT_EQ(L().FBuyStalls, 1);
  EXPECT_TRUE(FNotices.empty());
}

TEST_F(HouseLayouts, TheRightPressTurnsThePieceInHand) {
  Start();
  L().SelectKind(0);
  L().EditorPress(true);
  EXPECT_EQ(FView->FModel.Id, kCabinet + 1);
  // Three more turns go from 2 to 3, to 4 and back to 1.
  for (int i = 0; i < 3; ++i) L().EditorPress(true);
  EXPECT_EQ(FView->FModel.Id, kCabinet) << "four variants round";
  L().SelectKind(0);
  EXPECT_EQ(FView->FModel.Id, kCabinet) << "the same kind again changes nothing";
  L().SelectKind(2);  // no stock of the bookcases
  EXPECT_EQ(FView->FModel.Id, 0);
}

TEST_F(HouseLayouts, StartingRecountsTheStockAsTheStoredPiecesAreTakenAgain) {
  L().ReceivePieces(kFirstFloor, {{kCabinet, 20, 20}, {kTable, 22, 24}, {kRug, 21, 23}});
  FView->LoadHouse(kFirstFloor);
  // Called directly because Start would clear the warning checked at the end. The list gives the
  // stock beside what already stands: two tables stay two although a third is placed, and kinds
  // not listed have none.
  L().StartFurnishing({{13, 2}}, {});
  EXPECT_EQ(Stock(kCabinet), 0);
  EXPECT_EQ(Stock(kRug), 0);
  EXPECT_EQ(Stock(kTable), 2);
  EXPECT_EQ(WorkingModels(), (std::vector<uint16_t>{kCabinet, kTable, kRug}));
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 9);
  EXPECT_EQ(FView->FModel.Id, 0);
  EXPECT_TRUE(L().HeldItems().empty());
  EXPECT_EQ(FNotices, std::vector<std::string>{"警告!重新布置或搬移,家俱授权使用名单需重新设定"});
}

TEST_F(HouseLayouts, FinishingSendsTheLayoutAndTheSuccessStoresIt) {
  Start();
  Hold(kCabinet);
  L().PlaceAtCell(20, 20);
  Hold(kBuyStall);
  L().PlaceAtCell(22, 24);
  L().ToggleOverlay();
  // (24, 22) lies one column past the floor's right edge at 23. The mask of the lived-in house
  // opens it, the one used while furnishing does not.
  EXPECT_TRUE(FView->IsBlockedCell(24, 22)) << "the editor's mask keeps the door shut";
  L().Finish();
  EXPECT_FALSE(FView->IsBlockedCell(24, 22)) << "back in the house the door is open";
  EXPECT_TRUE(FView->IsBlockedCell(20, 20)) << "and the new cabinet stands";
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // After 9D 02 each piece takes three bytes, model, column and row, in the order of the working
  // list.
  EXPECT_TRUE(Begins(sent[0], std::string{'\x9D', 2, kCabinet, 20, 20, kBuyStall, 22, 24}));
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 8);
  EXPECT_EQ(L().FBuyStalls, 0);
  EXPECT_EQ(L().StoredModel(0), 0) << "stored only once the server agrees";
  // A failure stores nothing but keeps the layout that was sent, so the success reported next can
  // still store it.
  L().FinishResult(false);
  EXPECT_EQ(L().StoredModel(0), 0);
  L().FinishResult(true);
  EXPECT_EQ(FNotices, (std::vector<std::string>{"布置玩家的家失败", "布置玩家的家成功"}));
  EXPECT_EQ(L().StoredModel(0), kCabinet);
  EXPECT_EQ(L().StoredModel(1), kBuyStall);
  EXPECT_TRUE(L().Module(0).FClickable);
  // Entering again rebuilds the draw list from the stored layout, which shows that both pieces
  // were really kept.
  Enter(kFirstFloor);
  EXPECT_EQ(DrawnPieces(1), 2);
}

TEST_F(HouseLayouts, CancellingSendsNineDThreeAndShowsTheStoredLayout) {
  L().ReceivePieces(kFirstFloor, {{kTable, 22, 24}});
  FView->LoadHouse(kFirstFloor);
  Start();
  Hold(kCabinet);
  L().PlaceAtCell(20, 20);
  // The stored table and the unsaved cabinet; after Cancel only the table is drawn.
  ASSERT_EQ(DrawnPieces(1), 2);
  L().Cancel();
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(Begins(sent[0], "\x9D\x03"));
  EXPECT_EQ(DrawnPieces(1), 1);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 8);
}

TEST_F(HouseLayouts, FurnishingIsAskedOnlyInAHouse) {
  L().RequestFurnish(0);
  // An argument of 23 sends nothing and gives no notice either: one message is queued, and the
  // notice list at the end holds just the refusal outside the house.
  L().RequestFurnish(23);
  std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(Begins(sent[0], "\x9D\x01"));
  // Changes the own figure's map alone; the scene still has the house number, so the check goes by
  // the figure.
  FOwn->SetMapNo(21000);
  L().RequestFurnish(0);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(FNotices, std::vector<std::string>{"需在家中才能布置"});
}

}  // namespace
