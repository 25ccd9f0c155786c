// Searches of the scene hierarchy by name, written against the shape of a scene object (a
// name, an own active flag and ordered children) so they work on any such node type.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Velmora::Util {

// `N` may be const-qualified; a const node still hands out its children.
template <class N>
concept HierarchyNode = requires(const std::remove_const_t<N>& node, std::size_t i) {
    { node.Name() } -> std::convertible_to<std::string_view>;
    { node.ActiveSelf() } -> std::convertible_to<bool>;
    { node.ChildCount() } -> std::convertible_to<std::size_t>;
    { node.Child(i) } -> std::convertible_to<N*>;
};

namespace HierarchyDetail {

// Depth-first from `root`, `root` first, children in order. With `activeOnly` an inactive
// node is passed over together with everything below it. `visit` returns false to stop.
// An explicit stack keeps a deep hierarchy from exhausting the call stack.
template <HierarchyNode N, class Visit>
void WalkDepthFirst(N& root, bool activeOnly, Visit&& visit) {
    std::vector<N*> pending{&root};
    while (!pending.empty()) {
        N* node = pending.back();
        pending.pop_back();
        if (activeOnly && !node->ActiveSelf()) continue;
        if (!visit(*node)) return;
        for (std::size_t i = node->ChildCount(); i > 0; --i) {
            if (N* child = node->Child(i - 1)) pending.push_back(child);
        }
    }
}

inline std::string RemoveAll(std::string_view text, std::string_view part) {
    if (part.empty()) return std::string(text);
    std::string out;
    for (std::size_t pos = 0;;) {
        const std::size_t found = text.find(part, pos);
        if (found == std::string_view::npos) {
            out.append(text.substr(pos));
            return out;
        }
        out.append(text.substr(pos, found - pos));
        pos = found + part.size();
    }
}

}  // namespace HierarchyDetail

}  // namespace Velmora::Util
