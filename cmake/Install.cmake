# cmake --install gives the client with its content, a desktop entry, an icon, a manual page and the metainfo
# that software centres read. The client finds its content at ../share/hideseek from its own folder, so the two
# destinations go together. The desktop entry is named after the metainfo's id, as software centres expect.
set(HIDESEEK_APP_ID org.hideseek.hideseek)
configure_file(tools/install/hideseek.6 ${PROJECT_BINARY_DIR}/install/hideseek.6 @ONLY)
configure_file(tools/install/hideseek.metainfo.xml ${PROJECT_BINARY_DIR}/install/${HIDESEEK_APP_ID}.metainfo.xml
               @ONLY)
install(TARGETS hideseek RUNTIME DESTINATION bin)
install(DIRECTORY ${HIDESEEK_CONTENT_DIR}/ DESTINATION share/hideseek)
install(FILES tools/install/hideseek.desktop DESTINATION share/applications RENAME ${HIDESEEK_APP_ID}.desktop)
install(FILES tools/install/hideseek.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_BINARY_DIR}/install/hideseek.6 DESTINATION share/man/man6)
install(FILES ${PROJECT_BINARY_DIR}/install/${HIDESEEK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
