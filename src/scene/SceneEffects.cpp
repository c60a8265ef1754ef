// The event effect executor: the head of the effect queue, one a frame.
#include <random>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/GamesRequests.h"
#include "net/requests/NpcRequests.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneShopLink.h"
#include "scene/SceneFeatureLink.h"
#include "scene/SceneLinks.h"
#include "scene/TalkLink.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/FeatureWindowLink.h"
#include "world/OwnRequests.h"
#include "world/Role.h"

namespace {

// Characters 71..400 may not use shops, fights, learning or small games.
bool Restricted() {
  const int32_t id = OwnFigureOrRoleId();
  return id >= 71 && id <= 400;
}

bool Merchant() { return Twb_SceneCtrl::OwnIsMerchant(); }

void StopOwnMan() {
  if (wb_ManManager && wb_ManManager->FOwnMan) wb_ManManager->FOwnMan->StopMoving();
}

bool LeadsGroup() { return OwnInGroup() && OwnMan()->FGroupLead != 0; }

// The question text that keeps the text the dialogue box holds.
constexpr int32_t kKeepTalkText = 54186;

// The name an event's source shows in the dialogue box.
std::string SpeakerName(const TObject* source) {
  const auto* npc = dynamic_cast<const Twb_NPC*>(source);
  return npc ? npc->FName : std::string();
}

// The NPC table code of an event's source; -1 for none or another object.
int32_t NpcCodeOf(const TObject* source) {
  const auto* npc = dynamic_cast<const Twb_NPC*>(source);
  return npc ? npc->FCode : -1;
}

// Merchants may not take these talks with replies.
bool MerchantBarredTalk(int32_t text) {
  static constexpr int32_t kBarred[] = {10053, 10235, 11001, 12021, 15004, 15112, 19004, 19098,
                                        23001, 23115, 25001, 25028, 26001, 32040, 33005, 33012,
                                        36007, 36152, 45383, 54225, 54267, 54274};
  for (int32_t t : kBarred)
    if (t == text) return true;
  return false;
}

}  // namespace

bool Twb_SceneCtrl::OwnIsMerchant() {
  const Twb_Man* own = OwnMan();
  if (!own) return false;
  const uint8_t f = own->GetFigure();
  return (f >= 11 && f <= 18) || (f >= 138 && f <= 145);
}

void Twb_SceneCtrl::StartTalk(const TFep_Effect& E, TObject* Source) {
  FTalkLines->Clear();
  for (int32_t text : E.FLines) FTalkLines->Add(text < 0 || !wb_EventPack ? std::string() : wb_EventPack->GetText(text));
  FTalkSpeaker1 = Source;
  FTalkSpeaker2 = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  FTalkTurn = 0;
  // The first line at once; the tick says each next one when its speaker is done.
  NextTalkLine();
}

bool Twb_SceneCtrl::AskReplies(const TFep_Effect& E, TObject* Source) {
  const TFep_EventPack* pack = wb_EventPack;
  // Text 54186 asks again with the text the box holds (a server line may have set it).
  const std::string question = pack ? pack->GetText(E.FP1) : std::string();
  std::vector<std::string> replies;
  for (const TFep_Effect::TReply& r : E.FReplies) replies.push_back(pack ? pack->GetText(r.Text) : std::string());
  return TalkBox().AskQuestion(Source, SpeakerName(Source), E.FP1 == kKeepTalkText ? nullptr : &question, replies,
                               [this](int32_t index) {
                                 if (index >= 0) RunEffectChoice(static_cast<uint32_t>(index));
                               });
}

void Twb_SceneCtrl::CollectCompositeReplies() {
  if (FEffects.empty() || FEffects.front()->FKind != 32) return;
  TFep_EventPack* pack = wb_EventPack;
  for (size_t i = 1; i < FEffects.size();) {
    if (FEffects[i]->FKind != 34) {
      ++i;
      continue;
    }
    if (pack) pack->FComposite.FReplies.push_back(TFep_Effect::TReply{FEffects[i]->FP1, FEffects[i]->FP2});
    FEffects.erase(FEffects.begin() + static_cast<std::ptrdiff_t>(i));
    FEffectSources.erase(FEffectSources.begin() + static_cast<std::ptrdiff_t>(i));
  }
  FEffectCount = static_cast<int32_t>(FEffects.size());
}

void Twb_SceneCtrl::RunEffect() {
  FEffectRunning = 1;
  if (FEffects.empty()) {
    PopEffect();
    return;
  }
  const TFep_Effect& e = *FEffects.front();
  TObject* npc = FEffectSources.front();
  TFep_EventPack* pack = wb_EventPack;
  switch (e.FKind) {
    case 1: {  // talk lines, the player's turns first
      if (pack) pack->FTalkShown = 1;
      std::vector<std::string> pages;
      for (int32_t text : e.FLines) pages.push_back(text < 0 || !pack ? std::string() : pack->GetText(text));
      if (TalkBox().ShowTalk(npc, SpeakerName(npc), pages)) return;  // the box removes it when closed
      if (pack) pack->FTalkShown = 0;  // no box to clear it
      break;
    }
    case 2: {  // fight
      if (Restricted() || OwnFigureOrRoleId() == 1066 || Merchant()) break;
      const auto* source = dynamic_cast<const Twb_NPC*>(npc);
      const int32_t sect = wb_Role1 ? wb_Role1->GetSectId() : 0;
      if (IsSectContestNpc(e.FFightNo) || (source && IsSectContestPlace(sect, source->FName))) {
        AddNotice("目前非报名时间", 0);
        break;
      }
      if (LeadsGroup() && e.FFightNo == 46099) {
        AddNotice("请解散队伍", 0);
        break;
      }
      if (OwnInGroup() && !LeadsGroup()) break;
      SendOwnEventCheck(e.FAnswer, e.FObjectIndex);
      StopOwnMan();
      // A battle starts the encounter count anew.
      if (wb_Role1) {
        wb_Role1->FEncounterRecheck = 0;
        wb_Role1->FEncounterDistance = 0;
      }
      FFightPending = 1;
      FFightRequestTime = wb_NowTime;
      const auto* object = dynamic_cast<const Twb_NPC*>(npc);
      StartObjectFight(static_cast<uint16_t>(e.FObjectIndex), object ? object->FKey : 0);
      return;  // the battle start removes it
    }
    case 3: RunChangeMap(e); break;
    case 9:  // talk with replies
      if (Merchant() && MerchantBarredTalk(e.FP1)) break;
      if (FMapNo == 9804 && NpcCodeOf(npc) == 39025 && !BoatManagerExists()) {
        AddNotice("要先领船出海喔!", 0);
        break;
      }
      if (pack) pack->FTalkShown = 1;
      if (AskReplies(e, npc)) return;  // the box removes it when answered
      if (pack) pack->FTalkShown = 0;
      break;
    case 10:  // shop
      if (Restricted()) break;
      // The effect waits at the head until the shop window's close ends it; without
      // the shop the request still goes and nothing holds the queue.
      if (OpenSceneNpcShop(e.FP1)) return;
      if (wb_MsgSender) SendOpenShop(*wb_MsgSender, e.FP1);
      PopEffect();
      return;
    case 11:
      if (pack) pack->StartEvent(e.FP2, npc);
      break;
    case 14: {
      const std::string text = pack ? pack->GetText(e.FP1) : std::string();
      if (!text.empty()) AddNotice(text, 0);
      break;
    }
    case 15:  // learning martial arts
      if (Restricted() || Merchant()) break;
      StopOwnMan();
      if (wb_Role1 && wb_Role1->FStatus[Twb_Role::kFaintStatus] != 0) {
        AddNotice("昏迷中......", 0);
        break;
      }
      if (!OwnInGroup() && npc) OpenNpcStudy(NpcCodeOf(npc));
      break;
    case 16:
      if (pack && !e.FEvents.empty()) {
        static std::minstd_rand pick(wb_NowTime);
        pack->StartEvent(e.FEvents[pick() % e.FEvents.size()], npc);
      }
      break;
    case 17: OpenForgetSkillsWindow(); break;
    case 18:
    case 26:
      if (Restricted()) break;
      if (LaunchSmallGame(e)) return;
      break;
    case 19:
      // Service 231 has no action; it leaves the queue like the others rather than
      // holding every later effect and map trigger until some window closes.
      if (RunService(e, Restricted())) return;
      break;
    case 20:  // timed practice
      if (wb_Cursor) {
        wb_Cursor->SetKind(15);
        wb_Cursor->SetActionMode(1);
      }
      FTimedActionStart = wb_NowTime;
      FTimedAction = 1;
      AddNotice("修练中........", 0);
      return;  // the timed action's finish or cancel removes it
    case 21:  // the scripted dialogue of the source and the own character
      StartTalk(e, npc);
      return;  // the dialogue's last line removes it
    case 22:
      SendOwnEventCheck(e.FAnswer, e.FObjectIndex);
      break;
    case 25:
      if (Restricted()) break;
      // The effect waits at the head of the queue: the dice table the server opens
      // takes it off when the player leaves it.
      if (wb_MsgSender) SendDiceCommand(*wb_MsgSender, 1);
      return;
    case 27:
      if (RunSpecialService(e, Restricted())) return;
      break;
    case 28:  // a choice list: no box draws its entries or answers a pick (docs/limits.md)
      break;
    case 32: {  // composite talk start
      const std::vector<int32_t> events = e.FEvents;  // the events may queue effects behind it
      if (pack) {
        pack->FComposite = TFep_Effect{};
        pack->FComposite.FP1 = e.FP1;
        for (int32_t event : events) pack->StartEvent(event, npc);
      }
      CollectCompositeReplies();
      return;  // the server's 184/10 shows the talk; its box removes it
    }
    case 34:
      // Its reply goes to the composite talk; keeping it at the head would hold every
      // later effect and every map trigger until a window happened to close.
      if (pack) pack->FComposite.FReplies.push_back(TFep_Effect::TReply{e.FP1, e.FP2});
      break;
    case 35:
      // The burst plays on the own figure.
      if (e.FP2 == 680)
        if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) {
          own->LoadBurstPictures();
          own->FBurst.Active = 1;
        }
      break;
    case 47: scene_links::OfferSummitFight(HeadNpcCode()); break;  // the summit battle's NPC
    case 130: OpenUniquePointWindow(); break;
    default: break;  // no action in the executor
  }
  PopEffect();
}
