// libcurl is loaded at the first network use, not at the program's start: with
// the TLS, LDAP and SSH libraries it brings, it is about a third of the dynamic
// linking of a start. These are the entry points the components call, each
// forwarded to the library once it is loaded (hidden: nothing outside this
// library sees them). Without the library, a session cannot start and says so.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

struct Curl {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_reset) easy_reset = nullptr;
  decltype(&::curl_easy_perform) easy_perform = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_easy_escape) easy_escape = nullptr;
  decltype(&::curl_free) free = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
  decltype(&::curl_version_info) version_info = nullptr;
  bool loaded = false;
};

template <typename F>
bool Resolve(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(::dlsym(library, name));
  return f != nullptr;
}

// Loaded once, by whichever thread asks first (the transfers run on a worker).
const Curl& Library() {
  static const Curl curl = [] {
    Curl c;
    void* l = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!l) return c;
    c.loaded = Resolve(l, "curl_global_init", c.global_init) && Resolve(l, "curl_easy_init", c.easy_init) &&
               Resolve(l, "curl_easy_cleanup", c.easy_cleanup) && Resolve(l, "curl_easy_reset", c.easy_reset) &&
               Resolve(l, "curl_easy_perform", c.easy_perform) && Resolve(l, "curl_easy_setopt", c.easy_setopt) &&
               Resolve(l, "curl_easy_getinfo", c.easy_getinfo) &&
               Resolve(l, "curl_easy_strerror", c.easy_strerror) && Resolve(l, "curl_easy_escape", c.easy_escape) &&
               Resolve(l, "curl_free", c.free) && Resolve(l, "curl_slist_append", c.slist_append) &&
               Resolve(l, "curl_slist_free_all", c.slist_free_all) &&
               Resolve(l, "curl_version_info", c.version_info);
    return c;
  }();
  return curl;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
  const Curl& c = Library();
  return c.loaded ? c.global_init(flags) : CURLE_FAILED_INIT;
}

// Every other call needs a handle, which only a loaded library gives.
CURL* curl_easy_init() {
  const Curl& c = Library();
  return c.loaded ? c.easy_init() : nullptr;
}

void curl_easy_cleanup(CURL* h) {
  if (h) Library().easy_cleanup(h);
}

void curl_easy_reset(CURL* h) {
  if (h) Library().easy_reset(h);
}

CURLcode curl_easy_perform(CURL* h) { return h ? Library().easy_perform(h) : CURLE_FAILED_INIT; }

// The one argument has the type the option's number range gives it.
CURLcode curl_easy_setopt(CURL* h, CURLoption option, ...) {
  if (!h) return CURLE_FAILED_INIT;
  const Curl& c = Library();
  va_list arguments;
  va_start(arguments, option);
  CURLcode r;
  if (option < CURLOPTTYPE_OBJECTPOINT)
    r = c.easy_setopt(h, option, va_arg(arguments, long));
  else if (option < CURLOPTTYPE_FUNCTIONPOINT)
    r = c.easy_setopt(h, option, va_arg(arguments, void*));
  else if (option < CURLOPTTYPE_OFF_T)
    r = c.easy_setopt(h, option, va_arg(arguments, void (*)()));
  else if (option < CURLOPTTYPE_BLOB)
    r = c.easy_setopt(h, option, va_arg(arguments, curl_off_t));
  else
    r = c.easy_setopt(h, option, va_arg(arguments, void*));
  va_end(arguments);
  return r;
}

// Every piece of information is written through one pointer.
CURLcode curl_easy_getinfo(CURL* h, CURLINFO info, ...) {
  if (!h) return CURLE_FAILED_INIT;
  va_list arguments;
  va_start(arguments, info);
  void* out = va_arg(arguments, void*);
  va_end(arguments);
  return Library().easy_getinfo(h, info, out);
}

const char* curl_easy_strerror(CURLcode code) {
  const Curl& c = Library();
  return c.loaded ? c.easy_strerror(code) : "libcurl (libcurl.so.4) could not be loaded";
}

char* curl_easy_escape(CURL* h, const char* text, int length) {
  return h ? Library().easy_escape(h, text, length) : nullptr;
}

void curl_free(void* p) {
  if (p) Library().free(p);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
  const Curl& c = Library();
  return c.loaded ? c.slist_append(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
  if (list) Library().slist_free_all(list);
}

curl_version_info_data* curl_version_info(CURLversion age) {
  const Curl& c = Library();
  return c.loaded ? c.version_info(age) : nullptr;
}

}  // extern "C"
