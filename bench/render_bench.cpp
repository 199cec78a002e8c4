/*
 * Times the software renderer on 1280x720 pictures of a highway, of a garage menu, and of both
 * together. Scene builders fill a scene from small helpers that make meshes and widgets; the bench
 * loads that scene in an engine fixture, creates the renderer and runs one frame. After that only
 * drawing is repeated: the engine stands still, so each iteration draws the same picture.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/camera.h"
#include "platform/engine/canvas.h"
#include "platform/engine/image.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scroll_rect.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/offscreen_target.h"
#include "tests/support/engine_fixture.h"

namespace ot {
namespace {

constexpr int kBoxes = 300;

// Position and scale are local to the parent. The mesh is a box unless told otherwise, so the flat
// road and paint ask for a quad.
void addMesh(Scene& s, GameObject* parent, Vec3 at, Vec3 scale, Material* m, MeshKind kind = MeshKind::Box) {
  GameObject* o = s.createObject("Mesh", parent);
  o->transform().localPosition = at;
  o->transform().localScale = scale;
  auto* mesh = o->addComponent<MeshRenderer>();
  mesh->material = m;
  mesh->mesh = kind;
}

// A highway: road, lane marks, traffic cars of two boxes each and roadside blocks, 300 boxes.
void buildHighway(Scene& s) {
  MaterialLibrary& lib = s.engine().materials();
  s.render.sky = {0.45f, 0.68f, 0.95f, 1};
  s.render.fog = {0.75f, 0.83f, 0.92f, 1};
  s.render.fogStart = 60;
  s.render.fogEnd = 350;
  GameObject* camera = s.createObject("Camera");
  camera->transform().localPosition = {0, 4, -8};
  camera->transform().setLocalEulerAngles({12, 0, 0});
  camera->addComponent<Camera>();
  GameObject* world = s.createObject("World");
  // Centred at z 300 and 700 long, the road runs from -50 to 650. It lies at height 0.01 and the
  // paint at 0.02, so the two surfaces never coincide.
  addMesh(s, world, {0, 0.01f, 300}, {14, 1, 700}, lib.get("Asphalt", {0.22f, 0.23f, 0.25f, 1}), MeshKind::Quad);
  for (int i = 0; i < 35; ++i)
    for (float lane : {-3.5f, 0.0f, 3.5f})
      addMesh(s, world, {lane, 0.02f, i * 12.0f}, {0.2f, 1, 4}, lib.get("Paint", {0.95f, 0.95f, 0.9f, 1}),
              MeshKind::Quad);
  const Color carColors[] = {
      {0.85f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.85f, 1}, {0.95f, 0.8f, 0.1f, 1}, {0.9f, 0.9f, 0.92f, 1}};
  int boxes = 0;
  // Each car adds two boxes, so the loop makes 60 cars. They sit between the painted lines: i = 5
  // gives x = -5.25 + 3.5 = -1.75 and z = 6 + 45 = 51.
  for (int i = 0; boxes < 120; ++i, boxes += 2) {
    float x = -5.25f + 3.5f * (i % 4);
    float z = 6 + i * 9.0f;
    // Name and colour both follow i % 4, so one material name is never requested with two colours.
    Material* paint = lib.get("Car" + std::to_string(i % 4), carColors[i % 4]);
    addMesh(s, world, {x, 0.7f, z}, {1.8f, 0.8f, 4.2f}, paint);
    addMesh(s, world, {x, 1.35f, z - 0.3f}, {1.5f, 0.6f, 2.0f}, lib.get("Glass", {0.15f, 0.2f, 0.3f, 1}));
  }
  // Continues the same count from 120, adding 180 blocks on alternating sides. Heights run from 4
  // to 16: i = 2 gives 4 + 14 % 13 = 5, and its centre at 2.5 puts its foot on the ground.
  for (int i = 0; boxes < kBoxes; ++i, ++boxes) {
    float side = i % 2 ? 1.0f : -1.0f;
    float height = 4.0f + static_cast<float>((i * 7) % 13);
    addMesh(s, world, {side * (14 + (i % 3) * 6.0f), height / 2, i * 4.0f}, {4, height, 3},
            lib.get("Block" + std::to_string(i % 3), {0.55f + 0.1f * (i % 3), 0.5f, 0.45f, 1}));
  }
}

// Puts a widget of the given type on a new child object, so nested rectangles count from their
// parent. The caller sets the rest through the returned pointer.
template <class W>
W* place(GameObject* parent, UiRect r) {
  W* w = parent->createChild("W")->addComponent<W>();
  w->position = {r.x, r.y};
  w->size = {r.w, r.h};
  return w;
}

Text* label(GameObject* parent, UiRect r, std::string text, float size, TextAlign align = TextAlign::Center) {
  Text* t = place<Text>(parent, r);
  t->text = std::move(text);
  t->fontSize = size;
  t->align = align;
  return t;
}

// The caption is a child of the face, so its rectangle starts at 0, 0 and takes the face's full
// size. No click action is attached, since the buttons are only drawn.
void button(GameObject* parent, UiRect r, std::string caption, Color color) {
  Image* face = place<Image>(parent, r);
  face->color = color;
  face->cornerRadius = 14;
  face->gameObject().addComponent<Button>()->targetGraphic = face;
  Text* t = label(&face->gameObject(), {0, 0, r.w, r.h}, std::move(caption), 26);
  t->color = {0.08f, 0.08f, 0.1f, 1};
  t->bold = true;
}

// The garage menu: top bar, stat bars, item grid, a slider, a clipped list of forty levels
// and a row of large buttons.
void buildMenuCanvas(Scene& s) {
  GameObject* canvas = s.createObject("Canvas");
  canvas->addComponent<Canvas>();
  const Color card{0.13f, 0.15f, 0.21f, 0.92f}, accent{1, 0.78f, 0.1f, 1}, blue{0.22f, 0.52f, 0.95f, 1};
  Image* top = place<Image>(canvas, {0, 0, 1280, 90});
  top->color = card;
  label(&top->gameObject(), {30, 0, 400, 90}, "Übermacht 5", 44, TextAlign::Left)->bold = true;
  label(&top->gameObject(), {850, 0, 400, 90}, "$ 125,000", 40, TextAlign::Right);
  Image* stats = place<Image>(canvas, {30, 120, 420, 330});
  stats->color = card;
  stats->cornerRadius = 18;
  const char* names[] = {"Top speed", "Acceleration", "Handling", "Brakes"};
  // Rows are 75 apart, with the bar 35 below its caption's top. The last bar ends at 55 + 225 + 18
  // = 298, inside the panel's 330.
  for (int i = 0; i < 4; ++i) {
    label(&stats->gameObject(), {20, 20.0f + i * 75, 380, 30}, names[i], 24, TextAlign::Left);
    Image* track = place<Image>(&stats->gameObject(), {20, 55.0f + i * 75, 380, 18});
    track->color = {0.25f, 0.27f, 0.33f, 1};
    track->cornerRadius = 9;
    Image* fill = place<Image>(&track->gameObject(), {0, 0, 380, 18});
    fill->color = accent;
    // The fill is as wide as its track, and the fill amount decides how much shows: 0.3, 0.45, 0.6
    // and 0.75 down the rows.
    fill->filled = true;
    fill->fillAmount = 0.3f + 0.15f * i;
    fill->cornerRadius = 9;
  }
  Image* items = place<Image>(canvas, {830, 120, 420, 330});
  items->color = card;
  items->cornerRadius = 18;
  // Two rows of five: i = 7 lands in column 2, row 1, at x = 176 and y = 110. The lower row ends
  // at 186, above the slider at 220.
  for (int i = 0; i < 10; ++i) {
    const int column = i % 5;
    const int row = i / 5;
    button(&items->gameObject(), {20.0f + column * 78, 20.0f + row * 90, 70, 76}, std::to_string(i + 1), blue);
  }
  place<Slider>(&items->gameObject(), {30, 220, 360, 48})->setValueWithoutNotify(0.6f);
  ScrollRect* levels = place<ScrollRect>(canvas, {30, 470, 1220, 110});
  // The content is 5200 wide in a view of 1220, so at the start nine buttons fit whole, the tenth
  // is cut at the edge and the rest lie outside.
  levels->contentSize = {40 * 130, 110};
  for (int i = 0; i < 40; ++i)
    button(&levels->gameObject(), {i * 130.0f, 5, 120, 100}, "Level " + std::to_string(i + 1), accent);
  const char* actions[] = {"< PREV", "UPGRADE", "PAINT", "RACE", "NEXT >"};
  // The last button ends at 30 + 992 + 228 = 1250, leaving the same margin of 30 as on the left.
  for (int i = 0; i < 5; ++i) button(canvas, {30.0f + i * 248, 600, 228, 96}, actions[i], i == 3 ? accent : blue);
}

// Holds the fixture, the picture and the renderer for one benchmark. A failed renderer creation
// throws with its message, so run can use the pointer unchecked.
struct RenderBench {
  test::EngineFixture fixture;
  OffscreenTarget target{1280, 720};
  std::unique_ptr<FrameRenderer> renderer;

  explicit RenderBench(SceneBuilder build) : fixture({{"bench", std::move(build)}}) {
    std::string error;
    renderer = FrameRenderer::create(error);
    if (!renderer) throw std::runtime_error(error);
    fixture.frames(1);
  }
  // Only the draw calls are timed. The face count is that of the last draw, and the optional
  // picture is saved after the loop, under the name given.
  void run(benchmark::State& state, const char* keepAs) {
    for (auto _ : state) renderer->draw(fixture.engine(), target.pixels());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["faces"] = static_cast<double>(renderer->scene().lastFaceCount());
    // Set OT_RENDER_BENCH_PNG to a folder to keep a picture of what was measured.
    if (const char* dir = std::getenv("OT_RENDER_BENCH_PNG")) target.savePng(std::string(dir) + "/" + keepAs);
  }
};

// Its two halves are also measured alone below, so their times can be set against this one.
void BM_SoftwareFrame300BoxesAndMenu(benchmark::State& state) {
  RenderBench bench([](Scene& s) {
    buildHighway(s);
    buildMenuCanvas(s);
  });
  bench.run(state, "render_bench_full.png");
}
BENCHMARK(BM_SoftwareFrame300BoxesAndMenu)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame300Boxes(benchmark::State& state) {
  RenderBench bench(buildHighway);
  bench.run(state, "render_bench_highway.png");
}
BENCHMARK(BM_SoftwareFrame300Boxes)->Unit(benchmark::kMillisecond);

// This scene has no camera and no meshes, so the time is that of the canvas and its widgets.
void BM_SoftwareFrameMenuCanvas(benchmark::State& state) {
  RenderBench bench(buildMenuCanvas);
  bench.run(state, "render_bench_menu.png");
}
BENCHMARK(BM_SoftwareFrameMenuCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ot
