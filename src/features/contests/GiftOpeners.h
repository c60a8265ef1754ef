#pragma once
// How the rest of the game opens the daily login gift, the card-set collection and the
// bonus form: each exists at most once for the stay and comes up modal.
#include <cstdint>
#include <string>

void OpenDayLoginWindow();
void OpenCardSystemWindow();
// Mode 1..7 with its data text; nothing while a bonus form is open.
void OpenBonusWindow(uint8_t Mode, const std::string& Data);
bool BonusWindowOpen();
// The referrer prompts of the referral menu: a hidden mode-1 form owns them.
void AskReferrerAccount(const std::string& Prefix);
void AskReferrerName();
