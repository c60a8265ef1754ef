/*
 * Feeds the input routers from State, Parts, Objects and a few plain fields, and keeps what they
 * call for the test to inspect afterwards. Simple commands become texts in Calls, while walks,
 * input events and skill reports go to typed lists of their own, so order can be compared only
 * within one list. Recorded commands leave State untouched; a test that needs their effect must
 * write it before the next input. The global hooks are set on construction and nulled on
 * destruction, so only one instance may live at a time.
 */
#pragma once
// The game as the input rules see it, faked: a state the tests set, the
// game's windows and HUD controls they register, the map objects they name, and a
// record of every call the routers make. Installed for the test's lifetime, with a
// notice sink that keeps the notices and their colours.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/GameNotice.h"
#include "shell/input/GameInput.h"
#include "shell/input/InputRules.h"
#include "ui/GameInputSink.h"

struct TFakeInputGame final : IGameInput {
  TFakeInputGame() {
    SetUiGame(this);
    SetGameInput(this);
    SetGameInputSink(&InputRules());
    // Text and colour are pushed together, so Notices[i] and Colours[i] belong to the same notice;
    // clear both lists or neither.
    SetNoticeSink({[this](const std::string& text, int colour) {
                     Notices.push_back(text);
                     Colours.push_back(colour);
                   },
                   nullptr});
  }
  ~TFakeInputGame() override {
    SetUiGame(nullptr);
    SetGameInput(nullptr);
    SetGameInputSink(nullptr);
    SetNoticeSink({});
  }

  int Scene = 0;
  uint16_t Map = 1000;
  TPoint Origin{};
  TUiInputState State;
  // The widgets are borrowed: the test owns them and must keep them alive while the routers can
  // still ask for them.
  std::map<std::pair<TUiPart, int>, Twb_GrBasic*> Parts;
  std::map<const TObject*, TUiMapObject> Objects;
  std::map<int, int32_t> UpperBar;  // button index -> bound function
  bool Crafting = false;            // CancelCrafting's answer
  bool HouseTakes = false;

  struct TWalk {
    TUiWalk How;
    int X, Y;
    // Lets a test compare whole lists of walks, with the kind and both coordinates having to
    // match.
    bool operator==(const TWalk&) const = default;
  };
  std::vector<TWalk> Walks;
  std::vector<std::string> Calls;
  std::vector<TUiInputEvent> SceneEvents;
  std::vector<TUiInputEvent> BattleEvents;
  std::vector<std::string> Notices;
  std::vector<int> Colours;
  std::vector<uint8_t> Reports;

  // Registering the same part and index again replaces the earlier widget; passing null makes the
  // part look absent.
  void Set(TUiPart part, Twb_GrBasic* w, int index = 0) { Parts[{part, index}] = w; }
  // The whole text must match, arguments included: after PageBars(33), "page 33" is found but
  // "page" is not.
  bool Called(const std::string& call) const {
    for (const std::string& c : Calls)
      if (c == call) return true;
    return false;
  }

  int SceneKind() const override { return Scene; }
  uint16_t MapNo() const override { return Map; }
  TPoint ViewOrigin() const override { return Origin; }
  void SetActionTimerRunning(bool on) override { Calls.push_back(on ? "timer on" : "timer off"); }
  void ReportSkillAction(uint8_t state) override { Reports.push_back(state); }
  void EndWork() override { Calls.push_back("end work"); }
  void BindShortcutItem(uint8_t slot) override { Calls.push_back("bind " + std::to_string(slot)); }
  TUiInputState InputState() const override { return State; }
  // Looks up with find, as operator[] would insert an entry and cannot be used in a const method;
  // an unregistered part gives null.
  Twb_GrBasic* GamePart(TUiPart part, int index) const override {
    auto it = Parts.find({part, index});
    return it == Parts.end() ? nullptr : it->second;
  }
  // A button without an entry answers 0, the same as one bound to 0.
  int32_t UpperBarFunction(int index) const override {
    auto it = UpperBar.find(index);
    return it == UpperBar.end() ? 0 : it->second;
  }
  // The event is copied into the list, so it stays readable after the caller's own is gone.
  void SceneModeInput(const TUiInputEvent& e) override { SceneEvents.push_back(e); }
  void BattleInput(const TUiInputEvent& e) override { BattleEvents.push_back(e); }
  void BattleSkillHotkey(uint16_t key, bool use) override {
    Calls.push_back((use ? "use skill " : "choose skill ") + std::to_string(key));
  }
  // An object that the test did not list, or null, counts as None.
  TUiMapObject MapObjectKind(const TObject* o) const override {
    auto it = Objects.find(o);
    return it == Objects.end() ? TUiMapObject::None : it->second;
  }
  void BeginCarry(TObject*) override { Calls.push_back("carry"); }
  void SelectNpc(TObject*) override { Calls.push_back("select npc"); }
  void ClickMapObject(TObject*) override { Calls.push_back("click object"); }
  void PressFigure(TObject*) override { Calls.push_back("press figure"); }
  void RightClickMapObject(TObject*) override { Calls.push_back("right click object"); }
  void MapObjectDblClick(TObject*) override { Calls.push_back("double click object"); }
  // Leaves no trace and ignores the position; the answer is HouseTakes alone.
  bool HouseTakesPress(TShiftState, int, int) override { return HouseTakes; }
  void Walk(TUiWalk how, int x, int y) override { Walks.push_back({how, x, y}); }
  void StopOwnFigure() override { Calls.push_back("stop figure"); }
  void StopWorkByPress(uint8_t slot) override { Calls.push_back("stop work " + std::to_string(slot)); }
  void SetGardenPracticeDone() override { Calls.push_back("garden done"); }
  // The call is recorded whatever the answer, and Crafting is not cleared, so a second call gets
  // the same answer until the test changes it.
  bool CancelCrafting(int32_t) override {
    Calls.push_back("cancel crafting");
    return Crafting;
  }
  void EscapeKey() override { Calls.push_back("escape"); }
  void ResetWorldMapPage() override { Calls.push_back("world map page"); }
  void ArmLeap() override { Calls.push_back("arm leap"); }
  void ClearChat() override { Calls.push_back("clear chat"); }
  void PageBars(uint16_t key) override { Calls.push_back("page " + std::to_string(key)); }
  void GMWatchFight(uint32_t target) override { Calls.push_back("watch " + std::to_string(target)); }
  void GMToggleGroundTransparency() override { Calls.push_back("transparency"); }
  // The time is left out of the text, which keeps the expected string the same from run to run.
  void WriteScreenshotSideFile(const std::string& file, int mode, TDateTime) override {
    Calls.push_back("side file " + std::to_string(mode) + " " + file);
  }
  // The rectangle is not recorded; look 12 at (3, 4) gives "sprite 12 at 3,4".
  void DrawNpcSprite(int x, int y, uint16_t look, const TRect&) override {
    Calls.push_back("sprite " + std::to_string(look) + " at " + std::to_string(x) + "," + std::to_string(y));
  }
};
