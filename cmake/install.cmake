# What `cmake --install` puts in place: the programs, a desktop entry that
# lists the viewer in the menus and in "Open with" for ZIP, XML and Common
# Cartridge files, a shared-mime-info type for "*.imscc" (the system's
# database knows none), and the application icon in the hicolor theme. The
# program itself never registers anything at run time.
include(GNUInstallDirs)

install(TARGETS pellmark-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET pellmark)
  install(TARGETS pellmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/pellmark.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/pellmark-imscc.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/res/PELLMARK.PNG
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps
          RENAME pellmark.png)
endif()
