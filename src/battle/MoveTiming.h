#pragma once
// How long a battle move lasts, and whether a firearm move may be used now. The battle
// asks these when it schedules a unit's action and when it offers a firearm move.
#include <cstdint>
#include <string>

// The frames counted by the main form's frame timer in the last second; the timer
// notes it once a second.
void NoteFrameRate(int32_t FramesLastSecond);
int32_t CurrentFrameRate();

// The frame entry of a move code (skill id x 100 + move number); 0, 0, 0 for codes the
// table does not list.
void GetMoveFrames(int32_t Code, int32_t& Frames, int32_t& Pace, int32_t& SlowFrames);
// The move's duration in milliseconds, 0 .. 65500, at the current frame rate. Slow is
// in tenths: 10 normal, 0 no extra delay.
int32_t GetMoveDuration(int32_t Code, int32_t Slow);
// The frame count of a self-made art (24 .. 48); 0 when no self-made art has this id.
int32_t GetSelfMadeArtFrames(uint16_t ArtId);
// The slow factor a value gives: 20-39 9, 40-59 8, 60-79 6, 80-99 4, 100-299 2,
// 300-600 0, anything else 10.
int32_t GetLightStepFactor(uint16_t Value);
// Some learned-art entry of the role is art 3004.
bool RoleKnowsArt3004();
// Moves of these skills are never slowed.
bool IsUnscaledMove(int32_t Code);
// The role's battle flag is set and the battle is not of kind 11; false without one.
bool IsRoleBattleFlagSet();

// The cost row of a firearm art; other ids give minimum level 600 and the rest 0.
struct TFirearmCosts {
  int32_t MinLevel = 600;
  int32_t BasePower = 0, PowerPerLevel = 0;
  int32_t BaseAura = 0, AuraPerLevel = 0;
};
TFirearmCosts GetFirearmCosts(int32_t ArtId);
// Empties Text when the firearm move may be used, else puts the refusal there.
void CheckFirearmMove(int32_t ArtId, int32_t Level, std::string& Text);
