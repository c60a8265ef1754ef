#pragma once
// The sub-coded request families, as tables. Most of their requests differ only in
// the bytes that lead the message and in the fields that follow; each such request
// is one row here, and the same row declares the method (in MsgSender.h) and
// defines it (in the family's source file), so a row is the whole request.
//
// A fixed row:     X(method, shape, leading bytes...)
// A sub-coded row: X(method, shape, code, first, last): the method takes the
//                  sub-code as its first argument; code, sub-code and the shape's
//                  fields are sent for a sub-code in first..last, nothing otherwise.
//
// Shapes: the method's arguments and the fields they become, in this order:
//   None       ()                 -
//   Data       (data)             the bytes as given, no length in front
//   Byte       (b)                u8
//   Word       (v)                u16
//   Long       (id)               u32
//   ByteData   (b, data)          u8, data
//   Text8      (text)             u8 length, text
//   Pair8      (a, b)             u8 length, a, u8 length, b
//   Words2     (a, b)             u16, u16
//   Words4     (a, b, c, d)       u16, u16, u16, u16
//   WordsByte  (a, b, c)          u16, u16, u8
//   LongByte   (id, b)            u32, u8
//   WordLong   (a, b)             u16, u32
//   Bytes2..6  (p1, p2, ...)      one u8 each
//   Sub        (sub)              -
//   SubData    (sub, data)        data
//   SubByte    (sub, b)           u8
//   SubWordsByte (sub, a, b, c)   u16, u16, u8
// A field's value outside its range raises std::out_of_range before anything is
// queued (the common rule of the request builder).
#include <cstdint>
#include <string>

#include "net/requests/RequestBytes.h"


#define WB_PARAMS_None ()
#define WB_FIELDS_None std::string()
#define WB_PARAMS_Data (const std::string& data)
#define WB_FIELDS_Data data
#define WB_PARAMS_Byte (int b)
#define WB_FIELDS_Byte U8(b)
#define WB_PARAMS_Word (int v)
#define WB_FIELDS_Word U16(v)
#define WB_PARAMS_Long (int64_t id)
#define WB_FIELDS_Long U32(id)
#define WB_PARAMS_ByteData (int b, const std::string& data)
#define WB_FIELDS_ByteData U8(b) + data
#define WB_PARAMS_Text8 (const std::string& text)
#define WB_FIELDS_Text8 S8(text)
#define WB_PARAMS_Pair8 (const std::string& a, const std::string& b)
#define WB_FIELDS_Pair8 S8(a) + S8(b)
#define WB_PARAMS_Words2 (int a, int b)
#define WB_FIELDS_Words2 U16(a) + U16(b)
#define WB_PARAMS_Words4 (int a, int b, int c, int d)
#define WB_FIELDS_Words4 U16(a) + U16(b) + U16(c) + U16(d)
#define WB_PARAMS_WordsByte (int a, int b, int c)
#define WB_FIELDS_WordsByte U16(a) + U16(b) + U8(c)
#define WB_PARAMS_LongByte (int64_t id, int b)
#define WB_FIELDS_LongByte U32(id) + U8(b)
#define WB_PARAMS_WordLong (int a, int64_t b)
#define WB_FIELDS_WordLong U16(a) + U32(b)
#define WB_PARAMS_Bytes2 (int p1, int p2)
#define WB_FIELDS_Bytes2 U8(p1) + U8(p2)
#define WB_PARAMS_Bytes4 (int p1, int p2, int p3, int p4)
#define WB_FIELDS_Bytes4 U8(p1) + U8(p2) + U8(p3) + U8(p4)
#define WB_PARAMS_Bytes5 (int p1, int p2, int p3, int p4, int p5)
#define WB_FIELDS_Bytes5 U8(p1) + U8(p2) + U8(p3) + U8(p4) + U8(p5)
#define WB_PARAMS_Bytes6 (int p1, int p2, int p3, int p4, int p5, int p6)
#define WB_FIELDS_Bytes6 U8(p1) + U8(p2) + U8(p3) + U8(p4) + U8(p5) + U8(p6)
#define WB_PARAMS_Sub (int sub)
#define WB_FIELDS_Sub std::string()
#define WB_PARAMS_SubData (int sub, const std::string& data)
#define WB_FIELDS_SubData data
#define WB_PARAMS_SubByte (int sub, int b)
#define WB_FIELDS_SubByte U8(b)
#define WB_PARAMS_SubWordsByte (int sub, int a, int b, int c)
#define WB_FIELDS_SubWordsByte U16(a) + U16(b) + U8(c)

#define WB_REQUEST_DECLARE(method, shape, ...) void method WB_PARAMS_##shape;
#define WB_REQUEST_DEFINE(method, shape, ...) \
  void Twb_MsgSender::method WB_PARAMS_##shape { Queue(Code(__VA_ARGS__) + (WB_FIELDS_##shape)); }

#define WB_SUBCODED_DECLARE(method, shape, code, first, last) void method WB_PARAMS_##shape;
#define WB_SUBCODED_DEFINE(method, shape, code, first, last)        \
  void Twb_MsgSender::method WB_PARAMS_##shape {                    \
    const std::string head = Code(code) + U8(sub);         \
    if (sub < (first) || sub > (last)) return;                      \
    Queue(head + (WB_FIELDS_##shape));                              \
  }

// ---- Organisation 'O' (4F) and the self-created sect (A1) ----
#define WB_ORG_REQUESTS(X)               \
  X(SendOrgDissolve, Data, 0x4F, 0x02)   \
  X(SendOrgAction, None, 0x4F, 0x07)
#define WB_ORG_SUBCODED(X) X(SendFactionMsg, SubData, 0xA1, 1, 40)

// ---- Services (9E): land plots, houses, the porter, express, advanced skills,
// servants, wishes and item services ----
#define WB_SERVICE_REQUESTS(X)                      \
  X(SendServiceCode01, Data, 0x9E, 0x01)            \
  X(SendServiceCode02, Data, 0x9E, 0x02)            \
  X(SendServiceCode03, None, 0x9E, 0x03)            \
  X(SendServiceCode04, Data, 0x9E, 0x04)            \
  X(SendServiceCode05, Data, 0x9E, 0x05)            \
  X(SendServiceCode06, None, 0x9E, 0x06)            \
  X(SendServiceCode07, None, 0x9E, 0x07)            \
  X(SendFloorAuthorise1, None, 0x9E, 0x08, 0x01)    \
  X(SendFloorAuthorise2, None, 0x9E, 0x08, 0x02)    \
  X(SendServiceCode09, Data, 0x9E, 0x09)            \
  X(SendServiceCode0A, Data, 0x9E, 0x0A)            \
  X(SendServiceCode0B, Data, 0x9E, 0x0B)            \
  X(SendServiceCode0C, Data, 0x9E, 0x0C)            \
  X(SendServiceCode0D, None, 0x9E, 0x0D)            \
  X(SendServiceCode0F, Data, 0x9E, 0x0F)            \
  X(SendServiceCode10, None, 0x9E, 0x10)            \
  X(SendServiceCode11, Data, 0x9E, 0x11)            \
  X(SendServiceCode12, Data, 0x9E, 0x12)            \
  X(SendServiceCode13, Data, 0x9E, 0x13)            \
  X(SendServiceCode14, None, 0x9E, 0x14)            \
  X(SendServiceCode15, Data, 0x9E, 0x15)            \
  X(SendServiceCode16, Data, 0x9E, 0x16)            \
  X(SendServiceCode17, Data, 0x9E, 0x17)            \
  X(SendServiceCode18, None, 0x9E, 0x18)            \
  X(SendServiceCode19, Data, 0x9E, 0x19)            \
  X(SendServiceCode1A, Data, 0x9E, 0x1A)            \
  X(SendServiceCode1B, Data, 0x9E, 0x1B)            \
  X(SendServiceCode1C, None, 0x9E, 0x1C)            \
  X(SendServiceCode1D, None, 0x9E, 0x1D)            \
  X(SendServiceCode1E, Data, 0x9E, 0x1E)            \
  X(SendServiceCode1F, Data, 0x9E, 0x1F)            \
  X(SendServiceCode20, Data, 0x9E, 0x20)            \
  X(SendServiceCode21, None, 0x9E, 0x21)            \
  X(SendServiceCode22, None, 0x9E, 0x22)            \
  X(SendServiceCode23, None, 0x9E, 0x23)            \
  X(SendServiceCode24, None, 0x9E, 0x24)            \
  X(SendServiceCode25, None, 0x9E, 0x25)            \
  X(SendServiceCode27, Byte, 0x9E, 0x27)            \
  X(SendExpressCode28, None, 0x9E, 0x28)            \
  X(SendServiceCode29, Data, 0x9E, 0x29)            \
  X(SendExpressCode2A, None, 0x9E, 0x2A)            \
  X(SendExpressCode2C, None, 0x9E, 0x2C)            \
  X(SendServiceCode2D, Data, 0x9E, 0x2D)            \
  X(SendServiceCode2E, Data, 0x9E, 0x2E)            \
  X(SendExpressCode2F, None, 0x9E, 0x2F)            \
  X(SendServiceCode30, Data, 0x9E, 0x30)            \
  X(SendPracticeSkill, Data, 0x9E, 0x31)            \
  X(SendServiceCode32, None, 0x9E, 0x32)            \
  X(SendOwlCommand, Byte, 0x9E, 0x33)               \
  X(SendOwlQuery, None, 0x9E, 0x34)                 \
  X(SendServiceCode35, None, 0x9E, 0x35)            \
  X(SendServiceCode36, Byte, 0x9E, 0x36)            \
  X(SendBookBoyHire, Byte, 0x9E, 0x37)              \
  X(SendServiceCode38, None, 0x9E, 0x38)            \
  X(SendServiceCode39, None, 0x9E, 0x39)            \
  X(SendServiceCode3A, Data, 0x9E, 0x3A)            \
  X(SendServiceCode3B, Data, 0x9E, 0x3B)            \
  X(SendServiceCode3C, Data, 0x9E, 0x3C)            \
  X(SendServiceCode3D, None, 0x9E, 0x3D)            \
  X(SendServiceCode3E, Data, 0x9E, 0x3E)            \
  X(SendServiceCode3F, Data, 0x9E, 0x3F)            \
  X(SendServiceCode40, None, 0x9E, 0x40)            \
  X(SendServiceCode41, Data, 0x9E, 0x41)            \
  X(SendServiceCode42, Data, 0x9E, 0x42)            \
  X(SendServiceCode43, Data, 0x9E, 0x43)            \
  X(SendServiceCode44, Data, 0x9E, 0x44)            \
  X(SendServiceCode45, Data, 0x9E, 0x45)            \
  X(SendServiceCode48, None, 0x9E, 0x48)            \
  X(SendServiceCode49, Data, 0x9E, 0x49)            \
  X(SendServiceCode4A, Data, 0x9E, 0x4A)            \
  X(SendServiceCode4B, Data, 0x9E, 0x4B)            \
  X(SendServiceCode4D, None, 0x9E, 0x4D)            \
  X(SendServiceCode4E, Data, 0x9E, 0x4E)            \
  X(SendServiceCode4F, Data, 0x9E, 0x4F)            \
  X(SendServiceCode50, Data, 0x9E, 0x50)            \
  X(SendServiceCode51, Data, 0x9E, 0x51)            \
  X(SendServiceCode52, Data, 0x9E, 0x52)            \
  X(SendServiceCode53, Data, 0x9E, 0x53)            \
  X(SendServiceCode54, Data, 0x9E, 0x54)            \
  X(SendServiceCode55, Data, 0x9E, 0x55)            \
  X(SendServiceCode58, Data, 0x9E, 0x58)            \
  X(SendPracticeBook, Data, 0x9E, 0x59)
#define WB_SERVICE_SUBCODED(X) X(SendServiceMsg, SubData, 0x9E, 0, 255)

// ---- Pets, mercenaries, the companion and the little ghost (97) ----
#define WB_PET_REQUESTS(X)                          \
  X(SendPetRequest1, ByteData, 0x97, 0x01)          \
  X(SendPetRequest2, None, 0x97, 0x02)              \
  X(SendPetRequest3, None, 0x97, 0x03)              \
  X(SendPetRequest4, Byte, 0x97, 0x04)              \
  X(SendPetRequest5, Byte, 0x97, 0x05)              \
  X(SendPetRequest8, Data, 0x97, 0x08)              \
  X(SendPetRequest9, None, 0x97, 0x09)              \
  X(SendPetRequest10, None, 0x97, 0x0A)             \
  X(SendPetRequest11, Byte, 0x97, 0x0B)             \
  X(SendPetRequest12, Byte, 0x97, 0x0C)             \
  X(SendPetRequest13, Word, 0x97, 0x0D)             \
  X(SendPetRequest14, None, 0x97, 0x0E)             \
  X(SendPetRequest15, Word, 0x97, 0x0F)             \
  X(SendPetRequest16, None, 0x97, 0x10)             \
  X(SendPetRequest17, None, 0x97, 0x11)             \
  X(SendPetRequest18, Data, 0x97, 0x12)             \
  X(SendPetRequest19, None, 0x97, 0x13)             \
  X(SendPetRequest20, None, 0x97, 0x14)             \
  X(SendPetRequest21, Long, 0x97, 0x15)             \
  X(SendPetRequest22, Byte, 0x97, 0x16)             \
  X(SendPetRequest23, ByteData, 0x97, 0x17)         \
  X(SendPetRequest24, Long, 0x97, 0x18)             \
  X(SendPetRequest25, None, 0x97, 0x19)             \
  X(SendMercenaryListQuery, None, 0x97, 0x1A)       \
  X(SendPetSkill, Data, 0x97, 0x1B)                 \
  X(SendPetRequest33, None, 0x97, 0x21)             \
  X(SendPetRequest34, None, 0x97, 0x22)             \
  X(SendPetRequest35, None, 0x97, 0x23)
#define WB_PET_SUBCODED(X)                          \
  X(SendGhostText, SubData, 0x97, 0, 255)           \
  X(SendGhostCode, Sub, 0x97, 0, 255)               \
  X(SendGhostMove, SubWordsByte, 0x97, 0, 255)

// ---- Game hall and table games (98) ----
#define WB_GAMEHALL_REQUESTS(X)                     \
  X(SendCodePair98, Pair8, 0x98, 0x0D)              \
  X(SendChessManMsg3C, Data, 0x98, 0x3C)            \
  X(SendChessManMsg3D, Data, 0x98, 0x3D)            \
  X(SendChessManMsg3E, Data, 0x98, 0x3E)            \
  X(SendChessManMsg3F, Data, 0x98, 0x3F)            \
  X(SendChessManMsg41, Data, 0x98, 0x41)            \
  X(SendChessManMsg42, Data, 0x98, 0x42)            \
  X(SendBagItemAction, Data, 0x98, 0x96)            \
  X(SendStudyWugonCodeAA, None, 0x98, 0xAA)         \
  X(SendAppearanceChange, Data, 0x98, 0xB0)         \
  X(SendGoMsg50, Bytes5, 0x98, 0x50)                \
  X(SendGoMsg51, Bytes2, 0x98, 0x51)                \
  X(SendGoMsg52, Bytes4, 0x98, 0x52)                \
  X(SendGoMsg53, Bytes2, 0x98, 0x53)                \
  X(SendGoBangMsg6E, Bytes5, 0x98, 0x6E)            \
  X(SendGoBangMsg6F, Bytes4, 0x98, 0x6F)            \
  X(SendGoBangMsg70, Bytes2, 0x98, 0x70)            \
  X(SendGoBangMsg71, Bytes6, 0x98, 0x71)

// ---- Carts, teachers, the strong box and the porter's storage (99) ----
#define WB_CART_REQUESTS(X)                         \
  X(SendCartMsg, Data, 0x99)                        \
  X(SendTeacherCode06, Data, 0x99, 0x06)            \
  X(SendTeacherCode07, Data, 0x99, 0x07)            \
  X(SendTeacherCode08, Data, 0x99, 0x08)            \
  X(SendTeacherCode09, Data, 0x99, 0x09)            \
  X(SendTeacherCode0A, Data, 0x99, 0x0A)            \
  X(SendTeacherCode0B, Data, 0x99, 0x0B)            \
  X(SendTeachWugon0C, Data, 0x99, 0x0C)             \
  X(SendTeachWugon0D, Data, 0x99, 0x0D)             \
  X(SendLearnRestriction, Data, 0x99, 0x0E)         \
  X(SendCartCode0F, None, 0x99, 0x0F)               \
  X(SendTeacherCode10, Data, 0x99, 0x10)            \
  X(SendTeachWugonInfo, Data, 0x99, 0x11)           \
  X(SendCodePair99, Pair8, 0x99, 0x13)              \
  X(SendTeacherCode14, Data, 0x99, 0x14)            \
  X(SendStrongBoxName24, Text8, 0x99, 0x24)         \
  X(SendPorterStore, Data, 0x99, 0x25)              \
  X(SendStrongBoxApply26, Data, 0x99, 0x26)         \
  X(SendStrongBoxItem, WordsByte, 0x99, 0x27)       \
  X(SendStrongBoxRent, Data, 0x99, 0x28)            \
  X(SendStrongBoxName2C, Text8, 0x99, 0x2C)

// ---- Stalls, work, repair and the gold stove (A0) ----
#define WB_STALL_REQUESTS(X)                        \
  X(SendWorkCode01, Data, 0xA0, 0x01)               \
  X(SendRadarMsg, Data, 0xA0, 0x02)                 \
  X(SendWorkCode03, Data, 0xA0, 0x03)               \
  X(SendWorkCode06, Data, 0xA0, 0x06)               \
  X(SendWorkCode07, Data, 0xA0, 0x07)               \
  X(SendWorkCode08, Data, 0xA0, 0x08)               \
  X(SendWorkCode0B, Data, 0xA0, 0x0B)               \
  X(SendRepairCode0C, Data, 0xA0, 0x0C)             \
  X(SendRepairCode0D, Data, 0xA0, 0x0D)             \
  X(SendRepairCode0E, Data, 0xA0, 0x0E)             \
  X(SendRepairCode0F, Data, 0xA0, 0x0F)             \
  X(SendRepairCode10, Data, 0xA0, 0x10)             \
  X(SendRepairCode11, Data, 0xA0, 0x11)             \
  X(SendGoldStove, Word, 0xA0, 0x1D)                \
  X(SendGoldStoveCode1E, None, 0xA0, 0x1E)          \
  X(SendStopCrafting, None, 0xA0, 0x1F)
#define WB_STALL_SUBCODED(X) X(SendStallMsg, SubData, 0xA0, 1, 50)

// ---- Sea bases (A6), ship conversion (A5), extra services (A3), children (A4) ----
#define WB_SEA_SUBCODED(X)                          \
  X(SendSeaBaseMsg, SubData, 0xA6, 0, 255)          \
  X(SendShipConvertMsg, SubData, 0xA5, 0, 255)      \
  X(SendExtraMsg, SubData, 0xA3, 1, 20)             \
  X(SendChildMsg, SubData, 0xA4, 0, 255)

// ---- Horses and the point mall (9F), lotteries and word collection (A2) ----
#define WB_MALL_REQUESTS(X)                         \
  X(SendHorseCode01, Data, 0x9F, 0x01)              \
  X(SendHorseCommand, Byte, 0x9F, 0x02)             \
  X(SendHorseCode03, None, 0x9F, 0x03)              \
  X(SendHorseCode04, None, 0x9F, 0x04)              \
  X(SendHorseCode05, None, 0x9F, 0x05)              \
  X(SendHorseBuy, Byte, 0x9F, 0x06)                 \
  X(SendHorseCode07, Words4, 0x9F, 0x07)            \
  X(SendMallMsg, Data, 0x9F)                        \
  X(SendLotteryCode1, None, 0xA2, 0x01)             \
  X(SendGiftExchange, Data, 0xA2, 0x02)             \
  X(SendWordChoice, Byte, 0xA2, 0x03)               \
  X(SendWordExchange, Data, 0xA2, 0x06)             \
  X(SendWordAmount, Long, 0xA2, 0x0B)               \
  X(SendLotteryCode15, Data, 0xA2, 0x15)            \
  X(SendLotteryCode16, Word, 0xA2, 0x16)            \
  X(SendLotteryCode17, Data, 0xA2, 0x17)            \
  X(SendLotteryCode18, Data, 0xA2, 0x18)            \
  X(SendLotteryCode19, Data, 0xA2, 0x19)            \
  X(SendLotteryRange, Words2, 0xA2, 0x1A)           \
  X(SendLotteryIssueQuery, Word, 0xA2, 0x1B)        \
  X(SendLotteryIssueDetail, Word, 0xA2, 0x1D)
#define WB_MALL_SUBCODED(X) X(SendWordCode, Sub, 0xA2, 0, 255)

// ---- Home box and house layout (9D); activities and weddings (8A), player
// targets (8F, 9A) and the prison family (8B) ----
#define WB_HOME_REQUESTS(X)                         \
  X(SendHouseData1, Data, 0x9D)                     \
  X(SendHouseData2, Data, 0x9D)                     \
  X(SendHouseData3, Data, 0x9D)                     \
  X(SendHouseData4, Data, 0x9D)                     \
  X(SendHouseData5, Data, 0x9D)                     \
  X(SendHouseData6, Data, 0x9D)                     \
  X(SendWeddingMsg, Data, 0x8A)                     \
  X(SendTargetCode06, Long, 0x8A, 0x06)             \
  X(SendWeddingItem, WordsByte, 0x8A, 0x0A)         \
  X(SendRingSummon, WordsByte, 0x9B, 0x35)          \
  X(SendTargetCode0B, Long, 0x8A, 0x0B)             \
  X(SendTargetCode0C, LongByte, 0x8A, 0x0C)         \
  X(SendTargetCode0E, Long, 0x8A, 0x0E)             \
  X(SendTargetCode8F, Long, 0x8F)                   \
  X(SendTargetCode9A, Long, 0x9A)                   \
  X(SendRescue, Word, 0x8B, 0x01)                   \
  X(SendPrisonCode02, WordLong, 0x8B, 0x02)         \
  X(SendArrestEnemy, Long, 0x8B, 0x03)
#define WB_HOME_SUBCODED(X)                         \
  X(SendHouseLayout, SubData, 0x9D, 0, 255)         \
  X(SendHouseCode, Sub, 0x9D, 0, 255)               \
  X(SendHomeBoxMsg, SubByte, 0x9D, 0, 255)          \
  X(SendHomeBoxCode, SubByte, 0x9D, 0, 255)         \
  X(SendActivityCode, SubData, 0x8A, 0, 255)

// Every row of every family, for the class declaration.
#define WB_SUBCODED_FAMILY_REQUESTS(X)                                                                    \
  WB_ORG_REQUESTS(X) WB_SERVICE_REQUESTS(X) WB_PET_REQUESTS(X) WB_GAMEHALL_REQUESTS(X) WB_CART_REQUESTS(X) \
      WB_STALL_REQUESTS(X) WB_MALL_REQUESTS(X) WB_HOME_REQUESTS(X)
#define WB_SUBCODED_FAMILY_GENERICS(X)                                                                    \
  WB_ORG_SUBCODED(X) WB_SERVICE_SUBCODED(X) WB_PET_SUBCODED(X) WB_STALL_SUBCODED(X) WB_SEA_SUBCODED(X)     \
      WB_MALL_SUBCODED(X) WB_HOME_SUBCODED(X)
