# A layer of the program is one folder of src/ built as one library. Other
# targets see its headers as "<folder>/<file>.h" only when they link it: its
# include folder holds nothing but a link to this one source folder, so an
# include that crosses the layering the wrong way fails to build.
set(QUAYMARK_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/include")

function(quaymark_layer_headers target folder)
  set(root "${QUAYMARK_INCLUDE_ROOT}/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# A floor of the desktop: src/gui/<folder> built as one library whose headers
# others see as "gui/<folder>/<file>.h" only when they link it.
function(quaymark_gui_layer_headers target folder)
  set(root "${QUAYMARK_INCLUDE_ROOT}/gui_${folder}")
  file(MAKE_DIRECTORY "${root}/gui")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/gui/${folder}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
