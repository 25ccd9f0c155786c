// Mock game screen and picture sheet: tiles composed layer by layer the way the board's tile
// view stacks its renderers, placed with the board's own placement rule, so the art can be
// judged as a player sees it on a 720 x 1280 phone screen.
#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Sheets.h"

namespace spritepreview {

namespace {
constexpr float PPU = 67.5f;  // screen pixels per board unit: a 54 px tile is 0.8 units
float g_zoom = 1.0f;          // the whole screen drawn larger, for a close look
constexpr float W = 0.8f, H = 1.2f, D = 0.15f;
// The picture sits on the face, which is a little up and left of the tile's centre because
// the tile's thickness shows along its right and bottom edges.
constexpr float PICTURE_DX = -2.8f / 80.0f, PICTURE_DY = -5.2f / 120.0f;

struct Layers {
    std::string face, picture, cover, gaugeBg, gauge, warning, choose, hint, bad;
    bool shade = false;
};

struct MockTile {
    int x, y, z, p;
    Layers l;
};

void Draw(Catalogue& cat, Canvas& c, const std::string& name, float cx, float cy, int w, int h) {
    if (name.empty()) return;
    const Entry* e = cat.Find(name);
    if (!e) {
        SDL_Log("missing sprite %s", name.c_str());
        c.FillRect({static_cast<int>(cx) - 6, static_cast<int>(cy) - 6, 12, 12}, {255, 0, 0, 255});
        return;
    }
    if (w <= 0) w = static_cast<int>((e->width > 0 ? e->width : 64) * g_zoom + 0.5f);
    if (h <= 0) h = static_cast<int>((e->height > 0 ? e->height : 64) * g_zoom + 0.5f);
    std::string why;
    Surface s = cat.Render(*e, w, h, why);
    if (!s) {
        SDL_Log("%s", why.c_str());
        return;
    }
    c.Blit(s.get(), static_cast<int>(std::lround(cx - w / 2.0f)),
           static_cast<int>(std::lround(cy - h / 2.0f)));
}

void TileSize(Catalogue& cat, int& w, int& h) {
    const Entry* e = cat.Find("pae_default");
    w = static_cast<int>((e && e->width ? e->width : 54) * g_zoom + 0.5f);
    h = static_cast<int>((e && e->height ? e->height : 81) * g_zoom + 0.5f);
}

// One tile, bottom layer first: face, picture, ice, gauge, shade, then the overlays.
void DrawTile(Catalogue& cat, Canvas& c, const Layers& l, float cx, float cy) {
    int w, h;
    TileSize(cat, w, h);
    Draw(cat, c, l.face, cx, cy, w, h);
    Draw(cat, c, l.picture, cx + PICTURE_DX * w, cy + PICTURE_DY * h, 0, 0);
    Draw(cat, c, l.cover, cx, cy, w, h);
    Draw(cat, c, l.gaugeBg, cx, cy, w, h);
    Draw(cat, c, l.gauge, cx, cy, w, h);
    if (l.shade) Draw(cat, c, "pae_eft_disable", cx, cy, w, h);
    Draw(cat, c, l.warning, cx, cy, w, h);
    Draw(cat, c, l.choose, cx, cy, w, h);
    Draw(cat, c, l.hint, cx, cy, w, h);
    Draw(cat, c, l.bad, cx, cy, w, h);
}

Layers Picture(int n) {
    char buf[32];
    SDL_snprintf(buf, sizeof buf, "pae_base_%03d", n);
    return {"pae_default", buf, "", "", "", "", "", "", ""};
}
Layers Face(const std::string& face) {
    return {face, "", "", "", "", "", "", "", ""};
}

float Dx(int p) {
    return (p == 2 || p == 4) ? -0.4f : 0.0f;
}
float Dy(int p) {
    return (p == 3 || p == 4) ? 0.6f : 0.0f;
}

// Covered = a tile of a higher layer overlaps this one's square (cell units).
bool Covered(const MockTile& t, const std::vector<MockTile>& all) {
    auto left = [](const MockTile& m) { return m.x - ((m.p == 2 || m.p == 4) ? 0.5f : 0.0f); };
    auto top = [](const MockTile& m) { return m.y - ((m.p == 3 || m.p == 4) ? 0.5f : 0.0f); };
    for (const MockTile& o : all) {
        if (o.z <= t.z) continue;
        if (std::fabs(left(o) - left(t)) < 1.0f && std::fabs(top(o) - top(t)) < 1.0f) return true;
    }
    return false;
}

std::vector<MockTile> MockBoard() {
    std::vector<MockTile> tiles;
    int pic = 0;
    auto next = [&pic] { return Picture(1 + (pic++ * 11) % 42); };
    // Layer 0: a 6 x 6 block with special tiles around its rim.
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 6; ++x) tiles.push_back({x, y, 0, 1, next()});
    auto at = [&](int x, int y, int z) -> Layers& {
        for (MockTile& t : tiles)
            if (t.x == x && t.y == y && t.z == z) return t.l;
        tiles.push_back({x, y, z, 1, {}});
        return tiles.back().l;
    };
    at(1, 1, 0) = Face("pae_stone_1");
    at(2, 1, 0) = Face("pae_stone_2");
    at(3, 1, 0) = Face("pae_stone_3");
    at(4, 1, 0) = Face("pae_steel");
    at(5, 1, 0) = Face("pae_key_1_2");
    at(6, 1, 0) = Face("pae_key_2_2");
    at(1, 6, 0) = Face("pae_key_1_1");
    at(2, 6, 0) = Face("pae_number_1_1");
    at(3, 6, 0) = Face("pae_number_2_2");
    at(4, 6, 0) = Face("pae_gift");
    at(5, 6, 0) = Face("pae_questian");
    at(6, 6, 0).cover = "pae_ice";
    at(1, 2, 0) = Face("pae_key_3_1");
    at(1, 3, 0) = Face("pae_key_3_2");
    at(1, 4, 0) = Face("pae_key_2_1");
    at(1, 5, 0) = Face("pae_number_3_2");
    at(6, 2, 0) = {"pae_squid",
                   "pae_squid_icon_1",
                   "",
                   "pae_squid_gage_bg",
                   "pae_squid_gage_1",
                   "pae_squid_warning",
                   "",
                   "",
                   ""};
    at(6, 3, 0) = {
        "pae_squid", "pae_squid_icon_2", "", "pae_squid_gage_bg", "pae_squid_gage_2", "", "", "",
        ""};
    at(6, 4, 0) = {
        "pae_squid", "pae_squid_icon_3", "", "pae_squid_gage_bg", "pae_squid_gage_3", "", "", "",
        ""};
    at(6, 5, 0).cover = "pae_ice";
    // Layer 1: a 3 x 3 block half a cell off, layer 2: two tiles, layer 3: one.
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x) tiles.push_back({x, y, 1, 4, next()});
    tiles.push_back({3, 4, 2, 1, Picture(3)});
    tiles.push_back({4, 4, 2, 1, Picture(3)});
    tiles.push_back({4, 4, 3, 2, Picture(12)});
    // Free tiles on the rim of the block show the hint, the selection and a refused pick.
    tiles.push_back({7, 2, 0, 1, Picture(27)});
    tiles.push_back({7, 3, 0, 1, Picture(30)});
    tiles.push_back({7, 4, 0, 1, Picture(2)});
    at(7, 2, 0).hint = "ingame_item_hint_focus";
    at(7, 3, 0).choose = "pae_eft_choose";
    at(7, 4, 0).bad = "pae_eft_bad";
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                               [](const MockTile& t) { return t.l.face.empty(); }),
                tiles.end());
    return tiles;
}

void DrawTray(Catalogue& cat, Canvas& c, float left, float top) {
    const float z = g_zoom;
    Draw(cat, c, "ingame_deck_bg", left + 275 * z, top + 50 * z, 0, 0);
    int w, h;
    TileSize(cat, w, h);
    int pics[] = {5, 5, 5, 17, 17, 30, 0, 0, 0};
    for (int i = 0; i < 9; ++i) {
        float cx = left + 55.0f * (i + 1) * z, cy = top + 50.0f * z;
        Draw(cat, c, "ingame_deck_slot", cx, cy, w, h);
        if (pics[i]) DrawTile(cat, c, Picture(pics[i]), cx, cy);
    }
    // The match effect of the three alike, caught in mid-play.
    for (int i = 0; i < 3; ++i)
        Draw(cat, c, "ingame_deck_fx_3", left + 55.0f * (i + 1) * z, top + 50.0f * z, 0, 0);
}
// A suggested HUD: level, tiles to clear, the time gauge with its stars, pause, the three
// items under the tray and the character. Texts are stand-ins for the game's labels.
void DrawHud(Catalogue& cat, Canvas& c) {
    const float z = g_zoom;
    auto at = [&](const char* name, float x, float y) { Draw(cat, c, name, x * z, y * z, 0, 0); };
    auto text = [&](const char* s, float x, float y, int px) {
        c.Label(s, static_cast<int>(x * z), static_cast<int>(y * z), static_cast<int>(px * z),
                {255, 248, 230, 255});
    };
    at("ingame_hud_bar", 360, 85);
    at("ingame_btn_pause", 660, 62);
    text("Lv.12", 34, 26, 30);
    at("ingame_mission_base", 118, 112);
    at("ingame_mission_type", 62, 112);
    text("86", 96, 94, 28);
    at("ingame_gauge_bg", 420, 112);
    Draw(cat, c, "ingame_gauge_fill", (420 - 100 * 0.35f) * z, 112 * z,
         static_cast<int>(200 * 0.65f * z), static_cast<int>(23 * z));
    at("ingame_gauge_line", 392, 112);
    at("ingame_gauge_line", 462, 112);
    at("ingame_star_on", 320, 112);
    at("ingame_star_on", 392, 78);
    at("ingame_star_off", 462, 78);
    at("ingame_star_off", 528, 112);
    const char* items[] = {"ingame_item_undo", "ingame_item_shuffle", "ingame_item_hint"};
    for (int i = 0; i < 3; ++i) {
        float x = 240 + 120 * i, y = 1212;
        at(items[i], x, y);
        at(i == 2 ? "ui_plus" : "ingame_item_count", x + 38, y - 40);
        if (i != 2) text(i ? "03" : "05", x + 24, y - 54, 20);
    }
    at("char_idle", 80, 1196);
}
}  // namespace

bool WriteMockScreen(Catalogue& cat, const std::string& out, bool gray, float zoom,
                     const SDL_Rect* crop, std::string& error) {
    g_zoom = zoom;
    const float z = zoom;
    Canvas c(static_cast<int>(720 * z), static_cast<int>(1280 * z));
    if (!c.Ok()) {
        error = "cannot allocate the screen";
        return false;
    }
    c.FillGradient({96, 122, 84, 255}, {52, 70, 48, 255});
    if (cat.Find("ingame_bg")) Draw(cat, c, "ingame_bg", 360 * z, 640 * z, c.Width(), c.Height());
    std::vector<MockTile> tiles = MockBoard();
    for (MockTile& t : tiles) t.l.shade = Covered(t, tiles);
    // Far to near, by the board's depth rule.
    auto depth = [](const MockTile& t) {
        return -t.x - 10.0f * t.z - 3.0f * t.y + (Dy(t.p) != 0 ? 0.5f : 0.0f);
    };
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&](const MockTile& a, const MockTile& b) { return depth(a) > depth(b); });
    const float originX = (360 - 3.35f * PPU) * z, originY = 250 * z;
    for (const MockTile& t : tiles) {
        float bx = W * t.x - D * t.z + Dx(t.p), by = -H * t.y + D * t.z + Dy(t.p);
        DrawTile(cat, c, t.l, originX + bx * PPU * z, originY - by * PPU * z);
    }
    // Effects play in front of the board, centred on their tiles.
    struct Fx {
        const char* name;
        int x, y, z;
    };
    for (const Fx& f : {Fx{"fx_hint", 7, 2, 0}, Fx{"fx_stone", 3, 1, 0}}) {
        float bx = W * f.x - D * f.z, by = -H * f.y + D * f.z;
        Draw(cat, c, f.name, originX + bx * PPU * z, originY - by * PPU * z, 0, 0);
    }
    DrawTray(cat, c, 85 * z, 1040 * z);
    DrawHud(cat, c);
    if (gray) c.ToGray();
    if (crop)
        c.Crop({static_cast<int>(crop->x * z), static_cast<int>(crop->y * z),
                static_cast<int>(crop->w * z), static_cast<int>(crop->h * z)});
    return c.SavePng(out, error);
}

bool WritePictureSheet(Catalogue& cat, const std::string& out, std::string& error) {
    int w, h;
    TileSize(cat, w, h);
    const int cols = 7, rows = 6, gap = 8, half = cols * (w + gap) + gap;
    Canvas c(half, rows * (h + gap) + gap);
    if (!c.Ok()) {
        error = "cannot allocate the sheet";
        return false;
    }
    c.FillGradient({96, 122, 84, 255}, {52, 70, 48, 255});
    for (int n = 1; n <= 42; ++n) {
        int col = (n - 1) % cols, row = (n - 1) / cols;
        float cx = gap + col * (w + gap) + w / 2.0f, cy = gap + row * (h + gap) + h / 2.0f;
        DrawTile(cat, c, Picture(n), cx, cy);
    }
    // The same tiles without colour, beside the colour sheet as <out>.gray.png.
    Canvas g(half, rows * (h + gap) + gap);
    g.FillGradient({96, 122, 84, 255}, {52, 70, 48, 255});
    for (int n = 1; n <= 42; ++n) {
        int col = (n - 1) % cols, row = (n - 1) / cols;
        float cx = gap + col * (w + gap) + w / 2.0f, cy = gap + row * (h + gap) + h / 2.0f;
        DrawTile(cat, g, Picture(n), cx, cy);
    }
    g.ToGray();
    std::string tmp = out + ".gray.png";
    if (!g.SavePng(tmp, error)) return false;
    return c.SavePng(out, error);
}

}  // namespace spritepreview
