#include "ui/GrBasic.h"

#include <algorithm>

#include "platform/Streams.h"
#include "ui/MenuHandler.h"
#include "ui/StreamRecord.h"

Twb_GrBasic::Twb_GrBasic(Twb_GrBasic* parent) {
  if (parent) parent->AddChild(this);
}

Twb_GrBasic::~Twb_GrBasic() {
  while (Children.Count() > 0) {
    Twb_GrBasic* child = Children.Get(Children.Count() - 1);
    delete child;  // the child takes itself out of the list
  }
  if (Parent) Parent->RemoveChild(this);
  // A widget freed directly (not through the free queue) must not stay the focus,
  // the hover, the modal owner or a queued entry of the stack.
  if (wb_MenuHandler) wb_MenuHandler->Forget(this);
}

void Twb_GrBasic::SetVisible(bool value) {
  Visible = value;
  if (!value) Focused = false;
  // By index: a child's override may add or remove children.
  for (int i = 0; i < Children.Count(); ++i) Children.Get(i)->SetVisible(value);
}

void Twb_GrBasic::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HoverIfInside(handler);
}

void Twb_GrBasic::MouseEnter(int32_t a, int32_t b) {
  if (OnMouseEnter) OnMouseEnter(a, b);
}

void Twb_GrBasic::MouseLeave(int32_t a, int32_t b) {
  if (OnMouseLeave) OnMouseLeave(a, b);
}

namespace {
// Places and sizes of a stored widget: within what a 16-bit coordinate holds.
constexpr int32_t kRecordGeometryMin = -32768;
constexpr int32_t kRecordGeometryMax = 32767;
}  // namespace

void Twb_GrBasic::LoadFromStream(TStream& stream) {
  TStreamRecordReader r(stream);
  Tag = r.I32();
  Left = r.I32();
  Top = r.I32();
  Width = r.I32();
  Height = r.I32();
  // A place or size no screen has is a damaged record: the layout sums (the caret's
  // line, the editor's columns) would overflow on it.
  for (const int32_t v : {Left, Top, Width, Height})
    if (v < kRecordGeometryMin || v > kRecordGeometryMax) throw EReadError("widget record: place or size out of range");
  TextX = r.I32();
  TextY = r.I32();
  CursorKind = r.I32();
  StreamValue = r.U32();
  BackColor = r.U16();
  FontColor = r.U16();
  CaptionColor = r.U16();
  Caption = r.Text("caption");
  ShowHint = r.U8() != 0;
  if (ShowHint) Hint = r.Text("hint");
}

void Twb_GrBasic::SaveToStream(TStream& stream) {
  TStreamRecordWriter w(stream);
  w.I32(Tag);
  w.I32(Left);
  w.I32(Top);
  w.I32(Width);
  w.I32(Height);
  w.I32(TextX);
  w.I32(TextY);
  w.I32(CursorKind);
  w.U32(StreamValue);
  w.U16(BackColor);
  w.U16(FontColor);
  w.U16(CaptionColor);
  w.Text(Caption);
  w.U8(ShowHint ? 1 : 0);
  if (ShowHint) w.Text(Hint);
}

int Twb_GrBasic::AddChild(Twb_GrBasic* child) {
  const int index = Children.Add(child);
  ChildCount = Children.Count();
  child->Parent = this;
  return index;
}

void Twb_GrBasic::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool Twb_GrBasic::Contains(const TObject* w) const {
  if (w == nullptr || w == this) return true;
  return std::any_of(Children.Entries.begin(), Children.Entries.end(),
                     [w](const Twb_GrBasic* c) { return c->Contains(w); });
}

void Twb_GrBasic::RemoveChild(Twb_GrBasic* child) {
  if (Children.Remove(child) >= 0) child->Parent = nullptr;
  ChildCount = Children.Count();
}

void Twb_GrBasic::SetFocused(bool value) {
  Focused = value;
  if (!value)
    for (Twb_GrBasic* c : Children.Entries) c->Focused = false;
}

TPoint Twb_GrBasic::ParentOrigin() const { return Parent ? Parent->GetClientOrigin() : TPoint{0, 0}; }

TPoint Twb_GrBasic::ScreenOrigin() const {
  const TPoint o = ParentOrigin();
  return TPoint{o.X + Left, o.Y + Top};
}

bool Twb_GrBasic::MouseInside(const Twb_MenuHandler& handler, TPoint& At) const {
  const TPoint o = ScreenOrigin();
  At = TPoint{handler.MouseX - o.X, handler.MouseY - o.Y};
  return At.X >= 0 && At.Y >= 0 && At.X < Width && At.Y < Height;
}

void Twb_GrBasic::HoverIfInside(Twb_MenuHandler& handler) {
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
}

void Twb_GrBasic::DrawChildren(Twb_MenuHandler& handler) {
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}
