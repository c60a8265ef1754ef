#pragma once
// How the game reaches the top-up: the command panel's top-up command and the second
// money button open the menu or the method choice, the own character's entry into the
// world brings the permission word and the payment pictures, and the card top-up
// results of a batch go to the batch window.
#include <cstdint>
#include <string>

class TGameModule;

void RegisterTopUp(TGameModule& m);

// The top-up menu, made at its first opening; OnlyWhenHidden leaves a shown one as
// it is (the money button).
void OpenTopUpMenu(bool onlyWhenHidden);
// The method choice of the bands other than 4.
void OpenRechargeChoice();

// The own character entered the world with its permission word and server group: the
// word is kept and, when it is not 0, the payment pictures are made for the account.
void TopUpWorldEntered(bool inGame, uint16_t permissions, int32_t group, const std::string& account,
                       const std::string& launchAccount);

// A card top-up result (146): true when the batch window waited for it and took it.
bool BatchTakesCardResult(const std::string& card, uint8_t code);
