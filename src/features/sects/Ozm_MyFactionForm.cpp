/*
 * Runs the sect menu: three pages of commands, each turned into a request, a question or another
 * window. A press goes through HitTab or HitCommand to a code of page times 100 plus position, and
 * ExecuteCommand checks it against Standing before acting. Commands that still need an answer hide
 * the menu or leave it up, and their static callbacks close it through the session slot. The
 * chosen page and the pending action are kept in wb_CommandForm, so they outlast this window.
 */
#include "features/sects/Ozm_MyFactionForm.h"

#include <algorithm>
#include <climits>

#include "engine/util/WireBytes.h"
#include "features/sects/SectLink.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "items/ListPops.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/SceneLinks.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/sects/SectsState.h"

namespace {

using note_form::Notice;

// Sub-codes of the sect requests (0xA1).
enum : int {
  kRules = 8,
  kStatus = 9,
  kMembers = 10,
  kDonate = 16,
  kDepose = 21,
  kPoints = 22,
  kPardon = 23,
  kNotes = 24,
  kNominate = 27,
  kNominationVotes = 28,
  kJoinFormally = 29,
  kFound = 31,
  kWarnings = 34,
  kNameList = 36,
  kExpel = 37,
};

constexpr int32_t kFoundingWaitSeconds = 60;
constexpr size_t kBasicInnerForce = 5, kBasicDodge = 12, kBasicParry = 13;
constexpr uint16_t kFirstSelfMadeArt = 10000;
constexpr uint16_t kMenuDark = 0x0841, kMenuWhite = 0xFFFF, kMenuRed = 0xF800;
constexpr int32_t kButtonWidth = 88, kButtonHeight = 24, kHighlightX = 89;

struct TSectTab {
  const char* Caption;
  int32_t X1, Y1, X2, Y2;
};
// The rectangles are relative to the window, and their order is the page order: index 0 is page 1.
constexpr TSectTab kSectTabs[] = {{"掌门", 45, 65, 77, 81}, {"师兄姊", 115, 65, 163, 81}, {"门派人员", 192, 65, 256, 81}};

// Buttons fill two columns row by row, 35 pixels apart: entry 5 is at (157, 165). HitCommand
// repeats these places moved by 12 and 5 to the caption, so a change here needs one there.
int32_t SectEntryX(size_t i) { return i % 2 == 0 ? 46 : 157; }
int32_t SectEntryY(size_t i) { return 95 + 35 * static_cast<int32_t>(i / 2); }

void SendSectRequest(int Sub, const std::string& Data = std::string()) {
  GameContext().Send(SendFactionMsg, Sub, Data);
}

void SetPendingAction(int32_t Action) {
  if (wb_CommandForm) wb_CommandForm->FPendingSectAction = Action;
}

uint16_t OwnSectId() { return GameContext().Role() ? GameContext().Role()->GetSectId() : 0; }
int32_t OwnCharId() { return GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0; }

int32_t OwnSectMap() {
  // The own figure's map comes first; the scene's current map serves while there is no such
  // figure.
  if (const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) return own->GetMapNo();
  return CurrentMapNo();
}

// Null without a sect list or a matching record, so callers test it.
const Twb_Faction* OwnSectRecord() { return SessionSects() ? SessionSects()->Find(OwnSectId()) : nullptr; }

int32_t CountSelfMadeArts() {
  if (!GameContext().Role()) return 0;
  return static_cast<int32_t>(std::count_if(GameContext().Role()->FArts.begin(), GameContext().Role()->FArts.end(),
                                            [](const TRoleArtRecord& a) { return a.ArtNo >= kFirstSelfMadeArt; }));
}

TFoundingStanding FoundingStanding() {
  TFoundingStanding s;
  s.FoundedBefore = SessionSects() && SessionSects()->FoundedBefore != 0;
  s.OnlineUnits = scene_links::OnlineUnits();
  s.SectId = OwnSectId();
  // Without a role the personal values keep their defaults, and FoundingRefusal judges those.
  if (const Twb_Role* r = GameContext().Role()) {
    s.Fame = r->FFame;
    s.JianghuExp = r->FJianghuExp;
    s.CombatExp = r->FCombatExp;
    s.InnerForce = r->FBasicSkills[kBasicInnerForce].Level;
    s.Dodge = r->FBasicSkills[kBasicDodge].Level;
    s.Parry = r->FBasicSkills[kBasicParry].Level;
    s.Apprentices = r->CountApprentices();
    s.Money = r->FMoney;
    s.Support = r->FSectByte;
  }
  s.SelfMadeArts = CountSelfMadeArts();
  return s;
}

void CloseSectMenu() {
  // Goes through the slot rather than a pointer, so callbacks can call it when the menu is already
  // gone and nothing happens.
  if (SessionSlot(&TSectsState::wb_MyFactionForm)) SessionSlot(&TSectsState::wb_MyFactionForm)->Close();
}

}  // namespace

const std::vector<const char*>& TOzm_MyFactionForm::PageCommands(int32_t Page) {
  // The position in a list is part of the command's code: the sixth master entry is 106. Inserting
  // or moving a caption shifts the codes after it, and ExecuteCommand must follow.
  static const std::vector<const char*> kMaster = {"开山立派", "门派规范", "清理门户", "掌门让位", "权责分配",
                                                   "门派点数", "门派成员", "寄警告函", "取消警告", "门派记事",
                                                   "门人师承", "开除见习", "确定并派"};
  static const std::vector<const char*> kSenior = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
  static const std::vector<const char*> kMember = {"门派状况", "门派规范", "门派捐款", "门派物品", "掌门罢免", "掌门推举",
                                                   "门派记事", "查推举票", "正式入派", "警告名单", "并派投票"};
  static const std::vector<const char*> kNone;
  switch (Page) {
    case 1: return kMaster;
    case 2: return kSenior;
    case 3: return kMember;
    default: return kNone;
  }
}

TOzm_MyFactionForm::TOzm_MyFactionForm() {
  IWidgetPaint& paint = WidgetPaint();
  SetBounds(kLeft, kTop, kWidth, kHeight);
  FBackground = paint.PictureNo("ash004");
  FButtons = paint.PictureNo("myteam06");
  FTabs = paint.PictureNo("Life01");
  FCloseButton = AddCloseButton(this, 270, 10);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FCloseButton->SetVisible(true);
  SetVisible(false);
}

TOzm_MyFactionForm::~TOzm_MyFactionForm() {
  ForgetSessionWindow(this, &TSectsState::wb_MyFactionForm);
}

void TOzm_MyFactionForm::Show() {
  // The remembered page is clamped to 1 to 3, so a stored 0 opens page 1. Paint indexes kSectTabs
  // with FPage - 1 and relies on this.
  FPage = wb_CommandForm ? std::clamp<uint8_t>(wb_CommandForm->FSectMenuPage, 1, 3) : 1;
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_MyFactionForm::Hide() {
  SetVisible(false);
  // Modality is given up only if this window holds it, so hiding the menu does not release another
  // window's.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void TOzm_MyFactionForm::Close() {
  // The page is saved before the window is dismissed, and Show reads it back next time.
  if (wb_CommandForm) wb_CommandForm->FSectMenuPage = FPage;
  DismissSessionWindow(this, &TSectsState::wb_MyFactionForm);
}

int32_t TOzm_MyFactionForm::HitTab(int32_t X, int32_t Y) {
  for (size_t t = 0; t < std::size(kSectTabs); ++t)
    if (X >= kSectTabs[t].X1 && X <= kSectTabs[t].X2 && Y >= kSectTabs[t].Y1 && Y <= kSectTabs[t].Y2) return static_cast<int32_t>(t) + 1;
  return 0;
}

int32_t TOzm_MyFactionForm::HitCommand(int32_t X, int32_t Y) const {
  const size_t count = PageCommands(FPage).size();
  for (size_t i = 0; i < count; ++i) {
    // Just the caption area reacts, 64 by 16 pixels, not the whole button. On page 2 the third
    // entry covers x 58 to 122 and y 135 to 151 and gives 203.
    const int32_t x1 = i % 2 == 0 ? 58 : 169, x2 = x1 + 64;
    const int32_t y1 = 100 + 35 * static_cast<int32_t>(i / 2);
    if (X >= x1 && X <= x2 && Y >= y1 && Y <= y1 + 16) return FPage * 100 + static_cast<int32_t>(i) + 1;
  }
  return 0;
}

void TOzm_MyFactionForm::MouseDown(TShiftState, int X, int Y) {
  const int32_t x = X - Left, y = Y - Top;
  if (const int32_t tab = HitTab(x, y)) {
    FPage = static_cast<uint8_t>(tab);
    return;
  }
  // Saved before the command runs, because some commands only hide the menu and Hide does not
  // store the page.
  if (wb_CommandForm) wb_CommandForm->FSectMenuPage = FPage;
  if (const int32_t code = HitCommand(x, y)) ExecuteCommand(code);
}

TSectStanding TOzm_MyFactionForm::Standing() const {
  TSectStanding s;
  s.SectId = OwnSectId();
  s.InJail = Twb_CommandForm::IsJailMap(OwnSectMap());
  const Twb_FactionManager* sects = SessionSects();
  s.Master = sects && sects->IsLeader(s.SectId, OwnCharId());
  // Duties is indexed by the duty number itself, 1 to 4, so index 0 keeps its default. Without a
  // sect list, master, duties and trainee are all false.
  for (int32_t d = 1; d <= 4; ++d)
    s.Duties[static_cast<size_t>(d)] = sects && sects->IsOfficer(s.SectId, OwnCharId(), d);
  s.Trainee = sects && sects->OwnTrainee();
  return s;
}

void TOzm_MyFactionForm::ExecuteCommand(int32_t Code) {
  // A refused command shows its reason and leaves the menu open for another choice.
  if (const std::string refusal = SectCommandRefusal(Standing(), Code); !refusal.empty()) return Notice(refusal);
  // Pending name-list actions the answer to request 36 reads.
  const auto nameList = [](int32_t Action) {
    CloseSectMenu();
    // The action is set before the request goes out, so it is in place when the name list arrives.
    // The same request serves four commands, and this number is what tells them apart.
    SetPendingAction(Action);
    SendSectRequest(kNameList);
  };
  const auto closeAndSend = [](int Sub) {
    CloseSectMenu();
    SendSectRequest(Sub);
  };
  switch (Code) {
    case 101: return Found();
    case 102:
    case 302: return closeAndSend(kRules);
    case 103: return closeAndSend(kExpel);
    case 104: return nameList(4);
    case 105:
    case 301: return closeAndSend(kStatus);
    case 106: return closeAndSend(kPoints);
    case 107: return closeAndSend(kMembers);
    case 108: return nameList(1);
    case 109: return nameList(2);
    case 110:
    case 307: return closeAndSend(kNotes);
    case 111:
    case 112:
      CloseSectMenu();
      // Both commands send the same message; the pending code records which of them asked.
      SetPendingAction(Code);
      GameContext().Send(SendCartMsg, std::string(1, '\x29'));
      return;
    case 113:
      // The menu stays for the status reply, which decides the merge.
      FMergeCheck = 1;
      return SendSectRequest(kStatus);
    case 201: return nameList(3);
    case 202:
      // The menu is already closed when the question appears, so the callback uses no window and
      // sends nothing itself; it opens the mail on a yes.
      CloseSectMenu();
      return AskConfirm(0, "寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？", [](bool Ok, int32_t) {
        if (Ok) SectGameLink().OpenSectMail();
      });
    case 203: return closeAndSend(kPardon);
    case 204:
    case 304:
      CloseSectMenu();
      return BuildOzmListPop(255, 106, std::string());
    case 303:
      // Hidden rather than closed while the amount is typed; OnDonateAmount closes it whatever the
      // answer.
      Hide();
      if (wb_TextInputForm) wb_TextInputForm->AskNumber("请输入要捐钱的数目", INT32_MAX, OnDonateAmount);
      return;
    case 305: return closeAndSend(kDepose);
    case 306: return Nominate();
    case 308: {
      const Twb_Faction* sect = OwnSectRecord();
      if (!sect) return;
      // The votes can be asked for only while the sect has no leader, which the record shows as id
      // 0.
      if (sect->LeaderId != 0) {
        Notice("掌门尚在，勿轻举妄动");
        return CloseSectMenu();
      }
      return closeAndSend(kNominationVotes);
    }
    case 309:
      // The question is asked only while InOwnSect is 1; any other value is answered as already
      // being a formal member.
      if (!SessionSects() || SessionSects()->InOwnSect != 1) return Notice("你已经是正式门派人员了");
      Hide();
      return AskConfirm(0, "正式入门派乃大事一件，请考虑清楚，你确定现在要正式入门派吗？",
                        [](bool Ok, int32_t) { OnJoinConfirmed(Ok); });
    case 310: return closeAndSend(kWarnings);
    case 311:
      // A zero merge vote field means there is nothing to vote on. Otherwise the menu stays up
      // under the question until OnMergeVote closes it.
      if (!GameContext().Role() || GameContext().Role()->FSectMergeVote == 0) return Notice("无并派状态 无法投票");
      return AskConfirm(0, "确定要并派吗?", [](bool Ok, int32_t) { OnMergeVote(Ok); });
    default: return;
  }
}

void TOzm_MyFactionForm::Found() {
  if (const std::string refusal = FoundingRefusal(FoundingStanding()); !refusal.empty()) return Notice(refusal);
  // This dismisses the window, so the rest of the function works on globals and touches no member.
  CloseSectMenu();
  SendSectRequest(kFound);
  TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
  // The request has already gone, so without a box just the countdown display is left out.
  if (!box) return;
  box->ConfirmWithCountdown(0, "系统已经通知你的徒弟群们，请耐心等候它们的同意权", kFoundingWaitSeconds,
                            &Twb_CommandForm::EndFoundingWait);
  box->ShowCountdown = 1;
  // The founder can only wait for the votes.
  if (box->OKButton) box->OKButton->SetVisible(false);
  if (box->CancelButton) box->CancelButton->SetVisible(false);
}

void TOzm_MyFactionForm::Nominate() {
  const Twb_Faction* sect = OwnSectRecord();
  if (!sect) return;
  if (sect->LeaderId != 0) {
    Notice("掌门尚在，勿轻举妄动");
    return CloseSectMenu();
  }
  // A name prompt already up belongs to another command: the menu comes back rather
  // than stay hidden with nothing to close it.
  if (wb_OzmTextInputForm) return;
  // The menu stays hidden in its slot while the name is typed, and OnNomineeName closes it.
  Hide();
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList);
  wb_OzmTextInputForm = form;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  form->AskText("请输入门派弟子的姓名", OnNomineeName);
}

void TOzm_MyFactionForm::OnDonateAmount(bool Ok, int32_t Amount) {
  if (Ok && Amount > 0) {
    // The amount is positive here, so the cast for the unsigned comparison keeps its value.
    // Without a role the money counts as 0 and the gift is refused. Giving 500 with 300 in hand
    // shows the notice and sends nothing.
    if (static_cast<uint32_t>(Amount) > (GameContext().Role() ? GameContext().Role()->FMoney : 0))
      Notice("金钱不足");
    else
      SendSectRequest(kDonate, IntToBytes(static_cast<uint32_t>(Amount)));
  }
  CloseSectMenu();
}

void TOzm_MyFactionForm::OnNomineeName(bool Ok, const std::string& Name) {
  if (Ok && !Name.empty()) {
    // The name is looked up among the players this client knows, and the request carries the
    // player's id. Someone not found there is reported as not online.
    const int32_t index = wb_PlayerManager ? wb_PlayerManager->IndexOfName(Name) : -1;
    const Twb_Player* p = wb_PlayerManager ? wb_PlayerManager->GetByIndex(index) : nullptr;
    if (!p)
      Notice("此人不在线上");
    else if (p->FSectId != OwnSectId())
      Notice("此人非本门派");
    else
      SendSectRequest(kNominate, IntToBytes(static_cast<uint32_t>(p->FId)));
  }
  CloseSectMenu();
}

void TOzm_MyFactionForm::OnJoinConfirmed(bool Ok) {
  if (Ok) SendSectRequest(kJoinFormally);
  CloseSectMenu();
}

void TOzm_MyFactionForm::OnMergeVote(bool Ok) {
  // A no is a vote too: it sends 2 where yes sends 1. The other questions of this menu send
  // nothing on a no.
  GameContext().Send(SendServiceCode3C, std::string(1, Ok ? '\x01' : '\x02'));
  CloseSectMenu();
}

void TOzm_MyFactionForm::TakeStatusBlock(const std::string& Block) { FStatusCopy = Block; }

void TOzm_MyFactionForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBackground, Left, Top, true);
  p.DrawText(2, Left + 118, Top + 24, 1, "门派", 24, 0, 0, kMenuRed, 0);
  // The tab strip is joined from two cuts of one picture, 265 and 23 pixels wide, that meet at x
  // 270.
  p.DrawPictureRect(FTabs, Left + 5, Top + 55, TRect{0, 0, 265, 34}, true);
  p.DrawPictureRect(FTabs, Left + 270, Top + 55, TRect{300, 0, 323, 34}, true);
  for (const TSectTab& t : kSectTabs) p.DrawText(0, Left + t.X1, Top + t.Y1, 1, t.Caption, 20, 0, 0, kMenuDark, 0);
  const std::vector<const char*>& commands = PageCommands(FPage);
  for (size_t i = 0; i < commands.size(); ++i) {
    p.DrawPictureRect(FButtons, Left + SectEntryX(i), Top + SectEntryY(i), TRect{0, 0, kButtonWidth, kButtonHeight}, true);
    p.DrawText(0, Left + SectEntryX(i) + 12, Top + SectEntryY(i) + 5, 1, commands[i], 20, 144, 0, kMenuDark, 0);
  }
  // The current tab is drawn a second time over its plain caption, so this has to follow the loop
  // above.
  const TSectTab& current = kSectTabs[FPage - 1];
  p.DrawText(0, Left + current.X1, Top + current.Y1, 1, current.Caption, 20, 0, kMenuRed, kMenuWhite, 0);
}

void TOzm_MyFactionForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  const int32_t x = handler.MouseX - Left, y = handler.MouseY - Top;
  // The current tab is skipped, so hovering does not replace its own colours.
  if (const int32_t tab = HitTab(x, y); tab != 0 && tab != FPage) {
    const TSectTab& t = kSectTabs[tab - 1];
    p.DrawText(0, Left + t.X1, Top + t.Y1, 1, t.Caption, 20, 0, kMenuRed, kMenuDark, 0);
  }
  if (const int32_t code = HitCommand(x, y)) {
    // Recovers the entry's index from the code: 203 gives 2. The highlight is the second button in
    // the same picture, starting at x 89.
    const auto i = static_cast<size_t>(code % 100 - 1);
    p.DrawPictureRect(FButtons, Left + SectEntryX(i), Top + SectEntryY(i),
                      TRect{kHighlightX, 0, kHighlightX + kButtonWidth, kButtonHeight}, true);
    p.DrawText(0, Left + SectEntryX(i) + 12, Top + SectEntryY(i) + 5, 1, PageCommands(FPage)[i], 20, 144, kMenuDark, kMenuWhite, 0);
  }
  HoverIfInside(handler);
  // The children come last, so the close button lies over the background and highlights.
  DrawChildren(handler);
}
