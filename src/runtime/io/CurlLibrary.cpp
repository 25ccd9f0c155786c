// Opening libcurl by its fixed name and taking each function the web layer calls.
#include "runtime/io/CurlLibrary.h"

#include "runtime/core/Log.h"
#include "runtime/io/SharedLibrary.h"

namespace Velmora::Runtime {

const CurlLibrary& CurlLibrary::Shared() {
    // Never destroyed: the worker may still be finishing its last transfers while the
    // process's statics go away.
    static const CurlLibrary& library = *new CurlLibrary(SONAME);
    return library;
}

CurlLibrary::CurlLibrary(const char* soname) {
    const std::string name(soname);
    std::string why;
    void* library = SharedLibrary::Open(soname, why);
    if (library == nullptr) {
        _error = "Web requests are unavailable: cannot open " + name + " (" + why + ")";
    } else {
        Functions& f = _functions;
        const char* missing = nullptr;
        auto take = [&](const char* symbol, auto& slot) {
            if (missing == nullptr && !SharedLibrary::Take(library, symbol, slot)) missing = symbol;
        };
        take("curl_global_init", f.global_init);
        take("curl_free", f.free);
        take("curl_url", f.url);
        take("curl_url_set", f.url_set);
        take("curl_url_get", f.url_get);
        take("curl_url_cleanup", f.url_cleanup);
        take("curl_easy_init", f.easy_init);
        take("curl_easy_cleanup", f.easy_cleanup);
        take("curl_easy_setopt", f.easy_setopt);
        take("curl_easy_getinfo", f.easy_getinfo);
        take("curl_easy_strerror", f.easy_strerror);
        take("curl_slist_append", f.slist_append);
        take("curl_slist_free_all", f.slist_free_all);
        take("curl_multi_init", f.multi_init);
        take("curl_multi_cleanup", f.multi_cleanup);
        take("curl_multi_add_handle", f.multi_add_handle);
        take("curl_multi_remove_handle", f.multi_remove_handle);
        take("curl_multi_perform", f.multi_perform);
        take("curl_multi_info_read", f.multi_info_read);
        take("curl_multi_poll", f.multi_poll);
        take("curl_multi_wakeup", f.multi_wakeup);
        if (missing != nullptr) {
            _error = "Web requests are unavailable: " + name + " has no " + missing;
            _functions = {};
            SharedLibrary::Close(library);  // nothing of it ran
        } else if (const CURLcode code = f.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            // curl_easy_strerror needs no initialisation.
            _error = "Web requests are unavailable: libcurl did not start (" +
                     std::string(f.easy_strerror(code)) + ")";
            _functions = {};
        } else {
            _loaded = true;
        }
        // A library that started and then failed stays open: its half-made state may be
        // referred to from exit handlers.
    }
    if (!_loaded) Log::Warning(_error);
}

}  // namespace Velmora::Runtime
