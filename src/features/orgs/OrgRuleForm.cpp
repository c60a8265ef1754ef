/*
 * Shows an organisation's rules five at a time and lets the holder of position 1 change them. Open
 * fills Rules from the message; Paint and Draw then work from FirstShown, which moves between 1, 6
 * and 11. Editing a row hands its text to a child editor, whose answer comes back through
 * RuleEdited and sets Changed. Nothing is sent at that point: view ranks and close call
 * SendChanged and then Leave, which answers the callback and dismisses the window.
 */
#include "features/orgs/OrgRuleForm.h"

#include "features/orgs/EditOrgRule.h"
#include "features/orgs/OrgText.h"
#include "hud/NoteForm.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/PartyRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

namespace {
constexpr int32_t kRulesTitleLeft = 266, kRulesTitleWidth = 144;
// Tops of the edit buttons within the window, 50 apart to match the line step in Paint.
constexpr std::array<int32_t, 5> kRuleEditTops = {117, 167, 217, 267, 317};
}  // namespace

Twb_OrgRuleForm::Twb_OrgRuleForm() {
  SetBounds(65, 37, 692, 500);
  Picture = OrgPicture("org001");
  FViewRanks = OrgButton<Twb_ModalButton>(this, "org002", true, 183, 426, 148, 28, [this] { ViewRanks(); });
  FEditRules = OrgButton<Twb_Button>(this, "org003", true, 353, 426, 148, 28, [this] { EditRules(); });
  FClose = OrgButton<Twb_CloseButton>(this, "cls002", false, 640, 28, 16, 16, [this] { CloseClicked(); });
  ClosesItself = true;
  FPageUp = OrgButton<Twb_Button>(this, "arr201", false, 236, 390, 36, 20, [this] { PageUp(); });
  FPageDown = OrgButton<Twb_Button>(this, "arr202", false, 406, 390, 36, 20, [this] { PageDown(); });
  FRuleWithText = OrgPicture("org014", false);
  FRuleWithout = OrgPicture("org015", false);
  // r is captured by value, so each button keeps its own row; EditRow counts from 1, hence the +
  // 1.
  for (size_t r = 0; r < FEditButtons.size(); ++r)
    FEditButtons[r] = OrgButton<Twb_Button>(this, "org015", false, 60, kRuleEditTops[r], 48, 20,
                                            [this, r] { EditRow(static_cast<int32_t>(r) + 1); });
  FTitle = new Twb_FixedLabel(this);
  FTitle->SetBounds(kRulesTitleLeft, 40, kRulesTitleWidth, 20);
  FTitle->SetFontColor(0xFFFF);
  FTitle->SetVisible(true);
  SetVisible(false);
}

Twb_OrgRuleForm::~Twb_OrgRuleForm() {
  // The editor belongs to this window. It leaves the menu handler before it is deleted, and with
  // it goes the callback that captures this.
  if (FEditor) {
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(FEditor);
    delete FEditor;
  }
  ForgetSessionWindow(this, &TOrgsState::wb_OrgRuleForm);
}

void Twb_OrgRuleForm::Open(const TOrgRulesPayload& Payload, TOrgResult Callback) {
  // Read once for the whole life of the window, whereas EditRules asks the manager again at each
  // press.
  IsFirstRank = SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() == 1;
  const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager) && GameContext().Role() ? SessionSlot(&TWorldState::wb_OrgManager)->Find(GameContext().Role()->GetOrgId()) : nullptr;
  OrgName = org ? org->Name : std::string();
  // Counts 8 pixels for each byte of the name. A name of 8 bytes leaves 144 - 64 = 80, so the
  // title starts at 266 + 40 = 306; from 18 bytes on it starts at 266.
  const int32_t room = kRulesTitleWidth - 8 * static_cast<int32_t>(OrgName.size());
  FTitle->SetCaption(OrgName);
  FTitle->SetLeft(kRulesTitleLeft + (room > 0 ? room / 2 : 0));
  Rules = OrgRuleBook(Payload);
  FirstShown = 1;
  LastShown = 5;
  FCallback = std::move(Callback);
  ShowOrgWindowModal(this);
}

// Sends the whole book, not just the edited rules, and nothing when no edit was made or no sender
// exists.
void Twb_OrgRuleForm::SendChanged() {
  if (Twb_MsgSender* rq = GameContext().Requests(); Changed && rq) SendOrgRules(*rq, OrgRulesRecords(Rules));
}

// The callback is a member, so it is answered before the window is dismissed. The talk code goes
// out last, through the game context, and needs nothing from the window. With Answer false the
// callback is not called at all.
void Twb_OrgRuleForm::Leave(bool Answer, bool Ok, const std::string& Text) {
  ReleaseOrgModal(this);
  if (Answer) AnswerOrgResult(FCallback, Ok, Text);
  DismissSessionWindow(this);
  GameContext().Send(SendNpcTalkCode, 5, 1);
}

void Twb_OrgRuleForm::ViewRanks() {
  // Saved whatever the request limit says, as a close saves: a press that asks too
  // soon must not lose the edits.
  SendChanged();
  Leave(true, true, "ViewRank");
}

void Twb_OrgRuleForm::CloseClicked() {
  SendChanged();
  Leave(true, false, std::string());
}

void Twb_OrgRuleForm::EditRules() {
  if (SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->GetOwnPosition() == 1) {
    EditMode = true;
    return;
  }
  // Any other position gets the notice, and the window is left without an answer to the callback.
  if (wb_NoteForm) wb_NoteForm->AddMessage("第一位阶才能修改", 0);
  Leave(false, false, std::string());
}

void Twb_OrgRuleForm::PageUp() {
  if (FirstShown == 11) {
    FirstShown = 6;
    LastShown = 10;
  } else {
    FirstShown = 1;
    LastShown = 5;
  }
}

void Twb_OrgRuleForm::PageDown() {
  // Rules counts from 0, so Rules[5] is rule 6 and Rules[10] is rule 11. A page opens only if the
  // first line of its first rule is not empty.
  if (FirstShown == 1 && !Rules[5].First.empty()) {
    FirstShown = 6;
    LastShown = 10;
  } else if (FirstShown == 6 && !Rules[10].First.empty()) {
    FirstShown = 11;
    LastShown = 15;
  }
}

void Twb_OrgRuleForm::EditRow(int32_t Row) {
  if (Row < 1 || Row > 5) return;
  // This window gives up its modal hold before the editor opens over it.
  ReleaseOrgModal(this);
  if (!FEditor) {
    FEditor = new Twb_EditOrgRule(0);
    if (wb_MenuHandler) wb_MenuHandler->AddForm(FEditor);
  }
  // Row and FirstShown both count from 1, hence the - 2: row 3 of the page from 6 is index 7,
  // which is rule 8.
  const TRuleLines& rule = Rules[static_cast<size_t>(FirstShown + Row - 2)];
  FEditor->Open(TrimOrgText(rule.First) + TrimOrgText(rule.Second),
                [this](bool Ok, const std::string& Text) { RuleEdited(Ok, Text); }, this);
}

// The number is taken from the text itself, not from the row that was clicked. 0 is rejected; any
// other result is used as an index, so EditedRuleNumber must stay within 1 to 15. Text equal to
// the old rule leaves Changed alone, which avoids a needless send.
void Twb_OrgRuleForm::RuleEdited(bool Ok, const std::string& Text) {
  if (!Ok) return;
  const int32_t n = EditedRuleNumber(Text);
  if (n == 0) return;
  TRuleLines& rule = Rules[static_cast<size_t>(n - 1)];
  if (Text == TrimOrgText(rule.First) + TrimOrgText(rule.Second)) return;
  Changed = true;
  rule = SplitRuleDisplay(Text);
}

void Twb_OrgRuleForm::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  FTitle->SetCaption(OrgName);
  for (int32_t k = 0; k < 5; ++k) {
    const size_t n = static_cast<size_t>(FirstShown - 1 + k);
    const TRuleLines& rule = Rules[n];
    // These are screen coordinates, not offsets from Left and Top, so moving the window means
    // changing them too.
    DrawOrgText(200, 165 + 50 * k, rule.First, 600, 0x0000, 0x0841);
    if (!rule.Second.empty())
      DrawOrgText(200, 190 + 50 * k, std::string(n + 1 < 10 ? 2 : 3, ' ') + rule.Second, 600, 0x0000, 0x0841);
  }
}

void Twb_OrgRuleForm::Draw(Twb_MenuHandler& Handler) {
  // The buttons shown follow the page and the mode; the edit buttons carry whether
  // their rule has text.
  if (!Visible) return;
  FPageUp->SetVisible(FirstShown != 1);
  FPageDown->SetVisible(LastShown != 15);
  const bool editing = EditMode || IsFirstRank;
  for (size_t r = 0; r < FEditButtons.size(); ++r) {
    const std::string& first = Rules[FirstShown - 1 + r].First;
    const size_t dot = first.find('.');
    // A rule that is just its number and point counts as empty: in "7." the point is at 1 and
    // nothing follows it.
    const bool hasText = dot != std::string::npos && dot + 1 < first.size();
    FEditButtons[r]->Picture = hasText ? FRuleWithText : FRuleWithout;
    FEditButtons[r]->SetVisible(editing);
  }
  Twb_Form::Draw(Handler);
}
