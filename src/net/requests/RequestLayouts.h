#pragma once
// The sub-coded request families, as tables. Most of their requests differ only in
// the bytes that lead the message and in the fields that follow; each such request
// is one row of its family's table, in the family's source file
// (net/requests/<Family>Requests.cpp), which defines it from the row. The family's
// header declares it plainly, so the callers never see these macros, and the row
// checks that declaration: a row whose shape and declaration part fails to compile.
// Here: the shapes the rows use. Only the families' source files include this.
//
// A fixed row:     X(request, shape, leading bytes...)
// A sub-coded row: X(request, shape, code, first, last): the request takes the
//                  sub-code after the sender; code, sub-code and the shape's
//                  fields are sent for a sub-code in first..last, nothing otherwise.
//
// Shapes: the request's arguments after the sender and the fields they become, in
// this order:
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
#include <type_traits>

class Twb_MsgSender;

#define WB_PARAMS_None (Twb_MsgSender& s)
#define WB_FIELDS_None std::string()
#define WB_PARAMS_Data (Twb_MsgSender& s, const std::string& data)
#define WB_FIELDS_Data data
#define WB_PARAMS_Byte (Twb_MsgSender& s, int b)
#define WB_FIELDS_Byte U8(b)
#define WB_PARAMS_Word (Twb_MsgSender& s, int v)
#define WB_FIELDS_Word U16(v)
#define WB_PARAMS_Long (Twb_MsgSender& s, int64_t id)
#define WB_FIELDS_Long U32(id)
#define WB_PARAMS_ByteData (Twb_MsgSender& s, int b, const std::string& data)
#define WB_FIELDS_ByteData U8(b) + data
#define WB_PARAMS_Text8 (Twb_MsgSender& s, const std::string& text)
#define WB_FIELDS_Text8 S8(text)
#define WB_PARAMS_Pair8 (Twb_MsgSender& s, const std::string& a, const std::string& b)
#define WB_FIELDS_Pair8 S8(a) + S8(b)
#define WB_PARAMS_Words2 (Twb_MsgSender& s, int a, int b)
#define WB_FIELDS_Words2 U16(a) + U16(b)
#define WB_PARAMS_Words4 (Twb_MsgSender& s, int a, int b, int c, int d)
#define WB_FIELDS_Words4 U16(a) + U16(b) + U16(c) + U16(d)
#define WB_PARAMS_WordsByte (Twb_MsgSender& s, int a, int b, int c)
#define WB_FIELDS_WordsByte U16(a) + U16(b) + U8(c)
#define WB_PARAMS_LongByte (Twb_MsgSender& s, int64_t id, int b)
#define WB_FIELDS_LongByte U32(id) + U8(b)
#define WB_PARAMS_WordLong (Twb_MsgSender& s, int a, int64_t b)
#define WB_FIELDS_WordLong U16(a) + U32(b)
#define WB_PARAMS_Bytes2 (Twb_MsgSender& s, int p1, int p2)
#define WB_FIELDS_Bytes2 U8(p1) + U8(p2)
#define WB_PARAMS_Bytes4 (Twb_MsgSender& s, int p1, int p2, int p3, int p4)
#define WB_FIELDS_Bytes4 U8(p1) + U8(p2) + U8(p3) + U8(p4)
#define WB_PARAMS_Bytes5 (Twb_MsgSender& s, int p1, int p2, int p3, int p4, int p5)
#define WB_FIELDS_Bytes5 U8(p1) + U8(p2) + U8(p3) + U8(p4) + U8(p5)
#define WB_PARAMS_Bytes6 (Twb_MsgSender& s, int p1, int p2, int p3, int p4, int p5, int p6)
#define WB_FIELDS_Bytes6 U8(p1) + U8(p2) + U8(p3) + U8(p4) + U8(p5) + U8(p6)
#define WB_PARAMS_Sub (Twb_MsgSender& s, int sub)
#define WB_FIELDS_Sub std::string()
#define WB_PARAMS_SubData (Twb_MsgSender& s, int sub, const std::string& data)
#define WB_FIELDS_SubData data
#define WB_PARAMS_SubByte (Twb_MsgSender& s, int sub, int b)
#define WB_FIELDS_SubByte U8(b)
#define WB_PARAMS_SubWordsByte (Twb_MsgSender& s, int sub, int a, int b, int c)
#define WB_FIELDS_SubWordsByte U16(a) + U16(b) + U8(c)

#define WB_REQUEST_DECLARE(method, shape, ...) void method WB_PARAMS_##shape;
#define WB_REQUEST_DEFINE(method, shape, ...) \
  void method WB_PARAMS_##shape { s.Queue(Code(__VA_ARGS__) + (WB_FIELDS_##shape)); }

#define WB_SUBCODED_DECLARE(method, shape, code, first, last) void method WB_PARAMS_##shape;
#define WB_SUBCODED_DEFINE(method, shape, code, first, last) \
  void method WB_PARAMS_##shape {                             \
    const std::string head = Code(code) + U8(sub);            \
    if (sub < (first) || sub > (last)) return;                \
    s.Queue(head + (WB_FIELDS_##shape));                      \
  }

// A row's check: its request is declared once, with the row's shape.
#define WB_REQUEST_CHECK(method, shape, ...) \
  static_assert(std::is_same_v<decltype(&method), void(*) WB_PARAMS_##shape>, #method " is declared as its row");
#define WB_SUBCODED_CHECK(method, shape, code, first, last) \
  static_assert(std::is_same_v<decltype(&method), void(*) WB_PARAMS_##shape>, #method " is declared as its row");
