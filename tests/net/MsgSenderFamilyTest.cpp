// The sub-coded request families: one golden table per family ({call, expected
// bytes}; a refusal expects nothing sent), on the fixture of the builder core.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/SenderFixture.h"

namespace {

using namespace sender_test;

struct SubCodedRequests : MsgSender {};

TEST_F(SubCodedRequests, GoldenOrganisationRequests) {
  const std::vector<TRow> rows = {
      {"92 kind 1", [](auto& m) { m.SendOrgRequest(1, 3, 99); }, {"92 01 03"}},
      {"92 kind 2", [](auto& m) { m.SendOrgRequest(2, 9, 0x0102030405ll); }, {"92 02 09 05 04 03 02 01 00 00 00"}},
      {"92 kind 2, a negative amount", [](auto& m) { m.SendOrgRequest(2, 1, -2); },
       {"92 02 01 FE FF FF FF FF FF FF FF"}},
      {"92 kind 0", [](auto& m) { m.SendOrgRequest(0, 1, 1); }, {}},
      {"92 kind 3", [](auto& m) { m.SendOrgRequest(3, 1, 1); }, {}},
      {"93 kind 0", [&](auto& m) { m.SendHQRequest(0, 2, "xy", restChoice); }, {"93"}},
      {"93 kind 16", [&](auto& m) { m.SendHQRequest(16, 2, "xy", restChoice); }, {"93"}},
      {"93 kind 255", [&](auto& m) { m.SendHQRequest(255, 2, "xy", restChoice); }, {"93"}},
      {"93 kind 1", [&](auto& m) { m.SendHQRequest(1, 2, "xy", restChoice); }, {"93 01"}},
      {"93 kind 2", [&](auto& m) { m.SendHQRequest(2, 2, "xy", restChoice); }, {"93 02 'xy"}},
      // Serial 1: 2 x 11 + 1 = 23, mod 7 = 2: accessor 3.
      {"93 kind 3", [&](auto& m) { m.SendHQRequest(3, 2, "xy", restChoice); }, {"93 03 02 00 01 00 00 00 63"}},
      // 65535 x 11 + 1 = 720886, mod 7 = 5: accessor 6.
      {"93 kind 3, the largest value", [&](auto& m) { m.SendHQRequest(3, 0xFFFF, "", restChoice); },
       {"93 03 FF FF 01 00 00 00 66"}},
      {"93 kind 4", [&](auto& m) { m.SendHQRequest(4, 0x0102, "xy", restChoice); }, {"93 04 02 01"}},
      {"93 kind 5", [&](auto& m) { m.SendHQRequest(5, 0x0102, "xy", restChoice); }, {"93 05 02 01 'xy"}},
      {"93 kind 6", [&](auto& m) { m.SendHQRequest(6, 0x0102, "xy", restChoice); }, {"93 06 02 01"}},
      {"93 kind 7", [&](auto& m) { m.SendHQRequest(7, 0x0102, "xy", restChoice); }, {"93 07"}},
      {"93 kind 8", [&](auto& m) { m.SendHQRequest(8, 0x0102, "xy", restChoice); }, {"93 08 02 01 'xy"}},
      {"93 kind 9", [&](auto& m) { m.SendHQRequest(9, 2, std::string(1, '\0'), restChoice); }, {"93 09 00"}},
      {"93 kind 10", [&](auto& m) { m.SendHQRequest(10, 2, "\x01", restChoice); }, {"93 0A 01"}},
      {"93 kind 11, the rest flag clear", [&](auto& m) { m.SendHQRequest(11, 2, "xy", restChoice); }, {"93 0B 01 'xy"}},
      {"93 kind 11, the rest flag set",
       [this](auto& m) {
         restChoice = true;
         m.SendHQRequest(11, 2, "xy", restChoice);
         restChoice = false;
       },
       {"93 0B 00 'xy"}},
      {"93 kind 12, the rest flag clear", [&](auto& m) { m.SendHQRequest(12, 2, "", restChoice); }, {"93 0C 01"}},
      {"93 kind 12, the rest flag set",
       [this](auto& m) {
         restChoice = true;
         m.SendHQRequest(12, 2, "", restChoice);
         restChoice = false;
       },
       {"93 0C 00"}},
      {"93 kind 13", [&](auto& m) { m.SendHQRequest(13, 2, "xy", restChoice); }, {"93 0D 'xy"}},
      {"93 kind 14", [&](auto& m) { m.SendHQRequest(14, 2, "xy", restChoice); }, {"93 0E 'xy"}},
      {"93 kind 15", [&](auto& m) { m.SendHQRequest(15, 2, "xy", restChoice); }, {"93 0F 'xy"}},
      {"94 kind 1", [](auto& m) { m.SendTypedRequest(1, 0x01020304, 9, "xy"); }, {"94 01 04 03 02 01"}},
      {"94 kind 2", [](auto& m) { m.SendTypedRequest(2, 0x01020304, 9, "xy"); }, {"94 02 04 03 02 01 09"}},
      {"94 kind 3", [](auto& m) { m.SendTypedRequest(3, 0x01020304, 9, "xy"); }, {"94 03 04 03 02 01"}},
      {"94 kind 12", [](auto& m) { m.SendTypedRequest(12, 7, 9, "xy"); }, {"94 0C 07 00 00 00"}},
      {"94 kind 23", [](auto& m) { m.SendTypedRequest(23, 7, 9, "xy"); }, {"94 17 07 00 00 00"}},
      {"94 kind 4", [](auto& m) { m.SendTypedRequest(4, 7, 9, "xy"); }, {"94 04"}},
      {"94 kind 21", [](auto& m) { m.SendTypedRequest(21, 7, 9, "xy"); }, {"94 15"}},
      {"94 kind 10", [](auto& m) { m.SendTypedRequest(10, 7, 9, "xy"); }, {"94 0A 09"}},
      {"94 kind 15", [](auto& m) { m.SendTypedRequest(15, 7, 9, "xy"); }, {"94 0F 09"}},
      {"94 kind 14", [](auto& m) { m.SendTypedRequest(14, 7, 9, "xy"); }, {"94 0E 'xy"}},
      {"94 kind 17", [](auto& m) { m.SendTypedRequest(17, 7, 9, "xy"); }, {"94 11 'xy"}},
      {"94 kind 18", [](auto& m) { m.SendTypedRequest(18, 7, 9, "xy"); }, {"94 12 'xy"}},
      {"94 kind 16", [](auto& m) { m.SendTypedRequest(16, 7, 9, "xy"); }, {"94 10 09 'xy"}},
      {"94 kind 0", [](auto& m) { m.SendTypedRequest(0, 7, 9, "xy"); }, {}},
      {"94 kind 24", [](auto& m) { m.SendTypedRequest(24, 7, 9, "xy"); }, {}},
      {"94 kind 255", [](auto& m) { m.SendTypedRequest(255, 7, 9, "xy"); }, {}},
      {"4F 02", [](auto& m) { m.SendOrgDissolve("pw"); }, {"4F 02 'pw"}},
      {"4F 04", [](auto& m) { m.SendOrgMerge(4, "xy", 0x0A0B0C0D); }, {"4F 04 'xy"}},
      {"4F 05", [](auto& m) { m.SendOrgMerge(5, "pw", 0x0A0B0C0D); }, {"4F 05 0D 0C 0B 0A 'pw"}},
      {"4F 06 ignores the data", [](auto& m) { m.SendOrgMerge(6, "pw", 0x0A0B0C0D); }, {"4F 06 0D 0C 0B 0A"}},
      {"4F kind 7", [](auto& m) { m.SendOrgMerge(7, "pw", 1); }, {}},
      {"4F 07", [](auto& m) { m.SendOrgAction(); }, {"4F 07"}},
      {"A1 01", [](auto& m) { m.SendFactionMsg(1, "xy"); }, {"A1 01 'xy"}},
      {"A1 40", [](auto& m) { m.SendFactionMsg(40, "xy"); }, {"A1 28 'xy"}},
      {"A1 0", [](auto& m) { m.SendFactionMsg(0, "xy"); }, {}},
      {"A1 41", [](auto& m) { m.SendFactionMsg(41, "xy"); }, {}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenServiceRequests) {
  const std::vector<TRow> rows = {
      {"9E 01", [](auto& m) { m.SendServiceCode01("xy"); }, {"9E 01 'xy"}},
      {"9E 02", [](auto& m) { m.SendServiceCode02("xy"); }, {"9E 02 'xy"}},
      {"9E 03", [](auto& m) { m.SendServiceCode03(); }, {"9E 03"}},
      {"9E 04", [](auto& m) { m.SendServiceCode04("xy"); }, {"9E 04 'xy"}},
      {"9E 05", [](auto& m) { m.SendServiceCode05("xy"); }, {"9E 05 'xy"}},
      {"9E 06", [](auto& m) { m.SendServiceCode06(); }, {"9E 06"}},
      {"9E 07", [](auto& m) { m.SendServiceCode07(); }, {"9E 07"}},
      {"9E 08 01", [](auto& m) { m.SendFloorAuthorise1(); }, {"9E 08 01"}},
      {"9E 08 02", [](auto& m) { m.SendFloorAuthorise2(); }, {"9E 08 02"}},
      {"9E 09", [](auto& m) { m.SendServiceCode09("xy"); }, {"9E 09 'xy"}},
      {"9E 0A", [](auto& m) { m.SendServiceCode0A("xy"); }, {"9E 0A 'xy"}},
      {"9E 0B", [](auto& m) { m.SendServiceCode0B("xy"); }, {"9E 0B 'xy"}},
      {"9E 0C", [](auto& m) { m.SendServiceCode0C("xy"); }, {"9E 0C 'xy"}},
      {"9E 0D", [](auto& m) { m.SendServiceCode0D(); }, {"9E 0D"}},
      {"9E 0F", [](auto& m) { m.SendServiceCode0F("xy"); }, {"9E 0F 'xy"}},
      {"9E 10", [](auto& m) { m.SendServiceCode10(); }, {"9E 10"}},
      {"9E 11", [](auto& m) { m.SendServiceCode11("xy"); }, {"9E 11 'xy"}},
      {"9E 12", [](auto& m) { m.SendServiceCode12("xy"); }, {"9E 12 'xy"}},
      {"9E 13", [](auto& m) { m.SendServiceCode13("xy"); }, {"9E 13 'xy"}},
      {"9E 14", [](auto& m) { m.SendServiceCode14(); }, {"9E 14"}},
      {"9E 15", [](auto& m) { m.SendServiceCode15("xy"); }, {"9E 15 'xy"}},
      {"9E 16", [](auto& m) { m.SendServiceCode16("xy"); }, {"9E 16 'xy"}},
      {"9E 17", [](auto& m) { m.SendServiceCode17("xy"); }, {"9E 17 'xy"}},
      {"9E 18", [](auto& m) { m.SendServiceCode18(); }, {"9E 18"}},
      {"9E 19", [](auto& m) { m.SendServiceCode19("xy"); }, {"9E 19 'xy"}},
      {"9E 1A", [](auto& m) { m.SendServiceCode1A("xy"); }, {"9E 1A 'xy"}},
      {"9E 1B", [](auto& m) { m.SendServiceCode1B("xy"); }, {"9E 1B 'xy"}},
      {"9E 1C", [](auto& m) { m.SendServiceCode1C(); }, {"9E 1C"}},
      {"9E 1D", [](auto& m) { m.SendServiceCode1D(); }, {"9E 1D"}},
      {"9E 1E", [](auto& m) { m.SendServiceCode1E("xy"); }, {"9E 1E 'xy"}},
      {"9E 1F", [](auto& m) { m.SendServiceCode1F("xy"); }, {"9E 1F 'xy"}},
      {"9E 20", [](auto& m) { m.SendServiceCode20("xy"); }, {"9E 20 'xy"}},
      {"9E 21", [](auto& m) { m.SendServiceCode21(); }, {"9E 21"}},
      {"9E 22", [](auto& m) { m.SendServiceCode22(); }, {"9E 22"}},
      {"9E 23", [](auto& m) { m.SendServiceCode23(); }, {"9E 23"}},
      {"9E 24", [](auto& m) { m.SendServiceCode24(); }, {"9E 24"}},
      {"9E 25", [](auto& m) { m.SendServiceCode25(); }, {"9E 25"}},
      {"9E 26", [](auto& m) { m.SendCancelPorter(); }, {"9E 26"}},
      {"9E 27", [](auto& m) { m.SendServiceCode27(4); }, {"9E 27 04"}},
      {"9E 28", [](auto& m) { m.SendExpressCode28(); }, {"9E 28"}},
      {"9E 29", [](auto& m) { m.SendServiceCode29("xy"); }, {"9E 29 'xy"}},
      {"9E 2A", [](auto& m) { m.SendExpressCode2A(); }, {"9E 2A"}},
      {"9E 2C", [](auto& m) { m.SendExpressCode2C(); }, {"9E 2C"}},
      {"9E 2D", [](auto& m) { m.SendServiceCode2D("xy"); }, {"9E 2D 'xy"}},
      {"9E 2E", [](auto& m) { m.SendServiceCode2E("xy"); }, {"9E 2E 'xy"}},
      {"9E 2F", [](auto& m) { m.SendExpressCode2F(); }, {"9E 2F"}},
      {"9E 30", [](auto& m) { m.SendServiceCode30("xy"); }, {"9E 30 'xy"}},
      {"9E 31", [](auto& m) { m.SendPracticeSkill("xy"); }, {"9E 31 'xy"}},
      {"9E 32", [](auto& m) { m.SendServiceCode32(); }, {"9E 32"}},
      {"9E 33", [](auto& m) { m.SendOwlCommand(4); }, {"9E 33 04"}},
      {"9E 34", [](auto& m) { m.SendOwlQuery(); }, {"9E 34"}},
      {"9E 35", [](auto& m) { m.SendServiceCode35(); }, {"9E 35"}},
      {"9E 36", [](auto& m) { m.SendServiceCode36(4); }, {"9E 36 04"}},
      {"9E 37", [](auto& m) { m.SendBookBoyHire(4); }, {"9E 37 04"}},
      {"9E 38", [](auto& m) { m.SendServiceCode38(); }, {"9E 38"}},
      {"9E 39", [](auto& m) { m.SendServiceCode39(); }, {"9E 39"}},
      {"9E 3A", [](auto& m) { m.SendServiceCode3A("xy"); }, {"9E 3A 'xy"}},
      {"9E 3B", [](auto& m) { m.SendServiceCode3B("xy"); }, {"9E 3B 'xy"}},
      {"9E 3C", [](auto& m) { m.SendServiceCode3C("xy"); }, {"9E 3C 'xy"}},
      {"9E 3D", [](auto& m) { m.SendServiceCode3D(); }, {"9E 3D"}},
      {"9E 3E", [](auto& m) { m.SendServiceCode3E("xy"); }, {"9E 3E 'xy"}},
      {"9E 3F", [](auto& m) { m.SendServiceCode3F("xy"); }, {"9E 3F 'xy"}},
      {"9E 40", [](auto& m) { m.SendServiceCode40(); }, {"9E 40"}},
      {"9E 41", [](auto& m) { m.SendServiceCode41("xy"); }, {"9E 41 'xy"}},
      {"9E 42", [](auto& m) { m.SendServiceCode42("xy"); }, {"9E 42 'xy"}},
      {"9E 43", [](auto& m) { m.SendServiceCode43("xy"); }, {"9E 43 'xy"}},
      {"9E 44", [](auto& m) { m.SendServiceCode44("xy"); }, {"9E 44 'xy"}},
      {"9E 45", [](auto& m) { m.SendServiceCode45("xy"); }, {"9E 45 'xy"}},
      {"9E 48", [](auto& m) { m.SendServiceCode48(); }, {"9E 48"}},
      {"9E 49", [](auto& m) { m.SendServiceCode49("xy"); }, {"9E 49 'xy"}},
      {"9E 4A", [](auto& m) { m.SendServiceCode4A("xy"); }, {"9E 4A 'xy"}},
      {"9E 4B", [](auto& m) { m.SendServiceCode4B("xy"); }, {"9E 4B 'xy"}},
      {"9E 4D", [](auto& m) { m.SendServiceCode4D(); }, {"9E 4D"}},
      {"9E 4E", [](auto& m) { m.SendServiceCode4E("xy"); }, {"9E 4E 'xy"}},
      {"9E 4F", [](auto& m) { m.SendServiceCode4F("xy"); }, {"9E 4F 'xy"}},
      {"9E 50", [](auto& m) { m.SendServiceCode50("xy"); }, {"9E 50 'xy"}},
      {"9E 51", [](auto& m) { m.SendServiceCode51("xy"); }, {"9E 51 'xy"}},
      {"9E 52", [](auto& m) { m.SendServiceCode52("xy"); }, {"9E 52 'xy"}},
      {"9E 53", [](auto& m) { m.SendServiceCode53("xy"); }, {"9E 53 'xy"}},
      {"9E 54", [](auto& m) { m.SendServiceCode54("xy"); }, {"9E 54 'xy"}},
      {"9E 55", [](auto& m) { m.SendServiceCode55("xy"); }, {"9E 55 'xy"}},
      {"9E 58", [](auto& m) { m.SendServiceCode58("xy"); }, {"9E 58 'xy"}},
      {"9E 59", [](auto& m) { m.SendPracticeBook("xy"); }, {"9E 59 'xy"}},
      {"9E 01, empty data", [](auto& m) { m.SendServiceCode01(""); }, {"9E 01"}},
      {"9E 2B kind 1", [](auto& m) { m.SendAuthoriseMsg(1, "xy"); }, {"9E 2B 01 'xy"}},
      {"9E 2B kind 2", [](auto& m) { m.SendAuthoriseMsg(2, "xy"); }, {"9E 2B 02 'xy"}},
      {"9E 2B kind 3", [](auto& m) { m.SendAuthoriseMsg(3, "xy"); }, {}},
      {"9E 46 ignores its data", [&](auto& m) { m.SendHQWarRequest('F', "xy", warTime); }, {"9E 46"}},
      {"9E 47", [&](auto& m) { m.SendHQWarRequest('G', "xy", warTime); }, {"9E 47 'xy"}},
      {"9E 48 is no war entry", [&](auto& m) { m.SendHQWarRequest('H', "xy", warTime); }, {}},
      {"9E 01 generic", [](auto& m) { m.SendServiceMsg(0x01, ""); }, {"9E 01"}},
      {"9E 56 generic", [](auto& m) { m.SendServiceMsg(0x56, "xy"); }, {"9E 56 'xy"}},
      {"9E 57 generic", [](auto& m) { m.SendServiceMsg(0x57, "xy"); }, {"9E 57 'xy"}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenPetRequests) {
  const std::vector<TRow> rows = {
      {"97 01", [](auto& m) { m.SendPetRequest1(5, "xy"); }, {"97 01 05 'xy"}},
      {"97 02", [](auto& m) { m.SendPetRequest2(); }, {"97 02"}},
      {"97 03", [](auto& m) { m.SendPetRequest3(); }, {"97 03"}},
      {"97 04", [](auto& m) { m.SendPetRequest4(5); }, {"97 04 05"}},
      {"97 04 02", [](auto& m) { m.SendPetListAction(0, 0x1234, "", 9); }, {"97 04 02 34 12"}},
      {"97 04 02 with data", [](auto& m) { m.SendPetListAction(0, 0x1234, "xy", 9); }, {"97 04 02 34 12 'xy"}},
      {"97 06", [](auto& m) { m.SendPetListAction(1, 0x123456, "xy", 9); }, {"97 06 09"}},
      {"list action kind 2", [](auto& m) { m.SendPetListAction(2, 1, "xy", 9); }, {}},
      {"97 05", [](auto& m) { m.SendPetRequest5(5); }, {"97 05 05"}},
      {"97 07 01", [](auto& m) { m.SendPetStore(1, 5); }, {"97 07 01 05"}},
      {"97 07 02", [](auto& m) { m.SendPetStore(2, 5); }, {"97 07 02"}},
      {"pet store kind 3", [](auto& m) { m.SendPetStore(3, 5); }, {}},
      {"97 08", [](auto& m) { m.SendPetRequest8("xy"); }, {"97 08 'xy"}},
      {"97 09", [](auto& m) { m.SendPetRequest9(); }, {"97 09"}},
      {"97 0A", [](auto& m) { m.SendPetRequest10(); }, {"97 0A"}},
      {"97 0B", [](auto& m) { m.SendPetRequest11(5); }, {"97 0B 05"}},
      {"97 0C", [](auto& m) { m.SendPetRequest12(5); }, {"97 0C 05"}},
      {"97 0D", [](auto& m) { m.SendPetRequest13(0x0102); }, {"97 0D 02 01"}},
      {"97 0E", [](auto& m) { m.SendPetRequest14(); }, {"97 0E"}},
      {"97 0F", [](auto& m) { m.SendPetRequest15(0x0102); }, {"97 0F 02 01"}},
      {"97 10", [](auto& m) { m.SendPetRequest16(); }, {"97 10"}},
      {"97 11", [](auto& m) { m.SendPetRequest17(); }, {"97 11"}},
      {"97 12", [](auto& m) { m.SendPetRequest18("xy"); }, {"97 12 'xy"}},
      {"97 13", [](auto& m) { m.SendPetRequest19(); }, {"97 13"}},
      {"97 14", [](auto& m) { m.SendPetRequest20(); }, {"97 14"}},
      {"97 15", [](auto& m) { m.SendPetRequest21(0x01020304); }, {"97 15 04 03 02 01"}},
      {"97 16", [](auto& m) { m.SendPetRequest22(2); }, {"97 16 02"}},
      {"97 17", [](auto& m) { m.SendPetRequest23(1, "xy"); }, {"97 17 01 'xy"}},
      {"97 18", [](auto& m) { m.SendPetRequest24(0x01020304); }, {"97 18 04 03 02 01"}},
      {"97 19", [](auto& m) { m.SendPetRequest25(); }, {"97 19"}},
      {"97 1A", [](auto& m) { m.SendMercenaryListQuery(); }, {"97 1A"}},
      {"97 1B", [](auto& m) { m.SendPetSkill("xy"); }, {"97 1B 'xy"}},
      {"97 1C", [](auto& m) { m.SendPetBankMsg(28, "xy", 5); }, {"97 1C 'xy"}},
      {"97 1D", [](auto& m) { m.SendPetBankMsg(29, "xy", 5); }, {"97 1D 'xy"}},
      {"97 1F", [](auto& m) { m.SendPetBankMsg(31, "xy", 0x01020304); }, {"97 1F 04 03 02 01"}},
      {"97 20", [](auto& m) { m.SendPetBankMsg(32, "xy", 0x01020304); }, {"97 20 04 03 02 01"}},
      {"pet bank kind 30", [](auto& m) { m.SendPetBankMsg(30, "xy", 5); }, {}},
      {"97 1E 01", [](auto& m) { m.SendPetLifeSkillMsg(1, 0x01020304, "xy"); }, {"97 1E 01 'xy"}},
      {"97 1E 04", [](auto& m) { m.SendPetLifeSkillMsg(4, 0x01020304, "xy"); }, {"97 1E 04 'xy"}},
      {"97 1E 05", [](auto& m) { m.SendPetLifeSkillMsg(5, 0x01020304, "xy"); }, {"97 1E 05 04 03 02 01 'xy"}},
      {"97 1E 06 ignores its data", [](auto& m) { m.SendPetLifeSkillMsg(6, 0x01020304, "xy"); },
       {"97 1E 06 04 03 02 01"}},
      {"life skill kind 7", [](auto& m) { m.SendPetLifeSkillMsg(7, 1, "xy"); }, {}},
      {"97 21", [](auto& m) { m.SendPetRequest33(); }, {"97 21"}},
      {"97 22", [](auto& m) { m.SendPetRequest34(); }, {"97 22"}},
      {"97 23", [](auto& m) { m.SendPetRequest35(); }, {"97 23"}},
      {"97 2C", [](auto& m) { m.SendCompanionAction(',', "xy", 1, 2); }, {"97 2C"}},
      {"97 2E", [](auto& m) { m.SendCompanionAction('.', "xy", 1, 2); }, {"97 2E"}},
      {"97 2D", [](auto& m) { m.SendCompanionAction('-', "xy", 1, 2); }, {"97 2D 'xy 01 02"}},
      {"companion '/'", [](auto& m) { m.SendCompanionAction('/', "xy", 1, 2); }, {}},
      {"97 28", [](auto& m) { m.SendGhostText(0x28, "xy"); }, {"97 28 'xy"}},
      {"97 2A", [](auto& m) { m.SendGhostText(0x2A, "xy"); }, {"97 2A 'xy"}},
      {"97 29", [](auto& m) { m.SendGhostCode(0x29); }, {"97 29"}},
      {"97 2B", [](auto& m) { m.SendGhostMove(0x2B, 0x0102, 0x0304, 5); }, {"97 2B 02 01 04 03 05"}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenGameHallRequests) {
  const std::vector<TRow> rows = {
      {"98 02", [](auto& m) { m.SendGameHallMsg(0x02, "xy"); }, {"98 02 'xy"}},
      {"98 05 drops its data", [](auto& m) { m.SendGameHallMsg(0x05, "xy"); }, {"98 05"}},
      {"98 1D", [](auto& m) { m.SendGameHallMsg(0x1D, "xy"); }, {"98 1D 'xy"}},
      {"98 5A", [](auto& m) { m.SendGameHallMsg(0x5A, "xy"); }, {"98 5A 'xy"}},
      {"98 A3", [](auto& m) { m.SendGameHallMsg(0xA3, "xy"); }, {"98 A3 'xy"}},
      {"98 1E refused", [](auto& m) { m.SendGameHallMsg(0x1E, "xy"); }, {}},
      {"98 59 refused", [](auto& m) { m.SendGameHallMsg(0x59, "xy"); }, {}},
      {"98 A4 refused", [](auto& m) { m.SendGameHallMsg(0xA4, "xy"); }, {}},
      {"98 AA refused", [](auto& m) { m.SendGameHallMsg(0xAA, "xy"); }, {}},
      {"98 B0 refused", [](auto& m) { m.SendGameHallMsg(0xB0, "xy"); }, {}},
      {"98 01", [](auto& m) { m.SendSkyLantern(0x01020304, 0x0506, "abcdefg"); },
       {"98 01 04 03 02 01 06 05 'abcdefg 20"}},
      {"98 01, a name of 8", [](auto& m) { m.SendSkyLantern(1, 2, "abcdefgh"); },
       {"98 01 01 00 00 00 02 00 'abcdefgh"}},
      {"98 01, no name", [](auto& m) { m.SendSkyLantern(1, 2, ""); },
       {"98 01 01 00 00 00 02 00 20 20 20 20 20 20 20 20"}},
      {"98 01, a name of 9", [](auto& m) { m.SendSkyLantern(1, 2, "abcdefghi"); }, {}},
      {"98 0D", [](auto& m) { m.SendCodePair98("AB", "C"); }, {"98 0D 02 'AB 01 'C"}},
      {"98 0D, two empty codes", [](auto& m) { m.SendCodePair98("", ""); }, {"98 0D 00 00"}},
      {"98 29", [](auto& m) { m.SendMahjongMsg(0x29, 7, "xy"); }, {"98 29 03 07"}},
      {"98 2B", [](auto& m) { m.SendMahjongMsg(0x2B, 7, "xy"); }, {"98 2B 03 07 'xy"}},
      {"98 35", [](auto& m) { m.SendMahjongMsg(0x35, 7, "xy"); }, {"98 35 03 07 'xy"}},
      {"mahjong 2A", [](auto& m) { m.SendMahjongMsg(0x2A, 7, "xy"); }, {}},
      {"mahjong 36", [](auto& m) { m.SendMahjongMsg(0x36, 7, "xy"); }, {}},
      {"98 3C", [](auto& m) { m.SendChessManMsg3C("xy"); }, {"98 3C 'xy"}},
      {"98 3D", [](auto& m) { m.SendChessManMsg3D("xy"); }, {"98 3D 'xy"}},
      {"98 3E", [](auto& m) { m.SendChessManMsg3E("xy"); }, {"98 3E 'xy"}},
      {"98 3F", [](auto& m) { m.SendChessManMsg3F("xy"); }, {"98 3F 'xy"}},
      {"98 41", [](auto& m) { m.SendChessManMsg41("xy"); }, {"98 41 'xy"}},
      {"98 42", [](auto& m) { m.SendChessManMsg42("xy"); }, {"98 42 'xy"}},
      {"98 96", [](auto& m) { m.SendBagItemAction("xy"); }, {"98 96 'xy"}},
      {"98 AA", [](auto& m) { m.SendStudyWugonCodeAA(); }, {"98 AA"}},
      {"98 B0", [](auto& m) { m.SendAppearanceChange("xy"); }, {"98 B0 'xy"}},
      {"98 51", [](auto& m) { m.SendGoMsg51(1, 2); }, {"98 51 01 02"}},
      {"98 52", [](auto& m) { m.SendGoMsg52(1, 2, 3, 4); }, {"98 52 01 02 03 04"}},
      {"98 50", [](auto& m) { m.SendGoMsg50(1, 2, 3, 4, 5); }, {"98 50 01 02 03 04 05"}},
      {"98 53", [](auto& m) { m.SendGoMsg53(1, 2); }, {"98 53 01 02"}},
      {"98 70", [](auto& m) { m.SendGoBangMsg70(1, 2); }, {"98 70 01 02"}},
      {"98 6F", [](auto& m) { m.SendGoBangMsg6F(1, 2, 3, 4); }, {"98 6F 01 02 03 04"}},
      {"98 6E", [](auto& m) { m.SendGoBangMsg6E(1, 2, 3, 4, 5); }, {"98 6E 01 02 03 04 05"}},
      {"98 71", [](auto& m) { m.SendGoBangMsg71(1, 2, 3, 4, 5, 6); }, {"98 71 01 02 03 04 05 06"}},
      // k = ((1000 + 7 + C) xor K1) mod D = 203 (CB); (500 + 203) xor K2 = B45C.
      {"98 A3, the catch-man score",
       [this](auto& m) {
         combatExp = 1000;
         roleId = 7;
         m.SendCatchManScore(500, combatExp, roleId);
       },
       {"98 A3 CB 5C B4"}},
      // The experience reads signed: -1 + 5 + C gives k = 28 (1C); 28 xor K2 = B6FF.
      {"98 A3, experience past 2^31",
       [this](auto& m) {
         combatExp = -1;
         roleId = 5;
         m.SendCatchManScore(0, combatExp, roleId);
       },
       {"98 A3 1C FF B6"}},
      // k = 32: 65535 + 32 does not fit the score field.
      {"98 A3, a score too high to mask",
       [this](auto& m) {
         combatExp = 0;
         roleId = 0;
         m.SendCatchManScore(0xFFFF, combatExp, roleId);
       },
       {}},
      {"98 A3, a negative sum",
       [this](auto& m) {
         combatExp = INT32_MIN;
         roleId = 0;
         m.SendCatchManScore(1, combatExp, roleId);
       },
       {}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenCartTeacherAndTeleportRequests) {
  const std::vector<TRow> rows = {
      {"99", [](auto& m) { m.SendCartMsg("\x29"); }, {"99 29"}},
      {"99 06", [](auto& m) { m.SendTeacherCode06("xy"); }, {"99 06 'xy"}},
      {"99 07", [](auto& m) { m.SendTeacherCode07("xy"); }, {"99 07 'xy"}},
      {"99 08", [](auto& m) { m.SendTeacherCode08("xy"); }, {"99 08 'xy"}},
      {"99 09", [](auto& m) { m.SendTeacherCode09("xy"); }, {"99 09 'xy"}},
      {"99 0A", [](auto& m) { m.SendTeacherCode0A("xy"); }, {"99 0A 'xy"}},
      {"99 0B", [](auto& m) { m.SendTeacherCode0B("xy"); }, {"99 0B 'xy"}},
      {"99 0C", [](auto& m) { m.SendTeachWugon0C("xy"); }, {"99 0C 'xy"}},
      {"99 0D", [](auto& m) { m.SendTeachWugon0D("xy"); }, {"99 0D 'xy"}},
      {"99 0E", [](auto& m) { m.SendLearnRestriction("xy"); }, {"99 0E 'xy"}},
      {"99 0F", [](auto& m) { m.SendCartCode0F(); }, {"99 0F"}},
      {"99 10", [](auto& m) { m.SendTeacherCode10("xy"); }, {"99 10 'xy"}},
      {"99 11", [](auto& m) { m.SendTeachWugonInfo("xy"); }, {"99 11 'xy"}},
      // Serial 1: 0x100 - 5 + 30000 + 1 = 30252, mod 7 = 5: accessor 6.
      {"99 12",
       [this](auto& m) {
         learningWindow = true;
         m.SendLearnWugon(0x100, 5, 1, learningWindow);
         learningWindow = false;
       },
       {"99 12 00 01 00 00 05 00 01 00 01 00 00 00 66"}},
      // 0 - 40000 + 30000 + 1 = -9999: remainder -3, no accessor: check byte 0.
      {"99 12, a negative selector",
       [this](auto& m) {
         learningWindow = true;
         m.SendLearnWugon(0, 40000, 1, learningWindow);
         learningWindow = false;
       },
       {"99 12 00 00 00 00 40 9C 01 00 01 00 00 00 00"}},
      {"99 12 without the learning window", [&](auto& m) { m.SendLearnWugon(0x100, 5, 1, learningWindow); }, {}},
      {"99 13", [](auto& m) { m.SendCodePair99("AB", "C"); }, {"99 13 02 'AB 01 'C"}},
      {"99 14", [](auto& m) { m.SendTeacherCode14("xy"); }, {"99 14 'xy"}},
      {"99 24", [](auto& m) { m.SendStrongBoxName24("box"); }, {"99 24 03 'box"}},
      {"99 24, no name", [](auto& m) { m.SendStrongBoxName24(""); }, {"99 24 00"}},
      {"99 25", [](auto& m) { m.SendPorterStore("xy"); }, {"99 25 'xy"}},
      {"99 26", [](auto& m) { m.SendStrongBoxApply26("xy"); }, {"99 26 'xy"}},
      {"99 27", [](auto& m) { m.SendStrongBoxItem(0x0102, 0x0304, 5); }, {"99 27 02 01 04 03 05"}},
      {"99 28", [](auto& m) { m.SendStrongBoxRent("xy"); }, {"99 28 'xy"}},
      {"99 2C", [](auto& m) { m.SendStrongBoxName2C("box"); }, {"99 2C 03 'box"}},
      {"99 1E",
       [this](auto& m) {
         useItemTag = 0x42;
         m.SendTeleportMsg(30, 7, teleportPlace, useItemTag);
       },
       {"99 1E 07 42"}},
      {"99 1F", [&](auto& m) { m.SendTeleportMsg(31, 7, teleportPlace, useItemTag); }, {"99 1F 00"}},
      {"99 20", [&](auto& m) { m.SendTeleportMsg(32, 7, teleportPlace, useItemTag); }, {"99 20 00"}},
      {"99 21", [&](auto& m) { m.SendTeleportMsg(33, 7, teleportPlace, useItemTag); }, {"99 21 00"}},
      {"99 22", [&](auto& m) { m.SendTeleportMsg(34, 7, teleportPlace, useItemTag); }, {"99 22 07"}},
      {"99 2B", [&](auto& m) { m.SendTeleportMsg(43, 7, teleportPlace, useItemTag); }, {"99 2B"}},
      {"99 21 to a remembered place, twice",
       [this](auto& m) {
         EXPECT_TRUE(m.SendTeleportMsg(33, 7, 5, useItemTag));  // the place is used up
         EXPECT_FALSE(m.SendTeleportMsg(33, 7, 0, useItemTag));
       },
       {"99 21 05", "99 21 00"}},
      {"99 22 to a remembered place keeps it",
       [this](auto& m) {
         EXPECT_FALSE(m.SendTeleportMsg(34, 7, 5, useItemTag));
         EXPECT_FALSE(m.SendTeleportMsg(34, 7, 5, useItemTag));
       },
       {"99 22 00 05", "99 22 00 05"}},
      {"99 2B with a remembered place",
       [this](auto& m) {
         EXPECT_FALSE(m.SendTeleportMsg(43, 7, 5, useItemTag));
         EXPECT_FALSE(m.SendTeleportMsg(30, 7, 5, useItemTag));
       },
       {}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenStallAndWorkRequests) {
  const std::vector<TRow> rows = {
      {"A0 01", [](auto& m) { m.SendStallMsg(1, "xy"); }, {"A0 01 'xy"}},
      {"A0 32", [](auto& m) { m.SendStallMsg(50, "xy"); }, {"A0 32 'xy"}},
      {"A0 0", [](auto& m) { m.SendStallMsg(0, "xy"); }, {}},
      {"A0 51", [](auto& m) { m.SendStallMsg(51, "xy"); }, {}},
      {"A0 01 work", [](auto& m) { m.SendWorkCode01("xy"); }, {"A0 01 'xy"}},
      {"A0 02", [](auto& m) { m.SendRadarMsg("xy"); }, {"A0 02 'xy"}},
      {"A0 03", [](auto& m) { m.SendWorkCode03("xy"); }, {"A0 03 'xy"}},
      // Serial 1: 2 + 3 + 28 - 1 + 1 = 33, mod 7 = 5: accessor 6.
      {"A0 04 for kind 0", [](auto& m) { m.SendWorkRequest(1, 2, 3, 4, 5, 6, 0); },
       {"A0 04 01 00 00 00 01 02 03 00 04 00 05 00 06 66"}},
      {"A0 04", [](auto& m) { m.SendWorkRequest(1, 2, 3, 4, 5, 6, 4); },
       {"A0 04 01 00 00 00 01 02 03 00 04 00 05 00 06 66"}},
      // 2 + 258 + 28 - 1 + 1 = 288, mod 7 = 1: accessor 2.
      {"A0 20", [](auto& m) { m.SendWorkRequest(1, 2, 0x0102, 4, 5, 6, 32); },
       {"A0 20 01 00 00 00 01 02 02 01 04 00 05 00 06 62"}},
      // 0 + 0 + 28 - 200 + 1 = -171: remainder -3, check byte 0.
      {"A0 04, a negative selector", [](auto& m) { m.SendWorkRequest(200, 0, 0, 0, 0, 0, 0); },
       {"A0 04 01 00 00 00 C8 00 00 00 00 00 00 00 00 00"}},
      {"A0 06", [](auto& m) { m.SendWorkCode06("xy"); }, {"A0 06 'xy"}},
      {"A0 07", [](auto& m) { m.SendWorkCode07("xy"); }, {"A0 07 'xy"}},
      {"A0 08", [](auto& m) { m.SendWorkCode08("xy"); }, {"A0 08 'xy"}},
      {"A0 0B", [](auto& m) { m.SendWorkCode0B("xy"); }, {"A0 0B 'xy"}},
      {"A0 0C", [](auto& m) { m.SendRepairCode0C("xy"); }, {"A0 0C 'xy"}},
      {"A0 0D", [](auto& m) { m.SendRepairCode0D("xy"); }, {"A0 0D 'xy"}},
      {"A0 0E", [](auto& m) { m.SendRepairCode0E("xy"); }, {"A0 0E 'xy"}},
      {"A0 0F", [](auto& m) { m.SendRepairCode0F("xy"); }, {"A0 0F 'xy"}},
      {"A0 10", [](auto& m) { m.SendRepairCode10("xy"); }, {"A0 10 'xy"}},
      {"A0 11", [](auto& m) { m.SendRepairCode11("xy"); }, {"A0 11 'xy"}},
      {"A0 1C starts plain practice", [](auto& m) { m.SendSkillCode1C(); }, {"A0 1C"}},
      {"A0 1D", [](auto& m) { m.SendGoldStove(0x0102); }, {"A0 1D 02 01"}},
      {"A0 1E", [](auto& m) { m.SendGoldStoveCode1E(); }, {"A0 1E"}},
      {"A0 1F", [](auto& m) { m.SendStopCrafting(); }, {"A0 1F"}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenShipExtraAndChildRequests) {
  const std::vector<TRow> rows = {
      {"9C 01", [](auto& m) { m.SendSeaBoatMsg(1, "xy"); }, {"9C 01 'xy"}},
      {"9C 46", [](auto& m) { m.SendSeaBoatMsg(70, ""); }, {"9C 46"}},
      {"9C 0", [](auto& m) { m.SendSeaBoatMsg(0, "xy"); }, {}},
      {"9C 71", [](auto& m) { m.SendSeaBoatMsg(71, "xy"); }, {}},
      {"A6 03", [](auto& m) { m.SendSeaBaseMsg(3, ""); }, {"A6 03"}},
      {"A6 08", [](auto& m) { m.SendSeaBaseMsg(8, "\x02"); }, {"A6 08 02"}},
      {"A5 01", [](auto& m) { m.SendShipConvertMsg(1, ""); }, {"A5 01"}},
      {"A3 01", [](auto& m) { m.SendExtraMsg(1, ""); }, {"A3 01"}},
      {"A3 14", [](auto& m) { m.SendExtraMsg(20, ""); }, {"A3 14"}},
      {"A3 10", [](auto& m) { m.SendExtraMsg(0x10, "\x02" "AB\x01" "C"); }, {"A3 10 02 'AB 01 'C"}},
      {"A3 0", [](auto& m) { m.SendExtraMsg(0, "xy"); }, {}},
      {"A3 21", [](auto& m) { m.SendExtraMsg(21, "xy"); }, {}},
      {"A4 00", [](auto& m) { m.SendChildMsg(0, "xy"); }, {"A4 00 'xy"}},
      {"A4 1E", [](auto& m) { m.SendChildMsg(0x1E, "xy"); }, {"A4 1E 'xy"}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenHorseMallAndLotteryRequests) {
  const std::vector<TRow> rows = {
      {"9F 01", [](auto& m) { m.SendHorseCode01("xy"); }, {"9F 01 'xy"}},
      {"9F 02", [](auto& m) { m.SendHorseCommand(3); }, {"9F 02 03"}},
      {"9F 03", [](auto& m) { m.SendHorseCode03(); }, {"9F 03"}},
      {"9F 04", [](auto& m) { m.SendHorseCode04(); }, {"9F 04"}},
      {"9F 05", [](auto& m) { m.SendHorseCode05(); }, {"9F 05"}},
      {"9F 06", [](auto& m) { m.SendHorseBuy(3); }, {"9F 06 03"}},
      {"9F 07", [](auto& m) { m.SendHorseCode07(0x0102, 0x0304, 0x0506, 0x0708); },
       {"9F 07 02 01 04 03 06 05 08 07"}},
      {"9F", [](auto& m) { m.SendMallMsg(""); }, {"9F"}},
      {"9F 3A 03", [](auto& m) { m.SendMallMsg("\x3A\x03\x10\x27"); }, {"9F 3A 03 10 27"}},
      {"A2 01", [](auto& m) { m.SendLotteryCode1(); }, {"A2 01"}},
      {"A2 02", [](auto& m) { m.SendGiftExchange("xy"); }, {"A2 02 'xy"}},
      {"A2 03", [](auto& m) { m.SendWordChoice(3); }, {"A2 03 03"}},
      {"A2 05, kind 0", [](auto& m) { m.SendBallCardAnswer(0, 0x01020304); }, {"A2 05 04 03 02 01 02"}},
      {"A2 05, kind 1", [](auto& m) { m.SendBallCardAnswer(1, 0x01020304); }, {"A2 05 04 03 02 01 01"}},
      {"A2 05, kind 2", [](auto& m) { m.SendBallCardAnswer(2, 0x01020304); }, {"A2 05 04 03 02 01"}},
      {"A2 06", [](auto& m) { m.SendWordExchange("xy"); }, {"A2 06 'xy"}},
      {"A2 07", [](auto& m) { m.SendWordCode(7); }, {"A2 07"}},
      {"A2 0B", [](auto& m) { m.SendWordAmount(0x01020304); }, {"A2 0B 04 03 02 01"}},
      {"A2 15", [](auto& m) { m.SendLotteryCode15("xy"); }, {"A2 15 'xy"}},
      {"A2 16", [](auto& m) { m.SendLotteryCode16(0x0102); }, {"A2 16 02 01"}},
      {"A2 17", [](auto& m) { m.SendLotteryCode17("xy"); }, {"A2 17 'xy"}},
      {"A2 18", [](auto& m) { m.SendLotteryCode18("xy"); }, {"A2 18 'xy"}},
      {"A2 19", [](auto& m) { m.SendLotteryCode19("xy"); }, {"A2 19 'xy"}},
      {"A2 1A", [](auto& m) { m.SendLotteryRange(0x0102, 0x0304); }, {"A2 1A 02 01 04 03"}},
      {"A2 1B", [](auto& m) { m.SendLotteryIssueQuery(0x0102); }, {"A2 1B 02 01"}},
      {"A2 1D", [](auto& m) { m.SendLotteryIssueDetail(0x0102); }, {"A2 1D 02 01"}},
  };
  ExpectGolden(rows);
}

TEST_F(SubCodedRequests, GoldenHomeActivityAndTargetRequests) {
  const std::vector<TRow> rows = {
      {"9D 01", [](auto& m) { m.SendHouseLayoutMode(1); }, {"9D 01"}},
      {"9D 04", [](auto& m) { m.SendHouseLayoutMode(4); }, {"9D 04"}},
      {"layout mode 2", [](auto& m) { m.SendHouseLayoutMode(2); }, {}},
      {"9D 02", [](auto& m) { m.SendHouseLayout(2, "xy"); }, {"9D 02 'xy"}},
      {"9D 03", [](auto& m) { m.SendHouseCode(3); }, {"9D 03"}},
      {"9D 06", [](auto& m) { m.SendHomeBoxMsg(6, 1); }, {"9D 06 01"}},
      {"9D 07", [](auto& m) { m.SendHomeBoxItem(7, 1, 9, 0x0102, 0x0304); }, {"9D 07 01 02 01 04 03 09"}},
      {"9D 0E", [](auto& m) { m.SendHomeBoxCode(0x0E, 2); }, {"9D 0E 02"}},
      {"9D 09 P 02", [](auto& m) { m.SendHouseData1("\x09\x78\x02"); }, {"9D 09 78 02"}},
      {"9D 09 P 01", [](auto& m) { m.SendHouseData2("\x09\x01\x01"); }, {"9D 09 01 01"}},
      {"9D 0A P", [](auto& m) { m.SendHouseData3("\x0A\x01"); }, {"9D 0A 01"}},
      {"9D 0B P text", [](auto& m) { m.SendHouseData4("\x0B\x01xy"); }, {"9D 0B 01 'xy"}},
      {"9D 0C P text", [](auto& m) { m.SendHouseData5("\x0C\x01xy"); }, {"9D 0C 01 'xy"}},
      {"9D 0D P", [](auto& m) { m.SendHouseData6("\x0D\x01"); }, {"9D 0D 01"}},
      {"8A", [](auto& m) { m.SendWeddingMsg("\x0F"); }, {"8A 0F"}},
      {"8A 06", [](auto& m) { m.SendTargetCode06(0x01020304); }, {"8A 06 04 03 02 01"}},
      {"8A 0A", [](auto& m) { m.SendWeddingItem(0x0102, 0x0304, 5); }, {"8A 0A 02 01 04 03 05"}},
      {"8A 0B", [](auto& m) { m.SendTargetCode0B(0x01020304); }, {"8A 0B 04 03 02 01"}},
      {"8A 0C", [](auto& m) { m.SendTargetCode0C(0x01020304, 5); }, {"8A 0C 04 03 02 01 05"}},
      {"8A 0E", [](auto& m) { m.SendTargetCode0E(0x01020304); }, {"8A 0E 04 03 02 01"}},
      {"8A 12", [](auto& m) { m.SendActivityCode(0x12, ""); }, {"8A 12"}},
      {"8F", [](auto& m) { m.SendTargetCode8F(0x01020304); }, {"8F 04 03 02 01"}},
      {"9A", [](auto& m) { m.SendTargetCode9A(0x01020304); }, {"9A 04 03 02 01"}},
      {"80", [](auto& m) { m.SendFlowers(0x01020304, 5, 6, 7); }, {"80 05 00 06 00 07 04 03 02 01"}},
      {"8B 01", [](auto& m) { m.SendRescue(0x0102); }, {"8B 01 02 01"}},
      {"8B 02", [](auto& m) { m.SendPrisonCode02(0x0102, 0x03040506); }, {"8B 02 02 01 06 05 04 03"}},
      {"8B 03", [](auto& m) { m.SendArrestEnemy(0x01020304); }, {"8B 03 04 03 02 01"}},
  };
  ExpectGolden(rows);
}

}  // namespace
