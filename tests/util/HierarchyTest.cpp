// Searches of a node tree by name, on a small stand-in for the scene object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "util/ExtensionMethod.h"

namespace {

using Velmora::Util::ExtensionMethod;

// A minimal tree node gives the templated searches of ExtensionMethod something to walk without a
// real scene. Parents own their children through unique_ptr, while the fixture and the searches
// pass plain pointers into the tree, valid as long as the root lives. The fixture's tree repeats
// the name "icon" at several depths and under an inactive node, so the tests can tell visiting
// order, exact against partial matching, and the skipping of inactive branches apart. A last test
// uses a very deep chain to rule out recursion.
class FakeNode {
public:
    explicit FakeNode(std::string name, bool active = true)
        : _name(std::move(name)), _active(active) {}
    FakeNode(const FakeNode&) = delete;
    FakeNode& operator=(const FakeNode&) = delete;
    // Takes the subtree apart level by level, so a very deep chain cannot exhaust the stack.
    ~FakeNode() {
        std::vector<std::unique_ptr<FakeNode>> doomed = std::move(_children);
        while (!doomed.empty()) {
            std::unique_ptr<FakeNode> node = std::move(doomed.back());
            doomed.pop_back();
            for (auto& child : node->_children) doomed.push_back(std::move(child));
            // The moves leave null pointers behind. Without the clear, this node's own destructor
            // would take them over and dereference them.
            node->_children.clear();
        }
    }

    // The reference stays valid when more siblings are added: the vector may move its pointers,
    // but the nodes stay where they are on the heap.
    FakeNode& Add(std::string name, bool active = true) {
        _children.push_back(std::make_unique<FakeNode>(std::move(name), active));
        return *_children.back();
    }

    const std::string& Name() const { return _name; }
    bool ActiveSelf() const { return _active; }
    std::size_t ChildCount() const { return _children.size(); }
    FakeNode* Child(std::size_t i) const { return _children[i].get(); }

private:
    std::string _name;
    bool _active;
    std::vector<std::unique_ptr<FakeNode>> _children;
};

static_assert(Velmora::Util::HierarchyNode<FakeNode>);
// A const root must satisfy the concept too, or the search through constRoot below would not
// compile.
static_assert(Velmora::Util::HierarchyNode<const FakeNode>);
static_assert(!Velmora::Util::HierarchyNode<std::string>);

// popup
// ├── btn_close
// │   └── icon            (first "icon" in depth-first order)
// ├── hidden              (inactive)
// │   ├── icon
// │   └── hidden_icon_big
// ├── icon_coin
// └── icon
class Hierarchy : public ::testing::Test {
protected:
    Hierarchy() : _root("popup") {
        _close = &_root.Add("btn_close");
        _closeIcon = &_close->Add("icon");
        _hidden = &_root.Add("hidden", false);
        _hiddenIcon = &_hidden->Add("icon");
        _hidden->Add("hidden_icon_big");
        _root.Add("icon_coin");
        _lastIcon = &_root.Add("icon");
    }

    FakeNode _root;
    FakeNode* _close;
    FakeNode* _closeIcon;
    FakeNode* _hidden;
    FakeNode* _hiddenIcon;
    FakeNode* _lastIcon;
};

TEST_F(Hierarchy, GetChildWithFindsTheFirstInDepthFirstOrder) {
    EXPECT_EQ(ExtensionMethod::GetChildWith(_root, "icon"), _closeIcon);
    EXPECT_EQ(ExtensionMethod::GetChildWith(_root, "popup"), &_root);
    EXPECT_EQ(ExtensionMethod::GetChildWith(_root, "hidden"), _hidden);
    // The whole name has to match; "ico" is only the start of one.
    EXPECT_EQ(ExtensionMethod::GetChildWith(_root, "ico"), nullptr);
    EXPECT_EQ(ExtensionMethod::GetChildWith(*_hidden, "icon"), _hiddenIcon);

    const FakeNode& constRoot = _root;
    const FakeNode* found = ExtensionMethod::GetChildWith(constRoot, "icon_coin");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), "icon_coin");
}

TEST_F(Hierarchy, GetChildsWithNameHonoursActiveOnly) {
    EXPECT_EQ(ExtensionMethod::GetChildsWithName(_root, "icon", false),
              (std::vector<FakeNode*>{_closeIcon, _hiddenIcon, _lastIcon}));
    // _hiddenIcon is itself active but drops out because its parent is not: an inactive node
    // closes off its whole subtree, even when the search starts at it, as the next check shows.
    EXPECT_EQ(ExtensionMethod::GetChildsWithName(_root, "icon", true),
              (std::vector<FakeNode*>{_closeIcon, _lastIcon}));
    EXPECT_TRUE(ExtensionMethod::GetChildsWithName(*_hidden, "icon", true).empty());
    EXPECT_EQ(ExtensionMethod::GetChildsWithName(*_hidden, "icon", false),
              std::vector<FakeNode*>{_hiddenIcon});
}

TEST_F(Hierarchy, GetChildNamesStripsTheSearchedPartWithoutRepeats) {
    // Here a partial match counts, and the searched part is cut out: "hidden_icon_big" becomes
    // "hidden__big" and "icon_coin" becomes "_coin". The three plain "icon" nodes all give an
    // empty text, listed once at its first place.
    EXPECT_EQ(ExtensionMethod::GetChildNames(_root, "icon", false),
              (std::vector<std::string>{"", "hidden__big", "_coin"}));
    EXPECT_EQ(ExtensionMethod::GetChildNames(_root, "icon", true),
              (std::vector<std::string>{"", "_coin"}));
    EXPECT_EQ(ExtensionMethod::GetChildNames(_root, "btn_", true),
              std::vector<std::string>{"close"});
    // An empty search text matches every name and removes nothing, and the start node is included.
    EXPECT_EQ(ExtensionMethod::GetChildNames(*_close, "", true),
              (std::vector<std::string>{"btn_close", "icon"}));
}

TEST(HierarchyDepth, DeepChainIsSearchedWithoutRecursion) {
    FakeNode root("n");
    FakeNode* tip = &root;
    for (int i = 0; i < 100000; ++i) tip = &tip->Add("n");
    tip->Add("leaf");
    EXPECT_NE(ExtensionMethod::GetChildWith(root, "leaf"), nullptr);
    // The root plus 100000 added nodes are named "n"; the leaf is not counted.
    EXPECT_EQ(ExtensionMethod::GetChildsWithName(root, "n", true).size(), 100001U);
}

}  // namespace
