#pragma once
// Small vector and rotation maths for the game's own code; the backends convert to
// their libraries' types at their edges.
#include <cmath>

namespace engine {

// A float as an int without undefined behaviour: NaN gives fallback, and values past
// the int range stop at its ends.
inline int SaturatingInt(float v, int fallback = 0) {
    if (std::isnan(v)) return fallback;
    if (v >= 2147483520.0f) return 2147483647;  // the largest float below 2^31
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}
// A tank or level read from outside: finite, not negative, at most `most`.
inline float SaneAmount(float v, float most) {
    if (!(v > 0)) return 0;  // NaN and negatives
    return v < most ? v : most;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-8f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Component by component: the corners of the box that holds both.
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z}; }
constexpr Vec3 Max(Vec3 a, Vec3 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Unit quaternion; y is up, z forward, x right (left-handed, like the game's scenes).
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;

    constexpr Quat() = default;
    constexpr Quat(float w_, float x_, float y_, float z_) : w(w_), x(x_), y(y_), z(z_) {}

    static constexpr Quat Identity() { return {}; }
    static Quat AxisAngle(Vec3 axis, float degrees) {
        Vec3 a = axis.Normalized();
        float h = degrees * kDegToRad * 0.5f;
        float s = std::sin(h);
        return {std::cos(h), a.x * s, a.y * s, a.z * s};
    }
    // Rotation about z, then x, then y, as a scene editor gives it in degrees.
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AxisAngle(Vec3::Up(), yDeg) * AxisAngle(Vec3::Right(), xDeg) * AxisAngle(Vec3::Forward(), zDeg);
    }
    constexpr Quat operator*(const Quat& o) const {
        return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
    }
    constexpr Quat Conjugate() const { return {w, -x, -y, -z}; }
    Quat Normalized() const {
        float l = std::sqrt(w * w + x * x + y * y + z * z);
        return l > 1e-8f ? Quat{w / l, x / l, y / l, z / l} : Quat{};
    }
    constexpr Vec3 Rotate(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // Heading about the up axis, in degrees.
    float Yaw() const {
        Vec3 f = Rotate(Vec3::Forward());
        return std::atan2(f.x, f.z) * kRadToDeg;
    }
    constexpr bool operator==(const Quat&) const = default;
};

inline Quat LookRotation(Vec3 forward) {
    Vec3 f = forward.Normalized();
    float yaw = std::atan2(f.x, f.z) * kRadToDeg;
    float pitch = -std::asin(f.y < -1 ? -1 : (f.y > 1 ? 1 : f.y)) * kRadToDeg;
    return Quat::Euler(pitch, yaw, 0);
}

// Spherical interpolation along the shorter arc; t is clamped to 0..1.
inline Quat Slerp(Quat a, Quat b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (d < 0) {
        b = {-b.w, -b.x, -b.y, -b.z};
        d = -d;
    }
    if (d > 0.9995f)
        return Quat{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t}
            .Normalized();
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return {a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb};
}

// Linear interpolation with t clamped to 0..1, as the game's glides use it.
constexpr Vec3 LerpClamped(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t < 0 ? 0 : (t > 1 ? 1 : t)); }

}  // namespace engine
