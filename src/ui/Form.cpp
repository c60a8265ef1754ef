/*
 * Draws a window with its children and stores both as nested records. KindOf on the writing side
 * and the kind test in LoadFromStream must agree, because an entry carries no length by which a
 * reader could skip it. The frame loaders fill FramePictures by index, starting with the first set
 * in the constructor.
 */
#include "ui/Form.h"

#include <memory>

#include "platform/Streams.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/StreamRecord.h"
#include "ui/WidgetPaint.h"

namespace {
// Smallest child entry: its kind, the fixed part of a widget record, an empty caption
// and ShowHint.
constexpr int64_t kMinChildBytes = 4 + 9 * 4 + 3 * 2 + 4 + 1;

int32_t KindOf(const Twb_GrBasic* child) {
  // The casts also match derived classes, so a subclass of Twb_Editor is written as an editor and
  // read back as a plain one.
  if (dynamic_cast<const Twb_Label*>(child)) return Twb_Form::kLabelKind;
  if (dynamic_cast<const Twb_Editor*>(child)) return Twb_Form::kEditorKind;
  return 0;
}
}  // namespace

Twb_Form::Twb_Form() { LoadFrame1(); }

void Twb_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_GrBasic::Draw(handler);
  DrawChildren(handler);
}

void Twb_Form::LoadFromStream(TStream& stream) {
  Twb_GrBasic::LoadFromStream(stream);
  TStreamRecordReader r(stream);
  const int32_t count = r.I32();
  // An entry takes at least 51 bytes, so 100 remaining bytes allow one child. Dividing avoids the
  // overflow that multiplying a hostile count could cause.
  if (count < 0 || count > r.Remaining() / kMinChildBytes)
    throw EReadError("window record: child count past the end of the stream");
  for (int32_t i = 0; i < count; ++i) {
    const int32_t kind = r.I32();
    std::unique_ptr<Twb_GrBasic> child;
    if (kind == kLabelKind)
      child = std::make_unique<Twb_Label>(nullptr);
    else if (kind == kEditorKind)
      child = std::make_unique<Twb_Editor>(nullptr);
    else
      throw EReadError("window record: unknown child kind");
    child->LoadFromStream(stream);
    // Until this point the unique_ptr frees the child if reading its record throws.
    AddChild(child.release());
  }
}

void Twb_Form::SaveToStream(TStream& stream) {
  Twb_GrBasic::SaveToStream(stream);
  TStreamRecordWriter w(stream);
  int32_t count = 0;
  // The count stands before the entries, so it is taken in a pass of its own with the same test as
  // the writing loop. A label, a child of kind 0 and an editor give 2.
  for (const Twb_GrBasic* c : Children.Entries)
    if (KindOf(c) != 0) ++count;
  w.I32(count);
  for (Twb_GrBasic* c : Children.Entries) {
    const int32_t kind = KindOf(c);
    if (kind == 0) continue;  // a kind the reader could not make again
    w.I32(kind);
    c->SaveToStream(stream);
  }
}

void Twb_Form::LoadFrame1() {
  static const char* const kKeys[8] = {"brd001", "brd003", "brd005", "brd007",
                                       "brd002", "brd004", "brd006", "brd008"};
  IWidgetPaint& p = WidgetPaint();
  // Fills eight of the nine entries; the last keeps its value, 0 in a new window or the piece of a
  // set loaded earlier.
  for (int i = 0; i < 8; ++i) FramePictures[i] = p.PictureNo(kKeys[i]);
}

void Twb_Form::LoadFrame2() {
  static const char* const kKeys[9] = {"brd201", "brd202", "brd203", "brd204", "brd205",
                                       "brd206", "brd207", "brd208", "brd211"};
  IWidgetPaint& p = WidgetPaint();
  for (int i = 0; i < 9; ++i) FramePictures[i] = p.PictureNo(kKeys[i]);
}

void Twb_Form::LoadFrame3() {
  // The position in the list is the index filled, and the names are not in numeric order; sorting
  // them would swap pieces.
  static const char* const kKeys[9] = {"brd301", "brd302", "brd304", "brd303", "brd305",
                                       "brd308", "brd307", "brd306", "brd309"};
  IWidgetPaint& p = WidgetPaint();
  for (int i = 0; i < 9; ++i) FramePictures[i] = p.PictureNo(kKeys[i]);
}
