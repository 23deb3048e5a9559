# The page as part of a native build: this same source tree configured again
# with Debian's emscripten, into ${PROJECT_BINARY_DIR}/web, with this build's
# settings, so that the page it makes (web/page/) carries the home page and
# the id this build was given and its tests test that page. Built at every
# build: the inner build knows its own sources, the outer one does not.
include(ExternalProject)

set(emscripten_toolchain /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS ${emscripten_toolchain})
    message(FATAL_ERROR "The page needs Debian's emscripten: apt-get install emscripten "
                        "(or configure with -DSTRUMO_BUILD_PAGE=OFF)")
endif()

set(page_dir ${PROJECT_BINARY_DIR}/web/page)

# Every setting the program carries; the version is the project's, the same
# source's. The link step's JavaScript optimiser needs Debian's node modules.
ExternalProject_Add(strumo_web
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/web
    CMAKE_GENERATOR ${CMAKE_GENERATOR}
    CMAKE_CACHE_ARGS
        -DCMAKE_TOOLCHAIN_FILE:FILEPATH=${emscripten_toolchain}
        -DCMAKE_BUILD_TYPE:STRING=MinSizeRel
        -DCMAKE_COMPILE_WARNING_AS_ERROR:BOOL=${CMAKE_COMPILE_WARNING_AS_ERROR}
        -DSTRUMO_BUILD_TESTS:BOOL=OFF
        -DSTRUMO_BUILD_BENCHMARKS:BOOL=OFF
        -DSTRUMO_HOME_PAGE:STRING=${STRUMO_HOME_PAGE}
        -DSTRUMO_APP_ID:STRING=${STRUMO_APP_ID}
    CONFIGURE_HANDLED_BY_BUILD TRUE
    BUILD_COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs ${CMAKE_COMMAND} --build <BINARY_DIR>
    BUILD_ALWAYS TRUE
    BUILD_BYPRODUCTS ${page_dir}/strumo.wasm ${page_dir}/sw.js
    INSTALL_COMMAND ""
    USES_TERMINAL_BUILD TRUE
    STEP_TARGETS build)
# The folder of the finished page, for the tests that load it.
set_target_properties(strumo_web PROPERTIES STRUMO_PAGE_DIR ${page_dir})
