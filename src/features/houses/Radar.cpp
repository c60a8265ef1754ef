/*
 * Handles the server's survey, level and worker messages and runs the two windows they open. A
 * survey fills the radar's level, area and clocks and then shows it; from there Paint drives
 * everything, moving the sweep, the blinking, the beeps and the button states on by comparing
 * stored times with the clock. Later level messages only change FLevel, which the next paint picks
 * up. The worker message fills the area's worker slots and the permit window's names, and
 * authorising hands the pick over to the cursor's click action.
 */
#include "features/houses/Radar.h"

#include <array>

#include "engine/sound/SoundForm.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/OrgWindowParts.h"
#include "net/PayloadReader.h"
#include "net/requests/GuardedRequests.h"
#include "engine/util/WireBytes.h"
#include "net/requests/StallRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/PlayerManager.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/houses/HousesState.h"

namespace {

constexpr uint8_t kRadarApply = 1, kRadarCancel = 2;
// Equal to the radar's own height, so the buttons start right below its face.
constexpr int32_t kRadarButtonTop = 102;
constexpr uint8_t kRadarPickCursor = 6;

// Where the direction cell of each direction 1..8 shows on the face.
constexpr std::array<std::array<int32_t, 2>, 8> kRadarCellOffsets = {
    {{28, 7}, {55, 5}, {55, 29}, {55, 56}, {30, 54}, {4, 56}, {4, 29}, {4, 5}}};

// Levels 0..5: the nearer, the faster.
constexpr std::array<Twix_Radar::TLevelLook, 6> kRadarLooks = {{{"radarR", 50, "radars1", 80},
                                                                 {"radarR", 80, "radars1", 400},
                                                                 {"radarY", 160, "radars2", 800},
                                                                 {"radarY", 200, "radars3", 1000},
                                                                 {"radarG", 280, "radars4", 1500},
                                                                 {"radarG", 330, "radars5", 2000}}};

// The picture of a key in its "_s" form while texts show simplified.
int32_t RadarButtonPicture(const std::string& Key) {
  return WidgetPaint().PictureNo(IsSimplifiedChinese(false) ? Key + "_s" : Key);
}

// The cast appends the action as one raw byte after the area, not as a digit.
void SendRadarAction(uint16_t Area, uint8_t Action) {
  GameContext().Send(SendRadarMsg, WordToBytes(Area) + static_cast<char>(Action));
}

}  // namespace

// ---- The radar ----

const Twix_Radar::TLevelLook& Twix_Radar::LookOf(uint8_t Level) { return kRadarLooks[Level < 6 ? Level : 5]; }

// Returns a reference so the sink can be replaced. An empty function mutes the radar, as Paint
// tests it before calling.
Twix_Radar::TSoundSink& Twix_Radar::SoundSink() {
  static TSoundSink sink = [](const std::string& Name, bool SkipRepeat) { PlaySoundEffect(Name, SkipRepeat); };
  return sink;
}

Twix_Radar::Twix_Radar() {
  SetBounds(690, 344, 101, 102);
  IWidgetPaint& p = WidgetPaint();
  FBack = Picture = p.PictureNo("radar");
  FDirections = p.PictureNo("radar01");
  FUnApp = p.PictureNo("UnApp");
  FUnCan = p.PictureNo("UnCan");
  // The order red, yellow, green is fixed by the index DrawBlink picks.
  FBlinkPictures[0] = p.PictureNo("radarR");
  FBlinkPictures[1] = p.PictureNo("radarY");
  FBlinkPictures[2] = p.PictureNo("radarG");
  const auto button = [this](const std::string& Key, int32_t X, std::function<void()> Action) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, kRadarButtonTop, 40, 20);
    b->Picture = RadarButtonPicture(Key);
    b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
    // Paint decides which buttons show, so they start hidden, as does the radar until
    // SetDirection.
    b->SetVisible(false);
    return b;
  };
  FApply = button("AppRes", 0, [this] { Apply(); });
  FCancel = button("CanSer", 60, [this] { CancelSearch(); });
  SetVisible(false);
}

Twix_Radar::~Twix_Radar() {
  ForgetSessionSlot(&THousesState::wb_Radar, this);
}

void Twix_Radar::SetDirection(uint8_t Direction) {
  const int32_t n = Direction;
  // Cell 0 of the strip is the idle picture of the sweep, so direction n starts at n * 41:
  // direction 3 cuts x 123 to 164 and shows at offset 55, 29.
  FCell = TRect{kCell * n, 0, kCell * n + kCell, kCell};
  // The offsets start at direction 1, hence the minus one. A direction outside 1..8 falls back to
  // the first entry, which keeps the index within the table.
  const auto& at = kRadarCellOffsets[static_cast<size_t>((n >= 1 && n <= 8 ? n : 1) - 1)];
  FCellX = at[0];
  FCellY = at[1];
  SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->ShowForm(this, true);
  // Hidden until Paint has looked at the level, so buttons from an earlier survey's state do not
  // linger.
  FApply->SetVisible(false);
  FCancel->SetVisible(false);
}

// Only sends the request; the radar stays open until something calls Close.
void Twix_Radar::Apply() { SendRadarAction(FArea, kRadarApply); }

void Twix_Radar::CancelSearch() { SendRadarAction(FArea, kRadarCancel); }

void Twix_Radar::Close() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &THousesState::wb_Radar);
}

void Twix_Radar::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBack, Left, Top, true);
  // Off the area a flat picture stands in for the button, which is hidden so that it cannot be
  // pressed.
  if (FLevel != 0) {
    p.DrawPicture(FUnApp, Left, Top + kRadarButtonTop, true);
    FApply->SetVisible(false);
  } else {
    FApply->SetVisible(true);
  }
  // Both conditions are needed for the lock: at level 3, 100 seconds after the survey, cancel is
  // greyed, while at level 0 it is offered straight away.
  if (!TimePassed(FSurveyTime, kCancelLockMs) && FLevel != 0) {
    p.DrawPicture(FUnCan, Left + 60, Top + kRadarButtonTop, true);
    FCancel->SetVisible(false);
  } else {
    FCancel->SetVisible(true);
  }
  // Twelve steps of at least 400 ms make a sweep of about 4.8 seconds or more, as each step is
  // timed from the paint that noticed the last one.
  if (FSteps < kSweepSteps) {
    p.DrawPictureRect(FDirections, Left + 29, Top + 31, TRect{0, 0, kCell, kCell}, true);
    if (TimePassed(FStepTime, kStepMs)) {
      // Moving the sound clock along with the sweep makes the first beep wait a full gap after the
      // last step, 2000 ms at level 5. FStepTime goes on as the blink clock afterwards.
      FStepTime = FSoundTime = wb_NowTime;
      ++FSteps;
      // Drawn only in the paint that completes a step, so the direction flashes briefly over the
      // idle cell.
      p.DrawPictureRect(FDirections, Left + FCellX, Top + FCellY, FCell, true);
    }
    // No blinking and no beeps until the sweep is done.
    return;
  }
  const TLevelLook& look = LookOf(FLevel);
  DrawBlink(look);
  if (TimePassed(FSoundTime, look.SoundGapMs)) {
    FSoundTime = wb_NowTime;
    // On the area the beep is never skipped, however close the last one was.
    if (SoundSink()) SoundSink()(look.Sound, FLevel != 0);
  }
}

// Moves on at most one frame per paint, however late the paint comes, and wraps from frame 5 to 0.
// At level 0 a full round takes about 6 * 50 = 300 ms.
void Twix_Radar::DrawBlink(const TLevelLook& Look) {
  if (TimePassed(FStepTime, Look.BlinkMs)) {
    FStepTime = wb_NowTime;
    FFrame = static_cast<uint8_t>((FFrame + 1) % kBlinkFrames);
  }
  // Made a string so that the comparisons below test the text and not the pointers.
  const std::string key = Look.Picture;
  const int32_t picture = FBlinkPictures[key == "radarR" ? 0 : key == "radarY" ? 1 : 2];
  // The frames lie side by side in one picture; frame 2 cuts x 186 to 279.
  const int32_t x = kStripWidth * FFrame;
  WidgetPaint().DrawPictureRect(picture, Left + 4, Top + 4, TRect{x, 0, x + kStripWidth, kStripHeight}, true);
}

// A radar that tracks another area stays open.
void CloseRadarForArea(uint16_t Area) {
  if (SessionSlot(&THousesState::wb_Radar) && SessionSlot(&THousesState::wb_Radar)->FArea == Area) SessionSlot(&THousesState::wb_Radar)->Close();
}

// ---- The permit window ----

Twix_PermitWorkerForm::Twix_PermitWorkerForm() {
  SetBounds(300, 200, 238, 200);
  SetBorderWidth(8);
  FBack = Picture = WidgetPaint().PictureNo("add003");
  // The children stand against the window's corner, not its client area.
  FAuthorise = OrgButton<Twb_Button>(this, "home03", true, 88 - 8, 158 - 8, 48, 20, [this] { Authorise(); });
  FClose = OrgButton<Twb_Button>(this, "cls002", false, 205 - 8, 0 - 8, 16, 16, [this] { Close(); });
  SetVisible(false);
}

Twix_PermitWorkerForm::~Twix_PermitWorkerForm() {
  ForgetSessionSlot(&THousesState::wb_PermitWorkerForm, this);
}

void Twix_PermitWorkerForm::Open() { ShowOrgWindowModal(this); }

void Twix_PermitWorkerForm::Authorise() {
  if (OwnInParty()) {
    AddNotice("组队中 无法授权", 0);
  } else if (wb_Cursor) {
    // Copied because the window closes at the end of this method, while the click comes later; the
    // handler must not reach back into the window.
    const uint16_t area = FArea;
    wb_Cursor->SetKind(kRadarPickCursor);
    wb_Cursor->SetClickAction([area](TMouseButton, TShiftState) {
      // The hovered target is read at the moment of the click, not when the cursor was set.
      if (SessionSlot(&TWorldState::wb_HighLevelSkill) && wb_MenuHandler) SessionSlot(&TWorldState::wb_HighLevelSkill)->PermitWorker(wb_MenuHandler->Hover, area);
    });
  }
  Close();
}

void Twix_PermitWorkerForm::Close() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &THousesState::wb_PermitWorkerForm);
}

void Twix_PermitWorkerForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBack, Left, Top, true);
  p.DrawText(0, Left + 63, Top + 22, 1, "资源区授权人员", 15, 140, 0, 31, 0);
  // Names stand 33 pixels apart, the third at Top + 116. The width passed is 9 per byte of the
  // name, so 6 bytes give 54.
  for (size_t i = 0; i < FNames.size(); ++i)
    p.DrawText(0, Left + 30, Top + 50 + 33 * static_cast<int32_t>(i), 1, FNames[i], 15,
               9 * static_cast<int32_t>(FNames[i].size()), 0, 2113, 0);
}

// ---- The server's messages ----

void THousesState::OnResourceSurvey(TSessionContext& Ctx, TPayloadReader& R) {
  switch (R.U8("the result")) {
    case 1: {
      // The three fields are read in the order they arrive, before any check, so a dropped message
      // is still read in full.
      const uint8_t level = R.U8("the blink level");
      const uint8_t direction = R.U8("the direction");
      const uint16_t area = R.U16("the area");
      // The radar has six levels and eight directions; anything else would point it
      // at a cell and a look it does not have.
      if (level > 5 || direction < 1 || direction > 8) {
        WriteErrorLog("OnResourceSurvey: level " + std::to_string(level) + ", direction " +
                      std::to_string(direction) + " dropped");
        return;
      }
      TGameSession* session = Ctx.Session();
      if (!session) return;
      Twix_Radar& radar = session->Open(&THousesState::wb_Radar);
      // One time starts both the sweep's first step and the five-minute cancel lock.
      radar.FStepTime = radar.FSurveyTime = Ctx.Now();
      radar.FLevel = level;
      radar.FArea = area;
      // Comes last because it shows the radar, which by then must have its level and area.
      radar.SetDirection(direction);
      return;
    }
    case 2: AddNotice("已经没有资源可探勘了", 0); return;
    case 3: AddNotice("你目前的资源区已经有3个了 不能在探勘了", 0); return;
    default: return;
  }
}

void THousesState::OnRadarLevel(TSessionContext&, TPayloadReader& R) {
  // Read even when no radar is open, so the payload is consumed either way.
  const uint8_t level = R.U8("the blink level");
  if (!SessionSlot(&THousesState::wb_Radar)) return;
  if (level > 5) {
    WriteErrorLog("OnRadarLevel: level " + std::to_string(level) + " dropped");
    return;
  }
  // Changes the colour, speed, sound and buttons from the next paint on; the direction cell and
  // the sweep are left alone.
  SessionSlot(&THousesState::wb_Radar)->FLevel = level;
}

// The list replaces the area's four worker slots; a fifth id is not read.
void THousesState::OnWorkerPermit(TSessionContext& Ctx, TPayloadReader& R) {
  const uint16_t id = R.U16("the area");
  TOzm_ItemNpc* area =
      SessionSlot(&TWorldState::wb_ItemNpcManager) ? SessionSlot(&TWorldState::wb_ItemNpcManager)->GetByIndex(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(id, TOzm_ItemNpc::kResourceArea))
                        : nullptr;
  // Without a matching area there are no slots to fill, so the message is dropped before any
  // window opens.
  if (!area) {
    WriteErrorLog("OnWorkerPermit: no resource area " + std::to_string(id));
    return;
  }
  TGameSession* session = Ctx.Session();
  if (!session) return;
  Twix_PermitWorkerForm& form = session->Open(&THousesState::wb_PermitWorkerForm);
  form.FArea = id;
  form.FNames.clear();
  // Cleared first, so slots beyond the end of a shorter list read 0 and do not keep old workers.
  area->FWorkers.fill(0);
  for (int32_t& worker : area->FWorkers) {
    // Stops before an incomplete id; a list of two leaves the other slots at 0.
    if (R.Left() < 4) break;
    worker = static_cast<int32_t>(R.U32("the worker"));
    // An id whose player is not known still takes its slot but adds no name. Three ids with one
    // unknown fill three slots and list two names, so a name's place need not match its slot.
    if (const Twb_Player* p = KnownPlayer(worker)) form.FNames.push_back(p->GetName());
  }
  form.Open();
}
