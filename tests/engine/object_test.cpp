/*
 * Pins the rules of the engine's object tree: when hooks run, when routines and repeating calls
 * end, what survives a removal or a change of scene, how rays pick a node and how list rows are
 * reused. Tests add objects to the rig's scene, then let frames pass with Step or seconds with
 * Advance. A Ref turns null when its object goes, which is how they observe a removal.
 */
#include "rig/client_rig.h"

#include "engine/space/camera.h"
#include "engine/ui/list.h"

namespace {

using namespace engine;
using Engine = Tessaryne::ClientRig;

// Writes its hooks into a list it only refers to, so the list must outlive it and can still be
// read after the removal.
struct Witness : Object {
    explicit Witness(QStringList& seen) : seen(seen) {}
    void OnStart() override { seen << "start"; }
    void OnShown() override { seen << "shown"; }
    void OnHidden() override { seen << "hidden"; }
    void OnRemoved() override { seen << "removed"; }
    QStringList& seen;
};

// Counts once before its first wait, so starting it already gives 1. The counter is held by
// reference and must outlive the routine.
Routine Count(int& count) {
    for (;;) {
        ++count;
        co_await Seconds(1);
    }
}

TEST_F(Engine, HooksFollowVisibilityThroughTheTree) {
    QStringList seen;
    Object& parent = world.Scene().Add<Object>();
    // The child is added under a hidden parent, so the first Step records nothing; start comes
    // only after the first showing. The second Remove further down must add no entries.
    parent.Hide();
    const Ref<Witness> child = &parent.Add<Witness>(seen);
    Step();
    parent.Show();
    Step();
    Step();
    parent.Remove();
    parent.Remove();
    EXPECT_FALSE(child);
    EXPECT_EQ(seen.join(' '), "shown start hidden removed");
}

TEST_F(Engine, RoutinesEndWhenHiddenButRepeatingCallsGoOn) {
    int resumed = 0, repeated = 0;
    Object& owner = world.Scene().Add<Object>();
    RoutineHandle routine = owner.Run(Count(resumed));
    owner.Repeat(1, 1, [&] { ++repeated; });
    EXPECT_EQ(resumed, 1);
    Advance(1);
    // Hiding ends the routine for good: the Show in between does not revive it. The repeating call
    // goes on while hidden and reaches 1 + 2 = 3.
    owner.Hide();
    owner.Show();
    owner.Hide();
    Advance(2);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(repeated, 3);
    routine.Stop();

    owner.Show();
    owner.After(nextFrame, [&] { owner.Remove(); });
    Advance(2);
    EXPECT_EQ(repeated, 3);
}

TEST_F(Engine, ScenesChangeBetweenFramesAndSpareKeptObjects) {
    const Ref<Object> kept = &world.Kept().Add<Object>(), passing = &world.Scene().Add<Object>();
    world.DefineScene(4, [](Object&) {});
    world.LoadScene(4);
    // LoadScene does not replace the scene at once; the old objects live until the Step.
    EXPECT_TRUE(passing);
    Step();
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.SceneIndex(), 4);
}

TEST_F(Engine, ARigOutlivesItsParentWhereItStood) {
    Node& planet = world.Scene().Add<Node>();
    // Half scale turns the rig's offset of 4 into 2, and the quarter turn about y lays it along x:
    // 10 + 2 = 12. The rig must still be at that place when its parent is gone.
    planet.local = {{10, 0, 0}, Euler({0, 90, 0}), Uniform(0.5f)};
    const Ref<Node> rig = &planet.Add<Node>();
    rig->outlivesParent = true;
    rig->local.position = {0, 0, 4};
    planet.Remove();
    Step();
    ASSERT_TRUE(rig);
    EXPECT_LT(rig->Position().distanceToPoint({12, 0, 0}), 1e-4);
    EXPECT_LT((Euler({90, 0, 0}) * forward).distanceToPoint(-up), 1e-4);
    EXPECT_NEAR(Angles(Euler({-10, 0, 0})).x(), 350, 1e-2);
}

TEST_F(Engine, RaysHitTheNearestVisibleColliderOnTheirLayers) {
    const Camera& camera = world.Scene().Add<Camera>();
    std::vector<Node*> balls;
    for (const int layer : {1, 2, 3}) {
        balls.push_back(&world.Scene().Add<Node>());
        // The centres lie on one line through the camera at the origin, about 10, 20 and 31 units
        // away. With the first hidden the ray meets the second, and a ray of length 15 ends before
        // it.
        balls.back()->local.position = QVector3D(1, 2, 10) * float(layer);
        balls.back()->collider = Uniform(1);
        balls.back()->layer = layer;
    }
    const QVector3D seen = camera.Project(balls[0]->Position());
    const Ray ray = camera.RayThrough({seen.x() * 1920, seen.y() * 1080});
    balls[0]->Hide();
    EXPECT_EQ(RayCast(ray, 100)->node, balls[1]);
    EXPECT_EQ(RayCast(ray, 100, LayerMask(3))->node, balls[2]);
    EXPECT_FALSE(RayCast(ray, 15));
}

TEST_F(Engine, AReusedRowShowsNothingOfItsLastUse) {
    struct Row : ui::Group {
        Row() { mark.Hide(); }
        ui::Label name{this, "name", "new"};
        ui::Image mark{this, "mark"};
    };
    auto& list = world.Scene().Add<ui::List<Row>>(nullptr, "list");
    Row& row = list.Add();
    row.name.SetText("used");
    row.name.SetColor(Qt::red);
    row.mark.Show();
    // Cleared rows are kept as spares, so the reference stays valid and the next Add returns the
    // same object.
    list.Clear();

    EXPECT_EQ(&list.Add(), &row);
    EXPECT_TRUE(row.Visible());
    EXPECT_EQ(row.name.Text(), "new");
    EXPECT_FALSE(row.name.Tinted());
    EXPECT_FALSE(row.mark.Shown());
    EXPECT_EQ(list.At(1), nullptr);
}

TEST_F(Engine, ARefilledRowStartsAsMadeAndTellsOnlyWhatDiffers) {
    struct Row : ui::Group {
        Row() { mark.Hide(); }
        ui::Label name{this, "name", "new"};
        ui::Image mark{this, "mark"};
    };
    auto& list = world.Scene().Add<ui::List<Row>>(nullptr, "list");
    const auto fill = [&](int index, const QString& name, bool marked) {
        return &list.Refill(index, [&](Row& row) {
            row.name.SetText(name);
            row.mark.SetShown(marked);
        });
    };
    Row* first = fill(0, "Ada", true);
    const Row* second = fill(1, "Bo", false);
    EXPECT_EQ(second, list.At(1));
    // The signals are connected only after the first fill, so the counters hold just what later
    // refills tell.
    int nameTold = 0, markTold = 0, rowTold = 0;
    QObject::connect(&first->name, &ui::Widget::changed, [&] { ++nameTold; });
    QObject::connect(&first->mark, &ui::Widget::changed, [&] { ++markTold; });
    QObject::connect(first, &ui::Widget::changed, [&] { ++rowTold; });

    // The same again: the row passes through its state as made, and nothing is told.
    EXPECT_EQ(fill(0, "Ada", true), first);
    EXPECT_EQ(nameTold + markTold + rowTold, 0);
    EXPECT_TRUE(first->mark.Visible());

    // A new name is told once; what the fill leaves alone goes back to its state as made, and is told too.
    list.Refill(0, [](Row& row) { row.name.SetText("Cy"); });
    EXPECT_EQ(nameTold, 1);
    EXPECT_EQ(markTold, 1);
    EXPECT_EQ(rowTold, 0);
    EXPECT_FALSE(first->mark.Shown());
    // A refill must not leave the label's signals blocked, or later changes would go untold.
    EXPECT_FALSE(first->name.signalsBlocked());

    // Past the end a row is appended; a list that was cleared starts again from its spares.
    const Row* third = fill(5, "Di", false);
    EXPECT_EQ(third, list.At(2));
    list.Clear();
    EXPECT_EQ(fill(0, "Ed", false), first);
    EXPECT_EQ(list.Size(), 1);
}

} // namespace
