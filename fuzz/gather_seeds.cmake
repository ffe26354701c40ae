# Copies every seed input into one folder, named by its path below the source tree (slashes become
# underscores), so that two inputs of one name in different folders both remain seeds.
# Run as: cmake -DSOURCE_DIR=... -DSEED_DIR=... -P gather_seeds.cmake
file(REMOVE_RECURSE ${SEED_DIR})
file(MAKE_DIRECTORY ${SEED_DIR})
file(GLOB_RECURSE seeds ${SOURCE_DIR}/examples/*.dat ${SOURCE_DIR}/tests/*.dat ${SOURCE_DIR}/bench/*.dat
  ${SOURCE_DIR}/fuzz/corpus/*)
foreach(seed ${seeds})
  file(RELATIVE_PATH name ${SOURCE_DIR} ${seed})
  string(REPLACE "/" "_" name ${name})
  configure_file(${seed} ${SEED_DIR}/${name} COPYONLY)
endforeach()
