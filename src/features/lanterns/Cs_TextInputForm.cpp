/*
 * Asks the player for a text, typed or picked from a drop-down of organisations or friends, and
 * hands the answer to a callback. Ask resets the form and stores the callback; ToggleList fills
 * the separate list form, whose pick comes back through PickName into the editor. OK and Cancel
 * both release the modal state, take the callback out and hide the list before calling it, so one
 * question gets at most one answer.
 */
#include "features/lanterns/Cs_TextInputForm.h"

#include <utility>

#include "features/lanterns/LanternLinks.h"
#include "features/lanterns/cs_AirLightList.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/CharacterLists.h"
#include "world/OrgManager.h"

namespace {
constexpr uint16_t kNamePromptEntryColour = 0xFFE0;
constexpr int32_t kNamePromptListRows = 16;
}  // namespace

Tcs_TextInputForm::Tcs_TextInputForm() : Twb_DialogForm(300, 200, 194, 195, "add001") {
  FAnswerBox = true;
  IWidgetPaint& p = WidgetPaint();
  Editor = new Twb_Editor(this);
  Editor->SetBounds(20, 107, 140, 32);
  Editor->Picture = p.PictureNo("yes003");
  Editor->CaretPicture = p.PictureNo("crt007");
  Editor->SetFontColor(kNamePromptEntryColour);
  Editor->SetMaxLength(16);
  Editor->SetVisible(true);
  // OKButton is made just below; the closure reads the member when Enter is pressed, by which time
  // it is set.
  Editor->OnEnter = [this](uint16_t&, TShiftState) { OKButton->MouseDown(0, 0, 0); };
  OKButton = PlaceButton(new Twb_ModalButton(this), 30, 149, "yes001");
  OKButton->SetFontColor(kNamePromptEntryColour);
  OKButton->OnPress = [this](TShiftState, int) { OK(); };
  CancelButton = PlaceButton(new Twb_ModalButton(this), 112, 149, "yes002");
  CancelButton->SetFontColor(kNamePromptEntryColour);
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
  DropDownButton = new Twb_Button(this);
  DropDownButton->SetBounds(161, 114, 16, 20);
  SetButtonPicture(*DropDownButton, "lvr006");
  DropDownButton->OnPress = [this](TShiftState, int) { ToggleList(); };
}

Tcs_TextInputForm::~Tcs_TextInputForm() {
  // ToggleList added the list to the handler, and the member frees it after this body, so it is
  // taken off first.
  if (NameList && wb_MenuHandler) wb_MenuHandler->RemoveForm(NameList.get());
  if (wb_NameInputForm == this) wb_NameInputForm = nullptr;
}

void Tcs_TextInputForm::Ask(const std::string& NewPrompt, uint8_t Kind, TOnText Callback) {
  // The arguments are captured by value, so the opening does not depend on the caller's strings
  // whenever it runs.
  OpenNowOrInTurn([this, NewPrompt, Kind, Callback = std::move(Callback)] {
    BeginOpening(OKButton, CancelButton);
    // OK and Cancel hide the list without touching this flag; resetting it makes the first press
    // of the drop-down open the list.
    ListOpen = false;
    if (NameList) {
      NameList->Selected = 0;
      NameList->TopIndex = 0;
      NameList->PlaceThumb();
    }
    Editor->SetAlignment(0);
    Editor->SetNumeric(0);
    Editor->Clear();
    // A name picked for an earlier question must not answer this one.
    PickedName.clear();
    if (wb_MenuHandler) {
      if (!wb_MenuHandler->OnStack(this)) wb_MenuHandler->AddForm(this);
      // Focusing the editor shows the prompt at once; a queued show would focus the window.
      wb_MenuHandler->CancelHide(this);
      wb_MenuHandler->SetFocus(Editor);
      wb_MenuHandler->SetModal(1, this);
    } else {
      SetVisible(true);
    }
    OnText = Callback;
    Prompt = NewPrompt;
    TextX = lantern_rules::PromptLeft(NewPrompt.size());
    TextY = kPromptTop;
    // With the drop-down shown, the 140-wide editor ends at 152 instead of 160, which leaves a
    // wider gap before the button at 161.
    Editor->SetLeft(Kind == kNoList ? 20 : 12);
    DropDownButton->SetVisible(Kind != kNoList);
    ListKind = Kind;
  });
}

std::vector<lantern_rules::TNameRow> Tcs_TextInputForm::ListRows(uint8_t Kind) {
  std::vector<lantern_rules::TNameRow> rows;
  if (Kind == kOrganisations) {
    if (!SessionSlot(&TWorldState::wb_OrgManager)) return rows;
    for (int32_t i = 0; i < SessionSlot(&TWorldState::wb_OrgManager)->Top; ++i)
      if (const Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(i)) rows.push_back({org->Name, std::string()});
    return rows;
  }
  std::vector<TFriendListEntry> friends;
  const TCharacterListSettings lists = CharacterListSettings();
  // A failed read gives a notice, and the rows are still built from whatever was read.
  if (lists.Valid() && !ReadFriendFile(lists.FriendFile, friends)) lantern_links::Notice("读档不完整");
  return lantern_rules::FriendRows(friends, &lantern_links::KnownPlayerId);
}

void Tcs_TextInputForm::ToggleList() {
  ListOpen = !ListOpen;
  if (!ListOpen) return HideList();
  // Made on first use and kept for later openings.
  if (!NameList) {
    NameList = std::make_unique<Tcs_AirLightList>("add007");
    NameList->OnPicked = [this](int32_t row) { PickName(row); };
    if (wb_MenuHandler) wb_MenuHandler->AddForm(NameList.get());
  }
  NameList->SetBounds(Left + 200, Top - 100, NameList->Width, NameList->Height);
  NameList->VisibleRows = kNamePromptListRows;
  // Rebuilt at each opening, so the rows follow the present lists; both columns are filled in step
  // to keep their rows paired.
  NameList->Items.clear();
  NameList->SecondColumn.clear();
  for (lantern_rules::TNameRow& row : ListRows(ListKind)) {
    NameList->Items.push_back(std::move(row.Name));
    NameList->SecondColumn.push_back(std::move(row.Second));
  }
  NameList->ShowSecondColumn = true;
  NameList->Open(Tcs_AirLightList::kNames);
}

void Tcs_TextInputForm::PickName(int32_t Row) {
  if (!NameList || Row < 0 || static_cast<size_t>(Row) >= NameList->Items.size()) return;
  const std::string name = NameList->Items[static_cast<size_t>(Row)];
  PickedName.clear();
  // The client keeps every text in GBK, so the name goes into the editor as it is;
  // in the simplified mode the picked name is still what the answer gives, even when
  // the player edits the editor's copy afterwards.
  if (IsSimplifiedChinese(false)) PickedName = name;
  Editor->SetText(name);
  // HideList leaves this flag alone; left true, the next press would hide a closed list instead of
  // opening it.
  ListOpen = false;
  HideList();
  if (wb_MenuHandler) {
    wb_MenuHandler->SetModal(1, this);
    wb_MenuHandler->SetFocus(Editor);
  }
}

void Tcs_TextInputForm::OK() {
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  std::string text = Editor->Text;
  // The picked name wins over the editor's text and is emptied as it is taken.
  if (IsSimplifiedChinese(false) && !PickedName.empty()) text = std::exchange(PickedName, std::string());
  // The callback is moved out before it is called, so it can ask a new question without its new
  // callback being cleared here.
  TOnText onText = std::exchange(OnText, nullptr);
  HideList();
  if (onText) onText(true, text);
}

void Tcs_TextInputForm::Cancel() {
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  TOnText onText = std::exchange(OnText, nullptr);
  HideList();
  // The callback is told of the refusal too, with false and an empty text.
  if (onText) onText(false, std::string());
}

// Does nothing before the list has first been made.
void Tcs_TextInputForm::HideList() {
  if (NameList) NameList->Close();
}
