/*
 * Shows a sect's notes and lets its leader title, rewrite and delete them, all on a local copy
 * that is sent only when the window closes. The notes window owns a second, draggable window for
 * the content, created on first use and then reused. Modality passes from the notes to a dialog or
 * the editor, and their answers bring it back through BackToModal. FSelected names the note that
 * every edit applies to, while the shown title and lines are copies that must be refreshed after a
 * change.
 */
#include "features/sects/Ozm_MyFactionRecord.h"

#include <algorithm>

#include "features/orgs/OrgWindowParts.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SectsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Memo.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/FactionManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/sects/SectsState.h"

namespace {

constexpr uint16_t kNoteDark = 0x0841, kNoteWhite = 0xFFFF, kNoteYellow = 0xFFE0, kNoteBlue = 0x001F,
                   kNoteRed = 0xF800, kNoteGreen = 0x07E0;
// The master's buttons: their faces and the areas that answer.
constexpr int32_t kEditX = 363, kDeleteX = 457, kButtonsY = 355;

// As Back 0 means no background, inverted text needs a nonzero colour there. A nonzero Size also
// raises the value passed after the text from 20 to 24.
void NoteText(int32_t X, int32_t Y, const std::string& Text, int32_t Wrap, uint16_t Colour, uint16_t Back = 0,
              int32_t Size = 0) {
  WidgetPaint().DrawText(Size, X, Y, Back ? 0 : 1, Text, Size == 0 ? 20 : 24, Wrap, Back, Colour, 0);
}

// Both edges count. The area is smaller than the painted 88 by 24 face: for the edit button it
// runs from 363 to 427, the face from 351 to 439.
bool InArea(int32_t X, int32_t Y, int32_t Left, int32_t Top) { return X >= Left && X <= Left + 64 && Y >= Top && Y <= Top + 16; }

}  // namespace

// ---- The content editor ----

TOzm_EditMemo::TOzm_EditMemo(TOzm_MyFactionRecord& Owner) : FOwner(Owner) {
  SetBounds(380, 200, 353, 217);
  Picture = OrgPicture("amuse21", false);
  FPaper = OrgPicture("amuse22", false);
  FMemo = new TOzm_Memo(this);
  FMemo->SetBounds(56, 57, 265, 102);
  // The same limit ContentEdited applies once more to the joined text.
  FMemo->SetMaxLength(static_cast<int32_t>(kSectNoteContent));
  FMemo->SetFontColor(kNoteDark);
  FMemo->SetVisible(true);
  OrgButton<Twb_ModalButton>(this, "yes001", false, 118, 170, 48, 20, [this] { Confirm(); });
  OrgButton<Twb_ModalButton>(this, "yes002", false, 187, 170, 48, 20, [this] { Cancel(); });
  SetVisible(false);
}

// Needs at least one line from SectNoteMemoLines, even for an empty note, because back() on an
// empty list is undefined.
void TOzm_EditMemo::Edit(const std::string& Text) {
  FMemo->Lines = SectNoteMemoLines(Text);
  // The caret starts on the last line, and that line's text must also be loaded as the current
  // line, since MemoLines reads it from there.
  FMemo->CaretLine = static_cast<int32_t>(FMemo->Lines.size()) - 1;
  FMemo->SetLineText(FMemo->Lines.back());
  ShowOrgWindowModal(this);
  // Comes after showing the window, so that the keyboard ends up with the memo.
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FMemo);
}

std::vector<std::string> TOzm_EditMemo::MemoLines() const {
  std::vector<std::string> lines = FMemo->Lines;
  const auto caret = static_cast<size_t>(std::max(FMemo->CaretLine, 0));
  if (caret < lines.size()) lines[caret] = FMemo->CurrentLine;
  return lines;
}

// Reads the memo first, then gives up modality and hides, and lets the owner take the text before
// it becomes modal again.
void TOzm_EditMemo::Confirm() {
  const std::string text = SectNoteFromMemo(MemoLines());
  ReleaseOrgModal(this);
  SetVisible(false);
  FOwner.ContentEdited(text);
  FOwner.BackToModal();
}

// The typed text never reaches the owner, and the next Edit overwrites what is left in the memo.
void TOzm_EditMemo::Cancel() {
  ReleaseOrgModal(this);
  SetVisible(false);
  FOwner.BackToModal();
}

void TOzm_EditMemo::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  DrawOrgPicture(FPaper, Left + 46, Top + 50);
}

// Remembers where inside the window it was grabbed, so it doesn't jump to the pointer: pressed at
// 400 with Left 380 the offset is 20, and moving to 500 puts Left at 480.
void TOzm_EditMemo::MouseDown(TShiftState, int X, int Y) {
  FDragging = true;
  FGrabX = X - Left;
  FGrabY = Y - Top;
}

void TOzm_EditMemo::MouseMove(TShiftState, int X, int Y) {
  if (!FDragging) return;
  Left = std::max(X - FGrabX, 0);
  Top = std::max(Y - FGrabY, 0);
}

// The right and bottom limits apply only on release, the left and top ones during the move. A
// corner dragged to 800 or 600 and beyond returns to 780 or 580.
void TOzm_EditMemo::MouseUp(TShiftState, int, int) {
  if (!FDragging) return;
  FDragging = false;
  if (Left >= 800) Left = 780;
  if (Top >= 600) Top = 580;
}

// ---- The notes ----

TOzm_MyFactionRecord::TOzm_MyFactionRecord() {
  SetBounds(kLeft, kTop, 599, 422);
  Picture = OrgPicture("merc02", false);
  FPanel = OrgPicture("teach04", false);
  FButtonFace = OrgPicture("myteam06", false);
  OrgButton<Twb_CloseButton>(this, "cls002", false, 560, 27, 16, 16, [this] { SaveAndClose(); });
  ClosesItself = true;
  FBar = new TOzm_ScrollBar(this);
  FBar->SetBounds(516, 88, 25, 240);
  FBar->SetUpButtonPicture("scr001");
  FBar->SetUpButtonBounds(519, 88, 18, 20);
  FBar->SetDownButtonPicture("scr002");
  FBar->SetDownButtonBounds(519, 308, 18, 20);
  FBar->SetThumbPicture("scr003");
  FBar->SetThumbBounds(516, 110, 24, 20);
  FBar->Thumb->SetMaxPos(280);
  FBar->SetBackPicture("vscrBG1");
  FBar->TrackPicture = -1;
  FBar->PageRows = kTitleRows;
  FBar->SetVisible(true);
  SetVisible(false);
}

TOzm_MyFactionRecord::~TOzm_MyFactionRecord() {
  // The editor belongs to this window. The menu handler has to forget it before the delete, or it
  // would keep a dangling pointer.
  if (FEditor) {
    if (wb_MenuHandler) wb_MenuHandler->Forget(FEditor);
    delete FEditor;
  }
  ForgetSessionWindow(this, &TSectsState::wb_MyFactionRecord);
}

void TOzm_MyFactionRecord::Open(const std::string& Payload) {
  const uint16_t sect = GameContext().Role() ? GameContext().Role()->GetSectId() : 0;
  // Decided once per opening; the buttons, the clicks on them and the saving all follow this flag.
  FMaster = SessionSects() && GameContext().Role() && SessionSects()->IsLeader(sect, static_cast<int32_t>(GameContext().Role()->FId));
  // FReceived keeps the notes as they came, for comparison on closing; edits go to FNotes alone.
  FReceived = FNotes = ReadSectNotes(Payload);
  Show(0);
  FBar->SetCount(static_cast<int32_t>(kSectNotes));
  ShowOrgWindowModal(this);
}

// Clamps the index, so the array access holds for any argument, and refreshes the copies that
// Paint draws.
void TOzm_MyFactionRecord::Show(int32_t Note) {
  FSelected = std::clamp<int32_t>(Note, 0, static_cast<int32_t>(kSectNotes) - 1);
  const TSectNote& n = FNotes[static_cast<size_t>(FSelected)];
  FShownTitle = n.Title;
  FShownLines = SectNoteDisplayLines(n.Content);
}

void TOzm_MyFactionRecord::Select(int32_t Note) { Show(Note); }

void TOzm_MyFactionRecord::SaveAndClose() {
  if (FMaster) {
    // Works from the received and the edited notes; an empty result means no request is sent.
    const std::string data = SectNotesSaveBytes(FReceived, FNotes);
    if (!data.empty()) GameContext().Send(SendSectNotes, data);
  }
  // Only takes the editor off the screen and out of the handler; the destructor frees it.
  if (FEditor && wb_MenuHandler) {
    FEditor->SetVisible(false);
    wb_MenuHandler->RemoveForm(FEditor);
  }
  ReleaseOrgModal(this);
  DismissSessionWindow(this);
  ForgetSessionSlot(&TSectsState::wb_MyFactionRecord, this);
}

// Does nothing unless the session still holds this very window.
void TOzm_MyFactionRecord::BackToModal() {
  if (wb_MenuHandler && SessionSlot(&TSectsState::wb_MyFactionRecord) == this) wb_MenuHandler->SetModal(1, this);
}

void TOzm_MyFactionRecord::EditPressed() {
  if (!FMaster) return;
  // The placeholder title marks an unused slot. Such a note is asked for a title first; a titled
  // one goes straight to its content.
  if (FNotes[static_cast<size_t>(FSelected)].Title != kSectNewNote) return EditContent();
  if (!wb_TextInputForm) return;
  // The answers find the window anew: it may be gone by then (the world left).
  wb_TextInputForm->AskText("请输入记事的标题", [](bool Ok, const std::string& Text) {
    if (SessionSlot(&TSectsState::wb_MyFactionRecord)) SessionSlot(&TSectsState::wb_MyFactionRecord)->TitleAnswered(Ok, Text);
  });
}

void TOzm_MyFactionRecord::DeletePressed() {
  if (!FMaster) return;
  const TSectNote& note = FNotes[static_cast<size_t>(FSelected)];
  // An unused slot has nothing to delete.
  if (note.Title == kSectNewNote) return;
  AskConfirm(0, "确定要删除" + note.Title + "标题", [](bool Ok, int32_t) {
    if (SessionSlot(&TSectsState::wb_MyFactionRecord)) SessionSlot(&TSectsState::wb_MyFactionRecord)->DeleteAnswered(Ok);
  });
}

// A title equal to the placeholder is refused, since the note would then count as unused. The cut
// comes first, so the tests see the title as it would be stored.
void TOzm_MyFactionRecord::TitleAnswered(bool Ok, const std::string& Text) {
  const std::string title = SectCutText(Text, kSectNoteTitle);
  if (!Ok || title.empty() || title == kSectNewNote) return BackToModal();
  // Stored before the editor opens, so cancelling the content still keeps the new title.
  FNotes[static_cast<size_t>(FSelected)].Title = title;
  FShownTitle = title;
  EditContent();
}

void TOzm_MyFactionRecord::DeleteAnswered(bool Ok) {
  if (Ok) {
    // The slot is reset, not removed, so the other notes keep their positions and the list its
    // fixed length.
    FNotes[static_cast<size_t>(FSelected)] = {kSectNewNote, {}};
    Show(FSelected);
  }
  BackToModal();
}

void TOzm_MyFactionRecord::EditContent() {
  if (!FEditor) {
    FEditor = new TOzm_EditMemo(*this);
    if (wb_MenuHandler) wb_MenuHandler->AddForm(FEditor);
  }
  // Modality is released here because Edit claims it for the editor.
  ReleaseOrgModal(this);
  FEditor->Edit(FNotes[static_cast<size_t>(FSelected)].Content);
}

void TOzm_MyFactionRecord::ContentEdited(const std::string& Text) {
  FNotes[static_cast<size_t>(FSelected)].Content = SectCutText(Text, kSectNoteContent);
  // Built from the stored, cut text, so the window shows what will be saved.
  FShownLines = SectNoteDisplayLines(FNotes[static_cast<size_t>(FSelected)].Content);
}

// Takes a screen point. The clickable width follows the title at 8 pixels a byte: 10 bytes reach
// from 365 to 370 + 80 = 450.
int32_t TOzm_MyFactionRecord::TitleRowAt(int32_t X, int32_t Y) const {
  const int32_t x = X - Left, y = Y - Top;
  for (int32_t k = 0; k < kTitleRows; ++k) {
    const int32_t note = FBar->FirstRow + k;
    if (note >= static_cast<int32_t>(kSectNotes)) break;
    const auto width = static_cast<int32_t>(FNotes[static_cast<size_t>(note)].Title.size());
    if (x >= 365 && x <= 370 + 8 * width && y >= 110 + 20 * k && y <= 126 + 20 * k) return note;
  }
  return -1;
}

// Everyone may select a title; the two button areas answer only to the leader.
void TOzm_MyFactionRecord::MouseDown(TShiftState, int X, int Y) {
  if (const int32_t note = TitleRowAt(X, Y); note >= 0) return Select(note);
  if (!FMaster) return;
  const int32_t x = X - Left, y = Y - Top;
  if (InArea(x, y, kEditX, kButtonsY)) return EditPressed();
  if (InArea(x, y, kDeleteX, kButtonsY)) return DeletePressed();
}

void TOzm_MyFactionRecord::Paint() {
  IWidgetPaint& p = WidgetPaint();
  DrawOrgPicture(Picture, Left, Top);
  // Three slices of one picture stacked without a gap: 88 + 85 = 173, 173 + 79 = 252, 252 + 76 =
  // 328, the same span as the scroll bar.
  p.DrawPictureRect(FPanel, Left + 71, Top + 88, TRect{0, 0, 285, 85}, true);
  p.DrawPictureRect(FPanel, Left + 71, Top + 173, TRect{0, 6, 285, 85}, true);
  p.DrawPictureRect(FPanel, Left + 71, Top + 252, TRect{0, 17, 285, 93}, true);
  if (FMaster) {
    p.DrawPictureRect(FButtonFace, Left + 351, Top + 350, TRect{0, 0, 88, 24}, true);
    p.DrawPictureRect(FButtonFace, Left + 445, Top + 350, TRect{0, 0, 88, 24}, true);
    NoteText(Left + kEditX, Top + kButtonsY, "掌门编辑", 150, kNoteWhite);
    NoteText(Left + kDeleteX, Top + kButtonsY, "删除记事", 150, kNoteWhite);
  }
  NoteText(Left + 404, Top + 90, "记事标题", 0, kNoteYellow);
  NoteText(Left + 236, Top + 50, "门派记事", 100, kNoteWhite, 0, 1);
  NoteText(Left + 85, Top + 100, "标题：", 0, kNoteBlue);
  NoteText(Left + 85, Top + 120, "内容：", 0, kNoteBlue);
  NoteText(Left + 133, Top + 100, FShownTitle, 150, kNoteDark);
  // The panel takes four lines, the last at 200; further ones aren't drawn.
  for (size_t i = 0; i < FShownLines.size() && i < 4; ++i)
    NoteText(Left + 85, Top + 140 + 20 * static_cast<int32_t>(i), FShownLines[i], 400, kNoteDark);
}

void TOzm_MyFactionRecord::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Twb_Form::Draw(Handler);
  const int32_t mx = Handler.MouseX - Left, my = Handler.MouseY - Top;
  if (FMaster)
    for (const auto& [x, text] : {std::pair{kEditX, "掌门编辑"}, std::pair{kDeleteX, "删除记事"}})
      if (InArea(mx, my, x, kButtonsY)) NoteText(Left + x, Top + kButtonsY, text, 150, kNoteDark, kNoteWhite);
  // TitleRowAt subtracts the window's position itself, so it gets the raw mouse point and not mx
  // and my.
  const int32_t hovered = TitleRowAt(Handler.MouseX, Handler.MouseY);
  for (int32_t k = 0; k < kTitleRows; ++k) {
    const int32_t note = FBar->FirstRow + k;
    if (note >= static_cast<int32_t>(kSectNotes)) break;
    const std::string& title = FNotes[static_cast<size_t>(note)].Title;
    if (note == hovered)
      NoteText(Left + 365, Top + 110 + 20 * k, title, 150, kNoteRed, kNoteGreen);
    else
      NoteText(Left + 365, Top + 110 + 20 * k, title, 150, kNoteWhite);
    // Drawn last, so the selected title keeps its dark-on-white look even under the mouse.
    if (note == FSelected) NoteText(Left + 365, Top + 110 + 20 * k, title, 150, kNoteDark, kNoteWhite);
  }
}
