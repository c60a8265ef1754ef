#pragma once
// The shared choice dialog of the TB kit: a title, a drop-down list with its editor,
// OK and Cancel. One instance at most, made on demand (EnsureCreated), opened modal
// and answered once: (confirmed, the index of the editor's text among the entries, -1
// when it is none). Answering closes it: it leaves the stack and the global at once
// and is freed by the next frame's queues, so the callback and the button that ran it
// are never freed under their own feet.
//
// The extended layout (Prepare) picks one of five storage holds and shows a record
// name: kind 1 with an editor for the name, kind 2 with a label the owner fills.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Form.h"

class TB_ComboBox;
class Twb_Button;
class Twb_Editor;
class Twb_Label;

class TB_ChooseForm : public Twb_Form {
 public:
  using TOnResult = std::function<void(uint8_t, int32_t)>;
  using TOnPick = std::function<void(int32_t)>;

  TB_ChooseForm();

  TB_ComboBox* Combo = nullptr;
  Twb_Label* TitleLabel = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  TOnResult OnResult;
  int32_t ChosenIndex = -1;
  TOnPick OnPick;
  Twb_Editor* SecondEditor = nullptr;
  Twb_Label* RecordNameLabel = nullptr;
  Twb_Label* RedLabel = nullptr;

  // Makes the instance and puts it on the stack when there is none.
  static void EnsureCreated();
  // Empties the list, keeps the callback, titles the dialog and shows it modal. An
  // opening while open replaces the list and the callback; the old one is not called.
  void Open(const std::string& title, TOnResult onResult);
  void AddChoice(const std::string& text);
  // The extended layout of kinds 1 and 2 (other kinds move only the buttons and the
  // title), after Open; picks report to OnPick, and the first hold is picked at once.
  void Prepare(uint8_t kind, TOnPick onPick);
  // The buttons' answers.
  void OK() { Answer(1); }
  void Cancel() { Answer(0); }
  // Leaves the stack and the global; freed by the next queues.
  void Close();
  // A pick of the list in the extended layout.
  void OnListSelect();

  void Paint() override;

 private:
  void Answer(uint8_t confirmed);
  // Counts the openings: an answer whose callback opened the dialog again leaves it open.
  uint32_t FOpenings = 0;
  bool FClosed = false;
};

// The one instance, or null.
extern TB_ChooseForm* wb_ChooseForm;
// Frees an instance that never closed (it takes itself off the stack); the shared
// interface's end.
void FreeChooseForm();
