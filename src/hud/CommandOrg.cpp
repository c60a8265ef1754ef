// The organisation commands of the command panel's fifth tab: founding, ranks, money,
// diplomacy, members, the lists and the headquarters. Each runs its own refusals in
// order (a notice or silence) and then asks, sends or opens one thing. The requests
// that fetch lists share one stamp, so that one of them holds back the others.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/BirdButton.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "items/CommandAsks.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/PartyRequests.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "scene/Fep_KDraw.h"
#include "scene/SceneLinks.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/FeatureWindowLink.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

using namespace command_common;

// 200 hours of play, in units of 75 seconds.
constexpr uint32_t kRecallOnlineUnits = 9600;

// Gives -1 while there is no organisation manager, so a test for the leader (position 1) fails
// instead of reading through a null pointer.
int32_t Position() { return SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() : -1; }
// Positions 1 to 4 count as officers. Both 0 and the -1 of a missing manager fall outside the
// range.
bool Officer() { return Position() >= 1 && Position() <= 4; }
// 0 stands for no organisation and is also the answer while there is no role. The commands below
// test for it before they send anything that needs membership.
uint16_t OrgId() { return wb_Role1 ? wb_Role1->GetOrgId() : 0; }
// Looks the name up by the role's organisation id and gives an empty string when the manager or
// the entry is missing. The answer handlers refuse blank input before they compare with this name,
// so an empty result never passes for the player's own organisation.
std::string OwnOrgName() {
  const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->Find(OrgId()) : nullptr;
  return org ? org->Name : std::string();
}
// Milliseconds since the last stamped request. Without a command form there is no stamp, and
// UINT32_MAX makes each waiting time count as over.
uint32_t SinceOrgRequest() { return wb_CommandForm ? wb_NowTime - wb_CommandForm->FLastOrgTime : UINT32_MAX; }
// The stamp lives in the command form and is shared by the rules, the headquarters layout and the
// lists 5019, 5021 and 5022. A list asked at 10000 therefore holds the next list back until 11000,
// the layout until 12000 and the rules until 15000.
void StampOrgRequest() {
  if (wb_CommandForm) wb_CommandForm->FLastOrgTime = wb_NowTime;
}

// Without a text input form the question is dropped and the callback never runs.
void AskNumber(const std::string& prompt, Twb_TextInputForm::TOnNumber onNumber) {
  if (wb_TextInputForm) wb_TextInputForm->AskNumber(prompt, 0, std::move(onNumber));
}

// The manager's dialog results, through the live manager.
template <typename TAnswer>
auto ToManager(void (Twb_OrgManager::*answer)(bool, TAnswer) const) {
  // The lambda keeps only the member pointer and looks the manager up again when the answer
  // arrives. The dialog can stay open for long, and an answer that comes after the manager has
  // gone is dropped.
  return [answer](bool ok, TAnswer value) {
    if (SessionSlot(&TWorldState::wb_OrgManager)) (SessionSlot(&TWorldState::wb_OrgManager)->*answer)(ok, value);
  };
}

// The organisation-name question with the history list (the alliance answers); one
// at a time.
void AskOrgName(const std::string& prompt, void (*answer)(bool, const std::string&)) {
  // The global pointer doubles as the lock: while it is set, a new question is ignored, not
  // queued. It is therefore set as soon as the form is made, before the form is shown.
  if (wb_OzmTextInputForm) return;
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kOrganisations);
  wb_OzmTextInputForm = form;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  form->AskText(prompt, answer);
}

// Only the first failed condition is reported, so the order of the tests decides which notice the
// player sees. Passing them all just asks for a name; the manager's OnCreateNameEntered deals with
// the answer.
void Found() {
  if (ReservedCommandId()) return;
  if (Position() == 1) return note_form::Notice("你已经创立过");
  if (!wb_Role1) return;
  if (wb_Role1->FFame < 150) return note_form::Notice("名声要150以上");
  // Tells how many recommendations are missing: with 12 of the 30 the notice ends in 18.
  if (wb_Role1->FOrgRecommends < 30) return note_form::Notice("举荐值尚少" + IntToStr(30 - wb_Role1->FOrgRecommends));
  command_common::AskCommandText("请输入组织的名称", ToManager(&Twb_OrgManager::OnCreateNameEntered));
}

// The wait of five seconds is tested first and ends in silence, so a leader who clicks again too
// early gets no notice either.
void Rules() {
  if (SinceOrgRequest() < 5000) return;
  if (Position() != 1) return note_form::Notice("第一位阶才能订立");
  if (Twb_MsgSender* s = wb_MsgSender) {
    // Two messages make up this command, the talk code first and the panel request second. Command
    // 5021 sends the same pair with other numbers.
    SendNpcTalkCode(*s, 5, 2);
    SendOrgPanelRequest(*s, 3);
  }
  // Reached only after both refusals have passed, so a refused attempt does not prolong the wait
  // for the other requests.
  StampOrgRequest();
}

// Needs 9600 online units of 75 seconds, which is 720000 seconds or 200 hours. Nothing is sent
// here: the answer of the confirm box goes to ConfirmRecall, which sends the request only on a
// yes.
void Recall() {
  if (scene_links::OnlineUnits() < kRecallOnlineUnits) return note_form::Notice("上线时间未满200小时...");
  if (ReservedCommandId()) return;
  if (OrgId() == 0) return note_form::Notice("你未加入组织");
  if (Position() == 1) return note_form::Notice("帮主无罢免权");
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, "你确定要罢免帮主？", [](bool ok, int32_t) { Twb_CommandForm::ConfirmRecall(ok); });
}

// 5019, 5021, 5022: a list that may be asked once a second.
bool ListAllowed() { return SinceOrgRequest() >= 1000; }

// Puts the cursor into layout mode and asks for the layout edit. The refusals come first because
// the cursor change is not undone here.
void LayHeadquarters() {
  if (ReservedCommandId() || SinceOrgRequest() < 2000) return;
  if (OrgId() == 0) return note_form::Notice("你未加入组织");
  if (Position() >= 3) return note_form::Notice("二阶以上才能布置");
  if (!wb_SceneState || wb_SceneState->FSceneKind != 6) return note_form::Notice("必须在总坛内才可布置");
  // The picture for cursor kind 65 is loaded before SetKind switches to that kind.
  Twb_Cursor::LoadCursorFile(65, "cursor\\cur40_02.ani");
  if (wb_Cursor) {
    wb_Cursor->SetKind(65);
    wb_Cursor->ActionMode = 1;
  }
  RequestZoneLayoutEdit();
  StampOrgRequest();
}

// Map 2885 has its own window and message and must be tested first, since 2885 / 100 is 28 and
// would fail the general map test below.
void HeadquartersGoods() {
  const int32_t map = wb_SceneState ? wb_SceneState->FMapNo : 0;
  if (map == 2885) {
    OpenSeaDepotWindowOf();
    if (Twb_MsgSender* s = wb_MsgSender) SendSeaBaseMsg(*s, 6, std::string());
    return;
  }
  // Integer division lets maps 9600 to 9799 through. Without a scene the map is 0 and ends in the
  // notice.
  if (map / 100 != 96 && map / 100 != 97) return note_form::Notice("在总坛内才能查询");
  if (Twb_MsgSender* s = wb_MsgSender) SendHQRequest(*s, 6, map, std::string(), false);
}

// Searches the eight honour slots for the player's organisation, and the first match decides the
// outcome. The test for id 0 comes before the search because a slot holding 0 would otherwise
// match a player without an organisation.
void PurchasePrice() {
  if (SessionSlot(&TWorldState::wb_OrgManager) && OrgId() != 0) {
    for (size_t zone = 0; zone < 8; ++zone) {
      if (SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[zone].OrgId != OrgId()) continue;
      if (Position() != 1) return note_form::Notice("您不是帮主,无法使用此指令");
      // Slots count from 0 but the window counts from 1, so a match in slot 2 opens number 3.
      return OpenFeedUnitWindowOf(static_cast<int32_t>(zone) + 1);
    }
  }
  note_form::Notice("未拥有总坛,或未升级,不能使用此指令");
}

// The rank editor in the mode the table's opener gives it.
// The rank editor for a rank (mode 2) or a title (mode 1).
void OpenRankEditor(uint8_t Mode) {
  // NotBuilt is reached in two cases: there is no manager, or the opener itself returns false.
  if (!SessionSlot(&TWorldState::wb_OrgManager) || !Twb_OrgManager::OpenRankEditor(Mode)) NotBuilt("features/orgs", "rank editor");
}

// 5000-5028 but those that only need the leader or an id.
void RunLeaderOnly(int32_t code) {
  // Each case refuses all but position 1 and then opens a question, a confirm box or the rank
  // editor. No request leaves from here; that is left to the answer handlers.
  switch (code) {
    case 5003:
      if (Position() != 1) return note_form::Notice("组织位阶是帮主才能让位");
      return command_common::AskCommandText("请输入让位给谁的名字", ToManager(&Twb_OrgManager::OnAbdicateNameEntered));
    case 5004:
      if (ReservedCommandId()) return;
      if (Position() != 1) return note_form::Notice("非帮主");
      // The number bound into the lambda is the kind of declaration: 1 for war, 2 for aid, 3 for
      // peace. DeclarationEntered uses it both to pick its notice and as the kind in the request.
      return command_common::AskCommandText("请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)",
                     [](bool ok, const std::string& t) { Twb_CommandForm::DeclarationEntered(1, ok, t); });
    case 5005:
      if (Position() != 1) return note_form::Notice("非帮主");
      return command_common::AskCommandText("请输入欲求援的组织名字(对方)",
                     [](bool ok, const std::string& t) { Twb_CommandForm::DeclarationEntered(2, ok, t); });
    case 5006:
      if (Position() != 1) return note_form::Notice("非帮主");
      return command_common::AskCommandText("请输入欲谈和的组织名字",
                     [](bool ok, const std::string& t) { Twb_CommandForm::DeclarationEntered(3, ok, t); });
    case 5007:
      if (ReservedCommandId()) return;
      if (Position() != 1) return note_form::Notice("非帮主");
      // Alliances go through the form with the name history, and a plain function pointer is
      // enough because the answer handler needs no bound kind.
      return AskOrgName("请输入欲结盟的组织名字", &Twb_CommandForm::AllianceEntered);
    case 5008:
      if (Position() != 1) return note_form::Notice("非帮主");
      return AskOrgName("请输入欲解除结盟的组织名字", &Twb_CommandForm::EndAllianceEntered);
    case 5009:
      if (ReservedCommandId()) return;
      if (Position() != 1) return note_form::Notice("第一位阶才能指定");
      return OpenRankEditor(2);
    case 5010:
      if (ReservedCommandId()) return;
      if (Position() != 1) return note_form::Notice("第一位阶才能领钱");
      return AskNumber("请输入要提钱的数目", ToManager(&Twb_OrgManager::OnWithdrawEntered));
    case 5011:
      if (Position() != 1) return note_form::Notice("非帮主");
      // Writing to all members costs the organisation money for each letter, hence the confirm box
      // before ConfirmMailAll.
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, "寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？",
                                 [](bool ok, int32_t) { Twb_CommandForm::ConfirmMailAll(ok); });
      return;
    case 5012:
      if (ReservedCommandId()) return;
      if (Position() != 1) return note_form::Notice("第一位阶才能赠与封号");
      return OpenRankEditor(1);
    default: return;
  }
}

}  // namespace

// The codes are the base of tab 5 plus the place in the grid, so place 13 arrives as 5013. Codes
// without a case do nothing.
void Twb_CommandForm::RunOrgCommand(int32_t code) {
  // This range is taken out before the switch, so a case for 5003 to 5012 added below would never
  // be reached.
  if (code >= 5003 && code <= 5012) return RunLeaderOnly(code);
  switch (code) {
    case 5000:
      if (ReservedCommandId() || !wb_Role1) return;
      if (wb_Role1->FFame < 20) return note_form::Notice("名声要20以上才能推举");
      return command_common::AskCommandText("请输入你要推举的人名字", ToManager(&Twb_OrgManager::OnNominateEntered));
    case 5001: return Found();
    case 5002: return Rules();
    case 5013:
      if (ReservedCommandId()) return;
      if (!Officer()) return note_form::Notice("无权招收帮众");
      return command_common::AskCommandText("请输入要招收的帮众名字", ToManager(&Twb_OrgManager::OnRecruitNameEntered));
    case 5014:
      if (!Officer()) return note_form::Notice("无权开除帮众");
      // Only asks for the expel window to open; the choice of a member happens there. The last two
      // arguments name the module and the feature.
      command_asks::Ask(TExpelWindowAsked{}, "shell", "expel window link");
      return;
    case 5015:
      if (ReservedCommandId()) return;
      if (OrgId() == 0) return note_form::Notice("你不是组织成员");
      return AskNumber("请输入要捐钱的数目", ToManager(&Twb_OrgManager::OnDonateEntered));
    case 5016:
      if (ReservedCommandId()) return;
      if (Position() == 1) return note_form::Notice("帮主不能脱离组织");
      if (OrgId() == 0) return note_form::Notice("你未加入组织");
      // The number selects what the shared panel request does: 1 here for leaving, 3 for the
      // rules, 4 and 2 for the lists of 5019 and 5021.
      if (Twb_MsgSender* s = wb_MsgSender) SendOrgPanelRequest(*s, 1);
      return;
    case 5017: return Recall();
    case 5018:
      if (OrgId() == 0) return note_form::Notice("你未加入组织");
      if (Position() == 1) return note_form::Notice("帮主无罢免权");
      // Sends kind 2 at once, without a question. Kind 1 is the recall, which goes out from
      // ConfirmRecall after a yes.
      if (Twb_MsgSender* s = wb_MsgSender) SendOrgDepose(*s, 2);
      return;
    case 5019:
      // A click within the second ends silently, before membership is looked at. The stamp is set
      // last, so the notice for players without an organisation starts no new wait.
      if (!ListAllowed()) return;
      if (OrgId() == 0) return note_form::Notice("你未加入组织");
      if (Twb_MsgSender* s = wb_MsgSender) SendOrgPanelRequest(*s, 4);
      return StampOrgRequest();
    case 5020:
      if (OrgId() == 0) return note_form::Notice("你不属于任何组织,无法使用此功能");
      if (!Officer()) return note_form::Notice("你在组织里的位阶不够,无法使用此指令");
      if (Twb_MsgSender* s = wb_MsgSender) SendOrgAction(*s);
      return;
    case 5021:
      if (!ListAllowed()) return;
      if (OrgId() == 0) return note_form::Notice("你未加入组织");
      if (Twb_MsgSender* s = wb_MsgSender) {
        SendNpcTalkCode(*s, 5, 1);
        SendOrgPanelRequest(*s, 2);
      }
      return StampOrgRequest();
    case 5022:
      if (!ListAllowed()) return;
      if (OrgId() == 0) return note_form::Notice("你未加入组织");
      if (Twb_MsgSender* s = wb_MsgSender) SendOrgRefresh(*s);
      return StampOrgRequest();
    case 5023:
      if (OrgId() == 0) return note_form::Notice("你未加入组织");
      if (Twb_MsgSender* s = wb_MsgSender) SendHQRequest(*s, 1, 0, std::string(), false);
      return;
    case 5024: return LayHeadquarters();
    case 5025: return HeadquartersGoods();
    case 5026:
    case 5027:
      // Merging and dissolving share the membership and leader tests; the reserved id matters only
      // for merging.
      if (code == 5026 && ReservedCommandId()) return;
      if (OrgId() == 0) return note_form::Notice("你不属于任何组织,无法使用此功能");
      if (Position() != 1) return note_form::Notice("非帮主无法使用此指令");
      if (code == 5026) return AskOrgMergeQuestion();
      // The password question is the confirmation here: cancelling it sends nothing.
      return AskCommandText("欲解散组织请输入密码", [](bool ok, const std::string& password) {
        if (ok && wb_MsgSender) SendOrgDissolve(*wb_MsgSender, password);
      });
    case 5028: return PurchasePrice();
    default: return;
  }
}

// Kind must be 1, 2 or 3, because kind - 1 indexes the three notices: kind 2 picks the second one,
// about asking oneself for aid. The trimmed copy serves the two checks, while the request carries
// the text as entered.
void Twb_CommandForm::DeclarationEntered(int32_t kind, bool ok, const std::string& text) {
  if (!ok) return;
  const std::string name = Twb_OrgManager::TrimFullWidthBlanks(text);
  if (name.empty()) return note_form::Notice("组织名字不能空白");
  static constexpr const char* kSelf[3] = {"不能跟自己宣战", "不能跟自己求援", "不能跟自己谈和"};
  if (name == OwnOrgName()) return note_form::Notice(kSelf[kind - 1]);
  if (Twb_MsgSender* s = wb_MsgSender) SendOrgDiplomacy(*s, kind, text);
  if (wb_CommandForm) wb_CommandForm->FFightDeclared = true;
}

// Diplomacy kind 4, following the three kinds of DeclarationEntered. The empty test must precede
// the comparison, as OwnOrgName is empty when no organisation is found.
void Twb_CommandForm::AllianceEntered(bool ok, const std::string& text) {
  if (!ok) return;
  if (text.empty()) return note_form::Notice("组织名字不能空白");
  if (text == OwnOrgName()) return note_form::Notice("不能跟自己结盟");
  if (Twb_MsgSender* s = wb_MsgSender) SendOrgDiplomacy(*s, 4, text);
}

// Diplomacy kind 5. Naming the own organisation ends without a notice, unlike in the other
// handlers.
void Twb_CommandForm::EndAllianceEntered(bool ok, const std::string& text) {
  if (!ok) return;
  if (Twb_OrgManager::TrimFullWidthBlanks(text).empty()) return note_form::Notice("组织名字不能空白");
  if (text == OwnOrgName()) return;
  if (Twb_MsgSender* s = wb_MsgSender) SendOrgDiplomacy(*s, 5, text);
}

// Runs for both answers of the confirm box; a no leaves the button and the organisation's money
// untouched.
void Twb_CommandForm::ConfirmMailAll(bool ok) {
  if (!ok) return;
  // The mail button shows the letters going out.
  if (wb_ControlForm && wb_ControlForm->FBird) wb_ControlForm->FBird->FBirdState = 2;
  if (Twb_MsgSender* s = wb_MsgSender) SendOrgMailAll(*s);
}

// The sender is tested here again because time passes between the question and the answer.
void Twb_CommandForm::ConfirmRecall(bool ok) {
  if (ok && wb_MsgSender) SendOrgDepose(*wb_MsgSender, 1);
}
