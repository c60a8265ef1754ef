#pragma once
// What the command panel (hud) remembers between a click or an item's use and the
// server's answer or the dialog that finishes it: the item in use, the pending target,
// text and item, the timed effects its pills started. The item rules, the world's
// clicks and the feature windows below and beside the panel read and set these; the
// panel derives from this state, and its global points wb_CommandState at it as well
// (world/LinkedGlobal.h), so that both are null while no panel lives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/StopWatch.h"

class TCommandState {
 public:
  // Set while the worship event runs.
  uint8_t FWorshipEvent = 0;
  // The item in use: the item number or bag index, the value word and the tag byte of
  // the item last used from the bag or the short-cut bar, kept for the dialog that
  // finishes the use later.
  uint16_t FUseItemNo = 0;
  uint16_t FUseItemValue = 0;
  uint8_t FUseItemTag = 0;
  // The weapon class (item number / 1000) a self-made martial art is being created
  // for; 18 takes any weapon.
  uint8_t FCreateWeaponClass = 0;
  // The NPC whose counter waits for the server's answer (0 none).
  int32_t FPendingNpcCode = 0;
  // The bag slot of the merchant's item (58204) last used, written as its dialogue
  // opens: the purchase and the rest it pays for name it.
  uint8_t FMerchantSlot = 0;
  // The campfire or work area just clicked, until the server's answer takes it.
  int32_t FPendingTarget = 0;
  // The wish typed through item use, sent by the click on the wish tree.
  std::string FPendingText;
  // The item number pending for the window the server opens in answer to a click,
  // cleared when the barbecue closes.
  uint16_t FPendingItemNo = 0;
  // Value and tag of the pending item, for the advanced-skill tools.
  uint16_t FPendingItemValue = 0;
  uint8_t FPendingItemTag = 0;
  // 1 when the advanced-skill target action wants a second target.
  uint8_t FSecondTarget = 0;
  // Set when an item started the small game that runs: its end reports nothing.
  bool FItemGameStarted = false;
  // Fast forgetting, started by its pills: active flag, the stop-watch started with
  // it, the pill, the step value and (63555 only) wb_NowTime at the start.
  uint8_t FFastForget = 0;
  TscTime_New FFastForgetWatch;
  uint16_t FFastForgetItem = 0;
  int32_t FFastForgetStep = 250;
  uint32_t FFastForgetStart = 0;
  // The stop-watch of the proficiency boost, started with it.
  TscTime_New FProficiencyWatch;
  // wb_NowTime of the last wedding-item request (item 40386).
  uint32_t FLastWeddingTime = 0;
  uint8_t FWeddingSent = 0;
  // The kind of spar request waiting for an answer: 0 or 2 (the duel card).
  uint8_t FSparMode = 0;
  // Set while a learning request from the master waits for the server.
  uint8_t FLearnFromMaster = 0;
  // The mode byte that names battle command 34: 0 peace, 1 service, 2 all.
  uint8_t FPeaceMode = 0;

  // The pending item (number, value, tag) goes once confirmed.
  static void ConfirmItemTarget(bool ok);

  // Not empty, and no byte of 32 or below outside the double-byte characters (a lead
  // byte of 0x80 or more takes the byte after it along).
  static bool HasNoBlanks(std::string_view text) {
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size();) {
      const auto b = static_cast<uint8_t>(text[i]);
      if (b >= 0x80) {
        i += 2;
      } else {
        if (b <= 0x20) return false;
        ++i;
      }
    }
    return true;
  }
};

// The live command panel's state, or null (set with the panel's global).
inline TCommandState* wb_CommandState = nullptr;
