// The outcome of a file operation: success, or a message that says what failed and where,
// ready to be logged by the caller (the profile, the settings store, the data cache).
#pragma once

#include <string>
#include <utility>

namespace Velmora::Runtime {

class FileResult {
public:
    [[nodiscard]] static FileResult Ok() { return FileResult(true, {}); }
    [[nodiscard]] static FileResult Fail(std::string message) {
        return FileResult(false, std::move(message));
    }

    [[nodiscard]] bool IsOk() const noexcept { return _ok; }
    explicit operator bool() const noexcept { return _ok; }
    // Empty on success.
    [[nodiscard]] const std::string& Error() const noexcept { return _error; }

private:
    FileResult(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}

    bool _ok;
    std::string _error;
};

}  // namespace Velmora::Runtime
