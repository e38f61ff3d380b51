# Copies the authored resources (documents) into the staged folder. Run with
# -DSOURCE=<folder> -DDESTINATION=<folder>; a missing source folder stages nothing, so a tree
# without authored documents still builds its generated pictures and sounds.
if(EXISTS "${SOURCE}")
  file(COPY "${SOURCE}/" DESTINATION "${DESTINATION}")
else()
  file(MAKE_DIRECTORY "${DESTINATION}")
endif()
