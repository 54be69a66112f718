# `cpack -G DEB` in a build folder makes tessarin_<version>_<arch>.deb from the install rules.
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tessarin")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tidy a folder tree of music files")
# The package's long description: lines of fewer than 80 characters, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Tessarin renames audio files from their tags, a playlist export or their
names, moves byte-identical copies to the Trash, and moves files into Artist,
Album, BPM or Year folders. Every tool shows a preview and changes nothing
before you confirm; tessarin-cli runs the same tools from a shell.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tessarin maintainers <maintainers@tessarin.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# Shared libraries (FFmpeg's libavformat, libavcodec, libswresample and libavutil, libchromaprint,
# libsqlite3 among them) are found by dpkg-shlibdeps; Qt's plugins (the display platforms, the SVG icon
# engine) are loaded at run time: the display platforms come from a package of their own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The decoders, the fingerprinter and the scan cache are named too, so that the dependency stays
# when a build links them statically.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libavformat59, libavcodec59, libswresample4, libavutil57, libchromaprint1, libsqlite3-0")
# Qt's own texts (the buttons of its dialogs) are loaded at run time in the user's language; without
# them those few texts stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# The documents of /usr/share/doc/tessarin: the licence terms in Debian's copyright format, the
# changelog compressed as Debian wants it, and the formats that scripts and tools read.
set(package_docs share/doc/tessarin)
install(FILES ${PROJECT_SOURCE_DIR}/app/debian/copyright ${PROJECT_SOURCE_DIR}/docs/cli-json.md
              ${PROJECT_SOURCE_DIR}/docs/journal.md DESTINATION ${package_docs})
tessarin_gzip(tessarin_changelog ${PROJECT_SOURCE_DIR}/app/debian/changelog ${PROJECT_BINARY_DIR}/doc changelog)
install(FILES ${changelog} DESTINATION ${package_docs})
include(CPack)
