# Programs find their assets in ../share/plumvale, in the build tree (links) and once installed (copies).
set(share "${PROJECT_BINARY_DIR}/share/plumvale")
set(baked "${PROJECT_SOURCE_DIR}/build/baked")
file(MAKE_DIRECTORY "${share}/fonts" "${baked}/art" "${baked}/audio" "${baked}/events")

# The system's Python comes first: it is the one that the packaged Pillow and NumPy belong to.
find_program(PLUMVALE_PYTHON python3 HINTS /usr/bin REQUIRED)
add_custom_target(assets ALL
  COMMAND "${PLUMVALE_PYTHON}" -B "${PROJECT_SOURCE_DIR}/scripts/bake/pictures.py" "${baked}/art"
  COMMAND "${PLUMVALE_PYTHON}" -B "${PROJECT_SOURCE_DIR}/scripts/bake/sounds.py" "${baked}/audio"
  COMMAND "${PLUMVALE_PYTHON}" -B "${PROJECT_SOURCE_DIR}/scripts/bake/event_content.py" "${baked}/events"
  COMMENT "Baking pictures and sounds")

foreach(folder IN ITEMS "${baked}/art" "${baked}/audio" "${baked}/events" assets/scenes assets/text assets/data assets/server)
  cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
  cmake_path(GET folder FILENAME name)
  file(CREATE_LINK "${folder}" "${share}/${name}" SYMBOLIC)
  install(DIRECTORY "${folder}" DESTINATION share/plumvale PATTERN ".*" EXCLUDE)
endforeach()

foreach(font IN ITEMS Quicksand-Bold.ttf DejaVuSans-Bold.ttf)
  find_file(PLUMVALE_FONT_${font} ${font} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand truetype/dejavu TTF)
  file(COPY_FILE "${PLUMVALE_FONT_${font}}" "${share}/fonts/${font}" ONLY_IF_DIFFERENT)
endforeach()
install(DIRECTORY "${share}/fonts" DESTINATION share/plumvale)
