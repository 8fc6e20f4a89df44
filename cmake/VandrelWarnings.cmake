# Strict warnings for our own targets; system and Qt headers stay out of it. Warnings become
# errors only in our own builds (scripts/build, CI): a packager's compiler may warn where ours
# does not.
option(VANDREL_WERROR "Treat warnings in our own code as errors" OFF)

function(vandrel_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
    else()
        # Designated initialisers that leave members at their defaults are intended.
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
        if(VANDREL_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
