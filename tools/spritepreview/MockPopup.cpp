// Mock win popup over a dimmed board: the popup art (panel, ribbon, stars, gauge, buttons,
// icons, character) in the places a player would see them.
#include "Canvas.h"
#include "Sheets.h"

namespace spritepreview {

namespace {
// Draws a sprite centred on (cx, cy). A missing or broken sprite is logged and skipped, so the
// rest of the mock still appears.
void Put(Catalogue& cat, Canvas& c, const char* name, float cx, float cy, float scale = 1.0f) {
    const Entry* e = cat.Find(name);
    if (!e) {
        SDL_Log("missing sprite %s", name);
        return;
    }
    int w = static_cast<int>((e->width > 0 ? e->width : 64) * scale + 0.5f);
    int h = static_cast<int>((e->height > 0 ? e->height : 64) * scale + 0.5f);
    std::string why;
    Surface s = cat.Render(*e, w, h, why);
    if (!s) {
        SDL_Log("%s", why.c_str());
        return;
    }
    // Blit wants the top-left corner, so half the size comes off: a sprite 35 wide centred on 150
    // starts at 132.5, cut to 132.
    c.Blit(s.get(), static_cast<int>(cx - w / 2.0f), static_cast<int>(cy - h / 2.0f));
}
}  // namespace

// Later calls paint over earlier ones, so the order below runs from back to front. Put takes
// centres, while Label takes top-left corners.
bool WriteMockPopup(Catalogue& cat, const std::string& out, std::string& error) {
    Canvas c(720, 1280);
    if (!c.Ok()) {
        error = "cannot allocate the screen";
        return false;
    }
    c.FillGradient({96, 122, 84, 255}, {52, 70, 48, 255});
    Put(cat, c, "ingame_bg", 360, 640);
    // Blown up to cover the screen: at 80 times, a native side of 16 pixels already spans the
    // height of 1280. Whatever falls outside is clipped.
    Put(cat, c, "ui_dim", 360, 640, 80.0f);
    Put(cat, c, "ui_fx_burst", 360, 330, 1.6f);
    Put(cat, c, "ui_popup_panel", 360, 640);
    Put(cat, c, "ui_popup_title", 360, 290);
    SDL_Color ink{92, 62, 34, 255}, white{255, 250, 236, 255};
    c.Label("Clear!", 318, 266, 34, white);
    Put(cat, c, "ui_star_big_on", 220, 420, 0.8f);
    Put(cat, c, "ui_star_big_on", 360, 390);
    Put(cat, c, "ui_star_big_off", 500, 420, 0.8f);
    Put(cat, c, "ui_coin", 300, 540, 1.2f);
    c.Label("+ 50", 336, 524, 34, ink);
    Put(cat, c, "ui_gift", 150, 660, 0.55f);
    Put(cat, c, "ui_star_gauge_bg", 380, 660, 0.8f);
    Put(cat, c, "ui_star_gauge_fill", 330, 660, 0.55f);
    c.Label("7/10", 360, 690, 22, ink);
    Put(cat, c, "char_good_a", 560, 560);
    // Each button goes down before its icon, which would otherwise be hidden beneath it.
    Put(cat, c, "ui_btn_gray", 220, 880, 0.8f);
    Put(cat, c, "ui_icon_home", 220, 876);
    Put(cat, c, "ui_btn_green", 480, 880, 0.9f);
    Put(cat, c, "ui_icon_play", 480, 876);
    Put(cat, c, "ui_btn_close", 640, 290);
    Put(cat, c, "ui_coin_hud", 560, 60);
    Put(cat, c, "ui_coin", 470, 60);
    Put(cat, c, "ui_plus", 650, 60);
    c.Label("1,250", 510, 44, 28, white);
    return c.SavePng(out, error);
}

}  // namespace spritepreview
