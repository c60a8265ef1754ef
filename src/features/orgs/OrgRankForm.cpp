/*
 * Runs the editor for a name and a value, and the small list from which a rank can be picked.
 * OpenOrgRankEditor clears away an earlier editor, makes a new one, sets its mode and then opens
 * it with the callback. Confirm and Cancel both release the modal hold and answer that callback.
 * The list does not hold a pointer to its editor: it finds it through the session slot and writes
 * the chosen digit into the value field. The editor owns the list and deletes it.
 */
#include "features/orgs/OrgRankForm.h"

#include "engine/util/FileLog.h"
#include "features/orgs/OrgRuleLines.h"
#include "features/orgs/OrgText.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "features/orgs/OrgsState.h"

namespace {
constexpr int32_t kRankRowLeft = 12, kRankRowRight = 76, kRankRowTop = 8, kRankRowStep = 18, kRankRowHit = 11, kRankRowLit = 20;
constexpr const char* kRankRows[] = {"第二位阶", "第三位阶", "第四位阶", "第五位阶"};
constexpr uint16_t kEditorWhite = 0xFFFF;

// The new editor is parented to Parent. Both fields share the same line and differ in place, width
// and text limit.
Twb_Editor* FieldEditor(Twb_GrBasic* Parent, int32_t X, int32_t W, int32_t Limit) {
  auto* e = new Twb_Editor(Parent);
  e->SetBounds(X, 81, W, 17);
  e->SetFontColor(kEditorWhite);
  e->SetMaxLength(Limit);
  e->CaretPicture = OrgPicture("crt002", false);
  e->SetVisible(true);
  return e;
}
}  // namespace

// ---- The drop-down list of ranks ----

Twb_RankPop::Twb_RankPop() {
  SetBounds(440, 280, 122, 122);
  Picture = OrgPicture("org009", false);
}

Twb_RankPop::~Twb_RankPop() = default;

// Rows are 18 apart but only their first 12 pixels answer a click, so a press in the 6 pixels
// between two rows gives -1 and changes nothing.
int32_t Twb_RankPop::RowAt(int32_t X, int32_t Y) const {
  if (X < Left + kRankRowLeft || X > Left + kRankRowRight) return -1;
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t top = Top + kRankRowTop + kRankRowStep * k;
    if (Y >= top && Y <= top + kRankRowHit) return k;
  }
  return -1;
}

void Twb_RankPop::Paint() {
  if (Picture >= 0) WidgetPaint().DrawPicture(Picture, Left, Top, false);
  for (int32_t k = 0; k < 4; ++k) {
    const int32_t top = Top + kRankRowTop + kRankRowStep * k;
    const bool lit = FMouseX >= Left + kRankRowLeft && FMouseX <= Left + kRankRowRight && FMouseY >= top &&
                     FMouseY <= top + kRankRowLit;
    DrawOrgText(Left + kRankRowLeft, top, kRankRows[k], 64, lit ? 0xF800 : 0x0000, lit ? 0x07E0 : 0x0841);
  }
}

void Twb_RankPop::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  FMouseX = Handler.MouseX;
  FMouseY = Handler.MouseY;
  Twb_PopForm::Draw(Handler);
}

void Twb_RankPop::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  if (row < 0) return;
  // Row 0 stands for the second rank, hence the 2: a click on row 3 puts "5" into the editor.
  SelectedRank = row + 2;
  // The slot is tested because the list is a form of its own in the menu handler and reaches the
  // editor only this way.
  if (SessionSlot(&TOrgsState::wb_OrgRankForm) && SessionSlot(&TOrgsState::wb_OrgRankForm)->FValue) SessionSlot(&TOrgsState::wb_OrgRankForm)->FValue->SetText(std::to_string(SelectedRank));
}

// ---- The rank editor ----

Twb_OrgRankForm::Twb_OrgRankForm() {
  SetBounds(200, 230, 300, 450);
  FName = FieldEditor(this, 39, 147, 16);
  FValue = FieldEditor(this, 226, 87, 10);
  FValue->SetText("5");
  // Enter in the name field moves on to the value instead of confirming.
  FName->OnEnter = [this](uint16_t&, TShiftState) {
    if (wb_MenuHandler) wb_MenuHandler->SetFocus(FValue);
  };
  FConfirm = OrgButton<Twb_ModalButton>(this, "org007", true, 117, 117, 48, 20, [this] { Confirm(); });
  FCancel = OrgButton<Twb_ModalButton>(this, "org008", true, 186, 117, 48, 20, [this] { Cancel(); });
  SetVisible(false);
}

Twb_OrgRankForm::~Twb_OrgRankForm() {
  // The list must leave the menu handler before it is deleted, or the handler would keep a
  // dangling pointer.
  if (FRankPop) {
    if (wb_MenuHandler) wb_MenuHandler->RemoveForm(FRankPop);
    delete FRankPop;
  }
  ForgetSessionWindow(this, &TOrgsState::wb_OrgRankForm);
}

// Replaces the bounds and the value limit set by the constructor, so it has to run before the
// window is shown. Mode 2 limits the value to one character and moves both buttons 20 pixels to
// the right.
void Twb_OrgRankForm::SetMode(uint8_t Mode) {
  FMode = Mode;
  SetBounds(220, 180, 352, 160);
  const bool rank = Mode == 2;
  Picture = OrgPicture(rank ? "org012" : "org013");
  FValue->SetMaxLength(rank ? 1 : 10);
  FConfirm->SetBounds(rank ? 137 : 117, 117, 48, 20);
  FCancel->SetBounds(rank ? 206 : 186, 117, 48, 20);
  // The drop-down button and its list exist only in mode 2, and the test keeps a second call from
  // making them twice.
  if (rank && !FDropButton) {
    FDropButton = OrgButton<Twb_Button>(this, "org010", false, 320, 80, 16, 20, [this] { DropDown(); });
    FRankPop = new Twb_RankPop();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(FRankPop);
  }
}

// Empties both fields, so any value set earlier is lost. The callback is stored before the window
// is shown, ready for the first confirm or cancel.
void Twb_OrgRankForm::OpenWithCallback(TOrgResult Callback) {
  for (Twb_Editor* e : {FName, FValue}) {
    e->SetAlignment(0);
    e->SetNumeric(0);
    e->Clear();
    e->UpdateLayout();
  }
  FCallback = std::move(Callback);
  ShowOrgWindowModal(this);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FName);
}

std::string Twb_OrgRankForm::Result() const { return RankEditorResult(FName->Text, FValue->Text); }

void Twb_OrgRankForm::Confirm() {
  // The text is read from the fields first, while the editor is certain to be there; the callback
  // and the dismissal come after.
  const std::string text = Result();
  ReleaseOrgModal(this);
  AnswerOrgResult(FCallback, true, text);
  // A rank's editor stays, hidden by its button; the next editor frees it.
  if (FMode != 2) DismissSessionWindow(this);
}

// Unlike a confirm, this dismisses the window in both modes and answers with false and an empty
// text.
void Twb_OrgRankForm::Cancel() {
  ReleaseOrgModal(this);
  AnswerOrgResult(FCallback, false, std::string());
  DismissSessionWindow(this);
}

void Twb_OrgRankForm::DropDown() {
  // In mode 1 there is no list, and the call does nothing.
  if (FRankPop) FRankPop->PopupAt(0, 0);
}

void Twb_OrgRankForm::Paint() { DrawOrgPicture(Picture, Left, Top); }

void OpenOrgRankEditor(uint8_t Mode, TOrgResult Callback) {
  if (!wb_GameSession) return WriteErrorLog("the rank editor asked for outside the world");
  // The editor a rank's confirm left hidden goes now.
  if (Twb_OrgRankForm* old = SessionSlot(&TOrgsState::wb_OrgRankForm)) {
    // The slot is emptied before the old editor is dismissed, so that the Open below makes a new
    // one instead of finding the old.
    if (TOrgsState* state = SessionState<TOrgsState>()) state->wb_OrgRankForm = nullptr;
    ReleaseOrgModal(old);
    DismissSessionWindow(old);
  }
  Twb_OrgRankForm& form = wb_GameSession->Open(&TOrgsState::wb_OrgRankForm);
  form.SetMode(Mode);
  form.OpenWithCallback(std::move(Callback));
}
