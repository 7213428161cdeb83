# The programs look for assets/, data/ and fonts/ beside themselves, or once installed in the shared folder that
# RESOURCE_FOLDER names relative to them.
foreach(folder assets data)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/${folder} SYMBOLIC)
endforeach()

foreach(weight ExtraBold SemiBold)
  find_file(FONT_${weight} LeagueSpartan-${weight}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan league-spartan)
  configure_file(${FONT_${weight}} ${PROJECT_BINARY_DIR}/fonts/${weight}.otf COPYONLY)
endforeach()
# The typeface's licence travels with it.
find_file(FONT_LICENCE copyright REQUIRED PATHS /usr/share/doc/fonts-league-spartan NO_DEFAULT_PATH)
configure_file(${FONT_LICENCE} ${PROJECT_BINARY_DIR}/fonts/LICENCE.txt COPYONLY)

include(GNUInstallDirs)
set(RESOURCE_FOLDER ${CMAKE_INSTALL_DATADIR}/statuefall)
file(RELATIVE_PATH RESOURCES_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${RESOURCE_FOLDER})
set_property(SOURCE src/engine/core/files.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             RESOURCES_FROM_PROGRAM="${RESOURCES_FROM_PROGRAM}")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/fonts
        DESTINATION ${RESOURCE_FOLDER})
