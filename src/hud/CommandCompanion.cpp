// The companion, house and hireling commands of the command panel's second tab that
// follow the fight and party commands: the pet, the mercenary, alms, the house, the
// game hall, the refuse-to-receive list, the affection action, servants and porters,
// inlay and the book boy. Each runs its own refusals in order and then does one thing;
// what waits for an unbuilt window says so.
#include <algorithm>
#include <string>

#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "items/CommandAsks.h"
#include "hud/NoteForm.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/Ozm_Form.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/MapCtrl.h"
#include "scene/SceneFeatureLink.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/PetItemStore.h"
#include "world/Role.h"
#include "world/FeatureWindowLink.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/cs_Pet.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace {

using namespace command_common;

constexpr uint32_t kBookBoyFee = 1000;
constexpr int32_t kAlmsCursor = 45;
constexpr int32_t kPetTradeCursor = 6;
constexpr int32_t kAffectionFaintLimit = 30;
// How far from every edge of the map the affection action must stand.
constexpr int32_t kAffectionEdge = 150;

bool InBattle() { return wb_FightState != nullptr; }
bool OnVehicle() { return wb_Role1 && wb_Role1->FRidingCart != 0; }
Twix_HighLevelSkill* Skills() { return SessionSlot(&TWorldState::wb_HighLevelSkill); }

// Where no porter comes: the warehouse town, the headquarters and the event maps.
bool NoPorterMap(int32_t m) {
  return m == 2885 || Within(m, 9116, 9124) || m == 9134 || m == 9140 || m == 9141 || Within(m, 9801, 9825) ||
         Within(m, 10100, 10109) || m == 10200 || m == 10201 || Within(m, 10300, 10311) || Within(m, 10400, 10404);
}

// ---- The pet and the mercenary ----

// The own figure's pet when one follows and is neither away nor training; the notice
// of the first thing missing otherwise.
const Tcs_Pet* FollowingPet() {
  const Twb_Man* own = OwnFigure();
  const Tcs_Pet* pet = own ? own->FPet.get() : nullptr;
  if (!pet) {
    note_form::Notice("目前无Q宝跟随,无法使用此指令");
    return nullptr;
  }
  if (pet->FOuting || pet->FTraining) {
    note_form::Notice("Q宝外出或修行去,无法使用此指令");
    return nullptr;
  }
  return pet;
}

void PetStatus() {
  if (ReservedCommandId() || !FollowingPet()) return;
  if (!wb_Role1 || wb_Role1->FPetOut == 0) return note_form::Notice("目前无Q宝跟随,无法使用此指令");
  if (wb_MsgSender) SendPetRequest25(*wb_MsgSender);
  command_asks::Ask(TPetStatusAsked{}, "shell", "pet status window link");
}

// The click after the pet-trade command: a free player without a pet of his own is
// asked to trade; a player with one is refused; an NPC is no partner. A click on
// anything else, or on a character that cannot be picked, leaves the cursor armed.
void PickPetTradePartner() {
  TObject* hover = wb_MenuHandler ? wb_MenuHandler->Hover : nullptr;
  if (!hover) return;
  if (const auto* man = dynamic_cast<const Twb_Man*>(hover)) {
    const int32_t id = man->GetIdleTargetId();
    const Twb_Man* partner = id == -1 || !wb_ManManager ? nullptr : wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id));
    if (!partner) return;
    if (partner->FPet && partner->FPet->FKind >= 1) note_form::Notice("无法与身上已有Q宝的玩家进行交易", 0);
    else if (wb_MsgSender) SendPetRequest21(*wb_MsgSender, id);
    if (wb_Cursor) wb_Cursor->Reset();
    return;
  }
  if (dynamic_cast<const Twb_NPC*>(hover)) note_form::Notice("欲进行Q宝交易请点选玩家", 0);
}

void PetTrade() {
  if (ReservedCommandId()) return;
  if (command_asks::ContestRunning()) return note_form::Notice("比赛中无法使用本指令");
  const bool carries = std::any_of(SessionValue(&TWorldState::wb_PetItems).FGridA.begin(), SessionValue(&TWorldState::wb_PetItems).FGridA.end(),
                                   [](const TPetItem& e) { return e.Item != 0; });
  if ((wb_Role1 && wb_Role1->GetPetMoney() != 0) || carries)
    return note_form::Notice("目前Q宝还有金钱或物品,无法进行Q宝交易");
  if (!FollowingPet()) return;
  if (!command_asks::CharacterSwitches().PetTrade) return note_form::Notice("请先打开Q宝交易开关");
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(kPetTradeCursor);
  wb_Cursor->SetClickAction([](TMouseButton, TShiftState) { PickPetTradePartner(); });
}

// The mercenary window lists the one that follows; out of battle it opens at once.
void MercenaryInfo() {
  if (ReservedCommandId()) return;
  if (!wb_Role1 || wb_Role1->FMercenaryOut == 0) return note_form::Notice("目前无佣兵跟随,无法使用此指令");
  OpenOwnMercenaryWindow();
  if (wb_MsgSender) SendMercenaryListQuery(*wb_MsgSender);
}

// ---- Alms, the house, the game hall ----

void Alms() {
  if (ReservedCommandId() || !wb_Role1) return;
  const Twb_Role& r = *wb_Role1;
  if (r.GetSectId() != 10) return note_form::Notice("非少林弟子");
  if (int32_t{r.FEssence} * 5 < int32_t{r.FEssenceMax}) return note_form::Notice("精不足");
  if (int32_t{r.FSpirit} * 5 < int32_t{r.FSpiritMax}) return note_form::Notice("神不足");
  Twb_Cursor::LoadCursorFile(kAlmsCursor, "cursor\\cur48_01.ani");
  ArmCommandTarget(kAlmsCursor, &Twb_CommandForm::AlmsClick);
}

bool HouseMap(int32_t m) { return Within(m, 23001, 23946) || Within(m, 24001, 24644); }

void HouseState() {
  const Twb_Man* own = OwnFigure();
  THouseHoldersAsked house;
  if (!own || !HouseMap(own->GetMapNo()) || !RaiseGameEvent(house) || !house.Known)
    return note_form::Notice("目前你不在家里面或没有任何房子 无法使用此指令");
  const uint32_t me = wb_Role1 ? wb_Role1->FId : 0;
  // A let house is the tenant's to look at, not the owner's.
  if (house.Tenant != 0) {
    if (me != house.Tenant) return note_form::Notice("此屋已出租...你不是租贷人 无法使用此指令");
  } else if (me != house.Owner) {
    return note_form::Notice("你不是屋主 无法使用此指令");
  }
  command_asks::Ask(THouseAttributesAsked{}, "features/houses", "the house attributes window");
}

// The server lists the own plots; the house-tax menu waits for that list.
void HouseTax() {
  if (wb_MsgSender) SendServiceCode18(*wb_MsgSender);
  command_asks::Ask(THouseTaxAsked{}, "features/houses", "the house-tax menu's wait");
}

// What the cursor was doing gives way to the game hall: the first case that applies.
void ReleaseCursorForGameHall() {
  Twb_Cursor* c = wb_Cursor;
  if (!c) return;
  if (GardenPracticeOpen()) {
    c->CursorMode = 1;
    c->Reset();
    return;
  }
  const bool holding = c->Holding == 1 || c->Holding == 2;
  const bool pendingWork = c->Kind == 88 && Skills() && Skills()->FActionKind == 2;
  if (c->Kind == 22)
    c->CursorMode = 2;
  else if (c->Kind == 47 || HideAlchemyFurnaceWindow() || holding || pendingWork)
    c->CursorMode = 3;
  else
    return;
  Twb_Cursor::ApplyScreenCursor(0);
}

void GameHall() {
  if (ReservedCommandId()) return;
  const Twb_Man* own = OwnFigure();
  if (own && own->FGroup) return note_form::Notice("组队中 无法进入小游戏");
  if ((own && own->FOnShipId != 0) || OnVehicle()) return note_form::Notice("目前状态无法使用");
  ReleaseCursorForGameHall();
  // A menu still open is closed before the new one, so that two never stack.
  command_asks::Ask(TGameHallMenuAsked{}, "features/minigames", "the game-type pop-up");
}

// ---- The affection action ----

void Affection() {
  if (Twb_ItemForm::BlockingState(2) != 0) return note_form::Notice("请勿携带非相关者");
  if (OnVehicle()) return note_form::Notice("目前状态，无法使用此指令");
  if (!wb_Role1) return;
  const Twb_Role& r = *wb_Role1;
  if (r.FSex == 1 && r.FEssence < 50) return note_form::Notice("精不足,无法使用");
  if (r.FSex == 2 && r.FSpirit < 50) return note_form::Notice("神不足,无法使用");
  if (r.FStatus[Twb_Role::kFaintStatus] > kAffectionFaintLimit) return note_form::Notice("昏迷中......");
  int32_t x = 0, y = 0;
  if (const Twb_Man* own = OwnFigure()) FigurePoint(*own, x, y);
  const int32_t w = wb_MapCtrl ? wb_MapCtrl->FMapWidth : 0, h = wb_MapCtrl ? wb_MapCtrl->FMapHeight : 0;
  if (x < kAffectionEdge || w - x < kAffectionEdge || y < kAffectionEdge || h - y < kAffectionEdge)
    return note_form::Notice("此位置不行");
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 13, std::string());
}

// ---- Servants and porters ----

bool OwnIsMerchant() {
  const Twb_Man* own = OwnFigure();
  return own && IsMerchantFigure(own->GetFigure());
}

void HireServant() {
  Twix_HighLevelSkill* s = Skills();
  if (!s) return;
  if (s->FServant != 0) return note_form::Notice("已经有雇用仆人了");
  if (wb_MsgSender) SendOwlQuery(*wb_MsgSender);
  s->FServant = 1;
  note_form::Notice("已经成功雇用仆人了");
}

void HirePorter() {
  if (OwnIsMerchant()) return HireServant();
  const Twb_Man* own = OwnFigure();
  if (!own) return;
  if (Skills() && Skills()->FPorterMode != 0) return note_form::Notice("脚夫雇用中...");
  if (NoPorterMap(own->GetMapNo())) return note_form::Notice("此处不可使用脚夫指令");
  if (InBattle() || own->FGroup || own->FOnShipId != 0 || OnVehicle() || own->FRiding != 0)
    return note_form::Notice("目前状态无法使用");
  if (TOzm_Form* dialog = wb_OzmForm) {
    dialog->SetBounds(300, 200, 194, 133);
    dialog->FPicKey = "add009";
    dialog->FTitle = "请选择要存放的方式";
    dialog->FTitleColor = 0x001F;
    dialog->FRowColor = 0x0841;
    dialog->FRowLeft = 25;
    dialog->FOnChoose = [dialog](int32_t choice) { dialog->PickStorage(choice); };
    dialog->AddOption("1.存放钱庄");
    dialog->AddOption("2.存放保险箱");
    dialog->SetTextTop(56);
    dialog->SetLineHeight(30);
    dialog->ShowList(1);
  }
  if (wb_MsgSender) SendServiceCode25(*wb_MsgSender);
}

void DismissPorter() {
  Twix_HighLevelSkill* s = Skills();
  if (OwnIsMerchant()) {
    if (s && s->FServant != 0) note_form::Notice("脚夫功能已取消");
    if (s) s->FServant = 0;
    if (wb_MsgSender) SendServiceCode35(*wb_MsgSender);
    return;
  }
  if (!s || !s->DismissPorterHere()) return;
  if (wb_MsgSender) SendCancelPorter(*wb_MsgSender);
  note_form::Notice("成功取消雇用脚夫");
}

void InlayChoice() {
  TOzm_Form* dialog = wb_OzmForm;
  if (!dialog) return;
  dialog->SetBounds(280, 120, 238, 130);
  dialog->FPicKey = "add005";
  dialog->FTitle = "镶嵌强化";
  dialog->FBigTitle = true;
  dialog->FTitleColor = 0x0841;
  dialog->FRowColor = 0x001F;
  dialog->FOnChoose = [dialog](int32_t choice) { dialog->PickInlay(choice); };
  dialog->AddOption("武防镶嵌");
  dialog->AddOption("石头强化");
  dialog->SetLineHeight(30);
  dialog->SetTextTop(75);
  dialog->ShowList(1);
}

void HireBookBoy() {
  if (!wb_Role1) return;
  if (wb_Role1->FMoney < kBookBoyFee) return note_form::Notice("金钱不足 无法雇用书僮");
  if (wb_Role1->FBookBoy != 0) return note_form::Notice("已经有雇用书僮了");
  if (wb_MsgSender) SendBookBoyHire(*wb_MsgSender, 1);
  wb_Role1->FBookBoy = 1;
}

void DismissBookBoy() {
  if (!wb_Role1 || wb_Role1->FBookBoy == 0) return;
  if (wb_MsgSender) SendBookBoyHire(*wb_MsgSender, 2);
  wb_Role1->FBookBoy = 0;
}

// The practice chooser of a crafting skill the character has at some level.
void OpenPracticeChooser(uint8_t kind) {
  bool has = false;
  if (wb_Role1)
    for (const TRolePracticeRecord& s : wb_Role1->FPracticeRecords) has = has || (s.Skill == kind && s.Value16 != 0);
  if (!has) return note_form::Notice("职业不符");
  if (!RaiseGameEvent(TCraftPracticeAsked{kind})) NotBuilt("features/martial", "the crafting practice chooser");
}

}  // namespace

void Twb_CommandForm::RunCompanionCommand(int32_t code) {
  switch (code) {
    case 2017: PetStatus(); break;
    case 2018: PetTrade(); break;
    case 2019: MercenaryInfo(); break;
    case 2020: Alms(); break;
    case 2022: HouseState(); break;
    case 2023: HouseTax(); break;
    case 2024: GameHall(); break;
    case 2025:
      if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 3, std::string());
      break;
    case 2027: Affection(); break;
    case 2028: OpenPracticeChooser(8); break;
    case 2029: OpenPracticeChooser(4); break;
    case 2030: OpenPracticeChooser(2); break;
    case 2031: OpenPracticeChooser(3); break;
    case 2032: OpenPracticeChooser(7); break;
    case 2033: HirePorter(); break;
    case 2034: DismissPorter(); break;
    case 2035: InlayChoice(); break;
    case 2036: HireBookBoy(); break;
    case 2037: DismissBookBoy(); break;
    default: NotBuilt("hud", "companion command " + std::to_string(code)); break;
  }
}
