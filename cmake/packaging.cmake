# Installation and the Debian package.
#
# Layout under the prefix (/usr for the package):
#   lib/mirel/              both programs, their sound module (mirel-sound.so,
#                           loaded at run time) and everything they read at
#                           run time (they make their own folder current at start)
#   bin/mirel1, bin/mirel   symbolic links into lib/mirel/ (the programs find
#                           their folder through /proc/self/exe, so a link works)
#   bin/mirel-csv-check     the conversation file checker
#   share/applications/     the launcher entries
#   share/icons/hicolor/256x256/apps/  one emblem per program
#   share/metainfo/         what software centres show of each program
# The scenario drivers, tests, benchmarks and content generators are
# development tools and are not installed.

set(MIREL_INSTALL_PROGRAM_DIR lib/mirel)
set(MIREL_INSTALL_PROGRAMS mirel1 mirel)

install(TARGETS ${MIREL_INSTALL_PROGRAMS} RUNTIME DESTINATION ${MIREL_INSTALL_PROGRAM_DIR})
# The module is read, not executed: no execute bit, like the content.
install(FILES $<TARGET_FILE:mirel_sound_module> DESTINATION ${MIREL_INSTALL_PROGRAM_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(TARGETS mirel-csv-check RUNTIME DESTINATION bin)

# The content is whatever the content targets wrote into the program
# directory, collected when installing, so a new file is never forgotten.
# Only the kinds of file the programs read are taken: the directory also
# holds the test programs, the scenario drivers and maybe a save file.
set(MIREL_CONTENT_PATTERNS *.vzp *.jpg *.png *.cur *.mid *.wav *.csv)
set(content_matches "")
foreach(pattern ${MIREL_CONTENT_PATTERNS})
  list(APPEND content_matches PATTERN ${pattern})
endforeach()
install(DIRECTORY ${MIREL_PROGRAM_DIR}/ DESTINATION ${MIREL_INSTALL_PROGRAM_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        FILES_MATCHING ${content_matches})

# Relative links, made in the build tree and installed as links, so they hold
# under any prefix and inside the package.
set(link_dir ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${link_dir})
foreach(program ${MIREL_INSTALL_PROGRAMS})
  file(CREATE_LINK ../${MIREL_INSTALL_PROGRAM_DIR}/${program} ${link_dir}/${program} SYMBOLIC)
  install(FILES ${link_dir}/${program} DESTINATION bin)
  install(FILES ${PROJECT_SOURCE_DIR}/apps/${program}.desktop DESTINATION share/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/apps/org.example.${program}.metainfo.xml DESTINATION share/metainfo)
  # The emblem drawn by tools/ui, named like the program.
  install(FILES ${MIREL_PROGRAM_DIR}/${program}.png DESTINATION share/icons/hicolor/256x256/apps)
endforeach()
# The licence, where Debian's tools and users look for it.
install(FILES ${PROJECT_SOURCE_DIR}/apps/copyright DESTINATION share/doc/mirel)

# Installing (and cpack) takes the build as it is: building is a step of its
# own, and a package test must not rebuild the tree the other tests read.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mirel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The mirel developers <mirel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion: talk with Mirel and dress her up")
set(CPACK_PACKAGE_DESCRIPTION
    "Mirel stands full-body in a window; you talk to her and dress her through\n\
the menu buttons and the command list, and she answers with a speech line,\n\
a face, a voice clip and music. Two programs: the full edition mirel1 (with\n\
outings and a save file) and the platonic edition mirel.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Users get the programs without their debugging information.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (part of dpkg-dev, which
# build-essential brings), which reads the programs and the sound module
# (SDL2, SDL2_mixer and FluidSynth are the module's). What the programs open
# by name at run time is listed by hand: the General MIDI bank for the music
# and the Japanese fonts.
find_program(MIREL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(MIREL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-ipafont-gothic")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6, libqt6gui6, libqt6widgets6, libqt6svg6, libsdl2-2.0-0, libsdl2-mixer-2.0-0, \
libfluidsynth3, timgm6mb-soundfont, fonts-ipafont-gothic")
endif()
# On a Wayland desktop the programs run natively with Qt's Wayland plugin
# (without it, through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
