// libcurl, opened when the game makes its first web request instead of being linked:
// only a development build ever sends one (the static-data download, the error webhook),
// and a linked libcurl would map some twenty-five libraries (TLS, Kerberos, LDAP, SSH,
// ...) into every player's start. The header still gives the types and constants; the
// functions the web layer calls come from this one table, each one checked when loaded.
//
// A library that is missing or lacks a function is no crash: it reads !IsLoaded() with
// one error text (logged once as a warning), and every request fails with that text.
#pragma once

#include <curl/curl.h>

#include <string>

#include "runtime/io/SharedLibrary.h"

namespace Velmora::Runtime {

// Every function the web layer calls, with libcurl's own signatures.
struct CurlFunctions {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
};

class CurlLibrary : public SharedLibrary::Opened<CurlFunctions> {
public:
    using Functions = CurlFunctions;

    // The only library the game opens: a fixed name, found the system's usual way.
    static constexpr const char* SONAME = "libcurl.so.4";

    // The game's library: opened and initialised (curl_global_init) by the first call,
    // from any thread, before any handle exists; every later call gives the same one.
    [[nodiscard]] static const CurlLibrary& Shared();

    // Opens `soname` now. The game opens only SONAME, through Shared(); tests name a
    // library that is not there to see every request fail cleanly. A library that opened
    // stays mapped for the life of the process (libcurl keeps global state).
    explicit CurlLibrary(const char* soname);

private:
};

}  // namespace Velmora::Runtime
