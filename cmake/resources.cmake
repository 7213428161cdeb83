# The programs look for assets/, data/ and fonts/ beside themselves.
foreach(folder assets data)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${PROJECT_BINARY_DIR}/${folder} SYMBOLIC)
endforeach()

foreach(weight ExtraBold SemiBold)
  find_file(FONT_${weight} LeagueSpartan-${weight}.otf REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/league-spartan league-spartan)
  configure_file(${FONT_${weight}} ${PROJECT_BINARY_DIR}/fonts/${weight}.otf COPYONLY)
endforeach()
