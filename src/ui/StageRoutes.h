#pragma once
// What the window stack asks of the stage: whether the stage exists and takes input,
// the intro's change to the login on the first key or click, Alt+F4, the notice
// ticker drawn over every window, and the map view's scroll by arrow key. The game installs its routes at start-up;
// without them (or while no stage exists) the stack takes no input.
class IStageRoutes {
 public:
  virtual ~IStageRoutes() = default;
  // A stage controller exists.
  virtual bool StagePresent() const = 0;
  virtual bool InputBlocked() const = 0;
  virtual bool ShowsIntro() const = 0;
  // The game stage (the world runs) is the current stage.
  virtual bool InGameStage() const { return false; }
  // The intro gives way to the login.
  virtual void LeaveIntro() = 0;
  virtual void NoteAltF4() = 0;
  virtual void DrawTickerOnTop() = 0;
};

// The installed routes (not owned), or null.
IStageRoutes* StageRoutes();
// Installs the routes; returns the previous ones.
IStageRoutes* SetStageRoutes(IStageRoutes* routes);
// The installed routes while a stage exists; null otherwise.
IStageRoutes* PresentStageRoutes();
