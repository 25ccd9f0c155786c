// A label: one text laid out inside its rectangle. Rich labels honour the colour markup of
// the game's texts ("<color=red>3</color> left", <b>bold</b>); plain labels show markup as
// written. The render device lays a text out once and keeps the layout until the text, its
// size or its width changes; a steady label costs nothing per frame.
#pragma once

#include <optional>
#include <string>

#include "runtime/widgets/Graphic.h"

namespace Velmora::Runtime {

class Text final : public Cloneable<Text, Graphic> {
public:
    Text() = default;
    Text(const Text& other);

    // A new widget object under `parent` with the text `content`.
    static Text* Create(std::string name, GameObject* parent, std::string content = {},
                        float fontSize = 28.0f);

    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    [[nodiscard]] float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    // The font file the label writes with first (its language's face); empty for the
    // device's own faces.
    [[nodiscard]] const std::string& Font() const { return _style.font; }
    void SetFont(std::string file);
    [[nodiscard]] bool Bold() const { return _style.weight == FontWeight::Bold; }
    void SetBold(bool bold);
    [[nodiscard]] TextAlign Alignment() const { return _style.align; }
    void SetAlignment(TextAlign align) { _style.align = align; }
    [[nodiscard]] TextVerticalAlign VerticalAlignment() const { return _style.verticalAlign; }
    void SetVerticalAlignment(TextVerticalAlign align) { _style.verticalAlign = align; }
    // Rich labels read the colour markup; plain ones show it.
    [[nodiscard]] bool Rich() const { return _style.rich; }
    void SetRich(bool rich);
    [[nodiscard]] bool Wrap() const { return _style.wrap; }
    void SetWrap(bool wrap);
    void SetLineSpacing(float spacing);
    void SetOutline(float width, Color color);
    void SetShadow(float x, float y, Color color);

    // The style the label draws with (its colour included).
    [[nodiscard]] TextStyle Style() const;

    // The size the text takes within the rectangle's width, measured once per change.
    [[nodiscard]] TextExtent PreferredSize(IRenderDevice& device);

    void Emit(DrawList& list, const GraphicContext& context) override;

private:
    std::string _text;
    TextStyle _style;
    std::optional<TextExtent> _measured;
    float _measuredWidth = -1.0f;
};

}  // namespace Velmora::Runtime
