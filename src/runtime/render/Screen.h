// The size of the picture the game is drawn into, in pixels: the window's drawable area
// (device pixels on a high-DPI display) or the offscreen picture. Effects that travel a
// share of the screen (coins flying to the counter) measure with it. The backend sets it
// whenever the picture's size changes; until then it is the 720 x 1280 reference frame.
#pragma once

namespace Velmora::Runtime {

class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    // The backend's notice of a new picture size; sizes below one pixel count as one.
    static void SetSize(int width, int height);
};

}  // namespace Velmora::Runtime
