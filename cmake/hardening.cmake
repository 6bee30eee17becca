# SPDX-License-Identifier: GPL-2.0-or-later
# The distribution's hardening flags, as Debian builds its packages with them:
# fortified C library calls, stack protection, format-string checks, a
# relocation table that is made read-only once bound at start-up, and
# position-independent executables. They go on the optimised builds, which
# are the ones that get installed and packaged. Debug builds go without
# (fortification needs the optimiser), and so do sanitizer and fuzzing
# builds, where fortified calls would hide faults from the sanitizers.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT CORVALET_SANITIZE)
  set(corvalet_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(
    "$<${corvalet_optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    "$<${corvalet_optimised}:-fstack-protector-strong>"
    "$<${corvalet_optimised}:-Wformat;-Werror=format-security>")
  add_link_options("$<${corvalet_optimised}:LINKER:-z,relro,-z,now>")
  unset(corvalet_optimised)
endif()
