#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/RecordSheetWriter.h"
#include "fixtures/EstateMessageWriter.h"
#include "fixtures/HouseServiceWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "fixtures/ServerNoticeWriter.h"
#include "net/NetCommon.h"

FUZZ_SEEDS(stage) {
  // A few messages of every code with short payloads, in each stage.
  for (int stage = 0; stage < 4; ++stage)
    for (int part = 0; part < 4; ++part) {
      std::string input{static_cast<char>(stage), 3};
      for (int code = part * 64; code < part * 64 + 64; ++code) {
        std::string payload;
        for (int k = 0; k < code % 13; ++k) payload.push_back(static_cast<char>((code * 7 + k) % (k % 2 ? 256 : 4)));
        input += std::string(1, static_cast<char>(code)) + fuzz::Part(payload);
      }
      seeds.Add("stage" + std::to_string(stage) + "_codes" + std::to_string(part * 64), input);
    }
  // Split codes with every kind of sub-code byte.
  std::string split{3, 7};
  for (int code : {151, 175, 183, 184, 185, 187, 188, 189, 252})
    for (int sub = 0; sub < 256; sub += 37) split += std::string(1, static_cast<char>(code)) + fuzz::Part(std::string(1, static_cast<char>(sub)) + "\x01\x00\x02");
  seeds.Add("split_codes", split);
  // The team battle's every sub-code with a pattern long enough for a few entries.
  std::string warField{3, 7};
  for (int sub = 2; sub <= 54; ++sub) {
    std::string payload(1, static_cast<char>(sub));
    for (int k = 0; k < 40; ++k) payload.push_back(static_cast<char>(k % 5 == 0 ? 1 : k % 3));
    warField += std::string(1, static_cast<char>(252)) + fuzz::Part(payload);
  }
  seeds.Add("war_field", warField);
  // Teleport effects (185/33) in their five-byte form, styles 0 to 4.
  std::string teleports{3, 7};
  for (char style = 0; style < 5; ++style)
    teleports += std::string(1, static_cast<char>(185)) + fuzz::Part(std::string{33, 1, 0, 0, 0, style});
  seeds.Add("teleports", teleports);
  // The own child's two switches, on, off and cut short.
  std::string switches{3, 7};
  for (const std::string& m : {std::string{90, 1}, std::string{91, 1}, std::string{91, 2}, std::string(1, 90)})
    switches += std::string(1, static_cast<char>(191)) + fuzz::Part(m);
  seeds.Add("child_switches", switches);
  // The own child's skill ended, its state, single items and a tag change, whole and cut.
  std::string items{3, 7};
  for (const std::string& m : {std::string{79, 1, 2, 3, 0}, std::string{94, 7}, std::string{80, 1, 2},
                               std::string{92, 1, 2, 3, 0, 4}, std::string{93, 1, 2, 3, 0, 4},
                               std::string{98, 1, 2, 3, 0, 4, 5}, std::string{98, 1, 2}})
    items += std::string(1, static_cast<char>(191)) + fuzz::Part(m);
  seeds.Add("child_items", items);
  // The porter's deliveries (188/45): rations, a tool, an item without a record, cut short.
  std::string porter{3, 7};
  for (const std::string& m : {std::string{45, 0x67, 0x6D}, std::string{45, static_cast<char>(0xC9), static_cast<char>(0xAF)},
                               std::string{45, 1, 0}, std::string{45, 0x67}})
    porter += std::string(1, static_cast<char>(188)) + fuzz::Part(m);
  seeds.Add("porter", porter);
  // The dice tables, the word lottery, horses, weddings and message 181: whole and cut.
  {
    const auto le = [](uint32_t v, int n) {
      std::string b;
      for (int i = 0; i < n; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
      return b;
    };
    std::string pastimes{3, 7};
    const std::pair<int, std::string> messages[] = {
        {154, std::string{3}},
        {171, std::string{4} + le(300, 4)},
        {171, std::string{2} + le(20001, 4)},
        {171, std::string{10, 0} + le(900, 4)},
        {171, std::string{7}},
        {154, std::string{1}},
        {155, std::string{1, 2, 3} + le(900, 4)},
        {164, le(40322, 2) + le(3, 2) + std::string{1} + le(500, 4) + le(7, 4)},
        {165, le(400, 4)},
        {172, std::string{4} + le(5, 2)},
        {172, std::string{7} + le(10001, 4) + std::string{1, 0} + std::string(11, 0)},
        {174, std::string{12} + le(1, 4) + le(2, 4) + std::string{1}},
        {174, std::string{14} + "  "},
        {181, std::string{12, 7, 1}},
        {181, std::string{6} + le(80, 2) + le(1200, 4) + le(55, 2) + le(20000, 2) + le(0, 2)},
        {181, std::string{33}}};
    for (const auto& [code, m] : messages)
      pastimes += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
                  fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("pastimes", pastimes);
    // The lotteries (151), the wedding windows and introducer (174), the rest of 181 and
    // a player record sheet (172/1), each whole and cut by a byte.
    std::string more{3, 7};
    const std::pair<int, std::string> moreMessages[] = {
        {151, std::string{16} + le(10001, 4) + std::string{1}},
        {151, std::string{17, 3} + le(4, 2) + std::string{0}},
        {151, std::string{19, 3}},
        {151, std::string{11, 3} + le(5, 2) + std::string{0} + le(1, 2) + std::string{23, 1}},
        {151, std::string{12, 1, 18}},
        {151, std::string{22} + le(1200, 4)},
        {151, std::string{31} + le(2, 2) + le(800, 4) + std::string{1, 2, 3, 4, 5, 6}},
        {151, std::string{37, 1} + le(12, 2)},
        {151, std::string{37, 4} + le(12, 2) + std::string{3, 8, 15, 22, 30, 41, 9}},
        {151, std::string{39} + le(0, 2) + le(0, 4) + std::string{1} + std::string(32, 0)},
        {151, std::string{42} + le(1, 4) + le(2, 4) + le(3, 4) + le(4, 4)},
        {174, std::string{4, 1} + "list"},
        {174, std::string{5} + le(10001, 4)},
        {174, std::string{18, 1} + le(10001, 4) + le(2, 4)},
        {174, std::string{20}},
        {181, std::string{17}},
        {181, std::string{21, 3} + le(77, 2)},
        {181, std::string{26, 3} + "sword"},
        {181, std::string{29}},
        {181, std::string{34} + "rank"},
        {172, std::string{1} + DemoRecordSheet(10001, "Hero")}};
    for (const auto& [code, m] : moreMessages)
      more += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
              fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("lotteries_weddings_sheet", more);
  }
  // A whole world entry first, so that what follows reaches the game stage's handlers
  // with a live world: the game stage, one message a tick, the entry, then a few
  // messages of the world.
  TEnterWorldSpec world;
  world.Id = 10001;
  world.Name = "Hero";
  world.Map = 1000;
  world.X = 1200;
  world.Y = 900;
  world.Bag = {{101, 1, 0}};
  std::string entered{3, 0};
  entered += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  for (int code : {64, 177, 184, 2, 97, 8, 49})
    entered += std::string(1, static_cast<char>(code)) + fuzz::Part(std::string{1, 0, 0, 0, static_cast<char>(0xB0), 4, 0, 0, static_cast<char>(0x84), 3, 0, 0, 2, 5});
  seeds.Add("world_entered", entered);
  // The server's short notices (93) in the world: every sub-code and kind whole, then
  // cut in half.
  std::string notices{3, 0};
  notices += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  for (const std::string& m : SampleServerNotices())
    notices += std::string(1, static_cast<char>(93)) + fuzz::Part(m) + std::string(1, static_cast<char>(93)) +
               fuzz::Part(m.substr(0, m.size() / 2));
  seeds.Add("server_notices", notices);
  // The refuse-to-receive list (190/4) in the world, a second one while its window is
  // open, a name that passes the end, and the answers (190/5): add and remove, done,
  // refused, cut short and of an unknown kind.
  std::string refused{3, 0};
  refused += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  for (const std::string& m : {std::string{4, 2, 'a', 'b', 3, 'c', 'd', 'e'}, std::string{4, 1, 'x'},
                               std::string{4, 9, 'c', 'u', 't'}, std::string{5, 1, 1}, std::string{5, 2, 1},
                               std::string{5, 2, 1}, std::string{5, 1, 0}, std::string{5, 2}, std::string{5, 7, 1}})
    refused += std::string(1, static_cast<char>(190)) + fuzz::Part(m);
  seeds.Add("refuse_receive", refused);
  // The dialogue box's server line (94) in the world: empty, a GBK line, one longer
  // than a page and one cut inside a double-byte character.
  std::string talk{3, 0};
  talk += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  for (const std::string& m : {std::string(), std::string("\xC4\xE3\xBA\xC3"), std::string(300, 'a'),
                               std::string("\xC4\xE3\xBA")})
    talk += std::string(1, static_cast<char>(94)) + fuzz::Part(m);
  seeds.Add("talk_line", talk);
  // Chat lines (4) in the world with item-link counts 0, 1, 5, 6 and 255 and a line
  // cut inside its links; the second log's notices (20) of kinds 2 and 5..12, one long
  // enough to wrap and one cut inside a double-byte character.
  std::string links{3, 0};
  links += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  const std::string record{1, 0, 2, 0, 3};
  for (int count : {0, 1, 5, 6, 255}) {
    std::string body{1, 0x11, 0x27, 0, 0, static_cast<char>(count)};
    for (int i = 0; i < std::min(count, 6); ++i) body += record;
    links += std::string(1, '\x04') + fuzz::Part(body + "hi");
  }
  links += std::string(1, '\x04') + fuzz::Part(std::string{1, 0x11, 0x27, 0, 0, 3} + record);
  for (char kind : {2, 5, 6, 7, 8, 9, 10, 11, 12})
    links += std::string(1, '\x14') + fuzz::Part(std::string(1, kind) + std::string(40, 'n'));
  links += std::string(1, '\x14') + fuzz::Part(std::string{7, 'a', static_cast<char>(0xB0)});
  seeds.Add("chat_links_and_second_log", links);
  // The own character's death (its id is the world's own, 0 here): the relic values,
  // the bag list, the look and the role block, whole and cut inside the block; after
  // the world entry that gives the role its bag.
  TEnterWorldSpec own;
  own.Bag = {{1, 2, 3}, {0, 0, 0}};
  std::string death{3, 0};
  death += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(own));
  std::string deathBody(8, '\0');
  deathBody += std::string{1, 0, 1, 0, 2, 0, 3} + std::string(kRoleLookSize, '\0') + WriteRoleBlock(own);
  const std::string ownId(4, '\0');
  death += std::string(1, '\x1D') + fuzz::Part(ownId + deathBody);
  death += std::string(1, '\x1D') + fuzz::Part(ownId + deathBody.substr(0, deathBody.size() - 300));
  seeds.Add("own_death", death);
  // The attribute list: settable and other codes, values in and out of range, a cut
  // entry last.
  std::string attributes{3, 1};
  std::string list;
  for (const std::string& e : {std::string{60, 1, 99, 0, 0, 0}, std::string{53, 1, static_cast<char>(0xF4), 1, 0, 0},
                               std::string{100, 1, 7, 0, 0, 0}, std::string{85, 1, 0x70, 0x11, 1, 0},
                               std::string{52, 1, 0, 1, 0, 0}, std::string{69, 0, static_cast<char>(0xFF), -1, -1, -1},
                               std::string{static_cast<char>(200), 1, 5, 0, 0, 0}, std::string{74, 0, 9}})
    list += e;
  attributes += std::string(1, '\x7B') + fuzz::Part(list);
  seeds.Add("attribute_list", attributes);
  // The server's answers to an event in the world: added effects (125) with a value,
  // empty, over 65535 and with an odd byte; the toggle answers (129); the rest fee
  // (139) whole and cut; the composite talk (184/10).
  std::string answers{3, 0};
  answers += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  for (const std::string& m : {std::string{5, 0, 0, 0, 1, 0, 2, 0}, std::string(), std::string{0, 0, 1, 0},
                               std::string{1, 0, 0, 0, 3}})
    answers += std::string(1, static_cast<char>(125)) + fuzz::Part(m);
  for (char v : {1, 2, 3, 4}) answers += std::string(1, static_cast<char>(129)) + fuzz::Part(std::string(1, v));
  answers += std::string(1, static_cast<char>(139)) + fuzz::Part(std::string{100, 0, 0, 0});
  answers += std::string(1, static_cast<char>(139)) + fuzz::Part(std::string{100, 0});
  answers += std::string(1, static_cast<char>(184)) + fuzz::Part(std::string{10});
  seeds.Add("event_answers", answers);
  // The NPCs with events the server places (185/41): none, two events (one past the
  // table), a long name, cut in the event list; then 42 and an approval after it.
  {
    std::string zone{3, 0};
    zone += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string head = std::string{41, 0, 0, 0, 0x11, 0x27, 20, 0, 15, 0, 2, 0, 0};
    for (const std::string& m : {head + std::string{3, 'a', 'b', 'c', 0}, head + std::string{1, 'x', 2, 1, 0, 0, 8},
                                 head + std::string(1, 30) + std::string(30, 'n') + std::string{1, 0, 0},
                                 head + std::string{1, 'y', 3, 1, 0}, std::string{42, 1, 2}})
      zone += std::string(1, static_cast<char>(185)) + fuzz::Part(m);
    zone += std::string(1, static_cast<char>(125)) + fuzz::Part(std::string{0, 0, 0, 0, 0, 0});
    seeds.Add("event_zone", zone);
  }
  // Furnishing in the world's house (23001): its pieces (187/3), its store with a
  // kind that names nothing (187/4), the start answer with stock and held pieces (one
  // number out of range), somebody else at it, the refusal, the results (187/1, 2),
  // each whole and cut by a byte.
  {
    TEnterWorldSpec inHouse = world;
    inHouse.Map = 23001;
    inHouse.X = 528;
    inHouse.Y = 368;
    std::string furnish{3, 0};
    furnish += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(inHouse));
    const std::string map{static_cast<char>(23001 & 0xFF), static_cast<char>(23001 >> 8)};
    for (const std::string& m : {std::string{3, 1, 0, 1, 20, 20, 69, 21, 21, 17, 22, 24},
                                 std::string{4} + map + std::string{1, 2, 0, 2, 5, 0, 17, 1, 0},
                                 std::string{1} + map + std::string{1, 2, 13, 2, 0, 18, 1, 0, 1, 20, 20, 0, 1, 1},
                                 std::string{1} + map + std::string{2, 0x11, 0x27, 0, 0}, std::string{1} + map + std::string{3},
                                 std::string{2, 1}, std::string{2, 2}})
      furnish += std::string(1, static_cast<char>(187)) + fuzz::Part(m) + std::string(1, static_cast<char>(187)) +
                 fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("house_furnishing", furnish);
  }
  // A login result and a world entry with string fields.
  TNetCommon_Write w;
  w.WriteByte(1);
  w.WriteString("name");
  w.WriteCardinal(77);
  seeds.Add("strings", std::string{1, 0} + std::string(1, '\1') + fuzz::Part(w.GetData()) + std::string(1, '\x1E') + fuzz::Part(w.GetData()));
  // The carts (185/0-11) in the world: a list with passengers, an arrival, a
  // departure, boarding, leaving, an entry, a removal and the answers; then each cut
  // short, with a seat out of range and a negative passenger.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const std::string rec = std::string{0x11, 0x27, 0, 0, 3};
    std::string carts{3, 0};
    carts += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    std::vector<std::string> messages = {
        std::string(1, 1) + u16(103) + std::string{1, 0} + u16(104) + std::string{2, 2} + rec + rec,
        std::string(1, 2) + u16(103) + std::string{10} + rec, std::string(1, 3) + u16(103) + std::string{10},
        std::string(1, 4) + u16(103) + std::string{0} + rec, std::string(1, 5) + u16(103) + std::string{0x11, 0x27, 0, 0},
        std::string(1, 6) + u16(105) + std::string{2} + rec, std::string(1, 7) + u16(105),
        std::string(1, 8), std::string(1, 9), std::string(1, 10), std::string{11, 1}, std::string{11, 3}, std::string(1, 0),
        std::string(1, 4) + u16(103) + std::string{0, 1, 0, 0, 0, 21},
        std::string(1, 4) + u16(103) + std::string{0, -1, -1, -1, -1, 2}};
    for (const std::string& m : messages)
      carts += std::string(1, static_cast<char>(185)) + fuzz::Part(m) + std::string(1, static_cast<char>(185)) +
               fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("carts", carts);
  }
  // The world map's listed positions (149) in the world: eleven records, one cut
  // short, and none.
  {
    std::string marks{3, 0};
    marks += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    std::string records;
    for (int i = 0; i < 11; ++i) records += std::string{static_cast<char>(0xE8), 0x03, static_cast<char>(i), 0, 5, 0};
    for (size_t n : {records.size(), size_t{65}, size_t{5}, size_t{0}})
      marks += std::string(1, static_cast<char>(149)) + fuzz::Part(records.substr(0, n));
    seeds.Add("world_map_marks", marks);
  }
  // The item windows in the world: treasure maps (184/11) of a sea zone, below the
  // first sea map and cut; the storage pouch's list (184/177) whole, with a partial
  // entry and over a hundred entries, its results (178, 179) and flag (180).
  {
    std::string windows{3, 0};
    windows += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string entry{0x65, 0, 3, 0, 1};
    std::string many;
    for (int i = 0; i < 103; ++i) many += entry;
    for (const std::string& m :
         {std::string{11, 0x4E, 0x26, 0x20, 0x22, 0x00, 0x09}, std::string{11, 0x47, 0x26, 1, 0, 1, 0}, std::string{11, 0x4E, 0x26},
          std::string{static_cast<char>(177)} + entry + entry, std::string{static_cast<char>(177)} + entry + "\x01\x02",
          std::string{static_cast<char>(177)} + many, std::string{static_cast<char>(178)} + entry,
          std::string{static_cast<char>(179)} + entry + "\x07", std::string{static_cast<char>(180), 1},
          std::string{static_cast<char>(180)}})
      windows += std::string(1, static_cast<char>(184)) + fuzz::Part(m);
    seeds.Add("item_windows", windows);
  }
  // Work, jobs, rest and message 190 in the world: tool wear with uses left and
  // broken, 21 growth records, a rest begun and ended short, the fee question, the
  // zone holders past eight, a reward, a failed job, gun loading and the finder.
  {
    std::string jobs{3, 0};
    jobs += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    std::string growth;
    for (int i = 0; i < 21; ++i) growth += std::string{static_cast<char>(i % 6), 0x13, static_cast<char>(0xAD), 9};
    std::string holders{6, 9};
    for (int i = 0; i < 9; ++i) holders += std::string{static_cast<char>(i + 1), 0};
    const std::pair<int, std::string> messages[] = {
        {105, {static_cast<char>(0xD1), static_cast<char>(0xAF), 3, 0, 5, 1}},
        {105, {static_cast<char>(0xD1), static_cast<char>(0xAF), 3, 0, 1, 0}},
        {108, growth},
        {95, {1, 1}},
        {95, {2, 1}},
        {139, {50, 0, 0, 0}},
        {157, holders},
        {157, {1}},
        {72, {10, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0}},
        {107, {static_cast<char>(0x3A), static_cast<char>(0xB8), 0, 0, 1, 3}},
        {122, {3, 4, 0, 2, 11, 0, 7}},
        {190, {9, 1, 0, static_cast<char>(0x14), 0x1C, 1}},
        {190, {17, 1, 0, 0, 0, static_cast<char>(0x41), 0x26, 1, 0, 0, 0, 1, 0, 0, 0}},
        {190, {1}},
        {156, {1, 0, 0, 0, 13, 5, 0}},
    };
    for (const auto& [code, m] : messages) jobs += std::string(1, static_cast<char>(code)) + fuzz::Part(m);
    seeds.Add("jobs_and_rest", jobs);
  }
  // Trade in the world: the shop's stock, prices and results, result notices, mail,
  // the money house, a secure trade with its offers and cancellation, the auction;
  // each message whole and cut in half.
  {
    std::string trade{3, 0};
    trade += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const auto le = [](uint32_t v, int n) {
      std::string out;
      for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
      return out;
    };
    const std::string subject(30, 's');
    const std::vector<std::pair<int, std::string>> messages = {
        {9, std::string(1, '\0') + le(101, 2) + le(1, 2) + le(30, 4)},
        {27, le(101, 2) + le(1, 2) + std::string(1, '\0') + le(5, 4)},
        {10, std::string(1, '\0') + le(101, 2) + le(1, 2) + le(900, 4)},
        {52, std::string(1, '\x02') + le(101, 2) + le(1, 2) + std::string(1, '\0') + le(5, 4)},
        {26, std::string{79}},
        {26, std::string{58}},
        {26, std::string{14, 0} + le(101, 2) + le(1, 2) + std::string{2}},
        {63, le(0, 4) + std::string{1}},
        {62, std::string{2, 'L', 'i', 0} + subject},
        {70, std::string{2, 'L', 'i', 34} + subject + "body"},
        {152, std::string{1} + le(300, 4)},
        {136, le(101, 2) + le(1, 2) + std::string(1, '\0') + le(40, 4)},
        {38, std::string(1, '\0') + le(500, 4) + le(1200, 4)},
        {39, std::string{1} + le(101, 2) + le(1, 2) + le(2, 2) + le(0, 4)},
        {40, le(9, 4) + le(101, 2) + le(1, 2) + std::string(1, '\0') + le(2, 2)},
        {31, le(10001, 4) + le(502, 4)},
        {32, std::string{1, 1} + le(502, 4) + std::string{1} + le(4, 2) + le(101, 2) + le(1, 2) + std::string(2, '\0')},
        {33, le(10001, 4) + le(300, 4)},
        {35, std::string{4}},
        {35, std::string(1, '\0') + le(502, 4)},
        {34, std::string()},
        {55, std::string{1} + le(101, 2) + le(1, 2) + std::string(2, '\0') + le(502, 4) + std::string{1} + le(9, 4)},
        {56, std::string{4, 1} + le(101, 2) + le(1, 2) + std::string{0, 2} + le(700, 4) + le(0, 4)},
        {58, le(502, 4) + std::string{2} + le(9, 4)},
        {60, std::string{2, 1}}};
    for (const auto& [code, m] : messages)
      trade += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
               fuzz::Part(m.substr(0, m.size() / 2));
    seeds.Add("trade", trade);
  }
  // The battle units' item messages in the world: effect numbers (189/20) for a player
  // and an NPC id with a negative record and a partial one, state flags (185/29) of
  // every kind, the marks' ageing (190/18), the firearm (190/22) and the kite (190/23)
  // replaced or spent, each whole and cut short.
  {
    std::string units{3, 0};
    units += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string effects = std::string{20, 24, 0x11, 0x27, 0, 0, 7, 0, 0, 0} +
                                std::string{2, static_cast<char>(0xE0), 0x5E, static_cast<char>(0xF7), 0x05, 9, 0, 0, 0} +
                                std::string{1, 0, 0, 0, static_cast<char>(0x80), 1, 0, 0, 0} + std::string{3, 1};
    std::string flags(1, 29);
    for (char kind = 0; kind < 12; ++kind) flags += std::string{0x11, 0x27, 0, 0, kind, 1};
    const std::pair<int, std::string> messages[] = {
        {189, effects},
        {185, flags},
        {190, std::string(1, 18)},
        {190, std::string{22, 0x10, 0x27, 5, 0, 1, 0, 0, 0, 0, 0}},
        {190, std::string{23, 0x13, static_cast<char>(0xB1), 100, 0, 1}},
        {190, std::string{23, 0}},
    };
    for (const auto& [code, m] : messages)
      for (size_t n : {m.size(), m.size() - 1, size_t{1}})
        units += std::string(1, static_cast<char>(code)) + fuzz::Part(m.substr(0, n));
    seeds.Add("battle_unit_items", units);
  }
  // The companion messages (183) in the world: a mercenary list of two back-to-back
  // records, a pet list, pet trade, items on the pet, errand results, the little
  // ghost and landmines (no battle), each whole and cut short.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    const std::string merc = std::string{1, 2, 'a', 'b', 5} + u32(100) + u32(40) + u32(90) + std::string{2};
    std::string pet = std::string{0} + u16(52001) + std::string{1, 'p', 30} + u32(5000) +
                      std::string{70, 20, 11, 12, 13, 14, 60, 0, 4} + u32(9) + u32(150) + std::string(24, '\x01');
    const std::string entry = u16(10002) + u16(1) + std::string{0};
    std::string companions{3, 0};
    companions += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::vector<std::string> messages = {
        std::string{3, 2} + merc + merc,
        std::string{1, 0, 1} + u32(500) + "ab",
        std::string{5, 1, 1},
        std::string{8, 7} + u32(1) + u32(2) + u32(3),
        std::string{12, 2} + pet + pet,
        std::string{10, 0, 1} + u32(900),
        std::string{15, 1},
        std::string{16, 2, 1, 9, 4, 8},
        std::string(1, 27) + u32(10001) + u32(20001) + std::string{40} + u32(6000) + std::string(9, 5) + u16(52003),
        std::string{28} + u32(1) + std::string{2} + entry + entry,
        std::string{31, 1} + u32(20001),
        std::string{32, 3, 10},
        std::string{33} + u32(5) + std::string{1},
        std::string{35} + entry + entry,
        std::string{36} + entry,
        std::string{37} + entry,
        std::string{38, 1, 1} + u32(500) + entry,
        std::string{38, 6, 1} + u32(20001) + u16(9801) + u32(10) + u32(20),
        std::string{44} + u32(20001) + std::string{1},
        std::string{50, 1} + u16(500),
        std::string{51, 'g'},
        std::string{52} + u16(60001) + std::string{3, 7},
        std::string{54} + u16(0) + std::string{3, 7},
        std::string{55} + u32(20001)};
    for (const std::string& m : messages)
      companions += std::string(1, static_cast<char>(183)) + fuzz::Part(m) + std::string(1, static_cast<char>(183)) +
                    fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("companions", companions);
  }
  // The game hall in the world: the seat list that opens a mahjong table, a hand of
  // deal, draws, discards, claims, flowers, replacement and the end; then a chess table
  // with its start, moves, clocks and result, a Go table's stones; each whole and cut.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    std::string hall{3, 0};
    hall += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string seats = u32(20001) + u32(10001) + u32(20003) + u32(20004);
    const std::vector<std::string> messages = {
        std::string{41} + u16(7) + std::string{38} + seats,
        std::string{52} + u32(20001) + std::string{1} + u32(0) + u32(61000) + u32(60000) + u32(59000) + u32(60000) +
            std::string{11, 11, 12, 13, 43, 22, 23, 24},
        std::string{51, 1, 2, 3},
        std::string{53, 2, 2, 14, 15, 41, 42},
        std::string{58, 1, 2, 43},
        std::string{59, 1, 3, 11},
        std::string{57, 1, 2, 11},
        std::string{60, 1, 2, 23, 22, 24},
        std::string{55, 1, 4, 15, 16},
        std::string{56, 1, 2, 12, 17},
        std::string{63, 3, 15, 44},
        std::string{61, 2, 1},
        std::string{64} + u32(60000) + u32(1) + u32(2) + u32(3),
        std::string{65},
        std::string{54, 3, 5, 1, 36, 0, 0, 1, 11, 2, 22, 23, 1, 34, 3, 35, 36, 37, 0, 0},
        std::string{54, 0},
        std::string{62, 1},
        std::string{62, 2},
        std::string{41} + u16(3) + std::string{37} + u32(10001) + u32(20002),
        std::string{76} + u32(10) + u32(1) + u32(2),
        std::string{70, 28, 28, 37},
        std::string{70, 10, 71, 37, 28},
        std::string{75} + u16(12) + std::string{1} + u16(3) + std::string{0},
        std::string{74} + u32(10001) + std::string{2},
        std::string{38} + u16(3) + u32(20002),
        std::string{41} + u16(4) + std::string{36} + u32(10001) + u32(20002),
        std::string{100, 1} + u32(1) + u32(2),
        std::string{101, 2, 1, 3, 4} + u16(5),
        std::string{102, 3, 4},
        std::string{33} + u16(4) + u32(10001) + std::string{1},
        std::string{9} + u16(1201) + u16(3) + u32(40)};
    for (const std::string& m : messages)
      hall += std::string(1, static_cast<char>(184)) + fuzz::Part(m) + std::string(1, static_cast<char>(184)) +
              fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("game_hall", hall);
  }
  // The stores and services in the world: the strong box (185/34-40), the teleport
  // point (185/31, 32, 48), the storage box (169/177-179), and the services of 189
  // (small answers, zodiac, confession board, pass code, advanced skills, alchemy),
  // each whole and cut short.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    const std::string entry = u16(101) + u16(1) + std::string{0} + u16(3);
    const std::string none = u16(101) + u16(1) + std::string{0} + u16(0);
    std::string stores{3, 0};
    stores += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::pair<int, std::string> messages[] = {
        {185, std::string{34}},
        {185, std::string{35} + u32(900) + entry},
        {185, std::string{36} + entry + none + entry},
        {185, std::string{38} + entry},
        {185, std::string{39} + u32(5000)},
        {185, std::string{31, 1}},
        {185, std::string{32} + u16(1000) + u16(5) + u16(6)},
        {185, std::string{48, 'a', '@', '1'}},
        {169, std::string{static_cast<char>(177), 1} + entry + none + entry},
        {169, std::string{static_cast<char>(178), 1} + entry},
        {169, std::string{static_cast<char>(179), 1} + entry},
        {189, std::string{4, 1, 2} + u16(3) + u32(4)},
        {189, std::string{37} + std::string(55, 1)},
        {189, std::string{38}},
        {189, std::string{63, 2} + std::string(60, 'a')},
        {189, std::string{63, 1} + std::string(600, 'b')},
        {189, std::string{64, 1, 1, 1}},
        {189, std::string{67} + std::string(135, 0)},
        {189, std::string{68, 2} + u32(10001) + u32(1) + u16(2) + std::string{2, 'x', 'y'} + u32(1) + u32(2) + std::string{1}},
        {189, std::string{69, 5} + u32(10001) + std::string{3, 1}},
        {189, std::string{69, 3} + u16(250)},
        {189, std::string{73} + u32(10001)},
        {189, std::string{3} + u32(10001) + std::string{1} + u16(7)},
        {189, std::string{8, 1, 2, 3} + u32(9) + u16(30)},
        {189, std::string{10, 1} + u16(101) + u16(1) + std::string{0}},
        {189, std::string{17} + u32(10001) + std::string{3}},
        {189, std::string{34, 2} + u16(7) + u32(9)},
        {189, std::string{36} + u16(101) + u16(1) + std::string{0, 2}},
    };
    for (const auto& [code, m] : messages)
      stores += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
                fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("stores_and_services", stores);
  }
  // Training in the world: master and apprentice (185/12-30, 45-47), self-made arts
  // (182), the training values (99, 111, 112, 143, 176, 179) and a battle entry (209),
  // each whole and cut by one byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    std::string training{3, 0};
    training += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    std::string record = u16(12001) + std::string{1, 2, 3, 4, 5, 6, 7, 2, 'a', 'b'};
    record.resize(24, '\0');
    const std::vector<std::pair<int, std::string>> messages = {
        {185, std::string{12} + u16(1001) + u16(3) + u16(12001) + u16(4)},
        {185, std::string{16} + u32(20001)},
        {185, std::string{19}},
        {185, std::string{21, 0}},
        {185, std::string{24} + u16(77) + std::string{25} + u32(-3)},
        {185, std::string{25} + u32(20001) + "ma"},
        {185, std::string{26} + u32(20001) + std::string{2, 'a', 'b'}},
        {185, std::string{27} + u16(12001) + std::string{40}},
        {185, std::string{28, 90, 110}},
        {185, std::string{30} + u16(1) + u16(2) + u32(3) + u16(4) + u16(5)},
        {185, std::string{45, 3, 1}},
        {185, std::string{47} + u32(20001) + std::string{3}},
        {182, std::string{3} + record + record},
        {182, std::string{22} + record},
        {182, std::string{1, 0, 8, 9}},
        {182, std::string{5} + u32(20001) + std::string{1}},
        {182, std::string{7, 2, 2} + u32(10001) + u32(20001)},
        {182, std::string{16} + u16(12001) + std::string{1, 2, 3, 4, 5, 6, 7} + "name"},
        {182, std::string{18, 0}},
        {182, std::string{19} + u32(1) + u16(12001) + u16(2)},
        {99, u16(900) + u32(5) + u16(6) + std::string{7}},
        {111, u32(100) + u32(200) + u32(300) + u16(9)},
        {112, u16(1) + u16(2) + u16(2501) + u16(3) + u32(4)},
        {143, u16(1) + u32(2) + u16(3) + u32(4) + u32(5) + u16(6)},
        {176, std::string{16, 1}},
        {176, std::string{1, 5, 5, 5, 5, 5, 5, 5}},
        {179, std::string{11} + u32(20001) + std::string{30, 40}},
        {209, u16(7) + u32(1) + std::string{1, 2, 3, 8, 4, 5} + u32(5609) + u32(6) + u16(0) + u16(8)}};
    for (const auto& [code, m] : messages)
      training += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
                  fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("training", training);
  }
  // Battles entered and left: a spar, the fog battle, a capped event battle, a sea
  // battle, the war maps' message fights and a fight for an event, a second entry into
  // the running battle, the own character's jump and map change that end them; each
  // entry also cut short by a byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    // The war maps' fights name an opponent and the own fall's rule; the fight on map
    // 5601 is for the map's first event (the u16 at 20).
    const auto entry = [&](int kind, int map) {
      const bool named = kind == 11 || kind == 13 || map == 5601;
      return u16(1) + u32(named ? 46099 : 0) + std::string{named ? '\x01' : '\0', 0, 0, static_cast<char>(kind), 0, 0} +
             u32(map) + u32(0) + u16(map == 5601 ? 1 : 0) + u16(0);
    };
    const std::string toMap = u16(1000) + u16(600) + u16(500) + std::string{2};
    std::string battles{3, 0};
    battles += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::vector<std::pair<int, int>> kinds = {{12, 9601},   {14, 645600},  {3, 21208}, {8, 990200},
                                                    {11, 999914}, {13, 999901}, {1, 5601}};
    for (const auto& [kind, map] : kinds) {
      battles += std::string(1, static_cast<char>(209)) + fuzz::Part(entry(kind, map).substr(0, 23));
      battles += std::string(1, static_cast<char>(209)) + fuzz::Part(entry(kind, map));
      battles += std::string(1, static_cast<char>(209)) + fuzz::Part(entry(kind, map));
      battles += std::string(1, kind % 2 ? '\x08' : 'q') +
                 fuzz::Part(kind % 2 ? toMap : u32(world.Id) + toMap);
    }
    seeds.Add("battle_entries", battles);
  }
  // The estate and house messages in the world, each whole and cut short by a byte.
  std::string estate{3, 0};
  estate += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  for (const auto& [code, m] : fixtures::SampleEstateMessages())
    estate += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
              fuzz::Part(m.substr(0, m.size() - 1));
  seeds.Add("estate", estate);
  // The organisation messages in the world, each whole and cut short by a byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    std::string orgs{3, 0};
    orgs += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string fort = std::string{20} + u16(5344) + u16(300) + u32(9000);
    const std::vector<std::pair<uint8_t, std::string>> messages = {
        {79, u32(10001) + u16(40) + "Order"},
        {81, u32(10001) + std::string{2} + u16(40)},
        {82, u32(5000) + u32(1200) + u32(0)},
        {89, std::string{1, 3} + "abc" + std::string{2, 1} + "d"},
        {173, std::string{4, 1} + "East"},
        {173, std::string{11} + u16(12) + u32(10001) + "East"},
        {173, std::string{16, 3, 1} + "a" + std::string{12, 1} + "b"},
        {180, std::string{2, 1, 1} + u32(500) + u32(0)},
        {180, std::string{10, 0, 0} + u16(1001) + u16(7) + std::string{1, 3}},
        {180, std::string{8, 1, 40, 50, 2, 41, 50, 78, 60, 70, 100, 30}},
        {194, std::string{1} + u16(1) + fort},
        {194, std::string{3, 2} + u16(5)},
        {194, std::string{4, 2} + u32(3750) + u32(9)},
        {194, std::string{2} + u16(49054) + u16(0) + std::string{1} + u16(2)},
        {194, std::string{5} + u32(20)},
        {188, std::string{82} + u16(1) + u16(7) + u16(8)},
        {188, std::string{83} + u16(10000) + u16(7) + u16(8) + std::string{1}},
        {188, std::string{84} + u16(1) + u32(0)},
        {188, std::string{85} + u16(1)},
        {188, std::string{86} + u32(10001) + std::string{1}},
        {188, std::string{90} + u32(307)}};
    for (const auto& [code, m] : messages)
      orgs += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
              fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("orgs", orgs);
  }
  // Sect notices, the member list, pregnancy dates (one no date), prison lists and
  // rescues, and sect merging, whole and cut short.
  std::string sects{3, 7};
  for (const auto& [code, m] : std::initializer_list<std::pair<int, std::string>>{
           {191, std::string{5, 1, 0, 0, 0, 2, 1}}, {191, std::string{15, 1, 2, 3, 4, 0, 2, 0, 9, 0, 0, 0}},
           {191, std::string{26, 2, 1, 0, 0, 0}},   {191, std::string{38, 1, 0, 0, 0}},
           {191, std::string{39, 10, 0}},           {191, std::string{61, 1}},
           {191, std::string{99, 1, 0, 1, 0, 0, 0}}, {175, std::string{1, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0}},
           {175, std::string{2, 0, 0, 1, 0, 0, 0, 1}}, {175, std::string{5, 1, 0, 0, 0, 3, 4}},
           {188, std::string{67, 1, 0, 0, 0}},      {188, std::string{70, 2, 0, 1, 0}},
           {191, std::string(1, 7) + std::string(110, 1)},
           {191, std::string{62, 0, 0, 0, 0, 0, 0x40, (char)0xE3, 0x40}},
           {191, std::string{95, 0, 0, 0, 0, 0, 0x40, (char)0xE3, 0x40, 0, 0, 0, 0, 0, 0, (char)0xF0, 0x7F}},
           {191, std::string{96}}})
    sects += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
             fuzz::Part(m.substr(0, m.size() - 1));
  seeds.Add("sect_prison", sects);
  // The house services and the own portable stall: whole and cut by a byte.
  std::string houses{3, 7};
  for (const auto& [code, m] : fixtures::SampleHouseServiceMessages())
    houses += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
              fuzz::Part(m.substr(0, m.size() - 1));
  seeds.Add("house_services", houses);
  // The weapon records of the activity messages, for the enter-world's own id: whole
  // and cut by a byte.
  std::string weapons{3, 7};
  weapons += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
  for (const auto& [code, m] : fixtures::SampleWeaponRecordMessages(world.Id))
    weapons += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
               fuzz::Part(m.substr(0, m.size() - 1));
  seeds.Add("weapon_records", weapons);
  // The advanced skills in the world: the skill table (189/4), a work result (189/6)
  // and craft results of 5, 7 and 12 bytes (189/19), each whole and cut by one byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    std::string skills{3, 0};
    skills += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::vector<std::string> messages = {
        std::string{4, 1, 6} + u16(20) + u32(400) + std::string{0, 10} + u16(40) + u32(900),
        std::string{6} + u16(20301) + std::string{1, 1, 6, 21} + u32(425),
        std::string{19} + u16(20302) + u16(0) + std::string{2},
        std::string{19} + u16(20302) + u16(0) + std::string{0, 1, 7},
        std::string{19} + u16(20302) + u16(0) + std::string{1, 1, 7, 66} + u32(3600)};
    for (const std::string& m : messages)
      skills += std::string(1, static_cast<char>(189)) + fuzz::Part(m) + std::string(1, static_cast<char>(189)) +
                fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("advanced_skills", skills);
  }
  // The contest message's stage values: the server's clock (169/151 kind 60, a good
  // date-time and one that is none), a value kind, a list pop-up, and the guardian
  // records (169/183), each whole and cut by one byte.
  {
    const auto f64 = [](double v) {
      std::string b(sizeof v, '\0');
      std::memcpy(b.data(), &v, sizeof v);
      return b;
    };
    std::string values{3, 0};
    values += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::vector<std::string> messages = {
        std::string{static_cast<char>(151), 60} + f64(46001.9165),
        std::string{static_cast<char>(151), 60} + f64(1e300),
        std::string{static_cast<char>(151), 47, 3, 0, 1},
        std::string{static_cast<char>(151), 19, 1, 0, 2, 3},
        std::string{static_cast<char>(183), 1, 5} + std::string(22, 1) + std::string{4} + std::string(23, 0),
        // A boss's level (169/131), of a boss and of another NPC.
        std::string{static_cast<char>(131), 0x31, static_cast<char>(0xED), 0, 0, 3},
        std::string{static_cast<char>(131), 0x34, static_cast<char>(0xED), 0, 0, 3}};
    for (const std::string& m : messages)
      values += std::string(1, static_cast<char>(169)) + fuzz::Part(m) + std::string(1, static_cast<char>(169)) +
                fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("contest_values", values);
  }
  // The contest message's first family (169/1-13): the sign-up box, the results, the
  // query windows' answers and histories, the prize choice (whole, and with nine
  // choices) and the team results, each whole and cut by one byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const std::string time(8, '\x40');
    std::string family{3, 0};
    family += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    std::string nine{7, 2, 0};
    for (int k = 0; k < 9; ++k) nine += u16(12170);
    const std::vector<std::string> messages = {
        std::string{1} + "ACCOUNT123PASSWORD12",
        std::string{3, 0, 2},
        std::string{4, 0, 3},
        std::string{5, 1, 1, 3, 'Y', 'a', 'n'} + time + std::string(8, 0),
        std::string{5, 1, 2, 2, 'M', 'u'} + time + "Yan",
        std::string{5, 1, 3, 1, 'A', 9, 'B'},
        std::string{5, 1, 4, 2, 'M', 'u', 3, 1, 2, 0},
        std::string{6} + u16(3) + u16(2) + std::string{1, 'A', 1, 'B'},
        std::string{7, 2, 0} + u16(12170) + u16(11173),
        nine,
        std::string{8} + u16(12) + std::string{3, 2, 'M', 'u', 3, 1, 2, 0},
        std::string{9} + u16(23) + u16(3) + u16(1) + std::string{1, 'A', 1, 'B'},
        std::string{10},
        std::string{12, 5},
        std::string{13, 4}};
    for (const std::string& m : messages)
      family += std::string(1, static_cast<char>(169)) + fuzz::Part(m) + std::string(1, static_cast<char>(169)) +
                fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("contest_family", family);
  }
  // The event battles' item timers, overlays, boss strike, markers and cleared
  // statuses (169/28, 40, 45, 75, 118, 119, 196, 197), the trap battle's marked player
  // (169/207 kind 7), the slot win (169/184), a story prologue (169/46) and the bonus
  // form's check-in (184/13); each whole and cut by one byte.
  {
    const auto u32 = [](int v) {
      return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
    };
    std::string events{3, 0};
    events += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::vector<std::pair<uint8_t, std::string>> messages = {
        {169, std::string{28} + u32(world.Id) + std::string{1}},
        {169, std::string{40} + u32(world.Id) + std::string{3}},
        {169, std::string{45} + u32(world.Id) + std::string{2}},
        {169, std::string{75} + u32(world.Id) + std::string{2}},
        {169, std::string{118} + u32(world.Id) + std::string{1}},
        {169, std::string{119} + u32(world.Id) + u32(7) + std::string{3}},
        {169, std::string{static_cast<char>(196)}},
        {169, std::string{static_cast<char>(197)}},
        {169, std::string{static_cast<char>(207), 7} + u32(world.Id)},
        {169, std::string{static_cast<char>(184), 0x57, 0x6D}},
        {169, std::string{46, 2, 1}},
        {184, std::string{13} + "ABCDEFGHIJsecret"}};
    for (const auto& [code, m] : messages)
      events += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
                fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("event_battle_values", events);
  }
  // The festival zodiac guess (169/212): a pick confirmed and refused, a sign past the
  // twelve, the winner's mark, a draw and a draw of no sign, an unknown kind; each
  // whole and cut by one byte.
  {
    std::string zodiac{3, 0};
    zodiac += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const char sub = static_cast<char>(212);
    const std::vector<std::string> messages = {{sub, 1, 5}, {sub, 1, 0}, {sub, 1, 13}, {sub, 3, 0},
                                               {sub, 2, 12}, {sub, 2, 0}, {sub, 9, 1}};
    for (const std::string& m : messages)
      zodiac += std::string(1, static_cast<char>(169)) + fuzz::Part(m) + std::string(1, static_cast<char>(169)) +
                fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("zodiac_guess", zodiac);
  }
  // The team contests (169/14-24): the query window's answers and history, the role
  // table filled (opening the role choice screen), updated, refused and refilled, and
  // eleven entries; each whole and cut by one byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const std::string own{0x11, 0x27, 0, 0};
    std::string team{3, 0};
    team += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    std::string eleven{24, 0};
    for (char k = 1; k <= 11; ++k) eleven += std::string{k, 0, 0, 0, k};
    const std::vector<std::string> messages = {
        std::string{14, 2, 'T', 'D'} + std::string(8, '\x40') + std::string{2, 'M', 'u'},
        std::string{15, 2, 'T', 'D'} + std::string(8, 0) + std::string{1, 'A'},
        std::string{16, 1, 'A', 9, 'B'},
        std::string{17, 1, 'T', 3, 1, 2, 0},
        std::string{18, 2, 'M', 'u'},
        std::string{19, 2, 'M', 'u'},
        std::string{20} + u16(3) + u16(1) + std::string{2, 'M', 'u'},
        std::string{21} + own + std::string{3, 8, 0, 0, 0, 4},
        std::string{22, 8, 0, 0, 0, 12, 9, 0, 0, 0, 1},
        std::string{23, 12},
        std::string{23, 37},
        std::string{24, 0} + own + std::string{5},
        eleven};
    for (const std::string& m : messages)
      team += std::string(1, static_cast<char>(169)) + fuzz::Part(m) + std::string(1, static_cast<char>(169)) +
              fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("team_contest", team);
  }
  // The champion-king contest and the map events (169/98-104, 112, 121-149, 170-185,
  // 198-215): the team table, one team, a cleared slot, the prize list and its close,
  // the rankings, the maze rooms, the arena event and its NPCs, the board, the banners,
  // the event stage and the small game; each whole and cut by one byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](int v) { return u16(v & 0xFFFF) + u16((v >> 16) & 0xFFFF); };
    std::string record = std::string{3, 'a', 'b', 'c'} + std::string(5, 0) + std::string{2, 'M', 'u'} + std::string(15, 0);
    record += std::string(9 * 17, 0);
    std::string table;
    for (int t = 0; t < 20; ++t) table += record;
    std::string king{3, 0};
    king += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::vector<std::string> messages = {
        std::string{static_cast<char>(170)} + table,
        std::string{static_cast<char>(171), 5} + record,
        std::string{static_cast<char>(172), 5},
        std::string{static_cast<char>(175)} + u16(10004) + u16(3) + u16(1) + u16(1),
        std::string{static_cast<char>(176)},
        std::string{static_cast<char>(149), 1} + u32(7) + std::string{1} + u32(9) + std::string{1, 'A', 2} + u32(8) +
            std::string{0, 3} + u32(1) + std::string{0},
        std::string{static_cast<char>(215), 1} + u32(0) + u32(9) + u32(3) + u32(8) + u32(0) + u32(7) + u32(11),
        std::string{static_cast<char>(215), 2, 1, 7},
        std::string{static_cast<char>(215), 4, 0},
        std::string{98, 1, 7, 18},
        std::string{100, 0, 0, 0},
        std::string{100, 2, 1, 3},
        std::string{101} + u16(1) + u16(60007) + u16(140) + u16(460) + std::string{1},
        std::string{104} + u16(1) + u16(60007) + u16(140) + u16(460) + std::string{3},
        std::string{112} + u32(60234) + u16(1) + u16(2) + std::string{1},
        std::string{124, 1},
        std::string{125, 1, 2, 3, 4},
        std::string{127, 1, 2},
        std::string{static_cast<char>(134), 1, 2},
        std::string{static_cast<char>(133)},
        std::string{static_cast<char>(173), 21},
        std::string{static_cast<char>(174), 5},
        std::string{static_cast<char>(180)} + u16(1) + u16(3) + u16(2),
        std::string{static_cast<char>(183), 1},
        std::string{static_cast<char>(213), 2}};
    for (const std::string& m : messages)
      king += std::string(1, static_cast<char>(169)) + fuzz::Part(m) + std::string(1, static_cast<char>(169)) +
              fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("king_contest_and_map_events", king);
  }
  // The headquarters editor on a ground and on a named ground (180/5-9): the opening
  // with stock records, another member at it, the verdicts, the store of the own and
  // of another map, a layout, the cabinet's refusal and menu; each whole and cut.
  for (const int map : {9601, 9609}) {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    TEnterWorldSpec inZone = world;
    inZone.Map = static_cast<uint16_t>(map);
    std::string zone{3, 0};
    zone += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(inZone));
    for (const std::string& m :
         {std::string{5, 1, 1, 5, 0, 75, 2, 0, 98, 3, 0, 100, 1, 0}, std::string{5, 2, 0x11, 0x27, 0, 0},
          std::string{6, 1}, std::string{6, 2}, std::string{7} + u16(map) + std::string(4, 0) + std::string{75, 4, 0, 1, 0, 2, 9, 0, 0, 0},
          std::string{7} + u16(9602) + std::string(4, 0) + std::string{78, 1, 0, 0, 0},
          std::string{8, 98, 120, 110, 1, 50, 70}, std::string{9, 0, 1}, std::string{9, 0, 0}})
      zone += std::string(1, static_cast<char>(180)) + fuzz::Part(m) + std::string(1, static_cast<char>(180)) +
              fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("headquarters_editor_" + std::to_string(map), zone);
  }
  // The allotment window's cap table (50/23): none, one and 51 records of 8 bytes,
  // each whole and cut by one byte.
  {
    std::string caps{3, 0};
    for (int n : {0, 1, 51}) {
      std::string m(1, 23);
      for (int i = 0; i < n; ++i) m += std::string{static_cast<char>(0x4E), 4, static_cast<char>(196), 0, 1, 2, 0, 0};
      caps += std::string(1, '\x32') + fuzz::Part(m);
      if (n > 0) caps += std::string(1, '\x32') + fuzz::Part(m.substr(0, m.size() - 1));
    }
    seeds.Add("allotment_caps", caps);
  }
  // The teaching windows in the world (185/12-28): the own teaching list opening its
  // window, the introduction; an invitation with the sect's traits, the master's list
  // and his introduction that open the apprentice's view; learning conditions for an
  // art; each whole and cut by a byte.
  {
    std::string teach{3, 0};
    teach += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string list = std::string{12, 0x4D, 0x1F, 30, 0, static_cast<char>(0xB1), 4, 20, 0};
    const std::string invite = std::string{17, 0x22, 0x4E, 0, 0};
    const std::string traits = std::string{28, 110, 110, 120, 100, 90, 100, 100, 100, 110, 100, 100};
    const std::string intro = std::string{15, 'h', 'i'};
    const std::string conditions = std::string{24, static_cast<char>(0xB1), 4, 16, 10, 0, 0, 0, 25, 0, 0x12, 0x7A, 0};
    for (const std::string& m : {list, intro, conditions, invite, traits, list, intro}) {
      teach += std::string(1, static_cast<char>(185)) + fuzz::Part(m);
      teach += std::string(1, static_cast<char>(185)) + fuzz::Part(m.substr(0, m.size() - 1));
    }
    seeds.Add("teaching_windows", teach);
  }
  // The ships (186) in the world: boarding, the ships around, a course, NPC ships, an
  // invitation, a halt, a departure and a sinking; each whole and cut by a byte.
  {
    std::string ships{3, 0};
    ships += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string own = std::string{static_cast<char>(world.Id & 0xFF), static_cast<char>((world.Id >> 8) & 0xFF), 0, 0};
    const std::string other = std::string{0x58, 0x1B, 0, 0};
    const std::string boarding = std::string{30} + own + std::string{2, 4} + "Gull" + std::string{11, 21};
    const std::string around = std::string{60} + other + std::string{3, 3} + "Far" + std::string{100, 0, 80, 0, 20, 5, 30, 6};
    const std::string course = std::string{27} + other + std::string{0x48, 0x75, 0x30, 0x75, 0, 0, 20, 5, 30, 6, 0, 9, 30, 6, 6};
    const std::string npc = std::string{100, 0x19, static_cast<char>(0xE1), static_cast<char>(0xF5), 5, static_cast<char>(0xC4), 9, 20, 5, 30, 6} + own;
    const std::string invite = std::string{17} + other + "Far";
    const std::string halt = std::string{75} + other + std::string{0};
    const std::string gone = std::string{62} + other;
    const std::string sink = std::string{77} + own + std::string{0, 1, 'G', 20, 5, 30, 6};
    // A shot of the other ship at the own one, its landing as a hit, the durability.
    const std::string fire = std::string{51} + other + std::string{0, 7, 0, 20, 5, 30, 6, 40, 1, 2};
    const std::string down = std::string{52, 7, 0, 0x44, 0x76, 0x4E, 0x76} + own + std::string{3, 1};
    const std::string worn = std::string{53} + own + std::string{0x2C, 1};
    for (const std::string& m : {boarding, around, course, npc, invite, halt, gone, sink, fire, down, worn}) {
      ships += std::string(1, static_cast<char>(186)) + fuzz::Part(m);
      ships += std::string(1, static_cast<char>(186)) + fuzz::Part(m.substr(0, m.size() - 1));
    }
    seeds.Add("ships", ships);
  }
  // The ship control window's reports (186) aboard the own ship: the boarding with its
  // parts, the crew and their posts, supplies, wind, the figures and shells, anchor and
  // sails, a repair, a gun loading, the voyage, a crew member leaving, the player sent
  // off and a boarding fight; each whole and cut by a byte.
  {
    std::string control{3, 0};
    control += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string own = std::string{static_cast<char>(world.Id & 0xFF), static_cast<char>((world.Id >> 8) & 0xFF), 0, 0};
    const std::string mate = std::string{0x21, 0x4E, 0, 0};
    const std::string boarding = std::string{30} + own + std::string{3, 4} + "Gull" +
                                 std::string{1, 60, 30, 4, 10, 60, 7, 11, 5, 0, 20, 50, 0, 30, 40, 0, 50, 40};
    const std::string crew = std::string{31} + mate;
    const std::string posts = std::string{32, 16} + mate;
    const std::string assigned = std::string{20, 1} + own + std::string{12} + mate + std::string{1};
    const std::string supplies = std::string{33, 1, static_cast<char>(200), 0, 9, 1, 0, 3, 20, 0};
    const std::string voyage = std::string{25, 1};
    const std::string wind = std::string{61, 90, 0};
    const std::string status = std::string{74, static_cast<char>(200), 0, 30, 0, 0, 100, 1};
    const std::string shells = std::string{76, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0};
    const std::string anchor = std::string{70, 1};
    const std::string sails = std::string{71, 1};
    const std::string repaired = std::string{43} + mate + std::string{77, 0};
    const std::string loading = std::string{50, 3, 6};
    const std::string sail = std::string{24, 5, 90, 0};
    const std::string left = std::string{19} + mate;
    const std::string fight = std::string{80} + own + mate;
    const std::string sentOff = std::string{19} + own;
    for (const std::string& m : {boarding, crew, posts, assigned, supplies, voyage, wind, status, shells, anchor, sails,
                                 repaired, loading, sail, left, fight, sentOff, status}) {
      control += std::string(1, static_cast<char>(186)) + fuzz::Part(m);
      control += std::string(1, static_cast<char>(186)) + fuzz::Part(m.substr(0, m.size() - 1));
    }
    seeds.Add("ship_control", control);
  }
  // Setting out (186): the supplies before sailing (33, records of 3 bytes), in the
  // harbour (45) and handed to another ship (73, both of 5 bytes), with a row outside
  // 1..8 and a record cut short; an invitation answered, a player aboard and gone
  // again (16, 18, 19); each whole and cut by a byte.
  {
    std::string setOut{3, 0};
    setOut += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string own = std::string{static_cast<char>(world.Id & 0xFF), static_cast<char>((world.Id >> 8) & 0xFF), 0, 0};
    const std::string mate = std::string{0x21, 0x4E, 0, 0};
    const std::string boarding = std::string{30} + own + std::string{3, 4} + "Gull" + std::string{4, 10, 60, 5, 20, 50};
    const std::string departure = std::string{33, 1, 44, 1, 2, 30, 0, 8, 9, 0, 3, 5};
    const std::string badRow = std::string{33, 9, 1, 0, 1, 2, 0};
    const std::string harbour = std::string{45, 1, static_cast<char>(0xE8), 3, 100, 0, 3, 100, 0, 40, 0, 8, 1, 0, 1, 0, 4, 1};
    const std::string aid = std::string{73, 1, 100, 0, 80, 0, 3, 60, 0, 0, 0, 0, 1, 0, 0, 0};
    const std::string answer = std::string{16} + mate + std::string{1};
    const std::string aboard = std::string{18} + mate;
    const std::string gone = std::string{19} + mate;
    for (const std::string& m : {boarding, departure, badRow, harbour, aid, answer, aboard, gone, harbour}) {
      setOut += std::string(1, static_cast<char>(186)) + fuzz::Part(m);
      setOut += std::string(1, static_cast<char>(186)) + fuzz::Part(m.substr(0, m.size() - 1));
    }
    seeds.Add("ship_setting_out", setOut);
  }
  // The escort agency and the post office in the world: the goods waiting (73), job
  // offers of each office and of a kind that is none (77), a job paid (76) and a
  // result that ends both offices' jobs (26/12); each whole and cut by a byte.
  {
    std::string escort{3, 0};
    escort += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string waiting = std::string{3, 'A', 'n', 'n', 0x14, 0x27, 7, 0, 1, 11} + "abcdefghijk" +
                                std::string{0x15, 0x27, 0, 0, 10};
    const std::string post = std::string{1, 0x2C, 1, 0, 0, 0, 0, 0, 0};
    const std::string agency = std::string{3, static_cast<char>(0xE8), 3, 0, 0, static_cast<char>(0xE9), 3, 0, 0};
    const std::string none = std::string{9, 1, 0, 0, 0};
    const std::string paid = std::string{0x59, static_cast<char>(0xB7), 0, 0, 1, 0x10, 0x27, 0, 0};
    for (const auto& [code, m] : std::initializer_list<std::pair<int, std::string>>{
             {73, waiting}, {77, post}, {77, agency}, {77, none}, {76, paid}, {26, std::string{12}}, {73, waiting}}) {
      escort += std::string(1, static_cast<char>(code)) + fuzz::Part(m);
      escort += std::string(1, static_cast<char>(code)) + fuzz::Part(m.substr(0, m.size() - 1));
    }
    seeds.Add("escort_offices", escort);
  }
  // The stable's horses (172/8): four whole records of known kinds, a fifth, an unknown
  // kind, a name length past its field and a short tail.
  {
    const auto horse = [](char slot, char kind, char nameLength) {
      std::string name(15, 'a');
      name[0] = nameLength;
      return std::string{slot, kind} + name + std::string{10, 0, 20, 0, 5};
    };
    std::string stable{3, 7};
    std::string five;
    for (char k = 1; k <= 5; ++k) five += horse(k, k, 4);
    for (const std::string& m : {five, horse(1, 9, 2) + horse(2, 6, 2), horse(1, 1, static_cast<char>(200)),
                                 horse(1, 2, 3) + std::string(10, 1), std::string()})
      stable += std::string(1, static_cast<char>(172)) + fuzz::Part(std::string{8} + m);
    seeds.Add("stable_horses", stable);
  }
  // The strong box and the repair deal after the world: the code window (185/34), the
  // storage window (185/40) and its fee (185/37), whole and cut; the repair window
  // (189/11) and the other side's changes (189/12..17).
  {
    TEnterWorldSpec world;
    world.Money = 3'500'000;
    std::string box{3, 3};
    box += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::string unit = std::string{0x35, static_cast<char>(0x85), 5, 0, 60};
    for (const std::string& m :
         {std::string{34}, std::string{40}, std::string{37, 0x35, static_cast<char>(0x85), 10, 0, 0, 0},
          std::string{37, 0x35}, std::string{36, 0x35, static_cast<char>(0x85), 5, 0, 60, 0, 1}})
      box += std::string(1, static_cast<char>(185)) + fuzz::Part(m);
    for (const std::string& m :
         {std::string{11, 1, 0, 0, 0, 0, 0, 0, 0}, std::string{12} + unit + std::string{1}, std::string{13} + unit + std::string{1},
          std::string{14} + unit, std::string{15, 1} + unit + std::string{1}, std::string{15, 2} + unit + std::string{2},
          std::string{16, 0x10, 0x27, 0, 0}, std::string{16, 1}, std::string{17, 1, 0, 0, 0, 2}})
      box += std::string(1, static_cast<char>(189)) + fuzz::Part(m);
    seeds.Add("strong_box_and_repair", box);
  }
  // The game hall's tables after the world (184/32..42): a page of table records, an
  // opened table, joins, seats, starts, closings and the people, each whole and cut; a
  // record's message length past the payload, and a table outside 1..96.
  {
    const auto u32 = [](int v) {
      return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
    };
    std::string tables{3, 5};
    tables += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(TEnterWorldSpec{}));
    for (const std::string& m :
         {std::string{32, 2, 2, 10, 2, 'h', 'i'}, std::string{32, 3, 3, 10, 90, 'x'},
          std::string{32, 97, 2, 10, 0} + std::string{32, 4, 2, 9, 1, 'z'},
          std::string{35, 1, 0, 3, 2, 10, 0} + u32(10001), std::string{35, 0}, std::string{33, 0, 0} + u32(10001) + std::string{1},
          std::string{36, 1}, std::string{36, 0}, std::string{37, 0, 3} + u32(20002), std::string{37, 0, 0} + u32(20002),
          std::string{38, 0, 3} + u32(20002), std::string{39, 0, 4}, std::string{39, 0, 3}, std::string{40, 0, 3},
          std::string{41, 0} + u32(20002) + u32(10001), std::string{42, 0} + u32(20002) + std::string{1},
          std::string{42, 0} + u32(20002) + std::string{0}}) {
      tables += std::string(1, static_cast<char>(184)) + fuzz::Part(m);
      tables += std::string(1, static_cast<char>(184)) + fuzz::Part(m.substr(0, m.size() - 1));
    }
    seeds.Add("game_hall_tables", tables);
  }
  // The house's storage furniture, names lists and stalls in the world's house: the
  // pieces (a cabinet and a bookcase), their use (187/5), contents past 40 records
  // (187/6), a removal (187/8), a piece's and the house's names lists (187/9, 188/7),
  // a buying stall with an order numbered 13 (188/17) and the game table (188/43),
  // each whole and cut by a byte.
  {
    TEnterWorldSpec inHouse = world;
    inHouse.Map = 23001;
    inHouse.X = 528;
    inHouse.Y = 368;
    std::string storage{3, 0};
    storage += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(inHouse));
    std::string many{6, 1};
    for (int k = 0; k < 42; ++k) many += std::string{0x11, 0x27, 0, 0, 1};
    const std::string names{2, 'a', 'b', 1, 'c'};
    const std::vector<std::pair<int, std::string>> messages = {
        {187, std::string{3, 1, 0, 1, 18, 19, 9, 18, 21}}, {187, std::string{5, 1, 1}}, {187, many},
        {187, std::string{8, 1, 0x11, 0x27, 0, 0, 1}},      {187, std::string{5, 2, 1}},  {187, std::string{6, 2, 0x11, 0x27}},
        {187, std::string{8, 2, static_cast<char>(0xB4), static_cast<char>(0xDC), 1, 0, 2}},
        {187, std::string{9, 1, 1} + names},                {188, std::string{7, 0x59, 0x59, 0} + names},
        {188, std::string{17, 13, 0x11, 0x27, 1, 0, 5, 0, 0, 0, 1, 0x11, 0x27, 2, 0, 9, 0, 0, 0}},
        {188, std::string{43, 1, 0, 0, 1, 0}}};
    for (const auto& [code, m] : messages)
      storage += std::string(1, static_cast<char>(code)) + fuzz::Part(m) + std::string(1, static_cast<char>(code)) +
                 fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("house_storage_and_lists", storage);
  }
  // The contest message's event families: invitations (169/33-36, 90-93), the race,
  // the feeding and the opening times (39, 53, 54, 71, 80-86), the event battles'
  // units (29-32, 41-43, 130, 152, 191, 200) and grid (25-27, 55-60, 70, 73, 132,
  // 201, 202, 207), each whole and cut by one byte.
  {
    const auto u32 = [](uint32_t v) {
      return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                         static_cast<char>(v >> 24)};
    };
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto f64 = [](double v) {
      std::string b(sizeof v, '\0');
      std::memcpy(b.data(), &v, sizeof v);
      return b;
    };
    std::string events{3, 0};
    events += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    std::string field;
    for (int k = 0; k < 7; ++k) field += u32(100'000'000) + std::string{5, static_cast<char>(k + 1)};
    const std::vector<std::string> messages = {
        std::string{33} + u32(20002), std::string{34} + u32(20002) + std::string{6}, std::string{35} + u32(20002),
        std::string{90} + u32(20002) + u16(23045), std::string{92} + u32(20002), std::string{93} + u32(20002) + std::string{2},
        std::string{80} + f64(46088.378), std::string{71} + f64(-1e300), std::string{54} + u32(12) + u32(300),
        std::string{81} + field, std::string{84} + u32(10001) + std::string{5},
        std::string{85} + u32(10001) + u32(100'000'000) + u32(20002) + std::string{1},
        std::string{86} + u32(20002) + u16(1) + u16(2) + u16(3) + u16(4), std::string{29} + u16(1500),
        std::string{42} + u32(100'500'123) + u32(10) + u32(124'900'123) + u32(1), std::string{31} + u32(10001) + std::string{28},
        std::string{static_cast<char>(191)} + u32(10001) + std::string{3}, std::string{25} + u16(3) + u16(4) + u16(251) + u16(1),
        std::string{55} + u32(20002) + std::string{1, 2, 3}, std::string{57, 1, 2}, std::string{58, static_cast<char>(151), 2, 3},
        std::string{70, 8}, std::string{73} + u32(350'000'001) + u32(0),
        std::string{static_cast<char>(132)} + u32(5) + u32(60721) + u32(9),
        std::string{static_cast<char>(207), 1} + u32(20002) + u16(3), std::string{static_cast<char>(207), 4, 5}};
    for (const std::string& m : messages)
      events += std::string(1, static_cast<char>(169)) + fuzz::Part(m) + std::string(1, static_cast<char>(169)) +
                fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("contest_events", events);
  }
  // The contest message's single services (169/37-214): the look kinds, the reward,
  // the headquarters dialogue, the refusals, the empty drop, the card notices, the
  // display bytes, the gift kinds of 151, the pair table, names, arts, the value list,
  // the equipment stones and the ranking; each whole and cut by one byte.
  {
    const auto u16 = [](int v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto u32 = [&](uint32_t v) { return u16(static_cast<int>(v & 0xFFFF)) + u16(static_cast<int>(v >> 16)); };
    std::string services{3, 0};
    services += std::string(1, '\x1E') + fuzz::Part(WriteEnterWorld(world));
    const std::vector<std::string> messages = {
        std::string{37} + u32(10001) + std::string{41, 1, 2},
        std::string{44} + u32(800) + u32(5) + u16(54101) + std::string{3},
        std::string{46, 1, 2},
        std::string{52, 3},
        std::string{56},
        std::string{106, 5},
        std::string{109} + u32(20002) + std::string{1},
        std::string{static_cast<char>(151), 45, 7} + u16(9),
        std::string{static_cast<char>(151), 47} + u16(3) + std::string{1},
        std::string{static_cast<char>(151), 49, 2, 4} + u16(9),
        std::string{static_cast<char>(151), 57, 1, 2, 3, 4, 5, 6, 7},
        std::string{static_cast<char>(190), 1} + std::string(16, 2),
        std::string{static_cast<char>(193)} + u32(20002) + std::string{3} + std::string(15, 'a'),
        std::string{static_cast<char>(194)} + u32(1201) + u16(1) + u32(2),
        std::string{static_cast<char>(206)} + u32(0xFFFFFFFFu),
        std::string{static_cast<char>(208)} + u32(1) + u32(2),
        std::string{static_cast<char>(209)} + std::string(47, 1),
        std::string{static_cast<char>(214), 1, 1} + u32(3) + u16(3) + "abc"};
    for (const std::string& m : messages)
      services += std::string(1, static_cast<char>(169)) + fuzz::Part(m) + std::string(1, static_cast<char>(169)) +
                  fuzz::Part(m.substr(0, m.size() - 1));
    seeds.Add("contest_services", services);
  }
}
