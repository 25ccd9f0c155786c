// Finding the widgets of a built screen by their place in it ("ItemHint/badge/count"), as
// the player sees them: a test reads what a label says and whether a picture shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "runtime/core/GameObject.h"
#include "runtime/widgets/Text.h"

namespace Mosslight::Testing {

inline Velmora::Runtime::GameObject* FindPath(Velmora::Runtime::GameObject* root,
                                              std::string_view path) {
    Velmora::Runtime::GameObject* at = root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Velmora::Runtime::GameObject* next = nullptr;
        for (std::size_t i = 0; i < at->ChildCount() && !next; ++i) {
            if (at->Child(i)->Name() == name) next = at->Child(i);
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

inline bool Shown(Velmora::Runtime::GameObject* root, std::string_view path) {
    Velmora::Runtime::GameObject* found = FindPath(root, path);
    EXPECT_NE(found, nullptr) << path;
    return found && found->ActiveInHierarchy();
}

inline std::string TextAt(Velmora::Runtime::GameObject* root, std::string_view path) {
    Velmora::Runtime::GameObject* found = FindPath(root, path);
    EXPECT_NE(found, nullptr) << path;
    auto* text = found ? found->GetComponent<Velmora::Runtime::Text>() : nullptr;
    EXPECT_NE(text, nullptr) << path;
    return text ? text->GetText() : std::string();
}

}  // namespace Mosslight::Testing
