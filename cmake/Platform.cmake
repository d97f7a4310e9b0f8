# What differs between Mach-O and ELF in the build. src/platform/ holds what differs in the code.

# Gives a shared library its identity, and lets it find its neighbours beside itself.
function(kaxcc_shared_library target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    BUILD_WITH_INSTALL_RPATH ON)
  if(APPLE)
    set_target_properties(${target} PROPERTIES
      INSTALL_NAME_DIR @rpath
      INSTALL_RPATH @loader_path
      MACHO_CURRENT_VERSION ${PROJECT_VERSION}
      MACHO_COMPATIBILITY_VERSION ${PROJECT_VERSION_MAJOR}.0.0)
    target_link_options(${target} PRIVATE LINKER:-flat_namespace)
  else()
    set_target_properties(${target} PROPERTIES
      INSTALL_RPATH $ORIGIN
      VERSION ${PROJECT_VERSION}
      SOVERSION ${PROJECT_VERSION_MAJOR})
    target_link_options(${target} PRIVATE LINKER:--as-needed)
    if(NOT KAXCC_SANITIZE)
      target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
  endif()
endfunction()

# Makes the entry points the only exported symbols.
function(kaxcc_export_entry_points target)
  if(APPLE)
    target_link_options(${target} PRIVATE
      "LINKER:-exported_symbol,_kaxi*" "LINKER:-exported_symbol,_kaxcc*")
  else()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/exports.map)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: kaxi*; kaxcc*; local: *; };\n")
    target_link_options(${target} PRIVATE LINKER:--version-script=${script})
  endif()
endfunction()
