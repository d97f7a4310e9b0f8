# The headers, both libraries, a CMake package and a pkg-config file. The tree can be moved.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kaxcc)
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(DIRECTORY include/ TYPE INCLUDE)
install(TARGETS kaxccz5 kaxcore EXPORT kaxcc INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT kaxcc NAMESPACE kaxcc:: FILE kaxccConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(kaxccConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kaxccConfigVersion.cmake DESTINATION ${package_dir})

file(RELATIVE_PATH pkgconfig_to_include
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/kaxcc.pc.in kaxcc.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kaxcc.pc DESTINATION ${pkgconfig_dir})
