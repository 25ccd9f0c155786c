// The behaviour of the board-only scene: it stands in for the game manager. It loads the
// map into the board, answers the board's reports (a banner for the end of play), and
// turns the keys H, S and U into the three helper items.
#pragma once

#include <string>

#include "board/InGameController.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/GameObject.h"
#include "runtime/widgets/Text.h"

namespace Mosslight::Scenes {

class BoardPlay : public Velmora::Runtime::Cloneable<BoardPlay, Velmora::Runtime::Behaviour> {
public:
    InGameController* _controller = nullptr;
    Velmora::Runtime::GameObject* _banner = nullptr;
    Velmora::Runtime::Text* _bannerText = nullptr;
    std::string _mapText;
    int _typeCount = 0;

    // What the banner says: "cleared", "no moves", or nothing while play goes on.
    [[nodiscard]] std::string BannerText() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPlayEnd(bool cleared);
    void HideBanner();
};

}  // namespace Mosslight::Scenes
