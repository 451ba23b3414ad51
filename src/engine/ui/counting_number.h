#pragma once
// A number read-out that counts to each new value: the first value shows at once,
// every later one is reached by counting, in the same short time however far it is.
// Text that is not a whole number shows as it is.
#include <string>

namespace engine {

class CountingNumber {
public:
    static constexpr float kSeconds = 0.6f;

    // What to draw this frame for the read-out's text, dt seconds after the last call.
    std::string Step(const std::string& text, float dt);
    bool counting() const { return started_ && elapsed_ < kSeconds; }

private:
    bool started_ = false;
    long long from_ = 0, to_ = 0;
    float elapsed_ = 0;
};

}  // namespace engine
