// The construction's share of the ships' message (186): the order taken (1), a hire
// offer (2) and its answer (3), the stage entry (4) with the builders (5) and the
// warehouse (6), a builder starting (7), giving up (8) and finishing (9), a part
// discarded (10), installed (11) or taken out (40), the captain leaving (12) and the
// end (13); and the requests the construction sends. A record cut short, a slot
// outside 1..4, a cell outside 1..42, a negative id or a ship index or echo of 128 or
// more loses the rest of its message; what was applied before stays.
#include <algorithm>
#include <memory>
#include <string>

#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/Ozm_DoShipItem.h"
#include "features/ships/ShipyardKit.h"
#include "features/ships/ShipTables.h"
#include "features/ships/ShipsState.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/ShipBuildRequests.h"
#include "net/requests/ShipsRequests.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

namespace ship_build_messages {

constexpr uint8_t kShipBuildCode = 186;
constexpr uint16_t kShipBuildMoney = 60;
constexpr int64_t kShipBuildRefundCeiling = 6'000'000;
constexpr uint8_t kShipBuildSceneKind = 5;

void ShipBuildNotice(const std::string& Text) { note_form::Notice(Text, 0); }

uint8_t ShipBuildBelow128(TPayloadReader& r, const char* Field) {
  const uint8_t v = r.U8(Field);
  if (v >= 128) r.Fail(Field, "128 or more");
  return v;
}

// The result indexes FBuilders without another check, so a slot outside 1..4 has to stop the
// reading here. Index 0 exists in the array but is no slot.
int32_t ShipBuildSlot(TPayloadReader& r) {
  const uint8_t slot = r.U8("a builder slot");
  if (slot < 1 || slot > TOzm_BuildShip::kBuilders) r.Fail("a builder slot", "outside 1..4");
  return slot;
}

uint8_t ShipBuildCell(TPayloadReader& r, bool ZeroAllowed) {
  const uint8_t cell = r.U8("a cell");
  if ((cell == 0 && !ZeroAllowed) || cell > TOzm_BuildShip::kCells) r.Fail("a cell", "outside 1..42");
  return cell;
}

// The shipyard's pending argument (the class ordered, or the own id of a rebuild),
// taken once.
int32_t TakeShipBuildArg() {
  TShipsState* state = ShipsState();
  if (!state) return 0;
  const int32_t arg = state->FShipyardArg;
  // Clearing it keeps a later message from using the same argument: a second take gives 0. The
  // stage entry reads it as the captain's id, OnShipOrderAccepted as a ship class.
  state->FShipyardArg = 0;
  return arg;
}

void OnBuildHiredAnswer(TSessionContext&, TOzm_BuildShip&, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  const std::string name = KnownPlayerName(r.NonNegative32("the player"));
  // The results are the numbers OnHireAnswer sends. A yes (1) passes without a notice, as does an
  // answer from a player whose name is not known.
  if (name.empty()) return;
  if (result == 2) ShipBuildNotice(name + "不答应");
  if (result == 3) ShipBuildNotice(name + "条件不足");
}

void OnBuildStageEntry(TSessionContext&, TOzm_BuildShip& b, TPayloadReader& r) {
  b.FShipIndex = ShipBuildBelow128(r, "the ship index");
  b.FShipClass = r.U8("the ship class");
  b.FShipName = r.Text8("the ship's name");
  // -1 means that no captain is known yet. After a hire offer the employer is already here, and
  // after an order the own id, so the pending argument is left alone in both cases.
  if (b.FCaptainId == -1) b.FCaptainId = TakeShipBuildArg();
  b.LoadPictures();
  b.EnterStage();
  // The cells come last because LoadPictures empties builders, cells and warehouse, and because a
  // bad cell stops the reading: by then the stage is already up.
  b.SetCells(r);
}

void OnBuildBuilders(TSessionContext&, TOzm_BuildShip& b, TPayloadReader& r) {
  while (!r.AtEnd()) {
    // An entry is six bytes: slot 1, player 4, part 1. Slot and player are read in statements of
    // their own because C++ leaves the order in which arguments are evaluated open.
    TPayloadReader entry = r.Sub(6, "a builder");
    const int32_t slot = ShipBuildSlot(entry);
    const int32_t player = entry.NonNegative32("the builder");
    b.FillBuilder(slot, player, entry.U8("the part"));
  }
}

void OnBuildWarehouse(TSessionContext&, TOzm_BuildShip& b, TPayloadReader& r) { b.SetWarehouse(r); }

// The test player != 0 matters while the own id is 0: without it a message about player 0 would
// count as the own one and start a time bar.
void OnBuildBuilderStarts(TSessionContext& S, TOzm_BuildShip& b, TPayloadReader& r) {
  const int32_t player = r.NonNegative32("the builder");
  const int32_t slot = ShipBuildSlot(r);
  b.FillBuilder(slot, player, r.U8("the part"));
  // Only the captain and the builder himself see the time bar.
  if (b.IsCaptain(S.OwnId()) || (player == S.OwnId() && player != 0))
    if (TOzm_BuildStock* w = SessionSlot(&TShipsState::wb_BuildStock)) w->StartTimeBar(slot);
}

void OnBuildBuilderGivesUp(TSessionContext& S, TOzm_BuildShip& b, TPayloadReader& r) {
  const int32_t player = r.NonNegative32("the builder");
  const int32_t slot = ShipBuildSlot(r);
  // The bar is freed while the window is still there, since leaving the stage closes it. A builder
  // who gives up empties the construction but keeps the object.
  if (TOzm_BuildStock* w = SessionSlot(&TShipsState::wb_BuildStock)) w->FreeTimeBar(slot);
  if (player == S.OwnId()) {
    b.ClearAll();
    return LeaveBuildStage(false);
  }
  b.ClearBuilder(slot);
}

void OnBuildBuilderFinished(TSessionContext& S, TOzm_BuildShip& b, TPayloadReader& r) {
  const int32_t player = r.NonNegative32("the builder");
  const int32_t slot = ShipBuildSlot(r);
  const uint8_t durability = r.U8("the durability");
  const uint16_t code = b.FBuilders[slot].Code;
  const bool own = player == S.OwnId();
  // Only the client of the one who made the part carries its materials.
  if (own) b.ConsumeMaterials(code);
  // A hired builder is done and leaves the stage. A captain who built the part himself stays and
  // stores it. StoreFinishedPart has to run before ClearBuilder, because it gets only the slot
  // number and finds the part there.
  if (own && player != b.FCaptainId) {
    b.ClearAll();
    return LeaveBuildStage(false);
  }
  b.StoreFinishedPart(slot, durability);
  b.ClearBuilder(slot);
}

void OnBuildDiscarded(TSessionContext& S, TOzm_BuildShip& b, TPayloadReader& r) {
  const uint32_t refund = r.U32("the refund");
  const uint8_t cell = ShipBuildCell(r, true);
  const uint8_t code = r.U8("the part");
  const uint8_t durability = r.U8("the durability");
  if (b.IsCaptain(S.OwnId()) && S.Role()) {
    // The sum is made in 64 bits so that a large refund can't wrap. It must stay below the
    // ceiling: 5,900,000 + 50,000 is written as 5,950,000, but 5,900,000 + 100,000 reaches
    // 6,000,000 and leaves the money as it was. The part is discarded either way.
    const int64_t money = static_cast<int64_t>(S.Role()->FMoney) + refund;
    if (money < kShipBuildRefundCeiling) S.Role()->SetAttribute(kShipBuildMoney, money);
  }
  b.DiscardPart(code, durability, cell);
  ShipBuildNotice("船长已成功丢弃" + b.PartName(code));
}

void OnBuildInstalled(TSessionContext&, TOzm_BuildShip& b, TPayloadReader& r) {
  const uint8_t cell = ShipBuildCell(r, false);
  const uint8_t code = r.U8("the part");
  b.InstallPart(cell, code, r.U8("the durability"));
}

void OnBuildCaptainLeft(TSessionContext& S, TOzm_BuildShip& b, TPayloadReader&) {
  // The captain's own client ignores this. For the others the release frees b, so nothing may use
  // it afterwards.
  if (!b.IsCaptain(S.OwnId())) LeaveBuildStage(true);
}

void OnBuildEnded(TSessionContext&, TOzm_BuildShip& b, TPayloadReader& r) {
  const uint8_t result = r.U8("the result");
  if (result == 1)
    ShipBuildNotice("恭喜你建造「" + b.FShipName + "」号，大功告成");
  else
    ShipBuildNotice("建造「" + b.FShipName + "」号，尚未完成，加油！");
  // This has to follow the notices, which read b.FShipName, because it frees b.
  LeaveBuildStage(true);
}

void OnBuildTakenOut(TSessionContext&, TOzm_BuildShip& b, TPayloadReader& r) {
  const uint8_t cell = ShipBuildCell(r, false);
  const uint8_t result = r.U8("the result");
  // On 1 the cell is emptied first and a part being held then goes to the warehouse; on 2 the cell
  // is left as it is. Another result changes nothing.
  if (result == 1) {
    b.ClearCell(cell);
    if (b.FHolding) b.StoreHeldPart();
  } else if (result == 2) {
    ShipBuildNotice("仓库已满");
    // The refused part stays in its cell: holding it on would store it a second time
    // with the next install.
    b.FHolding = false;
  }
}

using TShipBuildFn = void (*)(TSessionContext&, TOzm_BuildShip&, TPayloadReader&);
struct TShipBuildSub {
  uint8_t Sub;
  TShipBuildFn Fn;
};
// The table serves both registration and dispatch, so a row here is enough for a sub-code that
// needs an existing construction. The hire offer (2) is registered apart because it may have to
// make one.
constexpr TShipBuildSub kShipBuildSubs[] = {
    {3, OnBuildHiredAnswer},    {4, OnBuildStageEntry},      {5, OnBuildBuilders},   {6, OnBuildWarehouse},
    {7, OnBuildBuilderStarts},  {8, OnBuildBuilderGivesUp},  {9, OnBuildBuilderFinished}, {10, OnBuildDiscarded},
    {11, OnBuildInstalled},     {12, OnBuildCaptainLeft},    {13, OnBuildEnded}, {40, OnBuildTakenOut},
};

}  // namespace ship_build_messages

using namespace ship_build_messages;

void TShipsState::OnBuildHireOffer(TSessionContext&, TPayloadReader& r) {
  TOzm_BuildShip* ship = EnsureBuildShip();
  if (!ship) return;
  TOzm_BuildShip& b = *ship;
  const int32_t employer = r.NonNegative32("the employer");
  const uint8_t code = r.U8("the part");
  const uint32_t wage = r.U32("the wage");
  // The ship index and echo are kept for OnHireAnswer, which sends them back. The captain is set
  // only once the name is known, so an offer from an unknown player opens no question and leaves
  // FCaptainId alone.
  b.FShipIndex = ShipBuildBelow128(r, "the ship index");
  b.FOfferEcho = ShipBuildBelow128(r, "the offer's echo");
  const std::string name = KnownPlayerName(employer);
  if (name.empty()) return;
  b.FCaptainId = employer;
  const std::string text = name + "愿意出价 " + std::to_string(wage) + "元" + "聘雇你帮他制造" + b.PartName(code) + "，你是否答应？";
  // The part's code travels as the question's tag. The construction is looked up anew on the
  // answer, as it may have been freed while the question stood open; then nothing is sent.
  AskConfirm(code, text, [](bool Ok, int32_t Tag) {
    if (TOzm_BuildShip* ship = BuildShip()) ship->OnHireAnswer(Ok, static_cast<uint16_t>(Tag));
  });
}

// Sub-codes 3 to 13 and 40, while a construction exists.
void TShipsState::HandleBuildMessage(TSessionContext& S, TPayloadReader& r) {
  TOzm_BuildShip* b = BuildShip();
  if (!b) return;
  const int sub = r.CurrentSubCode();
  // The return follows the handler at once, since sub-codes 12 and 13 can free *b.
  for (const TShipBuildSub& s : kShipBuildSubs)
    if (s.Sub == sub) return s.Fn(S, *b, r);
}

// ---- The construction's life ----

TOzm_BuildShip* BuildShip() {
  TShipsState* state = ShipsState();
  return state ? state->FBuildShip.get() : nullptr;
}

TOzm_BuildShip* EnsureBuildShip() {
  TShipsState* state = ShipsState();
  if (!state) return nullptr;
  if (!state->FBuildShip) state->FBuildShip = std::make_unique<TOzm_BuildShip>();
  return state->FBuildShip.get();
}

void ReleaseBuildShip() {
  if (TShipsState* state = ShipsState()) state->FBuildShip.reset();
}

std::string BuildShipPlayerName(int32_t Id) { return KnownPlayerName(Id); }

void LeaveBuildStage(bool Release) {
  // The window goes before the construction it shows. With Release true, a caller's reference to
  // the construction is dead after this function.
  if (TOzm_BuildStock* w = SessionSlot(&TShipsState::wb_BuildStock)) w->Close();
  if (Release) ReleaseBuildShip();
  if (wb_SceneState) wb_SceneState->FSceneKind = 1;
  if (Twb_ControlForm* panel = wb_ControlForm) panel->SetVisible(true);
}

void TOzm_BuildShip::EnterStage() {
  FFiveRowStart = kFiveRowFirst;
  FFourRowStart = kFourRowFirst;
  FFirstPage = 1;
  if (wb_SceneState) wb_SceneState->FSceneKind = kShipBuildSceneKind;
  if (Twb_ControlForm* panel = wb_ControlForm) panel->SetVisible(false);
  if (!wb_GameSession) return;
  TOzm_BuildStock& w = wb_GameSession->Open(&TShipsState::wb_BuildStock);
  w.SetVisible(true);
  w.FocusChat();
  w.HideFourRowButtonsForClassOne();
}

// ---- The order ----

void OnShipOrderAccepted(TSessionContext& S) {
  TOzm_BuildShip* ship = EnsureBuildShip();
  if (!ship) return;
  TOzm_BuildShip& b = *ship;
  b.FCaptainId = S.OwnId();
  const int32_t arg = TakeShipBuildArg();
  // FShipClass is one byte, so a negative or larger argument is not taken, though the captain is
  // already set. An argument of 0 becomes class 0, for which PayShipCost takes nothing.
  if (arg < 0 || arg > 255) return;
  b.FShipClass = static_cast<uint8_t>(arg);
  b.PayShipCost(b.FShipClass);
}

void TOzm_BuildShip::PayShipCost(int32_t ShipClass) {
  if (ShipClass < 1 || ShipClass > 6 || !GameContext().Role()) return;
  const TShipClassRequirement& cost = *ShipClassRequirement(ShipClass);
  // The table gives the price in units of ten thousand: Money 3 is 30,000, which turns 50,000 into
  // 20,000. A player with less than the price loses neither money nor materials.
  const uint32_t money = cost.Money * 10'000;
  if (GameContext().Role()->FMoney < money) return;
  GameContext().Role()->SetAttribute(kShipBuildMoney, static_cast<int64_t>(GameContext().Role()->FMoney) - money);
  for (const auto& m : cost.Materials)
    if (m.Item != 0) TakeFromBag(m.Count, m.Item);
}

void TOzm_BuildShip::TakeFromBag(int32_t Count, uint16_t Item) {
  Twb_Role* role = GameContext().Role();
  if (!role) return;
  // There is one round per piece, and the second call is tried only when the first reports
  // failure. If both fail the loop still goes on, so a bag with too few pieces gives what it has
  // without a notice.
  for (int32_t i = 0; i < Count; ++i)
    if (!role->RemoveBagItem(Item, 0, 0, 200)) role->RemoveBagItem(Item, 0, 20, 200);
}

void TOzm_BuildShip::ConsumeMaterials(uint16_t Code) {
  const int32_t index = PartIndex(Code);
  if (index < 0) return;
  for (const TShipMaterial& m : (*FParts)[index].Materials)
    if (m.ItemNo != 0) TakeFromBag(m.Count, m.ItemNo);
}

// ---- Hiring ----

bool TOzm_BuildShip::CanBuildPart(uint16_t Code) const {
  const int32_t index = PartIndex(Code);
  // A code missing from the part table counts as buildable, so a yes to such an offer is sent as
  // 1.
  if (index < 0) return true;
  const TShipItem& item = (*FParts)[index];
  return ShipPartMaterialsCarried(item) && ShipPartSkillsReached(item);
}

void TOzm_BuildShip::OnHireAnswer(bool Ok, uint16_t Code) {
  // 2 is a no, 1 a yes that can be kept, 3 a yes without the materials or skills. The captain is
  // forgotten only after the send, which needs his id; -1 then lets a stage entry take the pending
  // argument.
  uint8_t answer = 2;
  if (Ok) answer = CanBuildPart(Code) ? 1 : 3;
  GameContext().Send(SendShipBuildHireAnswer, FCaptainId, FShipIndex, answer, FOfferEcho);
  if (answer != 1) FCaptainId = -1;
}

// ---- Installing and the workshop ----

bool TOzm_BuildShip::RequestInstall(int32_t Page, int32_t Cell) {
  // Slots count from 1, so a shown slot of 0 is read as the first.
  const int32_t slot = std::max<int32_t>(1, FShownSlot[Page]);
  const TOzm_BuildPart& part = FWarehouse[Page][slot];
  if (part.Kind != FCells[Cell].Kind) {
    ShipBuildNotice("装错位置");
    FDragState = 0;
    return false;
  }
  // A part already in the cell is held before the request goes out. The new part is not placed
  // here; OnBuildInstalled does that when the server's message comes.
  if (FCells[Cell].Code != 0) HoldPart(Cell);
  GameContext().Send(SendShipBuildInstall, FShipIndex, static_cast<uint8_t>(Cell), static_cast<uint8_t>(part.Code), part.Durability);
  return true;
}

void TOzm_BuildShip::OpenWorkshop() {
  if (!FHasRoom) return ShipBuildNotice("仓库已满，无法建造");
  OpenShipWorkshop();
}

// ---- Registration ----

void RegisterShipBuildHandlers(TStateHandlers<TShipsState>& h) {
  h.Sub<&TShipsState::OnBuildHireOffer>(kShipBuildCode, 2);
  for (const TShipBuildSub& s : kShipBuildSubs) h.Sub<&TShipsState::HandleBuildMessage>(kShipBuildCode, s.Sub);
}
