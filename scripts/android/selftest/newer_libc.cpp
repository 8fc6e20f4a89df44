// expect: 'getloadavg' needs Android API 29
// getloadavg() came to Android's C library with Android 10 (API 29), above the app's minimum.
// glibc declares it, so this compiles; the symbol check must reject it.
#include <cstdlib>

bool busy()
{
    double load[1] = {};
    return getloadavg(load, 1) == 1 && load[0] > 4.0;
}
