# The Debian package (cpack -G DEB, or scripts/package.sh): programs, data
# and manual, manual pages, desktop entry, file type, icons and AppStream
# metadata in their freedesktop places. Installed with the programs' rules.
include(GNUInstallDirs)

set(QUAYMARK_PACKAGE_SOURCE "${PROJECT_SOURCE_DIR}/resources")
set(QUAYMARK_PACKAGE_BUILD "${CMAKE_BINARY_DIR}/package")

# Manual pages and the changelog go in compressed, without a time stamp.
set(quaymark_gzipped "")
foreach(source IN ITEMS man/quaymark.1 man/quaymark-cli.1 debian/changelog)
  get_filename_component(name "${source}" NAME)
  set(output "${QUAYMARK_PACKAGE_BUILD}/${name}.gz")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -E copy "${QUAYMARK_PACKAGE_SOURCE}/${source}"
            "${QUAYMARK_PACKAGE_BUILD}/${name}"
    COMMAND gzip -9nf "${QUAYMARK_PACKAGE_BUILD}/${name}"
    DEPENDS "${QUAYMARK_PACKAGE_SOURCE}/${source}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND quaymark_gzipped "${output}")
endforeach()
add_custom_target(quaymark_package_files ALL DEPENDS ${quaymark_gzipped})

install(FILES "${QUAYMARK_PACKAGE_BUILD}/quaymark.1.gz" "${QUAYMARK_PACKAGE_BUILD}/quaymark-cli.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${QUAYMARK_PACKAGE_BUILD}/changelog.gz" "${QUAYMARK_PACKAGE_SOURCE}/debian/copyright"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/quaymark")
install(FILES "${QUAYMARK_PACKAGE_SOURCE}/desktop/quaymark.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo" RENAME org.quaymark.Quaymark.metainfo.xml)
foreach(size IN ITEMS 48 64 128 256)
  install(FILES "${QUAYMARK_PACKAGE_SOURCE}/desktop/icons/quaymark-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME quaymark.png)
endforeach()
install(FILES "${QUAYMARK_PACKAGE_SOURCE}/desktop/icons/quaymark.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quaymark)
set(CPACK_PACKAGE_VERSION "${QUAYMARK_VERSION_TEXT}")
set(CPACK_PACKAGE_VENDOR "Quaymark developers")
set(CPACK_PACKAGE_CONTACT "Quaymark developers <quaymark@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for container-ship stowage plans (BAPLIE)")
# The summary line comes first; CPack indents the rest and marks the empty
# line as a paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quaymark reads the stowage plan of a container ship: a BAPLIE file
(UN/EDIFACT, versions 2.x and 3.x). It shows the cargo in port summaries
and a filterable grid of every container, draws bay plans and the full
cargo plan, prints lists and statistics, runs data checks and queries,
and exports to dBase, CSV and spreadsheet files.

The package holds the desktop program, quaymark, and its command-line
twin, quaymark-cli, with the manual and a port table of every UN/LOCODE
location.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; xdg-utils lets the program make
# itself the user's viewer of BAPLIE files and open the manual.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_OUTPUT_FILE_PREFIX "${CMAKE_BINARY_DIR}/packages")
include(CPack)
