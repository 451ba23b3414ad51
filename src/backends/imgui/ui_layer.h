#pragma once
// The widget layer of the window: Dear ImGui set up on the window's OpenGL context,
// used only to draw. Presses never go through ImGui; the PointerRouter handles them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/canvas_layout.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

struct SDL_Window;

namespace backends {

class PointerRouter;

class UiLayer {
public:
    UiLayer();
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    bool Init(SDL_Window* window, void* glContext, std::string* why);
    // Works out the widgets' shapes for this frame without drawing anything yet, so that
    // it can be done while the rasteriser fills the 3D view. layout maps the canvas to
    // window points; framebufferScale is pixels per point (above 1 on high-density
    // screens). The textures handed out must stay until Submit.
    void Build(const std::vector<engine::Widget*>& widgets, const CanvasLayout& layout, float framebufferScale,
               const PointerRouter& pointers, const std::function<unsigned(const std::string&)>& cameraTexture,
               const std::function<unsigned(const engine::PictureRef&)>& pictureTexture = {});
    // Makes the widgets' font atlas and its texture for that many pixels per canvas
    // unit now, ahead of the Build that would (Build makes it when it is not).
    void PrepareFonts(float pixelsPerCanvasUnit);
    // Draws what the last Build worked out over whatever the window holds.
    void Submit();
    // Whether filled shapes get a smoothed rim (outlines, lines and text always do).
    void SetSmoothFills(bool on);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
