/*
 * Shows an apprentice what a master teaches and which of those arts he could learn now, either as
 * an invitation to answer or as a plain view. The constructor fixes the mode from the command
 * form's flag, so that flag must be set before the window is made. Open then gathers names,
 * introduction and the learnable list once, while Paint reads the master's list and trait values
 * afresh. Accept, Refuse and Close share FAnswered, which keeps the window from sending more than
 * one answer.
 */
#include "features/martial/WuGonTrainInfo.h"

#include "battle/KFManager.h"
#include "features/martial/MartialState.h"
#include "features/martial/TeachWindowKit.h"
#include "hud/CommandForm.h"
#include "net/requests/CartsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/WidgetPaint.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

using namespace teach_kit;

constexpr size_t kMasterNameBytes = 16;
constexpr uint16_t kNameColour = 2113, kTraitColour = 21;

// The strength of an art as the apprentice's list weighs it.
double ArtStrength(uint16_t art) {
  // Art numbers above 10000 are weighed by their restricted value, others by their value at level
  // 100. Without a manager the strength is 0.
  const TSC_KFManager* kf = wb_KFManager;
  if (!kf) return 0;
  if (art > 10000) return kf->RestrictedValue(art);
  return kf->GetArtLevelValue(art, 100);
}

}  // namespace

Twix_WuGonTrainInfo::Twix_WuGonTrainInfo() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = p.PictureNo("teach01");
  FPicture4 = p.PictureNo("teach04");
  FPicture7 = p.PictureNo("teach07");
  ClosesItself = true;
  FCloseButton = AddCloseButton(this, 685, 43);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FLeftBar = MakeListBar(this, 329);
  FRightBar = MakeListBar(this, 658);
  // Read once and kept: Close clears the form's flag, and the mode must not change between making
  // the buttons, choosing the master in Open and painting the heading.
  FInvitation = wb_CommandForm && wb_CommandForm->FTrainApprenticeView != 0;
  if (FInvitation) {
    const auto button = [&](int32_t y, const char* key, void (Twix_WuGonTrainInfo::*run)()) {
      auto* b = new Twb_Button(this);
      b->SetBounds(348, y, 48, 20);
      SetButtonPicture(*b, key);
      b->OnPress = [this, run](TShiftState, int) { (this->*run)(); };
      return b;
    };
    FAcceptButton = button(80, "yes001", &Twix_WuGonTrainInfo::Accept);
    FRefuseButton = button(120, "yes002", &Twix_WuGonTrainInfo::Refuse);
  }
  // The master's list may have arrived before the window existed, so the bar takes its count now
  // as well as on later arrivals.
  ListArrived();
}

Twix_WuGonTrainInfo::~Twix_WuGonTrainInfo() {
  ForgetSessionWindow(this, &TMartialState::wb_WuGonTrainInfo);
}

Twix_WuGonTrainInfo* Twix_WuGonTrainInfo::Ensure() {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(&TMartialState::wb_WuGonTrainInfo);
}

void Twix_WuGonTrainInfo::ListArrived() {
  FLeftBar->SetCount(wb_KFManager ? wb_KFManager->FTrainCount : 0);
}

void Twix_WuGonTrainInfo::Open(const std::string& Intro) {
  const TMartialState* state = MartialState();
  // An invitation names its sender in the martial state; a plain view takes the target chosen in
  // the command form. If the source is absent the id is 0.
  const int32_t master =
      FInvitation ? (state ? state->FApprenticeId : 0) : (wb_CommandForm ? wb_CommandForm->FMasterTarget : 0);
  // If the player is not known, both names keep their former values, and Paint shows its own text
  // for an empty sect name.
  if (const Twb_Player* p = KnownPlayer(master)) {
    FMasterName = p->GetName().substr(0, kMasterNameBytes);
    FSectName = p->GetSectName();
  }
  FIntro = Intro.substr(0, kIntroBytes);
  std::vector<teach::TMasterEntry> entries;
  if (const TSC_KFManager* kf = wb_KFManager)
    for (const auto& e : kf->FTrainList) {
      // The list ends at its first entry without an art; whatever stands behind it is not offered.
      if (e.Art == 0) break;
      entries.push_back({e.Art, e.Name});
    }
  const Twb_Role* role = GameContext().Role();
  std::array<uint16_t, 15> basic{};
  if (role)
    for (size_t i = 0; i < basic.size(); ++i) basic[i] = role->FBasicSkills[i].Level;
  // An art that was never learned gives no value, which the rule can tell apart from one learned
  // at level 0.
  const auto learned = [role](uint16_t art) -> std::optional<uint16_t> {
    if (role)
      for (const TRoleArtRecord& a : role->FArts)
        if (a.ArtNo != 0 && a.ArtNo == art) return a.Level;
    return std::nullopt;
  };
  // The result is a snapshot: levels or experience gained while the window is open do not change
  // it until Open runs again. Without a role, the levels and the experience are passed as 0 and no
  // art counts as learned.
  FLearnable = teach::LearnableList(entries, learned, basic, ArtStrength, role ? role->FCombatExp : 0);
  FRightBar->SetCount(static_cast<int32_t>(FLearnable.size()));
  ListArrived();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// Value 1 accepts and 2 refuses. The id comes from the martial state, or is 0 without it, so the
// answer has to go out before that state is released.
void Twix_WuGonTrainInfo::Answer(uint8_t Value) {
  const TMartialState* state = MartialState();
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendTeachWugonInfo(*rq, teach::ApprenticeAnswerBody(state ? state->FApprenticeId : 0, Value));
}

void Twix_WuGonTrainInfo::Accept() {
  if (FAnswered) return;
  // Set before Close, which would otherwise send a refusal right after the acceptance.
  FAnswered = 1;
  Answer(1);
  Close();
}

void Twix_WuGonTrainInfo::Refuse() {
  if (FAnswered) return;
  FAnswered = 1;
  Answer(2);
  Close();
}

void Twix_WuGonTrainInfo::Close() {
  // A window already on its way out (a second press in the same frame) answers once.
  if (SessionSlot(&TMartialState::wb_WuGonTrainInfo) != this) return;
  // A window closed before either button was pressed sends 2, the same value as Refuse.
  if (!FAnswered) {
    FAnswered = 1;
    Answer(2);
  }
  // Both view flags are cleared together, so the next window starts from whatever its own opening
  // sets and does not inherit the invitation mode.
  if (wb_CommandForm) wb_CommandForm->FTrainApprenticeView = wb_CommandForm->FViewMasterInfo = 0;
  // Marks the trait values as gone, so another master's window does not paint them as his own.
  if (TMartialState* state = MartialState()) state->FApprenticeValuesPresent = 0;
  // Emptying the slot is what makes the check at the top stop a second call. It comes after the
  // answer, so the first call still gets through.
  if (TMartialState* state = SessionState<TMartialState>()) state->wb_WuGonTrainInfo = nullptr;
  // The window stack frees it after this frame: the session lets go of it.
  DismissSessionWindow(this);
}

// Relies on a manager being present: Paint counts 0 rows without one and so never gets here.
std::string Twix_WuGonTrainInfo::FormatMasterRow(int Index) const {
  const auto& e = wb_KFManager->FTrainList[static_cast<size_t>(Index)];
  return teach_kit::Row(e.Name, e.Level);
}

std::string Twix_WuGonTrainInfo::FormatLearnableRow(int Index) const {
  const teach::TLearnable& e = FLearnable[static_cast<size_t>(Index)];
  return teach_kit::Row(e.Name, e.Level);
}

void Twix_WuGonTrainInfo::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The frames first: the texts stand on them.
  p.DrawPicture(FPicture4, Left + 55, Top + 65, true);
  p.DrawPicture(FPicture4, Left + 403, Top + 65, true);
  p.DrawPicture(FPicture7, Left + 55, Top + 160, true);
  p.DrawPicture(FPicture7, Left + 383, Top + 160, true);
  const TMartialState* state = MartialState();
  // The invitation sentence uses the name stored in the martial state, while the view uses the
  // names Open looked up.
  if (FInvitation) {
    Text(Left + 69, Top + 48, (state ? state->FApprenticeName : std::string()) + "要收你为徒 请点选愿意或不愿意",
         kNameColour, 320);
  } else {
    Text(Left + 69, Top + 48, FMasterName, kNameColour, 240);
    Text(Left + 165, Top + 48, FSectName.empty() ? std::string("尚无门派") : FSectName, kNameColour);
  }
  Text(Left + 66, Top + 75, "门派特色:", kTraitColour);
  if (state && state->FApprenticeValuesPresent) {
    static const char* const kTraits[10] = {"毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪"};
    // Five traits to a column, 16 pixels apart: trait 7 stands in the second column at x 233, two
    // steps down at y 73 + 32 = 105.
    for (int i = 0; i < 10; ++i)
      Text(Left + (i < 5 ? 140 : 233), Top + 73 + 16 * (i % 5),
           kTraits[i] + std::to_string(state->FApprenticeValues[static_cast<size_t>(i)]), kTraitColour);
  } else {
    Text(Left + 140, Top + 75, "尚无门派特色", kTraitColour);
  }
  Text(Left + 418, Top + 75, FIntro, kTraitColour, 240);
  Text(Left + 64, Top + 170, "师父所传授的武功", kYellow);
  Text(Left + 260, Top + 170, "传授等级", kYellow);
  Text(Left + 393, Top + 170, "目前能学到的武功", kYellow);
  Text(Left + 586, Top + 170, "目前等级", kYellow);
  const int masterCount = wb_KFManager ? wb_KFManager->FTrainCount : 0;
  // The count is read at each paint, so a list that arrives late appears without reopening. The
  // second limit keeps the index inside the array whatever the count says.
  for (int r = 0; r < kRows; ++r) {
    const int i = FLeftBar->FirstRow + r;
    if (i >= masterCount || i >= TSC_KFManager::kTrainEntries) break;
    ListRow(Left + kLeftListX, Top + kRowTop + kRowStep * r, FormatMasterRow(i), false);
  }
  for (int r = 0; r < kRows; ++r) {
    const int i = FRightBar->FirstRow + r;
    if (i >= static_cast<int>(FLearnable.size())) break;
    // Rows are drawn unlit in both lists, as nothing here can be chosen.
    ListRow(Left + kRightListX, Top + kRowTop + kRowStep * r, FormatLearnableRow(i), false);
  }
}
