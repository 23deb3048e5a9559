# shellcheck shell=sh
# Sourced by wine-run.sh and on-test-display.sh. ctest runs the window tests
# side by side when scripts/test-windows.sh gives it X displays as resources
# ("displays", one slot each): a test that was given one finds its number in
# CTEST_RESOURCE_GROUP_0_DISPLAYS ("id:<number>,slots:1") and runs on it.
# Sets DISPLAY, and test_display to that number ("" when none was given).
test_display=
case ${CTEST_RESOURCE_GROUP_0_DISPLAYS:-} in
id:*)
    test_display=${CTEST_RESOURCE_GROUP_0_DISPLAYS#id:}
    test_display=${test_display%%,*}
    DISPLAY=:$test_display
    export DISPLAY
    ;;
esac
