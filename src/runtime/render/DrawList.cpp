// Drawing commands of one frame; see DrawList.h.
#include "runtime/render/DrawList.h"

namespace Velmora::Runtime {

bool DrawCommand::SameAs(const DrawCommand& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case Kind::Sprite:
            return spriteId == other.spriteId && draw == other.draw;
        case Kind::Rect:
            return rect == other.rect && color == other.color;
        case Kind::Text:
            return rect == other.rect && text == other.text && style == other.style;
    }
    return false;
}

void DrawList::Clear(Color background) {
    _background = background;
    _used = 0;
}

DrawCommand& DrawList::Next() {
    if (_used == _commands.size()) _commands.emplace_back();
    return _commands[_used++];
}

void DrawList::AddSprite(const Sprite& sprite, const SpriteDraw& draw) {
    DrawCommand& command = Next();
    command.kind = DrawCommand::Kind::Sprite;
    command.sprite = &sprite;
    command.spriteId = sprite.id;
    command.draw = draw;
}

void DrawList::AddRect(const Rect& rect, Color color) {
    DrawCommand& command = Next();
    command.kind = DrawCommand::Kind::Rect;
    command.rect = rect;
    command.color = color;
}

void DrawList::AddText(std::string_view text, const Rect& rect, const TextStyle& style) {
    DrawCommand& command = Next();
    command.kind = DrawCommand::Kind::Text;
    command.rect = rect;
    command.text.assign(text);
    command.style = style;
}

void DrawList::Add(const DrawCommand& command) {
    Next() = command;
}

bool DrawList::SameAs(const DrawList& other) const {
    if (!(_background == other._background) || _used != other._used) return false;
    for (std::size_t i = 0; i < _used; ++i) {
        if (!_commands[i].SameAs(other._commands[i])) return false;
    }
    return true;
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
            device.DrawText(command.text, command.rect, command.style);
            break;
    }
}

}  // namespace Velmora::Runtime
