# cmake --install build: each edition that is built, with its content and its entry in the desktop's menu.
# The programs find their content in ../share/kivozam, so the prefix is free but these two folders are not.

set(editions spanish french english)
set(languages Spanish French English)
foreach(edition language IN ZIP_LISTS editions languages)
    set(program ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/kivozam-${edition})
    set(entry ${CMAKE_BINARY_DIR}/kivozam-${edition}.desktop)
    configure_file(packaging/kivozam.desktop.in ${entry} @ONLY)
    install(CODE "
        if(EXISTS \"${program}\")
            file(INSTALL \"${program}\" TYPE PROGRAM DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\")
            file(INSTALL \"${entry}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
            file(INSTALL \"${CMAKE_BINARY_DIR}/share/kivozam/${edition}\" \"${CMAKE_BINARY_DIR}/share/kivozam/fonts\"
                DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/kivozam\" MESSAGE_NEVER
                PATTERN .stamps EXCLUDE PATTERN studio EXCLUDE)
        endif()")
endforeach()
install(CODE "
    if(EXISTS \"${CMAKE_BINARY_DIR}/lib/kivozam/kivozam-video.so\")
        file(INSTALL \"${CMAKE_BINARY_DIR}/lib/kivozam/kivozam-video.so\"
            DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/kivozam\")
    endif()")
install(FILES packaging/kivozam.svg DESTINATION share/icons/hicolor/scalable/apps)
