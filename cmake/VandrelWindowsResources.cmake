# vandrel_windows_resources(<target> DESCRIPTION <text>): gives a Windows executable what Windows
# shows and reads of it: the application manifest (it declares long-path awareness, so where the
# system allows long paths, plain paths may pass 260 characters), the app's icon, and a version
# resource with the product name, version, publisher and <text> as the file description. Does
# nothing elsewhere. The top level of every project that builds one of our executables, the whole
# app or a part built on its own, includes this file.
include_guard(GLOBAL)

set(VANDREL_PRODUCT Vandrel)
set(VANDREL_PUBLISHER Tarnwick)
cmake_path(SET VANDREL_WINDOWS_ICON NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../assets/images/vandrel.ico)
# The version is set once, by the top-level project(); a part built on its own reads it there.
if(DEFINED Vandrel_VERSION)
    set(VANDREL_VERSION ${Vandrel_VERSION})
else()
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../CMakeLists.txt project_call REGEX "^project\\(Vandrel ")
    string(REGEX MATCH "VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)" found "${project_call}")
    set(VANDREL_VERSION ${CMAKE_MATCH_1})
endif()

if(WIN32)
    enable_language(RC)
endif()

function(vandrel_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "")
    if(NOT WIN32)
        return()
    endif()
    if(NOT arg_DESCRIPTION)
        message(FATAL_ERROR "vandrel_windows_resources(${target}): DESCRIPTION is missing")
    endif()
    cmake_path(SET packaging NORMALIZE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../packaging/windows)
    set(manifest ${packaging}/vandrel.manifest)
    set(icon ${VANDREL_WINDOWS_ICON})
    set(description ${arg_DESCRIPTION})
    set(file_name ${target}.exe)
    # The version resource's numbers: major, minor, patch, 0.
    string(REPLACE "." "," version_numbers "${VANDREL_VERSION},0")
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.rc)
    configure_file(${packaging}/resources.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
    # The resource compiler cannot see what the script reads.
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${manifest};${icon}")
endfunction()
