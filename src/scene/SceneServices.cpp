// The NPC counters: one row per service number says who may use it, what it sends or
// opens and whether its effect waits at the head of the queue. The few services with
// rules of their own (campaigns, race sign-up, the art recording fee, pet and mount
// counters) are small functions the rows point to.
#include <array>
#include <string>
#include <string_view>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/WireBytes.h"
#include "net/requests/FightRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/HomeRequests.h"
#include "net/requests/MallRequests.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/Ozm_CartLinks.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "world/session/GameEvents.h"
#include "scene/SceneShopLink.h"
#include "ui/OKCancelForm.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "text/ChineseType.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/FeatureWindowLink.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/OrgManager.h"
#include "world/OwnRequests.h"
#include "world/Player.h"
#include "world/PrizeHunterLink.h"
#include "world/Role.h"
#include "world/SharkRecord.h"
#include "world/SlotMachineLink.h"
#include "world/CommandState.h"
#include "world/cs_Pet.h"
#include "world/WorldState.h"

namespace {

using namespace std::string_view_literals;

bool Leads() { return OwnInGroup() && OwnMan()->FGroupLead != 0; }
uint8_t Tag(uint16_t item) { return wb_Role1 ? wb_Role1->GetBagSection5Tag(item) : 0; }
bool HasOrg() { return OwnMan() && OwnMan()->FPlayer && OwnMan()->FPlayer->FOrgId != 0; }
void Send(std::string_view bytes) {
  if (wb_MsgSender) SendRawMsg(*wb_MsgSender, std::string(bytes));
}
void Notice(const char* text) { AddNotice(text, 0); }
template <typename T, size_t N>
bool Listed(T v, const T (&list)[N]) {
  for (T x : list)
    if (x == v) return true;
  return false;
}

constexpr const char* kOnline = "上线时数,需大于25小时才能开启此战役";

bool Cooldown(uint16_t marker) { return Twb_SceneCtrl::CampaignCooldown(marker); }
void Campaign(int32_t fight, int kind, int32_t maxDraw) { Twb_SceneCtrl::SendCampaignFight(fight, kind, maxDraw); }
// The NPC code of the head effect's source while its service runs; 0 for none.
int32_t gHeadNpc = 0;

struct TCampaign {
  int Service;
  uint16_t A, B;
  int32_t Fight;
};
constexpr TCampaign kCampaigns[] = {
    {124, 51869, 51870, 819100}, {134, 51934, 0, 380200},    {135, 51953, 0, 127505},
    {153, 64012, 64011, 491300}, {174, 64109, 0, 211200},    {175, 64110, 64111, 1713100},
    {180, 64494, 64495, 251200}, {210, 64597, 64598, 1736404}, {226, 64644, 64645, 1739700},
};

void RunCampaign(int service) {
  for (const TCampaign& c : kCampaigns) {
    if (c.Service != service) continue;
    const bool strict = service == 210 || service == 226;
    if (strict && Twb_SceneCtrl::OwnIsMerchant()) return;
    if (Tag(c.A) || (c.B && Tag(c.B))) {
      if (strict) Notice("玩家条件不符。");
      else if (Tag(c.A)) {
        if (service != 153) Cooldown(c.A);
      } else Cooldown(c.B);
      return;
    }
    if (!OnlineLong()) return Notice(kOnline);
    if (service == 226 && OwnMoney() <= 9999) return Notice("钱不够");
    Campaign(c.Fight, 14, 113465535);
    return;
  }
}

// Team race sign-up, cancel and entry: only the traditional client, only the leader.
void TeamRace(int service) {
  if (IsSimplifiedChinese(false)) return;
  if (!OwnInGroup()) return Notice(service == 87 ? "你尚未组队无法取消报名" : "你尚未组队无法报名");
  if (!Leads()) return Notice("你不是队长");
  if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, service == 90 ? 16 : service - 75, std::string());
}

void RecordArt() {
  if (OwnBagCount(40787) != 1) return Notice("身上无武功手札");
  const int32_t fee = Twb_SceneCtrl::RecordArtFee(wb_Role1 ? wb_Role1->FLevel : 0);
  if (OwnMoney() < static_cast<uint32_t>(fee)) return AddNotice("钱不够，纪录费用：" + std::to_string(fee), 0);
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, "记录武功要花银两" + std::to_string(fee) + "，要记录吗？",
                             [](bool ok, int32_t) { scene_links::RecordArtAnswered(ok); });
}

using TAction = void (*)(int service);
enum TEnd : uint8_t { kRemove, kWait };

struct TServiceRow {
  int16_t Number = -1;
  std::string_view Raw;           // sent as it is
  TAction Action = nullptr;       // the service's rules
  TEnd End = kRemove;
};

// The battle-zone shop has its counter on the first match map only.
void ZoneShop(int) {
  if (OwnMan() && OwnMan()->GetMapNo() == 17011) OpenSceneZoneShop(0);
}

void ForgeChoice(int) { scene_links::ShowForgeChoice(); }

// Services 14, 18 and 19 show the board families 1, 2 and 3.
void BoardChooser(int service) { scene_links::OpenBoardChooser(service == 14 ? 1 : service == 18 ? 2 : 3); }

void Mount(int service) {
  Twb_Man* own = OwnMan();
  const bool horse = own && own->FHorse;
  if (service == 67) {
    if (horse) return Notice("已有马匹跟随");
    if (wb_MsgSender) SendHorseCode03(*wb_MsgSender);
    return;
  }
  if (!horse) return Notice("无马匹跟随");
  if (own->FRiding && wb_MsgSender) SendHorseCommand(*wb_MsgSender, 2);
  if (wb_MsgSender) SendHorseCode04(*wb_MsgSender);
}

// The pet shark's keeper: a shark for 10,000 money (the server takes it), the shark's
// window, and the race lobby for a fed shark.
void SharkPurchase(int) {
  if (OwnMoney() < 10000) return Notice("金钱不足！");
  if (SessionValue(&TWorldState::wb_FShark).Id() != 0) return Notice("你已经有鲨鱼了！");
  if (wb_MsgSender) SendMallMsg(*wb_MsgSender, std::string(1, '\x08'));
}

void SharkMenu(int) {
  if (SessionValue(&TWorldState::wb_FShark).Id() == 0) return Notice("你没有鲨鱼了！");
  OpenSharkMenuWindow();
}

void SharkRaceLobby(int) {
  if (SessionValue(&TWorldState::wb_FShark).Id() == 0) return Notice("你没有鲨鱼了！");
  if (SessionValue(&TWorldState::wb_FShark).Satiety() <= 10) return Notice("饱食度不足，无法参与比赛...");
  if (wb_MsgSender) SendMallMsg(*wb_MsgSender, std::string(1, '\x13'));
  OpenSharkRaceLobbyWindow();
}

void ChoiceList(int service) { scene_links::OpenServiceChoice(service); }

// The jail warden's list: the sect byte of the NPC that caused the effect names the jail.
void JailList(int service) {
  const auto* npc = wb_SceneCtrl && !wb_SceneCtrl->FEffectSources.empty()
                        ? dynamic_cast<const Twb_NPC*>(wb_SceneCtrl->FEffectSources.front())
                        : nullptr;
  OpenPrisonListWindow(service, npc != nullptr, npc ? npc->GetSchool() : 0);
}

void Simple(int service) {
  Twb_MsgSender* s = wb_MsgSender;
  switch (service) {
    case 0: if (s) SendSerialRequest3(*s); if (wb_EventPack) wb_EventPack->FWaitingResult = 1; return;
    case 13: if (s) SendRankingQuery(*s, 9); return;
    case 23:
      if (!wb_Role1 || wb_Role1->FMercenaryOut == 0) return Notice("目前无佣兵跟随,无法使用此指令");
      return Send("\x97\x02"sv);
    case 29: if (s) SendWeddingMsg(*s, "\x09"); return;
    case 39: if (s) SendWeddingMsg(*s, "\x0D"); return;
    case 48: if (s) SendTypedRequest(*s, 8, 0, 0, std::string()); return;
    case 49: if (s) SendRaceMsg(*s, 1, "\x01"); return;
    case 50: if (s) SendRaceMsg(*s, 2, "\x01"); return;
    case 84: if (!HasOrg()) return Notice("你不是组织成员"); if (s) SendGameHallMsg(*s, 94, std::string()); return;
    case 85: if (s) SendGameHallMsg(*s, 92, std::string()); return;
    case 110: if (s) SendGameHallMsg(*s, 177, std::string()); return;
    case 129: if (s) SendGameHallMsg(*s, 179, std::string()); return;
    case 112:
      if (OwnInGroup()) return Notice("组队状况下,不能使用此指令");
      if (OwnMoney() <= 999) return Notice("金钱不足");
      return Send("\x31\x08"sv);
    case 115: if (s) SendRaceMsg(*s, 16, "\x01"); return;
    case 121: {
      const uint16_t sect = wb_Role1 ? wb_Role1->GetSectId() : 0;
      std::string data(4, '\0');
      data[0] = static_cast<char>(sect > 100 ? sect & 0xFF : 0x65);
      if (s) SendRaceMsg(*s, 8, data);
      return;
    }
    case 125:
      if (!OnlineLong()) return Notice(kOnline);
      return Campaign(999911, 15, 113465535);
    case 127:
      if (!OnlineLong()) return Notice(kOnline);
      if (OwnMoney() <= 299) return Notice("玩家身上无足够金额！");
      return Send("\x9B\x29"sv);
    case 137: case 138: case 139: case 140:
      if (!OnlineLong()) return Notice("『参赛资格不符』");
      if (OwnMoney() <= 99'999) return Notice("玩家身上无足够金额！");
      return Send("\x31\x30"sv);
    case 145: if (s) SendServiceMsg(*s, 86, std::string()); return;
    case 176:
      if (OwnInGroup()) return Notice("不可组队");
      if (!wb_Role1 || wb_Role1->FCombatExp <= 4'999'998) return Notice("实战不足500万");
      if (wb_Role1->FFame <= 49'998) return Notice("名声不足5万");
      if (wb_Role1->FJianghuExp <= 49'998) return Notice("江湖历练不足5万");
      if (OwnMoney() <= 249'998) return Notice("岚霄币不足25万");
      if (!OnlineLong()) return Notice("上线时间不足25小时");
      return Send("\x31\x5F"sv);
    case 197:
      if (OwnInGroup()) return Notice("请解散队伍");
      if (OwnMoney() <= 6665) return Notice("钱不够");
      return Send("\x31\x89"sv);
    case 212:
      if (OwnInGroup()) return Notice("组队不能报名。");
      if (Tag(64609)) return Notice("您已经报名过了。");
      if (OwnMoney() <= 4999) return Notice("报名费不足。");
      return Send("\x31\xAD"sv);
    case 218: if (OwnInGroup()) return Notice("组队不能进入"); return Send("\x31\xB2"sv);
    case 221: if (OwnInGroup()) return Notice("请解散队伍"); return Send("\x31\xB4\x02"sv);
    case 232:
      if (!wb_Role1 || wb_Role1->FCombatExp < 50'000'000) return Notice("实战经验不足");
      if (!HasOrg()) return Notice("没有组织不能使用");
      return Send("\x31\xC8"sv);
    case 234: if (s) SendTypedRequest(*s, 21, 0, 0, std::string()); return;
    default: return;
  }
}

void Campaigns(int service) { RunCampaign(service); }
void Race(int service) { TeamRace(service); }
void Record(int) { RecordArt(); }

// Bank and escort counters answer at most five requests a second.
void Paced(int service) {
  if (!wb_Role1 || !wb_Role1->CanSendRequest()) return;
  switch (service) {
    case 4:
    case 5: return RunEscortServiceWindow(service);
    case 9: return OpenBankServiceWindow(2);
    default: return OpenBankServiceWindow(3);
  }
}

// The bank's counter: deposit (7), withdraw (8) and remittance (40); storing (9) and
// taking items (10) are paced above.
void BankCounter(int service) { OpenBankServiceWindow(service == 7 ? 0 : service == 8 ? 1 : 4); }

// The strong box's code window asks for the code that ends the rent.
void StopRentingStrongBox(int) { OpenStrongBoxWindow(3); }

void FlowerTicket(int) {
  bool carried = false;
  if (wb_Role1) {
    const TRoleBagSection& bag = wb_Role1->Bag(3);
    for (int32_t i = 0; i < bag.Used && i < TRoleBagSection::kEntries; ++i)
      carried = carried || bag.Entries[static_cast<size_t>(i)].Item == 40322;
  }
  if (!carried) return Notice("您的身上没有字花");
  Send("\x85"sv);
}

// The slot machines: each variant needs its ticket, one needs money.
void SlotMachine(int service) {
  struct TTicket {
    int Service;
    uint16_t Item;
    const char* Missing;
    int32_t Variant;
  };
  static constexpr TTicket kTickets[] = {{101, 58216, "身上无拉霸卷", 1}, {104, 58240, "身上无拉霸卷", 2},
                                         {155, 63055, "身上无游乐卷", 3}, {211, 37287, "身上无拉霸卷", 6},
                                         {213, 37293, "身上无天神币", 7}};
  if (service == 196) {
    if (OwnMoney() < 60'000) return Notice("钱不够");
    return OpenEventSlotMachine(4);
  }
  if (service == 207) {
    if (wb_Role1) wb_Role1->FPetOut = 0;
    Send("\x31\xA9"sv);
    return OpenEventSlotMachine(5);
  }
  for (const TTicket& t : kTickets)
    if (t.Service == service) {
      if (OwnBagCount(t.Item) == 0) return Notice(t.Missing);
      return OpenEventSlotMachine(t.Variant);
    }
}

// The ring slot machine's prize chooser, for a player long enough on line.
void SlotPrizeChooser(int) {
  if (OnlineLong()) OpenSlotPrizeChooser();
}

// A window a group may not open: the staged duel's choice of the duel for a bride.
void Ungrouped(int) {
  if (OwnInGroup()) return Notice("请解散队伍");
  OpenStagedDuelWindow(2, 1);
}

// The shipyard (63), the harbour (64: with consignment on the harbour map 66) and
// the short harbour menu (69), for a player in no group; the shipyard and the harbour
// wait while the player is in the recreation hall.
void Shipyard(int service) {
  constexpr int32_t kConsignHarbour = 66;
  if (OwnInGroup()) return;
  if (service != 69 && cart_links::CasinoOpen()) return Notice("请先离开娱乐场");
  const Twb_Man* own = OwnMan();
  const bool consigning = own && own->GetMapNo() == kConsignHarbour;
  if (service == 63) return scene_links::OpenShipyardMenu(1, 2);
  if (service == 64) return scene_links::OpenShipyardMenu(2, consigning ? 5 : 3);
  scene_links::OpenShipyardMenu(2, 4);
}

// Going home: out of the house the character stands in, to its plot on the village
// or town, unless a group holds the character.
void GoHome(int) {
  Twb_Man* own = OwnMan();
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (OwnInGroup() || !own || !scene) return;
  int32_t map = 0, x = 0, y = 0, facing = 0;
  if (!scene_links::HouseExitOf(own->GetMapNo(), map, x, y, facing)) return;
  if (wb_MsgSender) SendNpcTalkClose(*wb_MsgSender, 2);
  scene->FSceneWaiting = 1;
  scene->FPendingMap = static_cast<uint16_t>(map);
  scene->FPendingX = static_cast<int16_t>(x);
  scene->FPendingY = static_cast<uint16_t>(y);
  scene->FPendingDir = static_cast<uint8_t>(facing);
  scene->FChangeRequestTime = wb_NowTime;
  own->StopMoving();
  scene_links::SendChangeScene(x, y, facing, map);
}

// The team contest window, for the traditional client only.
void NpcRace(int) {
  if (!IsSimplifiedChinese(false)) OpenTeamContestWindow();
}

// Only the married are asked; the command panel answers.
void Divorce(int) {
  if (!wb_Role1 || wb_Role1->FSpouseName.empty()) return Notice("你不是已婚者");
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, "你确定要离婚吗？", [](bool ok, int32_t) { scene_links::DivorceAnswered(ok); });
}

// The paid divorce needs no partner's consent, only the fee; its answer goes the way of
// the divorce's.
void DivorceByPayment(int) {
  if (OwnMoney() <= 2'999'999) return Notice("身上钱不够");
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, "你确定要离婚吗？", [](bool ok, int32_t) { scene_links::DivorceAnswered(ok); });
}

// The explosive boat's counter asks; what a yes asks of the server is not known, so
// the answer only closes the question (docs/limits.md).
void ExplosiveBoat(int) {
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(0, "要买爆炸船吗?(一艘2万)", [](bool, int32_t) {});
}

// A window of a family above the scene, asked through its event; without the world it
// names itself.
template <class E>
void Ask(E event, const char* area, const char* what) {
  if (!RaiseGameEvent(event)) NotBuilt(area, what);
}

// Marriage: married is the flag or a partner's name; sects 10 and 19 marry only their
// lay disciples (who carry the sect's token), and a wedding in sect 23 without its
// token makes a deserter, so it is asked first.
bool OwnMarried() { return wb_Role1->FMarried != 0 || !Trim(wb_Role1->FSpouseName).empty(); }
bool LayDiscipleRefused() {
  const uint16_t sect = wb_Role1->GetSectId();
  return (sect == 10 && OwnBagCount(50060) != 1) || (sect == 19 && OwnBagCount(50521) != 1);
}
bool WeddingDeserts() { return wb_Role1->GetSectId() == 23 && OwnBagCount(50606) != 1; }
void AskDesertion(void (*go)()) {
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(0, "贵门派结婚会触发叛派，确定要结婚吗？", [go](bool ok, int32_t) {
    if (ok) go();
  });
}

// The proposal cursor: its click asks the character under it.
void ArmProposal() {
  if (wb_Cursor) {
    wb_Cursor->SetKind(6);
    wb_Cursor->SetClickAction([](TMouseButton, TShiftState) { Ask(TProposalClicked{}, "hud", "the proposal click"); });
  }
  Notice("请慎重点选你的结婚对象");
}

void Propose(int) {
  if (!wb_Role1) return;
  if (OwnMarried()) return Notice("你已婚");
  if (LayDiscipleRefused()) return Notice("俗家弟子才能结婚");
  if (WeddingDeserts()) return AskDesertion(ArmProposal);
  ArmProposal();
}

void AskWeddingBooking() {
  if (wb_MsgSender) SendWeddingMsg(*wb_MsgSender, "\x01");
}

void BookWedding(int) {
  if (!wb_Role1) return;
  if (LayDiscipleRefused()) return Notice("俗家弟子才能结婚");
  if (OwnMoney() <= 1999) return Notice("钱不够");
  if (OwnMarried()) return Notice("已婚者不能预约婚礼");
  if (WeddingDeserts()) return AskDesertion(AskWeddingBooking);
  AskWeddingBooking();
}

// The event's items leave the bag when the event is over: the event tokens and the
// prize pieces, every one carried.
void RemoveEventItems(int) {
  Twb_Role* role = wb_Role1;
  if (!role) return;
  struct TRange {
    uint16_t First, Last;
  };
  static constexpr TRange kRanges[] = {{40544, 40718}, {50805, 50999}, {53001, 53047}};
  for (const TRange& r : kRanges)
    for (uint32_t item = r.First; item <= r.Last; ++item)
      role->RemoveItemEntries(static_cast<uint16_t>(item), -1, TRoleBagSection::kEntries);
}

// Opening the meridians: the first requirement missed speaks. The basic skills are
// internal power, body skill, fighting and dodging; the inner arts that work on the
// vital values must not be the chosen one.
void TreatMeridians(int) {
  const Twb_Role* r = wb_Role1;
  if (!r) return;
  if (r->FMeridiansOpen) return Notice("你已经是舒精活脉状态 还来找我做什么");
  if (r->FCombatExp <= 19'999'999) return Notice("实战经验不足 无法舒精活脉");
  if (r->FFame <= 499) return Notice("名声不足 无法舒精活脉");
  if (r->FJianghuExp <= 499) return Notice("江湖历练不足 无法舒精活脉");
  static constexpr size_t kSkills[] = {5, 7, 11, 12};
  for (size_t skill : kSkills)
    if (r->FBasicSkills[skill].Level <= 119)
      return Notice(skill == 7 ? "基本身法等级不足 无法舒精活脉" : "基本内功等级不足 无法舒精活脉");
  const uint16_t art = r->FChosenInnerArt;
  if (art == 2202 || art == 2203 || art == 3004 || art == 3843 || (art >= 4023 && art <= 4032))
    return Notice("勾选影响精气神的内功,无法舒精活脉");
  Send("\x9E\x38"sv);
}

// The owl is sold to merchants only.
void Owl(int) {
  if (!wb_Role1 || !Twb_SceneCtrl::OwnIsMerchant()) return Notice("不是商人 无法购买枭");
  if (OwnBagCount(58384) > 0) return Notice("已经有一支枭了");
  if (wb_Role1->CountItemsWithoutSection5() >= 300) return Notice("空间或负重不足");
  if (wb_Role1->FLevel <= 75) return Notice("等级过低 无法购买枭");
  Send("\x9E\x32"sv);
}

// Services of the head NPC's code: the four stage gates and the duels of the
// twenty-one masters (59000..59024 without the gates, fights 57001.. in code order).
void ByNpcCode(int service) {
  static constexpr int32_t kGates[] = {59005, 59009, 59010, 59013};
  for (size_t i = 0; i < std::size(kGates); ++i)
    if (gHeadNpc == kGates[i]) {
      if (service == 126) Send(std::string{'\x31', '\x0C', static_cast<char>(i + 1)});
      return;
    }
  if (service != 128 || gHeadNpc < 59000 || gHeadNpc > 59024) return;
  int32_t fight = 57001;
  for (int32_t code = 59000; code < gHeadNpc; ++code)
    if (!Listed(code, kGates)) ++fight;
  Campaign(fight, 3, 99'998);
}

// The sea headquarters menu: only for the organisation that owns the base; a base
// without an owner belongs to nobody.
void SeaBaseMenu(int) {
  const Twb_Man* own = OwnMan();
  const uint16_t org = own && own->FPlayer ? own->FPlayer->FOrgId : 0;
  const uint16_t owner = SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId : 0;
  if (org == 0 || owner != org) return Notice("你不是海上总坛组织人员");
  if (scene_links::SeaWarRunning()) return Notice("你码帮帮忙!外面打得火热,您跑来里面乘凉...");
  OpenSeaBaseMenuWindow();
}

// Campaigns with rest periods: the long and the short rest are named with the own
// name before the request.
void RestCampaign(int service) {
  struct TRest {
    int Service;
    uint16_t Long, Short;
    char Tail;
  };
  static constexpr TRest kRests[] = {{154, 64019, 64020, '\x01'}, {192, 64572, 64573, '\x04'}};
  if (service == 177) {
    if (Cooldown(64480) || Cooldown(64481) || !OnlineLong()) return;
    return Send("\xD1\x01\x03"sv);
  }
  for (const TRest& r : kRests) {
    if (r.Service != service) continue;
    const std::string name = OwnMan() ? OwnMan()->GetName() : std::string();
    if (Tag(r.Long))
      return AddNotice(name + " 休息是为了走更长远的路，请等现实时间3小时再来打吧！毕竟哪来那么多辽国兵让你杀！", 0);
    if (Tag(r.Short))
      return AddNotice(name + " 休息是为了走更长远的路，请等现实时间10分钟再来打吧！被人打那么惨还不检讨一下", 0);
    if (!OnlineLong()) return Notice(kOnline);
    return Send(std::string{'\xD1', '\x01', r.Tail});
  }
}

// The pet counters. The role's record of the pet that is out holds its values; the
// pet on the map tells whether one follows and whether it is away on an outing or in
// training.
const Tcs_Pet* OwnPet() { return OwnMan() ? OwnMan()->FPet.get() : nullptr; }
bool PetAway() { return OwnPet() && (OwnPet()->FOuting || OwnPet()->FTraining); }
constexpr const char* kNoPet = "目前无Q宝跟随,无法使用此指令";
constexpr const char* kShortOfSilver = "银两不足,无法使用此功能";
constexpr const char* kPetAwayOrTraining = "Q宝外出或修行去,无法使用此指令";
constexpr const char* kPetNotReady = "Q宝成长值不足或修行学费不足也有可能太疲劳或情绪不好 无法修行";

// The refusal of the pet-keeper services that the counters and the merchant's call
// scroll share (38 and 44 buy, 42 foster, 43 collect, 45 heal, 46 rest), null when
// the service may go ahead.
const char* PetKeeperRefusal(int service) {
  const Twb_Role* role = wb_Role1;
  if (!role) return "";
  switch (service) {
    case 38: case 44:
      if (role->AllPetSlotsUsed()) return "你目前拥有的Q宝已达最大数量,无法再雇用!";
      if (OwnPet()) return "身上已有一只Q宝,无法再购买,请先寄养";
      return nullptr;
    case 42:
      if (role->GetPetMoney() != 0) return "目前Q宝还有金钱或物品,无法寄养";
      if (!OwnPet()) return kNoPet;
      if (PetAway()) return "目前Q宝外出,无法寄放Q宝";
      if (OwnMoney() <= 999) return kShortOfSilver;
      return nullptr;
    case 43:  // a pet in the records while none follows is a fostered one
      if (!role->HasPet()) return "目前无Q宝可供领取";
      if (OwnPet()) return "身上已有一只Q宝,无法再领取,请先寄养";
      return nullptr;
    case 45: case 46:
      if (!OwnPet()) return kNoPet;
      if (PetAway()) return service == 45 ? "目前Q宝外出,无法治疗" : "目前Q宝外出,无法休息";
      if (OwnMoney() <= (service == 45 ? 499u : 99u)) return kShortOfSilver;
      return nullptr;
    default:
      return nullptr;
  }
}

void SendPetKeeperRequest(int service) {
  Twb_MsgSender* s = wb_MsgSender;
  if (!s) return;
  switch (service) {
    case 42: SendPetRequest10(*s); break;
    case 43: SendPetRequest9(*s); break;
    case 45: SendPetRequest19(*s); break;
    case 46: SendPetRequest20(*s); break;
    default: break;
  }
}

void PetCounter(int service) {
  Twb_MsgSender* s = wb_MsgSender;
  const Twb_Role* role = wb_Role1;
  if (!role) return;
  switch (service) {
    case 38: case 44:  // the shop's window, or the purchase straight away
    case 42: case 43: case 45: case 46:
      if (const char* refusal = PetKeeperRefusal(service)) return Notice(refusal);
      if (service == 38) return OpenPetShopWindow();
      if (service == 44) {
        if (s) SendPetStore(*s, 2, 0);
        return;
      }
      return SendPetKeeperRequest(service);
    case 79:  // the profession skill; the pet's own experience is that skill's
      if (!OwnPet()) return Notice(kNoPet);
      if (PetAway()) return Notice(kPetAwayOrTraining);
      if (role->GetPetKind() == 52009) return Notice("猫头鹰和蝙蝠不能开发职业技能");
      if (role->GetPetExp() > 0) return Notice("你的Q宝已开发过职业技能");
      if (role->GetPetGrowth() < 30'000 || OwnMoney() < 30'000 || role->GetPetMood() < 50 || role->GetPetFatigue() > 199)
        return Notice(kPetNotReady);
      if (s) SendPetSkill(*s, std::string());
      return;
    case 80:  // practice
      if (!OwnPet()) return Notice(kNoPet);
      if (PetAway()) return Notice(kPetAwayOrTraining);
      if (role->GetPetGrowth() <= 4999 || OwnMoney() <= 2999 || role->GetPetMood() <= 49 || role->GetPetFatigue() >= 200)
        return Notice(kPetNotReady);
      return OpenPetPracticeWindow();
    default: return;
  }
}

// The sea's rain event: the rain starts around the own ship, and the server hears of
// it; a rain already falling, a small raft or no ship at all changes nothing.
void SeaRainEvent(int) {
  TSeaRainAsked rain;
  if (!RaiseGameEvent(rain) || !rain.Started) return;
  if (wb_MsgSender) SendSeaBoatMsg(*wb_MsgSender, 50, std::string(1, '\x03'));
}

// The sea's boat events 59 and 60 tell the server which it was (ship request 50 with
// 1 or 2); a small raft keeps out of them.
void SeaBoatEvent(int Service) {
  if (scene_links::OwnShipType() == 7) return;
  if (wb_MsgSender) SendSeaBoatMsg(*wb_MsgSender, 50, std::string(1, Service == 59 ? '\x01' : '\x02'));
}

// The sea headquarters' map.
constexpr int32_t kSeaHeadquartersMap = 9857;

// The sea's way out asks the server once to end the voyage (ship request 19); at the
// sea headquarters while its war runs it is closed.
void SeaLeaveEvent(int) {
  const Twb_Man* own = OwnMan();
  if (own && own->GetMapNo() == kSeaHeadquartersMap && scene_links::SeaWarRunning()) return;
  if (!RaiseGameEvent(TVoyageEndAsked{})) NotBuilt("features/ships", "the voyage's end asked");
}

void ShipName(int) {
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请输入船名", [](bool ok, const std::string& text) {
      if (wb_SceneCtrl) wb_SceneCtrl->OnShipNameEntered(ok, text);
    });
}

// The cursor that picks another player: its click names the character under it.
void ArmPlayerPick() {
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(6);
  wb_Cursor->SetClickAction([](TMouseButton, TShiftState) {
    if (wb_SceneCtrl) wb_SceneCtrl->OnPlayerPicked();
  });
}

void StageMap(int) {
  const int32_t map = OwnMan() ? OwnMan()->GetMapNo() : 0;
  if (map == 15933) Send("\x31\x8B"sv);
  else if (map == 15949) Send("\x31\xB4\x04"sv);
}

// Requests and windows behind money, items, experience and online time, each refusal
// in the order the counter checks it.
void Conditions(int service) {
  switch (service) {
    case 201:
      if (OwnBagCount(44091) < 10 || OwnBagCount(37185) < 3 || OwnMoney() < 3'600'000) return Notice("条件不足");
      return OpenEmptyListPopWindow(34);
    case 217:  // the activity item is the server's to check (docs/limits.md)
      if (scene_links::OnlineUnits() < 576) return Notice("上线时数不足");
      if (!OwnInGroup()) return Notice("你尚未组队无法报名");
      if (!Leads()) return Notice("你不是队长");
      if (OwnMan()->FGroup->FCount < 7) return Notice("组队人数未满七人");
      return Send("\x31\xB0"sv);
    case 203:
      if (!wb_Role1 || wb_Role1->FFame < 2) return Notice("声望值太低..");
      return Send("\x31\x96"sv);
    case 219:
      if (!OnlineLong()) return Notice("上线时数不足");
      if (OwnMoney() <= 9998) return Notice("钱不够");
      return ArmPlayerPick();
    case 222:
      if (!Tag(64637)) {
        if (OwnInGroup()) return Notice("不可组队");
        if (!wb_Role1 || wb_Role1->FCombatExp < 5'000'000) return Notice("实战不足500万");
        if (OwnMoney() <= 49'999) return Notice("钱不够");
        if (!OnlineLong()) return Notice("上线时间不足25小时");
      }
      return Send("\x31\xB6\x01"sv);
    case 224:
      if (OwnMoney() <= 499'999) return Notice("钱不够");
      if (OwnBagCount(44015) < 3) return Notice("条件不足");
      return Ask(TEquipmentPickerAsked{1}, "items", "equipment picker");
    case 228:
      if (Twb_SceneCtrl::OwnIsMerchant()) return;
      if (!OnlineLong()) return Notice(kOnline);
      if (OwnMoney() <= 99'999) return Notice("钱不够");
      return Send("\x31\xBE"sv);
    default: return;
  }
}

// The NPC whose event runs the service, when it is one.
const Twb_NPC* HeadNpc() {
  return wb_SceneCtrl && !wb_SceneCtrl->FEffectSources.empty()
             ? dynamic_cast<const Twb_NPC*>(wb_SceneCtrl->FEffectSources.front())
             : nullptr;
}

// The event NPCs tell the server which of them was asked by the state byte the map
// events gave them: a maze marker (56660..56665) whose byte is set (131), the maze
// keeper (60918) his stage below 3, on the second maze's floors by another request
// (198).
void EventNpcState(int service) {
  const Twb_NPC* npc = HeadNpc();
  if (!npc) return;
  const char state = static_cast<char>(npc->FEventState);
  if (service == 131) {
    if (npc->FCode >= 56660 && npc->FCode <= 56665 && npc->FEventState > 0) Send(std::string{'\x31', '\x0D', state});
    return;
  }
  if (npc->FCode != 60918 || npc->FEventState >= 3) return;
  const int32_t map = OwnMan() ? OwnMan()->GetMapNo() : 0;
  if (map >= 15935 && map <= 15949) Send(std::string{'\x31', '\x8A', state});
  else Send(std::string{'\x31', '\xB4', '\x03', state});
}

// The marriage office's pick: a click on a character names it to the server through
// the command panel.
void ArmMarriagePick(int) {
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(6);
  wb_Cursor->SetClickAction([](TMouseButton, TShiftState) { Ask(TMarriagePickClicked{}, "hud", "the marriage pick"); });
}

// The text the command panel keeps for its next message (an arena NPC's click leaves
// its message there) goes out as it is.
void SendPendingText(int) {
  if (wb_CommandState && !wb_CommandState->FPendingText.empty()) Send(wb_CommandState->FPendingText);
}

// The weapon and guardian counters are the items' rules.
void ItemCounter(int service) { Ask(TItemCounterAsked{service}, "items", "the weapon and guardian counters"); }

// The school whose sect contest the own sect's service opens: a player-founded sect
// (above 100) its own, anyone else sect 101's.
uint16_t OwnContestSchool() {
  const uint16_t sect = wb_Role1 ? wb_Role1->GetSectId() : 0;
  return sect > 100 ? sect : 101;
}

// Every service that does something; the numbers not listed do nothing.
constexpr TServiceRow kServiceRows[] = {
    {0, {}, Simple, kWait},
    {1, "\x56\x01"sv},
    {3, "\x3B"sv, RunEscortServiceWindow},
    {4, {}, Paced},
    {5, {}, Paced},
    {6, {}, RunEscortServiceWindow},
    {7, {}, BankCounter},
    {8, {}, BankCounter},
    {9, {}, Paced},
    {10, {}, Paced},
    {11, {}, RunEscortServiceWindow},
    {12, {}, RunEscortServiceWindow},
    {13, {}, Simple},
    {14, {}, BoardChooser},
    {15, {}, RunPrizeHunterCounter},
    {16, {}, RunPrizeHunterCounter},
    {17, {}, [](int) { Ask(TForgetSkillAsked{}, "features/martial", "forget-skill window"); }},
    {18, {}, BoardChooser},
    {19, {}, BoardChooser},
    {20, {}, Propose},
    {21, {}, Divorce},
    {23, {}, Simple},
    {24, "\x97\x03"sv, [](int) { OpenMercenaryPageWindow(2); }},
    {25, {}, FlowerTicket},
    {26, {}, RunEscortServiceWindow},
    {27, {}, [](int) { OpenLotteryTicketWindow(); }},
    {28, {}, BookWedding},
    {29, {}, Simple},
    {32, {}, JailList},
    {34, {}, JailList},
    {35, {}, [](int) { scene_links::OpenAppearanceChooser(0); }},
    {36, {}, ArmMarriagePick},
    {37, {}, [](int) { OpenSceneResourceStore(); }, kWait},
    {38, {}, PetCounter},
    {39, {}, Simple},
    {40, {}, BankCounter},
    {41, {}, RemoveEventItems},
    {42, {}, PetCounter},
    {43, {}, PetCounter},
    {44, {}, PetCounter},
    {45, {}, PetCounter},
    {46, {}, PetCounter},
    {47, {}, [](int) { Ask(TSummitCounterAsked{gHeadNpc}, "features/orgs", "siege dialogue"); }},
    {48, {}, Simple},
    {49, {}, Simple},
    {50, {}, Simple},
    // The conference pop-up's hero boards: 51 this edition's schedule (mode 1), 52 the
    // past heroes (mode 0), 53 the prize exchange (mode 2).
    {51, {}, [](int) { OpenConferenceWindow(3, 1); }},
    {52, {}, [](int) { OpenConferenceWindow(3, 0); }},
    {53, {}, [](int) { OpenConferenceWindow(3, 2); }},
    {57, {}, Record},
    {58, {}, GoHome},
    {59, {}, SeaBoatEvent},
    {60, {}, SeaBoatEvent},
    {61, {}, SeaRainEvent},
    {62, {}, SeaLeaveEvent},
    {63, {}, Shipyard},
    {64, {}, Shipyard},
    {67, {}, Mount},
    {68, {}, Mount},
    {69, {}, Shipyard},
    {78, {}, ShipName},
    {79, {}, PetCounter},
    {80, {}, PetCounter},
    {81, "\x97\x21"sv},
    {83, {}, DivorceByPayment},
    {84, {}, Simple},
    {85, {}, Simple},
    {86, {}, Race},
    {87, {}, Race},
    {88, {}, NpcRace},
    {90, {}, Race},
    {99, {}, [](int) { OpenNumberLotteryWindow(); }, kWait},
    {100, {}, [](int) { OpenNumberLotteryResultsWindow(); }, kWait},
    {101, {}, SlotMachine},
    {102, {}, [](int) { Ask(TRoleDeletionAsked{}, "shell", "role deletion window"); }},
    {104, {}, SlotMachine},
    {110, {}, Simple},
    {112, {}, Simple},
    {114, {}, Owl},
    {115, {}, Simple},
    {117, "\x31\x15"sv},
    {118, {}, TreatMeridians},
    {121, {}, Simple},
    {122, {}, [](int) { OpenSectRaceWindow(OwnContestSchool()); }},
    {123, {}, Ungrouped},
    {124, {}, Campaigns},
    {125, {}, Simple},
    {126, {}, ByNpcCode},
    {127, {}, Simple},
    {128, {}, ByNpcCode},
    {129, {}, Simple},
    {130, {}, [](int) { OpenUniquePointWindow(); }},
    {131, {}, EventNpcState},
    {132, {}, SeaBaseMenu},
    {133, {}, ExplosiveBoat},
    {134, {}, Campaigns},
    {135, {}, Campaigns},
    // The two per-character switches that close it are not known (docs/limits.md).
    {136, "\x31\x58"sv},
    {137, {}, Simple},
    {138, {}, Simple},
    {139, {}, Simple},
    {140, {}, Simple},
    {141, "\x31\x31"sv},
    {142, {}, ItemCounter},
    {143, {}, ItemCounter},
    {144, {}, ItemCounter},
    {145, {}, Simple},
    {146, {}, SharkPurchase},
    {147, {}, SharkMenu},
    {148, {}, SharkRaceLobby},
    {149, {}, [](int) { OpenPointMallWindow(); }},
    {150, {}, [](int) { OpenInlayWindowOf(1); }},
    {152, {}, StopRentingStrongBox},
    {153, {}, Campaigns},
    {154, {}, RestCampaign},
    {155, {}, SlotMachine},
    {156, {}, ZoneShop},
    {157, "\xD1\x0F"sv},
    {158, "\xD1\x01\x02"sv},
    {159, {}, SlotPrizeChooser},
    {160, {}, SlotPrizeChooser},
    {174, {}, Campaigns},
    {175, {}, Campaigns},
    {176, {}, Simple},
    {177, {}, RestCampaign},
    {178, "\x31\x60"sv},
    {179, "\x31\x61"sv},
    {180, {}, Campaigns},
    {181, "\x31\x65"sv},
    {182, "\x31\x6B"sv},
    {183, {}, ItemCounter},
    {192, {}, RestCampaign},
    {193, "\x31\x62"sv},
    {194, "\x31\x86"sv},
    {195, "\x31\x87"sv},
    {196, {}, SlotMachine},
    {197, {}, Simple},
    {198, {}, EventNpcState},
    {199, {}, StageMap},
    {200, "\x31\x63"sv},
    {201, {}, Conditions},
    {202, {}, ItemCounter},
    {203, {}, Conditions},
    {204, "\x31\xA5"sv},
    {205, "\x31\xA6"sv},
    {206, {}, [](int) { OpenLogoutStudyWindowOf(); }},
    {207, {}, SlotMachine},
    {208, {}, ChoiceList},
    {209, {}, [](int) { Ask(TBoardGameAsked{}, "features/houses", "board game"); }},
    {210, {}, Campaigns},
    {211, {}, SlotMachine},
    {212, {}, Simple},
    {213, {}, SlotMachine},
    {214, {}, ForgeChoice},
    {215, {}, ChoiceList},
    {216, {}, ChoiceList},
    {217, {}, Conditions},
    {218, {}, Simple},
    {219, {}, Conditions},
    {220, "\x31\xB4\x01"sv},
    {221, {}, Simple},
    {222, {}, Conditions},
    {223, {}, SendPendingText},
    {224, {}, Conditions},
    {225, "\x31\xBC"sv},
    {226, {}, Campaigns},
    {227, {}, ChoiceList},
    {228, {}, Conditions},
    {229, "\x31\xC2\x01"sv},
    {230, "\x31\xC2\x02"sv},
    {232, {}, Simple},
    {233, "\x31\xC9"sv},
    {234, {}, Simple},
    {235, "\x31\xCA"sv},
    {236, "\x31\xCC"sv},
};

constexpr std::array<int16_t, Twb_SceneCtrl::kServiceCount> BuildIndex() {
  std::array<int16_t, Twb_SceneCtrl::kServiceCount> index{};
  for (auto& i : index) i = -1;
  for (size_t r = 0; r < std::size(kServiceRows); ++r) index[kServiceRows[r].Number] = static_cast<int16_t>(r);
  return index;
}
constexpr auto kIndex = BuildIndex();

constexpr int kRestrictedAllowed[] = {13, 14, 18, 19, 37, 39, 48, 51, 52, 58, 84, 86, 87, 88, 89};
constexpr int kMerchantBarred[] = {20, 28, 128, 130, 131};

}  // namespace

int32_t Twb_SceneCtrl::HeadNpcCode() const {
  const auto* npc = FEffectSources.empty() ? nullptr : dynamic_cast<const Twb_NPC*>(FEffectSources.front());
  return npc ? npc->FCode : 0;
}

void Twb_SceneCtrl::OnShipNameEntered(bool Accepted, const std::string& Text) {
  if (!Accepted || Trim(Text).empty()) return;
  if (wb_MsgSender) SendExtraMsg(*wb_MsgSender, 12, Text);
}

void Twb_SceneCtrl::OnPlayerPicked() {
  const auto* man = wb_MenuHandler ? dynamic_cast<const Twb_Man*>(wb_MenuHandler->Hover) : nullptr;
  if (!man || man == OwnMan() || !wb_ManManager || wb_ManManager->IndexOfId(man->FId) < 0) return;
  Send(std::string("\x31\xB3\x01", 3) + IntToBytes(static_cast<uint32_t>(man->FId)));
}

bool Twb_SceneCtrl::CampaignCooldown(uint16_t Marker) {
  const uint8_t t = Tag(Marker);
  if (t == 0) return false;
  AddNotice("已开启过此战役,尚需等待 " + std::to_string(t * 5) + "分,方可在启动", 2);
  return true;
}

// The request carries its values by meaning: no target, the first flag, the fight
// kind, the fight number and the draw.
void Twb_SceneCtrl::SendCampaignFight(int32_t Fight, int Kind, int32_t MaxDraw) {
  const int64_t draw = Random(MaxDraw + 1);
  if (wb_MsgSender) SendAttack(*wb_MsgSender, OwnFigureId(), 0, 1, 0, 0, Kind, 0, 0, Fight, draw, 0, 1);
}

int32_t Twb_SceneCtrl::RecordArtFee(int32_t Level) {
  static constexpr int32_t kFees[] = {50'000, 40'000, 30'000, 25'000, 20'000, 15'000,
                                      10'000, 9'000,  8'000,  7'000,  6'000,  5'000};
  const int32_t i = Level <= 0 ? 0 : Level / 10 + 1;
  // Level values of 110 and above pay the last fee.
  return kFees[i < 12 ? i : 11];
}

bool Twb_SceneCtrl::ServiceAdmitted(int32_t Service, bool Restricted, bool Merchant) {
  if (Service < 0 || Service >= kServiceCount) return false;
  if (Restricted && !Listed(Service, kRestrictedAllowed)) return false;
  if (Merchant && Listed(Service, kMerchantBarred)) return false;
  return true;
}

bool Twb_SceneCtrl::ServiceWaits(int32_t Service) {
  if (Service < 0 || Service >= kServiceCount || kIndex[Service] < 0) return false;
  return kServiceRows[kIndex[Service]].End == kWait;
}

bool Twb_SceneCtrl::RunService(const TFep_Effect& E, bool Restricted) {
  const int32_t service = E.FP1;
  if (!ServiceAdmitted(service, Restricted, OwnIsMerchant())) return false;
  if (kIndex[service] < 0) return false;
  const TServiceRow& row = kServiceRows[kIndex[service]];
  gHeadNpc = HeadNpcCode();
  if (!row.Raw.empty()) Send(row.Raw);
  if (row.Action) row.Action(service);
  return row.End == kWait;
}

const char* Twb_SceneCtrl::PetKeeperRefusal(int32_t Service) { return ::PetKeeperRefusal(Service); }

void Twb_SceneCtrl::SendPetKeeperRequest(int32_t Service) { ::SendPetKeeperRequest(Service); }
