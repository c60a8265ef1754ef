#pragma once
// One character standing on the current map: the own character and every other
// player the server has placed near it. The character table creates, finds and frees
// them; the server's messages fill them. Name and figure live in the known-player
// record the character is bound to (FPlayer, owned by the directory); the character
// owns its followers (carts, horse, pet) and its three light-overlay places.
//
// Action states (FAction): 0 standing, 1 walking a leg, 2 and 3 no target and cannot
// act alone, 4 leaping, 5 special movement, 6 embrace circling.
// Directions (FDir), counter-clockwise from up on the screen: 0 up, 1 up-left, 2 left,
// 3 down-left, 4 down, 5 down-right, 6 right, 7 up-right.
// Activity kinds (FKind, the low 6 bits of FKindByte): 0 an ordinary free character
// (the only kind that can be attacked or picked as an idle target), 2 in battle,
// 10 not drawn at all; the others choose head markers.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/MapObject.h"

class Twb_Player;
class Twb_PlainPic;
class TPayloadReader;
class Twb_Group;
class Twb_Car;
class Twb_Horse;
class Tcs_Pet;
class TSingleFlashPicDraw;
class Twb_Mem8bit;
class Twb_MrgFile;

class Twb_Man : public TMapObject {
 public:
  static constexpr int32_t kNormalSpeed = 260;  // pixels per 2000 ms
  // A walk or an embrace leg longer than this each way is not walked: the figure is put
  // at the goal.
  static constexpr int32_t kLegLimit = 3000;

  // Standing, visible, at normal speed, with its three light-overlay places.
  Twb_Man();
  // Frees the horse (ending any ride), the carts, the pet and the overlay places.
  ~Twb_Man() override;
  TMapObjectKind MapKind() const override { return TMapObjectKind::Man; }

  // Sets the id and binds the character to the known player of that id, adding one
  // to the directory when it has none (no record when the directory is full).
  void SetId(int32_t Id);
  void SetMapNo(uint16_t Map) { FMapNo = Map; }
  uint16_t GetMapNo() const { return FMapNo; }
  // The own figure's 50-byte look (ManLook.cpp): u32 id, the name and nickname
  // fields (a length byte and 16 bytes each), u16 map at 38, u16 x at 42, u16 y at 46.
  // The figure takes the name, the map and the point.
  void LoadOwnLook(TPayloadReader& R);
  // The look records of a character the server introduces or changes (ManLook.cpp):
  // the full 90-byte record and the 48-byte one of a known character, read from the
  // front of the message and consumed. A message shorter than the record changes
  // nothing and fails in the reader.
  static constexpr size_t kLookSize = 90;
  static constexpr size_t kShortLookSize = 48;
  void LoadLook(TPayloadReader& R);
  void LoadShortLook(TPayloadReader& R);
  // The equipment looks of kinds 1, 3 and 6 (FLook1..3); other kinds do nothing. The
  // own figure's changes are told to the stage first (see RoleEffectLink.h).
  void SetEquipLook(uint8_t Kind, uint16_t Item, uint16_t Value, uint8_t Byte);
  void ClearEquipLook(uint8_t Kind);
  // Zeroes looks 1 and 2; look 3 stays and nothing is told.
  void ClearEquipLooks();
  // Level 20 is the normal walk (260, 100 ms); each level adds 14, the speed never
  // drops under 20 and the walk frame interval is 26000 / speed, at most 100 ms.
  void SetSpeedLevel(uint8_t Level);
  // ---- Followers (ManFollowers.cpp) ----
  // Each follower is owned by the character and made at its current point: four cart
  // places, the horse and the pet. A set frees the follower in its place first; a
  // remove of an empty place does nothing.
  void SetCart(uint16_t Kind);
  void SetNamedCart(uint16_t Kind, const std::string& Name);
  void SetThirdCart(uint16_t Kind);
  void SetFourthCart(uint16_t Kind);
  void RemoveCart();
  void RemoveNamedCart();
  void RemoveThirdCart();
  void RemoveFourthCart();
  // The pet, made when missing, takes kind and name.
  void SetPet(uint16_t Kind, const std::string& Name);
  void RemovePet();
  // Riders of figures 6, 7, 8, 132, 133 and 134 get the horse's second sprite.
  void SetHorse(uint16_t Kind);
  // Frees the horse; a rider walks at the normal speed again.
  void RemoveHorse();
  void MountHorse();
  void DismountHorse();
  // Where a follower walks in the procession behind the character: (count of the
  // first, named and third carts and the horse present, place). The fourth cart
  // counts for place class 9 only.
  struct TFollowerPlace {
    int32_t Count = 0;
    int32_t Place = 0;
  };
  TFollowerPlace GetFollowerPlace() const;
  // How many of the first, named and third carts and the horse are set; the place is
  // the last of them (the horse's).
  TFollowerPlace CountFollowers() const;
  TFollowerPlace GetFollowerPlace7() const;
  TFollowerPlace GetFollowerPlace8() const;
  TFollowerPlace GetFollowerPlace9() const;
  // The place of a cart of place class 7, 8 or 9 (any other class: GetFollowerPlace).
  TFollowerPlace PlaceOfClass(int32_t Class) const;
  // The horse kinds 0..5: their names (shown in the horse race) and sprite values;
  // empty and 0 for other kinds.
  static std::string HorseName(int32_t Kind);
  static uint32_t HorseSprite(int32_t Kind);
  // The followers walk with the character: sent beside its goal when it starts a walk
  // (the horse only while not ridden), stopped when it stops, stepped each frame.
  void SendFollowersTo(int32_t X, int32_t Y);
  void StopFollowers();
  void TickFollowers();
  void SetVisible(uint8_t Flag) { FVisible = Flag; }

  int32_t GetX() const { return FX; }
  int32_t GetY() const { return FY; }
  void SetX(int32_t X) { FX = X; }
  void SetY(int32_t Y) { FY = Y; }
  // The record's name (at most 16 bytes) and nickname; empty without record.
  std::string GetName() const;
  void SetName(const std::string& Text);
  std::string GetNickname() const;
  // The record's figure byte (bit 7 female) and base figure; 0 without record.
  uint8_t GetFigure() const;
  void SetFigure(uint8_t B);
  uint8_t GetBaseFigure() const;
  void SetBaseFigure(uint8_t B);
  int32_t GetSpeed() const { return FSpeed; }
  // The record's battle value; the own character's is the role's combat experience.
  int32_t GetBattleValue() const;
  // The character's life maximum: the own character's is the role's. No message tells
  // the client another player's, so theirs is 0 and a battle unit takes its life.
  int32_t GetMaxLife() const;
  uint8_t Kind() const { return static_cast<uint8_t>(FKindByte & 0x3F); }

  // False in action states 2 and 3, and for a group member that does not lead.
  bool CanActAlone() const;
  // -1 while in battle (kind 2), else the id.
  int32_t GetIdIfNotFighting() const { return Kind() == 2 ? -1 : FId; }
  // The id to attack this character by (its group's id for a group member); -1 when
  // it is no target.
  int32_t GetAttackTargetId() const;
  // The id to watch this character's battle by; -1 when it is not in battle.
  int32_t GetBattleTargetId() const;
  // The id to pick this free character by; -1 when it is no target. The twin serves
  // other commands with the same rule.
  int32_t GetIdleTargetId() const;
  int32_t GetIdleTargetIdAlt() const { return GetIdleTargetId(); }
  // The speed the character and its group walk at: the slowest of the character,
  // its leader and the members. A character with a child tells the child of a change.
  int32_t GetGroupSpeed();
  // The name as the plates show it: a hidden double-byte code or a blank at either
  // end of the name is made visible; on the second game server the server tag goes
  // before it. Empty without record or for a name that ends inside a character.
  std::string GetShownName() const;
  // The screen point (Sx, Sy) lies within the reach of the item used on this
  // character; false for items without a reach.
  bool IsPointNearForItem(uint16_t Item, int32_t Sx, int32_t Sy) const;
  // The screen point lies within working reach of the role's work item, or within
  // crafting reach of its craft tool (ManWorkReach.cpp).
  bool IsPointNearForHeldItem(int32_t Sx, int32_t Sy) const;
  bool IsPointNearForSecondItem(int32_t Sx, int32_t Sy) const;
  // Before the character is removed: its child leaves the map with it (not for the
  // own character).
  void RemoveChildOfMan();
  // The fight marker over the head (ViewX, ViewY: the view origin): 6 frames of
  // 80 x 40 pixels, one every 120 ms, 40 pixels left of the character and 140 above
  // its foot, for 8000 ms after it was set; then it ends.
  void DrawFightMarker(int32_t ViewX, int32_t ViewY);

  // ---- Walking and motion (ManWalk.cpp) ----
  // A character moves one straight leg at a time; its point is worked out each frame
  // in closed form from where and when the leg began, so a late frame catches up.
  // The direction code of a move from P to Q; a move of length 0 faces down (4).
  static uint8_t DirectionTo(int32_t Px, int32_t Py, int32_t Qx, int32_t Qy);
  // Nothing when State is the current state; else the four frame fields.
  void SetAction(uint8_t State, uint8_t Frame, uint8_t FrameCount, uint16_t Interval);
  void Stand() { SetAction(0, 0, 8, 100); }
  void Walk() { SetAction(1, 0, 8, 100); }
  // A new leg from the current point to (X, Y), starting now.
  void WalkTo(int32_t X, int32_t Y);
  // A leg the server reported from (Rx, Ry): the point moves half way to it first.
  void WalkFromReported(int32_t Rx, int32_t Ry, int32_t Gx, int32_t Gy);
  // A leg of the sea position.
  void SailTo(int32_t X, int32_t Y);
  void SetSeaPosition(int32_t X, int32_t Y);
  // Put at (X, Y) standing, facing the way it would have walked there.
  void JumpTo(int32_t X, int32_t Y);
  // Put at (X, Y) standing, facing Dir.
  void PlaceAt(int32_t X, int32_t Y, uint8_t Dir);
  // Stands where it is. The own character is moved off a blocked point, drops its
  // remaining legs and reports the stop.
  void StopMoving();
  // The rest of the current leg is measured from the current point from now on.
  void RebaseWalkTiming();
  // Hands the item held on the cursor to this figure: the bag-item action with the
  // give code (11 or 18) and the count, to this figure's id.
  void GiveItem(uint8_t Code, uint8_t Count) const;
  // A throw at the map point (X, Y): the figure turns to it and shows the throwing
  // pose (sprite action 4) from now until its frame 7.
  void StartThrowAction(int32_t X, int32_t Y);
  // A ballistic leap from (Ax, Ay) to (Tx, Ty); nothing when the target is the
  // current point.
  void StartLeap(int32_t Ax, int32_t Ay, int32_t Tx, int32_t Ty);
  // The per-frame advance on land and at sea.
  void Tick();
  void TickAtSea();

 private:
  // Steps of a walking leg shared by Tick and TickAtSea on the point (X, Y); false
  // when the tick ends early (zero or out-of-range leg).
  void StartWalkLeg(int32_t FromX, int32_t FromY, int32_t X, int32_t Y);
  bool AdvanceLeg(int32_t& X, int32_t& Y, int32_t Speed, uint32_t Elapsed, bool Own);
  void TickLeap(uint32_t Elapsed);
  void StepFrame(uint16_t Interval);

 public:
  struct TLookTail;

 private:
  // The fields both look records end with, applied in their order.
  void ApplyLookTail(const TLookTail& T);

 public:
  // ---- End of walking and motion ----

  // ---- The record ----
  uint8_t FAuraCode = 0;
  uint32_t FAuraTime = 0;
  int32_t FWalkFrameInterval = 100;  // min(100, 26000 / FSpeed) while walking
  uint8_t FVisible = 1;
  int32_t FSpeechDX = 0, FSpeechDY = 0;
  uint8_t FSpeaking = 0;
  uint32_t FMarkerTime = 0;
  int32_t FMarkerFrame = 0;
  int32_t FY = 0;  // map pixels
  uint32_t FSpeechTime = 0;
  std::string FSpeechText;
  int32_t FId = 0;
  uint16_t FMapNo = 0;
  int32_t FGoalY = 0;
  int32_t FSpeed = kNormalSpeed;
  int32_t FGroupSpeed = 0;
  uint32_t FLegStartTime = 0;
  uint32_t FFrameTime = 0;
  int32_t FLegStartY = 0;
  uint8_t FAction = 0;
  uint8_t FDir = 0;
  uint8_t FFrame = 0;
  uint8_t FFrameCount = 8;
  uint16_t FFrameInterval = 100;
  Twb_Group* FGroup = nullptr;  // owned by the group table
  int32_t FGroupId = 0;
  uint8_t FGroupLead = 0;
  int32_t FMorality = 0;
  int32_t FCrimeMarks = 0;
  int32_t FX = 0;  // map pixels
  // 1 while the figure's owl is at home, 0 while it is out looking for resources.
  uint8_t FOwlAtHome = 1;
  int32_t FGoalX = 0;
  int32_t FEmotePic = 0;
  uint8_t FEmoteShown = 0;
  uint32_t FEmoteTime = 0;
  int32_t FEmoteFrames = 0;
  uint8_t FFightMarker = 0;
  uint32_t FFightMarkerTime = 0;
  int32_t FFightMarkerPic = 0;
  uint32_t FTrainStart = 0;
  uint32_t FTrainDuration = 0;
  int32_t FTrainLevel = 0;  // 1..4, 0 none
  int32_t FLegStartX = 0;
  int32_t FSeaX = 0, FSeaY = 0;
  float FLeapX0 = 0, FLeapY0 = 0, FLeapZ0 = 0;
  float FLeapVX = 0, FLeapVY = 0, FLeapVZ = 0;
  int32_t FLeapTime = 0;
  uint8_t FStruck = 0;
  int32_t FSavedX = 0, FSavedY = 0;
  uint8_t FSpecialMove = 0;
  int32_t FMarkSteps = 0;
  uint8_t FHoldOff = 0;
  uint32_t FHoldOffTime = 0;
  Twb_Player* FPlayer = nullptr;  // owned by the known-player directory
  // Equipment looks of kinds 1, 3 and 6: item number, value, byte.
  struct TLook {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Byte = 0;
  };
  TLook FLook1, FLook2, FLook3;
  // The look slot of equipment kind 1, 3 or 6; null for other kinds.
  TLook* EquipLookOf(uint8_t Kind);
  uint8_t FKindByte = 0;  // low 6 bits the activity kind, bits 6 and 7 aura flags
  uint8_t FAuraBits = 0;
  uint8_t FSectWeaponFlag = 0;
  // What the figure draws of the worn firearm and kite (item, value, tag; item 0 none).
  struct TWornCopy {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
  };
  TWornCopy FFirearmCopy, FKiteCopy;
  // The character state flags of kinds 1 .. 10 the server mirrors (index 0 unused).
  std::array<uint8_t, 11> FStateFlags{};
  uint8_t FLifeSkill = 0;  // title 1..110, 0 none
  uint8_t FKongFuShown = 0;
  int32_t FKongFuDX = 0, FKongFuDY = 0;
  uint32_t FKongFuExtra = 0;
  uint8_t FKongFuVariant = 0;
  int32_t FKongFuNo = 0;
  uint32_t FKongFuStart = 0;
  uint32_t FKongFuDuration = 0;
  std::unique_ptr<Twb_Car> FCart;
  std::unique_ptr<Twb_Car> FNamedCart;
  int32_t FOnCartId = 0;  // the scheduled cart ridden, 0 none
  int32_t FOnShipId = 0;
  // 1 while the character stands on the deck the cabin view shows (the ship manager
  // sets and clears it): it then walks and is drawn at its deck point FSeaX, FSeaY.
  uint8_t FOnShip = 0;
  std::unique_ptr<Tcs_Pet> FPet;
  std::unique_ptr<Twb_Horse> FHorse;
  uint8_t FRiding = 0;
  uint8_t FFaceRequest = 0;
  uint8_t FFaceShown = 0;
  uint32_t FFaceTime = 0;
  uint8_t FAltFigure = 0;
  uint16_t FAltFigureCode = 0;
  // Set while an owl the own character hired marks this character.
  uint8_t FOwlMark = 0;
  std::array<uint8_t, 7> FExtraAura{};
  uint8_t FAura21 = 0, FAura22 = 0;
  uint8_t FHideFigure = 0;
  // The special-state flag and the work-state value the event conditions and the
  // encounter areas read.
  uint8_t FSpecialState = 0;
  int32_t FWorkState = 0;
  uint8_t FOverlayFlag = 0;
  uint8_t FMarks = 0;  // bit 0 year mark, 1 hearts, 2 aura mark, 4 skill mark
  // Set by the server for a character who belongs to a ship's crew (186/82).
  uint8_t FBoatMark = 0;
  uint8_t FMarkFrame = 0;
  uint8_t FMarkKind = 0;
  uint8_t FMarkLift = 0;
  uint8_t FMarkInterval = 0;
  uint32_t FMarkTime = 0;
  // The state mark the server sets over the character: shown, its code, and when a
  // timed one began.
  uint8_t FStateMarkShown = 0;
  uint16_t FStateMarkCode = 0;
  uint32_t FStateMarkTime = 0;
  struct TRingPoint {
    uint16_t X = 0;
    uint16_t Y = 0;
  };
  std::array<TRingPoint, 8> FRing{};
  uint8_t FRingFrame = 0;
  uint8_t FRingIndex = 0;
  uint8_t FRingFrameMs = 0;
  uint8_t FFloatHeight = 0;
  uint8_t FRingSpeed = 0;
  uint8_t FRingDrawn = 0;
  uint32_t FRingFrameTime = 0;
  int32_t FFloatSeconds = 0;
  uint32_t FFloatStart = 0;
  uint8_t FLanding = 0;
  uint8_t FFloating = 0;
  uint8_t FOverlay1 = 0, FOverlay2 = 0, FOverlay3 = 0;
  uint8_t FHasChild = 0;
  uint16_t FHeadColour = 0xF800;
  std::unique_ptr<Twb_Car> FFourthCart;
  uint16_t FServerIndex = 0;  // 1..200
  // The own character's bag position (section 3) of the portable bank item.
  uint16_t FBankItemBagPos = 0;
  std::string FServerTag;
  // The cross-server battle (1..500) the character sits at, 0 for none, and its
  // cross-server wins, losses and rank as the battle server reports them.
  uint16_t FCrossBattleNo = 0;
  int32_t FCrossWins = 0, FCrossLosses = 0, FCrossRank = 0;
  std::unique_ptr<Twb_Car> FThirdCart;
  uint8_t FOverlay4 = 0;
  std::unique_ptr<TSingleFlashPicDraw> FFlash1, FFlash2, FFlash3;
  // The light overlays (ManLights.cpp): a key starts in the first place that cannot
  // draw or already holds it; false when none takes it. Removing clears the place
  // that holds the key; false when none does. The three are drawn after the figure.
  bool SetLightEffect(int32_t Key, uint32_t Seconds);
  bool RemoveLightEffect(int32_t Key);
  void DrawLightOverlays(int32_t ViewX, int32_t ViewY);
  // The figure's status display, written from the own role's status effects and by
  // the figure's own status messages: the two status bytes and, per status effect
  // 0..27, whether the figure shows it.
  uint8_t FStateByte1 = 0;
  uint8_t FStateByte2 = 0;
  std::array<uint8_t, 28> FStatusShown{};

  // ---- Per-frame step and figure drawing ----
  // Paints the character at the view origin (ViewX, ViewY): the land figure unless it
  // rides a scheduled cart or is aboard a ship; aboard, the sea figure while the own
  // side has put to sea.
  void Paint(int32_t ViewX, int32_t ViewY);
  void DrawFigure(int32_t ViewX, int32_t ViewY);
  // Aboard a ship: on its deck (FOnShip) or on the sea map with the ship (FOnShipId).
  bool Aboard() const { return FOnShip != 0 || FOnShipId != 0; }
  // Where the character stands at sea: its deck point on the deck, else its map point,
  // which rides with the ship on the sea map.
  int32_t SeaPointX() const { return FOnShip != 0 ? FSeaX : FX; }
  int32_t SeaPointY() const { return FOnShip != 0 ? FSeaY : FY; }
  // The figure at sea: full size at the sea point, with the auras of the land figure
  // but not the seven extra ones, the hearts and the aura mark, and none of the land
  // figure's overlays.
  void DrawFigureAtSea(int32_t ViewX, int32_t ViewY);
  // The figure itself by scene kind, with the hearts of the embrace under it.
  void DrawFigureBody(int32_t ViewX, int32_t ViewY, int Figure);
  // The colour effect the figure is drawn with this frame: the auras the character
  // carries take turns every 2 s (ExtraFlags: with the seven extra aura flags).
  int ChooseAura(bool ExtraFlags);
  // The sprite action of the figure: walking, standing or struck, and the riding pair.
  int FigureAction();
  // The three looks handed to the composer (look 1 is 65534, none, for a sect weapon
  // the character may not show).
  void FigureLooks(uint16_t Looks[3]) const;
  // The figure code drawn: the record's figure, 250 for the ids 100-400.
  int DrawnFigure() const;

  // ---- Emotes, speech and the marks over the head (ManEmote.cpp, ManMarks.cpp) ----
  static constexpr int kEmoteCount = 28;
  // Who acts on whom in an emote line.
  enum class TEmoteCase : uint8_t { OwnAlone, OwnOnOther, OwnOnSelf, OtherAlone, OtherOnOwn, OtherOnSelf, OtherOnThird };
  // The chat line of an emote; empty for an emote outside 0..27.
  static std::string EmoteLine(int Emote, TEmoteCase Case, const std::string& Actor, const std::string& Target);
  // The face key ("fce001".."fce028") and frame count of an emote 0..27.
  static std::string EmoteKey(int Emote);
  static int EmoteFrames(int Emote);
  // Shows the emote's face over the head for 4 s and puts its line into the chat
  // (TargetId 0: no one; the own id or this character's: itself). Emotes above 27
  // do nothing.
  void PlayEmote(int Emote, int32_t TargetId);
  // A speech line with the name over the head, for 2000 ms.
  void ShowSpeech(const std::string& Text, bool CheckLinks);
  void ShowFightMarker();
  void SetKongFuEffect(int32_t DX, int32_t DY, int32_t EffectNo, uint8_t Variant, uint32_t Start,
                       uint32_t Duration);
  // The 45-second martial-art effect of a few items; other items do nothing.
  void StartKongFuEffectByItem(uint16_t Item);
  // The drawing entries of the map view's passes (ViewX, ViewY: the view origin).
  void DrawSpeech(int32_t ViewX, int32_t ViewY);
  void DrawOverheadEffects(int32_t ViewX, int32_t ViewY);
  void DrawHeadMarker(int32_t ViewX, int32_t ViewY);
  void DrawYearMark(int32_t ViewX, int32_t ViewY);
  void DrawSkillMark(int32_t ViewX, int32_t ViewY);
  void DrawAuraMark(int32_t ViewX, int32_t ViewY);
  void DrawHeartRing(int32_t ViewX, int32_t ViewY);
  void DrawEmbraceName(int32_t ViewX, int32_t ViewY);
  // The speech name's colour: red with crime marks; white above morality 0, yellow at
  // 0, cyan below.
  uint16_t SpeechNameColour() const;

  // ---- Name plates (ManNamePlate.cpp) ----
  // The plate's name colour: red with crime marks; white above morality 350, yellow
  // from -350 to 350, cyan below.
  uint16_t PlateNameColour() const;
  // The life-skill title of a value 1..110 ("伐木" "新手" .. "厨师" "宗师"); empty
  // for 0 and for values above 110.
  static std::string LifeSkillTitle(uint8_t Value);
  // One piece of a plate: a text line (Picture -1) or an emblem picture, at its
  // screen point (map point for the simple plate of a carriage's own passengers).
  struct TPlateItem {
    int32_t X = 0, Y = 0;
    std::string Text;
    uint16_t Colour = 0;
    uint8_t Style = 0;      // 1: wide
    uint16_t Outline = 0;   // 0 none
    int32_t Picture = -1;   // an interface picture
  };
  // The pieces of the full plate (Simple: the plate of the carriage ride view), in
  // drawing order; none for a hidden character or kind 10.
  std::vector<TPlateItem> NamePlateItems(int32_t ViewX, int32_t ViewY, bool Simple) const;
  void DrawNamePlate(int32_t ViewX, int32_t ViewY);
  void DrawNamePlateSimple(int32_t ViewX, int32_t ViewY);

  // ---- The training aura and the pills (ManTraining.cpp) ----
  // Kinds 1..5 give levels 1, 1, 4, 3, 2 for 1,000,000 ms; any kind restarts the time.
  void SetTrainingAura(uint8_t Kind);
  void ClearTrainingAura() { FTrainLevel = 0; }
  void StartTrainingAuraByItem(uint16_t Item);
  // The own character's aura ends when its time is over, unless the role holds a
  // usable item 40333; the server is told.
  void CheckTrainingExpiry();
  // The own role's pill timers, once per drawn frame.
  void CheckPillTimers();
  void DrawTrainingAura(int32_t ViewX, int32_t ViewY);

  // ---- The embrace's circling (ManEmbrace.cpp) ----
  void TickEmbrace(uint32_t Elapsed);

  // ---- The teleport effect (ManTeleport.cpp) ----
  // A ground picture loops under the figure, the figure rises with the art's label
  // over it, a closing picture plays; the own character then asks the server to move
  // it. Kinds 0-3 (4 and above draw nothing special).
  struct TTeleportEffect {
    uint8_t Active = 0;
    uint8_t Kind = 0;
    uint32_t StartTime = 0;
    uint32_t Elapsed = 0;
    int32_t GroundFrame = 0;
    int32_t ClosingFrame = 0;
    int32_t BaseY = 0;
    int32_t LiftedY = 0;
    uint8_t SoundPlayed = 0;
    std::unique_ptr<Twb_Mem8bit> Ground, Closing;
  };
  TTeleportEffect FTeleport;
  // Seven mark bytes the service messages set (index 0 is also the single mark).
  std::array<uint8_t, 7> FServiceMarks{};
  // On 0 stops the effect; otherwise starts it with Kind.
  void StartTeleportEffect(uint8_t On, uint8_t Kind);
  // Once per frame while the effect is active.
  void UpdateTeleportEffect();
  // The figure during the effect (action 5), at full and three-quarter size; the rest
  // are the figure drawing's own arguments.
  void DrawTeleportEffect(int32_t ViewX, int32_t ViewY, int Figure, int Action, const uint16_t Looks[3], int Aura);
  void DrawTeleportEffectReduced(int32_t ViewX, int32_t ViewY, int Figure, int Action, const uint16_t Looks[3],
                                 int Aura);
  bool InTeleportEffect() const { return FTeleport.Active != 0 && FAction == 5; }

  // ---- Figure variants (ManVariants.cpp) ----
  // A transformed character drawn with its figure code (0: not transformed).
  uint16_t FTransformCode = 0;
  void DrawTransformed(int32_t ViewX, int32_t ViewY, int Action, const uint16_t Looks[3], int Aura);
  void DrawTransformedReduced(int32_t ViewX, int32_t ViewY, int Action, const uint16_t Looks[3], int Aura);
  // A champion's outfit by rank 1-4; Size 0 full, 1 three-quarter.
  void DrawChampion(int32_t ViewX, int32_t ViewY, int Rank, int Size, int Action, const uint16_t Looks[3], int Aura);
  // Sprites drawn beside the figure: the ride, a carried thing (kinds 1, 2, 13-15), a
  // follower (kinds 1-6) and the head icon (1-6); other kinds draw nothing.
  void DrawRideSprite(int32_t ViewX, int32_t ViewY);
  void DrawCarriedSprite(int32_t ViewX, int32_t ViewY, int Kind);
  void DrawFollowerSprite(int32_t ViewX, int32_t ViewY, int Kind);
  void DrawHeadIcon(int32_t ViewX, int32_t ViewY, int Icon);
  bool IsInListB() const;
  // The champion outfit of rank 1-4 by the base figure (above 99 the grown one); 0 for
  // any other rank.
  static uint32_t ChampionSprite(int Rank, uint8_t BaseFigure);
  // An attached sprite and its offset from the character; Code 0 when the kind has none.
  struct TAttachedSprite {
    uint32_t Code = 0;
    int32_t DX = 0, DY = 0;
  };
  static TAttachedSprite CarriedSprite(int Kind);
  static TAttachedSprite FollowerSprite(int Kind, uint8_t Dir);
  uint32_t FAltSwitchTime = 0;    // when the two-picture figures last showed the second
  uint8_t FRideSprite = 0;        // the ride flag of the attached ride sprite
  // The guardian gods of the own figure: the kind (1..6) of the god that follows it
  // and of the god whose power it holds; 0 none.
  uint8_t FGuardianFollower = 0;
  uint8_t FGuardianPower = 0;

  // ---- Overlays, bursts, flash pictures and the stall sign (ManOverlays.cpp) ----
  std::array<uint16_t, 2> FGlowFrames{};
  uint32_t FGlowTime = 0;
  std::array<uint16_t, 7> FOutfitFrames{};
  uint32_t FOutfitTime = 0;
  struct TOverlaySlot {
    uint8_t Active = 0;
    uint16_t Frame = 0;
    uint8_t PlayOnce = 0;
    uint32_t Time = 0;
  };
  std::array<TOverlaySlot, 7> FOverlaySlots{};  // slots 1-7 at 0-6
  struct TBurst {
    uint8_t Active = 0;
    std::array<std::unique_ptr<Twb_Mem8bit>, 3> Pictures;
    std::array<uint8_t, 3> Counters{};
    uint32_t Time = 0;
  };
  TBurst FBurst;
  struct TStallSign {
    uint8_t Open = 0;  // the stall-open flag bit
    uint8_t Shown = 0;
    std::array<std::string, 5> Lines;
    int32_t Line = 0;
    uint32_t LineTime = 0;
    int32_t X = 0, Y = 0;
  };
  TStallSign FStallSign;
  // Any of the three shown equipment items glows.
  bool WearsGlowingItem() const;
  // The outfit byte of the player record is 4-10.
  bool HasAnimatedOutfit() const;
  void AdvanceFigureAnimations();
  void AdvanceOverlays();
  void DrawOverlays(int32_t ViewX, int32_t ViewY);
  // The overlay slots (1-7) drawn this frame, in order: slot 1 hides slots 2-6.
  std::vector<int> OverlaySlotsToDraw() const;
  void LoadBurstPictures();
  void DrawBurst(int32_t ViewX, int32_t ViewY);
  // The sign's lines (at most five of at most 20 bytes) at the character's point.
  void SetStallSign(const std::vector<std::string>& Lines);
  void DrawStallSign(int32_t ViewX, int32_t ViewY);
  // Where the bubble of a sign dx pixels right of the view's left edge stands: right of
  // the keeper ("vendor04") below 400, else left of him ("vendor03").
  struct TSignPlace {
    const char* Bubble;
    int32_t BubbleX, TextX;
  };
  static TSignPlace SignPlace(int32_t Dx);
  // The shown line after a step: the next one (after 4 back to 0), then on over empty
  // lines; -1 when all five are empty.
  static int32_t NextSignLine(const std::array<std::string, 5>& Lines, int32_t Line);

 private:
  // The next point of the embrace ring: index, height, speed, goal and facing.
  void NextRingPoint();
  void EndFloat();
  // The character's id, or its group's: -1 in a state without target, or when it is
  // the own character's or the own group's.
  int32_t TargetIdAgainstOwnSide() const;
};

// The own ship has put to sea: the figures aboard are drawn at sea. Without the ships'
// module (outside the world) nobody is at sea.
bool OwnSideAtSea();
// The player looks inside the vehicle it rides (the carriage manager's ride view).
bool CartRideViewOpen();

// Figures are drawn at three-quarter size: on the tile map, and in the house maps.
bool FiguresDrawnReduced();

// Equipment that glows, or may not be worn on the scene-restricted maps.
bool IsSceneRestrictedEquipment(uint16_t Item);
bool IsGlowingItem(uint16_t Item);

// An effect picture of an archive, key colour 0 transparent; null when the entry is
// missing or damaged.
std::unique_ptr<Twb_Mem8bit> LoadEffectEntry(Twb_MrgFile& Archive, const std::string& Key);

