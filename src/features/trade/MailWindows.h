#pragma once
// The openers of the mail windows, called by the server message handlers, the
// control panel's bird, the command panel, the matchmaker and the sect menu, and what
// the mail windows share: picture buttons, the bird's window state (0 nothing open,
// 1 the mailbox list, 2 a mail shown, 3 a compose window) and the close for good.
#include <cstdint>
#include <functional>
#include <string>

#include "features/trade/MailRules.h"

struct TTradeState;

class Twb_BirdButton;
class Twb_Button;
class Twb_Form;
class Twb_GrBasic;
class Twb_MenuHandler;
class TFep_EditMailForm;

// The bird's letter, nothing waiting: the player's compose window (state 3).
void OpenPlayerMail();
// The command panel's letter to the customer service.
void OpenServiceMail();
// The organisation's letter once the server named its cost, and the sect's once the
// player confirmed it (both state 3, the title focused).
void OpenOrgMailComposer();
void OpenSectMailComposer();
// The matchmaker's confession letter with its title fixed.
void OpenConfessionComposer(const std::string& Title);
// The mailbox list filled from the list container (state 1), and the read window with
// the opened mail (state 2); both are the server's answers.
void ShowMailList();
void ShowOpenedMail();

// The compose window of a kind made or reused, on the window stack; null outside the
// world. The slot of the session's trade state it lives in.
TFep_EditMailForm* MailComposer(mail::TMailKind Kind);
TFep_EditMailForm* TTradeState::*MailComposerSlot(mail::TMailKind Kind);

namespace mail {

// The key of a picture that has a simplified form ("bok006s") and a plain one.
std::string PictureKey(const char* Base);
Twb_Button* AddButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W, int32_t H,
                      std::function<void()> Action);
Twb_BirdButton* Bird();
// Shows the window with the focus on Focus (the window itself when null).
void ShowFocused(Twb_GrBasic& Window, Twb_GrBasic* Focus);

}  // namespace mail
