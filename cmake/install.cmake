# The program works in its current directory, so what goes on the PATH is a launcher that picks one.
include(GNUInstallDirs)

file(RELATIVE_PATH VEXO_PROGRAM_FROM_BINDIR
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vexo/vexo)
configure_file(res/launcher.sh.in launcher.sh @ONLY)

install(TARGETS vexo RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vexo)
install(PROGRAMS ${PROJECT_BINARY_DIR}/launcher.sh TYPE BIN RENAME vexo)
install(CODE "
  set(VEXO_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(VEXO_BINARY_DIR \"${PROJECT_BINARY_DIR}\")
  set(VEXO_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
  set(VEXO_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT cmake/desktop_entry.cmake)
install(FILES res/icons/application.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME vexo.svg)
