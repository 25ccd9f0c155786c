// A system library opened when the game first needs it instead of being linked, so that a
// start that never calls it maps none of it (nor the libraries it brings along). Each
// function is taken by name and checked: a library that is missing or too old is an error
// text for the caller to report, never a crash.
#pragma once

#include <string>
#include <utility>

namespace Velmora::Runtime::SharedLibrary {

// Opens `soname` with every function bound now (RTLD_NOW) and its own libraries kept to
// itself (RTLD_LOCAL); null with the loader's reason in `why` when it cannot be opened.
[[nodiscard]] void* Open(const char* soname, std::string& why);

// The address of `name` in `library`, or null when it has none.
[[nodiscard]] void* Find(void* library, const char* name);

// Fills `slot` with the function `name` of `library`; false (and `slot` untouched) when the
// library has no such function.
template <typename Function>
bool Take(void* library, const char* name, Function& slot) {
    void* symbol = Find(library, name);
    if (symbol == nullptr) return false;
    slot = reinterpret_cast<Function>(symbol);
    return true;
}

// Lets go of a library none of whose functions ran.
void Close(void* library);

// A library opened for one part of the game, with the functions that part calls taken one
// by one. The first one missing makes the whole library unavailable: it is let go again and
// the error names the function.
class Binding {
public:
    // Opens `soname`; `unavailable` begins every error text ("fonts are unavailable").
    Binding(const char* soname, std::string unavailable);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    // Fills `slot` with the function `name`, unless the library or an earlier one is missing.
    template <typename Function>
    void Take(const char* name, Function& slot) {
        if (_library != nullptr && _missing == nullptr &&
            !SharedLibrary::Take(_library, name, slot))
            _missing = name;
    }

    // After every Take: empty when the library is open with every function; otherwise why
    // not, and the library is closed (the caller forgets the functions it was given).
    [[nodiscard]] std::string Finish();

private:
    std::string _soname;
    std::string _unavailable;
    std::string _why;
    void* _library = nullptr;
    const char* _missing = nullptr;
};

// What each of the game's library classes holds: the functions it took, or why it has none.
// `FunctionTable` is a struct of function pointers, all null until taken.
template <typename FunctionTable>
class Opened {
public:
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

    [[nodiscard]] bool IsLoaded() const noexcept { return _loaded; }
    // Why it is not loaded, fit for the error of a call that needed it; empty when loaded.
    [[nodiscard]] const std::string& Error() const noexcept { return _error; }
    // The functions; only to be called when IsLoaded().
    [[nodiscard]] const FunctionTable* operator->() const noexcept { return &_functions; }

protected:
    Opened() = default;
    ~Opened() = default;

    // After the binding's last Take: keeps the functions, or forgets them and keeps why not.
    bool Keep(Binding& binding) {
        _error = binding.Finish();
        _loaded = _error.empty();
        if (!_loaded) _functions = {};
        return _loaded;
    }
    // The library opened but cannot be used: its functions are forgotten.
    void Fail(std::string error) {
        _error = std::move(error);
        _loaded = false;
        _functions = {};
    }

    FunctionTable _functions;

private:
    bool _loaded = false;
    std::string _error;
};

}  // namespace Velmora::Runtime::SharedLibrary
