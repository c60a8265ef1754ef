#pragma once
// Two hand-grown hooks, an interface of two functions (its destructor aside) and a
// class of another name whose virtual is not an interface's; three globals.
#include <functional>

struct THooks {
  std::function<void()> OpenA;
  std::function<bool(int)> AskB;
};

class ILinks {
 public:
  virtual ~ILinks() = default;
  virtual void One() {}
  virtual int Two() const = 0;
};

class TWidget {
 public:
  virtual void Paint() {}
};

class TWindow;
extern TWindow* wb_Window;
inline int wb_Count = 0;
extern THooks wb_Hooks;
