# What goes beside the programs into an installation and into the Debian package: each built
# program's manual pages (English in man1, Russian in ru/man1) and AppStream metainfo, and the
# package's copyright and changelog. `cmake --build <dir> --target package` writes the package
# with CPack's DEB generator, from the same install rules `cmake --install` follows.
# Expects `built_programs` (the programs configured) from the top CMakeLists.txt.

set(PATREC_MAINTAINER "patrec developers <patrec@example.org>")
# Each program's AppStream id is this prefix and its name; the metainfo file carries it in its name.
set(PATREC_APPSTREAM_PREFIX "org.example.patrec")

# Debian wants manual pages and the changelog compressed with gzip -9, without a time stamp
# (gzip -n), so that the same sources give the same package. They are compressed here at
# configure time: then `cmake --install` never meets a file that a build target has to make.
set(PATREC_COMPRESSED_DIR ${CMAKE_BINARY_DIR}/compressed)
function(patrec_gzip source destination)
  get_filename_component(folder ${destination} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${destination}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

foreach(program ${built_programs})
  foreach(language en ru)
    if(language STREQUAL en)
      set(page ${PROJECT_SOURCE_DIR}/man/${program}.1)
      set(mandir ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(page ${PROJECT_SOURCE_DIR}/man/${language}/${program}.1)
      set(mandir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    # The page's header names the version project() gives.
    set(configured ${CMAKE_BINARY_DIR}/man/${language}/${program}.1)
    configure_file(${page} ${configured} @ONLY)
    set(compressed ${PATREC_COMPRESSED_DIR}/${language}/${program}.1.gz)
    patrec_gzip(${configured} ${compressed})
    install(FILES ${compressed} DESTINATION ${mandir})
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/metainfo/${PATREC_APPSTREAM_PREFIX}.${program}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()

# The changelog's newest entry names the version project() gives, as Debian's tools read it.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^patrec \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${changelog_top}'; its newest entry must "
    "be for version ${PROJECT_VERSION}, as project() says")
endif()
patrec_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${PATREC_COMPRESSED_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PATREC_COMPRESSED_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME patrec)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the patrec developers")
set(CPACK_PACKAGE_CONTACT "${PATREC_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PATREC_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the executables link, worked out by dpkg-shlibdeps; besides them what Qt loads
# at run time: the Wayland platform (X11's comes with libqt6gui6), the fonts the windows ask
# for, Qt's own Russian texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-wayland, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching programs on classic methods of pattern recognition")
# CPack puts the summary first, indents the lines and writes an empty line as Debian's " .".
set(CPACK_PACKAGE_DESCRIPTION "Five small desktop programs for a course on pattern recognition, each one
window that demonstrates one classic method step by step:

 - probclass: the Bayes threshold between two classes of one feature;
 - perceptron: training linear decision functions with the perceptron rule;
 - potentials: the method of potential functions for two classes in the plane;
 - hiergroup: hierarchical clustering of objects, drawn as a dendrogram;
 - syntrec: syntactic recognition and synthesis of a cross spider's picture.

The windows speak Russian or English; data files are CSV as a spreadsheet
writes them. Each program has a manual page in both languages.")
include(CPack)
