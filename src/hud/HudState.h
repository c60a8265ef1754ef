#pragma once
// The hud's windows of one stay that only the world shows, each lent to its slot while it
// lives. The game session makes the state at world entry and frees it at leave, after
// the windows.
#include <cstdint>

#include "world/session/GameSession.h"

class TFep_GroupPicForm;
class TFep_MapForm;
class TOzm_ChannelHotKey;
class TOzm_CtrlBoat;
class TOzm_StopListen;
class Twb_ChannelForm;
class Twb_ChannelPop;
class Twix_CastrateInfo;
class TOzm_SelectColor;
class TOzm_SetNoteColor;
class TTol_MapForm;
class TTol_SharkRaceMenu;
class TTol_SmallMenu;
class Twb_InfoForm;
class Twb_InfoForm2;
class Twb_InpowerForm;
class Twb_SelectTalkerForm;
class Twb_TalkForm;
class Twb_TalkerPop;
class Twb_WugonForm;

struct THudState : TFeatureState {
  // The two talk permissions of the own character: may talk at all, may talk on the
  // public channels. Both are 1 until the server takes one away.
  uint8_t wb_MayTalk = 1;
  uint8_t wb_MayTalkPublicly = 1;
  // The character sheet and the merchant's sheet.
  Twb_InfoForm* wb_InfoForm = nullptr;
  Twb_InfoForm2* wb_InfoForm2 = nullptr;
  // The martial arts window.
  Twb_WugonForm* wb_WugonForm = nullptr;
  // The whisper target's name entry.
  Twb_SelectTalkerForm* wb_SelectTalkerForm = nullptr;
  // The talk window of an NPC's or an object's words.
  Twb_TalkForm* wb_TalkForm = nullptr;
  // The ship's helm while the player is aboard one; null aboard none.
  TOzm_CtrlBoat* wb_CtrlBoat = nullptr;
  // The shark race's lobby and the table of one race, each made at its first opening.
  TTol_SharkRaceMenu* wb_SharkRaceMenu = nullptr;
  TTol_SmallMenu* wb_SmallMenu = nullptr;
  // The world map.
  TFep_MapForm* wb_MapForm = nullptr;
  // The chat channels' pop-up of the chat line.
  Twb_ChannelPop* wb_ChannelPop = nullptr;
  // The system menu's channel settings, made at their first opening.
  Twb_ChannelForm* wb_ChannelForm = nullptr;
  // The refuse, friend or blocked-receive list, while open.
  TOzm_StopListen* wb_StopListen = nullptr;
  // The recent whisperers' pop-up of the control panel.
  Twb_TalkerPop* wb_TalkerPop = nullptr;
  // The party's portraits.
  TFep_GroupPicForm* wb_GroupPicForm = nullptr;
  // The channel hotkeys' window, made at its first opening.
  TOzm_ChannelHotKey* wb_ChannelHotKey = nullptr;
  // The inner-power window, made at its first opening.
  Twb_InpowerForm* wb_InpowerForm = nullptr;
  // The warning before the castration, while open.
  Twix_CastrateInfo* wb_CastrateInfo = nullptr;
  // The colour pick of one channel, while open.
  TOzm_SelectColor* wb_SelectColor = nullptr;
  // The channel colours list, while open.
  TOzm_SetNoteColor* wb_SetNoteColor = nullptr;
  // The region map, made when a place on a region picture first shows it.
  TTol_MapForm* wb_TolMapForm = nullptr;
};
