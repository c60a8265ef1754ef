#pragma once
// The parts the layout editors' windows and the store windows of the house and the
// headquarters share: their picture buttons, their close button, their frames, the
// padded columns of their lists and the page step of their lists.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class Twb_Button;
class Twb_CloseButton;
class Twb_Form;
class Twb_GrBasic;
class Twb_ListBox;
class Twb_MenuHandler;

// A button of the picture Key at (X, Y), W x H, that runs Action when pressed.
Twb_Button* EditorPictureButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W,
                                int32_t H, std::function<void()> Action);
// The 17 x 17 close button ("cls002") at (X, Y).
Twb_CloseButton* EditorCloseButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, std::function<void()> Action);
// The text padded with spaces to Width bytes (a longer text stays as it is).
std::string PadTo(std::string Text, size_t Width);
// A page up or down, never above the first; the selection goes.
void StepPage(int32_t& Page, int32_t By, Twb_ListBox& List);
// The window's list, then its buttons (the absent ones skipped).
void DrawListAndButtons(Twb_GrBasic& List, std::initializer_list<Twb_GrBasic*> Buttons, Twb_MenuHandler& Handler);
// A layout editor's tool window ("Wix001" at (660, 70), 140 x 262) with its work list
// at (10, 0), rows of 18, and its page buttons, which call Step with -1 and 1.
void SetUpEditorWindow(Twb_Form& Form, Twb_ListBox& List, Twb_Button*& PageUp, Twb_Button*& PageDown,
                       const std::function<void(int32_t)>& Step);
// A store window ("alf001" at (67, 68), 580 x 340) with its list at (120, 100), its page
// buttons (Step with -1 and 1) and its close button.
void SetUpStoreWindow(Twb_Form& Form, Twb_ListBox& List, Twb_Button*& PageUp, Twb_Button*& PageDown,
                      Twb_CloseButton*& Close, const std::function<void(int32_t)>& Step,
                      std::function<void()> OnClose);
// A store list's row: the name in 20 bytes, the whole amount and what is left in 14 each.
std::string StoreRow(const std::string& Name, int32_t Total, int32_t Left);
