#pragma once
// The name prompt with a friend-list drop-down, one instance made by the shared
// interface; its editor and list come with the personal windows that ask through it.
#include "ui/Form.h"

class Tcs_TextInputForm : public Twb_Form {
 public:
  Tcs_TextInputForm() = default;
};

// Made by the shared interface through the game's window makers.
inline Tcs_TextInputForm* wb_NameInputForm = nullptr;
