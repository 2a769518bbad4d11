/*
 * Tests physics queries, trigger events and rigid bodies on small scenes written as text. Queries
 * are asked directly and answer for the scene as it stands, even right after a change, while
 * events and motion need time to be played. A listener component put into the scenes logs what it
 * is told, and tests empty its log between steps to see only what is new. Numbers expected in the
 * queries follow from the positions and sizes in the shared scene texts.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Listeners.h"
#include "engine/physics/MeshSource.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Logs entering and leaving by name, in order, but only counts stays, as they repeat for as long
// as a touch lasts. Triggers and contacts share the log and the count.
class Witness : public Component, public TriggerListener, public ContactListener {
public:
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Owner().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Owner().Name()); }
    void OnContactEnter(const Contact& contact) override {
        events.push_back("hit " + contact.other.Name());
        // Keeps the speed of the first impact; later bounces leave it alone.
        if (firstSpeed == 0) firstSpeed = Length(contact.relativeVelocity);
    }
    void OnContactStay(const Contact&) override { ++stays; }
    // Hands over the log and leaves it empty, so the next check sees only newer events.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    int stays = 0;
    float firstSpeed = 0;
};

/// A square metre of floor, facing up.
class Sheet : public Component, public MeshSource {
public:
    void AppendTriangles(std::vector<Vec3>& corners) override {
        // The corners are added after those already there. Their order sets the front: the edges
        // (0, 0, 1) and (1, 0, 1) have the cross product (0, 1, 0), which is up.
        corners.insert(corners.end(), {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}});
    }
};

// Makes the two components above known to the run, so that scene text can name them.
struct PhysicsRun : TestRun {
    explicit PhysicsRun(const std::string& scene) : TestRun(scene, {}, TypesWith<Witness, Sheet>()) {}
};

const std::string kFloor = R"(
- { name: Floor, position: [0, -0.5, 0], BoxCollider: { size: [200, 1, 200] } }
)";

// Turns a miss into a word, so a failed check prints a name and an empty hit is not dereferenced.
std::string NameOf(const std::optional<RayHit>& hit) { return hit ? hit->object->Name() : "nothing"; }

// Seen from the origin along z, Unseen starts at 1.5, Zone at 3.5 and Ball, with its radius
// doubled to 0.5, at 5.5. The turn lays the two shelves along z, from 7.5 to 8.5 and from 9.5 to
// 10.5. Post stands beside the line, and Around encloses the origin.
constexpr const char* kRow = R"(
- { name: Around, BoxCollider: {} }
- { name: Unseen, layer: IgnoreRaycast, position: [0, 0, 2], BoxCollider: {} }
- { name: Zone, position: [0, 0, 4], BoxCollider: { isTrigger: true } }
- { name: Ball, layer: Items, position: [0, 0, 6], scale: [2, 2, 2], SphereCollider: { radius: 0.25 } }
- name: Shelves
  position: [0, 0, 9]
  rotation: [0, 90, 0]
  BoxesCollider: { boxes: [{ center: [-1, 0, 0] }, { center: [1, 0, 0] }] }
- { name: Post, position: [1, 0, 3], CapsuleCollider: { radius: 0.2 } }
)";

TEST(PhysicsQueries, RaysHonourLayersAndTriggersAndIgnoreWhatTheyStartIn) {
    PhysicsRun run(kRow);
    EXPECT_EQ(NameOf(Physics::Raycast({}, kForward)), "Zone");
    EXPECT_EQ(NameOf(Physics::Raycast({}, kForward, kInfinity, LayerMask::All())), "Unseen");
    // The reach is in metres whatever the direction's length: 3.4 falls short of Zone at 3.5.
    EXPECT_EQ(NameOf(Physics::Raycast({}, kForward * 9.f, 3.4f)), "nothing");
    // A direction of zero length finds nothing.
    EXPECT_EQ(NameOf(Physics::Raycast({}, {})), "nothing");
    // The line starts inside Ball, which is therefore passed over.
    EXPECT_EQ(NameOf(Physics::Linecast({0, 0, 6}, {0, 0, 8})), "Shelves");

    const auto ball = Physics::Raycast({}, kForward, kInfinity, Physics::kDefaultLayers, Triggers::Ignore);
    ASSERT_EQ(NameOf(ball), "Ball");
    EXPECT_THAT(ball->point, IsNear(Vec3(0, 0, 5.5f), 1e-3f));
    EXPECT_THAT(ball->normal, IsNear(-kForward, 1e-3f));

    std::vector<RayHit> hits;
    Physics::RaycastAll(hits, {}, kForward);
    // Zone, Ball and Shelves: a collider made of several boxes counts once, at its nearest hit,
    // though the ray crosses both shelves.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(NameOf(hits[2]), "Shelves");
    EXPECT_NEAR(hits[2].distance, 7.5f, 1e-4f);
}

TEST(PhysicsQueries, VolumesFindWhatTheyTouchAndSeeChangesAtOnce) {
    PhysicsRun run(kRow);
    // The wide sphere touches Post when its centre is at 3 - sqrt(1.1² - 1²), about 2.54, just
    // before it would touch Zone at 3.5 - 0.9 = 2.6.
    EXPECT_EQ(NameOf(Physics::SphereCast({}, 0.9f, kForward)), "Post");
    // The distance is how far the centre travels: 3.5 - 0.3 = 3.2.
    EXPECT_NEAR(Physics::SphereCast({}, 0.3f, kForward)->distance, 3.2f, 1e-3f);

    std::vector<Collider*> found;
    // The sphere fits in the gap between the shelves, so their common bounds must not count as a
    // touch.
    Physics::OverlapSphere(found, {0, 0, 9}, 0.4f);
    EXPECT_THAT(found, IsEmpty());
    Physics::OverlapSphere(found, {0, 0, 9}, 2.6f);
    EXPECT_THAT(found, ElementsAre(&run.Get<Collider>("Ball"), &run.Get<Collider>("Shelves")));

    // No frame is played between moving Post and asking again. The list still holds the last
    // result, which the query has to replace.
    run["Post"].SetPosition({0, 0, 4});
    Physics::OverlapBox(found, run.Get<Collider>("Zone").WorldBounds());
    EXPECT_THAT(found, ElementsAre(&run.Get<Collider>("Zone"), &run.Get<Collider>("Post")));
    run["Zone"].SetActive(false);
    EXPECT_EQ(NameOf(Physics::Raycast({}, kForward)), "Post");
}

TEST(PhysicsQueries, SeparationIsTheGapBetweenTwoCollidersUpToWhereItStopsLooking) {
    PhysicsRun run(kRow);
    const Collider &ball = run.Get<Collider>("Ball"), &shelves = run.Get<Collider>("Shelves");
    EXPECT_NEAR(Physics::Separation(ball, shelves, 2), 1, 1e-3f) << "from the ball's front to the nearer shelf";
    // The true gap is 1 m, beyond the limit, so the limit itself comes back.
    EXPECT_EQ(Physics::Separation(ball, shelves, 0.5f), 0.5f);
    run["Post"].SetPosition({0.5f, 0, 0});
    // Post's near edge is at x 0.3 and the box's side at 0.5; overlap counts as negative.
    EXPECT_NEAR(Physics::Separation(run.Get<Collider>("Post"), run.Get<Collider>("Around"), 1), -0.2f, 1e-3f)
        << "half the post stands in the box";
    run["Ball"].SetActive(false);
    // A collider that is switched off counts as out of reach and gives the limit.
    EXPECT_EQ(Physics::Separation(ball, shelves, 2), 2);
}

TEST(PhysicsQueries, TrianglesFaceOutward) {
    PhysicsRun run(kRow);
    for (const char* name : {"Around", "Ball", "Post"}) {
        std::vector<Vec3> corners;
        run.Get<Collider>(name).AppendWorldTriangles(corners);
        // A box alone needs 12 triangles, or 36 corners.
        ASSERT_GE(corners.size(), 36u);
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // The shapes are convex and centred on their objects, so an outward normal points the
            // same way as the line from the centre to a corner.
            EXPECT_GT(glm::dot(normal, corners[i] - run[name].Position()), 0) << name;
        }
    }
}

TEST(PhysicsQueries, AMeshStopsRaysFromItsFrontAndHoldsBodies) {
    PhysicsRun run(R"(
- { name: Sheet, scale: [4, 1, 4], MeshCollider: {}, Sheet: {} }
- { name: Box, position: [2, 1, 2], BoxCollider: { size: [0.2, 0.2, 0.2] }, Rigidbody: {} }
)");
    EXPECT_EQ(NameOf(Physics::Raycast({3, 1, 3}, -kUp)), "Sheet");
    // The sheet's triangles face up, so a ray from below passes through.
    EXPECT_EQ(NameOf(Physics::Raycast({3, -1, 3}, kUp)), "nothing");
    run.Play(2);
    EXPECT_NEAR(run["Box"].Position().y, 0.1f, 0.01f);
}

TEST(PhysicsQueries, ABoxThatFitsItsModelTakesInAllOfItAndNeverLess) {
    // The sheet runs from 0 to 1 on x and z, scaled by 2; the boxes are far smaller, and the second one reaches below.
    PhysicsRun run(R"(
- { name: Fitted, scale: [2, 1, 2], BoxCollider: { size: [0.1, 0.1, 0.1], fitsModel: true }, Sheet: {} }
- { name: Deep, position: [5, 0, 0], BoxCollider: { center: [0.5, -1, 0.5], size: [0.1, 1, 0.1], fitsModel: true }, Sheet: {} }
- { name: Unfitted, position: [10, 0, 0], BoxCollider: { size: [0.1, 0.1, 0.1] }, Sheet: {} }
)");
    EXPECT_EQ(NameOf(Physics::Raycast({1.9f, 1, 1.9f}, -kUp)), "Fitted") << "the model's far corner";
    EXPECT_EQ(NameOf(Physics::Raycast({-0.2f, 1, 1}, -kUp)), "nothing") << "nothing beyond the model";
    EXPECT_EQ(NameOf(Physics::Raycast({5.5f, -1.4f, -1}, kForward)), "Deep") << "the box below the model stays";
    // Without fitsModel the box keeps its own size, reaching only 0.05 m from x 10, and the ray
    // misses it.
    EXPECT_EQ(NameOf(Physics::Raycast({10.5f, 1, 0.5f}, -kUp)), "nothing");
}

constexpr const char* kZone = R"(
- { name: Zone, BoxCollider: { size: [2, 2, 2], isTrigger: true }, Witness: {} }
- { name: Other Zone, position: [1, 0, 0], BoxCollider: { isTrigger: true, moves: true } }
- { name: Table, BoxCollider: {} }
- name: Mom
  position: [5, 0, 0]
  children: [{ name: Body, CapsuleCollider: {}, Witness: {} }]
)";

TEST(Triggers, ReportWhatMovesButNotScenery) {
    PhysicsRun run(kZone);
    Witness& zone = run.Get<Witness>("Zone");
    run.Play(0.1f);
    // Table and the other zone overlap this one from the start, yet neither is reported: one is
    // scenery, the other a trigger, even though it is marked as moving.
    EXPECT_THAT(zone.Take(), IsEmpty());

    // Only the parent is moved; the child's collider has to follow and count as moving.
    run["Mom"].SetPosition({-1, 0, 0});
    run.Play(0.2f);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Body"));
    // Stays repeat while Body is inside, and the margin allows for where the steps fall.
    EXPECT_NEAR(zone.stays, 10, 1);

    run["Mom"].SetPosition({-50, 0, 0});
    run.Play(0.1f);
    EXPECT_THAT(zone.Take(), ElementsAre("exit Body"));
    EXPECT_THAT(run.Get<Witness>("Body").events, ElementsAre("enter Zone", "exit Zone"));

    // Once the zone itself moves, scenery inside it is reported too.
    run["Zone"].SetPosition({0, 0.1f, 0});
    run.Play(0.1f);
    EXPECT_THAT(zone.Take(), ElementsAre("enter Table"));
}

TEST(Triggers, FollowSwitchesLayersAndDestruction) {
    PhysicsRun run(kZone);
    Witness& zone = run.Get<Witness>("Zone");
    // Makes a change, plays a moment and returns just the events that followed.
    const auto after = [&](auto change) {
        change();
        run.Play(0.1f);
        return zone.Take();
    };
    run.Play(0.1f);
    after([&] { run["Mom"].SetPosition({-1, 0, 0}); });
    // Switches off and on with no frame in between.
    const auto blink = [&](const char* name) {
        run[name].SetActive(false);
        run[name].SetActive(true);
    };
    // A zone switched back on starts afresh and reports Body again, with no exit first. Body
    // blinking through its parent goes unnoticed.
    EXPECT_THAT(after([&] { blink("Zone"); }), ElementsAre("enter Body"));
    EXPECT_THAT(after([&] { blink("Mom"); }), IsEmpty());
    // A layer change alone ends or starts a touch, though nothing has moved.
    EXPECT_THAT(after([&] { run["Body"].SetLayer(3); }), ElementsAre("exit Body"));
    EXPECT_THAT(after([&] { run["Body"].SetLayer(0); }), ElementsAre("enter Body"));
    // Destroying what is inside brings no exit event.
    EXPECT_THAT(after([&] { run["Mom"].Destroy(); }), IsEmpty());
}

TEST(Bodies, FallReportTheirLandingAndSleepUntilTheirSupportGoes) {
    PhysicsRun run(kFloor + R"(
- { name: Shelf, position: [0, 0.95, 0], BoxCollider: { size: [1, 0.1, 1] } }
- name: Hammer
  position: [0, 3, 0]
  Rigidbody: {}
  Witness: {}
  children:
    - { name: Handle, position: [0, 0.05, 0], BoxCollider: { size: [0.3, 0.1, 0.1] } }
    - { name: Head, position: [0.2, 0.05, 0], BoxCollider: { size: [0.1, 0.1, 0.2] } }
)");
    Witness& witness = run.Get<Witness>("Hammer");
    ASSERT_TRUE(run.PlayUntil([&] { return run.Get<Rigidbody>().IsSleeping(); }, 5));
    // The shelf's top is at 1 m and the handle's underside lies at the hammer's origin.
    EXPECT_NEAR(run["Hammer"].Position().y, 1, 0.005f);
    // The colliders belong to the children, but the body's own object hears of the contact.
    EXPECT_EQ(witness.events.front(), "hit Shelf");
    // Falling 2 m gives sqrt(2 * 9.81 * 2), about 6.26 m/s.
    EXPECT_NEAR(witness.firstSpeed, std::sqrt(2 * 9.81f * 2), 0.3f);
    EXPECT_GT(witness.stays, 50);
    EXPECT_EQ(NameOf(Physics::Raycast(run["Head"].Position() + kUp, -kUp)), "Head");

    // The hammer is asleep here, so taking away its support has to wake it.
    run["Shelf"].SetActive(false);
    run.Play(2);
    EXPECT_LT(run["Hammer"].Position().y, 0.21f);
    EXPECT_EQ(witness.events.back(), "hit Floor");
}

TEST(Bodies, ThrownThingsNeverPassThroughThinWalls) {
    for (const char* shape : {"BoxCollider: { size: [0.08, 0.01, 0.03] }", "BoxCollider: { size: [0.05, 0.05, 0.35] }",
                              "SphereCollider: { radius: 0.02 }"}) {
        PhysicsRun run(kFloor + fmt::format(R"(
- {{ name: Pane, position: [0, 5, 2], BoxCollider: {{ size: [100, 10, 0.03] }} }}
- {{ name: Item, Rigidbody: {{}}, {} }}
)",
                                            shape));
        for (int i = 0; i < 40; ++i) {
            run["Item"].SetPose({0, 1, i * 0.013f}, Euler(i * 37.f, i * 91.f, 0));
            // Angle, speed and starting distance change with each throw. The last leaves at 4 + 39
            // * 0.5 = 23.5 m/s and crosses the pane's 3 cm in little more than a millisecond.
            run.Get<Rigidbody>().SetVelocity(Euler(i - 10.f, i - 20.f, 0) * kForward * (4.f + i * 0.5f));
            run.Play(1.5f);
            EXPECT_LT(run["Item"].Position().z, 2) << shape << " throw " << i;
            EXPECT_GT(run["Item"].Position().y, 0) << shape << " throw " << i;
        }
    }
}

TEST(Bodies, ObeyImpulsesDragConstraintsAndGravity) {
    PhysicsRun run(R"(
- { name: Crate, BoxCollider: {}, Rigidbody: { mass: 2, isKinematic: true, drag: 1, freezePosition: [1, 0, 0] } }
)");
    Rigidbody& crate = run.Get<Rigidbody>();
    crate.AddImpulse({4, 0, 4});
    run.Play(0.5f);
    // While kinematic, the crate ignores both the impulse and gravity.
    EXPECT_EQ(run["Crate"].Position(), Vec3(0));

    Physics::SetGravity({});
    crate.SetKinematic(false);
    crate.AddImpulse({4, 0, 4});
    // An impulse of 4 on a mass of 2 gives 2 m/s along z, and the frozen x axis takes none. The
    // earlier impulse was not saved up, or this would be 4.
    EXPECT_THAT(crate.Velocity(), IsNear(Vec3(0, 0, 2), 1e-4f));
    run.Play(1);
    // With a drag of 1, speed falls by a factor of e each second, from 2 to about 0.74.
    EXPECT_THAT(crate.Velocity(), IsNear(Vec3(0, 0, 2 / std::exp(1.f)), 0.03f));

    run.Play(6);
    ASSERT_TRUE(crate.IsSleeping());
    // New gravity has to wake a sleeping body. Under drag the fall nears 0.5 m/s: after 3 s it is
    // 0.5 * (1 - e^-3), about 0.475.
    Physics::SetGravity({0, -0.5f, 0});
    run.Play(3);
    EXPECT_NEAR(crate.Velocity().y, -0.475f, 0.02f);
}

TEST(Bodies, RideInADrawerThatAClipMoves) {
    PhysicsRun run(R"(
- name: Drawer
  BoxesCollider:
    boxes:
      - { center: [0, -0.01, 0], size: [0.4, 0.02, 0.4] }
      - { center: [0, 0.05, -0.2], size: [0.4, 0.1, 0.02] }
      - { center: [0, 0.05, 0.2], size: [0.4, 0.1, 0.02] }
- { name: Key, position: [0, 0.02, 0], BoxCollider: { size: [0.08, 0.02, 0.03] }, Rigidbody: {} }
)");
    // Lets the key come to rest first, so the drawer has to carry along a body that has settled.
    run.Play(3);
    for (int frame = 1; frame <= 40; ++frame) {
        // The drawer has no body and is simply placed 1 cm farther each frame, 0.4 m in all.
        run["Drawer"].SetPosition({0, 0, frame * 0.01f});
        run.Frames();
    }
    run.Play(1);
    EXPECT_THAT(run["Key"].Position(), IsNear(Vec3(0, 0.01f, 0.4f), 0.1f));
}

TEST(Bodies, SwingAboutAHingeWithinItsLimits) {
    PhysicsRun run(R"(
- name: Swing
  position: [3, 2, 0]
  rotation: [0, 90, 0]
  BoxCollider: { center: [0, -1, 0], size: [0.5, 0.1, 0.2] }
  Rigidbody: {}
  HingeJoint: { axis: [1, 0, 0], useLimits: true, minAngle: -10, maxAngle: 30 }
)");
    // The turn lays the hinge along world z. The x part sets the swing going, while the z part
    // pushes along the hinge and must not shift it.
    run.Get<Rigidbody>().AddImpulse({-2.5f, 0, 1});
    float least = 0, most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        run.Frames();
        // The swing turns back at its limits, so the extremes are gathered over all the frames.
        least = std::min(least, run["Swing"].LocalEuler().x);
        most = std::max(most, run["Swing"].LocalEuler().x);
    }
    EXPECT_NEAR(most, 30, 3);
    EXPECT_NEAR(least, -10, 3);
    EXPECT_THAT(run["Swing"].Position(), IsNear(Vec3(3, 2, 0), 0.01f));
}

TEST(Bodies, TheSameHeapFallsTheSameWayEveryRun) {
    std::string scene = kFloor;
    for (int i = 0; i < 20; ++i) {
        // The number also spells the tilt, with a zero added: B3 starts at x 0.2, y 3, turned by
        // 30 and 3 degrees.
        scene += fmt::format(
            "- {{ name: B{0}, position: [{1}, {0}, 0], rotation: [{0}0, 0, {0}], BoxCollider: "
            "{{ size: [0.5, 0.5, 0.5] }}, Rigidbody: {{}} }}\n",
            i + 1, i % 3 * 0.1f);
    }
    // Each call builds a fresh run and copies the places out before that run ends.
    const auto outcome = [&] {
        PhysicsRun run(scene);
        run.Play(4);
        std::vector<Vec3> places;
        for (const Rigidbody* body : FindAll<Rigidbody>()) places.push_back(body->Owner().Position());
        return places;
    };
    // Compared exactly, with no tolerance: the smallest difference in order or rounding would grow
    // as the boxes collide.
    EXPECT_EQ(outcome(), outcome());
}

}  // namespace
}  // namespace tiptoe
