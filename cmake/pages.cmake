# Copies the pages that ship with the game (web/pages) and their pictures (the scenario runner's
# screenshots in docs/screenshots) to DEST.
#   cmake -DSRC=<repo> -DDEST=<folder> -P pages.cmake
file(COPY "${SRC}/web/pages/" DESTINATION "${DEST}")
file(GLOB pictures "${SRC}/docs/screenshots/*.png")
file(COPY ${pictures} DESTINATION "${DEST}/pictures")
