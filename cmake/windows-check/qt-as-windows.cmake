# Read after project(): once the top-level folder is processed, Debian's Qt targets are made to
# look as a Qt for Windows built with MinGW does to the code that uses it.
function(vandrel_qt_as_windows)
    if(NOT TARGET Qt6::Platform)
        return()
    endif()
    # Qt's MinGW build gives its users these defines and its win32-g++ platform headers.
    set(qt_defines UNICODE _UNICODE WIN32 _ENABLE_EXTENDED_ALIGNED_STORAGE WIN64 _WIN64
                   _WIN32_WINNT=0x0601 MINGW_HAS_SECURE_API=1)
    get_target_property(includes Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
    list(TRANSFORM includes REPLACE "/mkspecs/linux-g\\+\\+$" "/mkspecs/win32-g++")
    set_target_properties(Qt6::Platform PROPERTIES
        INTERFACE_COMPILE_DEFINITIONS "${qt_defines}" INTERFACE_INCLUDE_DIRECTORIES "${includes}")

    # Debian's QCoro names /usr/include, where the host's C library would be found before MinGW's.
    get_directory_property(imported DIRECTORY ${CMAKE_SOURCE_DIR} IMPORTED_TARGETS)
    foreach(target IN LISTS imported)
        get_target_property(includes ${target} INTERFACE_INCLUDE_DIRECTORIES)
        if(includes)
            list(REMOVE_ITEM includes /usr/include)
            set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}")
        endif()
    endforeach()

    # A shared library on Windows is linked through its import library. Nothing is linked here,
    # so the library itself stands in for it.
    foreach(target IN LISTS imported)
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL SHARED_LIBRARY)
            continue()
        endif()
        get_target_property(configs ${target} IMPORTED_CONFIGURATIONS)
        foreach(config IN LISTS configs)
            get_target_property(location ${target} IMPORTED_LOCATION_${config})
            set_target_properties(${target} PROPERTIES IMPORTED_IMPLIB_${config} "${location}"
                                                       IMPORTED_IMPLIB "${location}")
        endforeach()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vandrel_qt_as_windows)
