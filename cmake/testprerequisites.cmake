# Whether this machine has what the test suites need besides the program's own build packages:
# the tests are built by default only where it does, so that a machine with only the packages
# that `make run` installs configures and builds the program. Asking for the tests
# (-DGRIDCRAFT_BUILD_TESTS=ON, as `make test` does after installing them) where something is
# missing stops with the list of packages to install.
#
#   gridcraft_test_prerequisites(<result variable> <missing packages variable>)

function(gridcraft_test_prerequisites result missing_packages)
    set(missing)
    find_program(GRIDCRAFT_PREREQ_XVFB Xvfb)
    if(NOT GRIDCRAFT_PREREQ_XVFB)
        list(APPEND missing xvfb)
    endif()
    find_program(GRIDCRAFT_PREREQ_DBUS dbus-run-session)
    if(NOT GRIDCRAFT_PREREQ_DBUS)
        list(APPEND missing dbus-daemon)
    endif()
    find_path(GRIDCRAFT_PREREQ_SM X11/SM/SMlib.h)
    find_library(GRIDCRAFT_PREREQ_SM_LIBRARY SM)
    if(NOT GRIDCRAFT_PREREQ_SM OR NOT GRIDCRAFT_PREREQ_SM_LIBRARY)
        list(APPEND missing libsm-dev)
    endif()
    find_library(GRIDCRAFT_PREREQ_ICE_LIBRARY ICE)
    if(NOT GRIDCRAFT_PREREQ_ICE_LIBRARY)
        list(APPEND missing libice-dev)
    endif()
    find_package(Qt6 QUIET COMPONENTS Test DBus)
    if(NOT Qt6Test_FOUND OR NOT Qt6DBus_FOUND)
        list(APPEND missing qt6-base-dev)
    endif()
    if(missing)
        set(${result} OFF PARENT_SCOPE)
    else()
        set(${result} ON PARENT_SCOPE)
    endif()
    set(${missing_packages} ${missing} PARENT_SCOPE)
endfunction()
