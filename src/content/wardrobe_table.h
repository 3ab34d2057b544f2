#pragma once
// The wardrobe: every costume's menu label, body picture and pose code, in
// the order of the full edition's wardrobe menu (entry numbers 1..38).

#include <array>

namespace mirel::content {

struct WardrobeEntry {
    int number;
    const char16_t* label;
    const char* picture;
    int scene;
};

extern const std::array<WardrobeEntry, 38> kWardrobe;

} // namespace mirel::content
