// Contact sheet: every catalogue entry at a chosen scale over the board's background colour,
// with its name, so a missing or broken sprite stands out at a glance.
#include "Canvas.h"
#include "Sheets.h"

#include <algorithm>

namespace spritepreview {

namespace {
constexpr SDL_Color BG_TOP{58, 74, 52, 255};
constexpr SDL_Color BG_BOTTOM{36, 48, 34, 255};
constexpr SDL_Color LABEL{236, 230, 210, 255};
constexpr SDL_Color BAD{255, 90, 70, 255};

void Size(const Entry& e, float scale, int& w, int& h) {
    w = static_cast<int>((e.width > 0 ? e.width : 64) * scale + 0.5f);
    h = static_cast<int>((e.height > 0 ? e.height : 64) * scale + 0.5f);
}
}  // namespace

bool WriteContactSheet(Catalogue& cat, const std::string& out, float scale, bool gray,
                       const std::string& only, std::string& error) {
    const int sheetW = 1800, pad = 10, labelH = 16;
    // Shelf packing in catalogue order: a row is as tall as its tallest sprite.
    struct Placed {
        const Entry* e;
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    int x = pad, y = pad, rowH = 0;
    for (const Entry& e : cat.Entries()) {
        if (e.name.rfind(only, 0) != 0) continue;
        int w, h;
        Size(e, scale, w, h);
        int cellW = std::max(w, 120);
        if (x + cellW + pad > sheetW) {
            x = pad;
            y += rowH + labelH + pad;
            rowH = 0;
        }
        placed.push_back({&e, x + (cellW - w) / 2, y, w, h});
        x += cellW + pad;
        rowH = std::max(rowH, h);
    }
    Canvas canvas(sheetW, y + rowH + labelH + pad);
    if (!canvas.Ok()) {
        error = "cannot allocate the sheet";
        return false;
    }
    canvas.FillGradient(BG_TOP, BG_BOTTOM);
    int failures = 0;
    for (const Placed& p : placed) {
        std::string why;
        Surface s = cat.Render(*p.e, p.w, p.h, why);
        if (s) {
            canvas.Blit(s.get(), p.x, p.y);
        } else {
            ++failures;
            canvas.FillRect({p.x, p.y, p.w, p.h}, BAD);
            SDL_Log("%s", why.c_str());
        }
        int rowBottom = p.y;
        for (const Placed& q : placed)
            if (q.y == p.y) rowBottom = std::max(rowBottom, q.y + q.h);
        canvas.Label(p.e->name, p.x + p.w / 2 - 55, rowBottom + 2, 11, s ? LABEL : BAD);
    }
    if (gray) canvas.ToGray();
    if (failures) SDL_Log("%d entries failed to render", failures);
    return canvas.SavePng(out, error);
}

}  // namespace spritepreview
