#include "devserver/DevSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "devserver/RequestNames.h"
#include "fixtures/LookWriter.h"
#include "fixtures/PlayerRecordWriter.h"
#include "fixtures/SocialRecordWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/NetConstants.h"
#include "net/ServerProbes.h"
#include "platform/CodePage.h"
#include "wire/ServerWire.h"

namespace {

// The name field of a login answer may carry one of these in place of a name.
const char kMarkerNewAccount[] = "%&wen!elor*#";   // neither passwords nor a character
const char kMarkerNoCharacter[] = "%&wen!elor*2";  // no character yet
const char kMarkerSetPasswords[] = "%&wen!elor*3"; // a character, but no passwords

// Login refusals (byte 1 of a refused answer).
constexpr uint8_t kNoSuchAccount = 2;
constexpr uint8_t kWrongPassword = 8;
constexpr uint8_t kRealNameWanted = 7;
constexpr uint8_t kRealNameAccepted = 50;
// Code 5 ends a login; its reason 3: the account's paid time is over.
constexpr uint8_t kCodeLoginEnded = 5;
constexpr uint8_t kAccountExpired = 3;

// Answers to the password requests (code 22).
constexpr uint8_t kPasswordFailed = 0;
constexpr uint8_t kPasswordDone = 1;
constexpr uint8_t kPasswordSendAll = 2;

// The server asks for the data-file checksums with this code and their kind.
constexpr uint8_t kCodeChecksumRequest = 142;

constexpr size_t kHexShown = 256;  // bytes of a request written out in the log

struct TMalformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of a request strictly: a field that does not fit what is left
// makes the whole request malformed.
class TReader {
 public:
  TReader(std::string_view message, size_t from) : FData(message), FPos(from) {}
  uint8_t U8(const char* what) { return static_cast<uint8_t>(Take(1, what)[0]); }
  uint16_t U16(const char* what) {
    const std::string_view b = Take(2, what);
    return static_cast<uint16_t>(static_cast<uint8_t>(b[0]) | static_cast<uint8_t>(b[1]) << 8);
  }
  uint32_t U32(const char* what) {
    const std::string_view b = Take(4, what);
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
    return v;
  }
  std::string S8(const char* what) { return std::string(Take(U8(what), what)); }
  std::string S16(const char* what) { return std::string(Take(U16(what), what)); }
  std::string Rest() {
    const std::string out(FPos < FData.size() ? FData.substr(FPos) : std::string_view());
    FPos = FData.size();
    return out;
  }
  bool AtEnd() const { return FPos >= FData.size(); }

 private:
  std::string_view Take(size_t n, const char* what) {
    if (FPos > FData.size() || FData.size() - FPos < n) throw TMalformed(std::string("the request ends inside ") + what);
    const std::string_view out = FData.substr(FPos, n);
    FPos += n;
    return out;
  }
  std::string_view FData;
  size_t FPos;
};

std::string U16Bytes(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// How far a walker steps to the right and back, in pixels.
constexpr int kWalkerStride = 48;
// The speaker of the broadcast line: no player the client knows.
constexpr uint32_t kUnknownSpeaker = 9;

std::string U32Bytes(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

std::string Shown(std::string_view bytes) {
  if (bytes.size() <= kHexShown) return wire::Hex(bytes);
  return wire::Hex(bytes.substr(0, kHexShown)) + " ... (" + std::to_string(bytes.size()) + " bytes)";
}

// A GBK text of the client for the log.
std::string Text(const std::string& gbk) { return "\"" + GbkToUtf8(gbk) + "\""; }

// The session check's byte: the whole part of the first double accumulator, reduced.
uint8_t SessionByte(const Twb_KeySchedule& keys) {
  const double v = keys.Accumulators().Double1;
  if (!std::isfinite(v)) return 0;
  double r = std::fmod(std::trunc(v), static_cast<double>(wb_net::kSessionCheckModulus));
  if (r < 0) r += wb_net::kSessionCheckModulus;
  return static_cast<uint8_t>(r);
}

}  // namespace

TDevSession::TDevSession(TScenario& scenario, int id, TLogSink log, std::vector<TSeenRequest>* seen)
    : FScenario(scenario), FId(id), FLog(std::move(log)), FSeen(seen) {
  for (const TDevModules::TStateEntry& e : DevModules().States()) FFeatures.emplace_back(e.Key, e.Make(*this));
}

TDevFeatureState* TDevSession::FeatureByKey(const void* key) const {
  for (const auto& [k, state] : FFeatures)
    if (k == key) return state.get();
  throw std::logic_error("a feature state of the local server that no module registered");
}

void TDevSession::Log(const std::string& line) {
  if (FLog) FLog("#" + std::to_string(FId) + " " + line);
}

void TDevSession::End(const std::string& why) {
  if (FEnding) return;
  Log("closing: " + why);
  FEnding = true;
}

std::string TDevSession::TakeOutput() {
  std::string out;
  out.swap(FOutput);
  return out;
}

void TDevSession::Send(uint8_t code, const std::string& payload) {
  std::string frame;
  if (FHandshake && code == wb_net::kCodeLoginResult && !payload.empty() && payload[0] != 0) {
    // The client's first frame that is not a refusal ends its handshake mode; it
    // comes in the handshake's long form.
    frame = wire::HandshakeLongFrame(code, payload);
    FHandshake = false;
  } else {
    frame = wire::Frame(code, payload);
  }
  FOutput += wire::Block(frame);
  Log("-> code " + std::to_string(code) + ": " + Shown(payload));
}

void TDevSession::Receive(std::string_view bytes) {
  if (FEnding) return;
  FInput.append(bytes);
  size_t pos = 0;
  std::string block;
  while (!FEnding && wire::NextBlock(FInput, pos, block)) HandleBlock(block);
  FInput.erase(0, pos);
}

void TDevSession::HandleBlock(const std::string& block) {
  wire::TRequest r = wire::Decode(block, FKeys);
  if (!r.Ok()) {
    // A request framed before the client took the session's seed (or by a client
    // keyed in an earlier session) still names its place in the prefix tables.
    int row = 0, column = 0;
    if (!wire::FindKeyPlace(block, row, column)) {
      Log("<- block of " + std::to_string(block.size()) + " bytes that does not decode (" + r.Error +
          "): " + Shown(block));
      End("malformed block");
      return;
    }
    Log("   (framed at prefix row " + std::to_string(row) + " column " + std::to_string(column) +
        ", not at the session's row " + std::to_string(FKeys.PrefixRow()) + " column " +
        std::to_string(FKeys.PrefixColumn()) + ")");
    r = wire::DecodeAt(block, row, column);
  }
  const std::string label = RequestLabel(r.Message);
  Log("<- " + label + " [" + std::to_string(r.Message.size()) + "]: " + Shown(r.Message));
  if (FSeen) FSeen->push_back({FId, std::string(RequestName(r.Message)), r.Message});
  try {
    Handle(r.Message);
  } catch (const std::exception& e) {
    Log("   malformed " + label + ": " + e.what());
    End("malformed request");
  }
}

void TDevSession::Handle(const std::string& m) {
  const auto code = static_cast<uint8_t>(m[0]);
  const uint8_t sub = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
  for (const TDevModules::TRequestEntry* e : DevModules().RequestsOf(code))
    if ((e->Sub < 0 || (m.size() > 1 && e->Sub == sub)) && e->Fn(*this, m)) return;
  if (OnBattleEndCommand(m)) return;
  if (OnBattleCommand(m)) return;
  if (OnHitList(m)) return;
  if (OnTowerShot(m)) return;
  switch (code) {
    case 0x01:
      if (m.size() > 1 && sub == 0x00) OnLogin(m);
      if (m.size() > 1 && sub == 0x01) OnRealNameRegistration(m);
      break;
    case 0x05: End("the client leaves the game"); break;
    case wb_probe::kProbeReplyCode: {
      TReader r(m, 1);
      const uint8_t which = r.U8("the probe");
      FProbeReplies.push_back(which);
      Log("   probe " + std::to_string(which) + " answered");
      break;
    }
    case 0x2D: OnPartyAnswer(m); break;
    case 0x6F: OnEventCheck(m); break;
    case 0x6B: OnEventRun(m); break;
    case 0x82:
    case 0x83: OnHunterRequest(m); break;
    case 0x14: OnSetPassword(m); break;
    case 0x18: OnSessionCheck(m); break;
    case 0x19: OnEnterWorld(m); break;
    case 0x15: case 0x16: OnEquipment(m); break;
    case 0x98:
      if (sub == 0x10) OnPlaceCampfire(m);
      else if (sub == 0x0E || sub == 0x0F) OnPouchMove(m);
      else OnGameHallRequest(m);
      break;
    case 0x20: OnNameCheck(m); break;
    case 0x58: OnSecondPassword(m); break;
    case 0x74: {
      TReader r(m, 1);
      const uint8_t kind = r.U8("the kind");
      // 17 sums of four bytes, in the order of the client's file list.
      std::string sums;
      for (int i = 0; i < 17 && !r.AtEnd(); ++i) sums += " " + std::to_string(r.U32("a sum"));
      const std::string rest = r.Rest();
      Log("   data-file sums of kind " + std::to_string(kind) + ":" + sums +
          (rest.empty() ? std::string() : " and " + std::to_string(rest.size()) + " bytes more"));
      break;
    }
    case 0x76: OnModeSwitch(m); break;
    case 0x99:
      if (sub == 0x01 || sub == 0x02 || sub == 0x03 || sub == 0x04 || sub == 0x05) OnCartRequest(m);
      else OnTeleportRequest(m);
      break;
    case 0x0B: OnUseItem(m); break;
    case 0xA6: OnSeaBaseRequest(m); break;
    case 0xA5: OnShipConvertRequest(m); break;
    case 0x9E:
      if (sub == 0x50) OnEffectPill(m);
      else if (sub == 0x33) OnOwlOrder(m);
      else if (sub == 0x36 && m.size() >= 3) Log("   the road encounter answered with line " + std::to_string(static_cast<uint8_t>(m[2])));
      break;
    case 0x11: OnTargetAction(m); break;
    case 0x26: OnCreateParty(m); break;
    case 0x66: OnEvaluate(m); break;
    case 0x9B:
      if (sub == 0x35) OnRingSummon(m);
      break;
    case 0x61: OnSelectWugon(m); break;
    case 0x7A: OnMapMarksRequest(m); break;
    case 0xA3: OnExtraRequest(m); break;
    case 0x0D: OnDropItem(m); break;
    case 0x30: OnAttackRequest(m); break;
    case 0x31:
      OnCommand31(m);
      break;
    case 0x56: OnRankingQuery(m); break;
    case 0x91: OnFigureChange(m); break;
    case 0x0F: OnPickUpItem(m); break;
    case 0x60: OnReadBook(m); break;
    case 0x9F:
      if (sub == 0x3A && m.size() == 5 && m[2] == 3) OnOverlayExpired(m);
      // The horse command: 1 mounts, 2 gets off; the server agrees.
      if (sub == 0x02 && m.size() > 2 && FInWorld && (m[2] == 1 || m[2] == 2)) {
        Send(172, std::string(1, 3) + U32Bytes(FOwnId) + std::string(1, m[2]));
        Log(std::string("   the horse is ") + (m[2] == 1 ? "mounted" : "left"));
      }
      break;
    case 0x06: {
      TReader r(m, 1);
      r.U16("the start x");
      r.U16("the start y");
      const int x = r.U16("the end x");
      const int y = r.U16("the end y");
      OnWalkEnd(x, y);
      break;
    }
    case 0x07:
      if (sub == 0x01) {
        TReader r(m, 2);
        const int x = r.U16("the x");
        const int y = r.U16("the y");
        OnWalkEnd(x, y);
      }
      break;
    case 0x08:
    case 0x5D: {
      // The far change carries its serial before the place, the near one after it.
      TReader r(m, code == 0x08 ? 5 : 1);
      const int map = r.U16("the map");
      const int x = r.U16("the x");
      const int y = r.U16("the y");
      const int dir = r.U8("the direction");
      if (FMapNow != 0) SendMapChange(map, x, y, dir);
      break;
    }
    case 0xA0:
      OnRadarRequest(m);
      break;
    default: break;
  }
}

// The 0x31 commands of the families still here, each taking its own.
void TDevSession::OnCommand31(const std::string& m) {
  if (OnDuelAnswer(m)) return;
  if (OnAuraEnded(m)) return;
  OnCrossBattleRequest(m);
}

void TDevSession::Refuse(uint8_t reason, const std::string& why) {
  Log("   login refused (" + why + ")");
  std::string payload;
  payload.push_back(0);
  payload.push_back(static_cast<char>(reason));
  Send(wb_net::kCodeLoginResult, payload);
}

void TDevSession::OnLogin(const std::string& m) {
  TReader r(m, 2);
  const std::string account = NormalizeLoginText(r.S16("the account"));
  const std::string password = NormalizeLoginText(r.S16("the password"));
  const std::string version = r.S16("the version");
  Log("   login " + Text(account) + ", client version " + Text(version));
  for (const TDevModules::TLoginFn& hook : DevModules().LoginHooks())
    if (hook(*this, account, password)) return;
  if (OnMovedLogin(account, password)) return;
  if (account.empty()) return Refuse(kNoSuchAccount, "no account name");
  if (OnCrossMoveLogin(account, password)) return;
  TScenarioAccount* a = FScenario.FindAccount(account);
  if (!a) {
    if (!FScenario.CreateUnknownAccounts) return Refuse(kNoSuchAccount, "no such account");
    TScenarioAccount fresh;
    fresh.Name = account;
    fresh.Id = FScenario.FreeId();
    fresh.Attributes = FScenario.Base;
    FScenario.Accounts.push_back(fresh);
    a = &FScenario.Accounts.back();
    Log("   new account " + Text(account) + " with id " + std::to_string(a->Id));
  }
  if (a->HasPassword() && a->Password != password) return Refuse(kWrongPassword, "wrong password");
  using TGate = TScenarioAccount::TGate;
  if (a->Gate == TGate::RealName) {
    FRegistering = a->Name;
    FRegisteringPassword = password;
    return Refuse(kRealNameWanted, "the real name is not registered");
  }
  if (a->Gate == TGate::Expired) {
    Log("   login refused: the account's time is over");
    Send(kCodeLoginEnded, U32Bytes(0) + std::string(1, static_cast<char>(kAccountExpired)));
    return;
  }
  AcceptLogin(*a, password);
}

void TDevSession::OnRealNameRegistration(const std::string& m) {
  TReader r(m, 2);
  const std::string name = r.S16("the name");
  const std::string id = r.S16("the ID number");
  TScenarioAccount* a = FRegistering.empty() ? nullptr : FScenario.FindAccount(FRegistering);
  if (!a) {
    Log("   real-name registration without a login that waits for it: ignored");
    return;
  }
  Log("   real name of " + Text(a->Name) + " registered: " + Text(name) + ", " + Text(id));
  std::string payload;
  payload.push_back(0);
  payload.push_back(static_cast<char>(kRealNameAccepted));
  Send(wb_net::kCodeLoginResult, payload);
  a->Gate = TScenarioAccount::TGate::None;
  const std::string password = FRegisteringPassword;
  FRegistering.clear();
  FRegisteringPassword.clear();
  AcceptLogin(*a, password);
}

void TDevSession::AcceptLogin(TScenarioAccount& account, const std::string& password) {
  TScenarioAccount* a = &account;
  std::array<uint8_t, 4> seed{};
  if (FScenario.Seed) {
    seed = *FScenario.Seed;
  } else {
    std::random_device random;
    for (uint8_t& b : seed) b = static_cast<uint8_t>(random());
  }
  std::string name;
  const TAttributes* seven = &FScenario.Base;
  const std::string* text = &a->Text;
  if (!a->HasPassword()) {
    name = a->HasCharacter() ? kMarkerSetPasswords : kMarkerNewAccount;
    FStage = TStage::PasswordSetup;
  } else if (!a->HasCharacter()) {
    name = kMarkerNoCharacter;
    FStage = TStage::Creation;
  } else {
    name = a->Character;
    FStage = TStage::WorldRequested;
  }
  if (a->HasCharacter()) seven = &a->Attributes;
  std::string payload;
  payload.push_back(1);
  payload.append(seed.begin(), seed.end());
  payload.push_back(static_cast<char>(name.size()));
  payload += name;
  payload.push_back(static_cast<char>(text->size()));
  payload += *text;
  payload.append(seven->begin(), seven->end());
  payload += U32Bytes(a->Id);
  // The server kind, where the answer's two forms look for it: right after the id,
  // and one byte further on.
  payload.push_back(static_cast<char>(FScenario.Kind));
  payload.push_back(static_cast<char>(FScenario.Kind));
  FAccount = a->Name;
  FLoginPassword = password;
  for (const TScenarioWalker& w : FScenario.AccountWalkers)
    if (w.Account == a->Name && std::none_of(FScenario.Walkers.begin(), FScenario.Walkers.end(),
                                             [&](const TScenarioWalker& v) { return v.Id == w.Id; }))
      FScenario.Walkers.push_back(w);
  Log("   login accepted: " + (name[0] == '%' ? std::string(name) : Text(name)) + ", id " + std::to_string(a->Id));
  Send(wb_net::kCodeLoginResult, payload);
  // The client keys its requests with this seed as soon as it has read the answer.
  FKeys.Build(std::string_view(reinterpret_cast<const char*>(seed.data()), seed.size()));
  if (FScenario.ChecksumKind) Send(kCodeChecksumRequest, std::string(1, static_cast<char>(*FScenario.ChecksumKind)));
}

void TDevSession::OnSecondPassword(const std::string& m) {
  TReader r(m, 1);
  const std::string password = r.S16("the new password");
  const std::string second = r.S16("the second password");
  if (FStage != TStage::PasswordSetup) {
    Log("   second password outside the password setup: refused");
    return Send(22, std::string(1, static_cast<char>(kPasswordFailed)));
  }
  FNewPassword = NormalizeLoginText(password);
  FNewSecondPassword = NormalizeLoginText(second);
  Send(22, std::string(1, static_cast<char>(kPasswordSendAll)));
}

void TDevSession::OnSetPassword(const std::string& m) {
  TReader r(m, 1);
  const std::string current = NormalizeLoginText(r.S16("the current password"));
  const std::string fresh = NormalizeLoginText(r.S16("the new password"));
  const std::string second = NormalizeLoginText(r.S16("the second password"));
  TScenarioAccount* a = FScenario.FindAccount(FAccount);
  if (!a || current != FLoginPassword || fresh.empty()) {
    Log("   password set refused");
    return Send(22, std::string(1, static_cast<char>(kPasswordFailed)));
  }
  a->Password = fresh;
  a->SecondPassword = second;
  Log("   passwords of " + Text(a->Name) + " set");
  if (FStage == TStage::PasswordSetup) FStage = a->HasCharacter() ? TStage::WorldRequested : TStage::Creation;
  FLoginPassword = fresh;
  Send(22, std::string(1, static_cast<char>(kPasswordDone)));
}

void TDevSession::OnModeSwitch(const std::string& m) {
  TReader r(m, 1);
  const uint8_t mode = r.U8("the mode");
  if (mode != 3) return;
  if (FStage != TStage::Creation) {
    Log("   attribute roll outside character creation: not answered");
    return;
  }
  const TAttributes& roll = FScenario.Rolls.empty() ? FScenario.Base : FScenario.Rolls[FNextRoll++ % FScenario.Rolls.size()];
  std::string payload(1, 3);
  payload.append(roll.begin(), roll.end());
  Send(90, payload);
}

void TDevSession::OnNameCheck(const std::string& m) {
  TReader r(m, 1);
  const uint8_t slot = r.U8("the slot");
  const std::string name = r.Rest();
  const bool taken = name.empty() || name.size() > 16 || FScenario.NameTaken(name);
  Log("   name " + Text(name) + " for slot " + std::to_string(slot) + (taken ? ": taken" : ": free"));
  if (!taken) FPendingName = name;
  Send(37, std::string(1, static_cast<char>(taken ? 1 : 0)));
}

void TDevSession::OnSessionCheck(const std::string& m) {
  TReader r(m, 1);
  const uint32_t a = r.U32("the first value");
  const uint8_t k = r.U8("the check byte");
  const uint32_t b = r.U32("the second value");
  const uint32_t role = r.U32("the role id");
  const uint8_t expected = SessionByte(FKeys);
  Log("   session check " + std::to_string(a) + "/" + std::to_string(b) + ", role " + std::to_string(role) +
      (k == expected ? ": check byte agrees" : ": check byte " + std::to_string(k) + ", expected " +
                                                   std::to_string(expected)));
}

void TDevSession::SendWorld(const TScenarioAccount& a) {
  // The own character's full state puts it on the scenario's map; the world-loaded
  // message ends the client's wait.
  TEnterWorldSpec spec;
  spec.Id = a.Id;
  spec.Name = a.Character;
  // The role's body is the one of its known-player record: the own figure is made
  // again from the role after every map change.
  spec.BaseFigure = spec.Figure = a.Figure;
  spec.Map = static_cast<uint16_t>(FScenario.Map);
  spec.X = static_cast<uint16_t>(FScenario.MapX);
  spec.Y = static_cast<uint16_t>(FScenario.MapY);
  PlaceCrossArrival(a, spec);
  spec.Clock = EntryClock();
  spec.Money = 1000;
  // The headquarters' attack schedule is open (the guard shows it).
  spec.HeadquartersWarFlag = 1;
  // The sect scene's character is a woman with the midwife's fee.
  if (a.Sects) {
    spec.Sex = 2;
    spec.Money = 600'000;
  }
  if (a.StrongBox) spec.Money = kStrongBoxAccountMoney;
  // A house owner pays for plots and the loan.
  if (a.Houses) spec.Money = 3'000'000;
  if (a.Shipyard) spec.Money = 3'000'000;
  if (a.Lottery) spec.Money = 5'000'000;
  if (a.Shark) spec.Money = 50'000;
  if (a.Festival) spec.Money = kFestivalMoney;
  FRoleMoney = spec.Money;
  // Fed and watered, so that the periodic recovery restores the pools.
  spec.Satiety = spec.Hydration = 100;
  SetSheetRole(spec);
  spec.BasicLevels.fill(FScenario.BasicLevel);
  // The role's rows list 拆招卸力 (8015) before 基本暗器 (8014).
  for (const auto& [art, level] : FScenario.BasicArts)
    spec.BasicLevels[art <= 8013 ? art - 8001u : art == 8015 ? 13u : 14u] = level;
  // A poisoner enough to raise the little ghost (basic poison at 20) and to open the
  // headquarters pairing bowl (past 20).
  spec.BasicLevels[8] = std::max<uint16_t>(spec.BasicLevels[8], 24);
  if (a.GM) spec.GMFlag = 1;
  if (a.Assistant) spec.AssistantValue = 1;
  if (a.TopUpGroup != 0) {
    spec.ServerGroup = static_cast<uint32_t>(a.TopUpGroup);
    spec.TopUpPermissions = static_cast<uint16_t>(a.TopUpPermissions);
  }
  // A few of the demo items, so that the bag window has something to show; the buns
  // of the third page may be eaten or dropped.
  spec.Bag = {{10002, 0, 10}, {10003, 0, 10}, {10003, 0, 9}, {10004, 0, 1}, {10004, 0, 1}};
  // The gathering tools: an axe, a rod and a pick (DevSessionWork.cpp answers their work).
  spec.Bag.insert(spec.Bag.end(), {{45010, 30, 0}, {45001, 30, 0}, {45007, 30, 0}});
  // The hoe and three vegetable seeds for the farm's plots (DevSessionWork.cpp).
  spec.Bag.insert(spec.Bag.end(), {{45014, 30, 0}, {44211, 0, 1}, {44211, 0, 1}, {44211, 0, 1}});
  // Raw food for the campfire's barbecue.
  for (uint16_t raw : {44051, 44051, 44052}) spec.Bag.push_back({raw, 0, 1});
  // The travel charm (DevTeleport.cpp plays the teleport it asks for).
  spec.Bag.push_back({58117, 0, 1});
  // The sword-casting hammer for the casting furnace (the client opens the craft windows).
  spec.Bag.push_back({45013, 30, 0});
  // The sword-art book (DevSessionBag.cpp answers its reading with the study).
  spec.Bag.push_back({35001, 0, 0});
  // The bag window's four pages (DevSessionRing.cpp logs the ring's summons): a hat
  // on the first, the wedding rings on the second, pebbles up to 21 entries and the
  // waist pouch carrier on the third.
  spec.Bag.push_back({10005, 0, 10});
  spec.Bag.insert(spec.Bag.end(), {{23046, 7, 1}, {23046, 0, 200}});
  spec.Bag.push_back({40943, 0, 1});
  // What the right button checks (DevSessionItemUse.cpp): the roll, two effect charms
  // (the second asks to replace the first one's effect), the fate hammer and the sword
  // notes.
  spec.Bag.insert(spec.Bag.end(), {{10008, 0, 1}, {28425, 0, 1}, {28425, 0, 1}, {37299, 0, 1}, {10009, 0, 1}});
  // One pebble: the item bar's third page takes the places of three more.
  spec.Bag.push_back({20501, 0, 1});
  // The item bar's pill and medicine (DevSessionShortcut.cpp answers the pill).
  spec.Bag.insert(spec.Bag.end(), {{28256, 0, 1}, {28062, 0, 1}});
  // The description pop-up's own lines, on the first page: a wisdom pill worth 10, a
  // firearm with 5 rounds loaded and 3 shots fired, the deed of plot 3 of 雁阳村 with a
  // large village house, and a suit stone at level 2 of 3.
  spec.Bag.insert(spec.Bag.end(), {{20029, 21005, 1}, {14901, 0x0C14, 30}, {40840, 23105, 3}, {61811, 2, 1}});
  // The item bar's third page: a water ball and a campfire (bag section 4), fireworks,
  // the learned-points store and the training pill, whose uses are answered as bag uses.
  spec.Bag.insert(spec.Bag.end(), {{58465, 0, 1}, {45028, 0, 1}, {37130, 0, 1}, {48026, 0, 1}, {28203, 0, 1}});
  // The item windows (DevSessionItemWindows.cpp answers the pouch): the treasure map,
  // the sun repair box with 3 uses, the New Year card, the storage pouch, and worn
  // sandals for the box to mend.
  spec.Bag.insert(spec.Bag.end(), {{58100, 0, 1}, {48030, 0, 3}, {37125, 0, 1}, {58276, 0, 1}, {10011, 0, 40}});
  // The kite worn in slot 3 widens the sight on the map; DevSessionKite.cpp spends it.
  spec.Equip[2] = {kDemoKite, 100, 1};
  // The advanced skills (DevSessionAdvancedSkills.cpp): an advanced pick and rod for the
  // ore and fish areas, a smelting book, a basic-skill practice item and a third-tier
  // practice item.
  spec.Bag.insert(spec.Bag.end(), {{45204, 30, 0}, {45211, 30, 0}, {58682, 0, 1}, {58905, 0, 1}, {63190, 0, 1}});
  // The bag's right button on pills, stores, tools and requests of their own (the
  // server logs each request): the evil-aura pill, a sun pill, a strength pill, the
  // learn-points and evil-aura stores, a gathering item, the class chooser, the
  // fishing net and the lucky bag (the fireworks are above).
  spec.Bag.insert(spec.Bag.end(), {{28202, 0, 1}, {28250, 0, 1}, {28216, 0, 1}, {63523, 0, 1}, {58399, 0, 1},
                                   {44201, 0, 1}, {45006, 30, 0}, {45002, 30, 0}, {37268, 0, 1}});
  // The item-use choices (DevSessionItemChoices.cpp answers the placed campfire and the
  // owl): the armour at quality 80 of 100 with no hole yet, the hole punch of its class,
  // the sword at upgrade 17 (one short of the top), the upgrade stone, the binding
  // thread, the tool kit, the owl, the pumpkin seed and the gift pack.
  spec.Bag.insert(spec.Bag.end(), {{11178, 0, 80}, {37409, 0, 1}, {25086, 17, 100}, {37512, 0, 1}, {48024, 0, 1},
                                   {48033, 30, 0}, {58384, 0, 1}, {44232, 0, 1}, {63901, 0, 1}});
  // The proficiency allotment item (features/martial/Study.cpp answers its cap request).
  spec.Bag.push_back({63576, 0, 1});
  AddItemRuleItems(spec);
  for (const TDevModules::TRoleFn& hook : DevModules().RoleHooks()) hook(*this, a, spec);
  // A prospecting tool of the sun series for the mining skill (its list: the first five ores).
  spec.Bag.push_back({45201, 30, 0});
  // The summit token the summit envoy asks for (his trial fight is the demo battle).
  spec.Bag.push_back({53071, 0, 1});
  // The guardian item of god 1, whom the first guardian record holds (features/guardians/Guardians.cpp).
  spec.Bag.push_back({37186, 0, 1});
  // A third bun, last of the third page: the demo character's item bar holds it bound
  // by its place (fixtures::DemoBarBunBagPos), so the bar eats it and the bag window
  // keeps its own two buns.
  spec.Bag.push_back({10004, 0, 1});
  // Three wedding invitation cards for the card command (features/weddings/Weddings.cpp
  // answers what is sent); the bun and the hat above are the giftable lottery prizes.
  spec.Bag.insert(spec.Bag.end(), {{40386, 0, 1}, {40386, 0, 1}, {40386, 0, 1}});
  // Pet fodder for the pet status window: one feed every pet eats, five of a feed the
  // demo's pet refuses and the tonic.
  spec.Bag.push_back({54001, 0, 1});
  for (int i = 0; i < 5; ++i) spec.Bag.push_back({54002, 0, 1});
  spec.Bag.push_back({54009, 0, 1});
  // The merchant's call: its right button calls the merchant's talk, whose shop (36)
  // the local server answers like the shopkeeper's.
  spec.Bag.push_back({58204, 0, 1});
  // The little ghost's item and two of its first stage's fodder
  // (features/pets/LittleGhost.cpp answers its window's requests).
  spec.Bag.insert(spec.Bag.end(), {{45030, 0, 1}, {46012, 0, 1}, {46012, 0, 2}});
  // The headquarters item window: building materials to donate (three pine logs, a
  // stone block, and charcoal dust that is refused), the pairing bowl (the basic poison
  // art is at 24, past the 20 it asks for) and herbs for the medicine box.
  spec.Bag.insert(spec.Bag.end(), {{44151, 0, 1}, {44151, 0, 1}, {44151, 0, 1}, {44001, 0, 1}, {44165, 0, 1},
                                   {45016, 0, 1}, {55004, 0, 1}, {55004, 0, 1}, {55010, 0, 1}});
  // A bunch of flowers and a sky lantern to send to a friend (features/weddings/LoveNotes.cpp).
  spec.Bag.insert(spec.Bag.end(), {{40304, 0, 1}, {40497, 0, 1}});
  // The headquarters workshop (features/crafting/Workshop.cpp): the necklaces, the stone and a
  // crystal for the upgrades, the two ancient swords the server registers (by their
  // values) and the holy-beast fruit.
  spec.Bag.insert(spec.Bag.end(), {{24035, 0, 1}, {24036, 0, 1}, {44038, 0, 1}, {44076, 0, 1},
                                   {11180, kWorkshopSwordValue, 1}, {11182, kWorkshopSwordValue + 1, 1},
                                   {44250, 0, 1}, {44250, 0, 1}});
  // The personal stall's permit (trade level 1 opens it) and the portable stall
  // (DevSessionTrade.cpp answers both stalls).
  spec.Bag.insert(spec.Bag.end(), {{58257, 0, 1}, {37148, 0, 1}});
  spec.TradingLevel = 1;
  // The bank pouch (features/trade/Bank.cpp runs the money house it opens).
  spec.Bag.push_back({48012, 0, 1});
  // Costumes at their stack tag (the costume list takes them out by it) and the
  // hero card.
  for (uint16_t costume = 58012; costume <= 58016; ++costume) spec.Bag.push_back({costume, 0, 200});
  spec.Bag.push_back({48018, 0, 200});
  // Crafting (features/crafting/Crafting.cpp): seven cotton threads and nine linens, two cloth
  // hats' worth, the material box and the ghost talisman.
  for (int i = 0; i < 7; ++i) spec.Bag.push_back({44166, 0, 1});
  for (int i = 0; i < 9; ++i) spec.Bag.push_back({44167, 0, 1});
  spec.Bag.insert(spec.Bag.end(), {{58099, 0, 1}, {58419, 0, 1}});
  RoleStep("seabase", a, spec);
  AddSeaBaseItems(a, spec);
  RoleStep("carried", a, spec);
  // The carried escort agency and logistics service (their menus are the client's).
  spec.Bag.insert(spec.Bag.end(), {{58518, 0, 1}, {58519, 0, 1}});
  // Three snowballs at their stack tag for the snowball fight (DevSessionThrows.cpp).
  for (int i = 0; i < 3; ++i) spec.Bag.push_back({58107, 0, 200});
  // The jigsaw box (its use starts a jigsaw; won, it is used up).
  spec.Bag.push_back({58464, 0, 1});
  // The point mall's 20%-off coupon: buying the basket asks whether to use it.
  spec.Bag.push_back({63068, 0, 1});
  RoleStep("send", a, spec);
  Send(30, WriteEnterWorld(spec));
  Send(49, std::string());
  FMapNow = spec.Map;
  FEntryRole = std::make_shared<TEnterWorldSpec>(spec);
  // The known-player records of the own character and the walkers: a figure takes
  // its name and body from them.
  std::string records = WritePlayerRecord({a.Id, a.Character, "", a.Figure, a.Figure, a.Sect});
  for (const TScenarioWalker& w : FScenario.Walkers)
    records += WritePlayerRecord({w.Id, w.Name, "", w.Figure, w.Figure, w.Sect, w.Org, FScenario.PartyOf(w)});
  Send(64, records);
  EntryStep("values", a);
  Log("   the own character stands on map " + std::to_string(spec.Map) + " at " + std::to_string(spec.X) + "," +
      std::to_string(spec.Y));
  SendValueLists();
  EntryStep("panel", a);
  SendPanelState();
  SendOthers(a);
  SendSocialTables();
  SendWalkerEmotes(a);
  SendEffects();
  SendGround(spec.Map);
  for (const TDevModules::TAccountFn& hook : DevModules().EntryHooks()) hook(*this, a);
  for (const TDevModules::TAccountFn& hook : DevModules().AfterEntryHooks()) hook(*this, a);
  SendEventNpc();
  SendLists(a);
  EntryStep("refuse", a);
  SendRefuseReceiveList(a);
  EntryStep("notices", a);
  SendEntryNotices(a);
  EntryStep("clock", a);
  SendServerClock();
  EntryStep("arts", a);
  EntryStep("movedone", a);
  SendMoveDone(a);
}

void TDevSession::SendOthers(const TScenarioAccount& a) {
  FInWorld = true;
  FOwnId = a.Id;
  FClockStarted = false;
  FWalksSent = 0;
  FInvited.assign(FScenario.Walkers.size(), false);
  FAgeingSteps = 0;
  FWearSent = false;
  FTeleported.assign(FScenario.Walkers.size(), false);
  if (FScenario.Walkers.empty()) return;
  const std::string map = U16Bytes(static_cast<uint16_t>(FScenario.Map));
  // Who the walkers are and how they look.
  std::string states;
  for (const TScenarioWalker& w : FScenario.Walkers) {
    TLookSpec look;
    look.X = static_cast<uint16_t>(w.X);
    look.Y = static_cast<uint16_t>(w.Y);
    look.Name = w.Name;
    look.Figure = w.Figure;
    look.BaseFigure = w.Figure;
    look.SectId = w.Sect;
    look.OrgId = w.Org;
    look.RecordValue = FScenario.PartyOf(w);
    ApplyWalkerLook(w, look);
    states += U32Bytes(w.Id) + map + WriteLook(look);
  }
  Send(2, states);
  // Their parties: the leaders' first, then the members joining and standing in
  // their leader's group.
  uint16_t partyId = 0;
  for (const TScenarioWalker& w : FScenario.Walkers)
    if (!w.Party.empty()) Send(42, U32Bytes(w.Id) + U16Bytes(++partyId) + w.Party);
  std::string members;
  for (const TScenarioWalker& w : FScenario.Walkers) {
    if (w.Joins == 0) continue;
    Send(47, std::string(1, 1) + U32Bytes(w.Id) + U32Bytes(w.Joins));
    TLookSpec look;
    look.X = static_cast<uint16_t>(w.X);
    look.Y = static_cast<uint16_t>(w.Y);
    members += U32Bytes(w.Id) + map + WriteShortLook(look);
  }
  if (!members.empty()) Send(97, members);
  // What they say, and what the server says.
  auto chat = [this](uint8_t channel, uint32_t speaker, const std::string& text) {
    Send(4, std::string(1, static_cast<char>(channel)) + U32Bytes(speaker) + std::string(1, 0) + text);
  };
  for (const TScenarioWalker& w : FScenario.Walkers) {
    if (!w.Say.empty()) chat(1, w.Id, w.Say);
    if (!w.Whisper.empty()) chat(3, w.Id, w.Whisper);
  }
  if (!FScenario.Chat.Broadcast.empty()) chat(2, kUnknownSpeaker, FScenario.Chat.Broadcast);
  if (!FScenario.Chat.Notice.empty()) Send(20, std::string(1, 3) + FScenario.Chat.Notice);
  if (!FScenario.Chat.Guest.empty()) Send(199, std::string(1, 0) + U32Bytes(0) + FScenario.Chat.Guest);
  // Lines that show an item: the message announces the link, and the text carries its
  // marker (0, then the same five bytes).
  for (const TScenarioLinkLine& l : FScenario.Chat.Links) {
    const std::string link = U16Bytes(l.Item) + U16Bytes(0) + std::string(1, 0);
    Send(4, std::string(1, static_cast<char>(l.Channel)) + U32Bytes(FScenario.Walkers.front().Id) +
                std::string(1, 1) + link + l.Text + std::string(1, 0) + link);
  }
  for (uint32_t i = 1; i <= FScenario.Chat.Burst; ++i)
    Send(20, std::string(1, 3) + Utf8ToGbk("公告 第") + std::to_string(i) + Utf8ToGbk("则"));
  if (FScenario.Chat.SecondLog) SendSecondLogNotices();
  // The probes the client answers at once.
  const TScenarioWalker& first = FScenario.Walkers.front();
  Send(7, U32Bytes(first.Id) + U16Bytes(static_cast<uint16_t>(first.X)) + U16Bytes(static_cast<uint16_t>(first.Y)) +
              std::string(1, static_cast<char>(wb_probe::kPlaceProbeDirection)));
  Send(4, std::string(1, 3) + U32Bytes(first.Id) + wb_probe::kWhisperProbeText);
  Log("   " + std::to_string(FScenario.Walkers.size()) + " walkers on the map");
}

void TDevSession::SendSocialTables() {
  // The sect list (a count, then 47-byte records), the organisation list and the
  // party table: the names the walkers' plates show and the group they walk in.
  if (!FScenario.Sects.empty()) {
    std::string sects = U16Bytes(static_cast<uint16_t>(FScenario.Sects.size()));
    for (const TScenarioSect& t : FScenario.Sects) sects += WriteSectRecord(t.Leader, t.Id, t.Name);
    Send(67, sects);
  }
  if (!FScenario.Orgs.empty()) {
    std::string orgs;
    for (const TScenarioOrg& o : FScenario.Orgs) orgs += WriteOrgRecord(o.Id, o.Seats, o.Name);
    Send(68, orgs);
  }
  std::string parties;
  for (const TScenarioWalker& w : FScenario.Walkers)
    if (!w.Party.empty()) parties += WritePartyRecord(FScenario.PartyOf(w), w.Id, w.Party);
  if (!parties.empty()) Send(69, parties);
  Log("   " + std::to_string(FScenario.Sects.size()) + " sects, " + std::to_string(FScenario.Orgs.size()) +
      " organisations");
}

void TDevSession::SendWalkList() {
  // Each walker steps to the right of his place and back, one leg a second; the first
  // list carries the walk probe.
  std::string list;
  if (FWalksSent == 0)
    list += U32Bytes(0) + U16Bytes(wb_probe::kWalkProbeX) + U16Bytes(wb_probe::kWalkProbeY) + U16Bytes(0) + U16Bytes(0);
  const bool out = FWalksSent % 2 == 0;
  for (size_t i = 0; i < FScenario.Walkers.size(); ++i) {
    const TScenarioWalker& w = FScenario.Walkers[i];
    if (i < FTeleported.size() && FTeleported[i]) continue;  // he stands in his teleport
    const int fromX = out ? w.X : w.X + kWalkerStride;
    const int toX = out ? w.X + kWalkerStride : w.X;
    list += U32Bytes(w.Id) + U16Bytes(static_cast<uint16_t>(fromX)) + U16Bytes(static_cast<uint16_t>(w.Y)) +
            U16Bytes(static_cast<uint16_t>(toX)) + U16Bytes(static_cast<uint16_t>(w.Y));
  }
  ++FWalksSent;
  FOutput += wire::Block(wire::Frame(6, list));  // not logged: one a second
}

void TDevSession::Tick(uint64_t nowMs) {
  if (FInWorld && !FEnding) ClockStep("notices", nowMs);
  if (FInWorld && !FEnding) SendDueNotices(nowMs);
  if (FInWorld && !FEnding) TickCarts(nowMs);
  if (FInWorld && !FEnding)
    for (const TDevModules::TTimeFn& hook : DevModules().ClockHooks()) hook(*this, nowMs);
  if (!FInWorld || FEnding || FScenario.Walkers.empty()) return;
  if (!FClockStarted) {
    FClockStarted = true;
    FWorldStart = nowMs;
  }
  const uint64_t elapsed = nowMs - FWorldStart;
  if (PlayerBusy(elapsed)) FLastBusyMs = elapsed == 0 ? 1 : elapsed;
  // The role answer of kind 0 is the summit flag the envoy's event reads.
  if (FScenario.SummitOn && !FSummitSent) {
    FSummitSent = true;
    Send(182, std::string{0, 1});
  }
  while (FWalksSent < elapsed / 1000) SendWalkList();
  SendItemChanges(elapsed);
  SendKiteSpent(elapsed);
  TickMaze(elapsed);
  TickBattle(elapsed);
  TickSiege(elapsed);
  TickGuidedBattle(elapsed);
  TickStep("shows", elapsed);
  TickShows(elapsed);
  TickStep("duel", elapsed);
  TickDuel(elapsed);
  TickPlaced(elapsed);
  TickItemChoices(elapsed);
  TickShips(elapsed);
  TickAnnouncements(elapsed);
  TickWarField(elapsed);
  TickStep("ticks", elapsed);
  for (const TDevModules::TTimeFn& hook : DevModules().TickHooks()) hook(*this, elapsed);
  for (size_t i = 0; i < FScenario.Walkers.size(); ++i) {
    const TScenarioWalker& w = FScenario.Walkers[i];
    if (w.InviteAfter < 0 || FInvited[i] || elapsed < static_cast<uint64_t>(w.InviteAfter) * 1000) continue;
    if (TakeoverWaits(elapsed)) break;
    if (EarlierTakeoverWaits(std::max<uint64_t>(static_cast<uint64_t>(w.InviteAfter) * 1000, 1))) continue;
    FInvited[i] = true;
    FInviter = w.Id;
    FInvitedAt = elapsed;
    Log("   " + Text(w.Name) + " invites the player into his party");
    Send(46, U32Bytes(w.Id));
  }
  SendWalkerTeleports(elapsed);
}

void TDevSession::OnPartyAnswer(const std::string& m) {
  TReader r(m, 1);
  const uint8_t answer = r.U8("the answer");
  const uint32_t inviter = r.U32("the inviter");
  if (inviter == FInviter) FInviter = 0;
  const TScenarioWalker* leader = nullptr;
  for (const TScenarioWalker& w : FScenario.Walkers)
    if (w.Id == inviter && !w.Party.empty()) leader = &w;
  if (answer != 1 || !leader) {
    Log("   the party invitation of " + std::to_string(inviter) + " is declined");
    return;
  }
  Log("   the player joins the party of " + Text(leader->Name));
  Send(47, std::string(1, 1) + U32Bytes(FOwnId) + U32Bytes(inviter));
}

void TDevSession::SendEffects() {
  const TScenarioEffects& e = FScenario.Effects;
  const auto u16 = [](int v) {
    const uint16_t w = static_cast<uint16_t>(std::clamp(v, 0, 65535));
    return std::string{static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)};
  };
  if (e.WeatherSwitch) Send(184, std::string(1, static_cast<char>(164)));
  if (e.Weather) Send(188, std::string{static_cast<char>(64), static_cast<char>((*e.Weather)[0]), static_cast<char>((*e.Weather)[1])});
  if (!e.Firework.empty()) {
    // Kind 2: over a map point, style 1, glyph colour d.
    std::string p(1, 2);
    p += U32Bytes(static_cast<uint32_t>(FScenario.MapX)) + U32Bytes(static_cast<uint32_t>(FScenario.MapY));
    p.push_back(3);
    p.push_back(0);
    Send(177, p + e.Firework);
  }
  if (!e.GiftItems.empty()) {
    std::string p{static_cast<char>(4), static_cast<char>(e.GiftMode)};
    const int n = static_cast<int>(e.GiftItems.size());
    for (int i = 0; i < n; ++i)
      p += u16(e.GiftItems[static_cast<size_t>(i)]) + u16(FScenario.MapX + 70 * i - 35 * (n - 1)) + u16(FScenario.MapY + 80);
    Send(184, p);
  }
  if (e.Placed) SendPlacedObjects();
  if (e.WeatherSwitch || e.Weather || !e.Firework.empty() || !e.GiftItems.empty())
    Log("   map effects sent: weather, firework, gifts as the scenario gives them");
}

namespace {

// A map coordinate as the placed-object messages carry it: 16 bits, kept in range.
std::string PlacedCoordinate(int v) { return U16Bytes(static_cast<uint16_t>(std::clamp(v, 0, 65535))); }
std::string PlacedSub(int s) { return std::string(1, static_cast<char>(s)); }

// The castle's builder: the first walker, so that the client knows his organisation
// and names the castle after it; a stranger without walkers.
uint32_t CastleBuilder(const TScenario& s) { return s.Walkers.empty() ? 90001 : s.Walkers[0].Id; }

}  // namespace

void TDevSession::SendPlacedObjects() {
  const auto u16 = PlacedCoordinate;
  const auto sub = PlacedSub;
  const int x = FScenario.MapX, y = FScenario.MapY;
  // The player's campfire left of the start, a wish tree behind it, a castle of a
  // walker's builder to the right.
  Send(184, sub(21) + U32Bytes(FOwnId) + u16(x - 180) + u16(y + 40));
  // Fish on it: a click on the fire asks for the barbecue (0x98 0x12).
  Send(184, sub(24) + U32Bytes(FOwnId) + sub(3));
  Send(184, sub(162) + u16(FScenario.Map) + u16(x - 60) + u16(y - 160) + u16(10));
  Send(184, sub(90) + U32Bytes(CastleBuilder(FScenario)) + u16(x + 220) + u16(y + 120) + sub(1) + sub(45));
  // An ore area and a fish area of the player's, then a stall of two goods.
  std::string areas = u16(59001) + U32Bytes(FOwnId) + u16(1) + u16(x + 300) + u16(y - 60) + sub(1);
  areas += u16(59501) + U32Bytes(FOwnId) + u16(2) + u16(x - 320) + u16(y + 180) + sub(1);
  Send(189, sub(2) + areas);
  // Its goods are the demo's salve and sword (DevSessionTrade.cpp sells them).
  Send(189, sub(26) + U32Bytes(90002) + u16(x + 40) + u16(y + 260) + sub(1) + sub(0) + sub(2) + sub(1) + u16(10001) +
                sub(2) + u16(10002));
  Log("   placed objects sent: a campfire, a wish tree, a castle, two resource areas, a stall");
}

void TDevSession::TickPlaced(uint64_t elapsedMs) {
  if (!FScenario.Effects.Placed) return;
  const auto u16 = PlacedCoordinate;
  const auto sub = PlacedSub;
  const int x = FScenario.MapX, y = FScenario.MapY;
  const uint32_t builder = CastleBuilder(FScenario);
  // The placed objects stand on the scenario's map: their changes reach only a player
  // on it.
  const bool here = OnScenarioMap();
  const auto due = [&](int step, uint64_t atMs) {
    if (FPlacedSteps > step || elapsedMs < atMs) return false;
    FPlacedSteps = step + 1;
    if (!here)
      Log("   placed step " + std::to_string(step) + " of map " + std::to_string(FScenario.Map) +
          " passes: the player is on map " + std::to_string(FMapNow));
    return here;
  };
  const auto castleValue = [&](int value) {
    Send(184, sub(91) + U32Bytes(builder) + sub(value));
    Log("   the castle stands at " + std::to_string(value) + "%");
  };
  // The castle loses a little, then gains much; the tree hears a wish; a stall with
  // advertisement lines opens; the castle reaches 100 and the server calls it done.
  if (due(0, 4000)) castleValue(40);
  if (due(1, 8000)) castleValue(65);
  if (due(2, 10000)) {
    const uint32_t wisher = FScenario.Walkers.empty() ? 9 : FScenario.Walkers[0].Id;
    Send(184, sub(163) + U32Bytes(wisher) + Utf8ToGbk("愿天下太平"));
    Log("   a wish at the tree");
  }
  if (due(3, 12000)) {
    // Owner, place, kind 3, value, two goods, three lines (the second empty, passed
    // over), the owner's name.
    std::string ad = U32Bytes(90003) + u16(x + 150) + u16(y - 150) + sub(3) + sub(0) + sub(2) + sub(1) + u16(10002) +
                     sub(2) + u16(10003) + sub(3);
    for (const char* line : {"上好的兵器，便宜卖了", "", "童叟无欺"}) {
      const std::string gbk = Utf8ToGbk(line);
      ad += sub(static_cast<int>(gbk.size())) + gbk;
    }
    const std::string owner = Utf8ToGbk("卖刀客");
    Send(189, sub(46) + ad + sub(static_cast<int>(owner.size())) + owner);
    Log("   a stall with advertisement lines opens");
  }
  if (due(4, 15000)) castleValue(100);
  if (due(5, 16000)) {
    // The organisation's count of castles, in hundredths.
    Send(184, sub(95) + U32Bytes(builder) + U32Bytes(300));
    Log("   the castle is finished");
  }
}

void TDevSession::SendLists(const TScenarioAccount& a) {
  // The walkers' names: with a bounty each for the bounty list (115), as they are for
  // the game masters (121) and the mentors (144).
  for (uint8_t code : a.Lists) {
    std::string payload;
    uint32_t bounty = 0;
    for (const TScenarioWalker& w : FScenario.Walkers) {
      payload.push_back(static_cast<char>(w.Name.size()));
      payload += w.Name;
      if (code != 115) continue;
      bounty += 5000;
      for (int shift = 0; shift < 32; shift += 8) payload.push_back(static_cast<char>(bounty >> shift & 0xFF));
    }
    Send(code, payload);
    Log("   list " + std::to_string(code) + " with " + std::to_string(FScenario.Walkers.size()) + " names");
  }
}

void TDevSession::SendWalkerEmotes(const TScenarioAccount& a) {
  // Code 19: character id, the other party's id (0 none), the emote number.
  for (const TScenarioWalker& w : FScenario.Walkers) {
    if (w.Emote < 0) continue;
    const uint32_t at = w.EmoteAtPlayer ? a.Id : w.EmoteAt;
    Send(19, U32Bytes(w.Id) + U32Bytes(at) + std::string(1, static_cast<char>(w.Emote)));
    Log("   walker " + std::to_string(w.Id) + " plays emote " + std::to_string(w.Emote) + " at " + std::to_string(at));
  }
}

void TDevSession::SendValueLists() {
  auto value5 = [](uint32_t v) { return std::string(1, '\x01') + U32Bytes(v); };
  // Attributes: fame 120 and satiety 80.
  Send(123, std::string(1, static_cast<char>(61)) + value5(120) + std::string(1, static_cast<char>(52)) + value5(80));
  // Life skill 2 at level 35 (its title shows on the figure) with 800 experience.
  Send(118, std::string{static_cast<char>(190), 2, 1} + value5(35) + std::string{static_cast<char>(190), 2, 2} +
                value5(800));
  // The first martial-art slot holds art 7.
  Send(114, std::string{static_cast<char>(85), 0} + value5(7));
  Log("   value lists: fame, satiety, a life skill and a martial-art slot");
}

void TDevSession::OnWalkEnd(int x, int y) {
  FStandX = x;
  FStandY = y;
  if (RefusesWalkTo(x, y)) return;
  auto near = [&](int dx, int dy) { return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40; };
  if (FMapNow == FScenario.Map && FScenario.Scene != 0 && near(FScenario.MapDoorX, FScenario.MapDoorY))
    SendMapChange(FScenario.Scene, FScenario.SceneX, FScenario.SceneY, 4);
  else if (FMapNow == FScenario.Scene && FScenario.Scene != 0 && near(FScenario.SceneDoorX, FScenario.SceneDoorY))
    SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
  else if (!WalkEndByModules(x, y) && !OnSeaBaseWalkEnd(x, y) && !OnSeaHallWalkEnd(x, y))
    OnCrossLobbyWalkEnd(x, y);
}

void TDevSession::RoleStep(const char* Step, const TScenarioAccount& a, TEnterWorldSpec& spec) {
  for (const auto& hook : DevModules().RoleBeforeHooks())
    if (hook.Step == Step) hook.Fn(*this, a, spec);
}

void TDevSession::ClockStep(const char* Step, uint64_t nowMs) {
  for (const auto& hook : DevModules().ClockBeforeHooks())
    if (hook.Step == Step) hook.Fn(*this, nowMs);
}

void TDevSession::EntryStep(const char* Step, const TScenarioAccount& a) {
  for (const auto& hook : DevModules().EntryBeforeHooks())
    if (hook.Step == Step) hook.Fn(*this, a);
}

void TDevSession::TickStep(const char* Step, uint64_t elapsedMs) {
  for (const auto& hook : DevModules().TickBeforeHooks())
    if (hook.Step == Step) hook.Fn(*this, elapsedMs);
}

bool TDevSession::WalkEndByModules(int x, int y) {
  for (const TDevModules::TWalkFn& hook : DevModules().WalkEndHooks())
    if (hook(*this, x, y)) return true;
  return false;
}

void TDevSession::SendMapChange(int map, int x, int y, int dir) {
  std::string payload = U16Bytes(static_cast<uint16_t>(map)) + U16Bytes(static_cast<uint16_t>(x)) +
                        U16Bytes(static_cast<uint16_t>(y));
  payload.push_back(static_cast<char>(dir));
  Send(8, payload);
  // The new map is loaded: the client's wait for the placement ends.
  Send(49, std::string());
  FMapNow = map;
  FStandX = x;
  FStandY = y;
  SendGround(map);
  Log("   map change to " + std::to_string(map) + " at " + std::to_string(x) + "," + std::to_string(y));
  if (map == FScenario.Scene) SendRewards();
  SendSeaHall(map);
  for (const TDevModules::TMapFn& hook : DevModules().MapChangeHooks()) hook(*this, map);
}

void TDevSession::SendRewards() {
  const TScenarioEffects& e = FScenario.Effects;
  if (e.RewardItems.empty()) return;
  // Out from the scene point onto rings of eight, each ring 40 pixels wider.
  static constexpr int kRing[8][2] = {{60, 0}, {42, 30}, {0, 42}, {-42, 30}, {-60, 0}, {-42, -30}, {0, -42}, {42, -30}};
  const int x = FScenario.SceneX, y = FScenario.SceneY;
  std::string p{static_cast<char>(211), static_cast<char>(e.RewardMode)};
  p += U16Bytes(static_cast<uint16_t>(x)) + U16Bytes(static_cast<uint16_t>(y));
  for (size_t i = 0; i < e.RewardItems.size(); ++i) {
    const int ring = 1 + static_cast<int>(i / 8);
    const int* d = kRing[i % 8];
    p += U16Bytes(e.RewardItems[i]) + U16Bytes(0) + std::string(1, static_cast<char>(i & 0xFF));
    p += U16Bytes(static_cast<uint16_t>(std::clamp(x + d[0] * ring, 0, 65535))) +
         U16Bytes(static_cast<uint16_t>(std::clamp(y + d[1] * ring, 0, 65535)));
  }
  Send(169, p);
  Log("   " + std::to_string(e.RewardItems.size()) + " reward items fly out over the scene");
}

void TDevSession::OnEnterWorld(const std::string& m) {
  TReader r(m, 1);
  const uint8_t slot = r.U8("the slot");
  TScenarioAccount* a = FScenario.FindAccount(FAccount);
  if (!a) {
    Log("   enter world before a login: ignored");
    return;
  }
  if (r.AtEnd()) {
    Log("   " + Text(a->Character) + " enters the world at map " + std::to_string(FScenario.Map) +
        " (slot " + std::to_string(slot) + ")");
    FStage = TStage::WorldRequested;
    SendWorld(*a);
    return;
  }
  // The new character's record.
  const uint16_t map = r.U16("the start map");
  const std::string name = r.S8("the name");
  const std::string nickname = r.S8("the nickname");
  TAttributes attributes{};
  for (uint8_t& v : attributes) v = r.U8("the attributes");
  const uint8_t face = r.U8("the face");
  const uint8_t figure = r.U8("the figure");
  const uint8_t month = r.U8("the birth month");
  const uint8_t day = r.U8("the birth day");
  if (!r.AtEnd()) throw TMalformed("bytes after the character record");
  if (name.empty() || name.size() > 16) throw TMalformed("a character name of " + std::to_string(name.size()) + " bytes");
  Log("   new character " + Text(name) + " (" + Text(nickname) + "), start map " + std::to_string(map) +
      ", face " + std::to_string(face) + ", figure " + std::to_string(figure) + ", born " + std::to_string(month) +
      "/" + std::to_string(day));
  if (a->HasCharacter()) {
    Log("   the account has a character already: kept");
  } else if (FScenario.NameTaken(name)) {
    Log("   the name is taken: not kept");
  } else {
    a->Character = name;
    a->Attributes = attributes;
    a->Figure = figure;
  }
  FStage = TStage::WorldRequested;
  // A character made (or kept) enters the world like any other.
  if (a->HasCharacter()) SendWorld(*a);
}

void TDevSession::OnEquipment(const std::string& m) {
  if (!FInWorld) return;
  TReader r(m, 1);
  const uint8_t slot = r.U8("the slot");
  if (m[0] == 0x16) {
    // The piece is off: the own character's take-off is confirmed.
    Send(24, U32Bytes(FOwnId) + std::string(1, static_cast<char>(slot)));
    Log("   slot " + std::to_string(slot) + " taken off");
    return;
  }
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t wear = r.U8("the wear");
  // A slot outside 1..9 is refused: the piece goes back to the bag (slot 255).
  const uint8_t answer = slot >= 1 && slot <= 9 ? slot : 255;
  Send(23, U32Bytes(FOwnId) + std::string(1, static_cast<char>(answer)) + U16Bytes(item) + U16Bytes(value) +
               std::string(1, static_cast<char>(wear)));
  Log("   item " + std::to_string(item) + (answer == 255 ? " refused" : " worn in slot " + std::to_string(slot)));
}

void TDevSession::OnPouchMove(const std::string& m) {
  if (!FInWorld) return;
  TReader r(m, 2);
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t wear = r.U8("the wear");
  // Put in (0E) is confirmed with 184/18, taken out (0F) with 184/19.
  const uint8_t sub = m[1] == 0x0E ? 18 : 19;
  Send(184, std::string(1, static_cast<char>(sub)) + U16Bytes(item) + U16Bytes(value) +
                std::string(1, static_cast<char>(wear)));
  Log("   pouch: item " + std::to_string(item) + (sub == 18 ? " put in" : " taken out"));
}
