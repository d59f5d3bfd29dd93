# cmake --install gives the client with its content, a desktop entry and an icon. The client finds its content
# at ../share/hideseek from its own folder, so the two destinations go together.
install(TARGETS hideseek RUNTIME DESTINATION bin)
install(DIRECTORY ${HIDESEEK_CONTENT_DIR}/ DESTINATION share/hideseek)
install(FILES tools/install/hideseek.desktop DESTINATION share/applications)
install(FILES tools/install/hideseek.svg DESTINATION share/icons/hicolor/scalable/apps)
