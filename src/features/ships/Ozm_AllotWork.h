#pragma once
// The crew posts window ("分配工作"): the captain gives each player aboard (crew slots
// 2 to 7 of the ship control window) a mast, a gun deck, a repair room or stand-by,
// picked from a drop-down of the posts still free, and sends the plan; he himself
// takes the first free mast, gun deck and repair room. Mode 1 comes before sailing
// (after the invitation window; its OK goes on to the set-sail question), mode 2 at
// sea (the crew posts command; it has a close button and its OK only sends).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/PopForm.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_AllotWork;

// The drop-down of the free posts.
class TOzm_AllotWorkPop : public TOzm_PopForm {
 public:
  explicit TOzm_AllotWorkPop(TOzm_AllotWork* Owner);
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  TOzm_AllotWork* FOwner;
};

class TOzm_AllotWork : public Twb_Form {
 public:
  static constexpr const char* kStandBy = "待命";

  TOzm_AllotWork();
  ~TOzm_AllotWork() override;

  // The mode and its close button; the pick buttons of the crew slots that hold a
  // player.
  void Create(uint8_t Mode);
  // The post lists from the ship's parts, the rows' posts from the crew's; focused
  // and modal.
  void Open();
  void PickClick(int32_t Row);
  void SetPost(int32_t Index);
  void ResetClick();
  void OkClick();
  void SailConfirmed(bool Ok);
  void Close();
  void RestoreFreePosts();
  // The captain's records: his first free gun deck, repair room and mast.
  std::string BuildCaptainPosts() const;
  // The records of the crew's posts, then the captain's.
  std::string BuildPlan() const;

  // "第" + numeral + kind name of a post code (1-5 masts, 10-16 gun decks, 20-26
  // repair rooms); empty for other codes.
  static std::string PostText(uint8_t Post);
  // The code of a post text; 0 for stand-by and for texts of no post.
  static uint8_t PostCode(const std::string& Text);
  // The post texts of the ship's sorted part codes, stand-by last.
  static std::vector<std::string> PostsOfParts(const std::vector<uint8_t>& PartCodes);
  // The part name of gun deck N (1 up), from the ship's list of gun-deck parts;
  // empty when the ship has no such deck.
  static std::string GunDeckName(int32_t N);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  Twb_Button* FOkButton = nullptr;
  Twb_Button* FResetButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  // Rows 2 to 7 at index 2 to 7.
  std::array<std::string, 8> FChosen{};
  std::array<Twb_Button*, 8> FPickButtons{};
  std::vector<std::string> FFreePosts;
  std::vector<std::string> FAllPosts;
  uint8_t FPickedRow = 2;
  uint8_t FMode = 1;
  TOzm_AllotWorkPop* FPop = nullptr;

 private:
  bool RowHoldsPlayer(int32_t Row) const;
};

// Opens the crew posts window of the mode (1 before sailing, 2 at sea); an open one
// stays as it is.
void OpenAllotWork(uint8_t Mode);
// The crew posts command of the ship window: "没有船员可以分配工作" without a player
// in crew slots 2 to 7, otherwise the window in mode 2.
void OpenCrewPostsAtSea();
