// The keys of the scenario's [account] and [walker] sections.
#include <sstream>

#include "devserver/ScenarioText.h"

// Matches one key against a fixed list of names, checks its value and stores the result in the
// account or walker record passed in. The two functions share no state and don't call each other;
// both lean on the scenario_text helpers for numbers, GBK text and login text. Each call handles a
// single key, so a record is built up over many calls, and a repeated key overwrites a plain field
// but adds to a list. The returned bool is the only report: false stands for an unknown key as
// well as for a refused value, with no message to tell them apart.
bool ReadScenarioAccountKey(TScenarioAccount& a, const std::string& key, const std::string& value) {
  using namespace scenario_text;
  // Numbers are parsed into this wide variable and range-checked before being cast down, so the
  // casts below can't cut off digits. A new key should keep its upper bound within the type of its
  // field, as 65535 is for a uint16_t.
  long long n = 0;
  bool ok = true;
  if (key == "password") {
    a.Password = NormalizeLoginText(value);
  } else if (key == "character") {
    // The number passed to ToGbk is the length limit for this field; the limits differ from key to
    // key.
    ok = ToGbk(value, 16, a.Character);
  } else if (key == "text") {
    ok = ToGbk(value, 255, a.Text);
  } else if (key == "id") {
    ok = ParseNumber(value, 1, 0x7FFFFFFF, n);
    if (ok) a.Id = static_cast<uint32_t>(n);
  } else if (key == "attributes") {
    ok = ParseAttributes(value, a.Attributes);
  } else if (key == "lists") {
    std::istringstream codes(value);
    std::string code;
    // An empty value gives no items, so the loop doesn't run and the key is accepted with nothing
    // added. The loop stops at the first bad item, but the items before it stay in the list:
    // "115,120,121" adds 115 and returns false.
    while (ok && std::getline(codes, code, ',')) {
      // The range alone would let through every number from 115 to 144, so the three accepted
      // codes are compared as well. Duplicates are not filtered: "115,115" adds two entries.
      ok = ParseNumber(Trim(code), 115, 144, n) && (n == 115 || n == 121 || n == 144);
      if (ok) a.Lists.push_back(static_cast<uint8_t>(n));
    }
  } else if (key == "refuse") {
    std::istringstream names(value);
    std::string name;
    while (ok && std::getline(names, name, ',')) {
      std::string gbk;
      // The size is tested before the push, so the list holds at most 30 names, counted across
      // repeated lines of this key. A 31st name makes the call return false while the first 30
      // remain. An empty name, as between two commas in a row, is refused.
      ok = ToGbk(Trim(name), 16, gbk) && !gbk.empty() && a.RefuseReceive.size() < 30;
      if (ok) a.RefuseReceive.push_back(gbk);
    }
  } else if (key == "mercenaries") {
    std::istringstream names(value);
    std::string name;
    while (ok && std::getline(names, name, ',')) {
      std::string gbk;
      // Works like the refuse list, with a cap of four names.
      ok = ToGbk(Trim(name), 10, gbk) && !gbk.empty() && a.Mercenaries.size() < 4;
      if (ok) a.Mercenaries.push_back(gbk);
    }
  } else if (key == "figure") {
    ok = ParseNumber(value, 0, 255, n);
    if (ok) a.Figure = static_cast<uint8_t>(n);
  } else if (key == "sect" || key == "org") {
    ok = ParseNumber(value, 0, 65535, n);
    // The conditional yields the field itself, not a copy, so the assignment lands in the chosen
    // one. This compiles only while both fields have the same type.
    if (ok) (key == "sect" ? a.Sect : a.Org) = static_cast<uint16_t>(n);
  } else if (key == "stores") {
    // The yes/no keys compare the exact lower-case word, so "Yes" is refused. The field is written
    // in either case and becomes false for a refused word, so the return value has to be checked.
    ok = value == "yes" || value == "no";
    a.Stores = value == "yes";
  } else if (key == "strongbox") {
    ok = value == "yes" || value == "no";
    a.StrongBox = value == "yes";
  } else if (key == "sects") {
    ok = value == "yes" || value == "no";
    a.Sects = value == "yes";
  } else if (key == "hirelings") {
    ok = value == "yes" || value == "no";
    a.Hirelings = value == "yes";
  } else if (key == "escort") {
    ok = value == "yes" || value == "no";
    a.Escort = value == "yes";
  } else if (key == "sea") {
    ok = value == "yes" || value == "no";
    a.Sea = value == "yes";
  } else if (key == "shipyard") {
    ok = value == "yes" || value == "no";
    a.Shipyard = value == "yes";
  } else if (key == "sea_war") {
    ok = value == "yes" || value == "no";
    a.SeaWar = value == "yes";
  } else if (key == "lottery") {
    ok = value == "yes" || value == "no";
    a.Lottery = value == "yes";
  } else if (key == "word_partner") {
    long long id = 0;
    ok = ParseNumber(value, 1, 0x7FFFFFFF, id);
    if (ok) a.WordPartner = static_cast<uint32_t>(id);
  } else if (key == "lottery_draw") {
    std::istringstream words(value);
    std::string issue, seconds, more;
    long long i = 0, t = 0;
    // Exactly two words are required: reading a third must fail. "12 90" gives issue 12 and 90
    // seconds, while "12 90 5" is refused.
    ok = static_cast<bool>(words >> issue >> seconds) && !(words >> more) && ParseNumber(issue, 1, 65535, i) &&
         ParseNumber(seconds, 0, 3600, t);
    // The comma joins both assignments under the one if, so the two fields change together or not
    // at all.
    if (ok) a.LotteryDrawIssue = static_cast<uint16_t>(i), a.LotteryDrawSeconds = static_cast<uint32_t>(t);
  } else if (key == "topup") {
    const std::vector<std::string> w = Words(value);
    // The word count is tested first because the indexing after it relies on three words. The
    // third word goes to Points, the field the points key also sets, so whichever line comes later
    // wins.
    ok = w.size() == 3 && ParseNumber(w[0], 1, 0x7FFFFFFF, a.TopUpGroup) &&
         ParseNumber(w[1], 0, 0xFFFF, a.TopUpPermissions) && ParseNumber(w[2], 0, 0x7FFFFFFF, a.Points);
  } else if (key == "points") {
    ok = ParseNumber(value, 0, 0x7FFFFFFF, a.Points);
  } else if (key == "play_coins") {
    ok = ParseNumber(value, 0, 0x7FFFFFFF, a.PlayCoins);
  } else if (key == "assistant") {
    ok = value == "yes" || value == "no";
    a.Assistant = value == "yes";
  } else if (key == "gate") {
    ok = value == "realname" || value == "expired";
    a.Gate = value == "realname" ? TScenarioAccount::TGate::RealName : TScenarioAccount::TGate::Expired;
  } else if (key == "seabase") {
    ok = value == "yes" || value == "no";
    a.SeaBase = value == "yes";
  } else if (key == "maze") {
    ok = value == "yes" || value == "no";
    a.Maze = value == "yes";
  } else if (key == "pill") {
    ok = value == "yes" || value == "no";
    a.InnerPill = value == "yes";
  } else if (key == "contests") {
    ok = value == "yes" || value == "no";
    a.Contests = value == "yes";
  } else if (key == "king") {
    ok = value == "yes" || value == "no";
    a.King = value == "yes";
  } else if (key == "team_contest") {
    ok = value == "yes" || value == "no";
    a.TeamContest = value == "yes";
  } else if (key == "event_contests") {
    ok = value == "yes" || value == "no";
    a.EventContests = value == "yes";
  } else if (key == "rooms") {
    ok = value == "yes" || value == "no";
    a.Rooms = value == "yes";
  } else if (key == "houses") {
    ok = value == "yes" || value == "no";
    a.Houses = value == "yes";
  } else if (key == "cards") {
    ok = value == "yes" || value == "no";
    a.Cards = value == "yes";
  } else if (key == "gm") {
    ok = value == "yes" || value == "no";
    a.GM = value == "yes";
  } else if (key == "arts") {
    ok = value == "yes" || value == "no";
    a.Arts = value == "yes";
  } else if (key == "shark") {
    ok = value == "yes" || value == "no";
    a.Shark = value == "yes";
  } else if (key == "festival") {
    ok = value == "yes" || value == "no";
    a.Festival = value == "yes";
  } else if (key == "slots") {
    ok = value == "yes" || value == "no" || value == "lucky";
    // "lucky" turns on both flags, "yes" turns on Slots and clears LuckySlots, and "no" clears
    // both.
    a.Slots = value != "no";
    a.LuckySlots = value == "lucky";
  } else if (key == "inlay") {
    ok = value == "yes" || value == "no";
    a.Inlay = value == "yes";
  } else if (key == "treasure_boxes") {
    ok = value == "yes" || value == "no";
    a.TreasureBoxes = value == "yes";
  } else if (key == "horse") {
    ok = ParseNumber(value, 0, 5, n);
    if (ok) a.Horse = static_cast<int>(n);
  } else if (key == "horse_name" || key == "pet_name") {
    ok = ToGbk(value, 10, key == "horse_name" ? a.HorseName : a.PetName);
  } else if (key == "pet") {
    ok = ParseNumber(value, 52001, 52019, n);
    if (ok) a.Pet = static_cast<uint16_t>(n);
  } else if (key == "carries") {
    std::istringstream items(value);
    std::string item;
    // Items here are separated by white space, not commas as in the lists above. Numbers accepted
    // before a bad one stay in the list.
    while (ok && items >> item) {
      ok = ParseNumber(item, 1, 65535, n);
      if (ok) a.Carries.push_back(static_cast<uint16_t>(n));
    }
  } else if (key == "burst_weapon") {
    std::istringstream words(value);
    long long item = 0, worth = 0;
    std::string a1, a2, rest;
    // Both numbers are parsed into locals first, so a bad second word leaves the item and its
    // value as they were.
    ok = static_cast<bool>(words >> a1 >> a2) && !(words >> rest) && ParseNumber(a1, 1, 65535, item) &&
         ParseNumber(a2, 1, 65535, worth);
    if (ok) {
      a.BurstWeapon = static_cast<uint16_t>(item);
      a.BurstWeaponValue = static_cast<uint16_t>(worth);
    }
  } else if (key == "login_gift") {
    ok = ParseNumber(value, 1, 65535, n);
    if (ok) a.LoginGift = static_cast<uint16_t>(n);
  } else if (key == "pet_carries") {
    ok = value == "yes" || value == "no";
    a.PetCarries = value == "yes";
  } else {
    ok = false;
  }
  return ok;
}

// Follows the same scheme for a walker: one key per call, false for an unknown key or a refused
// value. Some key names also occur for accounts but have their own rules here, so a change to one
// function doesn't carry over to the other.
bool ReadScenarioWalkerKey(TScenarioWalker& w, const std::string& key, const std::string& value) {
  using namespace scenario_text;
  long long n = 0;
  bool ok = true;
  if (key == "name") {
    // A name must not be empty after conversion; say and whisper below have no such test.
    ok = ToGbk(value, 16, w.Name) && !w.Name.empty();
  } else if (key == "say") {
    ok = ToGbk(value, 200, w.Say);
  } else if (key == "whisper") {
    ok = ToGbk(value, 200, w.Whisper);
  } else if (key == "party") {
    ok = ToGbk(value, 20, w.Party) && !w.Party.empty();
  } else if (key == "joins") {
    ok = ParseNumber(value, 1, 0x7FFFFFFF, n);
    if (ok) w.Joins = static_cast<uint32_t>(n);
  } else if (key == "invite_after") {
    ok = ParseNumber(value, 0, 3600, n);
    if (ok) w.InviteAfter = static_cast<int>(n);
  } else if (key == "teleport_after") {
    ok = ParseNumber(value, 0, 3600, n);
    if (ok) w.TeleportAfter = static_cast<int>(n);
  } else if (key == "teleport_style") {
    ok = ParseNumber(value, 0, 3, n);
    if (ok) w.TeleportStyle = static_cast<uint8_t>(n);
  } else if (key == "cart" || key == "named_cart" || key == "pet") {
    ok = ParseNumber(value, 1, 65535, n);
    // Three keys share one range check. The nested conditional picks Cart or Pet by name and
    // leaves NamedCart for the remaining key, so a fourth key added to the test above needs its
    // own arm here.
    if (ok) (key == "cart" ? w.Cart : key == "pet" ? w.Pet : w.NamedCart) = static_cast<uint16_t>(n);
  } else if (key == "cart_name" || key == "pet_name") {
    ok = ToGbk(value, 10, key == "cart_name" ? w.CartName : w.PetName);
  } else if (key == "escort" || key == "mercenary") {
    ok = ParseNumber(value, 1, 65535, n);
    if (ok) (key == "escort" ? w.Escort : w.Mercenary) = static_cast<uint16_t>(n);
  } else if (key == "mercenary_name") {
    ok = ToGbk(value, 10, w.MercenaryName);
  } else if (key == "training") {
    ok = ParseNumber(value, 1, 5, n);
    if (ok) w.Training = static_cast<uint8_t>(n);
  } else if (key == "life_skill") {
    ok = ParseNumber(value, 1, 110, n);
    if (ok) w.LifeSkill = static_cast<uint8_t>(n);
  } else if (key == "morality") {
    // The range covers 65536 values, from -2000 to 63535, which fits neither a signed nor an
    // unsigned 16-bit type; hence the 32-bit field.
    ok = ParseNumber(value, -2000, 63535, n);
    if (ok) w.Morality = static_cast<int32_t>(n);
  } else if (key == "emote") {
    ok = ParseNumber(value, 0, 27, n);
    if (ok) w.Emote = static_cast<int>(n);
  } else if (key == "emote_at") {
    // The flag is set again on every emote_at line, so a later id replaces an earlier "player".
    // With "player" the number is never parsed and EmoteAt keeps its earlier value.
    w.EmoteAtPlayer = value == "player";
    ok = w.EmoteAtPlayer || ParseNumber(value, 1, 0x7FFFFFFF, n);
    if (ok && !w.EmoteAtPlayer) w.EmoteAt = static_cast<uint32_t>(n);
  } else if (key == "id") {
    ok = ParseNumber(value, 1, 0x7FFFFFFF, n);
    if (ok) w.Id = static_cast<uint32_t>(n);
  } else if (key == "x" || key == "y") {
    ok = ParseNumber(value, 0, 65535, n);
    if (ok) (key == "x" ? w.X : w.Y) = static_cast<int>(n);
  } else if (key == "figure") {
    ok = ParseNumber(value, 0, 255, n);
    if (ok) w.Figure = static_cast<uint8_t>(n);
  } else if (key == "looks") {
    std::istringstream in(value);
    std::string item;
    size_t i = 0;
    ok = true;
    while (ok && in >> item) {
      // The index is tested before the item is parsed or stored, so one item too many is refused
      // instead of written past the end. Fewer items are accepted and leave the remaining entries
      // unchanged.
      ok = i < w.Looks.size() && ParseNumber(item, 0, 65535, n);
      if (ok) w.Looks[i++] = static_cast<uint16_t>(n);
    }
  } else if (key == "sect" || key == "org") {
    ok = ParseNumber(value, 0, 65535, n);
    if (ok) (key == "sect" ? w.Sect : w.Org) = static_cast<uint16_t>(n);
  } else if (key == "account") {
    w.Account = NormalizeLoginText(value);
    // The test is on the normalized text, so a value that normalizes to nothing is refused. The
    // account's password key has no such test.
    ok = !w.Account.empty();
  } else {
    ok = false;
  }
  return ok;
}
