/*
 * Spawns small scenes from YAML, draws them at 320 by 180 pixels and checks the colour of single
 * pixels read back from the renderer. Red and green unlit materials tell which object or camera
 * won a pixel, and several scenes use blue for the background. Reading a pixel draws a new frame
 * first, so a change to the scene shows in the next check. The particle test draws nothing and
 * counts particles instead.
 */
#include "engine/render/Renderer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadBatch.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace {

class RendererTest : public EngineTest {
protected:
    static constexpr glm::ivec2 SIZE{320, 180};

    RendererTest() {
        Screen::SetSize(SIZE);
        AddAsset("materials/Red.yaml", "{Mode: Unlit, Color: '#ff0000'}");
        AddAsset("materials/Green.yaml", "{Mode: Unlit, Color: '#00ff00'}");
    }

    // Takes a point with y counted from the bottom edge and flips it for the capture, whose rows
    // count from the top: the middle (160, 90) reads row 89. A y of 180 would ask for row -1.
    glm::u8vec4 PixelAt(Vec2 point) {
        App().Draw();
        return Renderer::Capture().At(RoundToInt(point.x), SIZE.y - 1 - RoundToInt(point.y));
    }

    /// Which of red, green and blue is strongest at a point of the screen; 'k' where it is black.
    char HueAt(Vec2 point) {
        const glm::u8vec4 pixel = PixelAt(point);
        const int strongest = std::max({pixel.r, pixel.g, pixel.b});
        return strongest < 8 ? 'k' : strongest == pixel.r ? 'r' : strongest == pixel.g ? 'g' : 'b';
    }
};

TEST_F(RendererTest, CamerasDrawTheirLayersInOrderWhereTheirConversionsSay) {
    // Held has twice the position and scale of Crate, so from a camera at the origin both fill the
    // same outline, with Held the farther one. Weapons stands before World in the text but has the
    // higher Order.
    Node& set = Spawn(R"(
        children:
          Weapons: {components: {Camera: {Order: 1, Clear: Depth, Layers: Weapons}}}
          World: {components: {Camera: {Layers: Default, Background: '#0000ff'}}}
          Crate: {position: [2, 0.5, 4], components: {MeshRenderer: {Model: props/Crate, Material: Red}}}
          Held: {layer: Weapons, active: false, position: [4, 1, 8], scale: 2,
                 components: {MeshRenderer: {Model: props/Crate, Material: Green}}})");
    auto& world = set.Find("World")->Require<Camera>();
    const Vec3 crate = set.Find("Crate")->Require<MeshRenderer>().Bounds().Center();
    const Vec3 seen = world.WorldToScreen(crate);
    EXPECT_GT(seen.x, SIZE.x / 2);
    EXPECT_GT(seen.y, SIZE.y / 2);
    EXPECT_LT(glm::distance(world.ScreenToWorld(seen), crate), 0.001f);

    // The crate sits above the middle, so the point mirrored in y must show background; a picture
    // drawn upside down would swap the two.
    for (const float share : {1.0f, 0.5f}) {
        Screen::SetResolutionShare(share);
        EXPECT_EQ(HueAt(seen), 'r');
        EXPECT_EQ(HueAt(Vec2(seen.x, SIZE.y - seen.y)), 'b');
    }
    set.Find("Held")->SetActive(true);
    EXPECT_EQ(HueAt(seen), 'g') << "a later camera draws over what is nearer";

    // The frame before was green here, so red means that the still holds the world's view without
    // Held on top of it.
    world.SetEnabled(false);
    set.Find("Weapons")->SetActive(false);
    EXPECT_EQ(HueAt(seen), 'r') << "the last view stays as a still";
    set.DestroyNow();
    EXPECT_EQ(HueAt(seen), 'k') << "but not beyond its scene";
}

TEST_F(RendererTest, WhatIsOnTopOfTheWorldStaysUnderWhatALaterCameraDraws) {
    Node& set = Spawn(R"(
        children:
          Weapons: {components: {Camera: {Order: 1, Clear: Depth, Layers: Weapons}}}
          World: {components: {Camera: {Layers: Default, Background: '#0000ff'}}}
          Crate: {position: [0, -0.5, 4], components: {MeshRenderer: {Model: props/Crate, Material: Red}}}
          Mark: {position: [0, 0, 3], components: {SceneLabel: {Text: I, FontSize: 2, Tint: '#00ff00', Outline: 0}}}
          Held: {layer: Weapons, active: false, position: [0, -0.5, 3], scale: 2,
                 components: {MeshRenderer: {Model: props/Crate, Material: Red}}})");
    const Vec2 middle(SIZE / 2);
    // Crate and Held are both red: green means that the label wins over the crate behind it, and
    // the later red can come from Held alone.
    EXPECT_EQ(HueAt(middle), 'g');
    set.Find("Held")->SetActive(true);
    EXPECT_EQ(HueAt(middle), 'r');
}

TEST_F(RendererTest, ALampLightsWhatItReachesAndADissolveEatsItAway) {
    Node& set = Spawn(R"(
        components:
          Camera: {Background: '#0000ff'}
          Atmosphere: {SkyLight: 0, GroundLight: 0, EyeLight: 0, FogColor: 0}
        children:
          Lamp: {components: {PointLight: {Color: '#00ff00', Intensity: 8, Range: 1}}}
          Crate: {position: [0, -0.4, 3], components: {MeshRenderer: {Model: props/Crate}}})");
    const Vec2 middle(SIZE / 2);
    // Black is the unlit crate; a missing one would show the blue background. The lamp starts at
    // the origin with Range 1, too far from a crate at z = 3.
    EXPECT_EQ(HueAt(middle), 'k');
    set.Find("Lamp")->SetPosition({0, 0.3f, 2.2f});
    EXPECT_EQ(HueAt(middle), 'g');

    Material& dissolve = set.Find("Crate")->Require<MeshRenderer>().TakeMaterial(*Asset<Material>("Dissolve"));
    EXPECT_EQ(HueAt(middle), 'g');
    dissolve.SetFloat("_DissolveCutoff", 1);
    EXPECT_EQ(HueAt(middle), 'b');
}

TEST_F(RendererTest, EachOfTheTenStrongestLampsThatReachAPatchAddsItsLight) {
    constexpr int LAMPS = 11;
    std::string lamps;
    // These lines continue the children of the scene below, so their indentation has to match
    // Crate's. x cycles through -0.2, 0 and 0.2.
    for (int i = 0; i < LAMPS; ++i)
        lamps += fmt::format("          Lamp{}: {{active: false, position: [{}, 0.3, 2.2], components: {{PointLight: "
                             "{{Color: '#ff0000', Intensity: {}, Range: 3}}}}}}\n",
                             i, (i % 3 - 1) * 0.2f, i < LAMPS - 1 ? 0.3f : 0.05f);
    Node& set = Spawn(R"(
        components:
          Camera: {Background: '#000000'}
          Atmosphere: {SkyLight: 0, GroundLight: 0, EyeLight: 0, FogColor: 0}
        children:
          Crate: {position: [0, -0.4, 3], components: {MeshRenderer: {Model: props/Crate}}}
)" + lamps);
    const Vec2 middle(SIZE / 2);
    int red = PixelAt(middle).r;
    for (int i = 0; i < LAMPS - 1; ++i) {
        set.Find(fmt::format("Lamp{}", i))->SetActive(true);
        // Each lamp must raise the byte by at least 1, so the intensities have to be low enough
        // for ten lamps to stay within 255.
        const int brighter = PixelAt(middle).r;
        EXPECT_GT(brighter, red) << "with " << i + 1 << " lamps";
        red = brighter;
    }
    set.Find(fmt::format("Lamp{}", LAMPS - 1))->SetActive(true);
    EXPECT_EQ(PixelAt(middle).r, red) << "the faintest beyond ten is left out";
}

TEST_F(RendererTest, ProgramsBuiltAheadOnASceneSecondFrameLeaveNoMarkOnIt) {
    Spawn(R"(
        components:
          Camera: {Background: '#000080'}
        children:
          Lamp: {position: [0, 0.3, 2.2], components: {PointLight: {Color: '#00ff00', Intensity: 8, Range: 2}}}
          Crate: {position: [0.3, -0.4, 3], components: {MeshRenderer: {Model: props/Crate}}})");
    std::vector<std::vector<glm::u8vec4>> frames;
    // Nothing moves between the draws, so the second picture must equal both its neighbours byte
    // for byte.
    for (int i = 0; i < 3; ++i) {
        App().Draw();
        frames.push_back(Renderer::Capture().Pixels);
    }
    EXPECT_TRUE(frames[0] == frames[1] && frames[1] == frames[2]);
}

TEST_F(RendererTest, AnOffscreenCameraShowsTheFrameAsItStandsWheneverItsPictureIsShown) {
    // Eye sees just the empty Weapons layer, so a colour at the middle comes from the view of the
    // Map camera.
    Node& set = Spawn(R"(
        children:
          Eye: {components: {Camera: {Layers: Weapons}}}
          Map: {tag: Map, components: {Camera: {Offscreen: true, Background: '#0000ff'}}}
          Crate: {position: [0, 0, 3], components: {MeshRenderer: {Model: props/Crate, Material: Red}}}
          Screen: {components: {Canvas: }, children: {View: {components: {CameraView: {CameraTag: Map}}}}})");
    Node& crate = *set.Find("Crate");
    Node& view = *set.Find("Screen/View");
    const Vec2 middle(SIZE / 2);
    EXPECT_EQ(HueAt(middle), 'r');
    crate.SetPosition({50, 0, 3});
    EXPECT_EQ(HueAt(middle), 'b') << "a picture drawn ahead of the frame is of this frame";

    view.SetActive(false);
    EXPECT_EQ(HueAt(middle), 'k');
    crate.SetPosition({0, 0, 3});
    view.SetActive(true);
    EXPECT_EQ(HueAt(middle), 'r') << "not the one drawn ahead while nobody looked";
}

TEST_F(RendererTest, TheOverlayIsClippedInScreenPixelsAtAnyResolution) {
    Screen::SetResolutionShare(0.5f);
    // The quad covers the whole screen, so the clip alone decides. (250, 50) also catches a clip
    // measured from the top: 100 to 150 would then be 30 to 80 from the bottom.
    const auto hueWithQuadAt = [this](Vec2 point) {
        Renderer::Overlay().SetClip(QuadBatch::Clip{{200, 100}, {300, 150}});
        Renderer::Overlay().AddSprite(Vec3(0), Axis::RIGHT * 999.0f, Axis::UP * 999.0f, {1, 0, 0, 1});
        return HueAt(point);
    };
    EXPECT_EQ(hueWithQuadAt({250, 125}), 'r');
    EXPECT_EQ(hueWithQuadAt({150, 125}), 'k');
    EXPECT_EQ(hueWithQuadAt({250, 50}), 'k');
}

TEST_F(RendererTest, ParticlesKeepToTheirRateLiveOnAfterAStopAndStartAfreshWhenShown) {
    Node& node = Spawn("components: {ParticleSystem: {Burst: 5, Rate: 10, Delay: 0.5, Life: 2}}");
    auto& particles = node.Require<ParticleSystem>();
    // Runs on from where the last call ended, in steps of 0.05 s, so 0.4 s are 8 steps.
    const auto countAfter = [&](float seconds) {
        for (int step = 0; step < RoundToInt(seconds * 20); ++step)
            particles.Simulate(0.05f);
        return static_cast<double>(particles.ParticleCount());
    };

    EXPECT_EQ(countAfter(0.4f), 0);
    // At 1.5 s the delay has left 1.0 s of emission: the burst of 5 plus 10 per second gives 15.
    EXPECT_NEAR(countAfter(1.1f), 15, 1);
    particles.Stop();
    EXPECT_NEAR(countAfter(0.5f), 15, 1);
    // The youngest particle dates from the stop at 1.5 s and lives 2 s, so none is left at 4.0 s.
    EXPECT_EQ(countAfter(2), 0);

    node.SetActive(false);
    node.SetActive(true);
    // Delay and burst start over: 0.1 s after the delay there are 5 + 1 = 6.
    EXPECT_NEAR(countAfter(0.6f), 6, 1);
}

} // namespace
