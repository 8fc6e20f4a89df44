# vandrel_windows_manifest(<target>): embeds the application manifest in a Windows executable. It
# declares long-path awareness, so where the system allows long paths, plain paths may pass 260
# characters. Does nothing elsewhere.
if(WIN32)
    enable_language(RC)
    set(VANDREL_MANIFEST_RC ${CMAKE_BINARY_DIR}/vandrel_manifest.rc)
    # 1 = the manifest Windows reads when it starts the process, 24 = RT_MANIFEST.
    file(WRITE ${VANDREL_MANIFEST_RC}
         "1 24 \"${PROJECT_SOURCE_DIR}/packaging/windows/vandrel.manifest\"\n")
endif()

function(vandrel_windows_manifest target)
    if(WIN32)
        target_sources(${target} PRIVATE ${VANDREL_MANIFEST_RC})
    endif()
endfunction()
