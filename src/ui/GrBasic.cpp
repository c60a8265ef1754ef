#include "ui/GrBasic.h"

#include <algorithm>

#include "ui/Form.h"
#include "ui/MenuHandler.h"

Twb_GrBasic::Twb_GrBasic(Twb_GrBasic* parent) {
  if (parent) parent->AddChild(this);
}

Twb_GrBasic::~Twb_GrBasic() {
  while (!Children.empty()) {
    Twb_GrBasic* child = Children.back();
    delete child;  // the child takes itself out of the list
  }
  if (Parent) Parent->RemoveChild(this);
}

void Twb_GrBasic::SetVisible(bool value) {
  Visible = value;
  if (!value) Focused = false;
  for (Twb_GrBasic* c : Children) c->SetVisible(value);
}

void Twb_GrBasic::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TPoint o = ParentOrigin();
  const int x = handler.MouseX - o.X - Left;
  const int y = handler.MouseY - o.Y - Top;
  if (x >= 0 && y >= 0 && x < Width && y < Height) handler.Hover = this;
}

void Twb_GrBasic::MouseEnter(int32_t a, int32_t b) {
  if (OnMouseEnter) OnMouseEnter(a, b);
}

void Twb_GrBasic::MouseLeave(int32_t a, int32_t b) {
  if (OnMouseLeave) OnMouseLeave(a, b);
}

int Twb_GrBasic::AddChild(Twb_GrBasic* child) {
  Children.push_back(child);
  ChildCount = static_cast<int32_t>(Children.size());
  child->Parent = this;
  return ChildCount - 1;
}

void Twb_GrBasic::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

bool Twb_GrBasic::Contains(const TObject* w) const {
  if (w == nullptr || w == this) return true;
  return std::any_of(Children.begin(), Children.end(), [w](const Twb_GrBasic* c) { return c->Contains(w); });
}

void Twb_GrBasic::RemoveChild(Twb_GrBasic* child) {
  auto it = std::find(Children.begin(), Children.end(), child);
  if (it != Children.end()) {
    Children.erase(it);
    child->Parent = nullptr;
  }
  ChildCount = static_cast<int32_t>(Children.size());
}

void Twb_GrBasic::SetFocused(bool value) {
  Focused = value;
  if (!value)
    for (Twb_GrBasic* c : Children) c->Focused = false;
}

TPoint Twb_GrBasic::ParentOrigin() const {
  if (const auto* form = dynamic_cast<const Twb_Form*>(Parent)) return form->GetClientOrigin();
  return TPoint{0, 0};
}
