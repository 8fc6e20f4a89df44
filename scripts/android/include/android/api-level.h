/* What the Android check compiles with in place of the NDK's <android/api-level.h>: the check's
   C library headers are glibc's, which have no such header. Only the names code of ours could
   test or call, after the NDK's API reference. */
#pragma once

/* --target=aarch64-linux-androidNN makes the compiler define __ANDROID_API__ as NN. */
#define __ANDROID_API_FUTURE__ 10000
#ifndef __ANDROID_API__
#define __ANDROID_API__ __ANDROID_API_FUTURE__
#endif

#define __ANDROID_API_L__ 21
#define __ANDROID_API_L_MR1__ 22
#define __ANDROID_API_M__ 23
#define __ANDROID_API_N__ 24
#define __ANDROID_API_N_MR1__ 25
#define __ANDROID_API_O__ 26
#define __ANDROID_API_O_MR1__ 27
#define __ANDROID_API_P__ 28
#define __ANDROID_API_Q__ 29
#define __ANDROID_API_R__ 30
#define __ANDROID_API_S__ 31
#define __ANDROID_API_T__ 33
#define __ANDROID_API_U__ 34
#define __ANDROID_API_V__ 35

#ifdef __cplusplus
extern "C" {
#endif

/* The app's target level, from libdl (API 24). */
int android_get_application_target_sdk_version(void);

#if __ANDROID_API__ >= __ANDROID_API_Q__
/* libc has it from API 29. */
int android_get_device_api_level(void);
#else
/* Below API 29 the NDK defines it inline (it reads a system property), so a call links nothing.
   The body here only has to compile: nothing the check builds is run. */
static __inline int android_get_device_api_level(void)
{
    return -1;
}
#endif

#ifdef __cplusplus
}
#endif
