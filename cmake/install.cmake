# The program works in its current directory, so what goes on the PATH is a launcher that picks one.
include(GNUInstallDirs)

file(RELATIVE_PATH VEXO_PROGRAM_FROM_BINDIR
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vexo/vexo)
configure_file(res/launcher.sh.in launcher.sh @ONLY)

install(TARGETS vexo RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vexo)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher.sh TYPE BIN RENAME vexo)
install(FILES res/vexo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES res/icons/application.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vexo.svg)
