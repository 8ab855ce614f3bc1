#pragma once

namespace zulvara {

/// Windows are laid out in twips. The toolkit scales logical pixels to the display.
inline constexpr int TwipsPerPixel = 15;

struct Size {
    int width;
    int height;
};

/// Where a control lies, measured from the top left corner of its window's client area.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

}  // namespace zulvara
