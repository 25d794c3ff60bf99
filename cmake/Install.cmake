# Installing on the Linux desktop: both programs, the desktop entry, the task file type, icons, AppStream
# metainfo and man pages; `make package` builds a Debian package of the same files with CPack.
include(GNUInstallDirs)

set(LINTABO_MIME_ICON application-x-lintabo-task)

install(TARGETS lintabo lintabo-solve RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${LINTABO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${LINTABO_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${LINTABO_APP_ID}.xml)
install(FILES data/${LINTABO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lintabo)

find_program(GZIP gzip REQUIRED)
# Debian keeps a package's changelog compressed beside its copyright.
configure_file(data/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog @ONLY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND ${GZIP} -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog > ${changelog}
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lintabo)

# Man pages go in compressed, as Debian has them.
set(manpages)
foreach(page lintabo lintabo-solve)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
                     COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/data/${page}.1 > ${gz}
                     DEPENDS ${PROJECT_SOURCE_DIR}/data/${page}.1
                     COMMENT "Compressing the man page ${page}.1")
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND manpages ${gz})
endforeach()
add_custom_target(manpages ALL DEPENDS ${manpages})

# One drawing serves the program and its file type; the PNG sizes are made from it here.
set(LINTABO_ICONS ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES data/lintabo.svg DESTINATION ${LINTABO_ICONS}/scalable/apps RENAME ${LINTABO_APP_ID}.svg)
install(FILES data/lintabo.svg DESTINATION ${LINTABO_ICONS}/scalable/mimetypes RENAME ${LINTABO_MIME_ICON}.svg)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(pngs)
  foreach(size 48 128 256)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/lintabo-${size}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons
                       COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PROJECT_SOURCE_DIR}/data/lintabo.svg
                       DEPENDS ${PROJECT_SOURCE_DIR}/data/lintabo.svg
                       COMMENT "Drawing the ${size}x${size} icon")
    install(FILES ${png} DESTINATION ${LINTABO_ICONS}/${size}x${size}/apps RENAME ${LINTABO_APP_ID}.png)
    install(FILES ${png} DESTINATION ${LINTABO_ICONS}/${size}x${size}/mimetypes RENAME ${LINTABO_MIME_ICON}.png)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(icons ALL DEPENDS ${pngs})
else()
  message(WARNING "rsvg-convert not found (Debian package librsvg2-bin): the PNG icons are not made")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lintabo)
set(CPACK_PACKAGE_VENDOR Quarnel)
# Quarnel has no public address to give.
set(CPACK_PACKAGE_CONTACT Quarnel)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "linear programming by the simplex method with Gomory cuts")
# One string: a list of two would reach the control file joined by a ";".
set(CPACK_PACKAGE_DESCRIPTION
    "Lintabo solves linear programming tasks typed into a grid, by the two-phase\n\
simplex method and, for whole-number answers, Gomory cuts. lintabo-solve\n\
solves task files, CPLEX LP and MPS files in scripts.")
# The programs go in without their debugging sections.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The runtime libraries the programs link, as dpkg-shlibdeps finds them (never the -dev packages).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
# The MIME, desktop and icon caches are brought up to date by the triggers of the packages that own them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/data/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
