#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <atomic>

#include "engine/core/files.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/batcher.h"
#include "engine/render/overlay.h"
#include "engine/render/warm_up.h"

namespace sf {
namespace {

/// A frame is gathered once more for what it lacked; only a picture that shows another when it is drawn needs a third.
constexpr int kMostPasses = 3;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// A window on no display, for the sake of the graphics context that comes with it.
class HiddenWindow {
 public:
  HiddenWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot draw off screen");
    window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  }
  ~HiddenWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  SDL_Window* Get() const { return window_; }

 private:
  SDL_Window* window_;
};

SDL_Renderer* OpenRenderer(SDL_Window* window, uint32_t flags) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) Fail("Cannot start drawing");
  return renderer;
}

}  // namespace

struct Renderer::State {
  explicit State(SDL_Window* window)
      : hidden(window ? nullptr : std::make_unique<HiddenWindow>()),
        renderer(window ? OpenRenderer(window, SDL_RENDERER_PRESENTVSYNC) : OpenRenderer(hidden->Get(), 0)),
        batcher(renderer.get()) {
    SDL_AddEventWatch(WatchForReset, this);
  }
  ~State() { SDL_DelEventWatch(WatchForReset, this); }

  static int WatchForReset(void* state, SDL_Event* event) {
    if (event->type == SDL_RENDER_DEVICE_RESET) static_cast<State*>(state)->texturesLost = true;
    return 0;
  }

  /// Off screen, frames go to a texture that follows the Screen's size.
  void FitCanvas() {
    glm::ivec2 canvasSize(0);
    if (canvas) SDL_QueryTexture(canvas.get(), nullptr, nullptr, &canvasSize.x, &canvasSize.y);
    if (canvasSize == size) return;
    canvas.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!canvas || SDL_SetRenderTarget(renderer.get(), canvas.get()) != 0) Fail("Cannot draw off screen");
  }

  void Build(RasterCache::Sharpen sharpen) {
    if (texturesLost.exchange(false)) {
      batcher.Rasters().Clear();
      canvas.reset();
    }
    size = Service<Screen>().size;
    batcher.Begin(size, sharpen);
    for (const auto& [image, scale] : std::exchange(Service<PictureWarmUp>().wanted, {})) {
      batcher.Rasters().Want(*image.Data(), scale * scale);
    }
    // What a frame lacks is rasterised all at once, and the frame gathered again with it.
    for (int pass = 0; pass < kMostPasses; ++pass) {
      if (pass > 0) batcher.Restart(size);
      Gather();
      if (!batcher.Rasters().RasteriseMissing()) break;
    }
    batcher.Rasters().EndFrame();
    batcher.Count(Service<FrameCounters>());
  }

  void Gather() {
    const Camera* camera = Camera::Instance();
    background = camera ? camera->background : kBlack;
    if (camera) {
      Painter painter(batcher);
      painter.transform = camera->WorldToScreen();
      painter.DrawWorld(Engine::Current().Root());
    }
    if (Overlay* overlay = Service<OverlaySlot>().overlay) {
      Painter painter(batcher);
      overlay->Render(painter);
    }
  }

  void Submit() {
    if (hidden) FitCanvas();
    const auto byte = [](float part) { return static_cast<uint8_t>(std::lround(Clamp01(part) * 255)); };
    SDL_SetRenderDrawColor(renderer.get(), byte(background.r), byte(background.g), byte(background.b), 255);
    SDL_RenderClear(renderer.get());
    batcher.Submit();
  }

  std::unique_ptr<HiddenWindow> hidden;
  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer;
  SdlPointer<SDL_Texture, SDL_DestroyTexture> canvas;
  Batcher batcher;
  std::atomic<bool> texturesLost = false;
  // Of the frame that was built.
  glm::ivec2 size{1, 1};
  Color background = kBlack;
};

Renderer::Renderer(SDL_Window* window) : state_(std::make_unique<State>(window)) {}
Renderer::Renderer() : Renderer(nullptr) {}
Renderer::~Renderer() = default;

void Renderer::BuildFrame() { state_->Build(RasterCache::Sharpen::Soon); }

void Renderer::Present() {
  state_->Submit();
  if (state_->hidden) {
    // Nothing else would ever wait for the driver off screen, and its unfinished work would pile up, with every texture
    // that it still refers to. Reading a pixel back is the one wait that every kind of SDL renderer offers.
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(state_->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
  } else {
    SDL_RenderPresent(state_->renderer.get());
  }
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) {
  state_->Build(RasterCache::Sharpen::Now);
  state_->Submit();
  const SDL_Rect all{0, 0, state_->size.x, state_->size.y};
  const SdlPointer<SDL_Surface, SDL_FreeSurface> shot(
      SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 24, SDL_PIXELFORMAT_RGB24));
  if (!shot ||
      SDL_RenderReadPixels(state_->renderer.get(), &all, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    throw FileError(file, SDL_GetError());
  }
}

}  // namespace sf
