#pragma once
// The character's settings a test stands in for, answered on the test's modules while
// it lives (in the game the stage answers them from the settings it loaded): the stored
// item-bar pages with the number of the page on show, and the option bytes.
#include <cstdint>
#include <functional>
#include <utility>

#include "support/EventAnswer.h"
#include "world/RoleSettings.h"
#include "world/session/GameEvents.h"

// The pages (null: none stored) and the page on show, read each time they are asked.
class TItemBarPagesAnswer {
 public:
  TItemBarPagesAnswer(TGameModule& Modules, TItemBarPages* Pages, const int& Shown)
      : FAsk(Modules, [Pages, &Shown](TItemBarPagesAsked& e) {
          e.Pages = Pages;
          e.Shown = Shown;
        }) {}

 private:
  TEventAnswer<TItemBarPagesAsked> FAsk;
};

// The page walks' choice of the page on show, kept in Shown.
class TShownPageAnswer {
 public:
  TShownPageAnswer(TGameModule& Modules, int& Shown)
      : FSet(Modules, [&Shown](TShownItemBarPageSet& e) { Shown = e.Page; }) {}

 private:
  TEventAnswer<TShownItemBarPageSet> FSet;
};

// Option byte Index as Option gives it.
class TOptionAnswer {
 public:
  TOptionAnswer(TGameModule& Modules, std::function<uint8_t(int)> Option)
      : FAsk(Modules, [Option = std::move(Option)](TRoleOptionAsked& e) { e.Value = Option(e.Index); }) {}

 private:
  TEventAnswer<TRoleOptionAsked> FAsk;
};
