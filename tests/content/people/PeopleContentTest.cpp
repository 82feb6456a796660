// The people as content: every body, outfit, ragdoll and voice is there, the walk plants its feet, and a contact sheet
// of all of them (FARECREST_PICTURES=folder keeps it).

#include "content/people/VoiceLines.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/people/CabMan.h"
#include "game/people/ManScriptRagdoll.h"
#include "game/people/SegwayMan.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

class PeopleContentTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    // Lays a square of 100 by 100 m at height 0, on the road layer. Both triangles are wound to
    // face up: for the first, the edges (0, 0, 100) and (100, 0, 100) have a cross product that
    // points along +y. It is a collider without a renderer, so it holds people up but does not
    // show in the pictures.
    static void AddFloor() {
        GameObject& floor = GameObject::Create("Floor");
        floor.SetLayer(GameLayers::roadLayer);
        floor.AddComponent<MeshCollider>(
            std::make_shared<CollisionMesh>(std::vector<Vec3>{{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}},
                                            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    }
};

TEST_F(PeopleContentTest, EveryCategoryHasItsBodiesOutfitsAndRagdoll) {
    const std::vector<std::string> walkers = Resources::List<Template>("People/PeopleWalk");
    const std::vector<std::string> vips = Resources::List<Template>("People/PeopleVIP");
    // Only the totals are compared here; the loop below looks each category up by its name.
    EXPECT_EQ(walkers.size() + vips.size(), EnumValues<CharacterCategory>().size());
    EXPECT_EQ(vips.size(), 2u);
    EXPECT_GE(Resources::List<Template>("People/PeopleWithVehicle").size(), 2u);
    for (const CharacterCategory category : EnumValues<CharacterCategory>()) {
        const std::string name = EnumName(category);
        SCOPED_TRACE(name);
        GameObject* ragdoll = Instantiate("PeopleRagdoll/" + name + "-Ragdoll");
        ASSERT_NE(ragdoll, nullptr);
        const ManScriptRagdoll& limbs = ragdoll->Require<ManScriptRagdoll>();
        EXPECT_GE(limbs.characterRagdollParts.size(), 10u);
        // The ragdoll itself says how many outfits there are, numbered from 0: with a
        // materialNumber of 3, the suffixes _0 to _2 must exist. Hair is checked both ways, so a
        // hair material for a man fails just as a missing one for a woman does.
        for (int n = 0; n < limbs.materialNumber; ++n) {
            EXPECT_TRUE(Resources::Exists<Material>("PeopleMaterials/" + name + "/" + name + "_" + std::to_string(n)));
            EXPECT_EQ(Resources::Exists<Material>("PeopleMaterials/" + name + "/Hair_" + std::to_string(n)),
                      IsFemale(category));
        }
        Destroy(ragdoll);
    }
    for (const std::string& path : Resources::List<Template>("People")) {
        GameObject& person = *Instantiate(path);
        const GenericMan& man = person.Require<GenericMan>();
        ASSERT_EQ(man.characterMeshes.size(), 1u) << path;
        const SkinnedMeshRenderer& skin = *man.characterMeshes.front();
        EXPECT_EQ(skin.mesh->submeshes.size(), IsFemale(man.characterCategory) ? 2u : 1u) << "one draw, and hair";
        EXPECT_LT(skin.mesh->TriangleCount(), 1500) << path;
        Destroy(&person);
    }
}

TEST_F(PeopleContentTest, EveryVoiceFolderHasLinesThatAreNotClipped) {
    for (const content::people::VoiceFolder& folder : content::people::VoiceFolders()) {
        const std::string resources = content::people::VoiceResourceFolder(folder);
        const auto clips = Resources::LoadAll<AudioClip>(resources);
        EXPECT_GE(clips.size(), 2u) << resources;
        for (const auto& clip : clips) {
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->Length(), 0.4f) << resources;
            EXPECT_LT(clip->Length(), 4.0f) << resources;
            // The loudest sample on either side of zero, held as an int because the magnitude of
            // -32768 does not fit in 16 bits. The two limits below let peaks from 9831 to 26213
            // pass; a silent clip keeps 0 and fails as too quiet.
            int peak = 0;
            for (const std::int16_t sample : clip->LoadSamples())
                peak = std::max(peak, std::abs(static_cast<int>(sample)));
            EXPECT_LT(peak, 32767 * 0.8f) << resources << " is too loud";
            EXPECT_GT(peak, 32767 * 0.3f) << resources << " is too quiet";
        }
    }
}

// Measures sliding from the left foot's position, frame by frame, while the walker crosses the
// floor.
TEST_F(PeopleContentTest, AWalkerPlantsHisFeet) {
    AddFloor();
    GameObject& man = *Instantiate("People/PeopleWalk/EuropeanMan", {0, 0.02f, 0}, {});
    WalkMan& walker = man.Require<WalkMan>();
    walker.Initialize(nullptr, false, false, QualityLevel::Low);
    walker.SetAnimatorSpeed(0.5f);
    // Two seconds pass before anything is measured, so that the start of the walk does not count.
    RunFor(2);
    const GameObject& foot = *man.FindDescendant("FootL");
    const Vec3 start = man.Position();
    float slid = 0, lowest = 1;
    Vec3 last = foot.Position();
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        const Vec3 now = foot.Position();
        // The lowest height so far stands for the ground, as the foot's own origin need not touch
        // the floor. A step counts as planted only if both its ends are within 5 mm of that: with
        // a lowest of 0.080, heights of 0.084 and 0.083 count, while 0.086 is a lifted foot.
        lowest = std::min(lowest, now.y);
        // On the ground the foot should not move at all.
        if (now.y < lowest + 0.005f && last.y < lowest + 0.005f)
            slid = std::max(slid, Length(Flat(now - last)));
        last = now;
    }
    const float walked = Distance(Flat(man.Position()), Flat(start));
    EXPECT_GT(walked, 3.5f) << "three seconds at a walk";
    // Covering 3.5 m in 180 frames takes about 0.019 m a frame, so a foot dragged along at the
    // body's speed would exceed this limit.
    EXPECT_LT(slid, 0.012f) << "metres a frame that a planted foot slides";
}

TEST_F(PeopleContentTest, ABumpedPersonFallsAndGetsUpAgain) {
    AddStudio();
    AddFloor();
    GameObject& man = *Instantiate("People/PeopleWalk/AsianPantsGirl", {0, 0.02f, 0}, AngleAxis(-70, kUp));
    WalkMan& walker = man.Require<WalkMan>();
    walker.Initialize(nullptr, false, false, QualityLevel::Low);
    RunFor(0.5f);
    // The state and the animation are set separately, so the fall needs both: this one for the
    // walker's logic, the trigger for the animator.
    walker.CharacterState = ManState::Falling;
    walker.characterAnimator->SetTrigger("Fall");
    const GameObject& pelvis = *man.FindDescendant("Pelvis");
    std::vector<Bitmap> strip;
    // Starts far above any pelvis, so the first sample replaces it. The eight samples span 3.2
    // seconds; the minimum catches the fall wherever it comes among them, and the height read
    // after the loop shows the recovery.
    float lowest = 10;
    for (int frame = 0; frame < 8; ++frame) {
        RunFor(0.4f);
        lowest = std::min(lowest, pelvis.Position().y);
        strip.push_back(
            Snapshot(man.Position() + Vec3{0, 1.1f, -3.6f}, man.Position() + Vec3{0, 0.6f, 0}, 240, 280, 40));
    }
    KeepPicture(ContactSheet(strip, 8), "people-fall");
    EXPECT_LT(lowest, 0.45f) << "down on the ground";
    EXPECT_GT(pelvis.Position().y, 0.65f) << "and up again";
    EXPECT_EQ(walker.CharacterState, ManState::Hit) << "hurrying off";
}

TEST_F(PeopleContentTest, ARagdollFallsInOnePiece) {
    AddStudio();
    AddFloor();
    GameObject& body = *Instantiate("PeopleRagdoll/EuropeanDressGirl-Ragdoll", {0, 0.05f, 0}, {});
    ManScriptRagdoll& ragdoll = body.Require<ManScriptRagdoll>();
    ragdoll.PutMaterialOnCharacter("EuropeanDressGirl_2");
    ragdoll.ActivateMan();
    // All the parts get the same velocity, so the launch itself does not pull the joints apart.
    // The sideways 4 m/s is what the check on x looks for afterwards.
    for (GameObject* part : ragdoll.characterRagdollParts)
        part->Require<Rigidbody>().SetVelocity({4, 2, 0});
    RunFor(3);
    const GameObject& pelvis = *body.FindDescendant("Pelvis");
    const GameObject& head = *body.FindDescendant("Head");
    EXPECT_LT(pelvis.Position().y, 0.4f) << "lies on the ground";
    EXPECT_GT(pelvis.Position().x, 0.5f) << "thrown along";
    // Head and pelvis are held together only through the parts between them, so a joint that gave
    // way would show as a growing distance.
    EXPECT_LT(Distance(head.Position(), pelvis.Position()), 0.75f) << "in one piece";
    KeepPicture(Snapshot(pelvis.Position() + Vec3{-1.5f, 1.6f, -2.2f}, pelvis.Position(), 480, 320), "people-ragdoll");
}

TEST_F(PeopleContentTest, AnUmbrellaCoversTheHead) {
    AddStudio();
    AddFloor();
    GameObject& man = *Instantiate("People/PeopleWalk/EuropeanPantsGirl", {0, 0.02f, 0}, AngleAxis(200, kUp));
    CabMan& walker = man.Require<CabMan>();
    walker.Initialize(nullptr, false, true, QualityLevel::Low);
    RunFor(1);
    const Vec3 head = man.FindDescendant("Head")->Position();
    const Bounds umbrella = walker.umbrella->GetComponent<MeshRenderer>()->WorldBounds();
    // A canopy level with the head, or below it, would pass the check on the middle, which ignores
    // height.
    EXPECT_GT(umbrella.max.y, head.y + 0.2f);
    // The canopy is far wider than the shaft leans, so its box is centred near the middle of the canopy.
    const Vec3 middle{(umbrella.min.x + umbrella.max.x) / 2, 0, (umbrella.min.z + umbrella.max.z) / 2};
    EXPECT_LT(Distance(middle, Flat(head)), 0.25f);
    KeepPicture(Snapshot(head + Vec3{-1.5f, 0.2f, -3.5f}, head - Vec3{0, 0.5f, 0}, 320, 400, 40), "people-umbrella");
}

TEST_F(PeopleContentTest, ContactSheetOfEveryone) {
    AddStudio();
    std::vector<Bitmap> pictures;
    std::vector<std::string> captions;
    const std::vector<std::string> paths = Resources::List<Template>("People");
    float x = 0;
    for (const std::string& path : paths) {
        GameObject& person = *Instantiate(path, {x, 0, 0}, AngleAxis(200, kUp));
        // This test lays no floor, so a body left to physics would start to drop during the two
        // frames before its picture.
        if (auto* body = person.GetComponent<Rigidbody>())
            body->SetKinematic(true);
        RunFrames(2);
        pictures.push_back(Snapshot(Vec3{x, 1.2f, 0} + Vec3{-1.2f, 0.4f, -3.2f}, {x, 0.95f, 0}, 240, 320, 38));
        // Keeps what follows the last slash: "People/PeopleWalk/EuropeanMan" becomes
        // "EuropeanMan".
        captions.push_back(path.substr(path.rfind('/') + 1));
        // Nobody is destroyed here, so the spacing keeps the neighbours out of each picture.
        x += 6;
    }
    KeepPicture(ContactSheet(pictures, 9, captions), "people-everyone");
    EXPECT_EQ(pictures.size(), paths.size());
}

} // namespace
} // namespace fc
