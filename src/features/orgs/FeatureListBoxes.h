#pragma once
// Small list boxes that draw and hit-test their rows in their own way for one feature
// window each: the recipe chooser's recipe and material lists, the work, store and
// box lists of the organisation headquarters, and the work and store lists of the
// player's house. The paged ones read their page from their window, which reaches
// them through an owner interface that it implements.
#include <cstdint>

#include "ui/ListBox.h"

class TFep_BoxSelectMenu;

// What a paged list reads of its window.
class IListPageOwner {
 public:
  virtual ~IListPageOwner() = default;
  virtual int32_t ListPage() const = 0;
};

// The recipe chooser as its recipe list sees it.
class IRecipeListOwner : public IListPageOwner {
 public:
  // The absolute recipe row whose recipe is loaded, 255 when none.
  virtual int32_t CurrentRecipe() const = 0;
  virtual uint16_t CurrentItemNo() const = 0;
  // Stores the row and its item number as the current ones.
  virtual void SetCurrentRecipe(int32_t row, uint16_t itemNo) = 0;
  // The window's per-row tables (rows 0 .. kRecipeRows - 1).
  virtual uint16_t RecipeItemNo(int32_t row) const = 0;
  virtual uint8_t RecipeCount(int32_t row) const = 0;
  // Loads that item's recipe into the material list.
  virtual void ShowRecipe(uint16_t itemNo) = 0;
  static constexpr int32_t kRecipeRows = 256;
};

// A work window of the headquarters or the house.
class IWorkListOwner : public IListPageOwner {
 public:
  // Below 2 the view keeps centring on the selected work place.
  virtual uint8_t FollowState() const = 0;
  virtual void SetFollowState(uint8_t value) = 0;
  virtual void SelectWorkPlace(int16_t index) = 0;
};

// The recipe list (14 rows a page): the row under the mouse opens the item
// description, the selected row loads its recipe once and shows the item's picture.
class TFep_ListBox3 : public Twb_ListBox {
 public:
  using Twb_ListBox::Twb_ListBox;

  IRecipeListOwner* Owner = nullptr;
  // The absolute row under the mouse at the last draw, -1 none.
  int16_t HoverItem = -1;

  void SetAutoSize(bool value) { AutoSize = value ? 1 : 0; }
  void SetRowHeight(int32_t height) { CellHeight = height; }
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

 protected:
  virtual int32_t RowsPerPage() const { return 14; }
  // Where the page comes from.
  virtual const IListPageOwner* Pager() const { return Owner; }
  int32_t Page() const;
};

// The recipe's materials: every row, white, no selection of its own.
class TFep_ListBox4 : public Twb_ListBox {
 public:
  using Twb_ListBox::Twb_ListBox;
  void SetAutoSize(bool value) { AutoSize = value ? 1 : 0; }
  void SetRowHeight(int32_t height) { CellHeight = height; }
  void Draw(Twb_MenuHandler& handler) override;
};

// The headquarters work list (10 rows a page); the view follows the selected place.
class TFep_ListBox5 : public TFep_ListBox3 {
 public:
  using TFep_ListBox3::TFep_ListBox3;
  IWorkListOwner* WorkOwner = nullptr;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 protected:
  int32_t RowsPerPage() const override { return 10; }
  const IListPageOwner* Pager() const override { return WorkOwner; }
};

// The headquarters store list (10 rows a page) under its header; scrolled by its
// window, never selected.
class TFep_ListBox6 : public TFep_ListBox3 {
 public:
  using TFep_ListBox3::TFep_ListBox3;
  IListPageOwner* PageOwner = nullptr;
  void Draw(Twb_MenuHandler& handler) override;

 protected:
  int32_t RowsPerPage() const override { return 10; }
  const IListPageOwner* Pager() const override { return PageOwner; }
};

// The box menu: store items, take items, cancel. Any click ends the menu.
class TFep_ListBox7 : public TFep_ListBox3 {
 public:
  using TFep_ListBox3::TFep_ListBox3;
  TFep_BoxSelectMenu* MenuOwner = nullptr;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// The base of the house lists: rows from 0, picked on their text.
class TQOR_ListBox3 : public Twb_ListBox {
 public:
  using Twb_ListBox::Twb_ListBox;
  void SetAutoSize(bool value) { AutoSize = value ? 1 : 0; }
  void SetRowHeight(int32_t height) { CellHeight = height; }
  void MouseDown(TShiftState shift, int x, int y) override;
};

// The house work list, as the headquarters one.
class TQOR_ListBox5 : public TQOR_ListBox3 {
 public:
  using TQOR_ListBox3::TQOR_ListBox3;
  IWorkListOwner* WorkOwner = nullptr;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// The house store list, as the headquarters one.
class TQOR_ListBox6 : public TQOR_ListBox3 {
 public:
  using TQOR_ListBox3::TQOR_ListBox3;
  IListPageOwner* PageOwner = nullptr;
  void Draw(Twb_MenuHandler& handler) override;
};
