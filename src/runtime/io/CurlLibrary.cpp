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
    SharedLibrary::Binding library(soname, "Web requests are unavailable");
    Functions& f = _functions;
    library.Take("curl_global_init", f.global_init);
    library.Take("curl_free", f.free);
    library.Take("curl_url", f.url);
    library.Take("curl_url_set", f.url_set);
    library.Take("curl_url_get", f.url_get);
    library.Take("curl_url_cleanup", f.url_cleanup);
    library.Take("curl_easy_init", f.easy_init);
    library.Take("curl_easy_cleanup", f.easy_cleanup);
    library.Take("curl_easy_setopt", f.easy_setopt);
    library.Take("curl_easy_getinfo", f.easy_getinfo);
    library.Take("curl_easy_strerror", f.easy_strerror);
    library.Take("curl_slist_append", f.slist_append);
    library.Take("curl_slist_free_all", f.slist_free_all);
    library.Take("curl_multi_init", f.multi_init);
    library.Take("curl_multi_cleanup", f.multi_cleanup);
    library.Take("curl_multi_add_handle", f.multi_add_handle);
    library.Take("curl_multi_remove_handle", f.multi_remove_handle);
    library.Take("curl_multi_perform", f.multi_perform);
    library.Take("curl_multi_info_read", f.multi_info_read);
    library.Take("curl_multi_poll", f.multi_poll);
    library.Take("curl_multi_wakeup", f.multi_wakeup);
    if (Keep(library)) {
        if (const CURLcode code = f.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
            // curl_easy_strerror needs no initialisation. A library that started and then
            // failed stays open: its half-made state may be referred to from exit handlers.
            Fail("Web requests are unavailable: libcurl did not start (" +
                 std::string(f.easy_strerror(code)) + ")");
        }
    }
    if (!IsLoaded()) Log::Warning(Error());
}

}  // namespace Velmora::Runtime
