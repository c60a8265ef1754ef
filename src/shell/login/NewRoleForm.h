#pragma once
// The character creation window. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window. So far it paints the
// chosen figure.
#include <array>
#include <cstdint>
#include <string>

#include "shell/MainForm.h"
#include "shell/stage/StageCtrl.h"
#include "ui/Form.h"

class Twb_NewRoleForm : public Twb_Form {
 public:
  uint8_t FFigure = 1;     // figure look of the chosen sex
  uint8_t FAnimFrame = 0;  // frame counter of the figure animation
  uint8_t FAnimState = 2;  // sprite action of the figure animation

  // The figure at (580, 310) on the screen, facing the viewer, without equipment.
  void Paint() override;

  // ---- What the name-check answer and the attribute roll use of the window (the
  // window's own full version replaces this block) ----
  // The name check was sent: the create button waits for its answer.
  uint8_t FBusy = 0;
  uint8_t FRerollSent = 0;
  uint16_t FStartMap = 1305;
  uint8_t FFace = 1;
  int32_t FFreePoints = 0;
  std::array<int32_t, 7> FAttr{};
  std::array<int32_t, 7> FAttrBase{};
  // The attribute page from the stage controller's seven base values, with the free
  // points of the server kind.
  void ResetAttributes() {
    const bool* kind = Form1 ? Form1->FServerKindFlags.data() : nullptr;
    FFreePoints = kind && kind[0] ? 12 : 5;
    if (kind && kind[1]) FFreePoints = 12;
    else if (kind && kind[2]) FFreePoints = 32;
    else if (kind && kind[3]) FFreePoints = 15;
    for (size_t i = 0; i < FAttr.size(); ++i) {
      FAttrBase[i] = wb_StageCtrl ? wb_StageCtrl->FRolledAttributes[i] : 0;
      FAttr[i] = FAttrBase[i];
    }
    FRerollSent = 0;
  }
  // The create-character record: start map, name, nickname, the seven attributes,
  // face, figure, birth month and day.
  void BuildCreatePayload(std::string& text) const {
    text.assign({static_cast<char>(FStartMap & 0xFF), static_cast<char>(FStartMap >> 8), 0, 0});
    for (int32_t v : FAttr) text.push_back(static_cast<char>(v));
    text += {static_cast<char>(FFace), static_cast<char>(FFigure), 1, 1};
  }
  // ---- end of the block ----
};

// The live window, or null.
inline Twb_NewRoleForm* wb_NewRoleForm = nullptr;
