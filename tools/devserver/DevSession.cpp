/*
 * Runs the server's side of one client connection. Receive cuts the incoming bytes into blocks,
 * HandleBlock decodes them with the session's keys, and Handle offers each request to the modules
 * before the session's own answers. Send gathers the answers in FOutput until the owner fetches
 * them with TakeOutput. A login settles the account, the stage and the keys that later requests
 * depend on, and Tick sends the timed messages once the player is in the world. The scenario is
 * held by reference, so accounts made or changed here outlive the session.
 */
#include "devserver/DevSession.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "devserver/RequestNames.h"
#include "devserver/core/Teleports.h"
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

// The password a character moved to another server logs in with there.
constexpr const char* kDevMovePassword = "580947";

constexpr size_t kHexShown = 256;  // bytes of a request written out in the log

// Thrown by the request readers and caught in HandleBlock, which logs the reason and ends the
// session.
struct TMalformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads the fields of a request strictly: a field that does not fit what is left
// makes the whole request malformed.
class TReader {
 public:
  // The start position skips what the caller has already looked at: 1 for the code alone, 2 for
  // the code and its sub-code. The reader only views the message, which must outlive it.
  TReader(std::string_view message, size_t from) : FData(message), FPos(from) {}
  uint8_t U8(const char* what) { return static_cast<uint8_t>(Take(1, what)[0]); }
  uint16_t U16(const char* what) {
    const std::string_view b = Take(2, what);
    return static_cast<uint16_t>(static_cast<uint8_t>(b[0]) | static_cast<uint8_t>(b[1]) << 8);
  }
  uint32_t U32(const char* what) {
    const std::string_view b = Take(4, what);
    uint32_t v = 0;
    // The lowest byte comes first on the wire, so the loop starts at the last one: 01 02 00 00
    // gives 513.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
    return v;
  }
  // The length is read first and then that many bytes; a length of 0 gives an empty text, and one
  // larger than what is left throws.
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
    // The position is compared with the size first, because a start beyond the end of a short
    // message would make the unsigned subtraction wrap to a huge number.
    if (FPos > FData.size() || FData.size() - FPos < n) throw TMalformed(std::string("the request ends inside ") + what);
    const std::string_view out = FData.substr(FPos, n);
    FPos += n;
    return out;
  }
  std::string_view FData;
  size_t FPos;
};

// Low byte first, the order TReader::U16 reads: 300 becomes 2C 01.
std::string U16Bytes(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string U32Bytes(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

// Keeps the log readable: a message of 300 bytes shows its first 256 in hex, followed by the full
// size.
std::string Shown(std::string_view bytes) {
  if (bytes.size() <= kHexShown) return wire::Hex(bytes);
  return wire::Hex(bytes.substr(0, kHexShown)) + " ... (" + std::to_string(bytes.size()) + " bytes)";
}

// A GBK text of the client for the log.
std::string Text(const std::string& gbk) { return "\"" + GbkToUtf8(gbk) + "\""; }

// The session check's byte: the whole part of the first double accumulator, reduced.
uint8_t SessionByte(const Twb_KeySchedule& keys) {
  const double v = keys.Accumulators().Double1;
  // An infinite or undefined accumulator gives 0, since fmod would yield a NaN and converting that
  // to an integer is undefined.
  if (!std::isfinite(v)) return 0;
  double r = std::fmod(std::trunc(v), static_cast<double>(wb_net::kSessionCheckModulus));
  // fmod keeps the sign of its first operand, so -3.7, cut to -3, stays negative until the modulus
  // is added.
  if (r < 0) r += wb_net::kSessionCheckModulus;
  return static_cast<uint8_t>(r);
}

}  // namespace

TDevSession::TDevSession(TScenario& scenario, int id, TLogSink log, std::vector<TSeenRequest>* seen)
    : FScenario(scenario), FId(id), FLog(std::move(log)), FSeen(seen) {
  // The states are made in the order registered and receive a session whose FFeatures is still
  // filling. A state's constructor can therefore find only the states registered before its own.
  for (const TDevModules::TStateEntry& e : DevModules().States()) FFeatures.emplace_back(e.Key, e.Make(*this));
}

// Throws instead of returning null, so a caller may use the result unchecked. The object stays
// owned by FFeatures.
TDevFeatureState* TDevSession::FeatureByKey(const void* key) const {
  for (const auto& [k, state] : FFeatures)
    if (k == key) return state.get();
  throw std::logic_error("a feature state of the local server that no module registered");
}

void TDevSession::Log(const std::string& line) {
  if (FLog) FLog("#" + std::to_string(FId) + " " + line);
}

// Only raises the flag: Receive and Tick then do nothing more, while output already queued can
// still be taken. The first reason is the one logged; later calls return at once.
void TDevSession::End(const std::string& why) {
  if (FEnding) return;
  Log("closing: " + why);
  FEnding = true;
}

// The swap empties FOutput, so every byte is handed out once.
std::string TDevSession::TakeOutput() {
  std::string out;
  out.swap(FOutput);
  return out;
}

void TDevSession::Send(uint8_t code, const std::string& payload) {
  std::string frame;
  // A refusal starts with byte 0 and leaves FHandshake set, so a second try on the same connection
  // can still be answered in the long form. Once an accepted login has gone out, all frames take
  // the ordinary form.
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

// A block may arrive in pieces or several at once. Whole blocks are handled in turn, and an
// unfinished one waits in FInput for the next bytes. Blocks that follow the one which ended the
// session are not handled.
void TDevSession::Receive(std::string_view bytes) {
  if (FEnding) return;
  FInput.append(bytes);
  size_t pos = 0;
  std::string block;
  while (!FEnding && wire::NextBlock(FInput, pos, block)) HandleBlock(block);
  // The handled bytes are removed in one go after the loop, because pos counts from the start of
  // FInput while blocks are being read.
  FInput.erase(0, pos);
}

void TDevSession::HandleBlock(const std::string& block) {
  wire::TRequest r = wire::Decode(block, FKeys);
  if (!r.Ok()) {
    // A request framed before the client took the session's seed (or by a client
    // keyed in an earlier session) still names its place in the prefix tables.
    int row = 0, column = 0;
    // Only a block that fits no place in the prefix tables ends the session here; otherwise it is
    // decoded again at the row and column found.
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
  // Recorded before it is handled, so a test also sees a request that turns out to be malformed.
  if (FSeen) FSeen->push_back({FId, std::string(RequestName(r.Message)), r.Message});
  // Covers the modules' handlers as well: any standard exception they throw ends this session
  // alone and does not reach the server's loop.
  try {
    Handle(r.Message);
  } catch (const std::exception& e) {
    Log("   malformed " + label + ": " + e.what());
    End("malformed request");
  }
}

// A request goes to the modules first, and the first handler that returns true keeps it from the
// switch below. A code known to neither is dropped without an answer, and the connection stays
// open.
void TDevSession::Handle(const std::string& m) {
  const auto code = static_cast<uint8_t>(m[0]);
  // A message of one byte also gets sub 0 here, so the length is tested again wherever sub-code 0
  // has a meaning. Without that, a bare code would reach the handlers registered for its sub-code
  // 0.
  const uint8_t sub = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
  for (const TDevModules::TRequestEntry* e : DevModules().RequestsOf(code))
    if ((e->Sub < 0 || (m.size() > 1 && e->Sub == sub)) && e->Fn(*this, m)) return;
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
    case 0x98:
      if (sub == 0x0E || sub == 0x0F) OnPouchMove(m);
      break;
    case 0x20: OnNameCheck(m); break;
    case 0x58: OnSecondPassword(m); break;
    case 0x74: {
      TReader r(m, 1);
      const uint8_t kind = r.U8("the kind");
      // 17 sums of four bytes, in the order of the client's file list.
      std::string sums;
      // Fewer than 17 sums are accepted when the message ends between two of them; an end inside a
      // sum throws.
      for (int i = 0; i < 17 && !r.AtEnd(); ++i) sums += " " + std::to_string(r.U32("a sum"));
      const std::string rest = r.Rest();
      Log("   data-file sums of kind " + std::to_string(kind) + ":" + sums +
          (rest.empty() ? std::string() : " and " + std::to_string(rest.size()) + " bytes more"));
      break;
    }
    case 0x76: OnModeSwitch(m); break;
    case 0x9E:
      if (sub == 0x36 && m.size() >= 3) Log("   the road encounter answered with line " + std::to_string(static_cast<uint8_t>(m[2])));
      break;
    case 0xA3: OnExtraRequest(m); break;
    case 0x9F:
      // The horse command: 1 mounts, 2 gets off; the server agrees.
      if (sub == 0x02 && m.size() > 2 && FInWorld && (m[2] == 1 || m[2] == 2)) {
        Send(172, std::string(1, 3) + U32Bytes(FOwnId) + std::string(1, m[2]));
        Log(std::string("   the horse is ") + (m[2] == 1 ? "mounted" : "left"));
      }
      break;
    case 0x06: {
      TReader r(m, 1);
      // The start point is read only to step over its four bytes; the session acts on the end
      // point alone.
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
      // While FMapNow is 0 the request is read and checked, but no map change is sent.
      if (FMapNow != 0) SendMapChange(map, x, y, dir);
      break;
    }
    default: break;
  }
}

// The session is not ended, so the client may send another login on the same connection.
void TDevSession::Refuse(uint8_t reason, const std::string& why) {
  Log("   login refused (" + why + ")");
  std::string payload;
  payload.push_back(0);
  payload.push_back(static_cast<char>(reason));
  Send(wb_net::kCodeLoginResult, payload);
}

// The checks run in a fixed order: the modules' login hooks, the account, its password, then its
// gate. The hooks come before the empty-name check, so they see every login whose three texts
// could be read.
void TDevSession::OnLogin(const std::string& m) {
  TReader r(m, 2);
  const std::string account = NormalizeLoginText(r.S16("the account"));
  const std::string password = NormalizeLoginText(r.S16("the password"));
  const std::string version = r.S16("the version");
  Log("   login " + Text(account) + ", client version " + Text(version));
  for (const TDevModules::TLoginFn& hook : DevModules().LoginHooks())
    if (hook(*this, account, password)) return;
  if (account.empty()) return Refuse(kNoSuchAccount, "no account name");
  TScenarioAccount* a = FScenario.FindAccount(account);
  if (!a) {
    if (!FScenario.CreateUnknownAccounts) return Refuse(kNoSuchAccount, "no such account");
    TScenarioAccount fresh;
    fresh.Name = account;
    fresh.Id = FScenario.FreeId();
    fresh.Attributes = FScenario.Base;
    FScenario.Accounts.push_back(fresh);
    // From here on the pointer means the stored account and not the local copy, so that what
    // AcceptLogin and later requests change is kept in the scenario.
    a = &FScenario.Accounts.back();
    Log("   new account " + Text(account) + " with id " + std::to_string(a->Id));
  }
  // An account without a password skips the comparison; AcceptLogin then puts it into the password
  // setup.
  if (a->HasPassword() && a->Password != password) return Refuse(kWrongPassword, "wrong password");
  using TGate = TScenarioAccount::TGate;
  if (a->Gate == TGate::RealName) {
    // The name and the typed password are kept so that OnRealNameRegistration can finish this
    // login without the client sending it again.
    FRegistering = a->Name;
    FRegisteringPassword = password;
    return Refuse(kRealNameWanted, "the real name is not registered");
  }
  // An expired account is turned away with its own code instead of Refuse: four zero bytes and
  // then the reason.
  if (a->Gate == TGate::Expired) {
    Log("   login refused: the account's time is over");
    Send(kCodeLoginEnded, U32Bytes(0) + std::string(1, static_cast<char>(kAccountExpired)));
    return;
  }
  AcceptLogin(*a, password);
}

// Completes a login that was held back for the real name. The acceptance is sent first, the gate
// is opened for good in the shared scenario, and the remembered login then goes through
// AcceptLogin as if it had just arrived.
void TDevSession::OnRealNameRegistration(const std::string& m) {
  TReader r(m, 2);
  const std::string name = r.S16("the name");
  const std::string id = r.S16("the ID number");
  // An empty FRegistering means that no login is waiting, so the request is logged and otherwise
  // ignored.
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
  // Copied because the members are cleared before AcceptLogin needs the password; clearing them
  // makes a repeated registration find nothing to finish.
  const std::string password = FRegisteringPassword;
  FRegistering.clear();
  FRegisteringPassword.clear();
  AcceptLogin(*a, password);
}

// Builds the accepted answer and chooses the stage. The payload is a 1, the four seed bytes, the
// name and the text each after a length byte, the attributes, the id and the server kind twice.
// The name field carries either the character's name or a marker for what is still to be set up.
void TDevSession::AcceptLogin(TScenarioAccount& account, const std::string& password) {
  TScenarioAccount* a = &account;
  std::array<uint8_t, 4> seed{};
  // A seed given in the scenario makes the session's keys the same on every run; without one each
  // login draws its own.
  if (FScenario.Seed) {
    seed = *FScenario.Seed;
  } else {
    std::random_device random;
    for (uint8_t& b : seed) b = static_cast<uint8_t>(random());
  }
  std::string name;
  const TAttributes* seven = &FScenario.Base;
  const std::string* text = &a->Text;
  // The password is looked at before the character: an account that has a character but no
  // password goes through the password setup first.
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
  // Without a character the answer carries the scenario's base attributes.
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
  // Later requests do not name the account; they find it again through FAccount, and OnSetPassword
  // compares with FLoginPassword.
  FAccount = a->Name;
  FLoginPassword = password;
  // The walkers tied to this account join the shared list only if their id is not there yet, so a
  // second login does not add them twice.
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

// First half of the password setup. Both texts are only kept and the client is told to send
// everything; the account itself changes in OnSetPassword.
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
  // The current password is compared with the one typed at login, not with the stored one, since
  // an account in the password setup has none stored yet. An empty new password is refused as
  // well.
  if (!a || current != FLoginPassword || fresh.empty()) {
    Log("   password set refused");
    return Send(22, std::string(1, static_cast<char>(kPasswordFailed)));
  }
  a->Password = fresh;
  a->SecondPassword = second;
  Log("   passwords of " + Text(a->Name) + " set");
  // Only the setup moves on to the next stage; a password changed later leaves the stage as it is.
  if (FStage == TStage::PasswordSetup) FStage = a->HasCharacter() ? TStage::WorldRequested : TStage::Creation;
  // The next change must name the new password as the current one.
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
  // The scenario's rolls are dealt in turn and start over: with three rolls, counter values 0, 1,
  // 2, 3 give entries 0, 1, 2, 0. Without rolls the base attributes are sent and the counter stays
  // put.
  const TAttributes& roll = FScenario.Rolls.empty() ? FScenario.Base : FScenario.Rolls[FNextRoll++ % FScenario.Rolls.size()];
  std::string payload(1, 3);
  payload.append(roll.begin(), roll.end());
  Send(90, payload);
}

void TDevSession::OnNameCheck(const std::string& m) {
  TReader r(m, 1);
  const uint8_t slot = r.U8("the slot");
  const std::string name = r.Rest();
  // An empty name, or one of more than 16 bytes, is reported as taken too. The limit counts bytes,
  // so a GBK name of two-byte characters has room for eight.
  const bool taken = name.empty() || name.size() > 16 || FScenario.NameTaken(name);
  Log("   name " + Text(name) + " for slot " + std::to_string(slot) + (taken ? ": taken" : ": free"));
  if (!taken) FPendingName = name;
  Send(37, std::string(1, static_cast<char>(taken ? 1 : 0)));
}

// Only compares and logs: a check byte that differs neither ends the session nor brings an answer.
// A request too short for its four fields still counts as malformed.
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

void TDevSession::Tick(uint64_t nowMs) {
  // The flags are tested again before each clock step, because the step before may have ended the
  // session or taken the player out of the world.
  if (FInWorld && !FEnding) ClockStep("notices", nowMs);
  if (FInWorld && !FEnding) ClockStep("carts", nowMs);
  if (FInWorld && !FEnding)
    for (const TDevModules::TTimeFn& hook : DevModules().ClockHooks()) hook(*this, nowMs);
  // The clock hooks above also run in a world without walkers; everything below needs at least
  // one.
  if (!FInWorld || FEnding || FScenario.Walkers.empty()) return;
  // The first tick that gets this far becomes time zero, so elapsed starts at 0 whatever the
  // steady clock shows.
  if (!FClockStarted) {
    FClockStarted = true;
    FWorldStart = nowMs;
  }
  const uint64_t elapsed = nowMs - FWorldStart;
  // A busy moment at 0 ms is stored as 1, which keeps it apart from the value 0.
  if (PlayerBusy(elapsed)) FLastBusyMs = elapsed == 0 ? 1 : elapsed;
  // The role answer of kind 0 is the summit flag the envoy's event reads.
  if (FScenario.SummitOn && !FSummitSent) {
    FSummitSent = true;
    Send(182, std::string{0, 1});
  }
  while (FWalksSent < elapsed / 1000) SendWalkList();
  // These steps run in a fixed order, and the names are the ones modules register with TickBefore.
  // Moving a line changes the order in which the client gets the messages.
  SendItemChanges(elapsed);
  TickStep("maze", elapsed);
  TickStep("battle", elapsed);
  TickStep("shows", elapsed);
  TickStep("duel", elapsed);
  TickPlaced(elapsed);
  TickStep("choices", elapsed);
  TickStep("ships", elapsed);
  TickStep("ticks", elapsed);
  for (const TDevModules::TTimeFn& hook : DevModules().TickHooks()) hook(*this, elapsed);
  for (size_t i = 0; i < FScenario.Walkers.size(); ++i) {
    const TScenarioWalker& w = FScenario.Walkers[i];
    // A negative InviteAfter means that the walker never invites. Otherwise it counts seconds: 5
    // falls due at 5000 ms, and FInvited keeps it from being sent a second time.
    if (w.InviteAfter < 0 || FInvited[i] || elapsed < static_cast<uint64_t>(w.InviteAfter) * 1000) continue;
    // A player who cannot be interrupted stops the whole round, while an earlier takeover still
    // waiting only skips this walker. In both cases FInvited stays false, so the invitation is
    // tried again on a later tick.
    if (TakeoverWaits(elapsed)) break;
    // An invitation due at second 0 is passed on as 1 ms, since a time of 0 stands for no takeover
    // in the modules' Pending hooks.
    if (EarlierTakeoverWaits(std::max<uint64_t>(static_cast<uint64_t>(w.InviteAfter) * 1000, 1))) continue;
    FInvited[i] = true;
    FInviter = w.Id;
    FInvitedAt = elapsed;
    Log("   " + Text(w.Name) + " invites the player into his party");
    Send(46, U32Bytes(w.Id));
  }
  TickStep("teleports", elapsed);
}

void TDevSession::OnPartyAnswer(const std::string& m) {
  TReader r(m, 1);
  const uint8_t answer = r.U8("the answer");
  const uint32_t inviter = r.U32("the inviter");
  // An answer to some other inviter leaves the open invitation standing.
  if (inviter == FInviter) FInviter = 0;
  const TScenarioWalker* leader = nullptr;
  for (const TScenarioWalker& w : FScenario.Walkers)
    if (w.Id == inviter && !w.Party.empty()) leader = &w;
  // Saying yes to someone who is no walker, or a walker without a party, is treated like a
  // refusal.
  if (answer != 1 || !leader) {
    Log("   the party invitation of " + std::to_string(inviter) + " is declined");
    return;
  }
  Log("   the player joins the party of " + Text(leader->Name));
  Send(47, std::string(1, 1) + U32Bytes(FOwnId) + U32Bytes(inviter));
}

// The place is stored before anyone is asked, so hooks find the player where the walk ended. The
// modules' doors come first, then the scenario's two doors, and last the modules' general walk
// hooks, which run only when no door was taken.
void TDevSession::OnWalkEnd(int x, int y) {
  FStandX = x;
  FStandY = y;
  if (WalkEndByModules("doors", x, y)) return;
  // A door at 0,0 counts as not set. The reach is 40 pixels on each axis, the edge included: for a
  // door at 500,300 a walk to 540,260 enters, one to 541,300 does not.
  auto near = [&](int dx, int dy) { return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40; };
  if (FMapNow == FScenario.Map && FScenario.Scene != 0 && near(FScenario.MapDoorX, FScenario.MapDoorY))
    SendMapChange(FScenario.Scene, FScenario.SceneX, FScenario.SceneY, 4);
  else if (FMapNow == FScenario.Scene && FScenario.Scene != 0 && near(FScenario.SceneDoorX, FScenario.SceneDoorY))
    SendMapChange(FScenario.Map, FScenario.MapX, FScenario.MapY, 4);
  else
    WalkEndByModules(nullptr, x, y);
}

// Step is compared as text with the name given at registration, so a name that differs in one
// letter runs nothing and raises no error. The other step methods below work the same way.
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

// With a step name only the hooks placed before that step are asked, with null only the unplaced
// ones. The first hook to return true ends the search, so later ones never see the walk.
bool TDevSession::WalkEndByModules(const char* Step, int x, int y) {
  if (Step) {
    for (const auto& hook : DevModules().WalkEndBeforeHooks())
      if (hook.Step == Step && hook.Fn(*this, x, y)) return true;
    return false;
  }
  for (const TDevModules::TWalkFn& hook : DevModules().WalkEndHooks())
    if (hook(*this, x, y)) return true;
  return false;
}

// Every change of map goes through here, whether asked for by the client or caused by a door. The
// place message is seven bytes: map, x and y with two each, then the direction.
void TDevSession::SendMapChange(int map, int x, int y, int dir) {
  std::string payload = U16Bytes(static_cast<uint16_t>(map)) + U16Bytes(static_cast<uint16_t>(x)) +
                        U16Bytes(static_cast<uint16_t>(y));
  payload.push_back(static_cast<char>(dir));
  Send(8, payload);
  // The new map is loaded: the client's wait for the placement ends.
  Send(49, std::string());
  // The map and the place are updated before the ground, the rewards and the modules' hooks, so
  // code called from here already sees the new map.
  FMapNow = map;
  FStandX = x;
  FStandY = y;
  SendGround(map);
  Log("   map change to " + std::to_string(map) + " at " + std::to_string(x) + "," + std::to_string(y));
  if (map == FScenario.Scene) SendRewards();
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
    // The first eight items use ring 1, the next eight ring 2, and so on. Item 9 has ring 2 and
    // direction 1, which puts it 84 right of and 60 below the scene point.
    const int ring = 1 + static_cast<int>(i / 8);
    const int* d = kRing[i % 8];
    p += U16Bytes(e.RewardItems[i]) + U16Bytes(0) + std::string(1, static_cast<char>(i & 0xFF));
    // Clamped because the fields are unsigned: at x 50, an offset of -60 would otherwise wrap to
    // 65526 instead of stopping at 0.
    p += U16Bytes(static_cast<uint16_t>(std::clamp(x + d[0] * ring, 0, 65535))) +
         U16Bytes(static_cast<uint16_t>(std::clamp(y + d[1] * ring, 0, 65535)));
  }
  Send(169, p);
  Log("   " + std::to_string(e.RewardItems.size()) + " reward items fly out over the scene");
}

// The request has two forms. With the slot alone the existing character enters; with a record
// behind it a character is made first. An account that already has a character keeps it and enters
// with it, while a record refused for its name brings no world.
void TDevSession::OnEnterWorld(const std::string& m) {
  TReader r(m, 1);
  const uint8_t slot = r.U8("the slot");
  TScenarioAccount* a = FScenario.FindAccount(FAccount);
  // Without an accepted login FAccount matches no account, and the request is dropped.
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
  // The record must fill the message exactly; leftover bytes mean that the fields were read from
  // the wrong places.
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
    // Only the name, the attributes and the figure are stored; the nickname, the face, the
    // birthday and the start map go no further than the log.
    a->Character = name;
    a->Attributes = attributes;
    a->Figure = figure;
  }
  FStage = TStage::WorldRequested;
  // A character made (or kept) enters the world like any other.
  if (a->HasCharacter()) SendWorld(*a);
}

// Confirms a move by sending back the item, value and wear the client named; nothing is looked up
// or recorded in this method. Handle calls it for the sub-codes 0E and 0F only, so whatever is not
// 0E here is 0F.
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

// Finds the account of a character that arrives from another server. Null comes back when the
// password or the form of the account text does not fit, or when no account with that id passes
// the caller's Awaits test.
TScenarioAccount* TDevSession::MovedAccount(const std::string& account, const std::string& password,
                                            bool (*Awaits)(const TScenarioAccount&)) {
  // The account is the character's id in digits (the client pads it with zeros).
  if (password != kDevMovePassword || account.empty() || account.size() > 10 ||
      !std::all_of(account.begin(), account.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return nullptr;
  // At most ten digits reach this line, so the number always fits 64 bits and stoull cannot throw.
  // Leading zeros do not matter: 0000000123 is id 123. An id beyond 32 bits is compared in full
  // and not cut down to another one.
  const uint64_t id = std::stoull(account);
  for (TScenarioAccount& a : FScenario.Accounts)
    if (a.Id == id && Awaits(a)) return &a;
  return nullptr;
}

// Marks the session as being in the world under the given id, without the usual entry.
void TDevSession::TakeOverWorld(uint32_t Id) {
  FInWorld = true;
  FOwnId = Id;
  // Every walker present now is marked as having invited already, so Tick sends none of their
  // party invitations after a takeover.
  FInvited.assign(FScenario.Walkers.size(), true);
  Feature<TDevTeleports>().Reset(true);
}
