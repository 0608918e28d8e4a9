# Installation (cmake --install) and the Debian package (cpack, driven by scripts/package).
#
# <prefix>/bin                      tarvikrc, tarvik-sim (and tarvikctl where it is built)
# <prefix>/share/tarvikrc/doc       help pages
# <prefix>/share/tarvikrc/translations  r4id_ru.qm
# <prefix>/share/applications, metainfo, icons/hicolor, man/man1, bash-completion, doc/tarvikrc
#
# On Windows everything stays in one folder beside the program (windeployqt adds Qt there).
include(GNUInstallDirs)

set(TARVIK_HOMEPAGE "https://tarvikrc.example.org" CACHE STRING
    "The project's web address, named by the package and the AppStream metainfo")
set(TARVIK_MAINTAINER "TarvikRC developers <tarvikrc@example.org>" CACHE STRING
    "The package maintainer, as \"Name <address>\"")
option(TARVIK_DEBIAN_DOCS
       "Install the Debian copyright file and changelog instead of LICENSE (set by scripts/package)"
       OFF)

set(tarvik_app_id org.brindlex.TarvikRC)

if(WIN32)
    set(TARVIK_INSTALL_DATADIR ${CMAKE_INSTALL_BINDIR})
else()
    set(TARVIK_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tarvikrc)
endif()
cmake_path(ABSOLUTE_PATH TARVIK_INSTALL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
           OUTPUT_VARIABLE TARVIK_FULL_DATADIR)

# The program finds its data relative to its own folder, so a moved installation still works.
# Set on the one source that reads it, in whichever folder its library is defined.
file(RELATIVE_PATH tarvik_data_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${TARVIK_FULL_DATADIR})
if(tarvik_data_from_bin STREQUAL "")
    set(tarvik_data_from_bin .)
endif()
set_property(SOURCE ${CMAKE_SOURCE_DIR}/common/DataFolders.cpp
             DIRECTORY ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/common
             APPEND PROPERTY COMPILE_DEFINITIONS TARVIK_DATA_FROM_BIN="${tarvik_data_from_bin}")

# Programs, help pages, translation.
# The simulator needs POSIX pseudo-terminals: Linux only.
set(tarvik_programs tarvikrc)
if(TARGET tarvik-sim)
    list(APPEND tarvik_programs tarvik-sim)
endif()
if(TARGET tarvikctl)
    list(APPEND tarvik_programs tarvikctl)
endif()
install(TARGETS ${tarvik_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Everything the install rules take, without the tests and benchmarks (scripts/package builds it).
add_custom_target(tarvik_installed)
add_dependencies(tarvik_installed ${tarvik_programs})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/doc/ DESTINATION ${TARVIK_INSTALL_DATADIR}/doc)
install(FILES ${TARVIK_QM_FILE} DESTINATION ${TARVIK_INSTALL_DATADIR}/translations)

if(NOT WIN32)
    set(packaging ${CMAKE_SOURCE_DIR}/packaging)
    set(generated ${CMAKE_BINARY_DIR}/packaging)
    string(TIMESTAMP TARVIK_RELEASE_DATE "%Y-%m-%d" UTC) # honours SOURCE_DATE_EPOCH

    # Desktop entry, AppStream metainfo, icon (scalable plus the sizes menus ask for).
    install(FILES ${packaging}/${tarvik_app_id}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${packaging}/${tarvik_app_id}.metainfo.xml.in
                   ${generated}/${tarvik_app_id}.metainfo.xml @ONLY)
    install(FILES ${generated}/${tarvik_app_id}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${CMAKE_SOURCE_DIR}/images/src/tarvikrc.svg DESTINATION ${icons}/scalable/apps)
    foreach(size 16 22 24 32 48 64 128 256)
        install(FILES ${packaging}/icons/tarvikrc-${size}.png
                DESTINATION ${icons}/${size}x${size}/apps RENAME tarvikrc.png)
    endforeach()

    # Manual pages, compressed as Debian wants them (gzip -n: no name or time stamp inside).
    set(man_pages tarvikrc.1 tarvik-sim.1)
    if(EXISTS ${packaging}/tarvikctl.1)
        list(APPEND man_pages tarvikctl.1)
    endif()
    set(packaging_outputs)
    foreach(page ${man_pages})
        configure_file(${packaging}/${page} ${generated}/${page} @ONLY)
        add_custom_command(OUTPUT ${generated}/${page}.gz
            COMMAND gzip -9nkf ${generated}/${page}
            DEPENDS ${generated}/${page} VERBATIM)
        list(APPEND packaging_outputs ${generated}/${page}.gz)
        install(FILES ${generated}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endforeach()
    if(EXISTS ${packaging}/tarvikctl.bash-completion)
        install(FILES ${packaging}/tarvikctl.bash-completion
                DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tarvikctl)
    endif()

    # Licence and changes. A Debian package carries them in its own formats.
    set(docdir ${CMAKE_INSTALL_DATADIR}/doc/tarvikrc)
    set(TARVIK_DEB_VERSION ${PROJECT_VERSION}-1)
    if(TARVIK_DEBIAN_DOCS)
        configure_file(${packaging}/debian-copyright ${generated}/copyright @ONLY)
        string(TIMESTAMP TARVIK_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
        configure_file(${packaging}/debian-changelog.in ${generated}/changelog.Debian @ONLY)
        add_custom_command(OUTPUT ${generated}/changelog.Debian.gz
            COMMAND gzip -9nkf ${generated}/changelog.Debian
            DEPENDS ${generated}/changelog.Debian VERBATIM)
        list(APPEND packaging_outputs ${generated}/changelog.Debian.gz)
        install(FILES ${generated}/copyright ${generated}/changelog.Debian.gz DESTINATION ${docdir})
        install(FILES ${packaging}/debian-lintian-overrides
                DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvikrc)
    else()
        install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${docdir})
    endif()
    add_custom_target(tarvik_packaging_files ALL DEPENDS ${packaging_outputs})
    add_dependencies(tarvik_installed tarvik_packaging_files)
else()
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The layout of an installation into a temporary prefix, and what the installed program finds there.
if(NOT WIN32)
    add_test(NAME install_layout
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR})
    set_tests_properties(install_layout PROPERTIES TIMEOUT 120)
endif()

# The Debian package: cpack -G DEB in a build configured with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_PACKAGE_NAME tarvikrc)
set(CPACK_PACKAGE_VENDOR "TarvikRC developers")
set(CPACK_PACKAGE_CONTACT ${TARVIK_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TARVIK_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "remote control for an E1 line tester")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION comm)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Run-time libraries come from dpkg-shlibdeps; the Qt platform plugins and widget styles come
# with libqt6gui6. Qt's own Russian texts (standard buttons) are only recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The archive's SQLite driver is a plugin Qt loads at run time: dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary line comes from CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[TarvikRC drives the Tarvik-E1 2 Mbit/s communications tester from a PC
over a serial cable: it mirrors the tester's screen and presses its keys,
watches and logs the alarm LEDs, edits and exchanges the tester's
configuration, downloads measurements into tables and plots, and checks a
connection's G.821 figures against a Service Level Agreement.
.
The tester simulator tarvik-sim, for training and demonstrations, is
included.]=])
include(CPack)
