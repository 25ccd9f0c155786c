// Opening a system library by its fixed name; see SharedLibrary.h.
#include "runtime/io/SharedLibrary.h"

#include <dlfcn.h>

namespace Velmora::Runtime::SharedLibrary {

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

}  // namespace Velmora::Runtime::SharedLibrary
