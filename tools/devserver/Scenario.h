#pragma once
// What the local game server plays: one small text file (UTF-8, "key = value" lines
// under [sections], '#' starts a comment) with the accounts it knows and their
// characters, the attribute rolls of character creation, and the map and walkers a
// character meets in the world. Tests and the demo share the file. Texts go out as
// GBK.
//
//   [server]   seed = 4 hex bytes (random per login when absent), kind = 1..4,
//              unknown_accounts = new | refuse, taken_names = a, b, ...,
//              checksum_request = 0..255 (after an accepted login, ask for the
//              data-file checksums of that kind; not asked when absent),
//              summit = on | off (on: the summit battle runs, and the world entry
//              says so at its first tick with the role answer 182/0 of value 1;
//              off when absent)
//   [creation] base = 7 numbers, roll = 7 numbers (one line per roll, used in turn)
//   [account NAME]  password, character, id, attributes = 7 numbers, text,
//              lists = codes among 115, 121, 144 (list messages sent after the world,
//              filled with the walkers' names), figure = the character's figure code
//              (1 when absent), horse = KIND (0..5) with horse_name (172/9 after the
//              world; 9F 02 01 and 02 are answered with the mount and the dismount),
//              pet = SPECIES (52001..52019) with pet_name (183/23),
//              refuse = NAME, NAME, ... (at most 30; the refuse-to-receive list,
//              190/4 after the world), sect = ID (the own player record's sect),
//              mercenaries = NAME, NAME, ... (at most 4; the first follows, 183/4
//              and 183/9 after the world; 97 03 and 97 1A answered with the list),
//              stores = yes | no (the strong box, the storage box and a pass-code
//              challenge after the world), arts = yes | no (the inner force, the art
//              record, unique points, companion switches and an attribute pill),
//              hirelings = yes | no (the mercenary agent and the jail warden beside
//              the start; the warden's jail lists eleven inmates),
//              rooms = yes | no (the house service rooms' items and jewel box),
//              pet_carries = yes | no (the pet out carries a sword and 500 taels,
//              183/35 and 183/39 after the world),
//              strongbox = yes | no (money for a strong box, a damaged sword, crystals
//              and the repair tool), lottery = yes | no (5,000,000 in money for the
//              number lottery's packs), shark = yes | no (50,000 in money and the
//              shark items: the shark warden's customer), festival = yes | no
//              (30,000 in money: the lantern-festival host's guest), gate = realname | expired
//              number lottery's packs), word_partner = walker id (the walker who
//              trades lottery words with the player), shark = yes | no (50,000 in money and the
//              shark items: the shark warden's customer), gate = realname | expired
//              (the real-name registration or the expired account's refusal before
//              the login), points = N (the account's points: the stored-value
//              balance and the game points; topup = GROUP PERMISSIONS POINTS sets
//              them too)
//   [map]      number, x, y; door_x, door_y: a door on the map; a walk that ends
//              within 40 pixels of it changes map (code 8) to the scene
//   [scene]    number, x, y: the element scene that a map change (code 8) moves the
//              character to, and where; door_x, door_y: the door back to the map
//   [estate], [house] the houses' (features/houses/HouseScenario.h)
//   [walker]   name, id, x, y, figure (1 when absent), say (a line on the public channel once the player is
//              in the world), whisper (a whisper to the player), party = NAME (the
//              walker leads a party of that name), joins = ID (the walker is a member
//              of the party the walker ID leads), invite_after = SECONDS (the walker
//              invites the player into his party that long after the world is entered);
//              teleport_after = SECONDS, teleport_style = 0..3 (his teleport effect, 185/33);
//              and his look and doings: cart = KIND, named_cart = KIND, cart_name,
//              pet = KIND, pet_name, training = KIND (1..5, the training aura),
//              escort = CODE (an escort follower by 134 after the world), mercenary =
//              CODE with mercenary_name (183/9 after the world),
//              morality, life_skill (1..110), emote = N (0..27) with emote_at = ID or
//              "player" (whom the emote is made at; none when absent)
//              sect = ID, org = ID (the sect and organisation his records and look name)
//              looks = A B C (the three equipment looks his look record shows)
//              account = NAME (he walks only once that account has logged in)
//   [sect]     id, leader, name (at most 8 bytes): a sect of the sect list (code 67)
//   [organisation]  id, name (at most 20 bytes), seats = up to 15 ids (seat 1 the
//              leader): an organisation of the organisation list (code 68);
//              invite_after = SECONDS (its leader invites the player that long after
//              the world entry, 84; the answer 4F 00 / 4F 01 is logged)
//   [chat]     broadcast (a line of channel 2 from a speaker the client does not know),
//              notice (a system notice), guest (a line of the guest channel),
//              link = CHANNEL ITEM TEXT (a line of channel 1, 3 or 7 from the first walker
//              that ends in a link to the item, announced with the line; repeatable),
//              burst = COUNT (that many system notices in a row, 1..200)
//   [effects]  what the world shows once the character stands in it:
//              weather_switch = on | off (184/164), weather = code strength (188/64),
//              firework = text (177 kind 2 over the start point),
//              gifts = mode item item ... (184/4, dropped in a row below the start),
//              placed = on | off (objects placed around the start: 184/21, 184/162,
//              184/90, 189/2, 189/26; then the castle's value (184/91) at 4, 8 and
//              15 s, a wish (184/163) at 10 s, a stall with advertisement lines
//              (189/46) at 12 s and the castle's finish (184/95) at 16 s),
//              shows = on | off (after the entry: sky lanterns (184/1) at 2 s, light
//              overlays (50/130) at 3 s, a firework show (177/6) at 5 s, one group of
//              fireworks (177/1) at 30 s, the two first walkers' wedding (174/6) at 40 s),
//              rewards = mode item item ... (169/211 on each entry into the scene: the
//              items fly out from the scene point to a ring around it)
//              pastimes = on | off (at the entry the number lottery's issue on sale
//              (151/37 kind 1); after it: a party dice table (154/3, 171) at
//              45 s that is called off at 52 s, a word-lottery ticket (164) at 55 s and
//              its draw (165) at 58 s, a number-lottery draw (151/37) at 60 s, the own
//              horse starving (172/4) at 62 s, a stitched quiz (181/15) at 64 s and a
//              player record sheet (172/1) at 66 s)
//              duel = on | off (150 s after the entry the first walker challenges the
//              player (50/0); the answer (31 01 or 31 02 with his id) is checked
//              and logged)
//              gifts = mode item item ... (184/4, dropped in a row below the start)
//   [role]     recovery = SECONDS (every so many seconds in the world the periodic
//              recovery of the own character's pools, 138/2),
//              pools = ESSENCE VITALITY SPIRIT INNER (the pools after the entry, 123),
//              status = INDEX (a status value 1..27 put on after the entry, 114/62,
//              repeatable), date = MONTH DAY (the game date of the entry, from 0)
//   [ground]   what lies on the scenario's map when the character enters it (61, 66):
//              item = ITEM VALUE SLOT X Y (a ground item, repeatable),
//              relic = OWNER ITEM VALUE X Y (a relic, repeatable)
//   [notices]  the server's short notices (code 93): daily_login = WORD VALUE (93/4/1
//              right after the world), saving_every = SECONDS (every so many seconds
//              in the world the save notice 93/5 27, its end 28 five seconds later),
//              pill_effect = EFFECT SECONDS (each pill of a timed effect eaten from
//              the item bar, 9E 50, puts the timed effect on, 93/2/2), no_walk =
//              X Y REASON (a walk that ends within 40 pixels of the point of the
//              scenario's map is refused with the reason, 93/3/2),
//              prize = ITEM POINTS (the point exchange's list that answers the
//              client's C1 06 01 with 93/9/1, repeatable)
//   [child]    name, parent = player | ID (the player's own child, 191/68, or the
//              child of the walker ID, 191/82), figure (20 when absent), face (5
//              when absent; 128 and above a girl)
//   [talk]     event = N, line = TEXT (at most 250 bytes): the client's event check
//              (6F) of event N is answered once with the NPC dialogue's line (94)
//   [siege]    after = SECONDS (a headquarters battle of kind 11 begins that long
//              after the world entry, DevSessionSiege.cpp), side = 1 | 2 (the own
//              character's side; 2, the defenders, start in the safe zone),
//              headquarters = SECONDS (the kind-5 siege of ground 9606 begins that
//              long after the entry: its layout, modules and towers)
//   [guided]   after = SECONDS (the guided battle of kind 3 with its two hints begins
//              that long after the world entry; an attack asking for kind 3 on battle
//              map 80200 brings it at once, DevSessionGuidedBattle.cpp)
//   [ships]    after = SECONDS (a ship battle of kind 8 with multi-cell objects
//              begins that long after the world entry, DevSessionShips.cpp)
// Walkers walk to and fro each second.
//
// An account without a password sets its passwords first; one without a character
// creates one; one with both enters the world.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using TAttributes = std::array<uint8_t, 7>;

// A family's own sections of the scenario (the houses' [estate] and [house], ...): the
// family's module names them and the type that reads them (TDevModules::Scenario), and
// the scenario holds one of each type, found by type (TScenario::Section<T>()) as the
// session holds a module's state. A type derives from TScenarioSectionOf<itself>.
struct TScenarioSection {
  virtual ~TScenarioSection() = default;
  // A "key = value" line of the section Section: false when it cannot be used.
  virtual bool Read(const std::string& Section, const std::string& Key, const std::string& Value) = 0;
  virtual std::unique_ptr<TScenarioSection> Clone() const = 0;
};

template <class T>
struct TScenarioSectionOf : TScenarioSection {
  std::unique_ptr<TScenarioSection> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

// The key a family's section is found by: one address per type.
template <class T>
const void* ScenarioSectionKey() {
  static const char key = 0;
  return &key;
}

// The families' sections of one scenario; a copy of the scenario copies them.
class TScenarioSections {
 public:
  TScenarioSections() = default;
  TScenarioSections(const TScenarioSections& Other);
  TScenarioSections& operator=(const TScenarioSections& Other);
  TScenarioSections(TScenarioSections&&) = default;
  TScenarioSections& operator=(TScenarioSections&&) = default;
  // The section of Key, null when none was made yet.
  TScenarioSection* Find(const void* Key) const;
  TScenarioSection& Add(const void* Key, std::unique_ptr<TScenarioSection> Section);

 private:
  std::vector<std::pair<const void*, std::unique_ptr<TScenarioSection>>> FAll;
};

struct TScenarioAccount {
  std::string Name;       // as the login normalises it: no spaces, lower case
  // The map a move to the cross-server battle area lands on once the client logs in
  // again by the character's id (0: no such move; DevSessionCrossBattle.cpp).
  int CrossArrival = 0;
  std::string Password;   // the same; empty while the account has none
  std::string SecondPassword;
  std::string Character;  // GBK; empty: no character yet
  std::string Text;       // GBK; the second text of the login answer
  TAttributes Attributes{};
  uint32_t Id = 0;
  std::vector<uint8_t> Lists;  // list message codes sent once the world is loaded
  std::vector<std::string> RefuseReceive;  // GBK names of 190/4; none: not sent
  uint8_t Figure = 1;     // the body figure code (bit 7 female)
  int Horse = -1;         // the horse kind 0..5 given after the world; -1 none
  std::string HorseName;  // GBK, at most 10 bytes
  uint16_t Pet = 0;       // the pet species out beside the character; 0 none
  std::string PetName;    // GBK, at most 10 bytes
  uint16_t Sect = 0;      // the own character's sect in its player record; 0 none
  uint16_t Org = 0;       // the own character's organisation in the same; 0 none
  // GBK names (at most 10 bytes) of the hired mercenaries, catalogue numbers 1, 2, ...;
  // the first follows the character. None: no mercenary.
  std::vector<std::string> Mercenaries;
  // The strong box, the storage box and a pass-code challenge after the world
  // (features/trade/Storage.cpp).
  bool Stores = false;
  // The sect, pregnancy and prison scene (features/sects/Sects.cpp).
  bool Sects = false;
  // The mercenary agent and the jail warden beside the start (features/pets/Hirelings.cpp).
  bool Hirelings = false;
  // Three and a half million to rent a strong box with, a damaged advanced sword, its
  // repair crystals and the repair tool (features/trade/StrongBox.cpp).
  bool StrongBox = false;
  // The martial-art windows' role and messages (features/martial/Arts.cpp).
  bool Arts = false;
  // The inlay smith's customer: a suit stone with its strengthening stones, the
  // self-study token and charm, and learned arts to study offline (features/crafting/Inlay.cpp).
  bool Inlay = false;
  // The lantern-festival host's guest: money for the zodiac guess and the ticket; his
  // pick is confirmed, he is marked a winner and the draw follows (features/chance/Festival.cpp).
  bool Festival = false;
  // The box player: key boxes with silver and gold keys (features/mall/Boxes.cpp).
  bool TreasureBoxes = false;
  // The pet out carries a sword and money (features/pets/Companions.cpp).
  bool PetCarries = false;
  // Items put last in the bag, one piece each, by their numbers.
  std::vector<uint16_t> Carries;
  // The daily gift's value (keyed gift entry 5, 169/151/49) and the login values
  // (20, kind 4) after the world, which offer the gift window; 0: neither is sent.
  uint16_t LoginGift = 0;
  // An ancient weapon carried and registered after the world (50/105) with the burst
  // attribute and no art chosen for it yet; item 0: none.
  uint16_t BurstWeapon = 0, BurstWeaponValue = 0;
  // A game master (the role's game-master flag): his requests are answered
  // (features/gm/GM.cpp).
  bool GM = false;
  // The escort agency's boss and the postmaster after the world (features/trade/Escort.cpp).
  bool Escort = false;
  // The stored-value card market's offers after the world (features/trade/Auction.cpp).
  bool Cards = false;
  // Three seconds after the world the first walker, a captain, invites the player
  // aboard his ship (186/17); the answer (9C 0E) is logged (features/ships/Sea.cpp).
  bool Sea = false;
  // A shipwright's customer: money and fishing enough for a new ship, and the shipyard,
  // harbour and ship market requests answered (features/ships/Shipyard.cpp).
  bool Shipyard = false;
  // The sea headquarters' war is on a second after the world (182/20), and the side
  // the player takes (9E 47) is logged (features/ships/SeaWar.cpp).
  bool SeaWar = false;
  // A number-lottery player: money for a linked pack of thirteen numbers and more.
  bool Lottery = false;
  // An issue of the number lottery drawn (151/37/4) this many seconds after the
  // world's entry; issue 0: none (DevSessionLottery.cpp).
  uint16_t LotteryDrawIssue = 0;
  uint32_t LotteryDrawSeconds = 0;
  // The walker who plays the lottery-word trade with the player; 0: none
  // (DevSessionLotteryWords.cpp).
  uint32_t WordPartner = 0;
  // The shark warden's customer: money for a shark and a table's stake, the shark
  // items in the bag; the shark's window and the race lobby answered
  // (features/ships/Sharks.cpp).
  bool Shark = false;
  // The slot-machine host's player: two tickets of the event slot machine in the bag
  // (features/mall/Slots.cpp); "lucky" gives him the lucky machine's money as well.
  bool Slots = false;
  bool LuckySlots = false;
  // The play assistant's user: permitted, with life pills, scrolls and wood in the bag;
  // its move requests are answered with the map change, its crafts with a success and
  // then the refusal that ends the automatic craft (DevSessionAssistant.cpp).
  bool Assistant = false;
  // A top-up customer: the server group and the top-up permission word of its role
  // (DevSessionTopUp.cpp). TopUpGroup 0: none of it.
  long long TopUpGroup = 0, TopUpPermissions = 0;
  // The account's points: the stored-value balance of its role and the game points
  // told when the mall opens (50/111); a card top-up adds to them, the mall spends them.
  long long Points = 0;
  // The account's amusement coins (172/50 after the entry), which the point
  // exchange's prizes spend.
  long long PlayCoins = 0;
  // A contest entrant: the contest host's sign-up and prize replies and the contest
  // windows' requests answered (DevSessionContests.cpp).
  bool Contests = false;
  // A champion-king entrant with the maze map: the team table, the maze rooms and the
  // event state after the world, the registration and prize requests answered
  // (DevSessionKingContest.cpp).
  bool King = false;
  // A team contest entrant: the team query window's requests answered, the role
  // choice screen opened after the own team's schedule (DevSessionTeamContest.cpp).
  bool TeamContest = false;
  // The arena steward's player: his replies bring a duel invitation, a ring offer, a
  // summons, the horse race and a feeding report, and their answers are logged
  // (DevSessionEventContests.cpp).
  bool EventContests = false;
  // The house service rooms' items and jewel box (features/houses/ServiceRooms.cpp).
  bool Rooms = false;
  // The house of the village's first plot is the character's own (its estate list
  // says so), with money, furniture items and the house-tax item to use it; entering
  // it brings a neighbour's rent offer (188/11). The housing requests are answered
  // (features/houses/Housing.cpp).
  bool Houses = false;
  // What stands before the login is accepted: nothing; "realname", the real-name
  // registration (refused with reason 7 until the client registers, 01 01, which is
  // answered with reason 50 and then the accepted login); "expired", the account's
  // paid time is over (code 5, reason 3, and nothing more).
  enum class TGate { None, RealName, Expired } Gate = TGate::None;
  // A member of the sea headquarters: the holy beast's fodder, the learned-points
  // converter and an item that allows it in the bag (DevSessionHeadquarters.cpp).
  bool SeaBase = false;
  // An inner-pill keeper: the pills, beads and charm in the bag, the record kept by the
  // server, and a quiz question after the world (features/mall/InnerPill.cpp).
  bool InnerPill = false;
  // A walker of the sea hall's maze (DevSessionMaze.cpp): the hall's entry brings the
  // maze's rooms and the events' rumours, its markers a reset, a battle and a move to
  // another server.
  bool Maze = false;
  // Set while the character moves to another server: the next login with its id and
  // the move's password is this account's, and its world is followed by the move's end.
  bool Moving = false;
  bool HasPassword() const { return !Password.empty(); }
  bool HasCharacter() const { return !Character.empty(); }
};

struct TScenarioWalker {
  std::string Name;  // GBK
  uint32_t Id = 0;
  int X = 0;
  int Y = 0;
  std::string Say;   // GBK
  std::string Whisper;  // GBK
  std::string Party;    // GBK; empty: leads no party
  uint32_t Joins = 0;   // the leader whose party he is in; 0 none
  int InviteAfter = -1; // seconds; -1 never
  int TeleportAfter = -1;  // seconds after the world entry his teleport effect starts; -1 never
  uint8_t TeleportStyle = 1;  // the style byte of 185/33 (0-3)
  uint16_t Cart = 0, NamedCart = 0, Pet = 0;
  std::string CartName, PetName;  // GBK, at most 10 bytes
  uint8_t Training = 0, LifeSkill = 0;
  int32_t Morality = 0;
  int Emote = -1;             // -1: none
  uint32_t EmoteAt = 0;       // 0: no one
  bool EmoteAtPlayer = false;
  uint8_t Figure = 1;
  uint16_t Escort = 0;       // the escort follower sent after the world (134); 0 none
  uint16_t Mercenary = 0;    // the mercenary sent after the world (183/9); 0 none
  std::string MercenaryName;  // GBK, at most 10 bytes
  uint16_t Sect = 0, Org = 0;  // 0: none
  std::array<uint16_t, 3> Looks{};  // the equipment looks (weapon, clothes, third)
  // The account whose login brings him onto the map (as the login normalises it);
  // empty: he is there for every account.
  std::string Account;
};

struct TScenarioSect {
  uint16_t Id = 0;
  uint32_t Leader = 0;
  std::string Name;  // GBK, at most 8 bytes
};

struct TScenarioOrg {
  uint16_t Id = 0;
  std::string Name;  // GBK, at most 20 bytes
  std::vector<uint32_t> Seats;  // at most 15; seat 1 first
  int InviteAfter = -1;  // seconds after the world entry its leader invites the player (84); -1 never
};

struct TScenarioChild {
  std::string Name;     // GBK
  uint32_t Parent = 0;  // a walker's id; 0: the player
  uint8_t Figure = 20;
  uint8_t Face = 5;
};

struct TScenarioLinkLine {
  uint8_t Channel = 1;
  uint16_t Item = 0;
  std::string Text;  // GBK
};

struct TScenarioChat {
  std::string Broadcast, Notice, Guest;  // GBK
  // The important message (188/66) sent every minute in the world; none when empty.
  std::string Announcement;
  std::vector<TScenarioLinkLine> Links;
  uint32_t Burst = 0;
  // The second log's notices: one of each kind it shows (2, 5..12), one long enough
  // to wrap.
  bool SecondLog = false;
};

struct TScenarioEffects {
  bool WeatherSwitch = false;
  bool Placed = false;  // a campfire, a wish tree, a castle, two resource areas and a stall
  bool Shows = false;   // the timed shows after the entry (features/lanterns/Shows.cpp)
  bool Pastimes = false;  // the timed pastimes after the entry (DevSessionPastimes.cpp)
  bool Duel = false;      // a walker's challenge after the entry (DevSessionDuel.cpp)
  std::optional<std::array<uint8_t, 2>> Weather;  // code, strength
  std::string Firework;                            // GBK; empty: none
  uint8_t GiftMode = 0;
  std::vector<uint16_t> GiftItems;
  uint8_t RewardMode = 0;
  std::vector<uint16_t> RewardItems;
};

// What the server says of the own character's items while it stands in the world.
struct TScenarioItems {
  // Every so many seconds an ageing step of the carried items (138/1); 0: none.
  int AgeingEvery = 0;
  // Once, that many seconds after the entry: the new wear of a piece (147).
  struct TWear {
    uint16_t Item = 0, Value = 0;
    uint8_t OldWear = 0, NewWear = 0;
    int After = 0;
  };
  std::optional<TWear> Wear;
  // The own portable stall's goods, sent with the entry (189/41): item, value, count.
  struct TStallGoods {
    uint16_t Item = 0, Value = 0, Count = 0;
  };
  std::vector<TStallGoods> Stall;
  // The account that shows the carried goods ageing: its bag holds this one good alone
  // (the demo's other goods lie at their last step, which the first step would spoil),
  // and an ageing step comes every so many seconds for it instead of AgeingEvery.
  struct TAgeingAccount {
    std::string Account;  // as the login normalises it
    int Every = 0;
    uint16_t Item = 0, Value = 0;
    uint8_t Wear = 0;
  };
  std::optional<TAgeingAccount> AgeingAccount;
};

// What the server does to the own character itself while it stands in the world.
struct TScenarioRole {
  // Every so many seconds the periodic recovery (138/2); 0: none.
  int RecoveryEvery = 0;
  // After the entry: essence, vitality, spirit and inner force (123; the maxima stay
  // 100, 200, 100 and 100); all 0: none.
  std::array<uint16_t, 4> Pools{};
  // Status values put on after the entry (114, kind 62).
  std::vector<uint8_t> Statuses;
  // The game date of the entry: month and day counted from 0 (the clock's year 1,
  // first quarter of the day).
  int Month = 0, Day = 0;
};

// The server's short notices (code 93) the scenario plays.
struct TScenarioNotices {
  bool DailyLogin = false;
  uint16_t DailyLoginWord = 0, DailyLoginValue = 0;
  int SavingEvery = 0;  // seconds; 0: never
  uint32_t PillEffect = 0;  // 0: none
  int PillEffectSeconds = 0;
  bool NoWalk = false;
  int NoWalkX = 0, NoWalkY = 0;
  uint8_t NoWalkReason = 0;
  // The point exchange's prizes: item and the points it needs.
  std::vector<std::pair<uint16_t, uint16_t>> Prizes;
};

// The NPC dialogue's server line: the client's event check of this event is answered
// once with the text (code 94).
struct TScenarioTalk {
  int Event = -1;     // -1: none
  std::string Line;  // GBK
  // The event whose check asks for the composite talk (184/10) every time; -1 none.
  int CompositeEvent = -1;
};

// The map events' server side ([events]): how a confirmation request ('k') is
// answered, and an NPC with events placed on the scenario's map after the entry
// (185/41).
struct TScenarioEvents {
  enum class TAnswer { Approve, Refuse, Stale };  // Stale: position 70000
  TAnswer Answer = TAnswer::Approve;
  uint16_t NpcNumber = 0;  // 0: none placed
  uint16_t NpcX = 0, NpcY = 0;
  std::string NpcName;  // GBK
  std::vector<uint16_t> NpcEvents;
};

struct TScenarioGroundItem {
  uint16_t Item = 0, Value = 0;
  uint8_t Slot = 0;
  uint16_t X = 0, Y = 0;
};

struct TScenarioRelic {
  uint32_t Owner = 0;
  uint16_t Item = 0, Value = 0, X = 0, Y = 0;
};

struct TScenario {
  std::optional<std::array<uint8_t, 4>> Seed;
  int Kind = 1;
  bool CreateUnknownAccounts = true;
  std::vector<std::string> TakenNames;  // GBK
  std::optional<uint8_t> ChecksumKind;
  // The summit battle runs: its envoy offers it rather than letting a token holder in.
  bool SummitOn = false;
  TAttributes Base{5, 5, 5, 5, 5, 5, 5};
  std::vector<TAttributes> Rolls;
  std::vector<TScenarioAccount> Accounts;
  int Map = 1305;
  int MapX = 0;
  int MapY = 0;
  int Scene = 0;  // 0: none
  int SceneX = 0;
  int SceneY = 0;
  int MapDoorX = 0, MapDoorY = 0;      // 0, 0: no door
  int SceneDoorX = 0, SceneDoorY = 0;  // 0, 0: no door
  // An organisation headquarters ground (0: none): where a map change puts the
  // character, the spot in the scene that leads there, the spot back, and the layout
  // sent on entering (180/8).
  int Headquarters = 0;
  int HeadquartersX = 0, HeadquartersY = 0;
  int HeadquartersEntryX = 0, HeadquartersEntryY = 0;  // in the scene
  int HeadquartersDoorX = 0, HeadquartersDoorY = 0;    // on the ground
  // The spot of the scene where the organisation's leader arranges the sea
  // headquarters (0, 0: none).
  int SeaBaseX = 0, SeaBaseY = 0;
  // The outcome (1..4) the road encounter of the demo scene is met with; 2 fights.
  int EncounterOutcome = 2;
  std::vector<TScenarioWalker> Walkers;
  // Walkers of one account: its login adds them to Walkers (for the rest of the run).
  std::vector<TScenarioWalker> AccountWalkers;
  std::vector<TScenarioSect> Sects;
  std::vector<TScenarioOrg> Orgs;
  TScenarioChat Chat;
  TScenarioEffects Effects;
  TScenarioItems Items;
  TScenarioRole Role;
  TScenarioNotices Notices;
  TScenarioTalk Talk;
  TScenarioEvents Events;
  // [server] events = on (devserver --events): the scheduled takeovers of the screen
  // run (see DropScheduledEvents); off, the default, the server only answers the
  // player and keeps its quiet world (`quiet = on` says the same).
  bool ScheduledEvents = false;
  // [carts]: the demo carriage line's round on the scenario's map, in seconds (0: no
  // carts), see features/carts/Carts.cpp.
  int CartRound = 0;
  // [hall]: seconds after the entry when the scripted mahjong hand and the chess game
  // start (0: not played; scheduled events), see DevSessionGameHall.cpp.
  // tables = on: the hall's table requests are answered (the first walker's public
  // table, opening, joining, starting and closing).
  // stones = on: a Go or five-in-a-row table the player starts gets the server's
  // opponent, see DevSessionStoneGames.cpp. chips (0: none): the chips mahjong table
  // of three scripted players waits on its hall's first page, and its script runs once
  // the player joins it (DevSessionChipsTable.cpp); with the scheduled events the
  // server calls the player to it this many seconds after the entry. cards: the same
  // for the card table (DevSessionCardTable.cpp).
  // chessboard = on: a chess table the player starts gets the server's opponent, see
  // DevSessionChessTable.cpp.
  struct THall {
    int Mahjong = 0, Chess = 0, Chips = 0, Cards = 0;
    bool Tables = false, Stones = false, ChessBoard = false;
  } Hall;
  std::vector<TScenarioGroundItem> GroundItems;
  std::vector<TScenarioRelic> Relics;
  std::vector<TScenarioChild> Children;
  // [master]: walkers in the own character's master-and-apprentice ties: its
  // apprentices (sent once in the world and again when the master menu asks, 99 0F),
  // and one who asks to become an apprentice (185/16) then; 0 / empty: none.
  std::vector<uint32_t> Apprentices;
  uint32_t ApprenticeRequest = 0;
  // The own character's basic arts (every one at this level; 0 leaves them at 0) and
  // its combat experience, the
  // teaching list it starts with (art, level) and its self-introduction, listed when
  // the teaching window asks (99 14 with the own id); and the walker who answers the
  // own character's wish to learn from him (99 07) with his teaching offer (0 none).
  uint16_t BasicLevel = 0;
  // Basic arts (8001..8015) at levels of their own, over BasicLevel.
  std::vector<std::pair<uint16_t, uint16_t>> BasicArts;
  uint32_t CombatExp = 0;  // the own character's combat experience; 0: the study's 1,000,000
  std::vector<std::pair<uint16_t, uint16_t>> Teaching;
  std::string TeachingIntro;  // GBK
  uint32_t Teacher = 0;
  // [siege]: seconds after the entry when the kind-11 battle begins (0: none) and the
  // own character's side in it.
  struct TSiege {
    int After = 0;
    uint8_t Side = 2;
    // Seconds after the entry when the kind-5 siege of map 9606 begins (0: none).
    int Headquarters = 0;
  } Siege;
  // [guided]: seconds after the entry when the guided battle of kind 3 begins (0: only
  // when an attack asks for it).
  struct TGuided {
    int After = 0;
  } Guided;
  // [teambattle]: the war herald's team battle on map 17001: step, the milliseconds
  // between its messages (0: the herald's reply does nothing); foe, the other
  // fighter's id and hero (the own fighter plays hero 1).
  struct TTeamBattle {
    int Step = 0;
    int32_t FoeId = 0;
    uint8_t FoeHero = 2;
  } TeamBattle;
  // [ships]: seconds after the entry when the ship battle of kind 8 begins (0: none);
  // sea_fire: once the player's ship is at sea, seconds between the NPC ship's shots at
  // it (0: the sea stays calm; DevSessionShips.cpp).
  // hunt: once the player's ship is at sea, seconds until two NPC ships hunt it (0:
  // none; features/ships/NpcHunt.cpp).
  struct TShips {
    int After = 0;
    int SeaFire = 0;
    int Hunt = 0;
  } Ships;

  // The families' own sections (TScenarioSection): a family's, default until its
  // sections are read or the section is first asked for.
  TScenarioSections Sections;
  template <class T>
  T& Section() {
    if (TScenarioSection* s = Sections.Find(ScenarioSectionKey<T>())) return static_cast<T&>(*s);
    return static_cast<T&>(Sections.Add(ScenarioSectionKey<T>(), std::make_unique<T>()));
  }
  template <class T>
  const T& Section() const {
    static const T none{};
    const TScenarioSection* s = Sections.Find(ScenarioSectionKey<T>());
    return s ? static_cast<const T&>(*s) : none;
  }

  // The account of a login name (normalised as the client does), or null.
  TScenarioAccount* FindAccount(const std::string& name);
  // Whether a character name is taken: listed as taken or some account's character.
  bool NameTaken(const std::string& gbkName) const;
  // The party id the walker's records name: his own party's, or the one of the
  // leader he joins (parties are numbered 1, 2, ... in the walkers' order); 0 none.
  uint16_t PartyOf(const TScenarioWalker& Walker) const;
  // An id no account or walker uses.
  uint32_t FreeId() const;
};

// The walker's followers, training aura, morality and life skill into his look record.
struct TLookSpec;
void ApplyWalkerLook(const TScenarioWalker& Walker, TLookSpec& Look);

// The client's normalisation of account texts: spaces removed, ASCII letters lower-cased.
std::string NormalizeLoginText(const std::string& text);

// Reads a scenario; every line that cannot be used adds an error ("line N: why") and
// is skipped, so a caller can refuse a scenario with errors.
TScenario ReadScenario(const std::string& utf8Text, std::vector<std::string>& errors);
// Reads the file; an unreadable file is one error. A line "include FILE" stands for
// the lines of FILE, a file beside or below the including one (a family's sections
// kept with the family: features/<family>/demo.scenario); an error names the file and
// line it was written on.
TScenario ReadScenarioFile(const std::string& path, std::vector<std::string>& errors);
// The scenario without its scheduled takeovers of the screen: the fireworks and
// shows, the party invitation, the pastimes (the dice table, the lotteries' draws, the
// quiz), the duel challenge, the hall's scripted mahjong and chess and its calls to the
// chips and card tables, the timed battles and the burst of system notices. The
// server runs a scenario so unless its ScheduledEvents is set. The world, its
// figures, every account's own programme and every answer to the player's own
// requests (the hall's tables among them) stay.
void DropScheduledEvents(TScenario& s);
