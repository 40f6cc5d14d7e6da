# Qt's widget headers take 3 to 4 s of every file that includes them, more than most of our files
# take themselves. Compiled once into a precompiled header they load in well under a second, so
# every target built on Qt Widgets takes this one: zorvik_use_qt_headers(<target>...).
# GCC uses a precompiled header only where the compile options agree (it says so with
# -Winvalid-pch, which CMake turns on); within one build folder they do.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/QtHeaders.cpp CONTENT "// Compiles the shared Qt headers.\n")
add_library(zorvik_qt_headers OBJECT ${CMAKE_BINARY_DIR}/QtHeaders.cpp)
target_link_libraries(zorvik_qt_headers PRIVATE Qt6::Widgets)
set(zorvik_qt_header_list
  <QApplication> <QCheckBox> <QComboBox> <QHeaderView> <QLabel> <QLineEdit> <QMenu> <QMessageBox>
  <QPainter> <QPointer> <QPushButton> <QString> <QTimer> <QTreeWidget> <QWidget>
  <functional> <memory> <string> <vector>)
target_precompile_headers(zorvik_qt_headers PRIVATE ${zorvik_qt_header_list})
set_target_properties(zorvik_qt_headers PROPERTIES AUTOMOC OFF)

function(zorvik_use_qt_headers)
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM zorvik_qt_headers)
  endforeach()
endfunction()

# zorvik_qt_test_headers(<name> <libraries...>): the same headers and Qt Test's, compiled for the
# Qt Test programs of the calling folder, which take them with zorvik_use_qt_test_headers(<name>
# <target>). Qt Test defines the folder's own path, so each folder compiles its own; the target
# links what the folder's tests link, so that its definitions are theirs.
function(zorvik_qt_test_headers name)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "// Compiles the tests' headers.\n")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
  target_precompile_headers(${name} PRIVATE ${zorvik_qt_header_list} <QTest>)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

function(zorvik_use_qt_test_headers headers target)
  target_precompile_headers(${target} REUSE_FROM ${headers})
  # The tests include their moc output themselves, which leaves the moc pass's own source empty;
  # loading the headers there would cost more than the whole file.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
