/*
 * Shows a sect's rules and punishments from one received book, and lets the master edit and send
 * them. Open parses the payload into FReceived, which stands for the server's copy, and fills the
 * working state: FTexts, the tick, kind and minute arrays and the bound editors. Edits touch the
 * working state, Save sends from it and Revert refills it from FReceived. The flags FMode,
 * FRuleView, FPunishView and FFirst decide what Paint shows and which buttons Draw makes visible.
 * Answers from the rule editor and the minutes prompt come back through the session slot.
 */
#include "features/sects/Ozm_FactionRule.h"

#include "engine/util/FileLog.h"
#include "features/orgs/EditOrgRule.h"
#include "features/orgs/OrgRuleLines.h"
#include "features/orgs/OrgWindowParts.h"
#include "hud/NoteForm.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SectsRequests.h"
#include "text/ChineseType.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/FactionManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/sects/SectsState.h"

namespace {

using note_form::Notice;

constexpr uint16_t kRuleDark = 0x0841, kRuleWhite = 0xFFFF, kRuleRed = 0xF800, kRuleYellow = 0xFFE0;
constexpr const char* kRuleLabels[] = {"PK 值", "同门相残", "不准吃荤", "煞气", "善恶值"};
// The punishment page of the read-only book.
constexpr uint8_t kPunishPageFirst = 12, kPunishPageLast = 16;
// The bound editors' lengths in bytes.
constexpr std::array<int32_t, 6> kBoundBytes = {3, 3, 7, 7, 5, 5};
// Pixel widths of the bound editors, in the same order as kBoundX and kBoundY: low then high for
// rows 1, 4 and 5.
constexpr std::array<int32_t, 6> kBoundWidth = {30, 30, 70, 70, 48, 48};
// The rows (1..5) that carry a range, and their editors.
constexpr int32_t RangeEditor(size_t Row) { return Row == 1 ? 0 : Row == 4 ? 2 : Row == 5 ? 4 : -1; }

void SectRuleDraw(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, uint16_t Back = 0, int32_t Wrap = 600) {
  WidgetPaint().DrawText(0, X, Y, 1, Text, 15, Wrap, Back, Colour, 0);
}

int32_t RulePicture(const char* Key) { return OrgPicture(Key, false); }

}  // namespace

// ---- The pop-up ----

TOzm_PunishPop::TOzm_PunishPop(TOzm_FactionRule& Owner) : FOwner(Owner) {
  SetBounds(90, 50, 129, 118);
  Picture = RulePicture("cwugon6");
  SetVisible(false);
}

int32_t TOzm_PunishPop::ItemAt(int32_t X, int32_t Y) const {
  // The two items lie 20 pixels apart and react over 16 pixels plus the edge: item 1 from Top + 5
  // to Top + 21, item 2 from Top + 25 to Top + 41. A point in the gap between them gives 0.
  for (int32_t i = 0; i < 2; ++i)
    if (X >= Left + 4 && X <= Left + 132 && Y >= Top + 5 + 20 * i && Y <= Top + 21 + 20 * i) return i + 1;
  return 0;
}

void TOzm_PunishPop::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  DrawOrgPicture(Picture, Left, Top);
  const int32_t hovered = ItemAt(Handler.MouseX, Handler.MouseY);
  for (int32_t i = 0; i < 2; ++i) {
    // Item i + 1 stands for kind i + 2, so the first line shows kind 2. PickItem makes the same
    // shift when an item is pressed.
    const std::string text = SectPunishText(static_cast<uint8_t>(i + 2));
    if (hovered == i + 1)
      SectRuleDraw(Left + 5, Top + 5 + 20 * i, text, kRuleDark, kRuleRed, 128);
    else
      SectRuleDraw(Left + 5, Top + 5 + 20 * i, text, kRuleRed, 0, 128);
  }
  const TRect r = GetBoundsRect();
  if (Handler.MouseX >= r.Left && Handler.MouseX < r.Right && Handler.MouseY >= r.Top && Handler.MouseY < r.Bottom)
    Handler.Hover = this;
}

void TOzm_PunishPop::MouseDown(TShiftState, int X, int Y) {
  const int32_t item = ItemAt(X, Y);
  // A press beside the items leaves the list open.
  if (item == 0) return;
  SetVisible(false);
  // The pop-up slot is cleared only if this list still holds it, so another pop-up is not dropped.
  // This happens before PickItem, which goes straight on to ask for the minutes.
  if (wb_MenuHandler && wb_MenuHandler->Popup == this) wb_MenuHandler->SetPopup(nullptr);
  FOwner.PickItem(item);
}

// ---- The rule book ----

TOzm_FactionRule::TOzm_FactionRule() {
  SetBounds(kLeft, kTop, 692, 500);
  Picture = OrgPicture("org001");
  const bool simplified = IsSimplifiedChinese(false);
  FRuleViewButton = OrgButton<Twb_Button>(this, simplified ? "myteam02" : "myteam01", false, 191, 433, 148, 28,
                                          [this] { ShowRuleView(); });
  FPunishViewButton = OrgButton<Twb_Button>(this, simplified ? "myteam10" : "myteam09", false, 362, 433, 148, 28,
                                            [this] { ShowPunishView(); });
  FOk = OrgButton<Twb_Button>(this, "yes001", false, 290, 398, 48, 20, [this] { Save(); });
  FCancel = OrgButton<Twb_Button>(this, "yes002", false, 362, 398, 48, 20, [this] { Revert(); });
  // k is captured by value, so each button keeps its own row. The row passed on is k + 1, counted
  // on the page, not in the book; EditRule adds the page's first rule.
  for (size_t k = 0; k < FEditButtons.size(); ++k)
    FEditButtons[k] = OrgButton<Twb_Button>(this, "org014", false, 68, 125 + 50 * static_cast<int32_t>(k), 48, 20,
                                            [this, k] { EditRule(static_cast<int32_t>(k) + 1); });
  for (size_t r = 0; r < FItemButtons.size(); ++r) {
    auto* b = new Twb_AddButton(this);
    b->SetBounds(545, 98 + 50 * static_cast<int32_t>(r + 1), 17, 20);
    b->Picture = RulePicture("ivt005");
    // The tag carries the punishment row, 1 to 5, which OnPress hands to ChoosePunishment. The
    // button of row 1 sits at y 148 and that of row 5 at 348, matching the 50 pixel row step in
    // Paint.
    b->Tag = static_cast<int32_t>(r + 1);
    b->OnPress = [this](int32_t Tag, int) { ChoosePunishment(Tag); };
    FItemButtons[r] = b;
  }
  for (size_t e = 0; e < FBounds.size(); ++e) {
    auto* editor = new Twb_Editor(this);
    editor->SetBounds(kBoundX[e], kBoundY[e], kBoundWidth[e], 16);
    editor->SetMaxLength(kBoundBytes[e]);
    // PK and evil-aura bounds are whole numbers; the good-and-evil bounds may carry a sign.
    if (e < 4) editor->SetNumeric(1);
    editor->SetFontColor(kRuleRed);
    FBounds[e] = editor;
  }
  FPrev = OrgButton<Twb_Button>(this, "arr201", false, 191, 398, 36, 20, [this] { PrevPage(); });
  FNext = OrgButton<Twb_Button>(this, "arr202", false, 474, 398, 36, 20, [this] { NextPage(); });
  OrgButton<Twb_CloseButton>(this, "cls002", false, 648, 36, 16, 16, [this] { Close(); });
  ClosesItself = true;
  FName = new Twb_FixedLabel(this);
  FName->SetBounds(274, 48, 144, 20);
  FName->SetFontColor(kRuleWhite);
  FName->SetFontSize(0);
  FName->SetVisible(true);
  FRuleWith = RulePicture("org014");
  FRuleWithout = RulePicture("org015");
  FChecked = RulePicture("ash010");
  FUnchecked = RulePicture("ash009");
  FFrames = RulePicture("market06");
  FItemBox = RulePicture("yes003");
  FTitle = RulePicture(simplified ? "myteam04" : "myteam03");
  FFoot = RulePicture("myteam05");
  SetVisible(false);
}

TOzm_FactionRule::~TOzm_FactionRule() {
  // The pop-up and the rule editor are made without this form as parent, so they are deleted here.
  // Either may be null, since the list is made on the first opening as master and the editor on
  // the first edit.
  for (Twb_GrBasic* owned : {static_cast<Twb_GrBasic*>(FPop), static_cast<Twb_GrBasic*>(FEditor)}) {
    if (!owned) continue;
    // The handler has to drop its pointer before the delete, or it would keep one to a destroyed
    // form.
    if (wb_MenuHandler) wb_MenuHandler->Forget(owned);
    delete owned;
  }
  ForgetSessionWindow(this, &TSectsState::wb_FactionRule);
}

void TOzm_FactionRule::Open(uint8_t Mode, const std::string& Payload) {
  // Every value but 1 falls back to the read-only mode, so an unexpected mode byte cannot open the
  // book for editing.
  FMode = Mode == 1 ? 1 : 2;
  if (FMode == 1 && !FPop) {
    FPop = new TOzm_PunishPop(*this);
    if (wb_MenuHandler) wb_MenuHandler->AddForm(FPop);
  }
  for (Twb_Editor* e : FBounds) e->Editable = FMode == 1 ? 1 : 0;
  FReceived = ReadSectRuleBook(Payload);
  // FTexts starts as a copy of the received rules. SaveRules later finds the edits by comparing
  // the two, and Revert copies them over again.
  FTexts = FReceived.Rules;
  FFirst = 1;
  FLast = 5;
  // Neither view is chosen yet. The rules are drawn, but Save, Revert and EditRule do nothing for
  // the master until he presses a view button.
  FPunishView = FRuleView = 0;
  LoadPunishEditors();
  const uint16_t sect = GameContext().Role() ? GameContext().Role()->GetSectId() : 0;
  const Twb_Faction* f = SessionSects() ? SessionSects()->Find(sect) : nullptr;
  FSectName = f ? f->Name : std::string();
  // Centres the name in the 144 pixel label at 8 pixels for each unit of the string's size. A size
  // of 8 leaves 80 pixels, so the label moves to 277 + 40 = 317.
  const int32_t room = 144 - 8 * static_cast<int32_t>(FSectName.size());
  FName->SetCaption(FSectName);
  FName->SetLeft(277 + room / 2);
  ShowOrgWindowModal(this);
}

void TOzm_FactionRule::Close() {
  if (FPop) {
    // The list is hidden and taken off the handler first, so it cannot stay on screen after the
    // window that owns it is dismissed.
    FPop->SetVisible(false);
    if (wb_MenuHandler) {
      if (wb_MenuHandler->Popup == FPop) wb_MenuHandler->SetPopup(nullptr);
      wb_MenuHandler->RemoveForm(FPop);
    }
  }
  if (FEditor && wb_MenuHandler) wb_MenuHandler->RemoveForm(FEditor);
  ReleaseOrgModal(this);
  DismissSessionWindow(this);
  ForgetSessionSlot(&TSectsState::wb_FactionRule, this);
}

// N counts from 1 and is not checked here, so callers must keep it between 1 and kSectRuleCount; 0
// would index before the array.
TSectRuleLines TOzm_FactionRule::Lines(int32_t N) const { return SectRuleLines(N, FTexts[static_cast<size_t>(N - 1)]); }

void TOzm_FactionRule::ShowRuleView() {
  FPunishView = 0;
  FRuleView = 1;
}

void TOzm_FactionRule::ShowPunishView() {
  FPunishView = 1;
  FRuleView = 0;
}

// Refills the whole punishment state from FReceived, for Open and for Revert. Ticks, kinds and
// minutes go into the arrays, while ranges live in the editors as text. A row counts as ticked
// only when its byte is exactly 1.
void TOzm_FactionRule::LoadPunishEditors() {
  for (size_t r = 0; r < kSectPunishRows; ++r) {
    const TSectPunishRow& row = FReceived.Rows[r];
    FTicked[r] = row.Ticked == 1;
    FKind[r] = row.Kind;
    FMinutes[r] = row.Minutes;
    if (const int32_t e = RangeEditor(r + 1); e >= 0) {
      FBounds[static_cast<size_t>(e)]->SetText(std::to_string(row.Low));
      FBounds[static_cast<size_t>(e + 1)]->SetText(std::to_string(row.High));
    }
  }
}

TSectPunishEdit TOzm_FactionRule::PunishEdit() const {
  TSectPunishEdit e;
  e.Ticked = FTicked;
  e.Kind = FKind;
  // The bounds are passed as typed, not as numbers, so ValidateSectPunishments can judge the text
  // itself.
  for (size_t i = 0; i < FBounds.size(); ++i) e.Bounds[i] = FBounds[i]->Text;
  return e;
}

void TOzm_FactionRule::Save() {
  if (FMode != 1) return;
  // The two view flags are never both set, because ShowRuleView and ShowPunishView each clear the
  // other. Edits waiting in the hidden view are kept but not sent.
  if (FRuleView)
    SaveRules();
  else if (FPunishView)
    SavePunishments();
}

void TOzm_FactionRule::SaveRules() {
  std::vector<std::pair<uint8_t, std::string>> changed;
  // Rule numbers go out counted from 1: a change in FTexts[6] is sent as rule 7. The update of
  // FReceived below subtracts the 1 again.
  for (size_t n = 0; n < kSectRuleCount; ++n)
    if (FTexts[n] != FReceived.Rules[n]) changed.emplace_back(static_cast<uint8_t>(n + 1), FTexts[n]);
  if (changed.empty()) return;
  GameContext().Send(SendSectRuleChanges, changed);
  // What went is what the server now holds: a second save sends only later changes.
  for (const auto& [n, text] : changed) FReceived.Rules[n - 1] = text;
  Notice("修定成功");
}

void TOzm_FactionRule::SavePunishments() {
  // Validation comes before the first send, so a faulty range cannot leave the server with half of
  // the rows. An empty notice means no fault, and a negative Editor means there is no field to
  // focus.
  const TSectPunishFault fault = ValidateSectPunishments(PunishEdit());
  if (!fault.Notice.empty()) {
    if (fault.Editor >= 0 && wb_MenuHandler) wb_MenuHandler->SetFocus(FBounds[static_cast<size_t>(fault.Editor)]);
    Notice(fault.Notice);
    return;
  }
  std::string rows;
  // Unticked rows each send their own clear request during the loop, while ticked rows collect in
  // one buffer. With rows 1 and 3 ticked, clears for 2, 4 and 5 go first, then a single message
  // with rows 1 and 3.
  for (size_t r = 0; r < kSectPunishRows; ++r) {
    if (!FTicked[r]) {
      GameContext().Send(SendSectPunishmentCleared, static_cast<uint8_t>(r + 1));
      continue;
    }
    TSectPunishRow row;
    row.Ticked = 1;
    // Rows 2 and 3 have no range, so their Low and High keep the defaults of TSectPunishRow.
    if (const int32_t e = RangeEditor(r + 1); e >= 0) {
      row.Low = SectBoundValue(FBounds[static_cast<size_t>(e)]->Text);
      row.High = SectBoundValue(FBounds[static_cast<size_t>(e + 1)]->Text);
    }
    row.Kind = FKind[r];
    row.Minutes = FMinutes[r];
    // Each entry starts with its row number as one byte, followed by the row's bytes. The number
    // is needed because unticked rows are left out and position no longer tells the row.
    rows += static_cast<char>(r + 1);
    rows += SectPunishRowBytes(row);
  }
  if (rows.empty()) return;
  GameContext().Send(SendSectPunishments, rows);
  Notice("设定处罚成功");
}

void TOzm_FactionRule::Revert() {
  if (FMode != 1) return;
  // Drops the unsaved edits of the shown view and leaves the other view's edits alone. For rules
  // this goes back to the last save, because SaveRules writes what it sent into FReceived.
  if (FPunishView)
    LoadPunishEditors();
  else if (FRuleView)
    FTexts = FReceived.Rules;
}

void TOzm_FactionRule::NextPage() {
  if (FFirst == 1) {
    FFirst = 6, FLast = 10;
  } else if (FFirst == 6) {
    FFirst = 11, FLast = 15;
  } else if (FFirst == 11 && FMode == 2) {
    FFirst = kPunishPageFirst, FLast = kPunishPageLast;
    FPunishView = 1;
  }
}

void TOzm_FactionRule::PrevPage() {
  if (FFirst == 6) {
    FFirst = 1, FLast = 5;
  } else if (FFirst == 11) {
    FFirst = 6, FLast = 10;
  } else if (FFirst == kPunishPageFirst && FMode == 2) {
    FFirst = 11, FLast = 15;
    FPunishView = 0;
  }
}

void TOzm_FactionRule::EditRule(int32_t K) {
  if (FMode != 1 || !FRuleView || K < 1 || K > 5) return;
  // Turns the row on the page into the rule's number in the book: row 3 on the page that starts at
  // 6 is rule 8.
  const int32_t n = FFirst + K - 1;
  if (n < 1 || n > static_cast<int32_t>(kSectRuleCount)) return;
  ReleaseOrgModal(this);
  // The editor is made once and reused for later edits; the destructor deletes it.
  if (!FEditor) {
    FEditor = new Twb_EditOrgRule(1);
    if (wb_MenuHandler) wb_MenuHandler->AddForm(FEditor);
  }
  const TSectRuleLines lines = Lines(n);
  // The two display lines are trimmed and joined, so the editor gets the rule as one text. The
  // callback captures nothing and looks the window up in its slot, so an answer that arrives after
  // the window has gone is dropped.
  FEditor->Open(TrimOrgText(lines.First) + TrimOrgText(lines.Second),
                [](bool Ok, const std::string& Text) {
                  if (SessionSlot(&TSectsState::wb_FactionRule)) SessionSlot(&TSectsState::wb_FactionRule)->OnRuleEdited(Ok, Text);
                },
                this);
}

void TOzm_FactionRule::OnRuleEdited(bool Ok, const std::string& Text) {
  if (!Ok) return;
  // The number in the edited text decides which rule changes, not the row that opened the editor.
  // "7.abc" puts "abc" into FTexts[6], whichever button was pressed.
  const int32_t n = EditedRuleNumber(Text);
  if (n == 0) {
    WriteLog("sect rules: an edited rule without its number 1-15 and \".\" is ignored");
    return;
  }
  // Takes what follows the first dot and cuts it to kSectRuleBytes, so the stored rule fits its
  // byte limit.
  const std::string body = SectCutText(Text.substr(Text.find('.') + 1), kSectRuleBytes);
  std::string& rule = FTexts[static_cast<size_t>(n - 1)];
  // The comparison uses the trimmed rule, so a text that differs only by what trimming removes
  // leaves FTexts as it was and SaveRules sees no change.
  if (body != TrimOrgText(rule)) rule = body;
}

void TOzm_FactionRule::ChoosePunishment(int32_t Row) {
  if (FMode != 1 || Row < 1 || Row > 5) return;
  if (!FTicked[static_cast<size_t>(Row - 1)]) return Notice("请先勾选此处罚");
  // The list reports just an item, so the row is remembered here until OnPunishMinutes stores the
  // result.
  FChoosingRow = Row;
  // Places the list 26 pixels below the top of the row's item box: for row 2 the box is at Top +
  // 192 and the list at Top + 218.
  if (FPop) FPop->PopupAt(Left + 417, Top + 118 + 50 * Row);
}

void TOzm_FactionRule::PickItem(int32_t Item) {
  if (Item == 1 || Item == 2) AskPunishMinutes(static_cast<uint8_t>(Item + 1));
}

void TOzm_FactionRule::AskPunishMinutes(uint8_t Kind) {
  // The kind is held apart and reaches the row together with accepted minutes, so a cancelled
  // prompt leaves the row's old punishment whole.
  FPickedKind = Kind;
  // The prompt takes any count; the window keeps only one its kind allows.
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber(SectPunishPrompt(Kind), 9999, [](bool Ok, int32_t Minutes) {
      if (SessionSlot(&TSectsState::wb_FactionRule)) SessionSlot(&TSectsState::wb_FactionRule)->OnPunishMinutes(Ok, Minutes);
    });
}

void TOzm_FactionRule::OnPunishMinutes(bool Ok, int32_t Minutes) {
  // A cancelled answer, or a count outside 1 to the kind's maximum, changes nothing and gives no
  // notice.
  if (Ok && Minutes >= 1 && Minutes <= SectPunishMaxMinutes(FPickedKind) && FChoosingRow >= 1 && FChoosingRow <= 5) {
    FKind[static_cast<size_t>(FChoosingRow - 1)] = FPickedKind;
    FMinutes[static_cast<size_t>(FChoosingRow - 1)] = static_cast<uint8_t>(Minutes);
  }
  // Runs for refused and cancelled answers too, so the book is modal again however the prompt
  // ended.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

void TOzm_FactionRule::ToggleRow(int32_t Row) {
  if (Row < 1 || Row > 5) return;
  const auto r = static_cast<size_t>(Row - 1);
  FTicked[r] = !FTicked[r];
  // Ticking a row keeps its values. Unticking wipes kind, minutes and range, so ticking it again
  // starts from zero.
  if (FTicked[r]) return;
  FKind[r] = FMinutes[r] = 0;
  if (const int32_t e = RangeEditor(r + 1); e >= 0) {
    FBounds[static_cast<size_t>(e)]->SetText("0");
    FBounds[static_cast<size_t>(e + 1)]->SetText("0");
  }
}

void TOzm_FactionRule::MouseDown(TShiftState, int X, int Y) {
  if (FMode != 1 || !FPunishView) return;
  const int32_t x = X - Left, y = Y - Top;
  for (int32_t r = 1; r <= 5; ++r) {
    // The check box reacts from its corner at (90, 150) over 16 pixels each way, 50 pixels lower
    // per row: row 3 from y 250 to 266. Paint draws the boxes from the same numbers, so both must
    // change together.
    const int32_t top = 150 + 50 * (r - 1);
    if (x >= 90 && x <= 106 && y >= top && y <= top + 16) return ToggleRow(r);
  }
}

void TOzm_FactionRule::Paint() {
  IWidgetPaint& p = WidgetPaint();
  DrawOrgPicture(Picture, Left, Top);
  DrawOrgPicture(FTitle, Left + 289, Top + 76);
  DrawOrgPicture(FFoot, Left + 190, Top + 432);
  if (!FPunishView) {
    for (int32_t k = 0; k < 5; ++k) {
      // Maps the five lines to rule numbers. The second line of a rule is indented past the number
      // and its dot: 2 spaces up to rule 9, 3 from rule 10.
      const int32_t n = FFirst + k;
      if (n > static_cast<int32_t>(kSectRuleCount)) break;
      const TSectRuleLines lines = Lines(n);
      SectRuleDraw(Left + 135, Top + 128 + 50 * k, lines.First, kRuleDark);
      if (!lines.Second.empty())
        SectRuleDraw(Left + 135, Top + 153 + 50 * k, std::string(n < 10 ? 2 : 3, ' ') + lines.Second, kRuleDark);
    }
    return;
  }
  SectRuleDraw(Left + 210, Top + 120, "处罚范围", kRuleWhite, kRuleDark);
  SectRuleDraw(Left + 410, Top + 120, "处罚项目", kRuleWhite, kRuleDark);
  SectRuleDraw(Left + 575, Top + 120, "处罚时间", kRuleWhite, kRuleDark);
  // The bound frames: a left part as wide as the editor and the end cap.
  static constexpr int32_t kFrameY[] = {142, 292, 342};
  static constexpr int32_t kFrameX[][2] = {{210, 275}, {210, 307}, {210, 289}};
  static constexpr int32_t kFrameWide[] = {30, 62, 46};
  static constexpr int32_t kTildeX[] = {257, 289, 272};
  // Each range is frame, tilde, frame. In the first, the left part covers x 210 to 240, the 16
  // pixel cap ends at 256, the tilde stands at 257 and the second frame starts at 275. The three
  // heights belong to rows 1, 4 and 5.
  for (size_t i = 0; i < 3; ++i) {
    for (int32_t x : kFrameX[i]) {
      p.DrawPictureRect(FFrames, Left + x, Top + kFrameY[i], TRect{0, 0, kFrameWide[i], 31}, true);
      p.DrawPictureRect(FFrames, Left + x + kFrameWide[i], Top + kFrameY[i], TRect{150, 0, 166, 31}, true);
    }
    SectRuleDraw(Left + kTildeX[i], Top + kFrameY[i] + 8, "～", kRuleDark);
  }
  for (size_t r = 0; r < kSectPunishRows; ++r) {
    const int32_t y = 150 + 50 * static_cast<int32_t>(r);
    DrawOrgPicture(FItemBox, Left + 410, Top + 142 + 50 * static_cast<int32_t>(r));
    DrawOrgPicture(FTicked[r] ? FChecked : FUnchecked, Left + 90, Top + y);
    SectRuleDraw(Left + 115, Top + y, kRuleLabels[r], kRuleDark);
    SectRuleDraw(Left + 420, Top + y + 1, SectPunishText(FKind[r]), kRuleYellow);
    if (FMinutes[r] != 0) SectRuleDraw(Left + 580, Top + y + 1, std::to_string(FMinutes[r]) + "分", kRuleRed);
  }
  if (FMode == 2) {
    // Members have no visible editors, because Draw shows those to the master alone, so the
    // received ranges are drawn as text in the editors' places. Indices 0, 3 and 4 are rows 1, 4
    // and 5.
    const std::array<int32_t, 6> values = {FReceived.Rows[0].Low, FReceived.Rows[0].High, FReceived.Rows[3].Low,
                                           FReceived.Rows[3].High, FReceived.Rows[4].Low, FReceived.Rows[4].High};
    for (size_t e = 0; e < values.size(); ++e) SectRuleDraw(Left + kBoundX[e] + 1, Top + kBoundY[e], std::to_string(values[e]), kRuleRed);
  }
}

void TOzm_FactionRule::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Visibility is worked out anew at every draw from mode, view and page, so the methods that
  // change those just set their fields.
  const bool master = FMode == 1;
  const bool punish = master && FPunishView;
  FRuleViewButton->SetVisible(master);
  FPunishViewButton->SetVisible(master);
  FOk->SetVisible(master);
  FCancel->SetVisible(master);
  for (Twb_Editor* e : FBounds) e->SetVisible(punish);
  for (Twb_AddButton* b : FItemButtons) b->SetVisible(punish);
  // punish is true only for the master, so a member on the fourth page still gets the button back
  // to the rules. The next button ends at rule 15 for the master and at the marker page for
  // members.
  FPrev->SetVisible(!punish && FFirst != 1);
  FNext->SetVisible(!punish && (master ? FLast != 15 : FFirst != kPunishPageFirst));
  for (size_t k = 0; k < FEditButtons.size(); ++k) {
    const bool shown = master && FRuleView;
    // The picture shows whether the rule has text. Indexing FTexts by FFirst holds here because
    // the master's pages start at 1, 6 or 11, which keeps the index at 14 or below.
    FEditButtons[k]->SetVisible(shown);
    if (shown) FEditButtons[k]->Picture = FTexts[FFirst - 1 + k].empty() ? FRuleWithout : FRuleWith;
  }
  Twb_Form::Draw(Handler);
}
