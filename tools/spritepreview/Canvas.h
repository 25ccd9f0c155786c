// An offscreen RGBA picture the preview composes sprites into and saves as PNG.
#pragma once

#include "Catalogue.h"

#include <string>

namespace spritepreview {

class Canvas {
public:
    Canvas(int w, int h);
    bool Ok() const { return _surface != nullptr; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }

    // Vertical gradient fill of the whole picture, top colour to bottom colour.
    void FillGradient(SDL_Color top, SDL_Color bottom);
    void FillRect(SDL_Rect r, SDL_Color c);
    // Alpha-blends src with its top-left corner at (x, y).
    void Blit(SDL_Surface* src, int x, int y);
    // Draws a small text label (DejaVu Sans) with its top-left corner at (x, y).
    void Label(const std::string& text, int x, int y, int px, SDL_Color c);
    // Turns the picture into luminance only: what a colour-blind player would tell apart.
    void ToGray();
    bool SavePng(const std::string& path, std::string& error);
    // Keeps only the rectangle r (clipped to the picture).
    void Crop(SDL_Rect r);

private:
    Surface _surface;
};

}  // namespace spritepreview
