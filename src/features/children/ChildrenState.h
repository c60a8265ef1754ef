#pragma once
// The children's windows of one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include <cstdint>
#include <string>

#include "world/session/GameSession.h"

class TOzm_ChildMenu;
class TOzm_KidsMenu;
class TOzm_ViewChild;

struct TChildrenState : TFeatureState {
  TOzm_ChildMenu* wb_ChildMenu = nullptr;
  TOzm_ViewChild* wb_ViewChild = nullptr;
  TOzm_KidsMenu* wb_KidsMenu = nullptr;
  // The nursery list's choice that asked for the list (1 visit, 2 take back).
  uint8_t wb_NurseryChoice = 0;
  // The child the naming message asks the player to name, and the prompt's answer: the
  // name goes with the child's number; a name the rules refuse is asked for again,
  // without a way out.
  uint16_t FPendingChildNo = 0;
  void OnChildNameAnswer(bool Accepted, const std::string& Text);
};

// The naming prompt for the new child ChildNo (191/85), without a way out.
void AskChildName(uint16_t ChildNo);
// "Have a child?" answered: yes or no to the server.
void AnswerChildWish(bool Accepted);

// The state of the current session; null outside the world.
inline TChildrenState* ChildrenState() { return SessionState<TChildrenState>(); }
