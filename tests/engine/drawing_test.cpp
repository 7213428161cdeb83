#include "engine/core/files.h"
#include "engine/core/pool.h"
#include "engine/platform/counters.h"
#include "engine/platform/temporary_folder.h"
#include "engine/render/asset_cache.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/images/image_data.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/render/type/fonts.h"
#include "support/engine_test.h"

namespace sf {
namespace {

/// The screen shows the world from (0, 0) to (4, 1), at an awkward 33 pixels a unit.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Service<Screen>().size = {132, 33};
    Camera* camera = Scene().Add<Camera>();
    camera->halfHeight = 0.5f;
    camera->position = {2, 0.5f};
  }

  Sprite* AddTile(float x, Color color, int order = 0) {
    Sprite* sprite = Scene().Add<Sprite>(tile, order);
    sprite->position.x = x;
    sprite->color = color;
    sprite->Add<Collider>(Rect{{0, 0}, {1, 1}});
    return sprite;
  }

  static Bitmap Shoot(int width = 132, int height = 33) {
    Renderer renderer;
    return Shoot(renderer, width, height);
  }
  static Bitmap Shoot(Renderer& renderer, int width = 132, int height = 33) {
    const TemporaryFolder folder;
    const auto file = folder.Path() / "shot.png";
    renderer.SaveScreenshot(file);
    return ImageData::Parse("shot", *ReadFile(file), file).Rasterise(width, height);
  }

  Image tile = Image::FromBytes(
      "tile", "<svg width='100' height='100' viewBox='0 -100 100 100'><path d='M0,0V-100H100V0Z' fill='#fff'/></svg>");
};

TEST_F(DrawingTest, OrdersAndBlendsInOneCallAndSkipsWhatIsOffScreen) {
  const Color red = Color::Hex(0xff0000);
  const Color blue = Color::Hex(0x0000ff);
  Sprite* front = AddTile(0, red, 1);
  AddTile(0, blue);
  AddTile(1, red);
  AddTile(1, blue)->blend = Blend::Additive;
  AddTile(2, red)->fill = 0.5f;
  // The same shade, drawn alike and then added.
  const Color grey = Color::Hex(0x808080);
  AddTile(3, grey);
  AddTile(3, grey)->blend = Blend::Additive;
  AddTile(9, red);

  const Bitmap shot = Shoot();
  EXPECT_EQ(shot.At(16, 16), Bitmap::Pixel(255, 0, 0, 255));
  EXPECT_EQ(shot.At(49, 16), Bitmap::Pixel(255, 0, 255, 255));
  EXPECT_EQ(shot.At(75, 16), Bitmap::Pixel(255, 0, 0, 255));
  EXPECT_EQ(shot.At(90, 16), Bitmap::Pixel(0, 0, 0, 255));
  EXPECT_EQ(shot.At(115, 16), Bitmap::Pixel(255, 255, 255, 255));
  EXPECT_EQ(Service<FrameCounters>().drawCalls, 1);
  EXPECT_EQ(Service<FrameCounters>().triangles, 14);
  EXPECT_EQ(Pick<Sprite>(Camera::Instance()->ScreenToWorld({16, 16})), front);
}

TEST_F(DrawingTest, OrdersFarApartAreSortedByOrderAndTiesByTheTree) {
  // So few nodes over so wide a span are sorted without counting.
  const Color red = Color::Hex(0xff0000);
  const Color green = Color::Hex(0x00ff00);
  const Color blue = Color::Hex(0x0000ff);
  AddTile(0, red, 100000);
  Sprite* front = AddTile(0, green, 100000);
  AddTile(0, blue, -100000);
  AddTile(1, blue, 100000);
  AddTile(1, red, -100000);

  const Bitmap shot = Shoot();
  EXPECT_EQ(shot.At(16, 16), Bitmap::Pixel(0, 255, 0, 255));
  EXPECT_EQ(shot.At(49, 16), Bitmap::Pixel(0, 0, 255, 255));
  EXPECT_EQ(Pick<Sprite>(Camera::Instance()->ScreenToWorld({16, 16})), front);
}

TEST_F(DrawingTest, ANodeThatDrawsNothingIsPassedOverButNotWhatLiesBelowIt) {
  Node* group = Scene().Add();
  group->order = 2;
  group->Add<Sprite>(tile)->color = Color::Hex(0xff0000);
  AddTile(0, Color::Hex(0x0000ff), 1);
  for (int shot = 1; shot <= 2; ++shot) {
    EXPECT_EQ(Shoot().At(16, 16), Bitmap::Pixel(255, 0, 0, 255)) << "shot " << shot;
    EXPECT_EQ(Service<FrameCounters>().triangles, 4) << "shot " << shot;
  }
  EXPECT_TRUE(group->DrawsNothing());

  // A leaf that was found to draw nothing is passed over only while it has no children.
  Node* leaf = group->Add();
  leaf->order = 1;
  Shoot();
  ASSERT_TRUE(leaf->DrawsNothing());
  leaf->Add<Sprite>(tile)->color = Color::Hex(0x00ff00);
  EXPECT_EQ(Shoot().At(16, 16), Bitmap::Pixel(0, 255, 0, 255));
  EXPECT_EQ(Service<FrameCounters>().triangles, 6);
}

TEST_F(DrawingTest, TrailsOfDifferentLengthsEachDrawTheirWholeRibbon) {
  // The longer is drawn first; each point but the first adds two triangles between each pair of lanes.
  const std::array<Trail*, 2> trails{Scene().Add<Trail>(), Scene().Add<Trail>()};
  for (Trail* trail : trails) trail->seconds = 10;
  for (int frame = 0; frame < 5; ++frame) {
    trails[0]->position.x += 0.5f;
    if (frame >= 2) trails[1]->position.x += 0.5f;
    Step();
  }
  Shoot();
  EXPECT_EQ(Service<FrameCounters>().triangles, 6 * 4 + 6 * 3);
}

TEST_F(DrawingTest, TilesMeetWithoutASeam) {
  for (int x = -1; x < 4; ++x) AddTile(x + 0.37f, kWhite);
  EXPECT_EQ(std::ranges::count(Shoot().pixels, Bitmap::Pixel(255)), 132 * 33);
}

TEST_F(DrawingTest, TheLastScenesPicturesAreFreedWhenTheNextIsFirstDrawn) {
  // One too tall for a shared page, which gets a texture of its own, and one on a page.
  const Image tall = Image::FromBytes(
      "tall", "<svg width='100' height='2400' viewBox='0 -1200 100 2400'><path d='M0,1200V-1200H100V0Z'/></svg>");
  engine.AddScene("shown", [this, tall](Node& scene) {
    scene.Add<Camera>()->halfHeight = 0.5f;
    scene.Add<Sprite>(tall);
    scene.Add<Sprite>(tile);
  });
  engine.AddScene("bare", [](Node& scene) { scene.Add<Camera>(); });
  Renderer renderer;
  const auto bytesIn = [&](const std::string& scene, float seconds) {
    LoadScene(scene);
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
      Step();
      renderer.BuildFrame();
    }
    return Service<FrameCounters>().textureBytes;
  };

  const size_t shown = bytesIn("shown", 0.1f);
  EXPECT_EQ(bytesIn("shown", 0), shown) << "What the scene shows is kept";
  const size_t bare = bytesIn("bare", 0.1f);
  EXPECT_LT(bare, shown);
  bytesIn("shown", 0.1f);
  EXPECT_EQ(bytesIn("bare", 0.1f), bare);
}

TEST_F(DrawingTest, APictureFoundOnceIsLookedUpAgainWhenThePicturesAreStartedAfresh) {
  // Drawn as a skeleton's parts are, by where the picture was found in an earlier frame, which a new scene voids.
  struct Remembering : Node {
    Remembering(Image shown, KnownRegion& where) : image(shown), known(where) {}
    void Draw(Painter& painter) const override { painter.DrawSprite(image, {}, kWhite, Blend::Normal, known); }
    Image image;
    KnownRegion& known;
  };
  const auto square = [](const char* name, const char* fill) {
    return Image::FromBytes(name, fmt::format("<svg width='100' height='100' viewBox='0 -100 100 100'>"
                                              "<path d='M0,0V-100H100V0Z' fill='{}'/></svg>",
                                              fill));
  };
  // The blue one, being the older, is rasterised first in the second scene, in the place that the red one had.
  const Image blue = square("blue", "#00f");
  const Image red = square("red", "#f00");
  KnownRegion known;
  engine.AddScene("red", [&](Node& scene) {
    scene.Add<Camera>()->halfHeight = 0.5f;
    scene.Add<Remembering>(red, known);
  });
  engine.AddScene("blue first", [&](Node& scene) {
    scene.Add<Camera>()->halfHeight = 0.5f;
    scene.Add<Sprite>(blue)->position.x = -1.5f;
    scene.Add<Remembering>(red, known);
  });
  Renderer renderer;
  for (const char* scene : {"red", "blue first"}) {
    LoadScene(scene);
    for (int frame = 0; frame < 3; ++frame) {
      Step();
      renderer.BuildFrame();
    }
  }
  const Bitmap shot = Shoot(renderer);
  EXPECT_EQ(shot.At(82, 8), Bitmap::Pixel(255, 0, 0, 255));
  EXPECT_EQ(shot.At(33, 8), Bitmap::Pixel(0, 0, 255, 255));
}

TEST_F(DrawingTest, AGlyphFoundOnceIsLookedUpAgainWhenThePicturesAreStartedAfresh) {
  // The letter's glyph is rasterised first in the first scene. The second rasterises the square in its first frame,
  // where the glyph was, and shows the letter only from its second.
  const Image blue = Image::FromBytes("blue",
                                      "<svg width='100' height='100' viewBox='0 -100 100 100'>"
                                      "<path d='M0,0V-100H100V0Z' fill='#00f'/></svg>");
  WorldText* letter = nullptr;
  const auto addLetter = [&letter](Node& scene) {
    scene.Add<Camera>()->halfHeight = 0.5f;
    letter = scene.Add<WorldText>(TextStyle{.size = 100}, "I");
  };
  engine.AddScene("letter", addLetter);
  engine.AddScene("square first", [&](Node& scene) {
    addLetter(scene);
    letter->SetActive(false);
    scene.Add<Sprite>(blue)->position.x = -1.5f;
  });
  Renderer renderer;
  const auto frame = [this, &renderer] {
    Step();
    renderer.BuildFrame();
  };
  LoadScene("letter");
  frame();
  LoadScene("square first");
  frame();
  letter->SetActive(true);
  frame();
  const Bitmap shot = Shoot(renderer);
  EXPECT_EQ(shot.At(66, 16), Bitmap::Pixel(255, 255, 255, 255));
  EXPECT_EQ(shot.At(33, 8), Bitmap::Pixel(0, 0, 255, 255));
}

TEST_F(DrawingTest, PicturesDrawnTogetherLookAsIfEachWereDrawnAlone) {
  // Two sizes in turn, so that the picture is looked up anew for each; one faded out, one off the screen. The picture's
  // corners differ, so that a corner out of place shows.
  struct Dots : Node {
    void Draw(Painter& painter) const override {
      if (together) return painter.DrawImages(image, dots);
      for (const auto& [rect, color] : dots) painter.DrawImage(image, rect, color);
    }
    Image image = Image::FromBytes("corners",
                                   "<svg width='20' height='20'><path d='M0,0H10V10H0Z' fill='#f00'/>"
                                   "<path d='M10,10H20V20H10Z' fill='#00f'/></svg>");
    std::vector<ImageDraw> dots{{{{0.1f, 0.1f}, {0.6f, 0.6f}}, kWhite},
                                {{{1, 0.1f}, {1.8f, 0.9f}}, kWhite},
                                {{{2, 0.2f}, {2.5f, 0.7f}}, Color::Hex(0x80ff80).WithAlpha(0.5f)},
                                {{{3, 0.1f}, {3.8f, 0.9f}}, kWhite.WithAlpha(0)},
                                {{{5, 0.1f}, {5.5f, 0.6f}}, kWhite}};
    bool together = false;
  };
  Dots* dots = Scene().Add<Dots>();
  Step();
  const Bitmap alone = Shoot();
  const int aloneTriangles = Service<FrameCounters>().triangles;
  dots->together = true;
  const Bitmap together = Shoot();
  EXPECT_EQ(aloneTriangles, 3 * 2);
  EXPECT_EQ(Service<FrameCounters>().triangles, aloneTriangles);
  EXPECT_TRUE(together.pixels == alone.pixels);
  EXPECT_GT(std::ranges::count(together.pixels, Bitmap::Pixel(255, 0, 0, 255)), 0);
}

TEST_F(DrawingTest, AnOutlinedTextShowsEachGlyphOverItsOutlineAndInItsColour) {
  // More glyphs than go to the batcher at a time, and colours that change within the text.
  struct Text : Node {
    void Draw(Painter& painter) const override {
      painter.transform = {};
      painter.DrawText(layout, {0, 0}, kWhite);
    }
    TextLayout layout = LayOutText("<color=#f00>II</color>" + std::string(36, 'I') + "<color=#0f0>II",
                                   {.size = 40, .outline = 0.1f, .outlineColor = Color::Hex(0x0000ff)});
  };
  const TextLayout& layout = Scene().Add<Text>()->layout;
  Service<Screen>().size = glm::ceil(layout.size);
  const Bitmap shot = Shoot(static_cast<int>(layout.size.x), static_cast<int>(layout.size.y));

  // Halfway up, the middle of a stem shows its colour, and the gap between two stems the outline.
  FontFace& face = Service<Fonts>().Face(Font::Heavy);
  const float stemHeight = face.CapHeight() * 40;
  const float advance = face.Find('I').advance * 40;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    const TextLayout::Glyph& glyph = layout.glyphs[i];
    const auto at = [&](float share) {
      return shot.At(static_cast<int>(glyph.position.x + advance * share),
                     static_cast<int>(glyph.position.y - stemHeight / 2));
    };
    const Bitmap::Pixel ink = i < 2     ? Bitmap::Pixel(255, 0, 0, 255)
                              : i >= 38 ? Bitmap::Pixel(0, 255, 0, 255)
                                        : Bitmap::Pixel(255);
    EXPECT_EQ(at(0.5f), ink) << i;
    EXPECT_EQ(at(0), Bitmap::Pixel(0, 0, 255, 255)) << i;
  }
}

TEST_F(DrawingTest, APictureDrawnInBandsIsWholeAndInPlace) {
  // Big enough to be drawn in three uneven bands, at one pixel of the picture to one of the screen; rows of three
  // colours in turn show a band that is a row out of place.
  constexpr int kWidth = 1000;
  constexpr int kHeight = 800;
  const std::array<Bitmap::Pixel, 3> colours{Bitmap::Pixel(255, 0, 0, 255), Bitmap::Pixel(0, 255, 0, 255),
                                             Bitmap::Pixel(0, 0, 255, 255)};
  std::string svg = fmt::format("<svg width='{0}' height='{1}' viewBox='0 -{1} {0} {1}'>", kWidth, kHeight);
  for (int row = 0; row < kHeight; ++row) {
    static constexpr std::array<const char*, 3> kFills{"#f00", "#0f0", "#00f"};
    svg += fmt::format("<path d='M0,{}h{}v1h-{}Z' fill='{}'/>", row - kHeight, kWidth, kWidth, kFills[row % 3]);
  }
  Service<Screen>().size = {kWidth, kHeight};
  Camera::Instance()->halfHeight = kHeight / kPixelsPerUnit / 2;
  Camera::Instance()->position = Vec2(kWidth, kHeight) / kPixelsPerUnit / 2.0f;
  Scene().Add<Sprite>(Image::FromBytes("rows", svg + "</svg>"));

  const Bitmap shot = Shoot(kWidth, kHeight);
  int wrong = 0;
  for (int row = 0; row < kHeight; ++row) {
    for (const int column : {0, kWidth / 2, kWidth - 1}) wrong += shot.At(column, row) != colours[row % 3];
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(DrawingTest, AOneOffEffectReturnsToItsPool) {
  const Handle<Particles> effect = Spawn<Particles>("fx/heal", {});
  effect->despawnWhenDone = true;
  RunFor(0.3f);
  EXPECT_TRUE(effect);
  RunFor(5);
  EXPECT_FALSE(effect);
}

TEST_F(DrawingTest, AnEffectStartedWhileTheClockStandsShowsItsFirstBurst) {
  Time::SetScale(0);
  Scene().Add<Particles>("fx/touch")->position = {2, 0.5f};
  Step(30);
  Shoot();
  EXPECT_GT(Service<FrameCounters>().triangles, 0);
}

TEST_F(DrawingTest, AnEffectDrawsEveryParticleWhereItsEmitterKeepsIt) {
  // More particles than go to the painter at once, in two streams: red ones that move with the effect, and blue ones
  // that stay where they were born, drawn over them.
  const auto still = [this](float burst, Color color, bool local) {
    // What is left out is 0: no delay, speed, gravity or turn.
    return Emitter{.images = {tile},
                   .duration = 0.5f,
                   .burst = Vec2(burst),
                   .life = Vec2(10),
                   .size = Vec2(1),
                   .sizeOverLife = {1},
                   .colors = {color},
                   .local = local};
  };
  const Color red = Color::Hex(0xff0000);
  const Color blue = Color::Hex(0x0000ff);
  Service<AssetCache<ParticleEffect>>().Keep("test/still",
                                             {.emitters = {still(100, red, true), still(50, blue, false)}});
  Particles* effect = Scene().Add<Particles>("test/still");
  Step();
  effect->position.x = 2;

  const Bitmap shot = Shoot();
  EXPECT_EQ(Service<FrameCounters>().triangles, 2 * 150);
  EXPECT_EQ(shot.At(16, 16), Bitmap::Pixel(0, 0, 255, 255));
  EXPECT_EQ(shot.At(49, 16), Bitmap::Pixel(0, 0, 0, 255));
  EXPECT_EQ(shot.At(82, 16), Bitmap::Pixel(255, 0, 0, 255));
}

TEST_F(DrawingTest, AParticleThatTurnsAsItFallsIsDrawnAlongItsHeading) {
  // It sets off to the right, so slowly that it stays where it is while gravity turns it downwards.
  const Image bar = Image::FromBytes("bar", "<svg width='40' height='4'><path d='M0,0H40V4H0Z' fill='#fff'/></svg>");
  Service<AssetCache<ParticleEffect>>().Keep("test/falling", {.emitters = {{.images = {bar},
                                                                            .duration = 0.5f,
                                                                            .burst = Vec2(1),
                                                                            .life = Vec2(10),
                                                                            .speed = Vec2(1e-4f),
                                                                            .gravity = 0.01f,
                                                                            .size = Vec2(1),
                                                                            .sizeOverLife = {1},
                                                                            .align = true,
                                                                            .colors = {kWhite}}}});
  Scene().Add<Particles>("test/falling")->position = {2, 0.5f};
  // The extent of what is lit, across and down.
  const auto extent = [this] {
    const Bitmap shot = Shoot();
    glm::ivec2 low(shot.width), high(-1);
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (shot.At(x, y) == Bitmap::Pixel(0, 0, 0, 255)) continue;
        low = glm::min(low, {x, y});
        high = glm::max(high, {x, y});
      }
    }
    return high - low;
  };
  Step();
  const glm::ivec2 setOff = extent();
  EXPECT_GT(setOff.x, 2 * setOff.y);
  Step(60);
  const glm::ivec2 falling = extent();
  EXPECT_GT(falling.y, 2 * falling.x);
}

}  // namespace
}  // namespace sf
