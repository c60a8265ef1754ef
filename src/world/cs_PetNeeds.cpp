// The own Q-pet's needs, its outings and what pets say.
#include <array>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FindPath.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/requests/PetsRequests.h"
#include "platform/Random.h"
#include "text/Chinese.h"
#include "world/Man.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"
#include "world/cs_Pet.h"
#include "world/WorldState.h"

namespace {

using TRow = std::array<const char*, 7>;
// The rows are chosen by GetTalkLine: 0 for emotion 2, 1 as the default, 2 for emotion 4, 3 for
// emotion 3, 4 sick, 5 hungry. Row 6 is different: its columns are the species 52001..52007 of
// other players' pets. Each row needs all seven entries, as a missing one would be a null pointer
// turned into a string.
constexpr std::array<TRow, 7> kLines = {{
    {"你好！你好！", "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。", "祝~~世界和平~~~", "主人！我好喜欢你！",
     "能做你的Q宝，真的好幸福喔！", "主人！主人！我爱你唷！"},
    {"我是最Q的Q宝，要多多爱护我喔！", "你在看我水汪汪的大眼睛吗？", "我看起来可爱吗？", "好困喔", "好想出去玩！",
     "偷偷..睡一下…….", "有没有刺激的事情发生？"},
    {"呜~~呜~~呜~~主人都欺负我！", "今天的天空，看起来特别blue！", "为什么要这样伤害我的心？", "我的主人一点都不了解我。",
     "呜………主人都不让我出去玩！", "唉~~我心里的忧郁，主人都不明白。", "!@#$%^&*"},
    {"看什么！想PK吗？", "不要摸我！我会咬人！", "气死我！吼~~吼~~吼~~~~", "如果想讨打，你可以再靠近我。",
     "做你的Q宝真的有够悲哀的~~~", "还吵！小心我咬你喔！", "!@#$%^&*"},
    {"我病了！我觉得好难过喔！", "我的头晕晕的！不想吃东西！", "我觉得好累！主人我们可不可以休息一下？",
     "呜~~~都是主人没照顾好我，害我生病了！", "不要跟我说话,我不舒服", "医生呢? 医生在那里", "!@#$%^&*"},
    {"我好饿！我好饿！", "我好几餐没吃了！", "咕噜~~咕噜~~Q宝饿饿….", "主人！我们什么时候可以吃饭？",
     "吼~~给我食物，不然咬你！", "主人大大，你今天还没喂我喔！", "主人，我还不算胖，为什么不给我吃呢？"},
    {"？？？", "呀～呀～呀～", "汪！汪！汪！", "沙..沙..沙...", "吼！！！", "叽！吱！叽！", "嘶～嘶～嘶～"},
}};
// Species 52011..52019 in order. 52008..52010 are in neither table and stay silent.
constexpr std::array<const char*, 9> kLaterSpecies = {"呼～呼～呼", "呼噜.. 呼噜..", "吼！！！", "吼！！！", "嗷！嗷！嗷！ ",
                                                      "? ? ?",      "呦～呦～呦",     "咩..咩..咩...", "沙..沙..沙..."};

// The talk bubble's height above the pet, by species 52001..52019.
constexpr std::array<int16_t, 19> kTalkDY = {-110, -108, -88,  -55,  -108, -98,  -78,  -110, -110, -110,
                                            -130, -110, -110, -88,  -110, -110, -110, -110, -78};

// The outing's path finder: a window of cells over the visible map.
Twb_FindPath& OutingPath(int32_t Width, int32_t Height) {
  // One finder is shared by all pets and keeps its cells between calls, so a caller must fill the
  // whole grid before searching. It is resized only when the grid size changes, as between the
  // tile map and an element scene.
  static Twb_FindPath path;
  if (path.Width != Width || path.Height != Height) {
    path.SetSize(Width, Height);
    path.SetMaxSteps(Width * Height);
  }
  return path;
}

// Rounds down where plain division rounds toward zero: -1 over 16 gives -1 and -17 gives -2.
// Without it the cells on both sides of zero would merge into one. The divisor must be positive.
int32_t FloorDiv(int32_t a, int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

// ---- Needs ----

void Tcs_Pet::PostMessage(const std::string& Text, int Type) {
  const int channel = Type == 0 ? 11 : Type == 1 ? 14 : 10;
  AddNoticeChatLine("<Q宝讯息>" + Text, channel, true, -1);
}

void Tcs_Pet::UpdateNeeds() {
  Twb_Role* role = wb_Role1;
  if (!IsOwn() || !role) return;
  // However long the gap was, one round is applied and the clock set to now; missed intervals are
  // not made up.
  if (wb_NowTime - FLastNeedsUpdate > FNeedsInterval) {
    if (!FTraining) {
      // Takes up to 2 points, testing before each, because the value is unsigned and would wrap
      // below zero: 1 becomes 0 and stays there.
      for (int i = 0; i < 2; ++i)
        if (role->GetPetSatiety() > 0) role->SetPetSatiety(static_cast<uint8_t>(role->GetPetSatiety() - 1));
    }
    // Not tied to training: a pet in training loses no satiety, but one already at 0 still loses
    // mood and tameness. A pet falling from 2 to 0 loses them in the same round.
    if (role->GetPetSatiety() == 0) {
      if (role->GetPetMood() > 0) role->SetPetMood(static_cast<uint8_t>(role->GetPetMood() - 1));
      if (role->GetPetTameness() > 0) role->SetPetTameness(static_cast<uint8_t>(role->GetPetTameness() - 1));
    }
    if (!FTraining) {
      const std::string& name = FPetName;
      const int satiety = role->GetPetSatiety();
      if (satiety <= 30) {
        AddNotice(name + "需要喂食......", 0);
        if (satiety == 0) PostMessage(name + "饿到快生病了!", 2);
      } else if (satiety <= 50) {
        PostMessage(name + "肚子饿了......", 1);
      }
      // Whole-number percent of a full 200: fatigue 119 gives 59 and no message, 120 gives 60, 180
      // gives 90, 199 gives 99. The bands therefore leave no gaps between them.
      const int percent = role->GetPetFatigue() * 100 / 200;
      if (percent >= 60 && percent <= 89) {
        PostMessage(name + "宠物看起来有点疲倦!", 1);
      } else if (percent >= 90 && percent <= 99) {
        PostMessage(name + "宠物看起来很累的样子", 1);
        AddNotice("宠物需要休息........  宠物需要休息........", 0);
      } else if (percent == 100) {
        PostMessage(name + "宠物累到快要生病!", 2);
      }
    }
    FLastNeedsUpdate = wb_NowTime;
  }
  // Worked out on every call, not once per interval, so a mood changed elsewhere shows at once. 24
  // gives emotion 3, 49 gives 4, 75 gives 0 and 76 gives 2; GetTalkLine picks its row from the
  // result.
  const int mood = role->GetPetMood();
  if (mood < 25) role->SetPetEmotion(3);
  else if (mood < 50) role->SetPetEmotion(4);
  else if (mood <= 75) role->SetPetEmotion(0);
  else if (mood <= 100) role->SetPetEmotion(2);
}

// ---- Outings ----

void Tcs_Pet::CheckOutingEnd() {
  // An errand the player sent lasts its work step (the errand's skill level and the
  // pet's speed); another outing its fixed time.
  bool errand = false;
  for (uint8_t f : FSkillFlags) errand = errand || f != 0;
  // A start stamp of 0 means that no outing is being timed. The cheap tests come first so that
  // WorkStepDone, which can restart a stop-watch, is reached only for the own pet's running
  // errand.
  if (FTraining || (!FOuting && !errand) || SessionValue(&TWorldState::wb_PetErrandStart) == 0 || !IsOwn() || !FOutingWatch) return;
  if (errand ? !WorkStepDone(SessionValue(&TWorldState::wb_PetErrandStart)) : wb_NowTime - SessionValue(&TWorldState::wb_PetErrandStart) <= kOutingMs) return;
  // Draw calls this every frame and nothing here ends the outing, so this wait is what keeps the
  // request from going out each frame. It is repeated every 3 s for as long as the conditions
  // hold.
  if (!FOutingWatch->IsElapsed(3000)) return;
  FOutingWatch->Start();  // the next request waits another 3 s
  FOutingEndSent = 1;
  if (wb_MsgSender) SendPetRequest34(*wb_MsgSender);
}

namespace {

// One outing step over a grid of Cell-pixel cells, Width x Height, whose blocked test
// is Blocked(column, row) in map cells; the pet is out of sight outside Low..High.
template <typename TBlocked>
void OutingStep(Tcs_Pet& Pet, int32_t X, int32_t Y, int32_t Cell, int32_t Width, int32_t Height, int32_t Low,
                int32_t High, TBlocked Blocked) {
  // The window starts at the cell holding the view's top left corner. Pet and target are turned
  // into window cells, and the origin is added back only for the Blocked test.
  const int32_t ox = wb_MapView ? FloorDiv(wb_MapView->FViewX, Cell) : 0;
  const int32_t oy = wb_MapView ? FloorDiv(wb_MapView->FViewY, Cell) : 0;
  const int32_t px = FloorDiv(Pet.FX, Cell) - ox, py = FloorDiv(Pet.FY, Cell) - oy;
  const int32_t tx = FloorDiv(X, Cell) - ox, ty = FloorDiv(Y, Cell) - oy;
  // Within a single cell there is nothing to search, so the pet goes straight to the point.
  if (px == tx && py == ty) return Pet.WalkTo(X, Y);
  // The same limits apply to columns and rows. Setting FGone also stops Tick from asking for
  // further steps.
  if (px < Low || py < Low || px > High || py > High) {
    Pet.FGone = 1;
    return;
  }
  // A target outside the window is out of sight as well.
  if (tx < 0 || ty < 0 || tx >= Width || ty >= Height) {
    Pet.FGone = 1;
    return;
  }
  Twb_FindPath& path = OutingPath(Width, Height);
  // Refilled on every step, since the window moves with the view and the finder may hold another
  // pet's cells. -1 marks a blocked cell, which the target test below relies on.
  for (int32_t r = 0; r < Height; ++r)
    for (int32_t c = 0; c < Width; ++c) path.SetCell(c, r, Blocked(ox + c, oy + r) ? -1 : 0);
  path.FindStraightPath(px, py, tx, ty);
  const int32_t straight = path.PathCount;
  // The straight path may stop short at an obstacle, so it counts as complete only if its last
  // cell is the target. An empty path gives the pet's own cell, which keeps the index valid.
  const TPoint last = straight > 0 ? path.Path[static_cast<size_t>(straight - 1)] : TPoint{px, py};
  if (straight > 0 && last.X == tx && last.Y == ty) return Pet.WalkTo(X, Y);
  // A blocked target ends the visible walk; with at least two cells of straight path the pet still
  // sets off toward it.
  if (path.GetCell(tx, ty) == -1) {
    Pet.FGone = 1;
    if (straight >= 2) Pet.WalkTo(X, Y);
    return;
  }
  // The full search runs only when the straight line fails and the target is free. If it fails too
  // and the straight part is shorter than two cells, the pet stands and Tick tries again.
  if (path.FindPath(px, py, tx, ty)) {
    path.BuildTurnList();
    Pet.WalkTo(X, Y);
  } else if (straight >= 2) {
    Pet.WalkTo(X, Y);
  }
}

}  // namespace

// 51 by 39 cells of 16 pixels cover 816 x 624 pixels from the view's corner. Without a ground
// nothing counts as blocked.
void Tcs_Pet::PathOnTileMap(int32_t X, int32_t Y) {
  OutingStep(*this, X, Y, 16, 51, 39, 3, 19, [](int32_t c, int32_t r) { return wb_TileGround && wb_TileGround->IsBlocked(c, r); });
}

// 41 by 31 cells of 20 pixels, 820 x 620 in all. This ground takes the row first, the reverse of
// the tile map, so the lambda swaps its arguments.
void Tcs_Pet::PathInScene(int32_t X, int32_t Y) {
  OutingStep(*this, X, Y, 20, 41, 31, 3, 15,
             [](int32_t c, int32_t r) { return wb_ElementGround && wb_ElementGround->IsBlocked(r, c); });
}

// ---- Talk ----

std::string Tcs_Pet::GetTalkLine() const {
  if (IsOwn() && wb_Role1) {
    const Twb_Role& role = *wb_Role1;
    // The first match wins: sickness hides hunger, and hunger below 50 hides the mood. Emotion 0
    // matches nothing and keeps row 1.
    int row = 1;
    if (role.GetPetSick()) row = 4;
    else if (role.GetPetSatiety() < 50) row = 5;
    else if (role.GetPetEmotion() == 2) row = 0;
    else if (role.GetPetEmotion() == 3) row = 3;
    else if (role.GetPetEmotion() == 4) row = 2;
    return kLines[static_cast<size_t>(row)][static_cast<size_t>(Random(7))];
  }
  // Signed, so that species 0 gives a negative index and falls through to the empty line, on which
  // Clicked says nothing.
  const int32_t k = static_cast<int32_t>(FKind) - 52001;
  if (k >= 0 && k <= 6) return kLines[6][static_cast<size_t>(k)];
  if (k >= 10 && k <= 18) return kLaterSpecies[static_cast<size_t>(k - 10)];
  return {};
}

void Tcs_Pet::Clicked() {
  if (FOwner && (FOwner->FOnCartId != 0 || FOwner->FOnShip != 0)) return;
  const std::string line = GetTalkLine();
  if (!line.empty()) Say(line);
}

// A new line replaces the one showing and starts its 2 s afresh. An unknown species gets the
// height -110.
void Tcs_Pet::Say(const std::string& Text) {
  FTalkDX = -53;
  FTalkDY = FKind >= 52001 && FKind <= 52019 ? kTalkDY[FKind - 52001] : -110;
  FTalking = 1;
  FTalkStart = wb_NowTime;
  FTalkText = Text;
}

void Tcs_Pet::DrawTalk(int32_t ViewX, int32_t ViewY) {
  TDirectDrawSurface* back = GameBackBuffer();
  const int32_t sx = FX - ViewX, sy = FY - ViewY;
  if (FShowReturn && IsOwn()) {
    const uint32_t elapsed = wb_NowTime - FReturnTime;
    // The face ends here by time, not in Tick, so its mark stays set until the next draw after the
    // 15 s.
    if (elapsed >= kReturnFaceMs) {
      FShowReturn = 0;
    } else {
      if (wb_CachePicDB && wb_ScreenPic) {
        FReturnFacePic = wb_CachePicDB->GetPictureNo(FReturnHappy ? "ptface1" : "ptface2");
        // Four frames of 200 ms, each 88 pixels wide in one strip: 500 ms gives frame 2, cut from
        // 176 to 264.
        const int f = static_cast<int>(elapsed / 200 % 4);
        wb_CachePicDB->DrawToPlainPicRect(FReturnFacePic, *wb_ScreenPic, sx - 50, sy - 125,
                                          TRect{f * 88, 0, f * 88 + 88, 88}, true);
      }
      // Drawn only when the elapsed milliseconds are even, so the line flickers from frame to
      // frame while the face stays steady.
      if (elapsed % 2 == 0 && back && wb_Chinese)
        wb_Chinese->DrawText(sx - 65, sy - 145, 1, *back,
                             FReturnHappy ? "Q宝回来了精神看起来很不错" : "Q宝回来了精神看起来不是很好!", 18, 128, 0,
                             0xFFFF, 0);
    }
  }
  // Reached for every pet, own or not, and independent of the return face, so both can show
  // together.
  if (FTalkText.empty() || !back || !wb_Chinese) return;
  const int left = FX + FTalkDX - ViewX, top = FY + FTalkDY - ViewY;
  wb_Chinese->DrawText(left + 10, top + 8, 1, *back, FPetName, 18, 128, 0, 0x07FF, 0);
  wb_Chinese->DrawText(left + 6, top + 26, 1, *back, FTalkText, 18, 168, 0, 0xFFFF, 0);
}
