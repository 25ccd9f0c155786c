// The picture's size in pixels; see Screen.h.
#include "runtime/render/Screen.h"

#include <algorithm>

#include "runtime/render/RenderDevice.h"

namespace Velmora::Runtime {

namespace {

// Main thread only, like the backend that sets it.
int width = REFERENCE_WIDTH;
int height = REFERENCE_HEIGHT;

}  // namespace

int Screen::Width() {
    return width;
}

int Screen::Height() {
    return height;
}

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

}  // namespace Velmora::Runtime
