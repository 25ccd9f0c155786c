// Drawing commands of one frame; see DrawList.h.
#include "runtime/render/DrawList.h"

namespace Velmora::Runtime {

// Gathers the drawing commands of a frame into slots that are reused from frame to frame, compares
// such lists and draws them. Clear only resets counters; the adding methods then take a slot from
// Next, and words go into a LabelText from NextText that the command points to. A reused slot
// still holds values of its previous command, so each kind is compared and drawn through its own
// fields alone.
std::string_view DrawCommand::Text() const {
    return label ? std::string_view(label->text) : std::string_view{};
}

const TextStyle& DrawCommand::Style() const {
    static const TextStyle plain;
    return label ? label->style : plain;
}

bool DrawCommand::SameAs(const DrawCommand& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Sprite:
            return spriteId == other.spriteId && draw == other.draw;
        case Kind::Rect:
            return rect == other.rect && color == other.color;
        case Kind::Text:
            return rect == other.rect && Text() == other.Text() && Style() == other.Style();
    }
    return false;
}

void DrawList::Clear(Color background) {
    _background = background;
    _used = 0;
    _textsUsed = 0;
    // The largest value means no limit, since Keepable takes the smaller of this and _used.
    _keepable = static_cast<std::size_t>(-1);
}

DrawCommand& DrawList::Next() {
    if (_used == _commands.size()) _commands.emplace_back();
    return _commands[_used++];
}

LabelText& DrawList::NextText() {
    // Each label has its own allocation, so the pointers held by commands stay valid when _texts
    // grows.
    if (_textsUsed == _texts.size()) _texts.push_back(std::make_unique<LabelText>());
    return *_texts[_textsUsed++];
}

void DrawList::AddSprite(const Sprite& sprite, const SpriteDraw& draw) {
    DrawCommand& command = Next();
    command.kind = DrawCommand::Kind::Sprite;
    command.sprite = &sprite;
    command.spriteId = sprite.id;
    command.draw = draw;
    // The slot may last have held a text, whose LabelText can be handed to another command in this
    // frame.
    command.label = nullptr;
}

void DrawList::AddRect(const Rect& rect, Color color) {
    DrawCommand& command = Next();
    command.kind = DrawCommand::Kind::Rect;
    command.rect = rect;
    command.color = color;
    command.label = nullptr;
}

void DrawList::AddText(std::string_view text, const Rect& rect, const TextStyle& style) {
    DrawCommand& command = Next();
    command.kind = DrawCommand::Kind::Text;
    command.rect = rect;
    LabelText& run = NextText();
    run.text.assign(text);
    run.style = style;
    command.label = &run;
}

void DrawList::Add(const DrawCommand& command) {
    DrawCommand& copy = Next();
    copy = command;
    if (command.label) {
        LabelText& run = NextText();
        run.text = command.label->text;
        run.style = command.label->style;
        // The assignment above copied the other list's pointer; the copy must point to words that
        // this list keeps.
        copy.label = &run;
    }
}

bool DrawList::SameAs(const DrawList& other) const {
    return _background == other._background && _used == other._used && SameHead(other) == _used;
}

std::size_t DrawList::SameHead(const DrawList& other, std::size_t from) const {
    const std::size_t shorter = std::min(_used, other._used);
    // Clamped to both lists: with 5 and 3 commands and from = 4, the count starts and ends at 3.
    std::size_t head = std::min(from, shorter);
    while (head < shorter && _commands[head].SameAs(other._commands[head])) ++head;
    return head;
}

void DrawList::Replay(IRenderDevice& device) const {
    device.Clear(_background);
    for (const DrawCommand& command : Commands()) ReplayOne(command, device);
}

void DrawList::ReplayOne(const DrawCommand& command, IRenderDevice& device) {
    switch (command.kind) {
        case DrawCommand::Kind::Sprite:
            if (command.sprite) device.DrawSprite(*command.sprite, command.draw);
            break;
        case DrawCommand::Kind::Rect:
            device.FillRect(command.rect, command.color);
            break;
        case DrawCommand::Kind::Text:
            device.DrawText(command.Text(), command.rect, command.Style());
            break;
    }
}

}  // namespace Velmora::Runtime
