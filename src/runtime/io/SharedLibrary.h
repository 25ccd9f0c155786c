// A system library opened when the game first needs it instead of being linked, so that a
// start that never calls it maps none of it (nor the libraries it brings along). Each
// function is taken by name and checked: a library that is missing or too old is an error
// text for the caller to report, never a crash.
#pragma once

#include <string>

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

}  // namespace Velmora::Runtime::SharedLibrary
