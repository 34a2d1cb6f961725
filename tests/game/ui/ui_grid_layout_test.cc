// The grid layout through real layout passes: its recorded sizes and where its children end
// up on the screen.
#include "game/ui/ui_grid_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout_element.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_scene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using Configure = std::function<void(UiGridLayout&)>;

// The panel's top-left corner on the screen; children are checked relative to it.
constexpr float kPanelX = 100;
constexpr float kPanelY = 50;

// A world with a canvas on which each test builds one panel with a grid. Settings and children
// only take effect on the screen once Frame() has run a layout pass, so tests build first, run a
// frame and then read sizes or rectangles.
class GridTest : public ::testing::Test {
 protected:
  GridTest() : ui_(world_) {
    world_.LoadRootScene("Root");
    world_.AddSystem<engine::UiSystem>(world_);
    canvas_ = ui_.AddCanvas("Canvas");
  }
  // A panel of `size` with the grid and `count` children that start centred, 100 x 100,
  // so the grid has to take over their anchors.
  void Build(Vec2 size, int count, const Configure& configure = {}) {
    // The element's rectangle is given as left, top, width and height, which is what lets Cell()
    // subtract the panel's corner to get local positions.
    panel_ = ui_.AddElement(canvas_, "Panel", {kPanelX, kPanelY, size.x, size.y});
    grid_ = panel_->AddComponent<UiGridLayout>();
    // An empty std::function tests false here and leaves the grid at its defaults; calling it
    // would throw. The settings are in place before the first child is added.
    if (configure) configure(*grid_);
    for (int i = 0; i < count; ++i) AddChild();
  }
  GameObject* AddChild() {
    // The name takes its number from the list's size before the child is appended, so the name and
    // the index used by Cell() agree: the first child is "Cell0" at index 0.
    GameObject* child = world_.CreateObject("Cell" + std::to_string(children_.size()), panel_);
    child->AddComponent<RectTransform>();
    children_.push_back(child);
    return child;
  }
  // Child i's rectangle in screen pixels from the panel's top-left corner.
  SDL_FRect Cell(size_t i) const {
    // The index counts every child added, including one that the layout ignores, so it is not
    // always the child's position in the grid.
    SDL_FRect r = children_[i]->GetComponent<RectTransform>()->ScreenRect();
    r.x -= kPanelX;
    r.y -= kPanelY;
    return r;
  }
  void Frame() { world_.Frame(1.0f / 60); }

  // ui_ is constructed from world_, so world_ has to be declared before it. Members are built in
  // this order and destroyed in reverse.
  engine::World world_{{}};
  engine::testing::UiScene ui_;
  GameObject* canvas_ = nullptr;
  GameObject* panel_ = nullptr;
  UiGridLayout* grid_ = nullptr;
  std::vector<GameObject*> children_;
};

TEST_F(GridTest, Defaults) {
  Build({600, 200}, 0);
  EXPECT_EQ(grid_->startCorner(), UiGridLayout::Corner::UpperLeft);
  EXPECT_EQ(grid_->startAxis(), UiGridLayout::Axis::Horizontal);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(grid_->cellSize(), (Vec2{100, 100}));
  EXPECT_EQ(grid_->spacing(), (Vec2{0, 0}));
  EXPECT_EQ(grid_->constraint(), UiGridLayout::Constraint::Flexible);
  EXPECT_TRUE(grid_->FlexibleSize);
  EXPECT_EQ(grid_->constraintCount(), 2);
  // These two pin the numeric values of the enumerators, so reordering either enum fails here even
  // if the code still compiles.
  EXPECT_EQ(static_cast<int>(UiGridLayout::Corner::LowerRight), 3);
  EXPECT_EQ(static_cast<int>(UiGridLayout::Constraint::FixedRowCount), 2);
}

// Both functions are meant for a grid with default settings: `same` must repeat a default, so a
// changed default needs a new value here too.
struct SetterCase {
  const char* name;
  Configure same;     // stores the value already held
  Configure changed;  // stores a different one
};

// Each setter gets a fresh panel, so a change made by one case cannot influence the next. A setter
// compares before it stores: an equal value costs no new layout pass, a different one asks for it.
TEST_F(GridTest, SettersMarkTheLayoutDirtyOnlyOnChange) {
  using G = UiGridLayout;
  const std::vector<SetterCase> cases = {
      {"startCorner", [](G& g) { g.SetStartCorner(G::Corner::UpperLeft); },
       [](G& g) { g.SetStartCorner(G::Corner::LowerRight); }},
      {"startAxis", [](G& g) { g.SetStartAxis(G::Axis::Horizontal); },
       [](G& g) { g.SetStartAxis(G::Axis::Vertical); }},
      {"cellSize",
       [](G& g) {
         g.SetCellSize({100, 100});
       },
       [](G& g) {
         g.SetCellSize({100, 50});
       }},
      {"spacing",
       [](G& g) {
         g.SetSpacing({0, 0});
       },
       [](G& g) {
         g.SetSpacing({4, 0});
       }},
      {"constraint", [](G& g) { g.SetConstraint(G::Constraint::Flexible); },
       [](G& g) { g.SetConstraint(G::Constraint::FixedColumnCount); }},
      {"constraintCount", [](G& g) { g.SetConstraintCount(2); },
       [](G& g) { g.SetConstraintCount(3); }},
  };
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The children of the previous round were destroyed with their panel, so their pointers must
    // be dropped before Build() appends new ones.
    children_.clear();
    Build({600, 200}, 2);
    Frame();
    // The layout pass has to clear the mark first, otherwise the check after `same` would say
    // nothing about the setter.
    ASSERT_FALSE(grid_->dirty());
    c.same(*grid_);
    EXPECT_FALSE(grid_->dirty());
    c.changed(*grid_);
    EXPECT_TRUE(grid_->dirty());
    // After this, panel_, grid_ and the entries of children_ dangle until the next round builds a
    // new panel.
    world_.DestroyImmediate(panel_);
  }
}

// Values below 1 are raised to 1, down to the smallest int, and larger ones are kept: -7 becomes 1
// and 4 stays 4. The smallest int is written as a subtraction because 2147483648 does not fit in
// an int.
TEST_F(GridTest, ConstraintCountIsAtLeastOne) {
  Build({600, 200}, 2);
  for (const auto& [given, stored] :
       std::vector<std::pair<int, int>>{{0, 1}, {-7, 1}, {1, 1}, {4, 4}, {-2147483647 - 1, 1}}) {
    grid_->SetConstraintCount(given);
    EXPECT_EQ(grid_->constraintCount(), stored) << "given " << given;
  }
  // Already 1: a count below 1 stores 1 again and changes nothing.
  Frame();
  // The raised value is what gets compared: 0 becomes 1, which equals the count held. This relies
  // on the last pair above having stored 1.
  grid_->SetConstraintCount(0);
  EXPECT_FALSE(grid_->dirty());
}

struct SizeCase {
  const char* name;
  Vec2 panel;
  int children;
  Configure configure;
  // Minimum and preferred height share one field because the grid records the same number for
  // both. Only the widths can differ, when the column count is left to the available width.
  float min_width, preferred_width, height;
};

// Adds the parameter to the plain fixture, so the GridTest tests themselves stay free of
// parameters.
class GridSizeTest : public GridTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(GridSizeTest, RecordsMinimumAndPreferredSizes) {
  const SizeCase& c = GetParam();
  Build(c.panel, c.children, c.configure);
  Frame();
  EXPECT_FLOAT_EQ(grid_->minWidth(), c.min_width);
  EXPECT_FLOAT_EQ(grid_->preferredWidth(), c.preferred_width);
  // The flexible sizes are -1 in every case, whatever the settings, so they have no field in
  // SizeCase.
  EXPECT_FLOAT_EQ(grid_->flexibleWidth(), -1);
  EXPECT_FLOAT_EQ(grid_->minHeight(), c.height);
  EXPECT_FLOAT_EQ(grid_->preferredHeight(), c.height);
  EXPECT_FLOAT_EQ(grid_->flexibleHeight(), -1);
}

using C = UiGridLayout::Constraint;

// Expected sizes follow one pattern per axis: padding + lines * (cell + spacing) - spacing. The
// last subtraction is there because n lines have only n - 1 gaps. The cell size used is the one
// set on the grid, not the stretched size that the children get on the screen.
std::vector<SizeCase> SizeCases() {
  return {// 2 rows by default, so ceil(6 / 2) = 3 columns.
          SizeCase{"Defaults", {600, 200}, 6, {}, 300, 300, 200},
          SizeCase{"FixedColumnsWithSpacingAndPadding",
                   {600, 200},
                   7,
                   [](UiGridLayout& g) {
                     // Seven children in 3 columns need ceil(7 / 3) = 3 rows. The width is 10 + 3
                     // * 110 - 10 = 330 and the height is 6 + 3 * 120 - 20 = 346.
                     g.SetConstraint(C::FixedColumnCount);
                     g.SetConstraintCount(3);
                     g.SetSpacing({10, 20});
                     g.SetPadding({5, 5, 3, 3});
                   },
                   10 + 330 - 10,
                   10 + 330 - 10,
                   6 + 360 - 20},
          SizeCase{"FixedRows",
                   {600, 200},
                   5,
                   [](UiGridLayout& g) { g.SetConstraint(C::FixedRowCount); },
                   300,
                   300,
                   200},
          // Minimum one column, preferred ceil(sqrt 5) = 3; rows from the 3 columns that fit.
          SizeCase{"FlexibleFromTheWidth",
                   {350, 200},
                   5,
                   [](UiGridLayout& g) { g.FlexibleSize = false; },
                   100,
                   300,
                   200},
          // (350 - 50 + 10 + 0.001) / 110 fits 2 columns, so 3 rows.
          SizeCase{"FlexibleFromTheWidthInsidePadding",
                   {350, 200},
                   5,
                   [](UiGridLayout& g) {
                     // The minimum is one column, 50 + 100 = 150, and the preferred width is for
                     // three, 50 + 330 - 10 = 370. The height uses neither: it comes from the 2
                     // columns that fit, so 3 rows give 330 - 10 = 320.
                     g.FlexibleSize = false;
                     g.SetSpacing({10, 10});
                     g.SetPadding({30, 20, 0, 0});
                   },
                   50 + 100,
                   50 + 330 - 10,
                   330 - 10},
          // A zero-width cell fits without end: every child in one row.
          SizeCase{"FlexibleWithZeroWidthCells",
                   {350, 200},
                   5,
                   [](UiGridLayout& g) {
                     // With no spacing either, the step from one column to the next is 0, so
                     // dividing the width by it has no usable result and the case needs its own
                     // branch.
                     g.FlexibleSize = false;
                     g.SetCellSize({0, 100});
                   },
                   0,
                   0,
                   100},
          // 3 children over 5000 rows: ceil(3 / 5000 - 0.001) is 0 columns, so the recorded
          // width is the padding alone; only the placement needs at least one line.
          SizeCase{"MoreRowsThanChildren",
                   {600, 200},
                   3,
                   [](UiGridLayout& g) {
                     // 3 / 5000 is 0.0006, less than the 0.001 taken off before rounding up, hence
                     // 0 columns. The height still counts all 5000 rows, not just the rows that
                     // children would fill.
                     g.SetConstraint(C::FixedRowCount);
                     g.SetConstraintCount(5000);
                     g.SetPadding({4, 4, 0, 0});
                   },
                   8,
                   8,
                   5000 * 100},
          // No columns take only the padding, never a negative gap.
          SizeCase{"NoChildren",
                   {600, 200},
                   0,
                   [](UiGridLayout& g) {
                     // The row count does not depend on the children here: the default 2 rows give
                     // 8 + 2 * 110 - 10 = 218 even for an empty grid.
                     g.SetSpacing({10, 10});
                     g.SetPadding({4, 4, 4, 4});
                   },
                   8,
                   8,
                   8 + 220 - 10}};
}

// The case's name becomes part of the test's name, so names must be unique within the list and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, GridSizeTest, ::testing::ValuesIn(SizeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Expected rectangles are relative to the panel's top-left corner with y growing downwards, the
// same form that Cell() returns.
struct PlacementCase {
  const char* name;
  Vec2 panel;
  int children;
  Configure configure;
  std::vector<SDL_FRect> cells;  // every child's place, in child order
};

class GridPlacementTest : public GridTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(GridPlacementTest, PlacesEveryChild) {
  const PlacementCase& c = GetParam();
  Build(c.panel, c.children, c.configure);
  Frame();
  // Stops the test before the loop if a case lists too many or too few rectangles, since the loop
  // indexes the children by the length of that list.
  ASSERT_EQ(c.cells.size(), children_.size());
  for (size_t i = 0; i < c.cells.size(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i));
    const SDL_FRect actual = Cell(i);
    // The tolerance is needed because several cases divide by three, and 350 / 3 has no exact
    // float value.
    EXPECT_NEAR(actual.x, c.cells[i].x, 1e-3);
    EXPECT_NEAR(actual.y, c.cells[i].y, 1e-3);
    EXPECT_NEAR(actual.w, c.cells[i].w, 1e-3);
    EXPECT_NEAR(actual.h, c.cells[i].h, 1e-3);
  }
}

using Corner = UiGridLayout::Corner;

// Seven children in three columns leave one child alone in the third row, so each corner gives a
// different picture. From the upper left, child i sits in column i % 3 and row i / 3. A right
// corner mirrors the column and a lower one the row, which puts child 6 at (0, 200), (400, 200),
// (0, 0) or (400, 0).
Configure SevenInThreeColumns(Corner corner) {
  // The corner is captured by value because the function runs later, inside Build(), when this
  // parameter no longer exists.
  return [corner](UiGridLayout& g) {
    g.SetConstraint(C::FixedColumnCount);
    g.SetConstraintCount(3);
    g.SetStartCorner(corner);
  };
}

// Widths are always stretched: the panel's width less the gaps, divided by the columns. Heights
// are stretched the same way over the rows while FlexibleSize is on, and equal the set cell height
// when it is off.
std::vector<PlacementCase> PlacementCases() {
  return {
      PlacementCase{"Defaults",
                    {600, 200},
                    6,
                    {},
                    {{0, 0, 200, 100},
                     {200, 0, 200, 100},
                     {400, 0, 200, 100},
                     {0, 100, 200, 100},
                     {200, 100, 200, 100},
                     {400, 100, 200, 100}}},
      PlacementCase{"ThreeColumnsUpperLeft",
                    {600, 300},
                    7,
                    SevenInThreeColumns(Corner::UpperLeft),
                    {{0, 0, 200, 100},
                     {200, 0, 200, 100},
                     {400, 0, 200, 100},
                     {0, 100, 200, 100},
                     {200, 100, 200, 100},
                     {400, 100, 200, 100},
                     {0, 200, 200, 100}}},
      PlacementCase{"ThreeColumnsUpperRight",
                    {600, 300},
                    7,
                    SevenInThreeColumns(Corner::UpperRight),
                    {{400, 0, 200, 100},
                     {200, 0, 200, 100},
                     {0, 0, 200, 100},
                     {400, 100, 200, 100},
                     {200, 100, 200, 100},
                     {0, 100, 200, 100},
                     {400, 200, 200, 100}}},
      PlacementCase{"ThreeColumnsLowerLeft",
                    {600, 300},
                    7,
                    SevenInThreeColumns(Corner::LowerLeft),
                    {{0, 200, 200, 100},
                     {200, 200, 200, 100},
                     {400, 200, 200, 100},
                     {0, 100, 200, 100},
                     {200, 100, 200, 100},
                     {400, 100, 200, 100},
                     {0, 0, 200, 100}}},
      PlacementCase{"ThreeColumnsLowerRight",
                    {600, 300},
                    7,
                    SevenInThreeColumns(Corner::LowerRight),
                    {{400, 200, 200, 100},
                     {200, 200, 200, 100},
                     {0, 200, 200, 100},
                     {400, 100, 200, 100},
                     {200, 100, 200, 100},
                     {0, 100, 200, 100},
                     {400, 0, 200, 100}}},
      // Down the columns: two rows, ceil(5 / 2) = 3 columns.
      PlacementCase{"TwoRowsVerticalAxis",
                    {600, 200},
                    5,
                    [](UiGridLayout& g) {
                      // The count stays at its default of 2. On the vertical axis child i goes to
                      // row i % 2 and column i / 2, so child 3 lands at (200, 100) and child 4
                      // starts the third column.
                      g.SetConstraint(C::FixedRowCount);
                      g.SetStartAxis(UiGridLayout::Axis::Vertical);
                    },
                    {{0, 0, 200, 100},
                     {0, 100, 200, 100},
                     {200, 0, 200, 100},
                     {200, 100, 200, 100},
                     {400, 0, 200, 100}}},
      // The gaps come out of the stretched cells: (620 - 20) / 3 by (220 -
      // 20) / 2.
      PlacementCase{"Spacing",
                    {620, 220},
                    4,
                    [](UiGridLayout& g) {
                      // Four children in 3 columns make 2 rows. Cells come out at 200 x 100, so
                      // the steps are 200 + 10 = 210 across and 100 + 20 = 120 down.
                      g.SetConstraint(C::FixedColumnCount);
                      g.SetConstraintCount(3);
                      g.SetSpacing({10, 20});
                    },
                    {{0, 0, 200, 100}, {210, 0, 200, 100}, {420, 0, 200, 100}, {0, 120, 200, 100}}},
      // The padding moves the block but does not narrow the cells.
      PlacementCase{
          "PaddingShiftsTheStart",
          {600, 200},
          4,
          [](UiGridLayout& g) {
            // The order is left, right, top, bottom. Cells keep 600 / 2 = 300 by 200 / 2 = 100 and
            // merely start at (10, 5).
            g.SetPadding({10, 0, 5, 0});
          },
          {{10, 5, 300, 100}, {310, 5, 300, 100}, {10, 105, 300, 100}, {310, 105, 300, 100}}},
      // The block of set cells (200 x 100) is centred; widths still stretch,
      // heights keep the cell height.
      PlacementCase{
          "CentredFixedHeights",
          {600, 200},
          4,
          [](UiGridLayout& g) {
            // Alignment is worked out from the set cell size: (600 - 200) / 2 = 200 and (200 -
            // 100) / 2 = 50 give the first corner. The columns then step by the stretched width of
            // 300, which puts the second one at 500.
            g.FlexibleSize = false;
            g.SetConstraint(C::FixedColumnCount);
            g.SetCellSize({100, 50});
            g.SetChildAlignment(engine::TextAnchor::kMiddleCenter);
          },
          {{200, 50, 300, 50}, {500, 50, 300, 50}, {200, 100, 300, 50}, {500, 100, 300, 50}}},
      // 3 columns of 100 fit in 350; rows of 40 keep their height.
      PlacementCase{"FlexibleFromTheWidth",
                    {350, 200},
                    5,
                    [](UiGridLayout& g) {
                      // The set width of 100 only decides how many columns fit. The three columns
                      // then share the whole 350, about 116.67 each.
                      g.FlexibleSize = false;
                      g.SetCellSize({100, 40});
                    },
                    {{0, 0, 350.0f / 3, 40},
                     {350.0f / 3, 0, 350.0f / 3, 40},
                     {700.0f / 3, 0, 350.0f / 3, 40},
                     {0, 40, 350.0f / 3, 40},
                     {350.0f / 3, 40, 350.0f / 3, 40}}},
      PlacementCase{"FlexibleWithZeroWidthCells",
                    {600, 200},
                    3,
                    [](UiGridLayout& g) {
                      // All three children share one row, so the width of 0 is replaced by 600 / 3
                      // = 200, while the height of 50 is kept.
                      g.FlexibleSize = false;
                      g.SetCellSize({0, 50});
                    },
                    {{0, 0, 200, 50}, {200, 0, 200, 50}, {400, 0, 200, 50}}},
      // Cells that overlap by their spacing still count as fitting without end.
      PlacementCase{"FlexibleWithNegativeCellPitch",
                    {600, 200},
                    3,
                    [](UiGridLayout& g) {
                      g.FlexibleSize = false;
                      g.SetCellSize({0, 50});
                      // Two gaps of -10 add 20 to the width to share: 620 / 3 per cell. The step
                      // is 620 / 3 - 10 = 590 / 3, and the third cell ends at 1800 / 3 = 600, the
                      // panel's right edge.
                      g.SetSpacing({-10, 0});
                    },
                    {{0, 0, 620.0f / 3, 50},
                     {590.0f / 3, 0, 620.0f / 3, 50},
                     {1180.0f / 3, 0, 620.0f / 3, 50}}},
      // 2 / 5000 - 0.001 rounds up to 0 columns; a child still needs one.
      PlacementCase{"RowCountFarAboveTheChildren",
                    {600, 200},
                    2,
                    [](UiGridLayout& g) {
                      // The rows used for stretching are limited to those the children fill: 2
                      // children in one column make 200 / 2 = 100 each, not 200 / 5000.
                      g.SetConstraint(C::FixedRowCount);
                      g.SetConstraintCount(5000);
                    },
                    {{0, 0, 600, 100}, {0, 100, 600, 100}}},
      PlacementCase{"SingleChildFillsThePanel",
                    {600, 200},
                    1,
                    [](UiGridLayout& g) { g.SetConstraintCount(1); },
                    {{0, 0, 600, 200}}}};
}

INSTANTIATE_TEST_SUITE_P(Cases, GridPlacementTest, ::testing::ValuesIn(PlacementCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// No setter is called between the two passes, so the arrival of children alone has to bring about
// the new layout.
TEST_F(GridTest, RelaysWhenChildrenComeAndGo) {
  Build({600, 200}, 4);
  // An ignored child takes no cell, so children 0, 2 and 3 fill the grid as if they were
  // neighbours, though Cell() still counts child 1.
  children_[1]->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  Frame();
  // Three laid-out children in 2 rows: 2 columns of 300.
  EXPECT_FLOAT_EQ(Cell(2).x, 300);
  // Child 3 is the third one laid out, so it opens the second row.
  EXPECT_FLOAT_EQ(Cell(3).y, 100);
  EXPECT_FLOAT_EQ(Cell(3).w, 300);

  AddChild();
  AddChild();
  Frame();
  // Five now, 3 columns of 200: the last one is the second of the second row.
  EXPECT_FLOAT_EQ(Cell(5).x, 200);
  // Children 0, 2 and 3 now fill the first row, and 4 and 5 begin the second.
  EXPECT_FLOAT_EQ(Cell(5).y, 100);
  EXPECT_FLOAT_EQ(Cell(5).w, 200);
}

TEST_F(GridTest, NoChildrenLeavesNothingToPlace) {
  Build({600, 200}, 0);
  Frame();
  // A pass over an empty grid still has to finish and clear the mark, or the grid would ask for a
  // new layout every frame.
  EXPECT_TRUE(grid_->rectChildren().empty());
  EXPECT_FALSE(grid_->dirty());
  // A child that arrives later is laid out by the next pass; one child makes one row of
  // one column, whatever the row count.
  AddChild();
  Frame();
  // The count is still 2, but a single child fills only one row, so it gets the full height of 200
  // instead of half.
  EXPECT_FLOAT_EQ(Cell(0).w, 600);
  EXPECT_FLOAT_EQ(Cell(0).h, 200);
}

}  // namespace
}  // namespace game
