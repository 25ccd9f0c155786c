// One frame's picture as a list of drawing commands, in drawing order (back to front). The
// draw pass gathers it every frame and compares it with the last one drawn: when nothing
// changed, nothing is drawn or presented, so an idle screen costs next to no CPU.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/RenderDevice.h"

namespace Velmora::Runtime {

// A label's words and look, kept by the list beside its commands: most commands are
// sprites, and a frame's lists are read several times over, so a command stays small.
struct LabelText {
    std::string text;
    TextStyle style;
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Sprite, Rect, Text };

    Kind kind = Kind::Sprite;
    const Sprite* sprite = nullptr;    // Sprite: valid while the frame is gathered and drawn
    std::uint64_t spriteId = 0;        // Sprite: what identifies the picture between frames
    SpriteDraw draw;                   // Sprite
    Rect rect;                         // Rect, Text
    Color color;                       // Rect
    const LabelText* label = nullptr;  // Text: owned by the list holding the command

    [[nodiscard]] std::string_view Text() const;
    [[nodiscard]] const TextStyle& Style() const;
    // Same picture, same place, same look.
    [[nodiscard]] bool SameAs(const DrawCommand& other) const;
};

class DrawList {
public:
    void Clear(Color background);
    // After Clear: the first `count` commands, all sprites, stay as they were.
    void KeepHead(std::size_t count) { _used = std::min(count, _commands.size()); }
    void AddSprite(const Sprite& sprite, const SpriteDraw& draw);
    void AddRect(const Rect& rect, Color color);
    void AddText(std::string_view text, const Rect& rect, const TextStyle& style);
    // A copy of a command of another list (its sprite pointer is only valid as long as the
    // other list's; a label's words are copied).
    void Add(const DrawCommand& command);

    // Ends the part of the picture that a kept layer may hold (see SettledLayer.h): what
    // comes after it (the widgets over the board) is drawn again wherever the frame is
    // damaged instead of being taken into the layer and drawn out of it with every tap.
    void EndKeepable() { _keepable = _used; }
    // How many commands at the start a layer may hold; all of them unless EndKeepable was
    // called since Clear.
    [[nodiscard]] std::size_t Keepable() const { return std::min(_keepable, _used); }

    [[nodiscard]] Color Background() const { return _background; }
    [[nodiscard]] std::span<const DrawCommand> Commands() const {
        return {_commands.data(), _used};
    }
    [[nodiscard]] std::size_t Size() const { return _used; }
    [[nodiscard]] bool SameAs(const DrawList& other) const;
    // How many commands at the start of both lists are the same; `from` of them are known
    // to be.
    [[nodiscard]] std::size_t SameHead(const DrawList& other, std::size_t from = 0) const;

    // Draws the whole picture: the background, then every command in order.
    void Replay(IRenderDevice& device) const;
    // Draws one command.
    static void ReplayOne(const DrawCommand& command, IRenderDevice& device);

private:
    DrawCommand& Next();
    LabelText& NextText();

    Color _background = Color::Black();
    // Entries past _used are kept from earlier frames, so that a steady picture reuses their
    // memory (label texts included) instead of allocating every frame.
    std::vector<DrawCommand> _commands;
    std::size_t _used = 0;
    std::size_t _keepable = static_cast<std::size_t>(-1);
    std::vector<std::unique_ptr<LabelText>> _texts;  // each in one place for its commands
    std::size_t _textsUsed = 0;
};

}  // namespace Velmora::Runtime
