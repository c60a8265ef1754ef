#pragma once
// The name prompt with a drop-down list to pick the name from: the player's friends
// (with an on-line mark for the known players) or the names of all organisations.
// One instance, made by the shared interface; the lantern and flower windows ask for
// their recipient with it and the command panel for the organisation to merge with.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/lanterns/LanternRules.h"
#include "ui/DialogForm.h"

class Twb_Button;
class Twb_Editor;
class Tcs_AirLightList;

class Tcs_TextInputForm : public Twb_DialogForm {
 public:
  using TOnText = std::function<void(bool, const std::string&)>;
  // The list kinds: the friends, no list, the organisations.
  static constexpr uint8_t kFriends = 0, kNoList = 1, kOrganisations = 2;
  static constexpr int32_t kPromptTop = 24;

  Tcs_TextInputForm();
  ~Tcs_TextInputForm() override;

  std::string Prompt;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  TOnText OnText;
  Twb_Button* DropDownButton = nullptr;
  std::unique_ptr<Tcs_AirLightList> NameList;
  bool ListOpen = false;
  uint8_t ListKind = kNoList;
  Twb_Editor* Editor = nullptr;
  std::string PickedName;

  void Ask(const std::string& NewPrompt, uint8_t Kind, TOnText Callback);
  void ToggleList();
  void PickName(int32_t Row);
  void OK();
  void Cancel();

  // The rows the list offers for the kind: the organisations in table order, or the
  // friends of the friend file (a damaged file says so and lists what it read).
  static std::vector<lantern_rules::TNameRow> ListRows(uint8_t Kind);

 protected:
  const std::string& PromptText() const override { return Prompt; }

 private:
  void HideList();
};

// Made by the shared interface through the game's window makers.
inline Tcs_TextInputForm* wb_NameInputForm = nullptr;
