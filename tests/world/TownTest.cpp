/*
 * Builds a small town of two rooms from YAML and checks what its doors, way out and portal do when
 * the hero or another body enters them. The Town fixture makes the services, hero, display, fade
 * and manager before the scene itself, so each test starts with the hero already inside. Tests put
 * bodies into trigger volumes, let frames run, then read the counters of TownHud, the tint of the
 * fade and which room is active. The smaller Townsfolk fixture checks how an Interactable turns
 * and speaks, without any town.
 */
#include "combat/hero/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterMover.h"
#include "engine/ui/Image.h"
#include "props/Interactable.h"
#include "props/LootContainer.h"
#include "services/Hud.h"
#include "state/GameGlobalData.h"
#include "support/GameTest.h"
#include "support/SoundLog.h"
#include "world/SceneFade.h"
#include "world/rooms/Markers.h"
#include "world/town/EnvironmentTownManager.h"
#include "world/town/LevelPicker.h"
#include "world/town/TownDoor.h"
#include "world/town/TownRoom.h"

namespace {

/// Stands in for the heads-up display: counts what it is asked, and closes the picker's window on demand.
class TownHud : public Hud {
public:
    std::vector<std::string> Messages;
    int Questions = 0;
    int PickerWindows = 0;
    // OpenDungeonPicker hands out this very event by reference, so a test that raises it reaches
    // whoever subscribed through that call.
    Event<> PickerClosed;

    void ShowMessage(std::string text, float, float, float, float) override { Messages.push_back(std::move(text)); }
    // Only counts. Nothing leaves the town, so a test can stay in the doorway or step into it
    // again.
    void ExitScene() override { ++Questions; }
    Event<>& OpenDungeonPicker(const Template<>&) override {
        ++PickerWindows;
        return PickerClosed;
    }
};

/// Two rooms joined by a pair of doors; the first also has the way out, the portal and a chest.
constexpr std::string_view TOWN = R"(
children:
  Hall:
    components:
      TownRoom:
      SimpleMeshCombine:
      SimpleGenerator:
        EnvironmentContainer: ./Pieces
        LightsContainerObject: ./Lights
        DoorsContainerObject: ./Doors
        InteractableContainerObject: ./Services
        EnvironmentLootContainerObject: ./Loot
    children:
      Pieces:
        children:
          Ground: {layer: Walkable, components: {BoxCollider: {Center: [0, -0.5, 0], Size: [20, 1, 20]}}}
          ToYard:
            layer: Doorway
            position: [0, 0, 8]
            components:
              TownDoor: {SpawnPoint: ./Arrival, DestinationDoor: ../../../Yard/Pieces/ToHall}
              BoxCollider: {Center: [0, 1.5, 0], Size: [2, 3, 1], IsTrigger: true}
            children: {Arrival: {position: [0, 0, -3]}}
          Out:
            layer: Doorway
            position: [-8, 0, 0]
            components:
              TownDoor: {IsTownExit: true}
              BoxCollider: {Center: [0, 1.5, 0], Size: [1, 3, 2], IsTrigger: true}
          Portal:
            layer: Doorway
            position: [8, 0, 0]
            components:
              LevelPicker: {DefaultPlayerPosition: ./Outside}
              AudioSource: {Loop: true}
              BoxCollider: {Center: [0, 1.5, 0], Size: [1, 3, 1], IsTrigger: true}
            children: {Outside: {position: [-3, 0, 0]}}
          Chest: {extends: Levels/Chest, position: [0, 0, -6]}
      Lights:
      Doors:
      Services:
      Loot:
  Yard:
    position: [0, 0, 40]
    components:
      TownRoom:
      SimpleMeshCombine:
      SimpleGenerator:
        EnvironmentContainer: ./Pieces
        LightsContainerObject: ./Lights
        DoorsContainerObject: ./Doors
        InteractableContainerObject: ./Services
        EnvironmentLootContainerObject: ./Loot
    children:
      Pieces:
        children:
          Ground: {layer: Walkable, components: {BoxCollider: {Center: [0, -0.5, 0], Size: [20, 1, 20]}}}
          ToHall:
            layer: Doorway
            position: [0, 0, -8]
            components:
              TownDoor: {SpawnPoint: ./Arrival, DestinationDoor: ../../../Hall/Pieces/ToYard}
              BoxCollider: {Center: [0, 1.5, 0], Size: [2, 3, 1], IsTrigger: true}
            children: {Arrival: {position: [0, 0, 3]}}
      Lights:
      Doors:
      Services:
      Loot:
  Entrance: {position: [0, 0, -3], components: {PlayerSpawnPoint: }}
)";

// GoogleTest builds a new fixture for each test, so the counters start at zero and the arrival in
// the town is played out again every time.
class Town : public GameTest {
protected:
    Town() {
        Spawn("extends: Services");
        Spawn("extends: ObjectPooler");
        _hero = &Spawn("extends: Player").Require<Player>();
        Node& hud = Node::Create("Hud");
        hud.SetTag("UIManager");
        _hud = &hud.AddComponent<TownHud>();
        _fade = &Spawn("{components: {Canvas: {enabled: false}, SceneFade: {FadeImage: ./Black}}, "
                       "children: {Black: {extends: ui/Image}}}")
                     .Require<SceneFade>();
        // The doors and the portal look for the manager when they are made.
        Node& manager = Node::Create("TownManager");
        // The manager exists, tagged, before the town is spawned, but its rooms and spawn point
        // can only be filled in afterwards, since they are nodes of that town. All its fields must
        // be set before the first Step.
        manager.SetTag("TownManager");
        EnvironmentTownManager& town = manager.AddComponent<EnvironmentTownManager>();
        _town = &Spawn(TOWN);
        // Order matters: the hero is expected to begin in the first room, with the second hidden.
        town.Rooms = {_town->Find("Hall"), _town->Find("Yard")};
        town.SceneFader = _fade;
        town.PlayerSpawnPoint = _town->Find("Entrance")->Require<PlayerSpawnPoint>();
        // The body that is not the hero: something on his layer that wanders through doors, a thrown weapon say.
        _stray =
            &Spawn("{layer: Player, position: [30, 0, 0], components: {CharacterMover: {Radius: 0.3, Height: 1}}}");
        // Lowered before any frame runs, so the full health found by the first test must come from
        // entering the town.
        Hero.SetCurrentHealth(1);
        // The greeting, the healing and the placing of the hero are over after these two frames;
        // the first test checks them without another step.
        Step(2);
    }

    Node& Room(std::string_view name) const { return *_town->Find(name); }
    Vec3 HeroAt() const { return _hero->GetNode().Position(); }
    // Looks at any depth, and in the hidden room too. The result is not checked for null, so the
    // path must exist. "ToHall/Arrival" gives z = 40 - 8 + 3 = 35, a place in the scene rather
    // than in its room.
    Vec3 Spot(std::string_view path) const { return _town->Find("**/" + std::string(path))->Position(); }

    // The hero is set down at the place without crossing what lies between, so only volumes at the
    // two ends matter. The time that follows lets the triggers notice him.
    void WalkTo(const Vec3& place, double seconds = 0.1) {
        _hero->GetNode().Require<CharacterMover>().PlaceOn(place);
        RunFor(seconds);
    }
    /// Out of every volume, then in at that place.
    void StrayTo(const Vec3& place) {
        // x = 30 is well off the ground, which ends at x = 10. The two frames there let a volume
        // see the body go, so the next placement counts as a new entry even if it stood in the
        // same volume before.
        _stray->Require<CharacterMover>().PlaceOn(Vec3(30, 0, 0));
        Step(2);
        _stray->Require<CharacterMover>().PlaceOn(place);
        RunFor(0.1);
    }
    /// The darkness of the screen over the next frames.
    std::vector<float> Shade(double seconds) {
        std::vector<float> shade;
        // Rounded, so that a quotient a hair below a whole number does not lose a frame. Each
        // sample is taken after its step, so the first one is already a frame on from the call.
        for (int frame = 0; frame < RoundToInt(seconds / FRAME_SECONDS); ++frame) {
            Step();
            shade.push_back(_fade->FadeImage->Tint.a);
        }
        return shade;
    }

    ::Player* _hero = nullptr;
    TownHud* _hud = nullptr;
    SceneFade* _fade = nullptr;
    Node* _town = nullptr;
    Node* _stray = nullptr;
};

TEST_F(Town, EnteringGreetsHealsAndStandsTheHeroInTheFirstRoom) {
    // Comparing the whole list also shows that the greeting came only once.
    EXPECT_EQ(_hud->Messages, std::vector<std::string>{"Stone Hall"});
    EXPECT_EQ(Hero.CurrentHealth(), Hero.MaxHealth());
    EXPECT_EQ(Hero.CurrentMana(), Hero.MaxMana());
    EXPECT_TRUE(Room("Hall").IsActive());
    EXPECT_FALSE(Room("Yard").IsActive());
    EXPECT_NEAR(glm::distance(Flat(HeroAt()), Vec3(0, 0, -3)), 0, 0.01f);
    EXPECT_EQ(Room("Hall").Find("Pieces"), nullptr) << "the pieces are baked away";
    // The room's chest is stocked afresh at every visit, since the town is built anew each time.
    const LootContainer* chest = Room("Hall").GetComponentInChildren<LootContainer>(Search::All);
    ASSERT_NE(chest, nullptr);
    // Pieces is gone, as checked above, so a chest that still sits two levels below the room must
    // have been moved under another of its children.
    EXPECT_EQ(&chest->GetNode().Parent()->Parent()->Require<TownRoom>().GetNode(), &Room("Hall"));
    EXPECT_GT(chest->CurrentCapacity(), 0);
}

TEST_F(Town, ADoorTakesTheHeroAloneAndOnceEachPassage) {
    const Vec3 yardArrival = Spot("ToHall/Arrival");
    StrayTo(Spot("ToYard"));
    RunFor(0.5);
    EXPECT_TRUE(Room("Hall").IsActive()) << "no one but the hero opens a door";

    // A tenth of a second is enough to begin the passage but not to finish the fade, so the flag
    // is up while the old room still shows.
    WalkTo(Spot("ToYard"), 0.1);
    EXPECT_TRUE(Room("Hall").IsActive()) << "the room changes behind the fade";
    EXPECT_TRUE(_hero->IsLeavingRoom);
    // A stray body through the doorway, and the hero out of it and in again, while the screen darkens.
    StrayTo(Spot("ToYard") + Vec3(0.5f, 0, 0));
    // The doorway's volume spans z from 7.5 to 8.5, so z = 5 is clear of it. The pause is short,
    // so that the second entry falls within the fade of the first.
    WalkTo(Spot("ToYard") + Vec3(0, 0, -3), 0.03);
    _hero->GetNode().Require<CharacterMover>().PlaceOn(Spot("ToYard"));
    const std::vector<float> shade = Shade(1);
    EXPECT_FALSE(Room("Hall").IsActive());
    EXPECT_TRUE(Room("Yard").IsActive());
    EXPECT_NEAR(glm::distance(Flat(HeroAt()), Flat(yardArrival)), 0, 0.01f);
    EXPECT_FALSE(_hero->IsLeavingRoom);
    // One passage, one fade: once the screen begins to clear it never darkens again.
    const auto darkest = std::ranges::max_element(shade);
    EXPECT_EQ(*darkest, 1);
    EXPECT_TRUE(std::is_sorted(darkest, shade.end(), std::greater<>()));
    EXPECT_EQ(shade.back(), 0);

    // Each arrival lies outside its door's volume, here at z = 8 - 3 = 5 against an edge at 7.5,
    // so the hero is not sent straight back.
    WalkTo(Spot("ToHall"), 1);
    EXPECT_TRUE(Room("Hall").IsActive());
    EXPECT_NEAR(glm::distance(Flat(HeroAt()), Flat(Spot("ToYard/Arrival"))), 0, 0.01f);
}

TEST_F(Town, TheWayOutAsksOnceEachTimeTheHeroStepsIn) {
    StrayTo(Spot("Out"));
    EXPECT_EQ(_hud->Questions, 0);
    // Half a second inside spans many frames, so a single question means that entering asks, not
    // being there.
    WalkTo(Spot("Out"), 0.5);
    EXPECT_EQ(_hud->Questions, 1);
    // The volume reaches one unit either way along z, so the stray enters it beside the hero, and
    // its entry must not count as his.
    StrayTo(Spot("Out") + Vec3(0, 0, 0.5));
    RunFor(0.5);
    EXPECT_EQ(_hud->Questions, 1) << "said no, and stays in the doorway";
    // Three units east is outside the volume, which ends half a unit from its centre. Only this
    // departure makes the next placement a new entry.
    WalkTo(Spot("Out") + Vec3(3, 0, 0));
    WalkTo(Spot("Out"));
    EXPECT_EQ(_hud->Questions, 2);
}

TEST_F(Town, ThePortalOpensTheChoiceOnceAndPutsTheHeroBackOutside) {
    StrayTo(Spot("Portal"));
    EXPECT_EQ(_hud->PickerWindows, 0);
    WalkTo(Spot("Portal"), 0.5);
    EXPECT_EQ(_hud->PickerWindows, 1);
    const AudioSource& hum = _town->Find("**/Portal")->Require<AudioSource>();
    EXPECT_TRUE(hum.IsPaused()) << "the portal falls quiet while the choice is open";
    StrayTo(Spot("Portal") + Vec3(0, 0, 0.3));
    RunFor(0.3);
    EXPECT_EQ(_hud->PickerWindows, 1);

    // Plays the closing of the window. The listeners must then wake the sound and put the hero at
    // x = 8 - 3 = 5, clear of the volume that begins at 7.5; otherwise he would still stand in the
    // portal.
    _hud->PickerClosed.Raise();
    Step();
    EXPECT_FALSE(hum.IsPaused());
    EXPECT_NEAR(glm::distance(Flat(HeroAt()), Flat(Spot("Portal/Outside"))), 0, 0.01f);
    RunFor(0.3);
    EXPECT_EQ(_hud->PickerWindows, 1);
    WalkTo(Spot("Portal"), 0.3);
    EXPECT_EQ(_hud->PickerWindows, 2);
}

/// A townsman who turns to the hero, one who never does, and the hero off to the east of both.
class Townsfolk : public EngineTest {
protected:
    Townsfolk() {
        // A bare node with the tag is enough to be turned towards. It stands one unit higher than
        // the townsman, so turning straight at it would tilt him, which the check of the up vector
        // would catch.
        Spawn("{tag: Player, position: [6, 1, 0]}");
        _turning = &Spawn("{components: {AudioSource: , Interactable: {RotateTowardsPlayer: true, "
                          "IntearactionClips: town/Merchant*}}}")
                        .Require<Interactable>();
        _still = &Spawn("{position: [0, 0, 3], components: {AudioSource: , Interactable: }}").Require<Interactable>();
        Step();
    }

    // The heading in degrees about the vertical: 0 looks along +z and 90 along +x. The hero at x =
    // 6, seen from the origin, is at atan2(6, 0) = 90.
    static float Facing(const Interactable& service) {
        const Vec3 forward = service.GetNode().Forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    Interactable* _turning = nullptr;
    Interactable* _still = nullptr;
};

TEST_F(Townsfolk, TurnToTheHeroWhileLookedAtGreetOnceAndTurnBack) {
    SoundLog sounds;
    for (Interactable* service : {_turning, _still}) {
        // The second call comes while the first interaction is still on, and must add no sound.
        service->StartInteraction();
        service->StartInteraction();
    }
    // Taking the sounds also empties the log, so the count at the end of the test holds only the
    // later greeting.
    const std::vector<std::string> greetings = sounds.Take();
    ASSERT_EQ(greetings.size(), 1u) << "one greeting, from the one who has something to say";
    EXPECT_THAT(greetings.front(), testing::StartsWith("town/Merchant"));

    RunFor(0.1);
    EXPECT_GT(Facing(*_turning), 5) << "turns smoothly, not at once";
    EXPECT_LT(Facing(*_turning), 85);
    RunFor(2);
    EXPECT_NEAR(Facing(*_turning), 90, 1);
    EXPECT_NEAR(_turning->GetNode().Up().y, 1, 1e-4) << "about the vertical axis only";
    EXPECT_NEAR(Facing(*_still), 0, 1e-3);

    _turning->StoptInteraction();
    RunFor(2);
    EXPECT_NEAR(Facing(*_turning), 0, 1);
    // After a stop, a start counts as a new look, unlike the doubled start above.
    _turning->StartInteraction();
    EXPECT_EQ(sounds.Take().size(), 1u) << "greets again when looked at anew";
}

} // namespace
