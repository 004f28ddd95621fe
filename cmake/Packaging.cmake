# The Debian package (scripts/package): everything `cmake --install` puts in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexorin)
set(CPACK_PACKAGE_VENDOR "Lexorin")
set(CPACK_PACKAGE_CONTACT "Lexorin developers <developers@lexorin.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "worksheet maker for language teachers")
set(CPACK_PACKAGE_DESCRIPTION
    "Lexorin makes printable puzzles from a list of words or a passage of text: crosswords,\n\
wordsearches, scrambled words, text mazes, coded texts and scrambled texts, each with a worksheet\n\
and an answer sheet. The interface speaks seven languages; lexorin-cli makes the same documents\n\
without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
# The libraries come from the binaries themselves; the fonts the sheets are measured with do not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
