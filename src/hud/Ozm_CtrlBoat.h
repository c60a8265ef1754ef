#pragma once
// The ship control window: while the player is aboard a ship this 800 by 158 strip
// stands in for the control panel along the bottom of the screen. It shows the wind
// and sail compass (to the mast crew only), the crew-post icons, the provisions,
// shells and sailors aboard, the durability and power gauges, the gun controls, eight
// command buttons and a chat line that speaks through the control panel's.
//
// It also keeps what the server reports of the ship (the ships' messages, handled by
// the ships' module): the crew in seven slots (slot 1 the captain, whose character id
// is the ship's id), the posts they hold, the parts the ship is built from, its
// supplies and its power out of wind, sails, rowers and parts. The rules that derive
// the working state (posts, power, sail directions, shells) are members here so that
// every window that reads them (supplies, crew posts, invitation) sees one copy.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_DlgButton;
class Twb_Editor;
class TOzm_ChannelPop;
class TOzm_CtrlBoat;

class TOzm_CtrlBoat : public Twb_Form {
 public:
  static constexpr size_t kCrewSlots = 7;
  // The command buttons 1 to 8: boarding fight, anchor, sails, aid, crew posts,
  // rowing, repair, going ashore.
  static constexpr int kCommands = 8;
  // Base power of ship kinds 1 to 8.
  static constexpr std::array<int32_t, 8> kBasePower = {50, 55, 60, 70, 80, 90, 55, 50};

  struct TCrewSlot {
    int32_t Id = 0;  // 0: free
    std::string Name;
    uint8_t Post = 0;  // 0 stand-by, 1-3 masts, 10-16 gun decks, 20-26 repair rooms
  };
  // A mast (Value: the sail frame 0 to 16), a gun deck or repair room (Value: the post
  // code) or a stand-by entry.
  struct TPostEntry {
    int32_t Id = 0;
    std::string Name;
    uint8_t Value = 0;
  };
  struct TMastForce {
    int32_t Id = 0;
    uint16_t Angle = 0;
    uint8_t Force = 0;
  };
  // What LoadShipParts needs of the part table, by part code: a part's power value
  // (signed) and its capacity value.
  struct TPartValues {
    std::array<int8_t, 256> Power{};
    std::array<uint8_t, 256> Capacity{};
  };

  TOzm_CtrlBoat();
  ~TOzm_CtrlBoat() override;

  // ---- Life cycle ----
  // The crew's characters leave the ship, the window comes off the window stack and
  // is freed once the current dispatch is over (it may be the caller's own message),
  // the global is cleared at once and the control panel shows again.
  void Close();
  // Shows the window in place of the control panel (the voyage starts, or a guest
  // boards).
  void ShowInPlaceOfPanel();
  void BringToFront();

  // ---- Crew ----
  // 1 to 7, 0 none.
  int32_t FindCrewSlot(int32_t Id) const;
  int32_t FindFreeCrewSlot() const;
  TCrewSlot& Crew(int32_t Slot) { return FCrew[static_cast<size_t>(Slot - 1)]; }
  const TCrewSlot& Crew(int32_t Slot) const { return FCrew[static_cast<size_t>(Slot - 1)]; }
  // The crew's characters on the map are aboard the ship (BindCrew) or no ship.
  void BindCrew(int32_t ShipId);
  void UnbindCrew();
  // The crew stands on the cabin's deck: each member on the map without a deck place
  // gets the place of the ship's kind.
  void PlaceCrewInCabin(uint8_t ShipKind);
  // The own ship's position, from which the sailed distance is measured.
  void RememberAnchorPoint(int32_t X, int32_t Y) {
    FAnchorX = X;
    FAnchorY = Y;
  }

  // ---- Server state ----
  // The part list of the boarding message: records (slot, code, durability). Starts
  // from nothing at every call. The durability total (16 bits).
  uint16_t LoadShipParts(std::string_view Data, const TPartValues& Parts);
  void DistributePosts();
  void RemoveFromPosts(int32_t Id);
  void CalcMastPower();
  void CalcMaxPower();
  void CalcPower();
  static float SinDeg(int32_t Angle);
  static uint8_t WindSectorOf(uint16_t Angle);
  static uint8_t DefaultSailFrame(uint8_t Sector);
  void SetWindSector();
  uint8_t AdjustSailToWind(uint8_t Direction) const;
  uint8_t AngleToSailDir(int32_t Angle) const;
  void RecountSupplies();
  void SelectFirstShellKind();
  void UseShell(uint8_t Kind);
  void UpdateShellIcon();
  void StartGunFlash(uint32_t Now);
  // The reload bar of the own gun fills its 69 pixels in Ms from Now.
  void StartReload(uint32_t Now, uint32_t Ms) {
    FReloadStart = Now;
    FReloadMs = Ms;
  }
  // The pixels of the reload bar at Now (0 without one).
  int32_t ReloadWidth(uint32_t Now) const;
  // The post plan the captain sends when the ship sets sail: mast 1, gun deck 1 and
  // repair room 1 when the ship has them (0, 5, 10 or 15 bytes).
  std::string BuildDefaultPosts() const;
  // Sends it when the captain holds no post yet.
  void SendDefaultPosts() const;
  // The hint of the anchor button: "停泊" while under way, "起锚" at anchor.
  void SetAnchorHint(bool UnderWay);

  // ---- Chat line ----
  void ChatEnter();
  void ChatPrevLine();
  void ChatNextLine();
  void ShowChannelPop();
  void SetChannel(int32_t Index);
  // As SetChannel; channel 1 also asks for the whisper target.
  void SelectChannel(int32_t Index);
  void SetTalkTargetById(int32_t Id);
  void SetTalkTargetByName(const std::string& Name);

  // ---- Commands (the ship rules answer the window's events) ----
  void CommandClick(int32_t Button);
  // The sail turns one direction (wrapping 1 to 16) without any check: the proposed
  // direction follows the wind and waits for its confirmation.
  void StepSail(int32_t Step);
  // The firing value typed into the window, 0 when the text is empty or no number.
  int32_t FiringEditValue() const;
  void SetFiringEditValue(int32_t Value);
  // The keys of the game scene reach the window first while it shows.
  void KeyDown(uint16_t& Key, TShiftState Shift) override;
  bool HasFocus() const;

  // ---- Drawing ----
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  // Shown with its children, the gun buttons only to a gunner.
  void SetVisible(bool Value) override;
  void TickAnimations(uint32_t Now);
  // The width of a gauge of 69 pixels for Value of Maximum; 0 for a maximum of 0.
  static int32_t GaugeWidth(int64_t Value, int64_t Maximum);

  // The ship's id (its captain's character id) and the mast, gun-deck and repair-room
  // part codes in order.
  int32_t FShipId = 0;
  std::vector<uint8_t> FPartCodes;
  std::vector<uint8_t> FGunParts;
  uint8_t FShipKind = 0;

  std::array<TCrewSlot, kCrewSlots> FCrew{};
  std::array<TPostEntry, 4> FMasts{};
  std::array<TPostEntry, 7> FGuns{}, FRepairs{}, FStandby{};
  std::array<TMastForce, 5> FMastForces{};
  std::array<uint16_t, 3> FMastPower{};
  std::array<int32_t, 3> FSailBonus{};
  uint8_t FMastCount = 0;
  int16_t FPartBonus = 0;
  int32_t FPower = 0, FMaxPower = 0;
  uint16_t FFoodCapacity = 0, FSailorCapacity = 0, FShellCapacity = 0;
  // Counts 1 to 8 at index 1 to 8: provisions, sailors, shells of kinds 1 to 6.
  std::array<uint16_t, 9> FSupplies{};
  int32_t FShownFood = 0, FShownShells = 0, FShownSailors = 0, FShownExtra = 0;
  uint8_t FShellKind = 1;
  bool FHasShells = false;
  uint8_t FShellClass = 0;
  TRect FShellIconRect{};

  // The player's own post.
  bool FOnMast = false, FOnGun = false, FOnRepair = false, FOnStandby = false;
  uint8_t FMastNo = 0, FGunPost = 0, FRepairPost = 0;

  // Wind and sails: directions 1 to 16, wind sector 0 to 7 (8 no wind known).
  uint16_t FWindAngle = 0;
  uint8_t FWindSector = 0;
  uint8_t FSailDir = 5, FProposedDir = 5, FCurrentDir = 5;
  bool FSailPending = false;
  static constexpr std::array<uint16_t, 16> kSailAngles = {90,  113, 135, 158, 180, 203, 225, 248,
                                                          270, 293, 315, 338, 0,   23,  45,  68};

  uint8_t FAnchorFlag = 1;
  uint8_t FSailsFurled = 1;
  uint8_t FRowing = 0;
  // The hint of command button 2 (anchor).
  std::string FAnchorHint;
  int32_t FAnchorX = 0, FAnchorY = 0;
  bool FLeaveRequested = false;
  // Set from the loading answer to the shot (or to an aiming cursor ended without
  // one).
  bool FLoading = false;
  // The firing value of the shot being aimed (15 to 85) and the gun last loaded.
  int32_t FFiringValue = 45;
  uint8_t FLoadGunNo = 0;
  // The mouse rests on a post icon since FHoverStamp.
  bool FHovering = false;
  uint32_t FHoverStamp = 0;
  // The compass's hull frame, 1 to 8.
  uint8_t FShipFrame = 0;
  uint16_t FDurability = 0, FMaxDurability = 0;

  // Animations (frame clock).
  uint8_t FWindFrame = 1, FArrowFrame = 1, FFlashStep = 0, FBlink = 1;
  bool FFlashOn = false;
  uint16_t FFlashPeriod = 100;
  uint32_t FWindStamp = 0, FFlashStamp = 0, FBlinkStamp = 0;
  // The reload bar: its start and length (0: none).
  uint32_t FReloadStart = 0, FReloadMs = 0;

  std::array<Twb_Button*, kCommands> FCmdButtons{};
  std::array<Twb_Button*, 4> FGunButtons{};
  std::array<Twb_Button*, 4> FSailButtons{};
  Twb_Editor* FChatEdit = nullptr;
  // Two digits, "45" at the start.
  Twb_Editor* FFiringEdit = nullptr;
  Twb_DlgButton* FChannelButton = nullptr;
  Twb_Button* FChannelPopButton = nullptr;
  // Its own channel pop-up (kind 2), on the window stack while the window lives.
  TOzm_ChannelPop* FChannelPop = nullptr;

  // The hints of the command buttons; entries 2 and 3 are the words of a ship under
  // way, which start as "起锚" and "扬帆".
  static const std::array<const char*, kCommands> kCommandHints;
  static const std::array<const char*, 8> kSupplyNames;

 private:
  void PaintCompass(int32_t X, int32_t Y);
  void DrawHints(const Twb_MenuHandler& Handler);
  void HoverPostIcons(const Twb_MenuHandler& Handler);

 public:
  int32_t OwnId() const;
  bool OwnIsCaptain() const { return FShipId != 0 && OwnId() == FShipId; }
};

// The compass's hull frame of a direction code 0 to 7 (1, 8, 7, 6, 5, 4, 3, 2).
uint8_t ShipFrameOfDirection(uint8_t Direction);
