#pragma once
// The parts the layout editors' windows of the house and the headquarters share: their
// picture buttons, their close button, the padded columns of their lists and the page
// step of their lists.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

class Twb_Button;
class Twb_CloseButton;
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
void DrawChildren(Twb_GrBasic& List, std::initializer_list<Twb_GrBasic*> Buttons, Twb_MenuHandler& Handler);
