#include "backends/imgui/ui_layer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "backends/imgui/ui_fonts.h"
#include "backends/imgui/widget_painter.h"

namespace backends {

struct UiLayer::Impl {
    bool started = false;
    bool built = false;  // a Build waits for its Submit
    bool smoothFills = true;
    UiFonts fonts;
};

UiLayer::UiLayer() : impl_(std::make_unique<Impl>()) {}

UiLayer::~UiLayer() {
    if (!impl_->started) return;
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool UiLayer::Init(SDL_Window* window, void* glContext, std::string* why) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no layout file: the game has no ImGui windows to remember
    io.LogFilename = nullptr;
#ifdef FUELRUN_GLES
    const char* glsl = "#version 300 es";
#else
    const char* glsl = "#version 330";
#endif
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init(glsl)) {
        if (why) *why = "Dear ImGui could not start on the window";
        ImGui::DestroyContext();
        return false;
    }
    impl_->started = true;
    return true;
}

void UiLayer::PrepareFonts(float pixelsPerCanvasUnit) {
    if (impl_->fonts.Rebuild(pixelsPerCanvasUnit)) {
        ImGui_ImplOpenGL3_DestroyFontsTexture();
        ImGui_ImplOpenGL3_CreateFontsTexture();
    }
}

void UiLayer::Build(const std::vector<engine::Widget*>& widgets, const CanvasLayout& layout, float framebufferScale,
                    const PointerRouter& pointers,
                    const std::function<unsigned(const std::string&)>& cameraTexture,
                    const std::function<unsigned(const engine::PictureRef&)>& pictureTexture) {
    PrepareFonts(layout.scale * framebufferScale);
    Impl& m = *impl_;
    // Glyphs are rasterised in pixels; drawing happens in points.
    ImGui::GetIO().FontGlobalScale = 1.0f / framebufferScale;
    // Read by NewFrame, for the whole frame's shapes.
    ImGui::GetStyle().AntiAliasedFill = m.smoothFills;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend measures the frame with the performance counter, which in a browser
    // ticks coarsely: two frames inside one tick would give ImGui a zero step, which it
    // refuses. Nothing here animates by ImGui's clock, so any small step will do.
    ImGuiIO& io = ImGui::GetIO();
    if (!(io.DeltaTime > 0.0f)) io.DeltaTime = 1e-4f;
    ImGui::NewFrame();
    PaintContext ctx;
    ctx.drawList = ImGui::GetBackgroundDrawList();
    ctx.layout = layout;
    ctx.fonts = &m.fonts;
    ctx.pointers = &pointers;
    ctx.cameraTexture = cameraTexture;
    ctx.pictureTexture = pictureTexture;
    PaintWidgets(ctx, widgets);
    ImGui::Render();
    m.built = true;
}

void UiLayer::Submit() {
    if (!impl_->built) return;
    impl_->built = false;
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiLayer::SetSmoothFills(bool on) { impl_->smoothFills = on; }

}  // namespace backends
