# A Debian package of the installed files: cpack -G DEB in a build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvex)
set(CPACK_PACKAGE_VENDOR "Quorvex")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Authoring tool for multiple-choice tests")
set(CPACK_PACKAGE_CONTACT "Quorvex developers <developers@quorvex.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Authoring tool for multiple-choice tests\nA teacher describes a test and writes its questions with two to six answers, the\ncorrect ones, the seconds allowed and an optional picture; the result is a .tsf\ntest file, plain or scrambled, read by a separate test-taking program.")
set(CPACK_STRIP_FILES ON)
# The Qt libraries come from the binary's own links; the fonts it asks for by name do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
include(CPack)
