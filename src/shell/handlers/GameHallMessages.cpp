// The small notices of the mixed game message (184) and the Chinese chess table: poison,
// art records, quiz answers, the placed objects' limits, castration, the pills' ends
// and value, the events' random wait and the refused item use; the game hall's tables,
// seats and people (32..42); and the moves, clocks and result of a chess game.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/KFManager.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/StitchQA.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "features/martial/StudyWugon.h"
#include "features/minigames/B_GoGame.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/minigames/TableGames.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/minigames/Tol_Poker.h"
#include "features/minigames/Wix_ChessMan.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "items/ListPopKit.h"
#include "net/PayloadReader.h"
#include "net/requests/GameHallRequests.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "scene/SmallGame.h"
#include "world/session/HandlerKit.h"
#include "shell/input/InputRules.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "ui/MessageForm.h"
#include "ui/UiGame.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "features/minigames/MinigamesState.h"
#include "shell/ShellState.h"

namespace {

using note_form::Notice;

uint16_t LastCommandItem() { return wb_CommandForm ? wb_CommandForm->FUseItemNo : 0; }

// One byte of result, its two words.
void OnYesNoNotice(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = static_cast<uint8_t>(r.CurrentSubCode());
  const bool yes = r.U8("the result") == 1;
  switch (sub) {
    case 2: return Notice(yes ? "抹施毒成功" : "抹施毒失败");
    case 6: return Notice(yes ? "武功记录成功" : "武功记录失败");
    case 97: return Notice(yes ? "答对了" : "答错了");
    default: return;
  }
}

// Quiz answers of the later banks: the words by the answer's byte; others say nothing.
void OnQuizAnswer(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = static_cast<uint8_t>(r.CurrentSubCode());
  const uint8_t v = r.U8("the answer");
  static const char* const kWords[] = {"答对了", "答错了", "有默契喔", "默契有待加强"};
  const uint8_t known = sub == 175 ? 4 : 2;
  if (v >= 1 && v <= known) Notice(kWords[v - 1]);
}

// The quiz events of the hall: 96 the pumpkin quiz (bank kind 3), 174 the lovers'
// quiz (5), 182 and 184 the two festival quizzes (6, 7); each payload is the question
// number and its code (kind 5: the slot itself).
void OnHallQuizQuestion(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = static_cast<uint8_t>(r.CurrentSubCode());
  const uint8_t kind = sub == 96 ? 3 : sub == 174 ? 5 : sub == 182 ? 6 : 7;
  OpenStitchQA(kind, r.Rest());
}

// The horse-rest value arrives offset by 60000.
void OnHorseRest(TStageContext&, TPayloadReader& r) {
  const uint32_t v = r.U32("the rest value");
  if (wb_Role1) wb_Role1->FHorseRest = v - 60000u;
}

void OnSandCastleCount(TStageContext&, TPayloadReader& r) {
  Notice("目前组织沙堡总数量：" + std::to_string(r.U32("the count")) + "个");
}

// A refused placing: the limit of what was just used, or the contest has not begun.
void OnPlaceRefused(TStageContext&, TPayloadReader& r) {
  if (r.U8("the reason") != 1) return Notice("比赛未开始");
  switch (LastCommandItem()) {
    case 44232: return Notice("只能同时种一株南瓜");
    case 58106: return Notice("只能同时堆一雪人");
    case 63012: return Notice("只能同时堆一沙堡");
    default: return;
  }
}

void OnSelfCastration(TStageContext&, TPayloadReader&) {
  Notice("自宫成功");
  if (wb_Role1) wb_Role1->FCastrated = 1;
}

void OnQuickPointEnded(TStageContext&, TPayloadReader&) { EndQuickPointSpending(); }

// The learning points a pill took back, named by the pill last used.
void OnPillEnded(TStageContext&, TPayloadReader& r) {
  const std::string n = std::to_string(r.U32("the points"));
  const char* pill = nullptr;
  switch (LastCommandItem()) {
    case 28165: pill = "你的生生造化丹消了"; break;
    case 28201: pill = "你的神佑丹消了"; break;
    case 63555: pill = "你的特级神佑丹消了"; break;
    default: return;
  }
  if (wb_MessageForm) wb_MessageForm->ShowMessage(pill + n + "学点");
}

// The pill's value and number for the battle scene's pill display.
void OnPillValue(TStageContext&, TPayloadReader& r) {
  const uint32_t value = r.U32("the pill value");
  const uint16_t number = r.U16("the pill number");
  TDZ* scene = wb_DZ;
  if (!scene) return;
  scene->FPill.Value = value;
  scene->FPill.Number = std::to_string(number);
  scene->FPill.Shown = 1;
  scene->FPill.Start = wb_NowTime;
}

// The random result the events waited for has come.
void OnRandomWaitEnded(TStageContext&, TPayloadReader& r) {
  if (r.U8("the switch") == 1 && wb_EventPack) wb_EventPack->FWaitRandom = 0;
}

// The server refused the item use the cursor began (1 in the golden PK time, 2 when
// its conditions are not met).
void OnItemUseRefused(TStageContext&, TPayloadReader& r) {
  const uint8_t reason = r.U8("the reason");
  if (wb_Cursor) TInputRules::WorkResult(*wb_Cursor, reason);
}

// The chess table: nothing while no game is open. A piece or point out of range
// loses its message.
bool ChessPiece(uint8_t n, bool orNone) { return (orNone && n == 0) || (n >= 1 && n <= TChessBoard::kPieces); }
bool ChessPoint(uint8_t p) { return p >= 1 && p <= TChessBoard::kPoints; }

void OnChessGame(TStageContext&, TPayloadReader& r) {
  Twix_ChessMan* chess = ChessManGame();
  if (!chess) return;
  switch (r.CurrentSubCode()) {
    case 70: {
      const uint8_t m = r.U8("the piece");
      const uint8_t f = r.U8("the from-point");
      const uint8_t t = r.U8("the to-point");
      const uint8_t x = r.AtEnd() ? 0 : r.U8("the captured piece");
      if (!ChessPiece(m, false) || !ChessPiece(x, true) || !ChessPoint(f) || !ChessPoint(t))
        return EngineLogError("chess: a move off the board dropped");
      return chess->ApplyOpponentMove(m, f, t, x);
    }
    case 71: return chess->SetLostNotice();
    case 72: return chess->OfferDraw();
    case 73: return chess->AnswerDraw(r.U8("the answer"));
    case 74: {
      const auto id = static_cast<int32_t>(r.U32("the character"));
      return chess->EndGame(id, r.U8("the reason"));
    }
    case 75: {
      const uint16_t s1 = r.U16("the first side's seconds");
      const uint8_t m1 = r.U8("the first side's moves");
      const uint16_t s2 = r.U16("the second side's seconds");
      const uint8_t m2 = r.U8("the second side's moves");
      return chess->SetClocks(s1, m1, s2, m2);
    }
    case 76: {
      const auto first = static_cast<int32_t>(r.U32("the first mover"));
      const uint32_t a = r.U32("seat 0's score");
      const uint32_t b = r.U32("seat 1's score");
      return chess->NewGame(first, a, b);
    }
    case 77: return chess->AskContinue();
    case 78: return chess->WarnCheck();
    default: return;
  }
}

// ---- The stone games (184/100-119, 198) ----
// A seat byte other than 1 or 2, and a point off the board, lose their message.

bool StoneSeat(TPayloadReader& r, const char* game, uint8_t& seat) {
  const uint8_t b = r.U8("the seat");
  if (b == 1 || b == 2) {
    seat = static_cast<uint8_t>(b - 1);
    return true;
  }
  EngineLogError(std::string(game) + ": a message of seat byte " + std::to_string(b) + " dropped");
  return false;
}

bool StonePoint(uint8_t x, uint8_t y, const char* game) {
  if (x < TB_StoneGame::kSize && y < TB_StoneGame::kSize) return true;
  EngineLogError(std::string(game) + ": a stone off the board dropped");
  return false;
}

void OnGoGameMessage(TStageContext&, TPayloadReader& r) {
  TB_GoGame* go = GoGame();
  if (!go) return;
  uint8_t seat = 0;
  switch (r.CurrentSubCode()) {
    case 100: {
      const uint8_t first = r.U8("the first mover");
      const uint32_t a = r.U32("the first seat's score");
      const uint32_t b = r.U32("the second seat's score");
      return go->StartRound(first, a, b);
    }
    case 101: {
      if (!StoneSeat(r, "Go", seat)) return;
      const uint8_t stone = r.U8("the stone");
      const uint8_t x = r.U8("the column");
      const uint8_t y = r.U8("the row");
      const uint16_t used = r.U16("the seconds used");
      if (StonePoint(x, y, "Go")) go->ApplyMove(seat, stone, x, y, used);
      return;
    }
    case 102: return go->RemoveCaptured(r.Rest());
    case 103:
      if (StoneSeat(r, "Go", seat)) go->PassReceived(static_cast<uint8_t>(seat + 1));
      return;
    case 104: {
      if (!StoneSeat(r, "Go", seat)) return;
      const uint8_t kind = r.U8("the request");
      const uint8_t answer = r.AtEnd() ? 0 : r.U8("the answer");
      return go->HandleRequest(seat, kind, answer);
    }
    case 105: return go->ShowGameOver();
    case 106: return go->SetKoPoint(r.Rest());
    default: return;
  }
}

void OnGoBangMessage(TStageContext&, TPayloadReader& r) {
  TB_GoBang* game = GoBangGame();
  if (!game) return;
  uint8_t seat = 0;
  switch (r.CurrentSubCode()) {
    case 110: {
      const uint8_t mode = r.U8("the start mode");
      const uint32_t a = r.U32("seat 0's score");
      const uint32_t b = r.U32("seat 1's score");
      return game->StartGame(mode, a, b);
    }
    case 111: {
      if (!StoneSeat(r, "five-in-a-row", seat)) return;
      const uint8_t colour = r.U8("the colour");
      const uint8_t x = r.U8("the column");
      const uint8_t y = r.U8("the row");
      const uint16_t used = r.U16("the seconds used");
      if (!StonePoint(x, y, "five-in-a-row")) return;
      game->ApplyMove(seat, x, y, colour);
      return game->SetMoverClock(seat, used);
    }
    case 112:
      if (StoneSeat(r, "five-in-a-row", seat)) game->GameOver(seat);
      return;
    case 113: {
      if (!StoneSeat(r, "five-in-a-row", seat)) return;
      const uint8_t action = r.U8("the action");
      const uint8_t answer = r.AtEnd() ? 0 : r.U8("the answer");
      return game->HandleStatus(seat, action, answer);
    }
    case 114: return game->ShowResult();
    default: return;
  }
}

// 184/198 ([game type][u32 character id][reason]): a player of a table game cannot go
// on. The game of that type hears it, also while it does not run (it still notes the
// player); each table game joins this list with its own line.
struct TPlayerGoneReceiver {
  uint8_t Type;
  void (*Receive)(const std::string& Payload);
};
// The kit tables hear the character (bytes 1-4) and the reason (byte 5).
template <void (*Receive)(uint32_t, uint8_t)>
void KitTablePlayerGone(const std::string& Payload) {
  uint32_t id = 0;
  for (int i = 4; i >= 1; --i) id = id << 8 | static_cast<uint8_t>(Payload[static_cast<size_t>(i)]);
  Receive(id, static_cast<uint8_t>(Payload[5]));
}
constexpr TPlayerGoneReceiver kPlayerGoneReceivers[] = {
    {1, &TB_GoGame::PlayerCannotGoOn},
    {2, &Twix_ChessMan::PlayerLeft},
    {4, &TB_GoBang::PlayerLeft},
    {5, &KitTablePlayerGone<&TTol_ChessMJ::OnPlayerGone>},
    {6, &KitTablePlayerGone<&TTol_Poker::OnPlayerGone>},
};

void OnPlayerCannotGoOn(TStageContext&, TPayloadReader& r) {
  const std::string payload = r.Bytes(6, "the game type, the character and the reason");
  const auto type = static_cast<uint8_t>(payload[0]);
  for (const TPlayerGoneReceiver& g : kPlayerGoneReceivers)
    if (g.Type == type) return g.Receive(payload);
}

constexpr uint16_t kRideMap = 3345;
constexpr uint16_t kRideMark = 10102;

// A mark code shown over a character on the map; 0 hides it, except on the ride map.
void ShowStateMark(Twb_Man& man, uint16_t code) {
  if (code == 41107 || code == 41109 || code == 41111) man.FStateMarkTime = wb_NowTime;
  const uint16_t map = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  if (code == 0 && map == kRideMap) code = kRideMark;
  man.FStateMarkShown = code != 0 ? 1 : 0;
  man.FStateMarkCode = code;
}

// State marks of characters; a record for the own character with the flag 1 is a guess
// whose wrong answer shows after five seconds and ends the list.
void OnStateMarkAndGuess(TStageContext&, TPayloadReader& r) {
  constexpr uint32_t kGuessWait = 5000;
  while (r.Has(6)) {
    const auto id = static_cast<int32_t>(r.U32("the character id"));
    const uint16_t code = MarkCodeOf(r.U16("the state value"));
    const uint8_t flag = r.Left() == 1 ? r.U8("the flag") : 0;
    if (IsOwnRoleId(id) && flag == 1) {
      SessionValue(&TShellState::wb_PendingMarkCode) = code;
      if (wb_Cursor)
        wb_Cursor->StartTimedAction(kGuessWait, [id] {
          if (Twb_Man* own = handlers::ManOnMap(id)) ShowStateMark(*own, SessionValue(&TShellState::wb_PendingMarkCode));
          Notice("猜错了");
        });
      return;
    }
    if (IsOwnRoleId(id) && wb_ControlForm) {
      wb_ControlForm->FMarkCode = code;
      wb_ControlForm->FMarkChanged = 1;
    }
    if (Twb_Man* man = handlers::ManOnMap(id)) ShowStateMark(*man, code);
  }
}

// The practice cursor of the carrying kinds; then the cursor's time stamp and the chat.
void OnPracticeCursor(TStageContext&, TPayloadReader&) {
  Twb_Cursor* cursor = wb_Cursor;
  if (!cursor) return;
  const std::string file = "cursor\\cur50_02.ani";
  switch (cursor->Kind) {
    case 47:
    case 67: cursor->UseCursorFile(2, cursor->Kind, file); break;
    case 65:
      cursor->CursorMode = 2;
      cursor->UseCursorFile(2, 65, file);
      break;
    default: break;
  }
  cursor->StartTime = wb_NowTime;
  if (wb_ControlForm && wb_ControlForm->Visible) UiGame().FocusChatEditor();
}

// A practice broken by an attack: the cursor and the scene's action are dropped.
void OnPracticeBroken(TStageContext&, TPayloadReader&) {
  Notice("修练武学秘笈时，被PK走火入魔");
  if (wb_Cursor) wb_Cursor->Reset();
  if (wb_SceneCtrl) wb_SceneCtrl->FTimedAction = 0;
}

// The pill's timer starts: the pill cursor takes over.
void OnPillTimer171(TStageContext&, TPayloadReader&) {
  if (wb_CommandForm) wb_CommandForm->FPillTime = wb_NowTime;
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(11);
  wb_Cursor->SetActionMode(1);
}

// An item changes its value word (a charged item used up, a weapon worn).
void OnItemValue(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t old = r.U16("the old value");
  const uint8_t tag = r.U8("the tag");
  r.Skip(2, "the unread word");
  const uint16_t now = r.U16("the new value");
  if (wb_Role1) wb_Role1->SetItemValue(item, old, now, tag);
}

// The martial-art records: a list opens the record window; none is said.
void OnArtRecords(TStageContext&, TPayloadReader& r) { TOzm_RecordWugon::OpenWithRecord(r.Rest()); }

// Practice of a recorded art: only an art the player has changes.
void OnArtPractice(TStageContext&, TPayloadReader& r) {
  const uint16_t art = r.U16("the art");
  const uint16_t level = r.U16("the level");
  const uint32_t practice = r.U32("the practice");
  Twb_Role* role = wb_Role1;
  if (!role) return;
  bool known = false;
  for (const TRoleArtRecord& a : role->FArts) known = known || a.ArtNo == art;
  if (known) role->SetArtRecord(art, level, practice);
  const std::string name = wb_KFManager ? wb_KFManager->GetArtName(art, 0) : std::string();
  Notice("修练「" + name + "」，等级：" + std::to_string(level) + "，熟练度：" + std::to_string(practice));
}

// A bag entry in use (state 0) or bound to the item bar (state 20) is freed.
void FreeBagEntry(uint16_t item, uint16_t value, uint8_t tag) {
  if (wb_Role1 && !wb_Role1->RemoveBagItem(item, value, 0, tag)) wb_Role1->RemoveBagItem(item, value, 20, tag);
}

// The grill: meat put on it, meat done, and the fire and grill placed.
void OnGrillItem(TStageContext&, TPayloadReader& r) {
  const auto sub = static_cast<uint8_t>(r.CurrentSubCode());
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  if (sub == 29) {
    Notice(listpop::ItemName(item) + "已经置入烤肉架");
    return FreeBagEntry(item, value, tag);
  }
  if (wb_CommandForm && wb_CommandForm->FUseItemNo != item) {
    Notice("香喷喷，热腾腾的" + listpop::ItemName(item) + "，好烫哦！趁热吃吧！");
    wb_CommandForm->FUseItemNo = item;
  }
  if (wb_Role1) wb_Role1->AddBagItem(item, value, 0, tag);
}

void OnFirePlaced(TStageContext&, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  const bool done = r.U8("the result") == 1;
  constexpr uint16_t kCampfire = 45028, kGrill = 45029;
  if (kind == 1) {
    if (done) FreeBagEntry(kCampfire, 0, 200);
    else Notice("造营火数量客满，请稍待...");
  } else if (kind == 2) {
    if (done) FreeBagEntry(kGrill, 0, 200);
    else Notice("放置烤肉架失败");
  }
}

// ---- The game hall (184/32..42): the hall window mirrors the server's answers ----
// Without a hall only the refusal and join notes show; a message for another game
// type than the hall's changes nothing.

TOzm_Casino* HallOfType(uint8_t type) {
  TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino);
  return hall && hall->FType == type ? hall : nullptr;
}

// The first page after the game-type pop-up makes the hall, with the type it chose.
// A page that no choice asked for makes none: a hall of no game would stand empty over
// the map, its records read with no seats. Nor does a page make one over a battle.
void OnTableList(TStageContext&, TPayloadReader& r) {
  if (!SessionSlot(&TMinigamesState::wb_Casino)) {
    if (!wb_GameSession) return;
    uint8_t& chosen = CasinoChosenType();
    const uint8_t type = chosen;
    chosen = 0;
    const bool battle = wb_SceneCtrl && wb_SceneCtrl->FSceneKind == 2;
    if (type == 0 || battle) {
      if (wb_Log)
        wb_Log->WriteLine(std::string("game hall: a page ") + (battle ? "during a battle" : "for no chosen game") +
                          "; no hall opens");
      return;
    }
    wb_GameSession->Open(&TMinigamesState::wb_Casino).Begin(type);
  }
  SessionSlot(&TMinigamesState::wb_Casino)->LoadPage(r);
}

void OnTableTaken(TStageContext&, TPayloadReader& r) {
  r.Skip(2, "the two unread bytes");
  const auto id = static_cast<int32_t>(r.U32("the character"));
  if (r.U8("the result") != 1) {
    Notice("此桌已经有人开局");
    if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->FFree = true;
    return;
  }
  if (IsOwnRoleId(id) && SessionSlot(&TMinigamesState::wb_Casino)) TOzm_CasinoMenu::OpenMode(2);
}

void OnTableOpened(TStageContext&, TPayloadReader& r) {
  if (r.U8("the result") != 1) {
    Notice("开桌失败");
    if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->FFree = true;
    return;
  }
  const uint8_t type = r.U8("the game type");
  if (SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->UpdateTable(type, r);
}

void OnTableJoined(TStageContext&, TPayloadReader& r) {
  const bool joined = r.U8("the result") != 0;
  Notice(joined ? "加入成功" : "加入失败");
  TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino);
  if (!hall) return;
  if (joined) {
    hall->FJoinPossible = false;
    return;
  }
  hall->FFree = true;
  hall->FGameTable = 0;
}

void OnHallMessage37(TStageContext&, TPayloadReader& r) {
  const uint8_t type = r.U8("the game type");
  const uint8_t table = r.U8("the table");
  const auto id = static_cast<int32_t>(r.U32("the character"));
  if (TOzm_Casino* hall = HallOfType(type)) hall->SeatPlayer(table, id);
}

// A player left a table: the hall empties the seat, and a table game of the own
// table ends when it was another player of it.
void OnPlayerLeft(TStageContext&, TPayloadReader& r) {
  const uint8_t type = r.U8("the game type");
  const uint8_t table = r.U8("the table");
  const auto id = static_cast<int32_t>(r.U32("the character"));
  if (TOzm_Casino* hall = HallOfType(type)) hall->UnseatPlayer(table, id);
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene || scene->FSceneKind != 3 || scene->FTablePlayers.empty() || IsOwnRoleId(id)) return;
  const auto& list = scene->FTablePlayers;
  if (std::find(list.begin(), list.end(), id) == list.end()) return;
  if (!IsHallTableGame(scene->FSmallGame)) return;
  scene->EndSmallGame();
  Notice("对方已离开此局");
}

void OnHallMessage39(TStageContext&, TPayloadReader& r) {
  const uint8_t type = r.U8("the game type");
  const uint8_t table = r.U8("the table");
  if (TOzm_Casino* hall = HallOfType(type)) hall->StartTableGame(table);
}

void OnHallMessage40(TStageContext&, TPayloadReader& r) {
  const uint8_t type = r.U8("the game type");
  const uint8_t table = r.U8("the table");
  if (TOzm_Casino* hall = HallOfType(type)) hall->CloseTable(table);
}

// ---- Chips mahjong (184/186..197): nothing while no table is open ----
// The messages are lists of fixed records; a record cut short is not read, and a
// record the table refuses (an id without a seat) ends the message.

void OnChipsSeats(TTol_ChessMJ& t, TPayloadReader& r) {
  while (r.Has(30)) {
    std::array<uint32_t, 4> ids{};
    for (uint32_t& id : ids) id = r.U32("a player");
    const auto seconds = static_cast<int32_t>(r.U32("the turn seconds"));
    const uint8_t currency = r.U8("the currency kind");
    const auto base = static_cast<int32_t>(r.U32("the base amount"));
    const auto perTai = static_cast<int32_t>(r.U32("the amount per tai"));
    const uint8_t table = r.U8("the table");
    t.OnSeats(ids, seconds, currency, base, perTai, table);
  }
  t.LookUpSeatPlayers();
}

void OnChipsMahjong(TStageContext&, TPayloadReader& r) {
  TTol_ChessMJ* t = ChessMJGame();
  if (!t) return;
  switch (r.CurrentSubCode()) {
    case 186: return OnChipsSeats(*t, r);
    case 187: return t->OnWash();
    case 188: return t->OnDealer(r.U32("the dealer"));
    case 189:
      while (r.Has(8)) {
        const uint32_t id = r.U32("the player");
        if (!t->OnChips(id, r.U32("the chips"))) return;
      }
      return;
    case 190: return t->OnDeal(r.Bytes(std::min<size_t>(r.Left(), 4), "the pieces"));
    case 191:
      while (r.Has(4))
        if (!t->OnTurn(r.U32("the player"))) return;
      return;
    case 192: {
      uint8_t bits = 0, tai = 0;
      bool any = false;
      while (r.Has(10)) {
        const uint32_t winner = r.U32("the winner");
        const uint32_t discarder = r.U32("the discarder");
        bits = r.U8("the item bits");
        tai = r.U8("the tai");
        t->OnResultRecord(winner, discarder);
        any = true;
      }
      if (any) t->ShowResult(bits, tai);
      return;
    }
    case 193: {
      t->BeginEvents();
      while (r.Has(5)) {
        const uint32_t id = r.U32("the player");
        const TTol_ChessMJ::TEventStep step = t->OnEvent(id, r.U8("the event"));
        if (step == TTol_ChessMJ::TEventStep::Stop) return;
        if (step == TTol_ChessMJ::TEventStep::TableCloses) {
          // The end frees the table: nothing of it is read after.
          if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
          if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, 0x16, std::string{5, 0});
          return;
        }
      }
      return;
    }
    case 194: return t->OnOwnPiece(r.U8("the piece"));
    case 195:
      t->BeginDiscards();
      while (r.Has(5)) {
        const uint32_t id = r.U32("the player");
        if (!t->OnDiscarded(id, r.U8("the piece"))) return;
      }
      return;
    case 196:
      while (r.Has(9)) {
        const uint32_t id = r.U32("the player");
        std::array<uint8_t, 4> pieces{};
        for (uint8_t& p : pieces) p = r.U8("a piece");
        if (!t->OnShowHands(id, pieces, r.U8("the fifth piece"))) return;
      }
      return;
    case 197:
      while (r.Has(5)) {
        const uint32_t id = r.U32("the player");
        if (!t->OnEmote(id, r.U8("the emote"))) return;
      }
      return;
    default: return;
  }
}

// ---- The card game (184/199..206): nothing while no table is open ----
// Lists of fixed records as the chips table's; a record cut short is not read.

void OnCardSeats(TTol_Poker& t, TPayloadReader& r) {
  t.BeginSeats();
  while (r.Has(26)) {
    std::array<uint32_t, 4> ids{};
    for (uint32_t& id : ids) id = r.U32("a player");
    const auto seconds = static_cast<int32_t>(r.U32("the turn seconds"));
    const uint8_t currency = r.U8("the currency kind");
    const auto stake = static_cast<int32_t>(r.U32("the stake"));
    t.OnSeats(ids, seconds, currency, stake, r.U8("the table"));
  }
  t.LookUpSeatPlayers();
}

void OnCardResult(TTol_Poker& t, TPayloadReader& r) {
  const uint32_t winner = r.U32("the winner");
  const uint32_t won = r.U32("the amount won");
  std::vector<TTol_PScoreForm::TLoser> losers;
  while (r.Has(10)) {
    TTol_PScoreForm::TLoser l;
    l.Id = r.U32("a loser");
    l.CardsLeft = r.U8("the cards left");
    l.Multiplier = r.U8("the multiplier");
    l.Lost = r.U32("the amount lost");
    losers.push_back(l);
  }
  t.OnResult(winner, won, losers);
}

void OnPokerGame(TStageContext&, TPayloadReader& r) {
  TTol_Poker* t = PokerGame();
  if (!t) return;
  switch (r.CurrentSubCode()) {
    case 199: return OnCardSeats(*t, r);
    case 200: {
      const uint8_t phase = r.U8("the phase");
      if (phase != 3) return t->OnPhase(phase);
      // The table closes: the end frees the game, then the hall hears the exit.
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      if (wb_MsgSender) SendGameHallMsg(*wb_MsgSender, 0x16, std::string{5, 0});
      return;
    }
    case 201:
      while (r.Has(8)) {
        const uint32_t id = r.U32("the player");
        if (!t->OnChips(id, r.U32("the chips"))) return;
      }
      return;
    case 202: {
      const uint8_t cut = r.U8("the cut card");
      return t->OnOwnCards(cut, r.Rest());
    }
    case 203:
      while (r.Has(4)) t->OnTurn(r.U32("the player"));
      return;
    case 204: return OnCardResult(*t, r);
    case 205: {
      const uint32_t id = r.U32("the player");
      const uint8_t kind = r.U8("the kind");
      const uint8_t selector = r.U8("the animation selector");
      const uint8_t value = r.U8("the key value");
      const uint8_t suit = r.U8("the key suit");
      t->OnPlayed(id, kind, selector, value, suit, r.Rest());
      return;
    }
    case 206:
      while (r.Has(5)) {
        const uint32_t id = r.U32("the player");
        if (!t->OnEmote(id, r.U8("the emote"))) return;
      }
      return;
    default: return;
  }
}

// The characters in the hall.
void OnSeatList(TStageContext&, TPayloadReader& r) {
  const uint8_t type = r.U8("the game type");
  std::vector<int32_t> ids;
  while (r.Has(4)) ids.push_back(static_cast<int32_t>(r.U32("a character")));
  if (TOzm_Casino* hall = HallOfType(type)) hall->AddPeople(ids);
}

// One character comes into the hall (flag 1) or leaves it.
void OnSeatState(TStageContext&, TPayloadReader& r) {
  const uint8_t type = r.U8("the game type");
  const auto id = static_cast<int32_t>(r.U32("the character"));
  const uint8_t flag = r.U8("the flag");
  TOzm_Casino* hall = HallOfType(type);
  if (!hall) return;
  if (flag == 1) hall->AddPeople({id});
  else hall->RemovePerson(id);
}

}  // namespace

void RegisterMahjongHandlers(TDispatch& d);

void RegisterGameHallHandlers(TDispatch& d) {
  RegisterMahjongHandlers(d);
  d.AddSub(184, 32, "OnTableList", OnTableList);
  d.AddSub(184, 37, "OnHallMessage37", OnHallMessage37);
  d.AddSub(184, 39, "OnHallMessage39", OnHallMessage39);
  d.AddSub(184, 40, "OnHallMessage40", OnHallMessage40);
  d.AddSub(184, 41, "OnSeatList", OnSeatList);
  d.AddSub(184, 42, "OnSeatState", OnSeatState);
  d.AddSub(184, 3, "OnItemValue", OnItemValue);
  d.AddSub(184, 5, "OnArtRecords", OnArtRecords);
  d.AddSub(184, 9, "OnArtPractice", OnArtPractice);
  d.AddSubs(184, 29, 30, "OnGrillItem", OnGrillItem);
  d.AddSub(184, 31, "OnFirePlaced", OnFirePlaced);
  d.AddSub(184, 33, "OnTableTaken", OnTableTaken);
  d.AddSub(184, 35, "OnTableOpened", OnTableOpened);
  d.AddSub(184, 36, "OnTableJoined", OnTableJoined);
  d.AddSub(184, 38, "OnPlayerLeft", OnPlayerLeft);
  d.AddSub(184, 2, "OnPoisonResult", OnYesNoNotice);
  d.AddSub(184, 6, "OnArtRecordResult", OnYesNoNotice);
  d.AddSub(184, 97, "OnQuizResult", OnYesNoNotice);
  for (const uint8_t quiz : {96, 174, 182, 184}) d.AddSub(184, quiz, "DispatchGameMessage", OnHallQuizQuestion);
  d.AddSub(184, 175, "OnQuizAnswer", OnQuizAnswer);
  d.AddSub(184, 183, "OnQuizAnswer", OnQuizAnswer);
  d.AddSub(184, 185, "OnQuizAnswer", OnQuizAnswer);
  d.AddSub(184, 16, "OnSelfCastration", OnSelfCastration);
  d.AddSub(184, 43, "OnHorseRest", OnHorseRest);
  d.AddSub(184, 98, "OnSandCastleCount", OnSandCastleCount);
  d.AddSub(184, 99, "OnPlaceRefused", OnPlaceRefused);
  d.AddSub(184, 170, "OnQuickPointEnded", OnQuickPointEnded);
  d.AddSub(184, 172, "OnPillEnded", OnPillEnded);
  d.AddSub(184, 173, "OnPillValue", OnPillValue);
  d.AddSub(184, 176, "OnRandomWaitEnded", OnRandomWaitEnded);
  d.AddSub(184, 210, "OnItemUseRefused", OnItemUseRefused);
  d.AddSub(184, 7, "OnPracticeCursor", OnPracticeCursor);
  d.AddSub(184, 8, "OnPracticeBroken", OnPracticeBroken);
  d.AddSub(184, 171, "OnPillTimer171", OnPillTimer171);
  d.AddSub(184, 150, "OnStateMarkAndGuess", OnStateMarkAndGuess);
  d.AddSubs(184, 70, 78, "OnChessGame", OnChessGame);
  d.AddSubs(184, 100, 109, "OnGoGameMessage", OnGoGameMessage);
  d.AddSubs(184, 110, 119, "OnGoBangMessage", OnGoBangMessage);
  d.AddSubs(184, 186, 197, "OnChipsMahjong", OnChipsMahjong);
  d.AddSub(184, 198, "OnPlayerCannotGoOn", OnPlayerCannotGoOn);
  d.AddSubs(184, 199, 206, "OnPokerGame", OnPokerGame);
}
