/*
 * Turns the text of a scenario file into a TScenario and answers questions about one. ReadScenario
 * goes through the text once, line by line: a header in brackets picks the section, and the key =
 * value lines under it fill the scenario's own fields or a family's section object looked up
 * through DevModules. A line that cannot be used adds a message to the error list and reading goes
 * on, so the caller gets both a scenario and the list. Ids for accounts and the sorting of walkers
 * come last, because they need the whole text. DropScheduledEvents and ApplyWalkerLook work on a
 * scenario that has already been read.
 */
#include "devserver/Scenario.h"
#include "devserver/ScenarioText.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "devserver/DevModules.h"
#include "fixtures/LookWriter.h"
#include "platform/CodePage.h"


// Only the blank ' ' is dropped and only A to Z are lowered; tabs and bytes outside ASCII pass
// unchanged. "My Name" becomes "myname", and a second pass changes nothing, so text that is
// already normalised may be given again.
std::string NormalizeLoginText(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ') continue;
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return out;
}

// The sections are held by owning pointers, so a copy has to clone each one. The keys are copied
// as plain addresses, which lets Find on the copy work with the same key as on the original.
TScenarioSections::TScenarioSections(const TScenarioSections& Other) {
  for (const auto& [key, section] : Other.FAll) FAll.emplace_back(key, section->Clone());
}

TScenarioSections& TScenarioSections::operator=(const TScenarioSections& Other) {
  // The copy is built first and then moved in, so a Clone that throws leaves this object as it
  // was. The right side is a temporary and picks the move assignment; without one this line would
  // call itself without end.
  if (this != &Other) *this = TScenarioSections(Other);
  return *this;
}

// Keys are compared by address, not by what they point to, so the caller must pass the very
// pointer given to Add. The result is null when the family has no section yet.
TScenarioSection* TScenarioSections::Find(const void* Key) const {
  for (const auto& [key, section] : FAll)
    if (key == Key) return section.get();
  return nullptr;
}

// There is no check for a key that is already present: Find would go on returning the earlier
// section, so call Find first, as ReadScenario does. The returned reference stays good when FAll
// grows, since the section itself lives on the heap.
TScenarioSection& TScenarioSections::Add(const void* Key, std::unique_ptr<TScenarioSection> Section) {
  FAll.emplace_back(Key, std::move(Section));
  return *FAll.back().second;
}

// The name may come in as typed, because it is normalised here; the stored names were normalised
// when their section was read. The pointer leads into Accounts and must not be kept across an
// addition to that list.
TScenarioAccount* TScenario::FindAccount(const std::string& name) {
  const std::string key = NormalizeLoginText(name);
  for (TScenarioAccount& a : Accounts)
    if (a.Name == key) return &a;
  return nullptr;
}

// A name is taken when it is in the taken_names list or is an account's character. The bytes are
// compared exactly, so the caller must pass GBK and letter case counts.
bool TScenario::NameTaken(const std::string& gbkName) const {
  if (std::find(TakenNames.begin(), TakenNames.end(), gbkName) != TakenNames.end()) return true;
  return std::any_of(Accounts.begin(), Accounts.end(), [&](const TScenarioAccount& a) { return a.Character == gbkName; });
}

// A party's number is the place of its leader among the walkers whose Party is not empty, counted
// from 1. With leaders 501 and 502 in that order, walker 502 and a walker whose Joins is 502 both
// get 2. The numbers follow the order of Walkers, so putting a leader in front shifts the later
// ones.
uint16_t TScenario::PartyOf(const TScenarioWalker& Walker) const {
  const uint32_t leader = Walker.Party.empty() ? Walker.Joins : Walker.Id;
  uint16_t party = 0;
  for (const TScenarioWalker& w : Walkers) {
    if (w.Party.empty()) continue;
    // Counted before the comparison, so that the first party is 1 and 0 is left to mean no party.
    ++party;
    if (w.Id == leader) return party;
  }
  return 0;
}

// One above the highest id among accounts and walkers, and at least 10001. Nothing is reserved:
// the caller must store the id before asking again, or it gets the same one twice.
uint32_t TScenario::FreeId() const {
  uint32_t id = 10000;
  for (const TScenarioAccount& a : Accounts) id = std::max(id, a.Id);
  for (const TScenarioWalker& w : Walkers) id = std::max(id, w.Id);
  return id + 1;
}

// Messages are added to errors without clearing it, and a refused line does not end the reading.
// Keys belong to the section opened last; for sections that may occur several times, that is the
// last element of their list.
TScenario ReadScenario(const std::string& utf8Text, std::vector<std::string>& errors) {
  using namespace scenario_text;
  TScenario s;
  std::istringstream in(utf8Text);
  std::string line;
  std::string section;
  // The family whose section the lines are in (DevModules.h); null in the core's own.
  TScenarioSection* family = nullptr;
  int lineNo = 0;
  // Takes lineNo by reference, so each message carries the number of the line being read at that
  // moment.
  auto fail = [&](const std::string& why) { errors.push_back("line " + std::to_string(lineNo) + ": " + why); };
  while (std::getline(in, line)) {
    ++lineNo;
    // The cut is made at the first '#' anywhere in the line, so a value cannot contain that
    // character. The line was counted before this, which keeps the numbers in messages equal to
    // those in the file.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    if (line.front() == '[') {
      if (line.back() != ']') {
        fail("a section is written [name]");
        continue;
      }
      const std::string header = Trim(line.substr(1, line.size() - 2));
      const std::vector<std::string> w = Words(header);
      // Only the first word names the section; the rest of the header is used for accounts alone.
      // An empty [] gives "" and ends up as an unknown section.
      section = w.empty() ? "" : w[0];
      // Must be cleared at each header, or the keys of a core section would still go to the family
      // before it.
      family = nullptr;
      // Families are asked before the core's own names, so a name that a family claims never
      // reaches the branches below.
      if (const TDevModules::TSectionEntry* owner = DevModules().SectionOf(section)) {
        // One object serves all sections with the same owner key. It is made at the first such
        // header and found again at later ones, so a repeated header adds to what was read before.
        family = s.Sections.Find(owner->Key);
        if (!family) family = &s.Sections.Add(owner->Key, owner->Make());
      } else if (section == "account") {
        // The name as the login will send it: its spaces go, its letters are lowered.
        TScenarioAccount a;
        // Seven is the length of "account"; the header is trimmed, so the word stands at its
        // start. "account My Name" leaves " My Name", which is stored as "myname".
        a.Name = NormalizeLoginText(Trim(header.substr(7)));
        if (a.Name.empty()) {
          fail("an account section is written [account NAME]");
          // The section "?" makes the key lines below it pass in silence. Without it they would be
          // read into the account before, or into an empty list.
          section = "?";
          continue;
        }
        // The comparison is on normalised names, so [account Bob] and [account b o b] count as the
        // same account.
        if (s.FindAccount(a.Name)) {
          fail("account " + a.Name + " given twice");
          section = "?";
          continue;
        }
        s.Accounts.push_back(a);
      } else if (section == "walker") {
        // The element is added at the header, even if no key follows, so the branches that use
        // back() always find one.
        s.Walkers.emplace_back();
      } else if (section == "sect") {
        s.Sects.emplace_back();
      } else if (section == "organisation") {
        s.Orgs.emplace_back();
      } else if (section == "child") {
        s.Children.emplace_back();
      } else if (section != "server" && section != "creation" && section != "map" &&
                 section != "scene" && section != "chat" && section != "effects" && section != "items" &&
                 section != "role" && section != "ground" && section != "notices" &&
                 section != "talk" && section != "carts" && section != "events" && section != "hall" &&
                 section != "master" && section != "headquarters" && section != "siege" && section != "guided" && section != "ships" &&
                 section != "teambattle") {
        fail("unknown section [" + line.substr(1, line.size() - 2) + "]");
        section = "?";
      }
      continue;
    }
    // The split is at the first '=', so a value may hold more of them: "a = b = c" gives the key
    // "a" and the value "b = c".
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      fail("expected key = value");
      continue;
    }
    const std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
    long long n = 0;
    // Each branch below leaves its verdict here, and one message after the chain reports a
    // refusal. A new branch must set it to false for keys it does not know.
    bool ok = true;
    if (family) {
      // The section name goes along because one family may own several sections.
      ok = family->Read(section, key, value);
    } else if (section == "server") {
      if (key == "events" || key == "quiet") {
        // quiet is the older name of the default, kept for the scenario files that use it.
        ok = value == "on" || value == "off";
        // quiet is the reverse of events: "events = on" compares true with true and gives true,
        // "quiet = on" compares true with false and gives false, "quiet = off" gives true again.
        if (ok) s.ScheduledEvents = (value == "on") == (key == "events");
      } else if (key == "seed") {
        std::array<uint8_t, 4> seed{};
        // Parsed into a local, so a seed that is refused leaves the earlier one in place.
        ok = ParseSeed(value, seed);
        if (ok) s.Seed = seed;
      } else if (key == "kind") {
        ok = ParseNumber(value, 1, 4, n);
        if (ok) s.Kind = static_cast<int>(n);
      } else if (key == "checksum_request") {
        ok = ParseNumber(value, 0, 255, n);
        if (ok) s.ChecksumKind = static_cast<uint8_t>(n);
      } else if (key == "summit") {
        ok = value == "on" || value == "off";
        s.SummitOn = value == "on";
      } else if (key == "unknown_accounts") {
        ok = value == "new" || value == "refuse";
        s.CreateUnknownAccounts = value != "refuse";
      } else if (key == "taken_names") {
        std::istringstream names(value);
        std::string name;
        // Stops at the first name that is refused or empty, and the names before it stay in the
        // list: "a,,b" keeps "a" and reports the line. A comma at the very end does no harm, since
        // no further piece is read after it.
        while (ok && std::getline(names, name, ',')) {
          std::string gbk;
          ok = ToGbk(Trim(name), 16, gbk) && !gbk.empty();
          if (ok) s.TakenNames.push_back(gbk);
        }
      } else {
        ok = false;
      }
    } else if (section == "creation") {
      TAttributes a{};
      ok = (key == "base" || key == "roll") && ParseAttributes(value, a);
      // A later base replaces the earlier one, while each roll is added, so the rolls keep the
      // order of the file.
      if (ok && key == "base") s.Base = a;
      if (ok && key == "roll") s.Rolls.push_back(a);
    } else if (section == "account") {
      ok = ReadScenarioAccountKey(s.Accounts.back(), key, value);
    } else if (section == "map" || section == "scene") {
      // The same five keys for both places.
      const bool map = section == "map";
      // The key picks the field to write; an unknown key gives null, which the next check refuses
      // before anything is parsed or written.
      int* field = key == "number"   ? (map ? &s.Map : &s.Scene)
                   : key == "x"      ? (map ? &s.MapX : &s.SceneX)
                   : key == "y"      ? (map ? &s.MapY : &s.SceneY)
                   : key == "door_x" ? (map ? &s.MapDoorX : &s.SceneDoorX)
                   : key == "door_y" ? (map ? &s.MapDoorY : &s.SceneDoorY)
                                     : nullptr;
      ok = field && ParseNumber(value, 0, 65535, n);
      if (ok) *field = static_cast<int>(n);
    } else if (section == "headquarters") {
      int* field = key == "map"       ? &s.Headquarters
                   : key == "x"       ? &s.HeadquartersX
                   : key == "y"       ? &s.HeadquartersY
                   : key == "entry_x" ? &s.HeadquartersEntryX
                   : key == "entry_y" ? &s.HeadquartersEntryY
                   : key == "door_x"  ? &s.HeadquartersDoorX
                   : key == "door_y"  ? &s.HeadquartersDoorY
                   : key == "sea_x"   ? &s.SeaBaseX
                   : key == "sea_y"   ? &s.SeaBaseY
                                      : nullptr;
      // The map number has a narrow range of its own; the positions may take any 16-bit value.
      ok = field && (key == "map" ? ParseNumber(value, 9601, 9613, n) : ParseNumber(value, 0, 65535, n));
      if (ok) *field = static_cast<int>(n);
    } else if (section == "walker") {
      ok = ReadScenarioWalkerKey(s.Walkers.back(), key, value);
    } else if (section == "sect") {
      TScenarioSect& t = s.Sects.back();
      if (key == "id") {
        ok = ParseNumber(value, 1, 65535, n);
        if (ok) t.Id = static_cast<uint16_t>(n);
      } else if (key == "leader") {
        ok = ParseNumber(value, 0, 0x7FFFFFFF, n);
        if (ok) t.Leader = static_cast<uint32_t>(n);
      } else {
        ok = key == "name" && ToGbk(value, 8, t.Name);
      }
    } else if (section == "organisation") {
      TScenarioOrg& o = s.Orgs.back();
      if (key == "id") {
        ok = ParseNumber(value, 1, 65535, n);
        if (ok) o.Id = static_cast<uint16_t>(n);
      } else if (key == "name") {
        ok = ToGbk(value, 20, o.Name);
      } else if (key == "seats") {
        const std::vector<std::string> w = Words(value);
        // At most 15 seats, with 0 accepted as an entry. The numbers are gathered in a local list
        // and moved in at the end, so one bad number leaves the old seats whole and a good line
        // replaces all of them.
        ok = w.size() <= 15;
        std::vector<uint32_t> seats;
        for (size_t i = 0; ok && i < w.size(); ++i) {
          ok = ParseNumber(w[i], 0, 0x7FFFFFFF, n);
          seats.push_back(static_cast<uint32_t>(n));
        }
        if (ok) o.Seats = std::move(seats);
      } else if (key == "invite_after") {
        ok = ParseNumber(value, 0, 100000, n);
        if (ok) o.InviteAfter = static_cast<int>(n);
      } else {
        ok = false;
      }
    } else if (section == "chat" && key == "link") {
      // The channel and the item, then the text up to the end of the line.
      const std::vector<std::string> w = Words(value);
      long long channel = 0, item = 0;
      // Hides the text line of the outer loop within this branch; the text of the link has to come
      // from value.
      TScenarioLinkLine line;
      // The range check comes first, then the three channels that are accepted are picked out of 1
      // to 7.
      ok = w.size() >= 3 && ParseNumber(w[0], 1, 7, channel) && (channel == 1 || channel == 3 || channel == 7) &&
           ParseNumber(w[1], 1, 65535, item);
      if (ok) {
        // Past the two numbers and the blanks after each.
        const char* const blanks = " \t\r\n\v\f";
        // The text is cut out of value and not put together from the words, so blanks inside it
        // survive. For "1 4500 hello  world" the position goes 0, 1, 2, 6 and last 7, where "hello
        // world" starts with both its blanks.
        size_t at = 0;
        for (int word = 0; word < 2 && at != std::string::npos; ++word) {
          at = value.find_first_not_of(blanks, at);
          if (at != std::string::npos) at = value.find_first_of(blanks, at);
        }
        if (at != std::string::npos) at = value.find_first_not_of(blanks, at);
        ok = at != std::string::npos && ToGbk(value.substr(at), 180, line.Text);
      }
      if (ok) {
        line.Channel = static_cast<uint8_t>(channel);
        line.Item = static_cast<uint16_t>(item);
        s.Chat.Links.push_back(std::move(line));
      }
    } else if (section == "chat" && key == "burst") {
      long long count = 0;
      // 0 cannot be written here; it is the value DropScheduledEvents sets.
      ok = ParseNumber(value, 1, 200, count);
      if (ok) s.Chat.Burst = static_cast<uint32_t>(count);
    } else if (section == "chat" && key == "second_log") {
      ok = value == "on" || value == "off";
      s.Chat.SecondLog = value == "on";
    } else if (section == "chat") {
      // Takes any chat key not handled above, so a new key with a format of its own needs its
      // branch before this one.
      std::string* text = key == "broadcast" ? &s.Chat.Broadcast
                          : key == "notice"  ? &s.Chat.Notice
                          : key == "guest"   ? &s.Chat.Guest
                          : key == "announcement" ? &s.Chat.Announcement
                                             : nullptr;
      ok = text && ToGbk(value, 200, *text);
    } else if (section == "effects") {
      TScenarioEffects& e = s.Effects;
      const std::vector<std::string> w = Words(value);
      if (key == "weather_switch") {
        ok = value == "on" || value == "off";
        e.WeatherSwitch = value == "on";
      } else if (key == "weather") {
        long long code = 0, strength = 0;
        ok = w.size() == 2 && ParseNumber(w[0], 0, 255, code) && ParseNumber(w[1], 0, 255, strength);
        if (ok) e.Weather = std::array<uint8_t, 2>{static_cast<uint8_t>(code), static_cast<uint8_t>(strength)};
      } else if (key == "firework") {
        ok = ToGbk(value, 96, e.Firework);
      } else if (key == "placed") {
        ok = value == "on" || value == "off";
        e.Placed = value == "on";
      } else if (key == "shows") {
        ok = value == "on" || value == "off";
        e.Shows = value == "on";
      } else if (key == "pastimes") {
        ok = value == "on" || value == "off";
        e.Pastimes = value == "on";
      } else if (key == "duel") {
        ok = value == "on" || value == "off";
        e.Duel = value == "on";
      } else if (key == "gifts" || key == "rewards") {
        // A mode, then the items: at most 60 gifts, at most 1999 rewards.
        const size_t most = key == "gifts" ? 60 : 1999;
        // The mode is a word too, hence most + 1: 60 gifts make 61 words. "gifts = 2 100 101" is
        // mode 2 with the items 100 and 101, and a mode without an item is refused.
        ok = w.size() >= 2 && w.size() <= most + 1 && ParseNumber(w[0], 0, 255, n);
        std::vector<uint16_t> items;
        for (size_t i = 1; ok && i < w.size(); ++i) {
          long long item = 0;
          ok = ParseNumber(w[i], 0, 65535, item);
          items.push_back(static_cast<uint16_t>(item));
        }
        // Mode and items change together, and only once every item has been read.
        if (ok) {
          (key == "gifts" ? e.GiftMode : e.RewardMode) = static_cast<uint8_t>(n);
          (key == "gifts" ? e.GiftItems : e.RewardItems) = std::move(items);
        }
      } else {
        ok = false;
      }
    } else if (section == "items") {
      TScenarioItems& it = s.Items;
      const std::vector<std::string> w = Words(value);
      long long v[5] = {};
      if (key == "ageing") {
        ok = ParseNumber(value, 1, 3600, v[0]);
        if (ok) it.AgeingEvery = static_cast<int>(v[0]);
      } else if (key == "wear") {
        ok = w.size() == 5 && ParseNumber(w[0], 1, 65535, v[0]) && ParseNumber(w[1], 0, 65535, v[1]) &&
             ParseNumber(w[2], 0, 255, v[2]) && ParseNumber(w[3], 0, 255, v[3]) && ParseNumber(w[4], 0, 3600, v[4]);
        if (ok)
          it.Wear = TScenarioItems::TWear{static_cast<uint16_t>(v[0]), static_cast<uint16_t>(v[1]),
                                          static_cast<uint8_t>(v[2]), static_cast<uint8_t>(v[3]), static_cast<int>(v[4])};
      } else if (key == "ageing_account") {
        // account, period in seconds, the good's item, value and wear (2..199)
        ok = w.size() == 5 && ParseNumber(w[1], 1, 3600, v[0]) && ParseNumber(w[2], 1, 65535, v[1]) &&
             ParseNumber(w[3], 0, 65535, v[2]) && ParseNumber(w[4], 2, 199, v[3]);
        if (ok)
          it.AgeingAccount = TScenarioItems::TAgeingAccount{NormalizeLoginText(w[0]), static_cast<int>(v[0]),
                                                            static_cast<uint16_t>(v[1]), static_cast<uint16_t>(v[2]),
                                                            static_cast<uint8_t>(v[3])};
      } else if (key == "stall") {
        // The size is tested before the addition, so the fiftieth good is still taken and the next
        // one is reported.
        ok = w.size() == 3 && it.Stall.size() < 50 && ParseNumber(w[0], 1, 65535, v[0]) &&
             ParseNumber(w[1], 0, 65535, v[1]) && ParseNumber(w[2], 1, 1000, v[2]);
        if (ok)
          it.Stall.push_back({static_cast<uint16_t>(v[0]), static_cast<uint16_t>(v[1]), static_cast<uint16_t>(v[2])});
      } else {
        ok = false;
      }
    } else if (section == "role") {
      const std::vector<std::string> w = Words(value);
      long long v[4] = {};
      TScenarioRole& r = s.Role;
      if (key == "recovery") {
        ok = ParseNumber(value, 1, 3600, n);
        if (ok) r.RecoveryEvery = static_cast<int>(n);
      } else if (key == "pools") {
        ok = w.size() == 4;
        for (size_t i = 0; ok && i < 4; ++i) ok = ParseNumber(w[i], 0, 65535, v[i]);
        if (ok) r.Pools = std::array<uint16_t, 4>{static_cast<uint16_t>(v[0]), static_cast<uint16_t>(v[1]),
                                                  static_cast<uint16_t>(v[2]), static_cast<uint16_t>(v[3])};
      } else if (key == "status") {
        // The limit is on entries, not on different values: the same status given twice takes two
        // of the 27 places.
        ok = ParseNumber(value, 1, 27, n) && r.Statuses.size() < 27;
        if (ok) r.Statuses.push_back(static_cast<uint8_t>(n));
      } else if (key == "date") {
        // Both numbers count from 0: the twelfth month is 11 and the thirtieth day is 29.
        ok = w.size() == 2 && ParseNumber(w[0], 0, 11, v[0]) && ParseNumber(w[1], 0, 29, v[1]);
        if (ok) {
          r.Month = static_cast<int>(v[0]);
          r.Day = static_cast<int>(v[1]);
        }
      } else {
        ok = false;
      }
    } else if (section == "notices") {
      const std::vector<std::string> w = Words(value);
      long long v[3] = {};
      TScenarioNotices& t = s.Notices;
      if (key == "daily_login") {
        ok = w.size() == 2 && ParseNumber(w[0], 0, 65535, v[0]) && ParseNumber(w[1], 0, 65535, v[1]);
        if (ok) {
          // Both numbers may be 0, so a flag of its own has to tell that the key was given;
          // no_walk below does the same.
          t.DailyLogin = true;
          t.DailyLoginWord = static_cast<uint16_t>(v[0]);
          t.DailyLoginValue = static_cast<uint16_t>(v[1]);
        }
      } else if (key == "saving_every") {
        ok = ParseNumber(value, 10, 86400, n);
        if (ok) t.SavingEvery = static_cast<int>(n);
      } else if (key == "pill_effect") {
        ok = w.size() == 2 && ParseNumber(w[0], 1, 0x7FFFFFFF, v[0]) && ParseNumber(w[1], 0, 86400, v[1]);
        if (ok) {
          t.PillEffect = static_cast<uint32_t>(v[0]);
          t.PillEffectSeconds = static_cast<int>(v[1]);
        }
      } else if (key == "no_walk") {
        ok = w.size() == 3 && ParseNumber(w[0], 0, 65535, v[0]) && ParseNumber(w[1], 0, 65535, v[1]) &&
             ParseNumber(w[2], 0, 255, v[2]);
        if (ok) {
          t.NoWalk = true;
          t.NoWalkX = static_cast<int>(v[0]);
          t.NoWalkY = static_cast<int>(v[1]);
          t.NoWalkReason = static_cast<uint8_t>(v[2]);
        }
      } else if (key == "prize") {
        ok = w.size() == 2 && ParseNumber(w[0], 1, 65535, v[0]) && ParseNumber(w[1], 0, 65535, v[1]);
        if (ok) t.Prizes.emplace_back(static_cast<uint16_t>(v[0]), static_cast<uint16_t>(v[1]));
      } else {
        ok = false;
      }
    } else if (section == "talk") {
      if (key == "event") {
        ok = ParseNumber(value, 0, 2047, n);
        if (ok) s.Talk.Event = static_cast<int>(n);
      } else if (key == "line") {
        // An empty line of talk is refused as well, even when the conversion itself succeeds.
        ok = ToGbk(value, 250, s.Talk.Line) && !s.Talk.Line.empty();
      } else if (key == "composite") {
        ok = ParseNumber(value, 0, 2047, n);
        if (ok) s.Talk.CompositeEvent = static_cast<int>(n);
      } else {
        ok = false;
      }
    } else if (section == "events") {
      if (key == "answer") {
        ok = value == "approve" || value == "refuse" || value == "70000";
        using A = TScenarioEvents::TAnswer;
        // Only three words get this far, so what is left after approve and refuse is "70000".
        if (ok) s.Events.Answer = value == "approve" ? A::Approve : value == "refuse" ? A::Refuse : A::Stale;
      } else if (key == "npc") {
        // number x y name event...
        std::istringstream in(value);
        // Read as long and checked before the casts, so a number above 65535 is refused and does
        // not wrap round to a smaller one.
        long number = 0, x = 0, y = 0;
        std::string name;
        // The name is read as one word and cannot contain a blank. "12 300 400 Li 5 7" is number
        // 12 at 300, 400, named Li, with the events 5 and 7.
        ok = static_cast<bool>(in >> number >> x >> y >> name) && number > 0 && number <= 65535 && x >= 0 &&
             x <= 65535 && y >= 0 && y <= 65535 && ToGbk(name, 20, s.Events.NpcName);
        std::vector<uint16_t> events;
        for (long e = 0; ok && in >> e;) {
          ok = e >= 0 && e <= 2047;
          events.push_back(static_cast<uint16_t>(e));
        }
        // The loop also ends at a word that is not a number. Only the end of the text counts as
        // success, so "5 7 stop" is refused, while a line with no events at all is accepted.
        ok = ok && in.eof();
        if (ok) {
          s.Events.NpcEvents = std::move(events);
          s.Events.NpcNumber = static_cast<uint16_t>(number);
          s.Events.NpcX = static_cast<uint16_t>(x);
          s.Events.NpcY = static_cast<uint16_t>(y);
        }
      } else {
        ok = false;
      }
    } else if (section == "hall") {
      if (key == "tables" || key == "stones" || key == "chessboard") {
        ok = value == "on" || value == "off";
        (key == "tables" ? s.Hall.Tables : key == "stones" ? s.Hall.Stones : s.Hall.ChessBoard) = value == "on";
      } else {
        // The key is tested before the number is read, which is why the choice below can take
        // cards for whatever is left.
        ok = (key == "mahjong" || key == "chess" || key == "chips" || key == "cards") && ParseNumber(value, 1, 3600, n);
        if (ok)
          (key == "mahjong" ? s.Hall.Mahjong
           : key == "chess" ? s.Hall.Chess
           : key == "chips" ? s.Hall.Chips
                            : s.Hall.Cards) = static_cast<int>(n);
      }
    } else if (section == "master" && key == "apprentice") {
      // Each apprentice line adds one, whereas a second request line replaces the first.
      ok = ParseNumber(value, 1, 0x7FFFFFFF, n);
      if (ok) s.Apprentices.push_back(static_cast<uint32_t>(n));
    } else if (section == "master" && key == "request") {
      ok = ParseNumber(value, 1, 0x7FFFFFFF, n);
      if (ok) s.ApprenticeRequest = static_cast<uint32_t>(n);
    } else if (section == "master" && key == "basic") {
      // "basic = level" sets every basic art, "basic = art level" one of them.
      std::istringstream words(value);
      std::string first, second, extra;
      words >> first >> second >> extra;
      long long art = 0;
      // The number of words decides the form: "basic = 40" sets BasicLevel to 40, "basic = 8003
      // 40" notes level 40 for art 8003. A third word is refused.
      if (second.empty()) {
        ok = ParseNumber(first, 0, 65535, n);
        if (ok) s.BasicLevel = static_cast<uint16_t>(n);
      } else {
        ok = extra.empty() && ParseNumber(first, 8001, 8015, art) && ParseNumber(second, 0, 65535, n);
        if (ok) s.BasicArts.emplace_back(static_cast<uint16_t>(art), static_cast<uint16_t>(n));
      }
    } else if (section == "master" && key == "combat") {
      // The upper limit stays below the largest signed 32-bit number, 2147483647.
      ok = ParseNumber(value, 0, 2'000'000'000, n);
      if (ok) s.CombatExp = static_cast<uint32_t>(n);
    } else if (section == "master" && key == "teacher") {
      ok = ParseNumber(value, 1, 0x7FFFFFFF, n);
      if (ok) s.Teacher = static_cast<uint32_t>(n);
    } else if (section == "master" && key == "intro") {
      ok = ToGbk(value, 100, s.TeachingIntro);
    } else if (section == "master" && key == "teach") {
      long long art = 0, level = 0;
      // Splits at the first ' ' only; a tab between the two numbers does not separate them.
      const size_t space = value.find(' ');
      ok = space != std::string::npos && ParseNumber(value.substr(0, space), 1, 65535, art) &&
           ParseNumber(value.substr(space + 1), 0, 65535, level);
      if (ok) s.Teaching.emplace_back(static_cast<uint16_t>(art), static_cast<uint16_t>(level));
    } else if (section == "carts") {
      ok = key == "round" && ParseNumber(value, 20, 3600, n);
      if (ok) s.CartRound = static_cast<int>(n);
    } else if (section == "siege") {
      // At most one key can match, so n holds that key's number; an unknown key makes all three
      // parts false and is refused.
      ok = (key == "after" && ParseNumber(value, 1, 3600, n)) || (key == "side" && ParseNumber(value, 1, 2, n)) ||
           (key == "headquarters" && ParseNumber(value, 1, 3600, n));
      if (ok && key == "after") s.Siege.After = static_cast<int>(n);
      if (ok && key == "side") s.Siege.Side = static_cast<uint8_t>(n);
      if (ok && key == "headquarters") s.Siege.Headquarters = static_cast<int>(n);
    } else if (section == "teambattle") {
      const std::vector<std::string> w = Words(value);
      long long hero = 0;
      // step uses n for its number and foe uses it for the id, which is why the hero needs a
      // variable of its own.
      ok = (key == "step" && ParseNumber(value, 100, 10000, n)) ||
           (key == "foe" && w.size() == 2 && ParseNumber(w[0], 1, 99999999, n) && ParseNumber(w[1], 1, 51, hero));
      if (ok && key == "step") s.TeamBattle.Step = static_cast<int>(n);
      if (ok && key == "foe") {
        s.TeamBattle.FoeId = static_cast<int32_t>(n);
        s.TeamBattle.FoeHero = static_cast<uint8_t>(hero);
      }
    } else if (section == "guided") {
      ok = key == "after" && ParseNumber(value, 1, 3600, n);
      if (ok) s.Guided.After = static_cast<int>(n);
    } else if (section == "ships") {
      // after starts at 1, while sea_fire and hunt also accept 0.
      ok = (key == "after" || key == "sea_fire" || key == "hunt") && ParseNumber(value, key == "after" ? 1 : 0, 3600, n);
      if (ok && key == "after") s.Ships.After = static_cast<int>(n);
      if (ok && key == "sea_fire") s.Ships.SeaFire = static_cast<int>(n);
      if (ok && key == "hunt") s.Ships.Hunt = static_cast<int>(n);
    } else if (section == "ground") {
      // Five numbers each: a ground item or a relic.
      const std::vector<std::string> w = Words(value);
      long long v[5] = {};
      ok = w.size() == 5 && (key == "item" || key == "relic");
      // The limit depends on the column, to fit the casts below: 32 bits for a relic's first
      // number, 8 bits for an item's third, 16 bits for the others.
      for (size_t i = 0; ok && i < 5; ++i)
        ok = ParseNumber(w[i], 0, key == "relic" && i == 0 ? 0xFFFFFFFFLL : (key == "item" && i == 2 ? 255 : 65535), v[i]);
      if (ok && key == "item")
        s.GroundItems.push_back({static_cast<uint16_t>(v[0]), static_cast<uint16_t>(v[1]), static_cast<uint8_t>(v[2]),
                                 static_cast<uint16_t>(v[3]), static_cast<uint16_t>(v[4])});
      if (ok && key == "relic")
        s.Relics.push_back({static_cast<uint32_t>(v[0]), static_cast<uint16_t>(v[1]), static_cast<uint16_t>(v[2]),
                            static_cast<uint16_t>(v[3]), static_cast<uint16_t>(v[4])});
    } else if (section == "child") {
      TScenarioChild& c = s.Children.back();
      if (key == "name") {
        ok = ToGbk(value, 16, c.Name);
      } else if (key == "parent") {
        // The word player is stored as 0, and a written 0 is refused, so the two cannot be
        // confused. The upper limit is 2117483647, which leaves room to add 30000000 within a
        // signed 32-bit number.
        ok = value == "player" || ParseNumber(value, 1, 0x7FFFFFFF - 30000000, n);
        c.Parent = value == "player" ? 0 : static_cast<uint32_t>(n);
      } else if (key == "figure" || key == "face") {
        ok = ParseNumber(value, 0, 255, n);
        if (ok) (key == "figure" ? c.Figure : c.Face) = static_cast<uint8_t>(n);
      } else {
        ok = false;
      }
    } else if (section == "?") {
      continue;  // the section's own line was reported
    } else {
      // Keys before the first header come here, because section starts out empty.
      fail("a key outside any section");
      continue;
    }
    // Also reports what a family's Read refused, so a family only has to return false.
    if (!ok) fail("cannot use " + key + " = " + value + " in [" + section + "]");
  }
  // Every account needs an id of its own for the login answer.
  for (TScenarioAccount& a : s.Accounts)
    if (a.Id == 0) a.Id = s.FreeId();
  // One account's walkers wait for its login.
  const auto own = std::stable_partition(s.Walkers.begin(), s.Walkers.end(),
                                         [](const TScenarioWalker& w) { return w.Account.empty(); });
  // Has to come after the ids are given out, since FreeId looks at Walkers and not at
  // AccountWalkers. The partition is stable, so both lists keep the order of the file, which
  // PartyOf counts by.
  s.AccountWalkers.assign(own, s.Walkers.end());
  s.Walkers.erase(own, s.Walkers.end());
  return s;
}

// ReadScenario only stores the ScheduledEvents flag; the settings themselves are cleared here.
// Call it after reading, as it overwrites what the file gave. Other settings of the same sections,
// such as Ships.SeaFire, Ships.Hunt and Effects.Placed, are left alone.
void DropScheduledEvents(TScenario& s) {
  s.ScheduledEvents = false;
  s.Effects.Pastimes = false;
  s.Effects.Duel = false;
  s.Effects.Shows = false;
  s.Effects.Firework.clear();
  // Takes -1, unlike the settings below, which take 0.
  for (TScenarioWalker& w : s.Walkers) w.InviteAfter = -1;
  // For this and the settings below, 0 is outside the range ReadScenario accepts, so it cannot be
  // mistaken for a value from a file.
  s.Hall.Mahjong = 0;
  s.Hall.Chess = 0;
  s.Siege.After = 0;
  s.Siege.Headquarters = 0;
  s.Ships.After = 0;
  s.Guided.After = 0;
  s.Chat.Burst = 0;
}

// Writes over these fields of Look whether or not the walker's section gave them, so changes of
// the caller's own to them must come afterwards. The other fields of Look keep their values.
void ApplyWalkerLook(const TScenarioWalker& Walker, TLookSpec& Look) {
  Look.CartKind = Walker.Cart;
  Look.NamedCartKind = Walker.NamedCart;
  Look.NamedCartName = Walker.CartName;
  Look.PetKind = Walker.Pet;
  Look.PetName = Walker.PetName;
  Look.TrainingKind = Walker.Training;
  Look.Morality = Walker.Morality;
  Look.LifeSkill = Walker.LifeSkill;
  // Both sides must have at least three entries; the order is carried over as it is.
  for (size_t i = 0; i < 3; ++i) Look.Looks[i] = Walker.Looks[i];
}
