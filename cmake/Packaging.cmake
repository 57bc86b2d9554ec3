# A Debian package of the installed files: cpack -G DEB in a build folder.
include(GNUInstallDirs)

# Debian's documentation files: the licence, the changelog and the manual pages, compressed as
# the policy asks; run after every other install rule.
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/quorvex)
install(FILES packaging/copyright DESTINATION ${docdir})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME quorvex)
install(CODE "
    # The manifest names files without DESTDIR, as they will be once installed; they are
    # written below DESTDIR when one is set (a package's staging folder).
    set(destdir \"\$ENV{DESTDIR}\")
    set(doc \"\${destdir}\${CMAKE_INSTALL_PREFIX}/${docdir}\")
    file(MAKE_DIRECTORY \"\${doc}\")
    execute_process(COMMAND gzip -9nc \"${PROJECT_SOURCE_DIR}/packaging/changelog\"
                    OUTPUT_FILE \"\${doc}/changelog.gz\" COMMAND_ERROR_IS_FATAL ANY)
    # Only the files this install wrote: a prefix such as ~/.local holds other programs' too.
    set(installed \${CMAKE_INSTALL_MANIFEST_FILES})
    if(CMAKE_INSTALL_DO_STRIP)
        set(programs \${installed})
        list(FILTER programs INCLUDE REGEX \"/${CMAKE_INSTALL_BINDIR}/[^/]+\$\")
        foreach(program IN LISTS programs)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                    \"\${destdir}\${program}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
    # The manifest then names the files that are there, so removing what it lists removes all.
    set(pages \${installed})
    list(FILTER pages INCLUDE REGEX \"/man1/[^/]+\\\\.1\$\")
    foreach(page IN LISTS pages)
        execute_process(COMMAND gzip -9nf \"\${destdir}\${page}\" COMMAND_ERROR_IS_FATAL ANY)
        list(REMOVE_ITEM CMAKE_INSTALL_MANIFEST_FILES \"\${page}\")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${page}.gz\")
    endforeach()
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${docdir}/changelog.gz\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VENDOR "Quorvex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "authoring tool for multiple-choice tests")
set(CPACK_PACKAGE_CONTACT "Quorvex developers <developers@quorvex.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvex.invalid/")
# The extended description, in lines under 80; the synopsis is the summary above.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A teacher describes a test and writes its questions with two to six
answers, the correct ones, the seconds allowed and an optional picture.
The result is a .tsf test file, plain or scrambled. quorvex-take gives
the test to students one question at a time and keeps every attempt as
a JSON file. The interface is in Russian.")
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from the binary's own links; the fonts it asks for by name, Qt's
# Russian texts and the plugin that reads TIFF scans (loaded, never linked) do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, qt6-translations-l10n, qt6-image-formats-plugins")
include(CPack)
