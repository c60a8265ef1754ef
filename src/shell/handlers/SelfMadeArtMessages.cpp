// Message 182: the self-made martial arts and the combined skills made by two players,
// the answers to the battle scene's role-information queries, the move-effect levels
// and the permission to edit the sea zone. The first payload byte picks the part.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "battle/DZ.h"
#include "battle/KFManager.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/martial/EditLight.h"
#include "features/martial/MartialState.h"
#include "features/martial/LightForm.h"
#include "features/martial/MainWugon.h"
#include "features/martial/SelfMadeRules.h"
#include "features/ships/Sea_Build.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/FightRequests.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/RequestBytes.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/OwnRequests.h"
#include "world/Role.h"

namespace {

using handlers::KnownPlayer;
using note_form::Notice;
using handlers::kCombinedSkillFight;
using handlers::kFightRandomBound;

constexpr int32_t kInviteSeconds = 30;
constexpr uint16_t kLightFeeTrainPoints = 10000;
constexpr uint16_t kStudyFeeTrainPoints = 65200;
constexpr size_t kRecordNameBytes = 14;

// Ids come as signed values; a negative one ends the message.
int32_t Id(TPayloadReader& r, const char* what) { return r.NonNegative32(what); }

void EndArtCreation() {
  if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->Close();
  DismissLightChoice();
}

uint16_t LessFloor(uint16_t value, uint16_t fee) { return value < fee ? 0 : static_cast<uint16_t>(value - fee); }

// ---- 3 and 21-27: pages of the list ----
void StoreSelfMadePage(TStageContext&, TPayloadReader& r, int32_t page) {
  TSC_KFManager* kf = wb_KFManager;
  const std::string rest = r.Rest();
  if (!kf) return;
  const size_t start = static_cast<size_t>(page) * TSC_KFManager::kSelfMadePage;
  const size_t n = rest.size() / TSC_KFManager::kSelfMadeRecordSize;
  kf->FSelfMadeRecords.resize(start + n);
  for (size_t i = 0; i < n; ++i)
    std::memcpy(kf->FSelfMadeRecords[start + i].data(), rest.data() + i * TSC_KFManager::kSelfMadeRecordSize,
                TSC_KFManager::kSelfMadeRecordSize);
}

// ---- 5: another player invites the own one to a combined skill ----
void OnCombinedInvite(TStageContext&, TPayloadReader& r) {
  const int32_t inviter = Id(r, "the inviter");
  if (SessionSlot(&TMartialState::wb_MainWugon)) {
    // Busy creating: refused at once, without a word to the player.
    if (wb_MsgSender) SendWugonMsg(*wb_MsgSender, 6, wb_req::U32(inviter) + '\x02');
    return;
  }
  const uint8_t set = r.U8("the set");
  if (wb_CommandForm) wb_CommandForm->FCombinedSkillSet = set;
  const Twb_Player* p = KnownPlayer(inviter);
  TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
  if (!p || !box) return;
  box->ConfirmWithCountdown(inviter, p->GetName() + "想要邀你共创合体技武功", kInviteSeconds,
                            [](bool ok, int32_t id) { AnswerCombinedSkillInvite(ok, id); });
}

// ---- 6: the invited player's answer, to the inviter ----
void OnCombinedAnswer(TStageContext&, TPayloadReader& r) {
  const int32_t partner = Id(r, "the partner");
  const uint8_t answer = r.U8("the answer");
  if (wb_Role1) wb_Role1->FCombinedInvite = 0;
  const Twb_Player* p = KnownPlayer(partner);
  if (!p) return;
  if (answer != 1) {
    if (wb_CommandForm) wb_CommandForm->FCombinedSkillSet = 0;
    Notice(p->GetName() + "不答应跟你共创合体技");
    return;
  }
  if (wb_CommandForm) wb_CommandForm->FCombinedSkillPartner = partner;
  if (wb_MsgSender)
    SendAttack(*wb_MsgSender, OwnFigureId(), partner, 1, 0, 1, 9, 2, 6, kCombinedSkillFight,
               Random(kFightRandomBound), 0, 0);
  if (wb_SceneCtrl) {
    wb_SceneCtrl->FFightPending = 1;
    wb_SceneCtrl->FFightRequestTime = wb_NowTime;
  }
}

// ---- 7: a creator's self-challenge ----
void OnChallengeResult(TStageContext&, TPayloadReader& r) {
  const uint8_t stage = r.U8("the stage");
  const uint8_t result = r.U8("the result");
  if (stage == 1 && result == 1) {
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->OnChallengeWon();
  } else if (stage == 1 && result == 2) {
    Notice("自我挑战失败");
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->Close();
    if (wb_MsgSender) SendWugonMsg(*wb_MsgSender, 10, std::string());
  } else if (stage == 2 && (result == 1 || result == 2)) {
    const int32_t creator = Id(r, "the creator");
    const int32_t partner = Id(r, "the partner");
    if (result == 1) {
      TOzm_MainWugon::Start(4, 0, creator == OwnFigureId() ? 1 : 2,
                            wb_req::U32(creator) + wb_req::U32(partner));
      return;
    }
    if (creator == OwnFigureId()) {
      Notice("对方自我挑战失败");
    } else {
      Notice("自我挑战失败");
      if (wb_MsgSender) SendWugonMsg(*wb_MsgSender, 10, std::string());
    }
    if (wb_CommandForm) wb_CommandForm->FCombinedSkillPartner = 0;
  }
}

// ---- 9: the preview of an art's light ----
void OnLightPreview(TStageContext&, TPayloadReader& r) {
  const int32_t owner = Id(r, "the owner");
  const auto second = static_cast<int32_t>(r.U32("the art value"));
  std::array<int32_t, 4> picks{};
  for (int32_t& p : picks) p = r.U8("a light picture");
  const uint8_t light = r.U8("the light");
  if (light < 1 || light > selfmade::kSoundCount) return;
  if (owner == OwnFigureId()) {
    if (SessionSlot(&TMartialState::wb_LightForm)) SessionSlot(&TMartialState::wb_LightForm)->SetVisible(false);
    if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
    if (EditLight()) return;
  } else {
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->SetVisible(false);
    if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
  }
  TQOR_EditLight::Open(owner, second, selfmade::SoundKey(light), picks);
}

void OnCombinedRefused(TStageContext&, TPayloadReader& r) {
  static const char* const kTexts[16] = {nullptr,          "被邀请人条件不符", nullptr,          "实战经验不足",
                                         "基本内功不足",   "名声不足",         "江湖历练不足",   "悟性不足",
                                         "学习点数不足",   "精不足",           "神不足",         "内力不足",
                                         "没有此种类的武功", "对方在自创武功状态", "基本武功不符或等级不足",
                                         "线上同时创合体技人数过多"};
  const uint8_t reason = r.U8("the reason");
  if (wb_Role1) wb_Role1->FCombinedInvite = 0;
  if (reason < 16 && kTexts[reason]) Notice(kTexts[reason]);
  Twb_CommandForm* c = wb_CommandForm;
  if (reason >= 3 && reason <= 14 && c && c->FAskPartnerAgain) {
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->AskForPartner();
    c->FAskPartnerAgain = 0;
  }
}

// ---- 16: one record written over, or added ----
void OnSelfMadeRecord(TStageContext&, TPayloadReader& r) {
  const uint16_t art = r.U16("the art");
  const std::string fields = r.Bytes(7, "the art's bytes");
  const std::string name = r.Rest().substr(0, kRecordNameBytes);
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  auto& list = kf->FSelfMadeRecords;
  auto it = std::find_if(list.begin(), list.end(), [art](const TSC_KFManager::TSelfMadeRecord& rec) {
    return static_cast<uint16_t>(rec[0] | rec[1] << 8) == art;
  });
  if (it == list.end()) {
    list.emplace_back();
    it = list.end() - 1;
  }
  TSC_KFManager::TSelfMadeRecord& rec = *it;
  rec[0] = static_cast<uint8_t>(art), rec[1] = static_cast<uint8_t>(art >> 8);
  std::memcpy(&rec[2], fields.data(), fields.size());
  std::fill(rec.begin() + 9, rec.end(), 0);
  rec[9] = static_cast<uint8_t>(name.size());
  std::memcpy(&rec[10], name.data(), name.size());
}

// ---- 18: may the player create an art of his own ----
void OnCreateRequest(TStageContext&, TPayloadReader& r) {
  const uint8_t owned = r.U8("the sets owned");
  if (owned >= 3) {
    Notice("自创武功套数已满，每个人最多3套");
    return;
  }
  Twb_CommandForm* c = wb_CommandForm;
  if (c) c->FSelfMadeSetNo = 3;
  int32_t qualifying = 3;
  uint8_t code = 0;
  for (int32_t k = 1; k <= 3; ++k)
    if (const uint8_t failed = Twb_CommandForm::CheckArtCreationGrade(k)) {
      qualifying = k - 1, code = failed;
      if (c) c->FSelfMadeSetNo = static_cast<uint8_t>(qualifying);
      break;
    }
  if (qualifying >= 1 && owned < qualifying) {
    if (c) c->FSelfMadeSetNo = static_cast<uint8_t>(std::min(owned + 1, 3));
    TOzm_MainWugon::Start(1, -1);
    return;
  }
  static const char* const kTexts[6] = {"实战经验不足", "基本内功不足", "名声不足",
                                        "江湖历练不足", "悟性不足",     "学习点数不足"};
  if (code >= 1 && code <= 6) Notice(kTexts[code - 1]);
}

// ---- 19: the move-effect levels ----
void OnArtLevels(TStageContext&, TPayloadReader& r) {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  while (r.Has(8)) {
    // The count the list is known by is a single byte: it holds no more.
    if (kf->FArtLevels.size() >= TSC_KFManager::kArtLevelLimit) {
      WriteErrorLog("move-effect levels: the list is full at 255; the rest is dropped");
      return;
    }
    TSC_KFManager::TArtLevel e;
    e.CharId = r.I32("the character");
    e.Art = r.U16("the art");
    e.Level = r.U16("the level");
    kf->FArtLevels.push_back(e);
  }
}

void OnWugonCreation(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t s = r.Whole().empty() ? 0 : static_cast<uint8_t>(r.Whole()[0]);
  TDZ* dz = wb_DZ;
  if (dz) {
    dz->FInfoSubCode = s;
    if (s <= 2) dz->FInfoValues[s] = 0;
  }
  Twb_Role* role = wb_Role1;
  switch (s) {
    case 0:
    case 2: {
      const int32_t v = s == 0 ? r.U8("the value") : r.U16("the value");
      if (dz) dz->FInfoValues[s] = v, dz->FWaitFlags[s] = 1;
      return;
    }
    case 1:
      if (dz) dz->FInfoFlags = {};
      while (!r.AtEnd()) {
        const uint8_t j = r.U8("the flag");
        if (j >= 9) {
          WriteErrorLog(Format("role information flags: flag %u out of range", j));
          return;
        }
        if (dz) dz->FInfoFlags[j] = 1;
      }
      if (dz) dz->FWaitFlags[1] = 1;
      return;
    case 3:
      StoreSelfMadePage(Stage, r, 0);
      return;
    case 4: return Notice(r.U8("the result") == 1 ? "自创一般武学成功" : "自创一般武学失败");
    case 5: return OnCombinedInvite(Stage, r);
    case 6: return OnCombinedAnswer(Stage, r);
    case 7: return OnChallengeResult(Stage, r);
    case 8:
      if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->SetPartnerChoice(r.Rest());
      return;
    case 9: return OnLightPreview(Stage, r);
    case 10: {
      const uint8_t result = r.U8("the result");
      if (role) role->FCombinedInvite = 0;
      Notice(result == 1 ? "自创合体技成功" : "自创合体技失败");
      return EndArtCreation();
    }
    case 11: {
      const uint8_t reason = r.U8("the reason");
      if (role) role->FCombinedInvite = 0;
      if (reason == 1) Notice("自创者取消，自创武功失败");
      if (reason == 2) Notice("对方离线，自创武功失败");
      return EndArtCreation();
    }
    case 12:
      if (r.U8("the result") == 1) return StartLightReedit();
      return Notice("非创始者");
    case 13:
      if (r.U8("the result") != 1) return Notice("修改光影失败");
      Notice("修改光影成功");
      if (!role) return;
      role->FLearnPoints = LessFloor(role->FLearnPoints, kLightFeeTrainPoints);
      role->FEssence = role->FSpirit = 0;
      role->FInnerForce = 0;
      return;
    case 14: return OnCombinedRefused(Stage, r);
    case 15: {
      const uint16_t art = r.U16("the art");
      const uint16_t level = r.U16("the level");
      if (!role) return;
      role->SetArtRecord(art, level, 0);
      role->FLearnPoints = LessFloor(role->FLearnPoints, kStudyFeeTrainPoints);
      role->FEssence = role->FSpirit = 1;
      role->FInnerForce = 1;
      return;
    }
    case 16: return OnSelfMadeRecord(Stage, r);
    case 17:
      if (wb_SceneCtrl) wb_SceneCtrl->FFightPending = 0;
      return;
    case 18: return OnCreateRequest(Stage, r);
    case 19: return OnArtLevels(Stage, r);
    case 20:
      if (r.U8("the permission") == 1) {
        if (wb_CommandForm) wb_CommandForm->FSeaBattleFlag = 1;
        CloseSeaBaseEditorForBattle();
      } else if (wb_CommandForm) {
        wb_CommandForm->FSeaBattleFlag = 0;
      }
      return;
    default:
      if (s >= 21 && s <= 27) StoreSelfMadePage(Stage, r, s - 20);
      return;
  }
}

}  // namespace

void RegisterSelfMadeArtHandlers(TDispatch& d) {
  d.Name(182, "OnWugonCreation");
  d.AddRest(182, "OnWugonCreation", OnWugonCreation);
}
