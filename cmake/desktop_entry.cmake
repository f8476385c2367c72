# Run at installation, when the prefix is certain (cmake --install --prefix can change it): writes
# the desktop entry, which starts the launcher by its full path, since the prefix's bin need not be
# on the PATH. Needs VEXO_SOURCE_DIR, VEXO_BINARY_DIR, VEXO_BINDIR and VEXO_DATADIR.
if(IS_ABSOLUTE "${VEXO_BINDIR}")
  set(launcher "${VEXO_BINDIR}/vexo")
else()
  set(launcher "${CMAKE_INSTALL_PREFIX}/${VEXO_BINDIR}/vexo")
endif()

# Quoted, as a prefix may hold blanks. Quoting escapes '"', '`', '$' and '\' with a backslash, then
# the key's string escapes every backslash, and field codes begin with '%'.
string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" VEXO_EXEC "${launcher}")
string(REPLACE "\\" "\\\\" VEXO_EXEC "${VEXO_EXEC}")
string(REPLACE "%" "%%" VEXO_EXEC "\"${VEXO_EXEC}\"")

configure_file("${VEXO_SOURCE_DIR}/res/vexo.desktop.in" "${VEXO_BINARY_DIR}/vexo.desktop" @ONLY)
file(INSTALL "${VEXO_BINARY_DIR}/vexo.desktop"
  DESTINATION "${CMAKE_INSTALL_PREFIX}/${VEXO_DATADIR}/applications")
