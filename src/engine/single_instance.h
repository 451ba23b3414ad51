#pragma once
// The managers' class-level instance: published when the component is created and
// withdrawn when it is destroyed, so a manager of a scene that has gone is never
// reached through a stale pointer.
namespace engine {

template <typename T>
class SingleInstance {
public:
    static T* Instance() { return instance_ ? static_cast<T*>(instance_) : nullptr; }

protected:
    SingleInstance() { instance_ = this; }
    ~SingleInstance() {
        if (instance_ == this) instance_ = nullptr;
    }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    // The base pointer is kept, and cast only once the object is whole.
    static inline SingleInstance* instance_ = nullptr;
};

}  // namespace engine
