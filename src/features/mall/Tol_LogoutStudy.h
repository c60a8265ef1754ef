#pragma once
// The offline self-study window: the character's learned martial arts, nine rows at a
// time; a click on a row checks whether that art may be practised while the player is
// logged out and marks it; the confirm button spends the self-study token when one is
// carried and tells the server the art chosen.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "world/Role.h"

class Twb_Button;
class TTol_Scroll2;

class TTol_LogoutStudy : public Twb_Form {
 public:
  static constexpr int32_t kRows = 9;
  static constexpr uint16_t kStudyToken = 37368;

  struct TArtRow {
    std::string Name;
    uint16_t Art = 0;
    uint16_t Level = 0;
    uint32_t Proficiency = 0;
  };

  TTol_LogoutStudy();
  ~TTol_LogoutStudy() override;

  // Lists the learned arts (but 0 and the partner art 2501), sets the scroll range and
  // makes the window the focus and modal.
  void FillArtList();
  void Close();
  // Nothing without a chosen row; else the token used when carried, the request sent
  // and the window closed.
  void Confirm();
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Whether art A at level L may be self-studied; every refusal but a silent one says
  // why in a notice.
  static bool CanStudyArt(int32_t Art, int32_t Level);
  // The requirements of art class 1 or 2; the first failure says why.
  static bool CheckClassRequirements(uint8_t ArtClass, int32_t Art);
  // The art is one of the player's sect's four and its token is carried.
  static bool IsOwnSectArt(int32_t Art);
  // The player's online hours as the server counts them.
  static int32_t OnlineHours();
  // The list index shown in the visible row (0..8), -1 past the list.
  int32_t IndexOfRow(int32_t Row) const;

  std::vector<TArtRow> FArts;
  int32_t FSelected = -1;
  int32_t FFirstRow = 0, FLastRow = kRows - 1;
  std::unique_ptr<TTol_Scroll2> FScroll;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FConfirmButton = nullptr;
  // The learned-art records the activity message writes while the window exists (the
  // window draws from the role's own table).
  std::array<TRoleArtRecord, Twb_Role::kArtCount> FStudyTable{};

 private:
  bool FClosed = false;
  int32_t FMouseX = 0, FMouseY = 0;
};

// Makes the window when there is none and lists the arts.
void OpenLogoutStudyWindow();
