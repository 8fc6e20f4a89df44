option(VANDREL_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VANDREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# How the sanitizers report in a test run: every finding fails the test, leaks included, minus the
# leaks that are Qt's own (tests/lsan.supp). Set on each test, so that a plain
# `ctest --test-dir build-asan` runs as CI does; children the tests start inherit them.
# intercept_tls_get_addr=0: the leak checker of Debian's GCC 12 records dynamic TLS blocks by
# intercepting __tls_get_addr; under a Turkish locale it records one with a garbage address and
# crashes at exit instead of reporting. TLS blocks stay reachable through each thread's own TLS.
set(VANDREL_SANITIZER_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# vandrel_sanitizer_options(TESTS <test>... | DISCOVERED <target>): gives tests the sanitizers'
# options in a sanitized build (nothing otherwise). DISCOVERED names a target whose tests
# gtest_discover_tests() finds when CTest runs: they get the options as they are defined.
function(vandrel_sanitizer_options kind)
    if(NOT VANDREL_SANITIZE)
        return()
    endif()
    if(kind STREQUAL "TESTS")
        set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT ${VANDREL_SANITIZER_TEST_ENVIRONMENT})
    elseif(kind STREQUAL "DISCOVERED")
        # CTest reads this after the target's own include file, which lists the tests it found in
        # <target>_TESTS; they have no environment of their own to keep.
        set(script "${CMAKE_CURRENT_BINARY_DIR}/${ARGV1}_sanitizer_options.cmake")
        file(WRITE "${script}"
            "if(${ARGV1}_TESTS)\n"
            "    set_tests_properties(\${${ARGV1}_TESTS} PROPERTIES ENVIRONMENT\n"
            "        \"${VANDREL_SANITIZER_TEST_ENVIRONMENT}\")\n"
            "endif()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
    else()
        message(FATAL_ERROR "vandrel_sanitizer_options: TESTS or DISCOVERED, not ${kind}")
    endif()
endfunction()
