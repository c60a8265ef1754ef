// The world entry of the local game server: the own character's enter-world record
// with the demo's bag (code 30, then 49 and the known-player records of 64), the value
// lists, the walkers with their parties, chat and probes, the social tables, the walk
// lists, the account's lists, the walkers' emotes, and the scenario's map effects and
// placed objects with their timed changes.
#include <algorithm>
#include <memory>
#include <string>

#include "devserver/DevSession.h"
#include "devserver/core/DemoRole.h"
#include "devserver/core/Teleports.h"
#include "fixtures/LookWriter.h"
#include "fixtures/PlayerRecordWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "fixtures/SocialRecordWriter.h"
#include "net/ServerProbes.h"
#include "platform/CodePage.h"
#include "wire/ServerWire.h"

namespace {

std::string WorldU16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string WorldU32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}

// How far a walker steps to the right and back, in pixels.
constexpr int kWalkerStride = 48;
// The speaker of the broadcast line: no player the client knows.
constexpr uint32_t kUnknownSpeaker = 9;

}  // namespace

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
  RoleStep("arrival", a, spec);
  spec.Clock = EntryClock();
  spec.Money = kDevEntryMoney;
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
  // The travel charm (core/Teleports.cpp plays the teleport it asks for).
  spec.Bag.push_back({58117, 0, 1});
  // The sword-casting hammer for the casting furnace (the client opens the craft windows).
  spec.Bag.push_back({45013, 30, 0});
  // The sword-art book (features/martial/Books.cpp answers its reading with the study).
  spec.Bag.push_back({35001, 0, 0});
  // The bag window's four pages (the weddings' Ring.cpp logs the ring's summons): a hat
  // on the first, the wedding rings on the second, pebbles up to 21 entries and the
  // waist pouch carrier on the third.
  spec.Bag.push_back({10005, 0, 10});
  spec.Bag.insert(spec.Bag.end(), {{23046, 7, 1}, {23046, 0, 200}});
  spec.Bag.push_back({40943, 0, 1});
  // What the right button checks (core/Bag.cpp): the roll, two effect charms
  // (the second asks to replace the first one's effect), the fate hammer and the sword
  // notes.
  spec.Bag.insert(spec.Bag.end(), {{10008, 0, 1}, {28425, 0, 1}, {28425, 0, 1}, {37299, 0, 1}, {10009, 0, 1}});
  // One pebble: the item bar's third page takes the places of three more.
  spec.Bag.push_back({20501, 0, 1});
  // The item bar's pill and medicine (core/Notices.cpp answers the pill).
  spec.Bag.insert(spec.Bag.end(), {{28256, 0, 1}, {28062, 0, 1}});
  // The description pop-up's own lines, on the first page: a wisdom pill worth 10, a
  // firearm with 5 rounds loaded and 3 shots fired, the deed of plot 3 of 雁阳村 with a
  // large village house, and a suit stone at level 2 of 3.
  spec.Bag.insert(spec.Bag.end(), {{20029, 21005, 1}, {14901, 0x0C14, 30}, {40840, 23105, 3}, {61811, 2, 1}});
  // The item bar's third page: a water ball and a campfire (bag section 4), fireworks,
  // the learned-points store and the training pill, whose uses are answered as bag uses.
  spec.Bag.insert(spec.Bag.end(), {{58465, 0, 1}, {45028, 0, 1}, {37130, 0, 1}, {48026, 0, 1}, {28203, 0, 1}});
  // The item windows (the mini-games' StoragePouch.cpp answers the pouch): the treasure map,
  // the sun repair box with 3 uses, the New Year card, the storage pouch, and worn
  // sandals for the box to mend.
  spec.Bag.insert(spec.Bag.end(), {{58100, 0, 1}, {48030, 0, 3}, {37125, 0, 1}, {58276, 0, 1}, {10011, 0, 40}});
  // The kite worn in slot 3 widens the sight on the map; core/Kite.cpp spends it.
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
  RoleStep("carried", a, spec);
  // The carried escort agency and logistics service (their menus are the client's).
  spec.Bag.insert(spec.Bag.end(), {{58518, 0, 1}, {58519, 0, 1}});
  // Three snowballs at their stack tag for the snowball fight (features/minigames/Snowballs.cpp).
  for (int i = 0; i < 3; ++i) spec.Bag.push_back({58107, 0, 200});
  // The jigsaw box (its use starts a jigsaw; won, it is used up).
  spec.Bag.push_back({58464, 0, 1});
  // The point mall's 20%-off coupon: buying the basket asks whether to use it.
  spec.Bag.push_back({63068, 0, 1});
  for (uint16_t item : a.Carries) spec.Bag.push_back({item, 0, 200});
  if (const auto& ageing = FScenario.Items.AgeingAccount; ageing && ageing->Account == a.Name)
    spec.Bag = {{ageing->Item, ageing->Value, ageing->Wear}};
  RoleStep("send", a, spec);
  Send(30, WriteEnterWorld(spec));
  Send(49, std::string());
  FMapNow = spec.Map;
  FEntryRole = std::make_shared<TEnterWorldSpec>(spec);
  // The known-player records of the own character and the walkers: a figure takes
  // its name and body from them.
  std::string records = WritePlayerRecord({a.Id, a.Character, "", a.Figure, a.Figure, a.Sect, a.Org});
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
  EntryStep("clock", a);
  SendServerClock();
  EntryStep("arts", a);
  EntryStep("movedone", a);
}

void TDevSession::SendOthers(const TScenarioAccount& a) {
  FInWorld = true;
  FOwnId = a.Id;
  FClockStarted = false;
  FWalksSent = 0;
  FInvited.assign(FScenario.Walkers.size(), false);
  FAgeingSteps = 0;
  FWearSent = false;
  Feature<TDevTeleports>().Reset(false);
  if (FScenario.Walkers.empty()) return;
  const std::string map = WorldU16(static_cast<uint16_t>(FScenario.Map));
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
    states += WorldU32(w.Id) + map + WriteLook(look);
  }
  Send(2, states);
  // Their parties: the leaders' first, then the members joining and standing in
  // their leader's group.
  uint16_t partyId = 0;
  for (const TScenarioWalker& w : FScenario.Walkers)
    if (!w.Party.empty()) Send(42, WorldU32(w.Id) + WorldU16(++partyId) + w.Party);
  std::string members;
  for (const TScenarioWalker& w : FScenario.Walkers) {
    if (w.Joins == 0) continue;
    Send(47, std::string(1, 1) + WorldU32(w.Id) + WorldU32(w.Joins));
    TLookSpec look;
    look.X = static_cast<uint16_t>(w.X);
    look.Y = static_cast<uint16_t>(w.Y);
    members += WorldU32(w.Id) + map + WriteShortLook(look);
  }
  if (!members.empty()) Send(97, members);
  // What they say, and what the server says.
  auto chat = [this](uint8_t channel, uint32_t speaker, const std::string& text) {
    Send(4, std::string(1, static_cast<char>(channel)) + WorldU32(speaker) + std::string(1, 0) + text);
  };
  for (const TScenarioWalker& w : FScenario.Walkers) {
    if (!w.Say.empty()) chat(1, w.Id, w.Say);
    if (!w.Whisper.empty()) chat(3, w.Id, w.Whisper);
  }
  if (!FScenario.Chat.Broadcast.empty()) chat(2, kUnknownSpeaker, FScenario.Chat.Broadcast);
  if (!FScenario.Chat.Notice.empty()) Send(20, std::string(1, 3) + FScenario.Chat.Notice);
  if (!FScenario.Chat.Guest.empty()) Send(199, std::string(1, 0) + WorldU32(0) + FScenario.Chat.Guest);
  // Lines that show an item: the message announces the link, and the text carries its
  // marker (0, then the same five bytes).
  for (const TScenarioLinkLine& l : FScenario.Chat.Links) {
    const std::string link = WorldU16(l.Item) + WorldU16(0) + std::string(1, 0);
    Send(4, std::string(1, static_cast<char>(l.Channel)) + WorldU32(FScenario.Walkers.front().Id) +
                std::string(1, 1) + link + l.Text + std::string(1, 0) + link);
  }
  for (uint32_t i = 1; i <= FScenario.Chat.Burst; ++i)
    Send(20, std::string(1, 3) + Utf8ToGbk("公告 第") + std::to_string(i) + Utf8ToGbk("则"));
  if (FScenario.Chat.SecondLog) SendSecondLogNotices();
  // The probes the client answers at once.
  const TScenarioWalker& first = FScenario.Walkers.front();
  Send(7, WorldU32(first.Id) + WorldU16(static_cast<uint16_t>(first.X)) + WorldU16(static_cast<uint16_t>(first.Y)) +
              std::string(1, static_cast<char>(wb_probe::kPlaceProbeDirection)));
  Send(4, std::string(1, 3) + WorldU32(first.Id) + wb_probe::kWhisperProbeText);
  Log("   " + std::to_string(FScenario.Walkers.size()) + " walkers on the map");
}

void TDevSession::SendSocialTables() {
  // The sect list (a count, then 47-byte records), the organisation list and the
  // party table: the names the walkers' plates show and the group they walk in.
  if (!FScenario.Sects.empty()) {
    std::string sects = WorldU16(static_cast<uint16_t>(FScenario.Sects.size()));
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
    list += WorldU32(0) + WorldU16(wb_probe::kWalkProbeX) + WorldU16(wb_probe::kWalkProbeY) + WorldU16(0) + WorldU16(0);
  const bool out = FWalksSent % 2 == 0;
  const TDevTeleports& teleports = Feature<TDevTeleports>();
  for (size_t i = 0; i < FScenario.Walkers.size(); ++i) {
    const TScenarioWalker& w = FScenario.Walkers[i];
    if (teleports.InTeleport(i)) continue;  // he stands in his teleport
    const int fromX = out ? w.X : w.X + kWalkerStride;
    const int toX = out ? w.X + kWalkerStride : w.X;
    list += WorldU32(w.Id) + WorldU16(static_cast<uint16_t>(fromX)) + WorldU16(static_cast<uint16_t>(w.Y)) +
            WorldU16(static_cast<uint16_t>(toX)) + WorldU16(static_cast<uint16_t>(w.Y));
  }
  ++FWalksSent;
  FOutput += wire::Block(wire::Frame(6, list));  // not logged: one a second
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
    p += WorldU32(static_cast<uint32_t>(FScenario.MapX)) + WorldU32(static_cast<uint32_t>(FScenario.MapY));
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
std::string PlacedCoordinate(int v) { return WorldU16(static_cast<uint16_t>(std::clamp(v, 0, 65535))); }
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
  Send(184, sub(21) + WorldU32(FOwnId) + u16(x - 180) + u16(y + 40));
  // Fish on it: a click on the fire asks for the barbecue (0x98 0x12).
  Send(184, sub(24) + WorldU32(FOwnId) + sub(3));
  Send(184, sub(162) + u16(FScenario.Map) + u16(x - 60) + u16(y - 160) + u16(10));
  Send(184, sub(90) + WorldU32(CastleBuilder(FScenario)) + u16(x + 220) + u16(y + 120) + sub(1) + sub(45));
  // An ore area and a fish area of the player's, then a stall of two goods.
  std::string areas = u16(59001) + WorldU32(FOwnId) + u16(1) + u16(x + 300) + u16(y - 60) + sub(1);
  areas += u16(59501) + WorldU32(FOwnId) + u16(2) + u16(x - 320) + u16(y + 180) + sub(1);
  Send(189, sub(2) + areas);
  // Its goods are the demo's salve and sword (DevSessionTrade.cpp sells them).
  Send(189, sub(26) + WorldU32(90002) + u16(x + 40) + u16(y + 260) + sub(1) + sub(0) + sub(2) + sub(1) + u16(10001) +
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
    Send(184, sub(91) + WorldU32(builder) + sub(value));
    Log("   the castle stands at " + std::to_string(value) + "%");
  };
  // The castle loses a little, then gains much; the tree hears a wish; a stall with
  // advertisement lines opens; the castle reaches 100 and the server calls it done.
  if (due(0, 4000)) castleValue(40);
  if (due(1, 8000)) castleValue(65);
  if (due(2, 10000)) {
    const uint32_t wisher = FScenario.Walkers.empty() ? 9 : FScenario.Walkers[0].Id;
    Send(184, sub(163) + WorldU32(wisher) + Utf8ToGbk("愿天下太平"));
    Log("   a wish at the tree");
  }
  if (due(3, 12000)) {
    // Owner, place, kind 3, value, two goods, three lines (the second empty, passed
    // over), the owner's name.
    std::string ad = WorldU32(90003) + u16(x + 150) + u16(y - 150) + sub(3) + sub(0) + sub(2) + sub(1) + u16(10002) +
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
    Send(184, sub(95) + WorldU32(builder) + WorldU32(300));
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
    Send(19, WorldU32(w.Id) + WorldU32(at) + std::string(1, static_cast<char>(w.Emote)));
    Log("   walker " + std::to_string(w.Id) + " plays emote " + std::to_string(w.Emote) + " at " + std::to_string(at));
  }
}

void TDevSession::SendValueLists() {
  auto value5 = [](uint32_t v) { return std::string(1, '\x01') + WorldU32(v); };
  // Attributes: fame 120 and satiety 80.
  Send(123, std::string(1, static_cast<char>(61)) + value5(120) + std::string(1, static_cast<char>(52)) + value5(80));
  // Life skill 2 at level 35 (its title shows on the figure) with 800 experience.
  Send(118, std::string{static_cast<char>(190), 2, 1} + value5(35) + std::string{static_cast<char>(190), 2, 2} +
                value5(800));
  // The first martial-art slot holds art 7.
  Send(114, std::string{static_cast<char>(85), 0} + value5(7));
  Log("   value lists: fame, satiety, a life skill and a martial-art slot");
}
