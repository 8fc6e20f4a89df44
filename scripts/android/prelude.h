/* Read before every file the Android check compiles (clang -include). The check compiles against
   glibc's aarch64 headers in place of bionic's, Android's C library; this makes them answer as
   bionic does wherever code or libc++ asks which C library it has. */
#include <features.h>

/* bionic defines neither. Left defined, libc++ would take the C library for glibc >= 2.30 and
   build std::condition_variable's timed waits on pthread_cond_clockwait (API 30 on Android), and
   code that chooses by C library would compile its glibc half. */
#undef __GLIBC__
#undef __GLIBC_MINOR__

/* libc++ takes its character class masks from glibc's (_ISalpha ...) or, on bionic, uses a table
   of its own; this is the choice it makes for bionic. */
#define _LIBCPP_PROVIDES_DEFAULT_RUNE_TABLE

/* bionic's <sys/cdefs.h> brings <android/api-level.h> into every file that includes a C library
   header; without it `#if __ANDROID_API__ >= __ANDROID_API_R__` would compare with 0. */
#include <android/api-level.h>
