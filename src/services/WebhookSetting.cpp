// Reads the chat webhook's address from the environment or the persistent folder.
#include "services/WebhookSetting.h"

#include <cstdlib>

#include "runtime/core/Log.h"
#include "runtime/io/Files.h"

namespace Velmora::Core {
namespace {

// Finds the webhook address and checks its form before anyone uses it. Read picks one source, the
// environment variable first and the file otherwise, and passes the text to Accept, which trims it
// and returns either the address or an empty string.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(BLANKS);
    return text.substr(first, last - first + 1);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what is there, so a text shorter than the prefix compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string WebhookSetting::Accept(std::string_view text, std::string_view source) {
    const std::string_view url = Trim(text);
    // A blank setting counts as switched off and gives no warning.
    if (url.empty()) return {};
    const bool oneLine = url.find_first_of("\r\n\t ") == std::string_view::npos;
    const bool web = StartsWith(url, "https://") || StartsWith(url, "http://");
    if (!oneLine || !web) {
        // The text itself may be a token pasted in the wrong place: it is not repeated.
        Runtime::Log::Warning("Error reports off: the webhook setting in " + std::string(source) +
                              " is not an http(s) address");
        return {};
    }
    return std::string(url);
}

std::string WebhookSetting::Read() {
    // A variable that is set but empty still decides the matter: the file is not consulted.
    if (const char* fromEnvironment = std::getenv(ENV)) {
        return Accept(fromEnvironment, ENV);
    }
    const std::string path = Runtime::Files::PersistentDataPath() + "/" + FILE_NAME;
    if (!Runtime::Files::FileExists(path)) return {};
    std::string text;
    if (const Runtime::FileResult read = Runtime::Files::ReadAllText(path, text); !read) {
        Runtime::Log::Warning("Error reports off: " + read.Error());
        return {};
    }
    // Without a line break this is npos and the whole text is taken; a '\r' left before the break
    // is trimmed in Accept.
    const std::size_t lineEnd = text.find('\n');
    return Accept(std::string_view(text).substr(0, lineEnd), FILE_NAME);
}

}  // namespace Velmora::Core
