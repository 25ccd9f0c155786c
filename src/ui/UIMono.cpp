// The base of the screens; see UIMono.h.
#include "ui/UIMono.h"

#include "runtime/widgets/Button.h"
#include "runtime/widgets/Image.h"
#include "runtime/widgets/InputField.h"
#include "runtime/widgets/RectTransform.h"
#include "runtime/widgets/Text.h"

namespace Velmora::UI {

namespace {

template <class W>
void AddMissing(std::vector<std::string>& out, const char* kind, const std::vector<W*>& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i]) out.push_back(std::string(kind) + " " + std::to_string(i));
    }
}

}  // namespace

void UIMono::OnButtonEvent(int buttonId) {
    (void)buttonId;
    if (EVENT_SOUND_BUTTON) EVENT_SOUND_BUTTON();
}

std::vector<std::string> UIMono::MissingWidgets() const {
    std::vector<std::string> missing;
    AddMissing(missing, "IMG", m_Img);
    AddMissing(missing, "BTN", m_Btn);
    AddMissing(missing, "TXT", m_Txt);
    AddMissing(missing, "RT", m_Rt);
    AddMissing(missing, "IF", m_If);
    AddMissing(missing, "GO", m_Go);
    AddMissing(missing, "TMP", m_Tmp);
    return missing;
}

void UIMono::OnCloned(const Runtime::CloneMap& map) {
    Behaviour::OnCloned(map);
    map.Remap(m_Tmp);
    map.Remap(m_Txt);
    map.Remap(m_Img);
    const std::vector<Runtime::Button*> originals = m_Btn;
    map.Remap(m_Btn);
    map.Remap(m_Rt);
    map.Remap(m_If);
    map.Remap(m_Go);
    map.Remap(m_Transform);
    // A cloned button starts with no listeners: bind the clone's own (a button outside the
    // cloned subtree is still bound to the original screen, and stays so).
    for (std::size_t i = 0; i < m_Btn.size(); ++i) {
        if (m_Btn[i] != originals[i]) Bind(m_Btn[i], static_cast<int>(i));
    }
}

void UIMono::Bind(Runtime::Button* button, int id) {
    if (!button) return;
    button->onClick.AddListener([self = Runtime::Ref<UIMono>(this), id] {
        if (UIMono* screen = self.Get()) screen->OnButtonEvent(id);
    });
}

}  // namespace Velmora::UI
