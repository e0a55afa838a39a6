# The install folder: all that the game reads at run time. It lies at ../share/tovaris from the programs,
# in the build tree and in an installed tree alike.

set(TOVARIS_ASSETS ${PROJECT_BINARY_DIR}/share/tovaris)
file(MAKE_DIRECTORY ${TOVARIS_ASSETS}/fonts)

foreach(font BIZUDGothic-Bold.ttf RocknRollOne-Regular.ttf ReggaeOne-Regular.ttf YuseiMagic-Regular.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font} /usr/local/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; scripts/build installs it.")
    endif()
    list(GET found 0 path)
    file(COPY_FILE ${path} ${TOVARIS_ASSETS}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/application.xml.in ${TOVARIS_ASSETS}/application.xml @ONLY)

file(GLOB sounds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sound/*.ogg)
foreach(sound IN LISTS sounds)
    cmake_path(GET sound FILENAME name)
    configure_file(${sound} ${TOVARIS_ASSETS}/sound/${name} COPYONLY)
endforeach()

# Runs in every build: the baker itself knows what has changed.
add_custom_target(assets ALL
    COMMAND tovaris-bake --content ${PROJECT_SOURCE_DIR}/content --output ${TOVARIS_ASSETS}
    COMMENT "Baking the content"
    VERBATIM)

install(DIRECTORY ${TOVARIS_ASSETS} DESTINATION share)
