# The Debian package, made by `cpack -G DEB` from the install rules. Included
# by the top-level CMakeLists.txt once every install rule is known.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintarel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quintarel team")
set(CPACK_PACKAGE_CONTACT "The Quintarel team <quintarel@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian wants 0755 folders, whatever the packager's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://quintarel.example.org/)
# The dependencies are those of the installed binaries, as dpkg-shlibdeps
# finds them. Recommended on top: the bitmap face the window is designed for,
# and the sound library, opened only on the first refused move (without it
# the X bell rings), so dpkg-shlibdeps cannot see it, and Qt's own French
# texts, which a screen reader says (actions, standard buttons).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, libcanberra0, qt6-translations-l10n")
# CPack indents every line after the summary itself; an empty line becomes
# the paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "five-in-a-row game against the computer
Quintarel is five-in-a-row for one player against the computer, with a
French interface. You play the crosses by clicking empty cells, the computer
answers with circles; whoever first lines up five stones across, down or
along a diagonal wins.

Two programs come in the package: quintarel22 plays on boards of 16 to 22
cells a side, quintarel14 on boards of 8 to 14 cells. The computer plays at
two strengths that can be changed at any time, and it can open a game.

A third program, pbrain-quintarel, is the same computer player for the
tournament managers and analysis boards that speak the Gomocup brain
protocol, on boards of 5 to 22 cells a side.")

# What Debian asks of every package: a copyright file, a changelog and a
# manual page for each program, the games' page in French too.
set(doc_paquet ${CMAKE_INSTALL_DATADIR}/doc/quintarel)
find_program(GZIP_PROGRAMME gzip REQUIRED)
# Debian wants them compressed with gzip -9n (no name, no time stamp). The
# changelog's entry takes the version of the top CMakeLists.txt.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${CMAKE_BINARY_DIR}/debian/ecrits/changelog
               @ONLY)
set(comprimes)
foreach(fichier changelog quintarel.6 quintarel.fr.6 pbrain-quintarel.6)
  set(source ${CMAKE_CURRENT_LIST_DIR}/${fichier})
  if(fichier STREQUAL changelog)
    set(source ${CMAKE_BINARY_DIR}/debian/ecrits/changelog)
  endif()
  set(comprime ${CMAKE_BINARY_DIR}/debian/${fichier}.gz)
  add_custom_command(
    OUTPUT ${comprime}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${CMAKE_BINARY_DIR}/debian/${fichier}
    COMMAND ${GZIP_PROGRAMME} -9nf ${CMAKE_BINARY_DIR}/debian/${fichier}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND comprimes ${comprime})
endforeach()
add_custom_target(documentation_paquet ALL DEPENDS ${comprimes})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${doc_paquet})
# One page for both games, one for the engine.
foreach(programme quintarel22 quintarel14)
  install(FILES ${CMAKE_BINARY_DIR}/debian/quintarel.6.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 RENAME ${programme}.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/debian/quintarel.fr.6.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6 RENAME ${programme}.6.gz)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/debian/pbrain-quintarel.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The package puts the programs in /usr/games, as Debian wants of a game; a
# tree configured for another prefix would put them elsewhere.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/debian/verifie_dossier.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "
if(NOT \"${QUINTAREL_INSTALL_BINDIR}\" STREQUAL \"games\")
  message(FATAL_ERROR \"The Debian package needs the programs in /usr/games: \"
                      \"configure with -DCMAKE_INSTALL_PREFIX=/usr\")
endif()
")

include(CPack)
