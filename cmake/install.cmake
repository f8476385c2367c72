# The program works in its current directory, so what goes on the PATH is a launcher that picks one.
include(GNUInstallDirs)

file(RELATIVE_PATH VEXO_PROGRAM_FROM_BINDIR
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vexo/vexo)
configure_file(res/launcher.sh.in launcher.sh @ONLY)

install(TARGETS vexo RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vexo)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher.sh TYPE BIN RENAME vexo)
# The menu starts the launcher by its full path: the prefix's bin need not be on the PATH. The
# path is quoted, as a prefix may hold blanks.
# Quoting escapes '"', '`', '$' and '\' with a backslash, the key's string escapes every backslash.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" VEXO_EXEC "${CMAKE_INSTALL_FULL_BINDIR}/vexo")
string(REPLACE "\\" "\\\\" VEXO_EXEC "${VEXO_EXEC}")
string(REPLACE "%" "%%" VEXO_EXEC "\"${VEXO_EXEC}\"")
configure_file(res/vexo.desktop.in vexo.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vexo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/icons/application.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vexo.svg)
