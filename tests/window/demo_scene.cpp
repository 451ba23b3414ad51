/*
 * Fills the given engine with a fixed street scene and a driving HUD, so that a window has meshes,
 * lights, cameras and widgets to draw. Three helpers do the repeated work: one makes a mesh
 * object, one puts a car together from such objects, one makes a widget with its rectangle. The
 * map camera and the HUD meet only through a name: the camera renders to "minimap" and an image
 * shows "rt:minimap".
 */
#include "window/demo_scene.h"

#include <string>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widget.h"
#include "platform/driving_control_names.h"

namespace windowtest {
namespace {
using engine::Color;
using engine::Vec3;

// Position and scale are local, so with a parent they are relative to it; without one they are
// world values.
engine::GameObject* Shape(engine::Engine& e, const std::string& name, engine::MeshShape shape, Vec3 pos, Vec3 scale,
                          engine::MaterialRef mat, engine::GameObject* parent = nullptr) {
    auto* o = e.CreateObject(name, parent);
    o->transform().localPosition = pos;
    o->transform().localScale = scale;
    auto* r = o->AddComponent<engine::MeshRenderer>();
    r->mesh.shape = shape;
    r->material = std::move(mat);
    return o;
}

// The root has no mesh and carries only position and yaw, so body and wheels, as its children,
// move and turn as one. params and variant go straight to the body's mesh.
void Car(engine::Engine& e, const std::string& name, Vec3 pos, float yaw, std::array<float, 4> params,
         engine::MaterialRef paint, int variant = 0) {
    auto* root = e.CreateObject(name);
    root->transform().localPosition = pos;
    root->transform().localRotation = engine::Quat::Euler(0, yaw, 0);
    auto* body = Shape(e, name + "_Body", engine::MeshShape::CarBody, {0, 0.75f, 0}, {1.9f, 1.25f, 4.3f}, paint, root);
    body->GetComponent<engine::MeshRenderer>()->mesh.params = params;
    body->GetComponent<engine::MeshRenderer>()->mesh.variant = variant;
    auto tyre = engine::MakeMaterial("tyre", Color::Rgb(25, 25, 28), 0, 0.2f);
    // The signs of x and z give the four corners, and the wheels share one tyre material. A centre
    // at 0.36 is half the 0.72 diameter, which rests each wheel on the ground.
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.35f, 1.35f})
            Shape(e, name + "_Wheel", engine::MeshShape::Cylinder, {x, 0.36f, z}, {0.3f, 0.72f, 0.72f}, tyre, root);
}

// W must be a component with a rect; the typed pointer comes back so the caller can set the rest.
template <typename W>
W* Widget(engine::Engine& e, const std::string& name, engine::UiRect rect, engine::GameObject* parent = nullptr) {
    auto* o = e.CreateObject(name, parent);
    auto* w = o->AddComponent<W>();
    w->rect = rect;
    return w;
}
}  // namespace

void BuildDemoScene(engine::Engine& e) {
    auto grass = engine::MakeMaterial("grass", Color::Rgb(90, 140, 70));
    auto asphalt = engine::MakeMaterial("asphalt", Color::Rgb(60, 62, 66), 0, 0.2f);
    Shape(e, "Ground", engine::MeshShape::Plane, {0, 0, 0}, {600, 1, 600}, grass);
    // Lifted slightly, so the road's top does not share a plane with the ground and flicker
    // against it.
    Shape(e, "Road", engine::MeshShape::Box, {0, 0.02f, 0}, {9, 0.04f, 600}, asphalt);
    auto concrete = engine::MakeMaterial("concrete", Color::Rgb(200, 200, 190));
    // Even i stands on the left and odd on the right, 25 apart along the road: i = 0 is at x =
    // -18, z = 15 and i = 11 at x = 18, z = 290.
    for (int i = 0; i < 12; ++i)
        Shape(e, "Building", engine::MeshShape::Box, {i % 2 ? 18.0f : -18.0f, 6, 15.0f + 25.0f * i},
              {10, 12.0f + 3.0f * (i % 3), 12}, concrete);

    Car(e, "Car_Red", {-2.2f, 0, 10}, 10, {0.3f, 0.35f, 0.5f, 0.0f}, engine::MakeMaterial("red", Color::Rgb(200, 30, 30), 0, 0.7f));
    Car(e, "Car_Chrome", {2.2f, 0, 14}, -15, {0.8f, 0.8f, 0.2f, 0.0f},
        engine::MakeMaterial("chrome", Color::Rgb(220, 220, 225), 1, 0.95f), 1);
    Car(e, "Car_Yellow", {-1, 0, 24}, 150, {0.1f, 0.1f, 0.9f, 1.0f}, engine::MakeMaterial("yellow", Color::Rgb(240, 200, 20), 0, 0.6f), 2);
    auto glow = engine::MakeMaterial("pickup", Color::Rgb(40, 220, 60), 0, 0.5f, Color::Rgb(30, 200, 50));
    Shape(e, "FuelPickup", engine::MeshShape::Sphere, {1, 1.2f, 32}, {1.4f, 1.4f, 1.4f}, glow);
    Shape(e, "PoliceLight", engine::MeshShape::Box, {-1, 2.05f, 24}, {0.5f, 0.15f, 0.2f},
          engine::MakeMaterial("siren", Color::Rgb(30, 60, 255), 0, 0.5f, Color::Rgb(40, 90, 255)));

    // The box above only shows a colour; this point light, over the same spot on the yellow car,
    // lights what is around it.
    auto* siren = e.CreateObject("SirenLight");
    siren->transform().localPosition = {-1, 2.6f, 24};
    auto* sirenLight = siren->AddComponent<engine::Light>();
    sirenLight->kind = engine::Light::Kind::Point;
    sirenLight->color = Color::Rgb(60, 110, 255);
    sirenLight->intensity = 3;
    sirenLight->range = 9;

    auto* sun = e.CreateObject("Sun");
    sun->transform().localRotation = engine::Quat::Euler(50, -30, 0);
    sun->AddComponent<engine::Light>();

    auto* cam = e.CreateObject("MainCamera");
    cam->transform().localPosition = {0, 4.5f, 0};
    // Pitched 12 degrees down from 4.5 up, the view's centre meets the ground near z = 21, among
    // the cars.
    cam->transform().localRotation = engine::Quat::Euler(12, 0, 0);
    cam->AddComponent<engine::Camera>()->depth = 1;
    auto* mapCam = e.CreateObject("MinimapCamera");
    mapCam->transform().localPosition = {0, 80, 20};
    mapCam->transform().localRotation = engine::Quat::Euler(90, 0, 0);
    auto* mc = mapCam->AddComponent<engine::Camera>();
    mc->orthographic = true;
    mc->orthographicSize = 40;
    mc->targetTexture = "minimap";

    auto* hud = e.CreateObject("Hud");
    Widget<engine::Image>(e, "MinimapFrame", {1040, 20, 220, 220}, hud)->color = Color::Rgb(20, 20, 20, 0.8f);
    Widget<engine::Image>(e, "Minimap", {1050, 30, 200, 200}, hud)->sprite = "rt:minimap";
    auto* title = Widget<engine::Text>(e, "Title", {340, 16, 600, 60}, hud);
    title->text = "Fuel Run";
    title->fontSize = 48;
    auto* money = Widget<engine::Text>(e, "Money", {80, 20, 300, 40}, hud);
    money->text = "12 500";
    money->align = engine::TextAlign::Left;
    Widget<engine::Image>(e, "CoinIcon", {30, 20, 40, 40}, hud)->sprite = "coin";
    const char* sprites[] = {"star", "star", "star_empty", "lock", "nitro", "arrow_left", "arrow_right"};
    // The count of 7 must match the sprites array. A step of 50 leaves gaps of 6 between icons 44
    // wide.
    for (int i = 0; i < 7; ++i) Widget<engine::Image>(e, "Icon", {30.0f + 50 * i, 80, 44, 44}, hud)->sprite = sprites[i];
    Widget<engine::Image>(e, "FuelBack", {30, 140, 300, 24}, hud)->color = Color::Rgb(0, 0, 0, 0.6f);
    auto* fuel = Widget<engine::Image>(e, "FuelBar", {30, 140, 300, 24}, hud);
    fuel->color = Color::Rgb(255, 170, 30);
    // Same rectangle as FuelBack, so the backing shows where the bar is not filled.
    fuel->fillAmount = 0.65f;

    auto* pause = Widget<engine::Button>(e, "Button_Pause", {560, 90, 160, 64}, hud);
    pause->label = "Pause";
    auto* locked = Widget<engine::Button>(e, "Button_Locked", {560, 170, 160, 64}, hud);
    locked->label = "Buy";
    locked->interactable = false;
    auto* toggle = Widget<engine::Toggle>(e, "Toggle_Music", {30, 180, 240, 48}, hud);
    toggle->label = "Music";
    // Sets the starting state without running change handlers, as does the slider's setter below.
    toggle->SetIsOnWithoutNotify(true);
    auto* slider = Widget<engine::Slider>(e, "Slider_Volume", {30, 240, 300, 40}, hud);
    slider->SetValueWithoutNotify(0.4f);

    namespace names = platform::driving_controls;
    // The driving controls take their names from the platform's constants, so a rename there
    // carries over here.
    auto* gas = Widget<engine::HoldButton>(e, names::kGasPedal, {1130, 470, 110, 200}, hud);
    gas->sprite = "pedal_gas";
    auto* brake = Widget<engine::HoldButton>(e, names::kBrakePedal, {990, 540, 120, 130}, hud);
    brake->sprite = "pedal_brake";
    Widget<engine::HoldButton>(e, names::kNitro, {1140, 350, 100, 100}, hud)->sprite = "nitro";
    Widget<engine::SteeringWheelControl>(e, names::kSteeringWheel, {40, 440, 230, 230}, hud)->steer = 0.3f;
}

}  // namespace windowtest
