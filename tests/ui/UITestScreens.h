// Small screens for the framework's tests: each writes what happens to it into a journal.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "ui/Popup.h"
#include "ui/UIMono.h"

using Journal = std::vector<std::string>;

// Popups live in the global namespace, so their key is the plain class name.
class PopupAlpha : public Velmora::Runtime::Cloneable<PopupAlpha, Velmora::UI::Popup> {
public:
    enum class BTN { Close, Max };
    enum class IMG { Max };
    enum class TXT { Max };
    enum class RT { Max };
    enum class IF { Max };
    enum class GO { Max };
    enum class TMP { Max };

    PopupAlpha() { SizeTables<IMG, BTN, TXT, RT, IF, GO, TMP>(); }

    void Refresh() override {
        if (journal) journal->push_back(Name() + ".refresh");
    }
    Journal* journal = nullptr;
};

class PopupBeta : public Velmora::Runtime::Cloneable<PopupBeta, Velmora::UI::Popup> {
public:
    void Refresh() override {
        if (journal) journal->push_back(Name() + ".refresh");
    }
    Journal* journal = nullptr;
};

// Never registered.
class PopupGamma : public Velmora::Runtime::Cloneable<PopupGamma, Velmora::UI::Popup> {};
