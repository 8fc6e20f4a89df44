/* bionic's <xlocale.h>, which libc++ includes on Android, declares locale_t; glibc declares it in
   a header of its own. */
#pragma once
#include <bits/types/locale_t.h>
