# Embeds DejaVu Sans (Debian's fonts-dejavu-core) into a target at build time, as the byte array
# vm::kDejaVuSans / vm::kDejaVuSansSize.
set(VM_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "DejaVu Sans")

function(vm_embed_font target)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/generated/dejavu_sans.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DIN=${VM_FONT_FILE} -DOUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS "${VM_FONT_FILE}" ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    COMMENT "Embedding DejaVu Sans")
  target_sources(${target} PRIVATE "${out}")
endfunction()
