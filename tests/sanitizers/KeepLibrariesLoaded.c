/* LeakSanitizer can name the library behind a leak only while that library is
   still mapped at exit, and it scans a library's globals for live pointers only
   then: SDL unloads Mesa's GL driver when video quits, which turns the driver's
   caches into nameless leaks. Sanitized programs keep every library they open. */
#include <dlfcn.h>

int dlclose(void* handle) {
  (void)handle;
  return 0;
}
