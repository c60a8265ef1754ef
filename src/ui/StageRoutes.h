#pragma once
// What the window stack asks of the stage: whether the stage exists and takes input,
// the intro's change to the login on the first key or click, Alt+F4, the screen
// message lines drawn over every window, and the map view's scroll by arrow key. The game installs its routes at start-up;
// without them (or while no stage exists) the stack takes no input.
class IStageRoutes {
 public:
  virtual ~IStageRoutes() = default;
  // A stage controller exists.
  virtual bool StagePresent() const = 0;
  virtual bool InputBlocked() const = 0;
  virtual bool ShowsIntro() const = 0;
  // The intro gives way to the login.
  virtual void LeaveIntro() = 0;
  virtual void NoteAltF4() = 0;
  virtual void DrawScreenMessages() = 0;
  // An arrow key went down (Request 1 down, 2 right, 3 up, 4 left) or up (0): the map
  // view scrolls that way while the view-scrolling switch is on.
  virtual void ScrollMap(int Request) { (void)Request; }
};

// The installed routes (not owned), or null.
IStageRoutes* StageRoutes();
// Installs the routes; returns the previous ones.
IStageRoutes* SetStageRoutes(IStageRoutes* routes);
