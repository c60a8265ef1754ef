#pragma once
// What the boards module's windows share: their picture buttons, showing one as the
// modal focus and closing one for good.
#include <cstdint>

class Twb_Button;
class Twb_Form;
class Twb_GrBasic;
class Twb_MenuHandler;

namespace boards {

Twb_Button* AddButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H);
void ShowModal(Twb_GrBasic& Window);

}  // namespace boards
