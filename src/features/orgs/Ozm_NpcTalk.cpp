/*
 * Runs one modal talk window for several kinds of conversation, with FKind choosing the texts, the
 * speaker and what an answer does. The Open functions at the end get a window from the game
 * session, give it its kind and call OpenTalk, which fills it and takes focus and modal state.
 * Each Draw then checks the countdown, paints, and marks the line under the pointer. Presses on
 * lines go from MouseDown to the kind's answer method, presses on the next button to NextClick.
 * Conversations end in Close, which empties the session slot that the openers test before they
 * start another talk.
 */
#include "features/orgs/Ozm_NpcTalk.h"

#include <algorithm>
#include <cmath>

#include "battle/DZ.h"
#include "engine/pictures/Rgb565.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/orgs/EncounterScenes.h"
#include "features/orgs/Headquarters.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/OrgsState.h"
#include "features/orgs/PrologueScenes.h"
#include "hud/CommandForm.h"
#include "net/requests/MsgSender.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/RequestBytes.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/session/SessionContext.h"

namespace {

constexpr int32_t kLeft = 130, kTop = 70, kWidth = 591, kHeight = 375;
// Against the window's corner.
constexpr int32_t kFaceX = 50, kFaceY = 58, kFaceSize = 120, kFigureX = 110, kFigureY = 158;
constexpr int32_t kNameTop = 211, kNameCentre = 102, kNameLine = 20, kNameWrap = 200;
constexpr int32_t kTextX = 203, kTitleY = 46, kLinesY = 230, kLinePitch = 18, kLineHeight = 16, kWrap = 348;
constexpr int32_t kLineRight = 551, kHoverRight = 503;
// The figure stands still, facing the player.
constexpr int kFigureFrame = 0, kFigureDirection = 5, kFigureAction = 2;

// Null means no usable record. The range is checked before the cast because narrowing would turn
// 65541 into 5 and find some other NPC. Index 0 counts as not found, like a negative one.
const NpcRecord* RecordOf(int32_t Npc) {
  if (Npc <= 0 || Npc > 0xFFFF) return nullptr;
  const int index = FindNpcRecord(static_cast<uint16_t>(Npc));
  return index > 0 && index < NpcTableSize ? &NpcTable[static_cast<size_t>(index)] : nullptr;
}

void Text(int32_t X, int32_t Y, const std::string& S, int32_t Line, int32_t Wrap, uint16_t Colour) {
  WidgetPaint().DrawText(0, X, Y, 1, S, Line, Wrap, 0, Colour, 0);
}

bool InParty() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FGroup;
}

int32_t TalkNpc() { return wb_CommandForm ? wb_CommandForm->FPendingNpcCode : 0; }

void SetTalkNpc(int32_t Npc) {
  if (wb_CommandForm) wb_CommandForm->FPendingNpcCode = Npc;
}

// The game's helpers and test characters (ids 71..400) may watch a war, not join it.
bool OwnIsHelper() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FId >= 71 && own->FId <= 400;
}

const char* const kGuardName = "总坛看守员";
const char* const kMerchantName = "商人";
constexpr int32_t kCountdownX = 503;
// A prologue's page, under the title's place.
constexpr int32_t kPageY = 248;
// NPC figures from this code on are sprites; below it they are figures of roles.
constexpr int32_t kFirstSpriteFigure = 1000;

}  // namespace

TOzm_NpcTalk::TOzm_NpcTalk(int32_t Kind) {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = WidgetPaint().PictureNo("tlk002");
  SetKind(Kind);
}

// Called with 0 by a plain construction and again by NewTalk with the real kind, so the button is
// made at most once and only for kind 4 or kinds 6 to 40. Kinds without it leave FNextButton null,
// which is why its users test it.
void TOzm_NpcTalk::SetKind(int32_t Kind) {
  FKind = Kind;
  if (FNextButton || !(Kind == 4 || (Kind >= 6 && Kind <= 40))) return;
  FNextButton = new Twb_Button(this);
  SetButtonPicture(*FNextButton, "arr202");
  FNextButton->SetBounds(490, 190, 36, 20);
  FNextButton->OnPress = [this](TShiftState, int) { NextClick(); };
}

TOzm_NpcTalk::~TOzm_NpcTalk() {
  // Close has already done both steps for a talk that ended normally; here they cover a window
  // destroyed by another route.
  if (wb_GameSession) wb_GameSession->Release(this);
  ForgetSessionSlot(&TOrgsState::wb_NpcTalk, this);
}

bool TOzm_NpcTalk::IsEncounter() const { return FKind >= kFirstEncounterKind && FKind <= kLastEncounterKind; }

bool TOzm_NpcTalk::IsPrologue() const { return Prologue(FKind) != nullptr; }

// Page numbers outside the prologue give 0, an id RecordOf rejects, so SetSpeaker falls back to
// the player's own figure and name.
int32_t TOzm_NpcTalk::PageSpeaker() const {
  const TPrologue* p = Prologue(FKind);
  if (!p || FPage < 0 || FPage >= p->Pages) return 0;
  return p->Speakers[static_cast<size_t>(FPage)];
}

// FKind must be set before this runs. Page is stored first because PageSpeaker reads it; for an
// encounter it carries the server's outcome instead of a page. An encounter window that is already
// open may come through here again, so that branch resets its lines, clock and selection.
void TOzm_NpcTalk::OpenTalk(const std::string& Payload, int32_t Page) {
  FPayload = Payload;
  FPage = Page;
  // The opener must have stored the NPC on the command panel by now if the talk depends on it. The
  // merchant and the prologues replace this value below.
  int32_t speaker = TalkNpc();
  switch (FKind) {
    case kScheduleGuard:
      FTitle = "您好，想查询什么？";
      // The leader books the next attack time through a line of its own.
      FLines = {"1.查询攻坛时间", "2.取消", "3.预定下次开放攻坛时间"};
      break;
    case kWarGuard:
      FTitle = HeadquartersName(CurrentHeadquarters()) + "总坛攻防战时间已到，欲加入何方？";
      FLines = {"1.加入攻方", "2.加入守方", "3.观战", "4.取消"};
      break;
    case kSummitOffer:
      FTitle = "光明顶战役开战中，想加入吗？";
      FLines = {"1.加入光明顶战役", "2.观战", "3.取消"};
      break;
    case kSummitGreeting:
      FTitle = "这里是我们明教护坛五行旗的战场，机关重重，小心了...";
      FLines.clear();
      break;
    case kMerchant:
      FTitle = "旅途还好吗？有什么需要我帮忙的？";
      FLines = {"1.我想休息一下", "2.我想买些必需的物品", "3.我没有什么需要，谢谢你了"};
      speaker = kMerchantNpc;
      break;
    default:
      if (const TEncounterScene* scene = EncounterScene(FKind)) {
        FTitle = std::string(scene->Title);
        FLines.clear();
        for (size_t i = 0; i < scene->Choices.size(); ++i)
          FLines.push_back(std::to_string(i + 1) + "." + std::string(scene->Choices[i]));
        FTiming = true;
        FOpenedAt = wb_NowTime;
        // Without this reset, a press beside the lines of a refilled window would answer with the
        // choice made for the previous outcome.
        FSelected = -1;
      } else if (IsPrologue()) {
        FLines = ProloguePages(FKind);
        FTiming = true;
        FOpenedAt = wb_NowTime;
        speaker = PageSpeaker();
      }
      break;
  }
  SetSpeaker(speaker);
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  // The encounter's next button comes with its outcome (the focus showed the window
  // with all its children).
  if (IsEncounter() && FNextButton) FNextButton->SetVisible(false);
}

// Sets both picture fields, and Paint prefers the portrait: PortraitNo 12 loads "s12", while a
// record with no portrait leaves only the figure. The checks below run from the most special case
// to the plain NPC, and each return ends with a name.
void TOzm_NpcTalk::SetSpeaker(int32_t Npc) {
  const NpcRecord* r = RecordOf(Npc);
  FPortrait = r && r->PortraitNo > 0 ? WidgetPaint().PictureNo("s" + std::to_string(r->PortraitNo)) : kNoPicture;
  FFigure = r ? r->Word25 : kNoPicture;
  // Must stand before the next test: a speaker without a figure would otherwise be taken for the
  // player.
  if (IsPrologue() && Npc == kNoSpeaker) {
    // A voice off: no face and no name.
    FPortrait = FFigure = kNoPicture;
    return SetSpeakerName(std::string());
  }
  // A figure below 1 covers both a missing record (-1) and a record whose figure is 0.
  if (IsEncounter() || (IsPrologue() && FFigure < 1)) {
    // The player meets the scene himself: his own figure and name.
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    FPortrait = kNoPicture;
    FFigure = own ? own->GetFigure() : kNoPicture;
    return SetSpeakerName(GameContext().Role() ? GameContext().Role()->GetName() : std::string());
  }
  // Guards and merchant carry fixed names, though their face still comes from the NPC record found
  // above.
  if (FKind == kScheduleGuard || FKind == kWarGuard) return SetSpeakerName(kGuardName);
  if (FKind == kMerchant) return SetSpeakerName(kMerchantName);
  SetSpeakerName(r ? r->NameText() : std::string());
}

void TOzm_NpcTalk::SetSpeakerName(const std::string& Name) {
  FNameY = Top + kNameTop;
  // Centres the name by estimate, 3.4 pixels to the left for each byte: 10 bytes move it 34, so
  // with Left at 130 it starts at 130 + 102 - 34 = 198. The result is a screen position that Paint
  // uses as it is, without adding Left or Top again.
  FNameX = Left + kNameCentre - static_cast<int32_t>(std::trunc(3.4 * static_cast<double>(Name.size())));
  FSpeakerName = Name;
}

void TOzm_NpcTalk::Close() {
  if (wb_MenuHandler) {
    // A window this answer opened may hold the modal state by now.
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
    wb_MenuHandler->RemoveForm(this);
    // Each conversation gets a window of its own: this one is the free queue's now.
    if (wb_GameSession) wb_GameSession->Release(this);
    // Freed later and not deleted here, because Close is reached from this window's own Draw,
    // MouseDown and button handler, which are still running on the object.
    wb_MenuHandler->FreeLater(this);
  }
  // With the slot empty, the openers that refuse to run during a talk can start the next one.
  ForgetSessionSlot(&TOrgsState::wb_NpcTalk, this);
}

void TOzm_NpcTalk::NextClick() {
  if (FKind == kSummitGreeting) return Close();
  if (IsPrologue()) return NextPage();
  if (!IsEncounter()) return;
  // Only the first scene's second outcome is a fight.
  if (FKind == kFirstEncounterKind && FPage == 2 && wb_SceneCtrl) wb_SceneCtrl->StartEncounterFight(kEncounterFightBattle);
  Close();
}

// NextClick has already made sure that the kind has a prologue, so p is not tested.
void TOzm_NpcTalk::NextPage() {
  const TPrologue* p = Prologue(FKind);
  // FPage counts from 0. With 3 pages, page 1 moves on to page 2, and a press on page 2 goes past
  // the end, since 2 + 1 is not below 3.
  if (FPage + 1 < p->Pages) {
    ++FPage;
    return SetSpeaker(PageSpeaker());
  }
  // Past the last page: the conference's task prompt, unless a pop-up is already up;
  // then the talk stays on its last page.
  TPrologueRead read{FKind, FOpenedAt};
  if (!RaiseGameEvent(read)) return NotBuilt("features/contests", "the task prompt after a story prologue");
  // The countdown is not stopped here, so a talk left on its last page can still run out in Draw.
  if (!read.PopUpUp) Close();
}

void TOzm_NpcTalk::MouseDown(TShiftState, int X, int Y) {
  if (IsPrologue()) return;
  int32_t hit = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(FLines.size()); ++i) {
    // Lines are 18 apart but 16 high, so with Top at 70 the first takes rows 300 to 315 and the
    // second 318 to 333; a press on the two rows between hits neither. The hit is counted from 1,
    // as the answer methods expect.
    const int32_t top = Top + kLinesY + kLinePitch * i;
    if (X >= Left + kTextX && X < Left + kLineRight && Y >= top && Y < top + kLineHeight) {
      hit = i + 1;
      break;
    }
  }
  if (hit > 0) FSelected = hit;
  // The guard acts on the line just pressed: a press beside the lines does nothing.
  if (FKind == kScheduleGuard) {
    if (hit > 0) AnswerScheduleGuard(hit);
    return;
  }
  // Before the first hit FSelected is -1, which the answer methods reject, so an early press
  // beside the lines does nothing.
  Answer(FSelected);
}

void TOzm_NpcTalk::Answer(int32_t Line) {
  if (IsEncounter()) return AnswerEncounter(Line);
  // Encounters have left already, with their own check. Kinds that reach the default below, such
  // as the greeting, ignore presses on the text and end through the next button.
  if (Line < 1 || Line > 4) return;
  switch (FKind) {
    case kWarGuard: return AnswerWarGuard(Line);
    case kMerchant: return AnswerMerchant(Line);
    case kSummitOffer: break;
    default: return;
  }
  TDZ* scene = wb_DZ;
  // A refusal, the cancel line and a missing battle scene all reach the Close below; only the
  // first two lines do anything before it.
  if (Line == 1) {
    if (InParty()) AddNotice("组队不能进入");
    else if (scene) scene->StartTrialFight();
  } else if (Line == 2) {
    if (scene) scene->WatchSummitBattle();
  }
  Close();
}

void TOzm_NpcTalk::AnswerScheduleGuard(int32_t Line) {
  if (Line == 1) {
    // The text is copied and the talk closed first, so this window has given up the modal state
    // before the schedule opens.
    const std::string schedule = FPayload;
    Close();
    if (!GameContext().Role() || GameContext().Role()->FNpcTalkFlag == 0) AddNotice("尚未开放");
    else OpenAttackSchedule(schedule);
    return;
  }
  if (Line == 3) {
    if (!SessionSlot(&TWorldState::wb_OrgManager) || SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() != 1) AddNotice("非帮主");
    else if (!IsOwnHeadquarters()) AddNotice("你不是此总坛的人");
    else GameContext().Send(SendTypedRequest, 9, 0, 0, std::string());
  }
  Close();
}

void TOzm_NpcTalk::AnswerWarGuard(int32_t Line) {
  if (OwnIsHelper() && (Line == 1 || Line == 2)) return Close();
  const int32_t n = CurrentHeadquarters();
  TDZ* scene = wb_DZ;
  // Away from a headquarters map there is no war to join or watch.
  const auto enter = [n, scene](void (TDZ::*Side)()) {
    if (n < 1 || n > 8) return;
    // Headquarters 1 to 8 map to 9606 to 9613; number 3, for example, gives 9608. The target is
    // stored before the scene method is called.
    if (wb_MenuHandler) wb_MenuHandler->TargetMap = 9605 + n;
    if (scene) (scene->*Side)();
  };
  if (Line == 1) {
    // Being in a party is tested first. The own-headquarters test runs only for numbers 1 to 8, so
    // elsewhere this line closes the talk without a notice about defenders.
    if (InParty()) AddNotice("组队不能进入");
    else if (n >= 1 && n <= 8 && IsOwnHeadquarters()) AddNotice("守方不能加入攻方");
    else enter(&TDZ::EnterWarAsAttacker);
  } else if (Line == 2) {
    if (InParty()) AddNotice("组队不能进入");
    else enter(&TDZ::EnterWarSecondSide);
  } else if (Line == 3) {
    enter(&TDZ::EnterWarThirdSide);
  }
  Close();
}

void TOzm_NpcTalk::AnswerMerchant(int32_t Line) {
  if (Line == 1) {
    GameContext().Send(SendSerialRequest3);
    SetTalkNpc(kMerchantItem);
  } else if (Line == 2 && !OwnIsHelper() && wb_OKCancelForm) {
    // The dialogue waits hidden for the answer, which ends it.
    SetVisible(false);
    // The callback looks the talk up in its session slot instead of capturing this, because the
    // window may be gone by the time the player answers.
    wb_OKCancelForm->Confirm(0, "确定现在要呼叫商人购买物品？", [](bool Ok, int32_t) {
      if (SessionSlot(&TOrgsState::wb_NpcTalk)) SessionSlot(&TOrgsState::wb_NpcTalk)->OnBuyConfirmed(Ok);
    });
    // Skips the Close below: the talk has to stay in its slot for OnBuyConfirmed, which closes it.
    return;
  }
  Close();
}

void TOzm_NpcTalk::OnBuyConfirmed(bool Ok) {
  if (Ok) {
    if (Twb_MsgSender* rq = GameContext().Requests()) {
      // The slot was left on the command panel by OpenMerchantTalk; the merchant is called with it
      // first and the shop is opened after that.
      SendExtraMsg(*rq, 15, wb_req::U8(wb_CommandForm ? wb_CommandForm->FMerchantSlot : 0));
      // The stage's shop object takes the list the server answers with.
      SendOpenShop(*rq, kMerchantShop);
    }
    SetTalkNpc(kMerchantItem);
  }
  Close();
}

void TOzm_NpcTalk::AnswerEncounter(int32_t Line) {
  if (Line < 1 || (FNextButton && FNextButton->Visible)) return;
  GameContext().Send(SendServiceCode36, Line);
  // Outcomes count from 1 and the array from 0, so FPage 3 shows Outcomes[2]. A number outside 1
  // to 4 leaves a single blank line, and the next button still ends the talk.
  const TEncounterScene* scene = EncounterScene(FKind);
  // The outcome was fixed by the server when it opened the talk, whatever the choice.
  FLines = {scene && FPage >= 1 && FPage <= 4 ? std::string(scene->Outcomes[static_cast<size_t>(FPage - 1)])
                                              : std::string()};
  if (FNextButton) FNextButton->SetVisible(true);
  // Reading the outcome is not timed, so Draw no longer closes the window by itself.
  FTiming = false;
}

uint32_t TOzm_NpcTalk::TimeLimitMs() const { return IsPrologue() ? kPrologueMs : kEncounterMs; }

// The limit itself still counts as in time: an encounter at exactly 300000 ms shows 0 seconds and
// stays open, and closes on a later millisecond.
bool TOzm_NpcTalk::TimedOut() const { return FTiming && wb_NowTime - FOpenedAt > TimeLimitMs(); }

int32_t TOzm_NpcTalk::SecondsLeft() const {
  // Elapsed time is cut to whole seconds, so 1999 ms into an encounter the display reads 299.
  return static_cast<int32_t>(TimeLimitMs() / 1000) - static_cast<int32_t>((wb_NowTime - FOpenedAt) / 1000);
}

void TOzm_NpcTalk::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The figure is only a substitute for a missing portrait, and it is drawn straight into the back
  // buffer, clipped to the 120-pixel face square.
  if (FPortrait >= 0) {
    p.DrawPicture(FPortrait, Left + kFaceX, Top + kFaceY, false);
  } else if (FFigure >= 0 && wb_MainRole) {
    if (TDirectDrawSurface* back = GameBackBuffer()) {
      const TRect clip{Left + kFaceX, Top + kFaceY, Left + kFaceX + kFaceSize, Top + kFaceY + kFaceSize};
      // An encounter's figure is the player's own, so it goes to the role drawing whatever its
      // number. A prologue can show either sort and is decided by the number; the other kinds use
      // the NPC sprite.
      if (IsEncounter() || (IsPrologue() && FFigure < kFirstSpriteFigure))
        wb_MainRole->DrawRoleInWindow(Left + kFigureX, Top + kFigureY, nullptr, FFigure, kFigureAction,
                                      kFigureDirection, kFigureFrame, nullptr, *back, clip, 0, false);
      else
        wb_MainRole->DrawNpcSpriteInWindow(Left + kFigureX, Top + kFigureY, nullptr, static_cast<uint32_t>(FFigure),
                                           kFigureAction, kFigureDirection, kFigureFrame, *back, clip, 0);
    }
  }
  Text(FNameX, FNameY, FSpeakerName, kNameLine, kNameWrap, rgb565::kWhite);
  Text(Left + kTextX, Top + kTitleY, FTitle, kLinePitch, kWrap, rgb565::kWhite);
  if (FTiming)
    Text(Left + kCountdownX, Top + kTitleY, std::to_string(SecondsLeft()) + "秒", kLinePitch, kWrap, rgb565::kWhite);
  if (IsPrologue()) {
    // One page at a time.
    if (FPage >= 0 && static_cast<size_t>(FPage) < FLines.size())
      Text(Left + kTextX, Top + kPageY, FLines[static_cast<size_t>(FPage)], kLinePitch, kWrap, rgb565::kWhite);
    return;
  }
  for (size_t i = 0; i < FLines.size(); ++i)
    Text(Left + kTextX, Top + kLinesY + kLinePitch * static_cast<int32_t>(i), FLines[i], kLinePitch, kWrap,
         rgb565::kWhite);
}

void TOzm_NpcTalk::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Checked before painting, so the countdown is not drawn below 0. Timing is switched off before
  // Close, which keeps a window waiting to be freed from running out and sending its code again.
  if (TimedOut()) {
    // Unanswered: the server forgets an encounter by itself; a prologue's kind tells it
    // which challenge was let go.
    FTiming = false;
    if (const TPrologue* p = Prologue(FKind); p && p->TimeoutCode != 0)
      if (Twb_MsgSender* requests = FContext ? FContext->Requests() : nullptr)
        SendPrologueLetGo(*requests, p->TimeoutCode);
    return Close();
  }
  Paint();
  const int32_t x = Handler.MouseX, y = Handler.MouseY;
  // A prologue's pages are read, not answered: no line lights up under the pointer.
  const size_t answers = IsPrologue() ? 0 : FLines.size();
  // Runs after Paint, because the red text is drawn over the white line already there.
  for (size_t i = 0; i < answers; ++i) {
    const int32_t top = Top + kLinesY + kLinePitch * static_cast<int32_t>(i);
    if (x >= Left + kTextX && x < Left + kHoverRight && y >= top && y < top + kLineHeight)
      Text(Left + kTextX, top, FLines[i], kLineHeight, kWrap, rgb565::kRed);
  }
  const TRect r = GetBoundsRect();
  if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) Handler.Hover = this;
  // The next button, over the window.
  DrawChildren(Handler);
}

namespace {
// A fresh talk window of Kind from the game session, on the window stack; null outside
// the world.
TOzm_NpcTalk* NewTalk(int32_t Kind) {
  if (!wb_GameSession) return nullptr;
  TOzm_NpcTalk& talk = wb_GameSession->Open(&TOrgsState::wb_NpcTalk);
  // The session makes the window without a kind. This has to come before OpenTalk, which chooses
  // its texts by FKind.
  talk.SetKind(Kind);
  return &talk;
}
}  // namespace

// A running battle gives the offer whether or not the token is carried; with no battle, a player
// without the token gets the greeting. With the token and no battle it returns false before
// touching the panel or an open talk.
bool OpenSummitTalk(int32_t Npc, bool SummitOn, bool CarriesToken) {
  if (!SummitOn && CarriesToken) return false;
  // Stored before OpenTalk, which reads it back as the speaker.
  if (wb_CommandForm) wb_CommandForm->FPendingNpcCode = Npc;
  // Unlike the other openers, this one ends a talk in progress and replaces it.
  if (SessionSlot(&TOrgsState::wb_NpcTalk)) SessionSlot(&TOrgsState::wb_NpcTalk)->Close();
  if (TOzm_NpcTalk* talk = NewTalk(SummitOn ? TOzm_NpcTalk::kSummitOffer : TOzm_NpcTalk::kSummitGreeting))
    talk->OpenTalk(std::string(), 0);
  return true;
}

void OfferSummitTalk(int32_t Npc) {
  if (TDZ* scene = wb_DZ; scene && !OpenSummitTalk(Npc, scene->SummitOn(), scene->CarriesSummitToken()))
    scene->StartTrialFight();
}

void OpenGuardTalk(int32_t Kind, const std::string& Payload) {
  if (SessionSlot(&TOrgsState::wb_NpcTalk) || (Kind != TOzm_NpcTalk::kScheduleGuard && Kind != TOzm_NpcTalk::kWarGuard)) return;
  if (TOzm_NpcTalk* talk = NewTalk(Kind)) talk->OpenTalk(Payload, 0);
}

void OpenMerchantTalk(uint8_t Slot) {
  if (SessionSlot(&TOrgsState::wb_NpcTalk)) return;
  TOzm_NpcTalk* talk = NewTalk(TOzm_NpcTalk::kMerchant);
  if (!talk) return;
  // Noted only once the window exists, so a refused call leaves the earlier slot number alone.
  // OnBuyConfirmed sends it.
  if (wb_CommandForm) wb_CommandForm->FMerchantSlot = Slot;
  talk->OpenTalk(std::string(), 0);
}

void OpenEncounterTalk(int32_t Kind, int32_t Outcome) {
  // NewTalk is called here for its effect: it fills the slot that the next line uses. The kind is
  // checked only when a new window is needed.
  if (!SessionSlot(&TOrgsState::wb_NpcTalk) && (!EncounterScene(Kind) || !NewTalk(Kind))) return;
  SessionSlot(&TOrgsState::wb_NpcTalk)->OpenTalk(std::string(), Outcome);
}

void OpenPrologueTalk(const TSessionContext& Context, int32_t Kind) {
  if (SessionSlot(&TOrgsState::wb_NpcTalk) || !Prologue(Kind)) return;
  TOzm_NpcTalk* talk = NewTalk(Kind);
  if (!talk) return;
  // Draw sends the timeout code through this context; while it is null, no code is sent.
  talk->FContext = &Context;
  talk->OpenTalk(std::string(), 0);
}
