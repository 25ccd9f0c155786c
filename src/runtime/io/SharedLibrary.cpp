// Opening a system library by its fixed name; see SharedLibrary.h.
#include "runtime/io/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace Velmora::Runtime::SharedLibrary {

// Wraps the dynamic loader so that a failed open or lookup becomes an error text. A Binding opens
// its library on construction, its Take calls record the first missing name, and Finish() turns
// either failure into one message.
void* Open(const char* soname, std::string& why) {
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        why = reason != nullptr ? reason : "not found";
    }
    return library;
}

void* Find(void* library, const char* name) {
    return dlsym(library, name);
}

void Close(void* library) {
    dlclose(library);
}

// _why is declared before _library, so it is already constructed when Open() writes into it.
Binding::Binding(const char* soname, std::string unavailable)
    : _soname(soname), _unavailable(std::move(unavailable)), _library(Open(soname, _why)) {}

std::string Binding::Finish() {
    if (_library == nullptr) return _unavailable + ": cannot open " + _soname + " (" + _why + ")";
    if (_missing == nullptr) return {};
    Close(_library);  // nothing of it ran
    _library = nullptr;
    return _unavailable + ": " + _soname + " has no " + _missing;
}

}  // namespace Velmora::Runtime::SharedLibrary
