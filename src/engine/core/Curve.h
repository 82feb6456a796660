#pragma once

#include <initializer_list>
#include <vector>

namespace fc {

/// A value over time, through keys given in order of time. It holds its end values outside them, and is 0 when empty.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    /// Straight lines between the keys.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
    /// A smooth line that never overshoots a key.
    static Curve Smooth(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
    std::vector<float> slopes;
};

} // namespace fc
