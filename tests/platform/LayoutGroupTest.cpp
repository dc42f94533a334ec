/*
 * Checks where layout groups put their children and how large they make them, against positions
 * worked out by hand. Each test builds a small tree of rectangles, then either forces a rebuild at
 * once or runs a frame, whose layout phase does the same work. Positions are local and refer to
 * the child's pivot, so the expected numbers depend on the pivots of both parent and child. Later
 * tests cover when a layout happens and how nested groups size each other.
 */
#include <gtest/gtest.h>

#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace platform;

namespace {

// Gives each test a fresh runtime with the layout pass connected to its frames.
class Layout : public ::testing::Test {
  protected:
    void SetUp() override {
        RuntimeOptions o;
        o.logToStderr = false;
        runtime = std::make_unique<Runtime>(o);
        // Without this hook a frame would have no layout pass from this fixture, and the tests
        // that rely on frames would see children stay where they were created.
        runtime->setLayoutPass([this] { LayoutRebuilder::runLayoutPass(*runtime); });
    }
    SceneObject* rect(const char* name, SceneObject* parent, Vec2 size) {
        SceneObject* o = createObject(name, parent);
        o->addComponent<RectTransform>()->size = size;
        return o;
    }
    // Drops the depth so that positions compare directly with the expected pairs.
    static Vec2 pos(SceneObject* o) { return Vec2{o->localPosition().x, o->localPosition().y}; }
    std::unique_ptr<Runtime> runtime;
};

} // namespace

TEST_F(Layout, HorizontalRowPlacesActiveChildrenInSiblingOrder) {
    struct Case {
        TextAnchor alignment;
        Vec2 a, b, d; // centres of the three active children
    } cases[] = {
        // Row 300 x 50 centred on its pivot; children 50x20, 30x40, 20x20 with spacing 10 and 5 padding left.
        {TextAnchor::UpperLeft, {-120, 15}, {-70, 5}, {-35, 15}},
        {TextAnchor::MiddleCenter, {-35, 0}, {15, 0}, {50, 0}},
        {TextAnchor::LowerRight, {50, -15}, {100, -5}, {135, -15}},
    };
    // The row spans -150 to 150 across and -25 to 25 up. For UpperLeft, A starts at -145, so its
    // centre is -145 + 25 = -120, and its height of 20 puts it at 25 - 10 = 15. The content is 50
    // + 30 + 20 plus two gaps, 120 of the 290 between the paddings; MiddleCenter shifts it by half
    // the free 170 and LowerRight by all of it.
    for (const auto& c : cases) {
        SceneObject* row = rect("Row", nullptr, {300, 50});
        auto* g = row->addComponent<HorizontalLayoutGroup>();
        g->spacing = 10;
        g->padding.left = 5;
        g->padding.right = 5;
        g->childAlignment = c.alignment;
        SceneObject* a = rect("A", row, {50, 20});
        SceneObject* b = rect("B", row, {30, 40});
        rect("C", row, {500, 500})->setActive(false); // inactive children take no room
        SceneObject* d = rect("D", row, {20, 20});
        LayoutRebuilder::forceRebuildLayoutImmediate(row->getComponent<RectTransform>());
        EXPECT_EQ(pos(a), c.a) << static_cast<int>(c.alignment);
        EXPECT_EQ(pos(b), c.b) << static_cast<int>(c.alignment);
        EXPECT_EQ(pos(d), c.d) << static_cast<int>(c.alignment);
        // The preferred width is the content's 120 plus 10 of padding, the height that of the
        // tallest active child. The inactive C would show up in both.
        EXPECT_EQ(g->preferredSize(), Vec2(130, 40));
        row->destroy();
        // Destruction is deferred, so it is carried out here to let the next case start without
        // the old row.
        runtime->flushDestroyed();
    }
}

TEST_F(Layout, VerticalColumnWithControlledAndExpandedSizes) {
    SceneObject* col = rect("Column", nullptr, {200, 300});
    col->getComponent<RectTransform>()->pivot = Vec2{0, 1}; // top-left corner at the origin
    auto* g = col->addComponent<VerticalLayoutGroup>();
    g->spacing = 4;
    // The sides are left, right, top and bottom.
    g->padding = RectOffset{10, 10, 6, 0};
    g->childControlWidth = true;
    g->childForceExpandWidth = true;
    SceneObject* a = rect("A", col, {50, 40});
    SceneObject* b = rect("B", col, {80, 60});
    b->getComponent<RectTransform>()->pivot = Vec2{0, 0};
    LayoutRebuilder::forceRebuildLayoutImmediate(col->getComponent<RectTransform>());
    EXPECT_EQ(a->getComponent<RectTransform>()->size, Vec2(180, 40)); // width stretched, height kept
    // The width is 200 - 10 - 10 = 180, so the centre is at 10 + 90 = 100, and the top padding
    // plus half of A's height gives 6 + 20 = 26 downwards.
    EXPECT_EQ(pos(a), Vec2(100, -26));
    // B starts 6 + 40 + 4 = 50 below the top and is 60 high, so its lower edge is at -110.
    EXPECT_EQ(pos(b), Vec2(10, -110)); // pivot at its lower-left corner
}

TEST_F(Layout, GridFillsRowsFromTheUpperLeft) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        float width;
        int expectedColumns;
        Vec2 fifth; // centre of the fifth child
    } cases[] = {
        {GridLayoutGroup::Constraint::Flexible, 0, 230, 3, {-15, 50}}, // 3 cells of 60 + gaps of 10 fit
        {GridLayoutGroup::Constraint::FixedColumnCount, 2, 230, 2, {-85, -20}},
        {GridLayoutGroup::Constraint::FixedRowCount, 2, 230, 4, {-85, 50}}, // 7 children in 2 rows
    };
    // The grid's upper-left corner is at -115, 150 and cells repeat every 70. With three columns
    // the fifth child is in the second row and second column: -115 + 70 + 30 = -15 and 150 - 70 -
    // 30 = 50. Two fixed rows need four columns for seven children, even though these take 270 of
    // a width of 230.
    for (const auto& c : cases) {
        SceneObject* grid = rect("Grid", nullptr, {c.width, 300});
        auto* g = grid->addComponent<GridLayoutGroup>();
        g->cellSize = {60, 60};
        g->spacing = {10, 10};
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        std::vector<SceneObject*> kids;
        for (int i = 0; i < 7; ++i)
            kids.push_back(rect("Cell", grid, {5, 5}));
        LayoutRebuilder::forceRebuildLayoutImmediate(grid->getComponent<RectTransform>());
        EXPECT_EQ(g->columnsFor(7), c.expectedColumns);
        // The cell size replaces the child's own 5 x 5.
        EXPECT_EQ(kids[0]->getComponent<RectTransform>()->size, Vec2(60, 60));
        EXPECT_EQ(pos(kids[4]), c.fifth) << static_cast<int>(c.constraint);
        grid->destroy();
        runtime->flushDestroyed();
    }
}

TEST_F(Layout, RebuildIsDeferredToTheFrameUnlessForced) {
    SceneObject* row = rect("Row", nullptr, {300, 50});
    // With the left edge at the origin, B's centre is 50 + 25 = 75 beside A and 25 without it.
    row->getComponent<RectTransform>()->pivot = Vec2{0, 0.5f};
    row->addComponent<HorizontalLayoutGroup>();
    SceneObject* a = rect("A", row, {50, 20});
    SceneObject* b = rect("B", row, {50, 20});
    runtime->frame(1.0 / 60);
    EXPECT_EQ(pos(b).x, 75);

    a->setActive(false);
    EXPECT_EQ(pos(b).x, 75) << "nothing moves before the layout phase";
    LayoutRebuilder::forceRebuildLayoutImmediate(row->getComponent<RectTransform>());
    EXPECT_EQ(pos(b).x, 25) << "a forced rebuild lays out at once";

    a->setActive(true);
    runtime->frame(1.0 / 60);
    EXPECT_EQ(pos(b).x, 75) << "the frame's layout phase catches up";

    // The group is switched off before A is hidden, so a pass that still arranged the row would
    // move B to 25.
    row->getComponent<HorizontalLayoutGroup>()->setEnabled(false);
    a->setActive(false);
    runtime->frame(1.0 / 60);
    EXPECT_EQ(pos(b).x, 75) << "a switched-off group leaves its children alone";
}

// The frame's pass skips branches with nothing to lay out; a group that arrives in such a branch after a
// pass (added there, or moved there with its row) is laid out by the next one.
TEST_F(Layout, GroupArrivingInABranchThatHadNothingToLayOutIsArrangedByTheNextFrame) {
    SceneObject* screen = rect("Screen", nullptr, {540, 960});
    SceneObject* list = rect("List", screen, {300, 50});
    SceneObject* elsewhere = rect("Elsewhere", nullptr, {540, 960});
    // This frame has to run before the groups arrive, otherwise the pass would meet both branches
    // for the first time and have nothing remembered about them.
    runtime->frame(1.0 / 60); // both branches seen without any group

    SceneObject* added = rect("Added", list, {300, 50});
    added->getComponent<RectTransform>()->pivot = Vec2{0, 0.5f};
    added->addComponent<HorizontalLayoutGroup>();
    rect("A", added, {50, 20});
    SceneObject* b = rect("B", added, {50, 20});
    runtime->frame(1.0 / 60);
    EXPECT_EQ(pos(b).x, 75) << "a group added to a branch";

    SceneObject* moved = rect("Moved", nullptr, {300, 50});
    moved->getComponent<RectTransform>()->pivot = Vec2{0, 0.5f};
    // The group starts switched off so that the next frame leaves the row unarranged. B's
    // counterpart D can then reach 75 only after the move.
    moved->addComponent<HorizontalLayoutGroup>()->setEnabled(false);
    rect("C", moved, {50, 20});
    SceneObject* d = rect("D", moved, {50, 20});
    runtime->frame(1.0 / 60);
    moved->getComponent<HorizontalLayoutGroup>()->setEnabled(true);
    moved->setParent(elsewhere, false);
    runtime->frame(1.0 / 60);
    EXPECT_EQ(pos(d).x, 75) << "a row moved into a branch";
}

TEST_F(Layout, FitterSizesToNestedGroups) {
    // A list whose height follows its rows, each row a horizontal group fitted to its children.
    SceneObject* list = rect("List", nullptr, {200, 10});
    // With the pivot at the top edge the list grows downwards, and row positions count from a
    // fixed top.
    list->getComponent<RectTransform>()->pivot = Vec2{0.5f, 1};
    auto* v = list->addComponent<VerticalLayoutGroup>();
    v->spacing = 5;
    list->addComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = rect("Row", list, {10, 10});
        row->addComponent<HorizontalLayoutGroup>()->spacing = 2;
        auto* f = row->addComponent<ContentSizeFitter>();
        f->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        f->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        rect("Icon", row, {30, 30});
        // The labels are 20, 30 and 40 high beside icons of 30, so the rows become 30, 30 and 40
        // high.
        rect("Label", row, {60, 20 + 10.0f * i});
    }
    // One frame has to settle both levels: the list's height can be right only if the rows were
    // sized first.
    runtime->frame(1.0 / 60);
    auto* first = list->getChild(0)->getComponent<RectTransform>();
    // Icon, gap and label make 30 + 2 + 60 = 92.
    EXPECT_EQ(first->size, Vec2(92, 30));
    EXPECT_EQ(list->getComponent<RectTransform>()->size.y, 30 + 30 + 40 + 2 * 5);
    // The third row starts 70 below the top, and half its height of 40 puts its centre at -90.
    EXPECT_EQ(pos(list->getChild(2)).y, -(30 + 5 + 30 + 5) - 20.0f);
}
