/*
 * Shows an organisation's ranks as a pyramid of name labels, together with its name and three head
 * numbers. Open copies the received list, has each entry matched to a label and shows the window
 * modally; Refresh then writes the stored values into the labels, at opening and again on every
 * Paint. The buttons all finish through Leave, which hands the result to the callback given to
 * Open. AskHeadquartersValues is a separate step that requests headquarters data and sets the flag
 * that lets Paint add the feeding cost.
 */
#include "features/orgs/ViewOrgRankForm.h"

#include "engine/util/FileLog.h"
#include "features/orgs/OrgText.h"
#include "hud/NoteForm.h"
#include "features/orgs/OrgsState.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/OtherRequests.h"
#include "net/requests/SeaRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

namespace {

constexpr int32_t kRanksNameLeft = 266, kRanksLabelWidth = 144, kRanksNumbersRight = 615;
constexpr uint16_t kRanksWhite = 0xFFFF, kRanksNearBlack = 0x0841;
// The order matters: FSlotLabel holds indexes into this table, with 0 for rank 1, 1 and 2 for rank
// 2, 3 to 6 for rank 3 and 7 to 14 for rank 4. A moved row would show its entry under another
// rank.
constexpr std::array<std::pair<int32_t, int32_t>, kOrgSlots> kLabelPlaces = {{
    {266, 128},                                                                          // rank 1
    {194, 198}, {346, 198},                                                              // rank 2
    {194, 268}, {346, 268}, {194, 294}, {346, 294},                                      // rank 3
    {42, 366}, {194, 366}, {346, 366}, {498, 366}, {42, 392}, {194, 392}, {346, 392}, {498, 392},  // rank 4
}};
// The sea headquarters is the ninth of the holders' slots.
constexpr size_t kSeaSlot = 8;

// Null without an organisation manager or a role, so callers have to cope with having no
// organisation.
const Twb_Organization* OwnOrganisation() {
  return SessionSlot(&TWorldState::wb_OrgManager) && GameContext().Role() ? SessionSlot(&TWorldState::wb_OrgManager)->Find(GameContext().Role()->GetOrgId()) : nullptr;
}

int32_t DigitCount(const std::string& Number) { return static_cast<int32_t>(Number.size()); }

}  // namespace

Twb_ViewOrgRankForm::Twb_ViewOrgRankForm() {
  SetBounds(65, 37, 692, 500);
  Picture = OrgPicture("org004");
  FViewRules = OrgButton<Twb_ModalButton>(this, "org005", true, 183, 426, 148, 28, [this] { ViewRules(); });
  FChangeRanks = OrgButton<Twb_ModalButton>(this, "org006", true, 353, 426, 148, 28, [this] { ChangeRanks(); });
  FClose = OrgButton<Twb_CloseButton>(this, "cls002", false, 640, 28, 16, 16, [this] { CloseClicked(); });
  ClosesItself = true;
  FNameLabel = new Twb_FixedLabel(this);
  FNameLabel->SetBounds(kRanksNameLeft, 40, kRanksLabelWidth, 20);
  FNameLabel->SetFontColor(kRanksWhite);
  FNameLabel->SetVisible(true);
  for (size_t i = 0; i < FNumberLabels.size(); ++i) {
    auto* l = new Twb_FixedLabel(this);
    // The three numbers stand 17 apart, at 63, 80 and 97. Their left edge is provisional, as
    // Refresh moves it to fit the digits.
    l->SetBounds(kRanksNumbersRight, 63 + 17 * static_cast<int32_t>(i), kRanksLabelWidth, 20);
    l->SetFontColor(kRanksNearBlack);
    l->SetVisible(true);
    FNumberLabels[i] = l;
  }
  for (size_t i = 0; i < kOrgSlots; ++i) {
    auto* l = new TOzm_Label(this);
    l->SetBounds(kLabelPlaces[i].first, kLabelPlaces[i].second, 140, 20);
    l->ShowHint = true;
    l->SetFontColor(kRanksWhite);
    l->SetVisible(true);
    FPositionLabels[i] = l;
  }
  // -1 means that the list entry has no label, and Refresh passes over it.
  FSlotLabel.fill(-1);
  SetVisible(false);
}

Twb_ViewOrgRankForm::~Twb_ViewOrgRankForm() {
  ForgetSessionWindow(this, &TOrgsState::wb_ViewOrgRankForm);
}

void Twb_ViewOrgRankForm::AskHeadquartersValues() {
  if (!SessionSlot(&TWorldState::wb_OrgManager) || !GameContext().Role()) return;
  const uint16_t own = GameContext().Role()->GetOrgId();
  const TOrgsState* state = OrgsState();
  // Asked only while the value is still -1. The test for 0 matters because an unheld slot also has
  // id 0 and would match a player without an organisation. Holding the sea slot does not set
  // HoldsHeadquarters.
  if (state && state->FSeaBeastValue == -1 && own != 0 && SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[kSeaSlot].OrgId == own) GameContext().Send(SendSeaBaseMsg, 4, std::string());
  for (size_t zone = 0; zone < kSeaSlot; ++zone) {
    const uint16_t holder = SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[zone].OrgId;
    if (holder == 0 || holder != own) continue;
    SendRaw(std::string("\x9B\x21", 2));
    HoldsHeadquarters = true;
    // One request is enough, even if the organisation holds several of the eight zones.
    break;
  }
}

void Twb_ViewOrgRankForm::Open(const TRankList& List, TOrgResult Callback) {
  HeadValue1 = List.Head1;
  HeadValue2 = List.Head2;
  HeadValue3 = List.Head3;
  // Gives one label index per entry, in list order, or a negative number where the entry's rank
  // group is full.
  const std::vector<int32_t> labels = PlaceRankEntries(List.Entries);
  for (size_t i = 0; i < List.Entries.size() && i < kOrgSlots; ++i) {
    Slots[i] = List.Entries[i];
    FSlotLabel[i] = labels[i];
    // An entry that found no label is still stored but stays off the screen; the log notes it only
    // if it has a caption to lose.
    if (labels[i] < 0 && !List.Entries[i].Caption.empty())
      WriteErrorLog("organisation ranks: entry " + std::to_string(i + 1) + " of rank " +
                    std::to_string(List.Entries[i].Rank) + " has no free label of its group");
  }
  FCallback = std::move(Callback);
  Refresh();
  ShowOrgWindowModal(this);
}

void Twb_ViewOrgRankForm::Refresh() {
  const Twb_Organization* org = OwnOrganisation();
  const std::string name = org ? org->Name : std::string();
  // Centres the name at 8 pixels a byte: 10 bytes leave 144 - 80 = 64, so the label starts at 266
  // + 32 = 298. From 18 bytes on there is no room left and it starts at 266.
  const int32_t room = kRanksLabelWidth - 8 * static_cast<int32_t>(name.size());
  FNameLabel->SetCaption(name);
  FNameLabel->SetLeft(kRanksNameLeft + (room > 0 ? room / 2 : 0));
  const std::array<std::string, 3> numbers = {std::to_string(HeadValue1), std::to_string(HeadValue2),
                                              std::to_string(HeadValue3)};
  for (size_t i = 0; i < numbers.size(); ++i) {
    FNumberLabels[i]->SetCaption(numbers[i]);
    // Aligns the numbers at their right edge, 615: a three-digit number starts at 591.
    FNumberLabels[i]->SetLeft(kRanksNumbersRight - 8 * DigitCount(numbers[i]));
  }
  // All labels are emptied first, so a place that no entry fills now does not keep its old caption
  // or hint.
  for (TOzm_Label* l : FPositionLabels) {
    l->SetCaption(std::string());
    l->Hint.clear();
  }
  for (size_t i = 0; i < kOrgSlots; ++i) {
    if (FSlotLabel[i] < 0) continue;
    TOzm_Label* l = FPositionLabels[static_cast<size_t>(FSlotLabel[i])];
    l->SetCaption(Slots[i].Caption);
    l->Hint = Slots[i].Hint;
  }
}

// The modal state is released before the callback runs, so that a window opened in answer can take
// it. The window is dismissed after that, and the closing message goes out last, if asked for.
void Twb_ViewOrgRankForm::Leave(bool Ok, const std::string& Text, bool SayClosed) {
  ReleaseOrgModal(this);
  AnswerOrgResult(FCallback, Ok, Text);
  DismissSessionWindow(this);
  if (SayClosed) GameContext().Send(SendNpcTalkCode, 5, 1);
}

void Twb_ViewOrgRankForm::ViewRules() { Leave(true, "ViewRule", false); }

void Twb_ViewOrgRankForm::ChangeRanks() {
  // Anyone not in first position gets a notice, and the window still closes, with the same failed,
  // empty result as the close button.
  const bool first = SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() == 1;
  if (!first && wb_NoteForm) wb_NoteForm->AddMessage("第一位阶才能修改", 0);
  Leave(first, first ? "ChangeRank" : std::string(), true);
}

void Twb_ViewOrgRankForm::CloseClicked() { Leave(false, std::string(), true); }

void Twb_ViewOrgRankForm::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  // Repeated at every paint, so a change in the organisation's name or the stored values shows
  // without reopening.
  Refresh();
  if (!HoldsHeadquarters) return;
  constexpr uint16_t kBack = 0xF800, kFore = 0x07E0;
  const TOrgsState* state = OrgsState();
  const std::string amount = std::to_string(state ? state->FFeedPerUnit : 0);
  DrawOrgText(546, Top + 124, "圣兽每单位喂养金额", 200, kBack, kFore);
  // The amount ends at 688 whatever its length: 1500 has four digits and starts at 656, leaving
  // the unit its fixed place at 694.
  DrawOrgText(688 - 8 * DigitCount(amount), Top + 140, amount, 200, kBack, kFore);
  DrawOrgText(694, Top + 140, "两", 200, kBack, kFore);
}
