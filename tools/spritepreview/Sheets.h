// The three pictures the preview writes: every catalogue entry on a contact sheet, the 42 tile
// pictures on tiles at phone size, and a mock game screen with a stacked board and the tray.
#pragma once

#include "Catalogue.h"

#include <string>

namespace spritepreview {

// only, when not empty, keeps the entries whose names begin with it.
bool WriteContactSheet(Catalogue& cat, const std::string& out, float scale, bool gray,
                       const std::string& only, std::string& error);
bool WritePictureSheet(Catalogue& cat, const std::string& out, std::string& error);
// crop, when given, is a part of the 720 x 1280 screen to keep.
bool WriteMockScreen(Catalogue& cat, const std::string& out, bool gray, float zoom,
                     const SDL_Rect* crop, std::string& error);

bool WriteMockPopup(Catalogue& cat, const std::string& out, std::string& error);

}  // namespace spritepreview
