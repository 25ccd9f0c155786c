// Where the error reports of development builds go: the chat webhook's address. It holds
// the webhook's token, so it is never part of the code or of the build's resources, and
// never reaches the log. It is read from the environment variable MOSSLIGHT_WEBHOOK_URL,
// or else from the first line of the file "webhook_url.txt" in the persistent folder.
// No setting, an empty one, or one that is not an http(s) address turns reports off.
#pragma once

#include <string>
#include <string_view>

namespace Velmora::Core {

class WebhookSetting {
public:
    static constexpr const char* ENV = "MOSSLIGHT_WEBHOOK_URL";
    static constexpr const char* FILE_NAME = "webhook_url.txt";

    // The webhook address, or the empty text when reports are off.
    [[nodiscard]] static std::string Read();
    // `text` trimmed of surrounding blanks when it is an http(s) address of one line,
    // else the empty text (with a warning that does not repeat the text).
    [[nodiscard]] static std::string Accept(std::string_view text, std::string_view source);
};

}  // namespace Velmora::Core
