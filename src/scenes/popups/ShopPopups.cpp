// The layouts of the popups that deal in coins and items: the item shop, the coin shop, the
// star gift and the item notice.
#include "scenes/popups/InGamePopups.h"
#include "scenes/popups/PopupWidgets.h"

namespace Mosslight::Scenes {

namespace Runtime = Velmora::Runtime;
using namespace PopupWidgets;
using L = PopupLayout;
using Runtime::Vector2;

namespace {

// Gives the close button's centre: (270, 340) on the 760 panel and (270, 200) on the 480 one. At
// 76 wide the button reaches x = 308, just inside the panel's edge at 310.
Vector2 CloseAt(float height) {
    return {L::PANEL_WIDTH / 2.0f - L::CLOSE_INSET, height / 2.0f - L::CLOSE_INSET};
}

// The exact float comparison holds because callers pass the layout constants themselves. A height
// other than PANEL_HEIGHT gets the small art, stretched to that height.
Runtime::GameObject* Panel(Runtime::GameObject* popup, float height) {
    return Picture(popup, "Panel",
                   height == L::PANEL_HEIGHT ? "ui_popup_panel" : "ui_popup_panel_small", {},
                   {L::PANEL_WIDTH, height})
        ->GetGameObject();
}

// One row of the item shop: the item's icon, how many a purchase gives, and the buy button
// with its price in coins.
constexpr float ROW_PITCH = 170.0f;
// Rows count downwards from here, so rows 0, 1 and 2 lie at y = 170, 0 and -170.
constexpr float FIRST_ROW_Y = 170.0f;
constexpr Vector2 BUY_BUTTON{PopupLayout::SMALL_BUTTON_WIDTH, PopupLayout::SMALL_BUTTON_HEIGHT};

// Hands the widgets of one row back to the builder, which enters them in the popup's tables. The
// pointers refer to components living on the panel's objects; the row owns nothing.
struct ShopRow {
    Runtime::Text* count = nullptr;
    Runtime::Text* cost = nullptr;
    Runtime::Button* buy = nullptr;
};

// The item's name prefixes the object names, which keeps the rows apart under the one panel. The
// row number sets the height only.
ShopRow BuildShopRow(Runtime::GameObject* panel, const std::string& name, std::string_view icon,
                     int row) {
    const float y = FIRST_ROW_Y - ROW_PITCH * static_cast<float>(row);
    ShopRow made;
    Picture(panel, name + "Icon", icon, {-200.0f, y}, {L::ICON_SIZE + 20.0f, L::ICON_SIZE + 20.0f});
    // Left empty here; the amount comes from the popup's Param holder when it is shown.
    made.count = Label(panel, name + "Count", "", {-60.0f, y}, {140.0f, 60.0f}, BIG_FONT);
    // Made without a caption, because the coin and the price take the button's face.
    made.buy = ButtonAt(panel, "Buy" + name, "ui_btn_orange", {150.0f, y}, BUY_BUTTON);
    // Coin and price share the face, in coordinates about the button's centre: the coin spans -86
    // to -34 and the price box -35 to 85, inside the half width of 112.
    Picture(made.buy->GetGameObject(), "Coin", "ui_coin", {-60.0f, 2.0f}, {52.0f, 52.0f});
    made.cost = Label(made.buy->GetGameObject(), name + "Cost", "", {25.0f, 4.0f}, {120.0f, 60.0f},
                      BUTTON_FONT, TITLE_INK);
    made.cost->SetOutline(3.0f, Runtime::Color::Rgba8(120, 60, 10, 220));
    return made;
}

}  // namespace

PopupItemBuy* BuildPopupItemBuy(Runtime::GameObject* manager) {
    using P = PopupItemBuy;
    // The root's name is the key the manager registers the popup under, so changing it breaks
    // ShowPopup calls that use the old name.
    Runtime::GameObject* root = Root("PopupItemBuy", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::PANEL_HEIGHT);
    Ribbon(panel, L::PANEL_HEIGHT, "Shop");
    popup->SetBtn(P::BTN::Close, ButtonAt(panel, "Close", "ui_btn_close", CloseAt(L::PANEL_HEIGHT),
                                          {L::CLOSE_BUTTON, L::CLOSE_BUTTON}));
    // Icon, name and row number belong together here, and the table entries below must pair the
    // same item with its own button and labels. A swapped pair would still compile and sell or
    // show the wrong item.
    const ShopRow hint = BuildShopRow(panel, "Hint", "ui_icon_hint", 0);
    const ShopRow shuffle = BuildShopRow(panel, "Shuffle", "ui_icon_shuffle", 1);
    const ShopRow undo = BuildShopRow(panel, "Undo", "ui_icon_undo", 2);
    popup->SetBtn(P::BTN::BuyHint, hint.buy);
    popup->SetTmp(P::TMP::HintCount, hint.count);
    popup->SetTmp(P::TMP::HintCost, hint.cost);
    popup->SetBtn(P::BTN::BuyShuffle, shuffle.buy);
    popup->SetTmp(P::TMP::ShuffleCount, shuffle.count);
    popup->SetTmp(P::TMP::ShuffleCost, shuffle.cost);
    popup->SetBtn(P::BTN::BuyUndo, undo.buy);
    popup->SetTmp(P::TMP::UndoCount, undo.count);
    popup->SetTmp(P::TMP::UndoCost, undo.cost);
    return popup;
}

PopupCoinBuy* BuildPopupCoinBuy(Runtime::GameObject* manager) {
    using P = PopupCoinBuy;
    Runtime::GameObject* root = Root("PopupCoinBuy", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::SMALL_PANEL_HEIGHT);
    Ribbon(panel, L::SMALL_PANEL_HEIGHT, "Free coins");
    popup->SetBtn(P::BTN::Close,
                  ButtonAt(panel, "Close", "ui_btn_close", CloseAt(L::SMALL_PANEL_HEIGHT),
                           {L::CLOSE_BUTTON, L::CLOSE_BUTTON}));
    Picture(panel, "Coin", "ui_coin", {-105.0f, 60.0f}, {110.0f, 110.0f});
    // The box starts at 70 - 110 = -40, ten units right of the coin's edge at -50.
    Runtime::Text* count = Label(panel, "Count", "", {70.0f, 60.0f}, {220.0f, 80.0f}, 56.0f);
    // Label centres its text; left alignment keeps the number next to the coin however many digits
    // it has.
    count->SetAlignment(Runtime::TextAlign::Left);
    popup->SetTmp(P::TMP::Count, count);
    popup->SetBtn(P::BTN::Buy,
                  IconButton(panel, "Buy", "ui_btn_green", "ui_icon_video", {0.0f, -120.0f},
                             {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "Watch"));
    return popup;
}

PopupReward* BuildPopupReward(Runtime::GameObject* manager) {
    using P = PopupReward;
    Runtime::GameObject* root = Root("PopupReward", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::PANEL_HEIGHT);
    Ribbon(panel, L::PANEL_HEIGHT, "Star gift");
    Picture(panel, "Gift", "ui_gift_open", {0.0f, 170.0f}, {220.0f, 220.0f});
    // What the gift holds, side by side: coins, hints, shuffles.
    struct Held {
        // The popup's text slot this count is registered under.
        P::TMP label;
        const char* name;
        std::string_view icon;
        float x;
    };
    // The columns are 180 apart and the count labels 170 wide, so neighbours keep a gap of 10. A
    // further kind of gift needs a slot in P::TMP as well as an entry here.
    const Held held[] = {{P::TMP::CoinCount, "Coin", "ui_coin", -180.0f},
                         {P::TMP::HintCount, "Hint", "ui_icon_hint", 0.0f},
                         {P::TMP::ShuffleCount, "Shuffle", "ui_icon_shuffle", 180.0f}};
    for (const Held& item : held) {
        // Made a std::string so that the suffixes can be appended with +; two character literals
        // could not be joined that way.
        const std::string name = item.name;
        Picture(panel, name + "Icon", item.icon, {item.x, 0.0f}, {L::ICON_SIZE, L::ICON_SIZE});
        popup->SetTmp(item.label, Label(panel, name + "Count", "", {item.x, -75.0f},
                                        {170.0f, 56.0f}, BIG_FONT));
    }
    popup->SetBtn(P::BTN::Reward,
                  IconButton(panel, "Reward", "ui_btn_green", "ui_icon_video", {0.0f, -190.0f},
                             {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "Open"));
    // Skip spans y = -340 to -260, which leaves 20 units below the Reward button's lower edge at
    // -240 and 40 above the panel's bottom.
    popup->SetBtn(P::BTN::Skip, ButtonAt(panel, "Skip", "ui_btn_gray", {0.0f, -300.0f},
                                         {L::SMALL_BUTTON_WIDTH, L::SMALL_BUTTON_HEIGHT}, "Skip"));
    return popup;
}

PopupItemConfirm* BuildPopupItemConfirm(Runtime::GameObject* manager) {
    using P = PopupItemConfirm;
    Runtime::GameObject* root = Root("PopupItemConfirm", manager);
    auto* popup = root->AddComponent<P>();
    Runtime::GameObject* panel = Panel(root, L::SMALL_PANEL_HEIGHT);
    Ribbon(panel, L::SMALL_PANEL_HEIGHT, "You got");
    // Two bursts behind the item, the outer one larger.
    const float bursts[] = {260.0f, 200.0f};
    // The larger burst is made first and so lies under the smaller one. The popup receives their
    // RectTransforms rather than the images, which lets it move or turn them.
    for (int i = 0; i < 2; ++i) {
        Runtime::Image* burst = Picture(panel, "FX" + std::to_string(i + 1), "ui_fx_burst",
                                        {0.0f, 50.0f}, {bursts[i], bursts[i]});
        popup->SetRt(i == 0 ? P::RT::FX1 : P::RT::FX2, &burst->GetRectTransform());
    }
    const Vector2 item{130.0f, 130.0f};
    // The three pictures share one place and none is hidden here, so the popup has to pick the one
    // that fits its item type.
    popup->SetImg(P::IMG::Hint, Picture(panel, "Hint", "ui_icon_hint", {0.0f, 50.0f}, item));
    popup->SetImg(P::IMG::Shuffle,
                  Picture(panel, "Shuffle", "ui_icon_shuffle", {0.0f, 50.0f}, item));
    popup->SetImg(P::IMG::Coin, Picture(panel, "Coin", "ui_coin", {0.0f, 50.0f}, item));
    // Made after the pictures so that the number lies over the item's lower right part.
    popup->SetTmp(P::TMP::Count,
                  Label(panel, "Count", "", {90.0f, -20.0f}, {160.0f, 60.0f}, BIG_FONT));
    // The Close slot holds the OK button here; this layout has no cross in the corner.
    popup->SetBtn(P::BTN::Close, ButtonAt(panel, "Close", "ui_btn_green", {0.0f, -140.0f},
                                          {L::WIDE_BUTTON_WIDTH, L::BUTTON_HEIGHT}, "OK"));
    return popup;
}

}  // namespace Mosslight::Scenes
