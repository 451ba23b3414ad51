#pragma once
// What each graphics quality level costs: 0 low, 1 optimum, 2 high.
namespace backends {

struct RenderQuality {
    float renderScale = 1;     // share of the window's pixels the 3D view is drawn at
    // The least share the view may shrink to where its size follows the frame rate
    // (ViewScaleGovernor): renderScale itself keeps the size.
    float lowestRenderScale = 1;
    bool antiAliasing = false; // smooths edges (FXAA) as the view goes to the window
    int shadowMapSize = 0;     // 0: no shadows
    bool filteredShadows = false;  // each shadow lookup blends four texels
    bool softShadows = false;  // four lookups per pixel for wide soft shadow edges
    bool perPixelLighting = false;  // light every pixel, not each face's corners
    bool perPixelCars = false;  // the cars' paint and chrome lit per pixel even when the rest is not
    float shadowDistance = 0;  // side of the square round the view whose things cast shadows, metres
    float drawDistance = 300;  // metres; farther objects are not drawn (fog hides the edge)
    float smallDetailDistance = 300;  // props smaller than a metre or so vanish beyond this
    int pointLights = 4;       // nearest point lights that light surfaces (the shader holds 4)
    int textureCameraEvery = 1;  // the rear mirror's camera redraws every n-th frame
    bool effects = true;       // smoke, flames, sparks and skid marks may be drawn at all
    bool smoothInterfaceFills = true;  // the widgets' filled shapes get a smoothed one-pixel rim
};

RenderQuality QualityForLevel(int level);

}  // namespace backends
