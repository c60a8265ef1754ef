#pragma once
// The command panel. Created, put on the window stack and freed by the
// stage controller; its contents come with its own window.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Form.h"

class Twb_CommandForm : public Twb_Form {
 public:
  // Set while a headquarters war is on; a server message sets and clears it.
  uint8_t FWarTime = 0;
  // The tag byte of the item last used from the bag or the short-cut bar.
  uint8_t FUseItemTag = 0;
  // The player asked for a combined skill with: cleared when the partner's invitation
  // is declined.
  int32_t FCombinedSkillPartner = 0;
  // The name of the character the panel's last command aimed at.
  std::string FTargetName;
  // The weapon class (item number / 1000) a self-made martial art is being created
  // for; 18 takes any weapon.
  uint8_t FCreateWeaponClass = 0;
  // The NPC whose counter waits for the server's answer (0 none).
  int32_t FPendingNpcCode = 0;
  // The campfire or work area just clicked, until the server's answer takes it.
  int32_t FPendingTarget = 0;
  // The wish typed through item use, sent by the click on the wish tree.
  std::string FPendingText;
  // The item number pending for the window the server opens in answer to a click,
  // cleared when the barbecue closes.
  uint16_t FPendingItemNo = 0;
  // The spouse last chosen as the own child's nanny.
  int32_t FNannyId = 0;
  // The refuse-to-receive list's request under way: the name asked to be added and
  // the entry asked to be removed.
  std::string FPendingRefuseName;
  int32_t FPendingRefuseIndex = 0;
  // Who owns the answer of the shared confirm box the panel opened; cleared before
  // another opener takes the box.
  uint8_t FConfirmOwner = 0;

  // The answer of the party invitation box (Tag: the inviter's id): Cancel declines;
  // OK accepts, unless the own figure rides ("骑马不可组队", declined).
  static void PartyInviteAnswered(bool ok, int32_t inviter);
  // The list commands: 1007 opens the refuse-to-listen list window, 1008 the friend
  // list window (a new window each time); other codes are not list commands (false).
  static bool RunListCommand(int32_t code);
  // The seventeen jail maps.
  static bool IsJailMap(int32_t map);
  // Runs a command as a click on its icon does: 1007 and 1008 open the list windows,
  // 1010 is the chat channel switch key, 1011 opens the window that chooses the
  // channels it stops at; the others are not built yet.
  static void RunCommand(int32_t code);

  // The icon (interface picture number) and the name of command Index of group 1..6,
  // as the panel's tabs show them; -1 and an empty name beyond the group's last
  // command (group 1's thirteenth shows only to the game master). The short-cut bar
  // shows stored commands with them.
  static int32_t GetCommandPicture(int32_t Group, int32_t Index);
  static std::string GetCommandName(int32_t Group, int32_t Index);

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

// The live window, or null.
inline Twb_CommandForm* wb_CommandForm = nullptr;
