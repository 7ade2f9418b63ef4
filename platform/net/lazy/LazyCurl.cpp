// The libcurl calls of the HTTP client, loaded from the shared library on the first call instead of at
// start: linked into the headless program, whose runs almost never touch the network, so that its start
// does not pay for loading libcurl and the thirty libraries it pulls in. A program that always talks to
// the network links libcurl itself and never sees this file.
//
// When the library cannot be loaded every call fails the way libcurl reports failure (an error code or
// a null handle), so the client reports it as a connection error or a failed start, never a crash.
// The definitions below take the place of the library's own; its type-checking macros would rename them.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

constexpr const char* LIBRARY_NAME = "libcurl.so.4";

struct CurlEntryPoints {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMcode (*multiWakeup)(CURLM*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    time_t (*getdate)(const char*, const time_t*) = nullptr;
    struct curl_slist* (*slistAppend)(struct curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(struct curl_slist*) = nullptr;
    bool loaded = false;
};

template <typename Function>
bool Find(void* library, const char* name, Function& entry) {
    entry = reinterpret_cast<Function>(dlsym(library, name));
    return entry != nullptr;
}

bool FindAll(void* library, CurlEntryPoints& curl) {
    return Find(library, "curl_global_init", curl.globalInit) &&
           Find(library, "curl_easy_init", curl.easyInit) &&
           Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
           Find(library, "curl_easy_setopt", curl.easySetopt) &&
           Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
           Find(library, "curl_easy_strerror", curl.easyStrerror) &&
           Find(library, "curl_multi_init", curl.multiInit) &&
           Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
           Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
           Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
           Find(library, "curl_multi_perform", curl.multiPerform) &&
           Find(library, "curl_multi_poll", curl.multiPoll) &&
           Find(library, "curl_multi_wakeup", curl.multiWakeup) &&
           Find(library, "curl_multi_info_read", curl.multiInfoRead) &&
           Find(library, "curl_getdate", curl.getdate) &&
           Find(library, "curl_slist_append", curl.slistAppend) &&
           Find(library, "curl_slist_free_all", curl.slistFreeAll);
}

// Loaded once, by whichever thread calls first; the library stays loaded until the process ends.
const CurlEntryPoints& Curl() {
    static CurlEntryPoints curl;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = dlopen(LIBRARY_NAME, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            std::fprintf(stderr, "jingleworks: the network is off: %s\n", dlerror());
            return;
        }
        curl.loaded = FindAll(library, curl);
        if (!curl.loaded) {
            std::fprintf(stderr, "jingleworks: the network is off: %s lacks a function the game uses\n",
                         LIBRARY_NAME);
        }
    });
    return curl;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    return Curl().loaded ? Curl().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() {
    return Curl().loaded ? Curl().easyInit() : nullptr;
}

void curl_easy_cleanup(CURL* easy) {
    if (Curl().loaded) {
        Curl().easyCleanup(easy);
    }
}

// libcurl reads the one argument after the option by the option's type range; it is passed on as that
// type, so a long, a pointer, a callback and a 64-bit size all arrive as the library expects them.
CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    if (!Curl().loaded) {
        return CURLE_FAILED_INIT;
    }
    va_list args;
    va_start(args, option);
    CURLcode result = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        result = Curl().easySetopt(easy, option, va_arg(args, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        result = Curl().easySetopt(easy, option, va_arg(args, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        using AnyCallback = void (*)();
        result = Curl().easySetopt(easy, option, va_arg(args, AnyCallback));
    } else if (option < CURLOPTTYPE_BLOB) {
        result = Curl().easySetopt(easy, option, va_arg(args, curl_off_t));
    } else {
        result = Curl().easySetopt(easy, option, va_arg(args, void*));
    }
    va_end(args);
    return result;
}

// Every information item is written through the one pointer that follows it.
CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    if (!Curl().loaded) {
        return CURLE_FAILED_INIT;
    }
    va_list args;
    va_start(args, info);
    const CURLcode result = Curl().easyGetinfo(easy, info, va_arg(args, void*));
    va_end(args);
    return result;
}

const char* curl_easy_strerror(CURLcode code) {
    return Curl().loaded ? Curl().easyStrerror(code) : "libcurl is not available";
}

CURLM* curl_multi_init() {
    return Curl().loaded ? Curl().multiInit() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi) {
    return Curl().loaded ? Curl().multiCleanup(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return Curl().loaded ? Curl().multiAddHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return Curl().loaded ? Curl().multiRemoveHandle(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return Curl().loaded ? Curl().multiPerform(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, struct curl_waitfd extra[], unsigned int count, int timeoutMs,
                          int* ready) {
    return Curl().loaded ? Curl().multiPoll(multi, extra, count, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_wakeup(CURLM* multi) {
    return Curl().loaded ? Curl().multiWakeup(multi) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    return Curl().loaded ? Curl().multiInfoRead(multi, left) : nullptr;
}

time_t curl_getdate(const char* text, const time_t* now) {
    return Curl().loaded ? Curl().getdate(text, now) : -1;
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* text) {
    return Curl().loaded ? Curl().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(struct curl_slist* list) {
    if (Curl().loaded) {
        Curl().slistFreeAll(list);
    }
}

}  // extern "C"
