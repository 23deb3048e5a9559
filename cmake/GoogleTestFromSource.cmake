# GoogleTest built from Debian's source (package googletest) with this
# build's own compiler: Debian's libgtest is built for Linux only. Nothing is
# downloaded or copied into the tree.
set(STRUMO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")

# Its options are set as plain variables, which its old cmake_minimum_required
# would otherwise let option() override.
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
add_subdirectory(${STRUMO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its sources are built with its own warnings, not with this project's, and
# its warnings stay warnings. It names its targets GTest::gtest and
# GTest::gtest_main itself.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_OPTIONS "" COMPILE_WARNING_AS_ERROR OFF)
