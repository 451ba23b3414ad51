#pragma once
// An off-screen picture with depth: a texture camera's target (sampled by widgets),
// or the 3D view drawn below window resolution and stretched up.
namespace backends {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)makes the buffers when the size changed; false if the driver refuses.
    bool Ensure(int width, int height);
    void Bind() const;
    unsigned texture() const { return colour_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// A depth-only target sampled with comparison: the sun's shadow map.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // filtered: each lookup blends four texels for smooth edges (four times the fetches).
    bool Ensure(int size, bool filtered);
    void Bind() const;
    unsigned texture() const { return depth_; }
    unsigned framebuffer() const { return fbo_; }
    int size() const { return size_; }

private:
    void Release();
    unsigned fbo_ = 0, depth_ = 0;
    int size_ = 0;
    bool filtered_ = false;
};

// Six square pictures round a point, looked up by direction: what glossy surfaces
// mirror. Drawn face by face at load.
class EnvironmentMap {
public:
    EnvironmentMap() = default;
    ~EnvironmentMap();
    EnvironmentMap(const EnvironmentMap&) = delete;
    EnvironmentMap& operator=(const EnvironmentMap&) = delete;

    bool Ensure(int size);
    // Binds face 0..5 (+x, -x, +y, -y, +z, -z) for drawing.
    void BindFace(int face) const;
    unsigned texture() const { return cube_; }
    int size() const { return size_; }

private:
    void Release();
    unsigned fbo_ = 0, cube_ = 0, depth_ = 0;
    int size_ = 0;
};

}  // namespace backends
