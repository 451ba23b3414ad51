#pragma once
// A map widget: a square of the world seen from above (x to the right, z up), drawn
// from a picture made once for the whole level, with markers over it. The square is
// centred on an object (the minimap camera) and follows it; markers read their
// objects' positions and headings each frame. A marker whose object has been pushed
// to the square's border (the minimap icons keep far objects there) is drawn as an
// arrow on the border pointing the way to the real object.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/picture.h"
#include "engine/ui/widget.h"

namespace engine {

class GameObject;

struct MapMarker {
    GameObject* object = nullptr;  // shown while active in the hierarchy
    std::string sprite;            // a named picture of the window ("map_arrow", "police", ...)
    Color color = Color::White();
    float size = 22;               // canvas units
    bool turns = false;            // turned with the object's heading
    // The object the marker stands for when it differs (an icon kept on the border
    // stands for its parent); the edge arrow points to it. Null: the marker's object.
    GameObject* target = nullptr;
    Color edgeColor = Color::White();  // of the arrow on the border
};

// Where one marker goes this frame.
struct MarkerPlacement {
    bool shown = false;
    float u = 0.5f, v = 0.5f;   // inside the widget, 0..1 from its top left
    float angleDegrees = 0;     // clockwise from up
    bool onEdge = false;        // pushed to the border: draw the edge arrow
};

class MapView : public Widget {
public:
    PictureRef picture;
    Vec3 pictureOrigin;           // world x, z of the picture's bottom-left corner
    float pictureSize = 1;        // metres the picture's side covers
    GameObject* centre = nullptr; // the square follows this object
    float halfSize = 50;          // metres from the centre to the square's border
    std::vector<MapMarker> markers;

    static constexpr float kEdgeSlack = 0.5f;  // metres: this close to the border counts as on it

    Vec3 Centre() const;
    // The picture's part that shows, in its 0..1 coordinates (first row at the top).
    void PictureWindow(float& u0, float& v0, float& u1, float& v1) const;
    MarkerPlacement Place(const MapMarker& marker) const;
};

// Heading of an object seen from above: degrees clockwise from +z.
float HeadingDegrees(const Quat& rotation);

}  // namespace engine
