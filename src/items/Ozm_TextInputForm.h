#pragma once
// The feature menus' text prompt: a prompt, a one-line editor, OK and Cancel, and a
// drop-down list from which the player may pick a ready-made entry instead of typing:
// organisations, friends, players standing near, earlier item look-ups, places by
// category, or the names permitted to work. One dialog at a time lives in
// wb_OzmTextInputForm; the caller that needs a text and finds none creates it with
// its list source, stores it in the global, puts it on the stack and asks.
//
// Answering closes the dialog: it leaves the stack and the global at once, and the
// dialog and its list are freed by the next frame's queues, so the buttons and the
// callback that answer are never freed under their own feet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/DialogForm.h"
#include "ui/PopForm.h"

class Twb_Button;
class Twb_Editor;
class Twb_ModalButton;
class TOzm_TextInputForm;

// The drop-down list of the prompt: eight rows of 20 pixels, one-row page buttons and
// a thumb. It opens as the window stack's pop-up list, whose scroll controls keep it
// open; a press on a row puts that entry into the prompt's editor.
class TOzm_TextInputPop : public TOzm_PopForm {
 public:
  explicit TOzm_TextInputPop(TOzm_TextInputForm* owner);

  // Always 0: the first of the visible rows that is drawn.
  int32_t FirstDrawn = 0;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  TOzm_TextInputForm* FOwner;
};

class TOzm_TextInputForm : public Twb_DialogForm {
 public:
  using TOnText = std::function<void(bool, const std::string&)>;

  // Where the list comes from.
  enum : uint8_t {
    kNoList = 0,
    kOrganisations = 1,
    kFriends = 2,
    kNearbyPlayers = 3,
    kLookUpItems = 4,
    kPlaces = 5,
    kWorkPermits = 6,
  };
  static constexpr int kPlaceCategories = 6;
  // Entries of the look-up file are cut to this many bytes (never inside a
  // character); the editor of that source takes as many.
  static constexpr int32_t kLookUpLength = 30;

  explicit TOzm_TextInputForm(uint8_t listSource);
  // A dialog freed without being answered (at shutdown) takes its list with it.
  ~TOzm_TextInputForm() override;

  std::string Prompt;
  int32_t EditFramePicture = -1;
  TOnText OnText;
  Twb_Button* DropButton = nullptr;
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  Twb_Editor* Editor = nullptr;
  TOzm_TextInputPop* Pop = nullptr;
  uint8_t ListSource = kNoList;
  uint8_t PlaceCategory = 0;
  std::vector<std::string> Entries;

  // Empties the editor, gives it the keys, keeps the callback and the prompt and
  // makes the dialog modal; in its turn, like the shared boxes (ui/DialogForm.h).
  void AskText(const std::string& prompt, TOnText onText);
  // OK and Enter: closes the dialog and answers (true, the text). Without a callback
  // the dialog stays open.
  void Confirm();
  // Cancel: answers (false, empty) and closes the dialog.
  void Cancel();
  // Leaves the stack and the global with its list; a second call does nothing.
  void Close();
  // The drop-down button: the list opens under the editor; for places it is refilled
  // with the chosen category and its first entry goes into the editor.
  void OpenList();
  void FillEntries();
  void PickEntry(int32_t index);

  // The place categories' labels and screen positions, and their entries.
  struct TPlaceCategory {
    const char* Label;
    int32_t X, Y;
  };
  static const TPlaceCategory& PlaceCategoryAt(int category);
  static std::vector<std::string> PlacesOf(int category);
  // The lines of the look-up file in file order, each cut to kLookUpLength bytes; no
  // lines when the file is missing or cannot be read (logged).
  static std::vector<std::string> ReadLookUpItems(const std::string& fileName);
  // "prlfile\LookUpItem.txt" in the program folder.
  static std::string LookUpFileName();

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  // The screen rectangle of a category's label.
  static TRect LabelRect(int category);
  // Counts the asks: a cancel whose callback asked again leaves the dialog open.
  uint32_t FAsks = 0;
  bool FClosed = false;
};

// The one dialog, or null.
extern TOzm_TextInputForm* wb_OzmTextInputForm;
