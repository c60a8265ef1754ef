#pragma once
// The sect's fifteen notes: a list of titles and the selected note's title and
// content, shown to every member. The master gives an empty slot a title, edits a
// note's content in the content editor and deletes notes; closing the window sends
// the notes he changed. One instance, held by wb_MyFactionRecord.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/sects/SectBooks.h"
#include "ui/Form.h"

class TOzm_Memo;
class TOzm_MyFactionRecord;
class TOzm_ScrollBar;

// The content editor: a memo of 30 columns and 100 bytes, OK and Cancel; dragged by
// its free area.
class TOzm_EditMemo : public Twb_Form {
 public:
  // At (380, 200), 353 x 217, on "amuse21".
  explicit TOzm_EditMemo(TOzm_MyFactionRecord& Owner);
  // The text in memo lines of 29 or 30 bytes, the caret at its end; focused and modal.
  void Edit(const std::string& Text);
  // The memo's lines, the caret line as typed.
  std::vector<std::string> MemoLines() const;
  void Confirm();
  void Cancel();

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TShiftState Shift, int X, int Y) override;

  TOzm_Memo* FMemo = nullptr;
  bool FDragging = false;
  int32_t FGrabX = 0, FGrabY = 0;

 private:
  TOzm_MyFactionRecord& FOwner;
  int32_t FPaper = -1;
};

class TOzm_MyFactionRecord : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 125, kTop = 80;
  static constexpr int32_t kTitleRows = 11;

  // At (125, 80), 599 x 422, on "merc02"; hidden until Open.
  TOzm_MyFactionRecord();
  ~TOzm_MyFactionRecord() override;

  // The notes of the payload, note 1 shown; focused and modal.
  void Open(const std::string& Payload);
  // Sends the master's changes, then closes.
  void SaveAndClose();
  void Select(int32_t Note);  // 0..14
  // The master's two buttons.
  void EditPressed();
  void DeletePressed();
  // The answers of the title prompt and of the delete question.
  void TitleAnswered(bool Ok, const std::string& Text);
  void DeleteAnswered(bool Ok);
  void EditContent();
  // The content editor's answer for the selected note.
  void ContentEdited(const std::string& Text);
  void BackToModal();

  // The title row (0..14 of the list) at a screen point, -1 none.
  int32_t TitleRowAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  bool FMaster = false;
  int32_t FSelected = 0;
  std::array<TSectNote, kSectNotes> FNotes, FReceived;
  std::string FShownTitle;
  std::vector<std::string> FShownLines;
  TOzm_EditMemo* FEditor = nullptr;
  TOzm_ScrollBar* FBar = nullptr;

 private:
  void Show(int32_t Note);
  int32_t FPanel = -1, FButtonFace = -1;
};

