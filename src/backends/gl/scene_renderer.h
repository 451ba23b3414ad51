#pragma once
// Draws the engine's 3D scene: every active MeshRenderer with its material, seen from
// the main camera (the highest depth among cameras drawing to the screen) and from
// every texture camera into its named texture ("rt:<name>" in an Image's sprite).
// Lights: the first active directional Light is the sun, with shadows at quality 1
// and 2. It marks renderers visible as they enter the main view and calls
// OnBecameVisible / OnBecameInvisible on their objects' components.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace backends {

struct SceneDrawStats {
    int drawn = 0;          // renderers drawn in the main view
    int culled = 0;         // outside the view or beyond the draw distance
    int shadowCasters = 0;  // drawn into the shadow map
    int textureViews = 0;   // texture cameras drawn this frame
    int drawCalls = 0;      // every pass of the frame: shadow, texture cameras, main view
    long triangles = 0;     // in those draw calls
    float viewScale = 1;    // share of the window's width the 3D view was drawn at
};

// A part of the window in pixels, counted from its top left corner as the interface
// counts them.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current OpenGL context; false with the reason if the shaders fail.
    bool Init(std::string* why);
    // Gathers what the scene shows, the part of drawing that needs no OpenGL; Render
    // does it itself when this has not been called since the last Render.
    void Prepare(engine::Engine& engine);
    // Draws into the window's framebuffer of that size in pixels. `meanwhile` runs once
    // the 3D views are handed to the rasteriser, before the window needs their pixels:
    // work that draws nothing (the widgets' shapes) is then done while they are filled.
    // The texture cameras' pictures are the frame's own by then.
    void Render(engine::Engine& engine, int width, int height, const std::function<void()>& meanwhile = {});
    // The pixel size a texture camera renders at (the size of the widget showing it).
    void SetTextureSize(const std::string& name, int width, int height);
    // Where the interface covers the window with opaque pictures in the next frame (the
    // minimap, the mirror): the 3D view leaves what lies under them unshaded.
    void SetCoveredByInterface(std::vector<WindowRect> rects);
    // The share of the window the 3D view is drawn at from the next frame, within the
    // quality's own and its lowest (0: the quality's own).
    void SetViewScale(float share);
    // The named camera's picture to show in this frame, finished in an earlier one while
    // there is one; 0 before its camera has drawn.
    unsigned TextureFor(const std::string& name) const;
    const SceneDrawStats& stats() const;
    // Hands everything drawn so far to the rasteriser without waiting for it: a
    // software one then fills the frame's last pixels while the game gets on with the
    // next frame, and the window is shown after that.
    static void StartFilling();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
